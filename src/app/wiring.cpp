// How the form is wired: its actions, each screen's controls to the actions and handlers, the
// soft buttons' press feedback, and the outside links. Agents, scales and info buttons open the
// shop's pages, the About screen's buttons write a mail, dial the shop and open its home page.
// Addresses come from the keyed texts; a key without an address is handed over as its own
// name, which OpenURL ignores.

#include "aboutscreen.h"
#include "beveleffect.h"
#include "calculatorscreen.h"
#include "frmorvelo.h"
#include "handoff.h"
#include "keyedtexts.h"
#include "shopsettings.h"
#include "so2page.h"
#include "softbutton.h"
#include "startscreen.h"
#include "sugarpage.h"
#include "swiperecognizer.h"
#include "tooliconbutton.h"
#include "validatingedit.h"

#include <QAction>
#include <QComboBox>
#include <QTimer>

using orvelo::shell::OpenURL;

namespace {

// A control and the address it opens. Agent rows and the home page go through their action,
// as the buttons of a menu would; the others open the address from their click. The address is
// read when clicked: the keyed texts follow the dictionary installed then.
struct Link {
    QWidget* control;
    const char* action; // nullptr: the click opens the address itself
    const QString* address;
};

} // namespace

QAction* TfrmOrvelo::addAction(const char* name, const std::function<void()>& execute) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, execute] { guarded(execute); });
    return action;
}

QAction* TfrmOrvelo::addAction(const char* name, void (TfrmOrvelo::*execute)()) {
    return addAction(name, [this, execute] { (this->*execute)(); });
}

void TfrmOrvelo::createActions() {
    actStart = addAction("actStart", &TfrmOrvelo::actStartExecute);
    actAbout = addAction("actAbout", &TfrmOrvelo::actAboutExecute);
    actDosageSO2 = addAction("actDosageSO2", &TfrmOrvelo::actDosageSO2Execute);
    actUp = addAction("actUp", &TfrmOrvelo::actUpExecute);
    actDown = addAction("actDown", &TfrmOrvelo::actDownExecute);
    actClear = addAction("actClear", &TfrmOrvelo::actClearExecute);
    actUpSugar = addAction("actUpSugar", &TfrmOrvelo::actUpSugarExecute);
    actDownSugar = addAction("actDownSugar", &TfrmOrvelo::actDownSugarExecute);
    actClearSugar = addAction("actClearSugar", &TfrmOrvelo::actClearSugarExecute);
}

void TfrmOrvelo::connectSoftButton(SoftButton* button, const std::function<void()>& click) {
    connect(button, &SoftButton::mouseEntered, this,
            [this, button] { Rectangle19MouseEnter(button); });
    connect(button, &SoftButton::mouseLeft, this,
            [this, button] { Rectangle19MouseLeave(button); });
    connect(button, &SoftButton::mousePressed, this,
            [this, button] { Rectangle35MouseDown(button); });
    connect(button, &SoftButton::mouseReleased, this,
            [this, button] { Rectangle35MouseUp(button); });
    connect(button, &SoftButton::clicked, this, [this, click] { guarded(click); });
}

void TfrmOrvelo::connectArrow(ToolIconButton* button, QAction* action, bool up) {
    m_arrows.push_back(button);
    connect(button, &ToolIconButton::clicked, action, &QAction::trigger);
    if (up) {
        connect(button, &ToolIconButton::mouseDown, this, &TfrmOrvelo::SpeedButton14MouseDown);
        connect(button, &ToolIconButton::mouseUp, this, &TfrmOrvelo::SpeedButton14MouseUp);
    } else {
        connect(button, &ToolIconButton::mouseDown, this, &TfrmOrvelo::SpeedButton13MouseDown);
        connect(button, &ToolIconButton::mouseUp, this, &TfrmOrvelo::SpeedButton13MouseUp);
    }
}

// The screens' controls to their actions and handlers; the outside links are connectLinks()'s.
void TfrmOrvelo::connectScreens() {
    connect(layMain->drawerButton(), &ToolIconButton::clicked, actAbout, &QAction::trigger);
    connectSoftButton(layMain->startButton(), [this] { Rectangle15Click(); });
    connect(TabItem1->backButton(), &ToolIconButton::clicked, actStart, &QAction::trigger);
    connect(TabItem999->backButton(), &ToolIconButton::clicked, actStart, &QAction::trigger);

    connect(TabItem31->clearButton(), &ToolIconButton::clicked, actClear, &QAction::trigger);
    connectArrow(TabItem31->upButton(), actUp, true);
    connectArrow(TabItem31->downButton(), actDown, false);
    connect(TabItem32->clearButton(), &ToolIconButton::clicked, actClearSugar, &QAction::trigger);
    connectArrow(TabItem32->upButton(), actUpSugar, true);
    connectArrow(TabItem32->downButton(), actDownSugar, false);

    connect(tmrUp, &QTimer::timeout, this, [this] { guarded([this] { tmrUpTimer(); }); });
    connect(tmrDown, &QTimer::timeout, this, [this] { guarded([this] { tmrDownTimer(); }); });
    connect(GestureManager1, &SwipeRecognizer::swiped, this, [this](int gesture) {
        bool handled = false;
        guarded([&] { GestureDone(gesture, handled); });
    });

    const auto report = [this](const std::exception& error) {
        reportError(error);
    };
    Edit1->setOnValidate([this](QString& text) { Edit1Validate(text); });
    Edit1->setOnError(report);
    edtSugar->setOnValidate([this](QString& text) { edtSugarValidate(text); });
    edtSugar->setOnError(report);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { ComboBox1Change(); }); });
}

// Press feedback of the soft buttons.

void TfrmOrvelo::setBevelDirection(QObject* sender, int direction) {
    if (!sender)
        return;
    for (QObject* child : sender->children()) {
        if (child->metaObject() == &BevelEffect::staticMetaObject)
            static_cast<BevelEffect*>(child)->setDirection(direction);
    }
}

void TfrmOrvelo::Rectangle19MouseEnter(QObject* sender) {
    setBevelDirection(sender, -45);
}
void TfrmOrvelo::Rectangle19MouseLeave(QObject* sender) {
    setBevelDirection(sender, 45);
}
void TfrmOrvelo::Rectangle35MouseDown(QObject* sender) {
    setBevelDirection(sender, -45);
}
void TfrmOrvelo::Rectangle35MouseUp(QObject* sender) {
    setBevelDirection(sender, 45);
}

// Outside links.

void TfrmOrvelo::connectLinks() {
    const Link links[] = {
        {TabItem31->agentButton(0), "actKalda", &orvelo::URLKalda},
        {TabItem31->agentButton(1), "actTorvex", &orvelo::URLTorvex},
        {TabItem31->agentButton(2), "actMirasetM", &orvelo::URLMirasetM},
        {TabItem31->agentButton(3), "actMirasetA", &orvelo::URLMirasetA},
        {TabItem31->agentButton(4), "actQuantel", &orvelo::URLQuantel},
        {TabItem31->agentButton(5), "actVardin", &orvelo::URLVardinC},
        {TabItem32->scaleButton(0), nullptr, &orvelo::URLBrix},
        {TabItem32->scaleButton(1), nullptr, &orvelo::URLCNM},
        {TabItem32->scaleButton(2), nullptr, &orvelo::URLKMW},
        {TabItem32->scaleButton(3), nullptr, &orvelo::URLOe},
        {TabItem32->scaleButton(4), nullptr, &orvelo::URLBlg},
        {TabItem32->scaleButton(5), nullptr, &orvelo::URLAlk},
        {TabItem31->infoButton(), nullptr, &orvelo::URLSO2},
        {TabItem32->infoButton(), nullptr, &orvelo::URLRefr},
        {TabItem999->webButton(), "actWWW", &orvelo::OwnerSite},
    };
    for (const Link& link : links) {
        const QString* address = link.address;
        std::function<void()> open = [address] {
            OpenURL(*address);
        };
        if (link.action) {
            QAction* action = addAction(link.action, open);
            open = [action] {
                action->trigger();
            };
        }
        if (auto* soft = qobject_cast<SoftButton*>(link.control))
            connectSoftButton(soft, open);
        else if (auto* tool = qobject_cast<ToolIconButton*>(link.control))
            connect(tool, &ToolIconButton::clicked, this, [this, open] { guarded(open); });
    }
    QAction* actMail = addAction("actMail", &TfrmOrvelo::actMailExecute);
    QAction* actCall = addAction("actCall", &TfrmOrvelo::actCallExecute);
    connect(TabItem999->mailButton(), &ToolIconButton::clicked, actMail, &QAction::trigger);
    connect(TabItem999->callButton(), &ToolIconButton::clicked, actCall, &QAction::trigger);
}

void TfrmOrvelo::actMailExecute() {
    // Line breaks and the indent go in as percent escapes; the texts themselves stay as the
    // dictionary has them, blanks and apostrophe included, as mail programs accept them.
    const QString body = orvelo::MailHello + QLatin1String("%0D%0A") +
                         QLatin1String("%20%20%20%20") + orvelo::MailBody +
                         QLatin1String("%0D%0A") + QLatin1String("%0D%0A") + orvelo::MailBye;
    orvelo::shell::SendMail(orvelo::MailRecipient, orvelo::MailSubject, body);
}

void TfrmOrvelo::actCallExecute() {
    orvelo::shell::CallPhone(orvelo::OwnerPhone);
}

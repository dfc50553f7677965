// How the form is wired: its actions, each screen's controls to the actions and handlers, the
// soft buttons' press feedback, and the About screen's mail and call buttons. The shop's pages
// are ShopLinks'.

#include "aboutscreen.h"
#include "arrowhold.h"
#include "beveleffect.h"
#include "calculatorscreen.h"
#include "frmorvelo.h"
#include "handoff.h"
#include "keyedtexts.h"
#include "shoplinks.h"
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
    actMail = addAction("actMail", &TfrmOrvelo::actMailExecute);
    actCall = addAction("actCall", &TfrmOrvelo::actCallExecute);
}

// Every soft button sinks in under the pointer and while pressed.
void TfrmOrvelo::connectSoftButtons() {
    for (SoftButton* button : findChildren<SoftButton*>()) {
        connect(button, &SoftButton::mouseEntered, this,
                [this, button] { Rectangle19MouseEnter(button); });
        connect(button, &SoftButton::mouseLeft, this,
                [this, button] { Rectangle19MouseLeave(button); });
        connect(button, &SoftButton::mousePressed, this,
                [this, button] { Rectangle35MouseDown(button); });
        connect(button, &SoftButton::mouseReleased, this,
                [this, button] { Rectangle35MouseUp(button); });
    }
}

void TfrmOrvelo::connectArrow(ToolIconButton* button, QAction* action, bool up) {
    m_hold->addArrow(button);
    connect(button, &ToolIconButton::clicked, action, &QAction::trigger);
    if (up) {
        connect(button, &ToolIconButton::mouseDown, this, &TfrmOrvelo::SpeedButton14MouseDown);
        connect(button, &ToolIconButton::mouseUp, this, &TfrmOrvelo::SpeedButton14MouseUp);
    } else {
        connect(button, &ToolIconButton::mouseDown, this, &TfrmOrvelo::SpeedButton13MouseDown);
        connect(button, &ToolIconButton::mouseUp, this, &TfrmOrvelo::SpeedButton13MouseUp);
    }
}

// The screens' controls to their actions and handlers.
void TfrmOrvelo::connectScreens() {
    connect(layMain->drawerButton(), &ToolIconButton::clicked, actAbout, &QAction::trigger);
    connectSoftButtons();
    connect(layMain->startButton(), &SoftButton::clicked, this,
            [this] { guarded([this] { Rectangle15Click(); }); });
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

    new ShopLinks(
        TabItem31, TabItem32, TabItem999,
        [this](const std::function<void()>& click) { guarded(click); }, this);
    connect(TabItem999->mailButton(), &ToolIconButton::clicked, actMail, &QAction::trigger);
    connect(TabItem999->callButton(), &ToolIconButton::clicked, actCall, &QAction::trigger);
}

// Press feedback of the soft buttons.

void TfrmOrvelo::Rectangle19MouseEnter(QObject* sender) {
    BevelEffect::turn(sender, -45);
}
void TfrmOrvelo::Rectangle19MouseLeave(QObject* sender) {
    BevelEffect::turn(sender, 45);
}
void TfrmOrvelo::Rectangle35MouseDown(QObject* sender) {
    BevelEffect::turn(sender, -45);
}
void TfrmOrvelo::Rectangle35MouseUp(QObject* sender) {
    BevelEffect::turn(sender, 45);
}

// The About screen's mail and call buttons.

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

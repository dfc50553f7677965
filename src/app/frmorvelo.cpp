#include "frmorvelo.h"

#include "arrowhold.h"
#include "buildhelpers.h"
#include "keyedtexts.h"
#include "logoanimation.h"
#include "numbertext.h"
#include "palette.h"
#include "scales.h"
#include "shoplinks.h"
#include "softbutton.h"
#include "svgpicture.h"
#include "swiperecognizer.h"
#include "tooliconbutton.h"
#include "validatingedit.h"
#include "windowkeys.h"
#include "windowscale.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMessageBox>
#include <QTabWidget>

#include <stdexcept>
#include <utility>

namespace {

constexpr int ClientWidth = 375;
constexpr int ClientHeight = 608;
constexpr int SwipeThreshold = 50; // px of mostly horizontal travel

} // namespace

TfrmOrvelo::TfrmOrvelo(const QLocale& locale, QWidget* parent)
    : QWidget(parent), m_separator(locale.decimalPoint() == QStringLiteral(",") ? ',' : '.') {
    setObjectName(QStringLiteral("frmOrvelo"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setWindowIcon(ProgramIcon());
    OrveloPalette::paintWindow(this);
    m_errorDialog = [this](const QString& message) {
        QMessageBox::critical(this, windowTitle(), message, QMessageBox::Ok);
    };
    m_keyboardVisible = [] {
        const QInputMethod* inputMethod = QGuiApplication::inputMethod();
        return inputMethod && inputMethod->isVisible();
    };

    auto* ScaledLayout1 = new QGridLayout(this);
    ScaledLayout1->setContentsMargins(0, 0, 0, 0);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    BuildHelpers::addPageLaidOutLater(TabItem1, [this] { TabControl1->addWidget(TabItem1); });
    TabControl1->addWidget(TabItem999);
    ScaledLayout1->addWidget(layMain, 0, 0);
    ScaledLayout1->addWidget(TabControl1, 0, 0);
    connectControls();

    retranslateUi();
    FormCreate();
    // Every text is set by now; the language change that installing the dictionary queued for
    // this window would only set them all again, and make every widget redo its text.
    QCoreApplication::removePostedEvents(this, QEvent::LanguageChange);

    // Centred; a screen too small for the design gets the window scaled down to fit.
    WindowScale::fitToScreen(this, QSize(ClientWidth, ClientHeight));
}

QAction* TfrmOrvelo::addAction(const char* name, void (TfrmOrvelo::*execute)()) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this,
            [this, execute] { guarded([=] { (this->*execute)(); }); });
    return action;
}

// Each control to its action or handler, every call through the error boundary.
void TfrmOrvelo::connectControls() {
    const std::pair<ToolIconButton*, QAction*> buttons[] = {
        {layMain->drawerButton(), actAbout},
        {TabItem1->backButton(), actStart},
        {TabItem999->backButton(), actStart},
        {TabItem31->clearButton(), actClear},
        {TabItem32->clearButton(), actClearSugar}};
    for (const auto& [button, action] : buttons)
        connect(button, &ToolIconButton::clicked, action, &QAction::trigger);
    connect(layMain->startButton(), &SoftButton::clicked, this,
            [this] { guarded([this] { Rectangle15Click(); }); });

    m_hold =
        new ArrowHold(this, InTap,
                      {[this](bool up) { guarded([&] { up ? tmrUpTimer() : tmrDownTimer(); }); },
                       [this](int direction) {
                           guarded([&] { stepHeld(direction); });
                       }});
    m_hold->addStepper(TabItem31->upButton(), TabItem31->downButton(), Edit1, actUp, actDown);
    m_hold->addStepper(TabItem32->upButton(), TabItem32->downButton(), edtSugar, actUpSugar,
                       actDownSugar);
    new WindowKeys(this, [this](int& key) { guarded([&] { FormKeyUp(key); }); });

    auto* GestureManager1 = new SwipeRecognizer(TabControl3, SwipeThreshold, this);
    GestureManager1->setObjectName(QStringLiteral("GestureManager1"));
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
}

void TfrmOrvelo::FormCreate() {
    if (Lang1.select())
        retranslateUi();
    orvelo::LoadStrings();

    FsugarCalc = std::make_unique<orvelo::TSugarCalc>();
    edtSugar->setText(QString::fromStdString(orvelo::FormatNumber(
        FsugarCalc->Brix(), orvelo::EntryScales()[orvelo::Brix].entryFormat, m_separator)));
    ShowDosage(CheckDosage(orvelo::ParseNumber(Edit1->text().toStdString(), m_separator)));

    InCheck = false;
    InTap = false;
    InSugarCalc = false;
    TabControl3->setCurrentWidget(TabItem31);
    TabControl1->hide();
    layMain->show();
    FloatAnimation1->start();
}

void TfrmOrvelo::setErrorDialog(std::function<void(const QString&)> dialog) {
    m_errorDialog = std::move(dialog);
}

void TfrmOrvelo::setKeyboardVisibleQuery(std::function<bool()> query) {
    m_keyboardVisible = std::move(query);
}

bool TfrmOrvelo::guarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        reportError(error);
    } catch (...) {
        reportError(std::runtime_error("Unexpected error"));
    }
    return false;
}

void TfrmOrvelo::reportError(const std::exception& error) {
    // The dialog runs its own event loop and takes the mouse: a repeat timer left running would
    // tick into it and fail again, and the release may never reach the arrow.
    m_hold->end();
    if (m_errorDialog)
        m_errorDialog(QString::fromStdString(error.what()) + QLatin1Char('.'));
}

void TfrmOrvelo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void TfrmOrvelo::retranslateUi() {
    setWindowTitle(QStringLiteral("Orvelo")); // the caption, in every language
    layMain->retranslate();
    TabItem1->retranslate();
    TabItem999->retranslate();
}

bool TfrmOrvelo::openScreen(const QString& name) {
    if (name == QLatin1String("start"))
        actStart->trigger();
    else if (name == QLatin1String("so2"))
        actDosageSO2->trigger();
    else if (name == QLatin1String("sugar")) {
        actDosageSO2->trigger();
        TabControl3->setCurrentWidget(TabItem32);
    } else if (name == QLatin1String("about"))
        actAbout->trigger();
    else
        return false;
    return true;
}

// Navigation.

void TfrmOrvelo::showStart() {
    TabControl1->hide();
    FloatAnimation1->start();
    layMain->show();
    // The focus stayed on the hidden screen; a keyboard user goes on from the start screen.
    if (const QWidget* focused = focusWidget(); focused && !focused->isVisible())
        focusNextChild();
}

void TfrmOrvelo::showPage(QWidget* page) {
    TabControl1->setCurrentWidget(page);
    TabControl1->show();
    FloatAnimation1->stop();
    layMain->hide();
}

void TfrmOrvelo::actStartExecute() {
    showStart();
}

void TfrmOrvelo::actAboutExecute() {
    showPage(TabItem999);
}

void TfrmOrvelo::actDosageSO2Execute() {
    TabControl3->setCurrentWidget(TabItem31);
    showPage(TabItem1);
}

void TfrmOrvelo::Rectangle15Click() {
    actDosageSO2Execute();
}

// Back leaves a calculator or the About screen for the start screen, unless the on-screen
// keyboard is up: then the key only closes the keyboard.
void TfrmOrvelo::FormKeyUp(int& key) {
    if (key != Qt::Key_Back || (m_keyboardVisible && m_keyboardVisible()) ||
        TabControl1->isHidden())
        return;
    if (TabControl1->currentWidget() == TabItem1) {
        showStart();
        key = 0;
    }
    if (TabControl1->currentWidget() == TabItem999) {
        actStartExecute();
        key = 0;
    }
}

void TfrmOrvelo::GestureDone(int gesture, bool& handled) {
    const int page = TabControl3->currentIndex();
    if (gesture == SwipeRecognizer::SwipeLeft) {
        if (page != TabControl3->count() - 1)
            TabControl3->setCurrentIndex(page + 1);
        handled = true;
    } else if (gesture == SwipeRecognizer::SwipeRight) {
        if (page != 0)
            TabControl3->setCurrentIndex(page - 1);
        handled = true;
    }
}

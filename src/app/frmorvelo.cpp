#include "frmorvelo.h"

#include "aboutscreen.h"
#include "arrowhold.h"
#include "buildhelpers.h"
#include "calculatorscreen.h"
#include "dictionary.h"
#include "focusring.h"
#include "keyedtexts.h"
#include "logoanimation.h"
#include "numbertext.h"
#include "palette.h"
#include "scales.h"
#include "so2page.h"
#include "startscreen.h"
#include "sugarpage.h"
#include "svgpicture.h"
#include "swiperecognizer.h"
#include "systemlanguage.h"
#include "tooliconbutton.h"
#include "validatingedit.h"
#include "windowscale.h"
#include "windowtexts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTabWidget>

#include <stdexcept>
#include <utility>

using orvelo::Extended;

namespace {

constexpr int ClientWidth = 375;
constexpr int ClientHeight = 608;
constexpr int SwipeThreshold = 50; // px of mostly horizontal travel

char separatorOf(const QLocale& locale) {
    return locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

QString fromCore(const std::string& text) {
    return QString::fromStdString(text);
}

TfrmOrvelo::LanguageSource& languageSource() {
    static TfrmOrvelo::LanguageSource source;
    return source;
}

// The two-letter ISO 639 name of the user's locale ("pl", "de"); "en" when the system cannot say.
std::optional<QString> systemLanguage() {
    return orvelo::shell::LanguageIdentifier();
}

} // namespace

TfrmOrvelo::TfrmOrvelo(const QLocale& locale, QWidget* parent)
    : QWidget(parent), m_separator(separatorOf(locale)) {
    setObjectName(QStringLiteral("frmOrvelo"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setWindowIcon(ProgramIcon());
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, OrveloPalette::forestGreen());
    colours.setColor(QPalette::WindowText, OrveloPalette::whiteSmoke());
    setPalette(colours);

    m_errorDialog = [this](const QString& message) {
        QMessageBox::critical(this, windowTitle(), message, QMessageBox::Ok);
    };
    m_keyboardVisible = [] {
        const QInputMethod* inputMethod = QGuiApplication::inputMethod();
        return inputMethod && inputMethod->isVisible();
    };

    const LanguageSource& source = languageSource();
    m_systemLanguage = source ? source() : systemLanguage();
    loadLang1();

    createActions();
    m_hold = new ArrowHold(this, InTap);
    tmrUp = m_hold->upTimer();
    tmrDown = m_hold->downTimer();

    auto* ScaledLayout1 = new QGridLayout(this);
    ScaledLayout1->setContentsMargins(0, 0, 0, 0);
    layMain = new StartScreen(this);
    FloatAnimation1 = layMain->logoAnimation();
    TabControl1 = new QStackedWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabItem1 = new CalculatorScreen(TabControl1);
    TabControl3 = TabItem1->pages();
    TabItem31 = TabItem1->so2Page();
    TabItem32 = TabItem1->sugarPage();
    Edit1 = TabItem31->entry();
    edtSugar = TabItem32->entry();
    ComboBox1 = TabItem32->scaleSelector();
    TabItem999 = new AboutScreen(TabControl1);
    BuildHelpers::addPageLaidOutLater(TabItem1, [this] { TabControl1->addWidget(TabItem1); });
    TabControl1->addWidget(TabItem999);
    ScaledLayout1->addWidget(layMain, 0, 0);
    ScaledLayout1->addWidget(TabControl1, 0, 0);

    GestureManager1 = new SwipeRecognizer(TabControl3, SwipeThreshold, this);
    GestureManager1->setObjectName(QStringLiteral("GestureManager1"));
    connectScreens();
    qApp->installEventFilter(this);

    retranslateUi();
    FormCreate();
    // Every text is set by now; the language change that installing the dictionary queued for
    // this window would only set them all again, and make every widget redo its text.
    QCoreApplication::removePostedEvents(this, QEvent::LanguageChange);

    // Centred; a screen too small for the design gets the window scaled down to fit.
    WindowScale::fitToScreen(this, QSize(ClientWidth, ClientHeight));
}

TfrmOrvelo::~TfrmOrvelo() = default;

void TfrmOrvelo::FormCreate() {
    SelectLanguage();
    orvelo::LoadStrings();

    FsugarCalc = std::make_unique<orvelo::TSugarCalc>();
    edtSugar->setText(fromCore(orvelo::FormatNumber(
        FsugarCalc->Brix(), orvelo::EntryScales()[orvelo::Brix].entryFormat, m_separator)));
    ShowDosage(CheckDosage(parseEntry(Edit1)));

    InCheck = false;
    InTap = false;
    InSugarCalc = false;
    TabControl3->setCurrentWidget(TabItem31);
    TabControl1->hide();
    layMain->show();
    FloatAnimation1->start();
}

void TfrmOrvelo::setLanguageSource(LanguageSource source) {
    languageSource() = std::move(source);
}

// Lang1, the dictionary component, as the window is loaded: automatic selection puts the
// system's language identifier in place of the design language "pl", and only a dictionary the
// program has for that identifier is installed. "po" or "de" install nothing here.
void TfrmOrvelo::loadLang1() {
    const QString code = m_systemLanguage.value_or(QStringLiteral("pl"));
    if (orvelo::InstallLanguage(code))
        m_installedLanguage = code;
}

void TfrmOrvelo::SelectLanguage() {
    // Without a locale service the dictionary installed while loading stays.
    if (!m_systemLanguage)
        return;
    const QString code = orvelo::MapLanguage(*m_systemLanguage);
    if (code == m_installedLanguage)
        return;
    if (orvelo::InstallLanguage(code))
        m_installedLanguage = code;
    retranslateUi();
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
    TabItem31->retranslate();
    TabItem32->retranslate();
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

bool TfrmOrvelo::eventFilter(QObject* watched, QEvent* event) {
    // The Back key belongs to the window whichever control has the focus; an entry would
    // otherwise keep the key release to itself.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        endKeyboardNavigation(this, watched);
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (auto* entry = qobject_cast<TEdit*>(watched); entry && entry->window() == this) {
        const auto tap = [&](bool up) {
            (entry == Edit1 ? (up ? actUp : actDown) : (up ? actUpSugar : actDownSugar))->trigger();
        };
        const auto tick = [&](bool up) {
            guarded([&] { up ? tmrUpTimer() : tmrDownTimer(); });
        };
        const auto held = [&](int direction) {
            guarded([&] { stepHeld(direction); });
        };
        if (m_hold->stepKey(keyEvent, {held, tick, tap}))
            return true;
    }
    if (!widget || widget->window() != this || keyEvent->isAutoRepeat())
        return false;
    const bool escape = keyEvent->key() == Qt::Key_Escape;
    if (event->type() == QEvent::KeyPress) {
        if (escape)
            m_escapePressed = true;
        return false;
    }
    // Desktops have no Back key; Escape stands in for it, but only when pressed here too: the
    // Escape that closed a drop-down list or a dialog must not also leave the screen.
    if (escape && !std::exchange(m_escapePressed, false))
        return false;
    int key = escape ? int(Qt::Key_Back) : keyEvent->key();
    const int received = key;
    guarded([&] { FormKeyUp(key); });
    if (key == 0 && received != 0) {
        keyEvent->accept();
        return true;
    }
    return false;
}

void TfrmOrvelo::FormKeyUp(int& key) {
    if (key != Qt::Key_Back)
        return;
    if (m_keyboardVisible && m_keyboardVisible())
        return;
    if (TabControl1->isHidden())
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

#include "app/frmorvelo.h"

#include "app/arrowhold.h"
#include "app/pagesettings.h"
#include "app/screens/aboutscreen.h"
#include "app/screens/bookscreen.h"
#include "app/screens/calculatorpage.h"
#include "app/screens/calculatorscreen.h"
#include "app/screens/startscreen.h"
#include "app/shoplinks.h"
#include "app/widgets/logoanimation.h"
#include "app/widgets/softbutton.h"
#include "app/widgets/swiperecognizer.h"
#include "app/widgets/tooliconbutton.h"
#include "app/widgets/validatingedit.h"
#include "app/widgets/windowscale.h"
#include "app/windowkeys.h"
#include "core/numbertext.h"
#include "text/coretext.h"
#include "text/dictionary.h"
#include "text/keyedtexts.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <stdexcept>
#include <utility>

namespace {

constexpr int SwipeThreshold = 50; // px of mostly horizontal travel

} // namespace

TfrmOrvelo::TfrmOrvelo(const QLocale& locale, QWidget* parent)
    : QWidget(parent), m_separator(locale.decimalPoint() == QStringLiteral(",") ? ',' : '.') {
    m_errorDialog = [this](const QString& message) {
        QMessageBox::critical(this, windowTitle(), message, QMessageBox::Ok);
    };
    m_keyboardVisible = [] {
        const QInputMethod* inputMethod = QGuiApplication::inputMethod();
        return inputMethod && inputMethod->isVisible();
    };
    setupUi(this);
    bindControls();
    retranslateUi(this);
    FormCreate();
    // Every text is set by now; the language change that installing the dictionary queued for
    // this window would only set them all again, and make every widget redo its text.
    QCoreApplication::removePostedEvents(this, QEvent::LanguageChange);
    // Centred; a screen too small for the design gets the window scaled down to fit.
    WindowScale::fitToScreen(this, DesignSize);
}

void TfrmOrvelo::FormCreate() {
    if (Lang1.select())
        retranslateUi(this);
    orvelo::LoadStrings();

    InTap = false;
    TabControl1->hide();
    layMain->show();
    FloatAnimation1->start();
}

namespace {

// A click on another page's tab, or Ctrl+Tab and Ctrl+Page Up or Down, waits for the page
// shown to let go.
class TabLeave : public QObject {
public:
    TabLeave(QTabWidget* pages, std::function<bool()> letsGo)
        : QObject(pages), m_pages(pages), m_bar(pages->tabBar()), m_letsGo(std::move(letsGo)) {
        pages->installEventFilter(this);
        m_bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The bar is compared by the pointer kept: it still sends events while the tab widget
        // is being destroyed, when that is no longer a QTabWidget to ask.
        if (event->type() == QEvent::MouseButtonPress && watched == m_bar) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const int tab = m_bar->tabAt(press->position().toPoint());
            if (tab >= 0 && tab != m_pages->currentIndex() && !m_letsGo())
                return true;
        }
        if (event->type() == QEvent::KeyPress && watched == m_pages) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool turns = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                               key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown;
            if (turns && (key->modifiers() & Qt::ControlModifier) && !m_letsGo())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTabWidget* m_pages;
    QTabBar* m_bar;
    std::function<bool()> m_letsGo;
};

} // namespace

std::function<void()> TfrmOrvelo::slot(void (TfrmOrvelo::*handler)()) {
    return [this, handler] {
        guarded([=] { (this->*handler)(); });
    };
}

// Every event reaches its handler through the window's error boundary; each calculator page
// binds its own controls with what the window gives it, when the calculator is made.
void TfrmOrvelo::bindControls() {
    connect(actStart, &QAction::triggered, this, slot(&TfrmOrvelo::actStartExecute));
    connect(actAbout, &QAction::triggered, this, slot(&TfrmOrvelo::actAboutExecute));
    connect(actDosageSO2, &QAction::triggered, this, slot(&TfrmOrvelo::actDosageSO2Execute));
    connect(actBook, &QAction::triggered, this, slot(&TfrmOrvelo::actBookExecute));
    connect(layMain->drawerButton(), &ToolIconButton::clicked, actAbout, &QAction::trigger);
    connect(TabItem999->backButton(), &ToolIconButton::clicked, actStart, &QAction::trigger);
    connect(layMain->startButton(), &SoftButton::clicked, this,
            slot(&TfrmOrvelo::Rectangle15Click));
    connect(layMain->bookButton(), &SoftButton::clicked, actBook, &QAction::trigger);

    const auto tick = [this](bool up) {
        guarded([=] { up ? tmrUpTimer() : tmrDownTimer(); });
    };
    const auto held = [this](int direction) {
        guarded([=] { stepHeld(direction); });
    };
    m_hold = new ArrowHold(this, InTap, {tick, held});
    new WindowKeys(this, [this](int& key) { guarded([&] { FormKeyUp(key); }); });
    m_links = new ShopLinks(
        TabItem999, [this](const std::function<void()>& click) { guarded(click); }, this);
}

// The pages' context: every calculator page gets the same, and wires its own rows to it.
PageContext TfrmOrvelo::pageContext() {
    PageContext context;
    context.separator = m_separator;
    context.guard = [this](const std::function<void()>& handler) {
        guarded(handler);
    };
    context.reportError = [this](const std::exception& error) {
        reportError(error);
    };
    context.hold = [this](const Stepper& stepper) {
        m_hold->addStepper(stepper.up, stepper.down, stepper.entry, stepper.stepUp,
                           stepper.stepDown);
    };
    context.endsHold = [this] {
        return m_hold->endsHold();
    };
    context.settings = [] {
        return PageSettings::open();
    };
    return context;
}

void TfrmOrvelo::bindCalculator() {
    connect(TabItem1->backButton(), &ToolIconButton::clicked, actStart, &QAction::trigger);
    const PageContext context = pageContext();
    for (CalculatorPage* page : TabItem1->calculatorPages())
        page->bind(context);

    auto* GestureManager1 = new SwipeRecognizer(TabControl3, SwipeThreshold, this);
    GestureManager1->setObjectName(QStringLiteral("GestureManager1"));
    connect(GestureManager1, &SwipeRecognizer::swiped, this, [this](int gesture) {
        bool handled = false;
        guarded([&] { GestureDone(gesture, handled); });
    });
    new TabLeave(TabControl3, [this] { return pageLetsGo(); });
    m_links->addCalculator(TabItem1);
}

void TfrmOrvelo::bindBook() {
    // The book's arrow leaves its form for its list, and the list for the start screen.
    connect(TabItemBook->backButton(), &ToolIconButton::clicked, this, [this] {
        if (!TabItemBook->back())
            actStart->trigger();
    });
    TabItemBook->bind([this](const std::function<void()>& handler) { guarded(handler); },
                      m_separator);
}

// Made when first wanted, as it would have been at start: wired, in the language installed now,
// its first results shown, at the window's scale.
CalculatorScreen* TfrmOrvelo::ensureCalculatorScreen() {
    if (TabItem1)
        return TabItem1;
    makeCalculatorScreen();
    bindCalculator();
    TabItem1->retranslate();
    TabItem32->start();
    TabItem31->start();
    TabControl3->setCurrentWidget(TabItem31);
    scaleLikeWindow(TabItem1);
    return TabItem1;
}

BookScreen* TfrmOrvelo::ensureBookScreen() {
    if (TabItemBook)
        return TabItemBook;
    makeBookScreen();
    bindBook();
    TabItemBook->retranslate();
    scaleLikeWindow(TabItemBook);
    return TabItemBook;
}

void TfrmOrvelo::scaleLikeWindow(QWidget* screen) {
    if (const qreal factor = WindowScale::factor(this); factor != 1)
        WindowScale::apply(screen, factor);
}

void TfrmOrvelo::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const orvelo::ConversionError& error) {
        reportError(error);
        // Only an entry's text fails to read here: the one of the page shown, which the arrow,
        // key or tick stepped. The user corrects it there.
        if (TEdit* entry = shownEntry())
            entry->selectForCorrection();
    } catch (const std::exception& error) {
        reportError(error);
    } catch (...) {
        reportError(std::runtime_error("Unexpected error"));
    }
}

void TfrmOrvelo::reportError(const std::exception& error) {
    // The dialog runs its own event loop and takes the mouse: a repeat timer left running would
    // tick into it and fail again, and the release may never reach the arrow.
    m_hold->end();
    if (!m_errorDialog)
        return;
    // The core names the text that did not read; the words are the user's language.
    if (const auto* notANumber = dynamic_cast<const orvelo::ConversionError*>(&error))
        m_errorDialog(orvelo::NotANumberMessage(FromCore(notANumber->text())));
    else
        m_errorDialog(QString::fromStdString(error.what()) + QLatin1Char('.'));
}

CalculatorPage* TfrmOrvelo::shownPage() const {
    if (!TabItem1 || TabControl1->isHidden() || TabControl1->currentWidget() != TabItem1)
        return nullptr;
    return TabItem1->currentPage();
}

bool TfrmOrvelo::pageLetsGo() {
    CalculatorPage* page = shownPage();
    return !page || page->confirmEntries();
}

TEdit* TfrmOrvelo::shownEntry() const {
    const CalculatorPage* page = shownPage();
    return page ? page->activeEntry() : nullptr;
}

bool TfrmOrvelo::inCheck() const {
    return TabItem1 && TabItem1->inCheck();
}

bool TfrmOrvelo::inSugarCalc() const {
    return TabItem1 && TabItem1->inSugarCalc();
}

const orvelo::TSugarCalc& TfrmOrvelo::sugarCalc() {
    return ensureCalculatorScreen()->sugarCalc();
}

void TfrmOrvelo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QWidget::changeEvent(event);
}

bool TfrmOrvelo::openScreen(const QString& name) {
    static const std::pair<const char*, CalculatorScreen::Tab> pages[] = {
        {"so2", CalculatorScreen::So2Tab},
        {"sugar", CalculatorScreen::SugarTab},
        {"so2-wine", CalculatorScreen::BatchSo2Tab},
        {"must-wine", CalculatorScreen::MustToWineTab},
        {"cellar", CalculatorScreen::CellarTab}};
    for (const auto& [page, tab] : pages) {
        if (name == QLatin1String(page)) {
            actDosageSO2->trigger();
            TabControl3->setCurrentWidget(ensureCalculatorScreen()->page(tab));
            return true;
        }
    }
    if (name == QLatin1String("start"))
        actStart->trigger();
    else if (name == QLatin1String("about"))
        actAbout->trigger();
    else if (name == QLatin1String("book"))
        actBook->trigger();
    else
        return false;
    return true;
}

// Navigation.

void TfrmOrvelo::showStart() {
    // An entry that does not read is said on its own page, where the user can correct it.
    if (!pageLetsGo())
        return;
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
    ensureCalculatorScreen();
    TabControl3->setCurrentWidget(TabItem31);
    showPage(TabItem1);
    // The focus would stay on the hidden start screen, and Qt hands it to the first control
    // shown, the back arrow: a Space or Return would go straight back. What the user types
    // goes to the page's first entry instead, and replaces its value as after a Tab.
    if (CalculatorPage* page = shownPage()) {
        if (TEdit* entry = page->firstEntry()) {
            entry->setFocus(Qt::OtherFocusReason);
            entry->selectAll();
        }
    }
}

// The book is read afresh each time it opens: `orvelocalc book` may have written to it since.
void TfrmOrvelo::actBookExecute() {
    showPage(ensureBookScreen());
    TabItemBook->open(); // and the focus goes to its list, not the hidden start screen
}

void TfrmOrvelo::Rectangle15Click() {
    actDosageSO2Execute();
}

// Back leaves a calculator, the About or the book screen for the start screen, unless the on-screen
// keyboard is up: then the key only closes the keyboard.
void TfrmOrvelo::FormKeyUp(int& key) {
    if (key != Qt::Key_Back || (m_keyboardVisible && m_keyboardVisible()) ||
        TabControl1->isHidden())
        return;
    if (TabItem1 && TabControl1->currentWidget() == TabItem1) {
        showStart();
        key = 0;
    }
    if (TabItemBook && TabControl1->currentWidget() == TabItemBook) {
        if (!TabItemBook->back())
            actStartExecute();
        key = 0;
    }
    if (TabControl1->currentWidget() == TabItem999) {
        actStartExecute();
        key = 0;
    }
}

void TfrmOrvelo::GestureDone(int gesture, bool& handled) {
    if (!TabItem1) // the swipes are the calculator's pages'
        return;
    const int page = TabControl3->currentIndex();
    if ((gesture == SwipeRecognizer::SwipeLeft || gesture == SwipeRecognizer::SwipeRight) &&
        !pageLetsGo()) {
        handled = true;
        return;
    }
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

// Press-and-hold: a tick steps the page shown by the held amount and marks the press as held.

void TfrmOrvelo::tmrUpTimer() {
    InTap = true;
    stepHeld(+1);
}

void TfrmOrvelo::tmrDownTimer() {
    InTap = true;
    stepHeld(-1);
}

void TfrmOrvelo::stepHeld(int direction) {
    if (CalculatorPage* page = TabItem1 ? TabItem1->currentPage() : nullptr)
        page->stepHeld(direction);
}

// Random user input against the real window, checked after every event.
//
// A seeded generator picks the next event from what a user could do in the window's current
// state: keys into whatever has the focus, clicks into the entries, arrows clicked or held
// across timer ticks, clear buttons, scales, tabs, swipes, Back and Escape, screen changes.
// After each event the window must satisfy rules that hold for any sound program: entries hold
// only their allowed characters, the re-entrancy flags are down between events, a confirmed
// entry is inside its range and its results are what the core computes for it, and every error
// the dialog is asked to show is a conversion error of the right form. On the cellar book's
// screen the run clicks its buttons, chooses rows, types into its fields and answers its
// questions (randombook.h), and the book must keep what it had (see there); the refusals of
// what was typed there are errors the dialog may show too.
//
// On a failure the run is shrunk to the shortest event list that still fails the same rule
// (replayed on a fresh window each time) and printed with the seed.
//
// ORVELO_RANDOM_SEED and ORVELO_RANDOM_EVENTS override the fixed seed and the event count;
// ORVELO_RANDOM_TRACE=1 prints every event as it runs (for a crash, which cannot be shrunk).

#include "bookfixture.h"
#include "randombook.h"
#include "randomgen.h"

#include "app/screens/quantityrow.h"
#include "app/widgets/logoanimation.h"
#include "core/batchentry.h"
#include "core/dosage.h"
#include "core/entry.h"
#include "core/numbertext.h"
#include "core/scales.h"
#include "core/sugarcalc.h"
#include "shell/handoff.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTabBar>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr std::uint64_t DefaultSeed = 20240611;
constexpr int DefaultEvents = 4000; // per locale

enum class Op {
    Type,         // text: characters typed into whatever has the focus
    Key,          // a: index into Keys
    Paste,        // text: put on the clipboard, then Ctrl+V
    FocusEntry,   // a: 0 Edit1, 1 edtSugar; b: x of the click
    Leave,        // a: 0 Tab key, 1 focus taken by a tap elsewhere
    Return,       //
    SelectScale,  // a: scale index (the list is opened with a click, which takes the focus)
    ClickArrow,   // a: index into Arrows
    PressArrow,   // a: index into Arrows
    Tick,         // a: ticks of the held arrow's timer
    ReleaseArrow, // a: 1 on the button, 0 dragged off it
    Clear,        // a: 0 SO2 page, 1 sugar page
    TabClick,     // a: tab index
    Drag,         // a, b: start inside the page; c, d: travel (a swipe when long and level)
    BackKey,      //
    Escape,       //
    BackButton,   // the header's back arrow of the screen shown
    StartButton,  //
    AboutButton,  //
    Keyboard,     // a: on-screen keyboard shown (1) or hidden (0)
    Idle,         // the event loop runs (only with no arrow held, so no tick sneaks in)
    PageControl,  // a batch page's control: a: which of its entries, arrows, lists and buttons
                  // (b 1: which of its lists; b 2: an entry the run has not reached yet,
                  // or, while that one is hidden or greyed, the next item of a list)
    BookButton,   // the start screen's Book
    Book,         // book: what the user does on the book screen
};

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

const KeyStroke Keys[] = {
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
};
constexpr int KeyCount = int(sizeof(Keys) / sizeof(Keys[0]));

struct Arrow {
    const char* button;
    const char* timer;
    int entry; // 0 Edit1, 1 edtSugar: what its single step changes
    const char* name;
};

const Arrow Arrows[] = {
    {"SpeedButton7", "tmrDown", 0, "SO2 down"},
    {"SpeedButton8", "tmrUp", 0, "SO2 up"},
    {"SpeedButton13", "tmrDown", 1, "sugar down"},
    {"SpeedButton14", "tmrUp", 1, "sugar up"},
};

const char* const ScaleNames[] = {"BRIX", "CNM", "OE", "KMW", "BLG"};
const char* const EntryNames[] = {"Edit1", "edtSugar"};
const char* const SugarResultNames[] = {"txtBrix", "txtCNM", "txtKMW", "txtOE", "txtBLG", "txtAlc"};

struct Event {
    Op op;
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    QString text = {};
    BookEvent book = {};
};

QString describe(const Event& e) {
    switch (e.op) {
    case Op::Type:
        return QStringLiteral("type \"%1\"").arg(e.text);
    case Op::Key:
        return QStringLiteral("key %1").arg(QLatin1String(Keys[e.a].name));
    case Op::Paste:
        return QStringLiteral("paste \"%1\"").arg(e.text);
    case Op::FocusEntry:
        return QStringLiteral("click into %1 at x=%2").arg(QLatin1String(EntryNames[e.a])).arg(e.b);
    case Op::Leave:
        return e.a == 0 ? QStringLiteral("Tab (leave the field)")
                        : QStringLiteral("tap elsewhere (leave the field)");
    case Op::Return:
        return QStringLiteral("Return");
    case Op::SelectScale:
        return QStringLiteral("select scale %1").arg(QLatin1String(ScaleNames[e.a]));
    case Op::ClickArrow:
        return QStringLiteral("click %1").arg(QLatin1String(Arrows[e.a].name));
    case Op::PressArrow:
        return QStringLiteral("press and hold %1").arg(QLatin1String(Arrows[e.a].name));
    case Op::Tick:
        return QStringLiteral("%1 timer tick(s)").arg(e.a);
    case Op::ReleaseArrow:
        return e.a ? QStringLiteral("release the arrow") : QStringLiteral("release off the arrow");
    case Op::Clear:
        return e.a == 0 ? QStringLiteral("click SO2 clear") : QStringLiteral("click sugar clear");
    case Op::TabClick:
        return QStringLiteral("click tab %1").arg(e.a);
    case Op::Drag:
        return QStringLiteral("drag from (%1,%2) by (%3,%4)").arg(e.a).arg(e.b).arg(e.c).arg(e.d);
    case Op::BackKey:
        return QStringLiteral("Back key");
    case Op::Escape:
        return QStringLiteral("Escape");
    case Op::BackButton:
        return QStringLiteral("click the header's back arrow");
    case Op::StartButton:
        return QStringLiteral("click Start");
    case Op::AboutButton:
        return QStringLiteral("click the drawer (About)");
    case Op::Keyboard:
        return e.a ? QStringLiteral("on-screen keyboard shown")
                   : QStringLiteral("on-screen keyboard hidden");
    case Op::Idle:
        return QStringLiteral("idle");
    case Op::PageControl:
        return QStringLiteral("click the batch page's %1 %2")
            .arg(e.b == 2   ? QStringLiteral("entry not reached yet, or list")
                 : e.b == 1 ? QStringLiteral("list")
                            : QStringLiteral("control"))
            .arg(e.a);
    case Op::BookButton:
        return QStringLiteral("click Book");
    case Op::Book:
        return QStringLiteral("on the book: %1").arg(describe(e.book));
    }
    return QStringLiteral("?");
}

QString describe(const std::vector<Event>& events) {
    QString out;
    for (size_t i = 0; i < events.size(); ++i)
        out += QStringLiteral("  %1. %2\n").arg(i + 1).arg(describe(events[i]));
    return out;
}

struct Failure {
    QString rule; // shrinking keeps to failures of the same rule
    QString detail;
};

// Whether the runs of the current row, and their replays, show the real modal error dialog.
// It stays open a little longer than a repeat tick, so timers get to tick inside its event loop.
bool WithModalDialog = false;
constexpr int DialogHoldMs = 260;

// The test delivers the repeat ticks itself, at once. On a slow or busy machine the real
// 250 ms timer can also fire while an event is handled (a press and the next event more than
// a tick apart), stepping the value behind the model's back; such ticks are dropped. Inside a
// modal dialog's own loop they pass, as they would for a user: the window must have stopped
// its timers before it showed the dialog, and the rules check that it did.
class RealTickFilter : public QObject {
public:
    bool delivering = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && !delivering && !QApplication::activeModalWidget())
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// One window and the user's side of it: what is held, what was typed and not yet confirmed.
class Session {
public:
    explicit Session(const QLocale& locale)
        : f(std::make_unique<FormFixture>(
              locale, WithModalDialog ? FormFixture::RealDialog : FormFixture::RecordedErrors,
              DialogHoldMs)),
          m_separator(f->form->decimalSeparator()) {
        // The batch pages' lists of the book's batches have an open batch to fill the entries.
        writeCellar(f->bookPath());
        m_grid = gridTexts();
        m_results = resultTexts();
        m_book = std::make_unique<RandomBook>(*f);
        for (const char* name : {"tmrUp", "tmrDown"})
            f->find<QTimer>(name)->installEventFilter(&m_realTicks);
    }

    // The book screen's events come from a generator of their own, so that the calculator's
    // events around them are those the run's seed gives without the book.
    Event generate(Rng& rng, Rng& bookRng) const;
    Event generateOnBook(Rng& rng) const;
    qsizetype errorCount() const { return f->errors.size(); }
    // Runs one event and checks the rules; the failure, if any.
    std::optional<Failure> step(const Event& e);

private:
    // What the window looked like before the event, for the rules about what it may change.
    struct Before {
        QString text[2];
        int screen;
        int page;
        int held;
        int ticks;
        bool keyboard;
        bool arrowVisible;
        bool bookOnList; // Back leaves the screen shown: not the book's form, timeline or curves
        bool pending[2];
        int scale;
        orvelo::TSugarCalc calc;
    };

    void apply(const Event& e);
    QString checkRules(const Event& e, int newErrors, bool failedSingleStep) const;
    QString checkSteps(const Event& e, const Before& before, int newErrors) const;
    QString checkNavigation(const Event& e, const Before& before, int newErrors) const;
    QString checkResets(const Event& e, const Before& before, int newErrors) const;
    QString checkBatchEntries() const;
    bool reachUnreached(QWidget* page);
    void noteReached();
    QString sugarEntryFor(orvelo::Extended x) const;
    QString stepped(int entryIndex, const QString& text, int delta) const;
    int screen() const { return onStart() ? 0 : onAbout() ? 2 : onBook() ? 3 : 1; }
    void updatePending(const Event& e, QWidget* focusBefore, int newErrors,
                       const QString (&before)[2], int scaleBefore);

    TEdit* entry(int i) const { return f->edit(EntryNames[i]); }
    bool onStart() const { return !f->find<QWidget>("layMain")->isHidden(); }
    bool onAbout() const {
        return !onStart() && f->find<QStackedWidget>("TabControl1")->currentWidget() ==
                                 f->find<QWidget>("TabItem999");
    }
    // Asked at every event: by the screen found once, not a search of the whole window.
    bool onBook() const { return m_book->shown(); }
    bool onCalculator() const { return !onStart() && !onAbout() && !onBook(); }
    int page() const { return f->pages()->currentIndex(); }

public:
    bool onBatchPage() const { return onCalculator() && page() >= 2; }
    // The batch pages' entries made so far, and those of them the run has reached: focused,
    // typed into, or changed by an arrow or a list.
    QStringList batchEntries() const;
    const std::set<QString>& reachedEntries() const { return m_reached; }
    // The pages whose list of the book's batches the run set to a batch.
    const std::set<QString>& pagesWithABatch() const { return m_withBatch; }
    bool onBookScreen() const { return onBook(); }
    // The book's events come on top of the run's count: this many at most keeps its time.
    void shareWithBook(int events) { m_bookShare = events; }
    const RandomBook& book() const { return *m_book; }

private:
    QWidget* focused() const { return QApplication::focusWidget(); }
    QWindow* window() const { return f->form->windowHandle(); }
    QStringList gridTexts() const;
    QStringList resultTexts() const;

    RealTickFilter m_realTicks; // outlives the window, whose timers it filters
    std::unique_ptr<FormFixture> f;
    char m_separator;
    int m_dragSwipe = 0;          // the last drag's expected swipe: 1 left, -1 right, 0 none
    bool m_releaseClicks = false; // the last release ended the press with a click
    int m_held = -1;              // index into Arrows while the mouse holds one
    int m_ticks = 0;              // ticks delivered since that press
    bool m_holdEnded = false;     // an error during the press let go of the arrow
    int m_keyStep = -1;           // the entry an Up or Down key steps in this event, -1 for none
    // The scale the sugar entry's text was last applied on. A new scale whose text equals the
    // shown one changes no text, so nothing is applied (an equal assignment does nothing) and
    // the results stay those of the scale before.
    int m_appliedScale = 0;
    bool m_pending[2] = {false, false}; // typed text not yet confirmed, per entry
    QStringList m_grid;
    QStringList m_results;
    std::set<QString> m_reached;
    std::set<QString> m_withBatch;
    std::vector<QPair<QString, QString>> m_batchTexts; // entry name and text before the event
    std::unique_ptr<RandomBook> m_book;
    bool m_bookBefore = false; // the event came on the book screen, or opened it
    int m_bookEvents = 0;
    int m_bookShare = 0;
};

QStringList Session::gridTexts() const {
    QStringList texts;
    for (int i = 1; i <= 18; ++i)
        texts << f->text(QStringLiteral("Text%1").arg(i).toLatin1().constData());
    return texts;
}

QStringList Session::resultTexts() const {
    QStringList texts;
    for (const char* name : SugarResultNames)
        texts << f->text(name);
    return texts;
}

// The rows of the batch pages, once those are made; the first two pages keep their own checks.
QList<QuantityRow*> batchRows(const FormFixture& f) {
    QList<QuantityRow*> rows;
    for (const char* page : {"TabItem33", "TabItem34", "TabItem35"})
        rows += f.find<QWidget>(page)->findChildren<QuantityRow*>();
    return rows;
}

QStringList Session::batchEntries() const {
    QStringList names;
    for (const QuantityRow* row : batchRows(*f))
        names << row->entry()->objectName();
    return names;
}

// Every entry of the batch pages holds only what its rule takes; its value is in the rule's
// range; and an entry the user is not editing shows that value.
QString Session::checkBatchEntries() const {
    for (const QuantityRow* row : batchRows(*f)) {
        const TEdit* edit = row->entry();
        const orvelo::QuantityRule& rule = orvelo::RuleOf(row->quantity());
        const QString name = edit->objectName();
        const QString text = edit->text();
        for (const QChar c : text) {
            if (!QString::fromLatin1(rule.chars.data(), int(rule.chars.size())).contains(c))
                return QStringLiteral("allowed characters|%1 holds \"%2\"").arg(name, text);
        }
        if (!(row->value() >= rule.lowest && row->value() <= rule.highest))
            return QStringLiteral("batch range|%1 stands for %2")
                .arg(name, QString::fromStdString(orvelo::FormatGeneral(row->value(), '.')));
        if (edit->isModified())
            continue;
        orvelo::Extended shown = 0;
        try {
            shown = orvelo::ParseNumber(text.toStdString(), m_separator);
        } catch (const orvelo::ConversionError&) {
            return QStringLiteral("batch entry|%1: confirmed text \"%2\" is not a number")
                .arg(name, text);
        }
        if (shown != row->value())
            return QStringLiteral("batch entry|%1 shows \"%2\" but stands for %3")
                .arg(name, text,
                     QString::fromStdString(orvelo::FormatGeneral(row->value(), m_separator)));
    }
    return {};
}

// Clicks into an entry of the page the run has not reached; while every such one is hidden or
// greyed, moves the page's lists on. False when all are reached.
bool Session::reachUnreached(QWidget* page) {
    const auto unreachedShown = [&] {
        bool unreached = false;
        for (QuantityRow* row : page->findChildren<QuantityRow*>()) {
            TEdit* edit = row->entry();
            if (m_reached.count(edit->objectName()))
                continue;
            unreached = true;
            if (edit->isVisible() && edit->isEnabled())
                return std::make_pair(true, edit);
        }
        return std::make_pair(unreached, static_cast<TEdit*>(nullptr));
    };
    const auto [unreached, shown] = unreachedShown();
    if (shown) {
        QTest::mouseClick(shown, Qt::LeftButton, {}, shown->rect().center());
        return true;
    }
    if (!unreached)
        return false;
    const auto shownLists = [&] {
        QList<QComboBox*> lists;
        for (QComboBox* box : page->findChildren<QComboBox*>()) {
            if (box->isVisible() && box->isEnabled())
                lists << box;
        }
        return lists;
    };
    const QList<QComboBox*> lists = shownLists();
    if (lists.isEmpty())
        return false;
    // A list whose item shows such an entry, alone or with an item of a list it shows, goes to
    // that item (a user looking for a field picks the job it belongs to); the entry is clicked
    // the next time.
    const auto pick = [&](QComboBox* box, int index) {
        box->setFocus(Qt::MouseFocusReason); // the click that opens the list
        box->setCurrentIndex(index);
    };
    for (QComboBox* box : lists) {
        const int was = box->currentIndex();
        for (int step = 1; step <= box->count(); ++step) {
            pick(box, (was + step) % box->count());
            if (unreachedShown().second)
                return true;
            for (QComboBox* inner : shownLists()) {
                if (inner == box)
                    continue;
                const int innerWas = inner->currentIndex();
                for (int i = 1; i < inner->count(); ++i) {
                    pick(inner, (innerWas + i) % inner->count());
                    if (unreachedShown().second)
                        return true;
                }
                inner->setCurrentIndex(innerWas);
            }
        }
    }
    // Otherwise as an odometer: the last list shown moves on, and the one before it whenever it
    // comes round to its first item, so every pair of items is met in turn.
    for (qsizetype i = lists.size() - 1; i >= 0; --i) {
        QComboBox* box = lists.at(i);
        if (!box->isVisible())
            continue;
        box->setFocus(Qt::MouseFocusReason);
        box->setCurrentIndex((box->currentIndex() + 1) % box->count());
        if (box->currentIndex() != 0)
            break;
    }
    return true;
}

Event Session::generate(Rng& rng, Rng& bookRng) const {
    if (onBook() && m_held < 0)
        return generateOnBook(bookRng);
    if (m_held >= 0) {
        // The mouse is busy: ticks, the release, or keys.
        const int roll = rng.below(100);
        if (roll < 45)
            return {Op::Tick, 1 + rng.below(3)};
        if (roll < 65)
            return {Op::ReleaseArrow, rng.chance(85) ? 1 : 0};
        if (roll < 75)
            return {Op::Type, 0, 0, 0, 0, randomText(rng)};
        if (roll < 82)
            return {Op::Key, rng.below(KeyCount)};
        if (roll < 87)
            return {Op::Return};
        if (roll < 92)
            return {Op::Leave, 0};
        if (roll < 95)
            return {Op::BackKey};
        if (roll < 98)
            return {Op::Escape};
        return {Op::Keyboard, rng.chance(30) ? 1 : 0};
    }
    const int roll = rng.below(1000);
    if (roll < 10)
        return {Op::Idle};
    if (roll < 25)
        return {Op::Keyboard, rng.chance(30) ? 1 : 0};
    if (onStart()) {
        if (roll < 600)
            return {Op::StartButton};
        if (roll < 800)
            return {Op::AboutButton};
        if (roll < 900)
            return {rng.chance(50) ? Op::BackKey : Op::Escape};
        // The text is drawn all the same, for the calculator's events after it.
        const QString text = randomText(rng);
        if (roll < 960 && m_bookEvents < m_bookShare)
            return {Op::BookButton};
        return {Op::Type, 0, 0, 0, 0, text}; // lands wherever the focus was left
    }
    if (onAbout()) {
        if (roll < 500)
            return {Op::BackButton};
        if (roll < 800)
            return {Op::BackKey};
        return {Op::Escape};
    }
    const bool inEntry = qobject_cast<TEdit*>(focused()) != nullptr;
    // The batch pages: their own entries, arrows and lists, between the same keys, tabs and
    // swipes as the two first pages.
    // With no entry of theirs focused, typing would land nowhere: another control instead.
    // A list every so often: the entries it shows are reached only after it.
    if (page() >= 2 && (roll < (inEntry ? 200 : 350) || (roll >= 640 && roll < 830)))
        return {Op::PageControl, rng.below(1000), rng.chance(30) ? 2 : rng.chance(35) ? 1 : 0};
    if (roll < 140)
        return {Op::FocusEntry, page(), 5 + rng.below(80)};
    if (roll < (inEntry ? 400 : 200))
        return {Op::Type, 0, 0, 0, 0, randomText(rng)};
    if (roll < 450)
        return {Op::Key, rng.below(KeyCount)};
    if (roll < 470)
        return {Op::Paste, 0, 0, 0, 0, randomText(rng)};
    if (roll < 540)
        return {Op::Return};
    if (roll < 580)
        return {Op::Leave, rng.below(2)};
    if (roll < 640)
        return {Op::SelectScale, rng.below(orvelo::ScaleCount)};
    if (roll < 730)
        return {Op::ClickArrow, 2 * page() + rng.below(2)};
    if (roll < 800)
        return {Op::PressArrow, 2 * page() + rng.below(2)};
    if (roll < 830)
        return {Op::Clear, page()};
    if (roll < 870)
        return {Op::TabClick, rng.below(f->pages()->count())};
    if (roll < 920) {
        const bool level = rng.chance(80);
        const int dx = (rng.chance(50) ? -1 : 1) * (20 + rng.below(150));
        return {Op::Drag, 10 + rng.below(330), 40 + rng.below(400), dx,
                level ? rng.below(21) - 10 : rng.below(201) - 100};
    }
    if (roll < 950)
        return {Op::BackKey};
    if (roll < 975)
        return {Op::Escape};
    return {Op::BackButton};
}

// Now and then the user goes back: within the book, or out of it from its list.
Event Session::generateOnBook(Rng& rng) const {
    const int roll = rng.below(1000);
    if (roll < 10)
        return {Op::Idle};
    if (roll < 20)
        return {Op::Keyboard, rng.chance(30) ? 1 : 0};
    if (roll < 70)
        return {Op::BackButton};
    if (roll < 100)
        return {Op::BackKey};
    if (roll < 130)
        return {Op::Escape};
    Event e{Op::Book};
    e.book = m_book->generate(rng);
    return e;
}

void Session::apply(const Event& e) {
    switch (e.op) {
    case Op::Type:
        // Keys go where the window sends them; only entries are typed into, so a scale list
        // with the focus never starts a keyboard search that depends on the clock.
        if (!qobject_cast<TEdit*>(focused()))
            return;
        for (const QChar c : e.text)
            QTest::keyClick(window(), c.toLatin1());
        return;
    case Op::Key:
        QTest::keyClick(window(), Keys[e.a].key, Keys[e.a].modifiers);
        return;
    case Op::Paste:
        if (!qobject_cast<TEdit*>(focused()))
            return;
        QGuiApplication::clipboard()->setText(e.text);
        QTest::keyClick(window(), Qt::Key_V, Qt::ControlModifier);
        return;
    case Op::FocusEntry: {
        TEdit* edit = entry(e.a);
        if (!edit->isVisible())
            return;
        QTest::mouseClick(edit, Qt::LeftButton, {},
                          QPoint(qMin(e.b, edit->width() - 2), edit->height() / 2));
        return;
    }
    case Op::Leave:
        if (!qobject_cast<TEdit*>(focused()))
            return;
        if (e.a == 0)
            QTest::keyClick(window(), Qt::Key_Tab);
        else
            focused()->clearFocus();
        return;
    case Op::Return:
        QTest::keyClick(window(), Qt::Key_Return);
        return;
    case Op::SelectScale: {
        QComboBox* scales = f->scales();
        if (!scales->isVisible())
            return;
        scales->setFocus(Qt::MouseFocusReason); // the click that opens the list
        scales->setCurrentIndex(e.a);
        return;
    }
    case Op::ClickArrow: {
        ToolIconButton* button = f->button(Arrows[e.a].button);
        if (button->isVisible() && m_held < 0)
            QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    case Op::PressArrow: {
        ToolIconButton* button = f->button(Arrows[e.a].button);
        if (!button->isVisible() || m_held >= 0)
            return;
        QTest::mousePress(button, Qt::LeftButton);
        m_held = e.a;
        m_ticks = 0;
        return;
    }
    case Op::Tick: {
        if (m_held < 0)
            return;
        auto* timer = f->find<QTimer>(Arrows[m_held].timer);
        for (int i = 0; i < e.a && timer->isActive(); ++i) {
            // The timer's own event, delivered now instead of after 250 ms.
            QTimerEvent tick(timer->timerId());
            m_realTicks.delivering = true;
            QCoreApplication::sendEvent(timer, &tick);
            m_realTicks.delivering = false;
            ++m_ticks;
        }
        return;
    }
    case Op::ReleaseArrow: {
        if (m_held < 0)
            return;
        ToolIconButton* button = f->button(Arrows[m_held].button);
        const QPoint at = e.a ? button->rect().center() : QPoint(-30, -30);
        // A button that lost the keyboard focus during the press has let go of it, as every
        // Qt button does: the release then clicks nothing.
        m_releaseClicks = e.a && button->isDown();
        m_held = -1;
        QTest::mouseRelease(button, Qt::LeftButton, {}, at);
        return;
    }
    case Op::Clear: {
        ToolIconButton* button = f->button(e.a == 0 ? "SpeedButton9" : "SpeedButton15");
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    case Op::PageControl: {
        QWidget* page = f->pages()->currentWidget();
        if (e.b == 2 && m_held < 0 && reachUnreached(page))
            return;
        QList<QWidget*> controls;
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (control->isVisible() && control->isEnabled() &&
                control->focusPolicy() != Qt::NoFocus &&
                (!e.b || qobject_cast<QComboBox*>(control)))
                controls << control;
        }
        if (controls.isEmpty())
            return;
        QWidget* control = controls.at(e.a % controls.size());
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            list->setFocus(Qt::MouseFocusReason); // the click that opens the list
            list->setCurrentIndex(e.a % list->count());
        } else if (m_held < 0) {
            QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        }
        return;
    }
    case Op::TabClick: {
        auto* bar = f->pages()->findChild<QTabBar*>();
        if (bar && bar->isVisible())
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(e.a).center());
        return;
    }
    case Op::Drag: {
        m_dragSwipe = 0;
        if (!onCalculator())
            return;
        QWidget* area = f->pages()->currentWidget();
        const QPoint from(e.a, e.b);
        QWidget* target = area->childAt(from);
        if (!target)
            target = area;
        for (QWidget* w = target; w; w = w->parentWidget()) {
            if (qobject_cast<QComboBox*>(w))
                return; // a press there opens the list, a window of its own
        }
        const QPoint local = target->mapFrom(area, from);
        // A drag counts as a swipe when long and level enough and not selecting entry text. A
        // disabled entry (the batch page's wine, for a free SO2 target) hands the drag on.
        const bool swipe = std::abs(e.c) >= 50 && std::abs(e.c) >= 2 * std::abs(e.d) &&
                           !(qobject_cast<QLineEdit*>(target) && target->isEnabled());
        m_dragSwipe = swipe ? (e.c < 0 ? 1 : -1) : 0;
        // Through the window, as the pointer's events come: the window picks the control and
        // keeps the drag's positions on the screen. (A drag sent to the control itself carries
        // a screen position Qt may replace with the pointer's last known one.)
        const QPoint start = target->mapTo(f->form.get(), local);
        QTest::mousePress(window(), Qt::LeftButton, {}, start);
        QTest::mouseMove(window(), start + QPoint(e.c / 2, e.d / 2));
        QTest::mouseRelease(window(), Qt::LeftButton, {}, start + QPoint(e.c, e.d));
        return;
    }
    case Op::BackKey:
        QTest::keyClick(window(), Qt::Key_Back);
        return;
    case Op::Escape:
        QTest::keyClick(window(), Qt::Key_Escape);
        return;
    case Op::BackButton:
        for (const char* name : {"btnBack", "SpeedButton11", "btnBookBack"}) {
            ToolIconButton* button = f->button(name);
            if (button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        return;
    case Op::StartButton: {
        auto* start = f->find<QWidget>("Rectangle15");
        if (start->isVisible())
            QTest::mouseClick(start, Qt::LeftButton);
        return;
    }
    case Op::BookButton: {
        auto* book = f->find<QWidget>("btnBook");
        if (book->isVisible())
            QTest::mouseClick(book, Qt::LeftButton);
        return;
    }
    case Op::Book:
        if (onBook()) // a shortened replay may not have opened it
            m_book->apply(e.book);
        return;
    case Op::AboutButton: {
        ToolIconButton* drawer = f->button("SpeedButton12");
        if (drawer->isVisible())
            QTest::mouseClick(drawer, Qt::LeftButton);
        return;
    }
    case Op::Keyboard:
        f->keyboardVisible = e.a != 0;
        return;
    case Op::Idle:
        if (m_held < 0)
            QCoreApplication::processEvents();
        return;
    }
}

// Which entries the event confirmed or assigned, and which it left holding typed text.
void Session::updatePending(const Event& e, QWidget* focusBefore, int newErrors,
                            const QString (&before)[2], int scaleBefore) {
    const bool sugarPendingBefore = m_pending[1];
    for (int i = 0; i < 2; ++i) {
        TEdit* edit = entry(i);
        const bool hadFocus = focusBefore == edit;
        const bool left = hadFocus && focused() != edit;
        const bool confirmedByReturn = e.op == Op::Return && hadFocus;
        if ((left || confirmedByReturn) && newErrors == 0)
            m_pending[i] = false;
        else if (edit->text() != before[i] &&
                 (e.op == Op::Type || e.op == Op::Key || e.op == Op::Paste) && hadFocus)
            m_pending[i] = true;
    }
    // A new scale, picked from the list or by a key on the focused selector: its text is
    // assigned after whatever leaving the entry reported (the click on the list takes the focus
    // first), so it confirms the entry even then.
    if (scaleBefore != f->scales()->currentIndex()) {
        if (sugarPendingBefore || entry(1)->text() != before[1])
            m_appliedScale = f->scales()->currentIndex();
        m_pending[1] = false;
    }
    // Assignments by the program: a step, a reset. Each runs the validation cycle.
    int assigned = -1;
    switch (e.op) {
    case Op::ClickArrow:
        if (f->button(Arrows[e.a].button)->isVisible())
            assigned = Arrows[e.a].entry;
        break;
    case Op::Key:
        assigned = m_keyStep;
        break;
    case Op::Clear:
        assigned = e.a;
        break;
    default:
        break;
    }
    if (assigned >= 0 && newErrors == 0)
        m_pending[assigned] = false;
}

QString Session::checkRules(const Event& e, int newErrors, bool failedSingleStep) const {
    // Entries hold only what they allow.
    for (int i = 0; i < 2; ++i) {
        const QString text = entry(i)->text();
        const QString allowed =
            i == 0 ? QStringLiteral("0123456789") : QStringLiteral("0123456789.,");
        for (const QChar c : text) {
            if (!allowed.contains(c))
                return QStringLiteral("allowed characters|%1 holds \"%2\"")
                    .arg(QLatin1String(EntryNames[i]), text);
        }
    }

    // Flags are down between events; InTap is up exactly while a held arrow has ticked.
    if (f->form->inCheck())
        return QStringLiteral("flags|InCheck still set");
    if (f->form->inSugarCalc())
        return QStringLiteral("flags|InSugarCalc still set");
    const bool tapExpected = m_held >= 0 && m_ticks > 0 && !m_holdEnded;
    if (f->form->inTap() != tapExpected)
        return QStringLiteral("flags|InTap is %1 with %2")
            .arg(f->form->inTap() ? QStringLiteral("set") : QStringLiteral("clear"),
                 m_held < 0 ? QStringLiteral("no arrow held")
                            : QStringLiteral("an arrow held for %1 tick(s)").arg(m_ticks));

    // A timer runs only while its arrow is held, and an error message ends the hold: the
    // dialog takes the mouse, and the arrow comes up.
    for (const char* name : {"tmrUp", "tmrDown"}) {
        if (f->find<QTimer>(name)->isActive() &&
            (m_held < 0 || m_holdEnded ||
             QLatin1String(Arrows[m_held].timer) != QLatin1String(name)))
            return QStringLiteral("timers|%1 runs with no arrow of its own held")
                .arg(QLatin1String(name));
    }

    if (m_held >= 0 && m_holdEnded && f->button(Arrows[m_held].button)->isDown())
        return QStringLiteral("timers|the arrow still looks pressed after an error");

    // One screen at a time; the logo turns on the start screen only.
    const bool start = !f->find<QWidget>("layMain")->isHidden();
    const bool calculator = !f->find<QStackedWidget>("TabControl1")->isHidden();
    if (start == calculator)
        return QStringLiteral("screens|start screen %1, calculator/About %2")
            .arg(start ? "shown" : "hidden", calculator ? "shown" : "hidden");
    if (f->find<LogoAnimation>("FloatAnimation1")->isRunning() != start)
        return QStringLiteral("screens|logo animation out of step with the start screen");

    // Errors are conversion errors of entry text, word for word.
    static const QRegularExpression message(
        QStringLiteral("^'(.*)' is not a valid floating point value\\.$"));
    for (int i = int(f->errors.size()) - newErrors; i < f->errors.size(); ++i) {
        const auto match = message.match(f->errors.at(i));
        // On the book also the words it refuses a figure or a name with.
        if (!match.hasMatch() && m_bookBefore && RandomBook::isRefusal(f->errors.at(i)))
            continue;
        if (!match.hasMatch())
            return QStringLiteral("error message|\"%1\"").arg(f->errors.at(i));
        bool parses = true;
        try {
            orvelo::ParseNumber(match.captured(1).toStdString(), m_separator);
        } catch (const orvelo::ConversionError&) {
            parses = false;
        }
        if (parses)
            return QStringLiteral("error message|reported for a number: \"%1\"")
                .arg(f->errors.at(i));
    }
    if (failedSingleStep && (gridTexts() != m_grid || resultTexts() != m_results))
        return QStringLiteral("error changed state|%1 changed the results though it failed")
            .arg(describe(e));

    // A confirmed SO2 entry: in range, and the grid is the core's for it.
    if (!m_pending[0]) {
        const QString text = entry(0)->text();
        orvelo::Extended v = 0;
        try {
            v = orvelo::ParseNumber(text.toStdString(), m_separator);
        } catch (const orvelo::ConversionError&) {
            return QStringLiteral("SO2 entry|confirmed text \"%1\" is not a number").arg(text);
        }
        if (v < orvelo::DosageLowest || v > orvelo::DosageHighest)
            return QStringLiteral("SO2 range|entry shows \"%1\"").arg(text);
        QStringList expected;
        for (const auto& row : orvelo::DosageTexts(v, m_separator)) {
            expected << QString::fromStdString(row.mass) << QString::fromStdString(row.volume)
                     << QString::fromStdString(row.cation);
        }
        const QStringList shown = gridTexts();
        if (shown != expected)
            return QStringLiteral("SO2 grid|entry \"%1\" but grid %2, core %3")
                .arg(text, shown.join(QLatin1Char('|')), expected.join(QLatin1Char('|')));
    }

    // A confirmed sugar entry: in its scale's range, results the core's for it.
    if (!m_pending[1]) {
        const QString text = entry(1)->text();
        const int index = m_appliedScale;
        const orvelo::EntryScale& scale = orvelo::EntryScales().at(size_t(index));
        orvelo::Extended v = 0;
        try {
            v = orvelo::ParseNumber(text.toStdString(), m_separator);
        } catch (const orvelo::ConversionError&) {
            return QStringLiteral("sugar entry|confirmed text \"%1\" is not a number").arg(text);
        }
        if (v < scale.lowest || v > scale.highest)
            return QStringLiteral("sugar range|entry \"%1\" on %2")
                .arg(text, QLatin1String(ScaleNames[index]));
        orvelo::TSugarCalc calc;
        orvelo::CalcFrom(calc, orvelo::Scale(index), v);
        QStringList expected;
        for (const std::string& t : orvelo::SugarResultTexts(calc, m_separator))
            expected << QString::fromStdString(t);
        const QStringList shown = resultTexts();
        if (shown != expected)
            return QStringLiteral("sugar results|entry \"%1\" on %2 but results %3, core %4")
                .arg(text, QLatin1String(ScaleNames[index]), shown.join(QLatin1Char('|')),
                     expected.join(QLatin1Char('|')));
    }
    return {};
}

// The entry text a step of delta leaves, by the page's own rules, worked out from the core;
// empty when the text before does not parse (the step must then fail with an error).
QString Session::stepped(int entryIndex, const QString& text, int delta) const {
    orvelo::Extended x = 0;
    try {
        x = orvelo::ParseNumber(text.toStdString(), m_separator) + delta;
    } catch (const orvelo::ConversionError&) {
        return {};
    }
    if (entryIndex == 0) {
        x = std::clamp(x, orvelo::DosageLowest, orvelo::DosageHighest);
        return QString::fromStdString(orvelo::FormatGeneral(x, m_separator));
    }
    return sugarEntryFor(x);
}

// The text the sugar entry settles on when the program assigns x formatted for the selected
// scale: what the entry keeps of it (a minus sign is not among its characters), clamped.
QString Session::sugarEntryFor(orvelo::Extended x) const {
    const orvelo::EntryScale& scale = orvelo::EntryScales().at(size_t(f->scales()->currentIndex()));
    const auto format = [&](orvelo::Extended v) {
        return QString::fromStdString(orvelo::KeepAllowed(
            orvelo::FormatNumber(v, scale.entryFormat, m_separator), orvelo::SugarEntryChars));
    };
    const QString shown = format(x);
    const orvelo::Extended v = orvelo::ParseNumber(shown.toStdString(), m_separator);
    if (v < scale.lowest)
        return format(scale.lowest);
    if (v > scale.highest)
        return format(scale.highest);
    return shown;
}

QString Session::checkSteps(const Event& e, const Before& before, int newErrors) const {
    int target = -1; // the entry the event steps
    int delta = 0;
    int steps = 0;
    if (e.op == Op::ClickArrow && before.arrowVisible && before.held < 0) {
        target = Arrows[e.a].entry;
        delta = e.a % 2 ? 1 : -1;
        steps = 1;
    } else if (e.op == Op::ReleaseArrow && before.held >= 0) {
        target = Arrows[before.held].entry;
        delta = before.held % 2 ? 1 : -1;
        steps = m_releaseClicks && before.ticks == 0 ? 1 : 0; // a held press ends without one
    } else if (e.op == Op::Key && m_keyStep >= 0) {
        // Up and Down in a focused entry step it like its arrows, on the key's release.
        target = m_keyStep;
        delta = Keys[e.a].key == Qt::Key_Up ? 1 : -1;
        steps = 1;
    } else if (e.op == Op::Tick && before.held >= 0 && before.page >= 2) {
        // A batch page steps its own row, which its own checks follow; the first two pages'
        // entries stay as they were.
        for (int i = 0; i < 2; ++i)
            if (entry(i)->text() != before.text[i])
                return QStringLiteral("steps|%1 on a batch page changed %2 from \"%3\" to \"%4\"")
                    .arg(describe(e), QLatin1String(EntryNames[i]), before.text[i],
                         entry(i)->text());
        return {};
    } else if (e.op == Op::Tick && before.held >= 0) {
        target = before.page;
        delta = (before.held % 2 ? 1 : -1) * (target == 0 ? 10 : 5);
        steps = m_ticks - before.ticks;
    } else {
        return {};
    }
    QString expected = before.text[target];
    for (int i = 0; i < steps; ++i) {
        const QString next = stepped(target, expected, delta);
        if (next.isEmpty()) {
            if (newErrors == 0)
                return QStringLiteral("steps|%1 from \"%2\" raised no error")
                    .arg(describe(e), expected);
            break; // the text stays as it was
        }
        expected = next;
    }
    for (int i = 0; i < 2; ++i) {
        const QString want = i == target ? expected : before.text[i];
        if (entry(i)->text() != want)
            return QStringLiteral("steps|%1: %2 shows \"%3\", expected \"%4\" (from \"%5\")")
                .arg(describe(e), QLatin1String(EntryNames[i]), entry(i)->text(), want,
                     before.text[i]);
    }
    return {};
}

// A new scale shows the converter's must on it; a reset shows 30 mg/l, or 20 °Bx on the
// selected scale.
QString Session::checkResets(const Event& e, const Before& before, int newErrors) const {
    QString want;
    int target = 1;
    if (e.op == Op::SelectScale && before.screen == 1 && before.page == 1 && before.scale != e.a &&
        !before.pending[1]) {
        want = sugarEntryFor(orvelo::ValueOn(before.calc, orvelo::Scale(e.a)));
    } else if (e.op == Op::Clear && before.screen == 1 && before.page == e.a && newErrors == 0) {
        target = e.a;
        if (e.a == 0) {
            want = QString::fromLatin1(orvelo::DosageDefaultText);
        } else {
            orvelo::TSugarCalc twenty;
            twenty.CalcFromBrix(20);
            want = sugarEntryFor(orvelo::ValueOn(twenty, orvelo::Scale(before.scale)));
        }
    } else {
        return {};
    }
    if (entry(target)->text() != want)
        return QStringLiteral("resets|%1: %2 shows \"%3\", expected \"%4\" (from \"%5\")")
            .arg(describe(e), QLatin1String(EntryNames[target]), entry(target)->text(), want,
                 before.text[target]);
    return {};
}

QString Session::checkNavigation(const Event& e, const Before& before, int newErrors) const {
    int screenWanted = before.screen;
    int pageWanted = before.page;
    // A page whose typed text failed to read as the user left it is not left: the message is
    // said over it, and the text is corrected there.
    const bool held = before.screen == 1 && newErrors > 0;
    switch (e.op) {
    case Op::BackKey:
    case Op::Escape:
        if (!before.keyboard && before.bookOnList)
            screenWanted = 0;
        break;
    case Op::BookButton:
        if (before.screen == 0)
            screenWanted = 3;
        break;
    case Op::Book: // the book's own controls keep to its screen, but for its back arrow
        if (before.screen == 3 && m_book->pressedBack() && before.bookOnList)
            screenWanted = 0;
        break;
    case Op::StartButton:
        if (before.screen == 0) {
            screenWanted = 1;
            pageWanted = 0;
        }
        break;
    case Op::AboutButton:
        if (before.screen == 0)
            screenWanted = 2;
        break;
    case Op::BackButton:
        if (before.bookOnList)
            screenWanted = 0;
        break;
    case Op::TabClick:
        if (before.screen == 1)
            pageWanted = e.a;
        break;
    case Op::Drag:
        pageWanted = std::clamp(before.page + m_dragSwipe, 0, f->pages()->count() - 1);
        break;
    default:
        return {};
    }
    if (held) {
        screenWanted = before.screen;
        pageWanted = before.page;
    }
    if (screen() != screenWanted || page() != pageWanted)
        return QStringLiteral("navigation|%1 from screen %2 page %3 gave screen %4 page %5, "
                              "expected screen %6 page %7")
            .arg(describe(e))
            .arg(before.screen)
            .arg(before.page)
            .arg(screen())
            .arg(page())
            .arg(screenWanted)
            .arg(pageWanted);
    return {};
}

// The batch pages' entries and lists of the book's batches the event reached.
void Session::noteReached() {
    for (QComboBox* batches : f->form->findChildren<QComboBox*>(QStringLiteral("cmbBookBatch"))) {
        if (batches->currentIndex() > 0)
            m_withBatch.insert(batches->parentWidget()->parentWidget()->objectName()); // the page
    }
    for (const auto& [name, text] : m_batchTexts) {
        const TEdit* edit = f->edit(name.toLatin1().constData());
        if (edit->text() != text || focused() == edit)
            m_reached.insert(name);
    }
}

std::optional<Failure> Session::step(const Event& e) {
    QWidget* focusBefore = focused();
    const QString before[2] = {entry(0)->text(), entry(1)->text()};
    const int tabBefore = page();
    const int scaleBefore = f->scales()->currentIndex();
    const int heldBefore = m_held;
    const int ticksBefore = m_ticks;
    const int errorsBefore = int(f->errors.size());
    const bool arrowVisible = (e.op == Op::ClickArrow || e.op == Op::PressArrow) &&
                              f->button(Arrows[e.a].button)->isVisible();
    m_bookBefore = onBook() || e.op == Op::BookButton;
    m_bookEvents += onBook() ? 1 : 0;
    if (m_bookBefore)
        m_book->remember();
    else
        m_book->forget(); // the batch pages may record into the book
    const Before was{{before[0], before[1]},
                     screen(),
                     tabBefore,
                     heldBefore,
                     ticksBefore,
                     f->keyboardVisible,
                     arrowVisible,
                     !onBook() || m_book->onList(),
                     {m_pending[0], m_pending[1]},
                     scaleBefore,
                     f->form->sugarCalc()};

    // Up or Down into a focused entry steps it, unless the mouse holds an arrow that still runs.
    m_keyStep = -1;
    if (e.op == Op::Key && (Keys[e.a].key == Qt::Key_Up || Keys[e.a].key == Qt::Key_Down) &&
        Keys[e.a].modifiers == Qt::NoModifier && !f->find<QTimer>("tmrUp")->isActive() &&
        !f->find<QTimer>("tmrDown")->isActive()) {
        for (int i = 0; i < 2; ++i) {
            if (focusBefore == entry(i))
                m_keyStep = i;
        }
    }

    m_batchTexts.clear();
    for (const QuantityRow* row : batchRows(*f))
        m_batchTexts.push_back({row->entry()->objectName(), row->entry()->text()});

    apply(e);

    const int newErrors = int(f->errors.size()) - errorsBefore;
    noteReached();
    updatePending(e, focusBefore, newErrors, before, scaleBefore);
    // The click that ends a press steps only when no tick happened during it.
    if (e.op == Op::ReleaseArrow && m_releaseClicks && heldBefore >= 0 && ticksBefore == 0 &&
        newErrors == 0)
        m_pending[Arrows[heldBefore].entry] = false;
    if (e.op == Op::Tick && m_ticks > ticksBefore && newErrors == 0 && tabBefore < 2)
        m_pending[tabBefore] = false; // each tick steps the entry of the page shown then
    if (e.op == Op::ReleaseArrow)
        m_ticks = 0;
    if (m_held >= 0 && newErrors > 0)
        m_holdEnded = true;
    if (m_held < 0)
        m_holdEnded = false;

    if (resultTexts() != m_results || (entry(1)->text() != before[1] && !m_pending[1]))
        m_appliedScale = f->scales()->currentIndex();

    const bool singleStep =
        e.op == Op::Return || e.op == Op::ClickArrow || e.op == Op::Tick || m_keyStep >= 0;
    QString broken = checkRules(e, newErrors, singleStep && newErrors > 0);
    if (broken.isEmpty())
        broken = checkBatchEntries();
    if (broken.isEmpty())
        broken = checkSteps(e, was, newErrors);
    if (broken.isEmpty())
        broken = checkResets(e, was, newErrors);
    if (broken.isEmpty())
        broken = checkNavigation(e, was, newErrors);
    if (broken.isEmpty() && m_bookBefore)
        broken = m_book->check(e.op == Op::Book ? &e.book : nullptr, f->errors.mid(errorsBefore));
    m_grid = gridTexts();
    m_results = resultTexts();
    if (broken.isEmpty())
        return std::nullopt;
    const int bar = int(broken.indexOf(QLatin1Char('|')));
    return Failure{broken.left(bar), broken.mid(bar + 1)};
}

std::optional<Failure> replay(const QLocale& locale, const std::vector<Event>& events) {
    Session session(locale);
    for (const Event& e : events) {
        if (auto failure = session.step(e))
            return failure;
    }
    return std::nullopt;
}

// Delta debugging: drop chunks, then single events, as long as the same rule still fails.
std::vector<Event> shrink(const QLocale& locale, std::vector<Event> events, const QString& rule) {
    const auto fails = [&](const std::vector<Event>& candidate) {
        const auto failure = replay(locale, candidate);
        return failure && failure->rule == rule;
    };
    // Most failures need only the last few events: try short tails first.
    for (size_t tail = 8; tail < events.size(); tail *= 2) {
        std::vector<Event> candidate(events.end() - std::ptrdiff_t(tail), events.end());
        if (fails(candidate)) {
            events = std::move(candidate);
            break;
        }
    }
    size_t chunk = std::max<size_t>(1, events.size() / 2);
    while (true) {
        bool removed = false;
        for (size_t start = 0; start < events.size();) {
            std::vector<Event> candidate;
            candidate.reserve(events.size());
            candidate.insert(candidate.end(), events.begin(),
                             events.begin() + std::ptrdiff_t(start));
            const size_t end = std::min(events.size(), start + chunk);
            candidate.insert(candidate.end(), events.begin() + std::ptrdiff_t(end), events.end());
            if (!candidate.empty() && fails(candidate)) {
                events = std::move(candidate);
                removed = true;
            } else {
                start += chunk;
            }
        }
        if (chunk == 1 && !removed)
            break;
        if (!removed)
            chunk = std::max<size_t>(1, chunk / 2);
    }
    return events;
}

std::uint64_t seedFromEnvironment() {
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("ORVELO_RANDOM_SEED").toULongLong(&ok);
    return ok ? seed : DefaultSeed;
}

int eventsFromEnvironment() {
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("ORVELO_RANDOM_EVENTS", &ok);
    return ok && events > 0 ? events : DefaultEvents;
}

} // namespace

class TestRandomInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomEvents_data();
    void randomEvents();
};

void TestRandomInput::initTestCase() {
    // Agent and scale names are links: a drag that ends on one must not start a browser.
    orvelo::shell::SetOpener([](const QString&) {});
}

void TestRandomInput::cleanupTestCase() {
    orvelo::shell::SetOpener({});
}

void TestRandomInput::randomEvents_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<std::uint64_t>("seedOffset");
    QTest::addColumn<bool>("modalDialog"); // a fifth of the events, with the real dialog
    QTest::newRow("decimal point") << QLocale::c() << std::uint64_t(0) << false;
    QTest::newRow("decimal comma")
        << QLocale(QLocale::Polish, QLocale::Poland) << std::uint64_t(1) << false;
    QTest::newRow("decimal point, modal dialog") << QLocale::c() << std::uint64_t(2) << true;
    QTest::newRow("decimal comma, modal dialog")
        << QLocale(QLocale::Polish, QLocale::Poland) << std::uint64_t(3) << true;
}

void TestRandomInput::randomEvents() {
    QFETCH(QLocale, locale);
    QFETCH(std::uint64_t, seedOffset);
    QFETCH(bool, modalDialog);
    WithModalDialog = modalDialog;
    const std::uint64_t seed = seedFromEnvironment() + seedOffset;
    const int count =
        modalDialog ? std::max(1, eventsFromEnvironment() / 5) : eventsFromEnvironment();
    const bool trace = qEnvironmentVariableIntValue("ORVELO_RANDOM_TRACE") != 0;
    std::printf("random input: seed %llu, %d events%s\n", static_cast<unsigned long long>(seed),
                count, modalDialog ? ", modal error dialog" : "");
    std::fflush(stdout);

    Rng rng(seed);
    Rng bookRng(~seed);
    // Its own book, which a replay of a failure must not share: gone before the replays.
    auto session = std::make_unique<Session>(locale);
    session->shareWithBook(count / 10);
    std::vector<Event> events;
    events.reserve(size_t(count));
    int batchEvents = 0; // events that met a batch page
    int bookEvents = 0;  // events that met the book screen
    QElapsedTimer clock;
    clock.start();
    // The book's events come on top of the count, which the calculator's screens keep.
    for (int i = 0; i - bookEvents < count; ++i) {
        events.push_back(session->generate(rng, bookRng));
        if (trace) {
            std::printf("%d. %s\n", i + 1, qPrintable(describe(events.back())));
            std::fflush(stdout);
        }
        const bool onBatchPage = session->onBatchPage();
        const bool onBook = session->onBookScreen();
        const auto failure = session->step(events.back());
        batchEvents += onBatchPage ? 1 : 0;
        bookEvents += onBook ? 1 : 0;
        if (trace) {
            const QWidget* focus = QApplication::focusWidget();
            std::printf("   focus: %s %s\n", focus ? focus->metaObject()->className() : "none",
                        focus ? qPrintable(focus->objectName()) : "");
        }
        if (failure) {
            session.reset();
            const std::vector<Event> shortest = shrink(locale, events, failure->rule);
            const auto again = replay(locale, shortest);
            const QString report =
                QStringLiteral("rule \"%1\" broken after event %2 of seed %3: %4\n"
                               "shortest failing sequence (%5 events), from a fresh window:\n%6"
                               "which ends with: %7")
                    .arg(failure->rule)
                    .arg(i + 1)
                    .arg(seed)
                    .arg(failure->detail)
                    .arg(shortest.size())
                    .arg(describe(shortest), again ? again->detail : QStringLiteral("?"));
            QFAIL(qPrintable(report));
        }
    }
    std::printf("random input: %d events in %.1f s, %d error messages, %d on the batch pages\n",
                count + bookEvents, double(clock.elapsed()) / 1000.0, int(session->errorCount()),
                batchEvents);
    QVERIFY2(batchEvents > 0, "the run never reached the batch pages");
    std::printf("random input: %d events on the book, %d of them changed it\n", bookEvents,
                session->book().changes());
    QVERIFY2(bookEvents > 0, "the run never reached the book");
    QCOMPARE(session->book().integrity(), QStringLiteral("ok"));
    // The fixed runs reach every entry of every page: the two first pages' entries always, the
    // batch pages' through their own controls. Other seeds and lengths only report how many.
    std::printf("random input: %d of the batch pages' %d entries reached\n",
                int(session->reachedEntries().size()), int(session->batchEntries().size()));
    const bool fixedRun = !qEnvironmentVariableIsSet("ORVELO_RANDOM_SEED") &&
                          !qEnvironmentVariableIsSet("ORVELO_RANDOM_EVENTS");
    if (fixedRun && !modalDialog) {
        QStringList missed;
        for (const QString& name : session->batchEntries()) {
            if (!session->reachedEntries().count(name))
                missed << name;
        }
        // Both pages' lists of the book's batches were driven to a batch too.
        QCOMPARE(session->pagesWithABatch(),
                 (std::set<QString>{QStringLiteral("TabItem33"), QStringLiteral("TabItem34")}));
        // And the book's list, its form, a timeline and the curves.
        QCOMPARE(session->book().viewsShown(),
                 (std::set<QString>{QStringLiteral("pgBatchForm"), QStringLiteral("pgBatches"),
                                    QStringLiteral("pgCurves"), QStringLiteral("pgTimeline")}));
        QVERIFY2(missed.isEmpty() && session->batchEntries().size() == 43,
                 qPrintable(QStringLiteral("entries never reached: %1 (of %2 made)")
                                .arg(missed.join(QStringLiteral(", ")))
                                .arg(session->batchEntries().size())));
    }
}

QTEST_MAIN(TestRandomInput)
#include "tst_randominput.moc"

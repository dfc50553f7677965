// The random-input run's events on the cellar book's screen and the book's rules after each.

#include "randombook.h"

#include "app/screens/bookscreen.h"
#include "app/screens/booktimeline.h"
#include "app/widgets/softbutton.h"
#include "book/cellarbookstore.h"

#include <QAbstractSpinBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

using orvelo::book::CellarBookStore;

namespace {

// Plays random user events on the cellar book's screen and keeps what is needed to judge them.
// generate draws an event that suits the view shown, remember notes the book and the screen as
// they stand, and apply turns the event into mouse clicks and key presses. For buttons, rows and
// fields the event carries only a raw number, reduced by the count of what is shown when it is
// used. remember must run before apply, because it clears the pressed button, the Return field and
// the asked flag that apply and the screen's questions then fill in for the rules.
struct BookKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// A Key event holds an index into this table, and describe and pressKey use it as it is, so it
// must lie from 0 to BookKeyCount - 1. Reordering the rows changes which key a given index
// presses.
const BookKey BookKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "Return"},    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"}, {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},        {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},      {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},          {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},      {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
};
// Counted from the table, 12 with the rows above, so generate draws an added row without further
// change.
constexpr int BookKeyCount = int(sizeof(BookKeys) / sizeof(BookKeys[0]));

QWidget* focused() {
    return QApplication::focusWidget();
}

// A field the user types into: a line of its own, not the text inside the date's spin box.
QLineEdit* typingField(QWidget* widget) {
    // qobject_cast passes null through, so focused() can be handed in directly even when nothing
    // has the focus.
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (!edit || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
        return nullptr;
    return edit;
}

// Seventeen significant digits tell any two doubles apart, so a figure that changed as a double
// also changes the text. A missing figure gives "-", which keeps it distinct from 0.
QString figure(const std::optional<orvelo::Extended>& value) {
    return value ? QString::number(double(*value), 'g', 17) : QStringLiteral("-");
}

// Two entries are compared by this text alone. A field left out of the list could change without
// checkCorrection or the comparison of the whole book noticing, so a new field has to be added
// here.
QString textOf(const orvelo::BookEntry& e) {
    return QStringList{QString::number(e.id),
                       QString::fromStdString(e.uid),
                       QString::number(int(e.kind)),
                       QString::number(e.at),
                       QString::fromStdString(e.note),
                       e.scale ? QString::number(int(*e.scale)) : "-",
                       figure(e.mustWeight),
                       figure(e.celsius),
                       figure(e.ph),
                       figure(e.acidity),
                       figure(e.freeSo2),
                       QString::fromStdString(e.what),
                       QString::number(double(e.amount), 'g', 17),
                       QString::fromStdString(e.unit),
                       figure(e.so2Target),
                       QString::fromStdString(e.target),
                       QString::fromStdString(e.inputs),
                       figure(e.litres)}
        .join(QLatin1Char('|'));
}

// Holds the batch's own fields only; read puts the lines of its entries after it.
QString textOf(const orvelo::Batch& b) {
    return QStringList{QString::number(b.id),          QString::fromStdString(b.uid),
                       QString::fromStdString(b.name), QString::number(int(b.kind)),
                       QString::number(b.started),     figure(b.litres),
                       b.closed ? "closed" : "open",   QString::fromStdString(b.note)}
        .join(QLatin1Char('|'));
}

} // namespace

// Names the raw number of the event, not the control it ends on. With five buttons shown, "click
// button 7" means the one at index 7 % 5 = 2.
QString describe(const BookEvent& e) {
    switch (e.kind) {
    case BookEvent::Click:
        return QStringLiteral("click button %1 (delete: %2, export: %3)")
            .arg(e.a)
            .arg(e.confirm ? QStringLiteral("yes") : QStringLiteral("no"))
            .arg(e.exportAs);
    case BookEvent::ChooseRow:
        return QStringLiteral("click row %1").arg(e.a);
    case BookEvent::DoubleClickRow:
        return QStringLiteral("double-click row %1").arg(e.a);
    case BookEvent::FocusField:
        return QStringLiteral("click into field %1").arg(e.a);
    case BookEvent::Type:
        return QStringLiteral("type \"%1\"").arg(e.text);
    case BookEvent::Retype:
        return QStringLiteral("retype field %1 as \"%2\"").arg(e.a).arg(e.text);
    case BookEvent::Key:
        return QStringLiteral("key %1 (delete: %2, export: %3)")
            .arg(QLatin1String(BookKeys[e.a].name),
                 e.confirm ? QStringLiteral("yes") : QStringLiteral("no"))
            .arg(e.exportAs);
    case BookEvent::PickKind:
        return QStringLiteral("choose kind %1").arg(e.a);
    }
    return QStringLiteral("?");
}

// The handlers set below capture this and stay on the screen, so this object must live as long as
// the screen may call them. The book screen must already have been made, since find ends the
// program when a control is missing.
RandomBook::RandomBook(FormFixture& fixture)
    : f(fixture), m_separator(fixture.form->decimalSeparator()) {
    auto* screen = f.find<BookScreen>("TabItemBook");
    // Found once: the screen makes all of them with itself, and a search of the whole window
    // at every event would take most of the run's time.
    m_w.screen = screen;
    m_w.views = f.find<QStackedWidget>("stkBookViews");
    m_w.listView = f.find<QWidget>("pgBatches");
    m_w.batches = f.find<QListWidget>("lstBatches");
    m_w.entries = f.find<QListWidget>("lstTimeline");
    m_w.timeline = f.find<BookTimeline>("pgTimeline");
    m_w.saveEntry = f.find<QWidget>("btnSaveEntry");
    m_w.undo = f.find<QWidget>("btnUndoDelete");
    m_w.kinds = f.find<QComboBox>("cmbBatchKind");
    m_w.buttons = screen->findChildren<SoftButton*>();
    m_w.lines = screen->findChildren<QLineEdit*>();
    // The date edit is taken as a whole, while typingField turns down the line edit inside it, so
    // the start date counts as one field.
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (typingField(w) || qobject_cast<QDateEdit*>(w))
            m_w.fields << w;
    }
    // The minutes are read at each call, so the clock moves without being set again: after 90
    // events it shows 09:30.
    screen->setClock(
        [this] { return QDateTime(QDate(2026, 10, 1), QTime(8, 0)).addSecs(60LL * m_minutes); });
    // The question is noted even when the answer is no. Without a running event the answer is no,
    // so nothing is deleted outside apply.
    screen->setConfirm([this](const QString&) {
        m_asked = true;
        return m_event && m_event->confirm;
    });
    // Both 1 and 2 choose the batch: 1 has to get past this question to reach the save dialog,
    // which it then cancels.
    screen->setAskScope([this](const QString&) {
        const int as = m_event ? m_event->exportAs : 0;
        return as == 0   ? BookScreen::ExportScope::Nothing
               : as == 3 ? BookScreen::ExportScope::Book
                         : BookScreen::ExportScope::Batch;
    });
    // Never the user's documents: the file the screen suggests, in the run's own folder.
    screen->setSaveAs([this](const QString& suggested) {
        if (m_event && m_event->exportAs == 1)
            return QString();
        return m_exports.filePath(QFileInfo(suggested).fileName());
    });
}

bool RandomBook::onList() const {
    return m_w.views->currentWidget() == m_w.listView;
}

// Filtered anew at each call, because the view and the state of the screen decide what can be
// clicked. The order stays that of m_w.buttons.
QList<QWidget*> RandomBook::buttons() const {
    QList<QWidget*> shown;
    for (SoftButton* button : m_w.buttons) {
        if (button->isVisible() && button->isEnabled())
            shown << button;
    }
    return shown;
}

// generate and retype both index this list with the same number, so its order must not depend on
// anything but what is shown.
QList<QWidget*> RandomBook::fields() const {
    QList<QWidget*> shown;
    for (QWidget* w : m_w.fields) {
        if (w->isVisible() && w->isEnabled())
            shown << w;
    }
    return shown;
}

// A list on a hidden page of the stack is not visible, so at most the current view's list is
// found, and null is returned on a view without one.
QListWidget* RandomBook::shownList() const {
    for (QListWidget* list : {m_w.batches, m_w.entries}) {
        if (list->isVisible())
            return list;
    }
    return nullptr;
}

// Hidden fields are included on purpose: the result then has the same length and order before and
// after an event, and checkRefusals can compare it index by index.
QStringList RandomBook::fieldTexts() const {
    QStringList texts;
    for (QLineEdit* edit : m_w.lines) {
        if (typingField(edit))
            texts << edit->objectName() + QLatin1Char('=') + edit->text();
    }
    return texts;
}

// Figures a winemaker would type in the field, now and then out of its range; names that are
// partly the book's own, so some are refused as taken.
QString RandomBook::numberFor(const QString& field, Rng& rng) const {
    // The draws reach past the limits the screen reports, so refusals happen too. Gravity runs
    // from 0.970 to 1.219 against 0.980 to 1.150, pH from 1.5 to 5.4 against 2 to 5, and amounts
    // go from 0 to 29.75 in quarters, where 0 is refused.
    QString text;
    if (field == QLatin1String("edtReadingGravity"))
        text = QString::number(0.97 + rng.below(250) / 1000.0, 'f', 3);
    else if (field == QLatin1String("edtReadingCelsius"))
        text = QString::number(rng.below(45) - 5);
    else if (field == QLatin1String("edtReadingPh"))
        text = QString::number(1.5 + rng.below(40) / 10.0, 'f', 1);
    else if (field == QLatin1String("edtReadingSo2"))
        text = QString::number(rng.below(120));
    else if (field == QLatin1String("edtEntryAmount") || field == QLatin1String("edtBatchVolume"))
        text = QString::number(rng.below(120) / 4.0);
    else if (field == QLatin1String("edtNote"))
        text = QStringList{"tasted", "racked soon", "smells of eggs", ""}.at(rng.below(4));
    else if (field == QLatin1String("edtBatchName"))
        text = QStringList{"Riesling", "Cherry 2025", "Plum", "Mead 2026"}.at(rng.below(4)) +
               (rng.chance(50) ? QString::number(rng.below(10)) : QString());
    else
        return randomText(rng);
    // The figures above are built with a point; under a comma locale 1.085 has to be typed as
    // 1,085.
    return text.replace(QLatin1Char('.'), QLatin1Char(m_separator));
}

// The number, both answers and the roll are drawn for every kind, used or not. Changing the order
// or count of the draws changes the events that a given random sequence leads to.
BookEvent RandomBook::generate(Rng& rng) const {
    const QWidget* view = m_w.views->currentWidget();
    const QString name = view->objectName();
    BookEvent e;
    e.a = rng.below(1000);
    e.confirm = rng.chance(30);
    e.exportAs = rng.below(4);
    const int roll = rng.below(100);
    using K = BookEvent::Kind;
    // The roll is compared with running totals: here 45 in 100 are clicks, 25 choose a row, 5
    // double-click one and 25 are keys.
    if (name == QLatin1String("pgBatches")) {
        e.kind = roll < 45   ? K::Click
                 : roll < 70 ? K::ChooseRow
                 : roll < 75 ? K::DoubleClickRow
                             : K::Key;
    } else if (name == QLatin1String("pgBatchForm")) {
        e.kind = roll < 25   ? K::Retype
                 : roll < 35 ? K::Type
                 : roll < 50 ? K::FocusField
                 : roll < 55 ? K::PickKind
                 : roll < 75 ? K::Click
                             : K::Key;
    } else if (name == QLatin1String("pgTimeline")) {
        e.kind = roll < 25   ? K::Click
                 : roll < 35 ? K::ChooseRow
                 : roll < 40 ? K::DoubleClickRow
                 : roll < 60 ? K::Retype
                 : roll < 68 ? K::Type
                 : roll < 78 ? K::FocusField
                             : K::Key;
    } else {
        // A view not named above gets keys only.
        e.kind = K::Key;
    }
    // The first draw goes up to 999, far past the key table, which is indexed without a modulo, so
    // a key needs a draw of its own.
    if (e.kind == K::Key)
        e.a = rng.below(BookKeyCount);
    else if (e.kind == K::PickKind)
        e.a = rng.below(5);
    if (e.kind == K::Type)
        e.text = randomText(rng);
    if (e.kind == K::Retype) {
        // Picks the field by the same expression as retype, so the text suits the field it lands
        // in: 17 with five fields shown gives index 2 in both. This holds only if the screen does
        // not change between generate and apply.
        const QList<QWidget*> shown = fields();
        const QString field =
            shown.isEmpty() ? QString() : shown.at(e.a % shown.size())->objectName();
        e.text = rng.chance(70) ? numberFor(field, rng) : randomText(rng);
    }
    return e;
}

// Reads the book's file through a store of its own, so the rules see what was saved and not what
// the screen shows. Entries are keyed by uid, and the lines keep the book's order, so a reordering
// counts as a change too.
RandomBook::State RandomBook::read() const {
    State state;
    const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
    state.batches = store.Batches();
    for (const orvelo::Batch& batch : state.batches) {
        state.lines << textOf(batch);
        for (const orvelo::BookEntry& entry : store.Entries(batch.id)) {
            const QString text = textOf(entry);
            state.entries[entry.uid] = {entry.id, batch.id, text};
            state.lines << text;
        }
    }
    return state;
}

QString RandomBook::integrity() const {
    return CellarBookStore(f.bookPath(), CellarBookStore::Access::Read).IntegrityCheck();
}

void RandomBook::remember() {
    // The state that check left behind saves a second reading; after forget there is none and the
    // file is read.
    m_before = m_known ? *m_known : read();
    m_fieldsBefore = fieldTexts();
    m_asked = false;
    m_trigger.clear();
    m_returnIn.clear();
    // A visible save button is the sign that an entry is being corrected.
    m_editingBefore = m_w.saveEntry->isVisible();
    const QListWidgetItem* chosen = m_w.batches->currentItem();
    // Rows carry their batch's number under Qt::UserRole; 0 stands for no row chosen. It is taken
    // now because a deletion removes the row.
    m_selectedBefore = chosen ? chosen->data(Qt::UserRole).toLongLong() : 0;
    m_timelineBefore = m_w.timeline->batchId();
    m_undoShown = m_w.undo->isVisible();
    m_event = nullptr;
}

void RandomBook::apply(const BookEvent& e) {
    // Only the address is kept, so the event must stay alive until check has run.
    m_event = &e;
    ++m_minutes;
    switch (e.kind) {
    case BookEvent::Click: {
        const QList<QWidget*> shown = buttons();
        if (shown.isEmpty())
            return;
        QWidget* button = shown.at(e.a % shown.size());
        m_trigger = button->objectName();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        return;
    }
    case BookEvent::ChooseRow:
    case BookEvent::DoubleClickRow:
        clickRow(e.a, e.kind == BookEvent::DoubleClickRow);
        return;
    case BookEvent::FocusField: {
        const QList<QWidget*> shown = fields();
        if (!shown.isEmpty()) {
            QWidget* field = shown.at(e.a % shown.size());
            QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        }
        return;
    }
    case BookEvent::Type:
        // Without a typing field in focus the letters are dropped; a focused list would take them
        // as a search and move its current row.
        if (typingField(focused())) {
            for (const QChar c : e.text)
                QTest::keyClick(f.form->windowHandle(), c.toLatin1());
        }
        return;
    case BookEvent::Retype:
        retype(e);
        return;
    case BookEvent::Key:
        pressKey(e.a);
        return;
    case BookEvent::PickKind: {
        auto* kinds = m_w.kinds;
        // The item is set directly, as the opened list would be a window of its own. The list must
        // hold at least one item, or the modulo divides by zero.
        if (kinds->isVisible()) {
            kinds->setFocus(Qt::MouseFocusReason); // the click that opens the list
            kinds->setCurrentIndex(e.a % kinds->count());
        }
        return;
    }
    }
}

// A row is scrolled to, as a user would, and clicked.
void RandomBook::clickRow(int a, bool twice) {
    QListWidget* list = shownList();
    if (!list || list->count() == 0)
        return;
    QListWidgetItem* item = list->item(a % list->count());
    // Must come before the position is taken: visualItemRect answers in viewport coordinates, and
    // a row scrolled out of view would be clicked outside the viewport.
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// A click into the field, all of it selected, and the new text typed over it.
void RandomBook::retype(const BookEvent& e) {
    const QList<QWidget*> shown = fields();
    if (shown.isEmpty())
        return;
    QWidget* field = shown.at(e.a % shown.size());
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    // A click on the date field ends here, leaving only the change of focus.
    if (!typingField(focused()))
        return;
    QWindow* window = f.form->windowHandle();
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    // With nothing to type, the selected text would stay, so it is deleted by key.
    if (e.text.isEmpty())
        QTest::keyClick(window, Qt::Key_Backspace);
    for (const QChar c : e.text)
        QTest::keyClick(window, c.toLatin1());
}

void RandomBook::pressKey(int index) {
    const BookKey& key = BookKeys[index];
    QWidget* focus = focused();
    // Space opens a kind list, a window of its own.
    if (key.key == Qt::Key_Space && qobject_cast<QComboBox*>(focus))
        return;
    // Return and Space both press a focused button, but in a typing field Space is just a
    // character.
    const bool presses =
        key.key == Qt::Key_Return || (key.key == Qt::Key_Space && !typingField(focus));
    // Noted before the key is sent, since the press may move the focus. The rules then treat it
    // like a click on that button, and pressedBack relies on it as well.
    if (presses && (qobject_cast<SoftButton*>(focus) || qobject_cast<ToolIconButton*>(focus)))
        m_trigger = focus->objectName();
    if (key.key == Qt::Key_Return && typingField(focus))
        m_returnIn = focus->objectName();
    // Sent to the window, so that Qt hands the key to whatever has the focus and Tab can move it.
    QTest::keyClick(f.form->windowHandle(), key.key, key.modifiers);
}

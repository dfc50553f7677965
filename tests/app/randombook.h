#pragma once

// The random-input run on the cellar book's screen: what a user does there (clicks on its
// buttons, rows chosen, text and figures typed, keys), the answers to the questions a deletion
// and an export ask, and the rules the book must keep after each event: no entry lost, nothing
// added but by an adding action, an undone deletion back whole, a correction in place, the
// screen's lists showing what the book holds, and only the screen's own refusals reported,
// with what was typed left in the fields.

#include "formfixture.h"
#include "randomgen.h"

#include "core/cellarbook.h"

#include <QTemporaryDir>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class BookTimeline;
class QLineEdit;
class QListWidget;
class SoftButton;

struct BookEvent {
    enum Kind {
        Click,          // a: which of the shown, enabled buttons
        ChooseRow,      // a: which row of the list shown
        DoubleClickRow, // a: which row
        FocusField,     // a: which of the shown fields, kind list and start date
        Type,           // text: typed into the focused field
        Retype,         // a: which field; text: replaces what it holds
        Key,            // a: index into the book's keys
        PickKind,       // a: the kind list's item
    };
    Kind kind = Click;
    int a = 0;
    bool confirm = false; // the answer to "delete the batch?"
    int exportAs = 0;     // 0 no scope chosen, 1 the save dialog cancelled, 2 the batch, 3 the book
    QString text = {};
};

QString describe(const BookEvent& e);

class RandomBook {
public:
    // Takes over the book screen's questions and clock; exports go to a folder of its own.
    explicit RandomBook(FormFixture& f);

    BookEvent generate(Rng& rng) const;
    // Before an event on the book screen: the book and the fields as they are.
    void remember();
    // An event elsewhere: the book is read afresh before the next one here.
    void forget() { m_known.reset(); }
    void apply(const BookEvent& e);
    // After the event: the broken rule as "rule|detail", empty when all hold. `event` is null
    // for the run's own events on the screen (leaving, the keyboard, idling).
    QString check(const BookEvent* event, const QStringList& newErrors);

    bool shown() const { return m_w.screen->isVisible(); }
    // Back leaves the book from its list; elsewhere it goes back within the book.
    bool onList() const;
    // The event pressed the screen's back arrow by a key.
    bool pressedBack() const { return m_trigger == QLatin1String("btnBookBack"); }
    static bool isRefusal(const QString& message);
    QString integrity() const;
    // The views the run has shown, by name, and the book's changes it made.
    const std::set<QString>& viewsShown() const { return m_views; }
    int changes() const { return m_changes; }

private:
    struct Entry {
        long long id;
        long long batchId;
        QString text; // every field, to tell a changed entry
    };
    struct State {
        std::vector<orvelo::Batch> batches;   // as the book lists them
        std::map<std::string, Entry> entries; // by uid
        QStringList lines;                    // the whole book, to tell an unchanged one
    };
    struct Deleted {
        std::string batchUid;
        std::set<std::string> entryUids;
    };

    State read() const;
    QList<QWidget*> buttons() const;
    QList<QWidget*> fields() const;
    QListWidget* shownList() const;
    QStringList fieldTexts() const;
    QString numberFor(const QString& field, Rng& rng) const;
    void clickRow(int a, bool twice);
    void retype(const BookEvent& e);
    void pressKey(int index);
    QString checkRefusals(const QStringList& newErrors, const State& now) const;
    QString checkKept(const State& now) const;
    QString checkAdded(const State& now) const;
    QString checkUndo(const State& now) const;
    QString checkCorrection(const State& now) const;
    QString checkShown(const State& now) const;
    void noteDeletion(const State& now);

    FormFixture& f;
    struct Widgets {
        QWidget* screen;
        QStackedWidget* views;
        QWidget* listView;
        QListWidget* batches;
        QListWidget* entries;
        BookTimeline* timeline;
        QWidget* saveEntry;
        QWidget* undo;
        QComboBox* kinds;
        QList<SoftButton*> buttons;
        QList<QLineEdit*> lines;
        QList<QWidget*> fields; // typed into, and the start date
    } m_w;
    char m_separator;
    QTemporaryDir m_exports;
    int m_minutes = 0; // the cellar's clock moves a minute with each event

    // The event being run and what it may change in the book.
    const BookEvent* m_event = nullptr;
    bool m_asked = false;           // the deletion's question was asked
    QString m_trigger;              // the button clicked, or pressed by a key
    QString m_returnIn;             // the field Return was pressed in
    bool m_editingBefore = false;   // an entry was being corrected
    long long m_selectedBefore = 0; // the batch chosen in the list
    long long m_timelineBefore = 0; // the batch whose timeline was shown
    bool m_undoShown = false;
    State m_before;
    std::optional<State> m_known; // the book after the last event here
    QStringList m_fieldsBefore;
    std::optional<Deleted> m_deleted; // what Undo is to bring back

    std::set<QString> m_views;
    int m_changes = 0;
};

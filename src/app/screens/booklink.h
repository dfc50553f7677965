#pragma once

#include "core/cellarbook.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QuantityRow;
class QWidget;
class SoftButton;

// A batch page's way into the cellar book: a list of the book's open batches, whose choice
// fills the page's entries, and the button that records the page's result for that batch. The
// book is read each time the page shows and opened again for each change, as the book screen
// does; a book that is not there or cannot be read leaves the list with "no batch" alone.
class BookLink : public QObject {
    Q_OBJECT

public:
    using Guard = std::function<void(const std::function<void()>&)>;
    using Clock = std::function<QDateTime()>;

    // What a batch has for a page's entries; none where the book holds nothing for one.
    struct Figures {
        std::optional<orvelo::Extended> litres;  // its volume now
        std::optional<orvelo::Extended> freeSo2; // of the latest reading that has one
        std::optional<orvelo::Extended> ph;      // likewise
        std::optional<orvelo::Extended> alcohol; // so far, %vol
        // At 20 °C: the first reading's and, where there are two, the latest one's.
        std::optional<orvelo::Extended> firstGravity;
        std::optional<orvelo::Extended> latestGravity;
        // Refractometer readings: the first and, where there are two, the latest on Brix.
        std::optional<orvelo::Extended> firstBrix;
        std::optional<orvelo::Extended> latestBrix;
    };
    static Figures FiguresOf(const orvelo::Batch& batch,
                             const std::vector<orvelo::BookEntry>& sortedEntries);

    // The list "cmbBookBatch" and the button `recordName`, on one line of `backdrop`, watching
    // `page` to read the book when it shows.
    BookLink(QWidget* page, QWidget* backdrop, const char* recordName);

    QHBoxLayout* line() const { return m_line; }
    QComboBox* selector() const { return m_selector; }
    SoftButton* recordButton() const { return m_record; }

    void setGuard(Guard guard) { m_guard = std::move(guard); }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Reads the book's open batches again; the batch chosen stays chosen while it is open.
    void refresh();
    // The batch chosen, 0 for none.
    long long batchId() const;
    // The button works while a batch is chosen and the page shows a result.
    void setResultShown(bool shown);
    // Stores `entry` for the batch chosen at the cellar's clock now, as one change; throws what
    // the book refuses. The page then says so among its notes.
    void record(orvelo::BookEntry entry);
    // The line the notes end with after a recording; empty before one, or once a value changed.
    QString withStatus(const QString& notes) const;
    void clearStatus() { m_recorded.reset(); }
    void retranslate();

signals:
    // The user chose a batch; `figures` are what the book has for it.
    void chosen(const BookLink::Figures& figures);
    void recordClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int index);
    void updateButton();
    long long now() const; // minutes, as the book keeps a moment

    struct Recorded {
        QString batch;
        long long at;
    };

    QWidget* m_page;
    QHBoxLayout* m_line;
    QComboBox* m_selector;
    SoftButton* m_record;
    Guard m_guard;
    Clock m_clock = [] {
        return QDateTime::currentDateTime();
    };
    bool m_resultShown = false;
    std::optional<Recorded> m_recorded;
};

// What the book typed into a page's entries. A batch chosen after another must not leave the
// first one's figures where it has none of its own (the first batch's pH in the second's dose):
// an entry the book filled, and that nobody has changed since, gets back what it held before.
class BookFills {
public:
    // `row` takes `value`; with none, it gets back what the book replaced there, if untouched.
    void fill(QuantityRow* row, std::optional<orvelo::Extended> value);

private:
    struct Filled {
        orvelo::Extended before = 0; // the entry's value before the book's
        orvelo::Extended typed = 0;  // the book's, as the entry confirmed it
    };
    std::map<QuantityRow*, Filled> m_filled;
};

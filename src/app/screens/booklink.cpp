/*
 * Ties a page to the cellar book through a list of open batches and a button. Choosing a batch
 * runs choose() inside the guard, which reads the batch and emits its figures; record() writes an
 * entry for the same batch and notes it for withStatus(). The store is opened anew for each of
 * these and closed again, so nothing read from it is held except the list's names and numbers. A
 * guard must be set before a choice can be made, as an empty one throws when called. BookFills
 * works on its own and remembers what an entry held before the book's value.
 */
#include "app/screens/booklink.h"

#include "app/bookplace.h"
#include "app/screens/bookwords.h"
#include "app/screens/buildhelpers.h"
#include "app/screens/quantityrow.h"
#include "app/widgets/softbutton.h"
#include "book/cellarbookstore.h"
#include "text/windowtexts.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>

using orvelo::WindowText;
using orvelo::book::CellarBookStore;

namespace {

// Items after "no batch" carry their batch's number.
constexpr int BatchRole = Qt::UserRole;

// The latest reading that has the figure `field` picks.
std::optional<orvelo::Extended> Latest(const std::vector<orvelo::BookEntry>& entries,
                                       std::optional<orvelo::Extended> orvelo::BookEntry::*field) {
    // Walks from the end, so the entries must be sorted with the oldest first. A reading without
    // the figure is passed over: if the last one has no pH, the one before it supplies it. A
    // figure of 0 counts, as only its presence is tested.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->kind == orvelo::EntryKind::Reading && *it.*field)
            return *it.*field;
    return std::nullopt;
}

} // namespace

BookLink::Figures BookLink::FiguresOf(const orvelo::Batch& batch,
                                      const std::vector<orvelo::BookEntry>& sortedEntries) {
    Figures figures;
    figures.litres = orvelo::CurrentVolume(batch, sortedEntries);
    figures.freeSo2 = Latest(sortedEntries, &orvelo::BookEntry::freeSo2);
    figures.ph = Latest(sortedEntries, &orvelo::BookEntry::ph);
    if (const auto alcohol = orvelo::AlcoholSoFar(sortedEntries))
        figures.alcohol = alcohol->percent;
    std::vector<orvelo::Extended> gravities;
    std::vector<orvelo::Extended> brix;
    for (const orvelo::BookEntry& entry : sortedEntries) {
        if (entry.kind != orvelo::EntryKind::Reading)
            continue;
        if (const auto gravity = orvelo::ReadingGravity(entry))
            gravities.push_back(*gravity);
        if (entry.mustWeight && entry.scale == orvelo::Brix)
            brix.push_back(*entry.mustWeight);
    }
    // Gravities of 1.090, 1.040 and 1.000 give 1.090 as the first and 1.000 as the latest. A
    // single reading fills only the first, so it is not taken for both start and end.
    if (!gravities.empty())
        figures.firstGravity = gravities.front();
    if (gravities.size() > 1)
        figures.latestGravity = gravities.back();
    if (!brix.empty())
        figures.firstBrix = brix.front();
    if (brix.size() > 1)
        figures.latestBrix = brix.back();
    return figures;
}

BookLink::BookLink(QWidget* page, QWidget* backdrop, const char* recordName)
    : QObject(page), m_page(page), m_line(new QHBoxLayout),
      m_selector(batchSelector(backdrop, "cmbBookBatch", 1)), m_record(new SoftButton(backdrop)) {
    m_line->setContentsMargins(10, 0, 10, 0);
    m_line->setSpacing(6);
    m_line->addWidget(m_selector, 1);
    m_record->setObjectName(QString::fromLatin1(recordName));
    m_record->setFixedSize(150, 32);
    m_record->setInnerMargins(QMargins(0, 2, 0, 2));
    m_record->label()->setFont(OrveloPalette::fontOfSize(m_record->label()->font(), 10));
    m_record->label()->setWordWrap(true);
    BuildHelpers::recolour(m_record->label(), Qt::black);
    m_line->addWidget(m_record);
    // Off at the start, as there is neither a batch chosen nor a result shown; updateButton turns
    // it on.
    m_record->setEnabled(false);
    connect(m_selector, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_guard([this, index] { choose(index); }); });
    connect(m_record, &SoftButton::clicked, this, &BookLink::recordClicked);
    // Lets eventFilter see the page being shown, which is when the list is read again. The filter
    // passes the event on, so the page still gets it.
    page->installEventFilter(this);
}

bool BookLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_page && event->type() == QEvent::Show)
        refresh();
    return QObject::eventFilter(watched, event);
}

void BookLink::refresh() {
    // Kept by number and taken before the list is emptied: a batch's place in the list can change
    // when others are added or closed.
    const long long keep = batchId();
    std::vector<orvelo::Batch> batches;
    const QString path = BookPlace::path();
    // Only read: a book that is not there stays not there.
    if (QFileInfo::exists(path)) {
        try {
            const CellarBookStore store(path, CellarBookStore::Access::Read);
            batches = store.Batches();
        } catch (const std::exception&) {
            batches.clear(); // the book screen says what is wrong with the book
        }
    }
    // Emptying and filling the list changes its index. Without the blocker each change would run
    // choose(), which would send out the figures again and so disturb what the user has typed, and
    // would drop the status line.
    const QSignalBlocker quiet(m_selector);
    // Item 0, "no batch", stays; everything after it is removed.
    while (m_selector->count() > 1)
        m_selector->removeItem(1);
    for (const orvelo::Batch& batch : batches) {
        if (batch.closed)
            continue;
        m_selector->addItem(QString::fromStdString(batch.name), batch.id);
        if (batch.id == keep)
            m_selector->setCurrentIndex(m_selector->count() - 1);
    }
    // The batch chosen before is closed or gone, or the book could not be read. The choice falls
    // back to "no batch", and the line about a recording goes with it.
    if (batchId() != keep) {
        m_selector->setCurrentIndex(0);
        m_recorded.reset();
    }
    // The selector's signals are blocked here, so choose() does not do this.
    updateButton();
}

// Gives 0 both for "no batch" at index 0 and for an empty choice at -1, so 0 must not be a batch's
// number.
long long BookLink::batchId() const {
    return m_selector->currentIndex() > 0 ? m_selector->currentData(BatchRole).toLongLong() : 0;
}

void BookLink::choose(int index) {
    // The status line and button are brought up to date before the book is read, so they are right
    // even if reading throws. "No batch" then returns without a signal.
    m_recorded.reset();
    updateButton();
    if (index <= 0)
        return;
    const long long id = batchId();
    const CellarBookStore store(BookPlace::path(), CellarBookStore::Access::Read);
    emit chosen(FiguresOf(store.BatchNumbered(id), store.Entries(id)));
}

void BookLink::setResultShown(bool shown) {
    m_resultShown = shown;
    updateButton();
}

void BookLink::updateButton() {
    const bool enabled = m_resultShown && batchId() != 0;
    m_record->setEnabled(enabled);
    // The soft button looks the same either way; its word greys while there is nothing to record.
    BuildHelpers::recolour(m_record->label(), enabled ? QColor(Qt::black) : QColor(Qt::darkGray));
}

long long BookLink::now() const {
    return BookWords::minutesOf(m_clock());
}

void BookLink::record(orvelo::BookEntry entry) {
    const long long id = batchId();
    if (id == 0)
        return;
    // Replaces whatever moment the caller put into the entry.
    entry.at = now();
    CellarBookStore(BookPlace::path(), CellarBookStore::Access::Write).AddEntry(id, entry);
    // Reached only when AddEntry has not thrown, so a refused entry gets no status line of its
    // own.
    m_recorded = Recorded{m_selector->currentText(), entry.at};
}

QString BookLink::withStatus(const QString& notes) const {
    if (!m_recorded)
        return notes;
    const QString line = WindowText::tr("Recorded in the book for %1 at %2.")
                             .arg(m_recorded->batch, BookWords::moment(m_recorded->at));
    return notes.isEmpty() ? line : notes + QLatin1Char('\n') + line;
}

void BookLink::retranslate() {
    m_selector->setItemText(0, WindowText::tr("no batch"));
    m_selector->setAccessibleName(WindowText::tr("Batch in the book"));
    m_selector->setToolTip(
        WindowText::tr("A batch of the cellar book: its figures fill the entries, and its result "
                       "can be recorded for it."));
    m_record->label()->setText(WindowText::tr("Record in the book"));
    m_record->setAccessibleName(WindowText::tr("Record in the book"));
}

void BookFills::fill(QuantityRow* row, std::optional<orvelo::Extended> value) {
    const auto found = m_filled.find(row);
    const bool untouched = found != m_filled.end() && row->value() == found->second.typed;
    if (value) {
        const orvelo::Extended before = untouched ? found->second.before : row->value();
        row->typeValue(*value);
        // The value is read back from the row and not taken from the argument, because the row may
        // hold it in another form, and the test for an untouched entry compares with what the row
        // holds.
        m_filled[row] = {before, row->value()};
    } else if (found != m_filled.end()) {
        if (untouched)
            row->typeValue(found->second.before);
        m_filled.erase(found);
    }
}

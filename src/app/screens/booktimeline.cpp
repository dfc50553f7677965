// A batch's timeline: its entries, and a reading or a note added or corrected at the bottom.

#include "app/screens/booktimeline.h"

#include "app/screens/bookwords.h"
#include "app/screens/bookworking.h"
#include "app/screens/buildhelpers.h"
#include "app/screens/entryfields.h"
#include "app/widgets/softbutton.h"
#include "app/widgets/taborder.h"
#include "text/windowtexts.h"

#include <QListWidget>

using namespace BuildHelpers;
using orvelo::WindowText;

// Lays out the heading row, the list and the entry fields. The fixed words come from retranslate,
// the batch's name and rows from showBatch.
BookTimeline::BookTimeline(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pgTimeline"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    m_heading = label(this, "lblTimelineBatch", 16, OrveloPalette::whiteSmoke());
    m_heading->setWordWrap(true); // a long name beside the Curves button
    m_curves = new SoftButton(this);
    m_curves->setObjectName(QStringLiteral("btnCurves"));
    m_curves->setFixedSize(110, 40); // "Wykresy" in a wide font
    m_curves->label()->setFont(OrveloPalette::fontOfSize(m_curves->label()->font(), 14));
    recolour(m_curves->label(), OrveloPalette::whiteSmoke());
    auto* headingRow = new QHBoxLayout;
    headingRow->addWidget(m_heading, 1);
    headingRow->addWidget(m_curves);
    column->addLayout(headingRow);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstTimeline"));
    m_list->setWordWrap(true);
    m_list->setFont(OrveloPalette::fontOfSize(m_list->font(), 14));
    column->addWidget(m_list, 1);
    m_empty = label(this, "lblNoEntries", 14, OrveloPalette::whiteSmoke());
    column->addWidget(m_empty);
    m_fields = new EntryFields(this);
    column->addWidget(m_fields);
    // These presses are passed on as the timeline's own signals, because storing an entry is left
    // to whoever listens. Only starting a correction is handled here, as it needs nothing but the
    // listed entries.
    connect(m_curves, &SoftButton::clicked, this, &BookTimeline::curvesClicked);
    connect(m_fields, &EntryFields::addReadingClicked, this, &BookTimeline::addReadingClicked);
    connect(m_fields, &EntryFields::addNoteClicked, this, &BookTimeline::addNoteClicked);
    connect(m_fields, &EntryFields::saveClicked, this, &BookTimeline::saveEntryClicked);
    connect(m_fields, &EntryFields::editClicked, this, &BookTimeline::startEdit);
    // Return on an entry, or a double click, corrects it.
    connect(m_list, &QListWidget::itemActivated, this, &BookTimeline::startEdit);
    chainTabOrder({m_curves, m_list, m_fields->firstField()});
}

// Replaces all that is shown with another batch, or with the same one read again. A correction
// under way is ended first, since its entry may not be among the new rows.
void BookTimeline::showBatch(const orvelo::Batch& batch,
                             const std::vector<orvelo::BookEntry>& sortedEntries, char separator) {
    m_fields->endEdit();
    m_batch = batch;
    // Kept in the same order as the rows made below: startEdit takes a row's number as the index
    // into this copy, so the two must change together.
    m_entries = sortedEntries;
    m_separator = separator;
    m_heading->setText(QString::fromStdString(batch.name));
    m_list->clear();
    for (const orvelo::BookEntry& entry : sortedEntries) {
        QString line = BookWords::entryLine(entry, separator);
        // An addition worked out on the SO2 page shows why that amount: its last step on the
        // line, every step in its hover text.
        const QString working = AdditionWorking(entry, separator);
        // Section -1 is the text after the last line break: of "a\nb\nc" the row gets "c", while
        // the tooltip keeps all three. With no working the row stays as it was and the tooltip is
        // empty.
        if (!working.isEmpty())
            line += QLatin1Char('\n') + working.section(QLatin1Char('\n'), -1);
        auto* item = new QListWidgetItem(line, m_list);
        item->setToolTip(working);
        item->setData(Qt::UserRole, entry.id);
        // A screen reader gets the row as one line, with each line break turned into a comma and a
        // space.
        item->setData(Qt::AccessibleTextRole,
                      item->text().replace(QLatin1Char('\n'), QStringLiteral(", ")));
    }
    // Entries come oldest first, so the last row is the newest one, and selecting it also brings
    // it into view. An empty list has no row to select.
    if (m_list->count() > 0)
        m_list->setCurrentRow(m_list->count() - 1);
    m_empty->setVisible(sortedEntries.empty());
    // Without entries there is nothing to correct, so editing is switched off along with showing
    // the empty text.
    m_fields->setCanEdit(!sortedEntries.empty());
}

orvelo::BookEntry BookTimeline::reading(long long at, char separator) const {
    return m_fields->reading(at, separator);
}

orvelo::BookEntry BookTimeline::note(long long at) const {
    return m_fields->note(at);
}

void BookTimeline::clearReading() {
    m_fields->clearReading();
}

void BookTimeline::clearNote() {
    m_fields->clearNote();
}

// The current row is -1 when nothing is chosen, and then nothing happens. The fields are filled
// with the separator that showBatch was given.
void BookTimeline::startEdit() {
    const int row = m_list->currentRow();
    if (row >= 0 && row < static_cast<int>(m_entries.size()))
        m_fields->startEdit(m_entries[static_cast<size_t>(row)], m_separator);
}

bool BookTimeline::editing() const {
    return m_fields->editing();
}

// The separator given here should be the one from showBatch, as startEdit filled the fields with
// that.
orvelo::BookEntry BookTimeline::edited(char separator) const {
    return m_fields->edited(separator);
}

void BookTimeline::endEdit() {
    m_fields->endEdit();
}

// The rows already listed keep the words they were built with; only another showBatch puts them in
// the new language.
void BookTimeline::retranslate() {
    m_list->setAccessibleName(WindowText::tr("Entries"));
    m_empty->setText(WindowText::tr("No entries yet."));
    m_fields->retranslate();
    m_curves->label()->setText(WindowText::tr("Curves"));
    m_curves->setAccessibleName(WindowText::tr("Show the batch's curves"));
}

// A batch's timeline: its entries, and a reading or a note added at the bottom.

#include "app/screens/booktimeline.h"

#include "app/screens/bookwords.h"
#include "app/screens/bookworking.h"
#include "app/screens/buildhelpers.h"
#include "app/widgets/softbutton.h"
#include "app/widgets/taborder.h"
#include "core/decimaldigits.h"
#include "text/windowtexts.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>

#include <stdexcept>

using namespace BuildHelpers;
using orvelo::WindowText;

namespace {

SoftButton* addButton(QWidget* parent, const char* name) {
    auto* button = new SoftButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(90, 40);
    button->label()->setFont(OrveloPalette::fontOfSize(button->label()->font(), 14));
    recolour(button->label(), OrveloPalette::whiteSmoke());
    return button;
}

QLineEdit* field(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// An empty field is no figure; anything else must read as one, within the range given.
std::optional<orvelo::Extended> figure(const QLineEdit* edit, char separator,
                                       orvelo::Extended lowest, orvelo::Extended highest,
                                       const QString& outside) {
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const orvelo::Extended value = orvelo::ParseNumber(text.toStdString(), separator);
    if (value < lowest || value > highest)
        throw std::runtime_error(outside.toStdString());
    return value;
}

} // namespace

BookTimeline::BookTimeline(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pgTimeline"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    m_heading = label(this, "lblTimelineBatch", 16, OrveloPalette::whiteSmoke());
    column->addWidget(m_heading);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstTimeline"));
    m_list->setWordWrap(true);
    m_list->setFont(OrveloPalette::fontOfSize(m_list->font(), 14));
    column->addWidget(m_list, 1);
    m_empty = label(this, "lblNoEntries", 14, OrveloPalette::whiteSmoke());
    column->addWidget(m_empty);
    auto* reading = new QGridLayout;
    reading->setVerticalSpacing(2);
    m_gravity = field(this, "edtReadingGravity");
    m_ph = field(this, "edtReadingPh");
    m_so2 = field(this, "edtReadingSo2");
    m_addReading = addButton(this, "btnAddReading");
    QLabel** captions[] = {&m_gravityCaption, &m_phCaption, &m_so2Caption};
    const char* captionNames[] = {"lblReadingGravity", "lblReadingPh", "lblReadingSo2"};
    QLineEdit* fields[] = {m_gravity, m_ph, m_so2};
    for (int i = 0; i < 3; ++i) {
        *captions[i] = label(this, captionNames[i], 12, OrveloPalette::whiteSmoke(),
                             Qt::AlignLeft | Qt::AlignBottom);
        (*captions[i])->setWordWrap(true);
        (*captions[i])->setBuddy(fields[i]);
        reading->addWidget(*captions[i], 0, i);
        reading->addWidget(fields[i], 1, i);
        reading->setColumnStretch(i, 1);
    }
    reading->addWidget(m_addReading, 1, 3);
    column->addLayout(reading);
    auto* noteRow = new QHBoxLayout;
    m_note = field(this, "edtNote");
    m_addNote = addButton(this, "btnAddNote");
    noteRow->addWidget(m_note, 1);
    noteRow->addWidget(m_addNote);
    column->addLayout(noteRow);
    connect(m_addReading, &SoftButton::clicked, this, &BookTimeline::addReadingClicked);
    connect(m_addNote, &SoftButton::clicked, this, &BookTimeline::addNoteClicked);
    connect(m_note, &QLineEdit::returnPressed, this, &BookTimeline::addNoteClicked);
    chainTabOrder({m_list, m_gravity, m_ph, m_so2, m_addReading, m_note, m_addNote});
}

void BookTimeline::showBatch(const orvelo::Batch& batch,
                             const std::vector<orvelo::BookEntry>& sortedEntries, char separator) {
    m_batch = batch;
    m_heading->setText(QString::fromStdString(batch.name));
    m_list->clear();
    for (const orvelo::BookEntry& entry : sortedEntries) {
        QString line = BookWords::entryLine(entry, separator);
        // An addition worked out on the SO2 page shows why that amount: its last step on the
        // line, every step in its hover text.
        const QString working = AdditionWorking(entry, separator);
        if (!working.isEmpty())
            line += QLatin1Char('\n') + working.section(QLatin1Char('\n'), -1);
        auto* item = new QListWidgetItem(line, m_list);
        item->setToolTip(working);
        item->setData(Qt::UserRole, entry.id);
        item->setData(Qt::AccessibleTextRole,
                      item->text().replace(QLatin1Char('\n'), QStringLiteral(", ")));
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(m_list->count() - 1);
    m_empty->setVisible(sortedEntries.empty());
}

orvelo::BookEntry BookTimeline::reading(long long at, char separator) const {
    orvelo::BookEntry entry;
    entry.kind = orvelo::EntryKind::Reading;
    entry.at = at;
    entry.mustWeight = figure(m_gravity, separator, orvelo::Extended(0.98L), orvelo::Extended(1.2L),
                              WindowText::tr("A gravity is from 0.980 to 1.200 SG"));
    if (entry.mustWeight) {
        // The hydrometer's own temperature: the reading is taken as it reads.
        entry.scale = orvelo::GravityEntry;
        entry.celsius = 20;
    }
    entry.ph = figure(m_ph, separator, 2, 5, WindowText::tr("A wine's pH is from 2 to 5"));
    entry.freeSo2 =
        figure(m_so2, separator, 0, 400, WindowText::tr("Free SO₂ is from 0 to 400 mg/l"));
    if (!entry.mustWeight && !entry.ph && !entry.freeSo2)
        throw std::runtime_error(
            WindowText::tr("A reading needs a gravity, a pH or a free SO₂").toStdString());
    return entry;
}

orvelo::BookEntry BookTimeline::note(long long at) const {
    const QString text = m_note->text().trimmed();
    if (text.isEmpty())
        throw std::runtime_error(WindowText::tr("A note needs its text").toStdString());
    orvelo::BookEntry entry;
    entry.kind = orvelo::EntryKind::Note;
    entry.at = at;
    entry.note = text.toStdString();
    return entry;
}

void BookTimeline::clearReading() {
    for (QLineEdit* edit : {m_gravity, m_ph, m_so2})
        edit->clear();
}

void BookTimeline::clearNote() {
    m_note->clear();
}

void BookTimeline::retranslate() {
    m_list->setAccessibleName(WindowText::tr("Entries"));
    m_empty->setText(WindowText::tr("No entries yet."));
    const std::pair<QLabel*, QString> captions[] = {
        {m_gravityCaption, WindowText::tr("Gravity, SG")},
        {m_phCaption, WindowText::tr("pH")},
        {m_so2Caption, WindowText::tr("Free SO₂, mg/l")}};
    for (const auto& [caption, name] : captions) {
        caption->setText(name);
        caption->buddy()->setAccessibleName(name);
    }
    m_note->setPlaceholderText(WindowText::tr("Note"));
    m_note->setAccessibleName(WindowText::tr("Note"));
    m_addReading->label()->setText(WindowText::tr("Add"));
    m_addReading->setAccessibleName(WindowText::tr("Add the reading"));
    m_addNote->label()->setText(WindowText::tr("Add"));
    m_addNote->setAccessibleName(WindowText::tr("Add the note"));
}

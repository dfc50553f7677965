// The fields under a batch's timeline: a new reading or note, or an entry being corrected.

#include "app/screens/entryfields.h"

#include "app/screens/bookwords.h"
#include "app/screens/buildhelpers.h"
#include "app/widgets/softbutton.h"
#include "app/widgets/taborder.h"
#include "core/cellarbook.h"
#include "core/decimaldigits.h"
#include "core/fermentation.h"
#include "core/hydrometer.h"
#include "core/numbertext.h"
#include "text/entrywording.h"
#include "text/windowtexts.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>

#include <stdexcept>

using namespace BuildHelpers;
using orvelo::WindowText;

namespace {

SoftButton* rowButton(QWidget* parent, const char* name) {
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

QLabel* caption(QWidget* parent, const char* name, QLineEdit* buddy) {
    QLabel* text =
        label(parent, name, 12, OrveloPalette::whiteSmoke(), Qt::AlignLeft | Qt::AlignBottom);
    text->setWordWrap(true);
    text->setBuddy(buddy);
    return text;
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

// An amount or a volume: a figure above nothing.
orvelo::Extended positive(const QLineEdit* edit, char separator, const QString& refusal) {
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        throw std::runtime_error(refusal.toStdString());
    const orvelo::Extended value = orvelo::ParseNumber(text.toStdString(), separator);
    if (!(value > 0))
        throw std::runtime_error(refusal.toStdString());
    return value;
}

QString figureText(const std::optional<orvelo::Extended>& value, char separator) {
    return value ? BookWords::number(*value, separator) : QString();
}

const QString StartCelsius = QStringLiteral("20");

} // namespace

EntryFields::EntryFields(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("boxEntryFields"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    buildReading();
    column->addWidget(m_readingBox);
    m_amountBox = new QWidget(this);
    auto* amountRow = new QVBoxLayout(m_amountBox);
    amountRow->setContentsMargins(0, 0, 0, 0);
    amountRow->setSpacing(2);
    m_amount = field(m_amountBox, "edtEntryAmount");
    m_amountCaption = caption(m_amountBox, "lblEntryAmount", m_amount);
    amountRow->addWidget(m_amountCaption);
    amountRow->addWidget(m_amount);
    m_amountBox->hide();
    column->addWidget(m_amountBox);
    auto* noteRow = new QHBoxLayout;
    m_note = field(this, "edtNote");
    m_addNote = rowButton(this, "btnAddNote");
    noteRow->addWidget(m_note, 1);
    noteRow->addWidget(m_addNote);
    column->addLayout(noteRow);
    buildEditRow();
    connect(m_addReading, &SoftButton::clicked, this, &EntryFields::addReadingClicked);
    connect(m_addNote, &SoftButton::clicked, this, &EntryFields::addNoteClicked);
    connect(m_edit, &SoftButton::clicked, this, &EntryFields::editClicked);
    connect(m_save, &SoftButton::clicked, this, &EntryFields::saveClicked);
    connect(m_cancel, &SoftButton::clicked, this, &EntryFields::endEdit);
    // Return in any field saves a correction; otherwise only the note's adds, as before.
    for (QLineEdit* edit : {m_gravity, m_celsius, m_ph, m_so2, m_amount, m_note})
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] {
            if (editing())
                emit saveClicked();
            else if (edit == m_note)
                emit addNoteClicked();
        });
    chainTabOrder({m_gravity, m_celsius, m_ph, m_so2, m_addReading, m_amount, m_note, m_addNote,
                   m_edit, m_cancel, m_save});
}

void EntryFields::buildReading() {
    m_readingBox = new QWidget(this);
    auto* reading = new QGridLayout(m_readingBox);
    reading->setContentsMargins(0, 0, 0, 0);
    reading->setVerticalSpacing(2);
    m_gravity = field(m_readingBox, "edtReadingGravity");
    m_celsius = field(m_readingBox, "edtReadingCelsius");
    m_celsius->setText(StartCelsius);
    m_ph = field(m_readingBox, "edtReadingPh");
    m_so2 = field(m_readingBox, "edtReadingSo2");
    m_addReading = rowButton(m_readingBox, "btnAddReading");
    m_gravityCaption = caption(m_readingBox, "lblReadingGravity", m_gravity);
    m_celsiusCaption = caption(m_readingBox, "lblReadingCelsius", m_celsius);
    m_phCaption = caption(m_readingBox, "lblReadingPh", m_ph);
    m_so2Caption = caption(m_readingBox, "lblReadingSo2", m_so2);
    const std::pair<QLabel*, QLineEdit*> columns[] = {{m_gravityCaption, m_gravity},
                                                      {m_celsiusCaption, m_celsius},
                                                      {m_phCaption, m_ph},
                                                      {m_so2Caption, m_so2}};
    int i = 0;
    for (const auto& [text, edit] : columns) {
        reading->addWidget(text, 0, i);
        reading->addWidget(edit, 1, i);
        reading->setColumnStretch(i, 1);
        ++i;
    }
    reading->addWidget(m_addReading, 1, i);
    // The columns keep their widths while a reading is corrected and Add waits.
    QSizePolicy policy = m_addReading->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_addReading->setSizePolicy(policy);
}

void EntryFields::buildEditRow() {
    auto* row = new QHBoxLayout;
    m_edit = rowButton(this, "btnEditEntry");
    m_save = rowButton(this, "btnSaveEntry");
    m_cancel = rowButton(this, "btnCancelEntry");
    row->addStretch(1);
    for (SoftButton* button : {m_edit, m_cancel, m_save})
        row->addWidget(button);
    m_save->hide();
    m_cancel->hide();
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

QWidget* EntryFields::firstField() const {
    return m_gravity;
}

QString EntryFields::gravityName() const {
    const std::optional<orvelo::Scale> scale = m_editing ? m_editing->scale : std::nullopt;
    if (scale && *scale != orvelo::GravityEntry)
        return WindowText::tr("Must weight, %1").arg(orvelo::ScaleMark(*scale));
    return WindowText::tr("Gravity, SG");
}

void EntryFields::readFigures(orvelo::BookEntry& entry, char separator) const {
    const std::optional<orvelo::Scale> scale = entry.scale ? entry.scale : orvelo::GravityEntry;
    const bool gravity = *scale == orvelo::GravityEntry;
    // Another scale's figure is judged by the gravity it stands for, as orvelocalc judges it.
    const auto gravityText = [separator](orvelo::Extended value) {
        return QString::fromStdString(orvelo::FormatNumber(value, "0.000", separator));
    };
    entry.mustWeight = gravity ? figure(m_gravity, separator, orvelo::FermentationLowestGravity,
                                        orvelo::FermentationHighestGravity,
                                        WindowText::tr("A gravity is from %1 to %2 SG")
                                            .arg(gravityText(orvelo::FermentationLowestGravity),
                                                 gravityText(orvelo::FermentationHighestGravity)))
                               : figure(m_gravity, separator, -1e6L, 1e6L, QString());
    entry.scale = entry.mustWeight ? scale : std::nullopt;
    // The temperature the hydrometer was read at: the core brings the gravity to 20 °C, within
    // the range its correction holds for.
    const std::optional<orvelo::Extended> celsius = figure(
        m_celsius, separator, orvelo::HydrometerLowestCelsius, orvelo::HydrometerHighestCelsius,
        WindowText::tr("A reading's temperature is from %1 to %2 °C")
            .arg(BookWords::number(orvelo::HydrometerLowestCelsius, separator),
                 BookWords::number(orvelo::HydrometerHighestCelsius, separator)));
    entry.celsius =
        entry.mustWeight ? std::optional(celsius.value_or(orvelo::Extended(20))) : std::nullopt;
    if (entry.mustWeight && !gravity) {
        const std::optional<orvelo::Extended> read = orvelo::ReadingGravity(entry);
        if (!read || !(*read >= orvelo::FermentationLowestGravity &&
                       *read <= orvelo::FermentationHighestGravity))
            throw std::runtime_error(
                WindowText::tr("The must weight %1 %2 is outside 0.980 to 1.150 in gravity")
                    .arg(BookWords::number(*entry.mustWeight, separator), orvelo::ScaleMark(*scale))
                    .toStdString());
    }
    entry.ph = figure(m_ph, separator, orvelo::ReadingLowestPh, orvelo::ReadingHighestPh,
                      WindowText::tr("A wine's pH is from 2 to 5"));
    entry.freeSo2 = figure(m_so2, separator, 0, orvelo::ReadingHighestFreeSO2,
                           WindowText::tr("Free SO₂ is from 0 to 400 mg/l"));
    if (!entry.mustWeight && !entry.ph && !entry.freeSo2 && !entry.acidity)
        throw std::runtime_error(
            WindowText::tr("A reading needs a gravity, a pH or a free SO₂").toStdString());
}

orvelo::BookEntry EntryFields::reading(long long at, char separator) const {
    orvelo::BookEntry entry;
    entry.kind = orvelo::EntryKind::Reading;
    entry.at = at;
    readFigures(entry, separator);
    return entry;
}

orvelo::BookEntry EntryFields::note(long long at) const {
    const QString text = m_note->text().trimmed();
    if (text.isEmpty())
        throw std::runtime_error(WindowText::tr("A note needs its text").toStdString());
    orvelo::BookEntry entry;
    entry.kind = orvelo::EntryKind::Note;
    entry.at = at;
    entry.note = text.toStdString();
    return entry;
}

void EntryFields::clearReading() {
    for (QLineEdit* edit : {m_gravity, m_ph, m_so2})
        edit->clear();
    m_celsius->setText(StartCelsius);
}

void EntryFields::clearNote() {
    m_note->clear();
}

void EntryFields::startEdit(const orvelo::BookEntry& entry, char separator) {
    if (!m_editing)
        m_typed = QStringList{m_gravity->text(), m_celsius->text(), m_ph->text(), m_so2->text(),
                              m_note->text()};
    m_editing = entry;
    m_gravity->setText(figureText(entry.mustWeight, separator));
    m_celsius->setText(entry.celsius ? BookWords::number(*entry.celsius, separator) : StartCelsius);
    m_ph->setText(figureText(entry.ph, separator));
    m_so2->setText(figureText(entry.freeSo2, separator));
    m_note->setText(QString::fromStdString(entry.note));
    if (entry.kind == orvelo::EntryKind::Addition)
        m_amount->setText(BookWords::number(entry.amount, separator));
    else
        m_amount->setText(figureText(entry.litres, separator));
    showEditing();
    retranslate();
    QWidget* first = entry.kind == orvelo::EntryKind::Reading ? static_cast<QWidget*>(m_gravity)
                     : entry.kind == orvelo::EntryKind::Note  ? static_cast<QWidget*>(m_note)
                                                              : static_cast<QWidget*>(m_amount);
    first->setFocus(Qt::OtherFocusReason);
}

orvelo::BookEntry EntryFields::edited(char separator) const {
    orvelo::BookEntry entry = *m_editing;
    entry.note = m_note->text().trimmed().toStdString();
    switch (entry.kind) {
    case orvelo::EntryKind::Reading:
        readFigures(entry, separator);
        break;
    case orvelo::EntryKind::Note:
        if (entry.note.empty())
            throw std::runtime_error(WindowText::tr("A note needs its text").toStdString());
        break;
    case orvelo::EntryKind::Addition:
        entry.amount =
            positive(m_amount, separator, WindowText::tr("An addition's amount is more than 0"));
        if (entry.amount != m_editing->amount) {
            // The SO2 an addition brings goes with its amount, and the working it was
            // recorded with was for the old amount.
            if (entry.so2Target && m_editing->amount > 0)
                entry.so2Target = *entry.so2Target * entry.amount / m_editing->amount;
            entry.inputs.clear();
        }
        break;
    case orvelo::EntryKind::Racking:
        entry.litres = positive(m_amount, separator,
                                WindowText::tr("The volume after a racking is more than 0 l"));
        break;
    }
    return entry;
}

void EntryFields::endEdit() {
    if (!m_editing)
        return;
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    m_editing.reset();
    QLineEdit* const fields[] = {m_gravity, m_celsius, m_ph, m_so2, m_note};
    for (int i = 0; i < 5; ++i)
        fields[i]->setText(m_typed.value(i));
    m_amount->clear();
    showEditing();
    retranslate();
    if (hadFocus)
        m_edit->setFocus(Qt::OtherFocusReason);
}

void EntryFields::setCanEdit(bool can) {
    m_edit->setEnabled(can);
}

// Only the fields of the entry's kind while it is corrected; the Add buttons wait.
void EntryFields::showEditing() {
    const std::optional<orvelo::EntryKind> kind =
        m_editing ? std::optional(m_editing->kind) : std::nullopt;
    m_readingBox->setVisible(!kind || *kind == orvelo::EntryKind::Reading);
    m_amountBox->setVisible(kind == orvelo::EntryKind::Addition ||
                            kind == orvelo::EntryKind::Racking);
    m_addReading->setVisible(!kind);
    m_addNote->setVisible(!kind);
    m_edit->setVisible(!kind);
    m_save->setVisible(kind.has_value());
    m_cancel->setVisible(kind.has_value());
}

void EntryFields::retranslate() {
    const std::pair<QLabel*, QString> captions[] = {
        {m_gravityCaption, gravityName()},
        // Shortened: "Temperature," alone is wider than a quarter of 375 px.
        {m_celsiusCaption, WindowText::tr("Temp., °C")},
        {m_phCaption, WindowText::tr("pH")},
        {m_so2Caption, WindowText::tr("Free SO₂, mg/l")},
        {m_amountCaption,
         m_editing && m_editing->kind == orvelo::EntryKind::Addition
             ? WindowText::tr("Amount, %1").arg(QString::fromStdString(m_editing->unit))
             : WindowText::tr("Volume after, l")}};
    for (const auto& [text, name] : captions) {
        text->setText(name);
        text->buddy()->setAccessibleName(name);
    }
    m_celsius->setAccessibleName(WindowText::tr("Temperature read at, °C"));
    m_note->setPlaceholderText(WindowText::tr("Note"));
    m_note->setAccessibleName(WindowText::tr("Note"));
    m_addReading->label()->setText(WindowText::tr("Add"));
    m_addReading->setAccessibleName(WindowText::tr("Add the reading"));
    m_addNote->label()->setText(WindowText::tr("Add"));
    m_addNote->setAccessibleName(WindowText::tr("Add the note"));
    m_edit->label()->setText(WindowText::tr("Edit"));
    m_edit->setAccessibleName(WindowText::tr("Correct the chosen entry"));
    m_save->label()->setText(WindowText::tr("Save"));
    m_save->setAccessibleName(WindowText::tr("Save the corrected entry"));
    m_cancel->label()->setText(WindowText::tr("Cancel"));
    m_cancel->setAccessibleName(WindowText::tr("Cancel the correction"));
}

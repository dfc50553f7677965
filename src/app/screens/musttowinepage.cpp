// "From must to wine": alcohol from two readings, the refractometer during fermentation, sugar
// to add.

#include "app/screens/musttowinepage.h"

#include "app/screens/buildhelpers.h"
#include "app/screens/clearundo.h"
#include "app/screens/musttowinepagerows.h"
#include "app/screens/quantityrow.h"
#include "app/widgets/softbutton.h"
#include "app/widgets/taborder.h"
#include "app/widgets/tooliconbutton.h"
#include "app/widgets/validatingedit.h"
#include "core/explain.h"
#include "core/numbertext.h"
#include "core/scales.h"
#include "core/sugarcalc.h"
#include "text/coretext.h"
#include "text/explanationtext.h"
#include "text/windowtexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QStringList>
#include <QVBoxLayout>

#include <vector>

using namespace BuildHelpers;
using namespace MustRows;
using orvelo::BatchQuantity;
using orvelo::Extended;
using orvelo::WindowText;

namespace {

const QList<qreal> GridColumns{50, 50};
const QList<qreal> GridRows{33.3, 33.3, 33.4};

constexpr const char* Group = "mustToWine";
constexpr const char* TaskKey = "task";
constexpr const char* SugarTargetKey = "sugarTarget";
// The scale the must's two weights are given and stored on.
constexpr const char* SugarScaleKey = "sugarScale";

// A list on a line of its own among the rows.
QWidget* SelectorLine(QVBoxLayout* column, const char* lineName, const char* selectorName,
                      int items, QComboBox** selector) {
    auto* line = new QWidget(column->parentWidget());
    line->setObjectName(QLatin1String(lineName));
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(10, 3, 10, 3);
    *selector = batchSelector(line, selectorName, items);
    layout->addWidget(*selector);
    column->addWidget(line);
    return line;
}

// The line under a reading's row that tells what became of the reading.
QLabel* ReadingLine(QVBoxLayout* column, const char* rowName) {
    QLabel* line = label(column->parentWidget(), "", 10, OrveloPalette::wheat(),
                         Qt::AlignLeft | Qt::AlignVCenter);
    line->setObjectName(QLatin1String(rowName) + QStringLiteral("Line"));
    line->setWordWrap(true);
    line->setContentsMargins(10, 0, 10, 2);
    // Two lines' room whatever the text: the results below stay where the design put them at
    // every scale.
    line->setFixedHeight(30);
    column->addWidget(line);
    return line;
}

} // namespace

MustToWinePage::MustToWinePage(QWidget* parent) : CalculatorPage(parent, Build::WhenShown) {
    fill(this, "TabItem34", OrveloPalette::forestGreen());
}

void MustToWinePage::build() {
    QVBoxLayout* column = backdropColumn(this, "Rectangle60");
    QWidget* backdrop = column->parentWidget();
    column->setContentsMargins(0, 6, 0, 0);

    const SelectorRow taskRow = selectorRow(backdrop, "cmbMustTask", TaskCount, "btnMustClear");
    m_task = taskRow.selector;
    m_clear = taskRow.clear;
    column->addLayout(taskRow.layout);
    column->addSpacing(4);
    m_link = new BookLink(this, backdrop, "btnRecordReading");
    column->addLayout(m_link->line());
    column->addSpacing(6);

    m_undo = new ClearUndo(backdrop, QStringLiteral("MustUndo"));
    // The undo follows the clear button it undoes; then the book's batches.
    std::vector<QWidget*> tabOrder{m_task, m_clear, m_undo->button(), m_link->selector(),
                                   m_link->recordButton()};
    buildEntryRows(column, tabOrder);
    QWidget* gridArea = buildResultGrid(backdrop);
    m_note = label(backdrop, "lblMustNote", 10, OrveloPalette::wheat());
    // The undo of a clearing sits on the note line, where the page speaks to the user.
    placeNoteAndResults(column, m_note, m_undo->button(), gridArea);
    chainTabOrder(tabOrder);

    connectControls();
    m_link->refresh(); // shown already: the page was built as it showed
}

// The rows, with the sugar's two lists among them and the lines under the readings.
void MustToWinePage::buildEntryRows(QVBoxLayout* column, std::vector<QWidget*>& tabOrder) {
    QWidget* backdrop = column->parentWidget();
    for (size_t i = 0; i < std::size(Rows); ++i) {
        auto* row = new QuantityRow(Rows[i].quantity, BatchRowDesign(Rows[i].name), backdrop);
        m_rows[i] = row;
        addRow(row);
        if (i == FromBrixRow) {
            m_sugarScaleRow = SelectorLine(column, "MustSugarScale", "cmbSugarScale",
                                           orvelo::ScaleCount, &m_sugarScale);
            tabOrder.push_back(m_sugarScale);
        }
        if (i == ToBrixRow) {
            m_sugarTargetRow =
                SelectorLine(column, "MustSugarTarget", "cmbSugarTarget", 2, &m_sugarTarget);
            tabOrder.push_back(m_sugarTarget);
        }
        column->addWidget(row);
        tabOrder.insert(tabOrder.end(), {row->entry(), row->downButton(), row->upButton()});
        QLabel** line = i == OGCelsius     ? &m_originalCorrected
                        : i == FromCelsius ? &m_fromCorrected
                        : i == FG          ? &m_finalGravityNote
                                           : nullptr;
        if (line)
            *line = ReadingLine(column, Rows[i].name);
    }
}

QWidget* MustToWinePage::buildResultGrid(QWidget* backdrop) {
    auto* gridArea = new QWidget(backdrop);
    gridArea->setObjectName(QStringLiteral("GridPanelLayout4"));
    gridArea->setFixedHeight(170);
    FractionGrid* grid = resultGrid(gridArea, GridColumns, GridRows);
    grid->setContentsMargins(10, 6, 10, 6);
    for (int r = 0; r < ResultRows; ++r) {
        const QString name = QStringLiteral("txtMustResult%1").arg(r + 1);
        QLabel* caption = label(gridArea, "", 11, Qt::black);
        caption->setObjectName(name + QStringLiteral("Caption"));
        caption->setWordWrap(true);
        m_captions[size_t(r)] = caption;
        grid->addWidget(caption, r, 0);
        m_results[size_t(r)] = batchResultCell(gridArea, grid, r, name);
    }
    return gridArea;
}

void MustToWinePage::connectControls() {
    m_loading = true;
    for (size_t i = 0; i < std::size(Rows); ++i)
        m_rows[i]->connectTo(context(), [this, i] { rowChanged(i); });
    const auto guard = context().guard;
    connect(m_task, &QComboBox::currentIndexChanged, this, [this, guard](int index) {
        guard([this, index] {
            showTaskRows();
            retranslateCaptions(); // the captions name the task's results
            listChanged(TaskKey, index);
        });
    });
    connect(m_sugarTarget, &QComboBox::currentIndexChanged, this, [this, guard](int index) {
        guard([this, index] {
            showTaskRows();
            listChanged(SugarTargetKey, index);
        });
    });
    connect(m_sugarScale, &QComboBox::currentIndexChanged, this, [this, guard](int index) {
        guard([this, index] {
            const int from = m_shownSugarScale;
            useSugarScale();
            if (m_loading)
                return;
            convertSugarScale(from);
            listChanged(SugarScaleKey, index);
        });
    });
    connect(m_clear, &ToolIconButton::clicked, this, [this, guard] { guard([this] { clear(); }); });
    connect(m_undo->button(), &SoftButton::clicked, this,
            [this, guard] { guard([this] { m_undo->take(); }); });
    m_link->setGuard(guard);
    connect(m_link, &BookLink::chosen, this, &MustToWinePage::fillFromBatch);
    connect(m_link, &BookLink::recordClicked, this,
            [this, guard] { guard([this] { recordReading(); }); });
    load();
    m_loading = false;
    showTaskRows();
    // The results come with the texts, which the page sets once it is built.
}

void MustToWinePage::load() {
    const auto settings = storedValues(Group);
    // The must's weights are read on the scale they were stored on.
    m_sugarScale->setCurrentIndex(
        storedIndex(*settings, QString::fromLatin1(SugarScaleKey), orvelo::ScaleCount, 0));
    useSugarScale();
    for (size_t i = 0; i < std::size(Rows); ++i)
        m_rows[i]->load(*settings, QString::fromLatin1(Rows[i].key));
    m_task->setCurrentIndex(
        storedIndex(*settings, QString::fromLatin1(TaskKey), TaskCount, AlcoholTask));
    m_sugarTarget->setCurrentIndex(storedIndex(*settings, QString::fromLatin1(SugarTargetKey),
                                               SugarTargets, MustWeightTarget));
}

// Only what changed is written, each value under its own key.
void MustToWinePage::rowChanged(size_t row) {
    if (m_loading)
        return;
    m_link->clearStatus();
    showResults();
    if (m_rows[row]->valueChanged()) {
        storeValue(Group, QString::fromLatin1(Rows[row].key), m_rows[row]->storedText());
        m_undo->withdraw(); // putting the cleared values back would undo this one too
    }
}

void MustToWinePage::listChanged(const char* key, int index) {
    if (m_loading)
        return;
    m_link->clearStatus();
    showResults();
    storeValue(Group, QString::fromLatin1(key), index);
    m_undo->withdraw();
}

MustToWinePage::State MustToWinePage::state() const {
    State now;
    for (size_t i = 0; i < std::size(Rows); ++i)
        now.values[i] = m_rows[i]->value();
    now.task = m_task->currentIndex();
    now.sugarTarget = m_sugarTarget->currentIndex();
    now.sugarScale = m_sugarScale->currentIndex();
    return now;
}

MustToWinePage::State MustToWinePage::startState() const {
    State start;
    for (size_t i = 0; i < std::size(Rows); ++i)
        start.values[i] = orvelo::RuleOf(Rows[i].quantity).start; // the must on Brix
    return start;
}

void MustToWinePage::setState(const State& to) {
    std::array<QString, std::size(Rows)> before;
    for (size_t i = 0; i < std::size(Rows); ++i)
        before[i] = m_rows[i]->storedText();
    const int task = m_task->currentIndex();
    const int sugarTarget = m_sugarTarget->currentIndex();
    const int sugarScale = m_sugarScale->currentIndex();
    m_loading = true;
    m_task->setCurrentIndex(to.task);
    m_sugarTarget->setCurrentIndex(to.sugarTarget);
    m_sugarScale->setCurrentIndex(to.sugarScale); // before the values, which are on it
    for (size_t i = 0; i < std::size(Rows); ++i)
        m_rows[i]->setValue(to.values[i]);
    m_loading = false;
    showTaskRows();
    showResults();
    for (size_t i = 0; i < std::size(Rows); ++i) {
        if (m_rows[i]->storedText() != before[i])
            storeValue(Group, QString::fromLatin1(Rows[i].key), m_rows[i]->storedText());
    }
    if (m_task->currentIndex() != task)
        storeValue(Group, QString::fromLatin1(TaskKey), m_task->currentIndex());
    if (m_sugarTarget->currentIndex() != sugarTarget)
        storeValue(Group, QString::fromLatin1(SugarTargetKey), m_sugarTarget->currentIndex());
    if (m_sugarScale->currentIndex() != sugarScale)
        storeValue(Group, QString::fromLatin1(SugarScaleKey), m_sugarScale->currentIndex());
}

void MustToWinePage::useSugarScale() {
    const int scale = qBound(0, m_sugarScale->currentIndex(), orvelo::ScaleCount - 1);
    m_shownSugarScale = scale;
    // Brix keeps the page's own steps and start values; another scale is the sugar page's entry.
    const bool brix = scale == orvelo::Brix;
    m_rows[FromBrixRow]->setQuantity(brix ? BatchQuantity::FromBrix
                                          : orvelo::MustOn(orvelo::Scale(scale)));
    m_rows[ToBrixRow]->setQuantity(brix ? BatchQuantity::ToBrix
                                        : orvelo::MustOn(orvelo::Scale(scale)));
    if (m_rows[FromBrixRow]->unit())
        retranslateCaptions();
}

void MustToWinePage::convertSugarScale(int from) {
    const char separator = host().separator;
    for (RowIndex index : {FromBrixRow, ToBrixRow}) {
        QuantityRow* row = m_rows[size_t(index)];
        orvelo::TSugarCalc must;
        orvelo::CalcFrom(must, orvelo::Scale(from), row->value());
        // Shown as the new scale's entry shows it, and that shown value is the one used.
        const orvelo::QuantityRule& rule = orvelo::RuleOf(row->quantity());
        const auto shown = orvelo::ConfirmQuantityText(
            rule,
            orvelo::QuantityText(rule, orvelo::ValueOn(must, orvelo::Scale(m_shownSugarScale)),
                                 separator),
            separator);
        const QString before = row->storedText();
        row->setValue(shown.value);
        if (row->storedText() != before)
            storeValue(Group, QString::fromLatin1(Rows[size_t(index)].key), row->storedText());
    }
}

void MustToWinePage::clear() {
    const State before = state();
    setState(startState());
    m_undo->offer([this, before] { setState(before); });
}

void MustToWinePage::showTaskRows() {
    const bool sugar = m_task->currentIndex() == SugarTask;
    const bool byAlcohol = m_sugarTarget->currentIndex() == AlcoholTarget;
    for (size_t i = 0; i < std::size(Rows); ++i)
        m_rows[i]->setVisible(Rows[i].task == m_task->currentIndex());
    m_sugarTargetRow->setVisible(sugar);
    m_finalGravityNote->setVisible(m_task->currentIndex() == AlcoholTask);
    m_sugarScaleRow->setVisible(sugar);
    m_rows[ToBrixRow]->setVisible(sugar && !byAlcohol);
    m_rows[ToAlcoholRow]->setVisible(sugar && byAlcohol);
}

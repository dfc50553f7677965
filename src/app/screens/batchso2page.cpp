// "SO2 for my wine": the user's agent, the batch and its wine, the target, and the results.

#include "app/screens/batchso2page.h"

#include "app/screens/batchso2working.h"
#include "app/screens/buildhelpers.h"
#include "app/screens/clearundo.h"
#include "app/screens/quantityrow.h"
#include "app/widgets/scaleselector.h"
#include "app/widgets/softbutton.h"
#include "app/widgets/taborder.h"
#include "app/widgets/tooliconbutton.h"
#include "app/widgets/validatingedit.h"
#include "core/batchso2report.h"
#include "core/numbertext.h"
#include "text/coretext.h"
#include "text/dictionary.h"
#include "text/explanationtext.h"
#include "text/keyedtexts.h"
#include "text/notetext.h"
#include "text/windowtexts.h"

#include <QHBoxLayout>
#include <QStringList>
#include <QVBoxLayout>

#include <vector>

using namespace BuildHelpers;
using orvelo::BatchQuantity;
using orvelo::Extended;
using orvelo::WindowText;

namespace {

const QList<qreal> GridColumns{50, 50};
const QList<qreal> GridRows{25, 25, 25, 25};

QString number(Extended value, char separator) {
    return FromCore(orvelo::FormatSignificant(value, orvelo::ExplainedDigits, separator));
}

// The stored names of the values kept between runs.
constexpr const char* Group = "batchSo2";
constexpr const char* AgentKey = "agent";
constexpr const char* TargetKindKey = "targetKind";
const char* const QuantityKeys[] = {"litres",  "currentFree", "targetFree",  "molecular",      "ph",
                                    "alcohol", "celsius",     "tabletGrams", "solutionPercent"};

// The entries as the page shows them, top to bottom.
constexpr BatchQuantity RowOrder[] = {BatchQuantity::TabletGrams,
                                      BatchQuantity::SolutionPercent,
                                      BatchQuantity::Litres,
                                      BatchQuantity::CurrentFreeSO2,
                                      BatchQuantity::TargetFreeSO2,
                                      BatchQuantity::MolecularSO2,
                                      BatchQuantity::Ph,
                                      BatchQuantity::Alcohol,
                                      BatchQuantity::WineCelsius};
static_assert(std::size(RowOrder) == BatchSo2Page::EntryRows, "a row for each entry");
// Each entry's slot: the tablet and the solution share one, as do the two targets, below the
// target's list.
constexpr int EntrySlots = 8;
constexpr int RowSlots[] = {0, 0, 1, 2, 4, 4, 5, 6, 7};
const char* const RowNames[] = {"edtTabletGrams", "edtSolutionPercent", "edtLitres",
                                "edtCurrentFree", "edtTargetFree",      "edtMolecular",
                                "edtPh",          "edtAlcohol",         "edtCelsius"};

QStringList Lines(const std::vector<orvelo::Explanation>& working, char separator) {
    QStringList lines;
    for (const orvelo::Explanation& line : working)
        lines << orvelo::ExplanationLine(line, separator);
    return lines;
}

} // namespace

BatchSo2Page::BatchSo2Page(QWidget* parent) : CalculatorPage(parent, Build::WhenShown) {
    fill(this, "TabItem33", OrveloPalette::forestGreen());
}

void BatchSo2Page::build() {
    QVBoxLayout* column = backdropColumn(this, "Rectangle50");
    QWidget* backdrop = column->parentWidget();
    column->setContentsMargins(0, 6, 0, 0);

    const SelectorRow agentRow =
        selectorRow(backdrop, "cmbBatchAgent", AgentItems, "btnBatchClear");
    m_agent = agentRow.selector;
    m_clear = agentRow.clear;
    column->addLayout(agentRow.layout);
    column->addSpacing(4);
    m_link = new BookLink(this, backdrop, "btnRecordAddition");
    column->addLayout(m_link->line());

    m_undo = new ClearUndo(backdrop, QStringLiteral("BatchUndo"));
    // The undo follows the clear button it undoes; then the book's batches.
    std::vector<QWidget*> tabOrder{m_agent, m_clear, m_undo->button(), m_link->selector(),
                                   m_link->recordButton()};
    column->addSpacing(4);
    // The shop's link stands first, in the slot of the agent's own entry.
    column->addWidget(buildEntries(backdrop, tabOrder));
    m_note = label(backdrop, "lblBatchNote", 10, OrveloPalette::wheat());
    // The undo of a clearing sits on the note line, where the page speaks to the user.
    placeNoteAndResults(column, m_note, m_undo->button(), buildResults(backdrop));
    chainTabOrder(tabOrder);

    connectControls();
    m_link->refresh(); // shown already: the page was built as it showed
}

QWidget* BatchSo2Page::buildEntries(QWidget* backdrop, std::vector<QWidget*>& tabOrder) {
    // The entries in slots of fixed shares: rows the agent or target does not use leave their
    // slot empty rather than move the others, and a scaled window places each slot once.
    auto* entryArea = new QWidget(backdrop);
    entryArea->setObjectName(QStringLiteral("BatchEntries"));
    entryArea->setFixedHeight(EntrySlots * 36);
    auto* places = new FractionGrid(entryArea, {100}, QList<qreal>(EntrySlots, 1));
    places->addWidget(buildShopLink(entryArea), 0, 0);
    tabOrder.push_back(m_agentButton);
    for (size_t i = 0; i < std::size(RowOrder); ++i) {
        auto* row = new QuantityRow(RowOrder[i], BatchRowDesign(RowNames[i]), entryArea);
        row->setMinimumHeight(0);
        row->setMaximumHeight(QWIDGETSIZE_MAX);
        m_rows[size_t(RowOrder[i])] = row;
        addRow(row);
        if (RowOrder[i] == BatchQuantity::TargetFreeSO2) {
            auto* holder = new QWidget(entryArea);
            holder->setObjectName(QStringLiteral("BatchTargetKind"));
            auto* targetRow = new QHBoxLayout(holder);
            targetRow->setContentsMargins(10, 3, 10, 3);
            m_targetKind = batchSelector(holder, "cmbBatchTarget", 2);
            targetRow->addWidget(m_targetKind);
            places->addWidget(holder, RowSlots[i] - 1, 0);
            tabOrder.push_back(m_targetKind);
        }
        places->addWidget(row, RowSlots[i], 0);
        tabOrder.insert(tabOrder.end(), {row->entry(), row->downButton(), row->upButton()});
    }
    return entryArea;
}

// A shop's agent has no entry of its own: its slot shows the agent's name as the SO2 page does,
// a soft button that opens the agent's page in the shop.
QWidget* BatchSo2Page::buildShopLink(QWidget* entryArea) {
    m_shopLink = new QWidget(entryArea);
    m_shopLink->setObjectName(QStringLiteral("BatchShopLink"));
    auto* line = new QHBoxLayout(m_shopLink);
    line->setContentsMargins(10, 0, 10, 0);
    line->setSpacing(6);
    m_shopCaption = label(m_shopLink, "lblBatchShop", 11, OrveloPalette::whiteSmoke(),
                          Qt::AlignLeft | Qt::AlignVCenter);
    m_shopCaption->setWordWrap(true);
    line->addWidget(m_shopCaption, 1);
    m_agentButton = new SoftButton(m_shopLink);
    m_agentButton->setObjectName(QStringLiteral("btnBatchAgent"));
    m_agentButton->setInnerMargins(QMargins(0, 2, 0, 2));
    m_agentButton->label()->setFont(OrveloPalette::fontOfSize(m_agentButton->label()->font(), 10));
    m_agentButton->label()->setWordWrap(true);
    recolour(m_agentButton->label(), Qt::black); // as the SO2 page's agents
    // As wide as the entry, its unit and its arrows below.
    m_agentButton->setFixedWidth(212);
    line->addWidget(m_agentButton);
    return m_shopLink;
}

// The results: the amount to add, what it reaches and brings, the pK.
QWidget* BatchSo2Page::buildResults(QWidget* backdrop) {
    auto* gridArea = new QWidget(backdrop);
    gridArea->setObjectName(QStringLiteral("GridPanelLayout3"));
    FractionGrid* grid = resultGrid(gridArea, GridColumns, GridRows);
    grid->setContentsMargins(10, 6, 10, 6);
    static const char* const resultNames[] = {"txtBatchAmount", "txtBatchFree", "txtBatchCation",
                                              "txtBatchPK"};
    for (int r = 0; r < ResultRows; ++r) {
        QLabel* caption = label(gridArea, "", 11, Qt::black);
        caption->setObjectName(QString::fromLatin1(resultNames[r]) + QStringLiteral("Caption"));
        caption->setWordWrap(true);
        m_captions[size_t(r)] = caption;
        grid->addWidget(caption, r, 0);
        m_results[size_t(r)] =
            batchResultCell(gridArea, grid, r, QString::fromLatin1(resultNames[r]));
    }
    gridArea->setFixedHeight(124);
    return gridArea;
}

void BatchSo2Page::connectControls() {
    m_loading = true;
    for (QuantityRow* row : m_rows)
        row->connectTo(context(), [this, row] { rowChanged(row); });
    const auto guard = context().guard;
    connect(m_agent, &QComboBox::currentIndexChanged, this, [this, guard](int index) {
        guard([this, index] {
            showAgentRows();
            retranslateCaptions(); // the captions name the agent and what it brings
            listChanged(AgentKey, index);
        });
    });
    connect(m_targetKind, &QComboBox::currentIndexChanged, this, [this, guard](int index) {
        guard([this, index] {
            showAgentRows();
            listChanged(TargetKindKey, index);
        });
    });
    connect(m_clear, &ToolIconButton::clicked, this, [this, guard] { guard([this] { clear(); }); });
    connect(m_undo->button(), &SoftButton::clicked, this,
            [this, guard] { guard([this] { m_undo->take(); }); });
    // The shop's page of the agent chosen; the window's links hand it over.
    connect(m_agentButton, &SoftButton::clicked, this, [this] {
        const int agent = m_agent->currentIndex();
        if (agent >= 0 && agent < orvelo::AgentCount)
            emit shopPageWanted(agent);
    });
    m_link->setGuard(guard);
    connect(m_link, &BookLink::chosen, this, &BatchSo2Page::fillFromBatch);
    connect(m_link, &BookLink::recordClicked, this,
            [this, guard] { guard([this] { recordAddition(); }); });
    load();
    m_loading = false;
    showAgentRows();
    // The results come with the texts, which the page sets once it is built.
}

// The settings key a row's value is stored under.
QString BatchSo2Page::key(const QuantityRow* row) {
    return QString::fromLatin1(QuantityKeys[size_t(row->quantity())]);
}

QuantityRow* BatchSo2Page::rowOf(BatchQuantity quantity) const {
    return m_rows[size_t(quantity)];
}

void BatchSo2Page::load() {
    const auto settings = storedValues(Group);
    for (QuantityRow* row : m_rows)
        row->load(*settings, key(row));
    m_agent->setCurrentIndex(storedIndex(*settings, QString::fromLatin1(AgentKey), AgentItems, 0));
    m_targetKind->setCurrentIndex(
        storedIndex(*settings, QString::fromLatin1(TargetKindKey), TargetKinds, FreeTarget));
}

// Only what changed is written, each value under its own key.
void BatchSo2Page::rowChanged(const QuantityRow* row) {
    if (m_loading)
        return;
    m_link->clearStatus();
    showResults();
    if (row->valueChanged()) {
        storeValue(Group, key(row), row->storedText());
        m_undo->withdraw(); // putting the cleared values back would undo this one too
    }
}

void BatchSo2Page::listChanged(const char* key, int index) {
    if (m_loading)
        return;
    m_link->clearStatus();
    showResults();
    storeValue(Group, QString::fromLatin1(key), index);
    m_undo->withdraw();
}

BatchSo2Page::State BatchSo2Page::state() const {
    State now;
    for (size_t i = 0; i < m_rows.size(); ++i)
        now.values[i] = m_rows[i]->value();
    now.agent = m_agent->currentIndex();
    now.targetKind = m_targetKind->currentIndex();
    return now;
}

BatchSo2Page::State BatchSo2Page::startState() const {
    State start;
    for (size_t i = 0; i < m_rows.size(); ++i)
        start.values[i] = orvelo::RuleOf(m_rows[i]->quantity()).start;
    return start;
}

void BatchSo2Page::setState(const State& to) {
    std::array<QString, std::size(QuantityKeys)> before;
    for (size_t i = 0; i < m_rows.size(); ++i)
        before[i] = m_rows[i]->storedText();
    const int agent = m_agent->currentIndex();
    const int targetKind = m_targetKind->currentIndex();
    m_loading = true;
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setValue(to.values[i]);
    m_agent->setCurrentIndex(to.agent);
    m_targetKind->setCurrentIndex(to.targetKind);
    m_loading = false;
    showAgentRows();
    showResults();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->storedText() != before[i])
            storeValue(Group, key(m_rows[i]), m_rows[i]->storedText());
    }
    if (m_agent->currentIndex() != agent)
        storeValue(Group, QString::fromLatin1(AgentKey), m_agent->currentIndex());
    if (m_targetKind->currentIndex() != targetKind)
        storeValue(Group, QString::fromLatin1(TargetKindKey), m_targetKind->currentIndex());
}

void BatchSo2Page::clear() {
    const State before = state();
    setState(startState());
    m_undo->offer([this, before] { setState(before); });
}

// Only the agent's own entry shows; the pH, alcohol and temperature only for a molecular target.
void BatchSo2Page::showAgentRows() {
    const int agent = m_agent->currentIndex();
    const bool campden = agent == CampdenPotassiumItem || agent == CampdenSodiumItem;
    const bool molecular = m_targetKind->currentIndex() == MolecularTarget;
    rowOf(BatchQuantity::TabletGrams)->setVisible(campden);
    rowOf(BatchQuantity::SolutionPercent)->setVisible(agent == SolutionItem);
    m_shopLink->setVisible(agent >= 0 && agent < orvelo::AgentCount);
    rowOf(BatchQuantity::TargetFreeSO2)->setVisible(!molecular);
    rowOf(BatchQuantity::MolecularSO2)->setVisible(molecular);
    for (BatchQuantity quantity :
         {BatchQuantity::Ph, BatchQuantity::Alcohol, BatchQuantity::WineCelsius})
        rowOf(quantity)->setEnabled(molecular);
}

orvelo::BatchSo2Request BatchSo2Page::request() const {
    orvelo::BatchSo2Request request;
    const auto value = [this](BatchQuantity quantity) {
        return rowOf(quantity)->value();
    };
    request.litres = value(BatchQuantity::Litres);
    request.current = value(BatchQuantity::CurrentFreeSO2);
    request.molecularTarget = m_targetKind->currentIndex() == MolecularTarget;
    request.freeTarget = value(BatchQuantity::TargetFreeSO2);
    request.molecular = value(BatchQuantity::MolecularSO2);
    request.ph = value(BatchQuantity::Ph);
    request.alcohol = value(BatchQuantity::Alcohol);
    request.celsius = value(BatchQuantity::WineCelsius);
    const int agent = m_agent->currentIndex();
    request.agent = agent < orvelo::AgentCount ? qMax(agent, 0)
                    : agent == SolutionItem    ? orvelo::SolutionAgent
                                               : orvelo::CampdenAgent;
    request.salt =
        agent == CampdenSodiumItem ? orvelo::CampdenSalt::Sodium : orvelo::CampdenSalt::Potassium;
    request.tabletGrams = value(BatchQuantity::TabletGrams);
    request.solutionPercent = value(BatchQuantity::SolutionPercent);
    return request;
}

void BatchSo2Page::showResults() {
    if (!isBuilt() || !m_agent)
        return;
    const char separator = host().separator;
    const orvelo::BatchSo2Report report = orvelo::ReportBatchSo2(request(), separator);
    const orvelo::BatchSo2& batch = report.batch;
    const orvelo::BatchSo2Request& in = batch.request;

    QString amount = FromCore(report.amount.shown);
    if (batch.unit == orvelo::BatchAmountUnit::Tablets)
        amount = WindowText::tr("%1 tablets").arg(amount);
    if (batch.noneNeeded)
        amount = WindowText::tr("nothing to add");
    QStringList reached = Lines(report.reached.working, separator);
    if (batch.unit != orvelo::BatchAmountUnit::Tablets)
        reached << WindowText::tr("free SO₂ reached = %1 mg/l already in the wine + %2 mg/l "
                                  "added = %3 mg/l")
                       .arg(number(in.current, separator),
                            number(batch.reachedFree - in.current, separator),
                            number(batch.reachedFree, separator));
    const QString dash = QStringLiteral("—");
    const bool cation = !report.cation.shown.empty();
    const bool pk = !report.pk.shown.empty();
    // The salt of the user's own solution is not known, nor what it brings.
    const QString noCation =
        m_agent->currentIndex() == SolutionItem ? WindowText::tr("not known") : dash;
    const QString values[] = {amount, FromCore(report.reached.shown),
                              cation ? FromCore(report.cation.shown) : noCation,
                              pk ? FromCore(report.pk.shown) : dash};
    const QString workings[] = {
        BatchSo2AmountWorking(report, separator), reached.join(QLatin1Char('\n')),
        cation ? Lines(report.cation.working, separator).join(QLatin1Char('\n'))
               : WindowText::tr("a solution of the user's own: its salt is not known"),
        pk ? Lines(report.pk.working, separator).join(QLatin1Char('\n'))
           : WindowText::tr("the pK counts only for a molecular SO₂ target")};
    for (int r = 0; r < ResultRows; ++r) {
        QLabel* cell = m_results[size_t(r)];
        cell->setText(values[r]);
        cell->setToolTip(workings[r]);
        cell->setAccessibleName(
            QStringLiteral("%1: %2").arg(m_captions[size_t(r)]->text().simplified(), values[r]));
    }
    m_link->setResultShown(!batch.noneNeeded && !report.amount.shown.empty());
    m_note->setText(
        m_link->withStatus(withStorageNote(notesWith(orvelo::NotesText(report.notes, separator)))));
    m_note->setAccessibleName(m_note->text());
}

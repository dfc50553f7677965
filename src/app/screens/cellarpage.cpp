// "Acid and blending": acid, blending, fortification, dilution and yeast nutrient. Its results
// are placed in cellarpageresults.cpp, its texts set in cellarpagetexts.cpp.

#include "app/screens/cellarpage.h"

#include "app/screens/buildhelpers.h"
#include "app/screens/cellarpagerows.h"
#include "app/screens/quantityrow.h"
#include "app/widgets/taborder.h"
#include "app/widgets/tooliconbutton.h"
#include "app/widgets/validatingedit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <vector>

using namespace BuildHelpers;
using namespace CellarRows;

namespace {

constexpr const char* Group = "cellar";
constexpr const char* JobKey = "job";

} // namespace

CellarPage::CellarPage(QWidget* parent) : CalculatorPage(parent, Build::WhenShown) {
    fill(this, "TabItem35", OrveloPalette::forestGreen());
}

void CellarPage::build() {
    static_assert(std::size(Rows) == std::tuple_size_v<decltype(m_rows)>);
    QVBoxLayout* column = backdropColumn(this, "Rectangle70");
    QWidget* backdrop = column->parentWidget();
    column->setContentsMargins(0, 6, 0, 0);

    const SelectorRow jobRow = selectorRow(backdrop, "cmbCellarJob", JobCount, "btnCellarClear");
    m_job = jobRow.selector;
    m_clear = jobRow.clear;
    column->addLayout(jobRow.layout);
    std::vector<QWidget*> tabOrder{m_job, m_clear};
    buildOptionRows(column, tabOrder);
    buildEntryRows(column, tabOrder);
    m_notes = label(backdrop, "lblCellarNotes", 10, OrveloPalette::wheat());
    placeNoteAndResults(column, m_notes, nullptr, buildResultGrid(backdrop));
    chainTabOrder(tabOrder);

    connectControls();
}

void CellarPage::buildOptionRows(QVBoxLayout* column, std::vector<QWidget*>& tabOrder) {
    QWidget* backdrop = column->parentWidget();
    for (size_t i = 0; i < std::size(Options); ++i) {
        auto* row = new QWidget(backdrop);
        row->setObjectName(QString::fromLatin1(Options[i].name) + QStringLiteral("Row"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(10, 3, 10, 3);
        m_options[i] = batchSelector(row, Options[i].name, Options[i].items);
        layout->addWidget(m_options[i]);
        m_optionRows[i] = row;
        column->addWidget(row);
        tabOrder.push_back(m_options[i]);
    }
}

void CellarPage::buildEntryRows(QVBoxLayout* column, std::vector<QWidget*>& tabOrder) {
    QWidget* backdrop = column->parentWidget();
    for (size_t i = 0; i < std::size(Rows); ++i) {
        auto* row = new QuantityRow(Rows[i].quantity, BatchRowDesign(Rows[i].name), backdrop);
        m_rows[i] = row;
        addRow(row);
        column->addWidget(row);
        tabOrder.insert(tabOrder.end(), {row->entry(), row->downButton(), row->upButton()});
    }
}

// A grid of rows of their own height: the rows a job does not use take no room, and the rows in
// use keep the page's foot.
QWidget* CellarPage::buildResultGrid(QWidget* backdrop) {
    auto* gridArea = new QWidget(backdrop);
    gridArea->setObjectName(QStringLiteral("GridPanelLayout5"));
    auto* grid = new QGridLayout(gridArea);
    grid->setContentsMargins(10, 4, 10, 6); // the other batch pages' foot
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(0, 56);
    grid->setColumnStretch(1, 44);
    for (int r = 0; r < ResultRows; ++r) {
        const QString name = QStringLiteral("txtCellarResult%1").arg(r + 1);
        QLabel* caption = label(gridArea, "", 10, Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
        caption->setObjectName(name + QStringLiteral("Caption"));
        caption->setWordWrap(true);
        caption->setFixedHeight(32);
        m_captions[size_t(r)] = caption;
        grid->addWidget(caption, r, 0);
        QWidget* box = panel(gridArea, "", OrveloPalette::green());
        box->setObjectName(name + QStringLiteral("Cell"));
        box->setFixedHeight(32);
        auto* inside = tightLayout<QVBoxLayout>(box);
        inside->setContentsMargins(5, 2, 5, 2);
        QLabel* value = label(box, "", 12, OrveloPalette::wheat());
        value->setObjectName(name);
        inside->addWidget(value);
        grid->addWidget(box, r, 1);
        m_results[size_t(r)] = value;
    }
    return gridArea;
}

void CellarPage::connectControls() {
    m_loading = true;
    for (size_t i = 0; i < std::size(Rows); ++i)
        m_rows[i]->connectTo(context(), [this, i] { rowChanged(i); });
    const auto guard = context().guard;
    connect(m_job, &QComboBox::currentIndexChanged, this, [this, guard](int index) {
        guard([this, index] {
            showJobRows();
            retranslateCaptions(); // the volume's caption names the job's wine or must
            listChanged(QString::fromLatin1(JobKey), index);
        });
    });
    for (size_t i = 0; i < std::size(Options); ++i) {
        connect(m_options[i], &QComboBox::currentIndexChanged, this, [this, guard, i](int index) {
            guard([this, i, index] {
                showJobRows();
                if (i == BlendQuantityOption)
                    retranslateCaptions(); // the volume's caption names the wine or the must
                listChanged(QString::fromLatin1(Options[i].key), index);
            });
        });
    }
    connect(m_clear, &ToolIconButton::clicked, this, [this, guard] { guard([this] { clear(); }); });
    load();
    m_loading = false;
    showJobRows();
    // The results come with the texts, which the page sets once it is built.
}

void CellarPage::load() {
    const auto settings = storedValues(Group);
    for (size_t i = 0; i < std::size(Rows); ++i)
        m_rows[i]->load(*settings, QString::fromLatin1(Rows[i].key));
    m_job->setCurrentIndex(
        storedIndex(*settings, QString::fromLatin1(JobKey), JobCount, ConvertJob));
    for (size_t i = 0; i < std::size(Options); ++i)
        m_options[i]->setCurrentIndex(
            storedIndex(*settings, QString::fromLatin1(Options[i].key), Options[i].items, 0));
}

// Only what changed is written, each value under its own key.
void CellarPage::rowChanged(size_t row) {
    if (m_loading)
        return;
    showResults();
    if (m_rows[row]->valueChanged())
        storeValue(Group, QString::fromLatin1(Rows[row].key), m_rows[row]->storedText());
}

void CellarPage::listChanged(const QString& key, int index) {
    if (m_loading)
        return;
    showResults();
    storeValue(Group, key, index);
}

void CellarPage::clear() {
    std::array<QString, std::size(Rows)> before;
    for (size_t i = 0; i < std::size(Rows); ++i)
        before[i] = m_rows[i]->storedText();
    std::array<int, OptionCount> optionsBefore{};
    for (size_t i = 0; i < std::size(Options); ++i)
        optionsBefore[i] = m_options[i]->currentIndex();
    m_loading = true;
    for (QuantityRow* row : m_rows)
        row->reset();
    for (QComboBox* option : m_options)
        option->setCurrentIndex(0);
    m_loading = false;
    showJobRows();
    showResults();
    for (size_t i = 0; i < std::size(Rows); ++i) {
        if (m_rows[i]->storedText() != before[i])
            storeValue(Group, QString::fromLatin1(Rows[i].key), m_rows[i]->storedText());
    }
    for (size_t i = 0; i < std::size(Options); ++i) {
        if (m_options[i]->currentIndex() != optionsBefore[i])
            storeValue(Group, QString::fromLatin1(Options[i].key), m_options[i]->currentIndex());
    }
}

void CellarPage::showJobRows() {
    const int job = m_job->currentIndex();
    for (size_t i = 0; i < std::size(Options); ++i)
        m_optionRows[i]->setVisible(Options[i].job == job);
    const int unit = m_options[AcidUnitOption]->currentIndex();
    const int variants[JobCount] = {unit == MeqUnit ? 1 : 0,
                                    AnyVariant,
                                    AnyVariant,
                                    m_options[BlendQuantityOption]->currentIndex(),
                                    AnyVariant,
                                    AnyVariant,
                                    AnyVariant};
    for (size_t i = 0; i < std::size(Rows); ++i) {
        const RowPlan& plan = Rows[i];
        const bool forJob = plan.job == job || (plan.job == AnyJobButConvert && job != ConvertJob);
        const bool forVariant =
            plan.variant == AnyVariant || job < 0 || plan.variant == variants[job];
        m_rows[i]->setVisible(forJob && forVariant);
    }
}

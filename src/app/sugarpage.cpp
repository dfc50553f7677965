// The sugar and alcohol page: scale selector, entry with its arrows, the results on every
// scale and the note on the measuring temperature.

#include "buildhelpers.h"
#include "entry.h"
#include "frmorvelo.h"
#include "scales.h"
#include "scaleselector.h"
#include "softbutton.h"
#include "taborder.h"
#include "tooliconbutton.h"
#include "validatingedit.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

using namespace BuildHelpers;

namespace {

constexpr int GridColumnStretch[] = {548, 452};
constexpr int GridRowStretch[] = {69, 157, 156, 155, 155, 154, 153};
constexpr int RepeatInterval = 250; // ms between held-arrow steps

QLabel* resultCell(QWidget* parent, QGridLayout* grid, int row, const QString& cell,
                   const QString& text) {
    auto* box = panel(parent, "", OrveloPalette::green());
    box->setObjectName(cell);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(5, 5, 5, 5);
    QLabel* value = label(box, "", 12, OrveloPalette::wheat());
    value->setObjectName(text);
    layout->addWidget(value);
    grid->addWidget(box, row, 1);
    return value;
}

} // namespace

QWidget* TfrmOrvelo::buildSugarPage() {
    QWidget* page = panel(TabControl3, "TabItem32", OrveloPalette::forestGreen());
    QVBoxLayout* column = backdropColumn(page, "Rectangle43");
    QWidget* backdrop = column->parentWidget();
    column->setContentsMargins(0, 10, 0, 0);

    ComboBox1 = new ScaleSelector(backdrop);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setFixedHeight(32);
    ComboBox1->setFont(OrveloPalette::fontOfSize(ComboBox1->font(), 14));
    for (int i = 0; i < orvelo::ScaleCount; ++i)
        ComboBox1->addItem(QString());
    ComboBox1->setCurrentIndex(orvelo::Brix);
    auto* selectorRow = new QHBoxLayout;
    selectorRow->setContentsMargins(20, 0, 20, 0);
    selectorRow->addWidget(ComboBox1);
    column->addLayout(selectorRow);
    column->addSpacing(10);

    auto* entryRow = new QWidget(backdrop);
    entryRow->setObjectName(QStringLiteral("Layout2"));
    entryRow->setFixedHeight(50);
    auto* row = new QHBoxLayout(entryRow);
    row->setContentsMargins(10, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    edtSugar = new TEdit(entryRow);
    edtSugar->setObjectName(QStringLiteral("edtSugar"));
    edtSugar->setFilterChar(
        QString::fromLatin1(orvelo::SugarEntryChars.data(), int(orvelo::SugarEntryChars.size())));
    edtSugar->setFont(OrveloPalette::fontOfSize(edtSugar->font(), 20));
    edtSugar->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    edtSugar->setFixedSize(180, 32);
    row->addWidget(edtSugar);
    row->addStretch(1);
    SpeedButton15 = toolButton(entryRow, "SpeedButton15", "deletetoolbutton", QSize(48, 50));
    auto* down = toolButton(entryRow, "SpeedButton13", "arrowdowntoolbutton", QSize(48, 50));
    auto* up = toolButton(entryRow, "SpeedButton14", "arrowuptoolbutton", QSize(48, 50));
    row->addSpacing(10);
    row->addWidget(SpeedButton15);
    row->addSpacing(20);
    row->addWidget(down);
    row->addWidget(up);
    connect(SpeedButton15, &ToolIconButton::clicked,
            findChild<QAction*>(QStringLiteral("actClearSugar")), &QAction::trigger);
    connectArrow(up, findChild<QAction*>(QStringLiteral("actUpSugar")), true);
    connectArrow(down, findChild<QAction*>(QStringLiteral("actDownSugar")), false);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TfrmOrvelo::nameSugarEntry);
    column->addWidget(entryRow);

    auto* gridArea = new QWidget(backdrop);
    gridArea->setObjectName(QStringLiteral("GridPanelLayout2"));
    auto* grid = new QGridLayout(gridArea);
    grid->setContentsMargins(10, 15, 10, 15);
    grid->setSpacing(0);
    for (int c = 0; c < 2; ++c)
        grid->setColumnStretch(c, GridColumnStretch[c]);
    for (int r = 0; r < 7; ++r)
        grid->setRowStretch(r, GridRowStretch[r]);
    grid->addWidget(label(gridArea, "Label19", 11, Qt::black), 0, 0);
    QLabel* resultHeader =
        resultCell(gridArea, grid, 0, QStringLiteral("Rectangle27"), QStringLiteral("Label21"));
    resultHeader->setFont(OrveloPalette::fontOfSize(resultHeader->font(), 11));

    static constexpr void (TfrmOrvelo::*scaleClicks[])() = {
        &TfrmOrvelo::Rectangle35Click, &TfrmOrvelo::Rectangle36Click,
        &TfrmOrvelo::Rectangle37Click, &TfrmOrvelo::Rectangle38Click,
        &TfrmOrvelo::Rectangle39Click, &TfrmOrvelo::Rectangle40Click};
    static const char* const resultNames[] = {"txtBrix", "txtCNM", "txtKMW",
                                              "txtOE",   "txtBLG", "txtAlc"};
    std::vector<QWidget*> tabOrder{ComboBox1, edtSugar, SpeedButton15, down, up};
    for (int r = 0; r < orvelo::SugarResultCount; ++r) {
        auto* button = new SoftButton(gridArea);
        button->setObjectName(QStringLiteral("Rectangle%1").arg(35 + r));
        button->label()->setObjectName(QStringLiteral("Rectangle%1Text").arg(35 + r));
        button->label()->setFont(OrveloPalette::fontOfSize(button->label()->font(), 11));
        recolour(button->label(), Qt::black); // the default text colour, as the header labels
        button->setLabelMargins(QMargins(5, 5, 5, 5));
        connectSoftButton(button, scaleClicks[r]);
        grid->addWidget(button, r + 1, 0);
        tabOrder.push_back(button);
        m_sugarTexts[size_t(r)] =
            resultCell(gridArea, grid, r + 1, QStringLiteral("Rectangle%1").arg(28 + r),
                       QString::fromLatin1(resultNames[r]));
    }
    column->addWidget(gridArea, 1);

    auto* bottom = new QWidget(backdrop);
    bottom->setObjectName(QStringLiteral("Layout6"));
    bottom->setFixedHeight(48);
    auto* bottomGrid = new QGridLayout(bottom);
    bottomGrid->setContentsMargins(0, 0, 10, 0);
    bottomGrid->setSpacing(0);
    QLabel* note =
        label(bottom, "Label1", 11, OrveloPalette::red(), Qt::AlignHCenter | Qt::AlignTop);
    note->setFixedHeight(16);
    bottomGrid->setRowStretch(1, 1);
    QLabel* link =
        label(bottom, "Label3", 14, OrveloPalette::whiteSmoke(), Qt::AlignRight | Qt::AlignVCenter);
    link->setContentsMargins(0, 0, 5, 0);
    bottomGrid->addWidget(link, 1, 0);
    ToolIconButton* info = toolButton(bottom, "Button3", "infotoolbutton", QSize(48, 48));
    connect(info, &ToolIconButton::clicked, this, [this] { guarded([this] { Button3Click(); }); });
    bottomGrid->addWidget(info, 0, 1, 2, 1);
    // The note spans the whole row, over the info button's column too, and is centred in it.
    bottomGrid->addWidget(note, 0, 0, 1, 2);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->raise();
    column->addWidget(bottom);

    tabOrder.push_back(info);
    chainTabOrder(tabOrder);

    tmrUp = new QTimer(page);
    tmrUp->setObjectName(QStringLiteral("tmrUp"));
    tmrUp->setInterval(RepeatInterval);
    connect(tmrUp, &QTimer::timeout, this, [this] { guarded([this] { tmrUpTimer(); }); });
    return page;
}

// The entry's name says which scale the number is on.
void TfrmOrvelo::nameSugarEntry() {
    edtSugar->setAccessibleName(tr("Must weight, %1").arg(ComboBox1->currentText()));
}

void TfrmOrvelo::retranslateSugarPage() {
    ComboBox1->setItemText(orvelo::Brix, tr("BRIX"));
    ComboBox1->setItemText(orvelo::CNM, tr("CNM"));
    ComboBox1->setItemText(orvelo::Oechsle, tr("OE"));
    ComboBox1->setItemText(orvelo::KMW, tr("KMW"));
    ComboBox1->setItemText(orvelo::Balling, tr("BLG"));
    edtSugar->setPlaceholderText(tr("Put value there"));
    labelNamed("Label19")->setText(tr("Scale"));
    labelNamed("Label21")->setText(tr("Result *"));
    labelNamed("Rectangle35Text")->setText(tr("Brix Scale"));
    labelNamed("Rectangle36Text")->setText(tr("Normalizovany mostomer  (°CNM / °NM)"));
    labelNamed("Rectangle37Text")->setText(tr("Klosterneuburger Mostwaage"));
    labelNamed("Rectangle38Text")->setText(tr("Oechsle"));
    labelNamed("Rectangle39Text")->setText(tr("Balling"));
    labelNamed("Rectangle40Text")->setText(tr("Potential Alcohol"));
    labelNamed("Label1")->setText(tr("* - values are calculated for grapes must at 20°C"));
    labelNamed("Label3")->setText(tr("LinkStrona"));
    ComboBox1->setAccessibleName(tr("Scale"));
    nameSugarEntry();
    nameSugarCells();
    // Names screen readers announce for the buttons that show only an icon.
    findChild<ToolIconButton*>(QStringLiteral("SpeedButton14"))->setAccessibleName(tr("Step up"));
    findChild<ToolIconButton*>(QStringLiteral("SpeedButton13"))->setAccessibleName(tr("Step down"));
    SpeedButton15->setAccessibleName(tr("Clear"));
    findChild<ToolIconButton*>(QStringLiteral("Button3"))->setAccessibleName(tr("Information"));
}

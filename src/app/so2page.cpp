// The SO2 dosage page: the target entry with its arrows, the six-agent dosage grid and the
// shop link row.

#include "buildhelpers.h"
#include "dosage.h"
#include "entry.h"
#include "frmorvelo.h"
#include "softbutton.h"
#include "taborder.h"
#include "tooliconbutton.h"
#include "validatingedit.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

using namespace BuildHelpers;

namespace {

constexpr int GridColumnStretch[] = {358, 215, 214, 213};
constexpr int GridRowStretch[] = {145, 144, 143, 143, 142, 142, 141};

// A green cell with a wheat value text; the caption, when given, sits above the value.
QLabel* resultCell(QWidget* parent, QGridLayout* grid, int row, int column, const QString& cell,
                   const QString& text, QLabel* caption = nullptr) {
    auto* box = panel(parent, "", OrveloPalette::green());
    box->setObjectName(cell);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(5, caption ? 2 : 10, 5, 10);
    layout->setSpacing(0);
    if (caption) {
        caption->setParent(box);
        layout->addWidget(caption);
    }
    QLabel* value = label(box, "", 12, OrveloPalette::wheat());
    value->setObjectName(text);
    layout->addWidget(value, 1);
    grid->addWidget(box, row, column);
    return value;
}

} // namespace

QWidget* TfrmOrvelo::buildSo2Page() {
    QWidget* page = panel(TabControl3, "TabItem31", OrveloPalette::forestGreen());
    QVBoxLayout* column = backdropColumn(page, "Rectangle34");
    QWidget* backdrop = column->parentWidget();

    auto* entryRow = new QWidget(backdrop);
    entryRow->setObjectName(QStringLiteral("Layout1"));
    entryRow->setFixedHeight(50);
    auto* row = new QHBoxLayout(entryRow);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(0);
    QLabel* target = label(entryRow, "Label15", 10, OrveloPalette::whiteSmoke());
    target->setWordWrap(true);
    target->setFixedWidth(47);
    row->addWidget(target);
    row->addStretch(1);
    Edit1 = new TEdit(entryRow);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFilterChar(
        QString::fromLatin1(orvelo::DosageEntryChars.data(), int(orvelo::DosageEntryChars.size())));
    Edit1->setFont(OrveloPalette::fontOfSize(Edit1->font(), 20));
    Edit1->setInputMethodHints(Qt::ImhDigitsOnly);
    Edit1->setFixedSize(96, 32);
    Edit1->setText(QString::fromLatin1(orvelo::DosageDefaultText));
    row->addWidget(Edit1);
    QLabel* unit = label(entryRow, "Label2", 14, OrveloPalette::whiteSmoke(),
                         Qt::AlignLeft | Qt::AlignVCenter);
    unit->setFixedWidth(50);
    unit->setIndent(4);
    row->addWidget(unit);
    row->addStretch(1);
    SpeedButton9 = toolButton(entryRow, "SpeedButton9", "deletetoolbutton", QSize(48, 50));
    SpeedButton7 = toolButton(entryRow, "SpeedButton7", "arrowdowntoolbutton", QSize(48, 50));
    SpeedButton8 = toolButton(entryRow, "SpeedButton8", "arrowuptoolbutton", QSize(48, 50));
    for (ToolIconButton* button : {SpeedButton7, SpeedButton8, SpeedButton9})
        button->setIconTint(Qt::black); // the design's tint until start-up sets the bar's
    row->addSpacing(10);
    row->addWidget(SpeedButton9);
    row->addWidget(SpeedButton7);
    row->addWidget(SpeedButton8);
    connect(SpeedButton9, &ToolIconButton::clicked, findChild<QAction*>(QStringLiteral("actClear")),
            &QAction::trigger);
    connectArrow(SpeedButton8, findChild<QAction*>(QStringLiteral("actUp")), true);
    connectArrow(SpeedButton7, findChild<QAction*>(QStringLiteral("actDown")), false);
    column->addWidget(entryRow);

    auto* gridArea = new QWidget(backdrop);
    gridArea->setObjectName(QStringLiteral("GridPanelLayout1"));
    auto* grid = new QGridLayout(gridArea);
    grid->setContentsMargins(10, 15, 10, 15);
    grid->setSpacing(0);
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, GridColumnStretch[c]);
    for (int r = 0; r < 7; ++r)
        grid->setRowStretch(r, GridRowStretch[r]);

    QLabel* agent = label(gridArea, "Name", 11, Qt::black);
    agent->setWordWrap(true);
    grid->addWidget(agent, 0, 0);
    QLabel* dosageHeader =
        resultCell(gridArea, grid, 0, 1, QStringLiteral("Rectangle1"), QStringLiteral("dosage"));
    dosageHeader->setFont(OrveloPalette::fontOfSize(dosageHeader->font(), 11));
    dosageHeader->setWordWrap(true);
    QLabel* volumeHeader = label(gridArea, "Label6", 11, Qt::black);
    volumeHeader->setWordWrap(true);
    grid->addWidget(volumeHeader, 0, 2);
    QLabel* addHeader =
        resultCell(gridArea, grid, 0, 3, QStringLiteral("Rectangle14"), QStringLiteral("Label7"));
    addHeader->setFont(OrveloPalette::fontOfSize(addHeader->font(), 11));

    static constexpr void (TfrmOrvelo::*agentClicks[])() = {
        &TfrmOrvelo::RoundRect2Click, &TfrmOrvelo::RoundRect3Click, &TfrmOrvelo::RoundRect4Click,
        &TfrmOrvelo::RoundRect6Click, &TfrmOrvelo::RoundRect7Click, &TfrmOrvelo::RoundRect5Click};
    const auto& agents = orvelo::SulphiteAgents();
    std::vector<QWidget*> tabOrder{Edit1, SpeedButton9, SpeedButton7, SpeedButton8};
    for (int r = 0; r < orvelo::AgentCount; ++r) {
        const int gridRow = r + 1;
        auto* button = new SoftButton(gridArea);
        button->setObjectName(QStringLiteral("Rectangle%1").arg(19 + r));
        button->label()->setObjectName(QStringLiteral("Label%1").arg(8 + r));
        button->label()->setFont(OrveloPalette::fontOfSize(button->label()->font(), 11));
        recolour(button->label(), Qt::black); // the default text colour, as the header labels
        connectSoftButton(button, agentClicks[r]);
        grid->addWidget(button, gridRow, 0);
        tabOrder.push_back(button);

        m_dosageTexts[size_t(3 * r)] =
            resultCell(gridArea, grid, gridRow, 1, QStringLiteral("Rectangle%1").arg(2 + r),
                       QStringLiteral("Text%1").arg(3 * r + 1));

        QLabel* volume = label(gridArea, "", 12, OrveloPalette::wheat());
        volume->setObjectName(QStringLiteral("Text%1").arg(3 * r + 2));
        volume->setContentsMargins(5, 10, 5, 10);
        if (!agents[size_t(r)].hasVolume) {
            recolour(volume, Qt::black);
            volume->setText(QString::fromLatin1(agents[size_t(r)].volumeDash));
        }
        m_dosageTexts[size_t(3 * r + 1)] = volume;
        grid->addWidget(volume, gridRow, 2);

        QLabel* caption = label(gridArea, "", 10, OrveloPalette::wheat());
        caption->setObjectName(QStringLiteral("Label%1").arg(28 + r));
        m_dosageTexts[size_t(3 * r + 2)] =
            resultCell(gridArea, grid, gridRow, 3, QStringLiteral("Rectangle%1").arg(8 + r),
                       QStringLiteral("Text%1").arg(3 * r + 3), caption);
    }
    column->addWidget(gridArea, 1);

    auto* linkRow = new QWidget(backdrop);
    linkRow->setObjectName(QStringLiteral("Layout7"));
    linkRow->setFixedHeight(48);
    auto* links = new QHBoxLayout(linkRow);
    links->setContentsMargins(0, 0, 10, 0);
    links->setSpacing(0);
    links->addWidget(label(linkRow, "Label26", 14, OrveloPalette::whiteSmoke(),
                           Qt::AlignRight | Qt::AlignVCenter),
                     1);
    links->addSpacing(5);
    ToolIconButton* info = toolButton(linkRow, "Button4", "infotoolbutton", QSize(48, 48));
    connect(info, &ToolIconButton::clicked, this, [this] { guarded([this] { Button4Click(); }); });
    links->addWidget(info);
    column->addWidget(linkRow);

    tabOrder.push_back(info);
    chainTabOrder(tabOrder);
    return page;
}

void TfrmOrvelo::retranslateSo2Page() {
    labelNamed("Label15")->setText(tr("to get free SO2"));
    labelNamed("Label2")->setText(tr("mg/l"));
    Edit1->setPlaceholderText(tr("Put value there"));
    labelNamed("Name")->setText(tr("Agent"));
    labelNamed("dosage")->setText(tr("dosage per 100l"));
    labelNamed("Label6")->setText(tr("volume dosage per 100l"));
    labelNamed("Label7")->setText(tr("add"));
    labelNamed("Label8")->setText(tr("KALDA Potassium Metabisulfite"));
    labelNamed("Label9")->setText(tr("TORVEX"));
    labelNamed("Label10")->setText(tr("MIRASET M 15%"));
    labelNamed("Label11")->setText(tr("MIRASET A 15%"));
    labelNamed("Label12")->setText(tr("QUANTEL 40%"));
    labelNamed("Label13")->setText(tr("VARDIN C 63%"));
    for (const char* name : {"Label28", "Label29", "Label30"})
        labelNamed(name)->setText(tr("potassium"));
    for (const char* name : {"Label31", "Label32", "Label33"})
        labelNamed(name)->setText(tr("ammonium"));
    labelNamed("Label26")->setText(tr("LinkStrona"));
    Edit1->setAccessibleName(tr("Free SO₂ to add, mg/l"));
    nameDosageCells();
    // Names screen readers announce for the buttons that show only an icon.
    SpeedButton8->setAccessibleName(tr("Step up"));
    SpeedButton7->setAccessibleName(tr("Step down"));
    SpeedButton9->setAccessibleName(tr("Clear"));
    findChild<ToolIconButton*>(QStringLiteral("Button4"))->setAccessibleName(tr("Information"));
}

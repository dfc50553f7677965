// The calculator screen: header with the back button, and the two pages as tabs.

#include "buildhelpers.h"
#include "frmorvelo.h"
#include "tooliconbutton.h"
#include "wrappingtabbar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace BuildHelpers;

namespace {

class CalculatorTabs : public QTabWidget {
public:
    explicit CalculatorTabs(QWidget* parent) : QTabWidget(parent) {
        setTabBar(new WrappingTabBar(49, this));
        setDocumentMode(true);
    }
};

} // namespace

QWidget* TfrmOrvelo::buildCalculatorScreen() {
    QWidget* screen = panel(TabControl1, "TabItem1", OrveloPalette::forestGreen());
    auto* backdropLayout = new QVBoxLayout(screen);
    backdropLayout->setContentsMargins(0, 0, 0, 0);
    QWidget* backdrop = panel(screen, "Rectangle18", OrveloPalette::forestGreen());
    backdropLayout->addWidget(backdrop);
    auto* column = new QVBoxLayout(backdrop);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    QWidget* header = panel(backdrop, "Rectangle25", OrveloPalette::seaGreen());
    header->setFixedHeight(50);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(5, 0, 0, 0);
    headerRow->setSpacing(0);
    btnBack = new ToolIconButton(header);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnBack->setFixedSize(48, 50);
    btnBack->setStyleLookup(QStringLiteral("backtoolbutton"));
    btnBack->setIconTint(OrveloPalette::white());
    connect(btnBack, &ToolIconButton::clicked, findChild<QAction*>(QStringLiteral("actStart")),
            &QAction::trigger);
    headerRow->addWidget(btnBack);
    headerRow->addWidget(label(header, "lblTitle2", 16, OrveloPalette::whiteSmoke()), 1);
    column->addWidget(header);

    TabControl3 = new CalculatorTabs(backdrop);
    TabControl3->setObjectName(QStringLiteral("TabControl3"));
    TabItem31 = buildSo2Page();
    TabItem32 = buildSugarPage();
    TabControl3->addTab(TabItem31, QString());
    TabControl3->addTab(TabItem32, QString());
    column->addWidget(TabControl3, 1);
    return screen;
}

void TfrmOrvelo::retranslateCalculatorScreen() {
    labelNamed("lblTitle2")->setText(tr("Orvelo - winemakers calculation tool"));
    TabControl3->setTabText(TabControl3->indexOf(TabItem31), tr("Dosage of SO2"));
    TabControl3->setTabText(TabControl3->indexOf(TabItem32), tr("Sugar and alcohol"));
}

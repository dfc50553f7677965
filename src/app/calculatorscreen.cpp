// The calculator screen: header with the back button, and the two pages as tabs.

#include "buildhelpers.h"
#include "frmorvelo.h"
#include "tooliconbutton.h"
#include "wrappingtabbar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabBar>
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
    QVBoxLayout* column = backdropColumn(screen, "Rectangle18");
    btnBack = headerBar(column, "Rectangle25", "btnBack", "lblTitle2",
                        findChild<QAction*>(QStringLiteral("actStart")));

    TabControl3 = new CalculatorTabs(column->parentWidget());
    TabControl3->setObjectName(QStringLiteral("TabControl3"));
    TabItem31 = buildSo2Page();
    TabItem32 = buildSugarPage();
    addPageLaidOutLater(TabItem31, [this] { TabControl3->addTab(TabItem31, QString()); });
    TabControl3->addTab(TabItem32, QString());
    column->addWidget(TabControl3, 1);
    return screen;
}

void TfrmOrvelo::retranslateCalculatorScreen() {
    labelNamed("lblTitle2")->setText(tr("Orvelo - winemakers calculation tool"));
    TabControl3->setTabText(TabControl3->indexOf(TabItem31), tr("Dosage of SO2"));
    TabControl3->setTabText(TabControl3->indexOf(TabItem32), tr("Sugar and alcohol"));
    btnBack->setAccessibleName(tr("Back"));
    TabControl3->tabBar()->setAccessibleName(tr("Calculator pages"));
}

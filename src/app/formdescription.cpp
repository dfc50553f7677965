#include "app/formdescription.h"

#include "app/arrowhold.h"
#include "app/screens/aboutscreen.h"
#include "app/screens/bookscreen.h"
#include "app/screens/buildhelpers.h"
#include "app/screens/calculatorscreen.h"
#include "app/screens/startscreen.h"
#include "app/widgets/palette.h"
#include "app/widgets/svgpicture.h"

#include <QAction>
#include <QGridLayout>
#include <QStackedWidget>

void FormDescription::setupUi(QWidget* form) {
    form->setObjectName(QStringLiteral("frmOrvelo"));
    // Its size is fixed, so there is nothing to maximize: exactly these buttons, and none that
    // Qt or the window system would add by default.
    form->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint);
    form->setFixedSize(DesignSize);
    form->setWindowIcon(ProgramIcon());
    OrveloPalette::paintWindow(form);

    const auto action = [form](const char* name) {
        auto* created = new QAction(form);
        created->setObjectName(QString::fromLatin1(name));
        return created;
    };
    actStart = action("actStart");
    actAbout = action("actAbout");
    actDosageSO2 = action("actDosageSO2");
    actBook = action("actBook");

    // The start screen over a stack of the calculator, About and book screens; one of the two
    // shows.
    auto* ScaledLayout1 = new QGridLayout(form);
    ScaledLayout1->setContentsMargins(0, 0, 0, 0);
    layMain = new StartScreen(form);
    FloatAnimation1 = layMain->logoAnimation();
    TabControl1 = new QStackedWidget(form);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabItem999 = new AboutScreen(TabControl1);
    BuildHelpers::addPageLaidOutLater(TabItem999, [this] { TabControl1->addWidget(TabItem999); });
    ScaledLayout1->addWidget(layMain, 0, 0);
    ScaledLayout1->addWidget(TabControl1, 0, 0);
}

// The stack keeps the order calculator, About, book whichever is made first.
void FormDescription::makeCalculatorScreen() {
    TabItem1 = new CalculatorScreen(TabControl1);
    TabControl3 = TabItem1->pages();
    TabItem31 = TabItem1->page(CalculatorScreen::So2Tab);
    TabItem32 = TabItem1->page(CalculatorScreen::SugarTab);
    BuildHelpers::addPageLaidOutLater(TabItem1, [this] { TabControl1->insertWidget(0, TabItem1); });
}

void FormDescription::makeBookScreen() {
    TabItemBook = new BookScreen(TabControl1);
    BuildHelpers::addPageLaidOutLater(TabItemBook, [this] { TabControl1->addWidget(TabItemBook); });
}

void FormDescription::retranslateUi(QWidget* form) {
    form->setWindowTitle(QStringLiteral("Orvelo")); // the caption, in every language
    layMain->retranslate();
    if (TabItem1)
        TabItem1->retranslate();
    TabItem999->retranslate();
    if (TabItemBook)
        TabItemBook->retranslate();
}

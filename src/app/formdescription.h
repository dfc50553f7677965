#pragma once

#include <QSize>

class AboutScreen;
class BookScreen;
class ArrowHold;
class CalculatorPage;
class CalculatorScreen;
class LogoAnimation;
class QAction;
class QStackedWidget;
class QTabWidget;
class QWidget;
class StartScreen;

// What the window is made of: its look, its navigation actions and the screens, kept under the
// names the window's handlers use. The window is built from it as it is created and binds the
// parts to its handlers itself; each calculator page binds its own controls. The calculator and
// the book screens are not shown at start, so they are made when first wanted: until then
// their pointers (and the calculator's pages') are null.
class FormDescription {
public:
    static constexpr QSize DesignSize{375, 608}; // logical pixels

protected:
    void setupUi(QWidget* form);
    // Sets every text the screens made so far show in the language installed now.
    void retranslateUi(QWidget* form);
    // Make the screen and put it in its place in the stack, hidden; the window wires it.
    void makeCalculatorScreen();
    void makeBookScreen();

    QAction* actStart = nullptr;
    QAction* actAbout = nullptr;
    QAction* actDosageSO2 = nullptr;
    QAction* actBook = nullptr;

    StartScreen* layMain = nullptr;
    LogoAnimation* FloatAnimation1 = nullptr;
    QStackedWidget* TabControl1 = nullptr; // the calculator, About or the book
    CalculatorScreen* TabItem1 = nullptr;
    AboutScreen* TabItem999 = nullptr;
    BookScreen* TabItemBook = nullptr;
    QTabWidget* TabControl3 = nullptr;   // the calculator's pages
    CalculatorPage* TabItem31 = nullptr; // the SO2 page
    CalculatorPage* TabItem32 = nullptr; // the sugar page
    ArrowHold* m_hold = nullptr;         // the arrows' and entries' press-and-hold, and the timers
};

#pragma once

#include <QSize>

#include <functional>

class AboutScreen;
class ArrowHold;
class CalculatorScreen;
class LogoAnimation;
class QAction;
class QComboBox;
class QStackedWidget;
class QTabWidget;
class So2Page;
class StartScreen;
class SugarPage;
class TEdit;
class TfrmOrvelo;

// What the window is made of and what each of its controls' events calls: its look, the action
// list, the screens, and every control bound to its action or handler through the window's
// error boundary. The window is built from it as it is created and keeps these parts under
// the names its handlers use.
class FormDescription {
public:
    static constexpr QSize DesignSize{375, 608}; // logical pixels

protected:
    void setupUi(TfrmOrvelo* form);
    // Sets every text the screens show in the language installed now.
    void retranslateUi(TfrmOrvelo* form);

    QAction* actStart = nullptr;
    QAction* actAbout = nullptr;
    QAction* actDosageSO2 = nullptr;
    QAction* actUp = nullptr;
    QAction* actDown = nullptr;
    QAction* actClear = nullptr;
    QAction* actUpSugar = nullptr;
    QAction* actDownSugar = nullptr;
    QAction* actClearSugar = nullptr;

    StartScreen* layMain = nullptr;
    LogoAnimation* FloatAnimation1 = nullptr;
    QStackedWidget* TabControl1 = nullptr; // the calculator or About
    CalculatorScreen* TabItem1 = nullptr;
    AboutScreen* TabItem999 = nullptr;
    QTabWidget* TabControl3 = nullptr; // the calculator's pages
    So2Page* TabItem31 = nullptr;
    SugarPage* TabItem32 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* edtSugar = nullptr;
    QComboBox* ComboBox1 = nullptr;
    ArrowHold* m_hold = nullptr; // the arrows' and entries' press-and-hold, and the timers

private:
    void bindControls(TfrmOrvelo* form);
    // A slot that runs `handler` where the window reports what fails.
    static std::function<void()> slot(TfrmOrvelo* form, void (TfrmOrvelo::*handler)());
};

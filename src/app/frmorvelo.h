#pragma once

// The program's one window and every handler of its behaviour.
//
// Flow from input to display: a key, click, drag, timer tick or Back key reaches a handler
// below. Handlers that change a value never compute it on screen: they produce a new entry
// text and assign it to `Edit1` (SO2 page) or `edtSugar` (sugar page). The entry (TEdit) runs
// its validation cycle and calls `Edit1Validate` or `edtSugarValidate`. Those clamp the value
// (`CheckDosage`, `ApplySugarValue`), feed it to the core (dosage table, `TSugarCalc`) and
// write the formatted results, each with its explanation as tooltip, into the page's cells
// (`ShowDosage` into So2Page::cell, the six sugar results into SugarPage::result); the page
// then names the cells for screen readers. Texts come from the core's tables and the
// dictionary (orvelo::WindowText in src/text), never from the form's class name. The
// three flags `InCheck`, `InSugarCalc` and `InTap` stop the cycle from re-entering itself and
// keep a held arrow from adding a last single step. Exceptions never leave a handler: each
// handler boundary reports them through the error dialog seam and the state before the
// failing step stays.
//
// Each screen is a class of its own in screens/ (StartScreen, CalculatorScreen with So2Page and
// SugarPage, AboutScreen): it builds its controls from the widgets in widgets/, keeps typed
// pointers to them and sets its own texts (retranslate()); it has no behaviour. The form owns
// the screens, the actions and the timers, wires the screens' controls to the handlers below,
// and on a change of language asks every screen to set its texts again. The calculator pages'
// handlers live in calculator.cpp; the wiring, with the outside links as one table, in
// wiring.cpp.

#include "explain.h"
#include "extended.h"
#include "sugarcalc.h"

#include <QLocale>
#include <QWidget>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AboutScreen;
class CalculatorScreen;
class LogoAnimation;
class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QTimer;
class So2Page;
class SoftButton;
class StartScreen;
class SugarPage;
class SwipeRecognizer;
class TEdit;
class ToolIconButton;

class TfrmOrvelo : public QWidget {
    Q_OBJECT

public:
    // The locale decides the decimal separator of every number shown or parsed.
    explicit TfrmOrvelo(const QLocale& locale = QLocale(), QWidget* parent = nullptr);
    ~TfrmOrvelo() override;

    // Where a window being created learns the system language; asked once per window. No value
    // stands for a platform without a locale service. An empty function puts the system's back.
    using LanguageSource = std::function<std::optional<QString>()>;
    static void setLanguageSource(LanguageSource source);

    // Seams for tests and embedding.
    void setErrorDialog(std::function<void(const QString& message)> dialog);
    void setKeyboardVisibleQuery(std::function<bool()> query);

    bool inCheck() const { return InCheck; }
    bool inTap() const { return InTap; }
    bool inSugarCalc() const { return InSugarCalc; }
    const orvelo::TSugarCalc& sugarCalc() const { return *FsugarCalc; }
    char decimalSeparator() const { return m_separator; }

    // Opens "start", "so2", "sugar" or "about" as the user would reach it; false for other names.
    bool openScreen(const QString& name);

    // Handlers, named after their control and event.
    void FormKeyUp(int& key);
    void GestureDone(int gesture, bool& handled);

    orvelo::Extended CheckDosage(orvelo::Extended x);
    void ShowDosage(orvelo::Extended x);
    void Edit1Validate(QString& text);

    QString FormatSugarValue(orvelo::Extended x) const;
    void ApplySugarValue(int scaleIndex, const QString& text, QString& resultText, bool update);
    void edtSugarValidate(QString& text);
    void ComboBox1Change();

    void actStartExecute();
    void actAboutExecute();
    void actDosageSO2Execute();
    void actUpExecute();
    void actDownExecute();
    void actClearExecute();
    void actUpSugarExecute();
    void actDownSugarExecute();
    void actClearSugarExecute();

    void SpeedButton14MouseDown();
    void SpeedButton14MouseUp();
    void SpeedButton13MouseDown();
    void SpeedButton13MouseUp();
    void tmrUpTimer();
    void tmrDownTimer();

    void Rectangle19MouseEnter(QObject* sender);
    void Rectangle19MouseLeave(QObject* sender);
    void Rectangle35MouseDown(QObject* sender);
    void Rectangle35MouseUp(QObject* sender);

    void Rectangle15Click();

    // Outside links (wiring.cpp); the pages' links are a table there.
    void actMailExecute();
    void actCallExecute();

signals:
    // An entry's value was changed from what the user gave (clamped); screen readers are told.
    void valueAnnounced(QWidget* entry, const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void loadLang1();
    void SelectLanguage();
    void retranslateUi();

    void createActions();
    QAction* addAction(const char* name, const std::function<void()>& execute);
    QAction* addAction(const char* name, void (TfrmOrvelo::*execute)());
    void connectScreens();
    void connectLinks();
    void connectSoftButton(SoftButton* button, const std::function<void()>& click);
    void connectArrow(ToolIconButton* button, QAction* action, bool up);

    void showStart();
    void showPage(QWidget* page);
    void setBevelDirection(QObject* sender, int direction);
    orvelo::Extended parseEntry(const TEdit* edit) const;
    QString formatGeneral(orvelo::Extended x) const;

    // Runs a handler at an event boundary: an exception is reported, never passed on.
    bool guarded(const std::function<void()>& handler);
    void reportError(const std::exception& error);
    // Lets go of a held arrow as its release would, without a step.
    void endHold();
    // Screen readers are told an entry's clamped value.
    void announceValue(TEdit* entry, const QString& text);
    // Up, Down, Page Up and Page Down in an entry; true when the key was one of them.
    bool entryStepKey(TEdit* entry, const QKeyEvent* event);
    void stepHeld(int direction);            // one held-arrow step on the active page
    void stepDosage(orvelo::Extended delta); // an SO2 arrow step, announced when kept at a bound

    bool InCheck = false;
    bool InTap = false;
    bool InSugarCalc = false;
    std::unique_ptr<orvelo::TSugarCalc> FsugarCalc;

    char m_separator;
    std::optional<QString> m_systemLanguage; // read once, before any text is shown
    QString m_installedLanguage;             // the dictionary this window installed, if any
    std::function<void(const QString&)> m_errorDialog;
    std::function<bool()> m_keyboardVisible;
    bool m_escapePressed = false;
    int m_heldKey = 0; // the Up or Down key holding an entry's stepping, 0 when none

    // Screens and navigation.
    StartScreen* layMain = nullptr;
    QStackedWidget* TabControl1 = nullptr;
    CalculatorScreen* TabItem1 = nullptr;
    AboutScreen* TabItem999 = nullptr;
    QTabWidget* TabControl3 = nullptr; // the calculator's pages
    So2Page* TabItem31 = nullptr;
    SugarPage* TabItem32 = nullptr;
    LogoAnimation* FloatAnimation1 = nullptr;
    SwipeRecognizer* GestureManager1 = nullptr;

    // The entries and the selector the handlers read and write.
    TEdit* Edit1 = nullptr;
    TEdit* edtSugar = nullptr;
    QComboBox* ComboBox1 = nullptr;

    QAction* actStart = nullptr;
    QAction* actAbout = nullptr;
    QAction* actDosageSO2 = nullptr;
    QAction* actUp = nullptr;
    QAction* actDown = nullptr;
    QAction* actClear = nullptr;
    QAction* actUpSugar = nullptr;
    QAction* actDownSugar = nullptr;
    QAction* actClearSugar = nullptr;

    QTimer* tmrUp = nullptr;
    QTimer* tmrDown = nullptr;
    std::vector<ToolIconButton*> m_arrows; // the four stepping arrows, for endHold()

    // A dosage or result cell's value and its tooltip saying how the value is made; the
    // explanations are kept so the tooltips follow a change of language.
    void showCell(QLabel* cell, const QString& text, const orvelo::Explanation& explanation);
    void retranslateCellTips();
    std::map<QLabel*, orvelo::Explanation> m_cellExplanations;
};

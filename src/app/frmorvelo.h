#pragma once

// The program's one window and every handler of its behaviour.
//
// Flow from input to display: a key, click, drag, timer tick or Back key reaches a handler
// below. Handlers that change a value never compute it on screen: they assign a new entry text
// to `Edit1` (SO2 page) or `edtSugar` (sugar page), whose validation cycle calls
// `Edit1Validate` or `edtSugarValidate`. Those clamp the value (`CheckDosage`,
// `ApplySugarValue`), feed it to the core (`TSugarCalc` for the must) and hand it to the page
// (`ShowDosage` to So2Page::showDosage, the must to SugarPage::showResults), which writes each
// cell with its explanation as tooltip and names the cells for screen readers. The flags
// `InCheck`, `InSugarCalc` and `InTap` stop the cycle from re-entering itself and keep a held
// arrow from adding a last single step. Exceptions never leave a handler: each handler
// boundary reports them through the error dialog seam, and the state before the failing step
// stays.
//
// Each screen is a class in screens/ that builds its controls and sets its own texts. The form
// owns the screens, the actions and the timers, wires the controls to the handlers below
// (wiring.cpp; the calculator pages' handlers are in calculator.cpp) and on a change of
// language asks every screen to set its texts again. ArrowHold keeps the press-and-hold state
// of the arrows and the entries' step keys; ShopLinks opens the shop's pages.

#include "extended.h"
#include "sugarcalc.h"

#include <QLocale>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class AboutScreen;
class ArrowHold;
class CalculatorScreen;
class LogoAnimation;
class QAction;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QTimer;
class So2Page;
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

    // The About screen's mail and call buttons (wiring.cpp).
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
    void connectSoftButtons();
    void connectArrow(ToolIconButton* button, QAction* action, bool up);

    void showStart();
    void showPage(QWidget* page);
    orvelo::Extended parseEntry(const TEdit* edit) const;
    QString formatGeneral(orvelo::Extended x) const;

    // Runs a handler at an event boundary: an exception is reported, never passed on.
    bool guarded(const std::function<void()>& handler);
    void reportError(const std::exception& error);
    // Screen readers are told an entry's clamped value.
    void announceValue(TEdit* entry, const QString& text);
    void stepHeld(int direction);            // one held-arrow step on the active page
    void stepDosage(orvelo::Extended delta); // an SO2 arrow step, announced when kept at a bound
    void stepMust(orvelo::Extended delta);   // a sugar arrow step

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
    QAction* actMail = nullptr;
    QAction* actCall = nullptr;

    QTimer* tmrUp = nullptr;
    QTimer* tmrDown = nullptr;
    ArrowHold* m_hold = nullptr; // the arrows' and keys' press-and-hold
};

#pragma once

// The program's one window: navigation, language, the error dialog, the press-and-hold and the
// handlers of those, named after their control and event.
//
// Flow from input to display: a click, key, timer tick or swipe reaches a handler through an
// action or a signal, always through the window's error boundary (`guarded`). Navigation, the
// Back key, swipes and the repeat timers are the window's; everything else belongs to the page
// the control is on. Every calculator page (screens/calculatorpage.h) is made of rows
// (screens/quantityrow.h), each an entry with its arrows over the core's rule table, and owns
// its rows, handlers, re-entrancy flags and what it shows. A handler that changes a value
// assigns a new text to a row's entry, whose validation cycle confirms it: on the SO2 page
// `Edit1Validate` (the row's confirmation, then the grid), on the sugar page `edtSugarValidate`
// (`ApplySugarValue`, which feeds the converter), on the batch pages ("SO₂ for my wine", "From
// must to wine") each row's own confirmation, after which the page shows its results and
// writes that one value to the stored ones. The pages show each cell as the core made it, with
// its explanation as tooltip and its name for screen readers. `InCheck` and `InSugarCalc` (the
// pages') stop the cycle from re-entering itself; `InTap` (the window's, kept by ArrowHold)
// keeps a held arrow from adding a last single step. Exceptions never leave a handler: each
// event boundary reports them through the error dialog, the state before the failing step
// stays, and the entry of the page shown that failed to read gets the focus back.
// FormDescription makes the window's parts, the calculator and book screens only when first
// wanted; the window binds its own handlers and hands every page the same PageContext
// (separator, error boundary, the hold, where values are kept), and knows no page's kind.
// ArrowHold owns the repeat timers and the hold, WindowKeys brings the Back key here from any
// control, and ShopLinks hands the shop's addresses to the shell.

#include "app/formdescription.h"
#include "app/screens/pagecontext.h"
#include "app/windowlanguage.h"
#include "core/sugarcalc.h"

#include <QLocale>
#include <QWidget>

#include <exception>
#include <functional>
#include <utility>

class BookScreen;
class CalculatorPage;
class CalculatorScreen;
class ShopLinks;
class TEdit;

class TfrmOrvelo : public QWidget, private FormDescription {
    Q_OBJECT

public:
    // The locale decides the decimal separator of every number shown or parsed.
    explicit TfrmOrvelo(const QLocale& locale = QLocale(), QWidget* parent = nullptr);

    // Where a window being created learns the system language (a test seam).
    using LanguageSource = WindowLanguage::Source;
    static void setLanguageSource(LanguageSource source) { WindowLanguage::setSource(source); }

    // Seams for tests and embedding.
    void setErrorDialog(std::function<void(const QString& message)> dialog) {
        m_errorDialog = std::move(dialog);
    }
    void setKeyboardVisibleQuery(std::function<bool()> query) {
        m_keyboardVisible = std::move(query);
    }

    // The calculator and the book screens are made when first wanted: by navigation, by
    // openScreen, or asked for here; then wired, in the language installed and at the window's
    // scale, hidden until navigation shows them.
    CalculatorScreen* ensureCalculatorScreen();
    BookScreen* ensureBookScreen();

    // The pages' re-entrancy flags (clear while the calculator is not made) and the must, as
    // the pages hold them.
    bool inCheck() const;
    bool inTap() const { return InTap; }
    bool inSugarCalc() const;
    const orvelo::TSugarCalc& sugarCalc();
    char decimalSeparator() const { return m_separator; }

    // Opens "start", "so2", "sugar", "so2-wine", "must-wine" "about" or "book" as the user would
    // reach it; false for other names.
    bool openScreen(const QString& name);

    // Handlers, named after their control and event.
    void FormKeyUp(int& key);
    void GestureDone(int gesture, bool& handled);
    void Rectangle15Click();
    void actStartExecute();
    void actAboutExecute();
    void actDosageSO2Execute();
    void actBookExecute();
    void tmrUpTimer();
    void tmrDownTimer();

protected:
    void changeEvent(QEvent* event) override;

private:
    void bindControls();
    PageContext pageContext();
    void bindCalculator();
    void bindBook();
    void scaleLikeWindow(QWidget* screen); // a screen made after the window was scaled
    void FormCreate();
    void showStart();
    void showPage(QWidget* page);
    void stepHeld(int direction); // one held-arrow step on the page of the current tab

    // Runs a handler at an event boundary: an exception is reported, never passed on.
    void guarded(const std::function<void()>& handler);
    void reportError(const std::exception& error);
    // A slot that runs `handler` where the window reports what fails.
    std::function<void()> slot(void (TfrmOrvelo::*handler)());
    CalculatorPage* shownPage() const; // the calculator page shown, if one is
    // The page shown may be left: nothing typed on it fails to read (what fails is reported).
    bool pageLetsGo();
    TEdit* shownEntry() const; // its entry in use

    bool InTap = false;
    WindowLanguage Lang1; // installs the dictionary before the parts are made, as a form loads it

    char m_separator;
    ShopLinks* m_links = nullptr;
    std::function<void(const QString&)> m_errorDialog;
    std::function<bool()> m_keyboardVisible;
};

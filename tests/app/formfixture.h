#pragma once

// A shown window with its error dialog and keyboard query replaced, and short ways to reach
// its controls and to type into its entries as a user would.

#include "app/bookplace.h"
#include "app/frmorvelo.h"
#include "app/pagesettings.h"
#include "app/widgets/tooliconbutton.h"
#include "app/widgets/validatingedit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

// Watches for the real modal error dialog, notes its text and closes it with Return after
// holdMs, longer than a repeat tick, so timers get their chance to tick inside its event loop.
class ModalDialogs : public QObject {
public:
    explicit ModalDialogs(int holdMs = 400) : m_holdMs(holdMs) { qApp->installEventFilter(this); }
    ~ModalDialogs() override { qApp->removeEventFilter(this); }

    QStringList shown;
    int open = 0;                                 // dialogs shown and not yet closed
    std::function<void(const QString&)> recorded; // the fixture's error list
    std::function<void()> whenShown;              // runs as the dialog shows

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::Show)
            return false;
        shown << box->text();
        ++open;
        if (recorded)
            recorded(box->text());
        if (whenShown)
            whenShown();
        QTimer::singleShot(m_holdMs, box, [this, box] {
            QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
            QTest::keyClick(box, Qt::Key_Return);
            --open;
            // The desktop gives the window back its activation; the offscreen platform does not.
            if (owner)
                QApplication::setActiveWindow(owner);
        });
        return false;
    }

private:
    int m_holdMs;
};

struct FormFixture {
    enum Dialogs { RecordedErrors, RealDialog };
    // The window makes the calculator and book screens when they are first wanted. Most tests
    // find their controls by name at once, so the fixture has the window make them before it
    // shows; AsStarted leaves the window as the program starts it.
    enum Screens { AllMade, AsStarted };

    // With RealDialog the window shows its own modal dialog, held open for holdMs; its texts
    // land in errors all the same.
    explicit FormFixture(const QLocale& locale = QLocale::c(), Dialogs mode = RecordedErrors,
                         int holdMs = 400)
        : FormFixture(AllMade, locale, mode, holdMs) {}

    explicit FormFixture(Screens screens, const QLocale& locale = QLocale::c(),
                         Dialogs mode = RecordedErrors, int holdMs = 400)
        : form(std::make_unique<TfrmOrvelo>(locale)) {
        if (screens == AllMade) {
            form->ensureCalculatorScreen();
            form->ensureBookScreen();
        }
        if (mode == RecordedErrors) {
            form->setErrorDialog([this](const QString& message) { errors << message; });
        } else {
            dialogs = std::make_unique<ModalDialogs>(holdMs);
            dialogs->recorded = [this](const QString& message) {
                errors << message;
            };
        }
        form->setKeyboardVisibleQuery([this] { return keyboardVisible; });
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("window not active; focus tests may fail");
    }

    ~FormFixture() {
        if (settings)
            PageSettings::setSource({});
        if (book)
            BookPlace::setSource({});
    }

    // The same for the cellar book: a new, empty book file of this window's own, never the
    // user's book, unless the test points the window at a book itself.
    static std::unique_ptr<QTemporaryDir> bookApart() {
        if (BookPlace::hasSource())
            return nullptr;
        auto folder = std::make_unique<QTemporaryDir>();
        const QString file = folder->filePath(QStringLiteral("cellar-book.orvelo"));
        BookPlace::setSource([file] { return file; });
        return folder;
    }
    QString bookPath() const { return BookPlace::path(); }

    // Unless the test keeps its own, the window's stored values go to a file of this window's
    // own, never the user's configuration, and each window starts without any.
    static std::unique_ptr<QTemporaryDir> storedValuesApart() {
        if (PageSettings::hasSource())
            return nullptr;
        auto folder = std::make_unique<QTemporaryDir>();
        const QString file = folder->filePath(QStringLiteral("orvelo.ini"));
        PageSettings::setSource(
            [file] { return std::make_unique<QSettings>(file, QSettings::IniFormat); });
        return folder;
    }

    template <class T> T* find(const char* name) const {
        T* child = form->findChild<T*>(QString::fromLatin1(name));
        if (!child)
            qFatal("no control %s", name);
        return child;
    }
    TEdit* edit(const char* name) const { return find<TEdit>(name); }
    QString text(const char* name) const { return find<QLabel>(name)->text(); }
    ToolIconButton* button(const char* name) const { return find<ToolIconButton>(name); }
    void trigger(const char* action) const { find<QAction>(action)->trigger(); }
    QTabWidget* pages() const { return find<QTabWidget>("TabControl3"); }
    QComboBox* scales() const { return find<QComboBox>("ComboBox1"); }

    void openSo2Page() const { trigger("actDosageSO2"); }
    void openSugarPage(int scale = 0) const {
        trigger("actDosageSO2");
        pages()->setCurrentWidget(find<QWidget>("TabItem32"));
        scales()->setCurrentIndex(scale);
    }

    // Opens the page of the entry "Edit1" (SO2) or "edtSugar" (sugar, on Brix) and returns it.
    TEdit* openEntry(const QString& name) const {
        if (name == QLatin1String("Edit1"))
            openSo2Page();
        else
            openSugarPage();
        return edit(name.toLatin1().constData());
    }

    // Replaces the entry's text by typing, without confirming.
    static void retype(TEdit* entry, const QString& typed) {
        entry->setFocus(Qt::MouseFocusReason);
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, typed);
    }
    static void typeAndReturn(TEdit* entry, const QString& typed) {
        retype(entry, typed);
        QTest::keyClick(entry, Qt::Key_Return);
    }
    static void typeAndLeave(TEdit* entry, const QString& typed) {
        retype(entry, typed);
        entry->clearFocus();
    }

    // The mouse as the window system delivers it: through the window, so that a modal dialog
    // blocks it and the window decides which control gets it. Positions are the control's.
    static QPoint inWindow(QWidget* control, QPoint pos) {
        return control->mapTo(control->window(), pos.isNull() ? control->rect().center() : pos);
    }
    static void press(QWidget* control, QPoint pos = {}) {
        QTest::mousePress(control->window()->windowHandle(), Qt::LeftButton, {},
                          inWindow(control, pos));
    }
    static void release(QWidget* control, QPoint pos = {}) {
        QTest::mouseRelease(control->window()->windowHandle(), Qt::LeftButton, {},
                            inWindow(control, pos));
    }
    static void move(QWidget* control, QPoint pos) {
        QTest::mouseMove(control->window()->windowHandle(), inWindow(control, pos));
    }
    static void click(QWidget* control, QPoint pos = {}) {
        press(control, pos);
        release(control, pos);
    }

    bool flagsClear() const { return !form->inCheck() && !form->inTap() && !form->inSugarCalc(); }

    // The stored values' folder, unless the test has its own; made before the window.
    std::unique_ptr<QTemporaryDir> settings = storedValuesApart();
    std::unique_ptr<QTemporaryDir> book = bookApart();
    std::unique_ptr<TfrmOrvelo> form;
    std::unique_ptr<ModalDialogs> dialogs; // with RealDialog only
    QStringList errors;
    bool keyboardVisible = false;
};

// Both decimal separators a user's system may give.
inline const QLocale Point = QLocale::c();
inline const QLocale Comma(QLocale::Polish, QLocale::Poland);

// The language the next window takes, as if the system had said so.
inline void useLanguage(const QString& code) {
    TfrmOrvelo::setLanguageSource([code] { return std::optional<QString>(code); });
}

// The stored values the next page reads and writes, in a file of the test's own.
inline void useStoredValuesIn(const QString& file) {
    PageSettings::setSource(
        [file] { return std::make_unique<QSettings>(file, QSettings::IniFormat); });
}

// Chooses an item of a list with the keyboard: Home, then Down as often as needed.
inline void choose(QComboBox* box, int index) {
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

// Opens a calculator page by clicking its tab, as a user does.
template <typename Page> Page* openTab(FormFixture& f, const char* name) {
    f.openSo2Page();
    QTabBar* bar = f.pages()->tabBar();
    auto* page = f.find<Page>(name);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(f.pages()->indexOf(page)).center());
    if (f.pages()->currentWidget() != page)
        qFatal("the tab did not open the page");
    return page;
}

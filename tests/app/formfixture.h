#pragma once

// A shown window with its error dialog and keyboard query replaced, and short ways to reach
// its controls and to type into its entries as a user would.

#include "frmorvelo.h"
#include "tooliconbutton.h"
#include "validatingedit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

struct FormFixture {
    explicit FormFixture(const QLocale& locale = QLocale::c())
        : form(std::make_unique<TfrmOrvelo>(locale)) {
        form->setErrorDialog([this](const QString& message) { errors << message; });
        form->setKeyboardVisibleQuery([this] { return keyboardVisible; });
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("window not active; focus tests may fail");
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

    bool flagsClear() const { return !form->inCheck() && !form->inTap() && !form->inSugarCalc(); }

    std::unique_ptr<TfrmOrvelo> form;
    QStringList errors;
    bool keyboardVisible = false;
};

#include "validatingedit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <stdexcept>

// An entry in a shown window whose validate handler records what it received.
class EditFixture {
public:
    EditFixture() : edit(&window) {
        edit.setFilterChar(QStringLiteral("0123456789"));
        edit.setOnValidate([this](QString& text) {
            received << text;
            if (reaction)
                reaction(text);
        });
        edit.setOnError([this](const std::exception& error) { errors << error.what(); });
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active; focus tests may fail");
    }

    void type(const QString& typed) {
        edit.setFocus(Qt::MouseFocusReason);
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, typed);
    }

    QWidget window;
    TEdit edit;
    QStringList received;
    QStringList errors;
    std::function<void(QString&)> reaction;
};

class TestValidatingEdit : public QObject {
    Q_OBJECT

private slots:
    void programTextIsFilteredThenValidated_data();
    void programTextIsFilteredThenValidated();
    void equalTextDoesNothing();
    void equalTypedTextIsConfirmedByTheAssignment();
    void handlerResultIsShown();
    void nestedAssignmentShowsAtOnceWithoutValidation();
    void typingKeepsOnlyAllowedCharacters();
    void pastedTextIsFiltered();
    void typedTextIsValidatedOnConfirm_data();
    void typedTextIsValidatedOnConfirm();
    void unchangedTypedTextIsNotValidatedAgain();
    void failingHandlerOnProgramPathPropagatesAndKeepsText();
    void failingHandlerOnConfirmIsReportedAndKeepsTypedText();
    void keepsTheHeightItIsGiven();
};

void TestValidatingEdit::programTextIsFilteredThenValidated_data() {
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<QString>("validated");
    QTest::newRow("digits only") << "123"
                                 << "123";
    QTest::newRow("letters dropped") << "1a2b"
                                     << "12";
    QTest::newRow("separator dropped") << "1.5"
                                       << "15";
    QTest::newRow("nothing left") << "abc"
                                  << "";
}

void TestValidatingEdit::programTextIsFilteredThenValidated() {
    QFETCH(QString, assigned);
    QFETCH(QString, validated);
    EditFixture f;
    f.edit.setText(assigned);
    QCOMPARE(f.received, QStringList{validated});
    QCOMPARE(f.edit.text(), validated);
}

void TestValidatingEdit::equalTextDoesNothing() {
    EditFixture f;
    f.edit.setText(QStringLiteral("30"));
    f.received.clear();
    f.edit.setText(QStringLiteral("30"));
    QVERIFY(f.received.isEmpty());
}

void TestValidatingEdit::equalTypedTextIsConfirmedByTheAssignment() {
    // The shown text was typed, not validated: a program assignment of the same text is the
    // first the handler hears of it, so it must run.
    EditFixture f;
    f.edit.setText(QStringLiteral("30"));
    f.type(QStringLiteral("7"));
    f.received.clear();
    f.edit.setText(QStringLiteral("7"));
    QCOMPARE(f.received, QStringList{QStringLiteral("7")});
    f.edit.setText(QStringLiteral("7")); // now confirmed: equal again does nothing
    QCOMPARE(f.received.size(), 1);
}

void TestValidatingEdit::handlerResultIsShown() {
    EditFixture f;
    f.reaction = [](QString& text) {
        text = QStringLiteral("400");
    };
    f.edit.setText(QStringLiteral("500"));
    QCOMPARE(f.edit.text(), QStringLiteral("400"));
}

void TestValidatingEdit::nestedAssignmentShowsAtOnceWithoutValidation() {
    EditFixture f;
    QString shownInside;
    f.reaction = [&](QString& text) {
        f.edit.setText(QStringLiteral("1"));
        shownInside = f.edit.text();
        text = QStringLiteral("7");
    };
    f.edit.setText(QStringLiteral("0"));
    QCOMPARE(shownInside, QStringLiteral("1"));
    QCOMPARE(f.received, QStringList{QStringLiteral("0")}); // the nested "1" was not validated
    QCOMPARE(f.edit.text(), QStringLiteral("7"));
    QVERIFY(!f.edit.isValidating());
}

void TestValidatingEdit::typingKeepsOnlyAllowedCharacters() {
    EditFixture f;
    f.type(QStringLiteral("4a0-.5"));
    QCOMPARE(f.edit.text(), QStringLiteral("405"));
    QVERIFY(f.received.isEmpty()); // typing alone confirms nothing
}

void TestValidatingEdit::pastedTextIsFiltered() {
    EditFixture f;
    f.type(QString());
    QApplication::clipboard()->setText(QStringLiteral("1 2x3"));
    f.edit.paste();
    QCOMPARE(f.edit.text(), QStringLiteral("123"));
}

void TestValidatingEdit::typedTextIsValidatedOnConfirm_data() {
    QTest::addColumn<bool>("byReturn");
    QTest::newRow("Return") << true;
    QTest::newRow("leaving the field") << false;
}

void TestValidatingEdit::typedTextIsValidatedOnConfirm() {
    QFETCH(bool, byReturn);
    EditFixture f;
    f.reaction = [](QString& text) {
        text = text + QStringLiteral("0");
    };
    f.type(QStringLiteral("12"));
    if (byReturn)
        QTest::keyClick(&f.edit, Qt::Key_Return);
    else
        f.edit.clearFocus();
    QCOMPARE(f.received, QStringList{QStringLiteral("12")});
    QCOMPARE(f.edit.text(), QStringLiteral("120"));
    QVERIFY(!f.edit.hasFocus()); // Return leaves the field too
}

void TestValidatingEdit::unchangedTypedTextIsNotValidatedAgain() {
    EditFixture f;
    f.type(QStringLiteral("12"));
    QTest::keyClick(&f.edit, Qt::Key_Return);
    f.edit.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&f.edit, Qt::Key_Return);
    f.edit.clearFocus();
    QCOMPARE(f.received, QStringList{QStringLiteral("12")});
}

void TestValidatingEdit::failingHandlerOnProgramPathPropagatesAndKeepsText() {
    EditFixture f;
    f.edit.setText(QStringLiteral("30"));
    f.reaction = [](QString&) {
        throw std::runtime_error("bad");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, f.edit.setText(QStringLiteral("31")));
    QCOMPARE(f.edit.text(), QStringLiteral("30"));
    QVERIFY(!f.edit.isValidating());
    QVERIFY(f.errors.isEmpty()); // the caller reports it
}

void TestValidatingEdit::failingHandlerOnConfirmIsReportedAndKeepsTypedText() {
    EditFixture f;
    f.reaction = [](QString&) {
        throw std::runtime_error("bad");
    };
    f.type(QStringLiteral("15"));
    QTest::keyClick(&f.edit, Qt::Key_Return);
    QCOMPARE(f.errors, QStringList{QStringLiteral("bad")});
    QCOMPARE(f.edit.text(), QStringLiteral("15"));
    QVERIFY(f.edit.hasFocus()); // a refused text keeps the user in the field
    QVERIFY(!f.edit.isValidating());
}

void TestValidatingEdit::keepsTheHeightItIsGiven() {
    EditFixture f;
    f.edit.setFixedHeight(50);
    f.window.adjustSize();
    QCOMPARE(f.edit.height(), 50);
}

QTEST_MAIN(TestValidatingEdit)
#include "tst_validatingedit.moc"

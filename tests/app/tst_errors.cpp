#include "formfixture.h"

#include "scales.h"

// Text that does not parse: the dialog seam gets the message, the state before stays, and the
// re-entrancy flags are clear afterwards.
class TestErrors : public QObject {
    Q_OBJECT

private slots:
    void refusedSugarEntry_data();
    void refusedSugarEntry();
    void emptySo2EntryWithAnArrow_data();
    void emptySo2EntryWithAnArrow();
    void emptySugarEntryWithAnArrow();
    void failingTickStopsTheTimer();
    void defaultDialogAppendsThePeriod();
};

void TestErrors::refusedSugarEntry_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    const QLocale comma(QLocale::Polish, QLocale::Poland);
    const QLocale point = QLocale::c();
    QTest::newRow("point on a decimal-comma locale") << comma << "1.5" << true;
    QTest::newRow("two separators") << point << "1..5" << true;
    QTest::newRow("a lone separator") << point << "." << true;
    QTest::newRow("separators of both kinds") << point << "1,5" << true;
    QTest::newRow("two separators, field left") << point << "2..0" << false;
}

void TestErrors::refusedSugarEntry() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    FormFixture f(locale);
    f.openSugarPage(orvelo::Brix);
    const QString before = f.text("txtBrix");
    TEdit* entry = f.edit("edtSugar");
    if (byReturn)
        FormFixture::typeAndReturn(entry, typed);
    else
        FormFixture::typeAndLeave(entry, typed);

    QCOMPARE(f.errors,
             QStringList{QStringLiteral("'%1' is not a valid floating point value.").arg(typed)});
    QCOMPARE(entry->text(), typed); // kept as typed, for the user to correct
    QCOMPARE(f.text("txtBrix"), before);
    QCOMPARE(double(f.form->sugarCalc().Brix()), 20.0);
    QVERIFY(f.flagsClear());

    // Corrected, it goes through.
    FormFixture::typeAndReturn(entry, QStringLiteral("15"));
    QCOMPARE(f.errors.size(), 1);
    QCOMPARE(double(f.form->sugarCalc().Brix()), 15.0);
}

void TestErrors::emptySo2EntryWithAnArrow_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("up") << "SpeedButton8";
    QTest::newRow("down") << "SpeedButton7";
}

void TestErrors::emptySo2EntryWithAnArrow() {
    QFETCH(QString, button);
    FormFixture f;
    f.openSo2Page();
    TEdit* entry = f.edit("Edit1");
    FormFixture::retype(entry, QString()); // emptied, not confirmed
    QTest::mouseClick(f.button(button.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(f.errors, QStringList{QStringLiteral("'' is not a valid floating point value.")});
    QCOMPARE(entry->text(), QString());
    QCOMPARE(f.text("Text1"), QStringLiteral("5.37 g"));
    QVERIFY(f.flagsClear());
}

void TestErrors::emptySugarEntryWithAnArrow() {
    FormFixture f;
    f.openSugarPage(orvelo::Oechsle);
    FormFixture::retype(f.edit("edtSugar"), QString());
    QTest::mouseClick(f.button("SpeedButton14"), Qt::LeftButton);
    QCOMPARE(f.errors, QStringList{QStringLiteral("'' is not a valid floating point value.")});
    QCOMPARE(f.text("txtOE"), QStringLiteral("83 °Oe"));
    QVERIFY(f.flagsClear());
}

void TestErrors::failingTickStopsTheTimer() {
    FormFixture f;
    f.openSo2Page();
    FormFixture::retype(f.edit("Edit1"), QString());
    ToolIconButton* up = f.button("SpeedButton8");
    QTest::mousePress(up, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(f.errors.size(), 1, 1000);
    QVERIFY(!f.find<QTimer>("tmrUp")->isActive()); // still held, but no repeated dialogs
    QTest::qWait(300);
    QCOMPARE(f.errors.size(), 1);
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(f.text("Text1"), QStringLiteral("5.37 g"));
    QVERIFY(f.flagsClear());
}

void TestErrors::defaultDialogAppendsThePeriod() {
    // The real dialog, closed as soon as it shows.
    TfrmOrvelo form{QLocale::c()};
    form.show();
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            box->accept();
        }
    });
    form.findChild<QAction*>(QStringLiteral("actDosageSO2"))->trigger();
    auto* entry = form.findChild<TEdit*>(QStringLiteral("Edit1"));
    entry->setFocus();
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_Backspace);
    form.findChild<QAction*>(QStringLiteral("actUp"))->trigger();
    QCOMPARE(shown, QStringLiteral("'' is not a valid floating point value."));
}

QTEST_MAIN(TestErrors)
#include "tst_errors.moc"

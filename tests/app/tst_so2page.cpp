/*
 * Drives the entry field Edit1 through typing, actions and button clicks, and reads the results
 * back from the grid labels Text1 to Text18. Table-driven tests take their rows from the matching
 * _data slot, put the entry into a known state, act on it once, then compare entry text and grid.
 * The expected amounts are proportional to the entry: Text1 is 0.179 g and Text8 is 0.667 ml per
 * unit, rounded to two decimals.
 */
#include "formfixture.h"

// Grid texts, row by row: mass, volume, cation (Text1 … Text18).
static QStringList gridTexts(const FormFixture& f) {
    QStringList texts;
    // Text1 to Text3 form the first row, so Text8 is the volume of the third. The byte array from
    // toLatin1 lives until the end of the statement, long enough for the call that reads its
    // pointer.
    for (int i = 1; i <= 18; ++i)
        texts << f.text(QStringLiteral("Text%1").arg(i).toLatin1().constData());
    return texts;
}

// The class has no fields: each test builds its own FormFixture, so a value entered in one test is
// not the starting point of the next.
class TestSo2Page : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsTheGridFor30();
    void startUpShowsCommaOnADecimalCommaLocale();
    // Qt Test pairs a _data slot with its test by name and runs the test once per row; renaming
    // one without the other breaks the pairing.
    void confirmedEntryIsClamped_data();
    void confirmedEntryIsClamped();
    void singleSteps_data();
    void singleSteps();
    void clearAtTheDefaultDoesNothing();
    void clearFromAnotherValueGoesBackTo30();
    void buttonsApplyATypedTextTheyWouldSet_data();
    void buttonsApplyATypedTextTheyWouldSet();
};

void TestSo2Page::startUpShowsTheGridFor30() {
    FormFixture f;
    QCOMPARE(f.edit("Edit1")->text(), QStringLiteral("30"));
    // x = 30 times each agent's factor, two decimals; the solids show fixed dashes.
    const QStringList expected{"5.37 g",    "------",   "18.75 ppm", "7.14 g",    "-------",
                               "25.83 ppm", "23.70 g",  "20.01 ml",  "14.46 ppm", "21.96 g",
                               "20.01 ml",  "8.40 ppm", "9.60 g",    "7.50 ml",   "8.40 ppm",
                               "6.60 g",    "4.80 ml",  "8.40 ppm"};
    QCOMPARE(gridTexts(f), expected);
    QVERIFY(f.flagsClear());
}

void TestSo2Page::startUpShowsCommaOnADecimalCommaLocale() {
    FormFixture f(QLocale(QLocale::Polish, QLocale::Poland));
    // The same amounts as in the grid for 30, with only the decimal separator changed.
    QCOMPARE(f.text("Text1"), QStringLiteral("5,37 g"));
    QCOMPARE(f.text("Text8"), QStringLiteral("20,01 ml"));
}

void TestSo2Page::confirmedEntryIsClamped_data() {
    QTest::addColumn<QString>("typed");
    // Chooses how the entry is confirmed: true presses Return, false leaves the field. Both ways
    // must clamp alike.
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("row1Mass");
    QTest::addColumn<QString>("row3Volume");

    // The entry starts at 100 (17.90 g), so every row shows a recomputed grid.
    QTest::newRow("zero raised to 1") << "0" << true << "1"
                                      << "0.18 g"
                                      << "0.67 ml";
    QTest::newRow("500 lowered to 400") << "500" << true << "400"
                                        << "71.60 g"
                                        << "266.80 ml";
    // A value within 1 to 400 keeps its text as typed; only the number behind it counts, so 030
    // gives 30 x 0.179 = 5.37 g.
    QTest::newRow("leading zero kept") << "030" << true << "030"
                                       << "5.37 g"
                                       << "20.01 ml";
    // Twenty nines exceed even an unsigned 64-bit integer, so the upper limit must hold for digits
    // that no built-in integer of that width can take.
    QTest::newRow("twenty nines") << QString(20, QLatin1Char('9')) << true << "400"
                                  << "71.60 g"
                                  << "266.80 ml";
    // The x is dropped while the digits around it stay, leaving 40: 40 x 0.179 = 7.16 g.
    QTest::newRow("letters never arrive") << "4x0" << true << "40"
                                          << "7.16 g"
                                          << "26.68 ml";
    // An empty entry counts as below the range and becomes 1, not the default of 30.
    QTest::newRow("emptied and Return") << "" << true << "1"
                                        << "0.18 g"
                                        << "0.67 ml";
    QTest::newRow("emptied and left") << "" << false << "1"
                                      << "0.18 g"
                                      << "0.67 ml";
    QTest::newRow("500 and left") << "500" << false << "400"
                                  << "71.60 g"
                                  << "266.80 ml";
}

void TestSo2Page::confirmedEntryIsClamped() {
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(QString, shown);
    QFETCH(QString, row1Mass);
    QFETCH(QString, row3Volume);
    FormFixture f;
    f.openSo2Page();
    TEdit* entry = f.edit("Edit1");
    FormFixture::typeAndReturn(entry, QStringLiteral("100"));
    // Proves that the grid has left its start-up values before the text under test is typed.
    QCOMPARE(f.text("Text1"), QStringLiteral("17.90 g"));

    if (byReturn)
        FormFixture::typeAndReturn(entry, typed);
    else
        FormFixture::typeAndLeave(entry, typed);
    QCOMPARE(entry->text(), shown);
    QCOMPARE(f.text("Text1"), row1Mass);
    QCOMPARE(f.text("Text8"), row3Volume);
    QVERIFY(f.errors.isEmpty());
    QVERIFY(f.flagsClear());
}

void TestSo2Page::singleSteps_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("row1Mass");
    QTest::newRow("up from 30") << "30"
                                << "actUp"
                                << "31"
                                << "5.55 g";
    QTest::newRow("down from 30") << "30"
                                  << "actDown"
                                  << "29"
                                  << "5.19 g";
    // At either limit the step changes nothing: 400 x 0.179 stays 71.60 g, and the entry neither
    // wraps round nor passes the limit.
    QTest::newRow("up at 400 stays") << "400"
                                     << "actUp"
                                     << "400"
                                     << "71.60 g";
    QTest::newRow("down at 1 stays") << "1"
                                     << "actDown"
                                     << "1"
                                     << "0.18 g";
    // A step writes the number afresh, so the leading zero that confirming keeps is gone: 030
    // becomes 31.
    QTest::newRow("up from a leading zero") << "030"
                                            << "actUp"
                                            << "31"
                                            << "5.55 g";
}

void TestSo2Page::singleSteps() {
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QString, shown);
    QFETCH(QString, row1Mass);
    FormFixture f;
    f.openSo2Page();
    FormFixture::typeAndReturn(f.edit("Edit1"), start);
    // Fires the action by name, without going through a button.
    f.trigger(action.toLatin1().constData());
    QCOMPARE(f.edit("Edit1")->text(), shown);
    QCOMPARE(f.text("Text1"), row1Mass);
    QVERIFY(f.flagsClear());
}

void TestSo2Page::clearAtTheDefaultDoesNothing() {
    FormFixture f;
    f.openSo2Page();
    // A grid text the program did not write shows whether anything was recomputed.
    f.find<QLabel>("Text1")->setText(QStringLiteral("untouched"));
    f.trigger("actClear");
    QCOMPARE(f.edit("Edit1")->text(), QStringLiteral("30"));
    // The marker survives only if clearing at 30 leaves this label alone; a recomputed grid would
    // put 5.37 g here.
    QCOMPARE(f.text("Text1"), QStringLiteral("untouched"));
}

void TestSo2Page::clearFromAnotherValueGoesBackTo30() {
    FormFixture f;
    f.openSo2Page();
    FormFixture::typeAndReturn(f.edit("Edit1"), QStringLiteral("250"));
    // Clears by a real click, where the test above triggers the action directly.
    QTest::mouseClick(f.button("SpeedButton9"), Qt::LeftButton);
    QCOMPARE(f.edit("Edit1")->text(), QStringLiteral("30"));
    QCOMPARE(f.text("Text1"), QStringLiteral("5.37 g"));
}

void TestSo2Page::buttonsApplyATypedTextTheyWouldSet_data() {
    QTest::addColumn<QString>("confirmed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("row1Mass");
    // The button sets the very text the user typed and has not confirmed: the grid must still
    // follow it, not stay on the confirmed value.
    QTest::newRow("down at a typed 1") << "31"
                                       << "1"
                                       << "SpeedButton7"
                                       << "0.18 g";
    // Up from 400 is held at 400, the text already in the field, while the grid still shows 17.90
    // g for 100. It must move to 71.60 g.
    QTest::newRow("up at a typed 400") << "100"
                                       << "400"
                                       << "SpeedButton8"
                                       << "71.60 g";
    // Clearing does nothing only when 30 is also the confirmed value. Here 250 was confirmed, so
    // the grid must go from 44.75 g to 5.37 g.
    QTest::newRow("clear at a typed 30") << "250"
                                         << "30"
                                         << "SpeedButton9"
                                         << "5.37 g";
}

void TestSo2Page::buttonsApplyATypedTextTheyWouldSet() {
    QFETCH(QString, confirmed);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, row1Mass);
    FormFixture f;
    f.openSo2Page();
    TEdit* entry = f.edit("Edit1");
    FormFixture::typeAndReturn(entry, confirmed);
    // The order matters: the first value is confirmed and fills the grid, the second is only
    // typed, so entry and grid disagree when the button is clicked.
    FormFixture::retype(entry, typed);
    QTest::mouseClick(f.button(button.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(f.text("Text1"), row1Mass);
    // The text alone would prove nothing, since it equals what was typed; the grid check before it
    // shows that the value was applied.
    QCOMPARE(entry->text(), typed);
    QVERIFY(f.errors.isEmpty());
    QVERIFY(f.flagsClear());
}

// Supplies main with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestSo2Page)
#include "tst_so2page.moc"

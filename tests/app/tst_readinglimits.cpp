// A reading the book is given holds the same figures whichever front end writes it: what the
// timeline's fields take, `orvelocalc book add reading` takes, and what one refuses, so does the
// other.

#include "bookfixture.h"

#include "cli/orvelocalc.h"

#include <QTemporaryDir>

// Checks, row by row, that the window and the command line agree on which figures a reading may
// hold. Each row carries one figure and whether it should be taken. The test types it into the
// timeline of one sample book, passes it to the command-line entry point for a second, separate
// book, and compares both outcomes with the row. It then counts the entries stored in the window's
// book.
class TestReadingLimits : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void bothFrontEndsHoldTheSameLimits_data();
    void bothFrontEndsHoldTheSameLimits();
};

namespace {

// Types into one of the open timeline's fields, over what it holds (the temperature starts at 20).
void typeInto(FormFixture& f, const char* field, const QString& typed) {
    auto* edit = f.find<QLineEdit>(field);
    FormFixture::click(edit);
    // Keys go in at the cursor, so without the selection they would mix with the figure already
    // there.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
}

} // namespace

// Qt Test runs this after each data row, failed ones too, so a language source set during one row
// does not reach the next.
void TestReadingLimits::cleanup() {
    TfrmOrvelo::setLanguageSource({});
}

void TestReadingLimits::bothFrontEndsHoldTheSameLimits_data() {
    QTest::addColumn<QString>("gravity"); // typed with the figure, where it needs a gravity
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");

    // clang-format off
    QTest::newRow("gravity at its lowest") << "" << "edtReadingGravity" << "--sg" << "0.980" << true;
    QTest::newRow("gravity below it") << "" << "edtReadingGravity" << "--sg" << "0.979" << false;
    QTest::newRow("gravity at its highest") << "" << "edtReadingGravity" << "--sg" << "1.150" << true;
    QTest::newRow("gravity above it") << "" << "edtReadingGravity" << "--sg" << "1.151" << false;
    QTest::newRow("a heavy must") << "" << "edtReadingGravity" << "--sg" << "1.18" << false;
    QTest::newRow("pH at its lowest") << "" << "edtReadingPh" << "--ph" << "2" << true;
    QTest::newRow("pH below it") << "" << "edtReadingPh" << "--ph" << "1.99" << false;
    QTest::newRow("pH at its highest") << "" << "edtReadingPh" << "--ph" << "5" << true;
    QTest::newRow("pH above it") << "" << "edtReadingPh" << "--ph" << "5.01" << false;
    QTest::newRow("no free SO2") << "" << "edtReadingSo2" << "--free-so2" << "0" << true;
    QTest::newRow("free SO2 at its highest") << "" << "edtReadingSo2" << "--free-so2" << "400" << true;
    QTest::newRow("free SO2 above it") << "" << "edtReadingSo2" << "--free-so2" << "401" << false;
    QTest::newRow("free SO2 far above it") << "" << "edtReadingSo2" << "--free-so2" << "800" << false;
    QTest::newRow("read at freezing") << "1.000" << "edtReadingCelsius" << "--temp" << "0" << true;
    QTest::newRow("read at 40 °C") << "1.000" << "edtReadingCelsius" << "--temp" << "40" << true;
    // Half a degree over: a limit checked on the figure cut to whole degrees would let this pass
    // as 40.
    QTest::newRow("read above it") << "1.000" << "edtReadingCelsius" << "--temp" << "40.5" << false;
    // clang-format on
}

void TestReadingLimits::bothFrontEndsHoldTheSameLimits() {
    QFETCH(QString, gravity);
    QFETCH(QString, field);
    QFETCH(QString, option);
    QFETCH(QString, typed);
    QFETCH(bool, taken);

    FormFixture f;
    writeCellar(f.bookPath());
    openBook(f);
    // The key goes to whichever widget openBook leaves focused; the next check ends the row if
    // that did not open the timeline.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the Riesling's timeline
    QVERIFY(f.find<QWidget>("pgTimeline")->isVisible());
    if (!gravity.isEmpty())
        typeInto(f, "edtReadingGravity", gravity);
    typeInto(f, field.toLatin1().constData(), typed);
    FormFixture::click(f.find<SoftButton>("btnAddReading"));
    // Any message collected since the window was made counts as a refusal, not just one from this
    // button.
    const bool windowTook = f.errors.isEmpty();

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("cellar.orvelo"));
    // A book of its own, so the command's reading cannot change the count taken from the window's
    // book below.
    writeCellar(path);
    QStringList line{QStringLiteral("book"),
                     QStringLiteral("add"),
                     QStringLiteral("reading"),
                     QStringLiteral("Riesling"),
                     option,
                     typed};
    if (!gravity.isEmpty())
        line << QStringLiteral("--sg") << gravity;
    line << QStringLiteral("--book") << path;
    // The decimal sign is passed as a point to match the rows, which write figures like 0.980.
    const orvelo::cli::Outcome outcome = orvelo::cli::Run(line, {QStringLiteral("en"), '.'});
    const bool orvelocalcTook = outcome.status == orvelo::cli::ExitOk;

    QVERIFY2(windowTook == taken, qPrintable(f.errors.join('\n')));
    QVERIFY2(orvelocalcTook == taken, outcome.err.c_str());
    const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
    // Riesling starts with 4 entries, so a taken reading makes 5. This catches a window that shows
    // no error yet stores nothing, or one that complains but stores the reading anyway.
    QCOMPARE(store.EntryCount(store.FindBatch(QStringLiteral("Riesling")).id), taken ? 5 : 4);
}

QTEST_MAIN(TestReadingLimits)
#include "tst_readinglimits.moc"

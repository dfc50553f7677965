// The batch pages' result recorded in the cellar book: read back from the book, seen in the book
// screen, and refused there through the window's dialog, in both languages.

#include "booklinkfixture.h"

#include "core/numbertext.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <optional>

// Works out a result on the SO2 or must page, records it in the cellar book with that page's
// button, and checks it by opening the book file again through a read-only CellarBookStore. The
// tests share one order: build a FormFixture, write its batches, open a page, choose a batch, then
// act; where a language is tested it is set before the form is built. One test follows the entry
// into the book screen and corrects it there. Another makes the file read-only or locks it, and
// checks that the refusal is shown while page and book stay as they were.
class TestBookRecord : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void recordButtonNeedsABatchAndAResult_data();
    void recordButtonNeedsABatchAndAResult();
    void additionIsRecordedAndShownWithItsWorking_data();
    void additionIsRecordedAndShownWithItsWorking();
    void readingIsRecorded_data();
    void readingIsRecorded();
    void refusedChangeIsSaidInTheDialog_data();
    void refusedChangeIsSaidInTheDialog();
};

// Qt Test runs this after each data row, passed or failed, so a language installed by one row
// cannot reach the form built by the next.
void TestBookRecord::cleanup() {
    TfrmOrvelo::setLanguageSource({});
}

// For Merlot, 30 wanted less the 18 held leaves 12 mg/l to add, so the button is on. A target of
// 15 is already exceeded, so there is no amount to record. The first row has an amount but no
// batch to record it for.
void TestBookRecord::recordButtonNeedsABatchAndAResult_data() {
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("target"); // free SO2 wanted
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no batch") << "no batch"
                              << "30" << false;
    QTest::newRow("a batch and an amount") << "Merlot"
                                           << "30" << true;
    // Merlot holds 18 mg/l already.
    QTest::newRow("a batch with nothing to add") << "Merlot"
                                                 << "15" << false;
}

void TestBookRecord::recordButtonNeedsABatchAndAResult() {
    QFETCH(QString, batch);
    QFETCH(QString, target);
    QFETCH(bool, enabled);
    FormFixture f;
    writeBatches(f.bookPath());
    openPage(f, QStringLiteral("so2"));
    chooseBatch(f, batch);
    // The target is committed with Return before the button is looked at, so the state compared is
    // the one for this target and not for the page's starting value.
    FormFixture::typeAndReturn(f.edit("edtTargetFree"), target);
    QCOMPARE(f.find<SoftButton>("btnRecordAddition")->isEnabled(), enabled);
}

void TestBookRecord::additionIsRecordedAndShownWithItsWorking_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("when");
    QTest::newRow("en") << "en"
                        << "Recorded in the book for Merlot at 2026-10-05 09:30."
                        << "2026-10-05 09:30 · addition";
    QTest::newRow("pl") << "pl"
                        << "Zapisano w dzienniku: nastaw Merlot, 2026-10-05 09:30."
                        << QString::fromUtf8("2026-10-05 09:30 · dodatek");
}

// Recorded, read back from the book with what the page showed, then seen in the book screen
// with the page's working.
void TestBookRecord::additionIsRecordedAndShownWithItsWorking() {
    QFETCH(QString, language);
    QFETCH(QString, note);
    QFETCH(QString, when);
    useLanguage(language);
    const QLocale locale = localeOf(language);
    // Needed in both directions: to read the figures the page shows, and later to write the
    // corrected amount into the entry form as this language expects it.
    const char separator = language == QLatin1String("pl") ? ',' : '.';
    FormFixture f(locale);
    writeBatches(f.bookPath());
    openPage(f, QStringLiteral("so2"));
    chooseBatch(f, QStringLiteral("Merlot"));
    FormFixture::click(f.find<SoftButton>("btnRecordAddition"));
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
    QVERIFY2(f.text("lblBatchNote").contains(note), qPrintable(f.text("lblBatchNote")));

    // Opened on the file after the click, so the checks below see what was really stored and not
    // what the page still holds in memory.
    const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
    const long long merlot = store.FindBatch(QStringLiteral("Merlot")).id;
    std::vector<orvelo::BookEntry> entries = store.Entries(merlot);
    // Merlot starts with three entries, the count the refusal test expects to find unchanged, so a
    // recorded addition makes four.
    QCOMPARE(entries.size(), size_t(4));
    // Sorting puts the newest entry last, which is what lets back() pick the one just recorded,
    // whatever order the store returned.
    orvelo::SortEntries(entries);
    // A reference into entries, so that vector must stay alive and unchanged. It keeps the values
    // from before the correction, which the end of the test doubles and compares.
    const orvelo::BookEntry& added = entries.back();
    QCOMPARE(int(added.kind), int(orvelo::EntryKind::Addition));
    QCOMPARE(QString::fromStdString(orvelo::MomentText(added.at)),
             QStringLiteral("2026-10-05T09:30"));
    QCOMPARE(QString::fromStdString(added.what), f.find<QComboBox>("cmbBatchAgent")->currentText());
    const QString amount = f.text("txtBatchAmount");
    // Both sides are narrowed to double because QCOMPARE then compares with a small relative
    // tolerance, which the parsed text needs.
    QCOMPARE(double(added.amount), double(shownNumber(amount, separator)));
    // The shown amount is a figure, a space and a unit; section from field 1 takes everything
    // after the first space.
    QCOMPARE(QString::fromStdString(added.unit), amount.section(QLatin1Char(' '), 1));
    // What it brings: the free SO2 it reaches less the 18 mg/l the wine had.
    QVERIFY(added.so2Target);
    // so2Target holds the gain and not the level reached: if the page shows 30 mg/l, the entry
    // must hold 12, since 12 + 18 = 30.
    QCOMPARE(double(*added.so2Target + 18), double(shownNumber(f.text("txtBatchFree"), separator)));
    // The inputs are stored as key=value pairs with a decimal point in both languages. The Polish
    // row expects this same text, so the book does not depend on the language it was written in.
    QCOMPARE(QString::fromStdString(added.inputs),
             QStringLiteral("litres=21;current=18;target=free;freeTarget=30;molecular=0.8;ph=3.5;"
                            "alcohol=12.15;celsius=20;agent=0;salt=potassium;tabletGrams=0.44;"
                            "solutionPercent=10"));
    QVERIFY(added.note.empty());
    // Kept now, while the SO2 page is open, to be compared with the tooltip on the book screen's
    // timeline.
    const QString working = f.find<QLabel>("txtBatchAmount")->toolTip();
    QVERIFY(!working.isEmpty());

    // The book screen's timeline shows it, with the working the page showed.
    FormFixture::click(f.button("btnBack"));
    openBook(f, Racked);
    auto* list = f.find<QListWidget>("lstBatches");
    QVERIFY(rows(f).at(0).startsWith(QStringLiteral("Merlot ·")));
    // The check above makes sure that row 0 is Merlot; Return then opens the current row, so a
    // change in list order fails there and not in the timeline checks.
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    auto* timeline = f.find<QListWidget>("lstTimeline");
    QVERIFY2(timeline->isVisible(), qPrintable(f.errors.join('\n')));
    QCOMPARE(timeline->count(), 4);
    // The timeline runs from oldest to newest, so the addition is its last line.
    QListWidgetItem* line = timeline->item(timeline->count() - 1);
    QVERIFY2(line->text().startsWith(when), qPrintable(line->text()));
    QVERIFY2(line->text().contains(f.find<QComboBox>("cmbBatchAgent")->currentText() +
                                   QLatin1Char(' ') + amount),
             qPrintable(line->text()));
    QCOMPARE(line->toolTip(), working);
    // The tooltip carries the whole working, while the line itself ends with just the working's
    // last line, set on a line of its own.
    QVERIFY(line->text().endsWith(QLatin1Char('\n') + working.section(QLatin1Char('\n'), -1)));
    // The accessible text is kept free of line breaks although the visible text has them.
    QVERIFY(!line->data(Qt::AccessibleTextRole).toString().contains(QLatin1Char('\n')));
    QVERIFY(f.errors.isEmpty());

    // Corrected to twice the amount: it brings twice the SO2, and the working that was for the
    // old amount is no longer shown as its reason.
    timeline->setCurrentRow(timeline->count() - 1);
    FormFixture::click(f.find<SoftButton>("btnEditEntry"));
    auto* amountField = f.find<QLineEdit>("edtEntryAmount");
    // Formatted with the language's own separator, since the form reads the field by the same
    // rule; a point would not suit the Polish form.
    amountField->setText(
        QString::fromStdString(orvelo::FormatGeneral(added.amount * 2, separator)));
    FormFixture::click(f.find<SoftButton>("btnSaveEntry"));
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
    // Read from the file again, because entries is a copy taken before the correction.
    std::vector<orvelo::BookEntry> corrected =
        CellarBookStore(f.bookPath(), CellarBookStore::Access::Read).Entries(merlot);
    orvelo::SortEntries(corrected);
    QVERIFY(corrected.back().so2Target);
    // The SO2 gain follows the amount in proportion: a gain of 12 mg/l becomes 24 when the amount
    // is doubled.
    QCOMPARE(double(*corrected.back().so2Target), double(*added.so2Target * 2));
    // The stored inputs led to the old amount, so they are dropped with the correction, and the
    // timeline has no working left to show as a tooltip.
    QVERIFY(corrected.back().inputs.empty());
    QVERIFY(timeline->item(timeline->count() - 1)->toolTip().isEmpty());
}

// A weight of -1 means that the expected figure is read from the page instead of the table. In the
// sugar row the typed 24 is the temperature, so it comes back as celsius. The %1 in a note is
// filled with the result shown; an empty note means none is stored.
void TestBookRecord::readingIsRecorded_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("entry"); // typed before recording
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<QString>("note");
    QTest::newRow("en wine's gravity")
        << "en" << int(MustToWinePage::AlcoholTask) << "edtFinalGravity"
        << "0.995" << int(orvelo::GravityEntry) << 0.995 << 20.0 << "alcohol %1";
    QTest::newRow("pl wine's gravity")
        << "pl" << int(MustToWinePage::AlcoholTask) << "edtFinalGravity"
        << "0,995" << int(orvelo::GravityEntry) << 0.995 << 20.0 << "alkohol %1";
    QTest::newRow("pl must to sweeten")
        << "pl" << int(MustToWinePage::SugarTask) << "edtFromBrixCelsius"
        << "24" << int(orvelo::Brix) << -1.0 << 24.0 << "";
}

void TestBookRecord::readingIsRecorded() {
    QFETCH(QString, language);
    QFETCH(int, task);
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(int, scale);
    QFETCH(double, weight);
    QFETCH(double, celsius);
    QFETCH(QString, note);
    useLanguage(language);
    FormFixture f(localeOf(language));
    const char separator = language == QLatin1String("pl") ? ',' : '.';
    writeBatches(f.bookPath());
    // The cast is unchecked and holds because the page asked for is "must"; another page name here
    // would need another type.
    auto* page = static_cast<MustToWinePage*>(openPage(f, QStringLiteral("must")));
    choose(page->taskSelector(), task);
    chooseBatch(f, QStringLiteral("Young"));
    // The temporary byte array lives until the end of the full expression, so the pointer from
    // constData stays valid for the call to edit.
    FormFixture::typeAndReturn(f.edit(entry.toLatin1().constData()), typed);
    auto* record = f.find<SoftButton>("btnRecordReading");
    QVERIFY(record->isEnabled());
    FormFixture::click(record);
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
    QVERIFY(f.text("lblMustNote").contains(QStringLiteral("Young")));

    const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
    std::vector<orvelo::BookEntry> entries = store.Entries(store.FindBatch("Young").id);
    QCOMPARE(entries.size(), size_t(2));
    orvelo::SortEntries(entries);
    const orvelo::BookEntry& reading = entries.back();
    QCOMPARE(int(reading.kind), int(orvelo::EntryKind::Reading));
    QCOMPARE(QString::fromStdString(orvelo::MomentText(reading.at)),
             QStringLiteral("2026-10-05T09:30"));
    // These fields are optional, so their presence is checked before they are dereferenced below.
    QVERIFY(reading.scale && reading.mustWeight && reading.celsius);
    QCOMPARE(int(*reading.scale), scale);
    // The must to sweeten as its entry shows it.
    const double shown =
        weight > 0 ? weight : double(shownNumber(f.edit("edtFromBrix")->text(), separator));
    QCOMPARE(double(*reading.mustWeight), shown);
    QCOMPARE(double(*reading.celsius), celsius);
    // Figures the must page did not measure stay absent instead of being stored as zero.
    QVERIFY(!reading.ph && !reading.freeSo2 && !reading.acidity);
    QCOMPARE(QString::fromStdString(reading.note),
             note.isEmpty() ? QString() : note.arg(f.text("txtMustResult1")));
}

// The rows cover two ways a write can fail: a file without write permission, and a lock held by
// another connection. The messages differ, so the user can tell which it was.
void TestBookRecord::refusedChangeIsSaidInTheDialog_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("inUse"); // else read-only
    QTest::addColumn<QString>("message");
    QTest::newRow("en so2, read-only") << "en"
                                       << "so2" << false << "cannot be written";
    QTest::newRow("pl must, read-only") << "pl"
                                        << "must" << false << "nie można zapisywać";
    // Another program holds the book longer than a change waits for it.
    QTest::newRow("pl so2, in use") << "pl"
                                    << "so2" << true << "używa inny program";
}

// The window's own dialog says so; what the page shows stays, and the book is as it was.
void TestBookRecord::refusedChangeIsSaidInTheDialog() {
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(bool, inUse);
    QFETCH(QString, message);
    useLanguage(language);
    // RealDialog sends the refusal through the window's own dialog, which is why the checks after
    // the click wait with QTRY instead of comparing at once.
    FormFixture f(localeOf(language), FormFixture::RealDialog);
    writeBatches(f.bookPath());
    openPage(f, page);
    chooseBatch(f, QStringLiteral("Merlot"));
    const char* entryName = page == QLatin1String("so2") ? "edtLitres" : "edtFinalGravity";
    const QString shown = f.edit(entryName)->text();
    // Optional so that the handle can be destroyed before removeDatabase, which expects no
    // QSqlDatabase object to be using the connection any more.
    std::optional<QSqlDatabase> holder;
    if (inUse) {
        holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder->setDatabaseName(f.bookPath());
        QVERIFY(holder->open());
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything. The query
        // object is gone after this line, but the transaction belongs to the connection and lasts
        // until the rollback.
        QVERIFY(QSqlQuery(QStringLiteral("BEGIN IMMEDIATE"), *holder).isActive());
    } else {
        QVERIFY(
            QFile::setPermissions(f.bookPath(), QFileDevice::ReadOwner | QFileDevice::ReadUser));
    }
    FormFixture::click(f.find<SoftButton>(page == QLatin1String("so2") ? "btnRecordAddition"
                                                                       : "btnRecordReading"));
    // A locked book is refused only after the store has waited its busy time, so the test allows
    // twice that before it gives up.
    QTRY_COMPARE_WITH_TIMEOUT(f.errors.size(), 1, 2 * CellarBookStore::DefaultBusyMilliseconds);
    QVERIFY2(f.errors.at(0).contains(message), qPrintable(f.errors.at(0)));
    QTRY_COMPARE(f.dialogs->open, 0);
    QCOMPARE(f.edit(entryName)->text(), shown);
    const char* noteName = page == QLatin1String("so2") ? "lblBatchNote" : "lblMustNote";
    // The note after a successful recording names the batch, so finding Merlot here would mean the
    // page reported a success it did not have.
    QVERIFY(!f.text(noteName).contains(QStringLiteral("Merlot")));
    // The order matters: end the transaction, close, destroy the handle, then remove the
    // connection by name, so the name is free and the lock is gone before the book is read.
    if (holder) {
        QSqlQuery(QStringLiteral("ROLLBACK"), *holder);
        holder->close();
        holder.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    // Write permission is given back before the book is opened again, so the read-only rows leave
    // an ordinary file behind.
    QFile::setPermissions(f.bookPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
    QCOMPARE(store.EntryCount(store.FindBatch(QStringLiteral("Merlot")).id), 3);
}

// Supplies main, so this file builds into a test program of its own. The .moc include after it is
// needed because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestBookRecord)
#include "tst_bookrecord.moc"

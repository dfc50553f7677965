// The batch pages' list of the cellar book's batches: what it holds, in both languages, and how
// choosing a batch fills the entries, over a book file of the test's own.

#include "booklinkfixture.h"

#include <QFile>
#include <QFileInfo>

// Checks the book's batch list on the "so2" and "must" pages by opening a page over a book file
// written for the row and reading the widgets back. Tests with a language column set the language
// before they build the form, as texts and decimal separators are compared as shown. The filling
// tests first put values of their own in the entries and then choose a batch, so that a figure
// from the book can be told from one left alone. The rest cover what the list holds, a book that
// cannot be read, and a book changed while the form is open.
class TestBookLink : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void listHoldsTheOpenBatches_data();
    void listHoldsTheOpenBatches();
    void bookThatCannotBeReadLeavesNoBatch_data();
    void bookThatCannotBeReadLeavesNoBatch();
    void listIsReadAgainWhenThePageShows();
    void choosingABatchFillsTheSo2Page_data();
    void choosingABatchFillsTheSo2Page();
    void choosingABatchFillsMustToWine_data();
    void choosingABatchFillsMustToWine();
    void anotherBatchLeavesNoneOfTheFirstOnesFigures_data();
    void anotherBatchLeavesNoneOfTheFirstOnesFigures();
};

// Runs after each row, failed ones included. The tests that set no language expect the English "no
// batch", so a Polish row must not leave its language behind.
void TestBookLink::cleanup() {
    TfrmOrvelo::setLanguageSource({});
}

void TestBookLink::listHoldsTheOpenBatches_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("record");
    // Batch names are the same in both languages; only the "no batch" item before them is
    // translated. The order matters, since whole lists are compared.
    const QStringList open{QStringLiteral("Merlot"), QStringLiteral("Young"),
                           QStringLiteral("Vat")};
    QTest::newRow("en so2") << "en"
                            << "so2" << (QStringList{QStringLiteral("no batch")} + open)
                            << "Batch in the book"
                            << "Record in the book";
    QTest::newRow("pl so2") << "pl"
                            << "so2" << (QStringList{QStringLiteral("bez nastawu")} + open)
                            << "Nastaw w dzienniku"
                            << "Zapisz w dzienniku";
    QTest::newRow("en must") << "en"
                             << "must" << (QStringList{QStringLiteral("no batch")} + open)
                             << "Batch in the book"
                             << "Record in the book";
    QTest::newRow("pl must") << "pl"
                             << "must" << (QStringList{QStringLiteral("bez nastawu")} + open)
                             << "Nastaw w dzienniku"
                             << "Zapisz w dzienniku";
}

void TestBookLink::listHoldsTheOpenBatches() {
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QStringList, items);
    QFETCH(QString, name);
    QFETCH(QString, record);
    useLanguage(language);
    FormFixture f(localeOf(language));
    writeBatches(f.bookPath());
    openPage(f, page);
    QComboBox* box = batches(f);
    QVERIFY(box->isVisible());
    // The leading :: is needed because the fetched variable `items` hides the function of the same
    // name.
    QCOMPARE(::items(box), items);
    // Item 0 is "no batch": opening a page chooses nothing by itself.
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->accessibleName(), name);
    // The so2 page records additions and the must page readings, so the button has another object
    // name on each, though its text is the same.
    const char* button = page == QLatin1String("so2") ? "btnRecordAddition" : "btnRecordReading";
    auto* recordButton = f.find<SoftButton>(button);
    QVERIFY(recordButton->isVisible());
    QCOMPARE(recordButton->label()->text(), record);
    QCOMPARE(recordButton->accessibleName(), record);
    QVERIFY(!recordButton->isEnabled()); // no batch chosen
    QVERIFY(f.errors.isEmpty());
}

// Crosses both pages with the two ways a book can fail to be read: no file at all, and a file with
// other content.
void TestBookLink::bookThatCannotBeReadLeavesNoBatch_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("there");
    QTest::newRow("so2, no book yet") << "so2" << false;
    QTest::newRow("so2, not a book") << "so2" << true;
    QTest::newRow("must, no book yet") << "must" << false;
    QTest::newRow("must, not a book") << "must" << true;
}

// The page works on as before, and reading makes no book and changes no file.
void TestBookLink::bookThatCannotBeReadLeavesNoBatch() {
    QFETCH(QString, page);
    QFETCH(bool, there);
    FormFixture f;
    // Readable text that is not a book, kept in a variable so that the file can be compared with
    // it byte for byte afterwards.
    const QByteArray text("name;volume\nRiesling;23\n");
    if (there) {
        // The file closes at the end of this block, which puts the text on disk before the page
        // tries to read it.
        QFile file(f.bookPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    openPage(f, page);
    QCOMPARE(items(batches(f)), QStringList{QStringLiteral("no batch")});
    // A book that cannot be read counts as one without batches; the user gets no error message for
    // it.
    QVERIFY(f.errors.isEmpty());
    // A book that was missing must still be missing, so opening the page may not create one.
    QCOMPARE(QFileInfo::exists(f.bookPath()), there);
    if (there) {
        QFile file(f.bookPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), text);
    }
    // The entries still take what is typed.
    TEdit* litres = f.edit(page == QLatin1String("so2") ? "edtLitres" : "edtOriginalGravity");
    // On the must page `litres` points to the gravity entry. There 1.05 is shown with three
    // decimals as 1.050, while the volume entry keeps 1.05.
    FormFixture::typeAndReturn(litres, QStringLiteral("1.05"));
    QCOMPARE(litres->text(),
             page == QLatin1String("so2") ? QStringLiteral("1.05") : QStringLiteral("1.050"));
}

// A batch added in the book screen is in the list when the page shows again; the one chosen
// stays chosen.
void TestBookLink::listIsReadAgainWhenThePageShows() {
    FormFixture f;
    writeBatches(f.bookPath());
    openPage(f, QStringLiteral("so2"));
    // Chosen before the book changes, so that the second reading of the list has a choice to keep.
    chooseBatch(f, QStringLiteral("Young"));
    {
        // A second store changes the book behind the open page. The block ends its life before the
        // tabs are switched, so the page reads the finished changes.
        CellarBookStore store(f.bookPath(), CellarBookStore::Access::Write);
        orvelo::Batch added;
        added.name = "Rondo";
        added.started = orvelo::DayNumber(2026, 10, 1);
        store.AddBatch(added);
        // Closing Vat takes it off the list while Rondo joins it. The list has four items before
        // and after, so only a comparison of the names shows that it was read again.
        store.CloseBatch(store.FindBatch(QStringLiteral("Vat")).id);
    }
    // Going to the other tab and back is what makes the so2 page show again, and with it the list
    // be read again.
    openTab<MustToWinePage>(f, "TabItem34");
    openTab<BatchSo2Page>(f, "TabItem33");
    // Searched for below the so2 page, as the form has by now opened both pages that carry a batch
    // list.
    QComboBox* box = f.find<BatchSo2Page>("TabItem33")->findChild<QComboBox*>("cmbBookBatch");
    QCOMPARE(items(box), (QStringList{QStringLiteral("no batch"), QStringLiteral("Merlot"),
                                      QStringLiteral("Young"), QStringLiteral("Rondo")}));
    // Compared by name and not by position, because reading the list again can move a batch.
    QCOMPARE(box->currentText(), QStringLiteral("Young"));
}

void TestBookLink::choosingABatchFillsTheSo2Page_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("batch");
    // edtLitres, edtCurrentFree, edtPh, edtAlcohol as shown after the choice.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("note"); // a line of the page's notes; empty: none
    // Merlot replaces all four starting values (30, 5, 3.6 and 11), so this row shows that each
    // entry can be filled.
    QTest::newRow("en every figure") << "en"
                                     << "Merlot" << QStringList{"21", "18", "3.5", "12.15"} << "";
    QTest::newRow("pl every figure") << "pl"
                                     << "Merlot" << QStringList{"21", "18", "3,5", "12,15"} << "";
    // A first reading gives no alcohol, no pH and no free SO2: those stay as they were.
    QTest::newRow("en a volume alone") << "en"
                                       << "Young" << QStringList{"10", "5", "3.6", "11"} << "";
    // Vat's 20000 l is cut to the page's highest, 10000 l, and the note tells the user so. Its pH
    // of 3.3 is taken, while free SO2 and alcohol keep the 5 and 11 set before.
    QTest::newRow("en a volume out of range")
        << "en"
        << "Vat" << QStringList{"10000", "5", "3.3", "11"}
        << "Volume of the batch: 20000 l typed is above the highest this page takes; 10000 l "
           "is used.";
    // The expected entries are the starting values themselves: with no batch chosen, nothing may
    // be written over them.
    QTest::newRow("pl no batch") << "pl"
                                 << "bez nastawu" << QStringList{"30", "5", "3,6", "11"} << "";
}

void TestBookLink::choosingABatchFillsTheSo2Page() {
    QFETCH(QString, language);
    QFETCH(QString, batch);
    QFETCH(QStringList, entries);
    QFETCH(QString, note);
    useLanguage(language);
    FormFixture f(localeOf(language));
    writeBatches(f.bookPath());
    openPage(f, QStringLiteral("so2"));
    const char* names[] = {"edtLitres", "edtCurrentFree", "edtPh", "edtAlcohol"};
    // These differ from the figures the book gives, so an entry that still shows its starting
    // value was not filled.
    const char* typed[] = {"30", "5", language == QLatin1String("pl") ? "3,6" : "3.6", "11"};
    for (int i = 0; i < 4; ++i)
        f.edit(names[i])->setText(QString::fromLatin1(typed[i]));
    // Noted after the entries are set and before the choice, so that a later difference can come
    // only from filling the page.
    const QString amountBefore = f.text("txtBatchAmount");
    chooseBatch(f, batch);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.edit(names[i])->text(), entries.at(i));
    if (note.isEmpty())
        QVERIFY(!f.text("lblBatchNote").contains(QStringLiteral("typed")));
    else
        QVERIFY2(f.text("lblBatchNote").contains(note), qPrintable(f.text("lblBatchNote")));
    // The volume is still 30 only in the "no batch" row, where the amount must not move. In the
    // other rows it becomes 21, 10 or 10000 l, and the amount must have been worked out again.
    if (entries.at(0) == QLatin1String("30"))
        QCOMPARE(f.text("txtBatchAmount"), amountBefore);
    else
        QVERIFY(f.text("txtBatchAmount") != amountBefore);
    // Each value is stored as a typed one is, and the entries still take typing.
    QSettings settings(f.settings->filePath(QStringLiteral("orvelo.ini")), QSettings::IniFormat);
    // A free SO2 other than the starting 5 occurs only in the Merlot rows, which is why 18 can be
    // written out here.
    if (entries.at(1) != QLatin1String("5"))
        QCOMPARE(settings.value(QStringLiteral("batchSo2/currentFree")).toString(),
                 QStringLiteral("18"));
    TEdit* litres = f.edit("edtLitres");
    FormFixture::typeAndReturn(litres, QStringLiteral("15"));
    QCOMPARE(litres->text(), QStringLiteral("15"));
    // Takes in what has been stored since `settings` was made, before the typed volume is looked
    // up.
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("batchSo2/litres")).toString(), QStringLiteral("15"));
    QVERIFY(f.errors.isEmpty());
}

void TestBookLink::anotherBatchLeavesNoneOfTheFirstOnesFigures_data() {
    QTest::addColumn<QString>("language");
    // Given with the row's own decimal separator, since it is put into the entry as text.
    QTest::addColumn<QString>("retyped"); // edtPh typed over Merlot's; empty: left as filled
    QTest::addColumn<QString>("second");
    // edtLitres, edtCurrentFree, edtPh, edtAlcohol after the second choice.
    QTest::addColumn<QStringList>("entries");
    // Young has a volume and nothing else: the free SO2, pH and alcohol are the user's again.
    QTest::newRow("en Merlot, then Young") << "en"
                                           << ""
                                           << "Young" << QStringList{"10", "5", "3.6", "11"};
    // A figure changed after the book filled it is the user's own, and stays.
    QTest::newRow("pl Merlot, pH retyped, then Young")
        << "pl"
        << "3,4"
        << "Young" << QStringList{"10", "5", "3,4", "11"};
    // Vat has a pH of its own (and a volume beyond the page's, moved to its highest).
    QTest::newRow("en Merlot, then Vat") << "en"
                                         << ""
                                         << "Vat" << QStringList{"10000", "5", "3.3", "11"};
    // "no batch" changes no entry.
    QTest::newRow("en Merlot, then no batch")
        << "en"
        << ""
        << "no batch" << QStringList{"21", "18", "3.5", "12.15"};
}

// Chooses Merlot and then a second batch. For Young in English the entries go from 30, 5, 3.6, 11
// to Merlot's 21, 18, 3.5, 12.15 and then to 10, 5, 3.6, 11: the volume comes from Young, and the
// other three return to what they were before the first choice.
void TestBookLink::anotherBatchLeavesNoneOfTheFirstOnesFigures() {
    QFETCH(QString, language);
    QFETCH(QString, retyped);
    QFETCH(QString, second);
    QFETCH(QStringList, entries);
    useLanguage(language);
    FormFixture f(localeOf(language));
    writeBatches(f.bookPath());
    openPage(f, QStringLiteral("so2"));
    const char* names[] = {"edtLitres", "edtCurrentFree", "edtPh", "edtAlcohol"};
    const QString typed[] = {"30", "5", language == QLatin1String("pl") ? "3,6" : "3.6", "11"};
    // Set as the other filling test does: the pH and alcohol entries are greyed for a free SO2
    // target, and take no keys.
    for (int i = 0; i < 4; ++i)
        f.edit(names[i])->setText(typed[i]);
    chooseBatch(f, QStringLiteral("Merlot"));
    // Proves that the first choice did fill the page. Without it, a Merlot that filled nothing
    // would leave 5, 3.6 and 11 in place and pass the checks made after Young.
    QCOMPARE(f.edit("edtPh")->text(), language == QLatin1String("pl") ? "3,5" : "3.5");
    // Three different values make the outcome clear: 3,6 was there first, 3,5 came from Merlot and
    // 3,4 is typed over it. Only a page that notices the change keeps 3,4 when Young is chosen.
    if (!retyped.isEmpty())
        f.edit("edtPh")->setText(retyped);
    // When this is "no batch", Merlot's figures stay: going back to no batch does not bring back
    // the earlier values, as choosing Young does.
    chooseBatch(f, second);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.edit(names[i])->text(), entries.at(i));
    QVERIFY(f.errors.isEmpty());
}

void TestBookLink::choosingABatchFillsMustToWine_data() {
    QTest::addColumn<QString>("language");
    // Carried as an int, so that the enum need not be registered as a meta type for the test data.
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("batch");
    // Object names of the entries to check, matched by position with `entries`, so the two lists
    // of a row must be equally long.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("entries");
    const QStringList alcohol{"edtOriginalGravity", "edtOriginalGravityCelsius", "edtFinalGravity"};
    // Merlot has two readings, so the starting 1.080, 25 and 0.998 all give way to 1.090, 20 and
    // 1.000.
    QTest::newRow("en two gravities") << "en" << int(MustToWinePage::AlcoholTask) << "Merlot"
                                      << alcohol << QStringList{"1.090", "20", "1.000"};
    QTest::newRow("pl two gravities") << "pl" << int(MustToWinePage::AlcoholTask) << "Merlot"
                                      << alcohol << QStringList{"1,090", "20", "1,000"};
    // The wine's gravity stays as it was without a second reading.
    QTest::newRow("en one gravity") << "en" << int(MustToWinePage::AlcoholTask) << "Young"
                                    << alcohol << QStringList{"1.090", "20", "0.998"};
    // Vat has no gravity reading, so the three expected values are just the starting ones.
    QTest::newRow("en no gravity") << "en" << int(MustToWinePage::AlcoholTask) << "Vat" << alcohol
                                   << QStringList{"1.080", "25", "0.998"};
    // The sugar task looks at the volume of the must instead of the gravities, and Merlot's is 21
    // l.
    QTest::newRow("pl sugar, volume") << "pl" << int(MustToWinePage::SugarTask) << "Merlot"
                                      << QStringList{"edtMustLitres"} << QStringList{"21"};
}

void TestBookLink::choosingABatchFillsMustToWine() {
    QFETCH(QString, language);
    QFETCH(int, task);
    QFETCH(QString, batch);
    QFETCH(QStringList, names);
    QFETCH(QStringList, entries);
    useLanguage(language);
    FormFixture f(localeOf(language));
    writeBatches(f.bookPath());
    // The cast is not checked at run time; it holds because "must" is the page asked for.
    auto* page = static_cast<MustToWinePage*>(openPage(f, QStringLiteral("must")));
    // The task is set before the batch is chosen, so that the filling happens with the row's task
    // already selected.
    choose(page->taskSelector(), task);
    const bool comma = language == QLatin1String("pl");
    // Starting values unlike the book's 1.090, 20 and 1.000, so that each entry shows whether it
    // was filled or left.
    f.edit("edtOriginalGravity")->setText(comma ? "1,080" : "1.080");
    f.edit("edtOriginalGravityCelsius")->setText(QStringLiteral("25"));
    f.edit("edtFinalGravity")->setText(comma ? "0,998" : "0.998");
    chooseBatch(f, batch);
    // Runs over `names`, so a surplus value in `entries` would go unchecked. The Latin-1 copy of
    // each name lasts until the end of the comparison, long enough for the lookup.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(f.edit(names.at(i).toLatin1().constData())->text(), entries.at(i));
    QVERIFY(f.errors.isEmpty());
}

QTEST_MAIN(TestBookLink)
#include "tst_booklink.moc"

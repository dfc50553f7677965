// The batch pages and the cellar book: choosing a batch fills the entries, and the result is
// recorded for it, in both languages, over a book file of the test's own.

#include "bookfixture.h"

#include "app/screens/batchso2page.h"
#include "app/screens/booklink.h"
#include "app/screens/musttowinepage.h"
#include "core/decimaldigits.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <optional>

namespace {

const QDateTime Racked(QDate(2026, 10, 5), QTime(9, 30));

// Three open batches and a closed one, as `orvelocalc book` would leave them:
// - "Merlot": 23 l, racked to 21 l; SG 1.090 at the start, then SG 1.000 with pH 3.5 and free
//   SO2 18 mg/l: 90 degrees of gravity lost, 12.15 %vol by the HMRC factor 0.135;
// - "Young": 10 l and a first reading of SG 1.090 alone;
// - "Vat": 20000 l, more than the pages take, with a pH alone;
// - "Cherry 2025", closed.
void writeBatches(const QString& path) {
    CellarBookStore store(path, CellarBookStore::Access::Write);
    const auto batch = [&store](const char* name, orvelo::Extended litres) {
        orvelo::Batch made;
        made.name = name;
        made.kind = orvelo::BatchKind::Red;
        made.started = orvelo::DayNumber(2026, 9, 20);
        made.litres = litres;
        return store.AddBatch(made).id;
    };
    const auto reading = [](const char* at) {
        orvelo::BookEntry entry;
        entry.kind = orvelo::EntryKind::Reading;
        entry.at = *orvelo::ParseMoment(at);
        return entry;
    };
    const long long merlot = batch("Merlot", 23);
    orvelo::BookEntry first = reading("2026-09-20T11:00");
    first.scale = orvelo::GravityEntry;
    first.mustWeight = 1.090;
    first.celsius = 20;
    store.AddEntry(merlot, first);
    orvelo::BookEntry racking = reading("2026-09-28T09:00");
    racking.kind = orvelo::EntryKind::Racking;
    racking.litres = 21;
    store.AddEntry(merlot, racking);
    orvelo::BookEntry latest = first;
    latest.at = *orvelo::ParseMoment("2026-10-02T18:00");
    latest.mustWeight = 1.000;
    latest.ph = 3.5;
    latest.freeSo2 = 18;
    store.AddEntry(merlot, latest);
    store.AddEntry(batch("Young", 10), first);
    orvelo::BookEntry ph = reading("2026-09-21T08:00");
    ph.ph = 3.3;
    store.AddEntry(batch("Vat", 20000), ph);
    store.CloseBatch(batch("Cherry 2025", 10));
}

QComboBox* batches(const FormFixture& f) {
    return f.find<QComboBox>("cmbBookBatch");
}

QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// The batch page by its tab, with the cellar's clock at Racked.
CalculatorPage* openPage(FormFixture& f, const QString& page) {
    auto* shown = page == QLatin1String("so2")
                      ? static_cast<CalculatorPage*>(openTab<BatchSo2Page>(f, "TabItem33"))
                      : openTab<MustToWinePage>(f, "TabItem34");
    shown->findChild<BookLink*>()->setClock([] { return Racked; });
    return shown;
}

// Through the list's popup, as a user picks one item: the batches passed on the way fill
// nothing.
void chooseBatch(const FormFixture& f, const QString& name) {
    QComboBox* box = batches(f);
    const int index = box->findText(name);
    if (index < 0)
        qFatal("no batch %s in the list", qPrintable(name));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_F4);
    QAbstractItemView* view = box->view();
    if (!view->isVisible())
        qFatal("the list did not open");
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
}

QLocale localeOf(const QString& language) {
    return language == QLatin1String("pl") ? Comma : Point;
}

orvelo::Extended shownNumber(const QString& text, char separator) {
    return orvelo::ParseNumber(text.section(QLatin1Char(' '), 0, 0).toStdString(), separator);
}

} // namespace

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
    void recordButtonNeedsABatchAndAResult_data();
    void recordButtonNeedsABatchAndAResult();
    void additionIsRecordedAndShownWithItsWorking_data();
    void additionIsRecordedAndShownWithItsWorking();
    void readingIsRecorded_data();
    void readingIsRecorded();
    void refusedChangeIsSaidInTheDialog_data();
    void refusedChangeIsSaidInTheDialog();
};

void TestBookLink::cleanup() {
    TfrmOrvelo::setLanguageSource({});
}

void TestBookLink::listHoldsTheOpenBatches_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("record");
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
    QCOMPARE(::items(box), items);
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->accessibleName(), name);
    const char* button = page == QLatin1String("so2") ? "btnRecordAddition" : "btnRecordReading";
    auto* recordButton = f.find<SoftButton>(button);
    QVERIFY(recordButton->isVisible());
    QCOMPARE(recordButton->label()->text(), record);
    QCOMPARE(recordButton->accessibleName(), record);
    QVERIFY(!recordButton->isEnabled()); // no batch chosen
    QVERIFY(f.errors.isEmpty());
}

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
    const QByteArray text("name;volume\nRiesling;23\n");
    if (there) {
        QFile file(f.bookPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    openPage(f, page);
    QCOMPARE(items(batches(f)), QStringList{QStringLiteral("no batch")});
    QVERIFY(f.errors.isEmpty());
    QCOMPARE(QFileInfo::exists(f.bookPath()), there);
    if (there) {
        QFile file(f.bookPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), text);
    }
    // The entries still take what is typed.
    TEdit* litres = f.edit(page == QLatin1String("so2") ? "edtLitres" : "edtOriginalGravity");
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
    chooseBatch(f, QStringLiteral("Young"));
    {
        CellarBookStore store(f.bookPath(), CellarBookStore::Access::Write);
        orvelo::Batch added;
        added.name = "Rondo";
        added.started = orvelo::DayNumber(2026, 10, 1);
        store.AddBatch(added);
        store.CloseBatch(store.FindBatch(QStringLiteral("Vat")).id);
    }
    openTab<MustToWinePage>(f, "TabItem34");
    openTab<BatchSo2Page>(f, "TabItem33");
    QComboBox* box = f.find<BatchSo2Page>("TabItem33")->findChild<QComboBox*>("cmbBookBatch");
    QCOMPARE(items(box), (QStringList{QStringLiteral("no batch"), QStringLiteral("Merlot"),
                                      QStringLiteral("Young"), QStringLiteral("Rondo")}));
    QCOMPARE(box->currentText(), QStringLiteral("Young"));
}

void TestBookLink::choosingABatchFillsTheSo2Page_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("batch");
    // edtLitres, edtCurrentFree, edtPh, edtAlcohol as shown after the choice.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("note"); // a line of the page's notes; empty: none
    QTest::newRow("en every figure") << "en"
                                     << "Merlot" << QStringList{"21", "18", "3.5", "12.15"} << "";
    QTest::newRow("pl every figure") << "pl"
                                     << "Merlot" << QStringList{"21", "18", "3,5", "12,15"} << "";
    // A first reading gives no alcohol, no pH and no free SO2: those stay as they were.
    QTest::newRow("en a volume alone") << "en"
                                       << "Young" << QStringList{"10", "5", "3.6", "11"} << "";
    QTest::newRow("en a volume out of range")
        << "en"
        << "Vat" << QStringList{"10000", "5", "3.3", "11"}
        << "Volume of the batch: 20000 l typed is above the highest this page takes; 10000 l "
           "is used.";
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
    const char* typed[] = {"30", "5", language == QLatin1String("pl") ? "3,6" : "3.6", "11"};
    for (int i = 0; i < 4; ++i)
        f.edit(names[i])->setText(QString::fromLatin1(typed[i]));
    const QString amountBefore = f.text("txtBatchAmount");
    chooseBatch(f, batch);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.edit(names[i])->text(), entries.at(i));
    if (note.isEmpty())
        QVERIFY(!f.text("lblBatchNote").contains(QStringLiteral("typed")));
    else
        QVERIFY2(f.text("lblBatchNote").contains(note), qPrintable(f.text("lblBatchNote")));
    if (entries.at(0) == QLatin1String("30"))
        QCOMPARE(f.text("txtBatchAmount"), amountBefore);
    else
        QVERIFY(f.text("txtBatchAmount") != amountBefore);
    // Each value is stored as a typed one is, and the entries still take typing.
    QSettings settings(f.settings->filePath(QStringLiteral("orvelo.ini")), QSettings::IniFormat);
    if (entries.at(1) != QLatin1String("5"))
        QCOMPARE(settings.value(QStringLiteral("batchSo2/currentFree")).toString(),
                 QStringLiteral("18"));
    TEdit* litres = f.edit("edtLitres");
    FormFixture::typeAndReturn(litres, QStringLiteral("15"));
    QCOMPARE(litres->text(), QStringLiteral("15"));
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("batchSo2/litres")).toString(), QStringLiteral("15"));
    QVERIFY(f.errors.isEmpty());
}

void TestBookLink::choosingABatchFillsMustToWine_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("entries");
    const QStringList alcohol{"edtOriginalGravity", "edtOriginalGravityCelsius", "edtFinalGravity"};
    QTest::newRow("en two gravities") << "en" << int(MustToWinePage::AlcoholTask) << "Merlot"
                                      << alcohol << QStringList{"1.090", "20", "1.000"};
    QTest::newRow("pl two gravities") << "pl" << int(MustToWinePage::AlcoholTask) << "Merlot"
                                      << alcohol << QStringList{"1,090", "20", "1,000"};
    // The wine's gravity stays as it was without a second reading.
    QTest::newRow("en one gravity") << "en" << int(MustToWinePage::AlcoholTask) << "Young"
                                    << alcohol << QStringList{"1.090", "20", "0.998"};
    QTest::newRow("en no gravity") << "en" << int(MustToWinePage::AlcoholTask) << "Vat" << alcohol
                                   << QStringList{"1.080", "25", "0.998"};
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
    auto* page = static_cast<MustToWinePage*>(openPage(f, QStringLiteral("must")));
    choose(page->taskSelector(), task);
    const bool comma = language == QLatin1String("pl");
    f.edit("edtOriginalGravity")->setText(comma ? "1,080" : "1.080");
    f.edit("edtOriginalGravityCelsius")->setText(QStringLiteral("25"));
    f.edit("edtFinalGravity")->setText(comma ? "0,998" : "0.998");
    chooseBatch(f, batch);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(f.edit(names.at(i).toLatin1().constData())->text(), entries.at(i));
    QVERIFY(f.errors.isEmpty());
}

void TestBookLink::recordButtonNeedsABatchAndAResult_data() {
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

void TestBookLink::recordButtonNeedsABatchAndAResult() {
    QFETCH(QString, batch);
    QFETCH(QString, target);
    QFETCH(bool, enabled);
    FormFixture f;
    writeBatches(f.bookPath());
    openPage(f, QStringLiteral("so2"));
    chooseBatch(f, batch);
    FormFixture::typeAndReturn(f.edit("edtTargetFree"), target);
    QCOMPARE(f.find<SoftButton>("btnRecordAddition")->isEnabled(), enabled);
}

void TestBookLink::additionIsRecordedAndShownWithItsWorking_data() {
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
void TestBookLink::additionIsRecordedAndShownWithItsWorking() {
    QFETCH(QString, language);
    QFETCH(QString, note);
    QFETCH(QString, when);
    useLanguage(language);
    const QLocale locale = localeOf(language);
    const char separator = language == QLatin1String("pl") ? ',' : '.';
    FormFixture f(locale);
    writeBatches(f.bookPath());
    openPage(f, QStringLiteral("so2"));
    chooseBatch(f, QStringLiteral("Merlot"));
    FormFixture::click(f.find<SoftButton>("btnRecordAddition"));
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
    QVERIFY2(f.text("lblBatchNote").contains(note), qPrintable(f.text("lblBatchNote")));

    const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
    const long long merlot = store.FindBatch(QStringLiteral("Merlot")).id;
    std::vector<orvelo::BookEntry> entries = store.Entries(merlot);
    QCOMPARE(entries.size(), size_t(4));
    orvelo::SortEntries(entries);
    const orvelo::BookEntry& added = entries.back();
    QCOMPARE(int(added.kind), int(orvelo::EntryKind::Addition));
    QCOMPARE(QString::fromStdString(orvelo::MomentText(added.at)),
             QStringLiteral("2026-10-05T09:30"));
    QCOMPARE(QString::fromStdString(added.what), f.find<QComboBox>("cmbBatchAgent")->currentText());
    const QString amount = f.text("txtBatchAmount");
    QCOMPARE(double(added.amount), double(shownNumber(amount, separator)));
    QCOMPARE(QString::fromStdString(added.unit), amount.section(QLatin1Char(' '), 1));
    // What it brings: the free SO2 it reaches less the 18 mg/l the wine had.
    QVERIFY(added.so2Target);
    QCOMPARE(double(*added.so2Target + 18), double(shownNumber(f.text("txtBatchFree"), separator)));
    QCOMPARE(QString::fromStdString(added.inputs),
             QStringLiteral("litres=21;current=18;target=free;freeTarget=30;molecular=0.8;ph=3.5;"
                            "alcohol=12.15;celsius=20;agent=0;salt=potassium;tabletGrams=0.44;"
                            "solutionPercent=10"));
    QVERIFY(added.note.empty());
    const QString working = f.find<QLabel>("txtBatchAmount")->toolTip();
    QVERIFY(!working.isEmpty());

    // The book screen's timeline shows it, with the working the page showed.
    FormFixture::click(f.button("btnBack"));
    openBook(f, Racked);
    auto* list = f.find<QListWidget>("lstBatches");
    QVERIFY(rows(f).at(0).startsWith(QStringLiteral("Merlot ·")));
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    auto* timeline = f.find<QListWidget>("lstTimeline");
    QVERIFY2(timeline->isVisible(), qPrintable(f.errors.join('\n')));
    QCOMPARE(timeline->count(), 4);
    QListWidgetItem* line = timeline->item(timeline->count() - 1);
    QVERIFY2(line->text().startsWith(when), qPrintable(line->text()));
    QVERIFY2(line->text().contains(f.find<QComboBox>("cmbBatchAgent")->currentText() +
                                   QLatin1Char(' ') + amount),
             qPrintable(line->text()));
    QCOMPARE(line->toolTip(), working);
    QVERIFY(line->text().endsWith(QLatin1Char('\n') + working.section(QLatin1Char('\n'), -1)));
    QVERIFY(!line->data(Qt::AccessibleTextRole).toString().contains(QLatin1Char('\n')));
    QVERIFY(f.errors.isEmpty());
}

void TestBookLink::readingIsRecorded_data() {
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

void TestBookLink::readingIsRecorded() {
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
    auto* page = static_cast<MustToWinePage*>(openPage(f, QStringLiteral("must")));
    choose(page->taskSelector(), task);
    chooseBatch(f, QStringLiteral("Young"));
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
    QVERIFY(reading.scale && reading.mustWeight && reading.celsius);
    QCOMPARE(int(*reading.scale), scale);
    // The must to sweeten as its entry shows it.
    const double shown =
        weight > 0 ? weight : double(shownNumber(f.edit("edtFromBrix")->text(), separator));
    QCOMPARE(double(*reading.mustWeight), shown);
    QCOMPARE(double(*reading.celsius), celsius);
    QVERIFY(!reading.ph && !reading.freeSo2 && !reading.acidity);
    QCOMPARE(QString::fromStdString(reading.note),
             note.isEmpty() ? QString() : note.arg(f.text("txtMustResult1")));
}

void TestBookLink::refusedChangeIsSaidInTheDialog_data() {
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
void TestBookLink::refusedChangeIsSaidInTheDialog() {
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(bool, inUse);
    QFETCH(QString, message);
    useLanguage(language);
    FormFixture f(localeOf(language), FormFixture::RealDialog);
    writeBatches(f.bookPath());
    openPage(f, page);
    chooseBatch(f, QStringLiteral("Merlot"));
    const char* entryName = page == QLatin1String("so2") ? "edtLitres" : "edtFinalGravity";
    const QString shown = f.edit(entryName)->text();
    std::optional<QSqlDatabase> holder;
    if (inUse) {
        holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder->setDatabaseName(f.bookPath());
        QVERIFY(holder->open());
        QVERIFY(QSqlQuery(QStringLiteral("BEGIN IMMEDIATE"), *holder).isActive());
    } else {
        QVERIFY(
            QFile::setPermissions(f.bookPath(), QFileDevice::ReadOwner | QFileDevice::ReadUser));
    }
    FormFixture::click(f.find<SoftButton>(page == QLatin1String("so2") ? "btnRecordAddition"
                                                                       : "btnRecordReading"));
    QTRY_COMPARE_WITH_TIMEOUT(f.errors.size(), 1, 2 * CellarBookStore::DefaultBusyMilliseconds);
    QVERIFY2(f.errors.at(0).contains(message), qPrintable(f.errors.at(0)));
    QTRY_COMPARE(f.dialogs->open, 0);
    QCOMPARE(f.edit(entryName)->text(), shown);
    const char* noteName = page == QLatin1String("so2") ? "lblBatchNote" : "lblMustNote";
    QVERIFY(!f.text(noteName).contains(QStringLiteral("Merlot")));
    if (holder) {
        QSqlQuery(QStringLiteral("ROLLBACK"), *holder);
        holder->close();
        holder.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    QFile::setPermissions(f.bookPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const CellarBookStore store(f.bookPath(), CellarBookStore::Access::Read);
    QCOMPARE(store.EntryCount(store.FindBatch(QStringLiteral("Merlot")).id), 3);
}

QTEST_MAIN(TestBookLink)
#include "tst_booklink.moc"

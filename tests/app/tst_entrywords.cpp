// Each entry of the book reads the same on the window's timeline and in `orvelocalc book show`,
// in both languages with their separators; a count of tablets takes its noun's form.

#include "bookfixture.h"

#include "cli/orvelocalc.h"

class TestEntryWords : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void timelineAndOrvelocalcWordEntriesAlike_data();
    void timelineAndOrvelocalcWordEntriesAlike();
};

namespace {

orvelo::BookEntry Tablets(const char* at, orvelo::Extended count) {
    orvelo::BookEntry entry;
    entry.kind = orvelo::EntryKind::Addition;
    entry.at = *orvelo::ParseMoment(at);
    entry.what = "Campden";
    entry.amount = count;
    entry.unit = "tablets";
    return entry;
}

// A batch of its own after the fixture's: readings on each scale and off 20 °C, with and without
// the other figures, and additions of tablets counted in each of Polish's forms.
void addVariedBatch(const QString& path) {
    CellarBookStore store(path, CellarBookStore::Access::Write);
    orvelo::Batch batch;
    batch.name = "Varied";
    batch.kind = orvelo::BatchKind::Red;
    batch.started = orvelo::DayNumber(2026, 9, 1);
    const long long id = store.AddBatch(batch).id;
    orvelo::BookEntry gravity = readingAt("2026-09-01T08:00");
    gravity.scale = orvelo::GravityEntry;
    gravity.mustWeight = 1.0925;
    gravity.celsius = 14;
    store.AddEntry(id, gravity);
    orvelo::BookEntry brix = readingAt("2026-09-02T08:00");
    brix.scale = orvelo::Brix;
    brix.mustWeight = 22.5;
    brix.acidity = 6.5;
    store.AddEntry(id, brix);
    orvelo::BookEntry oechsle = readingAt("2026-09-03T08:00");
    oechsle.scale = orvelo::Oechsle;
    oechsle.mustWeight = 57;
    oechsle.celsius = 20;
    oechsle.ph = 3.45;
    oechsle.freeSo2 = 12;
    store.AddEntry(id, oechsle);
    orvelo::BookEntry cnm = readingAt("2026-09-04T08:00");
    cnm.scale = orvelo::CNM;
    cnm.mustWeight = 18;
    store.AddEntry(id, cnm);
    int hour = 10;
    for (const orvelo::Extended count : {1.0L, 2.0L, 5.0L, 12.0L, 22.0L, 2.5L}) {
        const std::string at = "2026-09-05T" + std::to_string(hour++) + ":00";
        store.AddEntry(id, Tablets(at.c_str(), count));
    }
}

// The figures of each entry line of `orvelocalc book show`, without the time, kind and note.
QStringList OrvelocalcFigures(const QString& path, const QString& language, char separator) {
    const orvelo::cli::Outcome outcome =
        orvelo::cli::Run({QStringLiteral("book"), QStringLiteral("show"), QStringLiteral("Varied"),
                          QStringLiteral("--book"), path},
                         {language, separator});
    QStringList figures;
    for (const QString& line : QString::fromStdString(outcome.out).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("2026-")))
            continue;
        // "2026-09-01 08:00  reading    1.0925 SG at 14 °C": the kind's column is 9 wide.
        figures << line.mid(29).section(QStringLiteral(" — "), 0, 0);
    }
    return figures;
}

} // namespace

void TestEntryWords::cleanup() {
    TfrmOrvelo::setLanguageSource({});
}

void TestEntryWords::timelineAndOrvelocalcWordEntriesAlike_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("figures");
    QTest::newRow("en") << "en"
                        << QStringList{QString::fromUtf8("1.0925 SG at 14 °C"),
                                       QString::fromUtf8("22.5 °Bx, TA 6.5 g/l"),
                                       QString::fromUtf8("57 °Oe, pH 3.45, free SO₂ 12 mg/l"),
                                       QString::fromUtf8("18 °CNM"),
                                       "Campden 1 tablet",
                                       "Campden 2 tablets",
                                       "Campden 5 tablets",
                                       "Campden 12 tablets",
                                       "Campden 22 tablets",
                                       "Campden 2.5 tablets"};
    // 1 tabletka, 2 to 4 tabletki, 5 to 21 tabletek, then 22 tabletki again; a part of one
    // takes the genitive, shortened as the batch pages shorten it.
    QTest::newRow("pl") << "pl"
                        << QStringList{QString::fromUtf8("1,0925 SG przy 14 °C"),
                                       QString::fromUtf8("22,5 °Bx, kwasowość 6,5 g/l"),
                                       QString::fromUtf8("57 °Oe, pH 3,45, wolne SO₂ 12 mg/l"),
                                       QString::fromUtf8("18 °CNM"),
                                       "Campden 1 tabletka",
                                       "Campden 2 tabletki",
                                       "Campden 5 tabletek",
                                       "Campden 12 tabletek",
                                       "Campden 22 tabletki",
                                       "Campden 2,5 tabl."};
}

void TestEntryWords::timelineAndOrvelocalcWordEntriesAlike() {
    QFETCH(QString, language);
    QFETCH(QStringList, figures);
    const bool polish = language == QLatin1String("pl");
    useLanguage(language);
    FormFixture f(polish ? Comma : Point);
    writeCellar(f.bookPath());
    addVariedBatch(f.bookPath());
    openBook(f);
    auto* batches = f.find<QListWidget>("lstBatches");
    int varied = -1;
    for (int row = 0; row < batches->count(); ++row)
        if (batches->item(row)->text().startsWith(QLatin1String("Varied")))
            varied = row;
    QVERIFY(varied >= 0);
    batches->setCurrentRow(varied);
    QTest::keyClick(batches, Qt::Key_Return);
    QVERIFY(f.find<QWidget>("pgTimeline")->isVisible());
    QStringList shown;
    for (const QString& line : rows(f, "lstTimeline"))
        shown << line.section(QLatin1Char('\n'), 1).section(QStringLiteral(" · "), 0, 0);
    QCOMPARE(shown, figures);
    QCOMPARE(OrvelocalcFigures(f.bookPath(), language, polish ? ',' : '.'), figures);
}

QTEST_MAIN(TestEntryWords)
#include "tst_entrywords.moc"

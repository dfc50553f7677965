#include "formfixture.h"

#include "core/scales.h"

#include "app/screens/batchso2page.h"
#include "app/screens/musttowinepage.h"
#include "cli/arguments.h"
#include "cli/calculation.h"
#include "cli/tankreport.h"
#include "cli/winecommands.h"
#include "text/coretext.h"
#include "text/explanationtext.h"
#include "text/notetext.h"

#include <QSet>

#include <map>

using orvelo::Explanation;
namespace cli = orvelo::cli;

// The window and orvelocalc asked the same question: the page typed into with real keys, the
// command line's code run in this process. Every cell the page shows is the text orvelocalc
// prints for it, every line of a cell's tooltip is one of orvelocalc's --explain lines, and the
// notes beside the results are the ones orvelocalc's report carries.
class TestFrontEndsAgree : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void mustToWine_data();
    void mustToWine();
    void batchSo2_data();
    void batchSo2();
    void capOnThePageInPolish();
};

namespace {

cli::Request Parse(const QString& line, char separator) {
    return cli::ParseArguments(line.split(QLatin1Char(' '), Qt::SkipEmptyParts),
                               {QStringLiteral("en"), separator});
}

QSet<QString> ExplainLines(const std::vector<Explanation>& explain, char separator) {
    QSet<QString> lines;
    for (const Explanation& explanation : explain)
        lines.insert(orvelo::ExplanationLine(explanation, separator));
    return lines;
}

// Each line of the cell's tooltip is one orvelocalc prints; `own` lines at the end are the
// page's alone.
void CheckTooltip(const QLabel* cell, const QSet<QString>& cliLines, int own = 0) {
    QStringList lines = cell->toolTip().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() > own, qPrintable(cell->objectName()));
    lines = lines.mid(0, lines.size() - own);
    QVERIFY2(!lines.isEmpty(), qPrintable(cell->objectName()));
    for (const QString& line : lines)
        QVERIFY2(cliLines.contains(line),
                 qPrintable(cell->objectName() + QStringLiteral(": ") + line));
}

void TypeAll(FormFixture& f, const QStringList& typed) {
    for (int i = 0; i + 1 < typed.size(); i += 2)
        FormFixture::typeAndReturn(f.edit(typed[i].toLatin1().constData()), typed[i + 1]);
}

// The text orvelocalc prints for a line of its report, by the line's JSON name.
QString LineText(const cli::WineReport& report, const char* key) {
    for (const cli::ResultLine& line : report.lines) {
        if (std::string(line.key) == key)
            return FromCore(line.text);
    }
    return QStringLiteral("(no line %1)").arg(QLatin1String(key));
}

QString ExplainedText(const cli::WineReport& report, orvelo::Explained quantity) {
    for (const Explanation& explanation : report.explain) {
        if (explanation.quantity == quantity)
            return FromCore(explanation.shown);
    }
    return QStringLiteral("(no working)");
}

// The page's three cells as orvelocalc's report has them, task by task.
QStringList CliCells(int task, const cli::WineReport& report) {
    switch (task) {
    case MustToWinePage::AlcoholTask:
        return {LineText(report, "alcohol"),
                ExplainedText(report, orvelo::Explained::AlcoholByCommonFormula),
                LineText(report, "drop")};
    case MustToWinePage::RefractometerTask:
        return {LineText(report, "og"), LineText(report, "sg"), LineText(report, "alcohol")};
    default:
        return {LineText(report, "sugar"), LineText(report, "volumeAfter"),
                LineText(report, "alcoholReached")};
    }
}

} // namespace

void TestFrontEndsAgree::cleanup() {
    TfrmOrvelo::setLanguageSource({});
    PageSettings::setSource({});
}

void TestFrontEndsAgree::mustToWine_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("task"); // one past the sugar task: the sugar by the alcohol wanted
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("notes"); // how many notes both show

    using L = QStringList;
    const int alcohol = MustToWinePage::AlcoholTask;
    const int refractometer = MustToWinePage::RefractometerTask;
    const int sugar = MustToWinePage::SugarTask;
    // The published worked examples of docs/alcohol.md, docs/refractometer.md, docs/sugar.md.
    QTest::newRow("excise table, 1.057 to 1.018")
        << Point << alcohol << L{"edtOriginalGravity", "1.057", "edtFinalGravity", "1.018"}
        << "abv 1.057 1.018" << 0;
    QTest::newRow("excise table, comma")
        << Comma << alcohol << L{"edtOriginalGravity", "1,057", "edtFinalGravity", "1,018"}
        << "abv 1.057 1.018" << 0;
    // A drop of exactly the table's last row, 100.7 °Oe, is on the table.
    QTest::newRow("the table's last row, 1.1007 to 1.000")
        << Point << alcohol << L{"edtOriginalGravity", "1.1007", "edtFinalGravity", "1.000"}
        << "abv 1.1007 1.000" << 0;
    QTest::newRow("past the table's last row, 1.110 to 0.990")
        << Point << alcohol << L{"edtOriginalGravity", "1.110", "edtFinalGravity", "0.990"}
        << "abv 1.110 0.990" << 1;
    QTest::newRow("final reading above the first")
        << Point << alcohol << L{"edtOriginalGravity", "1.010", "edtFinalGravity", "1.050"}
        << "abv 1.010 1.050" << 1;
    QTest::newRow("refractometer, 12.9 and 6.4 °Bx, factor 1.04")
        << Point << refractometer
        << L{"edtOriginalBrix", "12.9", "edtCurrentBrix", "6.4", "edtWortFactor", "1.04"}
        << "refractometer 12.9 6.4 --factor 1.04" << 0;
    QTest::newRow("refractometer, comma")
        << Comma << refractometer
        << L{"edtOriginalBrix", "12,9", "edtCurrentBrix", "6,4", "edtWortFactor", "1,04"}
        << "refractometer 12.9 6.4 --factor 1.04" << 0;
    QTest::newRow("refractometer, 30 to 12 °Bx, factor 1.04: past the table's last row")
        << Point << refractometer
        << L{"edtOriginalBrix", "30", "edtCurrentBrix", "12", "edtWortFactor", "1.04"}
        << "refractometer 30 12 --factor 1.04" << 3;
    QTest::newRow("refractometer, 30 to 12 °Bx, a strong must")
        << Point << refractometer
        << L{"edtOriginalBrix", "30", "edtCurrentBrix", "12", "edtWortFactor", "1"}
        << "refractometer 30 12" << 3;
    QTest::newRow("refractometer, little fermented")
        << Point << refractometer
        << L{"edtOriginalBrix", "20", "edtCurrentBrix", "15", "edtWortFactor", "1"}
        << "refractometer 20 15" << 2;
    // A dry grape wine lies outside Terrill's beers: both say so, with Novotný's gravity.
    QTest::newRow("refractometer, a dry wine, comma")
        << Comma << refractometer
        << L{"edtOriginalBrix", "20", "edtCurrentBrix", "6", "edtWortFactor", "1"}
        << "refractometer 20 6" << 1;
    QTest::newRow("refractometer reading higher now")
        << Point << refractometer
        << L{"edtOriginalBrix", "10", "edtCurrentBrix", "12", "edtWortFactor", "1"}
        << "refractometer 10 12" << 1;
    QTest::newRow("sugar, 100 l from 18 to 22 °Bx")
        << Point << sugar << L{"edtMustLitres", "100", "edtFromBrix", "18", "edtToBrix", "22"}
        << "sugar --volume 100 --from brix 18 --to brix 22" << 0;
    QTest::newRow("sugar, 23 l from 19 to 23.3739 °Bx, comma")
        << Comma << sugar << L{"edtMustLitres", "23", "edtFromBrix", "19", "edtToBrix", "23,3739"}
        << "sugar --volume 23 --from brix 19 --to brix 23.3739" << 0;
    QTest::newRow("sugar to 13 %vol")
        << Point << sugar + 1 << L{"edtMustLitres", "23", "edtFromBrix", "19", "edtToAlcohol", "13"}
        << "sugar --volume 23 --from brix 19 --to-alcohol 13" << 0;
    // A must read away from 20 °C is corrected by the table for sugar solutions in both, the
    // final gravity used as read.
    QTest::newRow("gravity read at 14 °C")
        << Point << alcohol << L{"edtOriginalGravity", "1.0925", "edtOriginalGravityCelsius", "14",
                                 "edtFinalGravity",    "1.000"}
        << "abv 1.0925 1.000 --temp 14" << 0;
    QTest::newRow("gravity read at 26.5 °C, comma")
        << Comma << alcohol
        << L{"edtOriginalGravity", "1,0925", "edtOriginalGravityCelsius", "26,5",
             "edtFinalGravity",    "0,996"}
        << "abv 1.0925 0.996 --temp 26,5" << 0;
    QTest::newRow("gravity read at 14 °C, below water")
        << Point << alcohol << L{"edtOriginalGravity", "0.99", "edtOriginalGravityCelsius", "14",
                                 "edtFinalGravity",    "0.98"}
        << "abv 0.99 0.98 --temp 14" << 1;
    QTest::newRow("sugar, the must read at 14 °C")
        << Point << sugar << L{"edtMustLitres",      "23", "edtFromBrix", "20",
                               "edtFromBrixCelsius", "14", "edtToBrix",   "24"}
        << "sugar --volume 23 --from brix 20 --to brix 24 --temp 14" << 0;
    QTest::newRow("sugar to 13 %vol, the must read at 26.5 °C, comma")
        << Comma << sugar + 1 << L{"edtMustLitres",      "23",   "edtFromBrix",  "25",
                                   "edtFromBrixCelsius", "26,5", "edtToAlcohol", "16"}
        << "sugar --volume 23 --from brix 25 --to-alcohol 16 --temp 26,5" << 0;
    // The must on the other four scales, as orvelocalc's --from and --to take them.
    QTest::newRow("sugar, 100 l from 74 to 92 °Oe")
        << Point << sugar << L{"edtMustLitres", "100", "edtFromBrix", "74", "edtToBrix", "92"}
        << "sugar --volume 100 --from oe 74 --to oe 92" << 0;
    QTest::newRow("sugar, 23 l from 15,5 to 18 °KMW, comma")
        << Comma << sugar << L{"edtMustLitres", "23", "edtFromBrix", "15,5", "edtToBrix", "18"}
        << "sugar --volume 23 --from kmw 15.5 --to kmw 18" << 0;
    QTest::newRow("sugar, 50 l from 18 to 21,5 °Blg, comma")
        << Comma << sugar << L{"edtMustLitres", "50", "edtFromBrix", "18", "edtToBrix", "21,5"}
        << "sugar --volume 50 --from blg 18 --to blg 21.5" << 0;
    QTest::newRow("sugar, from 17 °CNM to 13 %vol")
        << Point << sugar + 1 << L{"edtMustLitres", "23", "edtFromBrix", "17", "edtToAlcohol", "13"}
        << "sugar --volume 23 --from cnm 17 --to-alcohol 13" << 0;
    QTest::newRow("sugar, target below the must")
        << Point << sugar << L{"edtMustLitres", "100", "edtFromBrix", "22", "edtToBrix", "18"}
        << "sugar --volume 100 --from brix 22 --to brix 18" << 1;
}

void TestFrontEndsAgree::mustToWine() {
    QFETCH(QLocale, locale);
    QFETCH(int, task);
    QFETCH(QStringList, typed);
    QFETCH(QString, command);
    QFETCH(int, notes);
    FormFixture f(locale);
    const char separator = locale.decimalPoint() == QStringLiteral(",") ? ',' : '.';
    auto* page = openTab<MustToWinePage>(f, "TabItem34");
    choose(page->taskSelector(), qMin(task, int(MustToWinePage::SugarTask)));
    if (task > MustToWinePage::SugarTask)
        choose(page->sugarTargetSelector(), MustToWinePage::AlcoholTarget);
    // The must's scale as the command names it after --from.
    const QStringList words = command.split(QLatin1Char(' '));
    if (const qsizetype from = words.indexOf(QStringLiteral("--from")); from >= 0) {
        const auto& scales = orvelo::EntryScales();
        for (int i = 0; i < orvelo::ScaleCount; ++i) {
            if (words.value(from + 1) == QLatin1String(scales[size_t(i)].keyword))
                choose(page->sugarScaleSelector(), i);
        }
    }
    TypeAll(f, typed);
    task = qMin(task, int(MustToWinePage::SugarTask));
    QVERIFY(f.errors.isEmpty());

    std::optional<cli::WineReport> report;
    try {
        report = cli::ComputeWine(Parse(command, separator));
    } catch (const cli::BadInput&) {
    }
    const QString shownNote = page->note()->text();
    if (!report) {
        // orvelocalc refuses the question: the page has no cells, and says why.
        QCOMPARE(notes, 1);
        for (int r = 0; r < MustToWinePage::ResultRows; ++r)
            QCOMPARE(page->result(r)->text(), QStringLiteral("—"));
        QVERIFY(!shownNote.isEmpty());
        return;
    }
    const QStringList cells = CliCells(task, *report);
    const QSet<QString> lines = ExplainLines(report->explain, separator);
    for (int r = 0; r < MustToWinePage::ResultRows; ++r) {
        QCOMPARE(page->result(r)->text(), cells[r]);
        CheckTooltip(page->result(r), lines);
    }
    QCOMPARE(int(report->reportNotes.size()), notes);
    QCOMPARE(shownNote, orvelo::NotesText(report->reportNotes, separator));
    // orvelocalc warns of each of them on stderr.
    QCOMPARE(int(report->warnings.size()), notes);
}

void TestFrontEndsAgree::batchSo2_data() {
    QTest::addColumn<int>("agent");
    QTest::addColumn<QStringList>("typed"); // entry name, text, …; a molecular target with edtPh
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("notes");

    using L = QStringList;
    const int campden = BatchSo2Page::CampdenPotassiumItem;
    QTest::newRow("KALDA, 30 mg/l in 23 l")
        << 0 << L{"edtLitres", "23", "edtTargetFree", "30"} << "so2 30 --volume 23" << 0;
    QTest::newRow("MIRASET M 15%, 30 mg/l in 100 l")
        << 2 << L{"edtLitres", "100", "edtTargetFree", "30"} << "so2 30 --volume 100" << 0;
    // The cases: more free SO2 than a free target takes is capped, with its note.
    QTest::newRow("KALDA, molecular 1.5 mg/l at pH 4.5, 12 %vol, 23 l")
        << 0 << L{"edtLitres", "23", "edtMolecular", "1.5", "edtPh", "4.5", "edtAlcohol", "12"}
        << "so2 --ph 4.5 --molecular 1.5 --alcohol 12 --volume 23" << 1;
    QTest::newRow("KALDA, molecular 3 mg/l at pH 4.5, 0 %vol, 23 l")
        << 0 << L{"edtLitres", "23", "edtMolecular", "3", "edtPh", "4.5", "edtAlcohol", "0"}
        << "so2 --ph 4.5 --molecular 3 --alcohol 0 --volume 23" << 1;
    QTest::newRow("QUANTEL 40%, molecular 0.8 at pH 3.4, 12.5 %vol, 25 °C")
        << 4 << L{"edtLitres", "50",         "edtMolecular", "0.8",        "edtPh",
                  "3.4",       "edtAlcohol", "12.5",         "edtCelsius", "25"}
        << "so2 --ph 3.4 --molecular 0.8 --alcohol 12.5 --temp 25 --volume 50" << 0;
    // Half tablets miss both by more than a tenth of a mg/l: both say so, with the finer way.
    QTest::newRow("Campden tablets, molecular target, 10 mg/l there")
        << campden << L{"edtTabletGrams", "0.44", "edtLitres", "23",  "edtCurrentFree", "10",
                        "edtMolecular",   "0.8",  "edtPh",     "3.4", "edtAlcohol",     "12"}
        << "so2 --ph 3.4 --current 10 --molecular 0.8 --alcohol 12 --campden 0.44 --volume 23" << 1;
    QTest::newRow("Campden tablets of sodium, 30 mg/l in 23 l")
        << int(BatchSo2Page::CampdenSodiumItem)
        << L{"edtTabletGrams", "0.44", "edtLitres", "23", "edtTargetFree", "30"}
        << "so2 30 --campden 0.44:na --volume 23" << 1;
    QTest::newRow("own solution, molecular target")
        << int(BatchSo2Page::SolutionItem)
        << L{"edtSolutionPercent", "10",  "edtLitres", "23",  "edtCurrentFree", "10",
             "edtMolecular",       "0.8", "edtPh",     "3.4", "edtAlcohol",     "12"}
        << "so2 --ph 3.4 --current 10 --molecular 0.8 --alcohol 12 --solution 10 --volume 23" << 0;
    QTest::newRow("the wine already holds what is needed")
        << 0 << L{"edtLitres", "20", "edtCurrentFree", "60", "edtMolecular", "0.8",
                  "edtPh",     "3",  "edtAlcohol",     "12"}
        << "so2 --ph 3.0 --current 60 --alcohol 12 --volume 20" << 1;
}

void TestFrontEndsAgree::batchSo2() {
    QFETCH(int, agent);
    QFETCH(QStringList, typed);
    QFETCH(QString, command);
    QFETCH(int, notes);
    FormFixture f;
    auto* page = openTab<BatchSo2Page>(f, "TabItem33");
    choose(page->agentSelector(), agent);
    if (typed.contains(QStringLiteral("edtPh")))
        choose(page->targetSelector(), BatchSo2Page::MolecularTarget);
    TypeAll(f, typed);
    QVERIFY(f.errors.isEmpty());

    const cli::So2Report report = cli::ComputeSo2(Parse(command, '.'));
    std::vector<Explanation> explain = report.explain;
    for (const auto& more : {cli::ExplainTankPK(report, '.'), cli::ExplainTankAgent(report, '.')})
        explain.insert(explain.end(), more.begin(), more.end());
    const QSet<QString> lines = ExplainLines(explain, '.');
    const bool noneNeeded = report.ph && report.ph->noneNeeded;
    const QLabel* amount = page->result(BatchSo2Page::AmountRow);
    if (agent < orvelo::AgentCount && !noneNeeded) {
        const cli::So2Row& row = report.rows[size_t(agent)];
        QCOMPARE(amount->text(), FromCore(row.liquid ? row.batchVolume : row.batchMass));
    }
    if (!noneNeeded) {
        CheckTooltip(amount, lines);
        // orvelocalc shows no free SO2 reached but what tablets give: for the rest the page
        // adds what is there and what is added, its own last line.
        const bool tablets = report.userAgent && report.userAgent->agent.campden;
        if (report.ph || tablets)
            CheckTooltip(page->result(BatchSo2Page::ReachedRow), lines, tablets ? 0 : 1);
    }
    if (agent != BatchSo2Page::SolutionItem && !noneNeeded)
        CheckTooltip(page->result(BatchSo2Page::CationRow), lines);
    if (report.ph) {
        CheckTooltip(page->result(BatchSo2Page::PKRow), lines);
        QCOMPARE(page->result(BatchSo2Page::PKRow)->text(),
                 FromCore(cli::ExplainTankPK(report, '.').front().shown));
    }
    QCOMPARE(int(report.notes.size()), notes);
    QCOMPARE(page->note()->text(), orvelo::NotesText(report.notes, '.'));
    QVERIFY(page->note()->isVisible());
}

// The case on a Polish window: 437 mg/l asked for, 400 mg/l added, 16.47 g of KALDA for
// 23 l, and the note on the page, not only in a tooltip.
void TestFrontEndsAgree::capOnThePageInPolish() {
    useLanguage(QStringLiteral("pl"));
    FormFixture f(Comma);
    auto* page = openTab<BatchSo2Page>(f, "TabItem33");
    choose(page->targetSelector(), BatchSo2Page::MolecularTarget);
    TypeAll(f, {"edtLitres", "23", "edtMolecular", "1,5", "edtPh", "4,5", "edtAlcohol", "12"});
    QCOMPARE(page->result(BatchSo2Page::AmountRow)->text(), QStringLiteral("16,47 g"));
    QCOMPARE(page->result(BatchSo2Page::ReachedRow)->text(), QStringLiteral("400,0 mg/l"));
    QCOMPARE(page->note()->text(),
             QStringLiteral("Pożądane SO₂ cząsteczkowe wymaga dodania 437 mg/l wolnego SO₂; "
                            "dodatek ograniczono do 400 mg/l, najwięcej, ile przyjmuje cel "
                            "wolnego SO₂."));
    QVERIFY(page->note()->isVisible());
    // Where the user looks: the whole note has room on the page.
    QTRY_VERIFY2(page->note()->heightForWidth(page->note()->width()) <= page->note()->height(),
                 qPrintable(QStringLiteral("%1 px for %2")
                                .arg(page->note()->height())
                                .arg(page->note()->heightForWidth(page->note()->width()))));
    QVERIFY(f.errors.isEmpty());
}

QTEST_MAIN(TestFrontEndsAgree)
#include "tst_frontendsagree.moc"

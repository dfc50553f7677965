// What a batch's curves hold before they are painted: the points taken from the book, the axes
// that hold them, and where every part goes, for the book of the screen's tests and for the
// batches that give a plot the least to work with.

#include "bookfixture.h"

#include "app/screens/curvelayout.h"
#include "app/screens/curveplan.h"

#include <cmath>
#include <limits>

// Lets a list of entries travel through a test table as a column and back out through QFETCH. The
// macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(orvelo::BookEntry)

using CurvePlan::Axis;
using CurvePlan::Series;

namespace {

// Entries of a batch started on 2026-09-20, each `minutes` after that midnight.
orvelo::Batch started() {
    orvelo::Batch batch;
    batch.name = "Test";
    // The entry builders count their minutes from this same day, so changing it moves the batch
    // and its entries together.
    batch.started = orvelo::DayNumber(2026, 9, 20);
    return batch;
}

orvelo::BookEntry gravityAt(long long minutes, orvelo::Extended sg) {
    orvelo::BookEntry entry;
    entry.kind = orvelo::EntryKind::Reading;
    entry.at = started().started * orvelo::MinutesPerDay + minutes;
    // The scale tells how mustWeight is to be read. so2At leaves both alone, and its entries are
    // expected to give no gravity point.
    entry.scale = orvelo::GravityEntry;
    entry.mustWeight = sg;
    entry.celsius = 20;
    return entry;
}

orvelo::BookEntry so2At(long long minutes, orvelo::Extended mgPerLitre) {
    orvelo::BookEntry entry;
    entry.kind = orvelo::EntryKind::Reading;
    entry.at = started().started * orvelo::MinutesPerDay + minutes;
    entry.freeSo2 = mgPerLitre;
    return entry;
}

orvelo::BookEntry additionAt(long long minutes, const char* what) {
    orvelo::BookEntry entry;
    entry.kind = orvelo::EntryKind::Addition;
    entry.at = started().started * orvelo::MinutesPerDay + minutes;
    entry.what = what;
    // Amount and unit only fill the entry; no check here looks at them.
    entry.amount = 2;
    entry.unit = "g";
    return entry;
}

// 1, 2 or 5 times a power of ten.
bool roundStep(double step) {
    // The step must be above zero for the logarithm, which axisFault checks first. The 1e-9 keeps
    // an exact power of ten whose logarithm comes out a hair low from falling to the power below.
    // For 0.02 the power is 0.01 and the fraction 2.
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double fraction = step / power;
    // 10 is in the list for a step just short of a power of ten: 0.99999999 gets the power 0.1 and
    // a fraction of about 10.
    for (const double round : {1.0, 2.0, 5.0, 10.0})
        if (std::fabs(fraction - round) < 1e-6)
            return true;
    return false;
}

// An axis a painter can use: finite, of some width, its ticks from end to end by its step.
QString axisFault(const Axis& axis) {
    // The result is the first fault found, worded for the test log, or an empty string for a
    // usable axis.
    if (!std::isfinite(axis.low) || !std::isfinite(axis.high) || !(axis.high > axis.low))
        return QStringLiteral("range %1 to %2").arg(axis.low).arg(axis.high);
    // Written as a negation so that a NaN step fails here too, along with zero and negative ones.
    if (!(axis.step > 0) || !roundStep(axis.step))
        return QStringLiteral("step %1").arg(axis.step);
    // The lower bound also protects the calls of front() and back() below, and gives the loop at
    // least one gap to measure.
    if (axis.ticks.size() < 2 || axis.ticks.size() > 12)
        return QStringLiteral("%1 ticks").arg(axis.ticks.size());
    // Measured against the step, so one rule serves axes of very different size: 2e-8 for a step
    // of 0.02, 1e-5 for a step of 10.
    const double slack = axis.step * 1e-6;
    if (std::fabs(axis.ticks.front() - axis.low) > slack ||
        std::fabs(axis.ticks.back() - axis.high) > slack)
        return QStringLiteral("ticks do not reach the ends");
    // With both ends already matched, even gaps fix the number of ticks: 1.0 to 1.1 by 0.02 has to
    // have six.
    for (std::size_t i = 1; i < axis.ticks.size(); ++i)
        if (std::fabs(axis.ticks[i] - axis.ticks[i - 1] - axis.step) > slack)
            return QStringLiteral("tick %1 off its step").arg(i);
    return {};
}

// A point on the very end of an axis may land just outside it by rounding, hence the millionth of
// a step. NaN fails both comparisons and is never held.
bool holds(const Axis& axis, double value) {
    return value >= axis.low - axis.step * 1e-6 && value <= axis.high + axis.step * 1e-6;
}

// Zero width or height passes, since a text in a tiny widget may shrink to nothing. Plots get a
// stricter check where they are used.
bool finiteRect(const QRectF& rect) {
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height()) && rect.width() >= 0 && rect.height() >= 0;
}

} // namespace

// Qt Test runs each slot once per row of the _data slot that shares its name. The class has no
// fields, so rows and slots pass nothing on to each other.
class TestCurvePlan : public QObject {
    Q_OBJECT

private slots:
    void pointsComeFromTheBook_data();
    void pointsComeFromTheBook();
    void axesOfTheBookAreRound_data();
    void axesOfTheBookAreRound();
    void fewPointsStillMakeAxes_data();
    void fewPointsStillMakeAxes();
};

// The lists of a curve run in parallel, one index per point. Days are fractions counted from the
// midnight of the start, dates are whole days: 18:00 on the tenth day is 10.75 with date 10.
void TestCurvePlan::pointsComeFromTheBook_data() {
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QList<double>>("gravityDays");
    QTest::addColumn<QList<double>>("gravities");
    QTest::addColumn<QList<qlonglong>>("gravityDates");
    QTest::addColumn<QList<double>>("so2Days");
    QTest::addColumn<QList<double>>("so2");
    QTest::addColumn<QList<double>>("additionDays");
    QTest::addColumn<QStringList>("additions");
    // Started on 2026-09-20: read at 11:00 that day and at 18:00 ten days on, the KALDA added
    // on the 29th at noon; the racking in between is no point of either curve.
    QTest::newRow("Riesling") << "Riesling" << QList<double>{11.0 / 24, 10 + 18.0 / 24}
                              << QList<double>{1.085, 1.010} << QList<qlonglong>{0, 10}
                              << QList<double>{10 + 18.0 / 24} << QList<double>{28}
                              << QList<double>{9.5} << QStringList{"KALDA"};
    QTest::newRow("Cherry 2025, no entries")
        << "Cherry 2025" << QList<double>{} << QList<double>{} << QList<qlonglong>{}
        << QList<double>{} << QList<double>{} << QList<double>{} << QStringList{};
}

void TestCurvePlan::pointsComeFromTheBook() {
    QFETCH(QString, batch);
    QFETCH(QList<double>, gravityDays);
    QFETCH(QList<double>, gravities);
    QFETCH(QList<qlonglong>, gravityDates);
    QFETCH(QList<double>, so2Days);
    QFETCH(QList<double>, so2);
    QFETCH(QList<double>, additionDays);
    QFETCH(QStringList, additions);
    // Declared before the store, so the store is destroyed first and the folder is removed after
    // it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("book.orvelo"));
    writeCellar(path);
    const CellarBookStore store(path, CellarBookStore::Access::Read);
    const orvelo::Batch found = store.FindBatch(batch);
    std::vector<orvelo::BookEntry> entries = store.Entries(found.id);
    // The points are compared by index with lists written in order of time.
    orvelo::SortEntries(entries);
    const Series series = CurvePlan::seriesOf(found, entries);

    // A failed QCOMPARE leaves the function, so comparing the counts first keeps the loop from
    // reading past a short series.
    QCOMPARE(int(series.gravity.size()), int(gravities.size()));
    for (int i = 0; i < gravities.size(); ++i) {
        QVERIFY(std::fabs(series.gravity[i].day - gravityDays[i]) < 1e-9);
        QVERIFY(std::fabs(series.gravity[i].value - gravities[i]) < 1e-6);
        QCOMPARE(series.gravity[i].date, gravityDates[i]);
    }
    QCOMPARE(int(series.freeSo2.size()), int(so2.size()));
    for (int i = 0; i < so2.size(); ++i) {
        QVERIFY(std::fabs(series.freeSo2[i].day - so2Days[i]) < 1e-9);
        QVERIFY(std::fabs(series.freeSo2[i].value - so2[i]) < 1e-9);
    }
    QCOMPARE(int(series.additions.size()), int(additions.size()));
    for (int i = 0; i < additions.size(); ++i) {
        QVERIFY(std::fabs(series.additions[i].day - additionDays[i]) < 1e-9);
        QCOMPARE(QString::fromStdString(series.additions[i].what), additions[i]);
    }
    // Each row has either both curves or neither, so the gravities alone can answer for the whole
    // series.
    QCOMPARE(series.empty(), gravities.isEmpty());
}

void TestCurvePlan::axesOfTheBookAreRound_data() {
    QTest::addColumn<QString>("axis");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    // The book's Riesling: 1.085 falling to 1.010, read on days 0 and 10, 28 mg/l of free SO2.
    QTest::newRow("gravity") << "gravity" << 1.0 << 1.1 << 0.02 << 3;
    QTest::newRow("days") << "days" << 0.0 << 12.0 << 2.0 << 0;
    QTest::newRow("free SO2") << "so2" << 0.0 << 30.0 << 10.0 << 0;
}

void TestCurvePlan::axesOfTheBookAreRound() {
    QFETCH(QString, axis);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, step);
    QFETCH(int, decimals);
    // The same readings as the Riesling row above, built in memory without a store. 9 * 1440 + 12
    // * 60 minutes is day 9.5.
    const std::vector<orvelo::BookEntry> entries{
        gravityAt(11 * 60, 1.085), additionAt(9 * 1440 + 12 * 60, "KALDA"),
        gravityAt(10 * 1440 + 18 * 60, 1.010), so2At(10 * 1440 + 18 * 60, 28)};
    const Series series = CurvePlan::seriesOf(started(), entries);
    // Any name other than "gravity" and "days" selects the free SO2 axis.
    const Axis shown = axis == QLatin1String("gravity") ? CurvePlan::gravityAxis(series)
                       : axis == QLatin1String("days")  ? CurvePlan::dayAxis(series)
                                                        : CurvePlan::so2Axis(series);
    // The general shape is checked first, because its message says what is wrong; the exact
    // numbers follow.
    QVERIFY2(axisFault(shown).isEmpty(), qPrintable(axisFault(shown)));
    QVERIFY(std::fabs(shown.low - low) < 1e-9);
    QVERIFY(std::fabs(shown.high - high) < 1e-9);
    QVERIFY(std::fabs(shown.step - step) < 1e-9);
    QCOMPARE(shown.decimals, decimals);
}

void TestCurvePlan::fewPointsStillMakeAxes_data() {
    QTest::addColumn<QList<orvelo::BookEntry>>("entries");
    QTest::addColumn<int>("gravities");
    QTest::addColumn<int>("so2");
    QTest::addColumn<int>("additions");
    const long long day = orvelo::MinutesPerDay;
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("none") << QList<orvelo::BookEntry>{} << 0 << 0 << 0;
    QTest::newRow("one gravity") << QList<orvelo::BookEntry>{gravityAt(600, 1.085)} << 1 << 0 << 0;
    // A reading of 0 counts as a point and must not be taken for a missing value.
    QTest::newRow("one free SO2 of 0") << QList<orvelo::BookEntry>{so2At(600, 0)} << 0 << 1 << 0;
    // Both points are kept although they coincide. They have no spread in day or value, yet the
    // axes must still have width.
    QTest::newRow("two on the same minute")
        << QList<orvelo::BookEntry>{gravityAt(600, 1.085), gravityAt(600, 1.085)} << 2 << 0 << 0;
    QTest::newRow("two on the same day")
        << QList<orvelo::BookEntry>{gravityAt(480, 1.090), gravityAt(1200, 1.070), so2At(480, 30),
                                    so2At(1200, 30)}
        << 2 << 2 << 0;
    QTest::newRow("additions only")
        << QList<orvelo::BookEntry>{additionAt(3 * day, "KALDA"), additionAt(5 * day, "Bentonite")}
        << 0 << 0 << 2;
    QTest::newRow("huge gravities")
        << QList<orvelo::BookEntry>{gravityAt(0, 1e30L), gravityAt(day, 5)} << 2 << 0 << 0;
    QTest::newRow("tiny gravities")
        << QList<orvelo::BookEntry>{gravityAt(0, 1e-30L), gravityAt(day, 2e-30L)} << 2 << 0 << 0;
    // The infinite gravity and the NaN reading are dropped, leaving only the gravity of 1 on day
    // 1.
    QTest::newRow("not a number") << QList<orvelo::BookEntry>{gravityAt(0, inf),
                                                              so2At(day, std::nan("")),
                                                              gravityAt(day, 1)}
                                  << 1 << 0 << 0;
    // The addition lies an hour before the first midnight, at about day -0.04, and the day axis
    // has to reach back to -3.
    QTest::newRow("before the start")
        << QList<orvelo::BookEntry>{gravityAt(-3 * day, 1.100), gravityAt(2 * day, 1.050),
                                    additionAt(-60, "KALDA")}
        << 2 << 0 << 1;
    // Twelve ticks at most over 400 days rules out a step of 20, which would need 21; a step of 50
    // needs 9.
    QTest::newRow("a year and more")
        << QList<orvelo::BookEntry>{so2At(0, 40), so2At(400 * day, 12), additionAt(399 * day, "K")}
        << 0 << 2 << 1;
}

// Whatever the batch holds, the plan's axes are usable and hold its points, and every part of
// the picture has a finite place, even in a widget with hardly any room.
void TestCurvePlan::fewPointsStillMakeAxes() {
    QFETCH(QList<orvelo::BookEntry>, entries);
    QFETCH(int, gravities);
    QFETCH(int, so2);
    QFETCH(int, additions);
    // The entries go in as the row lists them, unsorted: in "before the start" the addition comes
    // after a later reading.
    const Series series = CurvePlan::seriesOf(
        started(), std::vector<orvelo::BookEntry>(entries.begin(), entries.end()));
    QCOMPARE(int(series.gravity.size()), gravities);
    QCOMPARE(int(series.freeSo2.size()), so2);
    QCOMPARE(int(series.additions.size()), additions);
    const Axis days = CurvePlan::dayAxis(series);
    const Axis gravity = CurvePlan::gravityAxis(series);
    const Axis free = CurvePlan::so2Axis(series);
    for (const Axis* axis : {&days, &gravity, &free})
        QVERIFY2(axisFault(*axis).isEmpty(), qPrintable(axisFault(*axis)));
    // The start of the batch stays on the axis even where the entries all lie on later days.
    QVERIFY(holds(days, 0));
    for (const CurvePlan::Point& point : series.gravity)
        QVERIFY(holds(days, point.day) && holds(gravity, point.value));
    for (const CurvePlan::Point& point : series.freeSo2)
        QVERIFY(holds(days, point.day) && holds(free, point.value));
    // Without a curve there is nothing to set a mark against, so its day need not be on the axis
    // then.
    for (const CurvePlan::Mark& mark : series.additions)
        QVERIFY(series.empty() || holds(days, mark.day));

    const CurveFonts fonts{QFont(), QFont(), QFont()};
    for (const QSizeF size : {QSizeF(355, 420), QSizeF(12, 9), QSizeF(0, 0)}) {
        const CurveFigure figure = layCurves(series, QRectF(QPointF(), size), fonts, 1, ',');
        // One panel for each curve that has points, whatever the size: the two comparisons add up
        // to 0, 1 or 2.
        QCOMPARE(figure.panels.size(), std::size_t((gravities > 0) + (so2 > 0)));
        // Holds for the row without entries too, where there are no panels but still something to
        // read.
        QVERIFY(!figure.texts.empty());
        for (const CurveText& text : figure.texts)
            // With hardly any room a number may be elided to nothing, but it has its place.
            QVERIFY2(finiteRect(text.rect) && (size.width() < 100 || !text.text.isEmpty()),
                     qPrintable(text.text));
        for (const CurvePanel& panel : figure.panels) {
            // Stricter than for the texts: a plot keeps some width and height even in a widget of
            // 0 by 0.
            QVERIFY(finiteRect(panel.plot) && panel.plot.width() > 0 && panel.plot.height() > 0);
            for (const CurvePlan::Point& point : figure.points(panel)) {
                // Only finite positions are asked for here, not that the point falls inside the
                // plot.
                const QPointF at = figure.place(panel, point.day, point.value);
                QVERIFY(std::isfinite(at.x()) && std::isfinite(at.y()));
            }
        }
    }
}

// Creates the application object before the slots run, which the fonts used in the layout rely on.
QTEST_MAIN(TestCurvePlan)
#include "tst_curveplan.moc"

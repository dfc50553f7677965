/*
 * Drives one tab page of the real form: a test opens the page, chooses a job from its list, types
 * into the entries and reads back what the page then shows. The job decides which second list,
 * entries and result rows are visible, so it is chosen before anything is typed. The main
 * comparison sends the same figures to the command line's Run function and splits its text into
 * cells, notes and explanations to match the page's. The other tests cover ranges, stored values,
 * focus order, accessible names, layout and a change of language. Language and settings sources
 * are shared by the whole process, so they are reset after each run.
 */
#include "formfixture.h"

#include "app/screens/cellarpage.h"
#include "app/screens/quantityrow.h"
#include "cli/orvelocalc.h"
#include "cli/request.h"
#include "text/dictionary.h"

#include <QGridLayout>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>

// The "Acid and blending" page through real keys and clicks, against orvelocalc run in the same
// process on the same figures: every cell, its working and every note must be the same. The
// published figures each case must show are the worked examples in docs/acidity.md,
// docs/blending.md and docs/nutrient.md (the EU's least 3.5 g/l as tartaric acid is 46.6 meq/l;
// AWRI TN14: 1 g/l as sulphuric is 1.531 g/l as tartaric; McDonald: 1 g of citric acid does
// what 1.172 g of tartaric does; Jackisch: a gallon from 9 to 6 g/l takes 10.2 g of potassium
// bicarbonate; Kuchnia i wino: 13 to 8 g/l takes 3.5 g of calcium carbonate a litre; Bluestem:
// 6 gallons at 6.2 to 6.5 with a wine of 7 take 3.6 gallons; winemakeri.com: 15 % to 20 % with
// 40 %, 5 parts to 20; Fermentarium: 39 l at 10 % to 25 % with 90 % spirit take 9 l; De Falco's:
// 640 oz of 15 % to 20 % with 40 % brandy take 160 oz, 4.73 l for 18.927 l; Scott Laboratories:
// 25.4 mg/l of YAN in 1000 US gallons is 1 lb, 453.6 g, of DAP).
class TestCellarPage : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void builtWhenFirstShown();
    void sameAsOrvelocalc_data();
    void sameAsOrvelocalc();
    void typedValuesAreKeptInRange_data();
    void typedValuesAreKeptInRange();
    void arrowSteps();
    void unreadableTextThroughTheDialog();
    void storedValuesComeBackAndFallBack();
    void onlyTheChangedValueIsWritten();
    void clearGoesBackToTheStartValues();
    void tabOrderIsScreenOrder_data();
    void tabOrderIsScreenOrder();
    void everyControlIsNamedForScreenReaders_data();
    void everyControlIsNamedForScreenReaders();
    void pageFitsTheWindow_data();
    void pageFitsTheWindow();
    void languageChangeRewordsThePage();
    void volumeNamesWhatIsBlended_data();
    void volumeNamesWhatIsBlended();
};

namespace {

// The page builds its controls when it is first shown, so a test has to come through here before
// it can look up an entry.
CellarPage* openPage(FormFixture& f) {
    return openTab<CellarPage>(f, "TabItem35");
}

// Chooses the job, and the item of its own list where it has one, as a user does.
void chooseJob(CellarPage* page, int job, int option) {
    // The job comes first because the second list belongs to it.
    choose(page->jobSelector(), job);
    // Indexed by job, so the entries must stand in the order of the page's jobs. A value of -1
    // means the job has no list of its own, and the option passed in is then ignored. A job added
    // without an entry here would get 0, which passes the test below and would pick from the first
    // job's list.
    const int lists[CellarPage::JobCount] = {CellarPage::AcidUnitOption,
                                             CellarPage::RaiseAcidOption,
                                             CellarPage::DeacidifierOption,
                                             CellarPage::BlendQuantityOption,
                                             -1,
                                             -1,
                                             -1};
    if (lists[job] >= 0)
        choose(page->optionSelector(CellarPage::Option(lists[job])), option);
}

// The page's results as orvelocalc prints them: "Caption: value", in order.
QStringList shownCells(CellarPage* page) {
    QStringList cells;
    // Rows that the job does not use are hidden and skipped, so the list holds just the shown
    // results. isVisibleTo asks about the row relative to the page, whatever the state of the
    // windows above it.
    for (int r = 0; r < CellarPage::ResultRows; ++r) {
        if (page->result(r)->isVisibleTo(page))
            cells << page->resultCaption(r)->text() + QStringLiteral(": ") +
                         page->result(r)->text();
    }
    return cells;
}

QStringList shownNotes(CellarPage* page) {
    // The notes share one label, one to a line. Skipping empty parts makes a label without text
    // give an empty list, where a plain split would give one empty note.
    return page->notes()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// One run of orvelocalc taken apart. When the run is refused, the status and the error text are
// filled in and the three lists stay empty.
struct Printed {
    int status = 0;
    QString err;
    QStringList cells;
    QStringList notes;
    QStringList explanations; // the lines of --explain after the method, cells first
};

// orvelocalc's text: the title, a blank line, the cells, each note after a blank line, the
// method; with --explain, a heading and one line for each cell after that.
Printed RunOrvelocalc(const QString& line, const QString& language, char separator) {
    const orvelo::cli::Defaults defaults{language, separator};
    // Arguments are cut at spaces, so a line in the table cannot hold an argument with a space in
    // it.
    const QStringList arguments = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Printed printed;
    const orvelo::cli::Outcome plain = orvelo::cli::Run(arguments, defaults);
    printed.status = plain.status;
    printed.err = QString::fromStdString(plain.err);
    // A refused run has no results to take apart, so the parsing below can count on a title, cells
    // and a method being there.
    if (plain.status != orvelo::cli::ExitOk)
        return printed;
    const QStringList lines = QString::fromStdString(plain.out).split(QLatin1Char('\n'));
    // Starts past the title and the blank line after it. The cells then run up to the next blank
    // line.
    qsizetype i = 2;
    for (; i < lines.size() && !lines.at(i).isEmpty(); ++i)
        printed.cells << lines.at(i);
    QStringList rest;
    for (; i < lines.size(); ++i) {
        if (!lines.at(i).isEmpty())
            rest << lines.at(i);
    }
    // The method is the last line with text, so it has to be taken off before the rest can be
    // called notes. There must be at least that one line, as takeLast needs a list that is not
    // empty.
    const QString method = rest.takeLast();
    printed.notes = rest;
    // A second run with the same arguments, since the explanations are printed only on request.
    const orvelo::cli::Outcome explained =
        orvelo::cli::Run(arguments + QStringList{QStringLiteral("--explain")}, defaults);
    const QStringList explainLines = QString::fromStdString(explained.out).split(QLatin1Char('\n'));
    // The method line is the landmark: it is found by its full text, and the explanations begin
    // three lines further on, past the heading. If it is not found the list stays empty and the
    // size check in the comparison test fails.
    const qsizetype at = explainLines.indexOf(method);
    if (at >= 0)
        printed.explanations = explainLines.mid(at + 3);
    return printed;
}

// Gives the fixture the locale that uses the same decimal sign as the command line run, so that
// both read and write figures alike.
const QLocale& LocaleOf(char separator) {
    return separator == ',' ? Comma : Point;
}

} // namespace

// Both sources are set on classes and would outlive the form. The settings source matters most
// after the tests that keep their values in a temporary folder, which is gone once the test
// returns.
void TestCellarPage::cleanup() {
    TfrmOrvelo::setLanguageSource({});
    PageSettings::setSource({});
}

void TestCellarPage::builtWhenFirstShown() {
    FormFixture f;
    auto* page = f.find<CellarPage>("TabItem35");
    // Showing a different page first proves that opening the form and moving about in it does not
    // build this one.
    f.openSo2Page();
    QVERIFY(!page->isBuilt());
    // The search goes through the whole form, so the entry must not exist anywhere yet, hidden or
    // not.
    QVERIFY(!f.form->findChild<TEdit*>(QStringLiteral("edtConvertAcidity")));
    openPage(f);
    QVERIFY(page->isBuilt());
    QVERIFY(f.edit("edtConvertAcidity")->isVisible());
}

void TestCellarPage::sameAsOrvelocalc_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("option");        // the item of the job's own list
    // Names and texts alternate, so the list must have an even length. An entry that is not named
    // keeps its start value, and the command line has to be given that same value.
    QTest::addColumn<QStringList>("typed"); // entry name, text, entry name, text, …
    QTest::addColumn<QString>("line");      // the same question to orvelocalc
    QTest::addColumn<QString>("published"); // a figure the page must show, if one is published
    QTest::addColumn<int>("notes");         // how many notes the page shows

    using L = QStringList;
    const int convert = CellarPage::ConvertJob, raise = CellarPage::RaiseJob,
              lower = CellarPage::LowerJob, blend = CellarPage::BlendJob,
              fortify = CellarPage::FortifyJob, dilute = CellarPage::DiluteJob,
              nutrient = CellarPage::NutrientJob;
    // clang-format off
    QTest::newRow("convert tartaric") << "en" << '.' << convert << 0 << L{"edtConvertAcidity", "3.5"} << "acid convert 3.5" << "46.6 meq/l" << 0;
    QTest::newRow("convert tartaric, Polish") << "pl" << ',' << convert << 0 << L{"edtConvertAcidity", "3,5"} << "acid convert 3,5" << "46,6 meq/l" << 0;
    // Sulphuric to tartaric: 4 × 1.531 = 6.124, shown as 6,12 g/l.
    QTest::newRow("convert sulphuric, Polish") << "pl" << ',' << convert << 1 << L{"edtConvertAcidity", "4"} << "acid convert 4 --from sulfuric" << "6,12 g/l" << 0;
    QTest::newRow("convert malic") << "en" << '.' << convert << 2 << L{"edtConvertAcidity", "6.7"} << "acid convert 6.7 --from malic" << "" << 0;
    QTest::newRow("convert citric, comma") << "en" << ',' << convert << 3 << L{"edtConvertAcidity", "5,5"} << "acid convert 5,5 --from citric" << "" << 0;
    // The first row the other way round: 46.6 meq/l at about 75.04 g of tartaric acid an
    // equivalent is 3.497 g/l, shown as 3.50.
    QTest::newRow("convert meq") << "en" << '.' << convert << 4 << L{"edtConvertMeq", "46.6"} << "acid convert 46.6 --from meq" << "3.50 g/l" << 0;
    // The rise of 1.172 g/l is chosen so that the answer is round: 100 l need 117.2 g as tartaric,
    // and 117.2 / 1.172 is 100.0 g of citric acid.
    QTest::newRow("raise with citric") << "en" << '.' << raise << 2 << L{"edtCellarLitres", "100", "edtRaiseNow", "5", "edtRaiseWanted", "6.172"} << "acid raise --volume 100 --ta 5 --to 6.172 --with citric" << "100.0 g" << 0;
    QTest::newRow("raise with tartaric, Polish") << "pl" << ',' << raise << 0 << L{"edtCellarLitres", "1000", "edtRaiseNow", "5", "edtRaiseWanted", "6"} << "acid raise --volume 1000 --ta 5 --to 6" << "1000,0 g" << 0;
    // A rise of 4.5 g/l passes two limits, so two notes are expected beside the result. The next
    // row's 3 g/l passes one.
    QTest::newRow("raise with malic past both limits") << "en" << '.' << raise << 1 << L{"edtCellarLitres", "20", "edtRaiseNow", "5", "edtRaiseWanted", "9.5"} << "acid raise --volume 20 --ta 5 --to 9.5 --with malic" << "" << 2;
    QTest::newRow("raise with lactic, Polish, past the EU's rise") << "pl" << ',' << raise << 3 << L{"edtCellarLitres", "20", "edtRaiseNow", "4", "edtRaiseWanted", "7"} << "acid raise --volume 20 --ta 4 --to 7 --with lactic" << "" << 1;
    // The target lies below the present acidity, so there is nothing to add. The volume is not
    // typed in the refused rows: the page starts at 20 l, which is what the command line is given.
    QTest::newRow("raise refused") << "en" << '.' << raise << 0 << L{"edtRaiseNow", "6", "edtRaiseWanted", "5"} << "acid raise --volume 20 --ta 6 --to 5" << "" << 1;
    // Taking 3 g/l from 3.785 l is 11.36 g of acid, for which 10.2 g of bicarbonate is expected,
    // about 0.9 g for each gram.
    QTest::newRow("lower with bicarbonate") << "en" << '.' << lower << 0 << L{"edtCellarLitres", "3.785", "edtLowerNow", "9", "edtLowerWanted", "6"} << "acid lower --volume 3.785 --ta 9 --to 6 --with khco3" << "10.2 g" << 0;
    QTest::newRow("lower with chalk, Polish") << "pl" << ',' << lower << 1 << L{"edtCellarLitres", "1", "edtLowerNow", "13", "edtLowerWanted", "8"} << "acid lower --volume 1 --ta 13 --to 8 --with caco3" << "3,5 g" << 1;
    QTest::newRow("lower refused, Polish") << "pl" << ',' << lower << 1 << L{"edtLowerNow", "6", "edtLowerWanted", "6"} << "acid lower --volume 20 --ta 6 --to 6 --with caco3" << "" << 1;
    // The volume of B is 6 × (6.5 - 6.2) / (7 - 6.5) = 3.60 l.
    QTest::newRow("blend acid") << "en" << '.' << blend << 1 << L{"edtCellarLitres", "6", "edtBlendAcidityA", "6.2", "edtBlendAcidityB", "7", "edtBlendAcidityTarget", "6.5"} << "blend --volume 6 --a 6.2 --b 7 --to 6.5 --quantity acid" << "3.60 l" << 0;
    // By the same rule 20 × (20 - 15) / (40 - 20) = 5,00 l.
    QTest::newRow("blend alcohol, Polish") << "pl" << ',' << blend << 0 << L{"edtCellarLitres", "20", "edtBlendAlcoholA", "15", "edtBlendAlcoholB", "40", "edtBlendAlcoholTarget", "20"} << "blend --volume 20 --a 15 --b 40 --to 20 --quantity alcohol" << "5,00 l" << 0;
    QTest::newRow("blend Brix, by mass") << "en" << '.' << blend << 2 << L{"edtCellarLitres", "50", "edtBlendBrixA", "19.5", "edtBlendBrixB", "25", "edtBlendBrixTarget", "22"} << "blend --volume 50 --a 19.5 --b 25 --to 22 --quantity brix" << "" << 1;
    // Here A is the stronger must, 24 against 18,5, so the target lies between the two from the
    // other side.
    QTest::newRow("blend Brix, Polish") << "pl" << ',' << blend << 2 << L{"edtCellarLitres", "10", "edtBlendBrixA", "24", "edtBlendBrixB", "18,5", "edtBlendBrixTarget", "21"} << "blend --volume 10 --a 24 --b 18,5 --to 21 --quantity brix" << "" << 1;
    // 15 is outside the span from 12 to 14, and no mixture of the two can reach it.
    QTest::newRow("blend refused") << "en" << '.' << blend << 0 << L{"edtBlendAlcoholA", "12", "edtBlendAlcoholB", "14", "edtBlendAlcoholTarget", "15"} << "blend --volume 20 --a 12 --b 14 --to 15 --quantity alcohol" << "" << 1;
    // 39 × (25 - 10) / (90 - 25) = 9.00 l of spirit.
    QTest::newRow("fortify") << "en" << '.' << fortify << 0 << L{"edtCellarLitres", "39", "edtFortifyWine", "10", "edtFortifySpirit", "90", "edtFortifyTarget", "25"} << "fortify --volume 39 --wine 10 --spirit 90 --to 25" << "9.00 l" << 1;
    QTest::newRow("fortify, Polish") << "pl" << ',' << fortify << 0 << L{"edtCellarLitres", "18,927", "edtFortifyWine", "15", "edtFortifySpirit", "40", "edtFortifyTarget", "20"} << "fortify --volume 18,927 --wine 15 --spirit 40 --to 20" << "4,73 l" << 1;
    // The target of 45 is above the spirit's own 40, so adding spirit could not get there.
    QTest::newRow("fortify refused") << "en" << '.' << fortify << 0 << L{"edtFortifyWine", "12", "edtFortifySpirit", "40", "edtFortifyTarget", "45"} << "fortify --volume 20 --wine 12 --spirit 40 --to 45" << "" << 1;
    QTest::newRow("dilute") << "en" << '.' << dilute << 0 << L{"edtCellarLitres", "100", "edtDiluteFrom", "26", "edtDiluteTo", "23"} << "dilute --volume 100 --from brix 26 --to brix 23" << "" << 0;
    QTest::newRow("dilute, Polish") << "pl" << ',' << dilute << 0 << L{"edtCellarLitres", "5", "edtDiluteFrom", "22", "edtDiluteTo", "15,71"} << "dilute --volume 5 --from brix 22 --to brix 15,71" << "" << 0;
    // Adding water cannot raise 20 °Bx to 24, so this is refused with a note.
    QTest::newRow("dilute refused, Polish") << "pl" << ',' << dilute << 0 << L{"edtDiluteFrom", "20", "edtDiluteTo", "24"} << "dilute --volume 20 --from brix 20 --to brix 24" << "" << 1;
    // 25.4 mg/l in 3785.41 l is 96.15 g of nitrogen. At about 21.2 % nitrogen in DAP that takes
    // 453.5 g, a tenth of a gram off the published pound.
    QTest::newRow("nutrient") << "en" << '.' << nutrient << 0 << L{"edtCellarLitres", "3785.41", "edtNitrogenNow", "0", "edtNitrogenWanted", "25.4"} << "nutrient --volume 3785.41 --yan 0 --to 25.4" << "453.5 g" << 0;
    QTest::newRow("nutrient past the EU's DAP, Polish") << "pl" << ',' << nutrient << 0 << L{"edtCellarLitres", "23", "edtNitrogenNow", "50", "edtNitrogenWanted", "400"} << "nutrient --volume 23 --yan 50 --to 400" << "" << 1;
    // The must already has more nitrogen than is wanted, so there is no dose to give.
    QTest::newRow("nutrient refused") << "en" << '.' << nutrient << 0 << L{"edtNitrogenNow", "250", "edtNitrogenWanted", "120"} << "nutrient --volume 20 --yan 250 --to 120" << "" << 1;
    // clang-format on
}

void TestCellarPage::sameAsOrvelocalc() {
    QFETCH(QString, language);
    QFETCH(char, separator);
    QFETCH(int, job);
    QFETCH(int, option);
    QFETCH(QStringList, typed);
    QFETCH(QString, line);
    QFETCH(QString, published);
    QFETCH(int, notes);
    useLanguage(language);
    FormFixture f(LocaleOf(separator));
    auto* page = openPage(f);
    chooseJob(page, job, option);
    // Takes the list two at a time. Return after each text makes the page accept it before the
    // next entry is filled.
    for (int i = 0; i + 1 < typed.size(); i += 2)
        FormFixture::typeAndReturn(f.edit(typed[i].toLatin1().constData()), typed[i + 1]);
    // This holds for the refused rows too: figures that cannot be worked out are answered by a
    // note on the page and not by an error message.
    QVERIFY(f.errors.isEmpty());
    const QStringList cells = shownCells(page);
    const QStringList pageNotes = shownNotes(page);

    // The page is read before the command line runs, and both get the same language and decimal
    // sign, so their texts can be compared letter by letter.
    const Printed printed = RunOrvelocalc(line, language, separator);
    if (printed.status != orvelo::cli::ExitOk) {
        // What orvelocalc refuses the page answers with a note of why, and no result.
        QCOMPARE(printed.status, orvelo::cli::ExitBadInput);
        // A result left over from the start values would show up here, since choosing the job
        // already works out a first answer.
        QVERIFY(cells.isEmpty());
        QCOMPARE(pageNotes.size(), notes);
        return;
    }
    QVERIFY(!cells.isEmpty());
    QCOMPARE(cells, printed.cells);
    QCOMPARE(pageNotes, printed.notes);
    QCOMPARE(pageNotes.size(), notes);
    // There may be more explanation lines than cells, because the list runs to the end of the
    // output. The cells' own lines come first, so the first ones are matched by index.
    QVERIFY(printed.explanations.size() >= cells.size());
    // The index runs over the shown cells and is also used as the page's row number, so the
    // visible results must fill the first rows without a gap.
    for (int r = 0; r < int(cells.size()); ++r) {
        QCOMPARE(page->result(r)->toolTip(), printed.explanations.at(r));
        QCOMPARE(page->result(r)->accessibleName(), cells.at(r));
    }
    // The colon and space in front make the whole value match: "46.6 meq/l" would not be found in
    // a cell reading "146.6 meq/l". One matching cell is enough.
    if (!published.isEmpty())
        QVERIFY2(std::any_of(cells.begin(), cells.end(),
                             [&](const QString& cell) { return cell.endsWith(": " + published); }),
                 qPrintable(cells.join(QLatin1Char('\n'))));
    QVERIFY(f.flagsClear());
}

void TestCellarPage::typedValuesAreKeptInRange_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    // What the entry must hold after Return: the nearest end of its range when the typed number
    // lies outside it.
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("acidity above any wine's") << '.' << int(CellarPage::ConvertJob) << 0 << "edtConvertAcidity" << "75" << "50";
    // This ceiling matches the one in g/l: 50 g/l as tartaric acid is about 666 meq/l.
    QTest::newRow("meq above any wine's") << '.' << int(CellarPage::ConvertJob) << 4 << "edtConvertMeq" << "900" << "666";
    // The lowest volume is 0,1 l and not zero, so the page has some wine to work with.
    QTest::newRow("no wine at all, comma") << ',' << int(CellarPage::RaiseJob) << 0 << "edtCellarLitres" << "0" << "0,1";
    QTest::newRow("must weight below the converter's") << '.' << int(CellarPage::BlendJob) << 2 << "edtBlendBrixA" << "8" << "10";
    QTest::newRow("spirit above pure alcohol") << '.' << int(CellarPage::FortifyJob) << 0 << "edtFortifySpirit" << "120" << "100";
    QTest::newRow("must weight above the converter's, comma") << ',' << int(CellarPage::DiluteJob) << 0 << "edtDiluteFrom" << "40,5" << "35";
    QTest::newRow("YAN past any must's") << '.' << int(CellarPage::NutrientJob) << 0 << "edtNitrogenWanted" << "5000" << "2000";
    // clang-format on
}

void TestCellarPage::typedValuesAreKeptInRange() {
    QFETCH(char, separator);
    QFETCH(int, job);
    QFETCH(int, option);
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    FormFixture f(LocaleOf(separator));
    auto* page = openPage(f);
    chooseJob(page, job, option);
    TEdit* edit = f.edit(entry.toLatin1().constData());
    // A number out of range is pulled back without an error. That sets it apart from text that
    // cannot be read, which raises the dialog tested further down.
    FormFixture::typeAndReturn(edit, typed);
    QCOMPARE(edit->text(), shown);
    QVERIFY(f.errors.isEmpty());
}

void TestCellarPage::arrowSteps() {
    FormFixture f;
    auto* page = openPage(f);
    chooseJob(page, CellarPage::NutrientJob, 0);
    TEdit* yan = f.edit("edtNitrogenWanted");
    FormFixture::typeAndReturn(yan, QStringLiteral("200"));
    // The shown result is kept as text, to prove below that a step of the arrow works the page out
    // again and does not just change the entry.
    const QString before = page->result(1)->text();
    FormFixture::click(f.button("edtNitrogenWantedUp"));
    QCOMPARE(yan->text(), QStringLiteral("210"));
    QVERIFY(page->result(1)->text() != before);
    yan->setFocus();
    // The arrow moves the value by 10, from 200 to 210. Page Down moves it by 50, from 210 to 160,
    // and needs the focus in the entry.
    QTest::keyClick(yan, Qt::Key_PageDown);
    QCOMPARE(yan->text(), QStringLiteral("160"));
    QVERIFY(f.errors.isEmpty());
}

// The real modal dialog names the text; the results and notes stay as they were, and the entry
// has the focus again.
void TestCellarPage::unreadableTextThroughTheDialog() {
    useLanguage(QStringLiteral("pl"));
    FormFixture f(Comma, FormFixture::RealDialog, 100);
    auto* page = openPage(f);
    chooseJob(page, CellarPage::BlendJob, 1);
    // Taken before the bad text is entered, since the page must go on showing the results of the
    // last good values.
    const QStringList before = shownCells(page);
    TEdit* target = f.edit("edtBlendAcidityTarget");
    // The run uses a decimal comma, so "6.1" with a point cannot be read as a number.
    FormFixture::typeAndReturn(target, QStringLiteral("6.1"));
    // The dialog closes through the event loop, so its count is waited for. The checks after it
    // would otherwise run while it was still open.
    QTRY_COMPARE(f.dialogs->open, 0);
    QCOMPARE(f.errors.size(), 1);
    QVERIFY2(f.errors.first().contains(QStringLiteral("'6.1'")), qPrintable(f.errors.first()));
    QCOMPARE(shownCells(page), before);
    // The focus also comes back through events, so it is waited for and not read at once.
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QVERIFY(f.flagsClear());
}

void TestCellarPage::storedValuesComeBackAndFallBack() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("orvelo.ini"));
    useStoredValuesIn(file);
    {
        // The block destroys the first form before the file is changed. The form opened afterwards
        // can then know the values from the file alone.
        FormFixture f(Comma);
        auto* page = openPage(f);
        chooseJob(page, CellarPage::LowerJob, 1);
        FormFixture::typeAndReturn(f.edit("edtLowerNow"), QStringLiteral("11,5"));
        FormFixture::typeAndReturn(f.edit("edtLowerWanted"), QStringLiteral("8"));
    }
    {
        // This QSettings writes its change out when the block ends, before the second form reads
        // the file.
        QSettings stored(file, QSettings::IniFormat);
        // A word where a number belongs. The other stored values must still be taken.
        stored.setValue(QStringLiteral("cellar/lowerWanted"), QStringLiteral("sixty"));
    }
    FormFixture f(Comma);
    auto* page = openPage(f);
    QCOMPARE(page->jobSelector()->currentIndex(), int(CellarPage::LowerJob));
    QCOMPARE(page->optionSelector(CellarPage::DeacidifierOption)->currentIndex(), 1);
    QCOMPARE(f.edit("edtLowerNow")->text(), QStringLiteral("11,5"));
    // The damaged value alone goes back to its start.
    QCOMPARE(f.edit("edtLowerWanted")->text(), QStringLiteral("7"));
    // The stored job is really shown and not just selected in the list: its entry is visible.
    QVERIFY(f.edit("edtLowerNow")->isVisible());
}

void TestCellarPage::onlyTheChangedValueIsWritten() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("orvelo.ini"));
    useStoredValuesIn(file);
    FormFixture f;
    auto* page = openPage(f);
    chooseJob(page, CellarPage::FortifyJob, 0);
    FormFixture::typeAndReturn(f.edit("edtFortifySpirit"), QStringLiteral("96"));
    // The same value typed again writes nothing.
    FormFixture::typeAndReturn(f.edit("edtFortifyWine"), QStringLiteral("12.0"));
    // The form is still open here, so the values must have been written when they were accepted
    // and not when the form closes.
    QSettings stored(file, QSettings::IniFormat);
    stored.beginGroup(QStringLiteral("cellar"));
    QStringList keys = stored.childKeys();
    keys.sort();
    // Comparing the full list of keys proves that nothing else was written: neither the wine's
    // 12.0, equal to what the entry already held, nor the start values of other entries.
    QCOMPARE(keys, (QStringList{"fortifySpirit", "job"}));
    QCOMPARE(stored.value(QStringLiteral("fortifySpirit")).toString(), QStringLiteral("96"));
    QCOMPARE(stored.value(QStringLiteral("job")).toInt(), int(CellarPage::FortifyJob));
}

void TestCellarPage::clearGoesBackToTheStartValues() {
    FormFixture f;
    auto* page = openPage(f);
    chooseJob(page, CellarPage::BlendJob, 1);
    FormFixture::typeAndReturn(f.edit("edtCellarLitres"), QStringLiteral("6"));
    FormFixture::typeAndReturn(f.edit("edtBlendAcidityA"), QStringLiteral("6.2"));
    // Kept to show at the end that clearing also works the results out again.
    const QStringList typedCells = shownCells(page);
    FormFixture::click(page->clearButton());
    // The job stays; its list and its entries are the start ones again.
    QCOMPARE(page->jobSelector()->currentIndex(), int(CellarPage::BlendJob));
    QCOMPARE(page->optionSelector(CellarPage::BlendQuantityOption)->currentIndex(), 0);
    QCOMPARE(f.edit("edtCellarLitres")->text(), QStringLiteral("20"));
    QVERIFY(f.edit("edtBlendAlcoholA")->isVisible());
    // After clearing, the acidity entries are hidden because the list went back to its first item.
    // Choosing acidity again shows that the hidden entry was reset too, from 6.2 to 8.
    choose(page->optionSelector(CellarPage::BlendQuantityOption), 1);
    QCOMPARE(f.edit("edtBlendAcidityA")->text(), QStringLiteral("8"));
    QVERIFY(shownCells(page) != typedCells);
    QVERIFY(f.errors.isEmpty());
}

void TestCellarPage::tabOrderIsScreenOrder_data() {
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("option");
    for (int job = 0; job < CellarPage::JobCount; ++job)
        QTest::addRow("job %d", job) << job << (job == CellarPage::BlendJob ? 2 : 0);
}

// Tab goes from the job's list through the page's controls top to bottom, left to right.
void TestCellarPage::tabOrderIsScreenOrder() {
    QFETCH(int, job);
    QFETCH(int, option);
    FormFixture f;
    auto* page = openPage(f);
    chooseJob(page, job, option);
    QList<QWidget*> expected;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        // Takes the controls a user can reach with Tab in this job, whatever they are, so a
        // control added to the page is covered without a change here.
        if (control->isVisible() && control->focusPolicy() & Qt::TabFocus)
            expected << control;
    }
    // findChildren follows the tree of objects and not the screen, so the order expected is worked
    // out from where the controls lie.
    std::sort(expected.begin(), expected.end(), [page](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(page, QPoint()), pb = b->mapTo(page, QPoint());
        // Controls of one row share its middle; the next row starts below it.
        const int rowA = pa.y() + a->height() / 2, rowB = pb.y() + b->height() / 2;
        // Heights differ within a row, so tops are no guide. Middles up to 8 pixels apart count as
        // one row, and the controls are then ordered from left to right.
        if (std::abs(rowA - rowB) > 8)
            return rowA < rowB;
        return pa.x() < pb.x();
    });
    // Guards against passing on an empty page, where both lists would agree with nothing in them.
    QVERIFY(expected.size() >= 5);
    page->jobSelector()->setFocus(Qt::TabFocusReason);
    // The walk starts on the job's list, which must therefore be the first control expected. One
    // Tab fewer than there are controls visits them all once.
    QList<QWidget*> visited{QApplication::focusWidget()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    // Names are compared instead of pointers so that a failure says which controls are out of
    // order.
    const auto names = [](const QList<QWidget*>& widgets) {
        QStringList list;
        for (QWidget* w : widgets)
            list << w->objectName();
        return list;
    };
    QCOMPARE(names(visited), names(expected));
}

void TestCellarPage::everyControlIsNamedForScreenReaders_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("job");
    for (const char* language : {"en", "pl"}) {
        for (int job = 0; job < CellarPage::JobCount; ++job)
            QTest::addRow("%s, job %d", language, job) << language << job;
    }
}

void TestCellarPage::everyControlIsNamedForScreenReaders() {
    QFETCH(QString, language);
    QFETCH(int, job);
    useLanguage(language);
    FormFixture f;
    auto* page = openPage(f);
    chooseJob(page, job, 0);
    int named = 0;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        // Controls that cannot take the focus, such as plain captions, are left out; the results
        // and notes are checked separately below.
        if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus)
            continue;
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        ++named;
    }
    // At least five must have been checked, or the loop could pass by finding nothing.
    QVERIFY(named >= 5);
    for (int r = 0; r < CellarPage::ResultRows; ++r) {
        // The caption is part of the accessible name, so a result heard by itself still says what
        // it is.
        if (page->result(r)->isVisible())
            QVERIFY(page->result(r)->accessibleName().startsWith(page->resultCaption(r)->text()));
    }
    if (!page->notes()->text().isEmpty())
        QVERIFY(!page->notes()->accessibleName().isEmpty());
}

void TestCellarPage::volumeNamesWhatIsBlended_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("named");
    QTest::newRow("alcohol") << "en" << 0 << "Volume of wine A, l";
    QTest::newRow("acidity") << "en" << 1 << "Volume of wine A, l";
    QTest::newRow("must weight") << "en" << 2 << "Volume of must A, l";
    QTest::newRow("must weight, Polish") << "pl" << 2 << QString::fromUtf8("Objętość moszczu A, l");
    QTest::newRow("alcohol, Polish") << "pl" << 0 << QString::fromUtf8("Objętość wina A, l");
}

// Musts blended to a must weight are musts, in the volume's caption too.
void TestCellarPage::volumeNamesWhatIsBlended() {
    QFETCH(QString, language);
    QFETCH(int, quantity);
    QFETCH(QString, named);
    useLanguage(language);
    FormFixture f;
    auto* page = openPage(f);
    chooseJob(page, CellarPage::BlendJob, quantity);
    // The caption is checked through the entry's accessible name, which is what a screen reader
    // gives for it.
    QCOMPARE(f.edit("edtCellarLitres")->accessibleName(), named);
    // And back to wine from a must weight.
    chooseJob(page, CellarPage::BlendJob, quantity == 2 ? 0 : 2);
    QVERIFY(f.edit("edtCellarLitres")->accessibleName() != named);
}

void TestCellarPage::pageFitsTheWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("option");
    for (const char* language : {"en", "pl"}) {
        for (int job = 0; job < CellarPage::JobCount; ++job)
            QTest::addRow("%s, job %d", language, job)
                << language << job << (job == CellarPage::BlendJob ? 2 : 1);
    }
}

// Each job's controls, results and notes lie inside the page, which lies inside the window.
void TestCellarPage::pageFitsTheWindow() {
    QFETCH(QString, language);
    QFETCH(int, job);
    QFETCH(int, option);
    useLanguage(language);
    FormFixture f;
    auto* page = openPage(f);
    chooseJob(page, job, option);
    // Lets pending layout work finish, as positions read before it could be those of the previous
    // job.
    QApplication::processEvents();
    const QRect window = f.form->rect();
    // Cutting the page's rectangle to the window leaves it unchanged only if no part of it lies
    // outside.
    QVERIFY(QRect(page->mapTo(f.form.get(), QPoint()), page->size()).intersected(window) ==
            QRect(page->mapTo(f.form.get(), QPoint()), page->size()));
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (!control->isVisible() || control->size().isEmpty())
            continue;
        // Positions are carried over to the page's coordinates first, because a control's own
        // position is relative to its parent, which need not be the page.
        const QRect at(control->mapTo(page, QPoint()), control->size());
        QVERIFY2(page->rect().contains(at), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                           .arg(control->objectName())
                                                           .arg(at.x())
                                                           .arg(at.y())
                                                           .arg(at.width())
                                                           .arg(at.height())));
    }
    if (!page->notes()->text().isEmpty()) {
        // The height the text needs at the label's present width. Where heightForWidth gives no
        // positive answer the size hint stands in. A label inside the page could still cut its
        // text off, which the rectangles above would not show.
        const int needed = page->notes()->heightForWidth(page->notes()->width()) > 0
                               ? page->notes()->heightForWidth(page->notes()->width())
                               : page->notes()->sizeHint().height();
        QVERIFY2(needed <= page->notes()->height(), qPrintable(page->notes()->text()));
    }
}

void TestCellarPage::languageChangeRewordsThePage() {
    useLanguage(QStringLiteral("en"));
    FormFixture f;
    auto* page = openPage(f);
    chooseJob(page, CellarPage::NutrientJob, 0);
    QCOMPARE(f.pages()->tabText(f.pages()->indexOf(page)), QStringLiteral("Acid and blending"));
    const QString english = page->resultCaption(1)->text();
    // The language is changed while the form is open, so the words already on the page must be
    // replaced and not just chosen at the start.
    QVERIFY(orvelo::InstallLanguage(QStringLiteral("pl")));
    // The page hears of the change through events, so the tab's text is waited for. The checks
    // after it rely on the rewording being done by then.
    QTRY_COMPARE(f.pages()->tabText(f.pages()->indexOf(page)), QStringLiteral("Kwasowość i kupaż"));
    QCOMPARE(page->jobSelector()->currentText(), QStringLiteral("Pożywka dla drożdży"));
    QVERIFY(page->resultCaption(1)->text() != english);
    // The explanation need only begin with the caption's first five letters, in either case. That
    // shows it is in the new language without demanding the caption's exact wording.
    QVERIFY(page->result(1)->toolTip().startsWith(page->resultCaption(1)->text().left(5),
                                                  Qt::CaseInsensitive));
}

// Provides main with the application object for the widgets, and the moc include that follows
// belongs to the Q_OBJECT class defined above.
QTEST_MAIN(TestCellarPage)
#include "tst_cellarpage.moc"

#include "formfixture.h"

#include "app/screens/batchso2page.h"
#include "app/widgets/softbutton.h"
#include "text/dictionary.h"

#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>

#include <optional>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#endif

// The "SO₂ for my wine" page as a user meets it: the agent and the target chosen with the
// keyboard, values typed and confirmed, arrows clicked and held, the page's values kept between
// runs. The expected figures are published ones: the shop's dosage table (30 mg/l in 100 l:
// KALDA 5.37 g, TORVEX 7.14 g, MIRASET M 15% 20.01 ml, …), one 0.44 g Campden tablet in a US
// gallon giving 67 mg/l (docs/sulphite-agents.md), and the OIV table of the pK of SO₂
// (docs/molecular-so2.md).
class TestBatchSo2Page : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void builtWhenFirstShown();
    void results_data();
    void results();
    void tooltipsSayHowTheValuesAreMade();
    void halfTabletsThatMissSaySo_data();
    void halfTabletsThatMissSaySo();
    void typedValuesAreKeptInRange_data();
    void typedValuesAreKeptInRange();
    void unreadableTextChangesNothing_data();
    void unreadableTextChangesNothing();
    void arrowsStep_data();
    void arrowsStep();
    void heldArrowStepsByTheHeldAmount();
    void unusedRowsArrowsAreFaintAndInert();
    void storedValuesComeBack();
    void damagedStoredValuesFallBackAlone();
    void eachChangeStoresItsOwnKey_data();
    void eachChangeStoresItsOwnKey();
    void clearGoesBackToTheStartValues();
    void headersAndNamesInBothLanguages_data();
    void headersAndNamesInBothLanguages();
    void tabGoesDownThePage();
    void captionsAndShopLinkFollowTheAgent_data();
    void captionsAndShopLinkFollowTheAgent();
    void languageChangeKeepsTheValues();
    void unwritableSettingsAreSaidOnce_data();
    void unwritableSettingsAreSaidOnce();
};

namespace {

BatchSo2Page* openPage(FormFixture& f) {
    return openTab<BatchSo2Page>(f, "TabItem33");
}

QString result(const FormFixture& f, const char* name) {
    return f.text(name);
}

} // namespace

void TestBatchSo2Page::cleanup() {
    TfrmOrvelo::setLanguageSource({});
    PageSettings::setSource({});
}

void TestBatchSo2Page::builtWhenFirstShown() {
    FormFixture f;
    auto* page = f.find<BatchSo2Page>("TabItem33");
    QVERIFY(!page->isBuilt());
    QVERIFY(!f.form->findChild<TEdit*>(QStringLiteral("edtLitres")));
    f.openSo2Page();
    QVERIFY(!page->isBuilt()); // the first page shown does not make it
    openPage(f);
    QVERIFY(page->isBuilt());
    QVERIFY(f.edit("edtLitres")->isVisible());
}

void TestBatchSo2Page::results_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("agent");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("target");  // free SO2 mg/l, or empty for a molecular target
    QTest::addColumn<QString>("alcohol"); // with a molecular target
    QTest::addColumn<QString>("celsius"); // with a molecular target
    QTest::addColumn<QString>("tablet");  // grams, for Campden tablets
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("reached"); // empty: not checked
    QTest::addColumn<QString>("cation");
    QTest::addColumn<QString>("pk");

    const QString none;
    const QString dash = QStringLiteral("—");
    // The shop's table, 30 mg/l in 100 l.
    QTest::newRow("KALDA, 30 mg/l in 100 l") << Point << 0 << "100"
                                             << "0"
                                             << "30" << none << none << none << "5.37 g"
                                             << "30.0 mg/l"
                                             << "18.75 mg/l" << dash;
    QTest::newRow("TORVEX, 30 mg/l more in 100 l holding 10")
        << Point << 1 << "100"
        << "10"
        << "40" << none << none << none << "7.14 g"
        << "40.0 mg/l"
        << "25.83 mg/l" << dash;
    QTest::newRow("MIRASET M 15%, comma separator") << Comma << 2 << "100"
                                                    << "0"
                                                    << "30" << none << none << none << "20,01 ml"
                                                    << "30,0 mg/l"
                                                    << "14,46 mg/l" << dash;
    QTest::newRow("wine already above the target")
        << Point << 0 << "100"
        << "45"
        << "30" << none << none << none << "nothing to add"
        << "45.0 mg/l"
        << "0.00 mg/l" << dash;
    // One 0.44 g potassium tablet in a US gallon gives 67 mg/l.
    QTest::newRow("Campden tablet per US gallon")
        << Point << int(BatchSo2Page::CampdenPotassiumItem) << "3.785411784"
        << "0"
        << "67" << none << none << "0.44"
        << "1.0 tablets"
        << "67.0 mg/l" << none << dash;
    QTest::newRow("Campden tablet per US gallon, comma")
        << Comma << int(BatchSo2Page::CampdenPotassiumItem) << "3,785411784"
        << "0"
        << "67" << none << none << "0,44"
        << "1,0 tablets"
        << "67,0 mg/l" << none << dash;
    // The pK as the OIV table prints it at its rows and columns.
    QTest::newRow("pK, 0 %vol at 20 °C") << Point << 0 << "100"
                                         << "0" << none << "0"
                                         << "20" << none << none << none << none << "1.798";
    QTest::newRow("pK, 10 %vol at 20 °C") << Point << 0 << "100"
                                          << "0" << none << "10"
                                          << "20" << none << none << none << none << "1.997";
    QTest::newRow("pK, 5 %vol at 35 °C, comma") << Comma << 0 << "100"
                                                << "0" << none << "5"
                                                << "35" << none << none << none << none << "2,397";
    QTest::newRow("pK, 15 %vol at 40 °C") << Point << 0 << "100"
                                          << "0" << none << "15"
                                          << "40" << none << none << none << none << "2.728";
}

void TestBatchSo2Page::results() {
    QFETCH(QLocale, locale);
    QFETCH(int, agent);
    QFETCH(QString, litres);
    QFETCH(QString, current);
    QFETCH(QString, target);
    QFETCH(QString, alcohol);
    QFETCH(QString, celsius);
    QFETCH(QString, tablet);
    QFETCH(QString, amount);
    QFETCH(QString, reached);
    QFETCH(QString, cation);
    QFETCH(QString, pk);
    FormFixture f(locale);
    auto* page = openPage(f);
    choose(page->agentSelector(), agent);
    if (!tablet.isEmpty())
        FormFixture::typeAndReturn(f.edit("edtTabletGrams"), tablet);
    FormFixture::typeAndReturn(f.edit("edtLitres"), litres);
    FormFixture::typeAndReturn(f.edit("edtCurrentFree"), current);
    if (target.isEmpty()) {
        choose(page->targetSelector(), BatchSo2Page::MolecularTarget);
        FormFixture::typeAndReturn(f.edit("edtAlcohol"), alcohol);
        FormFixture::typeAndReturn(f.edit("edtCelsius"), celsius);
    } else {
        FormFixture::typeAndReturn(f.edit("edtTargetFree"), target);
    }
    if (!amount.isEmpty())
        QCOMPARE(result(f, "txtBatchAmount"), amount);
    if (!reached.isEmpty())
        QCOMPARE(result(f, "txtBatchFree"), reached);
    if (!cation.isEmpty())
        QCOMPARE(result(f, "txtBatchCation"), cation);
    QCOMPARE(result(f, "txtBatchPK"), pk);
    QVERIFY(f.errors.isEmpty());
    QVERIFY(f.flagsClear());
}

void TestBatchSo2Page::tooltipsSayHowTheValuesAreMade() {
    FormFixture f;
    auto* page = openPage(f);
    FormFixture::typeAndReturn(f.edit("edtLitres"), QStringLiteral("50"));
    QCOMPARE(f.find<QLabel>("txtBatchAmount")->toolTip(),
             QStringLiteral("KALDA Potassium Metabisulfite, dosage for 50 l = 5.37 g per 100 l × "
                            "50 l / 100 l = 2.685 g → 2.69 g"));
    choose(page->targetSelector(), BatchSo2Page::MolecularTarget);
    FormFixture::typeAndReturn(f.edit("edtAlcohol"), QStringLiteral("12.5"));
    FormFixture::typeAndReturn(f.edit("edtCelsius"), QStringLiteral("22"));
    // The reading between the table's entries is named with the entries around it.
    QVERIFY2(f.find<QLabel>("txtBatchPK")
                 ->toolTip()
                 .contains(QStringLiteral("between 10 and 15 %vol and between 20 and 25 °C")),
             qPrintable(f.find<QLabel>("txtBatchPK")->toolTip()));
    QVERIFY(f.find<QLabel>("txtBatchFree")->toolTip().contains(QStringLiteral("free SO₂ needed")));
}

// A 0.44 g potassium tablet holds 0.44 × 576 = 253.4 mg of SO2 (57.6 %,
// docs/sulphite-agents.md); a sodium one 0.44 × 674 = 296.6 mg.
void TestBatchSo2Page::halfTabletsThatMissSaySo_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("agent");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("note");
    // 50 mg in 5 l: 0.197 of a tablet, none to the nearest half; 19.7 ml of one in 100 ml.
    QTest::newRow("none of a tablet, English")
        << "en" << Point << int(BatchSo2Page::CampdenPotassiumItem) << "5"
        << "10"
        << "0.0 tablets"
        << "Half tablets are too coarse here: with the tablets rounded to 0.0 the wine reaches "
           "0.0 mg/l of free SO₂ instead of 10.0 mg/l. Dissolve one tablet in 100 ml of water and "
           "add 19.7 ml of it; the wine then reaches 10.0 mg/l.";
    QTest::newRow("none of a tablet, Polish")
        << "pl" << Comma << int(BatchSo2Page::CampdenPotassiumItem) << "5"
        << "10"
        << "0,0 tabl."
        << "Połówki tabletek to tu za gruba miara: z tabletkami zaokrąglonymi do 0,0 wino "
           "osiąga 0,0 mg/l wolnego SO₂ zamiast 10,0 mg/l. Rozpuść jedną tabletkę w 100 ml wody "
           "i dodaj 19,7 ml tego roztworu; wino osiągnie wtedy 10,0 mg/l.";
    // 470 mg in 23.5 l: 1.585 tablets; 1.5 give 1.5 × 296.6 / 23.5 = 18.9 mg/l.
    QTest::newRow("short by half a tablet, English")
        << "en" << Point << int(BatchSo2Page::CampdenSodiumItem) << "23.5"
        << "20"
        << "1.5 tablets"
        << "Half tablets are too coarse here: with the tablets rounded to 1.5 the wine reaches "
           "18.9 mg/l of free SO₂ instead of 20.0 mg/l. Add whole tablets: 1; dissolve one more "
           "in 100 ml of water and add 58.5 ml of it; the wine then reaches 20.0 mg/l.";
    QTest::newRow("short by half a tablet, Polish")
        << "pl" << Comma << int(BatchSo2Page::CampdenSodiumItem) << "23,5"
        << "20"
        << "1,5 tabl."
        << "Połówki tabletek to tu za gruba miara: z tabletkami zaokrąglonymi do 1,5 wino "
           "osiąga 18,9 mg/l wolnego SO₂ zamiast 20,0 mg/l. Dodaj całe tabletki (1), a jeszcze "
           "jedną rozpuść w 100 ml wody i dodaj 58,5 ml tego roztworu; wino osiągnie wtedy "
           "20,0 mg/l.";
    // One tablet in a US gallon gives 67 mg/l: 66.99, near enough.
    QTest::newRow("a tablet per US gallon, nothing said")
        << "en" << Point << int(BatchSo2Page::CampdenPotassiumItem) << "3.785411784"
        << "67"
        << "1.0 tablets"
        << "";
}

void TestBatchSo2Page::halfTabletsThatMissSaySo() {
    QFETCH(QString, language);
    QFETCH(QLocale, locale);
    QFETCH(int, agent);
    QFETCH(QString, litres);
    QFETCH(QString, target);
    QFETCH(QString, amount);
    QFETCH(QString, note);
    useLanguage(language);
    FormFixture f(locale);
    auto* page = openPage(f);
    choose(page->agentSelector(), agent);
    FormFixture::typeAndReturn(f.edit("edtLitres"), litres);
    FormFixture::typeAndReturn(f.edit("edtTargetFree"), target);
    QCOMPARE(result(f, "txtBatchAmount"), amount);
    QCOMPARE(f.text("lblBatchNote"), note);
    QVERIFY(f.find<QLabel>("lblBatchNote")->isVisible());
    QVERIFY(f.errors.isEmpty());
}

void TestBatchSo2Page::typedValuesAreKeptInRange_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("moved"); // announced to screen readers
    QTest::newRow("no volume") << Point << "edtLitres"
                               << "0"
                               << "0.1" << true;
    QTest::newRow("no volume, comma") << Comma << "edtLitres"
                                      << "0"
                                      << "0,1" << true;
    QTest::newRow("a tanker") << Point << "edtLitres"
                              << "25000"
                              << "10000" << true;
    QTest::newRow("free SO2 in the wine above the highest") << Point << "edtCurrentFree"
                                                            << "999"
                                                            << "400" << true;
    QTest::newRow("free SO2 wanted emptied keeps its value") << Point << "edtTargetFree"
                                                             << ""
                                                             << "30" << false;
    QTest::newRow("pH too low") << Point << "edtPh"
                                << "1.9"
                                << "2.5" << true;
    QTest::newRow("pH too high, comma") << Comma << "edtPh"
                                        << "5,2"
                                        << "4,5" << true;
    QTest::newRow("alcohol past the pK table") << Point << "edtAlcohol"
                                               << "17.5"
                                               << "15" << true;
    QTest::newRow("a cold cellar, below the pK table") << Point << "edtCelsius"
                                                       << "12"
                                                       << "20" << true;
    QTest::newRow("hot, above the pK table") << Point << "edtCelsius"
                                             << "45"
                                             << "40" << true;
    QTest::newRow("molecular SO2 too high") << Point << "edtMolecular"
                                            << "5"
                                            << "3" << true;
    QTest::newRow("a value inside stays as typed, comma") << Comma << "edtPh"
                                                          << "3,25"
                                                          << "3,25" << false;
}

void TestBatchSo2Page::typedValuesAreKeptInRange() {
    QFETCH(QLocale, locale);
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, moved);
    FormFixture f(locale);
    auto* page = openPage(f);
    choose(page->targetSelector(), entry == QLatin1String("edtTargetFree")
                                       ? BatchSo2Page::FreeTarget
                                       : BatchSo2Page::MolecularTarget);
    TEdit* edit = f.edit(entry.toLatin1().constData());
    QSignalSpy announced(edit, &TEdit::valueAnnounced);
    FormFixture::typeAndReturn(edit, typed);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(announced.count(), moved ? 1 : 0);
    QVERIFY(f.errors.isEmpty());
}

void TestBatchSo2Page::unreadableTextChangesNothing_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::newRow("two separators, Return") << Point << "1.2.5"
                                            << "Return";
    QTest::newRow("a point where the comma is used, Tab") << Comma << "2.5"
                                                          << "Tab";
    QTest::newRow("two separators, up arrow") << Point << "3..5"
                                              << "arrow";
}

// Through the real modal dialog: the message names the text, the results and stored values
// stay, and the focus comes back to the entry with its text selected.
void TestBatchSo2Page::unreadableTextChangesNothing() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    useLanguage(QStringLiteral("en"));
    FormFixture f(locale, FormFixture::RealDialog, 100);
    openPage(f);
    TEdit* litres = f.edit("edtLitres");
    FormFixture::typeAndReturn(litres, QStringLiteral("50"));
    const QString amount = result(f, "txtBatchAmount");
    FormFixture::retype(litres, typed);
    if (how == QLatin1String("Return"))
        QTest::keyClick(litres, Qt::Key_Return);
    else if (how == QLatin1String("Tab"))
        QTest::keyClick(litres, Qt::Key_Tab);
    else
        FormFixture::click(f.button("edtLitresUp"));
    QTRY_COMPARE(f.dialogs->open, 0);
    QCOMPARE(f.errors,
             QStringList{QStringLiteral("'%1' is not a valid floating point value.").arg(typed)});
    QCOMPARE(result(f, "txtBatchAmount"), amount);
    QTRY_COMPARE(QApplication::focusWidget(), litres);
    QTRY_COMPARE(litres->selectedText(), typed);
    QVERIFY(f.flagsClear());
}

void TestBatchSo2Page::arrowsStep_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("key"); // "up", "down" (arrows), "Up", "PageDown" (keys)
    QTest::addColumn<QString>("shown");
    QTest::newRow("volume up") << Point << "edtLitres"
                               << "20"
                               << "up"
                               << "21";
    QTest::newRow("volume down at its lowest") << Point << "edtLitres"
                                               << "0.5"
                                               << "down"
                                               << "0.1";
    QTest::newRow("pH up, comma") << Comma << "edtPh"
                                  << "3,4"
                                  << "up"
                                  << "3,5";
    QTest::newRow("pH Up key") << Point << "edtPh"
                               << "3.4"
                               << "Up"
                               << "3.5";
    QTest::newRow("alcohol Page Down") << Point << "edtAlcohol"
                                       << "12"
                                       << "PageDown"
                                       << "10";
    QTest::newRow("temperature up at its highest") << Point << "edtCelsius"
                                                   << "40"
                                                   << "up"
                                                   << "40";
    QTest::newRow("free SO2 in the wine down") << Point << "edtCurrentFree"
                                               << "10"
                                               << "down"
                                               << "9";
}

void TestBatchSo2Page::arrowsStep() {
    QFETCH(QLocale, locale);
    QFETCH(QString, entry);
    QFETCH(QString, start);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    FormFixture f(locale);
    auto* page = openPage(f);
    choose(page->targetSelector(), BatchSo2Page::MolecularTarget);
    TEdit* edit = f.edit(entry.toLatin1().constData());
    FormFixture::typeAndReturn(edit, start);
    if (key == QLatin1String("up") || key == QLatin1String("down")) {
        FormFixture::click(f.button(
            (entry + (key == QLatin1String("up") ? "Up" : "Down")).toLatin1().constData()));
    } else {
        edit->setFocus();
        QTest::keyClick(edit, key == QLatin1String("Up") ? Qt::Key_Up : Qt::Key_PageDown);
    }
    QCOMPARE(edit->text(), shown);
    QVERIFY(f.errors.isEmpty());
    QVERIFY(f.flagsClear());
}

namespace {

// The lightest pixel of a button as drawn: a white arrow on the green page, or a faint one.
int lightest(QWidget* button) {
    const QImage image = button->grab().toImage();
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            most = qMax(most, QColor(image.pixel(x, y)).lightness());
    return most;
}

} // namespace

// With a free SO2 target the wine's pH, alcohol and temperature are not used: their arrows do
// nothing and are drawn faint, as their greyed entries are; a molecular target brings them back.
void TestBatchSo2Page::unusedRowsArrowsAreFaintAndInert() {
    FormFixture f;
    auto* page = openPage(f);
    ToolIconButton* used = f.button("edtTargetFreeUp");
    ToolIconButton* unused = f.button("edtPhUp");
    QVERIFY(!unused->isEnabled());
    QCOMPARE(lightest(used), 255);
    QVERIFY2(lightest(unused) < 200, qPrintable(QString::number(lightest(unused))));
    const QString before = f.edit("edtPh")->text();
    FormFixture::click(unused);
    QCOMPARE(f.edit("edtPh")->text(), before);

    choose(page->targetSelector(), BatchSo2Page::MolecularTarget);
    QVERIFY(unused->isEnabled());
    QCOMPARE(lightest(unused), 255);
    FormFixture::click(unused);
    QVERIFY(f.edit("edtPh")->text() != before);
    QVERIFY(f.errors.isEmpty());
}

// Held, the arrow steps by ten litres a tick, and its release adds no single step.
void TestBatchSo2Page::heldArrowStepsByTheHeldAmount() {
    FormFixture f;
    openPage(f);
    TEdit* litres = f.edit("edtLitres");
    FormFixture::typeAndReturn(litres, QStringLiteral("20"));
    ToolIconButton* up = f.button("edtLitresUp");
    QTest::mousePress(up, Qt::LeftButton);
    QVERIFY(f.find<QTimer>("tmrUp")->isActive());
    QTRY_VERIFY(litres->text().toInt() >= 40);
    QTest::mouseRelease(up, Qt::LeftButton);
    const int held = litres->text().toInt();
    QCOMPARE(held % 10, 0);
    QTest::qWait(300);
    QCOMPARE(litres->text().toInt(), held);
    QVERIFY(f.flagsClear());
}

void TestBatchSo2Page::storedValuesComeBack() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("orvelo.ini"));
    useStoredValuesIn(file);
    {
        FormFixture f(Comma);
        auto* page = openPage(f);
        choose(page->agentSelector(), BatchSo2Page::CampdenSodiumItem);
        FormFixture::typeAndReturn(f.edit("edtTabletGrams"), QStringLiteral("0,55"));
        FormFixture::typeAndReturn(f.edit("edtLitres"), QStringLiteral("54"));
        choose(page->targetSelector(), BatchSo2Page::MolecularTarget);
        FormFixture::typeAndReturn(f.edit("edtPh"), QStringLiteral("3,3"));
        FormFixture::typeAndReturn(f.edit("edtAlcohol"), QStringLiteral("13,5"));
        FormFixture::typeAndReturn(f.edit("edtCelsius"), QStringLiteral("25"));
    }
    // Written with a point whatever the separator, so another locale reads them too.
    QSettings stored(file, QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("batchSo2/alcohol")).toString(), QStringLiteral("13.5"));
    FormFixture f(Point);
    auto* page = openPage(f);
    QCOMPARE(page->agentSelector()->currentIndex(), int(BatchSo2Page::CampdenSodiumItem));
    QCOMPARE(page->targetSelector()->currentIndex(), int(BatchSo2Page::MolecularTarget));
    QCOMPARE(f.edit("edtTabletGrams")->text(), QStringLiteral("0.55"));
    QCOMPARE(f.edit("edtLitres")->text(), QStringLiteral("54"));
    QCOMPARE(f.edit("edtPh")->text(), QStringLiteral("3.3"));
    QCOMPARE(f.edit("edtAlcohol")->text(), QStringLiteral("13.5"));
    QCOMPARE(f.edit("edtCelsius")->text(), QStringLiteral("25"));
    // The two first pages keep their own start values.
    QCOMPARE(f.edit("Edit1")->text(), QStringLiteral("30"));
    QVERIFY(f.errors.isEmpty());
}

void TestBatchSo2Page::damagedStoredValuesFallBackAlone() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("orvelo.ini"));
    {
        QSettings stored(file, QSettings::IniFormat);
        stored.setValue(QStringLiteral("batchSo2/litres"), QStringLiteral("a lot"));
        stored.setValue(QStringLiteral("batchSo2/ph"), QStringLiteral("9"));
        stored.setValue(QStringLiteral("batchSo2/celsius"), QStringLiteral("3,5"));
        stored.setValue(QStringLiteral("batchSo2/alcohol"), QStringLiteral("11.5"));
        stored.setValue(QStringLiteral("batchSo2/currentFree"), QStringLiteral("12"));
        stored.setValue(QStringLiteral("batchSo2/agent"), QStringLiteral("77"));
        stored.setValue(QStringLiteral("batchSo2/targetKind"), QStringLiteral("1"));
    }
    useStoredValuesIn(file);
    FormFixture f;
    auto* page = openPage(f);
    QCOMPARE(f.edit("edtLitres")->text(), QStringLiteral("20"));
    QCOMPARE(f.edit("edtPh")->text(), QStringLiteral("3.4"));
    QCOMPARE(f.edit("edtCelsius")->text(), QStringLiteral("20"));
    QCOMPARE(f.edit("edtAlcohol")->text(), QStringLiteral("11.5"));
    QCOMPARE(f.edit("edtCurrentFree")->text(), QStringLiteral("12"));
    QCOMPARE(page->agentSelector()->currentIndex(), 0);
    QCOMPARE(page->targetSelector()->currentIndex(), int(BatchSo2Page::MolecularTarget));
    QVERIFY(f.errors.isEmpty());
}

void TestBatchSo2Page::eachChangeStoresItsOwnKey_data() {
    QTest::addColumn<QString>("control");  // an entry typed into, or a list chosen from
    QTest::addColumn<QString>("input");    // the text typed, or the item chosen
    QTest::addColumn<QStringList>("keys"); // what the stored values then hold
    QTest::newRow("batch volume") << "edtLitres"
                                  << "54" << QStringList{"batchSo2/litres"};
    QTest::newRow("free SO2 already there") << "edtCurrentFree"
                                            << "12" << QStringList{"batchSo2/currentFree"};
    QTest::newRow("free SO2 wanted") << "edtTargetFree"
                                     << "40" << QStringList{"batchSo2/targetFree"};
    QTest::newRow("agent") << "cmbBatchAgent" << QString::number(BatchSo2Page::SolutionItem)
                           << QStringList{"batchSo2/agent"};
    QTest::newRow("kind of target")
        << "cmbBatchTarget" << QString::number(BatchSo2Page::MolecularTarget)
        << QStringList{"batchSo2/targetKind"};
    QTest::newRow("the value shown, typed again") << "edtLitres"
                                                  << "20" << QStringList{};
    QTest::newRow("the value shown, typed otherwise") << "edtLitres"
                                                      << "20.0" << QStringList{};
}

// Opening the page writes nothing; a change writes its own value and no other.
void TestBatchSo2Page::eachChangeStoresItsOwnKey() {
    QFETCH(QString, control);
    QFETCH(QString, input);
    QFETCH(QStringList, keys);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("orvelo.ini"));
    useStoredValuesIn(file);
    FormFixture f;
    openPage(f);
    QCOMPARE(QSettings(file, QSettings::IniFormat).allKeys(), QStringList());
    const QByteArray name = control.toLatin1();
    if (control.startsWith(QLatin1String("cmb")))
        choose(f.find<QComboBox>(name.constData()), input.toInt());
    else
        FormFixture::typeAndReturn(f.edit(name.constData()), input);
    QStringList stored = QSettings(file, QSettings::IniFormat).allKeys();
    stored.sort();
    QCOMPARE(stored, keys);
    QVERIFY(f.errors.isEmpty());
}

void TestBatchSo2Page::clearGoesBackToTheStartValues() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("orvelo.ini"));
    useStoredValuesIn(file);
    FormFixture f;
    auto* page = openPage(f);
    choose(page->agentSelector(), BatchSo2Page::SolutionItem);
    FormFixture::typeAndReturn(f.edit("edtLitres"), QStringLiteral("75"));
    FormFixture::typeAndReturn(f.edit("edtCurrentFree"), QStringLiteral("8"));
    FormFixture::click(page->clearButton());
    QCOMPARE(page->agentSelector()->currentIndex(), 0);
    QCOMPARE(f.edit("edtLitres")->text(), QStringLiteral("20"));
    QCOMPARE(f.edit("edtCurrentFree")->text(), QStringLiteral("0"));
    QCOMPARE(result(f, "txtBatchAmount"), QStringLiteral("1.07 g")); // KALDA 5.37 g ÷ 5
    QSettings stored(file, QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("batchSo2/litres")).toString(), QStringLiteral("20"));
    QCOMPARE(stored.value(QStringLiteral("batchSo2/agent")).toInt(), 0);
}

void TestBatchSo2Page::headersAndNamesInBothLanguages_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("litresName");
    QTest::addColumn<QString>("tablets");
    QTest::newRow("English") << "en"
                             << "SO₂ for my wine"
                             << "Volume of the batch, l"
                             << "1.0 tablets";
    QTest::newRow("Polish") << "pl"
                            << "SO₂ dla mojego wina"
                            << "Objętość nastawu, l"
                            << "1.0 tabl.";
}

void TestBatchSo2Page::headersAndNamesInBothLanguages() {
    QFETCH(QString, language);
    QFETCH(QString, tab);
    QFETCH(QString, litresName);
    QFETCH(QString, tablets);
    useLanguage(language);
    FormFixture f;
    auto* page = openPage(f);
    QCOMPARE(f.pages()->tabText(f.pages()->indexOf(page)), tab);
    QCOMPARE(f.edit("edtLitres")->accessibleName(), litresName);
    choose(page->agentSelector(), BatchSo2Page::CampdenPotassiumItem);
    FormFixture::typeAndReturn(f.edit("edtLitres"), QStringLiteral("3.785411784"));
    FormFixture::typeAndReturn(f.edit("edtTargetFree"), QStringLiteral("67"));
    QCOMPARE(result(f, "txtBatchAmount"), tablets);
    // Every control a screen reader reaches has a name.
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus && control->isVisible())
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    QVERIFY(result(f, "txtBatchAmount").size() > 0);
    QVERIFY(f.find<QLabel>("txtBatchAmount")->accessibleName().endsWith(tablets));
}

// Tab takes the controls as they stand on the page, top to bottom and left to right, past the
// wine's rows that a free SO2 target leaves disabled.
void TestBatchSo2Page::tabGoesDownThePage() {
    FormFixture f;
    auto* page = openPage(f);
    page->agentSelector()->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    while (visited.size() < 20 && visited.last() != QLatin1String("edtTargetFreeUp")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // The record button waits for a batch: Tab passes it by.
    const QStringList expected{"cmbBatchAgent",     "btnBatchClear",  "cmbBookBatch",
                               "btnBatchAgent",     "edtLitres",      "edtLitresDown",
                               "edtLitresUp",       "edtCurrentFree", "edtCurrentFreeDown",
                               "edtCurrentFreeUp",  "cmbBatchTarget", "edtTargetFree",
                               "edtTargetFreeDown", "edtTargetFreeUp"};
    QCOMPARE(visited, expected);
    QVERIFY(f.errors.isEmpty());
}

void TestBatchSo2Page::captionsAndShopLinkFollowTheAgent_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("agent");
    QTest::addColumn<QString>("amountCaption");
    QTest::addColumn<QString>("link");   // the shop link's text; empty: no link shown
    QTest::addColumn<QString>("cation"); // the caption of what it brings
    QTest::addColumn<QString>("brings"); // what it brings; empty: a figure in mg/l
    const int campdenK = BatchSo2Page::CampdenPotassiumItem;
    const int campdenNa = BatchSo2Page::CampdenSodiumItem;
    const int solution = BatchSo2Page::SolutionItem;
    const QString figure;
    QTest::newRow("en KALDA") << "en" << 0 << "Add to the batch"
                              << "KALDA Potassium Metabisulfite"
                              << "Potassium it brings" << figure;
    QTest::newRow("en MIRASET A") << "en" << 3 << "Add to the batch"
                                  << "MIRASET A 15%"
                                  << "Ammonium it brings" << figure;
    QTest::newRow("en Campden, sodium")
        << "en" << campdenNa << "Add to the batch" << QString() << "Sodium it brings" << figure;
    QTest::newRow("en own solution")
        << "en" << solution << "Add to the batch" << QString() << "Potassium, sodium or ammonium"
        << "not known";
    QTest::newRow("pl KALDA") << "pl" << 0 << "Dodaj do nastawu"
                              << "KALDA Pirosiarczyn Potasu"
                              << "Dodany potas" << figure;
    QTest::newRow("pl Campden, potassium")
        << "pl" << campdenK << "Dodaj do nastawu" << QString() << "Dodany potas" << figure;
    QTest::newRow("pl own solution")
        << "pl" << solution << "Dodaj do nastawu" << QString() << "Potas, sód lub amon"
        << "nie wiadomo";
}

// The amount's caption says what the figure is and does nothing; the shop's agent has its link
// where another agent has its own entry, as a soft button like the SO2 page's agents. Agents
// not from the shop have no link; what the user's own solution brings is not known.
void TestBatchSo2Page::captionsAndShopLinkFollowTheAgent() {
    QFETCH(QString, language);
    QFETCH(int, agent);
    QFETCH(QString, amountCaption);
    QFETCH(QString, link);
    QFETCH(QString, cation);
    QFETCH(QString, brings);
    useLanguage(language);
    FormFixture f;
    auto* page = openPage(f);
    choose(page->agentSelector(), agent);
    QSignalSpy wanted(page, &BatchSo2Page::shopPageWanted);
    const QLabel* amount = f.find<QLabel>("txtBatchAmountCaption");
    QCOMPARE(amount->text(), amountCaption);
    QVERIFY(!amount->parentWidget()->inherits("SoftButton"));
    QVERIFY(f.find<QLabel>("txtBatchAmount")->accessibleName().startsWith(amountCaption + ": "));
    // A click on the caption or the amount does nothing.
    FormFixture::click(f.find<QLabel>("txtBatchAmountCaption"));
    FormFixture::click(f.find<QLabel>("txtBatchAmount"));
    QCOMPARE(wanted.count(), 0);

    SoftButton* shop = page->agentButton();
    QCOMPARE(shop->isVisible(), !link.isEmpty());
    if (!link.isEmpty()) {
        QCOMPARE(shop->label()->text(), link);
        QCOMPARE(shop->label()->text(), page->agentSelector()->currentText());
        QVERIFY(shop->accessibleName().startsWith(link));
        // It looks like the SO2 page's agents: the same kind of button, black on its green.
        QCOMPARE(shop->label()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(shop->isEnabled());
        FormFixture::click(shop);
        QCOMPARE(wanted.count(), 1);
        QCOMPARE(wanted.first().first().toInt(), agent);
    }
    QCOMPARE(f.text("txtBatchCationCaption"), cation);
    const QString brought = result(f, "txtBatchCation");
    if (brings.isEmpty())
        QVERIFY2(brought.endsWith(QStringLiteral(" mg/l")), qPrintable(brought));
    else
        QCOMPARE(brought, brings);
    QVERIFY(f.errors.isEmpty());
}

// The language changed while the page shows: its texts and tooltips follow, its values stay.
void TestBatchSo2Page::languageChangeKeepsTheValues() {
    useLanguage(QStringLiteral("en"));
    FormFixture f;
    auto* page = openPage(f);
    choose(page->agentSelector(), BatchSo2Page::CampdenSodiumItem);
    FormFixture::typeAndReturn(f.edit("edtLitres"), QStringLiteral("23"));
    QCOMPARE(f.find<QLabel>("edtLitresCaption")->text(), QStringLiteral("Volume of the batch"));
    QVERIFY(orvelo::InstallLanguage(QStringLiteral("pl")));
    QTRY_COMPARE(f.find<QLabel>("edtLitresCaption")->text(), QStringLiteral("Objętość nastawu"));
    QCOMPARE(f.pages()->tabText(f.pages()->indexOf(page)), QStringLiteral("SO₂ dla mojego wina"));
    QCOMPARE(page->agentSelector()->currentText(), QStringLiteral("Tabletki Campden, sodowe"));
    QVERIFY(f.find<QLabel>("txtBatchAmount")->text().endsWith(QStringLiteral("tabl.")));
    QVERIFY(f.find<QLabel>("txtBatchAmount")->toolTip().startsWith(QStringLiteral("tabletki")));
    QCOMPARE(f.edit("edtLitres")->text(), QStringLiteral("23"));
    QVERIFY(orvelo::InstallLanguage(QStringLiteral("en")));
    QTRY_COMPARE(f.find<QLabel>("edtLitresCaption")->text(), QStringLiteral("Volume of the batch"));
}

namespace {

constexpr const char* UnwritableVariable = "ORVELO_TEST_UNWRITABLE_SETTINGS";

#ifdef Q_OS_UNIX
// Runs this test's own row again as the user nobody, the settings at `file`: root writes
// wherever it likes, whatever the file's mode says.
void RunAsNormalUser(const QString& file) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody)
        QSKIP("no user 'nobody' to run the test as");
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(UnwritableVariable), file);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), QDir::tempPath());
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([uid, gid] {
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(125);
    });
    // A copy of this program where that user may run it: the build can sit in a folder only
    // its owner may enter (a clone in `mktemp -d`).
    QTemporaryDir reachable;
    QVERIFY(reachable.isValid());
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther;
    const QString program = reachable.filePath(QStringLiteral("tst_app_batchso2page"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    QVERIFY(QFile::setPermissions(reachable.path(), open));
    QVERIFY(QFile::setPermissions(program, open));
    child.setWorkingDirectory(reachable.path());
    child.start(program, {QStringLiteral("unwritableSettingsAreSaidOnce:") +
                          QString::fromLatin1(QTest::currentDataTag())});
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
    // The row ran there, as that user, and passed.
    QVERIFY2(output.contains(
                 QStringLiteral("PASS   : TestBatchSo2Page::unwritableSettingsAreSaidOnce(") +
                 QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char(')')),
             qPrintable(output));
}
#endif

} // namespace

void TestBatchSo2Page::unwritableSettingsAreSaidOnce_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("how");       // what keeps the settings from being written
    QTest::addColumn<QStringList>("typed"); // entry, first value, second value
    QTest::addColumn<QString>("result");    // a cell that follows the entry
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("line"); // how the sentence starts
    const QString english = QStringLiteral("What you enter here is not kept for the next start:");
    const QString polish = QStringLiteral("To, co tu wpiszesz, nie zostanie zapamiętane");
    const QStringList litres{"edtLitres", "50", "60"};
    QTest::newRow("SO2 page, a file where its folder should be, English")
        << "en"
        << "TabItem33"
        << "under a file" << litres << "txtBatchAmount"
        << "lblBatchNote" << english;
    QTest::newRow("SO2 page, a read-only file, Polish")
        << "pl"
        << "TabItem33"
        << "read-only file" << litres << "txtBatchAmount"
        << "lblBatchNote" << polish;
    QTest::newRow("SO2 page, a read-only folder, English")
        << "en"
        << "TabItem33"
        << "read-only folder" << litres << "txtBatchAmount"
        << "lblBatchNote" << english;
    QTest::newRow("must page, a read-only folder, Polish")
        << "pl"
        << "TabItem34"
        << "read-only folder" << QStringList{"edtOriginalGravity", "1,083", "1,078"}
        << "txtMustResult1"
        << "lblMustNote" << polish;
    QTest::newRow("must page, a file where its folder should be, English")
        << "en"
        << "TabItem34"
        << "under a file" << QStringList{"edtOriginalGravity", "1.083", "1.078"} << "txtMustResult1"
        << "lblMustNote" << english;
}

// Nothing can be stored: the page says so once, on its note line, and goes on working. Root
// writes through any mode, so where the test runs as root a read-only file or folder is tried
// as the user nobody, in a child process.
void TestBatchSo2Page::unwritableSettingsAreSaidOnce() {
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, how);
    QFETCH(QStringList, typed);
    QFETCH(QString, result);
    QFETCH(QString, note);
    QFETCH(QString, line);
    const bool readOnlyFile = how == QLatin1String("read-only file");
#ifndef Q_OS_UNIX
    // Windows keeps a folder's read-only attribute for Explorer alone: files are still made in it.
    if (how == QLatin1String("read-only folder"))
        QSKIP("a read-only folder does not keep files out on Windows");
#endif
    QString file = qEnvironmentVariable(UnwritableVariable);
    std::optional<QTemporaryDir> folder;
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther |
                                        QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    if (file.isEmpty()) {
        folder.emplace();
        QVERIFY(folder->isValid());
        QVERIFY(QFile::setPermissions(folder->path(), readOnly | QFile::WriteOwner));
        if (how == QLatin1String("under a file")) {
            QFile plain(folder->filePath(QStringLiteral("plain")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            file = plain.fileName() + QStringLiteral("/orvelo.ini");
        } else {
            const QString kept = folder->filePath(QStringLiteral("kept"));
            QVERIFY(QDir().mkdir(kept));
            file = kept + QStringLiteral("/orvelo.ini");
            if (readOnlyFile) {
                QFile stored(file);
                QVERIFY(stored.open(QIODevice::WriteOnly));
                stored.write("[batchSo2]\nlitres=40\n");
                stored.close();
                QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup |
                                                        QFile::ReadOther));
            }
            QVERIFY(QFile::setPermissions(kept, readOnly));
        }
#ifdef Q_OS_UNIX
        if (how != QLatin1String("under a file") && geteuid() == 0) {
            RunAsNormalUser(file);
            return;
        }
#endif
    }
    QByteArray before;
    if (QFile stored(file); stored.open(QIODevice::ReadOnly))
        before = stored.readAll();

    useLanguage(language);
    useStoredValuesIn(file);
    {
        FormFixture f(language == QLatin1String("pl") ? Comma : Point);
        openTab<CalculatorPage>(f, page.toLatin1().constData());
        TEdit* entry = f.edit(typed[0].toLatin1().constData());
        if (readOnlyFile)
            QCOMPARE(entry->text(), QStringLiteral("40")); // what is there is still read
        QVERIFY(!f.text(note.toLatin1().constData()).contains(line));
        FormFixture::typeAndReturn(entry, typed[1]);
        const QString said = f.text(note.toLatin1().constData());
        QCOMPARE(said.count(line), 1);
        QVERIFY2(said.contains(QDir::toNativeSeparators(file)), qPrintable(said));
        // The page goes on: the results follow the next value, and the line is not said again.
        const QString shown = f.text(result.toLatin1().constData());
        FormFixture::typeAndReturn(entry, typed[2]);
        QCOMPARE(entry->text(), typed[2]);
        QVERIFY(f.text(result.toLatin1().constData()) != shown);
        QCOMPARE(f.text(note.toLatin1().constData()).count(line), 1);
        QVERIFY(f.errors.isEmpty());
    }
    QFile stored(file);
    QCOMPARE(stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray(), before);
    if (folder) // lets the temporary folder go
        QFile::setPermissions(QFileInfo(file).path(), readOnly | QFile::WriteOwner);
}

QTEST_MAIN(TestBatchSo2Page)
#include "tst_batchso2page.moc"

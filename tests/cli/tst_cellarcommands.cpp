// acid, blend, fortify, dilute and nutrient as a user runs them: text, JSON, Polish, both
// separators, --explain, the notes and each kind of bad input. Expected numbers come from the
// published examples the core's tests use.

#include "orvelocalcrun.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace orvelo::cli;
using namespace orvelo::cli::testing;

// Runs whole command lines and judges them by exit status, standard output and standard error.
// Each pair of slots is a table of lines and one method that passes them to RunLine in English or
// Polish; realProcess alone starts the program itself with QProcess. Expected texts are compared
// as printed, so a change of wording, rounding or separator in either language shows up here. No
// slot depends on another having run.
class TestCellarCommands : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void json_data();
    void json();
    void explain_data();
    void explain();
    void notes_data();
    void notes();
    void badInput_data();
    void badInput();
    void helpShowsEachCommand();
    void realProcess();
};

void TestCellarCommands::text_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    // Whole lines that must be somewhere in the output; other lines and their order are not
    // checked.
    QTest::addColumn<QStringList>("expectedLines");
    // clang-format off
    // The EU's 3.5 g/l as tartaric acid is 46.6 meq/l.
    QTest::newRow("acid convert") << "acid convert 3.5" << false << QStringList{"Titratable acidity in every unit", "Acidity as tartaric acid: 3.50 g/l", "Acidity as sulphuric acid: 2.29 g/l", "Acidity in milliequivalents: 46.6 meq/l"};
    // The way back from the row above: 46.6 meq/l × 75.04 g an equivalent ÷ 1000 = 3.497, shown as
    // 3.50 g/l.
    QTest::newRow("acid convert from meq") << "acid convert 46.6 --from meq" << false << QStringList{"Acidity as tartaric acid: 3.50 g/l"};
    // AWRI TN14: 1 g/l as sulphuric is 1.531 g/l as tartaric.
    QTest::newRow("acid convert from sulphuric, Polish") << "acid convert 4 --from sulfuric" << true << QStringList{u8"Kwasowość miareczkowa we wszystkich jednostkach", u8"Kwasowość jako kwas winowy: 6,12 g/l"};
    // The separator in use, or a point: a comma in an English run only with --decimal-comma.
    QTest::newRow("acid convert, comma in use, English") << "acid convert 4,0 --from sulphuric --decimal-comma" << false << QStringList{"Acidity as tartaric acid: 6,12 g/l"};
    // A point is read in a Polish run too, but the answer is still printed with a comma: 4 × 1.531
    // = 6.124 → 6,12. Both spellings, sulfuric above and sulphuric here, name the same acid.
    QTest::newRow("acid convert, point typed, Polish") << "acid convert 4.0 --from sulphuric" << true << QStringList{u8"Kwasowość jako kwas winowy: 6,12 g/l"};
    // McDonald: 1 g of citric acid does what 1.172 g of tartaric acid does.
    QTest::newRow("acid raise with citric") << "acid raise --volume 100 --ta 5 --to 6.172 --with citric" << false << QStringList{"Acid to add", "Acidity to add, as tartaric acid: 1.17 g/l", "Citric acid for 100 l: 100.0 g"};
    // Without --with the acid is tartaric, so 1 g/l over 1000 l is just 1000 g with no conversion
    // between acids.
    QTest::newRow("acid raise, tartaric by default") << "acid raise --volume 1000 --ta 5 --to 6" << false << QStringList{"Tartaric acid for 1000 l: 1000.0 g"};
    // Jackisch: a gallon from 9 to 6 g/l takes 10.2 g of potassium bicarbonate.
    QTest::newRow("acid lower with bicarbonate") << "acid lower --volume 3.785 --ta 9 --to 6 --with khco3" << false << QStringList{"Deacidification", "Acidity to take away, as tartaric acid: 3.00 g/l", "Potassium bicarbonate for 3.785 l: 10.2 g"};
    // Kuchnia i wino: 13 to 8 g/l takes 3.5 g of calcium carbonate a litre.
    QTest::newRow("acid lower with chalk, Polish") << "acid lower --volume 1 --ta 13 --to 8 --with caco3" << true << QStringList{"Odkwaszanie", u8"Węglan wapnia na 1 l: 3,5 g"};
    // Bluestem: 6 gallons at 6.2 to 6.5 with a wine of 7 take 3.6 gallons.
    QTest::newRow("blend acid") << "blend --volume 6 --a 6.2 --b 7 --to 6.5 --quantity acid" << false << QStringList{"Blending two wines or musts", "B to add: 3.60 l", "Volume of the blend: 9.60 l"};
    // winemakeri.com: a 15 % wine to 20 % with a 40 % one, 5 parts to 20.
    QTest::newRow("blend alcohol") << "blend --volume 20 --a 15 --b 40 --to 20 --quantity alcohol" << false << QStringList{"B to add: 5.00 l"};
    // Fermentarium: 39 l at 10 % to 25 % with 90 % spirit take 9 l.
    QTest::newRow("fortify") << "fortify --volume 39 --wine 10 --spirit 90 --to 25" << false << QStringList{"Fortifying with spirit", "Spirit to add: 9.00 l", "Volume of the fortified wine: 48.00 l"};
    // De Falco's: 5 gallons (18.927 l) of 15 % to 20 % with 40 % brandy: 160 oz (4.732 l).
    QTest::newRow("fortify, Polish") << "fortify --volume 18,927 --wine 15 --spirit 40 --to 20" << true << QStringList{"Wzmacnianie spirytusem", "Spirytus do dodania: 4,73 l"};
    // Scott Laboratories: 25.4 mg/l of nitrogen in 1000 US gallons is 1 lb (453.6 g) of DAP.
    QTest::newRow("nutrient") << "nutrient --volume 3785.41 --yan 0 --to 25.4" << false << QStringList{"Yeast nutrient", "Nitrogen (YAN) to add: 25 mg/l", "Diammonium phosphate (DAP) for 3785.41 l: 453.5 g"};
    // 3785.41 l × 25.4 mg/l ÷ 212 mg of nitrogen in a gram of DAP = 453.5 g. The input uses commas
    // here, and the volume comes back in the label with its comma.
    QTest::newRow("nutrient, Polish") << "nutrient --volume 3785,41 --yan 0 --to 25,4" << true << QStringList{u8"Pożywka dla drożdży", u8"Fosforan diamonu (DAP) na 3785,41 l: 453,5 g"};
    // The answer goes by mass. The shortcut on volumes, 100 × 26 ÷ 23 − 100, would give only 13.04
    // l.
    QTest::newRow("dilute") << "dilute --volume 100 --from brix 26 --to brix 23" << false << QStringList{"Water to add", "Water to add: 14.48 l"};
    // clang-format on
}

void TestCellarCommands::text() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, expectedLines);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    // A good run must leave standard error empty, whatever the exit status says.
    QVERIFY2(outcome.err.empty(), outcome.err.c_str());
    // The output is split so that an expected text has to match a whole line; a longer line that
    // merely contains it does not count.
    const QStringList lines = Lines(outcome);
    for (const QString& expected : expectedLines)
        QVERIFY2(lines.contains(expected), qPrintable(expected + "\n" + Out(outcome)));
    // The arrow between a full figure and its rounded one belongs to the working. None of these
    // lines asks for --explain, so it must not appear.
    QVERIFY(!Out(outcome).contains(QStringLiteral(" → ")));
}

void TestCellarCommands::json_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    // The complete set of keys, written in any order; json() sorts it before comparing.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("acid convert") << "acid convert 3.5 --json" << false << QStringList{"tartaric", "sulfuric", "malic", "citric", "meq", "notes", "method"} << "meq" << "46.6 meq/l";
    // In a Polish run the keys stay as they are and only the values change, here to a decimal
    // comma.
    QTest::newRow("acid lower, Polish") << "acid lower --volume 3,785 --ta 9 --to 6 --with khco3 --json" << true << QStringList{"drop", "deacidifier", "notes", "method"} << "deacidifier" << "10,2 g";
    // 100 l × SG 1.07414 × 0.998207 kg a litre = 107.22 kg, the same step that the explain row for
    // this blend spells out.
    QTest::newRow("blend brix") << "blend --volume 100 --a 18 --b 26 --to 22 --quantity brix --json" << false << QStringList{"massA", "massB", "volumeB", "total", "notes", "method"} << "massA" << "107.22 kg";
    // The spirit needed is 39 × (25 − 10) ÷ (90 − 25) = 585 ÷ 65 = 9 l.
    QTest::newRow("fortify") << "fortify --volume 39 --wine 10 --spirit 90 --to 25 --json" << false << QStringList{"spirit", "total", "notes", "method"} << "spirit" << "9.00 l";
    QTest::newRow("dilute") << "dilute --volume 100 --from brix 26 --to brix 23 --json" << false << QStringList{"mass", "waterMass", "water", "volumeAfter", "notes", "method"} << "water" << "14.48 l";
    // 171.2 − 150 leaves 21.2 mg/l to add, and 100 l × 21.2 ÷ 212 = 10.0 g.
    QTest::newRow("nutrient") << "nutrient --volume 100 --yan 150 --to 171.2 --json" << false << QStringList{"nitrogen", "dap", "dapPerLitre", "notes", "method"} << "dap" << "10.0 g";
    // clang-format on
}

void TestCellarCommands::json() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, keys);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    const QJsonObject json = ParseJson(outcome);
    QStringList sorted = keys;
    // QJsonObject gives its keys sorted, so the expected list must be sorted too. Equality also
    // makes an extra key fail, so a new field in a report means a change to the table.
    sorted.sort();
    QCOMPARE(json.keys(), sorted);
    // Values are strings with their unit. For a JSON number toString() would give an empty string
    // and the comparison would fail.
    QCOMPARE(json.value(key).toString(), value);
    // Notes must be an array in every report, so a reader can loop over them without first
    // checking the type.
    QVERIFY(json.value(QStringLiteral("notes")).isArray());
}

void TestCellarCommands::explain_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("polish");
    // Pieces of the working, looked for anywhere in the output. They need not be whole lines as in
    // text().
    QTest::addColumn<QStringList>("fragments");
    // clang-format off
    // The reaction's figures beside the published 0.9 g/l: 100.115 / 75.04 and half of it.
    QTest::newRow("bicarbonate, the reaction beside") << "acid lower --volume 3.785 --ta 9 --to 6 --with khco3 --explain" << false << QStringList{u8"potassium bicarbonate for 3.785 l = 3.785 l × 3 g/l × 0.9 g for each g/l = 10.2195 → 10.2 g", u8"by the reaction, neutralising only = molar mass 100.115 g ÷ (protons taken 1 × 75.04 g an equivalent of tartaric acid) = 1.33416", "all the bitartrate precipitating", "Why the figures differ"};
    // Chalk takes two protons, so the divisor is 2 × 75.04 = 150.08 and 100.087 ÷ 150.08 =
    // 0.66689. The fragment stops at 0,6668 and matches as the beginning of that figure; rounded
    // to 0,6669 it would not be found.
    QTest::newRow("chalk, Polish") << "acid lower --volume 1 --ta 13 --to 8 --with caco3 --explain" << true << QStringList{u8"węglan wapnia na 1 l z reakcji = masa molowa 100,087 g ÷ (przyjęte protony 2 × 75,04 g na równoważnik kwasu winowego) = 0,6668", u8"Skąd różnica"};
    // The volume blend of two Brix figures, the known error, beside the blend by mass.
    QTest::newRow("blend brix") << "blend --volume 100 --a 18 --b 26 --to 22 --quantity brix --explain" << false << QStringList{u8"B to add if °Brix mixed by volume (wrong) = 100 l × (18 − 22) ÷ (22 − 26) = 100 → 100.00 l", u8"must A weighs = 100 l × SG 1.07414 × 0.998207 kg a litre of water at 20 °C"};
    // The shortcut Brix × V1 / V2: calculatorshub's 5 l from 22 to 15.71 °Bx asks for 2 l.
    QTest::newRow("dilute, the shortcut beside") << "dilute --volume 5 --from brix 22 --to brix 15.71 --explain" << false << QStringList{u8"water by the shortcut Brix × V1 / V2 (wrong) = 5 l × 22 °Bx ÷ 15.71 °Bx − 5 l = 2.00191 → 2.00 l", "Why the shortcut"};
    // 5 × 22 ÷ 15.71 − 5 = 2.00191. The working shows the full figure and then the rounded 2,00 l,
    // both with the comma of a Polish run.
    QTest::newRow("dilute, Polish") << "dilute --volume 5 --from brix 22 --to brix 15,71 --explain" << true << QStringList{u8"woda ze skrótu Brix × V1 / V2 (błędnie) = 5 l × 22 °Bx ÷ 15,71 °Bx − 5 l = 2,00191 → 2,00 l", u8"Dlaczego skrót"};
    // The difference 171.2 − 150 = 21.2 is what enters the formula, and the result 10 is then
    // formatted as 10.0 g.
    QTest::newRow("nutrient") << "nutrient --volume 100 --yan 150 --to 171.2 --explain" << false << QStringList{u8"diammonium phosphate (DAP) for 100 l = 100 l × 21.2 mg/l ÷ 212 mg of nitrogen in each gram = 10 → 10.0 g"};
    // clang-format on
}

void TestCellarCommands::explain() {
    QFETCH(QString, line);
    QFETCH(bool, polish);
    QFETCH(QStringList, fragments);
    const Outcome outcome = RunLine(line, polish ? Polish : English);
    QCOMPARE(outcome.status, ExitOk);
    for (const QString& fragment : fragments)
        QVERIFY2(Out(outcome).contains(fragment), qPrintable(fragment + "\n" + Out(outcome)));
    // With --json the working is an array, the same working's numbers at full precision.
    const Outcome json = RunLine(line + QStringLiteral(" --json"), polish ? Polish : English);
    // The same line is run a second time with --json added, and has to succeed in that form as
    // well.
    QCOMPARE(json.status, ExitOk);
    // Only the shape is checked: an array with at least two entries. If the key were missing,
    // toArray() would give an empty array and the check would fail.
    QVERIFY(ParseJson(json).value(QStringLiteral("explain")).toArray().size() >= 2);
}

// Most rows sit on both sides of a limit: one that reaches it exactly and must stay silent, and
// one that goes past it and must carry the note.
void TestCellarCommands::notes_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("expected");
    // clang-format off
    QTest::newRow("acid raise within the EU's 2.5 g/l") << "acid raise --volume 10 --ta 6 --to 8.5" << "more than the EU allows" << false;
    // 8 − 5 = 3 g/l is past 2.5, while the row above adds exactly 2.5 and gets no note, so the
    // limit itself is still allowed.
    QTest::newRow("acid raise past it") << "acid raise --volume 10 --ta 5 --to 8" << "more than the EU allows" << true;
    // The addition is only 1.5 g/l; it is the target of 9.5 that sets off this note, so the final
    // acidity is judged apart from the amount added.
    QTest::newRow("acid raise past the TTB's 9 g/l") << "acid raise --volume 10 --ta 8 --to 9.5" << "US TTB" << true;
    QTest::newRow("bicarbonate within 3 g/l") << "acid lower --volume 10 --ta 10 --to 7 --with khco3" << "the literature advises" << false;
    QTest::newRow("bicarbonate past it") << "acid lower --volume 10 --ta 10 --to 6 --with khco3" << "the literature advises" << true;
    // The limit depends on the carbonate: 13 − 8 = 5 g/l is past chalk's 4, where bicarbonate is
    // held to 3.
    QTest::newRow("chalk past 4 g/l") << "acid lower --volume 1 --ta 13 --to 8 --with caco3" << "the literature advises" << true;
    // The line does lower acid with bicarbonate, but the reason for the differing figures is
    // printed only with --explain, so it must be absent here.
    QTest::newRow("bicarbonate: the factors only with the working") << "acid lower --volume 10 --ta 10 --to 7 --with khco3" << "Why the figures differ" << false;
    QTest::newRow("brix blend by mass, said") << "blend --volume 100 --a 18 --b 26 --to 22 --quantity brix" << "blended by mass" << true;
    // The counterpart of the Brix row: other quantities are mixed by volume, so the remark about
    // mass would be false here.
    QTest::newRow("alcohol blend by volume") << "blend --volume 20 --a 15 --b 40 --to 20 --quantity alcohol" << "blended by mass" << false;
    QTest::newRow("fortify: the contraction") << "fortify --volume 39 --wine 10 --spirit 90 --to 25" << "96.26 ml" << true;
    // 212 mg/l ÷ 212 mg in a gram is exactly 1 g/l of DAP, which is the limit and not past it.
    QTest::newRow("DAP within 1 g/l") << "nutrient --volume 1 --yan 0 --to 212" << "the EU allows" << false;
    // 250 mg/l ÷ 212 = 1.18 g/l, past the limit of 1 g/l.
    QTest::newRow("DAP past it") << "nutrient --volume 10 --yan 100 --to 350" << "the EU allows" << true;
    // clang-format on
}

void TestCellarCommands::notes() {
    QFETCH(QString, line);
    QFETCH(QString, note);
    QFETCH(bool, expected);
    // No language is passed, so this relies on RunLine's default; the notes sought are in English.
    const Outcome outcome = RunLine(line);
    QCOMPARE(outcome.status, ExitOk);
    QVERIFY2(outcome.err.empty(), outcome.err.c_str());
    // Compared with expected instead of just verified, so a note that appears where it should not
    // fails as surely as a missing one.
    QVERIFY2(Out(outcome).contains(note) == expected, qPrintable(Out(outcome)));
    // In JSON the same notes, in the notes array.
    const QJsonArray notes = ParseJson(RunLine(line + QStringLiteral(" --json")))
                                 .value(QStringLiteral("notes"))
                                 .toArray();
    // Each entry is searched for the text, because a note is a longer sentence than the fragment
    // in the table.
    bool found = false;
    for (const auto& value : notes)
        found = found || value.toString().contains(note);
    QCOMPARE(found, expected);
}

void TestCellarCommands::badInput_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("fragment");
    // The same refusal in Polish. The English fragment must not occur in the Polish message,
    // because badInput() also checks that it is absent; a fragment made only of option names and
    // numbers would break that.
    QTest::addColumn<QString>("polishFragment");
    // clang-format off
    QTest::newRow("acid without a job") << "acid" << "acid needs what to do" << u8"acid wymaga podania, co zrobić";
    QTest::newRow("acid, unknown job") << "acid mix" << "unknown acid job 'mix'" << u8"nieznane zadanie acid 'mix'";
    QTest::newRow("convert without a value") << "acid convert" << "needs VALUE" << u8"acid convert wymaga VALUE";
    QTest::newRow("convert, text") << "acid convert abc" << "VALUE takes a number, not 'abc'" << u8"VALUE przyjmuje liczbę, nie 'abc'";
    QTest::newRow("convert, unknown acid") << "acid convert 5 --from acetic" << "unknown acid 'acetic'" << u8"nieznany kwas 'acetic'";
    // The value is readable but outside 0 to 50 g/l; the message names both the value and the
    // range.
    QTest::newRow("convert, too acid") << "acid convert 60" << "VALUE 60 is outside 0 to 50 g/l" << u8"VALUE 60 jest poza zakresem od 0 do 50 g/l";
    QTest::newRow("raise without --volume") << "acid raise --ta 5 --to 6" << "acid raise needs --volume" << u8"acid raise wymaga --volume LITRES, objętości wina";
    // Zero and negative volumes are refused in different words, so they need a row each.
    QTest::newRow("raise, volume 0") << "acid raise --volume 0 --ta 5 --to 6" << "--volume must be more than 0" << u8"--volume musi być większe niż 0 litrów";
    QTest::newRow("raise, negative") << "acid raise --volume -5 --ta 5 --to 6" << "--volume must not be negative" << u8"--volume nie może być ujemne";
    QTest::newRow("raise, target below") << "acid raise --volume 10 --ta 7 --to 5" << "--to 5 is not above --ta 7" << u8"--to 5 nie jest wyższe niż --ta 7";
    // khco3 is known to acid lower only. Raising accepts acids, so here the name counts as
    // unknown.
    QTest::newRow("raise with a carbonate") << "acid raise --volume 10 --ta 5 --to 6 --with khco3" << "unknown acid 'khco3'" << u8"nieznany kwas 'khco3'";
    // Raising falls back to tartaric acid, but lowering has no default and the carbonate must be
    // named.
    QTest::newRow("lower without --with") << "acid lower --volume 10 --ta 9 --to 7" << "--with khco3 or --with caco3" << u8"--with khco3 albo --with caco3";
    QTest::newRow("lower, target above") << "acid lower --volume 10 --ta 7 --to 9 --with caco3" << "--to 9 is not below --ta 7" << u8"--to 9 nie jest niższe niż --ta 7";
    QTest::newRow("lower, unknown carbonate") << "acid lower --volume 10 --ta 9 --to 7 --with chalk" << "unknown deacidifier 'chalk'" << u8"nieznany środek odkwaszający 'chalk'";
    QTest::newRow("blend, target outside") << "blend --volume 10 --a 12 --b 14 --to 15 --quantity alcohol" << "is not between --a and --b (12 and 14)" << u8"--to 15 nie leży między --a i --b (12 i 14)";
    QTest::newRow("blend, unknown quantity") << "blend --volume 10 --a 12 --b 14 --to 13 --quantity sugar" << "unknown quantity 'sugar'" << u8"nieznana wielkość 'sugar'";
    // The limits of the Brix scale apply because the quantity is brix, and the message names the
    // side at fault, --b.
    QTest::newRow("blend, Brix off the scale") << "blend --volume 10 --a 12 --b 65 --to 24 --quantity brix" << "--b brix 65 is outside" << u8"--b brix 65 jest poza zakresem";
    QTest::newRow("blend without --quantity") << "blend --volume 10 --a 12 --b 14 --to 13" << "needs --quantity" << u8"blend wymaga --quantity";
    QTest::newRow("fortify, target above the spirit") << "fortify --volume 10 --wine 12 --spirit 40 --to 45" << "is not between --wine 12 and --spirit 40" << u8"--to 45 nie leży między --wine 12 i --spirit 40";
    // The target 20 does lie between 12 and 140, so only the check of the spirit against 0 to 100
    // can refuse this line.
    QTest::newRow("fortify, above 100 %") << "fortify --volume 10 --wine 12 --spirit 140 --to 20" << "--spirit 140 is outside 0 to 100" << u8"--spirit 140 jest poza zakresem od 0 do 100 % obj.";
    QTest::newRow("dilute upwards") << "dilute --volume 10 --from brix 20 --to brix 24" << "water only lowers it" << u8"woda może ją tylko obniżyć";
    QTest::newRow("dilute, unknown scale") << "dilute --volume 10 --from plato 20 --to brix 18" << "unknown scale 'plato'" << u8"nieznana skala 'plato'";
    // For dilute, --to takes two words, a scale and a value, where the other commands take a
    // single number.
    QTest::newRow("dilute, one value for --to") << "dilute --volume 10 --from brix 20 --to 18" << "needs a SCALE and a VALUE" << u8"wymaga skali SCALE i wartości VALUE";
    QTest::newRow("nutrient, target below") << "nutrient --volume 10 --yan 200 --to 150" << "is not above --yan 200" << u8"--to 150 nie jest wyższe niż --yan 200";
    // The option exists, for fortify. It is refused as not belonging to nutrient, in other words
    // than an option that no command knows.
    QTest::newRow("an option of another command") << "nutrient --volume 10 --yan 100 --to 150 --spirit 40" << "does not apply to nutrient" << u8"opcja '--spirit' nie dotyczy polecenia nutrient";
    QTest::newRow("dilute, a temperature") << "dilute --volume 100 --from brix 26 --to brix 23 --temp 25" << "option '--temp' does not apply to dilute" << u8"opcja '--temp' nie dotyczy polecenia dilute";
    QTest::newRow("an option given twice") << "fortify --volume 10 --volume 12 --wine 12 --spirit 40 --to 20" << "given twice" << u8"opcja '--volume' podana dwa razy";
    QTest::newRow("an unknown option") << "fortify --volume 10 --wine 12 --spirit 40 --to 20 --fast" << "unknown option '--fast'" << u8"nieznana opcja '--fast'";
    // A comma is a decimal separator only where it is the one in use.
    QTest::newRow("a comma where a point is in use") << "acid convert 4,0 --from sulphuric --decimal-point" << "VALUE takes a number with a decimal point, not '4,0'" << u8"VALUE przyjmuje liczbę z kropką dziesiętną, nie '4,0'";
    // Every row runs in both languages, and a Polish run would accept the comma. With
    // --decimal-point the point is in use in both, so both must refuse.
    QTest::newRow("a comma in a dilute reading, point in use") << "dilute --volume 10 --from brix 20,5 --to brix 18 --decimal-point" << "--from takes a number with a decimal point, not '20,5'" << u8"--from przyjmuje liczbę z kropką dziesiętną, nie '20,5'";
    // The stray 5 is the only fault; all the options nutrient needs are present and good.
    QTest::newRow("too many arguments") << "nutrient 5 --volume 10 --yan 100 --to 150" << "too many arguments for nutrient" << u8"za dużo argumentów dla nutrient";
    // clang-format on
}

void TestCellarCommands::badInput() {
    QFETCH(QString, line);
    QFETCH(QString, fragment);
    QFETCH(QString, polishFragment);
    // One row serves both languages, so a refusal that exists in only one of them fails here.
    for (const bool polish : {false, true}) {
        const Outcome outcome = RunLine(line, polish ? Polish : English);
        QCOMPARE(outcome.status, ExitBadInput);
        // Nothing may reach standard output on a refusal, or a script reading it could take a
        // partial report for an answer.
        QVERIFY2(outcome.out.empty(), outcome.out.c_str());
        const QString err = QString::fromStdString(outcome.err);
        // Exactly one line break: the message, its prefix and the pointer to help all stand on one
        // line, which also suits the endsWith check below.
        QCOMPARE(err.count(QLatin1Char('\n')), 1);
        QVERIFY(err.startsWith(QLatin1String("orvelocalc: ")));
        // A Polish run refuses in Polish throughout, with the same values.
        QVERIFY2(err.contains(polish ? polishFragment : fragment), qPrintable(err));
        // Catches a message left untranslated or mixed from both languages, which the check for
        // the Polish fragment alone would miss.
        if (polish)
            QVERIFY2(!err.contains(fragment), qPrintable(err));
        QVERIFY2(err.endsWith(polish ? QStringLiteral("Pomoc: 'orvelocalc --help'.\n")
                                     : QStringLiteral("Try 'orvelocalc --help'.\n")),
                 qPrintable(err));
    }
}

void TestCellarCommands::helpShowsEachCommand() {
    // The texts below are matched as substrings: the start of each command's usage line and the
    // worked examples, so what follows a usage line's first option is not checked.
    const QString help = Out(RunLine(QStringLiteral("--help")));
    for (const char* usage :
         {"orvelocalc acid convert VALUE", "orvelocalc acid raise --volume LITRES",
          "orvelocalc acid lower --volume LITRES", "orvelocalc blend --volume LITRES",
          "orvelocalc fortify --volume LITRES", "orvelocalc dilute --volume LITRES",
          "orvelocalc nutrient --volume LITRES", "orvelocalc acid convert 3.5",
          "orvelocalc acid raise --volume 100 --ta 5 --to 6.5 --with malic",
          "orvelocalc acid lower --volume 23 --ta 9 --to 7 --with khco3",
          "orvelocalc blend --volume 6 --a 6.2 --b 7 --to 6.5 --quantity acid",
          "orvelocalc fortify --volume 39 --wine 10 --spirit 90 --to 25",
          "orvelocalc dilute --volume 100 --from brix 26 --to brix 23",
          "orvelocalc nutrient --volume 23 --yan 120 --to 250"})
        QVERIFY2(help.contains(QLatin1String(usage)), usage);
    // Help wins over a cellar command's own bad input.
    const Outcome outcome = RunLine(QStringLiteral("acid mix --help"));
    // By itself "acid mix" is refused as an unknown job, as a row of badInput_data shows, so
    // success here proves that --help is acted on first.
    QCOMPARE(outcome.status, ExitOk);
    QVERIFY(Out(outcome).startsWith(QLatin1String("Usage: orvelocalc")));
}

void TestCellarCommands::realProcess() {
    // The built program: the report on stdout with exit status 0, a refusal on stderr alone with
    // status 2.
    QProcess run;
    // The path has to be a string literal at compile time, as QStringLiteral accepts nothing else.
    // Language and separator are fixed on the line because the text checked below depends on both.
    run.start(QStringLiteral(ORVELOCALC_PATH),
              Split(QStringLiteral("nutrient --volume 10 --yan 100 --to 350 --lang en "
                                   "--decimal-point")));
    // Waits up to 30 seconds and gives false if the program does not start or finish. The exit
    // code means something only after this.
    QVERIFY(run.waitForFinished(30000));
    // The bare numbers 0 here and 2 below, in place of ExitOk and ExitBadInput, fix the status
    // that a calling shell sees even if the constants change.
    QCOMPARE(run.exitCode(), 0);
    // Reading empties the process's buffer, so the bytes are kept for the two checks that follow.
    const QByteArray out = run.readAllStandardOutput();
    // 350 − 100 = 250 mg/l over 10 l is 2500 mg of nitrogen, and 2500 ÷ 212 = 11.8 g.
    QVERIFY2(out.contains("Diammonium phosphate (DAP) for 10 l: 11.8 g"), out.constData());
    QVERIFY(out.contains("the EU allows"));
    QVERIFY(run.readAllStandardError().isEmpty());

    // A second QProcess keeps the refusal's exit code and output apart from those of the first
    // run.
    QProcess refused;
    refused.start(QStringLiteral(ORVELOCALC_PATH),
                  Split(QStringLiteral("fortify --volume 10 --wine 12 --spirit 40 --to 45")));
    QVERIFY(refused.waitForFinished(30000));
    QCOMPARE(refused.exitCode(), 2);
    QVERIFY(refused.readAllStandardOutput().isEmpty());
    // The numbers come back in the message as typed, so the user sees which limits the target 45
    // missed.
    QVERIFY(refused.readAllStandardError().contains("is not between --wine 12 and --spirit 40"));
}

QTEST_GUILESS_MAIN(TestCellarCommands)
#include "tst_cellarcommands.moc"

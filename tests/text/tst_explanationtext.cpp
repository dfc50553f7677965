// The words of the explanation lines in both languages, and how a line is put together.

#include "dictionary.h"
#include "explanationtext.h"

#include <QTest>

using orvelo::Explained;
using orvelo::Explanation;
using orvelo::Origin;

class TestExplanationText : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void labels_data();
    void labels();
    void everyQuantityHasAPolishLabel();
    void lines_data();
    void lines();
};

namespace {

Explanation Dosage(Explained quantity, const char* agent, const char* detail = "") {
    Explanation e;
    e.quantity = quantity;
    e.subject = agent;
    e.detail = detail;
    return e;
}

const Explained AllQuantities[] = {Explained::DosageMass,
                                   Explained::DosageVolume,
                                   Explained::PotassiumAdded,
                                   Explained::AmmoniumAdded,
                                   Explained::BatchMass,
                                   Explained::BatchVolume,
                                   Explained::FreeSO2Needed,
                                   Explained::SO2Addition,
                                   Explained::SO2Target,
                                   Explained::Brix,
                                   Explained::CNM,
                                   Explained::KMW,
                                   Explained::Oechsle,
                                   Explained::Balling,
                                   Explained::Alcohol,
                                   Explained::Gravity,
                                   Explained::CorrectedGravity,
                                   Explained::CorrectedOechsle};

} // namespace

void TestExplanationText::cleanup() {
    QVERIFY(orvelo::InstallLanguage(QStringLiteral("en")));
}

void TestExplanationText::labels_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("agent");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("label");
    // clang-format off
    QTest::newRow("en mass") << "en" << int(Explained::DosageMass) << "MIRASET M 15%" << "" << "MIRASET M 15%, dosage per 100 l";
    // The agent's "%" must not be taken for a place holder.
    QTest::newRow("en batch volume") << "en" << int(Explained::BatchVolume) << "VARDIN C 63%" << "2.5" << "VARDIN C 63%, volume dosage for 2.5 l";
    QTest::newRow("pl agent translated") << "pl" << int(Explained::DosageMass) << "KALDA Potassium Metabisulfite" << "" << "KALDA Pirosiarczyn Potasu, dawka na 100 l";
    QTest::newRow("pl batch") << "pl" << int(Explained::BatchMass) << "QUANTEL 40%" << "12,5" << "QUANTEL 40%, dawka na 12,5 l";
    QTest::newRow("pl potassium") << "pl" << int(Explained::PotassiumAdded) << "TORVEX" << "" << "TORVEX, dodany potas";
    QTest::newRow("en corrected gravity") << "en" << int(Explained::CorrectedGravity) << "" << "20" << u8"specific gravity at 20 °C";
    QTest::newRow("pl corrected Oechsle") << "pl" << int(Explained::CorrectedOechsle) << "" << "15,5" << u8"Oechsle w 15,5 °C";
    QTest::newRow("pl free SO2") << "pl" << int(Explained::FreeSO2Needed) << "" << "" << u8"potrzebne wolne SO₂";
    // clang-format on
}

void TestExplanationText::labels() {
    QFETCH(QString, code);
    QFETCH(int, quantity);
    QFETCH(QString, agent);
    QFETCH(QString, detail);
    QFETCH(QString, label);
    QVERIFY(orvelo::InstallLanguage(code));
    const QByteArray agentName = agent.toUtf8();
    const Explanation e =
        Dosage(static_cast<Explained>(quantity), agent.isEmpty() ? nullptr : agentName.constData(),
               detail.toUtf8().constData());
    QCOMPARE(orvelo::ExplanationLabel(e), label);
}

void TestExplanationText::everyQuantityHasAPolishLabel() {
    // Scale names stay as they are; every other label reads differently in Polish.
    QStringList english;
    for (const Explained quantity : AllQuantities)
        english << orvelo::ExplanationLabel(Dosage(quantity, "TORVEX", "20"));
    QVERIFY(orvelo::InstallLanguage(QStringLiteral("pl")));
    const QList<Explained> sameInBoth{Explained::Brix, Explained::CNM, Explained::KMW,
                                      Explained::Oechsle, Explained::Balling};
    for (size_t i = 0; i < std::size(AllQuantities); ++i) {
        const QString polish = orvelo::ExplanationLabel(Dosage(AllQuantities[i], "TORVEX", "20"));
        QVERIFY(!polish.isEmpty());
        QVERIFY2(!polish.contains(QLatin1Char('%')), qPrintable(polish));
        if (sameInBoth.contains(AllQuantities[i]))
            QCOMPARE(polish, english.at(int(i)));
        else
            QVERIFY2(polish != english.at(int(i)), qPrintable(polish));
    }
}

void TestExplanationText::lines_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("origin");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("computed, comma") << "pl" << int(Origin::Computed) << "({Oe} − 10.8) / 3.845" << u8"CNM = (82,5 − 10,8) / 3,845 = 2,5 → 2,50 °CNM";
    QTest::newRow("entered") << "en" << int(Origin::Entered) << "{Oe}" << u8"CNM = 2.5 (as entered) → 2.50 °CNM";
    QTest::newRow("moved, Polish") << "pl" << int(Origin::MovedIntoRange) << "{Oe}" << u8"CNM = 2,5 (przesunięte na bliższy koniec zakresu) → " u8"2,50 °CNM";
    QTest::newRow("corrected") << "en" << int(Origin::Corrected) << "{Oe}" << u8"CNM = 2.5 (the reading corrected for temperature) → 2.50 °CNM";
    QTest::newRow("taken from another quantity") << "en" << int(Origin::Computed) << "{Oe}" << u8"CNM = Oe = 2.5 → 2.50 °CNM";
    // clang-format on
}

void TestExplanationText::lines() {
    QFETCH(QString, code);
    QFETCH(int, origin);
    QFETCH(QString, formula);
    QFETCH(QString, line);
    QVERIFY(orvelo::InstallLanguage(code));
    const char separator = code == QLatin1String("pl") ? ',' : '.';
    Explanation e;
    e.quantity = Explained::CNM;
    e.formula = formula.toStdString();
    e.inputs = {{"Oe", 82.5L}};
    e.value = 2.5L;
    e.shown = separator == ',' ? "2,50 °CNM" : "2.50 °CNM";
    e.origin = static_cast<Origin>(origin);
    QCOMPARE(orvelo::ExplanationLine(e, separator), line);
}

QTEST_GUILESS_MAIN(TestExplanationText)
#include "tst_explanationtext.moc"

// What a screen reader hears, read back through QAccessible as a screen reader would, with the
// window started in English and in Polish.

#include "formfixture.h"

#include "core/scales.h"

#include <QAccessible>
#include <QTabBar>

#include <optional>

namespace {

QString accessibleName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

// Names that read the same in both languages: product and scale names and the Start button.
const QStringList SameInBothLanguages{QStringLiteral("Start"),
                                      QStringLiteral("TORVEX"),
                                      QStringLiteral("MIRASET M 15%"),
                                      QStringLiteral("MIRASET A 15%"),
                                      QStringLiteral("QUANTEL 40%"),
                                      QStringLiteral("VARDIN C 63%"),
                                      QStringLiteral("Klosterneuburger Mostwaage")};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void everyFocusableControlIsNamedInItsLanguage();
    void entriesAreNamed_data();
    void entriesAreNamed();
    void resultCellsNameRowAndColumn_data();
    void resultCellsNameRowAndColumn();
    void clampedValueIsAnnounced_data();
    void clampedValueIsAnnounced();

private:
    // The names met by tabbing through each screen with the real Tab key, by control.
    static QHash<QString, QString> namesByTab(FormFixture& f);
};

void TestAccessibility::cleanup() {
    TfrmOrvelo::setLanguageSource({});
}

QHash<QString, QString> TestAccessibility::namesByTab(FormFixture& f) {
    QHash<QString, QString> names;
    for (const char* screen : {"start", "so2", "sugar", "about", "book"}) {
        f.form->openScreen(QString::fromLatin1(screen));
        QWidget* first = nullptr;
        // Into the window from outside, as a keyboard user arrives.
        f.form->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.form.get(), Qt::Key_Tab);
        for (int i = 0; i < 40; ++i) {
            QWidget* focused = QApplication::focusWidget();
            if (!focused || focused == first)
                break;
            if (!first)
                first = focused;
            const QString control =
                qobject_cast<QTabBar*>(focused) ? QStringLiteral("headers") : focused->objectName();
            names.insert(QLatin1String(screen) + QLatin1Char('/') + control,
                         accessibleName(focused));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
    }
    return names;
}

void TestAccessibility::everyFocusableControlIsNamedInItsLanguage() {
    useLanguage(QStringLiteral("en"));
    QHash<QString, QString> english;
    {
        FormFixture f;
        english = namesByTab(f);
    }
    useLanguage(QStringLiteral("pl"));
    QHash<QString, QString> polish;
    {
        FormFixture f;
        polish = namesByTab(f);
    }
    // Every control a Tab reaches: start 3, SO2 13, sugar 14, About 4, the empty book 3.
    QCOMPARE(english.size(), 37);
    QCOMPARE(QSet<QString>(english.keyBegin(), english.keyEnd()),
             QSet<QString>(polish.keyBegin(), polish.keyEnd()));
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString pl = polish.value(it.key());
        QVERIFY2(!it.value().trimmed().isEmpty(), qPrintable(it.key() + " has no English name"));
        QVERIFY2(!pl.trimmed().isEmpty(), qPrintable(it.key() + " has no Polish name"));
        if (!SameInBothLanguages.contains(it.value()))
            QVERIFY2(pl != it.value(), qPrintable(it.key() + " untranslated: " + pl));
    }
}

void TestAccessibility::entriesAreNamed_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("so2");
    QTest::addColumn<QString>("sugar");
    QTest::newRow("en Brix") << "en" << int(orvelo::Brix)
                             << QString::fromUtf8("Free SO₂ to add, mg/l")
                             << QString::fromUtf8("Must weight, Brix Scale (°Bx)");
    QTest::newRow("en Oechsle") << "en" << int(orvelo::Oechsle)
                                << QString::fromUtf8("Free SO₂ to add, mg/l")
                                << QString::fromUtf8("Must weight, Oechsle (°Oe)");
    QTest::newRow("pl Oechsle") << "pl" << int(orvelo::Oechsle)
                                << QString::fromUtf8("Wolne SO₂ do dodania, mg/l")
                                << QString::fromUtf8(
                                       "Cukier w moszczu, Moszczomierz Oechslego (°Oe)");
}

void TestAccessibility::entriesAreNamed() {
    QFETCH(QString, language);
    QFETCH(int, scale);
    QFETCH(QString, so2);
    QFETCH(QString, sugar);
    useLanguage(language);
    FormFixture f;
    f.openSugarPage(scale);
    QCOMPARE(accessibleName(f.edit("Edit1")), so2);
    QCOMPARE(accessibleName(f.edit("edtSugar")), sugar);
    // The value is read apart from the name.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f.edit("edtSugar"));
    QCOMPARE(face->text(QAccessible::Value), f.edit("edtSugar")->text());
}

void TestAccessibility::resultCellsNameRowAndColumn_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    QTest::newRow("en KALDA mass") << "en"
                                   << "Text1"
                                   << "KALDA Potassium Metabisulfite, dosage per 100l: 5.37 g";
    QTest::newRow("en KALDA cation") << "en"
                                     << "Text3"
                                     << "KALDA Potassium Metabisulfite, add potassium: 18.75 ppm";
    QTest::newRow("en QUANTEL volume") << "en"
                                       << "Text14"
                                       << "QUANTEL 40%, volume dosage per 100l: 7.50 ml";
    QTest::newRow("en Brix") << "en"
                             << "txtBrix" << QString::fromUtf8("Brix Scale, Result: 20.00 °Bx");
    QTest::newRow("pl KALDA mass") << "pl"
                                   << "Text1"
                                   << "KALDA Pirosiarczyn Potasu, dawka na 100l: 5,37 g";
    QTest::newRow("pl alcohol") << "pl"
                                << "txtAlc"
                                << "Potencjalny Alkohol, Wynik: 11,16 %";
}

void TestAccessibility::resultCellsNameRowAndColumn() {
    QFETCH(QString, language);
    QFETCH(QString, cell);
    QFETCH(QString, name);
    useLanguage(language);
    FormFixture f(language == QLatin1String("pl") ? QLocale(QLocale::Polish, QLocale::Poland)
                                                  : QLocale::c());
    f.openSo2Page();
    QLabel* label = f.find<QLabel>(cell.toLatin1().constData());
    QCOMPARE(accessibleName(label), name);
    // The name follows the value.
    FormFixture::typeAndReturn(f.edit("Edit1"), QStringLiteral("60"));
    f.openSugarPage(orvelo::Oechsle);
    FormFixture::typeAndReturn(f.edit("edtSugar"), QStringLiteral("100"));
    QVERIFY(accessibleName(label).endsWith(QStringLiteral(": ") + label->text()));
    QVERIFY(accessibleName(label) != name);
}

void TestAccessibility::clampedValueIsAnnounced_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("announced"); // empty: nothing announced
    QTest::addColumn<QString>("arrow");     // clicked after the value was typed and confirmed
    QTest::newRow("SO2 0 becomes 1") << "so2" << 0 << "0"
                                     << "1"
                                     << "";
    QTest::newRow("SO2 500 becomes 400") << "so2" << 0 << "500"
                                         << "400"
                                         << "";
    QTest::newRow("SO2 within range") << "so2" << 0 << "45" << QString() << "";
    QTest::newRow("SO2 up arrow at 400") << "so2" << 0 << "400"
                                         << "400"
                                         << "SpeedButton8";
    QTest::newRow("SO2 down arrow at 2") << "so2" << 0 << "2" << QString() << "SpeedButton7";
    QTest::newRow("OE 200 becomes 150") << "sugar" << int(orvelo::Oechsle) << "200"
                                        << "150"
                                        << "";
    QTest::newRow("BRIX 5 becomes 10.00") << "sugar" << int(orvelo::Brix) << "5"
                                          << "10.00"
                                          << "";
    QTest::newRow("BRIX within range") << "sugar" << int(orvelo::Brix) << "22" << QString() << "";
    QTest::newRow("KMW down arrow at 8.00") << "sugar" << int(orvelo::KMW) << "8"
                                            << "8.00"
                                            << "SpeedButton13";
}

void TestAccessibility::clampedValueIsAnnounced() {
    QFETCH(QString, page);
    QFETCH(int, scale);
    QFETCH(QString, typed);
    QFETCH(QString, announced);
    QFETCH(QString, arrow);
    FormFixture f;
    f.openSugarPage(scale);
    if (page == QLatin1String("so2"))
        f.openSo2Page();
    TEdit* entry = f.edit(page == QLatin1String("so2") ? "Edit1" : "edtSugar");
    if (!arrow.isEmpty())
        FormFixture::typeAndReturn(entry, typed);
    // The entry announces through QAccessibleValueChangeEvent, which Qt passes on only while
    // a screen reader is connected; the signal beside it shows what is announced, and when.
    QList<std::pair<QWidget*, QString>> announcements;
    for (TEdit* announcing : {f.edit("Edit1"), f.edit("edtSugar")}) {
        connect(announcing, &TEdit::valueAnnounced, this, [&, announcing](const QString& text) {
            announcements.append({announcing, text});
        });
    }
    if (arrow.isEmpty())
        FormFixture::typeAndReturn(entry, typed);
    else
        FormFixture::click(f.button(arrow.toLatin1().constData()));
    if (announced.isEmpty()) {
        QVERIFY(announcements.isEmpty());
    } else {
        QCOMPARE(announcements.size(), 1);
        QCOMPARE(announcements.first().first, entry);
        QCOMPARE(announcements.first().second, announced);
        QCOMPARE(entry->text(), announced);
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

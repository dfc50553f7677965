// The calculator and the book screens are made when the user first goes to them: the window as
// started has neither, and a screen made by a tap shows in the window's language, wired to the
// window, with the first results a window that made it at once shows.

#include "bookfixture.h"

#include "app/screens/calculatorscreen.h"
#include "core/dosage.h"
#include "text/dictionary.h"

#include <map>

namespace {

// Texts that tell the two dictionaries apart, from the dictionary tables.
struct Texts {
    const char* slogan; // the start screen's
    const char* calculatorTitle;
    const char* so2Tab;
    const char* bookTitle;
    const char* noBatches;
};

const Texts English{"The best winemakers shop.", "Orvelo - winemakers calculation tool",
                    u8"Dosage of SO₂", "Orvelo - cellar book",
                    "No batches yet. A new one starts with New."};
const Texts Polish{"Najlepszy sklep dla winiarzy.", "Orvelo - kalkulator winiarski",
                   u8"Dawkowanie SO₂", "Orvelo - dziennik piwniczny",
                   u8"Nie ma jeszcze nastawów. Nowy zaczyna się przyciskiem Nowy."};

const Texts& textsOf(const QString& language) {
    return language == QLatin1String("pl") ? Polish : English;
}

// What every named label under the screen says.
std::map<QString, QString> labelTexts(const QWidget* screen) {
    std::map<QString, QString> texts;
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        if (!label->objectName().isEmpty())
            texts[label->objectName()] = label->text();
    }
    return texts;
}

} // namespace

class TestScreensWanted : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void windowStartsWithoutThem_data();
    void windowStartsWithoutThem();
    void tapMakesTheScreen_data();
    void tapMakesTheScreen();
    void languageChangedBeforeTheFirstShow_data();
    void languageChangedBeforeTheFirstShow();

private:
    static void addTaps();
    static void compareTexts(const FormFixture& f, const QString& screen, const Texts& texts);
};

void TestScreensWanted::cleanup() {
    TfrmOrvelo::setLanguageSource({});
}

void TestScreensWanted::windowStartsWithoutThem_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("Polish") << QStringLiteral("pl");
}

void TestScreensWanted::windowStartsWithoutThem() {
    QFETCH(QString, language);
    useLanguage(language);
    FormFixture f(FormFixture::AsStarted);
    QVERIFY(!f.form->findChild<CalculatorScreen*>());
    QVERIFY(!f.form->findChild<BookScreen*>());
    QVERIFY(!f.form->findChild<TEdit*>());
    QVERIFY(!f.form->findChild<QAction*>(QStringLiteral("actKalda")));
    QVERIFY(f.find<QWidget>("layMain")->isVisible());
    QCOMPARE(f.text("Label16"), QString::fromUtf8(textsOf(language).slogan));
}

void TestScreensWanted::addTaps() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    for (const char* language : {"en", "pl"}) {
        QTest::addRow("%s Start", language) << language << "Rectangle15"
                                            << "TabItem1";
        QTest::addRow("%s Book", language) << language << "btnBook"
                                           << "TabItemBook";
    }
}

void TestScreensWanted::compareTexts(const FormFixture& f, const QString& screen,
                                     const Texts& texts) {
    if (screen == QLatin1String("TabItem1")) {
        QCOMPARE(f.text("lblTitle2"), QString::fromUtf8(texts.calculatorTitle));
        QCOMPARE(f.pages()->tabText(CalculatorScreen::So2Tab), QString::fromUtf8(texts.so2Tab));
    } else {
        QCOMPARE(f.text("lblBookTitle"), QString::fromUtf8(texts.bookTitle));
        QCOMPARE(f.text("lblNoBatches"), QString::fromUtf8(texts.noBatches));
    }
}

void TestScreensWanted::tapMakesTheScreen_data() {
    addTaps();
}

// The screen a tap makes is the one a window that made it at once shows: its texts and first
// results, and its back arrow leads to the start screen.
void TestScreensWanted::tapMakesTheScreen() {
    QFETCH(QString, language);
    QFETCH(QString, button);
    QFETCH(QString, screen);
    useLanguage(language);
    FormFixture f(FormFixture::AsStarted);
    FormFixture::click(f.find<SoftButton>(button.toLatin1().constData()));
    auto* shown = f.find<QWidget>(screen.toLatin1().constData());
    QVERIFY(shown->isVisible());
    QCOMPARE(f.find<QStackedWidget>("TabControl1")->currentWidget(), shown);
    QVERIFY(f.find<QWidget>("layMain")->isHidden());
    compareTexts(f, screen, textsOf(language));
    const bool calculator = screen == QLatin1String("TabItem1");
    if (calculator) {
        QVERIFY(f.edit("Edit1")->hasFocus());
        // The first results are there, on the SO2 grid and on the sugar page not yet shown.
        for (int cell = 1; cell <= 3 * orvelo::AgentCount; ++cell)
            QVERIFY(!f.text(QStringLiteral("Text%1").arg(cell).toLatin1().constData()).isEmpty());
        QVERIFY(!f.edit("edtSugar")->text().isEmpty());
        QVERIFY(!f.text("txtBrix").isEmpty());
    }

    FormFixture atOnce;
    if (calculator)
        atOnce.openSo2Page();
    else
        openBook(atOnce);
    QCOMPARE(labelTexts(shown), labelTexts(atOnce.find<QWidget>(screen.toLatin1().constData())));

    FormFixture::click(f.button(calculator ? "btnBack" : "btnBookBack"));
    QVERIFY(f.find<QWidget>("layMain")->isVisible());
    QVERIFY(!shown->isVisible());
    QVERIFY(f.errors.isEmpty());
}

void TestScreensWanted::languageChangedBeforeTheFirstShow_data() {
    addTaps();
}

// The language changes while the start screen shows; the screen made afterwards is in the new
// one, not in the one the window started in.
void TestScreensWanted::languageChangedBeforeTheFirstShow() {
    QFETCH(QString, language);
    QFETCH(QString, button);
    QFETCH(QString, screen);
    const QString other =
        language == QLatin1String("pl") ? QStringLiteral("en") : QStringLiteral("pl");
    useLanguage(other);
    FormFixture f(FormFixture::AsStarted);
    QVERIFY(orvelo::InstallLanguage(language));
    QTRY_COMPARE(f.text("Label16"), QString::fromUtf8(textsOf(language).slogan));
    FormFixture::click(f.find<SoftButton>(button.toLatin1().constData()));
    QVERIFY(f.find<QWidget>(screen.toLatin1().constData())->isVisible());
    compareTexts(f, screen, textsOf(language));
}

QTEST_MAIN(TestScreensWanted)
#include "tst_screenswanted.moc"

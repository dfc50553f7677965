#include "orvelocalcrun.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace orvelo::cli;
using namespace orvelo::cli::testing;

// orvelocalc book, in-process, on books in a temporary folder.
class TestBook : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aBatchFromStartToShow();
    void showInPolishWithADecimalComma();
    void jsonOfEachCommand();
    void badInputChangesNothing_data();
    void badInputChangesNothing();
    void badInputInPolish_data();
    void badInputInPolish();
    void numbersTakeTheRunsSeparator();
    void aFileThatIsNoBookIsLeftAlone();
    void theUsersOwnDamagedBookIsMovedAside();
    void exportAndImportBetweenBooks();
    void csvTakesTheDecimalSeparator();
    void optionsMayComeBeforeTheBook_data();
    void optionsMayComeBeforeTheBook();

private:
    Outcome Book(QStringList words, const Defaults& defaults = English) const;
    Outcome BookOn(const QString& path, QStringList words,
                   const Defaults& defaults = English) const;
    void RefusedAndUnchanged(const QStringList& words, const QString& message,
                             const Defaults& defaults);
    QString path_;
    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

QByteArray Digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "missing";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QJsonObject JsonOf(const Outcome& outcome) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out)).object();
}

} // namespace

Outcome TestBook::BookOn(const QString& path, QStringList words, const Defaults& defaults) const {
    words.prepend(QStringLiteral("book"));
    if (!path.isEmpty())
        words << QStringLiteral("--book") << path;
    return Run(words, defaults);
}

Outcome TestBook::Book(QStringList words, const Defaults& defaults) const {
    return BookOn(path_, std::move(words), defaults);
}

void TestBook::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    path_ = dir_->filePath(QStringLiteral("cellar.orvelo"));
}

void TestBook::cleanup() {
    dir_.reset();
}

void TestBook::aBatchFromStartToShow() {
    Outcome outcome =
        Book({"new", "Merlot 2026", "--kind", "red", "--volume", "23", "--started", "2026-09-20"});
    QCOMPARE(outcome.status, ExitOk);
    QCOMPARE(Out(outcome), QStringLiteral("Batch 1 begun: Merlot 2026\n"));
    // BeerSmith forum, "UK Government ABV%": 1057 − 1018 = 39 degrees, × 0.130 = 5.07 %.
    QCOMPARE(Book({"add", "reading", "Merlot 2026", "--at", "2026-09-20T10:00", "--oe", "57",
                   "--ph", "3.4", "--free-so2", "12"})
                 .status,
             ExitOk);
    QCOMPARE(Book({"add", "addition", "1", "--at", "2026-09-21", "--what", "Kalda", "--amount",
                   "0.4117", "--unit", "g", "--note", "after crushing"})
                 .status,
             ExitOk);
    QCOMPARE(Book({"add", "racking", "1", "--at", "2026-10-05", "--volume", "21.5"}).status,
             ExitOk);
    QCOMPARE(Book({"add", "reading", "1", "--at", "2026-10-06T18:30", "--sg", "1.018"}).status,
             ExitOk);
    QCOMPARE(
        Book({"add", "note", "1", "--at", "2026-10-07", "--text", "smells of cherries"}).status,
        ExitOk);
    outcome = Book({"show", "1"});
    QCOMPARE(outcome.status, ExitOk);
    const QStringList lines = Lines(outcome);
    QCOMPARE(lines.at(0), QStringLiteral("Batch 1: Merlot 2026"));
    QVERIFY(lines.contains(QStringLiteral("  Volume now: 21.5 l")));
    QVERIFY(lines.contains(QStringLiteral("  Alcohol so far: 5.07 % (from 1.057 to 1.018)")));
    // 0.179 g of KALDA per 100 l for each mg/l (the shop's table): 0.4117 g in 23 l is 10 mg/l.
    QVERIFY(lines.contains(QStringLiteral("  Free SO₂ added since the last reading: 10.0 mg/l")));
    const qint64 days = QDate(2026, 9, 20).daysTo(QDate::currentDate());
    QVERIFY(lines.contains(QStringLiteral("  Started: 2026-09-20 (day %1)").arg(days)));
    QVERIFY(lines.contains(
        QStringLiteral("2026-09-20 10:00  reading    57 °Oe, pH 3.4, free SO₂ 12 mg/l")));
    QVERIFY(lines.contains(
        QStringLiteral("2026-09-21 00:00  addition   Kalda 0.4117 g — after crushing")));
    QVERIFY(lines.contains(QStringLiteral("2026-10-05 00:00  racking    21.5 l after it")));
    QVERIFY(lines.contains(QStringLiteral("2026-10-06 18:30  reading    1.018 SG")));
    QVERIFY(lines.contains(QStringLiteral("2026-10-07 00:00  note       smells of cherries")));
    outcome = Book({"close", "Merlot 2026"});
    QCOMPARE(Out(outcome), QStringLiteral("Batch 1 closed: Merlot 2026\n"));
    outcome = Book({"batches"});
    QCOMPARE(Lines(outcome).at(0),
             QStringLiteral("No.  Name         Kind  Started     Volume  Entries  State"));
    QCOMPARE(Lines(outcome).at(1),
             QStringLiteral("1    Merlot 2026  red   2026-09-20  23 l    5        closed"));
}

void TestBook::showInPolishWithADecimalComma() {
    Book({"new", "Miód", "--kind", "mead", "--volume", "10.5", "--started", "2026-01-02"});
    Book({"add", "reading", "Miód", "--at", "2026-01-02T08:00", "--sg", "1.057", "--temp", "20"});
    Book({"add", "reading", "Miód", "--at", "2026-02-02T08:00", "--sg", "1.018"});
    const Outcome outcome = Book({"show", "Miód"}, Polish);
    QCOMPARE(outcome.status, ExitOk);
    const QStringList lines = Lines(outcome);
    QCOMPARE(lines.at(0), QStringLiteral("Nastaw 1: Miód"));
    QVERIFY(lines.contains(QStringLiteral("  Rodzaj: miód pitny")));
    QVERIFY(lines.contains(QStringLiteral("  Objętość teraz: 10,5 l")));
    QVERIFY(lines.contains(QStringLiteral("  Alkohol do tej pory: 5,07 % (od 1,057 do 1,018)")));
    QVERIFY(lines.contains(QStringLiteral("2026-01-02 08:00  pomiar     1,057 SG")));
    // The same book in English right after: the language is the run's.
    QVERIFY(Lines(Book({"show", "1"})).contains(QStringLiteral("  Kind: mead")));
}

void TestBook::jsonOfEachCommand() {
    QJsonObject json =
        JsonOf(Book({"new", "Cider", "--kind", "fruit", "--started", "2026-03-01", "--json"}));
    QCOMPARE(json.value("batch").toObject().value("number").toInt(), 1);
    QCOMPARE(json.value("batch").toObject().value("kind").toString(), QStringLiteral("fruit"));
    json = JsonOf(Book({"add", "addition", "Cider", "--what", "pectolase", "--amount", "2.5",
                        "--unit", "ml", "--at", "2026-03-01T09:15", "--json"}));
    const QJsonObject entry = json.value("entry").toObject();
    QCOMPARE(entry.value("kind").toString(), QStringLiteral("addition"));
    QCOMPARE(entry.value("amount").toDouble(), 2.5);
    QCOMPARE(entry.value("at").toString(), QStringLiteral("2026-03-01T09:15"));
    QVERIFY(!entry.value("uid").toString().isEmpty());
    json = JsonOf(Book({"batches", "--json"}));
    QCOMPARE(json.value("batches").toArray().at(0).toObject().value("entries").toInt(), 1);
    json = JsonOf(Book({"show", "1", "--json"}, Polish));
    QVERIFY(json.value("alcohol").isNull());
    QVERIFY(json.value("litres_now").isNull());
    QCOMPARE(json.value("entries").toArray().size(), 1);
    json = JsonOf(Book({"close", "1", "--json"}));
    QCOMPARE(json.value("batch").toObject().value("closed").toBool(), true);
}

void TestBook::badInputChangesNothing_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("no command") << QStringList{} << "book needs a command";
    QTest::newRow("unknown command") << QStringList{"remove", "1"} << "unknown book command 'remove'";
    QTest::newRow("add what") << QStringList{"add", "sugar", "1"} << "book add takes reading";
    QTest::newRow("no batch") << QStringList{"add", "reading", "9", "--ph", "3.3"} << "There is no batch '9'";
    QTest::newRow("a closed batch") << QStringList{"add", "note", "Closed", "--text", "x"} << "batch 'Closed' is closed";
    QTest::newRow("two must weights") << QStringList{"add", "reading", "1", "--sg", "1.05", "--oe", "50"} << "one must weight";
    QTest::newRow("a gravity out of range") << QStringList{"add", "reading", "1", "--sg", "1.5"} << "outside 0.980 to 1.150";
    QTest::newRow("a pH out of range") << QStringList{"add", "reading", "1", "--ph", "9"} << "--ph 9 is outside 2 to 5";
    QTest::newRow("a reading of nothing") << QStringList{"add", "reading", "1", "--note", "x"} << "a reading needs";
    QTest::newRow("temperature alone") << QStringList{"add", "reading", "1", "--temp", "20"} << "--temp is the temperature";
    QTest::newRow("no such day") << QStringList{"add", "reading", "1", "--ph", "3.3", "--at", "2026-02-30"} << "--at 2026-02-30: there is no such day or time";
    QTest::newRow("no such hour") << QStringList{"add", "reading", "1", "--ph", "3.3", "--at", "2026-10-10T25:00"} << "--at 2026-10-10T25:00: there is no such day or time";
    QTest::newRow("a date the other way round") << QStringList{"add", "reading", "1", "--ph", "3.3", "--at", "30.02.2026"} << "--at takes";
    QTest::newRow("a negative amount") << QStringList{"add", "addition", "1", "--what", "sugar", "--amount", "-2", "--unit", "kg"} << "must not be negative";
    QTest::newRow("an unknown unit") << QStringList{"add", "addition", "1", "--what", "sugar", "--amount", "2", "--unit", "lb"} << "unknown unit 'lb'";
    QTest::newRow("an addition without its amount") << QStringList{"add", "addition", "1", "--what", "sugar", "--unit", "kg"} << "needs --what, --amount and --unit";
    QTest::newRow("a note without text") << QStringList{"add", "note", "1"} << "a note needs --text";
    QTest::newRow("a racking to nothing") << QStringList{"add", "racking", "1", "--volume", "0"} << "more than 0 litres";
    QTest::newRow("an option of another command") << QStringList{"add", "note", "1", "--text", "x", "--ph", "3"} << "--ph is not an option of book add note";
    QTest::newRow("an option twice") << QStringList{"show", "1", "--json", "--json"} << "--json is given twice";
    QTest::newRow("a name twice") << QStringList{"new", "Open"} << "there is already a batch 'Open'";
    QTest::newRow("an unknown kind") << QStringList{"new", "X", "--kind", "orange"} << "unknown kind 'orange'";
    QTest::newRow("a bad start") << QStringList{"new", "X", "--started", "20.09.2026"} << "--started takes";
    QTest::newRow("a start on no day") << QStringList{"new", "X", "--started", "2026-13-01"} << "--started 2026-13-01: there is no such day or time";
    QTest::newRow("a start with a time") << QStringList{"new", "X", "--started", "2026-09-20T10:00"} << "--started takes";
    QTest::newRow("export of what") << QStringList{"export", "--csv"} << "a BATCH or --all";
    QTest::newRow("export as what") << QStringList{"export", "--all"} << "--csv or --json";
    QTest::newRow("import of nothing") << QStringList{"import", "/nonexistent/file.json"} << "cannot read";
    QTest::newRow("an unknown language") << QStringList{"batches", "--lang", "de"} << "unknown language 'de'";
    QTest::newRow("a comma in an English run") << QStringList{"add", "racking", "1", "--volume", "21,5"} << "--volume takes a number with a decimal point, not '21,5'";
    QTest::newRow("a comma in a must weight") << QStringList{"add", "reading", "1", "--sg", "1,05"} << "--sg takes a number with a decimal point, not '1,05'";
    // clang-format on
}

void TestBook::badInputChangesNothing() {
    QFETCH(QStringList, words);
    QFETCH(QString, message);
    RefusedAndUnchanged(words, message, English);
}

void TestBook::badInputInPolish_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("no command") << QStringList{} << "orvelocalc: book wymaga polecenia: batches, new, add, show, close, export lub import. Pomoc: 'orvelocalc --help'.";
    QTest::newRow("a pH out of range") << QStringList{"add", "reading", "1", "--ph", "9"} << "--ph 9 jest poza zakresem od 2 do 5";
    QTest::newRow("a gravity out of range") << QStringList{"add", "reading", "1", "--sg", "1,5"} << "cukrowość moszczu 1.5 jest poza zakresem";
    QTest::newRow("not a number") << QStringList{"add", "racking", "1", "--volume", "dużo"} << "--volume przyjmuje liczbę, nie 'dużo'";
    QTest::newRow("no such day") << QStringList{"add", "reading", "1", "--ph", "3,3", "--at", "2026-02-29"} << "--at 2026-02-29: nie ma takiego dnia ani godziny";
    QTest::newRow("a negative amount") << QStringList{"add", "addition", "1", "--what", "cukier", "--amount", "-2", "--unit", "kg"} << "--amount nie może";
    QTest::newRow("a closed batch") << QStringList{"add", "note", "Closed", "--text", "x"} << "nastaw 'Closed' jest zamknięty";
    QTest::newRow("a name twice") << QStringList{"new", "Open"} << "nastaw 'Open' już istnieje";
    QTest::newRow("a bad date") << QStringList{"new", "X", "--started", "20.09.2026"} << "--started przyjmuje datę RRRR-MM-DD, nie '20.09.2026'";
    QTest::newRow("no batch") << QStringList{"add", "reading", "9", "--ph", "3,3"} << "nie ma nastawu '9'";
    QTest::newRow("an option twice") << QStringList{"show", "1", "--json", "--json"} << "--json podano dwa razy";
    QTest::newRow("an unknown command") << QStringList{"frobnicate"} << "nieznane polecenie dziennika 'frobnicate'";
    QTest::newRow("an English line") << QStringList{"new", "X", "--kind", "orange", "--lang", "en"} << "unknown kind 'orange'";
    // clang-format on
}

// Every refusal of a Polish run is Polish, its pointer to --help included.
void TestBook::badInputInPolish() {
    QFETCH(QStringList, words);
    QFETCH(QString, message);
    RefusedAndUnchanged(words, message, Polish);
}

void TestBook::RefusedAndUnchanged(const QStringList& words, const QString& message,
                                   const Defaults& defaults) {
    QCOMPARE(Book({"new", "Open", "--started", "2026-01-01"}).status, ExitOk);
    QCOMPARE(Book({"new", "Closed", "--started", "2026-01-01"}).status, ExitOk);
    QCOMPARE(Book({"close", "Closed"}).status, ExitOk);
    const QByteArray before = Digest(path_);
    const QByteArray exported = QByteArray::fromStdString(Book({"export", "--all", "--json"}).out);
    const Outcome outcome = Book(words, defaults);
    QCOMPARE(outcome.status, ExitBadInput);
    QVERIFY(outcome.out.empty());
    const QString err = QString::fromStdString(outcome.err);
    QVERIFY2(err.contains(message), qPrintable(err));
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY(err.endsWith(QLatin1Char('\n')));
    QCOMPARE(QByteArray::fromStdString(Book({"export", "--all", "--json"}).out), exported);
    QCOMPARE(Digest(path_), before);
}

void TestBook::numbersTakeTheRunsSeparator() {
    QCOMPARE(Book({"new", "A", "--started", "2026-01-01", "--volume", "23,5"}, Polish).status,
             ExitOk);
    // A point is read in every run, a comma where the run's separator is one.
    QCOMPARE(Book({"add", "racking", "A", "--at", "2026-02-01", "--volume", "22.5"}, Polish).status,
             ExitOk);
    QCOMPARE(
        Book({"add", "racking", "A", "--at", "2026-03-01", "--volume", "21,5", "--decimal-comma"})
            .status,
        ExitOk);
    QCOMPARE(Book({"add", "reading", "A", "--at", "2026-03-02", "--sg", "0,996"}, Polish).status,
             ExitOk);
    const QStringList lines = Lines(Book({"show", "A"}, Polish));
    QVERIFY(lines.contains(QStringLiteral("  Objętość teraz: 21,5 l")));
    QVERIFY(lines.contains(QStringLiteral("2026-02-01 00:00  zlanie     22,5 l po zlaniu")));
    QVERIFY(lines.contains(QStringLiteral("2026-03-02 00:00  pomiar     0,996 SG")));
    const QJsonObject json = JsonOf(Book({"show", "A", "--json"}));
    QCOMPARE(json.value("batch").toObject().value("litres").toDouble(), 23.5);
}

void TestBook::aFileThatIsNoBookIsLeftAlone() {
    {
        QFile file(path_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("my spreadsheet\n");
    }
    for (const QStringList& words :
         {QStringList{"batches"}, QStringList{"new", "Merlot"}, QStringList{"show", "1"}}) {
        const Outcome outcome = Book(words);
        QCOMPARE(outcome.status, ExitBadInput);
        QCOMPARE(QString::fromStdString(outcome.err),
                 QStringLiteral("orvelocalc: The file %1 is not an Orvelo book; it was left as "
                                "it is.\n")
                     .arg(QDir::toNativeSeparators(path_)));
    }
    QFile file(path_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("my spreadsheet\n"));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(), 1);
}

void TestBook::theUsersOwnDamagedBookIsMovedAside() {
#ifndef Q_OS_LINUX
    QSKIP("the data folder is moved by XDG_DATA_HOME on Linux only");
#else
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir_->path().toLocal8Bit());
    const QString own = dir_->filePath(QStringLiteral("Orvelo/orvelo/cellar-book.orvelo"));
    QVERIFY(QDir().mkpath(QFileInfo(own).absolutePath()));
    {
        QFile file(own);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("scribbled over");
    }
    // Reading leaves it be, with the message.
    Outcome outcome = BookOn({}, {"batches"});
    QCOMPARE(outcome.status, ExitBadInput);
    QVERIFY(QString::fromStdString(outcome.err).contains(QDir::toNativeSeparators(own)));
    // A change needs a book: the old file goes aside, dated, and a new book begins.
    outcome = BookOn({}, {"new", "Merlot"});
    qputenv("XDG_DATA_HOME", saved);
    QCOMPARE(outcome.status, ExitOk);
    const QString aside = QFileInfo(own).absolutePath() + QStringLiteral("/cellar-book.") +
                          QDate::currentDate().toString(Qt::ISODate) +
                          QStringLiteral(".not-a-book.orvelo");
    QVERIFY2(QString::fromStdString(outcome.err).contains(aside), outcome.err.c_str());
    QFile kept(aside);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("scribbled over"));
    QVERIFY(Digest(own) != Digest(aside));
#endif
}

void TestBook::exportAndImportBetweenBooks() {
    Book({"new", "A", "--started", "2026-01-01", "--volume", "5"});
    Book({"new", "B", "--started", "2026-02-01"});
    Book({"add", "reading", "A", "--sg", "1.080", "--at", "2026-01-01"});
    Book({"add", "note", "B", "--text", "a \"quoted\", text", "--at", "2026-02-02"});
    const QString exported = dir_->filePath(QStringLiteral("export.json"));
    {
        QFile file(exported);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(Book({"export", "--all", "--json"}).out));
    }
    const QString other = dir_->filePath(QStringLiteral("other.orvelo"));
    Outcome outcome = BookOn(other, {"import", exported});
    QCOMPARE(Out(outcome), QStringLiteral("New batches imported: 2, new entries: 2\n"));
    outcome = BookOn(other, {"import", exported, "--json"});
    QCOMPARE(JsonOf(outcome).value("entries_added").toInt(), 0);
    QCOMPARE(JsonOf(outcome).value("batches_added").toInt(), 0);
    QCOMPARE(BookOn(other, {"export", "--all", "--json"}).out,
             Book({"export", "--all", "--json"}).out);
    // A new entry in the first book travels on its own the next time.
    Book({"add", "reading", "A", "--sg", "1.000", "--at", "2026-01-20"});
    {
        QFile file(exported);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(Book({"export", "A", "--json"}).out));
    }
    outcome = BookOn(other, {"import", exported, "--json"});
    QCOMPARE(JsonOf(outcome).value("entries_added").toInt(), 1);
}

void TestBook::optionsMayComeBeforeTheBook_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("heading");
    // clang-format off
    QTest::newRow("the language") << QStringList{"--lang", "pl"} << "Nr  Nazwa  Rodzaj      Rozpoczęty  Objętość  Wpisy  Stan";
    QTest::newRow("the language, joined") << QStringList{"--lang=pl"} << "Nr  Nazwa  Rodzaj      Rozpoczęty  Objętość  Wpisy  Stan";
    QTest::newRow("the book and JSON") << QStringList{"--book", "PATH", "--json"} << "{";
    QTest::newRow("a decimal comma") << QStringList{"--decimal-comma"} << "No.  Name  Kind  Started     Volume  Entries  State";
    // clang-format on
}

// As before any other command: `orvelocalc --lang pl book batches`.
void TestBook::optionsMayComeBeforeTheBook() {
    QFETCH(QStringList, before);
    QFETCH(QString, heading);
    QCOMPARE(Book({"new", "Miód", "--kind", "mead", "--volume", "10.5"}).status, ExitOk);
    before.replaceInStrings(QStringLiteral("PATH"), path_);
    QStringList words = before;
    words << QStringLiteral("book") << QStringLiteral("batches");
    if (!before.contains(QStringLiteral("--book")))
        words << QStringLiteral("--book") << path_;
    const Outcome outcome = Run(words, English);
    QCOMPARE(outcome.status, ExitOk);
    QCOMPARE(Lines(outcome).at(0), heading);
    if (before.contains(QStringLiteral("--decimal-comma")))
        QVERIFY(Lines(outcome).at(1).contains(QStringLiteral("10,5 l")));
}

void TestBook::csvTakesTheDecimalSeparator() {
    Book({"new", "A", "--started", "2026-01-01"});
    Book({"add", "reading", "A", "--sg", "1.085", "--ph", "3.35", "--at", "2026-01-01"});
    const QString comma = Out(Book({"export", "A", "--csv", "--decimal-comma"}));
    QVERIFY2(comma.contains(QStringLiteral(",\"1,085\",,\"3,35\",")), qPrintable(comma));
    const QString point = Out(Book({"export", "A", "--csv"}, Polish));
    QVERIFY(point.startsWith(QStringLiteral("Nastaw,Rodzaj,Rozpoczęty,Wpis,")));
    QVERIFY(point.contains(QStringLiteral(",\"1,085\",")));
    const QString english = Out(Book({"export", "A", "--csv", "--decimal-point"}, Polish));
    QVERIFY(english.contains(QStringLiteral(",1.085,,3.35,")));
}

QTEST_GUILESS_MAIN(TestBook)
#include "tst_book.moc"

/*
 * Exercises the cellar book against real SQLite files: opening, migrating, changing, correcting,
 * refusing, moving aside, and carrying batches out and in as CSV and JSON. Each test gets a
 * temporary folder from init(), and BookPath() names the book in it, so no state passes from one
 * test to the next. A typical test writes through one CellarBookStore in an inner block, lets it
 * close, then reads through a second one, so that what is compared came from the disk.
 * RawConnection goes round the store to prepare or inspect a file, and Digest() shows whether a
 * refused file kept its bytes. Refusals arrive as BookError, and the tests mostly check its kind
 * as well as what is left behind.
 */
#include "book/bookexchange.h"
#include "book/cellarbookstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using orvelo::Batch;
using orvelo::BookEntry;
using orvelo::EntryKind;
using orvelo::book::BatchRecord;
using orvelo::book::BookError;
using orvelo::book::CellarBookStore;

// The book on disk, always in a temporary folder of its own.
class TestBookStore : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for a data-driven
    // one around each row, so the rows do not share a book either.
    void init();
    void cleanup();
    void storesAndReadsBack();
    void valuesAreBoundNotPasted();
    void aReadOfAMissingBookMakesNone();
    void theBookIsMarkedAndInWalMode();
    void anEmptyFileBecomesABook();
    void migratesTheFirstSchema();
    // A slot ending in _data fills the table for the test of the same name without the suffix.
    // That test then runs once for each row and fetches the columns by name.
    void refusedFilesAreLeftAsTheyWere_data();
    void refusedFilesAreLeftAsTheyWere();
    void aReadOnlyFileIsNotWritten();
    void aBookInUseSaysSo();
    void aRefusedChangeLeavesNothingBehind();
    void anEntryIsCorrectedInPlace_data();
    void anEntryIsCorrectedInPlace();
    void aRefusedCorrectionChangesNothing_data();
    void aRefusedCorrectionChangesNothing();
    void moveAsideKeepsEveryFile();
    void theUsersOwnBookIsInTheirDataFolder();
    void csvReadsBackAsWritten();
    void importingTwiceAddsNothingTwice();
    void importRefusesWhatIsNoExport_data();
    void importRefusesWhatIsNoExport();

private:
    // Only a path: nothing is created here, so a test decides for itself whether the book is
    // missing, empty, foreign or made by the store. It needs the folder from init().
    QString BookPath() const { return dir_->filePath(QStringLiteral("book.orvelo")); }
    // Held by pointer so that each test can have a new folder. Resetting it deletes the folder
    // with the book, its log and whatever else the test put there.
    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

// The name must be the only thing that differs between batches made here, as tests of clashing
// names rely on it. No uid is set, so a test that hands such a batch straight to Import() gives it
// one first.
Batch MakeBatch(const char* name) {
    Batch batch;
    batch.name = name;
    batch.kind = orvelo::BatchKind::White;
    batch.started = *orvelo::ParseDay("2026-09-20");
    batch.litres = 23;
    return batch;
}

// The moment must be one ParseMoment() accepts, since its result is dereferenced unchecked. The pH
// and free SO2 stay unset, which lets tests check that a missing value comes back missing and not
// as zero.
BookEntry MakeReading(const char* at, double gravity) {
    BookEntry entry;
    entry.kind = EntryKind::Reading;
    entry.at = *orvelo::ParseMoment(at);
    entry.scale = orvelo::GravityEntry;
    entry.mustWeight = gravity;
    entry.celsius = 18.5L;
    return entry;
}

// Hashes the whole file, so a change of even one byte shows. A file that cannot be opened gives an
// empty array, which differs from the 32 bytes of a real SHA-256.
QByteArray Digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Replaces whatever the file held, and empty bytes leave a file of length zero. QVERIFY in a
// helper marks the test as failed but returns only from the helper, not from the test that called
// it. The file is closed when the QFile goes out of scope.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A connection of the test's own, beside the store's, for what the store would never do.
class RawConnection {
public:
    // The connection name is fixed, so only one RawConnection may live at a time: a second would
    // take over the name "raw" from the first. The tests therefore keep each one in a scope of its
    // own or make it last.
    explicit RawConnection(const QString& path) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db_.setDatabaseName(path);
        db_.open();
    }
    ~RawConnection() {
        db_.close();
        // Qt wants no QSqlDatabase object to refer to a connection when it is removed. Assigning
        // an empty one drops the member's hold first; without that, removeDatabase() warns that
        // the connection is still in use.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }
    // The warning prints the statement with SQLite's own message, since a failed QVERIFY around
    // the call would show only the expression. The query ends with the call, so no open statement
    // keeps the database busy afterwards.
    bool Exec(const QString& statement) {
        QSqlQuery query(db_);
        const bool ok = query.exec(statement);
        if (!ok)
            qWarning() << statement << query.lastError().text();
        return ok;
    }
    QVariant Value(const QString& statement) {
        QSqlQuery query(db_);
        query.exec(statement);
        return query.next() ? query.value(0) : QVariant();
    }

private:
    QSqlDatabase db_;
};

// A small RFC 4180 reader of the test's own: quoted fields, doubled quotes, CRLF records.
QList<QStringList> ReadCsv(const QString& text) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    // True between an opening quote and its closing one. In that state commas and line breaks are
    // plain text, which is how a note of two lines stays one field.
    bool quoted = false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        if (quoted) {
            // A doubled quote stands for one quote: one is kept and the extra step of k passes
            // over the other. The text "a ""b""" with its outer quotes thus reads as a "b". This
            // test must come before the one for a closing quote, or the first of the pair would
            // end the field.
            if (c == QLatin1Char('"') && k + 1 < text.size() &&
                text.at(k + 1) == QLatin1Char('"')) {
                field += c;
                ++k;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            // Clearing after each comma lets two commas in a row give an empty field, so the
            // columns keep their positions.
            field.clear();
        } else if (c == QLatin1Char('\r') && k + 1 < text.size() &&
                   text.at(k + 1) == QLatin1Char('\n')) {
            record << field;
            records << record;
            record.clear();
            field.clear();
            // Steps over the line feed of the pair. A carriage return or line feed on its own does
            // not end a record; it falls through to the last branch and becomes part of the field.
            ++k;
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !record.isEmpty())
        records << (record << field); // a last record without its CRLF: a fault to show
    return records;
}

} // namespace

void TestBookStore::init() {
    // Must come before any use of BookPath(), which dereferences the folder pointer.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestBookStore::cleanup() {
    dir_.reset();
}

void TestBookStore::storesAndReadsBack() {
    long long batchId = 0;
    {
        // The inner block closes the writing store before the reading one opens, so the checks see
        // what reached the disk and not something held in memory.
        CellarBookStore store(BookPath(), CellarBookStore::Access::Write);
        batchId = store.AddBatch(MakeBatch("Riesling")).id;
        // The later reading, 21 September 08:30, goes in before the addition of 20 September
        // 18:00. The order of writing and the order of time differ, so reading back shows which
        // one Entries() follows.
        store.AddEntry(batchId, MakeReading("2026-09-21T08:30", 1.085));
        BookEntry addition;
        addition.kind = EntryKind::Addition;
        addition.at = *orvelo::ParseMoment("2026-09-20T18:00");
        addition.what = "KALDA Potassium Metabisulfite";
        addition.amount = 1.5L;
        addition.unit = "g";
        addition.so2Target = 30;
        addition.target = "30 mg/l";
        // JSON kept as text: it is expected back character for character, spaces included.
        addition.inputs = "{\"target\": 30, \"litres\": 23}";
        addition.note = "before pressing";
        store.AddEntry(batchId, addition);
        store.CloseBatch(batchId);
    }
    CellarBookStore store(BookPath(), CellarBookStore::Access::Read);
    const std::vector<Batch> batches = store.Batches();
    QCOMPARE(batches.size(), size_t(1));
    QCOMPARE(QString::fromStdString(batches[0].name), QStringLiteral("Riesling"));
    QVERIFY(batches[0].kind == orvelo::BatchKind::White);
    QCOMPARE(QString::fromStdString(orvelo::DayText(batches[0].started)),
             QStringLiteral("2026-09-20"));
    QCOMPARE(double(*batches[0].litres), 23.0);
    QVERIFY(batches[0].closed);
    const std::vector<BookEntry> entries = store.Entries(batchId);
    QCOMPARE(entries.size(), size_t(2));
    // In time order, not the order written.
    QVERIFY(entries[0].kind == EntryKind::Addition);
    QCOMPARE(QString::fromStdString(entries[0].inputs),
             QStringLiteral("{\"target\": 30, \"litres\": 23}"));
    QCOMPARE(double(*entries[0].so2Target), 30.0);
    QCOMPARE(QString::fromStdString(entries[0].note), QStringLiteral("before pressing"));
    // The stored numbers are narrowed to double to match the literals. QCOMPARE then allows for
    // the tiny rounding differences of floating point.
    QCOMPARE(double(*entries[1].mustWeight), 1.085);
    QCOMPARE(double(*entries[1].celsius), 18.5);
    QVERIFY(entries[1].scale == orvelo::GravityEntry);
    QVERIFY(!entries[1].ph);
    // FindBatch() takes either the name or the number written as text, and both must lead to the
    // same batch.
    QCOMPARE(store.FindBatch(QStringLiteral("Riesling")).id, batchId);
    QCOMPARE(store.FindBatch(QString::number(batchId)).name, std::string("Riesling"));
    QCOMPARE(store.IntegrityCheck(), QStringLiteral("ok"));
}

void TestBookStore::valuesAreBoundNotPasted() {
    // Pasted into a statement, the first quote would end the literal and the rest would run as
    // SQL. As a bound value it is only an odd name.
    const char* hostile = "Bob's '); DROP TABLE entries; --";
    {
        CellarBookStore store(BookPath(), CellarBookStore::Access::Write);
        const long long id = store.AddBatch(MakeBatch(hostile)).id;
        BookEntry note;
        note.kind = EntryKind::Note;
        // The question mark and :name look like the placeholders of a prepared query, so they
        // check that text inside a value is not taken for one. The Polish letters check the way
        // through UTF-8.
        note.note = "\"quoted\" and 'single', ; -- and ? and :name and zażółć";
        store.AddEntry(id, note);
    }
    CellarBookStore store(BookPath(), CellarBookStore::Access::Read);
    const Batch batch = store.FindBatch(QString::fromUtf8(hostile));
    QCOMPARE(QString::fromStdString(batch.name), QString::fromUtf8(hostile));
    QCOMPARE(QString::fromStdString(store.Entries(batch.id).at(0).note),
             QString::fromUtf8("\"quoted\" and 'single', ; -- and ? and :name and zażółć"));
}

void TestBookStore::aReadOfAMissingBookMakesNone() {
    try {
        // SQLite by default creates a missing file when it opens one. Opening for reading has to
        // prevent that and report CannotOpen instead.
        CellarBookStore store(BookPath(), CellarBookStore::Access::Read);
        QFAIL("a missing book was opened");
    } catch (const BookError& error) {
        QVERIFY(error.kind() == BookError::Kind::CannotOpen);
    }
    // Checked after the refusal, since an error alone would not show whether an empty file was
    // left in the folder.
    QVERIFY(!QFile::exists(BookPath()));
}

void TestBookStore::theBookIsMarkedAndInWalMode() {
    { CellarBookStore store(BookPath(), CellarBookStore::Access::Write); }
    // WAL mode, user_version and application_id are all kept in the database file itself, so a
    // separate connection sees what the store set after the store has closed.
    RawConnection raw(BookPath());
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(),
             CellarBookStore::SchemaVersion);
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA application_id")).toInt(),
             CellarBookStore::ApplicationId);
}

void TestBookStore::anEmptyFileBecomesABook() {
    // What a program that was killed while making the file leaves, or a user's "new file".
    WriteFile(BookPath(), {});
    {
        // SQLite takes a file of no bytes as a database without tables. The store must treat it as
        // a new book and build its tables, unlike the files with foreign content, which it
        // refuses.
        CellarBookStore store(BookPath(), CellarBookStore::Access::Write);
        store.AddBatch(MakeBatch("First"));
    }
    CellarBookStore store(BookPath(), CellarBookStore::Access::Read);
    QCOMPARE(store.Batches().size(), size_t(1));
}

void TestBookStore::migratesTheFirstSchema() {
    // The first schema as the first Orvelo with a book wrote it, with a batch and two entries.
    {
        RawConnection raw(BookPath());
        QVERIFY(raw.Exec(QStringLiteral("PRAGMA journal_mode = WAL")));
        QVERIFY(raw.Exec(QStringLiteral(
            "CREATE TABLE batches (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, kind TEXT "
            "NOT NULL CHECK (kind IN ('red', 'white', 'rose', 'fruit', 'mead')), started TEXT NOT "
            "NULL, litres REAL, closed INTEGER NOT NULL DEFAULT 0, note TEXT NOT NULL DEFAULT "
            "'')")));
        // This table has no uid and no column for an SO2 target. Those are what the migration must
        // add, and the checks further down look for both. Keep this text as it is when the current
        // schema changes, or the test stops covering old books.
        QVERIFY(raw.Exec(QStringLiteral(
            "CREATE TABLE entries (id INTEGER PRIMARY KEY, batch_id INTEGER NOT NULL REFERENCES "
            "batches(id) ON DELETE CASCADE, kind TEXT NOT NULL CHECK (kind IN ('reading', "
            "'addition', 'racking', 'note')), at TEXT NOT NULL, note TEXT NOT NULL DEFAULT '', "
            "scale TEXT, must_weight REAL, celsius REAL, ph REAL, acidity REAL, free_so2 REAL, "
            "what TEXT, amount REAL, unit TEXT, target TEXT, inputs TEXT, litres REAL)")));
        QVERIFY(raw.Exec(QStringLiteral("CREATE INDEX entries_by_batch ON entries (batch_id)")));
        QVERIFY(raw.Exec(QStringLiteral("INSERT INTO batches (name, kind, started, litres) "
                                        "VALUES ('Old mead', 'mead', '2025-05-01', 10)")));
        QVERIFY(raw.Exec(QStringLiteral(
            "INSERT INTO entries (batch_id, kind, at, scale, must_weight) VALUES (1, "
            "'reading', '2025-05-01T12:00', 'oe', 110)")));
        QVERIFY(raw.Exec(
            QStringLiteral("INSERT INTO entries (batch_id, kind, at, litres) VALUES (1, 'racking', "
                           "'2025-06-01T12:00', 9.5)")));
        // The mark and the version go in by hand, since a raw connection sets neither. Version 1
        // is what tells the store that this is an older book to be migrated.
        QVERIFY(raw.Exec(
            QStringLiteral("PRAGMA application_id = %1").arg(CellarBookStore::ApplicationId)));
        QVERIFY(raw.Exec(QStringLiteral("PRAGMA user_version = 1")));
    }
    {
        CellarBookStore store(BookPath(), CellarBookStore::Access::Write);
        const Batch batch = store.FindBatch(QStringLiteral("Old mead"));
        QVERIFY(batch.kind == orvelo::BatchKind::Mead);
        QVERIFY(!batch.uid.empty());
        const std::vector<BookEntry> entries = store.Entries(batch.id);
        QCOMPARE(entries.size(), size_t(2));
        // The row was written with the scale 'oe', so this also checks that the old text for a
        // scale is still understood.
        QVERIFY(entries[0].scale == orvelo::Oechsle);
        // Rows written before uids existed must each get one of their own. A single value shared
        // by both would make them look like the same entry.
        QVERIFY(!entries[0].uid.empty() && entries[0].uid != entries[1].uid);
        QVERIFY(!entries[0].so2Target);
        // The batch started with 10 litres and the racking left 9.5, so 9.5 is the current volume.
        // A migration that lost the racking's litres would not give it.
        QCOMPARE(double(*orvelo::CurrentVolume(batch, entries)), 9.5);
        // What the second schema adds works on the migrated book.
        BookEntry aimed;
        aimed.kind = EntryKind::Addition;
        aimed.what = "Kalda";
        aimed.amount = 1;
        aimed.unit = "g";
        aimed.so2Target = 20;
        store.AddEntry(batch.id, aimed);
        QCOMPARE(store.IntegrityCheck(), QStringLiteral("ok"));
    }
    RawConnection raw(BookPath());
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(),
             CellarBookStore::SchemaVersion);
    // Asks the table directly, so a uid made up only while reading would not pass for one that was
    // stored.
    QCOMPARE(raw.Value(QStringLiteral("SELECT count(*) FROM entries WHERE uid IS NULL")).toInt(),
             0);
}

void TestBookStore::refusedFilesAreLeftAsTheyWere_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("kind");
    // The kind of error travels as an int, the type of the column, and is turned back the same way
    // for the comparison, where QCOMPARE can print both numbers.
    QTest::newRow("text") << "text" << int(BookError::Kind::NotABook);
    QTest::newRow("another program's database") << "foreign" << int(BookError::Kind::NotABook);
    QTest::newRow("a later Orvelo's book") << "newer" << int(BookError::Kind::Newer);
    QTest::newRow("damaged pages") << "damaged" << int(BookError::Kind::Damaged);
}

// Builds one of four unsuitable files, takes its digest, then tries to open and read it with both
// kinds of access. Each try must fail with the row's kind of error, and the digest must be the
// same at the end.
void TestBookStore::refusedFilesAreLeftAsTheyWere() {
    QFETCH(QString, what);
    QFETCH(int, kind);
    if (what == QLatin1String("text")) {
        WriteFile(BookPath(), "Batch,Kind\r\nMerlot,red\r\n");
    } else if (what == QLatin1String("foreign")) {
        RawConnection raw(BookPath());
        QVERIFY(raw.Exec(QStringLiteral("CREATE TABLE addresses (name TEXT, street TEXT)")));
    } else {
        {
            CellarBookStore store(BookPath(), CellarBookStore::Access::Write);
            const long long id = store.AddBatch(MakeBatch("Cuvée")).id;
            // The 400 readings, from 1.0 to 1.0399, are there for bulk: the damage below needs a
            // file of more than four pages of 4096 bytes.
            for (int k = 0; k < 400; ++k)
                store.AddEntry(id, MakeReading("2026-09-21T08:30", 1.0 + k / 10000.0));
        }
        {
            RawConnection raw(BookPath());
            // Moves the contents of the write-ahead log into the main file. Otherwise some of the
            // book could still sit in the log, outside the bytes that are damaged and hashed
            // below.
            QVERIFY(raw.Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
            if (what == QLatin1String("newer"))
                QVERIFY(raw.Exec(QStringLiteral("PRAGMA user_version = %1")
                                     .arg(CellarBookStore::SchemaVersion + 1)));
            // Leaving WAL mode makes the book a single file again, so the digest of that file
            // covers the whole book before the store opens it.
            QVERIFY(raw.Exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
        }
        if (what == QLatin1String("damaged")) {
            // Garbage over the pages after the first two: the header still says "SQLite".
            QFile file(BookPath());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() > 4 * 4096);
            // Skips 8192 bytes and overwrites the next 8192, which are the third and fourth pages.
            // The file keeps its length, so only a look at the contents can show the damage.
            file.seek(2 * 4096);
            file.write(QByteArray(2 * 4096, '\x5a'));
        }
    }
    // Taken after the preparation has closed its connections and before the store first touches
    // the file. One comparison after the loop then covers both kinds of access.
    const QByteArray before = Digest(BookPath());
    for (const auto access : {CellarBookStore::Access::Read, CellarBookStore::Access::Write}) {
        try {
            // The error may come from the constructor or from one of the reads after it. A file
            // with a good header may open and show its damage only when the pages are read, so the
            // batches and their entries are read too.
            CellarBookStore store(BookPath(), access);
            store.Batches();
            for (const Batch& batch : store.Batches())
                store.Entries(batch.id);
            QFAIL("the file was taken for a book");
        } catch (const BookError& error) {
            QCOMPARE(int(error.kind()), kind);
            // The message must name the file the user knows, with the separators of the platform,
            // so the expected path is converted in the same way.
            QVERIFY2(error.message().contains(QDir::toNativeSeparators(BookPath())),
                     qPrintable(error.message()));
        }
    }
    QCOMPARE(Digest(BookPath()), before);
}

void TestBookStore::aReadOnlyFileIsNotWritten() {
    {
        CellarBookStore store(BookPath(), CellarBookStore::Access::Write);
        store.AddBatch(MakeBatch("Rosé"));
    }
    // Done once the store is closed, so it is the next opening that meets the file without write
    // permission.
    QVERIFY(QFile::setPermissions(BookPath(), QFileDevice::ReadOwner | QFileDevice::ReadUser));
    const QByteArray before = Digest(BookPath());
    try {
        CellarBookStore store(BookPath(), CellarBookStore::Access::Write);
        QFAIL("a read-only book was opened for a change");
    } catch (const BookError& error) {
        QVERIFY(error.kind() == BookError::Kind::ReadOnly);
    }
    QCOMPARE(Digest(BookPath()), before);
    // Gives the owner write permission again, since some systems, Windows among them, do not
    // delete a read-only file and cleanup() has to remove the folder.
    QFile::setPermissions(BookPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestBookStore::aBookInUseSaysSo() {
    long long id = 0;
    {
        CellarBookStore store(BookPath(), CellarBookStore::Access::Write);
        id = store.AddBatch(MakeBatch("Shared")).id;
    }
    // Two stores on one book at the same time, as two running programs would have. Both are opened
    // before the lock is taken, so the refusal below comes from the change and not from the
    // opening.
    CellarBookStore first(BookPath(), CellarBookStore::Access::Write, 50);
    CellarBookStore second(BookPath(), CellarBookStore::Access::Write, 50);
    {
        RawConnection holder(BookPath());
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first change.
        // It stands for another program in the middle of writing.
        QVERIFY(holder.Exec(QStringLiteral("BEGIN IMMEDIATE")));
        try {
            second.AddEntry(id, MakeReading("2026-10-01T10:00", 1.050));
            QFAIL("a change went in while another program held the book");
        } catch (const BookError& error) {
            QVERIFY(error.kind() == BookError::Kind::InUse);
        }
        // Reading goes on meanwhile.
        QCOMPARE(first.Batches().size(), size_t(1));
        // Ends the transaction and frees the lock. The same change that was refused above then
        // goes in through the same store, so a refusal must not leave that store unusable.
        QVERIFY(holder.Exec(QStringLiteral("ROLLBACK")));
    }
    second.AddEntry(id, MakeReading("2026-10-01T10:00", 1.050));
    // Each store writes once, and the first one then counts both entries, so it also sees what the
    // other has written.
    first.AddEntry(id, MakeReading("2026-10-02T10:00", 1.040));
    QCOMPARE(first.Entries(id).size(), size_t(2));
    QCOMPARE(second.IntegrityCheck(), QStringLiteral("ok"));
}

void TestBookStore::aRefusedChangeLeavesNothingBehind() {
    CellarBookStore store(BookPath(), CellarBookStore::Access::Write);
    store.AddBatch(MakeBatch("Twice"));
    try {
        store.AddBatch(MakeBatch("Twice"));
        QFAIL("a second batch of one name");
    } catch (const BookError& error) {
        QVERIFY(error.kind() == BookError::Kind::Refused);
    }
    // An import that fails half way adds none of what came before the fault.
    BatchRecord good{MakeBatch("Good"), {}};
    // The uids differ from each other and are set by hand. The second record therefore cannot pass
    // as the batch already in the book, and its name "Twice" is what collides.
    good.batch.uid = "good-batch";
    BatchRecord clash{MakeBatch("Twice"), {}};
    clash.batch.uid = "another-uid";
    try {
        store.Import({good, clash});
        QFAIL("an import over an existing name");
    } catch (const BookError&) {
    }
    // Only "Twice" may remain. Had the import kept "Good" before it met the clash, there would be
    // two batches.
    QCOMPARE(store.Batches().size(), size_t(1));
    // A reading for a batch the book does not have: the foreign key holds.
    try {
        store.AddEntry(999, MakeReading("2026-10-01T10:00", 1.050));
        QFAIL("an entry of no batch");
    } catch (const BookError& error) {
        QVERIFY(error.kind() == BookError::Kind::Refused);
    }
}

void TestBookStore::anEntryIsCorrectedInPlace_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("reading") << int(EntryKind::Reading);
    QTest::newRow("note") << int(EntryKind::Note);
    QTest::newRow("addition") << int(EntryKind::Addition);
    QTest::newRow("racking") << int(EntryKind::Racking);
}

// The entry keeps its number, uid, batch and place; every stored field is the corrected one;
// the entry beside it is untouched.
void TestBookStore::anEntryIsCorrectedInPlace() {
    QFETCH(int, kind);
    CellarBookStore store(BookPath(), CellarBookStore::Access::Write);
    const long long batchId = store.AddBatch(MakeBatch("Riesling")).id;
    // Its moment is earlier than that of the entry under test, so in time order the neighbour is
    // entries[0] and the corrected entry entries[1].
    const BookEntry neighbour = store.AddEntry(batchId, MakeReading("2026-09-21T08:30", 1.085));
    BookEntry entry;
    entry.kind = EntryKind(kind);
    entry.at = *orvelo::ParseMoment("2026-09-25T10:00");
    entry.note = "first";
    if (entry.kind == EntryKind::Reading) {
        // Replaces the whole entry, so the note set above is gone and the reading starts without
        // one. The moment is repeated because the assignment would otherwise lose it.
        entry = MakeReading("2026-09-25T10:00", 1.050);
    } else if (entry.kind == EntryKind::Addition) {
        entry.what = "KALDA";
        entry.amount = 4.5L;
        entry.unit = "g";
        entry.so2Target = 30;
        entry.inputs = "{\"litres\": 23}";
    } else if (entry.kind == EntryKind::Racking) {
        entry.litres = 21;
    }
    const BookEntry stored = store.AddEntry(batchId, entry);
    // Starts from what AddEntry() returned and not from the entry handed in, because the stored
    // one carries the id and uid by which the correction must find its row.
    BookEntry corrected = stored;
    corrected.note = "corrected; 'quoted' -- too";
    corrected.ph = std::nullopt;
    if (entry.kind == EntryKind::Reading) {
        // Changes values that were set and also fills pH and free SO2, which were not, so the
        // update has to turn an empty field into a filled one.
        corrected.mustWeight = 1.046L;
        corrected.celsius = 25;
        corrected.ph = 3.3L;
        corrected.freeSo2 = 18;
    } else if (entry.kind == EntryKind::Addition) {
        corrected.amount = 5.25L;
    } else if (entry.kind == EntryKind::Racking) {
        corrected.litres = 20.5L;
    }
    store.UpdateEntry(corrected);

    const std::vector<BookEntry> entries = store.Entries(batchId);
    QCOMPARE(entries.size(), size_t(2));
    const BookEntry& back = entries[1];
    QCOMPARE(back.id, stored.id);
    QCOMPARE(QString::fromStdString(back.uid), QString::fromStdString(stored.uid));
    QCOMPARE(int(back.kind), kind);
    QCOMPARE(back.at, stored.at);
    QCOMPARE(QString::fromStdString(back.note), QStringLiteral("corrected; 'quoted' -- too"));
    // Two missing values are equal, a missing and a present one are not, and two present ones are
    // compared as doubles. Zero is thus never taken for "not measured".
    const auto same = [](const std::optional<orvelo::Extended>& a,
                         const std::optional<orvelo::Extended>& b) {
        return a.has_value() == b.has_value() && (!a || double(*a) == double(*b));
    };
    QVERIFY(same(back.mustWeight, corrected.mustWeight));
    QVERIFY(same(back.celsius, corrected.celsius));
    QVERIFY(same(back.ph, corrected.ph));
    QVERIFY(same(back.freeSo2, corrected.freeSo2));
    QVERIFY(same(back.litres, corrected.litres));
    QVERIFY(same(back.so2Target, corrected.so2Target));
    QCOMPARE(double(back.amount), double(corrected.amount));
    QCOMPARE(QString::fromStdString(back.what), QString::fromStdString(corrected.what));
    QCOMPARE(QString::fromStdString(back.inputs), QString::fromStdString(corrected.inputs));
    QVERIFY(back.scale == corrected.scale);
    QCOMPARE(entries[0].id, neighbour.id);
    QCOMPARE(double(*entries[0].mustWeight), 1.085);
    QCOMPARE(QString::fromStdString(entries[0].note), QString());
}

void TestBookStore::aRefusedCorrectionChangesNothing_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("kind");
    QTest::newRow("an entry no longer there") << false << int(BookError::Kind::NoEntry);
    QTest::newRow("a read-only book") << true << int(BookError::Kind::ReadOnly);
}

void TestBookStore::aRefusedCorrectionChangesNothing() {
    QFETCH(bool, readOnly);
    QFETCH(int, kind);
    BookEntry stored;
    long long batchId = 0;
    {
        CellarBookStore store(BookPath(), CellarBookStore::Access::Write);
        batchId = store.AddBatch(MakeBatch("Riesling")).id;
        stored = store.AddEntry(batchId, MakeReading("2026-09-21T08:30", 1.085));
    }
    BookEntry corrected = stored;
    corrected.mustWeight = 1.046L;
    // The book holds a single entry, so the next number belongs to none. In the other row the
    // entry exists, and the refusal must come from the book being read-only.
    if (!readOnly)
        corrected.id = stored.id + 1;
    else
        QVERIFY(QFile::setPermissions(BookPath(), QFileDevice::ReadOwner | QFileDevice::ReadUser));
    try {
        CellarBookStore store(BookPath(), readOnly ? CellarBookStore::Access::Read
                                                   : CellarBookStore::Access::Write);
        store.UpdateEntry(corrected);
        QFAIL("the correction was taken");
    } catch (const BookError& error) {
        QCOMPARE(int(error.kind()), kind);
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(BookPath())),
                 qPrintable(error.message()));
    }
    QFile::setPermissions(BookPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const CellarBookStore store(BookPath(), CellarBookStore::Access::Read);
    const std::vector<BookEntry> entries = store.Entries(batchId);
    QCOMPARE(entries.size(), size_t(1));
    // The first value, 1.085, must still be there and not the 1.046 of the refused correction.
    QCOMPARE(double(*entries[0].mustWeight), 1.085);
}

void TestBookStore::moveAsideKeepsEveryFile() {
    WriteFile(BookPath(), "not a book");
    // SQLite looks for the log under the book's name with "-wal" added. Left behind, it would lie
    // beside the next book made at this path, so it has to move along and keep the ending that
    // pairs it with its book.
    WriteFile(BookPath() + QStringLiteral("-wal"), "its log");
    const QString first = orvelo::book::MoveAside(BookPath(), QStringLiteral("damaged"));
    QVERIFY(!first.isEmpty());
    QVERIFY(first.contains(QDate::currentDate().toString(Qt::ISODate)));
    QVERIFY(first.endsWith(QStringLiteral(".orvelo")));
    QVERIFY(!QFile::exists(BookPath()));
    QVERIFY(QFile::exists(first + QStringLiteral("-wal")));
    WriteFile(BookPath(), "another");
    // Same path, same reason and same day as the first move, so the name would come out the same.
    // MoveAside() has to find another and leave the first file as it was, which the contents read
    // below confirm.
    const QString second = orvelo::book::MoveAside(BookPath(), QStringLiteral("damaged"));
    QVERIFY(!second.isEmpty() && second != first);
    QFile kept(first);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("not a book"));
}

void TestBookStore::theUsersOwnBookIsInTheirDataFolder() {
    // Deliberately not the name in the expected path, which ends in Orvelo/orvelo. A path built
    // from the running program's name would give programs with different names different books.
    QCoreApplication::setApplicationName(QStringLiteral("orvelocalc"));
#ifdef Q_OS_WIN
    // Roaming application data: %APPDATA%, as Windows keeps a user's settings.
    const QString folder = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    QVERIFY(!folder.isEmpty());
#else
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    // Points the data folder at the temporary one, so the expected path is known and does not
    // depend on who runs the test.
    qputenv("XDG_DATA_HOME", dir_->path().toLocal8Bit());
    const QString folder = dir_->path();
#endif
    const QString path = orvelo::book::DefaultBookPath();
#ifndef Q_OS_WIN
    // Put back before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the changed variable to the tests that follow.
    qputenv("XDG_DATA_HOME", saved);
#endif
    QCOMPARE(path.toLower(),
             (folder + QStringLiteral("/Orvelo/orvelo/cellar-book.orvelo")).toLower());
    // The program's own name is left as it was.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("orvelocalc"));
}

void TestBookStore::csvReadsBackAsWritten() {
    // The comma and the quotes in the name both force quoting: in the file it has to stand as
    // "Merlot, ""Gran"" 2026" with its outer quotes.
    BatchRecord record{MakeBatch("Merlot, \"Gran\" 2026"), {}};
    record.entries.push_back(MakeReading("2026-09-21T08:30", 1.085));
    BookEntry note;
    note.kind = EntryKind::Note;
    note.at = *orvelo::ParseMoment("2026-09-22");
    note.note = "two lines,\nand a \"quote\"";
    record.entries.push_back(note);
    BatchRecord empty{MakeBatch("Empty"), {}};
    // This is the decimal separator; the fields are divided by commas in both passes. With a
    // decimal comma, 1.085 becomes 1,085 and must be quoted, or it would split in two.
    for (const char separator : {'.', ','}) {
        const QByteArray csv = orvelo::book::ExportCsv({record, empty}, separator);
        QVERIFY(csv.endsWith("\r\n"));
        const QList<QStringList> rows = ReadCsv(QString::fromUtf8(csv));
        // One line ahead of the records, two for the entries of the first batch and one for the
        // batch without entries, which must not vanish from the table.
        QCOMPARE(rows.size(), 4);
        // An unquoted comma would make a row longer than the first, so equal lengths show that the
        // quoting held.
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), rows.first().size());
        QCOMPARE(rows[1][0], QStringLiteral("Merlot, \"Gran\" 2026"));
        QCOMPARE(rows[1][3], QStringLiteral("reading"));
        QCOMPARE(rows[1][4], QStringLiteral("2026-09-21T08:30"));
        QCOMPARE(rows[1][6], separator == ',' ? QStringLiteral("1,085") : QStringLiteral("1.085"));
        QCOMPARE(rows[1][7], separator == ',' ? QStringLiteral("18,5") : QStringLiteral("18.5"));
        QCOMPARE(rows[2].last(), QStringLiteral("two lines,\nand a \"quote\""));
        QCOMPARE(rows[3][0], QStringLiteral("Empty"));
        // With no entry to describe, the column that says "reading" in the first row stays empty.
        QCOMPARE(rows[3][3], QString());
    }
}

void TestBookStore::importingTwiceAddsNothingTwice() {
    const QString other = dir_->filePath(QStringLiteral("other.orvelo"));
    QByteArray exported;
    {
        CellarBookStore store(BookPath(), CellarBookStore::Access::Write);
        const Batch batch = store.AddBatch(MakeBatch("Żubrówka mead"));
        store.AddEntry(batch.id, MakeReading("2026-09-21T08:30", 1.100));
        store.AddEntry(batch.id, MakeReading("2026-10-21T08:30", 1.000));
        // Exported from the batch and entries as the store returned them, so the file carries the
        // uids that the imports below go by.
        exported = orvelo::book::ExportJson({{batch, store.Entries(batch.id)}});
    }
    CellarBookStore store(other, CellarBookStore::Access::Write);
    const auto records = orvelo::book::ParseExport(exported, QStringLiteral("export.json"));
    orvelo::book::ImportCount count = store.Import(records);
    QCOMPARE(count.batches, 1);
    QCOMPARE(count.entries, 2);
    // The same records again: batch and entries are already there and must be counted as nothing
    // added, not refused as a clash of names.
    count = store.Import(records);
    QCOMPARE(count.batches, 0);
    QCOMPARE(count.entries, 0);
    const Batch batch = store.FindBatch(QString::fromUtf8("Żubrówka mead"));
    const std::vector<BookEntry> entries = store.Entries(batch.id);
    QCOMPARE(entries.size(), size_t(2));
    QCOMPARE(double(*entries[1].mustWeight), 1.000);
    // The entry keeps its uid in the new book. A fresh one for each import would make a repeated
    // import look like new entries.
    QCOMPARE(entries[0].uid, records[0].entries[0].uid);
    // The copy exports as the original did.
    QCOMPARE(orvelo::book::ExportJson({{batch, entries}}), exported);
}

void TestBookStore::importRefusesWhatIsNoExport_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("Batch,Kind\r\n");
    // From here on the text is proper JSON, so the refusal has to come from the contents. The rows
    // go inwards: first the format and version, then the batch, then its entries.
    QTest::newRow("another format") << QByteArray(R"({"format": "recipes", "batches": []})");
    QTest::newRow("a later version")
        << QByteArray(R"({"format": "orvelo-book", "version": 9, "batches": []})");
    QTest::newRow("a batch without a uid") << QByteArray(
        R"({"format": "orvelo-book", "version": 1, "batches": [{"name": "A", "kind": "red", "started": "2026-01-01"}]})");
    QTest::newRow("an unknown kind") << QByteArray(
        R"({"format": "orvelo-book", "version": 1, "batches": [{"uid": "u", "name": "A", "kind": "blue", "started": "2026-01-01"}]})");
    // The pH stands in quotes, so it is a JSON string. It must be refused, not converted or
    // dropped, since a dropped value would lose a measurement without a word.
    QTest::newRow("a number as text") << QByteArray(
        R"({"format": "orvelo-book", "version": 1, "batches": [{"uid": "u", "name": "A", "kind": "red", "started": "2026-01-01", "entries": [{"uid": "e", "kind": "reading", "at": "2026-01-02", "ph": "3.4"}]}]})");
    QTest::newRow("an entry without its time") << QByteArray(
        R"({"format": "orvelo-book", "version": 1, "batches": [{"uid": "u", "name": "A", "kind": "red", "started": "2026-01-01", "entries": [{"uid": "e", "kind": "note"}]}]})");
}

void TestBookStore::importRefusesWhatIsNoExport() {
    QFETCH(QByteArray, json);
    try {
        // ParseExport() works on bytes alone and needs no store, so a bad import is refused before
        // any book is touched. The file name is passed only to be named in the message, as the
        // check below expects.
        orvelo::book::ParseExport(json, QStringLiteral("in.json"));
        QFAIL("taken for an export");
    } catch (const BookError& error) {
        QVERIFY(error.kind() == BookError::Kind::BadImport);
        QVERIFY(error.message().contains(QStringLiteral("in.json")));
    }
}

// Makes a main() with a QCoreApplication, so the tests run without a display. The moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestBookStore)
#include "tst_bookstore.moc"

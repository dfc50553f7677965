#include "book/cellarbookstore.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>

namespace orvelo::book {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("book", text);
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// SQLite's primary result codes the book answers in words.
enum SqliteCode {
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteConstraint = 19,
    SqliteNotADatabase = 26,
};

int PrimaryCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : 0;
}

BookError ErrorFor(int code, const QString& path, const QString& detail) {
    using Kind = BookError::Kind;
    const QString file = Native(path);
    switch (code) {
    case SqliteBusy:
    case SqliteLocked:
        return {Kind::InUse,
                Tr(QT_TRANSLATE_NOOP(
                       "book", "The book %1 is in use by another program; nothing was written"))
                    .arg(file)};
    case SqliteReadOnly:
        return {Kind::ReadOnly,
                Tr(QT_TRANSLATE_NOOP("book", "The book %1 cannot be written; nothing was written"))
                    .arg(file)};
    case SqliteCorrupt:
        return {Kind::Damaged,
                Tr(QT_TRANSLATE_NOOP("book", "The book %1 is damaged; it was left as it is"))
                    .arg(file)};
    case SqliteFull:
        return {Kind::Full, Tr(QT_TRANSLATE_NOOP(
                                   "book", "The disk is full; nothing was written to the book %1"))
                                .arg(file)};
    case SqliteCantOpen:
        return {Kind::CannotOpen,
                Tr(QT_TRANSLATE_NOOP("book", "The book %1 cannot be opened")).arg(file)};
    case SqliteNotADatabase:
        return {
            Kind::NotABook,
            Tr(QT_TRANSLATE_NOOP("book", "The file %1 is not an Orvelo book; it was left as it is"))
                .arg(file)};
    default:
        return {
            Kind::Failed,
            Tr(QT_TRANSLATE_NOOP("book", "The book %1 could not be used: %2")).arg(file, detail)};
    }
}

QVariant Optional(const std::optional<Extended>& value) {
    return value ? QVariant(static_cast<double>(*value)) : QVariant();
}

QVariant Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::optional<Extended> OptionalValue(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    return static_cast<Extended>(value.toDouble());
}

std::string StdText(const QVariant& value) {
    return value.toString().toStdString();
}

QString NewUid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The first schema: batches and their entries, one table each.
const char* const SchemaOne[] = {
    "CREATE TABLE batches ("
    " id INTEGER PRIMARY KEY,"
    " name TEXT NOT NULL UNIQUE,"
    " kind TEXT NOT NULL CHECK (kind IN ('red', 'white', 'rose', 'fruit', 'mead')),"
    " started TEXT NOT NULL,"
    " litres REAL,"
    " closed INTEGER NOT NULL DEFAULT 0,"
    " note TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE entries ("
    " id INTEGER PRIMARY KEY,"
    " batch_id INTEGER NOT NULL REFERENCES batches(id) ON DELETE CASCADE,"
    " kind TEXT NOT NULL CHECK (kind IN ('reading', 'addition', 'racking', 'note')),"
    " at TEXT NOT NULL,"
    " note TEXT NOT NULL DEFAULT '',"
    " scale TEXT, must_weight REAL, celsius REAL, ph REAL, acidity REAL, free_so2 REAL,"
    " what TEXT, amount REAL, unit TEXT, target TEXT, inputs TEXT,"
    " litres REAL)",
    "CREATE INDEX entries_by_batch ON entries (batch_id)",
};

// The second: a uid on every batch and entry, so an imported book adds nothing twice; the SO2
// an addition was meant to bring; entries indexed in the book's order.
const char* const SchemaTwo[] = {
    "ALTER TABLE batches ADD COLUMN uid TEXT",
    "ALTER TABLE entries ADD COLUMN uid TEXT",
    "ALTER TABLE entries ADD COLUMN so2_target REAL",
    "UPDATE batches SET uid = lower(hex(randomblob(16))) WHERE uid IS NULL",
    "UPDATE entries SET uid = lower(hex(randomblob(16))) WHERE uid IS NULL",
    "CREATE UNIQUE INDEX batches_by_uid ON batches (uid)",
    "CREATE UNIQUE INDEX entries_by_uid ON entries (uid)",
    "DROP INDEX entries_by_batch",
    "CREATE INDEX entries_in_order ON entries (batch_id, at, id)",
};

const char* const EntryColumns =
    "id, uid, kind, at, note, scale, must_weight, celsius, ph, acidity, free_so2, what, amount,"
    " unit, so2_target, target, inputs, litres";

std::string ScaleKeyword(Scale scale) {
    return AnyEntryScale(scale).keyword;
}

Batch BatchFrom(const QSqlQuery& query) {
    Batch batch;
    batch.id = query.value(0).toLongLong();
    batch.uid = StdText(query.value(1));
    batch.name = StdText(query.value(2));
    batch.kind = BatchKindFromKeyword(StdText(query.value(3))).value_or(BatchKind::Red);
    batch.started = ParseDay(StdText(query.value(4))).value_or(0);
    batch.litres = OptionalValue(query.value(5));
    batch.closed = query.value(6).toInt() != 0;
    batch.note = StdText(query.value(7));
    return batch;
}

BookEntry EntryFrom(const QSqlQuery& query) {
    BookEntry entry;
    entry.id = query.value(0).toLongLong();
    entry.uid = StdText(query.value(1));
    entry.kind = EntryKindFromKeyword(StdText(query.value(2))).value_or(EntryKind::Note);
    entry.at = ParseMoment(StdText(query.value(3))).value_or(0);
    entry.note = StdText(query.value(4));
    if (!query.value(5).isNull())
        entry.scale = ScaleFromKeyword(StdText(query.value(5)));
    entry.mustWeight = OptionalValue(query.value(6));
    entry.celsius = OptionalValue(query.value(7));
    entry.ph = OptionalValue(query.value(8));
    entry.acidity = OptionalValue(query.value(9));
    entry.freeSo2 = OptionalValue(query.value(10));
    entry.what = StdText(query.value(11));
    entry.amount = OptionalValue(query.value(12)).value_or(0);
    entry.unit = StdText(query.value(13));
    entry.so2Target = OptionalValue(query.value(14));
    entry.target = StdText(query.value(15));
    entry.inputs = StdText(query.value(16));
    entry.litres = OptionalValue(query.value(17));
    return entry;
}

} // namespace

CellarBookStore::CellarBookStore(const QString& path, Access access, int busyMilliseconds)
    : path_(path) {
    static QAtomicInteger<quint64> opened;
    connection_ = QStringLiteral("orvelo-book-%1").arg(++opened);
    try {
        Open(access, busyMilliseconds);
    } catch (...) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
        throw;
    }
}

CellarBookStore::~CellarBookStore() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

void CellarBookStore::Open(Access access, int busyMilliseconds) {
    const QFileInfo info(path_);
    const bool exists = info.exists();
    if (exists && !info.isFile())
        throw BookError(
            BookError::Kind::CannotOpen,
            Tr(QT_TRANSLATE_NOOP("book", "The book %1 cannot be opened")).arg(Native(path_)));
    if (!exists && access == Access::Read)
        throw BookError(
            BookError::Kind::CannotOpen,
            Tr(QT_TRANSLATE_NOOP("book", "There is no book %1 yet")).arg(Native(path_)));
    const bool writable = access == Access::Write;
    if (writable) {
        // Judged by the file's own permission, which holds for every user, root included.
        if (exists && !(QFile::permissions(path_) & QFileDevice::WriteOwner))
            throw ErrorFor(SqliteReadOnly, path_, {});
        if (!exists && !QDir().mkpath(info.absolutePath()))
            throw ErrorFor(SqliteCantOpen, path_, {});
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db_.isValid())
        throw BookError(
            BookError::Kind::Failed,
            Tr(QT_TRANSLATE_NOOP("book",
                                 "The SQLite driver of Qt is missing; the book cannot be opened")));
    db_.setDatabaseName(path_);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMilliseconds);
    if (!writable)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db_.setConnectOptions(options);
    if (!db_.open())
        throw ErrorFor(PrimaryCode(db_.lastError()), path_, db_.lastError().text());
    CheckIdentity(writable);
    Exec(QStringLiteral("PRAGMA foreign_keys = ON"));
}

void CellarBookStore::CheckIdentity(bool writable) {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("PRAGMA application_id"));
    Exec(query);
    const int applicationId = query.next() ? query.value(0).toInt() : 0;
    query.prepare(QStringLiteral("PRAGMA user_version"));
    Exec(query);
    const int version = query.next() ? query.value(0).toInt() : 0;
    query.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    Exec(query);
    const int objects = query.next() ? query.value(0).toInt() : 0;

    const bool empty = applicationId == 0 && version == 0 && objects == 0;
    if (!empty && applicationId != ApplicationId)
        throw ErrorFor(SqliteNotADatabase, path_, {});
    if (version > SchemaVersion)
        throw BookError(
            BookError::Kind::Newer,
            Tr(QT_TRANSLATE_NOOP(
                   "book", "The book %1 was written by a later Orvelo; this one leaves it as it "
                           "is"))
                .arg(Native(path_)));
    // No whole-file check here: it reads every page, over 50 ms for a book of 50,000 entries.
    // SQLite meets damage on the pages a statement reads or writes and refuses it there
    // (SQLITE_CORRUPT), so a change never goes into a damaged part of the book.
    query.finish();
    if (version == SchemaVersion)
        return;
    if (!writable) {
        if (empty)
            throw BookError(
                BookError::Kind::CannotOpen,
                Tr(QT_TRANSLATE_NOOP("book", "There is no book %1 yet")).arg(Native(path_)));
        throw BookError(
            BookError::Kind::ReadOnly,
            Tr(QT_TRANSLATE_NOOP(
                   "book", "The book %1 is from an earlier Orvelo and must be brought up to date, "
                           "which needs it writable"))
                .arg(Native(path_)));
    }
    // WAL is kept in the file: set once, every later connection uses it.
    Exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    Migrate();
}

void CellarBookStore::Migrate() {
    Begin();
    try {
        QSqlQuery query(db_);
        query.prepare(QStringLiteral("PRAGMA user_version"));
        Exec(query);
        const int version = query.next() ? query.value(0).toInt() : 0;
        query.finish();
        if (version < 1) {
            for (const char* statement : SchemaOne)
                Exec(QString::fromLatin1(statement));
            Exec(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
        }
        if (version < 2) {
            for (const char* statement : SchemaTwo)
                Exec(QString::fromLatin1(statement));
        }
        Exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
}

void CellarBookStore::Begin() {
    Exec(QStringLiteral("BEGIN IMMEDIATE"));
}

void CellarBookStore::Commit() {
    Exec(QStringLiteral("COMMIT"));
}

void CellarBookStore::Rollback() {
    QSqlQuery query(db_);
    query.exec(QStringLiteral("ROLLBACK"));
}

void CellarBookStore::Fail(const QSqlQuery& query) const {
    const QSqlError error = query.lastError();
    const int code = PrimaryCode(error);
    if (code == SqliteConstraint)
        throw BookError(BookError::Kind::Refused,
                        Tr(QT_TRANSLATE_NOOP("book", "The book %1 refused the change: %2"))
                            .arg(Native(path_), error.databaseText()));
    throw ErrorFor(code, path_, error.text());
}

void CellarBookStore::Exec(QSqlQuery& query) const {
    if (!query.exec())
        Fail(query);
}

void CellarBookStore::Exec(const QString& statement) const {
    QSqlQuery query(db_);
    if (!query.exec(statement))
        Fail(query);
}

std::vector<Batch> CellarBookStore::Batches() const {
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT id, uid, name, kind, started, litres, closed, note FROM batches ORDER BY id"));
    Exec(query);
    std::vector<Batch> batches;
    while (query.next())
        batches.push_back(BatchFrom(query));
    return batches;
}

Batch CellarBookStore::FindBatch(const QString& nameOrNumber) const {
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // A name first: a batch may well be called "2024".
    query.prepare(QStringLiteral("SELECT id, uid, name, kind, started, litres, closed, note "
                                 "FROM batches WHERE name = ?"));
    query.addBindValue(nameOrNumber);
    Exec(query);
    if (query.next())
        return BatchFrom(query);
    bool number = false;
    const qlonglong id = nameOrNumber.toLongLong(&number);
    if (number) {
        query.prepare(QStringLiteral("SELECT id, uid, name, kind, started, litres, closed, note "
                                     "FROM batches WHERE id = ?"));
        query.addBindValue(id);
        Exec(query);
        if (query.next())
            return BatchFrom(query);
    }
    throw BookError(BookError::Kind::NoBatch,
                    Tr(QT_TRANSLATE_NOOP("book", "There is no batch '%1' in the book %2"))
                        .arg(nameOrNumber, Native(path_)));
}

Batch CellarBookStore::BatchNumbered(long long batchId) const {
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, uid, name, kind, started, litres, closed, note "
                                 "FROM batches WHERE id = ?"));
    query.addBindValue(batchId);
    Exec(query);
    if (query.next())
        return BatchFrom(query);
    throw BookError(BookError::Kind::NoBatch,
                    Tr(QT_TRANSLATE_NOOP("book", "There is no batch '%1' in the book %2"))
                        .arg(QString::number(batchId), Native(path_)));
}

std::vector<BookEntry> CellarBookStore::Entries(long long batchId) const {
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM entries WHERE batch_id = ? ORDER BY at, id")
                      .arg(QLatin1String(EntryColumns)));
    query.addBindValue(batchId);
    Exec(query);
    std::vector<BookEntry> entries;
    while (query.next())
        entries.push_back(EntryFrom(query));
    return entries;
}

BatchRecord CellarBookStore::Record(long long batchId) const {
    return {BatchNumbered(batchId), Entries(batchId)};
}

std::vector<BatchRecord> CellarBookStore::Records() const {
    std::vector<BatchRecord> records;
    for (Batch& batch : Batches()) {
        std::vector<BookEntry> entries = Entries(batch.id);
        records.push_back({std::move(batch), std::move(entries)});
    }
    return records;
}

int CellarBookStore::EntryCount(long long batchId) const {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT count(*) FROM entries WHERE batch_id = ?"));
    query.addBindValue(batchId);
    Exec(query);
    return query.next() ? query.value(0).toInt() : 0;
}

long long CellarBookStore::InsertBatch(const Batch& batch) {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("INSERT INTO batches (uid, name, kind, started, litres, closed, "
                                 "note) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(batch.uid.empty() ? NewUid() : QString::fromStdString(batch.uid));
    query.addBindValue(Text(batch.name));
    query.addBindValue(QString::fromLatin1(BatchKindKeyword(batch.kind)));
    query.addBindValue(QString::fromStdString(DayText(batch.started)));
    query.addBindValue(Optional(batch.litres));
    query.addBindValue(batch.closed ? 1 : 0);
    query.addBindValue(Text(batch.note));
    Exec(query);
    return query.lastInsertId().toLongLong();
}

long long CellarBookStore::InsertEntry(long long batchId, const BookEntry& entry) {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("INSERT INTO entries (batch_id, uid, kind, at, note, scale, "
                                 "must_weight, celsius, ph, acidity, free_so2, what, amount, unit, "
                                 "so2_target, target, inputs, litres) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(batchId);
    query.addBindValue(entry.uid.empty() ? NewUid() : QString::fromStdString(entry.uid));
    BindEntry(query, entry);
    Exec(query);
    return query.lastInsertId().toLongLong();
}

// Every column after the uid, in the order of EntryColumns.
void CellarBookStore::BindEntry(QSqlQuery& query, const BookEntry& entry) {
    const bool addition = entry.kind == EntryKind::Addition;
    query.addBindValue(QString::fromLatin1(EntryKindKeyword(entry.kind)));
    query.addBindValue(QString::fromStdString(MomentText(entry.at)));
    query.addBindValue(Text(entry.note));
    query.addBindValue(entry.scale ? Text(ScaleKeyword(*entry.scale)) : QVariant());
    query.addBindValue(Optional(entry.mustWeight));
    query.addBindValue(Optional(entry.celsius));
    query.addBindValue(Optional(entry.ph));
    query.addBindValue(Optional(entry.acidity));
    query.addBindValue(Optional(entry.freeSo2));
    query.addBindValue(addition ? Text(entry.what) : QVariant());
    query.addBindValue(addition ? QVariant(static_cast<double>(entry.amount)) : QVariant());
    query.addBindValue(addition ? Text(entry.unit) : QVariant());
    query.addBindValue(Optional(entry.so2Target));
    query.addBindValue(addition ? Text(entry.target) : QVariant());
    query.addBindValue(addition ? Text(entry.inputs) : QVariant());
    query.addBindValue(Optional(entry.litres));
}

bool CellarBookStore::Has(const char* table, const std::string& uid) const {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE uid = ?").arg(QLatin1String(table)));
    query.addBindValue(QString::fromStdString(uid));
    Exec(query);
    return query.next();
}

Batch CellarBookStore::AddBatch(Batch batch) {
    Begin();
    try {
        if (batch.uid.empty())
            batch.uid = NewUid().toStdString();
        batch.id = InsertBatch(batch);
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
    return batch;
}

BookEntry CellarBookStore::AddEntry(long long batchId, BookEntry entry) {
    Begin();
    try {
        if (entry.uid.empty())
            entry.uid = NewUid().toStdString();
        entry.id = InsertEntry(batchId, entry);
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
    return entry;
}

void CellarBookStore::CloseBatch(long long batchId) {
    ChangeBatch(QStringLiteral("UPDATE batches SET closed = 1 WHERE id = ?"), {batchId});
}

void CellarBookStore::RenameBatch(long long batchId, const QString& name) {
    ChangeBatch(QStringLiteral("UPDATE batches SET name = ? WHERE id = ?"), {name, batchId});
}

// Its entries go with it (ON DELETE CASCADE), in the same transaction.
void CellarBookStore::DeleteBatch(long long batchId) {
    ChangeBatch(QStringLiteral("DELETE FROM batches WHERE id = ?"), {batchId});
}

void CellarBookStore::UpdateEntry(const BookEntry& entry) {
    Begin();
    try {
        QSqlQuery query(db_);
        query.prepare(QStringLiteral("UPDATE entries SET kind = ?, at = ?, note = ?, scale = ?, "
                                     "must_weight = ?, celsius = ?, ph = ?, acidity = ?, "
                                     "free_so2 = ?, what = ?, amount = ?, unit = ?, "
                                     "so2_target = ?, target = ?, inputs = ?, litres = ? "
                                     "WHERE id = ?"));
        BindEntry(query, entry);
        query.addBindValue(entry.id);
        Exec(query);
        if (query.numRowsAffected() < 1)
            throw BookError(BookError::Kind::NoEntry,
                            Tr(QT_TRANSLATE_NOOP("book", "There is no entry %1 in the book %2"))
                                .arg(QString::number(entry.id), Native(path_)));
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
}

void CellarBookStore::ChangeBatch(const QString& statement, const QVariantList& values) {
    Begin();
    try {
        QSqlQuery query(db_);
        query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        Exec(query);
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
}

ImportCount CellarBookStore::Import(const std::vector<BatchRecord>& records) {
    ImportCount count;
    Begin();
    try {
        for (const BatchRecord& record : records) {
            long long batchId = 0;
            if (Has("batches", record.batch.uid)) {
                QSqlQuery query(db_);
                query.prepare(QStringLiteral("SELECT id FROM batches WHERE uid = ?"));
                query.addBindValue(QString::fromStdString(record.batch.uid));
                Exec(query);
                query.next();
                batchId = query.value(0).toLongLong();
            } else {
                batchId = InsertBatch(record.batch);
                ++count.batches;
            }
            for (const BookEntry& entry : record.entries) {
                if (Has("entries", entry.uid))
                    continue;
                InsertEntry(batchId, entry);
                ++count.entries;
            }
        }
        Commit();
    } catch (...) {
        Rollback();
        throw;
    }
    return count;
}

QString CellarBookStore::IntegrityCheck() const {
    QSqlQuery query(db_);
    query.prepare(QStringLiteral("PRAGMA integrity_check"));
    Exec(query);
    QStringList found;
    while (query.next())
        found << query.value(0).toString();
    return found.join(QLatin1Char('\n'));
}

QString DefaultBookPath() {
    // The window's names, whatever program asks: both keep one book.
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(QStringLiteral("Orvelo"));
    QCoreApplication::setApplicationName(QStringLiteral("orvelo"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setApplicationName(application);
    return folder + QStringLiteral("/cellar-book.orvelo");
}

QString MoveAside(const QString& path, const QString& why) {
    const QFileInfo info(path);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                         QLatin1Char('.') + QDate::currentDate().toString(Qt::ISODate) +
                         QLatin1Char('.') + why;
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString target = stem + suffix;
    for (int k = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QLatin1String("-wal"));
         ++k)
        target = stem + QLatin1Char('-') + QString::number(k) + suffix;
    if (!QFile::rename(path, target))
        return {};
    for (const char* companion : {"-wal", "-shm"}) {
        const QString from = path + QLatin1String(companion);
        if (QFileInfo::exists(from))
            QFile::rename(from, target + QLatin1String(companion));
    }
    return target;
}

} // namespace orvelo::book

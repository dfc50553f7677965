#pragma once

// The cellar book on disk: one SQLite file through Qt SQL. Every change is one transaction
// (BEGIN IMMEDIATE ... COMMIT) in write-ahead logging, so a kill at any moment loses at most the
// change being written; every value is a bound parameter. The schema carries its version in
// PRAGMA user_version and the book's mark in PRAGMA application_id; opening an earlier book
// brings it up to date in one transaction, and a file that is not a book, a damaged one or one
// from a later Orvelo is refused with a BookError and left untouched.

#include "book/bookerror.h"
#include "core/cellarbook.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

class QSqlQuery;

namespace orvelo::book {

// A batch with every entry of it, in the book's order.
struct BatchRecord {
    Batch batch;
    std::vector<BookEntry> entries;
};

struct ImportCount {
    int batches = 0; // batches the book did not have yet
    int entries = 0; // entries the book did not have yet
};

class CellarBookStore {
public:
    enum class Access { Read, Write };

    // The schema this program writes, and the application_id that marks a book ("ORVB").
    static constexpr int SchemaVersion = 2;
    static constexpr int ApplicationId = 0x4F525642;
    // How long a change waits for another program that holds the book.
    static constexpr int DefaultBusyMilliseconds = 5000;

    // Opens the book at `path`; with Write access a missing or empty file becomes a new book.
    CellarBookStore(const QString& path, Access access,
                    int busyMilliseconds = DefaultBusyMilliseconds);
    ~CellarBookStore();
    CellarBookStore(const CellarBookStore&) = delete;
    CellarBookStore& operator=(const CellarBookStore&) = delete;

    const QString& path() const { return path_; }

    std::vector<Batch> Batches() const;
    // A batch by its number (as `batches` lists it) or by its name.
    Batch FindBatch(const QString& nameOrNumber) const;
    // A batch by its number alone, whatever the other batches are called.
    Batch BatchNumbered(long long batchId) const;
    // In the book's order (by time, then as written), as SortEntries leaves them.
    std::vector<BookEntry> Entries(long long batchId) const;
    int EntryCount(long long batchId) const;
    // A batch with its entries, as an export or an undo keeps it; every batch of the book so.
    BatchRecord Record(long long batchId) const;
    std::vector<BatchRecord> Records() const;

    // Each stores one change and returns what was stored, with its number and uid.
    Batch AddBatch(Batch batch);
    BookEntry AddEntry(long long batchId, BookEntry entry);
    void CloseBatch(long long batchId);
    void RenameBatch(long long batchId, const QString& name);
    void DeleteBatch(long long batchId); // with its entries
    // The entry with `entry.id` corrected to `entry`, in one change; its uid and batch stay.
    void UpdateEntry(const BookEntry& entry);

    // Adds the batches and entries the book does not have yet (by uid), all in one change.
    ImportCount Import(const std::vector<BatchRecord>& records);

    // "ok", or what PRAGMA integrity_check found.
    QString IntegrityCheck() const;

private:
    void Open(Access access, int busyMilliseconds);
    void CheckIdentity(bool writable);
    void Migrate();
    void Begin();
    void Commit();
    void Rollback();
    // Throws the BookError for a failed statement.
    [[noreturn]] void Fail(const QSqlQuery& query) const;
    void Exec(QSqlQuery& query) const;
    void Exec(const QString& statement) const;
    long long InsertBatch(const Batch& batch);
    long long InsertEntry(long long batchId, const BookEntry& entry);
    static void BindEntry(QSqlQuery& query, const BookEntry& entry);
    // One statement over the batches, bound to `values`, as one change.
    void ChangeBatch(const QString& statement, const QVariantList& values);
    bool Has(const char* table, const std::string& uid) const;

    QString path_;
    QString connection_;
    QSqlDatabase db_;
};

// The book in the user's data folder (QStandardPaths::AppDataLocation of the window).
QString DefaultBookPath();

// Renames a file that cannot serve as a book (and its -wal and -shm files) to one beside it
// with the date and `why` in its name, never over another file; returns the new name.
QString MoveAside(const QString& path, const QString& why);

} // namespace orvelo::book

// Renaming and deleting batches in a real book file, in a temporary folder of its own.

#include "book/cellarbookstore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using orvelo::Batch;
using orvelo::BookEntry;
using orvelo::book::BookError;
using orvelo::book::CellarBookStore;

namespace {

Batch MakeBatch(const char* name) {
    Batch batch;
    batch.name = name;
    batch.started = *orvelo::ParseDay("2026-09-20");
    return batch;
}

BookEntry MakeNote(const char* text) {
    BookEntry entry;
    entry.kind = orvelo::EntryKind::Note;
    entry.at = *orvelo::ParseMoment("2026-09-21T08:00");
    entry.note = text;
    return entry;
}

// Entries of any batch, read past the store: none may be left without its batch.
int AllEntries(const QString& path) {
    int count = -1;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT count(*) FROM entries"), db);
            if (query.next())
                count = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return count;
}

} // namespace

class TestBookChanges : public QObject {
    Q_OBJECT

private slots:
    void renameKeepsTheEntries();
    void renameToANameInUseIsRefused();
    void deleteTakesTheEntriesWithIt();
    void numberFindsTheBatchWhateverOthersAreCalled();
};

void TestBookChanges::renameKeepsTheEntries() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.orvelo"));
    CellarBookStore store(path, CellarBookStore::Access::Write);
    const long long id = store.AddBatch(MakeBatch("Riesling")).id;
    store.AddEntry(id, MakeNote("yeast pitched"));
    store.RenameBatch(id, QStringLiteral("Riesling Spätlese"));
    QCOMPARE(store.FindBatch(QStringLiteral("Riesling Spätlese")).id, id);
    QCOMPARE(store.EntryCount(id), 1);
}

void TestBookChanges::renameToANameInUseIsRefused() {
    QTemporaryDir dir;
    CellarBookStore store(dir.filePath(QStringLiteral("book.orvelo")),
                          CellarBookStore::Access::Write);
    store.AddBatch(MakeBatch("Riesling"));
    const long long merlot = store.AddBatch(MakeBatch("Merlot")).id;
    try {
        store.RenameBatch(merlot, QStringLiteral("Riesling"));
        QFAIL("two batches of one name");
    } catch (const BookError& error) {
        QVERIFY(error.kind() == BookError::Kind::Refused);
    }
    QCOMPARE(store.FindBatch(QString::number(merlot)).name, std::string("Merlot"));
}

void TestBookChanges::deleteTakesTheEntriesWithIt() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.orvelo"));
    {
        CellarBookStore store(path, CellarBookStore::Access::Write);
        const long long gone = store.AddBatch(MakeBatch("Gone")).id;
        const long long kept = store.AddBatch(MakeBatch("Kept")).id;
        store.AddEntry(gone, MakeNote("first"));
        store.AddEntry(gone, MakeNote("second"));
        store.AddEntry(kept, MakeNote("stays"));
        store.DeleteBatch(gone);
        QCOMPARE(store.Batches().size(), size_t(1));
        QCOMPARE(store.EntryCount(kept), 1);
    }
    QCOMPARE(AllEntries(path), 1);
}

// A batch may be called by another one's number: the screens look batches up by number alone.
void TestBookChanges::numberFindsTheBatchWhateverOthersAreCalled() {
    QTemporaryDir dir;
    CellarBookStore store(dir.filePath(QStringLiteral("book.orvelo")),
                          CellarBookStore::Access::Write);
    const long long riesling = store.AddBatch(MakeBatch("Riesling")).id;
    const long long named = store.AddBatch(MakeBatch(std::to_string(riesling).c_str())).id;
    QCOMPARE(store.BatchNumbered(riesling).name, std::string("Riesling"));
    QCOMPARE(store.BatchNumbered(named).name, std::to_string(riesling));
    try {
        store.BatchNumbered(named + 1);
        QFAIL("a batch the book does not have");
    } catch (const BookError& error) {
        QVERIFY(error.kind() == BookError::Kind::NoBatch);
    }
}

QTEST_MAIN(TestBookChanges)
#include "tst_bookchanges.moc"

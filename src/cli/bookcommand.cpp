#include "cli/bookcommand.h"

#include "book/bookexchange.h"
#include "book/cellarbookstore.h"
#include "cli/bookline.h"
#include "cli/bookoutput.h"
#include "cli/optionwords.h"
#include "core/cellarbook.h"
#include "text/coretext.h"
#include "text/dictionary.h"

#include <QDir>
#include <QFile>

#include <memory>
#include <optional>
#include <vector>

namespace orvelo::cli {

namespace {

using book::BatchRecord;
using book::BookError;
using book::CellarBookStore;

// --- the book ----------------------------------------------------------------------------------

struct Opened {
    std::unique_ptr<CellarBookStore> store;
    std::string warning;
};

// The book named by --book, else the user's own; a user's own book that is not a book or is
// damaged is moved aside for a new one when a change must be written.
Opened OpenBook(const BookLine& line, CellarBookStore::Access access) {
    Opened opened;
    const bool own = !line.Has("--book");
    const QString path = own ? book::DefaultBookPath() : line.Value("--book");
    if (path.isEmpty())
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "--book needs a file name"));
    try {
        opened.store = std::make_unique<CellarBookStore>(path, access);
    } catch (const BookError& error) {
        const bool unusable =
            error.kind() == BookError::Kind::NotABook || error.kind() == BookError::Kind::Damaged;
        if (!own || !unusable || access == CellarBookStore::Access::Read)
            throw;
        const QString aside = book::MoveAside(path, error.kind() == BookError::Kind::Damaged
                                                        ? QStringLiteral("damaged")
                                                        : QStringLiteral("not-a-book"));
        if (aside.isEmpty())
            throw;
        opened.warning =
            (error.message() + QLatin1String(". ") +
             BookTr(QT_TRANSLATE_NOOP("book", "It was moved to %1 and a new book begun"))
                 .arg(QDir::toNativeSeparators(aside)))
                .toStdString();
        opened.store = std::make_unique<CellarBookStore>(path, access);
    }
    return opened;
}

std::vector<BatchRecord> Records(const CellarBookStore& store, const BookLine& line) {
    if (line.Has("--all"))
        return store.Records();
    return {store.Record(store.FindBatch(line.positional.first()).id)};
}

void CheckOpen(const Batch& batch) {
    if (batch.closed)
        throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "batch '%1' is closed"),
                       {FromCore(batch.name)});
}

// What a line that changes the book brings, read before the book is opened, so bad input
// changes nothing.
struct Change {
    std::optional<Batch> batch;
    std::optional<BookEntry> entry;
    std::vector<BatchRecord> imported;
};

Change ReadChange(const BookLine& line) {
    const QString& command = line.command;
    Change change;
    if (command == QLatin1String("new"))
        change.batch = NewBatch(line);
    else if (command == QLatin1String("add reading"))
        change.entry = NewReading(line);
    else if (command == QLatin1String("add addition"))
        change.entry = NewAddition(line);
    else if (command.startsWith(QLatin1String("add")))
        change.entry = NewNoteOrRacking(line);
    if (command == QLatin1String("export")) {
        if (line.Has("--all") == !line.positional.isEmpty())
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "book export takes a BATCH or --all"));
        if (line.Has("--csv") == line.Has("--json"))
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "book export takes --csv or --json"));
    }
    if (command == QLatin1String("import")) {
        QFile file(line.positional.first());
        if (!file.open(QIODevice::ReadOnly))
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "cannot read '%1'"),
                           {line.positional.first()});
        // A file that is no export is refused here, worded by the book, before the book opens.
        change.imported = book::ParseExport(file.readAll(), line.positional.first());
    }
    return change;
}

bool Changes(const QString& command) {
    return command == QLatin1String("new") || command.startsWith(QLatin1String("add")) ||
           command == QLatin1String("close") || command == QLatin1String("import");
}

QString NewOutput(CellarBookStore& store, const Batch& batch, bool json) {
    const std::vector<Batch> batches = store.Batches();
    for (const Batch& other : batches) {
        if (other.name == batch.name)
            throw BadInput(QT_TRANSLATE_NOOP("orvelocalc", "there is already a batch '%1'"),
                           {FromCore(batch.name)});
    }
    const Batch added = store.AddBatch(batch);
    if (json)
        return BookJson({{QStringLiteral("batch"), NumberedBatch(added)}});
    return BookTr(QT_TRANSLATE_NOOP("book", "Batch %1 begun: %2"))
               .arg(added.id)
               .arg(FromCore(added.name)) +
           QLatin1Char('\n');
}

QString AddOutput(CellarBookStore& store, const BookLine& line, const BookEntry& entry,
                  char separator, bool json) {
    const Batch target = store.FindBatch(line.positional.first());
    CheckOpen(target);
    const BookEntry added = store.AddEntry(target.id, entry);
    if (json)
        return BookJson({{QStringLiteral("batch"), static_cast<qint64>(target.id)},
                         {QStringLiteral("entry"), book::EntryObject(added)}});
    return BookTr(QT_TRANSLATE_NOOP("book", "Written to %1:")).arg(FromCore(target.name)) +
           QLatin1Char(' ') + EntryLine(added, separator);
}

QString CloseOutput(CellarBookStore& store, const BookLine& line, bool json) {
    Batch target = store.FindBatch(line.positional.first());
    if (!target.closed)
        store.CloseBatch(target.id);
    target.closed = true;
    if (json)
        return BookJson({{QStringLiteral("batch"), NumberedBatch(target)}});
    return BookTr(QT_TRANSLATE_NOOP("book", "Batch %1 closed: %2"))
               .arg(target.id)
               .arg(FromCore(target.name)) +
           QLatin1Char('\n');
}

QString ImportOutput(CellarBookStore& store, const std::vector<BatchRecord>& imported, bool json) {
    const book::ImportCount count = store.Import(imported);
    if (json)
        return BookJson({{QStringLiteral("batches_added"), count.batches},
                         {QStringLiteral("entries_added"), count.entries}});
    return BookTr(QT_TRANSLATE_NOOP("book", "New batches imported: %1, new entries: %2"))
               .arg(count.batches)
               .arg(count.entries) +
           QLatin1Char('\n');
}

std::string Run(const BookLine& line, char separator, std::string& warning) {
    const QString& command = line.command;
    const Change change = ReadChange(line);
    Opened opened = OpenBook(line, Changes(command) ? CellarBookStore::Access::Write
                                                    : CellarBookStore::Access::Read);
    warning = opened.warning;
    CellarBookStore& store = *opened.store;
    const bool json = line.Has("--json");
    if (command == QLatin1String("batches"))
        return BatchesOutput(store, line, separator).toStdString();
    if (command == QLatin1String("new"))
        return NewOutput(store, *change.batch, json).toStdString();
    if (change.entry)
        return AddOutput(store, line, *change.entry, separator, json).toStdString();
    if (command == QLatin1String("show"))
        return ShowOutput(store, store.FindBatch(line.positional.first()), line, separator)
            .toStdString();
    if (command == QLatin1String("close"))
        return CloseOutput(store, line, json).toStdString();
    if (command == QLatin1String("export")) {
        const std::vector<BatchRecord> records = Records(store, line);
        return (line.Has("--csv") ? book::ExportCsv(records, separator) : book::ExportJson(records))
            .toStdString();
    }
    return ImportOutput(store, change.imported, json).toStdString();
}

} // namespace

std::string BookUsage() {
    return R"(Usage: orvelocalc book batches
  or:  orvelocalc book new NAME [--kind red|white|rose|fruit|mead] [--volume LITRES]
                   [--started YYYY-MM-DD] [--note TEXT]
  or:  orvelocalc book add reading BATCH [--at YYYY-MM-DD[THH:MM]]
                   [--sg G | --brix B | --oe OE | --kmw K | --cnm C] [--temp C] [--ph PH]
                   [--ta G_PER_L] [--free-so2 MG_PER_L] [--note TEXT]
  or:  orvelocalc book add addition BATCH [--at ...] --what TEXT --amount NUMBER
                   --unit g|ml|kg|l|tablets [--note TEXT]
  or:  orvelocalc book add note BATCH [--at ...] --text TEXT
  or:  orvelocalc book add racking BATCH [--at ...] --volume LITRES [--note TEXT]
  or:  orvelocalc book show BATCH
  or:  orvelocalc book close BATCH
  or:  orvelocalc book export (BATCH | --all) (--csv | --json)
  or:  orvelocalc book import FILE

The cellar book keeps each batch and its readings, additions, rackings and notes in one file:
by default cellar-book.orvelo in the user's data folder, or the FILE of --book FILE, which
every command takes. BATCH is a batch's name or its number in the list of batches.

show gives the volume now (after the latest racking), the alcohol so far (from the first and
the latest gravity, by the excise table of abv), and the free SO2 the additions since the
latest reading of free SO2 were worth. export --csv writes one row an entry, for spreadsheets;
export --json writes the batches as import takes them back, adding nothing twice.

Options every command takes: --book FILE, --json, --lang en|pl, --decimal-comma,
--decimal-point. Every number is written with the decimal separator in use (the system
locale's, or as --decimal-comma or --decimal-point says) or with '.'.

Exit status: 0 on success, 2 on bad input or a book that cannot be used.
)";
}

Outcome RunBook(const QStringList& arguments, const Defaults& defaults) {
    if (arguments.size() == 1 &&
        (arguments.first() == QLatin1String("--help") || arguments.first() == QLatin1String("-h")))
        return {ExitOk, BookUsage(), {}};
    BookLine line = ReadBookLine(arguments);
    QString language = defaults.language;
    if (line.Has("--lang")) {
        language = line.Value("--lang");
        if (language != QLatin1String("en") && language != QLatin1String("pl"))
            throw BadInput(
                QT_TRANSLATE_NOOP("orvelocalc", "unknown language '%1' for --lang (en or pl)"),
                {language});
    }
    const char separator = SeparatorOf(arguments, defaults.decimalSeparator);
    line.separator = separator;
    InstallLanguage(language);
    Outcome outcome;
    try {
        std::string warning;
        outcome.out = Run(line, separator, warning);
        if (!warning.empty())
            outcome.err = "orvelocalc: " + warning + ".\n";
    } catch (const BookError& error) {
        outcome = {ExitBadInput, {}, "orvelocalc: " + error.message().toStdString() + ".\n"};
    }
    return outcome;
}

} // namespace orvelo::cli

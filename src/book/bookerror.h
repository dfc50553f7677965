#pragma once

#include <QString>

#include <stdexcept>

namespace orvelo::book {

// Why a book could not be opened or changed. The message is one sentence in the installed
// language that names the file; the file itself is left as it was.
class BookError : public std::runtime_error {
public:
    enum class Kind {
        CannotOpen, // no such folder, no permission
        NotABook,   // another program's file, or no database at all
        Damaged,    // a database whose pages do not hold together
        Newer,      // written by a later Orvelo, with a schema this one does not know
        ReadOnly,   // the file or its folder cannot be written
        InUse,      // another program holds the book and did not let go in time
        Full,       // the disk (or the quota) is full
        BadImport,  // a file to import that is not a book's export
        NoBatch,    // no batch by that name or number
        NoEntry,    // no entry by that number (deleted meanwhile by another program)
        Refused,    // a change the book's rules do not allow (a name twice, a closed batch)
        Failed,     // anything else the database reported
    };

    BookError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString()), kind_(kind), message_(message) {}

    Kind kind() const { return kind_; }
    const QString& message() const { return message_; }

private:
    Kind kind_;
    QString message_;
};

} // namespace orvelo::book

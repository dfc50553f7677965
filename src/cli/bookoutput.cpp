#include "cli/bookoutput.h"

#include "book/bookexchange.h"
#include "core/explainwine.h"
#include "core/numbertext.h"
#include "text/coretext.h"
#include "text/entrywording.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <vector>

namespace orvelo::cli {

using book::CellarBookStore;

QString BookTr(const char* text) {
    return QCoreApplication::translate("book", text);
}

namespace {

QString KindWord(BatchKind kind) {
    switch (kind) {
    case BatchKind::Red:
        return BookTr(QT_TRANSLATE_NOOP("book", "red"));
    case BatchKind::White:
        return BookTr(QT_TRANSLATE_NOOP("book", "white"));
    case BatchKind::Rose:
        return BookTr(QT_TRANSLATE_NOOP("book", "rosé"));
    case BatchKind::Fruit:
        return BookTr(QT_TRANSLATE_NOOP("book", "fruit"));
    case BatchKind::Mead:
        return BookTr(QT_TRANSLATE_NOOP("book", "mead"));
    }
    return {};
}

QString EntryWord(EntryKind kind) {
    switch (kind) {
    case EntryKind::Reading:
        return BookTr(QT_TRANSLATE_NOOP("book", "reading"));
    case EntryKind::Addition:
        return BookTr(QT_TRANSLATE_NOOP("book", "addition"));
    case EntryKind::Racking:
        return BookTr(QT_TRANSLATE_NOOP("book", "racking"));
    case EntryKind::Note:
        return BookTr(QT_TRANSLATE_NOOP("book", "note"));
    }
    return {};
}

QString Number(Extended value, char separator) {
    return FromCore(FormatGeneral(value, separator));
}

QString Litres(const std::optional<Extended>& litres, char separator) {
    return litres ? Number(*litres, separator) + QLatin1String(" l") : QStringLiteral("–");
}

QString Padded(const QString& text, qsizetype width) {
    return text + QString(std::max<qsizetype>(0, width - text.size()) + 2, QLatin1Char(' '));
}

QString EntryText(const BookEntry& entry, char separator) {
    QString text = EntryFigures(entry, separator);
    if (!entry.note.empty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" — ")) + FromCore(entry.note);
    return text;
}

} // namespace

QString EntryLine(const BookEntry& entry, char separator) {
    QString at = FromCore(MomentText(entry.at));
    at.replace(QLatin1Char('T'), QLatin1Char(' '));
    return at + QLatin1String("  ") + Padded(EntryWord(entry.kind), 9) +
           EntryText(entry, separator) + QLatin1Char('\n');
}

QString BookJson(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QJsonObject NumberedBatch(const Batch& batch) {
    QJsonObject object = book::BatchObject(batch);
    object.insert(QStringLiteral("number"), static_cast<qint64>(batch.id));
    return object;
}

QString BatchesOutput(const CellarBookStore& store, const BookLine& line, char separator) {
    const std::vector<Batch> batches = store.Batches();
    if (line.Has("--json")) {
        QJsonArray array;
        for (const Batch& batch : batches) {
            QJsonObject object = NumberedBatch(batch);
            object.insert(QStringLiteral("entries"), store.EntryCount(batch.id));
            array.append(object);
        }
        return BookJson({{QStringLiteral("batches"), array}});
    }
    if (batches.empty())
        return BookTr(QT_TRANSLATE_NOOP("book", "The book has no batches yet.")) +
               QLatin1Char('\n');
    const QStringList header{
        BookTr(QT_TRANSLATE_NOOP("book", "No.")),    BookTr(QT_TRANSLATE_NOOP("book", "Name")),
        BookTr(QT_TRANSLATE_NOOP("book", "Kind")),   BookTr(QT_TRANSLATE_NOOP("book", "Started")),
        BookTr(QT_TRANSLATE_NOOP("book", "Volume")), BookTr(QT_TRANSLATE_NOOP("book", "Entries")),
        BookTr(QT_TRANSLATE_NOOP("book", "State"))};
    std::vector<QStringList> rows{header};
    for (const Batch& batch : batches)
        rows.push_back({QString::number(batch.id), FromCore(batch.name), KindWord(batch.kind),
                        FromCore(DayText(batch.started)), Litres(batch.litres, separator),
                        QString::number(store.EntryCount(batch.id)),
                        batch.closed ? BookTr(QT_TRANSLATE_NOOP("book", "closed"))
                                     : BookTr(QT_TRANSLATE_NOOP("book", "open"))});
    std::vector<qsizetype> widths(header.size(), 0);
    for (const QStringList& row : rows)
        for (qsizetype k = 0; k < row.size(); ++k)
            widths[size_t(k)] = std::max(widths[size_t(k)], row.at(k).size());
    QString out;
    for (const QStringList& row : rows) {
        QString text;
        for (qsizetype k = 0; k < row.size(); ++k)
            text += k + 1 == row.size() ? row.at(k) : Padded(row.at(k), widths[size_t(k)]);
        out += text + QLatin1Char('\n');
    }
    return out;
}

QString ShowOutput(const CellarBookStore& store, const Batch& batch, const BookLine& line,
                   char separator) {
    const std::vector<BookEntry> entries = store.Entries(batch.id);
    const std::optional<Extended> volume = CurrentVolume(batch, entries);
    const std::optional<BatchAlcohol> alcohol = AlcoholSoFar(entries);
    const Extended so2 = So2AddedSinceLastReading(batch, entries);
    const long long days = DaysSinceStart(batch, Today());
    if (line.Has("--json")) {
        QJsonArray array;
        for (const BookEntry& entry : entries)
            array.append(book::EntryObject(entry));
        QJsonObject object{{QStringLiteral("batch"), NumberedBatch(batch)},
                           {QStringLiteral("days"), static_cast<qint64>(days)},
                           {QStringLiteral("so2_added_since_reading"), double(so2)},
                           {QStringLiteral("entries"), array}};
        object.insert(QStringLiteral("litres_now"),
                      volume ? QJsonValue(double(*volume)) : QJsonValue());
        object.insert(QStringLiteral("alcohol"),
                      alcohol ? QJsonValue(QJsonObject{
                                    {QStringLiteral("og"), double(alcohol->originalGravity)},
                                    {QStringLiteral("sg"), double(alcohol->latestGravity)},
                                    {QStringLiteral("percent"), double(alcohol->percent)}})
                              : QJsonValue());
        return BookJson(object);
    }
    QString out =
        BookTr(QT_TRANSLATE_NOOP("book", "Batch %1: %2")).arg(batch.id).arg(FromCore(batch.name)) +
        QLatin1Char('\n');
    const auto put = [&out](const QString& label, const QString& value) {
        out += QLatin1String("  ") + label + QLatin1String(": ") + value + QLatin1Char('\n');
    };
    put(BookTr(QT_TRANSLATE_NOOP("book", "Kind")), KindWord(batch.kind));
    put(BookTr(QT_TRANSLATE_NOOP("book", "Started")),
        FromCore(DayText(batch.started)) + QLatin1String(" (") +
            BookTr(QT_TRANSLATE_NOOP("book", "day %1")).arg(days) + QLatin1Char(')'));
    put(BookTr(QT_TRANSLATE_NOOP("book", "Volume now")), Litres(volume, separator));
    put(BookTr(QT_TRANSLATE_NOOP("book", "Alcohol so far")),
        alcohol ? FromCore(FormatNumber(alcohol->percent, AlcoholFormat, separator)) +
                      QLatin1String(" (") +
                      BookTr(QT_TRANSLATE_NOOP("book", "from %1 to %2"))
                          .arg(FromCore(FormatNumber(alcohol->originalGravity, "0.000", separator)),
                               FromCore(FormatNumber(alcohol->latestGravity, "0.000", separator))) +
                      QLatin1Char(')')
                : QStringLiteral("–"));
    put(BookTr(QT_TRANSLATE_NOOP("book", "Free SO2 added since the last reading")),
        FromCore(FormatNumber(so2, "0.0 mg/l", separator)));
    put(BookTr(QT_TRANSLATE_NOOP("book", "State")),
        batch.closed ? BookTr(QT_TRANSLATE_NOOP("book", "closed"))
                     : BookTr(QT_TRANSLATE_NOOP("book", "open")));
    if (!batch.note.empty())
        put(BookTr(QT_TRANSLATE_NOOP("book", "Note")), FromCore(batch.note));
    out += QLatin1Char('\n');
    if (entries.empty())
        out += BookTr(QT_TRANSLATE_NOOP("book", "No entries yet.")) + QLatin1Char('\n');
    for (const BookEntry& entry : entries)
        out += EntryLine(entry, separator);
    return out;
}

} // namespace orvelo::cli

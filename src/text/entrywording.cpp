#include "text/entrywording.h"

#include "core/numbertext.h"
#include "text/coretext.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace orvelo {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("book", text);
}

QString Number(Extended value, char separator) {
    return FromCore(FormatGeneral(value, separator));
}

// Tablets are counted, and a count takes its noun's plural form: "1 tablet", "5 tabletek".
QString AmountText(const BookEntry& addition, char separator) {
    if (addition.unit != "tablets")
        return Number(addition.amount, separator) + QLatin1Char(' ') + FromCore(addition.unit);
    constexpr Extended MostCounted = 1e6L;
    static const char* const Counted = QT_TRANSLATE_N_NOOP("book", "%n tablet(s)");
    if (addition.amount == std::floor(addition.amount) && addition.amount <= MostCounted)
        return QCoreApplication::translate("book", Counted, nullptr,
                                           static_cast<int>(addition.amount));
    return Tr(QT_TRANSLATE_NOOP("book", "%1 tablets")).arg(Number(addition.amount, separator));
}

QString ReadingFigures(const BookEntry& reading, char separator) {
    QStringList parts;
    if (const QString weight = MustWeightText(reading, separator); !weight.isEmpty())
        parts << weight;
    if (reading.ph)
        parts << QStringLiteral("pH ") + Number(*reading.ph, separator);
    if (reading.acidity)
        parts
            << Tr(QT_TRANSLATE_NOOP("book", "TA %1 g/l")).arg(Number(*reading.acidity, separator));
    if (reading.freeSo2)
        parts << Tr(QT_TRANSLATE_NOOP("book", "free SO2 %1 mg/l"))
                     .arg(Number(*reading.freeSo2, separator));
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString ScaleMark(Scale scale) {
    switch (scale) {
    case Brix:
        return QStringLiteral("°Bx");
    case CNM:
        return QStringLiteral("°CNM");
    case Oechsle:
        return QStringLiteral("°Oe");
    case KMW:
        return QStringLiteral("°KMW");
    case Balling:
        return QStringLiteral("°Blg");
    default:
        return QStringLiteral("SG");
    }
}

QString MustWeightText(const BookEntry& reading, char separator) {
    if (!reading.mustWeight || !reading.scale)
        return {};
    QString text =
        (*reading.scale == GravityEntry ? FromCore(FormatGravity(*reading.mustWeight, separator))
                                        : Number(*reading.mustWeight, separator)) +
        QLatin1Char(' ') + ScaleMark(*reading.scale);
    if (reading.celsius && *reading.celsius != 20)
        text += QLatin1Char(' ') +
                Tr(QT_TRANSLATE_NOOP("book", "at %1 °C")).arg(Number(*reading.celsius, separator));
    return text;
}

QString EntryFigures(const BookEntry& entry, char separator) {
    switch (entry.kind) {
    case EntryKind::Reading:
        return ReadingFigures(entry, separator);
    case EntryKind::Addition: {
        QString text = FromCore(entry.what) + QLatin1Char(' ') + AmountText(entry, separator);
        if (entry.so2Target)
            text += QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("book", "for %1 mg/l of free SO2"))
                                           .arg(Number(*entry.so2Target, separator));
        if (!entry.target.empty())
            text += QLatin1String(" (") + FromCore(entry.target) + QLatin1Char(')');
        return text;
    }
    case EntryKind::Racking:
        return entry.litres ? Tr(QT_TRANSLATE_NOOP("book", "%1 l after it"))
                                  .arg(Number(*entry.litres, separator))
                            : QString();
    case EntryKind::Note:
        return {};
    }
    return {};
}

} // namespace orvelo

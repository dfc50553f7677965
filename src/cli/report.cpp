#include "cli/report.h"

#include "cli/json.h"
#include "cli/tankreport.h"
#include "core/numbertext.h"
#include "text/coretext.h"
#include "text/dictionary.h"
#include "text/explanationtext.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace orvelo::cli {

namespace {

// Columns padded to their widest cell, two blanks apart. Widths count characters, so names
// with "°", "₂" or Polish letters line up too.
class Table {
public:
    enum Align { Left, Right };

    explicit Table(std::vector<Align> aligns) : m_aligns(std::move(aligns)) {}

    void AddRow(QStringList cells) { m_rows.push_back(std::move(cells)); }

    QString Render() const {
        std::vector<qsizetype> widths(m_aligns.size(), 0);
        for (const QStringList& row : m_rows) {
            for (qsizetype c = 0; c < row.size(); ++c)
                widths[static_cast<size_t>(c)] =
                    std::max(widths[static_cast<size_t>(c)], row.at(c).size());
        }
        QString out;
        for (const QStringList& row : m_rows) {
            QString line;
            for (qsizetype c = 0; c < row.size(); ++c) {
                const qsizetype width = widths[static_cast<size_t>(c)];
                if (c > 0)
                    line += QLatin1String("  ");
                line += m_aligns[static_cast<size_t>(c)] == Right ? row.at(c).rightJustified(width)
                                                                  : row.at(c).leftJustified(width);
            }
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            out += line + QLatin1Char('\n');
        }
        return out;
    }

private:
    std::vector<Align> m_aligns;
    std::vector<QStringList> m_rows;
};

// Texts of the command line alone, in its own context of the dictionary.
QString CliText(const char* source) {
    return QCoreApplication::translate("orvelocalc", source);
}

// The worded lines of the wine in the tank go before (the pK) and after (the user's agent)
// the others.
QString ExplainText(const std::vector<Explanation>& explanations, char separator,
                    const std::vector<Explanation>& before = {},
                    const std::vector<Explanation>& after = {}) {
    QString out = QLatin1Char('\n') +
                  CliText(QT_TRANSLATE_NOOP("orvelocalc", "How the numbers are made:")) +
                  QLatin1Char('\n');
    for (const auto* part : {&before, &explanations, &after}) {
        for (const Explanation& explanation : *part)
            out += ExplanationLine(explanation, separator) + QLatin1Char('\n');
    }
    return out;
}

std::string ExplainJson(const std::vector<Explanation>& explanations, char separator,
                        const std::vector<Explanation>& before = {},
                        const std::vector<Explanation>& after = {}) {
    std::string out = "  \"explain\": [";
    bool first = true;
    for (const auto* part : {&before, &explanations, &after}) {
        for (const Explanation& explanation : *part) {
            out += first ? "\n    " : ",\n    ";
            out += ExplanationJson(explanation, separator);
            first = false;
        }
    }
    return out + "\n  ]";
}

QString Number(Extended value, const char* pattern, char separator) {
    return FromCore(FormatNumber(value, pattern, separator));
}

QString PhExplanation(const So2Report& report, char separator) {
    const PhAddition& ph = *report.ph;
    const So2Entry& entry = report.entry;
    const QString pk = Number(ph.pk, PKPattern(report), separator);
    const QString mgl = Translate("mg/l");
    const QString molecular = Number(ph.molecular, "0.00", separator);
    const QString needed = Number(ph.needed, "0.00", separator);
    const QString current = Number(ph.current, "0.00", separator);
    QString out;
    out += CliText(QT_TRANSLATE_NOOP("orvelocalc", "Molecular SO₂ wanted: %1 %2 at pH %3 (pKa %4)"))
               .arg(molecular, mgl, Number(ph.ph, "0.00", separator), pk) +
           QLatin1Char('\n');
    out += PKSourceLine(report, separator) + QLatin1Char('\n');
    out +=
        CliText(QT_TRANSLATE_NOOP("orvelocalc", "Free SO₂ needed: %1 × (1 + 10^(%2 − %3)) = %4 %5"))
            .arg(molecular, Number(ph.ph, "0.00", separator), pk, needed, mgl) +
        QLatin1Char('\n');
    out += CliText(QT_TRANSLATE_NOOP("orvelocalc", "Free SO₂ already in the wine: %1 %2"))
               .arg(current, mgl) +
           QLatin1Char('\n');
    const QString addition = Number(ph.addition, "0.00", separator);
    if (ph.noneNeeded) {
        out +=
            CliText(QT_TRANSLATE_NOOP("orvelocalc",
                                      "No addition needed: the wine already holds the free SO₂ "
                                      "needed. The table is for the entry's lowest target, %1 %2."))
                .arg(FromCore(entry.text), mgl) +
            QLatin1Char('\n');
    } else if (ph.capped) {
        out +=
            CliText(QT_TRANSLATE_NOOP("orvelocalc",
                                      "Addition: %1 − %2 = %3 %4, rounded up to %5 %4; more than "
                                      "the entry takes, so capped at %6 %4."))
                .arg(needed, current, addition, mgl,
                     FromCore(FormatGeneral(ph.roundedUp, separator)), FromCore(entry.text)) +
            QLatin1Char('\n');
    } else {
        out += CliText(QT_TRANSLATE_NOOP("orvelocalc",
                                         "Addition: %1 − %2 = %3 %4, rounded up to %5 %4."))
                   .arg(needed, current, addition, mgl, FromCore(entry.text)) +
               QLatin1Char('\n');
    }
    return out + QLatin1Char('\n');
}

// The corrected reading, and where the converter cannot take it, that the results are for the
// nearer end of its range.
QString CorrectedLines(const MustReport& report, char separator) {
    const EntryScale& scale = AnyEntryScale(report.scale);
    const QString calibration = FromCore(FormatGeneral(report.calibratedCelsius, separator));
    QString out =
        CliText(QT_TRANSLATE_NOOP("orvelocalc", "At %1 °C by the table for sugar solutions: %2"))
            .arg(calibration, FromCore(report.correction->shown)) +
        QLatin1Char('\n');
    if (report.correctedOutsideRange) {
        out += CliText(QT_TRANSLATE_NOOP("orvelocalc",
                                         "The converter takes %1 to %2 only, so the results "
                                         "below are for %3, not for the corrected reading."))
                   .arg(FromCore(FormatNumber(scale.lowest, scale.entryFormat, separator)),
                        FromCore(FormatNumber(scale.highest, scale.entryFormat, separator)),
                        FromCore(report.entry.text)) +
               QLatin1Char('\n');
    }
    return out;
}

} // namespace

std::string So2Text(const So2Report& report, char decimalSeparator, bool explain) {
    QString out = Translate("Dosage of SO2") + QLatin1Char('\n');
    if (report.ph)
        out += QLatin1Char('\n') + PhExplanation(report, decimalSeparator);
    out += Translate("to get free SO2") + QLatin1String(": ") + FromCore(report.entry.text) +
           QLatin1Char(' ') + Translate("mg/l") + QLatin1Char('\n');
    if (!report.given.empty())
        out += CliText(QT_TRANSLATE_NOOP("orvelocalc", "The target %1 mg/l is outside %2 to %3 "
                                                       "mg/l; the table is for %4 mg/l."))
                   .arg(FromCore(report.given),
                        FromCore(FormatGeneral(DosageLowest, decimalSeparator)),
                        FromCore(FormatGeneral(DosageHighest, decimalSeparator)),
                        FromCore(report.entry.text)) +
               QLatin1Char('\n');
    out += QLatin1Char('\n');

    const bool batch = report.litres.has_value();
    const QString batchHeading =
        batch ? FromCore(FormatGeneral(*report.litres, decimalSeparator)) + QLatin1String(" l")
              : QString();
    std::vector<Table::Align> aligns{Table::Left, Table::Right};
    QStringList heading{Translate("Agent"), Translate("dosage per 100l")};
    if (batch) {
        aligns.push_back(Table::Right);
        heading << batchHeading;
    }
    aligns.push_back(Table::Right);
    heading << Translate("volume dosage per 100l");
    if (batch) {
        aligns.push_back(Table::Right);
        heading << batchHeading;
    }
    aligns.push_back(Table::Right);
    aligns.push_back(Table::Left);
    heading << Translate("add") << QString();

    Table table(aligns);
    table.AddRow(heading);
    for (const So2Row& row : report.rows) {
        QStringList cells{Translate(row.agent), FromCore(row.mass)};
        if (batch)
            cells << FromCore(row.batchMass);
        cells << FromCore(row.volume);
        if (batch)
            cells << (row.liquid ? FromCore(row.batchVolume) : FromCore(row.volume));
        cells << FromCore(row.cation) << Translate(row.cationName);
        table.AddRow(cells);
    }
    out += table.Render();
    if (report.userAgent)
        out += QLatin1Char('\n') + UserAgentText(report, decimalSeparator);
    if (explain)
        out +=
            ExplainText(report.explain, decimalSeparator, ExplainTankPK(report, decimalSeparator),
                        ExplainTankAgent(report, decimalSeparator));
    return out.toStdString();
}

std::string So2Json(const So2Report& report, char decimalSeparator, bool explain) {
    std::string out = "{\n";
    if (report.ph) {
        const PhAddition& ph = *report.ph;
        out += "  \"ph\": " + JsonNumber(ph.ph) + ",\n";
        out += "  \"molecular\": " + JsonNumber(ph.molecular) + ",\n";
        out += "  \"current\": " + JsonNumber(ph.current) + ",\n";
        out += PKJson(report);
        out += "  \"needed\": " + JsonNumber(ph.needed) + ",\n";
    }
    out += "  \"target\": " + JsonString(report.entry.text) + ",\n";
    if (!report.given.empty())
        out += "  \"given\": " + JsonString(report.given) + ",\n";
    out += "  \"rows\": [\n";
    for (size_t i = 0; i < report.rows.size(); ++i) {
        const So2Row& row = report.rows[i];
        out += "    {\"agent\": " + JsonString(Translate(row.agent).toStdString());
        out += ", \"mass\": " + JsonString(row.mass);
        if (report.litres)
            out += ", \"batchMass\": " + JsonString(row.batchMass);
        out += ", \"volume\": " + JsonString(row.volume);
        if (report.litres && row.liquid)
            out += ", \"batchVolume\": " + JsonString(row.batchVolume);
        out += ", \"cation\": " + JsonString(row.cation);
        out += ", \"cationName\": " + JsonString(Translate(row.cationName).toStdString());
        out += i + 1 < report.rows.size() ? "},\n" : "}\n";
    }
    out += "  ]";
    if (report.userAgent)
        out += ",\n" + UserAgentJson(report, decimalSeparator);
    if (explain)
        out += ",\n" + ExplainJson(report.explain, decimalSeparator,
                                   ExplainTankPK(report, decimalSeparator),
                                   ExplainTankAgent(report, decimalSeparator));
    out += "\n}\n";
    return out;
}

std::string MustText(const MustReport& report, char decimalSeparator, bool explain) {
    const EntryScale& scale = AnyEntryScale(report.scale);
    QString out = Translate("Sugar and alcohol") + QLatin1Char('\n');
    if (report.correction) {
        out += CliText(QT_TRANSLATE_NOOP("orvelocalc",
                                         "Read at %1 °C on a hydrometer calibrated at %2 °C: %3"))
                   .arg(FromCore(FormatGeneral(report.readCelsius, decimalSeparator)),
                        FromCore(FormatGeneral(report.calibratedCelsius, decimalSeparator)),
                        FromCore(report.reading)) +
               QLatin1Char('\n') + CorrectedLines(report, decimalSeparator);
    }
    out += Translate(scale.item) + QLatin1String(": ") + FromCore(report.entry.text) +
           QLatin1Char('\n');
    if (!report.given.empty())
        out += CliText(QT_TRANSLATE_NOOP("orvelocalc", "The must weight %1 is outside %2 to %3 on "
                                                       "this scale; the results are for %4."))
                   .arg(FromCore(report.given),
                        FromCore(FormatNumber(scale.lowest, scale.entryFormat, decimalSeparator)),
                        FromCore(FormatNumber(scale.highest, scale.entryFormat, decimalSeparator)),
                        FromCore(report.entry.text)) +
               QLatin1Char('\n');
    out += QLatin1Char('\n');
    Table table({Table::Left, Table::Left});
    table.AddRow({Translate("Scale"), Translate("Result *")});
    const auto& results = SugarResults();
    for (size_t i = 0; i < results.size(); ++i)
        table.AddRow({Translate(results[i].label), FromCore(report.results[i])});
    // The reference temperatures of the gravity shown: a corrected reading is a gravity at the
    // hydrometer's calibration temperature, which need not be 20 °C.
    const QString reference = FromCore(FormatGeneral(report.gravityCelsius, decimalSeparator));
    table.AddRow(
        {CliText(QT_TRANSLATE_NOOP("orvelocalc", "Specific gravity (%1/%1 °C)")).arg(reference),
         FromCore(report.gravity)});
    out += table.Render();
    out += QLatin1Char('\n') + Translate("* - values are calculated for grapes must at 20°C") +
           QLatin1Char('\n');
    if (explain)
        out += ExplainText(report.explain, decimalSeparator);
    return out.toStdString();
}

std::string MustJson(const MustReport& report, char decimalSeparator, bool explain) {
    const EntryScale& scale = AnyEntryScale(report.scale);
    std::string out = "{\n";
    out += "  \"scale\": " + JsonString(scale.keyword) + ",\n";
    if (report.correction) {
        out += "  \"reading\": " + JsonString(report.reading) + ",\n";
        out += "  \"temp\": " + JsonNumber(report.readCelsius) + ",\n";
        out += "  \"calibrated\": " + JsonNumber(report.calibratedCelsius) + ",\n";
        out += "  \"corrected\": " + JsonString(report.correction->shown) + ",\n";
        out += std::string("  \"correctedInRange\": ") +
               (report.correctedOutsideRange ? "false" : "true") + ",\n";
    }
    out += "  \"entry\": " + JsonString(report.entry.text) + ",\n";
    if (!report.given.empty())
        out += "  \"given\": " + JsonString(report.given) + ",\n";
    out += "  \"results\": {";
    const auto& results = SugarResults();
    for (size_t i = 0; i < results.size(); ++i) {
        out += i == 0 ? "\n    " : ",\n    ";
        out += JsonString(results[i].keyword) + ": " + JsonString(report.results[i]);
    }
    out += ",\n    \"sg\": " + JsonString(report.gravity);
    out += "\n  }";
    if (explain)
        out += ",\n" + ExplainJson(report.explain, decimalSeparator);
    out += "\n}\n";
    return out;
}

} // namespace orvelo::cli

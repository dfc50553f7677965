#include "cli/tankreport.h"

#include "cli/json.h"
#include "core/explain.h"
#include "core/explaintank.h"
#include "core/molecularso2.h"
#include "core/numbertext.h"
#include "text/coretext.h"
#include "text/dictionary.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace orvelo::cli {

namespace {

QString Tr(const char* source) {
    return QCoreApplication::translate("orvelocalc", source);
}

QString Number(Extended value, const char* pattern, char separator) {
    return FromCore(FormatNumber(value, pattern, separator));
}

QString General(Extended value, char separator) {
    return FromCore(FormatGeneral(value, separator));
}

bool Potassium(const UserAgent& agent) {
    return agent.salt == CampdenSalt::Potassium;
}

// The table starts at 20 °C and no published table for wine goes colder, so a colder wine is
// taken at 20 °C. Water's dissociation data (Goldberg and Parker, 1985) put the pK about 0.1
// lower at 10 °C; free SO2 goes with 10^(pH − pK), so that is about a quarter more.
QString ColdWineLine(const PKChoice& pk, char separator) {
    if (pk.wineCelsius < PKLowestCelsius)
        return Tr(QT_TRANSLATE_NOOP("orvelocalc",
                                    "The wine at %1 °C is taken at 20 °C, where the OIV table "
                                    "starts; no published table for wine goes colder. In the cold "
                                    "the pK is lower (Goldberg and Parker, 1985, for water), so a "
                                    "colder wine needs more free SO₂ than shown: about an eighth "
                                    "more at 15 °C, about a quarter more at 10 °C."))
            .arg(FromCore(FormatGeneral(pk.wineCelsius, separator)));
    if (pk.celsius == PKLowestCelsius)
        return Tr(QT_TRANSLATE_NOOP("orvelocalc",
                                    "The OIV table starts at 20 °C; for a colder wine the pK is "
                                    "lower (Goldberg and Parker, 1985, for water), so it needs "
                                    "more free SO₂ than shown: about an eighth more at 15 °C, "
                                    "about a quarter more at 10 °C."));
    return QString();
}

// Half tablets that miss the addition, and the finer way; each sentence filled on its own.
QString TabletsMissText(const ReportNote& note, char separator) {
    const auto shown = [&](size_t i, const char* pattern) {
        return Number(note.values[i], pattern, separator);
    };
    QString out =
        Tr(QT_TRANSLATE_NOOP("orvelocalc", "half tablets miss: with the tablets rounded to %1 the "
                                           "wine reaches %2 mg/l of free SO₂, not %3 mg/l"))
            .arg(General(note.values[0], separator), shown(1, "0.0"), shown(2, "0.0")) +
        QLatin1Char('\n');
    if (note.values[3] > 0)
        out += Tr(QT_TRANSLATE_NOOP("orvelocalc",
                                    "instead: add whole tablets: %1; dissolve one more in %2 ml "
                                    "of water and add %3 ml of it; the wine then reaches %4 mg/l"))
                   .arg(General(note.values[3], separator), shown(4, "0"), shown(5, "0.0"),
                        shown(6, "0.0"));
    else
        out += Tr(QT_TRANSLATE_NOOP("orvelocalc",
                                    "instead: dissolve one tablet in %1 ml of water and add %2 ml "
                                    "of it; the wine then reaches %3 mg/l"))
                   .arg(shown(4, "0"), shown(5, "0.0"), shown(6, "0.0"));
    return out + QLatin1Char('\n');
}

} // namespace

const char* PKPattern(const So2Report& report) {
    return report.pk.fromTable ? "0.000" : "0.00";
}

QString PKSourceLine(const So2Report& report, char decimalSeparator) {
    const QString pk = Number(report.ph->pk, PKPattern(report), decimalSeparator);
    if (!report.pk.fromTable)
        return Tr(QT_TRANSLATE_NOOP("orvelocalc",
                                    "pK %1: the usual figure for wine, whatever its alcohol and "
                                    "temperature (with --alcohol it comes from the OIV table)"))
            .arg(pk);
    QString line = Tr(QT_TRANSLATE_NOOP("orvelocalc", "pK %1: from the OIV table (method "
                                                      "OIV-MA-AS323-04C, Table 1) for %2 %vol of "
                                                      "alcohol at %3 °C"))
                       .arg(pk, FromCore(FormatGeneral(report.pk.alcohol, decimalSeparator)),
                            FromCore(FormatGeneral(report.pk.celsius, decimalSeparator)));
    const QString cold = ColdWineLine(report.pk, decimalSeparator);
    if (!cold.isEmpty())
        line += QLatin1Char('\n') + cold;
    return line;
}

std::vector<Explanation> ExplainTankPK(const So2Report& report, char separator) {
    if (!report.ph || !report.pk.fromTable)
        return {};
    return ExplainPKFromTable(*report.ph, report.pk.alcohol, report.pk.celsius, separator);
}

std::vector<Explanation> ExplainTankAgent(const So2Report& report, char separator) {
    if (!report.userAgent)
        return {};
    return ExplainUserAgent(*report.userAgent, separator);
}

QString UserAgentText(const So2Report& report, char separator) {
    if (!report.userAgent)
        return QString();
    const UserAgentDose& dose = *report.userAgent;
    const UserAgent& agent = dose.agent;
    const std::vector<Explanation> shown = ExplainTankAgent(report, separator);
    QString out;
    if (!agent.campden) {
        out += Tr(QT_TRANSLATE_NOOP("orvelocalc",
                                    "Your own agent: a sulphite solution of %1 % SO₂ (w/v)"))
                   .arg(General(agent.solutionPercent, separator)) +
               QLatin1Char('\n');
        out += Tr(QT_TRANSLATE_NOOP("orvelocalc", "per 100 l: %1")).arg(FromCore(shown[0].shown)) +
               QLatin1Char('\n');
        if (dose.litres)
            out += Tr(QT_TRANSLATE_NOOP("orvelocalc", "for %1 l: %2"))
                       .arg(General(*dose.litres, separator), FromCore(shown[1].shown)) +
                   QLatin1Char('\n');
        return out;
    }
    const bool potassium = Potassium(agent);
    const QString share = Number(MetabisulphiteSO2Fraction(agent.salt) * 100, "0.0", separator);
    out +=
        (potassium
             ? Tr(QT_TRANSLATE_NOOP("orvelocalc",
                                    "Your own agent: Campden tablets of %1 g, potassium "
                                    "metabisulphite (%2 % of it SO₂)"))
             : Tr(QT_TRANSLATE_NOOP("orvelocalc", "Your own agent: Campden tablets of %1 g, sodium "
                                                  "metabisulphite (%2 % of it SO₂)")))
            .arg(General(agent.tabletGrams, separator), share) +
        QLatin1Char('\n');
    out += (potassium
                ? Tr(QT_TRANSLATE_NOOP("orvelocalc", "per 100 l: %1 (tablets: %2), bringing %3 of "
                                                     "potassium"))
                : Tr(QT_TRANSLATE_NOOP("orvelocalc", "per 100 l: %1 (tablets: %2), bringing %3 of "
                                                     "sodium")))
               .arg(FromCore(shown[0].shown), FromCore(shown[1].shown), FromCore(shown[2].shown)) +
           QLatin1Char('\n');
    if (dose.litres) {
        const QString text =
            potassium ? Tr(QT_TRANSLATE_NOOP("orvelocalc",
                                             "for %1 l: tablets to add %2 (exactly %3, taken to "
                                             "the nearest half); they give %4 of free SO₂ and "
                                             "bring %5 of potassium"))
                      : Tr(QT_TRANSLATE_NOOP("orvelocalc",
                                             "for %1 l: tablets to add %2 (exactly %3, taken to "
                                             "the nearest half); they give %4 of free SO₂ and "
                                             "bring %5 of sodium"));
        out += Fill(text, {General(*dose.litres, separator), FromCore(shown[4].shown),
                           FromCore(shown[3].shown), FromCore(shown[5].shown),
                           FromCore(shown[6].shown)}) +
               QLatin1Char('\n');
    }
    for (const ReportNote& note : report.notes) {
        if (note.key == NoteKey::TabletsMissTarget)
            out += TabletsMissText(note, separator);
    }
    return out;
}

std::string PKJson(const So2Report& report) {
    std::string out;
    if (report.pk.fromTable) {
        out += "  \"alcohol\": " + JsonNumber(report.pk.alcohol) + ",\n";
        out += "  \"temp\": " + JsonNumber(report.pk.celsius) + ",\n";
        if (report.pk.wineCelsius < PKLowestCelsius)
            out += "  \"wineTemp\": " + JsonNumber(report.pk.wineCelsius) + ",\n";
    }
    out += "  \"pK\": " + JsonNumber(report.ph->pk) + ",\n";
    out += "  \"pKSource\": " +
           JsonString(report.pk.fromTable ? "OIV-MA-AS323-04C Table 1" : "fixed") + ",\n";
    return out;
}

std::string UserAgentJson(const So2Report& report, char separator) {
    if (!report.userAgent)
        return std::string();
    const UserAgentDose& dose = *report.userAgent;
    const UserAgent& agent = dose.agent;
    const std::vector<Explanation> shown = ExplainTankAgent(report, separator);
    std::string out = "  \"agent\": {";
    if (!agent.campden) {
        out += "\"kind\": \"solution\", \"percent\": " + JsonNumber(agent.solutionPercent);
        out += ", \"per100l\": {\"volume\": " + JsonString(shown[0].shown) + "}";
        if (dose.litres)
            out += ", \"batch\": {\"litres\": " + JsonNumber(*dose.litres) +
                   ", \"volume\": " + JsonString(shown[1].shown) + "}";
        return out + "}";
    }
    out += "\"kind\": \"campden\", \"salt\": ";
    out += JsonString(Potassium(agent) ? "potassium" : "sodium");
    out += ", \"tablet\": " + JsonNumber(agent.tabletGrams);
    out += ", \"so2Share\": " + JsonNumber(MetabisulphiteSO2Fraction(agent.salt));
    out += ", \"per100l\": {\"mass\": " + JsonString(shown[0].shown) +
           ", \"tablets\": " + JsonString(shown[1].shown) +
           ", \"cation\": " + JsonString(shown[2].shown) + "}";
    if (dose.litres) {
        out += ", \"batch\": {\"litres\": " + JsonNumber(*dose.litres);
        out += ", \"tablets\": " + JsonString(shown[4].shown);
        out += ", \"exactTablets\": " + JsonNumber(dose.batchTabletsExact);
        out += ", \"freeSO2\": " + JsonString(shown[5].shown);
        out += ", \"cation\": " + JsonString(shown[6].shown) + "}";
    }
    return out + "}";
}

} // namespace orvelo::cli

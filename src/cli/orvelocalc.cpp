#include "cli/orvelocalc.h"

#include "cli/bookcommand.h"
#include "cli/calculation.h"
#include "cli/cellarcommands.h"
#include "cli/fermentationarguments.h"
#include "cli/report.h"
#include "cli/winecommands.h"
#include "core/numbertext.h"
#include "shell/console.h"
#include "shell/systemlanguage.h"
#include "text/dictionary.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <exception>
#include <optional>

#ifndef ORVELO_VERSION
#error "ORVELO_VERSION must be defined by the build"
#endif

namespace orvelo::cli {

namespace {

const char* const ProgramName = "orvelocalc";

// One line on stderr, in the installed language.
std::string ErrorLine(QString message) {
    if (message.isEmpty() || !message.endsWith(QLatin1Char('.')))
        message += QLatin1Char('.');
    const QString help = QCoreApplication::translate("orvelocalc", "Try '%1 --help'.")
                             .arg(QLatin1String(ProgramName));
    return std::string(ProgramName) + ": " + message.toStdString() + " " + help.toStdString() +
           "\n";
}

// The language the line asks for, or the system's: for a message about a line that could not
// be read as a whole.
QString LanguageOf(const QStringList& arguments, const Defaults& defaults) {
    QString language = defaults.language;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        QString value;
        if (argument.startsWith(QLatin1String("--lang=")))
            value = argument.mid(7);
        else if (argument == QLatin1String("--lang") && i + 1 < arguments.size())
            value = arguments.at(i + 1);
        if (value == QLatin1String("en") || value == QLatin1String("pl"))
            language = value;
    }
    return language;
}

std::string Output(const Request& request) {
    if (request.command == Command::So2) {
        const So2Report report = ComputeSo2(request);
        return request.json ? So2Json(report, request.decimalSeparator, request.explain)
                            : So2Text(report, request.decimalSeparator, request.explain);
    }
    const MustReport report = ComputeMust(request);
    return request.json ? MustJson(report, request.decimalSeparator, request.explain)
                        : MustText(report, request.decimalSeparator, request.explain);
}

// Everything the request prints: stdout's text, and warnings for stderr.
void Print(const Request& request, Outcome& outcome) {
    if (request.command == Command::Abv || request.command == Command::Refractometer ||
        request.command == Command::Sugar) {
        const WineReport report = ComputeWine(request);
        outcome.out = request.json ? WineJson(report, request.explain)
                                   : WineText(report, request.decimalSeparator, request.explain);
        for (const std::string& warning : report.warnings)
            outcome.err += std::string(ProgramName) + ": " + WarningWord() + ": " + warning + "\n";
        return;
    }
    outcome.out = Output(request);
}

} // namespace

namespace {

// The GNU layout of the usage lines, which help2man turns into the manual page's synopsis, and
// what each command does.
const char* const UsageCommands = R"(Usage: orvelocalc so2 TARGET [--volume LITRES] [OPTIONS]
  or:  orvelocalc so2 --ph PH [--molecular M] [--current FREE] [--alcohol %VOL [--temp CELSIUS]]
                     [--volume LITRES] [OPTIONS]
  or:  orvelocalc must SCALE VALUE [--temp CELSIUS [--calibrated CELSIUS]] [OPTIONS]
  or:  orvelocalc abv OG FG [--scale SCALE] [--temp CELSIUS [--calibrated CELSIUS]] [OPTIONS]
  or:  orvelocalc refractometer ORIGINAL_BRIX CURRENT_BRIX [--factor F] [OPTIONS]
  or:  orvelocalc sugar --volume LITRES --from SCALE VALUE (--to SCALE VALUE | --to-alcohol %VOL)
                     [--temp CELSIUS [--calibrated CELSIUS]] [OPTIONS]
  or:  orvelocalc acid convert VALUE [--from tartaric|sulfuric|malic|citric|meq] [OPTIONS]
  or:  orvelocalc acid raise --volume LITRES --ta NOW --to WANTED
                     [--with tartaric|malic|citric|lactic] [OPTIONS]
  or:  orvelocalc acid lower --volume LITRES --ta NOW --to WANTED --with khco3|caco3 [OPTIONS]
  or:  orvelocalc blend --volume LITRES --a VALUE --b VALUE --to VALUE
                     --quantity alcohol|acid|brix [OPTIONS]
  or:  orvelocalc fortify --volume LITRES --wine %VOL --spirit %VOL --to %VOL [OPTIONS]
  or:  orvelocalc dilute --volume LITRES --from SCALE VALUE --to SCALE VALUE [OPTIONS]
  or:  orvelocalc nutrient --volume LITRES --yan NOW --to WANTED [OPTIONS]
  or:  orvelocalc book COMMAND ... [--book FILE]   (the cellar book: orvelocalc book --help)
  or:  orvelocalc --help | --version

so2 prints the sulphite dosage table for adding TARGET mg/l of free SO2, kept within 1 to 400
as in the program's window. With --ph it works out TARGET: the free SO2 that gives M mg/l of
molecular SO2 (default 0.8; 0.1 to 3) at pH PH (2.5 to 4.5) is M x (1 + 10^(PH - 1.81)); less
the FREE mg/l already in the wine (default 0; up to 400), rounded up to a whole mg/l, that is the
addition.
1.81 is the usual pK of SO2 for wine; with --alcohol the pK comes instead from the OIV table
(method OIV-MA-AS323-04C, Table 1) for %VOL of alcohol (0 to 15) at --temp CELSIUS (0 to 40,
default 20), read between its entries. The table starts at 20 °C: a colder wine is taken at
20 °C, and the report says what that means (in the cold the pK is lower, so a colder wine
needs more free SO2 than shown). The report names the pK it used.

--campden or --solution adds your own agent under the table: Campden tablets of GRAMS each
(potassium metabisulphite, or sodium with :na), or a solution of PERCENT g of SO2 in 100 ml.
With --volume it gives the tablets to the nearest half, with the free SO2 they really give,
or the millilitres for the batch.

must prints a grape must of VALUE on SCALE (brix, cnm, oe, kmw, blg, or sg for the specific
gravity at 20 °C / 20 °C), kept within the scale's range (sg 1.040 to 1.150), on every scale
with its potential alcohol and specific gravity, at 20 °C.

--temp corrects a hydrometer reading taken at CELSIUS (10 to 35) in a must of 0 to 35 °Brix
to the temperature the hydrometer is calibrated for (--calibrated, 10 to 35, default 20), by
the published corrections for sugar solutions (NBS Circular C440, Table 110), read straight-line
between the table's rows and columns. Every scale takes it: the others than brix and blg go to
Brix by the converter's formulas and back. A hydrometer calibrated at another temperature (15
or 15.56 °C) gets the table's correction at CELSIUS less the one at its own temperature, which
takes its glass to expand as the table's hydrometers do. The corrected reading is shown and
used; where it lies outside the scale's range the report says so before the results. The table
is for must, not for wine: alcohol expands otherwise. With --explain, what the density of water
alone would make of the reading is shown beside it.

abv prints the alcohol of a wine from its original and final gravity (FG may be below 1.000;
with --scale, both readings on another scale, converted as must does), by the table of
factors by gravity lost of HM Revenue & Customs (Excise Notice 226). --explain adds the common
(OG - FG) x 131.25 and why the two differ. --temp and --calibrated correct OG as must does; FG
is used as read, since the table for sugar solutions does not hold for wine.

refractometer prints the specific gravity and the alcohol of a fermenting must from its
refractometer readings in °Brix before fermentation and now (0 to 35), by S. Terrill's cubic
fit; each reading is first divided by F (0.8 to 1.2; default 1.00 for grape must, brewers
use 1.04). Readings unlike those the fit was made on (twelve beers: OG 1.036 to 1.106, FG 1.007
to 1.022, 73 to 91 % fermented) get a warning on stderr, and the gravity by P. Novotný's
quadratic fit (2017) is shown beside Terrill's, with how far apart the two are.

sugar prints the kilograms of sugar (sucrose) that take LITRES of must from VALUE on SCALE to
the must weight or the potential alcohol wanted, the volume after the sugar dissolves and the
must weight reached, by weighing the must's sugar before and after; --explain adds the rule of
thumb of 17 g/l for each 1 % of alcohol. --temp and --calibrated correct the --from reading as
must does.

acid convert prints a titratable acidity of VALUE g/l as tartaric acid (or as --from says, or
in meq/l) in every unit, through the acids' equivalent weights. acid raise prints the grams of
acid that take LITRES of wine from NOW to WANTED g/l as tartaric acid (tartaric unless --with
says otherwise); acid lower the grams of potassium bicarbonate (0.9 g/l for each 1 g/l) or
calcium carbonate (0.7 g/l) that lower it, with the reaction's own figures under --explain.
A note says when a request passes a published limit.

blend prints how much of wine B at --b to add to LITRES of wine A at --a to reach --to, and the
whole: alcohol (%vol) and acid (g/l) by volume, must weight (°Brix) by mass through the
converter's gravity. fortify prints the spirit that takes LITRES of wine to --to %vol; the
volumes are taken to add up, and a note says by how much alcohol and water shrink. dilute
prints the water that takes LITRES of must from one must weight down to another, by the
sugar's mass (--explain shows the shortcut Brix x V1 / V2 beside it). nutrient prints the
grams of diammonium phosphate (21.2 % nitrogen) that raise LITRES of must from NOW to WANTED
mg/l of yeast-assimilable nitrogen.

)";

const char* const UsageOptions = R"(Options:
  --volume LITRES   also show the amounts for a batch of LITRES litres (so2); the must's
                    or the wine's volume (sugar and the cellar commands); 0.1 to 10000
  --scale SCALE     the scale of abv's readings (default sg)
  --factor F        the refractometer's correction factor (default 1.00, for grape must)
  --from SCALE VALUE
                    the must weight now (sugar)
  --to SCALE VALUE  the must weight wanted (sugar)
  --to-alcohol %VOL the potential alcohol wanted (sugar)
  --ta NOW          the acidity now, g/l as tartaric acid (acid raise, acid lower)
  --to VALUE        the figure wanted (acid raise and lower, blend, fortify, nutrient); a
                    SCALE and a VALUE for dilute
  --from WORD       the unit of acid convert's VALUE (tartaric, sulfuric, malic, citric or
                    meq); a SCALE and a VALUE, the must weight now, for dilute
  --with WORD       the acid to add (tartaric, malic, citric, lactic) or the carbonate
                    (khco3, caco3)
  --a VALUE, --b VALUE
                    wine A's and wine B's figure (blend)
  --quantity WORD   what blend mixes to: alcohol (%vol), acid (g/l) or brix (°Brix)
  --wine %VOL, --spirit %VOL
                    the alcohol of the wine and of the spirit (fortify)
  --yan NOW         the yeast-assimilable nitrogen measured, mg/l (nutrient)
  --alcohol %VOL    the wine's alcohol, for the pK of SO2 from the OIV table (with --ph)
  --temp CELSIUS    so2 with --alcohol: the wine's temperature (default 20); must, abv's OG
                    and sugar's --from: the temperature of a hydrometer reading (10 to 35)
  --campden GRAMS[:k|:na]
                    Campden tablets of GRAMS each, potassium (k, default) or sodium (na)
  --solution PERCENT
                    a sulphite solution of PERCENT g of SO2 in 100 ml (w/v)
  --explain         after the table, show how each number is made, with the values that go in
  --calibrated CELSIUS
                    the hydrometer's calibration temperature (10 to 35, default 20)
  --json            print one JSON object instead of a table
  --lang en|pl      language of names and headings (default: the system language)
  --decimal-comma   numbers with a decimal comma (default: as the system locale)
  --decimal-point   numbers with a decimal point
  -h, --help        print this help
  --version         print the version

Every number is written with the decimal separator in use (the system locale's, or as
--decimal-comma or --decimal-point says; not both) or with '.', which no locale here puts
between thousands; numbers are printed with the separator in use. TARGET takes digits only, as
the window's entry does, and not an empty one. Each option is given once; an option given twice
is bad input.

)";

const char* const UsageExamples = R"(Examples:
  orvelocalc so2 30 --explain              # how each amount is worked out, step by step
  orvelocalc must sg 1.083 --json          # a specific gravity on every scale
  orvelocalc must oe 80 --temp 28          # an Oechsle hydrometer read at 28 °C
  orvelocalc must brix 22 --temp 15 --calibrated 15.56
                                           # a 60 °F Brix hydrometer read at 15 °C
  orvelocalc abv 1.090 0.995               # a dry wine's alcohol from two gravities
  orvelocalc abv 1.0925 1.000 --temp 14    # the OG read at 14 °C
  orvelocalc refractometer 12.9 6.4 --factor 1.04   # gravity and alcohol while fermenting
  orvelocalc sugar --volume 100 --from brix 18 --to brix 22   # sugar for 100 l of must
  orvelocalc sugar --volume 23 --from brix 20 --to brix 24 --temp 14
                                           # the must read at 14 °C
  orvelocalc so2 --ph 3.4 --alcohol 12.5   # the pK for 12.5 %vol at 20 °C
  orvelocalc so2 --ph 3.4 --alcohol 12.5 --temp 25
                                           # the same wine at 25 °C
  orvelocalc so2 30 --campden 0.44 --volume 23
                                           # Campden tablets of 0.44 g for 23 litres
  orvelocalc so2 30 --solution 8 --volume 23
                                           # millilitres of an 8 % solution for 23 litres
  orvelocalc acid convert 3.5              # 3.5 g/l as tartaric acid in every unit
  orvelocalc acid raise --volume 100 --ta 5 --to 6.5 --with malic
                                           # malic acid for 100 litres
  orvelocalc acid lower --volume 23 --ta 9 --to 7 --with khco3
                                           # potassium bicarbonate for 23 litres
  orvelocalc blend --volume 6 --a 6.2 --b 7 --to 6.5 --quantity acid
                                           # litres of a wine of TA 7 to add
  orvelocalc fortify --volume 39 --wine 10 --spirit 90 --to 25
                                           # spirit for 39 litres of wine
  orvelocalc dilute --volume 100 --from brix 26 --to brix 23
                                           # water for 100 litres of must
  orvelocalc nutrient --volume 23 --yan 120 --to 250
                                           # diammonium phosphate for 23 litres

Exit status: 0 on success, 2 on bad input.
)";

// The options every command takes may come before `book` as before any other command; the book
// reads them after its own words, so they are moved there. None when the run is not the book's.
std::optional<QStringList> BookWords(const QStringList& arguments) {
    static const QStringList withValue{QStringLiteral("--lang"), QStringLiteral("--book")};
    static const QStringList alone{QStringLiteral("--json"), QStringLiteral("--decimal-comma"),
                                   QStringLiteral("--decimal-point")};
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("book"))
            return arguments.mid(i + 1) + arguments.mid(0, i);
        if (withValue.contains(argument))
            ++i;
        else if (!alone.contains(argument) &&
                 !withValue.contains(argument.section(QLatin1Char('='), 0, 0)))
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::string Usage() {
    return std::string(UsageCommands) + UsageOptions + UsageExamples;
}

Outcome Run(const QStringList& arguments, const Defaults& defaults) {
    Outcome outcome;
    try {
        if (const std::optional<QStringList> book = BookWords(arguments))
            return RunBook(*book, defaults);
        if (IsCellarCommand(CommandWord(arguments)) && !AsksForHelpOrVersion(arguments)) {
            const CellarRequest cellar = ParseCellarArguments(arguments, defaults);
            InstallLanguage(cellar.language);
            outcome.out = CellarOutput(cellar);
            return outcome;
        }
        const Request request = ParseArguments(arguments, defaults);
        if (request.command == Command::Help) {
            outcome.out = Usage();
            return outcome;
        }
        if (request.command == Command::Version) {
            outcome.out = std::string(ProgramName) + " " + ORVELO_VERSION + "\n";
            return outcome;
        }
        InstallLanguage(request.language);
        Print(request, outcome);
    } catch (const BadInput& error) {
        InstallLanguage(LanguageOf(arguments, defaults));
        outcome = {ExitBadInput, {}, ErrorLine(error.message())};
    } catch (const ConversionError& error) {
        // Thrown once the language is installed: the message is in it.
        outcome = {
            ExitBadInput, {}, ErrorLine(NotANumberMessage(QString::fromStdString(error.text())))};
    } catch (const std::exception& error) {
        InstallLanguage(LanguageOf(arguments, defaults));
        outcome = {ExitInternalError,
                   {},
                   ErrorLine(QCoreApplication::translate("orvelocalc", "internal error: %1")
                                 .arg(QString::fromLocal8Bit(error.what())))};
    }
    return outcome;
}

int Main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVELO_VERSION));
    Defaults defaults = DefaultsFor(QLocale::system());
    // The same language as the window picks; on Windows that is the user's locale, not the
    // LANG variable Qt's system locale would also look at.
    defaults.language = MapLanguage(shell::LanguageIdentifier());
    const Outcome outcome = Run(QCoreApplication::arguments().mid(1), defaults);
    shell::WriteText(outcome.out, stdout);
    shell::WriteText(outcome.err, stderr);
    return outcome.status;
}

} // namespace orvelo::cli

#include "orvelocalc.h"

#include "calculation.h"
#include "console.h"
#include "dictionary.h"
#include "numbertext.h"
#include "report.h"
#include "systemlanguage.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <exception>

#ifndef ORVELO_VERSION
#error "ORVELO_VERSION must be defined by the build"
#endif

namespace orvelo::cli {

namespace {

const char* const ProgramName = "orvelocalc";

std::string ErrorLine(std::string message) {
    if (message.empty() || message.back() != '.')
        message += '.';
    return std::string(ProgramName) + ": " + message + " Try '" + ProgramName + " --help'.\n";
}

std::string Output(const Request& request) {
    if (request.command == Command::So2) {
        const So2Report report = ComputeSo2(request);
        return request.json ? So2Json(report) : So2Text(report, request.decimalSeparator);
    }
    const MustReport report = ComputeMust(request);
    return request.json ? MustJson(report) : MustText(report);
}

} // namespace

std::string Usage() {
    return R"(Usage:
  orvelocalc so2 TARGET [--volume LITRES] [OPTIONS]
  orvelocalc so2 --ph PH [--molecular M] [--current FREE] [--volume LITRES] [OPTIONS]
  orvelocalc must SCALE VALUE [OPTIONS]
  orvelocalc --help | --version

so2 prints the sulphite dosage table for adding TARGET mg/l of free SO2, kept within 1 to 400
as in the program's window. With --ph it works out TARGET: the free SO2 that gives M mg/l of
molecular SO2 (default 0.8) at pH PH (2.5 to 4.5) is M x (1 + 10^(PH - 1.81)); less the FREE
mg/l already in the wine (default 0), rounded up to a whole mg/l, that is the addition.

must prints a grape must of VALUE on SCALE (brix, cnm, oe, kmw or blg), kept within the
scale's range, on every scale with its potential alcohol, at 20 °C.

Options:
  --volume LITRES   also show the amounts for a batch of LITRES litres
  --json            print one JSON object instead of a table
  --lang en|pl      language of names and headings (default: the system language)
  --decimal-comma   numbers with a decimal comma (default: as the system locale)
  --decimal-point   numbers with a decimal point
  -h, --help        print this help
  --version         print the version

Option values take '.' or ',' as decimal separator. TARGET and VALUE are read as the window's
entries read them: TARGET digits only, VALUE with the decimal separator in use.

Exit status: 0 on success, 2 on bad input.
)";
}

Outcome Run(const QStringList& arguments, const Defaults& defaults) {
    Outcome outcome;
    try {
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
        outcome.out = Output(request);
    } catch (const BadInput& error) {
        outcome = {ExitBadInput, {}, ErrorLine(error.what())};
    } catch (const ConversionError& error) {
        outcome = {ExitBadInput, {}, ErrorLine(error.what())};
    } catch (const std::exception& error) {
        outcome = {
            ExitInternalError, {}, ErrorLine(std::string("internal error: ") + error.what())};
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

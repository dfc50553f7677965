#include "startup.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvelo::SetUpApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Orvelo, the winemakers' calculator: sulphite dosage and must weight."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screen(
        QStringLiteral("screen"),
        QStringLiteral("Open the given screen at start, for screenshots: start, so2, sugar or "
                       "about."),
        QStringLiteral("name"), QStringLiteral("start"));
    parser.addOption(screen);
    parser.process(app);

    const auto frmOrvelo = orvelo::ShowMainWindow(parser.value(screen));
    if (!frmOrvelo) {
        qWarning("Unknown screen '%s'; use start, so2, sugar or about.",
                 qPrintable(parser.value(screen)));
        return 2;
    }
    return QApplication::exec();
}

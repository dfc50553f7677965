#include "frmorvelo.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvelo"));
    QApplication::setApplicationVersion(QStringLiteral(ORVELO_VERSION));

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

    TfrmOrvelo frmOrvelo;
    if (!frmOrvelo.openScreen(parser.value(screen))) {
        qWarning("Unknown screen '%s'; use start, so2, sugar or about.",
                 qPrintable(parser.value(screen)));
        return 2;
    }
    frmOrvelo.show();
    return QApplication::exec();
}

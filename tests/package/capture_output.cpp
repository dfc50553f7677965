// Runs a program with its output going to a pipe, as a script or QProcess would start it, and
// writes what it printed on stdout into a file. A Windows program that has a window answers
// --version in a message box unless its output is redirected that way, which Wine's own start
// from a Linux shell does not do.
//
//   capture_output OUTPUT_FILE PROGRAM [ARGUMENTS...]
//
// Exits with the program's exit status, or 125 if it could not be run.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: capture_output OUTPUT_FILE PROGRAM [ARGUMENTS...]\n", stderr);
        return 125;
    }
    arguments.removeFirst();
    QFile output(arguments.takeFirst());
    const QString program = arguments.takeFirst();

    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "capture_output: %s did not run to its end: %s\n", qPrintable(program),
                     qPrintable(process.errorString()));
        process.kill();
        return 125;
    }
    if (!output.open(QIODevice::WriteOnly) || output.write(process.readAllStandardOutput()) < 0) {
        std::fprintf(stderr, "capture_output: cannot write %s\n", qPrintable(output.fileName()));
        return 125;
    }
    return process.exitCode();
}

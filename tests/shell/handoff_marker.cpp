// Stands in for the browser in the hand-off test: the system starts it for a test address
// scheme, and it writes what it was given, one argument a line, to the file named first.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    // Written beside and renamed, so the test never reads half a file.
    QFile out(arguments.at(1) + QStringLiteral(".part"));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(QString::number(arguments.size() - 2).toUtf8() + '\n');
    for (const QString& argument : arguments.mid(2))
        out.write(argument.toUtf8() + '\n');
    out.close();
    return out.rename(arguments.at(1)) ? 0 : 1;
}

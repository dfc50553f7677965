#include "shell/handoff.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include "shell/shellexecute.h"
#endif

using namespace orvelo::shell;

#ifdef Q_OS_WIN
namespace {

// What the hand-off passed to the shell, as the shell would have received it.
struct ShellCall {
    int count = 0;
    HWND owner = nullptr;
    bool verbGiven = false;
    QString verb;
    QString file;
    bool parametersGiven = false;
    bool directoryGiven = false;
    int show = -1;
};
ShellCall g_call;

QString FromWide(LPCWSTR text) {
    return text ? QString::fromWCharArray(text) : QString();
}

HINSTANCE WINAPI RecordShellExecute(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                                    LPCWSTR directory, INT show) {
    ++g_call.count;
    g_call.owner = owner;
    g_call.verbGiven = verb != nullptr;
    g_call.verb = FromWide(verb);
    g_call.file = FromWide(file);
    g_call.parametersGiven = parameters && *parameters;
    g_call.directoryGiven = directory && *directory;
    g_call.show = show;
    return reinterpret_cast<HINSTANCE>(quintptr(42)); // "success", as ShellExecuteW says it
}

} // namespace
#endif

class TestHandOff : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_opened.clear();
        SetOpener([this](const QString& address) { m_opened << address; });
    }
    void cleanup() { SetOpener({}); }

    void openUrl_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("page") << "https://brantel.example/sklep" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("key without a line") << "URLTorvex" << false;
        QTest::newRow("bare prefix") << "URL" << false;
        QTest::newRow("prefix is case-sensitive") << "urlTorvex" << true;
        QTest::newRow("prefix only at the start") << "https://x.example/URL" << true;
    }
    void openUrl() {
        QFETCH(QString, url);
        QFETCH(bool, handedOver);
        OpenURL(url);
        QCOMPARE(m_opened, handedOver ? QStringList{url} : QStringList{});
    }

    // RFC 8089 file URLs: "file://" and the absolute path; a percent sign and a "#" escaped, so
    // they stay part of the name.
    void openLocalFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("plain") << "/home/ewa/Documents/Riesling.csv"
                               << QStringList{"file:///home/ewa/Documents/Riesling.csv"};
        QTest::newRow("blank and Polish letters")
            << QString::fromUtf8("/home/ewa/Dokumenty/Wino różowe.csv")
            << QStringList{QString::fromUtf8("file:///home/ewa/Dokumenty/Wino różowe.csv")};
        QTest::newRow("percent sign")
            << "/tmp/100%malbec.csv" << QStringList{"file:///tmp/100%25malbec.csv"};
        QTest::newRow("hash") << "/tmp/No#2.csv" << QStringList{"file:///tmp/No%232.csv"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void openLocalFile() {
        QFETCH(QString, path);
        QFETCH(QStringList, opened);
        OpenLocalFile(path);
        QCOMPARE(m_opened, opened);
    }

    void mailAddress_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << "Orvelo"
                              << "Hi%0D%0Athere"
                              << "mailto:shop@brantel.example?subject=Orvelo&body=Hi%0D%0Athere";
        QTest::newRow("subject only") << "Orvelo"
                                      << ""
                                      << "mailto:shop@brantel.example?subject=Orvelo";
        QTest::newRow("body without subject") << ""
                                              << "x"
                                              << "mailto:shop@brantel.example?subject=&body=x";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "mailto:shop@brantel.example";
        QTest::newRow("nothing escaped")
            << "Orvelo"
            << "I'm using Orvelo."
            << "mailto:shop@brantel.example?subject=Orvelo&body=I'm using Orvelo.";
    }
    void mailAddress() {
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(QString, expected);
        SendMail(QStringLiteral("shop@brantel.example"), subject, body);
        QCOMPARE(m_opened, QStringList{expected});
        QCOMPARE(MailAddress(QStringLiteral("shop@brantel.example"), subject, body), expected);
    }

    void callPhone() {
        CallPhone(QStringLiteral("(+48)555010203"));
        QCOMPARE(m_opened, QStringList{QStringLiteral("tel://(+48)555010203")});
    }

#ifdef Q_OS_LINUX
    // The system opener must pass the address as one argument, never through a shell.
    void systemOpenerPassesOneUntouchedArgument_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("mail with blanks") << "mailto:a@b.example?subject=x&body=I'm here";
        QTest::newRow("shell syntax") << "https://x.example/$(touch pwned);`id`|cat \"q\"";
        QTest::newRow("telephone") << "tel://(+48)555010203";
        QTest::newRow("leading dash") << "--help";
    }
    void systemOpenerPassesOneUntouchedArgument() {
        QFETCH(QString, address);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString log = dir.filePath(QStringLiteral("args"));
        const QString fake = dir.filePath(QStringLiteral("xdg-open"));
        QFile script(fake);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '%1.tmp'\nmv '%1.tmp' '%1'\n")
                .arg(log)
                .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir.path()) + ":/usr/bin:/bin");
        const QString oldCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        SystemOpen(address);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 30000);
        QDir::setCurrent(oldCwd);
        qputenv("PATH", oldPath);

        QFile result(log);
        QVERIFY(result.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(result.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("1"));
        QCOMPARE(lines.value(1), address);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
    }

    void missingOpenerIsQuiet() {
        const QByteArray oldPath = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", QFile::encodeName(empty.path()));
        SystemOpen(QStringLiteral("https://brantel.example/"));
        qputenv("PATH", oldPath);
    }
#endif

#ifdef Q_OS_WIN
    // Each way into the shell hands over the address as built, with no owner window, the verb
    // "OPEN", no parameters, no directory and a normal window (show mode 1).
    void shellExecuteArguments_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("address");
        QTest::newRow("page") << "url"
                              << "https://brantel.example/sklep?q=kalda&x=1";
        QTest::newRow("English mail")
            << "mail"
            << "mailto:shop@brantel.example?subject=Orvelo&body=Hello,%0D%0A%20%20%20%20I'm using "
               "Orvelo.%0D%0A%0D%0Athanks";
        QTest::newRow("Polish mail") << "mail"
                                     << QString::fromUtf8(u8"mailto:shop@brantel.example?subject="
                                                          u8"Orvelo&body=Cześć,%0D%0Adzięki");
        QTest::newRow("telephone") << "phone"
                                   << "tel://(+48)555010203";
    }
    void shellExecuteArguments() {
        QFETCH(QString, how);
        QFETCH(QString, address);
        SetOpener({});
        g_call = ShellCall();
        SetShellExecute(RecordShellExecute);
        if (how == QLatin1String("url")) {
            OpenURL(address);
        } else if (how == QLatin1String("mail")) {
            const qsizetype query = address.indexOf(QLatin1Char('?'));
            const QString recipient = address.mid(7, query - 7);
            const qsizetype body = address.indexOf(QLatin1String("&body="));
            SendMail(recipient, address.mid(query + 9, body - query - 9), address.mid(body + 6));
        } else {
            CallPhone(address.mid(6));
        }
        SetShellExecute(nullptr);
        QCOMPARE(g_call.count, 1);
        QCOMPARE(g_call.owner, HWND(nullptr));
        QVERIFY(g_call.verbGiven);
        QCOMPARE(g_call.verb, QStringLiteral("OPEN"));
        QCOMPARE(g_call.file, address);
        QVERIFY(!g_call.parametersGiven);
        QVERIFY(!g_call.directoryGiven);
        QCOMPARE(g_call.show, 1);
    }

    void inertAddressesReachNoShell() {
        SetOpener({});
        g_call = ShellCall();
        SetShellExecute(RecordShellExecute);
        OpenURL(QStringLiteral("URLTorvex"));
        OpenURL(QString());
        SetShellExecute(nullptr);
        QCOMPARE(g_call.count, 0);
    }

    // The real ShellExecuteW: an address of a scheme registered to a program of ours reaches
    // that program as one argument, unchanged, with no command shell between.
    void shellStartsTheProgramRegisteredForTheScheme_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("query") << "orvelo-handoff-test://page?q=kalda&x=1";
        QTest::newRow("blanks and apostrophe") << "orvelo-handoff-test:mail?body=I'm here%0D%0A";
        QTest::newRow("command shell syntax") << "orvelo-handoff-test:x|echo pwned>pwned&&set";
    }
    void shellStartsTheProgramRegisteredForTheScheme() {
        QFETCH(QString, address);
        const QString marker = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                                        QStringLiteral("/handoff_marker.exe"));
        QVERIFY2(QFile::exists(marker), qPrintable(marker));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString log = QDir::toNativeSeparators(dir.filePath(QStringLiteral("opened")));

        // Windows reads a user's schemes from HKCU\Software\Classes; Wine only from the
        // machine's classes, HKEY_CLASSES_ROOT, which it lets anyone write.
        const QStringList keys{
            QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\orvelo-handoff-test"),
            QStringLiteral("HKEY_CLASSES_ROOT\\orvelo-handoff-test")};
        struct Unregister {
            QStringList keys;
            ~Unregister() {
                for (const QString& key : keys)
                    QSettings(key, QSettings::NativeFormat).remove(QString());
            }
        } unregister{keys};
        int registered = 0;
        for (const QString& key : keys) {
            QSettings scheme(key, QSettings::NativeFormat);
            scheme.setValue(QStringLiteral("Default"), QStringLiteral("URL:Orvelo hand-off test"));
            scheme.setValue(QStringLiteral("URL Protocol"), QString());
            scheme.setValue(
                QStringLiteral("shell/open/command/Default"),
                QStringLiteral("\"%1\" \"%2\" \"%3\"").arg(marker, log, QStringLiteral("%1")));
            scheme.sync();
            if (scheme.status() == QSettings::NoError)
                ++registered;
        }
        QVERIFY(registered > 0);

        SetOpener({});
        SystemOpen(address);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 30000);

        QFile result(log);
        QVERIFY(result.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(result.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("1"));
        QCOMPARE(lines.value(1), address);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFile::exists(QStringLiteral("pwned")));
    }
#endif

private:
    QStringList m_opened;
};

QTEST_GUILESS_MAIN(TestHandOff)
#include "tst_handoff.moc"

#include "handoff.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orvelo::shell;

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
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 10000);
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

private:
    QStringList m_opened;
};

QTEST_GUILESS_MAIN(TestHandOff)
#include "tst_handoff.moc"

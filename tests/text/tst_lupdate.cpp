// Translators update the dictionary with lupdate. A line that lupdate cannot find in the code
// is marked vanished or obsolete, and lrelease then leaves it out: the window would lose a text
// or a link. This runs lupdate as a translator would, on copies of the .ts files.

#include "text/keyedtexts.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace {

struct Message {
    QString translation;
    QString type; // "", "unfinished", "obsolete" or "vanished"
};

using Messages = QHash<QString, Message>; // by context and source text

QString MessageKey(const QString& context, const QString& source) {
    return context + QLatin1Char('\x1f') + source;
}

bool ReadTs(const QString& path, Messages& messages) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context, source;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            source.clear();
            message = {};
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A count's forms are the translation's children.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.insert(MessageKey(context, source), message);
        }
    }
    return !xml.hasError();
}

const char* const Languages[] = {"en", "pl"};

} // namespace

class TestLupdate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void everyLineSurvives_data();
    void everyLineSurvives();

    void everyKeyIsFoundInTheCode_data();
    void everyKeyIsFoundInTheCode();

    void everyTextHasALine_data();
    void everyTextHasALine();

    void oneTextOneWording_data();
    void oneTextOneWording();

private:
    QTemporaryDir m_dir;
    QHash<QString, Messages> m_before;
    QHash<QString, Messages> m_after;
};

void TestLupdate::initTestCase() {
    QVERIFY(m_dir.isValid());
    const QDir sources(QStringLiteral(ORVELO_SOURCE_DIR));
    // Includes are written from src/, as the lupdate target passes it.
    QStringList arguments{QStringLiteral("-locations"),
                          QStringLiteral("none"),
                          QStringLiteral("-I"),
                          sources.filePath(QStringLiteral("src")),
                          sources.filePath(QStringLiteral("src/text")),
                          sources.filePath(QStringLiteral("src/app")),
                          sources.filePath(QStringLiteral("src/cli")),
                          sources.filePath(QStringLiteral("src/book")),
                          QStringLiteral("-ts")};
    for (const char* code : Languages) {
        const QString name = QStringLiteral("orvelo_%1.ts").arg(QLatin1String(code));
        const QString original = sources.filePath(QStringLiteral("src/text/") + name);
        const QString copy = m_dir.filePath(name);
        QVERIFY(QFile::copy(original, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(ReadTs(original, m_before[QLatin1String(code)]));
        arguments << copy;
    }

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ORVELO_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    const QByteArray output = lupdate.readAll();
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             output.constData());

    for (const char* code : Languages) {
        const QString name = QStringLiteral("orvelo_%1.ts").arg(QLatin1String(code));
        QVERIFY(ReadTs(m_dir.filePath(name), m_after[QLatin1String(code)]));
    }
}

void TestLupdate::everyLineSurvives_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("key");
    // clang-format off
    for (const char* code : Languages) {
        const Messages& messages = m_before.value(QLatin1String(code));
        for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
            const QString source = it.key().section(QLatin1Char('\x1f'), 1);
            QTest::addRow("%s %s", code, qPrintable(source)) << QString::fromLatin1(code) << it.key();
        }
    }
    // clang-format on
}

void TestLupdate::everyLineSurvives() {
    QFETCH(QString, code);
    QFETCH(QString, key);
    const Message before = m_before.value(code).value(key);
    QVERIFY2(m_after.value(code).contains(key), "the line is gone");
    const Message after = m_after.value(code).value(key);
    QVERIFY2(after.type != QLatin1String("obsolete") && after.type != QLatin1String("vanished"),
             qPrintable(after.type));
    QCOMPARE(after.type, before.type);
    QCOMPARE(after.translation, before.translation);
}

void TestLupdate::everyKeyIsFoundInTheCode_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("key");
    for (const char* code : Languages) {
        for (const char* key : orvelo::KeyNames())
            QTest::addRow("%s %s", code, key) << QString::fromLatin1(code) << key;
    }
}

void TestLupdate::everyKeyIsFoundInTheCode() {
    // Keys without a line come back as new, empty entries: found, but still without a text.
    QFETCH(QString, code);
    QFETCH(QString, key);
    const QString context = QStringLiteral("TfrmOrvelo");
    const Messages& after = m_after.value(code);
    QVERIFY(after.contains(MessageKey(context, key)));
    const Message message = after.value(MessageKey(context, key));
    QVERIFY2(message.type.isEmpty() || message.type == QLatin1String("unfinished"),
             qPrintable(message.type));
    if (!m_before.value(code).contains(MessageKey(context, key)))
        QVERIFY(message.translation.isEmpty());
}

void TestLupdate::everyTextHasALine_data() {
    QTest::addColumn<QString>("code");
    for (const char* code : Languages)
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestLupdate::everyTextHasALine() {
    // A text the code translates but the dictionary lacks shows in English to a Polish user
    // and is missing from what translators are given. Keys are checked above.
    QFETCH(QString, code);
    const Messages& before = m_before.value(code);
    const Messages& after = m_after.value(code);
    const std::vector<const char*> keys = orvelo::KeyNames();
    const auto isKey = [&keys](const QString& source) {
        return std::any_of(keys.begin(), keys.end(),
                           [&source](const char* key) { return source == QLatin1String(key); });
    };
    QStringList missing;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const QString source = it.key().section(QLatin1Char('\x1f'), 1);
        if (!before.contains(it.key()) && !isKey(source))
            missing << QString(it.key()).replace(QLatin1Char('\x1f'), QLatin1String(": "));
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

void TestLupdate::oneTextOneWording_data() {
    QTest::addColumn<QString>("code");
    for (const char* code : Languages)
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestLupdate::oneTextOneWording() {
    // The window and orvelocalc translate in contexts of their own; a text both show is one
    // answer and must read the same in each. Keys stand for a text rather than being one; the
    // workings share one context already.
    QFETCH(QString, code);
    const QStringList frontEnds{QStringLiteral("TfrmOrvelo"), QStringLiteral("orvelocalc"),
                                QStringLiteral("book")};
    const std::vector<const char*> keys = orvelo::KeyNames();
    QHash<QString, QHash<QString, QString>> wordings; // by source text, then context
    const Messages& messages = m_before.value(code);
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        const QString source = it.key().section(QLatin1Char('\x1f'), 1);
        const bool isKey = std::any_of(keys.begin(), keys.end(), [&source](const char* key) {
            return source == QLatin1String(key);
        });
        const QString context = it.key().section(QLatin1Char('\x1f'), 0, 0);
        if (!isKey && frontEnds.contains(context))
            wordings[source].insert(context, it.value().translation);
    }
    QStringList differing;
    for (auto it = wordings.cbegin(); it != wordings.cend(); ++it) {
        QStringList seen;
        for (auto wording = it.value().cbegin(); wording != it.value().cend(); ++wording)
            seen << wording.key() + QLatin1String(": ") + wording.value();
        seen.sort();
        seen.removeDuplicates();
        QStringList texts = it.value().values();
        texts.removeDuplicates();
        if (texts.size() > 1)
            differing << it.key() + QLatin1String(" (") + seen.join(QLatin1String("; ")) +
                             QLatin1Char(')');
    }
    differing.sort();
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1String(", "))));
}

QTEST_GUILESS_MAIN(TestLupdate)
#include "tst_lupdate.moc"

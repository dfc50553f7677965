#include "entry.h"

#include <QtTest>

class tst_Entry : public QObject {
    Q_OBJECT

private slots:
    void keepAllowed_data();
    void keepAllowed();
};

void tst_Entry::keepAllowed_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sugar"); // the sugar entry's set, otherwise the SO2 entry's
    QTest::addColumn<QString>("kept");
    QTest::newRow("SO2: digits pass") << "030" << false << "030";
    QTest::newRow("SO2: separators dropped") << "12.5" << false << "125";
    QTest::newRow("SO2: sign and blanks dropped") << " -4 0 " << false << "40";
    QTest::newRow("SO2: nothing left") << "abc" << false << "";
    QTest::newRow("SO2: empty") << "" << false << "";
    QTest::newRow("sugar: both separators pass") << "1.5,2" << true << "1.5,2";
    QTest::newRow("sugar: exponent and sign dropped") << "-1e5" << true << "15";
    QTest::newRow("sugar: blank inside dropped") << "20 .00" << true << "20.00";
    // Bytes of a multi-byte character are not digits and go with it.
    QTest::newRow("sugar: non-ASCII dropped") << "20°Bx" << true << "20";
}

void tst_Entry::keepAllowed() {
    QFETCH(QString, text);
    QFETCH(bool, sugar);
    QFETCH(QString, kept);
    const std::string input = text.toStdString();
    const std::string actual =
        orvelo::KeepAllowed(input, sugar ? orvelo::SugarEntryChars : orvelo::DosageEntryChars);
    QCOMPARE(QString::fromStdString(actual), kept);
}

QTEST_APPLESS_MAIN(tst_Entry)
#include "tst_entry.moc"

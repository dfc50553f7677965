#include "core/batchso2inputs.h"

#include <QTest>

using orvelo::BatchSo2Request;

namespace {

// A request as the page makes it: a US gallon of wine (3.785411784 l) with Campden tablets of
// sodium salt for a molecular target.
BatchSo2Request Gallon() {
    BatchSo2Request request;
    request.litres = 3.785411784L;
    request.current = 12.5L;
    request.molecularTarget = true;
    request.molecular = 0.5L;
    request.ph = 3.55L;
    request.alcohol = 13.5L;
    request.celsius = 16;
    request.agent = orvelo::CampdenAgent;
    request.salt = orvelo::CampdenSalt::Sodium;
    request.tabletGrams = 0.55L;
    return request;
}

BatchSo2Request Solution() {
    BatchSo2Request request;
    request.litres = 54;
    request.agent = orvelo::SolutionAgent;
    request.solutionPercent = 5.8L;
    return request;
}

} // namespace

class TestBatchSo2Inputs : public QObject {
    Q_OBJECT

private slots:
    void writtenInFull_data();
    void writtenInFull();
    void refused_data();
    void refused();
};

Q_DECLARE_METATYPE(BatchSo2Request)

void TestBatchSo2Inputs::writtenInFull_data() {
    QTest::addColumn<BatchSo2Request>("request");
    QTest::addColumn<QString>("text");
    QTest::newRow("the start values") << BatchSo2Request()
                                      << "litres=20;current=0;target=free;freeTarget=30;"
                                         "molecular=0.8;ph=3.4;alcohol=12;celsius=20;agent=0;"
                                         "salt=potassium;tabletGrams=0.44;solutionPercent=10";
    QTest::newRow("a gallon, Campden of sodium")
        << Gallon()
        << "litres=3.785411784;current=12.5;target=molecular;freeTarget=30;molecular=0.5;"
           "ph=3.55;alcohol=13.5;celsius=16;agent=campden;salt=sodium;tabletGrams=0.55;"
           "solutionPercent=10";
    QTest::newRow("the user's own solution")
        << Solution()
        << "litres=54;current=0;target=free;freeTarget=30;molecular=0.8;ph=3.4;alcohol=12;"
           "celsius=20;agent=solution;salt=potassium;tabletGrams=0.44;solutionPercent=5.8";
}

// Written with every key, and read back to the same request.
void TestBatchSo2Inputs::writtenInFull() {
    QFETCH(BatchSo2Request, request);
    QFETCH(QString, text);
    const std::string written = orvelo::BatchSo2InputsText(request);
    QCOMPARE(QString::fromStdString(written), text);
    const auto read = orvelo::ReadBatchSo2Inputs(written);
    QVERIFY(read);
    const orvelo::Extended BatchSo2Request::*numbers[] = {&BatchSo2Request::litres,
                                                          &BatchSo2Request::current,
                                                          &BatchSo2Request::freeTarget,
                                                          &BatchSo2Request::molecular,
                                                          &BatchSo2Request::ph,
                                                          &BatchSo2Request::alcohol,
                                                          &BatchSo2Request::celsius,
                                                          &BatchSo2Request::tabletGrams,
                                                          &BatchSo2Request::solutionPercent};
    for (const auto number : numbers)
        QCOMPARE(double((*read).*number), double(request.*number));
    QCOMPARE(read->molecularTarget, request.molecularTarget);
    QCOMPARE(read->agent, request.agent);
    QCOMPARE(int(read->salt), int(request.salt));
}

void TestBatchSo2Inputs::refused_data() {
    QTest::addColumn<QString>("text");
    const QString whole = QStringLiteral(
        "litres=20;current=0;target=free;freeTarget=30;molecular=0.8;ph=3.4;alcohol=12;"
        "celsius=20;agent=0;salt=potassium;tabletGrams=0.44;solutionPercent=10");
    QTest::newRow("nothing") << "";
    QTest::newRow("no volume") << QString(whole).replace(QStringLiteral("litres=20;"), "");
    QTest::newRow("a comma") << QString(whole).replace(QStringLiteral("ph=3.4"), "ph=3,4");
    QTest::newRow("a seventh shop agent")
        << QString(whole).replace(QStringLiteral("agent=0"), "agent=6");
    QTest::newRow("another target")
        << QString(whole).replace(QStringLiteral("target=free"), "target=total");
    QTest::newRow("another salt") << QString(whole).replace(QStringLiteral("salt=potassium"),
                                                            "salt=calcium");
}

void TestBatchSo2Inputs::refused() {
    QFETCH(QString, text);
    QVERIFY(!orvelo::ReadBatchSo2Inputs(text.toStdString()));
}

QTEST_MAIN(TestBatchSo2Inputs)
#include "tst_batchso2inputs.moc"

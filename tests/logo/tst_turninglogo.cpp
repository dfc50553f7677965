#include "turninglogo.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

namespace {

const QString startLogo = QStringLiteral(":/images/start-logo.svg");

QVariantAnimation* turnOf(TurningLogo& logo) {
    return logo.findChild<QVariantAnimation*>(QStringLiteral("turn"));
}

// Everything that could keep ticking after stop(): any timer or animation the widget owns.
bool anythingTicking(const TurningLogo& logo) {
    const auto timers = logo.findChildren<QTimer*>();
    for (const QTimer* timer : timers)
        if (timer->isActive())
            return true;
    const auto animations = logo.findChildren<QAbstractAnimation*>();
    for (const QAbstractAnimation* animation : animations)
        if (animation->state() != QAbstractAnimation::Stopped)
            return true;
    return false;
}

// Records mouse presses that reach the widget under the logo.
class Backdrop : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

} // namespace

class TestTurningLogo : public QObject {
    Q_OBJECT

private slots:
    void angleFollowsBounceCurve_data();
    void angleFollowsBounceCurve();
    void startsAfterDelayAndTurnsDown();
    void startingAgainDoesNotRestart();
    void stopLeavesNothingRunning_data();
    void stopLeavesNothingRunning();
    void pictureRenderedAtShownSize_data();
    void pictureRenderedAtShownSize();
    void pictureRenderedOnceWhileTurning();
    void clicksReachTheWidgetBelow();
};

void TestTurningLogo::angleFollowsBounceCurve_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<double>("degrees");

    // A turn runs 360 down to 0 over 5000 ms as 360 × (1 − b(t/5000)), b being the out-bounce:
    // b(t) = 7.5625 t² until t = 4/11, where it first reaches 1; later arcs peak at
    // t = 6/11 (0.75), 9/11 (0.9375) and 21/22 (0.984375).
    QTest::newRow("a loop begins at 360") << 5000 << 360.0;
    QTest::newRow("falling, a fifth in") << 1000 << 360.0 * (1 - 7.5625 * 0.2 * 0.2);
    QTest::newRow("first landing, face on") << 1818 << 0.0;
    QTest::newRow("first bounce top") << 2727 << 90.0;
    QTest::newRow("second bounce top") << 4091 << 22.5;
    QTest::newRow("last bounce top") << 4773 << 5.625;
    QTest::newRow("next loop begins anew") << 5000 + 1000 << 360.0 * (1 - 7.5625 * 0.2 * 0.2);
    QTest::newRow("next loop, first bounce") << 5000 + 2727 << 90.0;
}

void TestTurningLogo::angleFollowsBounceCurve() {
    QFETCH(int, ms);
    QFETCH(double, degrees);

    TurningLogo logo;
    logo.setSource(startLogo);
    QVariantAnimation* turn = turnOf(logo);
    QVERIFY(turn);
    // The animation reports only values that change, and it already holds 360: step off it.
    turn->setCurrentTime(1);
    turn->setCurrentTime(ms);
    // Half a degree covers the rounding of the times to whole milliseconds.
    QVERIFY2(qAbs(logo.angle() - degrees) < 0.5,
             qPrintable(QStringLiteral("angle %1, expected %2").arg(logo.angle()).arg(degrees)));
}

void TestTurningLogo::startsAfterDelayAndTurnsDown() {
    TurningLogo logo;
    logo.setSource(startLogo);
    logo.resize(300, 300);
    logo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&logo));
    QVariantAnimation* turn = turnOf(logo);
    QVERIFY(turn);

    QElapsedTimer sinceStart;
    qint64 turningAfterMs = -1;
    connect(turn, &QAbstractAnimation::stateChanged, this, [&](QAbstractAnimation::State state) {
        if (state == QAbstractAnimation::Running && turningAfterMs < 0)
            turningAfterMs = sinceStart.elapsed();
    });
    sinceStart.start();
    logo.start();
    QVERIFY(logo.isRunning());
    QCOMPARE(turn->state(), QAbstractAnimation::Stopped);
    QCOMPARE(logo.angle(), 0.0);

    QTRY_VERIFY(turningAfterMs >= 0);
    // Coarse timers may fire up to 5 % early.
    QVERIFY2(turningAfterMs >= 237, qPrintable(QString::number(turningAfterMs)));

    // Until the first landing at 4/11 of the turn, the angle only falls.
    QList<qreal> angles;
    while (angles.size() < 8) {
        QTest::qWait(40);
        if (turn->currentLoop() > 0 || turn->currentTime() >= 1800)
            break;
        angles << logo.angle();
    }
    QVERIFY2(angles.size() >= 2, "the machine was too slow to sample the first fall");
    for (int i = 0; i < angles.size(); ++i) {
        QVERIFY(angles[i] >= 0 && angles[i] <= 360);
        if (i > 0)
            QVERIFY2(angles[i] <= angles[i - 1],
                     qPrintable(QStringLiteral("%1 after %2").arg(angles[i]).arg(angles[i - 1])));
    }
    QVERIFY(angles.last() < angles.first());
    logo.stop();
}

// The window starts the logo each time the start screen shows; that must not make a
// turning logo jump back to the beginning.
void TestTurningLogo::startingAgainDoesNotRestart() {
    TurningLogo logo;
    logo.setSource(startLogo);
    logo.resize(200, 200);
    logo.show();
    QVariantAnimation* turn = turnOf(logo);
    QVERIFY(turn);
    logo.start();
    QTRY_VERIFY(turn->state() == QAbstractAnimation::Running && turn->currentTime() > 300);
    const int before = turn->currentTime() + turn->currentLoop() * turn->duration();
    logo.start();
    QVERIFY(turn->state() == QAbstractAnimation::Running);
    QVERIFY(turn->currentTime() + turn->currentLoop() * turn->duration() >= before);
    logo.stop();
}

void TestTurningLogo::stopLeavesNothingRunning_data() {
    QTest::addColumn<bool>("waitForTurning");
    QTest::newRow("during the start delay") << false;
    QTest::newRow("while turning") << true;
}

void TestTurningLogo::stopLeavesNothingRunning() {
    QFETCH(bool, waitForTurning);

    TurningLogo logo;
    logo.setSource(startLogo);
    logo.resize(200, 200);
    logo.show();
    logo.start();
    if (waitForTurning)
        QTRY_VERIFY(logo.angle() > 0 && logo.angle() < 360);
    QVERIFY(anythingTicking(logo));

    logo.stop();
    QVERIFY(!logo.isRunning());
    QVERIFY(!anythingTicking(logo));
    QCOMPARE(logo.angle(), 0.0);
    // Longer than the start delay, so a delay timer left behind would have started the turn.
    QTest::qWait(400);
    QVERIFY(!anythingTicking(logo));
    QCOMPARE(logo.angle(), 0.0);

    // Stopped is not finished: the next start turns again.
    logo.start();
    QTRY_VERIFY(logo.angle() > 0 && logo.angle() < 360);
    logo.stop();
}

void TestTurningLogo::pictureRenderedAtShownSize_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<int>("margins");
    QTest::addColumn<QSize>("shown");

    // clang-format off
    // The start logo is 240 × 240 by nature, the telephone 70 × 40, the program logo 200 × 216.
    QTest::newRow("square, height limits") << startLogo << QSize(500, 400) << 30 << QSize(340, 340);
    QTest::newRow("square, width limits") << startLogo << QSize(200, 300) << 30 << QSize(140, 140);
    // 240 / 70 < 140 / 40, so the width limits: 40 × 240 / 70 = 137.1 high.
    QTest::newRow("wide, width limits") << QStringLiteral(":/images/phone.svg") << QSize(300, 200) << 30 << QSize(240, 137);
    // 400 / 216 < 400 / 200: the height limits, 200 × 400 / 216 = 370.4 wide.
    QTest::newRow("tall, no margins") << QStringLiteral(":/images/program-logo.svg") << QSize(400, 400) << 0 << QSize(370, 400);
    // clang-format on
}

void TestTurningLogo::pictureRenderedAtShownSize() {
    QFETCH(QString, source);
    QFETCH(QSize, widget);
    QFETCH(int, margins);
    QFETCH(QSize, shown);

    TurningLogo logo;
    logo.setSource(source);
    logo.setImageMargins(margins);
    logo.resize(widget);
    logo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&logo));
    QTRY_VERIFY(!logo.picture().isNull());

    const qreal ratio = logo.devicePixelRatioF();
    QCOMPARE(logo.picture().devicePixelRatio(), ratio);
    QCOMPARE(logo.picture().size(), (QSizeF(shown) * ratio).toSize());

    // A new size renders anew, at the new size.
    const qint64 firstKey = logo.picture().cacheKey();
    logo.resize(widget + QSize(100, 100));
    QTRY_VERIFY(logo.picture().cacheKey() != firstKey);
    QVERIFY(logo.picture().width() > qRound(shown.width() * ratio) ||
            logo.picture().height() > qRound(shown.height() * ratio));
}

// Rendering SVG every frame would keep a core busy; turning must only transform the pixmap.
void TestTurningLogo::pictureRenderedOnceWhileTurning() {
    TurningLogo logo;
    logo.setSource(startLogo);
    logo.setImageMargins(30);
    logo.resize(375, 468);
    logo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&logo));
    QTRY_VERIFY(!logo.picture().isNull());
    const qint64 key = logo.picture().cacheKey();

    QVariantAnimation* turn = turnOf(logo);
    QVERIFY(turn);
    logo.start();
    // Half a second of turning is some thirty frames painted.
    QTRY_VERIFY(turn->currentTime() > 500 || turn->currentLoop() > 0);
    QCOMPARE(logo.picture().cacheKey(), key);
    logo.stop();
}

// In the window the logo lies over other widgets of the start screen; a click on it must
// reach the one underneath, not merely bubble up to the common parent.
void TestTurningLogo::clicksReachTheWidgetBelow() {
    QWidget screen;
    screen.resize(200, 200);
    auto* below = new Backdrop;
    below->setParent(&screen);
    below->setGeometry(screen.rect());
    auto* logo = new TurningLogo(&screen);
    logo->setSource(startLogo);
    logo->setGeometry(screen.rect());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));

    // Through the window, so that Qt's own hit testing picks the receiver.
    QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(below->presses, 1);
}

QTEST_MAIN(TestTurningLogo)
#include "tst_turninglogo.moc"

// A screen smaller than the window, as a laptop at 200 % scale offers: the offscreen platform
// with a configured screen of 320 x 400 logical pixels and window frames.

#include "formfixture.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>

class TestSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void windowOpensOnTheScreen();
    void windowIconIsTheProgramsIcon();
};

void TestSmallScreen::windowOpensOnTheScreen() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(available.size(), QSize(320, 400)); // the configured screen is in use
    FormFixture f;
    QTRY_VERIFY(f.form->isVisible());
    const QRect frame = f.form->frameGeometry();
    QVERIFY2(frame.top() >= available.top() && frame.left() >= available.left(),
             qPrintable(QStringLiteral("frame at %1,%2").arg(frame.left()).arg(frame.top())));
    QVERIFY(frame.top() < f.form->geometry().top()); // a title bar is there, and on screen
}

void TestSmallScreen::windowIconIsTheProgramsIcon() {
    FormFixture f;
    const QIcon icon = f.form->windowIcon();
    QVERIFY(!icon.isNull());
    for (const int side : {16, 32, 256})
        QVERIFY2(icon.availableSizes().contains(QSize(side, side)),
                 qPrintable(QString::number(side)));
    // Drawn, not blank: the middle of the large one is opaque.
    const QImage image = icon.pixmap(256, 256).toImage();
    QCOMPARE(image.pixelColor(128, 128).alpha(), 255);
}

int main(int argc, char* argv[]) {
    // The platform's arguments are split at colons, so the file goes by a relative path that has
    // none (an absolute one on Windows starts with a drive letter and a colon).
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("smallscreen-XXXXXX")));
    const QString config =
        QDir::current().relativeFilePath(dir.filePath(QStringLiteral("screen.json")));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"windowFrameMargins": true,
                   "screens": [{"name": "small", "x": 0, "y": 0, "width": 320, "height": 400,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"

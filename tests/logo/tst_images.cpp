#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

// The pictures and icons are compiled in from a static library; these tests link that library
// the way the program does, so a file missing from the resources, or resources dropped by the
// linker, shows up here as a failed load.
class TestImages : public QObject {
    Q_OBJECT

private slots:
    void loadsAsSvg_data();
    void loadsAsSvg();
    void drawnInItsColourOnly_data();
    void drawnInItsColourOnly();
};

void TestImages::loadsAsSvg_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("square");

    QTest::newRow("drawer icon") << ":/icons/drawer.svg" << true;
    QTest::newRow("back icon") << ":/icons/back.svg" << true;
    QTest::newRow("arrow up icon") << ":/icons/arrow-up.svg" << true;
    QTest::newRow("arrow down icon") << ":/icons/arrow-down.svg" << true;
    QTest::newRow("delete icon") << ":/icons/delete.svg" << true;
    QTest::newRow("stop icon") << ":/icons/stop.svg" << true;
    QTest::newRow("info icon") << ":/icons/info.svg" << true;
    QTest::newRow("compose icon") << ":/icons/compose.svg" << true;
    QTest::newRow("bookmarks icon") << ":/icons/bookmarks.svg" << true;
    QTest::newRow("start logo") << ":/images/start-logo.svg" << false;
    QTest::newRow("program logo") << ":/images/program-logo.svg" << false;
    QTest::newRow("shop logo") << ":/images/shop-logo.svg" << false;
    QTest::newRow("telephone") << ":/images/phone.svg" << false;
    QTest::newRow("window icon") << ":/images/app-icon.svg" << true;
}

// A valid file that draws nothing, or an icon that is not square and so sits off-centre in
// its square button, would pass unnoticed by eye at some sizes; both are checked here.
void TestImages::loadsAsSvg() {
    QFETCH(QString, path);
    QFETCH(bool, square);

    QSvgRenderer renderer(path);
    QVERIFY2(renderer.isValid(), qPrintable(path));
    const QSizeF box = renderer.viewBoxF().size();
    QVERIFY(!box.isEmpty());
    if (square)
        QCOMPARE(box.width(), box.height());

    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    QVERIFY2(drawn > 48, "renders (almost) nothing");
}

void TestImages::drawnInItsColourOnly_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("colour");

    const QColor white(0xFF, 0xFF, 0xFF);
    QTest::newRow("drawer icon") << ":/icons/drawer.svg" << white;
    QTest::newRow("back icon") << ":/icons/back.svg" << white;
    QTest::newRow("arrow up icon") << ":/icons/arrow-up.svg" << white;
    QTest::newRow("arrow down icon") << ":/icons/arrow-down.svg" << white;
    QTest::newRow("delete icon") << ":/icons/delete.svg" << white;
    QTest::newRow("stop icon") << ":/icons/stop.svg" << white;
    QTest::newRow("info icon") << ":/icons/info.svg" << white;
    QTest::newRow("compose icon") << ":/icons/compose.svg" << white;
    QTest::newRow("bookmarks icon") << ":/icons/bookmarks.svg" << white;
    QTest::newRow("telephone") << ":/images/phone.svg" << QColor(0xF5, 0xF5, 0xF5);
}

// Toolbar icons are white and the telephone white smoke on the green bars; a stray colour, or
// an opaque background behind the glyph, would show as a patch on the bar.
void TestImages::drawnInItsColourOnly() {
    QFETCH(QString, path);
    QFETCH(QColor, colour);

    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image = image.convertToFormat(QImage::Format_ARGB32);

    int solid = 0;
    int clear = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                ++clear;
                continue;
            }
            if (qAlpha(pixel) < 128)
                continue; // edge pixels: their colour is rounded through a small alpha
            ++solid;
            const int off = qAbs(qRed(pixel) - colour.red()) +
                            qAbs(qGreen(pixel) - colour.green()) +
                            qAbs(qBlue(pixel) - colour.blue());
            if (off > 6)
                QFAIL(qPrintable(
                    QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(QColor(pixel).name())));
        }
    }
    QVERIFY(solid > 0);
    QVERIFY2(clear > image.width() * image.height() / 4, "background is not transparent");
}

QTEST_MAIN(TestImages)
#include "tst_images.moc"

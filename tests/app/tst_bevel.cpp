// The soft button's bevel against the band-by-band drawing it replaced, which is kept here as
// the reference: every pixel the same, at the buttons' sizes, scaled down and up, odd and tiny
// sizes, both directions and the pixel ratios the window meets. The reference lives in the test
// rather than as stored pictures so that it is drawn by the same Qt on the same platform as the
// drawing it judges.

#include "app/widgets/bevelpainter.h"

#include <QConicalGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <QtMath>

#include <cmath>

namespace {

// Cosine of the angle between an edge's outward normal and the light: 1 facing it, 0 at right
// angles, -1 facing away. With the light at 135, normals 90 (top) and 180 (left) give about 0.71,
// and 0 (right) and 270 (bottom) about -0.71.
qreal referenceFacing(qreal normalDegrees, qreal lightDegrees) {
    return std::cos(qDegreesToRadians(normalDegrees - lightDegrees));
}

// The strength lies wholly in the alpha, so the button's own colour shows through. At fade 1, a
// facing of 0.71 gives white at alpha 120 and -0.71 gives black at alpha 85.
QColor referenceColour(qreal facingLight, qreal fade) {
    if (facingLight >= 0)
        return QColor(255, 255, 255, int(std::lround(170 * facingLight * fade)));
    return QColor(0, 0, 0, int(std::lround(120 * -facingLight * fade)));
}

// The bevel as the button drew it before: every band stroked through the rounded clip.
void referenceBevel(QPainter& painter, const QRectF& area, int depth, qreal cornerRadius,
                    int direction) {
    // Only the sign of direction counts, and zero counts as raised. Angles run anticlockwise from
    // the right, as in QConicalGradient and drawArc(), so one set of degrees serves normals,
    // gradients and arcs.
    const qreal light = direction >= 0 ? 135 : -45;
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < depth; ++i) {
        // At depth 10 the fade is 1 for the outermost band, about 0.33 for i = 5 and 0.025 for i =
        // 9. A depth of 0 never gets here, so nothing is divided by zero.
        const qreal fade = std::pow(1.0 - qreal(i) / depth, 1.6);
        // The half pixel puts the centre line of the 1.0 wide pen in the middle of band i, which
        // then covers i to i + 1 from the edge.
        const QRectF band = area.adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5);
        // The radius shrinks with each band to keep the arcs concentric. The two axes are limited
        // separately: in a 25 x 60 button the first band is 24 x 59, so rx is 12 while ry stays 15
        // and the corner is an ellipse.
        const qreal r = qMax(cornerRadius - i, 0.5);
        const qreal rx = qMin(r, band.width() / 2);
        const qreal ry = qMin(r, band.height() / 2);
        // Flat caps end each line where the corner arcs begin; a longer cap would blend the
        // translucent colours twice there.
        const auto edge = [&](qreal normal, QPointF from, QPointF to) {
            painter.setPen(QPen(referenceColour(referenceFacing(normal, light), fade), 1.0,
                                Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(from, to);
        };
        edge(90, QPointF(band.left() + rx, band.top()), QPointF(band.right() - rx, band.top()));
        edge(270, QPointF(band.left() + rx, band.bottom()),
             QPointF(band.right() - rx, band.bottom()));
        edge(180, QPointF(band.left(), band.top() + ry), QPointF(band.left(), band.bottom() - ry));
        edge(0, QPointF(band.right(), band.top() + ry), QPointF(band.right(), band.bottom() - ry));
        const auto corner = [&](QPointF centre, int startDegrees) {
            QConicalGradient gradient(centre, 0);
            // Stops every 15 degrees carry the shading round the arc. Steps 0 and 24 have the same
            // colour because the cosine repeats after 360 degrees, so the gradient closes without
            // a seam.
            for (int step = 0; step <= 24; ++step) {
                const qreal degrees = step * 15.0;
                gradient.setColorAt(degrees / 360.0,
                                    referenceColour(referenceFacing(degrees, light), fade));
            }
            painter.setPen(QPen(QBrush(gradient), 1.0, Qt::SolidLine, Qt::FlatCap));
            const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
            // QPainter counts arc angles in sixteenths of a degree, so 90 * 16 is a quarter turn.
            painter.drawArc(box, startDegrees * 16, 90 * 16);
        };
        corner(QPointF(band.right() - rx, band.top() + ry), 0);
        corner(QPointF(band.left() + rx, band.top() + ry), 90);
        corner(QPointF(band.left() + rx, band.bottom() - ry), 180);
        corner(QPointF(band.right() - rx, band.bottom() - ry), 270);
    }
}

// None leaves the button without a bevel, as the control that shows whether the reference drew at
// all.
enum class Drawing { None, Reference, Bevel };

struct Button {
    QSize size;
    QPoint origin; // where the button sits in the picture, in logical pixels
    qreal scale;   // the window's own factor
    qreal pixelRatio;
    int direction;
};

// The button as SoftButton paints it, on a bar of another colour, with the chosen bevel.
QImage paintButton(const Button& button, Drawing drawing) {
    // The origin is counted twice to leave the same margin on both sides: 60 x 44 at (5, 3) makes
    // a 70 x 50 picture.
    const QSize logical = button.size + QSize(2 * button.origin.x(), 2 * button.origin.y());
    // The image is sized in device pixels, while everything below is painted in logical ones. The
    // ratio must be set before the painter is opened on the image for that mapping to apply.
    QImage image(logical * button.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(button.pixelRatio);
    image.fill(QColor(46, 139, 87));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(button.origin, button.size);
    const qreal cornerRadius = 15 * button.scale;
    // The outline needs a radius that fits both sides, but the bevel also gets the unlimited
    // cornerRadius, because the reference limits it afresh for each band.
    const qreal radius = qMin(cornerRadius, qMin(area.width(), area.height()) / 2);
    // Bands stop at the middle of the shorter side: 70 x 50 at scale 1 has 10, 33 x 17 has 8, 3 x
    // 5 has 1 and 1 x 40 none.
    const int depth = qMin(qRound(10 * button.scale), int(qMin(area.width(), area.height()) / 2));
    QPainterPath shape;
    shape.addRoundedRect(area, radius, radius);
    painter.fillPath(shape, QColor(154, 205, 50));
    painter.setClipPath(shape);
    if (drawing == Drawing::Reference)
        referenceBevel(painter, area, depth, cornerRadius, button.direction);
    else if (drawing == Drawing::Bevel)
        BevelPainter::paint(painter, area, radius, depth, cornerRadius, button.direction);
    return image;
}

// Expects two images of equal size, which holds when both come from the same Button. An empty
// string means no difference; otherwise the first differing pixel is named, with its colours as
// eight hex digits of ARGB.
QString firstDifference(const QImage& expected, const QImage& actual) {
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return QStringLiteral("device pixel (%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

} // namespace

class TestBevel : public QObject {
    Q_OBJECT

private slots:
    void sameAsBandByBand_data();
    void sameAsBandByBand();
};

void TestBevel::sameAsBandByBand_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("pixelRatio");
    QTest::addColumn<int>("direction");

    struct Row {
        const char* name;
        QSize size;
        QPoint origin;
        qreal scale;
    };
    const Row rows[] = {
        {"Start", {70, 50}, {0, 0}, 1},
        {"Book", {120, 50}, {0, 0}, 1},
        {"Start, in its margins", {60, 44}, {5, 3}, 1},
        {"Start at 0.6", {42, 30}, {0, 0}, 0.6},
        {"Book at 0.6", {72, 30}, {0, 0}, 0.6},
        {"Start at 0.685", {48, 34}, {3, 2}, 0.685},
        {"Start at 2", {140, 100}, {0, 0}, 2},
        {"Book at 2", {240, 100}, {0, 0}, 2},
        {"odd", {71, 51}, {1, 1}, 1},
        {"odd, low", {33, 17}, {2, 0}, 1},
        {"odd at 0.6", {43, 29}, {0, 1}, 0.6},
        {"narrower than its corners", {25, 60}, {0, 0}, 1},
        {"flatter than its corners", {90, 21}, {0, 0}, 1},
        {"1 x 1", {1, 1}, {0, 0}, 1},
        {"2 x 2", {2, 2}, {1, 1}, 1},
        {"3 x 5", {3, 5}, {0, 0}, 1},
        {"6 x 4", {6, 4}, {0, 0}, 0.6},
        {"1 x 40", {1, 40}, {0, 0}, 1},
        {"40 x 1", {40, 1}, {0, 0}, 1},
    };
    // Every size meets all three ratios and both directions, 19 x 3 x 2 = 114 rows. The values
    // streamed must have exactly the column types declared above.
    for (const Row& row : rows) {
        for (const qreal ratio : {1.0, 2.0, 1.5}) {
            for (const int direction : {45, -45}) {
                QTest::addRow("%s, ratio %g, %s", row.name, ratio,
                              direction > 0 ? "raised" : "pressed")
                    << row.size << row.origin << row.scale << ratio << direction;
            }
        }
    }
}

void TestBevel::sameAsBandByBand() {
    QFETCH(QSize, size);
    QFETCH(QPoint, origin);
    QFETCH(qreal, scale);
    QFETCH(qreal, pixelRatio);
    QFETCH(int, direction);
    const Button button{size, origin, scale, pixelRatio, direction};
    const QImage expected = paintButton(button, Drawing::Reference);
    const QImage actual = paintButton(button, Drawing::Bevel);
    // Without this, two pictures lacking any bevel would compare equal and pass. A side of 1 has
    // depth 0, so there the reference rightly draws nothing and the comparison checks that
    // BevelPainter adds nothing either.
    if (qMin(size.width(), size.height()) >= 2) // a bevel at least a pixel deep
        QVERIFY2(expected != paintButton(button, Drawing::None), "the reference drew nothing");
    const QString difference = firstDifference(expected, actual);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestBevel)
#include "tst_bevel.moc"

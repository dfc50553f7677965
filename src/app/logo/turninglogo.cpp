#include "turninglogo.h"

#include <QEasingCurve>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QVariantAnimation>
#include <QtMath>

#include <cmath>

namespace {

constexpr int turnDurationMs = 5000;
constexpr int startDelayMs = 250;

// The camera stands this many picture widths in front of the picture: near enough that the
// edge swinging towards the viewer visibly grows, far enough that it never passes the camera.
constexpr qreal cameraDistanceInWidths = 2.0;

// Almost edge-on, the picture is a sliver narrower than a pixel; drawing it only costs time.
constexpr qreal edgeOnCosine = 0.01;

} // namespace

TurningLogo::TurningLogo(QWidget* parent)
    : QWidget(parent), m_renderer(new QSvgRenderer(this)), m_turn(new QVariantAnimation(this)),
      m_startDelay(new QTimer(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette forest = palette();
    forest.setColor(QPalette::Window, QColor(0x22, 0x8B, 0x22));
    setPalette(forest);
    setAutoFillBackground(true);

    // Running 360 down to 0 with an out-bounce is the same motion as running 0 up to 360
    // backwards with an in-bounce: a fast spin first, then the logo settles facing the viewer
    // with a few shrinking bounces, and rests readable before the next spin.
    m_turn->setObjectName(QStringLiteral("turn"));
    m_turn->setStartValue(360.0);
    m_turn->setEndValue(0.0);
    m_turn->setDuration(turnDurationMs);
    m_turn->setEasingCurve(QEasingCurve::OutBounce);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setAngle(value.toReal()); });

    m_startDelay->setObjectName(QStringLiteral("startDelay"));
    m_startDelay->setSingleShot(true);
    m_startDelay->setInterval(startDelayMs);
    connect(m_startDelay, &QTimer::timeout, m_turn, [this] { m_turn->start(); });
}

void TurningLogo::setSource(const QString& svgResourcePath) {
    m_renderer->load(svgResourcePath);
    m_pictureStale = true;
    update();
}

void TurningLogo::setImageMargins(int margins) {
    m_margins = margins;
    m_pictureStale = true;
    update();
}

// Starting a running logo again would make it jump back to the beginning of a turn.
void TurningLogo::start() {
    if (isRunning())
        return;
    m_startDelay->start();
}

// Back to flat, so that the next start spends its delay showing the logo face on.
void TurningLogo::stop() {
    m_startDelay->stop();
    m_turn->stop();
    setAngle(0);
}

bool TurningLogo::isRunning() const {
    return m_startDelay->isActive() || m_turn->state() == QAbstractAnimation::Running;
}

qreal TurningLogo::angle() const {
    return m_angle;
}

void TurningLogo::setAngle(qreal degrees) {
    if (degrees == m_angle)
        return;
    const QRect before = paintedBounds(m_angle);
    m_angle = degrees;
    // A hidden logo keeps its angle but costs nothing to draw; showing it repaints it whole.
    if (!isVisible())
        return;
    update(before.united(paintedBounds(m_angle)));
}

QRectF TurningLogo::pictureRect() const {
    const QRectF area = QRectF(rect()).adjusted(m_margins, m_margins, -m_margins, -m_margins);
    if (!m_renderer->isValid() || area.isEmpty())
        return {};
    // Whole logical pixels keep the flat picture on the pixel grid, so it stays sharp.
    const QSizeF fitted = m_renderer->viewBoxF().size().scaled(area.size(), Qt::KeepAspectRatio);
    const QSizeF whole(std::floor(fitted.width()), std::floor(fitted.height()));
    const QPointF topLeft(std::round(area.center().x() - whole.width() / 2),
                          std::round(area.center().y() - whole.height() / 2));
    return {topLeft, whole};
}

// A turn about the picture's vertical centre line, seen through a pinhole camera in front of
// it: x shrinks with the cosine, and the side coming nearer is magnified by the perspective
// divide w. With a distance of 1024 this is what QTransform::rotate(degrees, Qt::YAxis) gives.
QTransform TurningLogo::turnTransform(qreal degrees) const {
    const QRectF picture = pictureRect();
    const QPointF centre = picture.center();
    const qreal distance = cameraDistanceInWidths * qMax(picture.width(), picture.height());
    const qreal radians = qDegreesToRadians(degrees);
    const QTransform turn(std::cos(radians), 0, -std::sin(radians) / distance, 0, 1, 0, 0, 0, 1);
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * turn *
           QTransform::fromTranslate(centre.x(), centre.y());
}

QRect TurningLogo::paintedBounds(qreal degrees) const {
    const QRectF picture = pictureRect();
    if (picture.isEmpty())
        return {};
    // The margin covers the antialiased fringe of the transformed edges.
    return turnTransform(degrees).mapRect(picture).toAlignedRect().adjusted(-2, -2, 2, 2);
}

void TurningLogo::resizeEvent(QResizeEvent* event) {
    m_pictureStale = true;
    QWidget::resizeEvent(event);
}

// Rendering the SVG is the expensive step: it happens here only when the size or the screen's
// pixel ratio changed, never once per frame.
void TurningLogo::ensurePicture() {
    const qreal ratio = devicePixelRatioF();
    if (!m_pictureStale && (m_picture.isNull() || m_picture.devicePixelRatio() == ratio))
        return;
    m_pictureStale = false;
    m_picture = QPixmap();
    const QRectF picture = pictureRect();
    if (picture.isEmpty())
        return;
    QPixmap pixmap((picture.size() * ratio).toSize());
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        m_renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    }
    pixmap.setDevicePixelRatio(ratio);
    m_picture = pixmap;
}

void TurningLogo::paintEvent(QPaintEvent*) {
    ensurePicture();
    if (m_picture.isNull())
        return;
    if (std::abs(std::cos(qDegreesToRadians(m_angle))) < edgeOnCosine)
        return;
    QPainter painter(this);
    // Face on, the picture lands pixel for pixel: a plain copy, without the sampling path that
    // starts helper threads, draws the first frame and every resting pose.
    if (std::fmod(m_angle, 360.0) == 0) {
        painter.drawPixmap(pictureRect().topLeft(), m_picture);
        return;
    }
    // Bilinear sampling keeps the turned picture smooth. Edge antialiasing would cost a third
    // more per frame and buy nothing: the pictures have a transparent border.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(turnTransform(m_angle));
    painter.drawPixmap(pictureRect(), m_picture, QRectF(m_picture.rect()));
}

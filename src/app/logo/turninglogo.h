#pragma once

#include <QPixmap>
#include <QRectF>
#include <QWidget>

class QTimer;
class QVariantAnimation;
class QSvgRenderer;

// The start screen's logo, turning about its vertical axis with perspective.
// One run goes from 360 down to 0 degrees in 5 s after a 0.25 s delay, with bounce easing,
// and loops until stopped. Stopped, it neither ticks nor repaints, so it costs no CPU.
//
// The picture is drawn from SVG once per size and device pixel ratio into a pixmap; each frame
// only paints that pixmap through a perspective transform. Mouse clicks pass through to the
// widget below. The background is the palette's Window colour, forest green unless changed.
// A window drawn smaller scales the margins with everything else (the "ScaledMetrics" it names).
class TurningLogo : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int imageMargins READ imageMargins WRITE setImageMargins)
    Q_CLASSINFO("ScaledMetrics", "imageMargins")

public:
    explicit TurningLogo(QWidget* parent = nullptr);

    void setSource(const QString& svgResourcePath);
    void setImageMargins(int margins); // the picture is fitted inside these margins

    void start();
    void stop();
    bool isRunning() const;
    qreal angle() const; // degrees about the vertical axis, 0..360

    int imageMargins() const { return m_margins; }
    // The picture as last rendered for painting: the fitted size at the device pixel ratio.
    QPixmap picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setAngle(qreal degrees);
    QRectF pictureRect() const;
    QTransform turnTransform(qreal degrees) const;
    QRect paintedBounds(qreal degrees) const;
    void ensurePicture();

    QSvgRenderer* m_renderer = nullptr;
    QVariantAnimation* m_turn = nullptr;
    QTimer* m_startDelay = nullptr;
    QPixmap m_picture;
    bool m_pictureStale = true;
    int m_margins = 0;
    qreal m_angle = 0;
};

#pragma once

#include <QWidget>

class QVariantAnimation;
class QSvgRenderer;

// The start screen's logo, turning about its vertical axis with perspective.
// One run goes from 360 down to 0 degrees in 5 s after a 0.25 s delay, with bounce easing,
// and loops until stopped. Stopped, it neither ticks nor repaints, so it costs no CPU.
class TurningLogo : public QWidget {
    Q_OBJECT

public:
    explicit TurningLogo(QWidget* parent = nullptr);

    void setSource(const QString& svgResourcePath);
    void setImageMargins(int margins); // the picture is fitted inside these margins

    void start();
    void stop();
    bool isRunning() const;
    qreal angle() const; // degrees about the vertical axis, 0..360

protected:
    void paintEvent(QPaintEvent* event) override;
};

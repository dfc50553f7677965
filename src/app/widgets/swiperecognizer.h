#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QWidget;

// Turns a mostly horizontal one-finger touch or mouse drag across a widget (or anything inside
// it) into a swipe. Presses and clicks on the controls inside still arrive; only a drag past
// the threshold counts as a swipe, and a swipe is consumed: the control under the release gets
// it as a release outside itself, which lets a button up without a click. Text selection inside
// an entry is left alone.
class SwipeRecognizer : public QObject {
    Q_OBJECT

public:
    enum Gesture { SwipeLeft = 1, SwipeRight = 2 };

    SwipeRecognizer(QWidget* area, int threshold, QObject* parent = nullptr);
    ~SwipeRecognizer() override;

    int threshold() const { return m_threshold; }

signals:
    void swiped(int gesture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isInsideArea(QObject* object) const;
    void begin(const QPointF& globalPos);
    bool finish(const QPointF& globalPos); // true for a swipe

    QPointer<QWidget> m_area;
    int m_threshold;
    bool m_tracking = false;
    bool m_touching = false;
    QPointF m_start;
    Gesture m_direction = SwipeLeft;
};

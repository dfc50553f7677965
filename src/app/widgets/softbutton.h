#pragma once

#include <QWidget>

class BevelEffect;
class QLabel;

// A rounded yellow-green button with a bevelled edge and one centred label. The edge sinks in
// under the pointer and while pressed; the window decides what a click does.
// Space or Return on the focused button reports a press and release like the pointer does,
// so it looks pressed while the key is down and clicks on release. Screen readers see a
// button named after its label.
class SoftButton : public QWidget {
    Q_OBJECT

public:
    explicit SoftButton(QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    BevelEffect* bevel() const { return m_bevel; }
    // Margins are design pixels, set while the window is built: the window's scaling pass
    // scales them with everything else.
    void setInnerMargins(const QMargins& margins);
    // Label margins inside the rounded shape.
    void setLabelMargins(const QMargins& margins);

    // As a completed press and release would, without the press feedback.
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect buttonRect() const;
    qreal cornerRadius() const;
    void updateLayoutMargins();
    void paintBevel(QPainter& painter, const QRectF& area, qreal shapeRadius) const;

    BevelEffect* m_bevel;
    QLabel* m_label;
    QMargins m_innerMargins{5, 3, 5, 3};
    QMargins m_labelMargins{5, 0, 5, 0};
    bool m_pressed = false;
    int m_keyDown = 0; // the key holding the button down, 0 when none
};

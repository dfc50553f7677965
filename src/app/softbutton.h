#pragma once

#include <QWidget>

class BevelEffect;
class QLabel;

// A rounded yellow-green button with a bevelled edge and one centred label. It only reports
// the pointer; the form turns the bevel and decides what a click does.
class SoftButton : public QWidget {
    Q_OBJECT

public:
    explicit SoftButton(QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    BevelEffect* bevel() const { return m_bevel; }
    void setInnerMargins(const QMargins& margins);

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();
    void mousePressed();
    void mouseReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect buttonRect() const;

    BevelEffect* m_bevel;
    QLabel* m_label;
    QMargins m_innerMargins{5, 3, 5, 3};
    bool m_pressed = false;
};

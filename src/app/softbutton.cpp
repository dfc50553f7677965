#include "softbutton.h"

#include "beveleffect.h"
#include "palette.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <utility>

namespace {
constexpr qreal CornerRadius = 15;
}

SoftButton::SoftButton(QWidget* parent)
    : QWidget(parent), m_bevel(new BevelEffect(this)), m_label(new QLabel(this)) {
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    // Clicks on the text belong to the button.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(m_innerMargins + QMargins(5, 0, 5, 0));
    layout->addWidget(m_label);
    connect(m_bevel, &BevelEffect::changed, this, qOverload<>(&QWidget::update));
    setCursor(Qt::PointingHandCursor);
}

void SoftButton::setInnerMargins(const QMargins& margins) {
    m_innerMargins = margins;
    layout()->setContentsMargins(margins + QMargins(5, 0, 5, 0));
    update();
}

QRect SoftButton::buttonRect() const {
    return rect().marginsRemoved(m_innerMargins);
}

void SoftButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(buttonRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(area, CornerRadius, CornerRadius);
    painter.fillPath(shape, OrveloPalette::yellowGreen());

    // Light falls from the direction's side: raised at 45, sunken at -45.
    const bool raised = m_bevel->direction() >= 0;
    const qreal edge = m_bevel->size() / 4.0;
    QColor light(255, 255, 255, 110);
    QColor shade(0, 0, 0, 80);
    if (!raised)
        std::swap(light, shade);
    painter.setClipPath(shape);
    QPen pen(light, edge);
    painter.setPen(pen);
    painter.drawLine(area.topLeft() + QPointF(CornerRadius / 2, edge / 2),
                     area.topRight() + QPointF(-CornerRadius / 2, edge / 2));
    painter.drawLine(area.topLeft() + QPointF(edge / 2, CornerRadius / 2),
                     area.bottomLeft() + QPointF(edge / 2, -CornerRadius / 2));
    pen.setColor(shade);
    painter.setPen(pen);
    painter.drawLine(area.bottomLeft() + QPointF(CornerRadius / 2, -edge / 2),
                     area.bottomRight() + QPointF(-CornerRadius / 2, -edge / 2));
    painter.drawLine(area.topRight() + QPointF(-edge / 2, CornerRadius / 2),
                     area.bottomRight() + QPointF(-edge / 2, -CornerRadius / 2));
}

void SoftButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    emit mouseEntered();
}

void SoftButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit mouseLeft();
}

void SoftButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    emit mousePressed();
}

void SoftButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    const bool inside = rect().contains(event->position().toPoint());
    emit mouseReleased();
    if (inside)
        emit clicked();
}

#include "app/widgets/softbutton.h"

#include "app/widgets/beveleffect.h"
#include "app/widgets/bevelpainter.h"
#include "app/widgets/focusring.h"
#include "app/widgets/palette.h"
#include "app/widgets/windowscale.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int Raised = 45;  // the bevel's direction at rest
constexpr int Sunken = -45; // under the pointer and while pressed
constexpr qreal CornerRadius = 15;

bool isPressKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

class SoftButtonAccessible : public QAccessibleWidget {
public:
    explicit SoftButtonAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->label()->text().simplified();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    SoftButton* button() const { return static_cast<SoftButton*>(widget()); }
};

QAccessibleInterface* softButtonAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("SoftButton") && object && object->isWidgetType())
        return new SoftButtonAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

SoftButton::SoftButton(QWidget* parent)
    : QWidget(parent), m_bevel(new BevelEffect(this)), m_label(new QLabel(this)) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(softButtonAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled)

    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    // Clicks on the text belong to the button.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Reached by Tab only: a click must not pull the focus out of the entry being typed in.
    setFocusPolicy(Qt::TabFocus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    updateLayoutMargins();
    connect(m_bevel, &BevelEffect::changed, this, qOverload<>(&QWidget::update));
    setCursor(Qt::PointingHandCursor);
}

void SoftButton::setInnerMargins(const QMargins& margins) {
    m_innerMargins = margins;
    updateLayoutMargins();
    update();
}

void SoftButton::setLabelMargins(const QMargins& margins) {
    m_labelMargins = margins;
    updateLayoutMargins();
}

void SoftButton::updateLayoutMargins() {
    layout()->setContentsMargins(m_innerMargins + m_labelMargins);
}

void SoftButton::click() {
    emit clicked();
}

QRect SoftButton::buttonRect() const {
    const qreal f = WindowScale::factor(this);
    const QMargins inner(qRound(m_innerMargins.left() * f), qRound(m_innerMargins.top() * f),
                         qRound(m_innerMargins.right() * f), qRound(m_innerMargins.bottom() * f));
    return rect().marginsRemoved(inner);
}

void SoftButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(buttonRect());
    const qreal radius = qMin(cornerRadius(), qMin(area.width(), area.height()) / 2);
    QPainterPath shape;
    shape.addRoundedRect(area, radius, radius);
    painter.fillPath(shape, OrveloPalette::yellowGreen());
    painter.save();
    painter.setClipPath(shape);
    paintBevel(painter, area, radius);
    painter.restore();

    if (showsFocusRing(this)) {
        QPen ring(OrveloPalette::whiteSmoke(), qMax(1.0, WindowScale::scaledF(this, 2)));
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
}

void SoftButton::paintBevel(QPainter& painter, const QRectF& area, qreal shapeRadius) const {
    const int depth = qMin(WindowScale::scaled(this, m_bevel->size()),
                           int(qMin(area.width(), area.height()) / 2));
    BevelPainter::paint(painter, area, shapeRadius, depth, cornerRadius(), m_bevel->direction());
}

qreal SoftButton::cornerRadius() const {
    return WindowScale::scaledF(this, CornerRadius);
}

void SoftButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    m_bevel->setDirection(Sunken);
}

void SoftButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    m_bevel->setDirection(Raised);
}

void SoftButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_bevel->setDirection(Sunken);
}

void SoftButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    const bool inside = rect().contains(event->position().toPoint());
    m_bevel->setDirection(Raised);
    if (inside)
        emit clicked();
}

void SoftButton::keyPressEvent(QKeyEvent* event) {
    if (!isPressKey(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat() && m_keyDown == 0) {
        m_keyDown = event->key();
        m_bevel->setDirection(Sunken);
    }
    event->accept();
}

void SoftButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != m_keyDown || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    m_keyDown = 0;
    m_bevel->setDirection(Raised);
    emit clicked();
    event->accept();
}

void SoftButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

// Leaving with the key still down lets the button up without a click.
void SoftButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (m_keyDown != 0) {
        m_keyDown = 0;
        m_bevel->setDirection(Raised);
    }
    update();
}

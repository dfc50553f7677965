#include "app/widgets/tooliconbutton.h"

#include "app/widgets/focusring.h"
#include "app/widgets/svgpicture.h"
#include "app/widgets/windowscale.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace {

struct IconStyle {
    const char* path;
    const char* glyph; // shown when the file is missing
};

const QHash<QString, IconStyle>& iconStyles() {
    static const QHash<QString, IconStyle> styles{
        {QStringLiteral("drawertoolbutton"), {":/icons/drawer.svg", "\u2261"}},
        {QStringLiteral("backtoolbutton"), {":/icons/back.svg", "\u2190"}},
        {QStringLiteral("arrowuptoolbutton"), {":/icons/arrow-up.svg", "\u2191"}},
        {QStringLiteral("arrowdowntoolbutton"), {":/icons/arrow-down.svg", "\u2193"}},
        {QStringLiteral("deletetoolbutton"), {":/icons/delete.svg", "\u232B"}},
        {QStringLiteral("stoptoolbutton"), {":/icons/stop.svg", "\u2715"}},
        {QStringLiteral("infotoolbutton"), {":/icons/info.svg", "i"}},
        {QStringLiteral("composetoolbutton"), {":/icons/compose.svg", "\u2709"}},
        {QStringLiteral("bookmarkstoolbutton"), {":/icons/bookmarks.svg", "\u2605"}},
    };
    return styles;
}

constexpr int IconSide = 28;
constexpr qreal DisabledOpacity = 0.35;
const QColor PressedShade(0, 0, 0, 40);

} // namespace

ToolIconButton::ToolIconButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    // Reached by Tab only: a tap must not confirm or leave the entry being typed in.
    setFocusPolicy(Qt::TabFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setCursor(Qt::PointingHandCursor);
}

QString ToolIconButton::iconPathFor(const QString& styleName) {
    const auto it = iconStyles().constFind(styleName);
    return it == iconStyles().constEnd() ? QString() : QString::fromUtf8(it->path);
}

void ToolIconButton::setStyleLookup(const QString& styleName) {
    m_styleLookup = styleName;
    m_source = iconPathFor(styleName);
    refreshIcon();
}

void ToolIconButton::setIconSource(const QString& path) {
    m_source = path;
    refreshIcon();
}

void ToolIconButton::setIconTint(const QColor& tint) {
    m_tint = tint;
    refreshIcon();
}

bool ToolIconButton::showsFallbackGlyph() const {
    // Until first shown the icon is not drawn yet; whether it can be follows from its file.
    return m_iconStale ? !CanRenderSvg(m_source) : m_fallback;
}

void ToolIconButton::refreshIcon() {
    // The window builds every screen at start but shows one: a hidden button styles and draws
    // its icon when first shown, at the size it is shown.
    if (!isVisible()) {
        m_iconStale = true;
        return;
    }
    m_iconStale = false;
    const int iconSide = WindowScale::scaled(this, IconSide);
    const QSize side(qMin(iconSide, width() - 4), qMin(iconSide, height() - 4));
    const QPixmap pixmap = RenderSvg(
        m_source,
        side.expandedTo(QSize(WindowScale::scaled(this, 16), WindowScale::scaled(this, 16))),
        devicePixelRatioF(), m_tint);
    m_fallback = pixmap.isNull();
    if (!m_fallback) {
        QIcon icon(pixmap);
        QPixmap faintPixmap(pixmap.size());
        faintPixmap.fill(Qt::transparent);
        {
            QPainter painter(&faintPixmap);
            painter.setOpacity(DisabledOpacity);
            painter.drawPixmap(faintPixmap.rect(), pixmap, pixmap.rect());
        }
        faintPixmap.setDevicePixelRatio(pixmap.devicePixelRatio());
        icon.addPixmap(faintPixmap, QIcon::Disabled);
        setIcon(icon);
        setIconSize((QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize());
        setText(QString());
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        return;
    }
    const auto it = iconStyles().constFind(m_styleLookup);
    setIcon(QIcon());
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A button outside the style table keeps the glyph its owner gave it.
    if (it != iconStyles().constEnd())
        setText(QString::fromUtf8(it->glyph));
    QFont glyphFont = font();
    glyphFont.setPixelSize(WindowScale::scaled(this, 24));
    setFont(glyphFont);
}

void ToolIconButton::mousePressEvent(QMouseEvent* event) {
    QToolButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit mouseDown();
}

void ToolIconButton::mouseReleaseEvent(QMouseEvent* event) {
    // QAbstractButton emits released() before clicked(); the hold logic needs the click first.
    QToolButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit mouseUp();
}

namespace {

bool isClickKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// While the pointer holds a button down, a key click would step in between the held arrow's
// ticks and end its hold early; the pointer keeps the buttons until it lets go.
bool pointerHeld() {
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

} // namespace

// Space clicks every button already; Return and Enter do too, as on the soft buttons.
void ToolIconButton::keyPressEvent(QKeyEvent* event) {
    if (isClickKey(event->key()) && pointerHeld()) {
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

QColor ToolIconButton::textColour() const {
    // A disabled button does nothing when pressed, so it is drawn faint, as the greyed entry
    // beside it is; the style's own disabled look leaves a white icon almost as it was.
    if (isEnabled())
        return m_tint;
    QColor faint = m_tint;
    faint.setAlphaF(float(DisabledOpacity));
    return faint;
}

// Flat: no frame or hover panel in any style, a shade while pressed, the label as the style
// draws it. Drawn here rather than through a style sheet, whose machinery the start screen's
// only button would otherwise load and polish before its first frame.
void ToolIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (isDown())
        painter.fillRect(rect(), PressedShade);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.rect = rect();
    option.palette.setColor(QPalette::ButtonText, textColour());
    style()->drawControl(QStyle::CE_ToolButtonLabel, &option, &painter, this);
    if (!showsFocusRing(this))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_tint, qMax(1.0, WindowScale::scaledF(this, 2))));
    const qreal radius = WindowScale::scaledF(this, 8);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
}

void ToolIconButton::showEvent(QShowEvent* event) {
    if (m_iconStale)
        refreshIcon();
    QToolButton::showEvent(event);
}

void ToolIconButton::resizeEvent(QResizeEvent* event) {
    QToolButton::resizeEvent(event);
    refreshIcon();
}

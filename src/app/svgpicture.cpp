#include "svgpicture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio,
                  const std::optional<QColor>& tint) {
    if (path.isEmpty() || !QFile::exists(path) || size.isEmpty())
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QSizeF fitted = renderer.defaultSize();
    if (fitted.isEmpty())
        fitted = size;
    fitted.scale(size, Qt::KeepAspectRatio);

    const QSize pixels = (fitted * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    if (tint) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), *tint);
    }
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(image);
}

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SvgPicture::setSource(const QString& path) {
    m_path = path;
    update();
}

void SvgPicture::setTint(const QColor& tint) {
    m_tint = tint;
    update();
}

void SvgPicture::setMargins(int margins) {
    m_margins = margins;
    update();
}

bool SvgPicture::hasPicture() const {
    return !m_path.isEmpty() && QFile::exists(m_path);
}

void SvgPicture::paintEvent(QPaintEvent*) {
    const QRect area = rect().adjusted(m_margins, m_margins, -m_margins, -m_margins);
    const QPixmap pixmap = RenderSvg(m_path, area.size(), devicePixelRatioF(), m_tint);
    if (pixmap.isNull())
        return;
    const QSize shown = (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
    QRect target(QPoint(), shown);
    target.moveCenter(area.center());
    QPainter painter(this);
    painter.drawPixmap(target, pixmap);
}

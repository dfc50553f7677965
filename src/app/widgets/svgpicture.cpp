#include "app/widgets/svgpicture.h"

#include "app/widgets/windowscale.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <utility>

namespace {

// Each file is parsed once; every picture and icon showing it draws from the same document.
// The renderers belong to the application, so a test's next application starts afresh.
QSvgRenderer* ParsedSvg(const QString& path) {
    static QHash<QString, QPointer<QSvgRenderer>> parsed;
    QPointer<QSvgRenderer>& renderer = parsed[path];
    if (!renderer) {
        if (!QFile::exists(path))
            return nullptr;
        auto* fresh = new QSvgRenderer(path, QCoreApplication::instance());
        if (!fresh->isValid()) {
            delete fresh;
            return nullptr;
        }
        renderer = fresh;
    }
    return renderer;
}

QString CacheKey(const QString& path, const QSize& size, qreal devicePixelRatio,
                 const std::optional<QColor>& tint) {
    return QStringLiteral("orvelo-svg:%1:%2x%3@%4:%5")
        .arg(path)
        .arg(size.width())
        .arg(size.height())
        .arg(devicePixelRatio)
        .arg(tint ? tint->name(QColor::HexArgb) : QString());
}

} // namespace

bool CanRenderSvg(const QString& path) {
    return !path.isEmpty() && ParsedSvg(path);
}

QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio,
                  const std::optional<QColor>& tint) {
    if (path.isEmpty() || size.isEmpty())
        return {};
    // Repaints and buttons sharing an icon reuse the pixels drawn once for that size and tint.
    const QString key = CacheKey(path, size, devicePixelRatio, tint);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QSvgRenderer* renderer = ParsedSvg(path);
    if (!renderer)
        return {};
    QSizeF fitted = renderer->defaultSize();
    if (fitted.isEmpty())
        fitted = size;
    fitted.scale(size, Qt::KeepAspectRatio);

    const QSize pixels = (fitted * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer->render(&painter);
    if (tint) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), *tint);
    }
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    QPixmap pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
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
    const int margins = WindowScale::scaled(this, m_margins);
    const QRect area = rect().adjusted(margins, margins, -margins, -margins);
    const QPixmap pixmap = RenderSvg(m_path, area.size(), devicePixelRatioF(), m_tint);
    if (pixmap.isNull())
        return;
    const QSize shown = (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
    QRect target(QPoint(), shown);
    target.moveCenter(area.center());
    QPainter painter(this);
    painter.drawPixmap(target, pixmap);
}

namespace {

// An icon of an SVG in a fixed set of square sizes, each drawn when first asked for: a platform
// that shows two sizes, or none, does not pay for the others. A size between them is answered
// as an icon holding every size as a picture answers it: the smallest that is at least as
// large, else the largest, scaled down smoothly to fit.
class SvgSizesIconEngine : public QIconEngine {
public:
    SvgSizesIconEngine(QString path, QList<int> sides)
        : m_path(std::move(path)), m_sides(std::move(sides)) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual(sideFor(size), sideFor(size));
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int side = sideFor(size);
        QPixmap pixmap = RenderSvg(m_path, QSize(side, side), 1.0);
        const QSize actual = actualSize(size, mode, state);
        if (!pixmap.isNull() && pixmap.size() != actual)
            pixmap = pixmap.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && !pixmap.isNull()) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (const QPixmap generated =
                    QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
                !generated.isNull())
                pixmap = generated;
        }
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : m_sides)
            sizes << QSize(side, side);
        return sizes;
    }

    QIconEngine* clone() const override { return new SvgSizesIconEngine(m_path, m_sides); }
    QString key() const override { return QStringLiteral("OrveloSvgSizes"); }

private:
    int sideFor(const QSize& size) const {
        const qint64 wanted = qint64(size.width()) * size.height();
        for (const int side : m_sides) { // ascending
            if (qint64(side) * side >= wanted)
                return side;
        }
        return m_sides.back();
    }

    QString m_path;
    QList<int> m_sides;
};

} // namespace

QIcon ProgramIcon() {
    const QString path = QStringLiteral(":/images/app-icon.svg");
    if (!CanRenderSvg(path))
        return {};
    return QIcon(new SvgSizesIconEngine(path, {16, 24, 32, 48, 64, 128, 256}));
}

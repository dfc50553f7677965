#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

// Renders an SVG resource into a pixmap of the given logical size, keeping its aspect ratio,
// optionally recoloured with one tint. Returns a null pixmap when the file cannot be read.
QPixmap RenderSvg(const QString& path, const QSize& size, qreal devicePixelRatio,
                  const std::optional<QColor>& tint = std::nullopt);

// Whether RenderSvg can draw the file: it exists and holds a valid SVG.
bool CanRenderSvg(const QString& path);

// The program's icon in the sizes title bars, task bars and switchers ask for, drawn from its
// SVG so that no image-format plugin is needed.
QIcon ProgramIcon();

// A picture that fits its SVG inside its area (aspect ratio kept, centred). A missing file
// leaves the area empty.
class SvgPicture : public QWidget {
    Q_OBJECT

public:
    explicit SvgPicture(QWidget* parent = nullptr);

    void setSource(const QString& path);
    QString source() const { return m_path; }
    void setTint(const QColor& tint);
    void setMargins(int margins); // design pixels, drawn at the window's scale
    bool hasPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_path;
    std::optional<QColor> m_tint;
    int m_margins = 0;
};

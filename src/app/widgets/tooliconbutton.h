#pragma once

#include <QColor>
#include <QToolButton>

// A flat toolbar button that shows one of the window's icons by style name
// ("backtoolbutton", "stoptoolbutton", …) in a tint colour. A missing icon file falls back to
// a text glyph, so the button stays usable.
// Reached by Tab; Space, Return or Enter clicks it.
// mouseDown() comes with the press; mouseUp() comes after the whole release, once clicked()
// and the action it runs are done. Press-and-hold stepping relies on that order.
class ToolIconButton : public QToolButton {
    Q_OBJECT

public:
    explicit ToolIconButton(QWidget* parent = nullptr);

    void setStyleLookup(const QString& styleName);
    QString styleLookup() const { return m_styleLookup; }
    void setIconTint(const QColor& tint);
    QColor iconTint() const { return m_tint; }
    // For pictures outside the style table (the telephone glyph).
    void setIconSource(const QString& path);

    static QString iconPathFor(const QString& styleName);
    bool showsFallbackGlyph() const;

signals:
    void mouseDown();
    void mouseUp();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshIcon();
    QColor textColour() const;

    QString m_styleLookup;
    QString m_source;
    QColor m_tint = Qt::white;
    bool m_fallback = false;
    bool m_iconStale = false;
};

#pragma once

#include <QTabBar>

// Tab headers of a fixed height that share the width evenly and wrap long texts onto a second
// line instead of eliding them.
class WrappingTabBar : public QTabBar {
    Q_OBJECT

public:
    explicit WrappingTabBar(int headerHeight, QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_headerHeight;
};

#pragma once

#include "app/screens/curvelayout.h"
#include "core/cellarbook.h"

#include <QWidget>

#include <vector>

// A batch's gravity and free SO2 over the days, drawn here in the window's colours: each
// reading a dot on its curve, each addition a triangle on the day axis with a dashed line up.
// A screen reader is told the same figures in words.
class BookCurves : public QWidget {
    Q_OBJECT

public:
    explicit BookCurves(QWidget* parent);
    void retranslate();

    void showBatch(const orvelo::Batch& batch, const std::vector<orvelo::BookEntry>& sortedEntries,
                   char separator);
    const CurvePlan::Series& series() const { return m_series; }
    // Where everything is drawn at the widget's size now.
    CurveFigure figure() const;
    // The numbers' and the panels' titles' fonts, at the window's scale.
    CurveFonts fonts() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CurvePlan::Series m_series;
    char m_separator = '.';
};

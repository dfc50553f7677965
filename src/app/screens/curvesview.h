#pragma once

#include "core/cellarbook.h"

#include <QWidget>

#include <vector>

class BookCurves;
class QLabel;

// The book screen's view of one batch's curves, under the batch's name; the screen's back
// arrow, Back and Escape return to its timeline.
class CurvesView : public QWidget {
    Q_OBJECT

public:
    explicit CurvesView(QWidget* parent);
    void retranslate();

    void showBatch(const orvelo::Batch& batch, const std::vector<orvelo::BookEntry>& sortedEntries,
                   char separator);
    BookCurves* curves() const { return m_curves; }

private:
    QLabel* m_heading = nullptr;
    BookCurves* m_curves = nullptr;
};

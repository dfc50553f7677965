#include "app/screens/curvesview.h"

#include "app/screens/bookcurves.h"
#include "app/screens/buildhelpers.h"

#include <QVBoxLayout>

using namespace BuildHelpers;

CurvesView::CurvesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pgCurves"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    m_heading = label(this, "lblCurvesBatch", 16, OrveloPalette::whiteSmoke());
    m_heading->setWordWrap(true);
    column->addWidget(m_heading);
    m_curves = new BookCurves(this);
    column->addWidget(m_curves, 1);
}

void CurvesView::showBatch(const orvelo::Batch& batch,
                           const std::vector<orvelo::BookEntry>& sortedEntries, char separator) {
    m_heading->setText(QString::fromStdString(batch.name));
    m_curves->showBatch(batch, sortedEntries, separator);
}

void CurvesView::retranslate() {
    m_curves->retranslate();
}

// "From must to wine" and the cellar book: a batch's figures typed into the entries, and the
// reading of the task in use recorded for the batch.

#include "app/screens/musttowinepage.h"
#include "app/screens/musttowinepagerows.h"
#include "app/screens/quantityrow.h"
#include "core/scales.h"
#include "core/sugarcalc.h"
#include "core/winereport.h"
#include "text/windowtexts.h"

#include <QComboBox>
#include <QLabel>

#include <utility>

using namespace MustRows;
using orvelo::Extended;
using orvelo::WindowText;

// The batch's gravities are at 20 °C already; the must to sweeten is its latest reading, on the
// scale the page shows.
void MustToWinePage::fillFromBatch(const BookLink::Figures& figures) {
    const std::optional<Extended> mustNow =
        figures.latestGravity ? figures.latestGravity : figures.firstGravity;
    std::optional<Extended> mustOnScale;
    if (mustNow) {
        orvelo::TSugarCalc must;
        must.CalcFromGr(*mustNow);
        mustOnScale = orvelo::ValueOn(must, orvelo::Scale(m_shownSugarScale));
    }
    const std::optional<Extended> standard =
        std::optional<Extended>(orvelo::MustTableStandardCelsius);
    const std::pair<RowIndex, std::optional<Extended>> fills[] = {
        {OG, figures.firstGravity},
        {OGCelsius, figures.firstGravity ? standard : std::nullopt},
        {FG, figures.latestGravity},
        {OriginalBrix, figures.firstBrix},
        {CurrentBrix, figures.latestBrix},
        {Litres, figures.litres},
        {FromBrixRow, mustOnScale},
        {FromCelsius, mustOnScale ? standard : std::nullopt}};
    for (const auto& [row, value] : fills)
        m_fills.fill(m_rows[size_t(row)], value);
}

// One reading: the wine's gravity now with the alcohol it gives, the refractometer's reading
// now with its alcohol, or the must to sweeten on its scale at its temperature.
void MustToWinePage::recordReading() {
    const auto value = [this](RowIndex row) {
        return m_rows[size_t(row)]->value();
    };
    orvelo::BookEntry entry;
    entry.kind = orvelo::EntryKind::Reading;
    entry.celsius = orvelo::MustTableStandardCelsius;
    switch (m_task->currentIndex()) {
    case AlcoholTask:
        // The page takes the wine's gravity as read, as the book's own readings are.
        entry.scale = orvelo::GravityEntry;
        entry.mustWeight = value(FG);
        entry.note = WindowText::tr("alcohol %1").arg(m_results[0]->text()).toStdString();
        break;
    case RefractometerTask:
        entry.scale = orvelo::Brix;
        entry.mustWeight = value(CurrentBrix);
        entry.note = WindowText::tr("alcohol %1").arg(m_results[2]->text()).toStdString();
        break;
    case SugarTask:
        // Balling reads as Brix does.
        entry.scale =
            m_shownSugarScale == orvelo::Balling ? orvelo::Brix : orvelo::Scale(m_shownSugarScale);
        entry.mustWeight = value(FromBrixRow);
        entry.celsius = value(FromCelsius);
        break;
    default:
        return;
    }
    m_link->record(entry);
    showResults();
}

// "SO2 for my wine" and the cellar book: a batch's figures typed into the entries, and the
// addition the page works out recorded for the batch.

#include "app/screens/batchso2page.h"
#include "app/screens/quantityrow.h"
#include "core/batchso2inputs.h"
#include "core/batchso2report.h"
#include "core/decimaldigits.h"

#include <QComboBox>

#include <cmath>
#include <utility>

using orvelo::BatchQuantity;
using orvelo::Extended;

namespace {

const char* UnitKeyword(orvelo::BatchAmountUnit unit) {
    switch (unit) {
    case orvelo::BatchAmountUnit::Grams:
        return "g";
    case orvelo::BatchAmountUnit::Millilitres:
        return "ml";
    case orvelo::BatchAmountUnit::Tablets:
        return "tablets";
    }
    return "g";
}

} // namespace

void BatchSo2Page::fillFromBatch(const BookLink::Figures& figures) {
    // The alcohol as the alcohol report shows it, to a hundredth.
    const std::optional<Extended> alcohol =
        figures.alcohol ? std::optional<Extended>(std::round(*figures.alcohol * 100) / 100)
                        : std::nullopt;
    const std::pair<BatchQuantity, std::optional<Extended>> fills[] = {
        {BatchQuantity::Litres, figures.litres},
        {BatchQuantity::CurrentFreeSO2, figures.freeSo2},
        {BatchQuantity::Ph, figures.ph},
        {BatchQuantity::Alcohol, alcohol}};
    for (const auto& [quantity, value] : fills)
        m_fills.fill(rowOf(quantity), value);
}

// The amount and unit as the page shows them; what it brings to the batch, and the inputs that
// make the same report again.
void BatchSo2Page::recordAddition() {
    const orvelo::BatchSo2Report report = orvelo::ReportBatchSo2(request(), '.');
    const orvelo::BatchSo2& batch = report.batch;
    if (batch.noneNeeded || report.amount.shown.empty())
        return;
    orvelo::BookEntry entry;
    entry.kind = orvelo::EntryKind::Addition;
    entry.what = m_agent->currentText().toStdString();
    const std::string shown = orvelo::BatchAmountText(batch, '.'); // "1.07 g", "2.5"
    entry.amount = orvelo::ParseNumber(shown.substr(0, shown.find(' ')), '.');
    entry.unit = UnitKeyword(batch.unit);
    entry.so2Target = batch.reachedFree - batch.request.current;
    entry.inputs = orvelo::BatchSo2InputsText(batch.request);
    m_link->record(entry);
    showResults();
}

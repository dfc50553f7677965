/*
 * Works out again, from the inputs stored with an addition, the steps behind its amount; other
 * entries and unreadable inputs give an empty text.
 */
#include "app/screens/bookworking.h"

#include "app/screens/batchso2working.h"
#include "core/batchso2inputs.h"
#include "core/batchso2report.h"

QString AdditionWorking(const orvelo::BookEntry& entry, char separator) {
    if (entry.kind != orvelo::EntryKind::Addition || entry.inputs.empty())
        return {};
    const auto request = orvelo::ReadBatchSo2Inputs(entry.inputs);
    if (!request)
        return {};
    return BatchSo2AmountWorking(orvelo::ReportBatchSo2(*request, separator), separator);
}

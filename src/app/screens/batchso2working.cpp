/*
 * Writes the steps behind a batch's amount as text, one line a step in the order the report holds
 * them, with the separator given; no steps make an empty text.
 */
#include "app/screens/batchso2working.h"

#include "text/explanationtext.h"

#include <QStringList>

QString BatchSo2AmountWorking(const orvelo::BatchSo2Report& report, char separator) {
    QStringList lines;
    for (const orvelo::Explanation& line : report.amount.working)
        lines << orvelo::ExplanationLine(line, separator);
    return lines.join(QLatin1Char('\n'));
}

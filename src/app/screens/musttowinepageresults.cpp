// "From must to wine": the task's report from what is entered, placed in the result cells, the
// notes and the lines of the readings brought to 20 °C.

#include "app/screens/musttowinepage.h"
#include "app/screens/musttowinepagerows.h"
#include "app/screens/quantityrow.h"
#include "core/explain.h"
#include "core/numbertext.h"
#include "core/scales.h"
#include "core/sugarcalc.h"
#include "core/winereport.h"
#include "text/coretext.h"
#include "text/explanationtext.h"
#include "text/notetext.h"
#include "text/windowtexts.h"

#include <QComboBox>
#include <QLabel>
#include <QStringList>

#include <optional>

using namespace MustRows;
using orvelo::WindowText;

namespace {

// The three cells of a task as the page shows them, each with the lines of working that make
// it, and the report's notes.
struct Placed {
    QString values[MustToWinePage::ResultRows] = {QStringLiteral("—"), QStringLiteral("—"),
                                                  QStringLiteral("—")};
    QString workings[MustToWinePage::ResultRows];
    QString notes;
    // The must reading brought to 20 °C, which every cell's working starts from.
    const orvelo::Explanation* correction = nullptr;

    void place(int row, const orvelo::Explanation& cell,
               std::initializer_list<const orvelo::Explanation*> working, char separator) {
        values[row] = FromCore(cell.shown);
        QStringList lines;
        if (correction)
            lines << orvelo::ExplanationLine(*correction, separator);
        for (const orvelo::Explanation* line : working)
            lines << orvelo::ExplanationLine(*line, separator);
        workings[row] = lines.join(QLatin1Char('\n'));
    }
};

// A task's cells, and its must reading at 20 °C where it was read at another temperature.
struct TaskResults {
    Placed placed;
    std::optional<orvelo::Explanation> originalCorrection;
    std::optional<orvelo::Explanation> fromCorrection;
    QString originalAt20;
    QString fromAt20;
};

Placed PlaceAlcohol(const orvelo::AlcoholReport& report, char separator) {
    Placed placed;
    placed.notes = orvelo::NotesText(report.notes, separator);
    if (orvelo::Refused(report.notes))
        return placed;
    placed.correction = report.correction ? &*report.correction : nullptr;
    placed.place(0, report.alcohol(), {&report.drop(), &report.alcohol()}, separator);
    placed.place(1, report.common(), {&report.common()}, separator);
    placed.place(2, report.drop(), {&report.drop()}, separator);
    return placed;
}

Placed PlaceRefractometer(const orvelo::RefractometerReport& report, char separator) {
    Placed placed;
    placed.notes = orvelo::NotesText(report.notes, separator);
    if (orvelo::Refused(report.notes))
        return placed;
    const auto& w = report.working;
    placed.place(0, report.og(), {&w[0], &report.og()}, separator);
    placed.place(1, report.gravity(), {&w[0], &w[1], &report.gravity()}, separator);
    placed.place(2, report.alcohol(), {&w[5], &report.alcohol()}, separator);
    return placed;
}

Placed PlaceSugar(const orvelo::SugarReport& report, char separator) {
    Placed placed;
    placed.notes = orvelo::NotesText(report.notes, separator);
    if (orvelo::Refused(report.notes))
        return placed;
    placed.correction = report.correction ? &*report.correction : nullptr;
    const auto& w = report.working;
    placed.place(0, report.sugar(), {&w[0], &w[1], &report.sugar()}, separator);
    placed.place(1, report.volumeAfter(), {&w[3], &report.volumeAfter()}, separator);
    placed.place(2, report.alcoholReached(), {&report.alcoholReached()}, separator);
    return placed;
}

TaskResults AlcoholResults(const orvelo::AlcoholReport& report, char separator) {
    TaskResults shown;
    shown.placed = PlaceAlcohol(report, separator);
    shown.originalCorrection = report.correction;
    if (report.correction) {
        orvelo::TSugarCalc calc;
        calc.CalcFromGr(report.og);
        shown.originalAt20 = FromCore(orvelo::FormatNumber(report.og, "0.0000", separator) + ", " +
                                      orvelo::FormatNumber(calc.Brix(), "0.00 °Bx", separator));
    }
    return shown;
}

TaskResults SugarResults(const orvelo::SugarReport& report, char separator) {
    TaskResults shown;
    shown.placed = PlaceSugar(report, separator);
    shown.fromCorrection = report.correction;
    if (report.correction)
        shown.fromAt20 = FromCore(report.fromShown);
    return shown;
}

void ShowCell(QLabel* cell, const QLabel* caption, const QString& value, const QString& working) {
    cell->setText(value);
    cell->setToolTip(working);
    cell->setAccessibleName(QStringLiteral("%1: %2").arg(caption->text().simplified(), value));
    // Which figure to give, before the working a screen reader reads from the hover text.
    const QString which = caption->toolTip();
    cell->setAccessibleDescription(
        which.isEmpty() || working.isEmpty() ? which : which + QLatin1Char('\n') + working);
}

} // namespace

void MustToWinePage::showResults() {
    if (!isBuilt() || !m_task)
        return;
    const char separator = host().separator;
    const auto value = [this](int row) {
        return m_rows[size_t(row)]->value();
    };
    const auto readAt = [&value](int row) {
        return orvelo::MustTemperature{value(row), orvelo::MustTableStandardCelsius};
    };
    TaskResults shown;
    switch (m_task->currentIndex()) {
    case AlcoholTask:
        shown = AlcoholResults(orvelo::ReportAlcohol(orvelo::GravityEntry, value(OG), value(FG),
                                                     separator, readAt(OGCelsius)),
                               separator);
        break;
    case RefractometerTask:
        shown.placed =
            PlaceRefractometer(orvelo::ReportRefractometer(value(OriginalBrix), value(CurrentBrix),
                                                           value(Factor), separator),
                               separator);
        break;
    case SugarTask: {
        const bool byAlcohol = m_sugarTarget->currentIndex() == AlcoholTarget;
        const auto scale = orvelo::Scale(m_shownSugarScale);
        const orvelo::SugarQuestion question{
            value(Litres), scale, value(FromBrixRow),
            byAlcohol,     scale, value(byAlcohol ? ToAlcoholRow : ToBrixRow)};
        shown =
            SugarResults(orvelo::ReportSugar(question, separator, readAt(FromCelsius)), separator);
        break;
    }
    default:
        break;
    }
    for (size_t r = 0; r < size_t(ResultRows); ++r)
        ShowCell(m_results[r], m_captions[r], shown.placed.values[r], shown.placed.workings[r]);
    m_link->setResultShown(!shown.placed.workings[0].isEmpty()); // none for a refused question
    m_note->setText(m_link->withStatus(withStorageNote(notesWith(shown.placed.notes))));
    m_note->setAccessibleName(m_note->text());
    const int task = m_task->currentIndex();
    showCorrected(m_originalCorrected, shown.originalCorrection, shown.originalAt20,
                  task == AlcoholTask);
    showCorrected(m_fromCorrected, shown.fromCorrection, shown.fromAt20, task == SugarTask);
}

void MustToWinePage::showCorrected(QLabel* line,
                                   const std::optional<orvelo::Explanation>& correction,
                                   const QString& reading, bool taskShown) {
    line->setVisible(taskShown && correction);
    if (!correction) {
        line->clear();
        line->setToolTip(QString());
        return;
    }
    line->setText(WindowText::tr("At 20 °C by the table for sugar solutions: %1").arg(reading));
    line->setToolTip(orvelo::ExplanationLine(*correction, host().separator));
    line->setAccessibleName(line->text());
}

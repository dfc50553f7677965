// The calculator pages' handlers: the SO2 target and its dosage grid, the must weight on the
// selected scale and its results, and the press-and-hold stepping shared by both pages.

#include "frmorvelo.h"

#include "dosage.h"
#include "explanationtext.h"
#include "flagguard.h"
#include "numbertext.h"
#include "scales.h"
#include "validatingedit.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

using orvelo::Extended;

namespace {

constexpr Extended DosageStep = 10; // mg/l a held arrow adds per tick
constexpr Extended SugarStep = 5;   // scale units a held arrow adds per tick

QString fromCore(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Numbers.

Extended TfrmOrvelo::parseEntry(const TEdit* edit) const {
    return orvelo::ParseNumber(edit->text().toStdString(), m_separator);
}

QString TfrmOrvelo::formatGeneral(Extended x) const {
    return fromCore(orvelo::FormatGeneral(x, m_separator));
}

// SO2 page.

Extended TfrmOrvelo::CheckDosage(Extended x) {
    if (InCheck)
        return x;
    FlagGuard checking(InCheck);
    Extended result = x;
    if (x < orvelo::DosageLowest || std::isnan(x)) {
        Edit1->setText(formatGeneral(orvelo::DosageLowest));
        result = orvelo::DosageLowest;
    }
    if (x > orvelo::DosageHighest) {
        Edit1->setText(formatGeneral(orvelo::DosageHighest));
        result = orvelo::DosageHighest;
    }
    return result;
}

void TfrmOrvelo::showCell(QLabel* cell, const QString& text,
                          const orvelo::Explanation& explanation) {
    cell->setText(text);
    cell->setToolTip(orvelo::ExplanationLine(explanation, m_separator));
    m_cellExplanations[cell] = explanation;
}

void TfrmOrvelo::retranslateCellTips() {
    for (const auto& [cell, explanation] : m_cellExplanations)
        cell->setToolTip(orvelo::ExplanationLine(explanation, m_separator));
}

void TfrmOrvelo::ShowDosage(Extended x) {
    const auto rows = orvelo::DosageTexts(x, m_separator);
    const auto explained = orvelo::ExplainDosage(x, m_separator);
    const auto& agents = orvelo::SulphiteAgents();
    for (size_t row = 0; row < rows.size(); ++row) {
        showCell(m_dosageTexts[3 * row], fromCore(rows[row].mass), explained[row].mass);
        if (agents[row].hasVolume)
            showCell(m_dosageTexts[3 * row + 1], fromCore(rows[row].volume),
                     *explained[row].volume);
        showCell(m_dosageTexts[3 * row + 2], fromCore(rows[row].cation), explained[row].cation);
    }
}

void TfrmOrvelo::Edit1Validate(QString& text) {
    if (text.isEmpty())
        text = formatGeneral(orvelo::DosageLowest);
    const Extended parsed = orvelo::ParseNumber(text.toStdString(), m_separator);
    const Extended v = CheckDosage(parsed);
    ShowDosage(v);
    if (v != parsed)
        text = formatGeneral(v);
}

void TfrmOrvelo::actUpExecute() {
    if (InTap) {
        InTap = false;
        return;
    }
    Edit1->setText(formatGeneral(CheckDosage(parseEntry(Edit1) + 1)));
}

void TfrmOrvelo::actDownExecute() {
    if (InTap) {
        InTap = false;
        return;
    }
    Edit1->setText(formatGeneral(CheckDosage(parseEntry(Edit1) - 1)));
}

void TfrmOrvelo::actClearExecute() {
    Edit1->setText(QString::fromLatin1(orvelo::DosageDefaultText));
}

// Sugar page.

QString TfrmOrvelo::FormatSugarValue(Extended x) const {
    const int index = ComboBox1->currentIndex();
    if (index < 0 || index >= orvelo::ScaleCount)
        return formatGeneral(x);
    return fromCore(orvelo::FormatNumber(
        x, orvelo::EntryScales()[static_cast<size_t>(index)].entryFormat, m_separator));
}

void TfrmOrvelo::ApplySugarValue(int scaleIndex, const QString& text, QString& resultText,
                                 bool update) {
    resultText = text;
    if (InSugarCalc)
        return;
    FlagGuard applying(InSugarCalc);
    const orvelo::EntryScale& scale = orvelo::EntryScales().at(static_cast<size_t>(scaleIndex));
    const QString entered = text.isEmpty() ? QStringLiteral("0") : text;
    Extended v = orvelo::ParseNumber(entered.toStdString(), m_separator);
    const Extended parsed = v;
    if (v < scale.lowest) {
        v = scale.lowest;
        resultText = fromCore(orvelo::FormatNumber(v, scale.entryFormat, m_separator));
        edtSugar->setText(resultText);
    }
    if (update && v > scale.highest) {
        v = scale.highest;
        resultText = fromCore(orvelo::FormatNumber(v, scale.entryFormat, m_separator));
        edtSugar->setText(resultText);
    }
    ((*FsugarCalc).*scale.calc)(v);
    if (update) {
        const auto texts = orvelo::SugarResultTexts(*FsugarCalc, m_separator);
        const auto explained = orvelo::ExplainMust(
            scaleIndex, *FsugarCalc,
            v == parsed ? orvelo::Origin::Entered : orvelo::Origin::MovedIntoRange, m_separator);
        for (size_t i = 0; i < texts.size(); ++i)
            showCell(m_sugarTexts[i], fromCore(texts[i]), explained[i]);
    }
}

void TfrmOrvelo::edtSugarValidate(QString& text) {
    QString result;
    ApplySugarValue(ComboBox1->currentIndex(), text, result, true);
    text = result;
}

void TfrmOrvelo::ComboBox1Change() {
    const int index = ComboBox1->currentIndex();
    if (index < 0 || index >= orvelo::ScaleCount)
        return;
    const auto value = orvelo::EntryScales()[static_cast<size_t>(index)].value;
    edtSugar->setText(FormatSugarValue(((*FsugarCalc).*value)()));
}

void TfrmOrvelo::actUpSugarExecute() {
    if (InTap) {
        InTap = false;
        return;
    }
    edtSugar->setText(FormatSugarValue(parseEntry(edtSugar) + 1));
}

void TfrmOrvelo::actDownSugarExecute() {
    if (InTap) {
        InTap = false;
        return;
    }
    edtSugar->setText(FormatSugarValue(parseEntry(edtSugar) - 1));
}

void TfrmOrvelo::actClearSugarExecute() {
    QString ignored;
    ApplySugarValue(orvelo::Brix, QStringLiteral("20"), ignored, false);
    ComboBox1Change();
}

// Press-and-hold. The buttons deliver mouseUp after the click, so a held press is swallowed by
// the action (InTap set by a tick) before the release handler stops the timer.

void TfrmOrvelo::SpeedButton14MouseDown() {
    tmrUp->start();
}

void TfrmOrvelo::SpeedButton14MouseUp() {
    tmrUp->stop();
    InTap = false;
}

void TfrmOrvelo::SpeedButton13MouseDown() {
    tmrDown->start();
}

void TfrmOrvelo::SpeedButton13MouseUp() {
    tmrDown->stop();
    InTap = false;
}

void TfrmOrvelo::tmrUpTimer() {
    InTap = true;
    if (TabControl3->currentWidget() == TabItem31)
        Edit1->setText(formatGeneral(CheckDosage(parseEntry(Edit1) + DosageStep)));
    if (TabControl3->currentWidget() == TabItem32)
        edtSugar->setText(FormatSugarValue(parseEntry(edtSugar) + SugarStep));
}

void TfrmOrvelo::tmrDownTimer() {
    InTap = true;
    if (TabControl3->currentWidget() == TabItem31)
        Edit1->setText(formatGeneral(CheckDosage(parseEntry(Edit1) - DosageStep)));
    if (TabControl3->currentWidget() == TabItem32)
        edtSugar->setText(FormatSugarValue(parseEntry(edtSugar) - SugarStep));
}

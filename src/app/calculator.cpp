// The calculator pages' handlers: the SO2 target and its dosage grid, the must weight on the
// selected scale and its results, and the press-and-hold stepping shared by both pages.

#include "frmorvelo.h"

#include "dosage.h"
#include "entry.h"
#include "explanationtext.h"
#include "flagguard.h"
#include "numbertext.h"
#include "scales.h"
#include "validatingedit.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

using orvelo::Extended;

namespace {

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
    const Extended result = orvelo::KeepDosageInRange(x);
    // NaN is moved too, and compares unequal to its bound.
    if (result != x)
        Edit1->setText(formatGeneral(result));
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
    const auto entry = orvelo::ConfirmDosageText(text.toStdString(), m_separator);
    ShowDosage(entry.value);
    text = fromCore(entry.text);
}

void TfrmOrvelo::actUpExecute() {
    if (InTap) {
        InTap = false;
        return;
    }
    Edit1->setText(fromCore(
        orvelo::StepDosage(Edit1->text().toStdString(), +orvelo::DosageTapStep, m_separator)));
}

void TfrmOrvelo::actDownExecute() {
    if (InTap) {
        InTap = false;
        return;
    }
    Edit1->setText(fromCore(
        orvelo::StepDosage(Edit1->text().toStdString(), -orvelo::DosageTapStep, m_separator)));
}

void TfrmOrvelo::actClearExecute() {
    Edit1->setText(fromCore(orvelo::ClearedDosageText()));
}

// Sugar page.

QString TfrmOrvelo::FormatSugarValue(Extended x) const {
    return fromCore(orvelo::FormatMustEntry(ComboBox1->currentIndex(), x, m_separator));
}

void TfrmOrvelo::ApplySugarValue(int scaleIndex, const QString& text, QString& resultText,
                                 bool update) {
    resultText = text;
    if (InSugarCalc)
        return;
    FlagGuard applying(InSugarCalc);
    const orvelo::EntryScale& scale = orvelo::EntryScales().at(static_cast<size_t>(scaleIndex));
    // Only a value whose results are shown is held to the scale's highest value.
    const auto entry =
        orvelo::ConfirmMustText(scaleIndex, text.toStdString(), m_separator,
                                update ? orvelo::MustBounds::Both : orvelo::MustBounds::LowestOnly);
    const Extended v = entry.value;
    if (entry.moved) {
        resultText = fromCore(entry.text);
        edtSugar->setText(resultText);
    }
    ((*FsugarCalc).*scale.calc)(v);
    if (update) {
        const auto texts = orvelo::SugarResultTexts(*FsugarCalc, m_separator);
        const auto explained = orvelo::ExplainMust(
            scaleIndex, *FsugarCalc,
            entry.moved ? orvelo::Origin::MovedIntoRange : orvelo::Origin::Entered, m_separator);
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
    edtSugar->setText(
        fromCore(orvelo::StepMust(ComboBox1->currentIndex(), edtSugar->text().toStdString(),
                                  +orvelo::MustTapStep, m_separator)));
}

void TfrmOrvelo::actDownSugarExecute() {
    if (InTap) {
        InTap = false;
        return;
    }
    edtSugar->setText(
        fromCore(orvelo::StepMust(ComboBox1->currentIndex(), edtSugar->text().toStdString(),
                                  -orvelo::MustTapStep, m_separator)));
}

void TfrmOrvelo::actClearSugarExecute() {
    QString ignored;
    ApplySugarValue(orvelo::ClearedMustScale, fromCore(orvelo::ClearedMustText()), ignored, false);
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
        Edit1->setText(fromCore(
            orvelo::StepDosage(Edit1->text().toStdString(), +orvelo::DosageHoldStep, m_separator)));
    if (TabControl3->currentWidget() == TabItem32)
        edtSugar->setText(
            fromCore(orvelo::StepMust(ComboBox1->currentIndex(), edtSugar->text().toStdString(),
                                      +orvelo::MustHoldStep, m_separator)));
}

void TfrmOrvelo::tmrDownTimer() {
    InTap = true;
    if (TabControl3->currentWidget() == TabItem31)
        Edit1->setText(fromCore(
            orvelo::StepDosage(Edit1->text().toStdString(), -orvelo::DosageHoldStep, m_separator)));
    if (TabControl3->currentWidget() == TabItem32)
        edtSugar->setText(
            fromCore(orvelo::StepMust(ComboBox1->currentIndex(), edtSugar->text().toStdString(),
                                      -orvelo::MustHoldStep, m_separator)));
}

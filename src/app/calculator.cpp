// The calculator pages' handlers: the SO2 target and its dosage grid, the must weight on the
// selected scale and its results, and the held-arrow steps shared by both pages. The rules
// themselves (ranges, steps, confirmed text) are the core's.

#include "frmorvelo.h"

#include "dosage.h"
#include "entry.h"
#include "flagguard.h"
#include "numbertext.h"
#include "so2page.h"
#include "sugarpage.h"
#include "validatingedit.h"

#include <QComboBox>
#include <QTabWidget>

#include <utility>

using orvelo::Extended;

namespace {

QString fromCore(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// SO2 page.

Extended TfrmOrvelo::CheckDosage(Extended x) {
    if (InCheck)
        return x;
    FlagGuard checking(InCheck);
    const Extended result = orvelo::KeepDosageInRange(x);
    // NaN is moved too, and compares unequal to its bound.
    if (result != x) {
        const QString text = fromCore(orvelo::FormatGeneral(result, m_separator));
        Edit1->setText(text);
        Edit1->announce(text);
    }
    return result;
}

void TfrmOrvelo::ShowDosage(Extended x) {
    TabItem31->showDosage(x, m_separator);
}

void TfrmOrvelo::Edit1Validate(QString& text) {
    const auto entry = orvelo::ConfirmDosageText(text.toStdString(), m_separator);
    ShowDosage(entry.value);
    text = fromCore(entry.text);
    if (entry.moved)
        Edit1->announce(text);
}

// A held arrow's release clicks too; the hold stepped already.
void TfrmOrvelo::actUpExecute() {
    if (!std::exchange(InTap, false))
        TabItem31->step(+orvelo::DosageTapStep, m_separator);
}

void TfrmOrvelo::actDownExecute() {
    if (!std::exchange(InTap, false))
        TabItem31->step(-orvelo::DosageTapStep, m_separator);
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
    const orvelo::EntryScale& scale = orvelo::EntryScales().at(size_t(scaleIndex));
    // Only a value whose results are shown is held to the scale's highest value.
    const auto entry =
        orvelo::ConfirmMustText(scaleIndex, text.toStdString(), m_separator,
                                update ? orvelo::MustBounds::Both : orvelo::MustBounds::LowestOnly);
    if (entry.moved) {
        resultText = fromCore(entry.text);
        edtSugar->setText(resultText);
        edtSugar->announce(resultText);
    }
    ((*FsugarCalc).*scale.calc)(entry.value);
    if (update)
        TabItem32->showResults(
            scaleIndex, *FsugarCalc,
            entry.moved ? orvelo::Origin::MovedIntoRange : orvelo::Origin::Entered, m_separator);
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
    const auto value = orvelo::EntryScales()[size_t(index)].value;
    edtSugar->setText(FormatSugarValue(((*FsugarCalc).*value)()));
}

void TfrmOrvelo::actUpSugarExecute() {
    if (!std::exchange(InTap, false))
        TabItem32->step(+orvelo::MustTapStep, m_separator);
}

void TfrmOrvelo::actDownSugarExecute() {
    if (!std::exchange(InTap, false))
        TabItem32->step(-orvelo::MustTapStep, m_separator);
}

void TfrmOrvelo::actClearSugarExecute() {
    QString ignored;
    ApplySugarValue(orvelo::ClearedMustScale, fromCore(orvelo::ClearedMustText()), ignored, false);
    ComboBox1Change();
}

// Press-and-hold: a tick steps the page shown by the held amount and marks the press as held.

void TfrmOrvelo::tmrUpTimer() {
    InTap = true;
    stepHeld(+1);
}

void TfrmOrvelo::tmrDownTimer() {
    InTap = true;
    stepHeld(-1);
}

void TfrmOrvelo::stepHeld(int direction) {
    if (TabControl3->currentWidget() == TabItem31)
        TabItem31->step(direction * orvelo::DosageHoldStep, m_separator);
    if (TabControl3->currentWidget() == TabItem32)
        TabItem32->step(direction * orvelo::MustHoldStep, m_separator);
}

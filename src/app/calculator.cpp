// The calculator pages' handlers: the SO2 target and its dosage grid, the must weight on the
// selected scale and its results, and the press-and-hold stepping shared by both pages.

#include "frmorvelo.h"

#include "dosage.h"
#include "entry.h"
#include "explain.h"
#include "flagguard.h"
#include "numbertext.h"
#include "scales.h"
#include "so2page.h"
#include "sugarpage.h"
#include "tooliconbutton.h"
#include "validatingedit.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QTimer>

#include <cmath>
#include <utility>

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
    if (result != x) {
        Edit1->setText(formatGeneral(result));
        announceValue(Edit1, formatGeneral(result));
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
        announceValue(Edit1, text);
}

void TfrmOrvelo::actUpExecute() {
    // A held arrow's release clicks; the hold stepped already.
    if (!std::exchange(InTap, false))
        stepDosage(+orvelo::DosageTapStep);
}

void TfrmOrvelo::actDownExecute() {
    // A held arrow's release clicks; the hold stepped already.
    if (!std::exchange(InTap, false))
        stepDosage(-orvelo::DosageTapStep);
}

// A step that ends at a bound is announced, as a confirmed value moved into range is.
void TfrmOrvelo::stepDosage(Extended delta) {
    const auto entry = orvelo::StepDosage(Edit1->text().toStdString(), delta, m_separator);
    Edit1->setText(fromCore(entry.text));
    if (entry.moved)
        announceValue(Edit1, fromCore(entry.text));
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
        announceValue(edtSugar, resultText);
    }
    ((*FsugarCalc).*scale.calc)(v);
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
    const auto value = orvelo::EntryScales()[static_cast<size_t>(index)].value;
    edtSugar->setText(FormatSugarValue(((*FsugarCalc).*value)()));
}

void TfrmOrvelo::actUpSugarExecute() {
    if (!std::exchange(InTap, false))
        stepMust(+orvelo::MustTapStep);
}

void TfrmOrvelo::actDownSugarExecute() {
    if (!std::exchange(InTap, false))
        stepMust(-orvelo::MustTapStep);
}

void TfrmOrvelo::stepMust(Extended delta) {
    edtSugar->setText(fromCore(orvelo::StepMust(
        ComboBox1->currentIndex(), edtSugar->text().toStdString(), delta, m_separator)));
}

void TfrmOrvelo::actClearSugarExecute() {
    QString ignored;
    ApplySugarValue(orvelo::ClearedMustScale, fromCore(orvelo::ClearedMustText()), ignored, false);
    ComboBox1Change();
}

// Screen readers. A clamped value changes what the user typed, so it is announced.

void TfrmOrvelo::announceValue(TEdit* entry, const QString& text) {
    emit valueAnnounced(entry, text);
    QAccessibleValueChangeEvent changed(entry, text);
    QAccessible::updateAccessibility(&changed);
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
    stepHeld(+1);
}

void TfrmOrvelo::tmrDownTimer() {
    InTap = true;
    stepHeld(-1);
}

void TfrmOrvelo::stepHeld(int direction) {
    if (TabControl3->currentWidget() == TabItem31)
        stepDosage(direction * orvelo::DosageHoldStep);
    if (TabControl3->currentWidget() == TabItem32)
        stepMust(direction * orvelo::MustHoldStep);
}

// The calculator pages' handlers: the SO2 target and its dosage grid, the must weight on the
// selected scale and its results, and the press-and-hold stepping shared by both pages.

#include "frmorvelo.h"

#include "dosage.h"
#include "entry.h"
#include "explanationtext.h"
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
#include <QKeyEvent>
#include <QLabel>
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
    for (int row = 0; row < orvelo::AgentCount; ++row) {
        const size_t r = size_t(row);
        showCell(TabItem31->cell(row, 0), fromCore(rows[r].mass), explained[r].mass);
        if (agents[r].hasVolume)
            showCell(TabItem31->cell(row, 1), fromCore(rows[r].volume), *explained[r].volume);
        showCell(TabItem31->cell(row, 2), fromCore(rows[r].cation), explained[r].cation);
    }
    TabItem31->nameCells();
}

void TfrmOrvelo::Edit1Validate(QString& text) {
    const auto entry = orvelo::ConfirmDosageText(text.toStdString(), m_separator);
    ShowDosage(entry.value);
    text = fromCore(entry.text);
    if (entry.moved)
        announceValue(Edit1, text);
}

void TfrmOrvelo::actUpExecute() {
    if (InTap) {
        InTap = false;
        return;
    }
    stepDosage(+orvelo::DosageTapStep);
}

void TfrmOrvelo::actDownExecute() {
    if (InTap) {
        InTap = false;
        return;
    }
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
    if (update) {
        const auto texts = orvelo::SugarResultTexts(*FsugarCalc, m_separator);
        const auto explained = orvelo::ExplainMust(
            scaleIndex, *FsugarCalc,
            entry.moved ? orvelo::Origin::MovedIntoRange : orvelo::Origin::Entered, m_separator);
        for (int i = 0; i < orvelo::SugarResultCount; ++i)
            showCell(TabItem32->result(i), fromCore(texts[size_t(i)]), explained[size_t(i)]);
        TabItem32->nameCells();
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

// A failing step ends the hold: the state before it stays, the timers stop and the arrow comes
// up, so its later release neither clicks nor leaves InTap to swallow the next click.
void TfrmOrvelo::endHold() {
    tmrUp->stop();
    tmrDown->stop();
    InTap = false;
    m_heldKey = 0;
    for (ToolIconButton* arrow : m_arrows)
        arrow->setDown(false);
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
        edtSugar->setText(
            fromCore(orvelo::StepMust(ComboBox1->currentIndex(), edtSugar->text().toStdString(),
                                      direction * orvelo::MustHoldStep, m_separator)));
}

// Up and Down in an entry work as its arrows do, with the key's own auto-repeat in place of
// the timer: a repeat steps like a tick, and letting go steps once unless the key repeated.
// Page Up and Page Down step by the held amount at once.
bool TfrmOrvelo::entryStepKey(TEdit* entry, const QKeyEvent* event) {
    const int key = event->key();
    const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
    const bool down = key == Qt::Key_Down || key == Qt::Key_PageDown;
    if ((!up && !down) || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const bool press = event->type() == QEvent::KeyPress;
    const int direction = up ? +1 : -1;
    // The pointer holding an arrow keeps the stepping until it lets go.
    if (tmrUp->isActive() || tmrDown->isActive())
        return true;
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        if (press)
            guarded([&] { stepHeld(direction); });
        return true;
    }
    if (press && !event->isAutoRepeat()) {
        m_heldKey = key;
        InTap = false;
    } else if (press && m_heldKey == key) {
        guarded([&] { up ? tmrUpTimer() : tmrDownTimer(); });
    } else if (!press && !event->isAutoRepeat() && std::exchange(m_heldKey, 0) == key) {
        QAction* action =
            entry == Edit1 ? (up ? actUp : actDown) : (up ? actUpSugar : actDownSugar);
        action->trigger();
        InTap = false;
    }
    return true;
}

// The calculator pages' handlers: the SO2 target and its dosage grid, the must weight on the
// selected scale and its results, and the press-and-hold stepping shared by both pages.

#include "frmorvelo.h"

#include "dosage.h"
#include "flagguard.h"
#include "numbertext.h"
#include "scales.h"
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
    if (result != x)
        announceValue(Edit1, formatGeneral(result));
    return result;
}

void TfrmOrvelo::ShowDosage(Extended x) {
    const auto rows = orvelo::DosageTexts(x, m_separator);
    const auto& agents = orvelo::SulphiteAgents();
    for (size_t row = 0; row < rows.size(); ++row) {
        m_dosageTexts[3 * row]->setText(fromCore(rows[row].mass));
        if (agents[row].hasVolume)
            m_dosageTexts[3 * row + 1]->setText(fromCore(rows[row].volume));
        m_dosageTexts[3 * row + 2]->setText(fromCore(rows[row].cation));
    }
    nameDosageCells();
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
    if (v < scale.lowest) {
        v = scale.lowest;
        resultText = fromCore(orvelo::FormatNumber(v, scale.entryFormat, m_separator));
        edtSugar->setText(resultText);
        announceValue(edtSugar, resultText);
    }
    if (update && v > scale.highest) {
        v = scale.highest;
        resultText = fromCore(orvelo::FormatNumber(v, scale.entryFormat, m_separator));
        edtSugar->setText(resultText);
        announceValue(edtSugar, resultText);
    }
    ((*FsugarCalc).*scale.calc)(v);
    if (update) {
        const auto texts = orvelo::SugarResultTexts(*FsugarCalc, m_separator);
        for (size_t i = 0; i < texts.size(); ++i)
            m_sugarTexts[i]->setText(fromCore(texts[i]));
        nameSugarCells();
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

// Screen readers. A clamped value changes what the user typed, so it is announced; a result
// cell read alone would be a bare number, so each carries its row and column in its name.

void TfrmOrvelo::announceValue(TEdit* entry, const QString& text) {
    emit valueAnnounced(entry, text);
    QAccessibleValueChangeEvent changed(entry, text);
    QAccessible::updateAccessibility(&changed);
}

void TfrmOrvelo::nameDosageCells() {
    const QString columns[] = {labelNamed("dosage")->text(), labelNamed("Label6")->text(),
                               labelNamed("Label7")->text()};
    for (int row = 0; row < orvelo::AgentCount; ++row) {
        const QString agent =
            labelNamed(qPrintable(QStringLiteral("Label%1").arg(8 + row)))->text();
        const QString caption =
            labelNamed(qPrintable(QStringLiteral("Label%1").arg(28 + row)))->text();
        for (int column = 0; column < 3; ++column) {
            QLabel* cell = m_dosageTexts[size_t(3 * row + column)];
            const QString header =
                column == 2 ? columns[column] + QLatin1Char(' ') + caption : columns[column];
            cell->setAccessibleName(
                QStringLiteral("%1, %2: %3").arg(agent.simplified(), header, cell->text()));
        }
    }
}

void TfrmOrvelo::nameSugarCells() {
    for (int row = 0; row < orvelo::SugarResultCount; ++row) {
        QLabel* cell = m_sugarTexts[size_t(row)];
        const QString scale =
            labelNamed(qPrintable(QStringLiteral("Rectangle%1Text").arg(35 + row)))->text();
        cell->setAccessibleName(
            QStringLiteral("%1, %2: %3").arg(scale.simplified(), tr("Result"), cell->text()));
    }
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
        Edit1->setText(formatGeneral(CheckDosage(parseEntry(Edit1) + direction * DosageStep)));
    if (TabControl3->currentWidget() == TabItem32)
        edtSugar->setText(FormatSugarValue(parseEntry(edtSugar) + direction * SugarStep));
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
        const char* action =
            entry == Edit1 ? (up ? "actUp" : "actDown") : (up ? "actUpSugar" : "actDownSugar");
        findChild<QAction*>(QString::fromLatin1(action))->trigger();
        InTap = false;
    }
    return true;
}

// "From must to wine": its texts in the language in use, the captions and hover texts of its
// rows among them.

#include "app/screens/clearundo.h"
#include "app/screens/musttowinepage.h"
#include "app/screens/musttowinepagerows.h"
#include "app/screens/quantityrow.h"
#include "app/widgets/tooliconbutton.h"
#include "core/scales.h"
#include "text/dictionary.h"
#include "text/explanationtext.h"
#include "text/windowtexts.h"

#include <QComboBox>
#include <QLabel>

using namespace MustRows;
using orvelo::WindowText;

namespace {

const char* const ScaleUnits[orvelo::ScaleCount] = {"°Bx", "°CNM", "°Oe", "°KMW", "°Blg"};

// What each entry is and a typical value, with the window's decimal separator.
QString About(const QString& text, char separator) {
    return orvelo::WithSeparator(text, separator);
}

// The caption and hover text of both temperature rows, under the reading they correct.
QString ReadAtCaption() {
    return WindowText::tr("Temperature of the reading");
}

QString AboutReadAt(char separator) {
    return About(
        WindowText::tr("The must's temperature when the hydrometer was read, 10 to 35 °C. A "
                       "hydrometer reads true at 20 °C; the reading above is corrected to it."),
        separator);
}

} // namespace

QString MustToWinePage::title() const {
    return WindowText::tr("From must to wine");
}

void MustToWinePage::retranslate() {
    if (!isBuilt())
        return;
    retranslateCaptions();
    showResults();
}

void MustToWinePage::retranslateCaptions() {
    m_task->setItemText(AlcoholTask, WindowText::tr("Alcohol from two readings"));
    m_task->setItemText(RefractometerTask, WindowText::tr("Refractometer during fermentation"));
    m_task->setItemText(SugarTask, WindowText::tr("Sugar to add"));
    m_task->setAccessibleName(WindowText::tr("Calculation"));
    m_clear->setAccessibleName(WindowText::tr("Clear"));
    m_undo->retranslate();
    m_link->retranslate();
    retranslateReadingRows();
    retranslateSugarRows();
    retranslateResultCaptions();
}

// The rows of the hydrometer's and the refractometer's readings.
void MustToWinePage::retranslateReadingRows() {
    const QString decimals = WindowText::tr("digits and one decimal separator");
    const QString bx = QStringLiteral("°Bx");
    const char separator = host().separator;
    m_rows[OG]->retranslate(
        WindowText::tr("Specific gravity before fermentation"), QString(), decimals,
        About(WindowText::tr("The hydrometer's reading of the must before the yeast starts. A "
                             "grape must usually reads 1.075 to 1.090."),
              separator));
    m_rows[OGCelsius]->retranslate(ReadAtCaption(), QStringLiteral("°C"), decimals,
                                   AboutReadAt(separator));
    m_rows[FG]->retranslate(
        WindowText::tr("Specific gravity now"), QString(), decimals,
        About(WindowText::tr("The hydrometer's reading now, or once fermentation has ended. A dry "
                             "wine reads below 1.000, usually 0.990 to 0.996."),
              separator));
    m_finalGravityNote->setText(
        WindowText::tr("Used as read: the table for sugar solutions does not hold for wine, "
                       "which holds alcohol."));
    m_rows[OriginalBrix]->retranslate(
        WindowText::tr("Refractometer before fermentation"), bx, decimals,
        About(WindowText::tr("The refractometer's reading of the must before fermentation. A "
                             "grape must usually reads 20 to 26 °Bx."),
              separator));
    m_rows[CurrentBrix]->retranslate(
        WindowText::tr("Refractometer now"), bx, decimals,
        About(WindowText::tr("The refractometer's reading now, as it shows it. Alcohol makes it "
                             "read high: a wine fermented dry does not read 0 °Bx."),
              separator));
    m_rows[Factor]->retranslate(
        WindowText::tr("Refractometer correction factor"), QString(), decimals,
        About(WindowText::tr("The number both readings are divided by. 1.00 for grape must, "
                             "which a refractometer reads true; brewers use about 1.04 for "
                             "beer wort."),
              separator));
}

// The rows and lists of the sugar to add; the must's two weights are on the scale chosen.
void MustToWinePage::retranslateSugarRows() {
    const QString decimals = WindowText::tr("digits and one decimal separator");
    const char separator = host().separator;
    m_rows[Litres]->retranslate(
        WindowText::tr("Volume of the must"), QStringLiteral("l"), decimals,
        About(WindowText::tr("How much must there is before the sugar goes in, in litres."),
              separator));
    const int scale = qBound(0, m_sugarScale->currentIndex(), orvelo::ScaleCount - 1);
    const QString mustUnit = QString::fromUtf8(ScaleUnits[scale]);
    m_rows[FromBrixRow]->retranslate(
        WindowText::tr("Must weight now"), mustUnit, decimals,
        About(WindowText::tr("The must's sugar now, on the scale chosen above. A grape must "
                             "usually has 20 to 26 °Bx, 83 to 110 °Oe."),
              separator));
    m_rows[FromCelsius]->retranslate(ReadAtCaption(), QStringLiteral("°C"), decimals,
                                     AboutReadAt(separator));
    m_rows[ToBrixRow]->retranslate(
        WindowText::tr("Must weight wanted"), mustUnit, decimals,
        About(WindowText::tr("The must weight wanted once the sugar is in, on the same scale. "
                             "About 17 g of sugar in each litre makes 1 %vol more alcohol."),
              separator));
    const auto& scales = orvelo::EntryScales();
    for (int i = 0; i < orvelo::ScaleCount; ++i)
        m_sugarScale->setItemText(i, orvelo::Translate(scales[size_t(i)].item));
    m_sugarScale->setAccessibleName(WindowText::tr("Scale of the must weight"));
    m_rows[ToAlcoholRow]->retranslate(
        WindowText::tr("Potential alcohol wanted"), WindowText::tr("%vol"), decimals,
        About(WindowText::tr("The alcohol the must can reach when it ferments dry. The EU's rules "
                             "for wine ask for at least 8.5 %vol (9 in warmer zones) and, as a "
                             "rule, at most 15 %vol."),
              separator));
    m_sugarTarget->setItemText(MustWeightTarget, WindowText::tr("Target: must weight"));
    m_sugarTarget->setItemText(AlcoholTarget, WindowText::tr("Target: potential alcohol"));
    m_sugarTarget->setAccessibleName(WindowText::tr("Target"));
}

// The captions name the task's results.
void MustToWinePage::retranslateResultCaptions() {
    static const char* const captions[TaskCount][ResultRows] = {
        {QT_TRANSLATE_NOOP("TfrmOrvelo", "Alcohol, the figure to use"),
         QT_TRANSLATE_NOOP("TfrmOrvelo", "Common formula, to compare"),
         QT_TRANSLATE_NOOP("TfrmOrvelo", "Degrees of gravity lost")},
        {QT_TRANSLATE_NOOP("TfrmOrvelo", "Specific gravity before fermentation"),
         QT_TRANSLATE_NOOP("TfrmOrvelo", "Specific gravity now"),
         QT_TRANSLATE_NOOP("TfrmOrvelo", "Alcohol")},
        {QT_TRANSLATE_NOOP("TfrmOrvelo", "Sugar to add"),
         QT_TRANSLATE_NOOP("TfrmOrvelo", "Volume after the sugar"),
         QT_TRANSLATE_NOOP("TfrmOrvelo", "Potential alcohol")},
    };
    const int task = qBound(0, m_task->currentIndex(), TaskCount - 1);
    for (int r = 0; r < ResultRows; ++r) {
        m_captions[size_t(r)]->setText(WindowText::tr(captions[task][r]));
        m_captions[size_t(r)]->setToolTip(QString());
    }
    if (task == AlcoholTask) {
        // Two alcohols side by side: which one to give, and why the other is there.
        const QString which = About(
            WindowText::tr("The excise table's factor follows the gravity lost, as a real "
                           "fermentation does: give this figure. The common formula, which most "
                           "homebrew calculators use, is there to compare: for a wine of 13 %vol "
                           "it gives about 0.4 %vol less."),
            host().separator);
        for (int r : {0, 1})
            m_captions[size_t(r)]->setToolTip(which);
    }
}

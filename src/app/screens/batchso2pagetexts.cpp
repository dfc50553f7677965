// "SO2 for my wine": its texts in the language in use, the captions, units and hover texts of
// its rows among them.

#include "app/screens/batchso2page.h"
#include "app/screens/clearundo.h"
#include "app/screens/quantityrow.h"
#include "app/widgets/softbutton.h"
#include "app/widgets/tooliconbutton.h"
#include "core/dosage.h"
#include "text/dictionary.h"
#include "text/explanationtext.h"
#include "text/windowtexts.h"

#include <QComboBox>
#include <QLabel>

using orvelo::BatchQuantity;
using orvelo::WindowText;

namespace {

// The units a row can name. None stands for a bare number: pH has no unit, and UnitText makes an
// empty text of it.
enum class Unit { None, Grams, Percent, Litres, MgPerLitre, PercentVol, Celsius };

// Gives the text for a unit. The symbols g, %, l and °C are fixed, while mg/l and %vol are looked
// up in the language in use. There is no default case, so a unit added to the enum without a case
// of its own ends as an empty text.
QString UnitText(Unit unit) {
    switch (unit) {
    case Unit::Grams:
        return QStringLiteral("g");
    case Unit::Percent:
        return QStringLiteral("%");
    case Unit::Litres:
        return QStringLiteral("l");
    case Unit::MgPerLitre:
        return WindowText::tr("mg/l");
    case Unit::PercentVol:
        return WindowText::tr("%vol");
    case Unit::Celsius:
        return QStringLiteral("°C");
    case Unit::None:
        break;
    }
    return QString();
}

// Each entry's caption, unit, whether it takes whole numbers only, and what it is with a
// typical value.
struct RowText {
    BatchQuantity quantity;
    // The English source text. QT_TRANSLATE_NOOP only marks it for translation, so the table can
    // stay constant: retranslateRows looks the text up again at each change of language.
    const char* caption;
    Unit unit;
    // Picks only the hint on what may be typed: true gives "whole mg/l only", as for the target of
    // free SO₂, and false gives "digits and one decimal separator".
    bool whole;
    const char* about;
};
// retranslateRows walks the whole table and uses what rowOf gives without a test, so a quantity
// listed here needs a row on the page. The order of the entries does not matter, as each one finds
// its row by its quantity.
const RowText RowTexts[] = {
    {BatchQuantity::TabletGrams, QT_TRANSLATE_NOOP("TfrmOrvelo", "One tablet weighs"), Unit::Grams,
     false,
     QT_TRANSLATE_NOOP("TfrmOrvelo", "The weight of one Campden tablet, as its packet "
                                     "gives it; they typically weigh 0.44 g.")},
    {BatchQuantity::SolutionPercent,
     QT_TRANSLATE_NOOP("TfrmOrvelo", "Strength of the solution, SO₂"), Unit::Percent, false,
     QT_TRANSLATE_NOOP("TfrmOrvelo", "Grams of SO₂ in 100 ml of your own solution. 10 g of "
                                     "potassium metabisulphite made up to 100 ml holds "
                                     "about 5.8 g of SO₂: 5.8 %.")},
    {BatchQuantity::Litres, QT_TRANSLATE_NOOP("TfrmOrvelo", "Volume of the batch"), Unit::Litres,
     false, QT_TRANSLATE_NOOP("TfrmOrvelo", "How much wine the SO₂ goes into, in litres.")},
    {BatchQuantity::CurrentFreeSO2, QT_TRANSLATE_NOOP("TfrmOrvelo", "Free SO₂ already in the wine"),
     Unit::MgPerLitre, false,
     QT_TRANSLATE_NOOP("TfrmOrvelo", "The free SO₂ a test kit measures in the wine now, "
                                     "decimals and all. 0 for a wine no SO₂ was added "
                                     "to and none was measured in.")},
    {BatchQuantity::TargetFreeSO2, QT_TRANSLATE_NOOP("TfrmOrvelo", "Free SO₂ wanted"),
     Unit::MgPerLitre, true,
     QT_TRANSLATE_NOOP("TfrmOrvelo", "The free SO₂ the wine is to hold. Its pH decides how "
                                     "much: for 0.8 mg/l of molecular SO₂ a wine at pH 3.4 "
                                     "needs about 32 mg/l, at pH 3.6 about 50 mg/l.")},
    {BatchQuantity::MolecularSO2, QT_TRANSLATE_NOOP("TfrmOrvelo", "Molecular SO₂ wanted"),
     Unit::MgPerLitre, false,
     QT_TRANSLATE_NOOP("TfrmOrvelo", "The part of the free SO₂ that protects the wine. The "
                                     "usual targets: 0.5 to 0.8 mg/l, 0.8 mg/l for a white "
                                     "wine, 0.5 mg/l for a red.")},
    {BatchQuantity::Ph, QT_TRANSLATE_NOOP("TfrmOrvelo", "pH of the wine"), Unit::None, false,
     QT_TRANSLATE_NOOP("TfrmOrvelo", "The wine's pH, from a pH meter. A white wine usually "
                                     "has 3.10 to 3.45, a red 3.40 to 3.65.")},
    {BatchQuantity::Alcohol, QT_TRANSLATE_NOOP("TfrmOrvelo", "Alcohol"), Unit::PercentVol, false,
     QT_TRANSLATE_NOOP("TfrmOrvelo", "The wine's alcohol, in %vol: the more alcohol, the "
                                     "more of the free SO₂ is molecular. The EU's rules "
                                     "for wine allow, as a rule, 8.5 to 15 %vol.")},
    {BatchQuantity::WineCelsius, QT_TRANSLATE_NOOP("TfrmOrvelo", "Temperature of the wine"),
     Unit::Celsius, false,
     QT_TRANSLATE_NOOP("TfrmOrvelo", "The wine's temperature. The table of the pK starts "
                                     "at 20 °C: a colder wine is taken at 20 °C and needs "
                                     "a little more free SO₂ than shown.")},
};

// What the agent chosen brings beside its SO2; the user's own solution may bring any of them.
QString CationCaption(int agent) {
    // The range is tested before the table is read: a combo box with nothing chosen gives -1,
    // which size_t would turn into a huge index, and items beyond the agents have no entry in the
    // table.
    const bool ammonium =
        agent >= 0 && agent < orvelo::AgentCount &&
        orvelo::SulphiteAgents()[size_t(agent)].cationKind == orvelo::Cation::Ammonium;
    // Potassium is what is left over: the potassium tablets get it, and so do an index of -1 and
    // any agent in the table that is not of the ammonium kind. An agent that brings another cation
    // needs a case of its own here.
    return ammonium                                   ? WindowText::tr("Ammonium it brings")
           : agent == BatchSo2Page::CampdenSodiumItem ? WindowText::tr("Sodium it brings")
           : agent == BatchSo2Page::SolutionItem ? WindowText::tr("Potassium, sodium or ammonium")
                                                 : WindowText::tr("Potassium it brings");
}

} // namespace

QString BatchSo2Page::title() const {
    return WindowText::tr("SO₂ for my wine");
}

// Before the page is built there are no widgets to put words on. Afterwards the captions come
// first, then showResults writes the results again.
void BatchSo2Page::retranslate() {
    if (!isBuilt())
        return;
    retranslateCaptions();
    showResults();
}

// The lists must come before the result captions: retranslateResultCaptions copies the chosen
// agent's name out of m_agent, and in the other order its button would keep the name in the former
// language.
void BatchSo2Page::retranslateCaptions() {
    retranslateLists();
    m_clear->setAccessibleName(WindowText::tr("Clear"));
    m_undo->retranslate();
    m_link->retranslate();
    retranslateRows();
    retranslateResultCaptions();
}

// Changes the words of items that are already in the lists. Nothing is removed or added, so the
// user's choice of agent and target stays as it is.
void BatchSo2Page::retranslateLists() {
    const auto& agents = orvelo::SulphiteAgents();
    // An agent's item has the same index as its entry in SulphiteAgents(). CationCaption relies on
    // this when it reads the table with the list's current index.
    for (int i = 0; i < orvelo::AgentCount; ++i)
        m_agent->setItemText(i, orvelo::Translate(agents[size_t(i)].name));
    m_agent->setItemText(CampdenPotassiumItem, WindowText::tr("Campden tablets, potassium"));
    m_agent->setItemText(CampdenSodiumItem, WindowText::tr("Campden tablets, sodium"));
    m_agent->setItemText(SolutionItem, WindowText::tr("My own SO₂ solution"));
    m_agent->setAccessibleName(WindowText::tr("Agent"));
    m_targetKind->setItemText(FreeTarget, WindowText::tr("Target: free SO₂"));
    m_targetKind->setItemText(MolecularTarget, WindowText::tr("Target: molecular SO₂"));
    m_targetKind->setAccessibleName(WindowText::tr("Target"));
}

void BatchSo2Page::retranslateRows() {
    const QString decimals = WindowText::tr("digits and one decimal separator");
    const QString whole = WindowText::tr("whole mg/l only");
    const char separator = host().separator;
    // The hover text is translated first and gets the user's decimal separator afterwards. The
    // dictionary is searched by the English text, so changing the "0.44 g" in it beforehand would
    // leave nothing to find.
    for (const RowText& text : RowTexts)
        rowOf(text.quantity)
            ->retranslate(WindowText::tr(text.caption), UnitText(text.unit),
                          text.whole ? whole : decimals,
                          orvelo::WithSeparator(WindowText::tr(text.about), separator));
}

// The captions name the agent and what it brings.
void BatchSo2Page::retranslateResultCaptions() {
    const int agent = m_agent->currentIndex();
    m_captions[AmountRow]->setText(WindowText::tr("Add to the batch"));
    m_shopCaption->setText(WindowText::tr("In the shop"));
    // With nothing chosen the index is -1, and qMax makes it 0, so the button shows the first
    // agent's name instead of an empty label.
    m_agentButton->label()->setText(m_agent->itemText(qMax(agent, 0)));
    // Reads back the label set just above, so it has to follow it.
    m_agentButton->setAccessibleName(
        WindowText::tr("%1 in the shop").arg(m_agentButton->label()->text()));
    m_captions[ReachedRow]->setText(WindowText::tr("Free SO₂ it reaches"));
    m_captions[CationRow]->setText(CationCaption(agent));
    m_captions[PKRow]->setText(WindowText::tr("pK of SO₂ used"));
}

// "Acid and blending": its texts in the language in use, the captions of its rows among them.

#include "app/screens/cellarpage.h"
#include "app/screens/cellarpagerows.h"
#include "app/screens/quantityrow.h"
#include "app/widgets/tooliconbutton.h"
#include "text/windowtexts.h"

#include <QComboBox>

using namespace CellarRows;
using orvelo::WindowText;

QString CellarPage::title() const {
    return WindowText::tr("Acid and blending");
}

void CellarPage::retranslate() {
    if (!isBuilt())
        return;
    retranslateCaptions();
    showResults();
}

void CellarPage::retranslateCaptions() {
    m_job->setItemText(ConvertJob, WindowText::tr("Acidity in every unit"));
    m_job->setItemText(RaiseJob, WindowText::tr("Raise the acidity"));
    m_job->setItemText(LowerJob, WindowText::tr("Lower the acidity"));
    m_job->setItemText(BlendJob, WindowText::tr("Blend two wines or musts"));
    m_job->setItemText(FortifyJob, WindowText::tr("Fortify with spirit"));
    m_job->setItemText(DiluteJob, WindowText::tr("Dilute a must with water"));
    m_job->setItemText(NutrientJob, WindowText::tr("Yeast nutrient"));
    m_job->setAccessibleName(WindowText::tr("Calculation"));
    m_clear->setAccessibleName(WindowText::tr("Clear"));

    retranslateLists();
    retranslateRows();
}

void CellarPage::retranslateLists() {
    QComboBox* units = m_options[AcidUnitOption];
    units->setItemText(0, WindowText::tr("Entered as tartaric acid, g/l"));
    units->setItemText(1, WindowText::tr("Entered as sulphuric acid, g/l"));
    units->setItemText(2, WindowText::tr("Entered as malic acid, g/l"));
    units->setItemText(3, WindowText::tr("Entered as citric acid, g/l"));
    units->setItemText(MeqUnit, WindowText::tr("Entered in meq/l"));
    units->setAccessibleName(WindowText::tr("Unit of the acidity entered"));
    QComboBox* acids = m_options[RaiseAcidOption];
    acids->setItemText(0, WindowText::tr("With tartaric acid"));
    acids->setItemText(1, WindowText::tr("With malic acid"));
    acids->setItemText(2, WindowText::tr("With citric acid"));
    acids->setItemText(3, WindowText::tr("With lactic acid"));
    acids->setAccessibleName(WindowText::tr("Acid to add"));
    QComboBox* carbonates = m_options[DeacidifierOption];
    carbonates->setItemText(0, WindowText::tr("With potassium bicarbonate (KHCO₃)"));
    carbonates->setItemText(1, WindowText::tr("With calcium carbonate (CaCO₃)"));
    carbonates->setAccessibleName(WindowText::tr("Deacidifier"));
    QComboBox* blended = m_options[BlendQuantityOption];
    blended->setItemText(0, WindowText::tr("Blend to an alcohol"));
    blended->setItemText(1, WindowText::tr("Blend to an acidity"));
    blended->setItemText(2, WindowText::tr("Blend to a must weight"));
    blended->setAccessibleName(WindowText::tr("What the blend is made to"));
}

void CellarPage::retranslateRows() {
    const QString decimals = WindowText::tr("digits and one decimal separator");
    const QString gramsPerLitre = QStringLiteral("g/l");
    const QString alcohol = WindowText::tr("%vol");
    const QString bx = QStringLiteral("°Bx");
    const int job = m_job->currentIndex();
    const bool musts = m_options[BlendQuantityOption]->currentIndex() == 2;
    const QString volume =
        job == BlendJob
            ? (musts ? WindowText::tr("Volume of must A") : WindowText::tr("Volume of wine A"))
        : job == DiluteJob || job == NutrientJob ? WindowText::tr("Volume of the must")
                                                 : WindowText::tr("Volume of the wine");
    m_rows[Litres]->retranslate(volume, QStringLiteral("l"), decimals);
    m_rows[ConvertAcidity]->retranslate(WindowText::tr("Titratable acidity"), gramsPerLitre,
                                        decimals);
    m_rows[ConvertMeq]->retranslate(WindowText::tr("Titratable acidity"), QStringLiteral("meq/l"),
                                    decimals);
    for (const int row : {RaiseNow, LowerNow})
        m_rows[size_t(row)]->retranslate(WindowText::tr("Acidity now"), gramsPerLitre, decimals);
    for (const int row : {RaiseWanted, LowerWanted})
        m_rows[size_t(row)]->retranslate(WindowText::tr("Acidity wanted"), gramsPerLitre, decimals);
    const QString blendUnits[] = {alcohol, gramsPerLitre, bx};
    for (int quantity = 0; quantity < 3; ++quantity) {
        const size_t first = size_t(BlendAlcoholA + 3 * quantity);
        const QString unit = blendUnits[quantity];
        m_rows[first]->retranslate(
            quantity == 2 ? WindowText::tr("Must A") : WindowText::tr("Wine A"), unit, decimals);
        m_rows[first + 1]->retranslate(
            quantity == 2 ? WindowText::tr("Must B") : WindowText::tr("Wine B"), unit, decimals);
        m_rows[first + 2]->retranslate(WindowText::tr("Blend wanted"), unit, decimals);
    }
    m_rows[FortifyWine]->retranslate(WindowText::tr("Alcohol of the wine"), alcohol, decimals);
    m_rows[FortifySpirit]->retranslate(WindowText::tr("Alcohol of the spirit"), alcohol, decimals);
    m_rows[FortifyTarget]->retranslate(WindowText::tr("Alcohol wanted"), alcohol, decimals);
    m_rows[DiluteFrom]->retranslate(WindowText::tr("Must weight now"), bx, decimals);
    m_rows[DiluteTo]->retranslate(WindowText::tr("Must weight wanted"), bx, decimals);
    m_rows[NitrogenNow]->retranslate(WindowText::tr("YAN measured"), QStringLiteral("mg/l"),
                                     decimals);
    m_rows[NitrogenWanted]->retranslate(WindowText::tr("YAN wanted"), QStringLiteral("mg/l"),
                                        decimals);
}

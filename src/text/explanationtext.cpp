#include "explanationtext.h"

#include "dictionary.h"

#include <QCoreApplication>

namespace orvelo {

namespace {

const char* LabelSource(Explained quantity) {
    switch (quantity) {
    case Explained::DosageMass:
        return QT_TRANSLATE_NOOP("Explanation", "%1, dosage per 100 l");
    case Explained::DosageVolume:
        return QT_TRANSLATE_NOOP("Explanation", "%1, volume dosage per 100 l");
    case Explained::PotassiumAdded:
        return QT_TRANSLATE_NOOP("Explanation", "%1, potassium added");
    case Explained::AmmoniumAdded:
        return QT_TRANSLATE_NOOP("Explanation", "%1, ammonium added");
    case Explained::BatchMass:
        return QT_TRANSLATE_NOOP("Explanation", "%1, dosage for %2 l");
    case Explained::BatchVolume:
        return QT_TRANSLATE_NOOP("Explanation", "%1, volume dosage for %2 l");
    case Explained::FreeSO2Needed:
        return QT_TRANSLATE_NOOP("Explanation", "free SO₂ needed");
    case Explained::SO2Addition:
        return QT_TRANSLATE_NOOP("Explanation", "addition of free SO₂");
    case Explained::SO2Target:
        return QT_TRANSLATE_NOOP("Explanation", "free SO₂ to add, whole mg/l from 1 to 400");
    case Explained::Brix:
        return QT_TRANSLATE_NOOP("Explanation", "Brix");
    case Explained::CNM:
        return QT_TRANSLATE_NOOP("Explanation", "CNM");
    case Explained::KMW:
        return QT_TRANSLATE_NOOP("Explanation", "KMW");
    case Explained::Oechsle:
        return QT_TRANSLATE_NOOP("Explanation", "Oechsle");
    case Explained::Balling:
        return QT_TRANSLATE_NOOP("Explanation", "Balling");
    case Explained::Alcohol:
        return QT_TRANSLATE_NOOP("Explanation", "potential alcohol");
    case Explained::Gravity:
        return QT_TRANSLATE_NOOP("Explanation", "specific gravity");
    case Explained::CorrectedGravity:
        return QT_TRANSLATE_NOOP("Explanation", "specific gravity at %2 °C");
    case Explained::CorrectedOechsle:
        return QT_TRANSLATE_NOOP("Explanation", "Oechsle at %2 °C");
    }
    return "";
}

const char* OriginSource(Origin origin) {
    switch (origin) {
    case Origin::Entered:
        return QT_TRANSLATE_NOOP("Explanation", "as entered");
    case Origin::MovedIntoRange:
        return QT_TRANSLATE_NOOP("Explanation", "moved to the nearer end of the range");
    case Origin::Corrected:
        return QT_TRANSLATE_NOOP("Explanation", "the reading corrected for temperature");
    case Origin::Computed:
        break;
    }
    return nullptr;
}

QString Tr(const char* source) {
    return QCoreApplication::translate(ExplanationContext, source);
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

QString ExplanationLabel(const Explanation& explanation) {
    QString label = Tr(LabelSource(explanation.quantity));
    // Substituted one by one: an agent's name may hold "%" followed by a digit.
    if (label.contains(QLatin1String("%1")))
        label.replace(QLatin1String("%1"),
                      explanation.subject ? Translate(explanation.subject) : QString());
    if (label.contains(QLatin1String("%2")))
        label.replace(QLatin1String("%2"), Text(explanation.detail));
    return label;
}

QString ExplanationLine(const Explanation& explanation, char decimalSeparator) {
    QString line = ExplanationLabel(explanation) + QLatin1String(" = ");
    const QString value = Text(PreciseText(explanation.value, decimalSeparator));
    if (const char* origin = OriginSource(explanation.origin)) {
        line += value + QLatin1String(" (") + Tr(origin) + QLatin1Char(')');
    } else if (IsPlainInput(explanation)) {
        line += Text(SymbolicFormula(explanation)) + QLatin1String(" = ") + value;
    } else {
        line +=
            Text(FormulaWithValues(explanation, decimalSeparator)) + QLatin1String(" = ") + value;
    }
    return line + QStringLiteral(" → ") + Text(explanation.shown);
}

} // namespace orvelo

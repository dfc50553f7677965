#pragma once

#include "explain.h"
#include "explanationtext.h"

#include <QLabel>

#include <map>

// Result cells that show a value with, as tooltip, how the value is made. The explanations are
// kept so the tooltips follow a change of language.
class ExplainedCells {
public:
    void show(QLabel* cell, const QString& text, const orvelo::Explanation& explanation,
              char separator) {
        m_separator = separator;
        cell->setText(text);
        cell->setToolTip(orvelo::ExplanationLine(explanation, separator));
        m_explanations[cell] = explanation;
    }

    void retranslate() const {
        for (const auto& [cell, explanation] : m_explanations)
            cell->setToolTip(orvelo::ExplanationLine(explanation, m_separator));
    }

private:
    std::map<QLabel*, orvelo::Explanation> m_explanations;
    char m_separator = '.';
};

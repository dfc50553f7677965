#pragma once

#include "explain.h"
#include "explainedcells.h"
#include "scales.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class SoftButton;
class TEdit;
class ToolIconButton;

// The sugar and alcohol page: scale selector, entry with its arrows, the results on every
// scale and the note on the measuring temperature. The window wires the controls and says
// which must the results show.
class SugarPage : public QWidget {
    Q_OBJECT

public:
    explicit SugarPage(QWidget* parent);
    void retranslate();
    // Screen readers: the entry says which scale its number is on; each result cell is named
    // by its scale, with its value.
    void nameEntry();
    void nameCells();
    // The results of the must `calc` holds, entered on `scale`, each with how it is made.
    void showResults(int scale, const orvelo::TSugarCalc& calc, orvelo::Origin entryOrigin,
                     char separator);

    // Moves the must weight by `delta` on the selected scale.
    void step(orvelo::Extended delta, char separator);

    QComboBox* scaleSelector() const { return m_scales; }
    TEdit* entry() const { return m_entry; }
    ToolIconButton* clearButton() const { return m_clear; }
    ToolIconButton* downButton() const { return m_down; }
    ToolIconButton* upButton() const { return m_up; }
    ToolIconButton* infoButton() const { return m_info; }
    SoftButton* scaleButton(int row) const { return m_scaleButtons[size_t(row)]; }
    QLabel* result(int row) const { return m_results[size_t(row)]; }

private:
    QComboBox* m_scales = nullptr;                                      // ComboBox1
    TEdit* m_entry = nullptr;                                           // edtSugar
    ToolIconButton* m_clear = nullptr;                                  // SpeedButton15
    ToolIconButton* m_down = nullptr;                                   // SpeedButton13
    ToolIconButton* m_up = nullptr;                                     // SpeedButton14
    ToolIconButton* m_info = nullptr;                                   // Button3
    QLabel* m_scaleHeader = nullptr;                                    // Label19
    QLabel* m_resultHeader = nullptr;                                   // Label21
    QLabel* m_note = nullptr;                                           // Label1
    QLabel* m_link = nullptr;                                           // Label3
    std::array<SoftButton*, orvelo::SugarResultCount> m_scaleButtons{}; // Rectangle35 … 40
    std::array<QLabel*, orvelo::SugarResultCount> m_results{}; // txtBrix, txtCNM, … txtAlc
    ExplainedCells m_explained;
};

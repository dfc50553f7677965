#pragma once

#include "app/screens/booklink.h"
#include "app/screens/calculatorpage.h"
#include "core/batchentry.h"

#include "core/explain.h"

#include <array>
#include <optional>
#include <vector>

class ClearUndo;
class QComboBox;
class QLabel;
class QVBoxLayout;
class QuantityRow;
class ToolIconButton;

// "From must to wine": one of three questions at a time, chosen in a list: the alcohol from
// two hydrometer readings, the refractometer once fermentation has started, and the sugar to
// add to a volume of must. It keeps what the user entered between runs.
class MustToWinePage : public CalculatorPage {
    Q_OBJECT

public:
    enum Task { AlcoholTask, RefractometerTask, SugarTask, TaskCount };
    enum SugarTarget { MustWeightTarget, AlcoholTarget, SugarTargets };
    static constexpr int ResultRows = 3;
    static constexpr size_t EntryRows = 11;

    explicit MustToWinePage(QWidget* parent);

    void retranslate() override;
    QString title() const override;

    // Back to the start values, stored as such, with a few seconds to undo it.
    void clear();

    QComboBox* taskSelector() const { return m_task; }
    QComboBox* sugarTargetSelector() const { return m_sugarTarget; }
    QComboBox* sugarScaleSelector() const { return m_sugarScale; } // the must's scale
    ToolIconButton* clearButton() const { return m_clear; }
    QLabel* result(int row) const { return m_results[size_t(row)]; }
    QLabel* note() const { return m_note; }
    // The must readings at 20 °C, where they were read at another temperature, and why the
    // final gravity is used as read.
    QLabel* originalCorrected() const { return m_originalCorrected; }
    QLabel* fromCorrected() const { return m_fromCorrected; }
    QLabel* finalGravityNote() const { return m_finalGravityNote; }
    ClearUndo* clearUndo() const { return m_undo; }
    BookLink* bookLink() const { return m_link; } // the book's batches and the record button

protected:
    void build() override;
    void storageFailed() override { showResults(); }

private:
    // What clearing puts back: every value and both lists.
    struct State {
        std::array<orvelo::Extended, EntryRows> values{};
        int task = AlcoholTask;
        int sugarTarget = MustWeightTarget;
        int sugarScale = 0; // orvelo::Brix
    };
    State state() const;
    State startState() const;
    // Shows `to` and stores whatever it changed.
    void setState(const State& to);
    void buildEntryRows(QVBoxLayout* column, std::vector<QWidget*>& tabOrder);
    QWidget* buildResultGrid(QWidget* backdrop);
    void connectControls();
    // A value changed: new results, and that value stored.
    void rowChanged(size_t row);
    void listChanged(const char* key, int index);
    void retranslateCaptions(); // the texts that do not show results
    void retranslateReadingRows();
    void retranslateSugarRows();
    void retranslateResultCaptions();
    void showTaskRows();
    // The must's two entries take values on the scale chosen: their rules and units follow it.
    void useSugarScale();
    // The scale changed from `from`: the two must weights shown again on the new one.
    void convertSugarScale(int from);
    void showResults();
    // A must reading's line under its temperature: the reading at 20 °C, or hidden where none
    // was corrected.
    void showCorrected(QLabel* line, const std::optional<orvelo::Explanation>& correction,
                       const QString& reading, bool taskShown);
    void load();
    // The chosen batch's figures typed into their entries; recording the task's reading.
    void fillFromBatch(const BookLink::Figures& figures);
    void recordReading();
    // The window's context, under the name the result functions know it by.
    const PageContext& host() const { return context(); }

    QComboBox* m_task = nullptr;
    QComboBox* m_sugarTarget = nullptr;
    QWidget* m_sugarTargetRow = nullptr;
    QComboBox* m_sugarScale = nullptr;
    QWidget* m_sugarScaleRow = nullptr;
    int m_shownSugarScale = 0;
    ToolIconButton* m_clear = nullptr;
    // OG and its temperature, FG, original and current Brix, factor, litres, from Brix and its
    // temperature, to Brix, alcohol wanted.
    std::array<QuantityRow*, EntryRows> m_rows{};
    std::array<QLabel*, ResultRows> m_captions{};
    std::array<QLabel*, ResultRows> m_results{};
    QLabel* m_note = nullptr;
    ClearUndo* m_undo = nullptr;
    BookLink* m_link = nullptr;
    BookFills m_fills;
    QLabel* m_originalCorrected = nullptr;
    QLabel* m_fromCorrected = nullptr;
    QLabel* m_finalGravityNote = nullptr;
    bool m_loading = false;
};

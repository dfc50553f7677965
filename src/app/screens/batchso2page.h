#pragma once

#include "app/screens/booklink.h"
#include "app/screens/calculatorpage.h"
#include "core/batchentry.h"
#include "core/batchso2.h"

#include <array>
#include <vector>

class ClearUndo;
class QComboBox;
class QLabel;
class QuantityRow;
class SoftButton;
class ToolIconButton;

// "SO2 for my wine": the amount of the user's agent for the whole batch, to reach a free SO2
// target or a molecular SO2 target from the wine's pH, alcohol and temperature. It keeps what
// the user entered between runs.
class BatchSo2Page : public CalculatorPage {
    Q_OBJECT

public:
    // The agent list: the shop's six, Campden tablets of either salt, the user's solution.
    static constexpr int CampdenPotassiumItem = orvelo::AgentCount;
    static constexpr int CampdenSodiumItem = orvelo::AgentCount + 1;
    static constexpr int SolutionItem = orvelo::AgentCount + 2;
    static constexpr int AgentItems = orvelo::AgentCount + 3;
    enum TargetKind { FreeTarget, MolecularTarget, TargetKinds };
    enum ResultRow { AmountRow, ReachedRow, CationRow, PKRow, ResultRows };
    static constexpr size_t EntryRows = 9;

    explicit BatchSo2Page(QWidget* parent);

    void retranslate() override;
    QString title() const override;

    // Back to the start values, stored as such, with a few seconds to undo it.
    void clear();

    QComboBox* agentSelector() const { return m_agent; }
    QComboBox* targetSelector() const { return m_targetKind; }
    ToolIconButton* clearButton() const { return m_clear; }
    SoftButton* agentButton() const { return m_agentButton; } // the shop's page of the agent
    QLabel* result(int row) const { return m_results[size_t(row)]; }
    QLabel* note() const { return m_note; } // the notes, beside the results
    ClearUndo* clearUndo() const { return m_undo; }
    BookLink* bookLink() const { return m_link; } // the book's batches and the record button

signals:
    // The user asks for the shop's page of agent `agent` of the shop's six.
    void shopPageWanted(int agent);

protected:
    void build() override;
    void storageFailed() override { showResults(); }

private:
    // What clearing puts back: every value and both lists.
    struct State {
        std::array<orvelo::Extended, EntryRows> values{}; // by orvelo::BatchQuantity
        int agent = 0;
        int targetKind = FreeTarget;
    };
    State state() const;
    State startState() const;
    // Shows `to` and stores whatever it changed.
    void setState(const State& to);
    QWidget* buildEntries(QWidget* backdrop, std::vector<QWidget*>& tabOrder);
    QWidget* buildShopLink(QWidget* entryArea);
    QWidget* buildResults(QWidget* backdrop);
    void connectControls();
    // A value changed: new results, and that value stored.
    void rowChanged(const QuantityRow* row);
    void listChanged(const char* key, int index);
    void retranslateCaptions(); // the texts that do not show results
    void retranslateLists();
    void retranslateRows();
    void retranslateResultCaptions();
    void showResults();
    void showAgentRows();
    void load();
    // The chosen batch's figures typed into their entries; recording the addition shown.
    void fillFromBatch(const BookLink::Figures& figures);
    void recordAddition();
    // The window's context, under the name the result functions know it by.
    const PageContext& host() const { return context(); }
    orvelo::BatchSo2Request request() const;
    QuantityRow* rowOf(orvelo::BatchQuantity quantity) const;
    static QString key(const QuantityRow* row);

    QComboBox* m_agent = nullptr;
    QComboBox* m_targetKind = nullptr;
    ToolIconButton* m_clear = nullptr;
    std::array<QuantityRow*, EntryRows> m_rows{}; // by orvelo::BatchQuantity
    QWidget* m_shopLink = nullptr;                // the caption and the agent's button
    QLabel* m_shopCaption = nullptr;
    SoftButton* m_agentButton = nullptr;
    std::array<QLabel*, ResultRows> m_captions{};
    std::array<QLabel*, ResultRows> m_results{};
    QLabel* m_note = nullptr;
    ClearUndo* m_undo = nullptr;
    BookLink* m_link = nullptr;
    BookFills m_fills;
    bool m_loading = false;
};

#pragma once

#include "app/screens/ownedpage.h"
#include "core/batchentry.h"

#include <array>

class QComboBox;
class QLabel;
class QuantityRow;
class ToolIconButton;

// "From must to wine": one of three questions at a time, chosen in a list: the alcohol from
// two hydrometer readings, the refractometer once fermentation has started, and the sugar to
// add to a volume of must. It keeps what the user entered between runs.
class MustToWinePage : public OwnedPage {
    Q_OBJECT

public:
    enum Task { AlcoholTask, RefractometerTask, SugarTask, TaskCount };
    enum SugarTarget { MustWeightTarget, AlcoholTarget, SugarTargets };
    static constexpr int ResultRows = 3;

    explicit MustToWinePage(QWidget* parent);

    void retranslate() override;
    void stepHeld(int direction) override;
    TEdit* activeEntry() const override;

    void clear(); // back to the start values, stored as such

    QComboBox* taskSelector() const { return m_task; }
    QComboBox* sugarTargetSelector() const { return m_sugarTarget; }
    ToolIconButton* clearButton() const { return m_clear; }
    QLabel* result(int row) const { return m_results[size_t(row)]; }
    QLabel* note() const { return m_note; }

protected:
    void build() override;

private:
    void changed();
    void showTaskRows();
    void showResults();
    void load();
    void store() const;

    QComboBox* m_task = nullptr;
    QComboBox* m_sugarTarget = nullptr;
    QWidget* m_sugarTargetRow = nullptr;
    ToolIconButton* m_clear = nullptr;
    std::array<QuantityRow*, 9> m_rows{}; // OG, FG, original and current Brix, factor, litres,
                                          // from and to Brix, alcohol wanted
    QuantityRow* m_pressed = nullptr;
    std::array<QLabel*, ResultRows> m_captions{};
    std::array<QLabel*, ResultRows> m_results{};
    QLabel* m_note = nullptr;
    bool m_loading = false;
};

#pragma once

#include "core/batchentry.h"
#include "core/extended.h"

#include <QWidget>

#include <functional>

class FractionGrid;
class QAction;
class QComboBox;
class QHBoxLayout;
class QSettings;
class QLabel;
class TEdit;
class ToolIconButton;
struct PageHost;

// One quantity of a batch page: its caption, the entry with its unit, and the arrows that step
// it. The entry confirms typed text with the quantity's rule (kept in range, the bound shown
// and announced when moved); a failing entry leaves the value as it was.
class QuantityRow : public QWidget {
    Q_OBJECT

public:
    QuantityRow(orvelo::BatchQuantity quantity, const char* name, QWidget* parent);

    // Wires the entry and arrows to the window; `changed` runs after every new value.
    void connectTo(const PageHost& host, std::function<void()> changed);
    void retranslate(const QString& caption, const QString& unit, const QString& hint);

    orvelo::BatchQuantity quantity() const { return m_quantity; }
    orvelo::Extended value() const { return m_value; }
    // Shows a value without going through the entry's checks (a stored or start value).
    void setValue(orvelo::Extended value, char separator);
    void step(orvelo::Extended delta, char separator);
    // The quantity's start value, as a cleared page shows it.
    void reset(char separator);
    // The value stored under key; one that does not read, or is out of the quantity's range,
    // leaves the start value.
    void load(const QSettings& settings, const QString& key, char separator);
    void store(QSettings& settings, const QString& key) const;

    TEdit* entry() const { return m_entry; }
    ToolIconButton* upButton() const { return m_up; }
    ToolIconButton* downButton() const { return m_down; }
    QLabel* caption() const { return m_caption; }

signals:
    void arrowPressed(); // the user holds, or starts to hold, one of this row's arrows

private:
    orvelo::BatchQuantity m_quantity;
    orvelo::Extended m_value;
    QLabel* m_caption;
    TEdit* m_entry;
    QLabel* m_unit;
    ToolIconButton* m_down;
    ToolIconButton* m_up;
    QAction* m_stepUp;
    QAction* m_stepDown;
    std::function<void()> m_changed;
};

// A batch page's result value: wheat text in a green cell, in the grid's second column.
QLabel* batchResultCell(QWidget* parent, FractionGrid* grid, int row, const QString& name);
// A batch page's list, drawn as the sugar page's scale selector, with `items` empty items.
QComboBox* batchSelector(QWidget* parent, const char* name, int items);

// A list's index stored under key, or fallback where none reads or it is not below count.
int storedIndex(const QSettings& settings, const QString& key, int count, int fallback);

// A batch page's first row: its list across the page and the button that clears the page.
struct SelectorRow {
    QHBoxLayout* layout;
    QComboBox* selector;
    ToolIconButton* clear;
};
SelectorRow selectorRow(QWidget* backdrop, const char* selectorName, int items,
                        const char* clearName);

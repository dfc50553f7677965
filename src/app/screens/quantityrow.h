#pragma once

#include "core/batchentry.h"
#include "core/extended.h"

#include <QMargins>
#include <QSize>
#include <QString>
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
struct PageContext;

// How a row is drawn and what its parts are called. A name left empty leaves that part out.
struct RowDesign {
    QString row;
    QString caption;
    QString entry;
    QString unit;
    QString clear; // a clear button before the arrows
    QString down;
    QString up;
    QString stepDown; // the arrows' actions
    QString stepUp;
    int height = 36;
    QMargins margins{10, 0, 10, 0};
    int captionWidth = 0; // 0: the caption takes the room the others leave
    int captionSize = 11;
    Qt::Alignment captionAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    QSize entrySize{84, 30};
    int entryFontSize = 14;
    Qt::InputMethodHints entryHints = Qt::ImhFormattedNumbersOnly;
    int unitWidth = 48;
    int unitSize = 11;
    bool centred = false; // the entry and its unit centred in the room before the buttons
    QSize buttonSize{40, 36};
    bool whiteIcons = true;
    int clearGap = 0;             // before the clear button
    int arrowsGap = 0;            // between the clear button and the arrows
    bool showsStart = true;       // the entry shows the quantity's start value when wired
    bool emptyKeepsValue = false; // an emptied entry, confirmed, shows its value again
};

// The design of a batch page's row, its parts named after `base` ("edtLitres": the entry,
// "edtLitresRow", "edtLitresCaption", "edtLitresUnit", "edtLitresUp", …).
RowDesign BatchRowDesign(const char* base);

// One quantity of a page: its caption, the entry with its unit, and the arrows that step it.
// The entry confirms typed text with the quantity's rule (kept in range, the bound shown and
// announced when moved); a failing entry leaves the value as it was.
class QuantityRow : public QWidget {
    Q_OBJECT

public:
    using Validate = std::function<void(QString& text)>;

    QuantityRow(orvelo::BatchQuantity quantity, const RowDesign& design, QWidget* parent);

    // Wires the entry and arrows to the window; `changed` runs after every new value. A page
    // whose entry does more than confirm its value gives its own `validate`.
    void connectTo(const PageContext& context, std::function<void()> changed,
                   Validate validate = {});
    // `about` says what the quantity is and a typical value: the row's hover text and the
    // entry's description for screen readers.
    void retranslate(const QString& caption, const QString& unit, const QString& hint,
                     const QString& about = {});

    orvelo::BatchQuantity quantity() const { return m_quantity; }
    // The rule the arrows step by; the sugar page's must follows its scale.
    void setQuantity(orvelo::BatchQuantity quantity) { m_quantity = quantity; }
    // The value the row's own validation confirmed last; a page that validates the entry itself
    // keeps its value itself (the sugar page's must is its converter).
    orvelo::Extended value() const { return m_value; }
    // The last confirmed text stood for another value than the one before ("20.0" for 20 does
    // not).
    bool valueChanged() const { return m_valueChanged; }
    // The entry's own validation: confirms the text with the rule, keeps the value, runs
    // `changed` and announces a moved value.
    void validate(QString& text);
    // What the page says while the value in use is not what was typed: the typed text, the
    // value used and why; empty while the typed value is used.
    QString movedNote() const;
    // A figure from elsewhere (the cellar book) given to the entry as if typed and confirmed: in
    // the entry's pattern where it has one, else to six significant digits, as the book's screen
    // shows it. Out of range it is moved and said, as a typed one.
    void typeValue(orvelo::Extended value);
    // Shows a value without going through the entry's checks (a stored or start value).
    void setValue(orvelo::Extended value);
    void step(orvelo::Extended delta);
    // The quantity's start value, as a cleared page shows it.
    void reset();
    // The value stored under key; one that does not read, or is out of the quantity's range,
    // leaves the start value.
    void load(const QSettings& settings, const QString& key);
    // The value as it is stored.
    QString storedText() const;

    TEdit* entry() const { return m_entry; }
    ToolIconButton* upButton() const { return m_up; }
    ToolIconButton* downButton() const { return m_down; }
    ToolIconButton* clearButton() const { return m_clear; }
    QAction* stepUpAction() const { return m_stepUp; }
    QAction* stepDownAction() const { return m_stepDown; }
    QLabel* caption() const { return m_caption; }
    QLabel* unit() const { return m_unit; }

signals:
    void arrowPressed(); // the user holds, or starts to hold, one of this row's arrows

private:
    void tap(int direction);

    orvelo::BatchQuantity m_quantity;
    orvelo::Extended m_value;
    bool m_showsStart;
    bool m_valueChanged = false;
    bool m_emptyKeepsValue;
    QString m_movedFrom; // the typed text the value was brought into range from
    char m_separator = '.';
    std::function<void(const std::function<void()>&)> m_guard;
    std::function<bool()> m_endsHold;
    QLabel* m_caption = nullptr;
    TEdit* m_entry = nullptr;
    QLabel* m_unit = nullptr;
    ToolIconButton* m_clear = nullptr;
    ToolIconButton* m_down = nullptr;
    ToolIconButton* m_up = nullptr;
    QAction* m_stepUp = nullptr;
    QAction* m_stepDown = nullptr;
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

#include "app/screens/quantityrow.h"

#include "app/screens/buildhelpers.h"
#include "app/screens/pagecontext.h"
#include "app/widgets/scaleselector.h"
#include "app/widgets/validatingedit.h"
#include "core/numbertext.h"
#include "text/coretext.h"
#include "text/windowtexts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QSettings>
#include <QVBoxLayout>

using namespace BuildHelpers;
using orvelo::Extended;
using orvelo::WindowText;

RowDesign BatchRowDesign(const char* base) {
    const QString name = QString::fromLatin1(base);
    RowDesign design;
    design.row = name + QStringLiteral("Row");
    design.caption = name + QStringLiteral("Caption");
    design.entry = name;
    design.unit = name + QStringLiteral("Unit");
    design.down = name + QStringLiteral("Down");
    design.up = name + QStringLiteral("Up");
    design.stepDown = name + QStringLiteral("StepDown");
    design.stepUp = name + QStringLiteral("StepUp");
    design.emptyKeepsValue = true;
    return design;
}

namespace {

QLabel* rowLabel(QWidget* row, const QString& name, int size, Qt::Alignment alignment) {
    QLabel* text = label(row, "", size, OrveloPalette::whiteSmoke(), alignment);
    text->setObjectName(name);
    return text;
}

ToolIconButton* rowButton(QWidget* row, const QString& name, const char* style,
                          const RowDesign& design) {
    ToolIconButton* button = toolButton(row, "", style, design.buttonSize);
    button->setObjectName(name);
    if (design.whiteIcons)
        button->setIconTint(OrveloPalette::white()); // as the header's back button
    return button;
}

QAction* stepAction(QWidget* row, const QString& name) {
    auto* action = new QAction(row);
    action->setObjectName(name);
    return action;
}

} // namespace

QuantityRow::QuantityRow(orvelo::BatchQuantity quantity, const RowDesign& design, QWidget* parent)
    : QWidget(parent), m_quantity(quantity), m_value(orvelo::RuleOf(quantity).start),
      m_showsStart(design.showsStart), m_emptyKeepsValue(design.emptyKeepsValue) {
    setObjectName(design.row);
    setFixedHeight(design.height);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(design.margins);
    row->setSpacing(0);
    if (!design.caption.isEmpty()) {
        m_caption = rowLabel(this, design.caption, design.captionSize, design.captionAlignment);
        m_caption->setWordWrap(true);
        if (design.captionWidth > 0)
            m_caption->setFixedWidth(design.captionWidth);
        row->addWidget(m_caption, design.captionWidth > 0 ? 0 : 1);
    }
    if (design.centred)
        row->addStretch(1);
    m_entry = new TEdit(this);
    m_entry->setObjectName(design.entry);
    const std::string_view chars = orvelo::RuleOf(quantity).chars;
    m_entry->setFilterChar(QString::fromLatin1(chars.data(), int(chars.size())));
    m_entry->setFont(OrveloPalette::fontOfSize(m_entry->font(), design.entryFontSize));
    m_entry->setInputMethodHints(design.entryHints);
    m_entry->setFixedSize(design.entrySize);
    row->addWidget(m_entry);
    if (!design.unit.isEmpty()) {
        m_unit = rowLabel(this, design.unit, design.unitSize, Qt::AlignLeft | Qt::AlignVCenter);
        m_unit->setFixedWidth(design.unitWidth);
        m_unit->setIndent(4);
        row->addWidget(m_unit);
    }
    if (design.centred)
        row->addStretch(1);
    if (!design.clear.isEmpty()) {
        m_clear = rowButton(this, design.clear, "stoptoolbutton", design);
        row->addSpacing(design.clearGap);
        row->addWidget(m_clear);
        row->addSpacing(design.arrowsGap);
    }
    m_down = rowButton(this, design.down, "arrowdowntoolbutton", design);
    m_up = rowButton(this, design.up, "arrowuptoolbutton", design);
    for (ToolIconButton* button : {m_down, m_up}) {
        row->addWidget(button);
        connect(button, &ToolIconButton::mouseDown, this, &QuantityRow::arrowPressed);
    }
    m_stepUp = stepAction(this, design.stepUp);
    m_stepDown = stepAction(this, design.stepDown);
}

void QuantityRow::connectTo(const PageContext& context, std::function<void()> changed,
                            Validate validate) {
    m_changed = std::move(changed);
    m_separator = context.separator;
    m_guard = context.guard;
    m_endsHold = context.endsHold;
    if (m_showsStart)
        m_entry->setText(FromCore(orvelo::QuantityText(m_quantity, m_value, m_separator)));
    m_entry->setOnError(context.reportError);
    if (validate)
        m_entry->setOnValidate(std::move(validate));
    else
        m_entry->setOnValidate([this](QString& text) { this->validate(text); });
    connect(m_stepUp, &QAction::triggered, this, [this] { tap(+1); });
    connect(m_stepDown, &QAction::triggered, this, [this] { tap(-1); });
    context.hold({m_up, m_down, m_entry, m_stepUp, m_stepDown});
}

// A held arrow's release clicks too; the hold stepped already.
void QuantityRow::tap(int direction) {
    m_guard([this, direction] {
        if (!m_endsHold())
            step(direction * orvelo::RuleOf(m_quantity).tapStep);
    });
}

void QuantityRow::validate(QString& text) {
    if (m_emptyKeepsValue && text.isEmpty()) {
        // Emptying the entry is not a value: the one in use stays, and shows again.
        text = FromCore(orvelo::QuantityText(m_quantity, m_value, m_separator));
        m_valueChanged = false;
        m_movedFrom.clear();
        if (m_changed)
            m_changed();
        return;
    }
    const auto entry = orvelo::ConfirmQuantityText(m_quantity, text.toStdString(), m_separator);
    m_valueChanged = entry.value != m_value;
    m_value = entry.value;
    m_movedFrom = entry.moved ? text : QString();
    if (m_changed)
        m_changed();
    text = FromCore(entry.text);
    if (entry.moved)
        m_entry->announce(text);
}

void QuantityRow::retranslate(const QString& caption, const QString& unit, const QString& hint,
                              const QString& about) {
    m_caption->setText(caption);
    m_unit->setText(unit);
    m_entry->setAccessibleName(unit.isEmpty() ? caption : caption + QStringLiteral(", ") + unit);
    m_entry->setAccessibleDescription(about);
    for (QWidget* part : {static_cast<QWidget*>(m_caption), static_cast<QWidget*>(m_entry)})
        part->setToolTip(about);
    m_entry->setRefusalHint(hint);
    m_entry->setPlaceholderText(WindowText::tr("Put value there"));
    m_up->setAccessibleName(WindowText::tr("Step up") + QStringLiteral(": ") + caption);
    m_down->setAccessibleName(WindowText::tr("Step down") + QStringLiteral(": ") + caption);
}

QString QuantityRow::movedNote() const {
    if (m_movedFrom.isEmpty())
        return {};
    const orvelo::QuantityRule& rule = orvelo::RuleOf(m_quantity);
    const QString unit = m_unit ? m_unit->text() : QString();
    const auto withUnit = [&unit](const QString& number) {
        return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
    };
    const QString used = withUnit(FromCore(orvelo::QuantityText(m_quantity, m_value, m_separator)));
    const QString caption = m_caption ? m_caption->text() : QString();
    const QString typed = withUnit(m_movedFrom);
    QString note =
        m_value == rule.highest && m_value != rule.lowest
            ? WindowText::tr("%1: %2 typed is above the highest this page takes; %3 is used.")
                  .arg(caption, typed, used)
            : WindowText::tr("%1: %2 typed is below the lowest this page takes; %3 is used.")
                  .arg(caption, typed, used);
    if (m_quantity == orvelo::BatchQuantity::WineCelsius && m_value == rule.lowest)
        note += QLatin1Char(' ') +
                WindowText::tr("The pK table starts at %1: for a colder wine, its pK at %1 "
                               "understates the free SO₂ the wine needs.")
                    .arg(used);
    if (m_quantity == orvelo::BatchQuantity::MustCelsius)
        note += QLatin1Char(' ') + WindowText::tr("The table of corrections for sugar solutions "
                                                  "goes from 10 to 35 °C.");
    return note;
}

void QuantityRow::setValue(Extended value) {
    m_movedFrom.clear();
    m_value = value;
    // Validation only confirms what is shown; the value is one of the rule's already.
    m_entry->setText(FromCore(orvelo::QuantityText(m_quantity, value, m_separator)));
}

void QuantityRow::typeValue(Extended value) {
    const orvelo::QuantityRule& rule = orvelo::RuleOf(m_quantity);
    m_entry->setText(FromCore(rule.format ? orvelo::QuantityText(rule, value, m_separator)
                                          : orvelo::FormatSignificant(value, 6, m_separator)));
}

void QuantityRow::reset() {
    setValue(orvelo::RuleOf(m_quantity).start);
}

void QuantityRow::load(const QSettings& settings, const QString& key) {
    const QVariant stored = settings.value(key);
    const auto value = stored.isValid()
                           ? orvelo::ReadStoredQuantity(m_quantity, stored.toString().toStdString())
                           : std::nullopt;
    setValue(value.value_or(orvelo::RuleOf(m_quantity).start));
}

QString QuantityRow::storedText() const {
    return FromCore(orvelo::StoredQuantityText(m_value));
}

void QuantityRow::step(Extended delta) {
    const auto stepped =
        orvelo::StepQuantity(m_quantity, m_entry->text().toStdString(), delta, m_separator);
    const QString text = FromCore(stepped.text);
    m_movedFrom.clear();
    m_entry->setText(text);
    if (stepped.moved)
        m_entry->announce(text);
}

QLabel* batchResultCell(QWidget* parent, FractionGrid* grid, int row, const QString& name) {
    auto* box = panel(parent, "", OrveloPalette::green());
    box->setObjectName(name + QStringLiteral("Cell"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(5, 2, 5, 2);
    QLabel* value = label(box, "", 12, OrveloPalette::wheat());
    value->setWordWrap(true);
    value->setObjectName(name);
    layout->addWidget(value);
    grid->addWidget(box, row, 1);
    return value;
}

QComboBox* batchSelector(QWidget* parent, const char* name, int items) {
    auto* box = new ScaleSelector(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedHeight(30);
    box->setFont(OrveloPalette::fontOfSize(box->font(), 12));
    for (int i = 0; i < items; ++i)
        box->addItem(QString());
    return box;
}

SelectorRow selectorRow(QWidget* backdrop, const char* selectorName, int items,
                        const char* clearName) {
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(0);
    QComboBox* selector = batchSelector(backdrop, selectorName, items);
    layout->addWidget(selector, 1);
    layout->addSpacing(6);
    ToolIconButton* clear =
        BuildHelpers::toolButton(backdrop, clearName, "stoptoolbutton", QSize(40, 36));
    clear->setIconTint(OrveloPalette::white());
    layout->addWidget(clear);
    return {layout, selector, clear};
}

int storedIndex(const QSettings& settings, const QString& key, int count, int fallback) {
    bool read = false;
    const int index = settings.value(key).toInt(&read);
    return read && index >= 0 && index < count ? index : fallback;
}

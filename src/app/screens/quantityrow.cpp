#include "app/screens/quantityrow.h"

#include "app/arrowhold.h"
#include "app/screens/buildhelpers.h"
#include "app/screens/ownedpage.h"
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

QuantityRow::QuantityRow(orvelo::BatchQuantity quantity, const char* name, QWidget* parent)
    : QWidget(parent), m_quantity(quantity), m_value(orvelo::RuleOf(quantity).start) {
    const QString base = QString::fromLatin1(name);
    setObjectName(base + QStringLiteral("Row"));
    setFixedHeight(36);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(0);
    m_caption = label(this, "", 11, OrveloPalette::whiteSmoke(), Qt::AlignLeft | Qt::AlignVCenter);
    m_caption->setObjectName(base + QStringLiteral("Caption"));
    m_caption->setWordWrap(true);
    row->addWidget(m_caption, 1);
    m_entry = new TEdit(this);
    m_entry->setObjectName(base);
    const std::string_view chars = orvelo::RuleOf(quantity).chars;
    m_entry->setFilterChar(QString::fromLatin1(chars.data(), int(chars.size())));
    m_entry->setFont(OrveloPalette::fontOfSize(m_entry->font(), 14));
    m_entry->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_entry->setFixedSize(84, 30);
    row->addWidget(m_entry);
    m_unit = label(this, "", 11, OrveloPalette::whiteSmoke(), Qt::AlignLeft | Qt::AlignVCenter);
    m_unit->setObjectName(base + QStringLiteral("Unit"));
    m_unit->setFixedWidth(48);
    m_unit->setIndent(4);
    row->addWidget(m_unit);
    m_down = toolButton(this, "", "arrowdowntoolbutton", QSize(40, 36));
    m_down->setObjectName(base + QStringLiteral("Down"));
    m_up = toolButton(this, "", "arrowuptoolbutton", QSize(40, 36));
    m_up->setObjectName(base + QStringLiteral("Up"));
    for (ToolIconButton* button : {m_down, m_up}) {
        button->setIconTint(OrveloPalette::white());
        row->addWidget(button);
        connect(button, &ToolIconButton::mouseDown, this, &QuantityRow::arrowPressed);
    }
    m_stepUp = new QAction(this);
    m_stepUp->setObjectName(base + QStringLiteral("StepUp"));
    m_stepDown = new QAction(this);
    m_stepDown->setObjectName(base + QStringLiteral("StepDown"));
}

void QuantityRow::connectTo(const PageHost& host, std::function<void()> changed) {
    m_changed = std::move(changed);
    const char separator = host.separator;
    m_entry->setText(FromCore(orvelo::FormatGeneral(m_value, separator)));
    m_entry->setOnError(host.report);
    m_entry->setOnValidate([this, separator](QString& text) {
        const auto entry = orvelo::ConfirmQuantityText(m_quantity, text.toStdString(), separator);
        m_value = entry.value;
        text = FromCore(entry.text);
        if (entry.moved)
            m_entry->announce(text);
        if (m_changed)
            m_changed();
    });
    const auto tap = [this, host](int direction) {
        return [this, host, direction] {
            host.guard([this, host, direction] {
                if (!host.takeHeld())
                    step(direction * orvelo::RuleOf(m_quantity).tapStep, host.separator);
            });
        };
    };
    connect(m_stepUp, &QAction::triggered, this, tap(+1));
    connect(m_stepDown, &QAction::triggered, this, tap(-1));
    host.hold->addStepper(m_up, m_down, m_entry, m_stepUp, m_stepDown);
}

void QuantityRow::retranslate(const QString& caption, const QString& unit, const QString& hint) {
    m_caption->setText(caption);
    m_unit->setText(unit);
    m_entry->setAccessibleName(unit.isEmpty() ? caption : caption + QStringLiteral(", ") + unit);
    m_entry->setRefusalHint(hint);
    m_entry->setPlaceholderText(WindowText::tr("Put value there"));
    m_up->setAccessibleName(WindowText::tr("Step up") + QStringLiteral(": ") + caption);
    m_down->setAccessibleName(WindowText::tr("Step down") + QStringLiteral(": ") + caption);
}

void QuantityRow::setValue(Extended value, char separator) {
    m_value = value;
    // Validation only confirms what is shown; the value is one of the rule's already.
    m_entry->setText(FromCore(orvelo::FormatGeneral(value, separator)));
}

void QuantityRow::reset(char separator) {
    setValue(orvelo::RuleOf(m_quantity).start, separator);
}

void QuantityRow::load(const QSettings& settings, const QString& key, char separator) {
    const QVariant stored = settings.value(key);
    const auto value = stored.isValid()
                           ? orvelo::ReadStoredQuantity(m_quantity, stored.toString().toStdString())
                           : std::nullopt;
    setValue(value.value_or(orvelo::RuleOf(m_quantity).start), separator);
}

void QuantityRow::store(QSettings& settings, const QString& key) const {
    settings.setValue(key, FromCore(orvelo::StoredQuantityText(m_value)));
}

void QuantityRow::step(Extended delta, char separator) {
    const auto stepped =
        orvelo::StepQuantity(m_quantity, m_entry->text().toStdString(), delta, separator);
    const QString text = FromCore(stepped.text);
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

#include "validatingedit.h"

#include "entry.h"
#include "flagguard.h"
#include "palette.h"
#include "windowscale.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QValidator>

#include <stdexcept>

namespace {

// Drops disallowed characters while typing and from pasted text, so the entry never holds
// anything the cycle would drop later.
class AllowedCharsValidator : public QValidator {
public:
    AllowedCharsValidator(const TEdit* edit, QObject* parent) : QValidator(parent), m_edit(edit) {}

    State validate(QString& input, int& pos) const override {
        const QString allowed = m_edit->filterChar();
        if (allowed.isEmpty())
            return Acceptable;
        QString kept;
        int keptBeforeCursor = 0;
        for (int i = 0; i < input.size(); ++i) {
            if (allowed.contains(input.at(i))) {
                kept.append(input.at(i));
                if (i < pos)
                    ++keptBeforeCursor;
            }
        }
        input = kept;
        pos = keptBeforeCursor;
        return Acceptable;
    }

private:
    const TEdit* m_edit;
};

// The line edit draws its caret in the text colour; a zero width hides it, and the entry draws
// its own in yellow green.
class HiddenCaretStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* hiddenCaretStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new HiddenCaretStyle;
        style->setParent(qApp);
    }
    return style;
}

constexpr int CaretBlinkMs = 500;
constexpr int CaretWidth = 2;
constexpr int SmallestPromptSize = 8;

} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent), m_caretBlink(new QTimer(this)) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new AllowedCharsValidator(this, this));
    // The layout or the form decides the height, never the style.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    setStyle(hiddenCaretStyle());
    // The prompt is painted here, fitted to the width, instead of elided by the line edit.
    QPalette colours = palette();
    colours.setColor(QPalette::PlaceholderText, Qt::transparent);
    setPalette(colours);

    m_caretBlink->setObjectName(QStringLiteral("caretBlink"));
    m_caretBlink->setInterval(CaretBlinkMs);
    connect(m_caretBlink, &QTimer::timeout, this, [this] {
        m_caretShown = !m_caretShown;
        update();
    });
    // Typing or moving the caret shows it at once, as every editor does.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (hasFocus())
            restartCaret();
    });
}

QColor TEdit::caretColour() const {
    return OrveloPalette::yellowGreen();
}

bool TEdit::isCaretBlinking() const {
    return m_caretBlink->isActive();
}

void TEdit::restartCaret() {
    m_caretShown = true;
    m_caretBlink->start();
    update();
}

QRect TEdit::promptArea() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    // The line edit keeps two pixels of air on each side of its text; the caret stands at the
    // right end of an empty right-aligned entry and needs its own room.
    return inside.marginsRemoved(margins).adjusted(2, 1, -2 - CaretWidth - 1, -1);
}

QFont TEdit::promptFont() const {
    const QRect area = promptArea();
    QFont fitted = font();
    int size = fitted.pixelSize() > 0 ? fitted.pixelSize() : QFontInfo(fitted).pixelSize();
    for (const int smallest = WindowScale::scaled(this, SmallestPromptSize); size > smallest;
         --size) {
        fitted.setPixelSize(size);
        const QRect needed = QFontMetrics(fitted).boundingRect(
            area, int(alignment()) | Qt::TextWordWrap, placeholderText());
        if (area.contains(needed))
            break;
    }
    fitted.setPixelSize(size);
    return fitted;
}

void TEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    if (text().isEmpty() && !placeholderText().isEmpty()) {
        QColor prompt = palette().color(QPalette::Text);
        prompt.setAlphaF(0.5f);
        painter.setPen(prompt);
        painter.setFont(promptFont());
        painter.drawText(promptArea(), int(alignment()) | Qt::TextWordWrap, placeholderText());
    }
    if (hasFocus() && m_caretShown) {
        const QRect around = cursorRect();
        const int height = QFontMetrics(font()).height();
        QRect caret(0, 0, qMax(1, WindowScale::scaled(this, CaretWidth)),
                    qMin(height, around.height()));
        caret.moveCenter(around.center());
        painter.fillRect(caret, caretColour());
    }
}

void TEdit::setFilterChar(const QString& allowed) {
    m_allowed = allowed;
}

QString TEdit::filtered(const QString& text) const {
    if (m_allowed.isEmpty())
        return text;
    const std::string kept = orvelo::KeepAllowed(text.toStdString(), m_allowed.toStdString());
    return QString::fromStdString(kept);
}

void TEdit::setText(const QString& text) {
    // Typed text that matches still needs its cycle: an arrow's clamp to the typed "1" must not
    // leave the results of the old value standing.
    if (text == this->text() && (m_validating || text == m_confirmed))
        return;
    if (m_validating) {
        QLineEdit::setText(filtered(text));
        return;
    }
    runCycle(text);
}

void TEdit::runCycle(const QString& text) {
    QString result = filtered(text);
    if (m_onValidate) {
        FlagGuard guard(m_validating);
        m_onValidate(result);
    }
    QLineEdit::setText(result);
    m_confirmed = result;
}

bool TEdit::confirmTyped() {
    if (m_validating || text() == m_confirmed)
        return true;
    try {
        runCycle(text());
        return true;
    } catch (const std::exception& error) {
        if (m_onError)
            m_onError(error);
    } catch (...) {
        if (m_onError)
            m_onError(std::runtime_error("Unexpected error"));
    }
    return false;
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Like the design: Return confirms and leaves the field, unless the text was refused.
        if (confirmTyped())
            clearFocus();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    restartCaret();
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_caretBlink->stop();
    m_caretShown = false;
    update();
    // Another window taking over (the error dialog among them) is not the user leaving the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    confirmTyped();
}

void TEdit::announce(const QString& text) {
    emit valueAnnounced(text);
    QAccessibleValueChangeEvent changed(this, text);
    QAccessible::updateAccessibility(&changed);
}

#include "validatingedit.h"

#include "entry.h"
#include "flagguard.h"

#include <QFocusEvent>
#include <QKeyEvent>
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

} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new AllowedCharsValidator(this, this));
    // The layout or the form decides the height, never the style.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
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

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window taking over (the error dialog among them) is not the user leaving the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    confirmTyped();
}

#pragma once

#include <QLineEdit>

#include <exception>
#include <functional>

class QFocusEvent;
class QKeyEvent;
class QPaintEvent;
class QTimer;

// The numeric entry. It owns the validation cycle every text change goes through:
// - setting a text equal to the shown one does nothing, unless the shown one was typed and not
//   yet confirmed: then the assignment confirms it;
// - a different text, set by the program or typed and confirmed with Return or by leaving
//   the field, first loses the characters outside the allowed set, then goes to the validate
//   handler, which may change it; the entry shows the handler's result;
// - an assignment made while the handler runs shows at once and is not validated again.
// A handler that throws leaves the entry showing what it showed before the assignment. On the
// confirm path, where no caller could catch, the exception goes to the error handler instead.
// Its look: right-aligned text, a yellow-green caret blinking every 500 ms while it has the
// focus, and the prompt (placeholder text) shown while empty, made smaller and wrapped where
// the entry is too narrow for it at full size.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    using ValidateHandler = std::function<void(QString& text)>;
    using ErrorHandler = std::function<void(const std::exception& error)>;

    explicit TEdit(QWidget* parent = nullptr);

    void setFilterChar(const QString& allowed);
    QString filterChar() const { return m_allowed; }

    void setOnValidate(ValidateHandler handler) { m_onValidate = std::move(handler); }
    void setOnError(ErrorHandler handler) { m_onError = std::move(handler); }

    // Hides QLineEdit::setText on purpose: every assignment through this class is validated.
    void setText(const QString& text);

    bool isValidating() const { return m_validating; }

    // Tells screen readers the entry now holds `text`, a value moved from what the user gave.
    void announce(const QString& text);

signals:
    void valueAnnounced(const QString& text);

public:
    QColor caretColour() const;
    bool isCaretBlinking() const;
    // The prompt's font as painted in the current size; its point of interest is the size.
    QFont promptFont() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString filtered(const QString& text) const;
    void runCycle(const QString& text);
    bool confirmTyped(); // false when the handler failed
    void restartCaret();
    QRect promptArea() const;

    QString m_allowed;
    QString m_confirmed; // the text the last cycle ended with
    ValidateHandler m_onValidate;
    ErrorHandler m_onError;
    bool m_validating = false;
    QTimer* m_caretBlink;
    bool m_caretShown = false;
};

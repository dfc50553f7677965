#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The keys that belong to the window whichever control has the focus: the Back key, with
// Escape standing in for it on desktops. An entry would otherwise keep the release to itself.
// A click anywhere in the window also ends keyboard navigation there.
class WindowKeys : public QObject {
    Q_OBJECT

public:
    // Gets each released key of the window; setting it to 0 takes the key from the control.
    using KeyUp = std::function<void(int& key)>;
    WindowKeys(QWidget* window, KeyUp keyUp);
    ~WindowKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    KeyUp m_keyUp;
    bool m_escapePressed = false;
};

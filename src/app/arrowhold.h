#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QKeyEvent;
class QTimer;
class ToolIconButton;

// Press-and-hold of the stepping arrows and of Up and Down in an entry. A held arrow runs its
// repeat timer (`tmrUp`, `tmrDown`, children of the window); a held key steps on the key's own
// auto-repeat. The window's `InTap` flag, set by a repeat step, keeps the release from adding a
// last single step.
class ArrowHold : public QObject {
    Q_OBJECT

public:
    ArrowHold(QObject* window, bool& inTap);

    QTimer* upTimer() const { return m_up; }
    QTimer* downTimer() const { return m_down; }
    void addArrow(ToolIconButton* arrow);

    // Lets go of a held arrow or key as its release would, without a step.
    void end();

    // What a key in an entry does: `held` steps by the held amount in `direction` (+1 or -1),
    // `tick` is one repeat step, `tap` the single step of a key let go before it repeated.
    struct KeySteps {
        std::function<void(int direction)> held;
        std::function<void(bool up)> tick;
        std::function<void(bool up)> tap;
    };
    // Up, Down, Page Up and Page Down in an entry; true when the key was one of them.
    bool stepKey(const QKeyEvent* event, const KeySteps& steps);

private:
    bool& m_inTap;
    QTimer* m_up;
    QTimer* m_down;
    std::vector<ToolIconButton*> m_arrows;
    int m_heldKey = 0; // the Up or Down key holding an entry's stepping, 0 when none
};

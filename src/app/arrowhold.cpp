#include "arrowhold.h"

#include "tooliconbutton.h"

#include <QKeyEvent>
#include <QTimer>

#include <utility>

namespace {

constexpr int RepeatInterval = 250; // ms between held-arrow steps

QTimer* repeatTimer(QObject* window, const char* name) {
    auto* timer = new QTimer(window);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(RepeatInterval);
    return timer;
}

} // namespace

ArrowHold::ArrowHold(QObject* window, bool& inTap)
    : QObject(window), m_inTap(inTap), m_up(repeatTimer(window, "tmrUp")),
      m_down(repeatTimer(window, "tmrDown")) {}

void ArrowHold::addArrow(ToolIconButton* arrow) {
    m_arrows.push_back(arrow);
}

// A failing step ends the hold: the state before it stays, the timers stop and the arrow comes
// up, so its later release neither clicks nor leaves InTap to swallow the next click.
void ArrowHold::end() {
    m_up->stop();
    m_down->stop();
    m_inTap = false;
    m_heldKey = 0;
    for (ToolIconButton* arrow : m_arrows)
        arrow->setDown(false);
}

// Up and Down work as the arrows do, with the key's own auto-repeat in place of the timer: a
// repeat steps like a tick, and letting go steps once unless the key repeated. Page Up and Page
// Down step by the held amount at once.
bool ArrowHold::stepKey(const QKeyEvent* event, const KeySteps& steps) {
    const int key = event->key();
    const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
    const bool down = key == Qt::Key_Down || key == Qt::Key_PageDown;
    if ((!up && !down) || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const bool press = event->type() == QEvent::KeyPress;
    // The pointer holding an arrow keeps the stepping until it lets go.
    if (m_up->isActive() || m_down->isActive())
        return true;
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        if (press)
            steps.held(up ? +1 : -1);
        return true;
    }
    if (press && !event->isAutoRepeat()) {
        m_heldKey = key;
        m_inTap = false;
    } else if (press && m_heldKey == key) {
        steps.tick(up);
    } else if (!press && !event->isAutoRepeat() && std::exchange(m_heldKey, 0) == key) {
        steps.tap(up);
        m_inTap = false;
    }
    return true;
}

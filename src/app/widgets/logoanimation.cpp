#include "logoanimation.h"

#ifdef ORVELO_HAVE_TURNING_LOGO
#include "turninglogo.h"
#endif

#include <QWidget>

LogoAnimation::LogoAnimation(QWidget* logo, QObject* parent) : QObject(parent), m_logo(logo) {}

void LogoAnimation::start() {
    m_running = true;
#ifdef ORVELO_HAVE_TURNING_LOGO
    if (auto* turning = qobject_cast<TurningLogo*>(m_logo.data()))
        turning->start();
#endif
}

void LogoAnimation::stop() {
    m_running = false;
#ifdef ORVELO_HAVE_TURNING_LOGO
    if (auto* turning = qobject_cast<TurningLogo*>(m_logo.data()))
        turning->stop();
#endif
}

bool LogoAnimation::isRunning() const {
#ifdef ORVELO_HAVE_TURNING_LOGO
    if (auto* turning = qobject_cast<TurningLogo*>(m_logo.data()))
        return turning->isRunning();
#endif
    return m_running;
}

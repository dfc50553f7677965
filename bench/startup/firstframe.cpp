#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

QuitOnFirstFrame::QuitOnFirstFrame(QWidget* window) : QObject(window), m_window(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool QuitOnFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == m_window) {
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    }
    return false;
}

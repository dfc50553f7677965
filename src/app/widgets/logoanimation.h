#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// The start screen's logo animation as the form sees it: started on the start screen, stopped
// elsewhere. It drives the turning logo when the program has one and still keeps the state
// when the logo is a plain picture.
class LogoAnimation : public QObject {
    Q_OBJECT

public:
    LogoAnimation(QWidget* logo, QObject* parent = nullptr);

    void start();
    void stop();
    bool isRunning() const;

private:
    QPointer<QWidget> m_logo;
    bool m_running = false;
};

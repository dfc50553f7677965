#pragma once

#include <QObject>

class QWidget;

// Ends the application once the watched window has painted its first frame: on the first paint
// event of the window or of any widget inside it (a window covered by opaque children gets none
// itself). The quit is queued, so the whole frame is painted and handed to the screen before the
// event loop returns.
class QuitOnFirstFrame : public QObject {
    Q_OBJECT

public:
    explicit QuitOnFirstFrame(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
};

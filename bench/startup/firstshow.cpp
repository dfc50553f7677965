// After Orvelo's first frame: how long the logo's first turned frame takes, then each screen's
// first show and a later one, each until it is painted. Prints one line per step, in
// milliseconds. firstshow.sh runs it again and again and prints the medians.

#include "app/logo/turninglogo.h"
#include "app/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QThread>
#include <QVariantAnimation>

namespace {

// Ends the loop once anything in the window has painted. Quitting the application instead would
// close the window first.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, QEventLoop* loop) : m_window(window), m_loop(loop) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == m_window) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(m_loop, &QEventLoop::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_window;
    QEventLoop* m_loop;
};

// Runs what the step leaves queued (layouts, repaints) and paints the whole window at once.
double paintedAfter(QWidget& window, const std::function<void()>& step) {
    QElapsedTimer clock;
    clock.start();
    step();
    QCoreApplication::processEvents();
    window.repaint();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    orvelo::SetUpApplication();
    const auto window = orvelo::ShowMainWindow();
    if (!window)
        return 1;
    QEventLoop untilPainted;
    FirstPaint watcher(window.get(), &untilPainted);
    untilPainted.exec();

    QTextStream out(stdout);
    auto* logo = window->findChild<TurningLogo*>(QStringLiteral("Image3D1"));
    auto* turn = logo ? logo->findChild<QVariantAnimation*>(QStringLiteral("turn")) : nullptr;
    if (!turn)
        return 1;
    // A turn a second in, and the next frame 16 ms of the turn later: the usual frame.
    for (const auto& [name, ms] : {std::pair{"logo-first-turned", 1000}, {"logo-next", 1016}}) {
        // The logo paints at most once per screen refresh.
        QThread::msleep(40);
        QElapsedTimer clock;
        clock.start();
        turn->setCurrentTime(ms);
        out << name << ' ' << double(clock.nsecsElapsed()) / 1e6 << '\n';
    }
    for (const char* screen :
         {"so2", "sugar", "so2-wine", "must-wine", "cellar", "about", "book"}) {
        const QString name = QString::fromLatin1(screen);
        const double first = paintedAfter(*window, [&] { window->openScreen(name); });
        paintedAfter(*window, [&] { window->openScreen(QStringLiteral("start")); });
        const double again = paintedAfter(*window, [&] { window->openScreen(name); });
        paintedAfter(*window, [&] { window->openScreen(QStringLiteral("start")); });
        out << screen << ' ' << first << ' ' << again << '\n';
    }
    return 0;
}

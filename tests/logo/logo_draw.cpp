// Measures the drawing of the turning start logo alone, without the window system: every frame
// of one turn (one per 16 ms of the animation) is drawn into an image as the window's own
// image would take it, over and over, and the time per frame is printed, with the pixels each
// frame covers. What this leaves out (timers, repaint machinery, the window system) is what
// logo_cpu adds. With --cold, 32 MiB are walked through before each frame, as the rest of the
// machine would in the 16 ms between two frames, so that the frame meets cold caches.
// Usage: logo_draw [--cold] [ROUNDS]   (default 20)
#include "app/logo/turninglogo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QStringList>
#include <QTextStream>
#include <QVariantAnimation>

#include <algorithm>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool cold = arguments.removeAll(QStringLiteral("--cold")) > 0;
    const int rounds = arguments.isEmpty() ? 20 : arguments.first().toInt();
    if (rounds <= 0 || arguments.size() > 1) {
        QTextStream(stderr) << "usage: logo_draw [--cold] [ROUNDS]\n";
        return 2;
    }

    // The size and margins the logo has on the start screen.
    TurningLogo logo;
    logo.setSource(QStringLiteral(":/images/start-logo.svg"));
    logo.setImageMargins(30);
    logo.resize(375, 608 - 70 - 70);
    auto* turn = logo.findChild<QVariantAnimation*>(QStringLiteral("turn"));
    if (!turn) {
        QTextStream(stderr) << "the logo has no turn animation\n";
        return 1;
    }

    // Opaque, as a window's image is, so that the logo draws straight into it.
    QImage target(logo.size(), QImage::Format_RGB32);
    const int frames = turn->duration() / 16;
    logo.render(&target);         // the picture and its narrowed copies are made here, not timed
    std::vector<double> perFrame; // microseconds, one entry per round
    std::vector<unsigned char> elsewhere(cold ? std::size_t(32) << 20 : 0);
    QElapsedTimer clock;
    for (int round = 0; round < rounds; ++round) {
        qint64 spent = 0;
        for (int frame = 0; frame < frames; ++frame) {
            for (std::size_t i = 0; i < elsewhere.size(); i += 64)
                ++elsewhere[i];
            clock.start();
            turn->setCurrentTime(frame * 16);
            logo.render(&target);
            spent += clock.nsecsElapsed();
        }
        perFrame.push_back(double(spent) / 1000.0 / frames);
    }
    std::sort(perFrame.begin(), perFrame.end());

    QTextStream out(stdout);
    out << "logo " << logo.width() << " x " << logo.height() << ", " << frames << " frames a turn, "
        << rounds << " turns" << (cold ? ", caches cold" : "") << "\n"
        << "per frame: median " << QString::number(perFrame[perFrame.size() / 2], 'f', 1)
        << " us, fastest turn " << QString::number(perFrame.front(), 'f', 1) << " us, slowest "
        << QString::number(perFrame.back(), 'f', 1) << " us\n"
        << "at 60 frames a second: "
        << QString::number(perFrame[perFrame.size() / 2] * 60 / 1e4, 'f', 2) << " % of one core\n";
    return 0;
}

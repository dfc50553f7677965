// The floor for the start-up benchmark: a bare window of Orvelo's size, shown and quit on its
// first painted frame the same way.

#include "firstframe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(375, 608);
    window.show();
    new QuitOnFirstFrame(&window);
    return QApplication::exec();
}

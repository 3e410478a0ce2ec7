// The whole-process start-up floor: a process that makes the application object, shows
// the plain main window and ends. scripts/startup-instructions.sh counts its instructions
// up to the shown window beside the programs' own.

#include "PlainWindow.h"

#include <QApplication>

// Out of line, so that the count can stop when it returns.
__attribute__((noinline)) void StartPlainWindow(std::unique_ptr<QMainWindow>& arWindow) {
    arWindow = ShowPlainWindow();
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    StartPlainWindow(window);
    return 0;
}

// Quorvent Residential 4: heating and cooling loads of houses.

#include "platform/widgets/Dialogs.h"
#include "programs/residential/ResidentialEdition.h"

#include <QApplication>
#include <QLocale>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Edition& edition = ResidentialEdition();
    QApplication::setApplicationName(edition.sAppName);
    plat::SetAppTitle(edition.sProgramName);

    QMainWindow window;
    window.setWindowTitle(edition.sProgramName);
    window.resize(1024, 700);
    window.showMaximized();
    return app.exec();
}

// Quorvent Commercial 4: heating and cooling loads of commercial buildings.

#include "app/CProgram.h"
#include "app/modMain.h"
#include "commercial/app/CCommercialKit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/ProgramIcon.h"
#include "programs/commercial/CommercialEdition.h"
#include "programs/commercial/CommercialMsgTexts.h"

#include <exception>
#include <memory>
#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Edition& edition = CommercialEdition();
    QApplication::setApplicationName(edition.sAppName);
    plat::SetAppTitle(edition.sProgramName);
    plat::SetProgramIcon();

    std::unique_ptr<CProgram> program;
    try {
        program = modMain::Main(std::make_unique<CCommercialKit>(edition, CommercialMsgTexts()));
        program->OpenFirstJob();
    } catch (const std::exception& e) {
        // Nothing is open yet: tell the user and end.
        plat::MsgBox(QStringLiteral("Quorvent Commercial could not start: ") +
                         QString::fromUtf8(e.what()),
                     plat::vbCritical);
        return 1;
    }
    // The main window's unload ends the program, whatever other windows are open. Leaving
    // the job list at start-up has ended the program already: Exec then returns at once.
    plat::Form::SetMainForm(&program->rMain());
    return plat::Form::Exec();
}

#include "app/modMain.h"

#include "app/CProgram.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/ProgramIcon.h"

#include <exception>
#include <QApplication>
#include <QLocale>
#include <utility>

namespace modMain {

std::unique_ptr<CProgram> Main(std::unique_ptr<IProgramKit> apKit) {
    auto program = std::make_unique<CProgram>(std::move(apKit));
    program->Start();
    return program;
}

int RunProgram(int argc, char* argv[], const Edition& arEdition, const QString& asName,
               const std::function<std::unique_ptr<IProgramKit>()>& aMakeKit) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setApplicationName(arEdition.sAppName);
    plat::SetAppTitle(arEdition.sProgramName);
    plat::SetProgramIcon();

    std::unique_ptr<CProgram> program;
    try {
        program = Main(aMakeKit());
        program->OpenFirstJob();
    } catch (const std::exception& e) {
        // Nothing is open yet: tell the user and end.
        plat::MsgBox(asName + QStringLiteral(" could not start: ") + QString::fromUtf8(e.what()),
                     plat::vbCritical);
        return 1;
    }
    // The main window's unload ends the program, whatever other windows are open. Leaving
    // the job list at start-up has ended the program already: Exec then returns at once.
    plat::Form::SetMainForm(&program->rMain());
    return plat::Form::Exec();
}

} // namespace modMain

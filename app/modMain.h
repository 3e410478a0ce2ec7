#pragma once
// The program's start: makes the application object over the program's kit (the shared
// objects, then the kit's parts) and shows the maximised main window. The command line
// is not read. A fault while starting (StartUpError: a part the kit could not make)
// reaches the caller, which tells the user and ends the program (nothing is open yet).

#include <functional>
#include <memory>
#include <QString>

class CProgram;
class IProgramKit;
struct Edition;

namespace modMain {

std::unique_ptr<CProgram> Main(std::unique_ptr<IProgramKit> apKit);

// A program's whole run: the application object with US number formats, the program's
// name and icon, start-up over the kit aMakeKit makes, the first job list, then the main
// window's events until it closes. A fault while starting is told to the user as
// asName & " could not start: " and the reason, and the run ends with 1.
int RunProgram(int argc, char* argv[], const Edition& arEdition, const QString& asName,
               const std::function<std::unique_ptr<IProgramKit>()>& aMakeKit);

} // namespace modMain

#pragma once
// The program's start: makes the application object over the program's kit (the shared
// objects, then the kit's parts) and shows the maximised main window. The command line
// is not read. A fault while starting (StartUpError: a part the kit could not make)
// reaches the caller, which tells the user and ends the program (nothing is open yet).

#include <memory>

class CProgram;
class IProgramKit;

namespace modMain {

std::unique_ptr<CProgram> Main(std::unique_ptr<IProgramKit> apKit);

} // namespace modMain

#pragma once
// The program's start: makes the application object with every program-wide object and
// shows the maximised main window. The command line is not read. A fault while starting
// reaches the caller, which tells the user and ends the program (nothing is open yet).

#include <memory>

class CProgram;
struct Edition;

namespace modMain {

std::unique_ptr<CProgram> Main(const Edition& arEdition);

} // namespace modMain

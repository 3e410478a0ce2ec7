#pragma once
// The program's start: makes the application object with every program-wide object and
// shows the maximised main window. The command line is not read. A fault while starting
// reaches the caller, which tells the user and ends the program (nothing is open yet).

#include <memory>

class CMsgTexts;
class CProgram;
struct Edition;

namespace modMain {

// aTexts: the program's message-line texts (validation and help texts).
std::unique_ptr<CProgram> Main(const Edition& arEdition, CMsgTexts aTexts);
std::unique_ptr<CProgram> Main(const Edition& arEdition);

} // namespace modMain

#include "app/modMain.h"

#include "app/CProgram.h"

namespace modMain {

std::unique_ptr<CProgram> Main(const Edition& arEdition) {
    auto program = std::make_unique<CProgram>(arEdition);
    program->Start();
    return program;
}

} // namespace modMain

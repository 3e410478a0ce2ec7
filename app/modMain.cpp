#include "app/modMain.h"

#include "app/CProgram.h"

#include <utility>

namespace modMain {

std::unique_ptr<CProgram> Main(std::unique_ptr<IProgramKit> apKit) {
    auto program = std::make_unique<CProgram>(std::move(apKit));
    program->Start();
    return program;
}

} // namespace modMain

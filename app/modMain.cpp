#include "app/modMain.h"

#include "app/CProgram.h"

#include <utility>

namespace modMain {

std::unique_ptr<CProgram> Main(const Edition& arEdition, CMsgTexts aTexts) {
    auto program = std::make_unique<CProgram>(arEdition, std::move(aTexts));
    program->Start();
    return program;
}

std::unique_ptr<CProgram> Main(const Edition& arEdition) {
    return Main(arEdition, CMsgTexts());
}

} // namespace modMain

/*
 * Keeps a map from command id to handler. Register installs a handler, or erases the entry when
 * the handler is empty; Run looks the id up and calls the handler with its two numbers, and
 * returns false when no handler is found.
 */
#include "ui/CCommandTarget.h"

#include <utility>

void CCommandTarget::Register(const QString& asCommand, Handler aHandler) {
    if (aHandler)
        mHandlers[asCommand] = std::move(aHandler);
    else
        mHandlers.erase(asCommand);
}

bool CCommandTarget::bHas(const QString& asCommand) const {
    return mHandlers.count(asCommand) > 0;
}

bool CCommandTarget::Run(const QString& asCommand, int aiArg, int aiIndex) const {
    const auto it = mHandlers.find(asCommand);
    if (it == mHandlers.end())
        return false;
    // A copy: the handler may register commands again while it runs.
    const Handler handler = it->second;
    handler(aiArg, aiIndex);
    return true;
}

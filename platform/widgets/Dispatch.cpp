/*
 * Runs a handler and shows anything it throws in a critical message box: QvError with its number
 * and text, standard exceptions with their message, others generically.
 */
#include "platform/widgets/Dispatch.h"

#include "platform/core/Errors.h"
#include "platform/widgets/Dialogs.h"

#include <exception>
#include <QString>

namespace plat {

bool Dispatch(const std::function<void()>& aHandler) {
    try {
        aHandler();
        return true;
    } catch (const QvError& e) {
        MsgBox(QStringLiteral("Error %1: %2").arg(e.iNumber()).arg(e.sText()), vbCritical);
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Unexpected error: %1").arg(QString::fromLocal8Bit(e.what())),
               vbCritical);
    } catch (...) {
        MsgBox(QStringLiteral("Unexpected error."), vbCritical);
    }
    // Reached only after a catch has shown its box.
    return false;
}

} // namespace plat

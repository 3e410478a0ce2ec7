#pragma once
// The send-keys service: queues keystrokes to the control that has the focus, delivered
// after the current event (as typed keys would be). The key filter sends "{TAB}" to move
// on from a single-line box when Enter is pressed. Understood: "{TAB}", "{ENTER}" or "~",
// "{ESC}", "{BS}", and plain characters.

#include <QString>

namespace plat {

void SendKeys(const QString& asKeys);

} // namespace plat

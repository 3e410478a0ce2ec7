#pragma once
// The one place where a fault that escaped an event handler is caught: the handler's work
// runs inside Dispatch, and anything it throws is shown in a message box; the program
// carries on with the open job untouched.

#include <functional>

namespace plat {

// Runs the handler; returns false when it threw (after telling the user).
bool Dispatch(const std::function<void()>& aHandler);

} // namespace plat

#pragma once

// The message loop of the calling thread. A request to quit ends every nested loop, from the innermost outwards.

#include "base/win32.h"

#include <chrono>
#include <functional>
#include <optional>

namespace vexo {

// Sees each message of this thread before it is dispatched, and swallows it by returning true. One thread at a time can
// have a filter: the last one that set it.
using TMessageFilter = std::function<bool(MSG& message)>;
void SetMessageFilter(TMessageFilter filter);

// Handles the messages that are waiting. False once the program was asked to quit.
bool ProcessMessages();

// Handles messages until the program is asked to quit.
void RunMessageLoop();

// Handles messages until the condition holds; false when the time ran out or the program was asked to quit first. The
// condition is tested after every message. With a time limit it is also polled every 10 ms, so it may then depend on
// another thread or process.
bool PumpUntil(const std::function<bool()>& condition, std::optional<std::chrono::milliseconds> limit = {});

// Waits for a while and keeps the windows alive meanwhile.
void PumpFor(std::chrono::milliseconds time);

} // namespace vexo

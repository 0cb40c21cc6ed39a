#pragma once

#include "base/debug.h"

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vexo {

// The base of all our exceptions. what() is the message in UTF-8.
class Exception : public std::runtime_error {
public:
    explicit Exception(std::wstring_view message);

    std::wstring Message() const;
};

// Runs an action whose failure must go no further, as in a callback of Win32. What it throws is sent to the debugger
// output, and the result is then false.
bool Guarded(std::invocable auto&& action) noexcept {
    try {
        std::forward<decltype(action)>(action)();
        return true;
    } catch (const std::exception& error) {
        DebugOutput(error);
        return false;
    }
}

} // namespace vexo

#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace vexo {

// How long a test waits for something that should happen at once. Generous, since the machine may be busy.
inline constexpr std::chrono::seconds kPatience{30};

// Windows paths of a file in the checkout and of one in the build folder, from paths like "tests/ui/sample.form".
std::wstring SourcePath(std::wstring_view relativePath);
std::wstring BuildPath(std::wstring_view relativePath);

// A new, empty folder with a trailing backslash. It goes with the sandbox.
std::wstring MakeScratchFolder();

// The message of the exception that an action throws, or "no failure".
template <typename TException>
std::string ThrownText(const std::function<void()>& action) {
    try {
        action();
        return "no failure";
    } catch (const TException& error) {
        return error.what();
    }
}

} // namespace vexo

#pragma once

#include <functional>
#include <utility>

namespace vexo {

// An event with at most one handler. Firing it without a handler does nothing, and a handler may replace or detach
// itself while it runs. An event belongs to the thread of the object that has it.
template <typename... TArguments>
class TEvent {
public:
    using THandler = std::function<void(TArguments...)>;

    TEvent& operator=(THandler handler) {
        FHandler = std::move(handler);
        return *this;
    }

    explicit operator bool() const { return static_cast<bool>(FHandler); }

    void operator()(TArguments... arguments) const {
        if (const THandler handler = FHandler)
            handler(std::forward<TArguments>(arguments)...);
    }

private:
    THandler FHandler;
};

} // namespace vexo

#pragma once

#include <type_traits>
#include <utility>

namespace vexo {

// A base for objects that others point to, which may therefore be neither copied nor moved.
class TPinned {
public:
    TPinned(const TPinned&) = delete;
    TPinned& operator=(const TPinned&) = delete;

protected:
    TPinned() = default;
    ~TPinned() = default;
};

// Runs an action when the scope ends, however it ends.
template <typename TAction>
class [[nodiscard]] TScopeExit : TPinned {
public:
    explicit TScopeExit(TAction action) : FAction(std::move(action)) {}
    ~TScopeExit() { FAction(); }

private:
    TAction FAction;
};

// Gives a variable another value until the scope ends.
template <typename T>
class [[nodiscard]] TScopedValue : TPinned {
public:
    TScopedValue(T& variable, std::type_identity_t<T> value)
        : FVariable(variable), FSaved(std::exchange(variable, std::move(value))) {}
    ~TScopedValue() { FVariable = std::move(FSaved); }

private:
    T& FVariable;
    T FSaved;
};

} // namespace vexo

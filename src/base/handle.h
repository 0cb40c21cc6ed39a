#pragma once

#include "base/win32.h"

#include <type_traits>
#include <utility>

namespace vexo {

// The one owner of a handle, which `Close` releases. An empty owner holds null: INVALID_HANDLE_VALUE becomes null on
// the way in, so callers have only one kind of failure to test for.
template <typename T, auto Close>
class TUniqueHandle {
public:
    TUniqueHandle() = default;
    explicit TUniqueHandle(T handle) { Reset(handle); }
    TUniqueHandle(TUniqueHandle&& other) noexcept : FHandle(other.Release()) {}
    ~TUniqueHandle() { Reset(); }

    TUniqueHandle& operator=(TUniqueHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }

    explicit operator bool() const { return FHandle != T{}; }
    T Get() const { return FHandle; }

    // For the functions that hand a new handle back through a pointer.
    T* Put() {
        Reset();
        return &FHandle;
    }

    [[nodiscard]] T Release() { return std::exchange(FHandle, T{}); }

    void Reset(T handle = T{}) {
        if constexpr (std::is_same_v<T, HANDLE>) {
            if (handle == INVALID_HANDLE_VALUE)
                handle = nullptr;
        }
        if (const T old = std::exchange(FHandle, handle))
            Close(old);
    }

private:
    T FHandle{};
};

using TKernelHandle = TUniqueHandle<HANDLE, CloseHandle>;
using TWindowHandle = TUniqueHandle<HWND, DestroyWindow>;

template <typename T>
using TGdiHandle = TUniqueHandle<T, DeleteObject>;

// Memory that Windows allocated for the caller with LocalAlloc.
template <typename T>
using TLocalMemory = TUniqueHandle<T*, LocalFree>;

} // namespace vexo

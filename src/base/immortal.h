#pragma once

#include "base/scope.h"

namespace vexo {

// A function-local static that is never destroyed, for what the destructors of other statics may still need.
template <typename T>
class TImmortal : TPinned {
public:
    TImmortal() : FValue() {}
    ~TImmortal() {} // NOLINT(modernize-use-equals-default): the union would make the default one deleted

    T& operator*() { return FValue; }

private:
    union {
        T FValue;
    };
};

} // namespace vexo

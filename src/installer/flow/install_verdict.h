#pragma once

#include "base/win32.h"

#include "base/bytes.h"
#include "base/scope.h"

#include <optional>

namespace vexo {

// The setup reports success only through the registry value "InstallFinished", which an earlier install has set too.
// This takes the old value away for as long as it lives, and puts it back when the setup wrote none.
class TInstallVerdict : TPinned {
public:
    TInstallVerdict();
    ~TInstallVerdict();

    // Whether a setup has reported success since this object was made.
    bool IsInstallFinished() const;

private:
    struct TValue {
        DWORD Type = REG_NONE;
        TBytes Data;

        bool operator==(const TValue&) const = default;
    };

    static std::optional<TValue> Read();

    std::optional<TValue> FOld;
    bool FOldRemains = false;
};

} // namespace vexo

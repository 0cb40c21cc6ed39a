#pragma once

#include "ui/value.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

class TPersistent;

// A value and the way to it from an object, such as "Font.Name" or "Items[0].Caption".
struct TPathValue {
    std::wstring Path;
    TValue Value;
};

// What DefineProperties works on: either one value that is being read, or the values that are being written.
class TFiler {
public:
    // `root` is the form or control that the object is part of, if any.
    static TFiler ForReading(std::wstring_view name, TValue value, const TPersistent* root = nullptr);
    // `ancestor` is an object whose values need not be repeated, if any.
    static TFiler ForWriting(const TPersistent* root = nullptr, const TPersistent* ancestor = nullptr);

    bool IsReading() const { return FReading; }
    // Whether the value that is being read has this name, in any case.
    bool IsReading(std::wstring_view name) const;
    const TPersistent* Root() const { return FRoot; }
    const TPersistent* Ancestor() const { return FAncestor; }

    // Calls `read` when the value being read has this name, or `write` when writing and `hasData`.
    void DefineProperty(std::wstring_view name, const std::function<void(const TValue&)>& read,
                        const std::function<TValue()>& write, bool hasData);

    // Whether a definition took the value being read.
    bool Consumed() const { return FConsumed; }
    const std::vector<TPathValue>& Written() const { return FWritten; }

private:
    TFiler() = default;

    bool FReading = false;
    bool FConsumed = false;
    const TPersistent* FRoot = nullptr;
    const TPersistent* FAncestor = nullptr;
    TPathValue FRead;
    std::vector<TPathValue> FWritten;
};

} // namespace vexo

#include "ui/filer.h"

#include "base/text.h"

#include <utility>

namespace vexo {

TFiler TFiler::ForReading(std::wstring_view name, TValue value, const TPersistent* root) {
    TFiler filer;
    filer.FReading = true;
    filer.FRoot = root;
    filer.FRead = {std::wstring(name), std::move(value)};
    return filer;
}

TFiler TFiler::ForWriting(const TPersistent* root, const TPersistent* ancestor) {
    TFiler filer;
    filer.FRoot = root;
    filer.FAncestor = ancestor;
    return filer;
}

bool TFiler::IsReading(std::wstring_view name) const {
    return FReading && SameText(name, FRead.Path);
}

void TFiler::DefineProperty(std::wstring_view name, const std::function<void(const TValue&)>& read,
                            const std::function<TValue()>& write, bool hasData) {
    if (IsReading(name) && !FConsumed) {
        read(FRead.Value);
        FConsumed = true;
    } else if (!FReading && hasData) {
        FWritten.push_back({std::wstring(name), write()});
    }
}

} // namespace vexo

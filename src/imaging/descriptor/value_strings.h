#pragma once

#include "imaging/containers/hash.h"
#include "imaging/containers/string_lists.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// "name=value" lines in their given order, found by name through an index, that may extend a parent list. Even a
// search may rebuild the index, so one thread uses it at a time.
class TRdValueStrings final : public TStringListEx {
public:
    // Not owned.
    const TRdValueStrings* Parent = nullptr;

    // Two lines with the same name count as the same line.
    std::optional<std::size_t> IndexOf(std::wstring_view line) const override { return IndexOfName(NameOfLine(line)); }
    std::optional<std::size_t> IndexOfName(std::wstring_view name) const override;

    // Gives the other list these lines and, ahead of them, those of the parents whose names it lacks. A sorted list is
    // offered all of the parents' lines.
    void AssignTo(TStringListEx& destination) const;

protected:
    void Changed() override;

private:
    std::wstring IndexKey(std::wstring_view name) const;
    void RebuildIndex() const;

    mutable std::optional<TStringHash<std::size_t>> FIndex;
};

} // namespace vexo

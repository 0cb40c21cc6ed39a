#pragma once

// Lists of lines that compare the same way on every computer. They have no lock, and are free of Win32.

#include "base/event.h"
#include "base/scope.h"
#include "base/text.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// What precedes a line's first equals sign, or all of a line without one.
std::wstring_view NameOfLine(std::wstring_view line);
// What follows it.
std::wstring_view ValueOfLine(std::wstring_view line);

// Lines that may be "name=value" pairs. A sorted list ignores a line that is added when it compares equal to one that
// it has; lines that come to compare equal when the list stops telling case apart all stay.
class TStringListEx : TPinned {
public:
    explicit TStringListEx(bool sorted = false) : FSorted(sorted) {}
    virtual ~TStringListEx() = default;

    TEvent<> OnChange;

    bool Sorted() const { return FSorted; }
    // Otherwise, as at first, a to z equal A to Z.
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool value);

    const TTexts& Lines() const { return FLines; }
    void SetLines(TTexts lines);
    // Every line ends in CR LF.
    std::wstring Text() const;
    bool Empty() const { return FLines.empty(); }
    std::size_t Count() const { return FLines.size(); }

    void Add(std::wstring line);
    // These two throw EListError for an index beyond the end. In a sorted list the new line moves to its own place.
    void Put(std::size_t index, std::wstring line);
    void Delete(std::size_t index);
    void Clear() { SetLines({}); }

    virtual std::optional<std::size_t> IndexOf(std::wstring_view line) const;
    virtual std::optional<std::size_t> IndexOfName(std::wstring_view name) const;
    bool HasName(std::wstring_view name) const { return IndexOfName(name).has_value(); }

    // Empty when no line has that name. Good until the list changes.
    std::wstring_view Value(std::wstring_view name) const;
    // An empty value removes the line.
    void SetValue(std::wstring_view name, std::wstring_view value);

protected:
    virtual int CompareStrings(std::wstring_view a, std::wstring_view b) const;
    virtual void Changed() { OnChange(); }

private:
    TTexts::const_iterator SortedPlace(std::wstring_view line) const;
    void Insert(std::wstring line);

    TTexts FLines;
    bool FSorted;
    bool FCaseSensitive = false;
};

// Pairs sorted by name, one for each name.
class TStringValueList final : public TStringListEx {
public:
    TStringValueList() : TStringListEx(true) {}

    std::optional<std::size_t> IndexOfName(std::wstring_view name) const override { return IndexOf(name); }

protected:
    int CompareStrings(std::wstring_view a, std::wstring_view b) const override;
};

// Like SetValue, but an empty value is kept as "name=".
void SetStringsValue(TStringListEx& strings, std::wstring_view name, std::wstring_view value);

} // namespace vexo

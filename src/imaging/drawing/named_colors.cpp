#include "imaging/drawing/named_colors.h"

#include "base/encoding.h"
#include "base/numbers.h"
#include "base/text.h"

#include <zlib.h>

#include <map>
#include <mutex>

namespace vexo {
namespace {

constexpr COLORREF kUndefinedRed = 0x0000E6;

struct TRccColorItem {
    std::wstring Name;
    // For a name that nobody has defined, its own key.
    TColor Color;
    bool Placeholder;
};

// Each standard colour is in it twice: under its name's key, and under its value.
struct TNamedColorRegistry {
    std::mutex Lock;
    std::map<TColor, TRccColorItem> Items;
};

TNamedColorRegistry& NamedColorRegistry() {
    static TNamedColorRegistry registry;
    return registry;
}

std::optional<TRccColorItem> Find(TColor key) {
    auto& [lock, items] = NamedColorRegistry();
    const std::scoped_lock guard(lock);
    const auto found = items.find(key);
    return found != items.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace

TColor ColorNameKey(std::wstring_view name) {
    const TBytes bytes = ToUtf16(LowerCase(name));
    return ToColor(kSystemColorBase | RgbOf(crc32(0, bytes.data(), static_cast<uInt>(bytes.size()))));
}

COLORREF Rd_ColorToRGB(TColor color) {
    if (color < kSystemColorBase)
        return color;
    if (color <= kSystemColorBase + 0xFF)
        return GetSysColor(LOBYTE(color));
    const std::optional<TRccColorItem> item = Find(color);
    return item && !item->Placeholder ? Rd_ColorToRGB(item->Color) : kUndefinedRed;
}

std::optional<std::wstring> Rd_ColorToIdent(TColor color) {
    const std::optional<TRccColorItem> item = Find(color);
    return item ? std::optional(item->Name) : std::nullopt;
}

std::optional<TColor> Rd_IdentToColor(std::wstring_view ident) {
    if (const auto number = ParseInt(ident))
        return Find(ToColor(*number)).value_or(TRccColorItem{.Color = ToColor(*number)}).Color;

    const TColor key = ColorNameKey(ident);
    auto& [lock, items] = NamedColorRegistry();
    const std::scoped_lock guard(lock);
    return items.try_emplace(key, TRccColorItem{std::wstring(ident), key, true}).first->second.Color;
}

void Rd_GetColorValues(const TColorNameProc& proc) {
    for (const std::wstring& name : ColorNameList().Lines())
        proc(name);
    for (const TColorIdent& standard : StandardColors())
        proc(standard.Name);
}

TColor ColorByName(std::wstring_view name, TColor fallback) {
    const auto number = ParseInt(name);
    const std::optional<TRccColorItem> item = Find(number ? ToColor(*number) : ColorNameKey(name));
    return item && !item->Placeholder ? item->Color : fallback;
}

TStringValueList& ColorNameList() {
    static TStringValueList names;
    return names;
}

void MergeVclColor() {
    auto& [lock, items] = NamedColorRegistry();
    const std::scoped_lock guard(lock);
    for (const auto& [name, color] : StandardColors())
        items[ColorNameKey(name)] = items[color] = {std::wstring(name), color, false};
}

void ClearNamedColors() {
    auto& [lock, items] = NamedColorRegistry();
    const std::scoped_lock guard(lock);
    items.clear();
}

std::uint8_t ColorOpacity(TColor color) {
    if (color == clNone)
        return 0;
    return color == clDefault ? 255 : OpacityOfRgb(Rd_ColorToRGB(color));
}

} // namespace vexo

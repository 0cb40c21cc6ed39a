#pragma once

// Our colours go beyond plain TColor in two ways. A high byte from 1 to 254 is an opacity, and any name at all is a
// colour: one that nobody has defined becomes a name key, which is written back by name and draws red.
// Any thread may call these.

#include "base/win32.h"
#include "imaging/containers/string_lists.h"
#include "ui/graphics/color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

TColor ColorNameKey(std::wstring_view name);

// The four that take the place of the routines in ui/graphics/color.h. An opacity, clNone and clDefault pass through
// Rd_ColorToRGB unchanged.
COLORREF Rd_ColorToRGB(TColor color);
std::optional<std::wstring> Rd_ColorToIdent(TColor color);
std::optional<TColor> Rd_IdentToColor(std::wstring_view ident);
void Rd_GetColorValues(const TColorNameProc& proc);

// The colour of a name that is defined, or of a number that has a name.
TColor ColorByName(std::wstring_view name, TColor fallback);

// Names for Rd_GetColorValues to list ahead of the standard ones.
TStringValueList& ColorNameList();

// Registers the standard colours anew; of all other names only the placeholders remain.
void MergeVclColor();
void ClearNamedColors();

// The high byte of what Rd_ColorToRGB gives, where 0 means 255.
constexpr std::uint8_t OpacityOfRgb(COLORREF rgb) {
    const auto opacity = static_cast<std::uint8_t>(rgb >> 24);
    return opacity == 0 ? 255 : opacity;
}

// The same for any colour: 0 for clNone and 255 for clDefault.
std::uint8_t ColorOpacity(TColor color);

} // namespace vexo

#pragma once

#include "ui/graphics/geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// An icon of the system's image list, as markup names it. The shell is not asked before it is drawn.
struct TShellIcon {
    // A file, a folder or an index.
    std::wstring Item;
    bool Large = false;
    TSize Size;

    // From "SSYS:" (small) or "LSYS:" (large) and the item.
    static std::optional<TShellIcon> FromSource(std::wstring_view source, double scale);
    void Draw(HDC dc, TPoint corner) const;
};

} // namespace vexo

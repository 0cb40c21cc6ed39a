#include "skin/html/shell_icon.h"

#include "base/handle.h"
#include "base/numbers.h"
#include "base/text.h"
#include "ui/graphics/device_context.h"

#include <commctrl.h>
#include <shellapi.h>

#include <bit>

namespace vexo {
namespace {

constexpr std::wstring_view kSmallPrefix = L"SSYS:";
constexpr std::wstring_view kLargePrefix = L"LSYS:";
constexpr int kSmallSide = 16;
constexpr int kLargeSide = 32;

bool ExistsOnFixedDrive(const std::wstring& path) {
    return path.size() >= 2 && IsLetter(path[0]) && path[1] == L':' &&
           GetDriveTypeW((path.substr(0, 2) + L'\\').c_str()) == DRIVE_FIXED &&
           GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

std::optional<TShellIcon> TShellIcon::FromSource(std::wstring_view source, double scale) {
    const bool large = StartsWithText(source, kLargePrefix);
    if (!large && !StartsWithText(source, kSmallPrefix))
        return std::nullopt;
    const int plainSide = MulDiv(large ? kLargeSide : kSmallSide, ScreenPixelsPerInch(), USER_DEFAULT_SCREEN_DPI);
    const int side = static_cast<int>(plainSide * scale);
    return TShellIcon{std::wstring(source.substr(kSmallPrefix.size())), large, {side, side}};
}

void TShellIcon::Draw(HDC dc, TPoint corner) const {
    // Other paths go by their extension alone: a text must not make Windows log on to a server of its choice.
    const UINT flags = SHGFI_SYSICONINDEX | (Large ? SHGFI_LARGEICON : SHGFI_SMALLICON) |
                       (ExistsOnFixedDrive(Item) ? 0 : SHGFI_USEFILEATTRIBUTES);
    SHFILEINFOW info{};
    const auto images =
        std::bit_cast<HIMAGELIST>(SHGetFileInfoW(Item.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof info, flags));
    if (!images)
        return;
    const TUniqueHandle<HICON, DestroyIcon> icon(
        ImageList_GetIcon(images, ParseInt(Item).value_or(info.iIcon), ILD_NORMAL));
    if (icon.Get())
        DrawIconEx(dc, corner.x, corner.y, icon.Get(), Size.cx, Size.cy, 0, nullptr, DI_NORMAL);
}

} // namespace vexo

#include "ui/input.h"

namespace vexo {
namespace {

bool IsDown(int key) {
    return GetKeyState(key) < 0;
}

} // namespace

TShiftState MouseShiftState(WPARAM keys) {
    using enum TShiftFlag;
    TShiftState shift;
    shift.Set(ssShift, (keys & MK_SHIFT) != 0);
    shift.Set(ssCtrl, (keys & MK_CONTROL) != 0);
    shift.Set(ssLeft, (keys & MK_LBUTTON) != 0);
    shift.Set(ssRight, (keys & MK_RBUTTON) != 0);
    shift.Set(ssMiddle, (keys & MK_MBUTTON) != 0);
    shift.Set(ssAlt, IsDown(VK_MENU));
    return shift;
}

TShiftState KeyboardShiftState() {
    return MouseShiftState((IsDown(VK_SHIFT) ? MK_SHIFT : 0) | (IsDown(VK_CONTROL) ? MK_CONTROL : 0));
}

bool IsAccel(wchar_t key, std::wstring_view caption) {
    // Stepping over the marked character also steps over the second half of a doubled ampersand.
    for (std::size_t at = caption.find(L'&'); at < caption.size() - 1; at = caption.find(L'&', at + 2)) {
        if (caption[at + 1] != L'&')
            return CompareStringOrdinal(&caption[at + 1], 1, &key, 1, TRUE) == CSTR_EQUAL;
    }
    return false;
}

} // namespace vexo

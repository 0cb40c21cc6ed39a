#pragma once

// The mouse and the keyboard, as events see them. The first argument of every event is its sender.

#include "base/win32.h"
#include "ui/enum_set.h"
#include "ui/graphics/geometry.h"
#include "ui/persistent.h"

#include <string_view>

namespace vexo {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

enum class TShiftFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TEnumSet<TShiftFlag>;

// From the MK_ bits of a mouse message.
TShiftState MouseShiftState(WPARAM keys);
TShiftState KeyboardShiftState();

// Whether the caption marks this key with an ampersand.
bool IsAccel(wchar_t key, std::wstring_view caption);

// Points are in the sender's client coordinates, except those of the wheel, which are on the screen.
using TMouseEvent = TEvent<TPersistent&, TMouseButton, TShiftState, TPoint>;
using TMouseMoveEvent = TEvent<TPersistent&, TShiftState, TPoint>;
// The last argument is set by a handler that has dealt with the event.
using TMouseWheelEvent = TEvent<TPersistent&, TShiftState, int, TPoint, bool&>;
using TMouseWheelUpDownEvent = TEvent<TPersistent&, TShiftState, TPoint, bool&>;
using TContextPopupEvent = TEvent<TPersistent&, TPoint, bool&>;
// A handler may put an MA_ answer in place of the 0.
using TMouseActivateEvent = TEvent<TPersistent&, TPoint, int&>;
// Setting the key to 0 swallows it.
using TKeyEvent = TEvent<TPersistent&, WORD&, TShiftState>;
using TKeyPressEvent = TEvent<TPersistent&, wchar_t&>;

enum class TCursor {
    crDefault,
    crNone,
    crArrow,
    crCross,
    crIBeam,
    crSizeAll,
    crHourGlass,
    crAppStart,
    crNo,
    crHandPoint
};

constexpr std::wstring_view EnumNames(TCursor) {
    return L"crDefault crNone crArrow crCross crIBeam crSizeAll crHourGlass crAppStart crNo crHandPoint";
}

} // namespace vexo

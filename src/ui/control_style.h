#pragma once

#include "ui/enum_set.h"

#include <string_view>

namespace vexo {

// What a class of control is like.
enum class TControlStyleFlag {
    csAcceptsControls,
    csCaptureMouse,     // holds the mouse while the left button is down
    csClickEvents,      // turns a press and a release into Click
    csDoubleClicks,     // without it a double click is just another press
    csSetCaption,       // its text follows its name until one is given
    csOpaque,           // paints every pixel, so nothing need be erased behind it
    csFixedHeight,      // its height follows its font
    csParentBackground, // erases itself with what its parent shows there
    csNoDesignVisible,  // Visible counts while designing too
};
using TControlStyle = TEnumSet<TControlStyleFlag>;

// What a control is doing just now.
enum class TControlStateFlag {
    csLButtonDown,
    csClicked,         // a release inside it will be a click
    csAligning,        // its parent is placing it, so its anchors stay as they are
    csAlignmentNeeded, // its children must be aligned once that is enabled again
    csCustomPaint,     // WM_PAINT goes to PaintHandler rather than to the native control
    csPaintCopy,       // it is painting into someone else's device context
    csGlassPaint,      // it lies on the glass frame of its form
};
using TControlState = TEnumSet<TControlStateFlag>;

enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };

constexpr std::wstring_view EnumNames(TBorderStyle) {
    return L"bsNone bsSingle bsSizeable bsDialog";
}

} // namespace vexo

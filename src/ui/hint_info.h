#pragma once

#include "base/event.h"
#include "ui/graphics/color.h"
#include "ui/graphics/geometry.h"

#include <chrono>
#include <string>

namespace vexo {

class TControl;

// A hint that is about to be shown. The control may change any of it.
struct THintInfo {
    TControl* HintControl = nullptr;
    // An empty text shows nothing.
    std::wstring HintStr;
    // The hint's top left corner on the screen.
    TPoint HintPos;
    int HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
    // The mouse, and the area for which the hint holds, in the control's client coordinates.
    TPoint CursorPos;
    TRect CursorRect;
    std::chrono::milliseconds HideTimeout{};
};

// The text, whether to show it, and the rest.
using TShowHintEvent = TEvent<std::wstring&, bool&, THintInfo&>;

} // namespace vexo

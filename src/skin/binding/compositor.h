#pragma once

// How a TSkinnedWindow gets onto the screen. Its skin keeps two images between paints, what lies behind the control and
// what the control itself paints, and only their stale parts are made anew. Main thread only.

#include "skin/binding/skin_class.h"
#include "ui/message.h"
#include "ui/win_control.h"

namespace vexo {

// Answers WM_PAINT and WM_PRINTCLIENT. The DC of a WM_PAINT that has one must already hold what lies behind.
void SkinCompositePaint(TWinControl& control, TMessage& message, TRdSkinClass& skin);

// Sees each message before the control does: notes what a move or a new size makes stale, and unscales the mouse.
void SkinMessageHook(TWinControl& control, TMessage& message, TRdSkinClass& skin);

// Has both images made anew at the next paint, without asking for one.
void MarkAllStale(TRdSkinClass& skin);

// The skin of a TSkinnedWindow; null for any other control.
TRdSkinClass* FindCompositedSkin(TControl& control);
// Whether it is a TSkinnedWindow through which its parent shows.
bool IsSeeThrough(TControl& control);

// To and from a scale in per cent.
TPoint Scaled(TPoint point, int scale);
TRect Scaled(const TRect& rect, int scale);
TPoint Unscaled(TPoint point, int scale);

} // namespace vexo

#pragma once

#include "base/event.h"
#include "base/handle.h"
#include "base/scope.h"
#include "base/win32.h"
#include "ui/graphics/color.h"

namespace vexo {

enum class TBrushStyle { bsSolid, bsClear };

// How a canvas or a window fills areas and the ground behind text; at first solid white. The canvas or window owns it.
class TBrush : TPinned {
public:
    TEvent<> OnChange;

    void Assign(const TBrush& source) { Change(source.FColor, source.FStyle); }

    TColor Color() const { return FColor; }
    // Also makes the brush solid.
    void SetColor(TColor value) { Change(value, TBrushStyle::bsSolid); }
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle value) { Change(FColor, value); }

    // Good until the brush changes.
    HBRUSH Handle() const;

private:
    void Change(TColor color, TBrushStyle style);

    TColor FColor = clWhite;
    TBrushStyle FStyle = TBrushStyle::bsSolid;
    mutable TGdiHandle<HBRUSH> FHandle;
};

} // namespace vexo

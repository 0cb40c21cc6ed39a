#pragma once

#include "base/event.h"
#include "base/handle.h"
#include "base/scope.h"
#include "base/win32.h"
#include "ui/graphics/color.h"

namespace vexo {

enum class TPenStyle { psSolid = PS_SOLID, psDash = PS_DASH, psDot = PS_DOT, psClear = PS_NULL };
enum class TPenMode { pmCopy = R2_COPYPEN, pmNot = R2_NOT };

// How a canvas draws lines; at first solid, black and one pixel wide. The canvas owns it.
class TPen : TPinned {
public:
    TEvent<> OnChange;

    void Assign(const TPen& source) { Change(source.FValues); }

    TColor Color() const { return FValues.Color; }
    void SetColor(TColor value);
    int Width() const { return FValues.Width; }
    void SetWidth(int value);
    TPenStyle Style() const { return FValues.Style; }
    void SetStyle(TPenStyle value);
    TPenMode Mode() const { return FValues.Mode; }
    void SetMode(TPenMode value);

    // Good until the pen changes.
    HPEN Handle() const;

private:
    struct TValues {
        TColor Color = clBlack;
        int Width = 1;
        TPenStyle Style = TPenStyle::psSolid;
        TPenMode Mode = TPenMode::pmCopy;

        bool operator==(const TValues&) const = default;
    };

    void Change(const TValues& values);

    TValues FValues;
    mutable TGdiHandle<HPEN> FHandle;
};

} // namespace vexo

#pragma once

#include "base/bytes.h"
#include "base/handle.h"
#include "base/win32.h"
#include "ui/graphics/graphic.h"

#include <optional>

namespace vexo {

using TIconHandle = TUniqueHandle<HICON, DestroyIcon>;

// The two bitmaps that make up an icon. A black and white icon has only the mask, at twice its height.
struct TIconBitmaps {
    TGdiHandle<HBITMAP> Color;
    TGdiHandle<HBITMAP> Mask;
    TSize Size;

    static std::optional<TIconBitmaps> Of(HICON icon);
};

// A Windows icon, which is never stretched. Streams hold .ico files, of which the image nearest to the size that was
// set before loading (at first the system's icon size) is used.
class TIcon : public TGraphic {
public:
    static const TGraphicClass kGraphicClass;

    const TPropertyTable& Properties() const override;
    void Assign(const TPersistent* source) override;
    // In a form, its file is the property "Data".
    void DefineProperties(TFiler& filer) override;
    const TGraphicClass& GraphicClass() const override { return kGraphicClass; }

    HICON Handle() const { return FHandle.Get(); }
    // Takes a copy, so shared icons will do. Null empties it.
    void SetHandle(HICON icon);

    bool Empty() const override { return !FHandle; }
    int Width() const override { return FSize.cx; }
    int Height() const override { return FSize.cy; }
    // Only an empty icon takes a size; any other throws EInvalidGraphic.
    void SetWidth(int value) override { SetSize(value, Height()); }
    void SetHeight(int value) override { SetSize(Width(), value); }
    void SetSize(int width, int height) override;
    bool Transparent() const override { return true; }

    void Draw(TCanvas& canvas, const TRect& rect) override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

protected:
    // A TBitmap gets the icon drawn on its brush colour.
    void AssignTo(TPersistent& destination) const override;

private:
    void Install(TIconHandle icon, TBytes file);

    TIconHandle FHandle;
    TSize FSize{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
    TBytes FFile;
};

} // namespace vexo

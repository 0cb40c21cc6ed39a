#pragma once

// How a TPicture comes to hold PNG pictures, descriptors and icons with alpha. For the main thread.

#include "ui/graphics/icon.h"
#include "ui/graphics/picture.h"

#include <string>
#include <string_view>

namespace vexo {

// Stands in for TIcon in the list of formats, under the same name. It keeps its transparency in a TBitmap.
class TAlphaIcon final : public TIcon {
public:
    static const TGraphicClass kGraphicClass;

    const TGraphicClass& GraphicClass() const override { return kGraphicClass; }

protected:
    void AssignTo(TPersistent& destination) const override;
};

// Null when there is none.
const TGraphicClass* GraphicClassOfName(std::wstring_view name);
const TGraphicClass* GraphicClassOfExt(std::wstring_view extension);

// Leaves one format "png", none without an extension, and TAlphaIcon in the place of TIcon.
void RegisterPngFormat();
void RegisterRdgFormat();
// Undoes both.
void UnregisterImagingFormats();

// The two that take the place of the routines in ui/graphics/picture.h.
void Rd_PictureDefineProperties(TPicture& picture, TFiler& filer);
void Rd_PictureLoadFromFile(TPicture& picture, const std::wstring& fileName);

} // namespace vexo

#include "imaging/startup.h"

#include "imaging/descriptor/web_res.h"
#include "imaging/drawing/named_colors.h"
#include "imaging/patching/api_hooks.h"
#include "imaging/patching/picture_formats.h"
#include "imaging/png/scratch_images.h"

namespace vexo {

TImagingStartup::TImagingStartup()
    : FDefineProperties(PictureDefineProperties, Rd_PictureDefineProperties),
      FLoadFromFile(PictureLoadFromFile, Rd_PictureLoadFromFile), FGetColorValues(GetColorValues, Rd_GetColorValues),
      FColorToIdent(ColorToIdent, Rd_ColorToIdent), FIdentToColor(IdentToColor, Rd_IdentToColor),
      FColorToRGB(ColorToRGB, Rd_ColorToRGB) {
    InstallApiHooks();
    RegisterPngFormat();
    RegisterRdgFormat();
    MergeVclColor();
}

TImagingStartup::~TImagingStartup() {
    FreeWebResCache();
    FreeScratchPngImages();
    RemoveApiHooks();
    ClearNamedColors();
    UnregisterImagingFormats();
}

} // namespace vexo

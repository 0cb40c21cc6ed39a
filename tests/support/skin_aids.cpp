/*
 * Paints each pixel of a local RGB image, which has no alpha channel, and passes it to Assign.
 */
#include "support/skin_aids.h"

#include "imaging/png/png_image.h"

namespace vexo {

void FillPicture(TPicture& picture, TColor color, TSize size) {
    TPngImage png;
    png.InitBlank(TPngColorType::Rgb, 8, size.cx, size.cy);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x)
            png.SetPixel(x, y, color);
    }
    picture.Assign(&png);
}

} // namespace vexo

// Loading and decoding a picture of the window's size, against GDI+.

#include "bench/measure.h"

#include "base/stream.h"
#include "imaging/gp_bitmap.h"
#include "imaging/png/png_image.h"

#include <cstdlib>
#include <random>

namespace vexo {
namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 600;

// Gradients with a little noise, which compress about as well as artwork does.
TMemoryStream MakeFile(std::uint8_t filterSet) {
    TPngImage picture;
    picture.InitBlank(TPngColorType::Rgba, 8, kWidth, kHeight, {.Alpha32 = true});
    std::minstd_rand random(1);
    const auto noisy = [&](int value) { return static_cast<std::uint8_t>(value + random() % 3); };
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            picture.Scanline32(y)[x] = {noisy(x / 4), noisy(y / 3), noisy((x + y) / 6),
                                        static_cast<std::uint8_t>(255 - y / 5)};
    }
    picture.Encoding().FilterSet = filterSet;
    picture.Encoding().CompressionLevel = 6;
    TMemoryStream file;
    picture.SaveToStream(file);
    return file;
}

void DecodeOurselves(TMemoryStream& file) {
    TPngImage picture;
    file.SetPosition(0);
    picture.LoadFromStream(file);
    if (picture.Pixels().AlphaRow(0)[0] != kOpaque)
        std::abort();
}

// GDI+ may put the work off until the pixels are asked for.
void DecodeWithGdiPlus(const TMemoryStream& file) {
    const auto bitmap = LoadGPBitmapFromStream(file);
    const Gdiplus::Rect all(0, 0, kWidth, kHeight);
    Gdiplus::BitmapData data{};
    if (!bitmap || bitmap->LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        std::abort();
    bitmap->UnlockBits(&data);
}

void Compare(const char* name, const char* words, std::uint8_t filterSet) {
    TMemoryStream file = MakeFile(filterSet);
    PrintRatio(
        name, words, 30, [&] { DecodeOurselves(file); }, [&] { DecodeWithGdiPlus(file); });
}

} // namespace
} // namespace vexo

int main() {
    const vexo::TGdiPlusSession session;
    vexo::Compare("png-decode", "of the time of GDI+ for 900 x 600 RGBA with all row filters allowed", 0b11111);
    vexo::Compare("png-decode-paeth", "of the time of GDI+ when every row has the costliest filter", 0b10000);
}

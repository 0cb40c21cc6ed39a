// png_transcoder COUNT: for each of 0.png, 1.png, ... in the current folder, writes what our codec makes of it.
//
//   N.drawn   the picture drawn onto transparent black, as premultiplied BGRA
//   N.read    its colours as GetPixel gives them, as RGB
//   N.saved   the picture encoded anew, with the interlacing changed and a filter set that depends on N
//   N.kind    its alpha kind: 0 no transparency, 1 a single transparent colour, 2 partial transparency
//   N.filled  the picture saved with every alpha, and its own opacity, set to 128

#include "base/files.h"
#include "imaging/png/png_image.h"

#include <array>
#include <string>

namespace vexo {
namespace {

void Transcode(int number) {
    const std::wstring name = std::to_wstring(number);
    TPngImage loaded;
    loaded.LoadFromFile(name + L".png");
    // The copy is the one to decode, so it needs all that the first picture knew.
    TPngImage picture;
    picture.Assign(&loaded);

    TPngImage drawn;
    drawn.InitBlank(TPngColorType::Rgba, 8, picture.Width(), picture.Height(), {.WithHandle = true});
    drawn.Canvas().Draw(0, 0, picture);
    SaveFile(name + L".drawn", drawn.Pixels().Bits());

    TBytes colors;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const TBgra pixel = ColorToPixel(picture.GetPixel(x, y));
            colors.insert(colors.end(), {pixel.Red, pixel.Green, pixel.Blue});
        }
    }
    SaveFile(name + L".read", colors);
    SaveFile(name + L".kind", TBytes{static_cast<std::uint8_t>('0' + static_cast<int>(picture.AlphaKind()))});

    TPngImage filled;
    filled.Assign(&loaded);
    filled.FillAlpha(128);
    filled.SetAlphaBlendValue(128);
    filled.SaveToFile(name + L".filled");

    constexpr std::array<std::uint8_t, 7> kFilterSets = {0, 1, 2, 4, 8, 16, 31};
    const bool interlaced = picture.Header().Interlace == TPngInterlace::Adam7;
    picture.Encoding().FilterSet = kFilterSets[number % kFilterSets.size()];
    picture.Encoding().InterlaceMethod = interlaced ? TPngInterlace::None : TPngInterlace::Adam7;
    picture.SaveToFile(name + L".saved");
}

} // namespace
} // namespace vexo

int wmain(int argc, wchar_t** argv) {
    const int count = argc > 1 ? std::stoi(argv[1]) : 0;
    for (int number = 0; number < count; ++number)
        vexo::Transcode(number);
    return 0;
}

#pragma once

#include <cstdint>

namespace vexo {

enum class TPngColorType : std::uint8_t { Gray = 0, Rgb = 2, Palette = 3, GrayAlpha = 4, Rgba = 6 };

enum class TPngInterlace : std::uint8_t { None, Adam7 };

// What the IHDR chunk says of a picture.
struct TPngHeader {
    int Width = 0;
    int Height = 0;
    int BitDepth = 8;
    TPngColorType ColorType = TPngColorType::Rgba;
    std::uint8_t FilterMethod = 0;
    TPngInterlace Interlace = TPngInterlace::None;

    bool operator==(const TPngHeader&) const = default;

    // Whether PNG allows this bit depth for this colour type.
    bool IsValidFormat() const;
    bool HasAlphaChannel() const { return ColorType == TPngColorType::GrayAlpha || ColorType == TPngColorType::Rgba; }
    bool UsesColorTable() const { return ColorType != TPngColorType::Rgb && ColorType != TPngColorType::Rgba; }

    // Samples to a pixel in the file.
    int Channels() const;
    // Bits to a pixel once decoded, without the alpha plane: 1, 4, 8 or 24.
    int StoredBitsPerPixel() const;
};

} // namespace vexo

#pragma once

// Records that describe pixel memory, for the blurs. One thread uses a record at a time. Bad records, formats and
// rectangles throw Exception.

#include "base/bytes.h"
#include "imaging/pixel.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace vexo {

enum class TImageFormat : std::uint8_t { None, Bits1, Bits4, Bits8, Bits15, Bits16, Bits24, Bits32 };

struct TImageData {
    int Width = 0;
    int Height = 0;
    int Stride = 0; // Negative when the rows run upwards in memory.
    TImageFormat PixelFormat = TImageFormat::None;
    bool HasAlpha = false; // Whether the fourth byte of a pixel weights its colour.
    std::uint8_t* Bits = nullptr;
    TImageData* Parent = nullptr;   // What this is a view of.
    std::unique_ptr<TBytes> Memory; // When the record owns its pixels.

    int BitsPerPixel() const;
    TBgra* Row32(int y) const { return reinterpret_cast<TBgra*>(Bits + std::ptrdiff_t{y} * Stride); }
    // Parents gain the flag with their view, but lose it only with a view of all of them.
    void SetHasAlpha(bool value);
};

// Over the caller's memory. A stride of 0 stands for that of a device-independent bitmap.
TImageData ImageDataInit(int width, int height, int stride, TImageFormat format, std::uint8_t* bits);
// Zeroed, and freed with the record.
TImageData ImageDataAlloc(int width, int height, TImageFormat format);
void ImageDataFlip(TImageData& data);
void ImageDataCheck(const TImageData& data);
void ImageDataCheck32(const TImageData& data);
// A view of what the rectangle covers of `source`, which must outlive it.
TImageData ImageDataSubImage(TImageData& source, int left, int top, int width, int height);

// A copy within a border of its edge pixels; premultiplied when the source has alpha.
TImageData ImageDataExpand(const TImageData& source, int border);
// Repeats the outermost inner pixels over a border that is `count` wide.
void ImageDataFillBorder(const TImageData& data, int count, bool sides = true, bool topAndBottom = true);

using TImageRoutine = std::function<void(const TImageData& target, const TImageData& source)>;
// Returns true to give up.
using TImageProgress = std::function<bool()>;

// Runs a routine over the area that both have: at once or, when there is a progress routine, tile by tile. False when
// it was given up.
bool ImageDataExecute(TImageData& target, TImageData& source, const TImageRoutine& routine,
                      const TImageProgress& progress = {});

} // namespace vexo

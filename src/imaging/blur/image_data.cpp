#include "imaging/blur/image_data.h"

#include "base/exception.h"

#include <algorithm>
#include <array>
#include <climits>
#include <new>
#include <utility>

namespace vexo {
namespace {

constexpr int TileSize = 256;

constexpr std::wstring_view kInvalidData = L"Invalid image data.";
constexpr std::wstring_view kInvalidArea = L"Invalid rectangular area.";
constexpr std::wstring_view kNoMemory = L"Not enough memory.";
constexpr std::wstring_view kNot32Bits = L"Must be 32 bit image pixel format.";
constexpr std::wstring_view kUnsupportedFormat = L"The image pixel format not supported.";

int CheckedSize(std::int64_t size) {
    if (size < 0 || size > INT_MAX)
        throw Exception(kNoMemory);
    return static_cast<int>(size);
}

// The start and the size of what a span covers of 0 to `limit`.
std::pair<int, int> ClipSpan(int start, int size, int limit) {
    const std::int64_t end = std::int64_t{start} + size;
    const int first = std::max(start, 0);
    if (end > INT_MAX || first >= std::min<std::int64_t>(end, limit))
        throw Exception(kInvalidArea);
    return {first, std::min(static_cast<int>(end), limit) - first};
}

} // namespace

int TImageData::BitsPerPixel() const {
    constexpr std::array kBits = {0, 1, 4, 8, 16, 16, 24, 32};
    return PixelFormat <= TImageFormat::Bits32 ? kBits[static_cast<std::size_t>(PixelFormat)] : 0;
}

void TImageData::SetHasAlpha(bool value) {
    HasAlpha = value;
    if (Parent && (value || (Parent->Width == Width && Parent->Height == Height)))
        Parent->SetHasAlpha(value);
}

TImageData ImageDataInit(int width, int height, int stride, TImageFormat format, std::uint8_t* bits) {
    TImageData data{width, height, stride, format, format == TImageFormat::Bits32, bits};
    if (data.BitsPerPixel() == 0)
        throw Exception(kUnsupportedFormat);
    if (stride == 0)
        data.Stride = CheckedSize((std::int64_t{width} * data.BitsPerPixel() + 31) / 32 * 4);
    return data;
}

TImageData ImageDataAlloc(int width, int height, TImageFormat format) {
    TImageData data = ImageDataInit(width, height, 0, format, nullptr);
    try {
        data.Memory = std::make_unique<TBytes>(CheckedSize(std::int64_t{data.Stride} * height));
    } catch (const std::bad_alloc&) {
        throw Exception(kNoMemory);
    }
    data.Bits = data.Memory->data();
    return data;
}

void ImageDataFlip(TImageData& data) {
    data.Bits += std::ptrdiff_t{data.Height - 1} * data.Stride;
    data.Stride = -data.Stride;
}

void ImageDataCheck(const TImageData& data) {
    if (!data.Bits || data.Width <= 0 || data.Height <= 0 || data.Stride == 0)
        throw Exception(kInvalidData);
}

void ImageDataCheck32(const TImageData& data) {
    ImageDataCheck(data);
    if (data.PixelFormat != TImageFormat::Bits32)
        throw Exception(kNot32Bits);
}

TImageData ImageDataSubImage(TImageData& source, int left, int top, int width, int height) {
    ImageDataCheck(source);
    if (source.BitsPerPixel() < 8)
        throw Exception(kUnsupportedFormat);
    const auto [x, columns] = ClipSpan(left, width, source.Width);
    const auto [y, rows] = ClipSpan(top, height, source.Height);
    std::uint8_t* bits =
        source.Bits + std::ptrdiff_t{y} * source.Stride + std::ptrdiff_t{x} * (source.BitsPerPixel() / 8);
    return {columns, rows, source.Stride, source.PixelFormat, source.HasAlpha, bits, &source};
}

TImageData ImageDataExpand(const TImageData& source, int border) {
    ImageDataCheck32(source);
    const std::int64_t both = std::int64_t{2} * CheckedSize(border);
    TImageData expanded =
        ImageDataAlloc(CheckedSize(source.Width + both), CheckedSize(source.Height + both), source.PixelFormat);
    expanded.HasAlpha = source.HasAlpha;
    for (int y = 0; y < source.Height; ++y) {
        std::transform(source.Row32(y), source.Row32(y) + source.Width, expanded.Row32(border + y) + border,
                       [&](TBgra pixel) { return source.HasAlpha ? Premultiplied(pixel) : pixel; });
    }
    ImageDataFillBorder(expanded, border);
    return expanded;
}

void ImageDataFillBorder(const TImageData& data, int count, bool sides, bool topAndBottom) {
    const int right = data.Width - count;
    const int bottom = data.Height - count;
    for (int y = count; sides && y < bottom; ++y) {
        TBgra* row = data.Row32(y);
        std::fill_n(row, count, row[count]);
        std::fill_n(row + right, count, row[right - 1]);
    }
    for (int y = 0; topAndBottom && y < count; ++y) {
        std::copy_n(data.Row32(count), data.Width, data.Row32(y));
        std::copy_n(data.Row32(bottom - 1), data.Width, data.Row32(bottom + y));
    }
}

bool ImageDataExecute(TImageData& target, TImageData& source, const TImageRoutine& routine,
                      const TImageProgress& progress) {
    if (source.HasAlpha || (source.Width >= target.Width && source.Height >= target.Height))
        target.SetHasAlpha(source.HasAlpha);
    const int width = std::min(target.Width, source.Width);
    const int height = std::min(target.Height, source.Height);
    const int step = progress ? TileSize : std::max(width, height);
    for (int y = 0; y < height; y += step) {
        for (int x = 0; x < width; x += step) {
            const int columns = std::min(step, width - x);
            const int rows = std::min(step, height - y);
            routine(ImageDataSubImage(target, x, y, columns, rows), ImageDataSubImage(source, x, y, columns, rows));
            if (progress && progress())
                return false;
        }
    }
    return true;
}

} // namespace vexo

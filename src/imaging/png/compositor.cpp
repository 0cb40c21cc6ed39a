#include "imaging/png/compositor.h"

#include "imaging/drawing/real_gdi.h"
#include "imaging/png/pixel_reader.h"
#include "imaging/png/png_image.h"
#include "imaging/png/scratch_images.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vexo {
namespace {

using enum TPngSmoothFilter;

constexpr int kFractionBits = 15;
constexpr int kOne = 1 << kFractionBits;

// Along one axis, where in the picture a pixel of the target comes from.
struct TTap {
    int First = 0;
    int Last = 0;     // The end of the area to average, or the neighbour to interpolate with.
    int Fraction = 0; // The neighbour's weight.
};

struct TAxis {
    int SourceStart;
    int SourceSize;
    int TargetSize;
    int PictureSize;

    // `offset` counts from the start of the target. Nothing when the source lies outside the picture there.
    std::optional<TTap> Tap(int offset, TPngSmoothFilter filter) const {
        const TTap tap = filter == psfFastSmooth ? Between(offset)
                         : filter == psfSmooth   ? Area(offset)
                                                 : Nearest(offset);
        if (tap.First < 0 || tap.First >= PictureSize)
            return std::nullopt;
        return TTap{tap.First, std::clamp(tap.Last, tap.First, PictureSize - 1), tap.Fraction};
    }

    TTap Nearest(int offset) const {
        return {SourceStart + static_cast<int>(std::int64_t{offset} * SourceSize / TargetSize)};
    }

    TTap Between(int offset) const {
        const std::int64_t span = SourceSize < TargetSize ? SourceSize - 1 : SourceSize;
        const std::int64_t position = offset * (span * kOne / TargetSize);
        const int first = SourceStart + static_cast<int>(position / kOne);
        return {first, first + 1, static_cast<int>(position % kOne)};
    }

    TTap Area(int offset) const {
        return {SourceStart + MulDiv(offset, SourceSize, TargetSize),
                SourceStart + MulDiv(offset + 1, SourceSize, TargetSize) - 1};
    }
};

// Sums of the four bytes of pixels.
template <typename TSum>
struct TChannelSums {
    TSum Blue = 0;
    TSum Green = 0;
    TSum Red = 0;
    TSum Alpha = 0;

    void Add(TBgra pixel, TSum weight) {
        Blue += pixel.Blue * weight;
        Green += pixel.Green * weight;
        Red += pixel.Red * weight;
        Alpha += pixel.Alpha * weight;
    }

    TBgra DividedBy(TSum total) const {
        return {static_cast<std::uint8_t>(Blue / total), static_cast<std::uint8_t>(Green / total),
                static_cast<std::uint8_t>(Red / total), static_cast<std::uint8_t>(Alpha / total)};
    }
};

// The samplers give a pixel without alpha where the colour key leaves nothing to draw.

TBgra SampleNearest(const TPixelReader& reader, const TTap& column, const TTap& row) {
    const TBgra pixel = reader.At(column.First, row.First);
    return reader.IsKey(pixel) ? TBgra() : pixel;
}

TBgra SampleBilinear(const TPixelReader& reader, const TTap& column, const TTap& row) {
    const std::array corners = {reader.At(column.First, row.First), reader.At(column.Last, row.First),
                                reader.At(column.First, row.Last), reader.At(column.Last, row.Last)};
    if (std::ranges::all_of(corners, [&](TBgra corner) { return reader.IsKey(corner); }))
        return {};
    const int topRight = column.Fraction * (kOne - row.Fraction) >> kFractionBits;
    const int bottomRight = column.Fraction * row.Fraction >> kFractionBits;
    TChannelSums<unsigned> sums;
    sums.Add(corners[0], kOne - row.Fraction - topRight);
    sums.Add(corners[1], topRight);
    sums.Add(corners[2], row.Fraction - bottomRight);
    sums.Add(corners[3], bottomRight);
    return sums.DividedBy(kOne);
}

TBgra SampleArea(const TPixelReader& reader, const TTap& column, const TTap& row) {
    TChannelSums<std::uint64_t> sums;
    for (int y = row.First; y <= row.Last; ++y) {
        for (int x = column.First; x <= column.Last; ++x)
            sums.Add(reader.At(x, y), 1);
    }
    const TBgra average = sums.DividedBy((row.Last - row.First + 1) * (column.Last - column.First + 1));
    return reader.IsKey(average) ? TBgra() : average;
}

TBgra Sample(TPngSmoothFilter filter, const TPixelReader& reader, const TTap& column, const TTap& row) {
    switch (filter) {
    case psfFastSmooth: return SampleBilinear(reader, column, row);
    case psfSmooth: return SampleArea(reader, column, row);
    default: return SampleNearest(reader, column, row);
    }
}

TBgra Over(TBgra source, TBgra below, const TDrawOptions& options, bool premultiplied) {
    const std::uint8_t alpha = Premultiply(source.Alpha, options.Opacity);
    if (alpha == 0)
        return below;
    const TBgra color = options.GrayMode ? Grayed(source) : source;
    const std::uint8_t weight = premultiplied ? options.Opacity : alpha;
    const auto mix = [=](std::uint8_t top, std::uint8_t bottom) {
        return static_cast<std::uint8_t>(
            std::min(Premultiply(top, weight) + Premultiply(bottom, kOpaque - alpha), 255));
    };
    return {mix(color.Blue, below.Blue), mix(color.Green, below.Green), mix(color.Red, below.Red),
            ScreenAlpha(alpha, below.Alpha)};
}

TPngSmoothFilter UsableFilter(const TPixelReader& reader, const TDrawJob& job) {
    if (reader.IsIndexed() || !job.Scales())
        return psfDefault;
    const bool shrinks = job.Target.Width() < job.Source.Width() && job.Target.Height() < job.Source.Height();
    return job.Options.SmoothFilter == psfSmooth && !shrinks ? psfFastSmooth : job.Options.SmoothFilter;
}

void BlendOnto(TPixelBuffer& below, const TPngImage& picture, const TDrawJob& job, const TRect& visible) {
    const TPixelReader reader(picture);
    const TPngSmoothFilter filter = UsableFilter(reader, job);
    const bool premultiplied = picture.AlphaMode() == TAlphaMode::Premultiplied;
    const TAxis across{job.Source.left, job.Source.Width(), job.Target.Width(), reader.Width()};
    const TAxis down{job.Source.top, job.Source.Height(), job.Target.Height(), reader.Height()};

    std::vector<std::optional<TTap>> columns;
    for (int x = visible.left; x < visible.right; ++x)
        columns.push_back(across.Tap(x - job.Target.left, filter));

    for (int y = visible.top; y < visible.bottom; ++y) {
        const auto row = down.Tap(y - job.Target.top, filter);
        const std::span<TBgra> pixels = below.Row32(y - visible.top);
        for (std::size_t x = 0; row && x < columns.size(); ++x) {
            if (const auto& column = columns[x])
                pixels[x] = Over(Sample(filter, reader, *column, *row), pixels[x], job.Options, premultiplied);
        }
    }
}

} // namespace

void Composite(HDC dc, const TPngImage& picture, const TDrawJob& job, const TRect& visible) {
    const TSize size = visible.Size();
    if (visible.IsEmpty() || !IsAllowedPictureSize(size.cx, size.cy))
        return;
    const TPngImagePtr scratch = NewScratchImage(size);
    const HDC scratchDC = scratch->Canvas().Handle();
    if (!scratchDC)
        return;
    RealGdi().BitBlt(scratchDC, 0, 0, size.cx, size.cy, dc, visible.left, visible.top, SRCCOPY);
    BlendOnto(scratch->OwnPixels(), picture, job, visible);
    RealGdi().BitBlt(dc, visible.left, visible.top, size.cx, size.cy, scratchDC, 0, 0, SRCCOPY);
}

} // namespace vexo

/*
 * Decodes GIF data through GDI+ and plays its frames with a window timer. Load is the way in for
 * streams and assignment: it checks the data, builds a TFrames around it, keeps the bytes for
 * saving and starts again at the first frame. TFrames holds the decoder and copies one frame at a
 * time into a bitmap, which drawing, measuring and assignment to a TBitmap use. Each tick shows
 * the next frame and sets the timer anew, because every frame can have its own delay.
 */
#include "ui/graphics/gif_image.h"

#include "base/com_ptr.h"
#include "ui/graphics/bitmap.h"
#include "ui/graphics/gdi_plus.h"
#include "ui/property.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace vexo {
namespace {

using namespace std::chrono_literals;

constexpr int kMaxAnimationSpeed = 1000;
constexpr UINT_PTR kFrameTimer = 1;
constexpr GUID kTimeDimension{0x6AEDBD6D, 0x3FB5, 0x418A, {0x83, 0xA6, 0x7F, 0x45, 0x22, 0x9D, 0xC8, 0x72}};

// A file gives its delays in these steps; one that says 0 gets the customary tenth of a second.
constexpr auto kDelayUnit = 10ms;
constexpr auto kUnstatedDelay = 100ms;

[[noreturn]] void ThrowInvalidGif() {
    throw EInvalidGraphic(L"GIF image is not valid");
}

[[noreturn]] void ThrowFixedSize() {
    throw EInvalidGraphic(L"Cannot change the size of a GIF image");
}

// Copies the bytes into a memory stream that frees its memory with its last reference, so the
// source need not outlive the call.
TComPtr<IStream> ComStreamOf(TByteView bytes) {
    TComPtr<IStream> stream;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())) ||
        FAILED(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr)) ||
        FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr)))
        ThrowInvalidGif();
    return stream;
}

std::vector<std::uint32_t> ReadDelays(Gdiplus::Image& image) {
    const UINT size = image.GetPropertyItemSize(PropertyTagFrameDelay);
    // GDI+ writes the item and then the values it points to into one block, so the block is larger
    // than the structure. Elements of the item's type keep it aligned, and the extra one rounds
    // up: with items of 24 bytes, a size of 44 gives 2 elements, or 48 bytes.
    std::vector<Gdiplus::PropertyItem> buffer(size / sizeof(Gdiplus::PropertyItem) + 1);
    if (size == 0 || image.GetPropertyItem(PropertyTagFrameDelay, size, buffer.data()) != Gdiplus::Ok)
        return {};
    const auto* delays = static_cast<const std::uint32_t*>(buffer.front().value);
    // The length is in bytes, and each delay takes four.
    return {delays, delays + buffer.front().length / sizeof *delays};
}

} // namespace

// The decoder, and the one frame that is showing.
class TGIFImage::TFrames {
public:
    explicit TFrames(TByteView file) : FStream(ComStreamOf(file)), FDecoder(FStream.Get()) {
        if (FDecoder.GetLastStatus() != Gdiplus::Ok)
            ThrowInvalidGif();
        // At least one frame, so that the modulo in ShowNextFrame never divides by zero.
        FCount = std::max(1, static_cast<int>(FDecoder.GetFrameCount(&kTimeDimension)));
        FDelays = ReadDelays(FDecoder);
        // The format has to match the one that Select asks of LockBits, since the rows are copied
        // byte for byte.
        FCurrent.SetPixelFormat(TPixelFormat::pf32bit);
        FCurrent.SetAlphaFormat(TAlphaFormat::afPremultiplied);
        FCurrent.SetSize(static_cast<int>(FDecoder.GetWidth()), static_cast<int>(FDecoder.GetHeight()));
        Select(0);
    }

    int Count() const { return FCount; }
    TBitmap& Current() { return FCurrent; }

    std::chrono::milliseconds Delay(std::size_t index) const {
        // Fewer delays than frames are fine: the rest get the unstated delay. A stored 5 means 50
        // ms.
        return index < FDelays.size() && FDelays[index] > 0 ? FDelays[index] * kDelayUnit : kUnstatedDelay;
    }

    void Select(int index) {
        FDecoder.SelectActiveFrame(&kTimeDimension, index);
        const Gdiplus::Rect whole(0, 0, FCurrent.Width(), FCurrent.Height());
        Gdiplus::BitmapData data{};
        // On failure the pixels of the previous frame stay.
        if (FDecoder.LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok)
            return;
        for (int y = 0; y < whole.Height; ++y) {
            const auto row = FCurrent.ScanLine(y);
            // Goes row by row because the stride of the locked data can differ from the row size
            // of the bitmap, and can be negative.
            std::memcpy(row.data(), static_cast<const BYTE*>(data.Scan0) + std::ptrdiff_t{data.Stride} * y, row.size());
        }
        FDecoder.UnlockBits(&data);
    }

private:
    // The order of the members matters: GDI+ has to run before the decoder is made and until it is
    // gone, and the stream has to outlive the decoder that reads from it.
    TGdiPlusSession FGdiPlus;
    TComPtr<IStream> FStream;
    Gdiplus::Bitmap FDecoder;
    std::vector<std::uint32_t> FDelays;
    int FCount = 1;
    TBitmap FCurrent;
};

constinit const TGraphicClass TGIFImage::kGraphicClass{L"TGIFImage", MakeGraphic<TGIFImage>, "GIF8"};

TGIFImage::TGIFImage() = default;
TGIFImage::~TGIFImage() = default;

const TPropertyTable& TGIFImage::Properties() const {
    static const TPropertyTable table = TProperties<TGIFImage>(L"TGIFImage", TGraphic::Properties());
    return table;
}

void TGIFImage::Assign(const TPersistent* source) {
    if (!source) {
        Load({});
    } else if (const auto* gif = dynamic_cast<const TGIFImage*>(source)) {
        // Set ahead of Load, which schedules the next frame by these two values.
        FAnimate = gif->FAnimate;
        FAnimationSpeed = gif->FAnimationSpeed;
        Load(gif->FFile);
    } else {
        TGraphic::Assign(source);
    }
}

void TGIFImage::AssignTo(TPersistent& destination) const {
    if (dynamic_cast<TBitmap*>(&destination))
        destination.Assign(FFrames ? &FFrames->Current() : nullptr);
    else
        TGraphic::AssignTo(destination);
}

void TGIFImage::SetAnimate(bool value) {
    if (FAnimate == value)
        return;
    FAnimate = value;
    ScheduleNextFrame();
}

void TGIFImage::SetAnimationSpeed(int value) {
    FAnimationSpeed = std::clamp(value, 0, kMaxAnimationSpeed);
    ScheduleNextFrame();
}

int TGIFImage::FrameCount() const {
    return FFrames ? FFrames->Count() : 0;
}

std::chrono::milliseconds TGIFImage::FrameDelay() const {
    // Also keeps a speed of 0 out of the division below.
    if (!FFrames || FAnimationSpeed == 0)
        return std::chrono::milliseconds::max();
    // A delay of 100 ms at a speed of 200 gives 100 * 100 / 200, or 50 ms.
    return FFrames->Delay(FFrameIndex) * 100 / FAnimationSpeed;
}

void TGIFImage::ScheduleNextFrame() {
    if (FAnimate && FAnimationSpeed > 0 && FrameCount() > 1) {
        if (!FTimerWindow)
            FTimerWindow = std::make_unique<TMessageWindow>([this](UINT, WPARAM, LPARAM) { ShowNextFrame(); });
        // Setting a timer with the same window and number replaces the old one, so a change of
        // speed starts the wait afresh.
        SetTimer(FTimerWindow->Handle(), kFrameTimer, static_cast<UINT>(FrameDelay().count()), nullptr);
    } else if (FTimerWindow) {
        KillTimer(FTimerWindow->Handle(), kFrameTimer);
    }
}

void TGIFImage::ShowNextFrame() {
    // KillTimer leaves a tick that is already queued.
    if (!FAnimate || !FFrames)
        return;
    FFrameIndex = (FFrameIndex + 1) % FrameCount();
    FFrames->Select(FFrameIndex);
    ScheduleNextFrame();
    // Fires the event directly instead of calling Changed, so that playing does not mark the
    // picture as modified. By now the index, the pixels and the timer belong to the new frame.
    OnChange(*this);
}

int TGIFImage::Width() const {
    return FFrames ? FFrames->Current().Width() : 0;
}

int TGIFImage::Height() const {
    return FFrames ? FFrames->Current().Height() : 0;
}

void TGIFImage::SetWidth(int /*value*/) {
    ThrowFixedSize();
}

void TGIFImage::SetHeight(int /*value*/) {
    ThrowFixedSize();
}

void TGIFImage::Draw(TCanvas& canvas, const TRect& rect) {
    if (FFrames)
        FFrames->Current().Draw(canvas, rect);
}

void TGIFImage::Load(TBytes file) {
    // GDI+ would take any format that it knows.
    if (!file.empty() && !AsChars(file).starts_with(kGraphicClass.Signature))
        ThrowInvalidGif();
    // Throws on data that cannot be decoded, before any member has changed here, so the old
    // picture stays whole.
    FFrames = file.empty() ? nullptr : std::make_unique<TFrames>(file);
    FFile = std::move(file);
    FFrameIndex = 0;
    ScheduleNextFrame();
    Changed();
}

void TGIFImage::LoadFromStream(TStream& stream) {
    Load(stream.ReadToEnd());
}

void TGIFImage::SaveToStream(TStream& stream) const {
    // Writes the bytes as they were loaded; nothing is encoded again, and an empty picture writes
    // none.
    stream.Write(FFile);
}

} // namespace vexo

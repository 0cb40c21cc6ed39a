#pragma once

#include "base/win32.h"

#include "base/bytes.h"
#include "base/text.h"
#include "imaging/containers/string_lists.h"
#include "imaging/descriptor/rdg_descriptor.h"
#include "imaging/drawing/design_rect.h"
#include "imaging/rd_graphic.h"
#include "imaging/rd_timer.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

class TBitmap;
class TPngImage;

struct TRdgLoadOptions {
    // Leaves the name, the frames and the base image alone, and tells nobody.
    bool KeepName = false;
    // Forgets the settings first, the owned ones too.
    bool Reset = true;
};

// A picture without pixels: a few lines of text that name another picture (see web_res.h) and add a source rectangle,
// an opacity, nine-grid margins and a frame animation. The other picture may be a descriptor too, whose settings are
// then inherited; a name that would close a circle stays unresolved. Used on the thread that draws it.
class TRdgImage final : public TRdGraphic {
public:
    static const TGraphicClass kGraphicClass;

    TRdgImage();
    ~TRdgImage() override;

    const TPropertyTable& Properties() const override;
    const TGraphicClass& GraphicClass() const override { return kGraphicClass; }
    void Assign(const TPersistent* source) override;
    // "Text", a list of the lines.
    void DefineProperties(TFiler& filer) override;
    void ChangedEx(TGraphicChange change, const TPersistent* sender = nullptr) override;

    // The lines as loaded and inherited. Changing them has no effect until they are loaded again.
    TStringValueList& Values() { return FValues; }
    const TStringValueList& Values() const { return FValues; }
    void LoadValues(TTexts lines, TRdgLoadOptions options = {});
    // Forgets the lines, the name, the animation and which settings are owned.
    void ClearValues(bool keepBaseImage = false);
    // The lines to save.
    TTexts BuildValues() const;

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    void LoadFromClipboardFormat(const TClipboardData& /*data*/) override {}
    TClipboardData SaveToClipboardFormat() const override { return {}; }

    const std::wstring& ImgName() const { return FDescriptor.ImgName; }
    void SetImgName(std::wstring_view value);
    TDesignRect& ImgOpt();
    // Null has the margins inherited again.
    void SetImgOpt(const TDesignRect* value);
    // The first one along the chain; kInheritedAlpha when nothing has one.
    int AlphaBlendValue() const;
    void SetAlphaBlendValue(int value);
    TPngSmoothFilter SmoothFilter() const { return FDescriptor.SmoothFilter; }
    void SetSmoothFilter(TPngSmoothFilter value);
    // In milliseconds, or kNoDuration.
    int Duration() const { return FDescriptor.Duration.Value; }
    void SetDuration(int value);
    // Drawing starts the animation, and it stops by itself some seconds after the last draw.
    bool Animating() const { return FTimer.Enabled(); }

    // The next picture of the chain: the present frame, or else the base image. Null when there is none.
    TRdGraphic* ResolveImage();
    // Not owned; it may be destroyed at any time.
    void SetBaseImage(TRdGraphic* image);

    bool Empty() const override { return ImgName().empty() && !FBaseImage; }
    int Width() const override { return Resolved().Rect.Width(); }
    int Height() const override { return Resolved().Rect.Height(); }
    void SetWidth(int value) override;
    void SetHeight(int value) override;
    bool Transparent() const override;
    void SetTransparent(bool /*value*/) override {}
    bool SupportsPartialTransparency() const override;

    void Draw(TCanvas& canvas, const TRect& rect) override { DrawTransparent(canvas, rect, kOpaque); }
    void DrawTransparent(TCanvas& canvas, const TRect& rect, std::uint8_t opacity) override;
    // `source` counts from the corner of the source rectangle. Without options the descriptor's own apply.
    void DrawToDC(HDC dc, const TRect& target, const TRect& source, std::optional<TDrawOptions> options = {});
    void DrawEx(TCanvas& canvas, const TRect& target, const TRect& source, const TDrawOptions& options = {}) override;

    // A row that reaches beyond the picture is a copy, padded with zeros.
    std::span<std::uint8_t> Scanline(int row) override;
    std::span<std::uint8_t> AlphaScanline(int row) override;
    TColor GetPixel(int x, int y) const override;
    void SetPixel(int x, int y, TColor color) override;

protected:
    void AssignTo(TPersistent& destination) const override;
    void ForgetGraphic(const TRdGraphic& graphic) override;

private:
    // What the whole chain comes to.
    struct TDrawSource {
        TRdGraphic* Last = nullptr;
        // The same picture, if it is one that can be drawn.
        TPngImage* Png = nullptr;
        TRect Rect;
        int Alpha = kInheritedAlpha;
    };

    TRdgImage& Unconst() const;
    TRdgDescriptor Descriptor() const;
    TDrawSource Resolved() const;
    void ResolveBaseImage();
    void Link(TRdGraphic*& link, TRdGraphic* image);
    bool IsDrawnFrom(const TRdGraphic& image) const;
    TRdgImage* BaseDescriptor() const;
    void InheritValues();
    void Restart();
    void SetDescriptor(TRdgDescriptor descriptor);
    void ImgOptChanged();

    void StartAnimation();
    void AnimationStep();
    void UpdateTimer();

    void AssignToBitmap(TBitmap& bitmap) const;
    void AssignToPng(TPngImage& png) const;

    TStringValueList FValues;
    TRdgDescriptor FDescriptor;
    // The margins live here; Descriptor and SetDescriptor carry them over.
    TDesignRect FImgOpt;
    TRdGraphic* FBaseImage = nullptr;
    TRdGraphic* FFrameImage = nullptr;
    TRdTimer FTimer;
    std::chrono::steady_clock::time_point FLastDraw;
    TBytes FRow;
    TBytes FAlphaRow;
};

} // namespace vexo

#pragma once

#include "base/scope.h"
#include "imaging/drawing/named_colors.h"
#include "skin/binding/compositor.h"
#include "skin/binding/skinned_control.h"
#include "ui/form_writer.h"
#include "ui/message.h"

namespace vexo {

// A skinned control with a window that it paints through the compositor: what lies behind it shows through a colour
// that is clNone or has an opacity, and the effects of AllSkin().Draw() apply. Whatever its DrawScale, it lays out and
// paints its content at the unscaled size.
template <typename TBase>
class TSkinnedWindow : public TSkinnedControl<TBase> {
public:
    explicit TSkinnedWindow(TComponent* owner) : TSkinnedControl<TBase>(owner) {
        this->AllSkin().CreateBackBuffer();
        this->SetDoubleBuffered(true);
    }

    void WndProc(TMessage& message) override {
        SkinMessageHook(*this, message, this->AllSkin());
        if (message.Msg != WM_PAINT && message.Msg != WM_PRINTCLIENT) {
            TBase::WndProc(message);
            return;
        }
        this->SetDoubleBuffered(true);
        UpdateAlphaComposition();
        SkinCompositePaint(*this, message, this->AllSkin());
    }

    void Invalidate() override {
        UpdateAlphaComposition();
        MarkAllStale(this->AllSkin());
        TBase::Invalidate();
    }

    TRect ClientRect() const override { return IsScaled() ? TRect(Effects().UnscaledSize()) : TBase::ClientRect(); }

protected:
    // Whether the control's own colours let anything through.
    virtual bool IsTranslucent() const { return ColorOpacity(this->Color()) < kOpaque; }

    void WriteState(TFormWriter& writer) override {
        const TRect bounds = this->BoundsRect();
        const TScopeExit restore([&] { this->StoreBounds(bounds); });
        if (IsScaled())
            this->StoreBounds(TRect(bounds.TopLeft(), Effects().UnscaledSize()));
        TBase::WriteState(writer);
    }

private:
    const TRdSkinClassDraw& Effects() const { return this->AllSkin().Draw(); }
    bool IsScaled() const { return Effects().DrawScale() != TRdSkinClassDraw::kUnscaled; }

    void UpdateAlphaComposition() {
        this->AllSkin().Compositor().AlphaComposition =
            Effects().DrawScale() < TRdSkinClassDraw::kUnscaled || Effects().DrawAlpha() < kOpaque || IsTranslucent();
    }
};

} // namespace vexo

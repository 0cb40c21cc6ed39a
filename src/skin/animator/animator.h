#pragma once

#include "base/thread.h"
#include "skin/animator/animator_layer.h"
#include "skin/animator/layer_painting.h"
#include "ui/component.h"

#include <atomic>
#include <memory>
#include <optional>

namespace vexo {

class TGdiPlusSession;
class TGraphicControl;

class TRdAniLayerCollection final : public TCollectionOf<TRdAniLayer> {
public:
    using TCollectionOf::TCollectionOf;

protected:
    void Update(TCollectionItem* item) override;
};

// Paints layers of pictures and texts, the first at the bottom, over what a paint box or an image button paints itself.
// Several animators may share that draw box; the one attached last is on top. Any thread may call Visible, SetVisible,
// FPS and Repaint and reach the layers; all else belongs to the main thread.
class TRdAnimator final : public TComponent {
public:
    explicit TRdAnimator(TComponent* owner);
    ~TRdAnimator() override;

    const TPropertyTable& Properties() const override;

    TGraphicControl* DrawBox() const { return FDrawBox; }
    void SetDrawBox(TGraphicControl* drawBox);
    TRdAniLayerCollection& Layers() { return FLayers; }
    TRdAniLayer& Layer(std::size_t index) const { return FLayers[static_cast<int>(index)]; }

    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { Store(FVisible, visible); }
    // Filled in below the layers, unless it is clNone.
    TColor Color() const { return FLook.Color; }
    void SetColor(TColor color) { Store(FLook.Color, color); }
    TRdAniQuality Quality() const { return FLook.Quality; }
    void SetQuality(TRdAniQuality quality) { Store(FLook.Quality, quality); }
    TRdAniTextStyle TextStyle() const { return FLook.TextStyle; }
    void SetTextStyle(TRdAniTextStyle style) { Store(FLook.TextStyle, style); }

    // Whether the two events fire, FPS times a second; 0 counts as 1.
    bool Animate() const { return FAnimate; }
    void SetAnimate(bool animate);
    std::uint8_t FPS() const { return FFPS; }
    void SetFPS(std::uint8_t rate) { Store(FFPS, rate); }

    // Asks for a paint of the draw box.
    void Repaint();

    // Before and after the request for each frame. What their handlers change asks for no paint of its own.
    TNotifyEvent OnAnimating;
    TNotifyEvent OnAnimated;

protected:
    void Loaded() override;
    void Notification(TComponent& removed) override;

private:
    template <typename TField, typename TValue>
    void Store(TField& field, TValue value) {
        if (field == value)
            return;
        field = value;
        Repaint();
    }

    void AttachDrawBox();
    void DetachDrawBox();
    void PaintLayers();
    void UpdateThread();
    void Tick();

    TGraphicControl* FDrawBox = nullptr;
    // How the handlers that were put on the draw box reach this animator; they outlive it when others were put on top.
    std::shared_ptr<TRdAnimator*> FAttachment;
    std::atomic<bool> FVisible = true;
    TAnimatorLook FLook;
    std::unique_ptr<TGdiPlusSession> FGdiPlus;

    bool FMuted = false;
    std::atomic<bool> FRepaintPosted = false;
    // How a posted repaint learns whether the animator is still there.
    const std::shared_ptr<TRdAnimator*> FSelf = std::make_shared<TRdAnimator*>(this);

    TRdAniLayerCollection FLayers{this};

    bool FAnimate = false;
    std::atomic<std::uint8_t> FFPS = 30;
    TWaitEvent FAnimating;
    std::optional<TThread> FThread;
};

} // namespace vexo

#include "skin/animator/animator.h"

#include "base/main_thread.h"
#include "skin/controls/image_button.h"
#include "ui/controls/paint_box.h"
#include "ui/graphics/gdi_plus.h"
#include "ui/property.h"

#include <algorithm>

namespace vexo {
namespace {

TNotifyEvent* PaintEventOf(TGraphicControl& control) {
    if (auto* paintBox = dynamic_cast<TPaintBox*>(&control))
        return &paintBox->OnPaint;
    auto* button = dynamic_cast<TRdImageButton*>(&control);
    return button ? &button->OnPaintImage : nullptr;
}

} // namespace

void TRdAniLayerCollection::Update(TCollectionItem* /*item*/) {
    static_cast<TRdAnimator*>(GetOwner())->Repaint();
}

TRdAnimator::TRdAnimator(TComponent* owner) : TComponent(owner) {}

TRdAnimator::~TRdAnimator() {
    if (FThread)
        FThread->Terminate();
    FAnimating.Set();
    DetachDrawBox();
}

const TPropertyTable& TRdAnimator::Properties() const {
    using T = TRdAnimator;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TRdAnimator", TComponent::Properties())
        .Reference(L"DrawBox", &T::DrawBox, &T::SetDrawBox)
        .Add(L"Visible", &T::Visible, &T::SetVisible).Default(true)
        .Add(L"Color", &T::Color, &T::SetColor).Default(clNone)
        .Object(L"Layers", &T::FLayers)
        .Add(L"Quality", &T::Quality, &T::SetQuality).Default(TRdAniQuality::quNormal)
        .Add(L"TextStyle", &T::TextStyle, &T::SetTextStyle)
        .Add(L"Animate", &T::Animate, &T::SetAnimate)
        .Add(L"FPS", &T::FPS, &T::SetFPS).Default(30)
        .Event(L"OnAnimating", &T::OnAnimating)
        .Event(L"OnAnimated", &T::OnAnimated);
    // clang-format on
    return table;
}

void TRdAnimator::SetDrawBox(TGraphicControl* drawBox) {
    if (drawBox == FDrawBox)
        return;
    DetachDrawBox();
    FDrawBox = drawBox;
    if (FDrawBox)
        AttachDrawBox();
    Repaint();
}

void TRdAnimator::SetAnimate(bool animate) {
    FAnimate = animate;
    UpdateThread();
}

// Controls belong to the main thread, so other threads leave it one request for any number of changes.
void TRdAnimator::Repaint() {
    if (TMainThread::IsCurrent()) {
        if (FDrawBox && !FMuted)
            FDrawBox->Invalidate();
    } else if (!FRepaintPosted.exchange(true)) {
        TMainThread::Post([this, alive = std::weak_ptr(FSelf)] {
            if (alive.expired())
                return;
            FRepaintPosted = false;
            Repaint();
        });
    }
}

void TRdAnimator::Loaded() {
    TComponent::Loaded();
    UpdateThread();
}

void TRdAnimator::Notification(TComponent& removed) {
    TComponent::Notification(removed);
    if (&removed == FDrawBox) {
        FDrawBox = nullptr;
        DetachDrawBox();
    }
}

void TRdAnimator::AttachDrawBox() {
    FreeNotification(*FDrawBox);
    FAttachment = std::make_shared<TRdAnimator*>(this);

    FDrawBox->WindowProc = [attached = FAttachment, inner = FDrawBox->WindowProc](TMessage& message) {
        inner(message);
        if (*attached && message.Msg == WM_ERASEBKGND)
            message.Result = 1;
    };
    if (TNotifyEvent* paint = PaintEventOf(*FDrawBox)) {
        *paint = [attached = FAttachment, below = *paint](TPersistent& sender) {
            below(*attached ? **attached : sender);
            if (*attached)
                (*attached)->PaintLayers();
        };
    }
}

void TRdAnimator::DetachDrawBox() {
    if (FAttachment)
        *FAttachment = nullptr;
    if (TGraphicControl* drawBox = std::exchange(FDrawBox, nullptr))
        drawBox->Invalidate();
}

void TRdAnimator::PaintLayers() {
    const TRect box = FDrawBox->ClientRect();
    if (!FVisible || box.IsEmpty() || IsDestroying())
        return;
    const bool painted = Guarded([&] {
        if (!FGdiPlus)
            FGdiPlus = std::make_unique<TGdiPlusSession>();
        PaintGdiPlus(FDrawBox->Canvas().Handle(), box, FLayers, FLook);
    });
    if (!painted)
        PaintGdi(FDrawBox->Canvas(), box, FLayers);
}

// Once started, the thread only ever waits: a handler that turns Animate off runs inside one of its calls.
void TRdAnimator::UpdateThread() {
    if (!FAnimate || IsDesigning() || IsLoading()) {
        FAnimating.Reset();
        return;
    }
    FAnimating.Set();
    if (FThread)
        return;
    FThread.emplace([this](const TThread& thread) {
        do {
            WaitForSingleObject(FAnimating.Handle(), INFINITE);
            thread.Synchronize([this] { Tick(); });
        } while (thread.Sleep(std::chrono::milliseconds(MulDiv(1, 1000, std::max<int>(FFPS, 1)))));
    });
}

void TRdAnimator::Tick() {
    if (!FAnimate || IsDestroying())
        return;
    const auto fireMuted = [this](const TNotifyEvent& event) {
        const TScopedValue muted(FMuted, true);
        event(*this);
    };
    fireMuted(OnAnimating);
    Repaint();
    fireMuted(OnAnimated);
}

} // namespace vexo

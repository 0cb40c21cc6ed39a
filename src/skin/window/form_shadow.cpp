#include "skin/window/form_shadow.h"

#include "imaging/drawing/alpha_repair.h"
#include "imaging/png/scratch_images.h"
#include "skin/window/form_skin.h"
#include "skin/window/layered_window.h"
#include "ui/application.h"
#include "ui/property_table.h"

#include <versionhelpers.h>

#include <algorithm>

namespace vexo {
namespace {

constexpr UINT_PTR kZOrderTimer = 111;
constexpr UINT kZOrderIntervalMs = 200;
constexpr int kZOrderTicks = 5;
// What the image has to spare, so that a resize by the mouse seldom allocates.
constexpr int kImageRoom = 200;

constexpr UINT kOnlyZOrder = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

void PutBehind(HWND window, HWND front) {
    SetWindowPos(window, front, 0, 0, 0, 0, kOnlyZOrder | SWP_NOSENDCHANGING);
}

bool IsTopmost(HWND window) {
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

} // namespace

TRdFormShadowBg::TRdFormShadowBg(TComponent* owner, TRdFormSkin& skin)
    : TForm(owner), FSkin(skin), FImage(NewLayerImage(FSize)) {
    ControlStyle() = {TControlStyleFlag::csSetCaption};
    // Losing the frame changes the size, for which no image is needed yet.
    const TScopedMember quiet(ComponentState(), TComponentFlag::csLoading);
    SetBorderStyle(TBorderStyle::bsNone);
    StoreBounds(TRect(FSize));
}

const TPropertyTable& TRdFormShadowBg::Properties() const {
    static const TPropertyTable table(L"TRdFormShadowBg", &TForm::Properties());
    return table;
}

void TRdFormShadowBg::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_NCHITTEST: message.Result = HTTRANSPARENT; return;
    case WM_ERASEBKGND: message.Result = TRUE; return;
    case WM_PAINT: ValidateRect(WindowHandle(), nullptr); return;
    case WM_SHOWWINDOW:
        // Windows would bring a hidden shadow back together with its owner.
        if (Application().MainFormOnTaskbar && !Visible() && !Showing())
            return;
        break;
    case WM_TIMER:
        if (message.WParam == kZOrderTimer)
            return ZOrderTick();
        break;
    case WM_DESTROY: FPresented.reset(); break;
    default: break;
    }
    TForm::WndProc(message);
}

void TRdFormShadowBg::SyncToOwner(const TShadowSync& sync) {
    const TWinControl* owner = FSkin.OwnerWindow();
    if (!owner || FSkin.IsDesigning())
        return;
    const TRect bounds = FSkin.ShadowFrame().Around(owner->BoundsRect());
    const bool wanted = IsWanted(*owner, sync);
    if (!HandleAllocated() || !owner->HandleAllocated()) {
        SetBoundsRect(bounds);
    } else if ((wanted || FSkin.IsRestoring()) && !IsIconic(owner->WindowHandle())) {
        FollowTopmost(owner->WindowHandle());
        Place(owner->WindowHandle(), bounds, sync);
    }
    if (!IsChangingVisibility())
        SetVisible(wanted && !FSkin.IsRestoring());
}

bool TRdFormShadowBg::IsWanted(const TWinControl& owner, const TShadowSync& sync) const {
    const TForm* form = FSkin.OwnerForm();
    if (sync.ForceHide || !FSkin.ShadowFrame().Enabled() || !owner.Showing() || owner.BoundsRect().IsEmpty())
        return false;
    // Windows is asked too, since it moves a window that it maximises before the form learns its new state.
    if (form && (form->WindowState() != TWindowState::wsNormal || IsZoomed(form->WindowHandle())))
        return false;
    const HWND window = owner.WindowHandle();
    return sync.ForceShow || (!(form && form->IsChangingVisibility()) && IsWindowVisible(window) && !IsIconic(window));
}

void TRdFormShadowBg::FollowTopmost(HWND owner) {
    if (IsTopmost(owner) != IsTopmost(WindowHandle()))
        SetWindowPos(WindowHandle(), IsTopmost(owner) ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, kOnlyZOrder);
    // Wine ignores HWND_NOTOPMOST for a window that stands right in front of its owner.
    if (!IsTopmost(owner) && IsTopmost(WindowHandle())) {
        RecreateWnd();
        Handle();
    }
}

void TRdFormShadowBg::Place(HWND owner, const TRect& bounds, const TShadowSync& sync) {
    std::optional<HWND> front = sync.InsertAfter;
    if (!front && !sync.KeepZOrder && NeedsZOrderHelp())
        front = owner;
    const bool nextToOwner = front == owner;
    if (nextToOwner)
        front = GetWindow(owner, GW_HWNDPREV);
    if (front == WindowHandle())
        front.reset();

    // A hidden window has not followed the form, so it must catch up in every way.
    const UINT kept = !Visible() ? 0 : (sync.NoSize ? SWP_NOSIZE : 0) | (sync.NoMove ? SWP_NOMOVE : 0);
    SetWindowPos(WindowHandle(), front.value_or(nullptr), bounds.left, bounds.top, bounds.Width(), bounds.Height(),
                 kept | SWP_NOSENDCHANGING | SWP_NOACTIVATE | (front ? SWP_NOOWNERZORDER : SWP_NOZORDER));
    if (nextToOwner && front)
        PutBehind(owner, WindowHandle());
}

void TRdFormShadowBg::GuardZOrder() {
    const TWinControl* owner = FSkin.OwnerWindow();
    if (!HandleAllocated() || !owner || !owner->HandleAllocated())
        return;
    PutBehind(WindowHandle(), owner->WindowHandle());
    PutBehind(owner->WindowHandle(), WindowHandle());
    FZOrderTicks = 0;
    SetTimer(WindowHandle(), kZOrderTimer, kZOrderIntervalMs, nullptr);
}

void TRdFormShadowBg::ZOrderTick() {
    if (++FZOrderTicks >= kZOrderTicks)
        KillTimer(WindowHandle(), kZOrderTimer);
    const TWinControl* owner = FSkin.OwnerWindow();
    if (!owner || !owner->HandleAllocated())
        return;
    if (const HWND front = GetWindow(owner->WindowHandle(), GW_HWNDPREV); front != WindowHandle())
        PutBehind(WindowHandle(), front);
}

void TRdFormShadowBg::CreateParams(TCreateParams& params) {
    TForm::CreateParams(params);
    if (const TWinControl* owner = FSkin.OwnerWindow(); owner && owner->HandleAllocated()) {
        params.WndParent = owner->WindowHandle();
        params.ExStyle |= IsTopmost(owner->WindowHandle()) ? WS_EX_TOPMOST : 0;
    }
    params.ExStyle = (params.ExStyle & ~WS_EX_APPWINDOW) | WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TRANSPARENT;
}

void TRdFormShadowBg::DoShow() {
    TForm::DoShow();
    UpdateLayer();
}

void TRdFormShadowBg::DoHide() {
    TForm::DoHide();
    UpdateLayer();
}

void TRdFormShadowBg::Resize() {
    CheckSize();
    TForm::Resize();
}

void TRdFormShadowBg::CheckSize() {
    if (BoundsRect().Size() == FSize)
        return;
    FSize = BoundsRect().Size();
    RenderShadow();
}

// A form changes size and options many times while it is read and laid out, and each drawing of this large image
// costs milliseconds. Until it is seen, the image is only marked stale, and it grows only when it is presented.
void TRdFormShadowBg::RenderShadow() {
    FStale = true;
    UpdateLayer();
}

void TRdFormShadowBg::GrowImage() {
    if (FImage->Width() >= FSize.cx && FImage->Height() >= FSize.cy)
        return;
    FImage = NewLayerImage({std::max<int>(FImage->Width(), FSize.cx + kImageRoom),
                            std::max<int>(FImage->Height(), FSize.cy + kImageRoom)});
    FStale = true;
}

void TRdFormShadowBg::PaintImage() {
    FStale = false;
    TCanvas& canvas = FImage->Canvas();
    RasterOperation(canvas.Handle(), TRect(FImage->Size()), BLACKNESS);
    FSkin.PaintShadow(canvas, FSize);
}

void TRdFormShadowBg::UpdateLayer() {
    // Windows gives the window the size that is presented, so an image that lags behind must wait.
    if (!HandleAllocated() || FSize != BoundsRect().Size())
        return;
    const bool shown = Visible() && FSkin.ShadowFrame().Enabled();
    const TLayer layer{FSize, shown ? AlphaBlendValue() : std::uint8_t{0}};
    // A form that fixes the flash of its first show starts at opacity 0, so the drawing waits until the form can be
    // seen. The window still gets its layer at once, so that it comes up with the form and not a moment after it.
    GrowImage();
    const bool painted = layer.Opacity != 0 && FStale;
    if (painted)
        PaintImage();
    // Showing the window brings the same layer again, which Windows keeps anyway.
    if (!painted && FPresented == layer)
        return;
    FPresented = layer;
    PresentLayer(WindowHandle(), FImage->Canvas().Handle(), layer.Size, layer.Opacity);
}

bool NeedsZOrderHelp() {
    return !IsWindows8OrGreater();
}

} // namespace vexo

#include "installer/frames/offer_frame.h"

#include "base/format.h"
#include "ui/property.h"
#include "ui/value.h"

namespace vexo {

TOfferFrame::TOfferFrame(TComponent* owner, TForm& form, TWinControl& host, TProductRecommend& offers)
    : TFrame(owner), FForm(form), FOffers(offers) {
    SetParent(&host);
    SetBounds(0, 0, host.ClientWidth(), host.ClientHeight());
}

const TPropertyTable& TOfferFrame::Properties() const {
    static const TPropertyTable table = TProperties<TOfferFrame>(L"TOfferFrame", TFrame::Properties())
                                            .Handler(L"FrameMouseDown", &TOfferFrame::FrameMouseDown);
    return table;
}

void TOfferFrame::FrameMouseDown(TPersistent& /*sender*/, TMouseButton button, TShiftState /*shift*/,
                                 TPoint /*point*/) {
    if (button == TMouseButton::mbLeft)
        FForm.DragByMouse();
}

bool TOfferFrame::IsInSight(const TControl& control) const {
    const TRect bounds = control.BoundsRect();
    const TPoint middle((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    return !bounds.IsEmpty() && ClientRect().Contains(middle) && Parent()->ClientRect().Contains(middle);
}

TComponent& TOfferFrame::ComponentNamed(std::wstring_view name) const {
    TComponent* component = FindComponent(name);
    if (!component)
        throw EReadError(Format(L"Component %s not found", name));
    return *component;
}

} // namespace vexo

// The anchors of a TRdHtmLabel under the mouse: hovering, clicks and hints.

#include "skin/html/html_label.h"

#include "skin/html/markup_layout.h"
#include "ui/application.h"
#include "ui/hints.h"
#include "ui/screen.h"

namespace vexo {

std::optional<TRdHtmLabel::TAnchorHit> TRdHtmLabel::GetAnchorAt(TPoint point) const {
    if (TextArea().IsEmpty() || !ClientRect().Contains(point))
        return std::nullopt;
    const TMarkupLayout layout = TextLayout();
    const int index = layout.AnchorAt(point);
    if (index == kNoAnchor)
        return std::nullopt;
    const TMarkupAnchor& anchor = layout.Content.Anchors[index];
    return TAnchorHit{index, anchor.Title.empty() ? anchor.Href : anchor.Title, layout.AnchorRect(index)};
}

int TRdHtmLabel::AnchorIndexAt(TPoint point) const {
    const std::optional<TAnchorHit> hit = GetAnchorAt(point);
    return hit ? hit->Index : kNoAnchor;
}

TRdHtmLabelLink* TRdHtmLabel::ClickedLink() const {
    return FLinkItems.Find(FClickedIndex);
}

// The release is judged before anything fires, since the label's OnClick comes ahead of MouseUp.
void TRdHtmLabel::WndProc(TMessage& message) {
    if (message.Msg != WM_LBUTTONUP)
        return TRdLabel::WndProc(message);
    const int pressed = std::exchange(FPressedIndex, kNoAnchor);
    const TScopedValue clicked(FClickedIndex, AnchorIndexAt(message.Point()) == pressed ? pressed : kNoAnchor);
    TRdLabel::WndProc(message);
}

void TRdHtmLabel::MouseDown(TMouseButton button, TShiftState shift, TPoint point) {
    if (button == TMouseButton::mbLeft)
        FPressedIndex = AnchorIndexAt(point);
    TRdLabel::MouseDown(button, shift, point);
}

void TRdHtmLabel::MouseUp(TMouseButton button, TShiftState shift, TPoint point) {
    TRdLabel::MouseUp(button, shift, point);
    if (TRdHtmLabelLink* link = ClickedLink(); link && button == TMouseButton::mbLeft)
        link->OnClick(*link);
}

void TRdHtmLabel::MouseEnter() {
    FTracksMouse = true;
    TRdLabel::MouseEnter();
}

void TRdHtmLabel::MouseLeave() {
    FTracksMouse = false;
    FPressedIndex = kNoAnchor;
    Hover(kNoAnchor);
    TRdLabel::MouseLeave();
}

void TRdHtmLabel::MouseMove(TShiftState shift, TPoint point) {
    const int before = FHoverIndex;
    if (FTracksMouse)
        Hover(AnchorIndexAt(point));
    TRdLabel::MouseMove(shift, point);

    // To the hints this is one control, so they must be told to ask again.
    const auto hasHint = [this](int index) {
        const TRdHtmLabelLink* link = FLinkItems.Find(index);
        return link && !link->ShownHint().empty();
    };
    if (FHoverIndex != before && ShowHint() && (hasHint(before) || hasHint(FHoverIndex))) {
        Application().Hints().CancelHint();
        Application().Hints().HintMouseMessage(*this, point);
    }
}

void TRdHtmLabel::Hover(int index) {
    if (std::exchange(FHoverIndex, index) == index)
        return;
    // All of it: a FontHover of another size moves the rest of the text.
    Invalidate();
    const TRdHtmLabelLink* link = FLinkItems.Find(index);
    if (!link)
        return RestoreCursor();
    if (!FSavedCursor)
        FSavedCursor = Screen().Cursor();
    Screen().SetCursor(link->Cursor == TCursor::crDefault ? Cursor() : link->Cursor);
}

void TRdHtmLabel::RestoreCursor() {
    if (const std::optional<TCursor> saved = std::exchange(FSavedCursor, std::nullopt))
        Screen().SetCursor(*saved);
}

bool TRdHtmLabel::HintShow(THintInfo& info) {
    const TRdHtmLabelLink* link = FLinkItems.Find(FHoverIndex);
    std::wstring hint = link ? link->ShownHint() : std::wstring();
    if (hint.empty())
        return TRdLabel::HintShow(info);

    info.HintStr = std::move(hint);
    if (const TRect anchor = TextLayout().AnchorRect(FHoverIndex); !anchor.IsEmpty())
        info.CursorRect = anchor;
    bool canShow = true;
    OnShowHint(info.HintStr, canShow, info);
    return canShow;
}

} // namespace vexo

#pragma once

#include "base/string_list.h"
#include "skin/controls/rd_label.h"
#include "skin/html/html_link.h"

#include <optional>
#include <string>

namespace vexo {

struct TMarkupLayout;

// A label whose caption is markup (markup_tokens.h lists the tags), with anchors that can be clicked. It starts out
// wrapping its words at a fixed size, and belongs to the main thread.
class TRdHtmLabel : public TRdLabel {
public:
    explicit TRdHtmLabel(TComponent* owner);
    ~TRdHtmLabel() override;

    const TPropertyTable& Properties() const override;
    void WndProc(TMessage& message) override;
    void MouseEnter() override;
    void MouseLeave() override;
    bool HintShow(THintInfo& info) override;

    // The caption is always these, joined with "<BR>".
    const TStringList& Lines() const { return FLines; }
    void SetLines(const TStringList& lines);
    std::wstring PlainText() const;
    int LineSpacing() const { return FLineSpacing; }
    void SetLineSpacing(int pixels);
    TRdHtmLabelLinks& LinkItems() { return FLinkItems; }

    // The widest line and the height of all lines, without TextBorder.
    TSize MeasureHtml(int maxWidth) const;
    // The text as it lies in the client area.
    TMarkupLayout TextLayout() const;
    TFoundText FoundText() const override;
    // Whether part of the text does not show.
    bool FoundTextOutOfRect() const { return FoundTextEllipsis(); }

    struct TAnchorHit {
        int Index = 0;
        // The anchor's title or, without one, its address.
        std::wstring Href;
        TRect Rect;
    };
    std::optional<TAnchorHit> GetAnchorAt(TPoint point) const;

    // For the label's OnClick and OnMouseUp, which come first: the link whose own OnClick is about to fire, or null
    // when the click is on the rest of the label.
    TRdHtmLabelLink* ClickedLink() const;

protected:
    void ReadState(TFormReader& reader) override;
    void StoreText(std::wstring_view text) override;
    void FontChanged() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint point) override;
    void MouseUp(TMouseButton button, TShiftState shift, TPoint point) override;
    void MouseMove(TShiftState shift, TPoint point) override;

    TSize MeasureText(TSize room, bool withEllipsis) const override;
    void DoDrawText() override;
    std::wstring GetLabelText() const override { return PlainText(); }

private:
    static constexpr int kNoAnchor = -1;

    void StoreLines(TStringList lines);
    void UpdateLinkFonts();
    TMarkupLayout LayOut(TSize room, TEllipsisPosition ellipsis, int hoverIndex) const;
    int AnchorIndexAt(TPoint point) const;
    void Hover(int index);
    void RestoreCursor();

    TStringList FLines;
    int FLineSpacing = 0;
    TRdHtmLabelLinks FLinkItems{*this};

    bool FTracksMouse = false;
    int FHoverIndex = kNoAnchor;
    int FPressedIndex = kNoAnchor;
    int FClickedIndex = kNoAnchor;
    // The screen's cursor, while a link's is in its place.
    std::optional<TCursor> FSavedCursor;
};

} // namespace vexo

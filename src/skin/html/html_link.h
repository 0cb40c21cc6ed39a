#pragma once

#include "skin/binding/rd_font.h"
#include "ui/collection.h"
#include "ui/input.h"

#include <string>

namespace vexo {

class TRdHtmLabel;

// The looks and the click handler of one anchor: the n-th anchor of a label's text takes its n-th link item.
class TRdHtmLabelLink final : public TCollectionItem {
public:
    static constexpr int kAnyLines = -1;
    static constexpr int kLabelSpacing = -9999;

    // The collection is a TRdHtmLabelLinks.
    explicit TRdHtmLabelLink(TCollection& collection);

    const TPropertyTable& Properties() const override;
    void Assign(const TPersistent* source) override;

    // Font follows the label's, underlined, and FontHover follows Font, in all that has not been set.
    TRdFont& Font() { return FFont; }
    TRdFont& FontHover() { return FFontHover; }
    TColor ColorBg() const { return FColorBg; }
    void SetColorBg(TColor color) { Change(FColorBg, color); }
    const std::wstring& Caption() const { return FCaption; }
    void SetCaption(std::wstring_view caption) { Change(FCaption, std::wstring(caption)); }

    // The anchor is cut after so many lines. With 0 it is neither wrapped nor cut.
    int MaxLine() const { return FMaxLine; }
    void SetMaxLine(int lines) { Change(FMaxLine, lines); }
    // Makes it one line, unless MaxLine is 0.
    bool FixedWidth() const { return FFixedWidth; }
    void SetFixedWidth(bool fixed) { Change(FFixedWidth, fixed); }
    int LineSpace() const { return FLineSpace; }
    void SetLineSpace(int pixels) { Change(FLineSpace, pixels); }

    // What becomes of the anchor at the label's present size.
    bool FoundTextEllipsis() const;
    std::wstring AnchorText() const;
    // The hint to show over the anchor; empty for none.
    std::wstring ShownHint() const;

    std::wstring Name;
    // crDefault stands for the label's.
    TCursor Cursor = TCursor::crDefault;
    std::wstring Hint;
    // Shows a hint only while the anchor is cut: the Hint or, without one, its whole text.
    bool AutoShowHint = false;
    TNotifyEvent OnClick;

private:
    template <typename T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            Changed();
    }

    TRdHtmLabel& FLabel;
    TRdFont FFont;
    TRdFont FFontHover;
    TColor FColorBg = clNone;
    std::wstring FCaption;
    int FMaxLine = kAnyLines;
    bool FFixedWidth = false;
    int FLineSpace = kLabelSpacing;
};

// The link items of a label, which owns them.
class TRdHtmLabelLinks final : public TCollectionOf<TRdHtmLabelLink> {
public:
    explicit TRdHtmLabelLinks(TRdHtmLabel& label);

    TRdHtmLabel& Label() const { return FLabel; }
    // Null for an anchor that has no item.
    TRdHtmLabelLink* Find(int index) const { return IsValidIndex(index) ? &GetItem(index) : nullptr; }

protected:
    void Update(TCollectionItem* item) override;

private:
    TRdHtmLabel& FLabel;
};

} // namespace vexo

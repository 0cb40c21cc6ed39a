#include "skin/html/html_link.h"

#include "skin/controls/cut_text_hint.h"
#include "skin/html/html_label.h"
#include "skin/html/markup_layout.h"
#include "ui/property.h"

namespace vexo {
namespace {

constexpr TFontStyles kLinkStyle{TFontStyle::fsUnderline};

TMarkupAnchor LaidOutAnchor(const TRdHtmLabel& label, std::size_t index) {
    const std::vector<TMarkupAnchor> anchors = label.TextLayout().Content.Anchors;
    return index < anchors.size() ? anchors[index] : TMarkupAnchor{};
}

} // namespace

TRdHtmLabelLink::TRdHtmLabelLink(TCollection& collection)
    : TCollectionItem(collection), FLabel(dynamic_cast<TRdHtmLabelLinks&>(collection).Label()),
      FFont(&FLabel, &FLabel.AllSkin()), FFontHover(&FLabel, &FLabel.AllSkin()) {
    FFont.SetStyle(kLinkStyle);
    FFont.AttachParentFont(&FLabel.Font(), true);
    FFontHover.AttachParentFont(&FFont, true);

    FFont.OnQueryStored = [this](TFontValue value, bool& stored) {
        if (value == TFontValue::Style)
            stored = stored && FFont.Style() != kLinkStyle;
    };
    FFont.OnChange = [this](TPersistent&) {
        FFontHover.InheritParentValues();
        Changed();
    };
}

const TPropertyTable& TRdHtmLabelLink::Properties() const {
    using T = TRdHtmLabelLink;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TRdHtmLabelLink", TCollectionItem::Properties())
        .Add(L"Name", &T::Name)
        .Object(L"Font", &T::Font)
        .Object(L"FontHover", &T::FontHover)
        .Add(L"ColorBg", &T::ColorBg, &T::SetColorBg).Default(clNone)
        .Add(L"Cursor", &T::Cursor)
        .Add(L"Caption", &T::Caption, &T::SetCaption)
        .Add(L"Hint", &T::Hint)
        .Add(L"AutoShowHint", &T::AutoShowHint)
        .Add(L"MaxLine", &T::MaxLine, &T::SetMaxLine).Default(kAnyLines)
        .Add(L"FixedWidth", &T::FixedWidth, &T::SetFixedWidth)
        .Add(L"LineSpace", &T::LineSpace, &T::SetLineSpace).Default(kLabelSpacing)
        .ReadOnly(L"FoundTextEllipsis", &T::FoundTextEllipsis)
        .Event(L"OnClick", &T::OnClick);
    // clang-format on
    return table;
}

void TRdHtmLabelLink::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TRdHtmLabelLink*>(source);
    if (!other)
        return TCollectionItem::Assign(source);
    Name = other->Name;
    Cursor = other->Cursor;
    Hint = other->Hint;
    AutoShowHint = other->AutoShowHint;
    OnClick = other->OnClick;
    FColorBg = other->FColorBg;
    FCaption = other->FCaption;
    FMaxLine = other->FMaxLine;
    FFixedWidth = other->FFixedWidth;
    FLineSpace = other->FLineSpace;
    FFont.Assign(&other->FFont);
    FFontHover.Assign(&other->FFontHover);
    Changed();
}

bool TRdHtmLabelLink::FoundTextEllipsis() const {
    return LaidOutAnchor(FLabel, Index()).Cut;
}

std::wstring TRdHtmLabelLink::AnchorText() const {
    return LaidOutAnchor(FLabel, Index()).Text;
}

std::wstring TRdHtmLabelLink::ShownHint() const {
    return AutoShowHint ? CutTextHint(FoundTextEllipsis(), Hint, AnchorText()) : Hint;
}

TRdHtmLabelLinks::TRdHtmLabelLinks(TRdHtmLabel& label) : TCollectionOf(&label), FLabel(label) {}

void TRdHtmLabelLinks::Update(TCollectionItem* /*item*/) {
    FLabel.AdjustSize();
}

} // namespace vexo

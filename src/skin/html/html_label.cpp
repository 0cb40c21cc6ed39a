#include "skin/html/html_label.h"

#include "skin/html/markup_drawing.h"
#include "skin/html/markup_tokens.h"
#include "ui/property.h"

namespace vexo {
namespace {

using enum TEllipsisPosition;

constexpr int kMeasuringHeight = 4096;
constexpr int kMaxAutoHeight = 65535;

} // namespace

TRdHtmLabel::TRdHtmLabel(TComponent* owner) : TRdLabel(owner) {
    SetAutoSize(false);
    SetWordWrap(true);
    SetWrapChar(false);
}

TRdHtmLabel::~TRdHtmLabel() {
    RestoreCursor();
}

const TPropertyTable& TRdHtmLabel::Properties() const {
    using T = TRdHtmLabel;
    // clang-format off
    static const TPropertyTable table = TProperties<T>(L"TRdHtmLabel", TRdLabel::Properties())
        .Redeclare(L"AutoSize").Default(false)
        .Redeclare(L"WordWrap").Default(true)
        .Redeclare(L"WrapChar").Default(false)
        .Add(L"Lines", &T::Lines, &T::SetLines)
        .Add(L"LineSpacing", &T::LineSpacing, &T::SetLineSpacing)
        .Object(L"LinkItems", &T::LinkItems).StoredIf([](const T& label) { return label.FLinkItems.Count() > 0; })
        .ReadOnly(L"PlainText", &T::PlainText)
        .ReadOnly(L"FoundTextOutOfRect", &T::FoundTextOutOfRect);
    // clang-format on
    return table;
}

void TRdHtmLabel::SetLines(const TStringList& lines) {
    if (lines == FLines)
        return;
    StoreLines(lines);
    TextChanged();
}

void TRdHtmLabel::StoreText(std::wstring_view text) {
    StoreLines(TStringList::FromText(text));
}

void TRdHtmLabel::StoreLines(TStringList lines) {
    FLines = std::move(lines);
    TRdLabel::StoreText(Join({FLines.begin(), FLines.end()}, L"<BR>"));
}

std::wstring TRdHtmLabel::PlainText() const {
    return StripTags(Caption());
}

void TRdHtmLabel::SetLineSpacing(int pixels) {
    if (std::exchange(FLineSpacing, pixels) != pixels)
        AdjustBounds();
}

void TRdHtmLabel::ReadState(TFormReader& reader) {
    TRdLabel::ReadState(reader);
    UpdateLinkFonts();
}

void TRdHtmLabel::FontChanged() {
    UpdateLinkFonts();
    TRdLabel::FontChanged();
}

void TRdHtmLabel::UpdateLinkFonts() {
    for (TRdHtmLabelLink& link : FLinkItems.Items())
        link.Font().InheritParentValues();
}

TMarkupLayout TRdHtmLabel::LayOut(TSize room, TEllipsisPosition ellipsis, int hoverIndex) const {
    TMarkupOptions options{.Font = TMarkupFont::Of(Font()),
                           .Links = &FLinkItems,
                           .Alignment = Alignment(),
                           .Accelerators = ShowAccelChar(),
                           .WordWrap = WordWrap(),
                           .WrapChar = WrapChar(),
                           .Ellipsis = ellipsis,
                           .LineSpacing = FLineSpacing,
                           .HoverAnchor = hoverIndex};
    options.Font.Color = TextColor();
    return LayOutMarkup(Caption(), room, options);
}

TMarkupLayout TRdHtmLabel::TextLayout() const {
    const TRect area = TextArea();
    TMarkupLayout layout = LayOut(area.Size(), EllipsisPosition(), FHoverIndex);
    const int spare = area.Height() - layout.Size.cy;
    const int tops[] = {0, spare / 2, spare};
    layout.Move(area.TopLeft() + TPoint(0, tops[static_cast<int>(Layout())]));
    layout.Box = area;
    return layout;
}

TSize TRdHtmLabel::MeasureHtml(int maxWidth) const {
    return LayOut({maxWidth, kMeasuringHeight}, EllipsisPosition(), kNoAnchor).Size;
}

// A label that shows nothing keeps its size.
TSize TRdHtmLabel::MeasureText(TSize room, bool withEllipsis) const {
    const TMarkupLayout layout = withEllipsis ? LayOut(room, EllipsisPosition(), kNoAnchor)
                                              : LayOut({room.cx, kMaxAutoHeight}, epNone, kNoAnchor);
    return layout.Size.cx > 0 ? layout.Size : TextArea().Size();
}

TRdLabel::TFoundText TRdHtmLabel::FoundText() const {
    const TMarkupLayout layout = TextLayout();
    TFoundText found{.Ellipsis = layout.OutOfRect, .DrawLine = static_cast<int>(layout.Lines.size())};
    for (const TMarkupLine& line : layout.Lines)
        found.Rect = found.Rect.Union(line.Rect);
    return found;
}

void TRdHtmLabel::DoDrawText() {
    DrawMarkup(Canvas(), TextLayout());
}

} // namespace vexo

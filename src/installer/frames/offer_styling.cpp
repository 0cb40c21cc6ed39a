#include "installer/frames/offer_styling.h"

#include "offers/product_recommend.h"

#include <algorithm>
#include <tuple>

namespace vexo {
namespace {

constexpr int kLinkCount = std::tuple_size_v<decltype(TLinkedText::Links)>;
constexpr TColor kLinkHoverColor = RgbColor(0xEA, 0xEA, 0xEF);

} // namespace

void MoveTo(TControl& control, int left, int top) {
    control.SetBounds(left, top, control.Width(), control.Height());
}

void MoveTo(TControl& control, const TPosJSON& position) {
    MoveTo(control, position.Left, position.Top);
}

void ApplyFont(TControl& control, const TFontJSON& font) {
    control.Font().SetColor(StyleColor(font.Color));
    control.Font().SetHeight(font.Size);
}

void ApplyFontWithLinks(TRdHtmLabel& label, const TFontJSON& font) {
    ApplyFont(label, font);
    TRdHtmLabelLinks& links = label.LinkItems();
    for (int index = 0; index < kLinkCount; ++index) {
        TRdHtmLabelLink& link = links.Find(index) ? *links.Find(index) : links.Add();
        link.Cursor = TCursor::crHandPoint;
        link.Font().SetColor(StyleColor(font.LinkColor));
        link.Font().SetHeight(font.LinkSize);
        link.FontHover().SetColor(kLinkHoverColor);
    }
}

void ApplyFace(TRdImageButton& button, const TImageJSON& images, const TNineGrid& grid) {
    button.ImageOption().SetGrid(grid);
    button.ImageNormal().SetGraphic(images.Normal.get());
    button.ImageOver().SetGraphic(images.Hover.get());
    button.ImageDown().SetGraphic(images.Down.get());
    button.ImageDisabled().SetGraphic(images.Disabled.get());
}

void ApplyCheckBox(TRdImageButton& box, const TImageJSON& checked, const TImageJSON& unchecked) {
    box.CheckBoxCheckedImage().SetGraphic(checked.Normal.get());
    box.CheckBoxCheckedHoverImage().SetGraphic(checked.Hover.get());
    box.CheckBoxNormalImage().SetGraphic(unchecked.Normal.get());
    box.CheckBoxUnCheckedHoverImage().SetGraphic(unchecked.Hover.get());
    box.SetShowCheckBox(true);
    box.SetCheckBoxOffset(0);
    const TSize size = box.CheckBoxCheckedImage().Size();
    box.SetBounds(box.Left(), box.Top(), size.cx, size.cy);
}

void ShowLinkedText(TRdHtmLabel& label, const TLinkedText& text) {
    label.SetCaption(text.Text);
    for (int index = 0; index < kLinkCount; ++index)
        label.LinkItems().Find(index)->OnClick = [link = text.Links.at(index)](TPersistent&) { OpenOfferLink(link); };
}

void FitToText(TRdHtmLabel& label, int maxWidth) {
    label.Constraints().SetMaxWidth(std::max(maxWidth, 0));
    if (maxWidth > 0)
        label.SetWidth(label.MeasureHtml(maxWidth).cx);
}

} // namespace vexo

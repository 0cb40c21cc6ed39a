#include "installer/frames/bullet_list.h"

#include "base/format.h"
#include "installer/frames/offer_styling.h"
#include "skin/controls/rd_image.h"

#include <algorithm>
#include <functional>

namespace vexo {
namespace {

constexpr int kMostBullets = 6;
// Small letters sit below the middle of their line.
constexpr int kMarkDrop = 2;

template <typename T>
T& AddControl(TOfferFrame& frame, TWinControl& panel, std::wstring_view name) {
    T& control = frame.Create<T>();
    control.SetName(name);
    control.SetParent(&panel);
    control.SetAutoSize(true);
    control.OnMouseDown = std::bind_front(&TOfferFrame::FrameMouseDown, &frame);
    return control;
}

void ShowOnOneLine(TRdHtmLabel& label, std::wstring_view text, int width) {
    label.SetWordWrap(false);
    label.SetEllipsisPosition(TEllipsisPosition::epEndEllipsis);
    label.Constraints().SetMaxWidth(width);
    label.Constraints().SetMinWidth(width);
    label.SetCaption(text);
}

} // namespace

void AddBulletList(TOfferFrame& frame, TWinControl& panel, std::wstring_view suffix, const TTexts& texts,
                   const TPageStyle& style, const TFontJSON& font, TBulletWrap wrap) {
    const TPosJSON& area = style.BulletPos;
    const int count = std::min(static_cast<int>(texts.size()), kMostBullets);
    bool wraps = wrap == TBulletWrap::WhileThereIsRoom;
    int top = area.Top;
    int lineHeight = 0;

    for (int number = 1; number <= count; ++number) {
        auto& label = AddControl<TRdHtmLabel>(frame, panel, Format(L"rdhtmlbl_Des%d%s", number, suffix));
        ApplyFontWithLinks(label, font);
        ShowOnOneLine(label, texts[number - 1], area.Width);
        MoveTo(label, area.Left, top);
        if (number == 1)
            lineHeight = label.Height();

        // The bullets still to come need a line each.
        const int listBottom = label.Top_Bottom() + (count - number) * (style.BulletSpacing + lineHeight);
        wraps = wraps && listBottom - area.Top < area.Height;
        if (wraps) {
            label.SetEllipsisPosition(TEllipsisPosition::epNone);
            label.SetWordWrap(true);
        }

        auto& mark = AddControl<TRdImage>(frame, panel, Format(L"img_Right%d%s", number, suffix));
        mark.Picture().SetGraphic(style.BulletMarkImages.Normal.get());
        MoveTo(mark, style.BulletMarkPos.Left, top + Centered(lineHeight, mark.Height()) + kMarkDrop);
        top = label.Top_Bottom() + style.BulletSpacing;
    }
}

} // namespace vexo

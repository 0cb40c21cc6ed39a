#include "offers/display/offer_styles.h"

#include "base/debug.h"
#include "base/numbers.h"
#include "base/text.h"
#include "offers/display/offer_json.h"

#include <span>

namespace vexo {
namespace {

// Sizes and offsets are kept within what a window can have, so that no layout overflows on them.
int LengthOf(const TJsonValue& value) {
    constexpr int kLongest = 8192;
    const int length = value.RequireInteger();
    if (length < -kLongest || length > kLongest)
        throw EJsonError(L"A length of the offer styles is out of range");
    return length;
}

int LengthOrZero(const TJsonValue& value) {
    return value.IsNull() ? 0 : LengthOf(value);
}

int ColorOrZero(const TJsonValue& value) {
    return value.IsNull() ? 0 : value.RequireInteger();
}

TPosJSON PosOf(const TJsonValue& pos) {
    return {LengthOrZero(pos[L"top_offset"]), LengthOrZero(pos[L"left_offset"]), LengthOrZero(pos[L"height"]),
            LengthOrZero(pos[L"width"]),      LengthOrZero(pos[L"minwidth"]),    LengthOrZero(pos[L"maxwidth"])};
}

class TStyleReader {
public:
    TStyleReader(const TJsonValue& root, const TPictureDecoder& decodePicture)
        : FRoot(root), FFonts(root[L"font_setting"].RequireObject()), FPictures(root[L"pic_setting"].RequireObject()),
          FDecodePicture(decodePicture) {}

    TCommonStyle Common() const {
        const TJsonValue& button = FFonts[L"yes_btn"];
        return {
            .InstallerHeight = LengthOf(FRoot[L"installer_height"]),
            .InstallerWidth = LengthOf(FRoot[L"installer_width"]),
            .YesButtonFont = {LengthOf(button[L"size"]), button[L"nor_color"].RequireInteger(),
                              button[L"hover_color"].RequireInteger(), button[L"down_color"].RequireInteger(),
                              button[L"dis_color"].RequireInteger()},
            .CheckImages = Images(L"checkbox_image"),
            .UncheckImages = Images(L"uncheckbox_image"),
            .RadioImages = Images(L"radio_image"),
            .UnradioImages = Images(L"unradio_image"),
            .YesButtonImages = Images(L"btn_yes_image"),
            .YesButtonGrid = Grid(L"btn_image_option"),
        };
    }

    TWelcomeStyle Welcome() const {
        const TJsonValue& block = FRoot[L"welcome_setting"];
        return {
            .BackgroundColor = block[L"color_bg"].RequireInteger(),
            .CheckboxFont = Font(L"welcome_checkbox"),
            .LabelFont = Font(L"welcome_label"),
            .Height = LengthOf(block[L"show_height"]),
            .LeftOffset = LengthOf(block[L"left_offset"]),
            .LineSpacing = LengthOf(block[L"space_line"]),
        };
    }

    TComboStyle Combo() const {
        const TJsonValue& page = FRoot[L"combination_setting"];
        TComboStyle style{Page(page, L"combo", L"combination_title")};
        style.BulletFont = Font(L"combination_bullet");
        style.LegalFont = Font(L"combination_legal");
        style.PanelImages = Images(L"combination_bg");
        style.PanelGrid = Grid(L"combination_bg_image_option");
        style.ProductCheckImages = Images(L"combination_check_image");
        style.ProductUncheckImages = Images(L"combination_uncheck_image");
        style.LeftPanelPos = PosOf(page[L"combination_left"]);
        style.RightPanelPos = PosOf(page[L"combination_right"]);
        style.LegalPos = PosOf(page[L"legal"]);
        return style;
    }

    TSingleStyle Single() const {
        const TJsonValue& page = FRoot[L"single_setting"];
        TSingleStyle style{Page(page, L"single", L"single_title")};
        style.SubtitleFont = Font(L"single_subtitle");
        style.Bullet1Font = Font(L"single_1_bullet");
        style.Bullet2Font = Font(L"single_2_bullet");
        style.TagExImages = Images(L"single_label_image_ex");
        style.TagExGrid = Grid(L"single_label_image_option_ex");
        style.TagExPos = PosOf(page[L"label_ex"]);
        style.SubtitlePos = PosOf(page[L"subtitle"]);
        return style;
    }

private:
    TPageStyle Page(const TJsonValue& page, const std::wstring& prefix, std::wstring_view titleFont) const {
        return {
            .BackgroundTop = page[L"color_bg_top"].RequireInteger(),
            .BackgroundBottom = page[L"color_bg_btm"].RequireInteger(),
            .BulletSpacing = LengthOf(page[L"bullet_spaceline"]),
            .TagFont = Font(prefix + L"_label"),
            .TitleFont = Font(titleFont),
            .ChoiceFont = Font(L"radio_checkbox"),
            .TagImages = Images(prefix + L"_label_image"),
            .TagGrid = Grid(prefix + L"_label_image_option"),
            .BulletMarkImages = Images(prefix + L"_bullet_checkitem"),
            .TagPos = PosOf(page[L"label"]),
            .ImagePos = PosOf(page[L"image"]),
            .IconPos = PosOf(page[L"icon"]),
            .TitlePos = PosOf(page[L"title"]),
            .BulletPos = PosOf(page[L"bullet"]),
            .BulletMarkPos = PosOf(page[L"bullet_checkitem"]),
            .YesPos = PosOf(page[L"check_yes"]),
            .NoPos = PosOf(page[L"check_no"]),
            .NextPos = PosOf(page[L"btn_pos"]),
        };
    }

    TFontJSON Font(std::wstring_view name) const {
        const TJsonValue& font = FFonts[name];
        if (font.IsObject() && font[L"size"].IsNull())
            DebugOutput(L"Offer font without a size: " + font.Name());
        return {LengthOrZero(font[L"size"]), ColorOrZero(font[L"color"]), LengthOrZero(font[L"link_size"]),
                ColorOrZero(font[L"link_color"])};
    }

    TNineGrid Grid(std::wstring_view name) const {
        const std::span<const TJsonValue> margins = FPictures[name].Elements();
        TNineGrid grid;
        if (margins.size() >= 4)
            grid.SetMargins(LengthOf(margins[0]), LengthOf(margins[1]), LengthOf(margins[2]), LengthOf(margins[3]));
        return grid;
    }

    TImageJSON Images(std::wstring_view name) const {
        const TJsonValue& set = FPictures[name];
        return {Picture(set[L"image_nor"]), Picture(set[L"image_hover"]), Picture(set[L"image_down"]),
                Picture(set[L"image_disable"]), Picture(set[L"image_mask"])};
    }

    // Only a PNG file in hexadecimal counts: style pictures are never fetched.
    TOfferPicture Picture(const TJsonValue& value) const {
        if (!ContainsText(value.Text(), L"89504e47"))
            return nullptr;
        const std::optional<TBytes> file = HexToBytes(value.Text());
        if (!file)
            throw EJsonError(L"A picture of the offer styles is not in hexadecimal");
        return FDecodePicture(*file);
    }

    const TJsonValue& FRoot;
    const TJsonValue& FFonts;
    const TJsonValue& FPictures;
    const TPictureDecoder& FDecodePicture;
};

} // namespace

std::optional<TOfferStyles> DecodeOfferStyles(std::wstring_view text, const TPictureDecoder& decodePicture) {
    const TJsonValue root = DecodeOfferJson(text);
    if (!SameText(root[L"key_word"].RequireText(), L"display_settings"))
        return std::nullopt;
    const TStyleReader reader(root, decodePicture);
    return TOfferStyles{reader.Common(), reader.Welcome(), reader.Combo(), reader.Single()};
}

} // namespace vexo

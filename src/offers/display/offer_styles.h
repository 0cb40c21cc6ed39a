#pragma once

// The fonts, colours, pictures and positions of the offer frames. Colours are numbers with red in the low byte, and a
// font's size is meant for its height property.

#include "base/bytes.h"
#include "imaging/drawing/nine_grid.h"
#include "offers/display/offer_picture.h"

#include <functional>
#include <optional>
#include <string_view>

namespace vexo {

struct TFontJSON {
    int Size = 0;
    int Color = 0;
    int LinkSize = 0;
    int LinkColor = 0;
};

struct TFontBtnJSON {
    int Size = 0;
    int NormalColor = 0;
    int HoverColor = 0;
    int DownColor = 0;
    int DisabledColor = 0;
};

struct TImageJSON {
    TOfferPicture Normal;
    TOfferPicture Hover;
    TOfferPicture Down;
    TOfferPicture Disabled;
    TOfferPicture Mask;
};

struct TPosJSON {
    int Top = 0;
    int Left = 0;
    int Height = 0;
    int Width = 0;
    int MinWidth = 0;
    int MaxWidth = 0;
};

struct TCommonStyle {
    int InstallerHeight = 0;
    int InstallerWidth = 0;
    TFontBtnJSON YesButtonFont;
    TImageJSON CheckImages;
    TImageJSON UncheckImages;
    TImageJSON RadioImages;
    TImageJSON UnradioImages;
    TImageJSON YesButtonImages;
    TNineGrid YesButtonGrid;
};

struct TWelcomeStyle {
    int BackgroundColor = 0;
    TFontJSON CheckboxFont;
    TFontJSON LabelFont;
    int Height = 0;
    int LeftOffset = 0;
    int LineSpacing = 0;
};

// What both kinds of page have.
struct TPageStyle {
    int BackgroundTop = 0;
    int BackgroundBottom = 0;
    int BulletSpacing = 0;
    TFontJSON TagFont;
    TFontJSON TitleFont;
    TFontJSON ChoiceFont;
    TImageJSON TagImages;
    TNineGrid TagGrid;
    TImageJSON BulletMarkImages;
    TPosJSON TagPos;
    TPosJSON ImagePos;
    TPosJSON IconPos;
    TPosJSON TitlePos;
    TPosJSON BulletPos;
    TPosJSON BulletMarkPos;
    TPosJSON YesPos;
    TPosJSON NoPos;
    TPosJSON NextPos;
};

struct TComboStyle : TPageStyle {
    TFontJSON BulletFont;
    TFontJSON LegalFont;
    TImageJSON PanelImages;
    TNineGrid PanelGrid;
    TImageJSON ProductCheckImages;
    TImageJSON ProductUncheckImages;
    TPosJSON LeftPanelPos;
    TPosJSON RightPanelPos;
    TPosJSON LegalPos;
};

struct TSingleStyle : TPageStyle {
    TFontJSON SubtitleFont;
    TFontJSON Bullet1Font;
    TFontJSON Bullet2Font;
    TImageJSON TagExImages;
    TNineGrid TagExGrid;
    TPosJSON TagExPos;
    TPosJSON SubtitlePos;
};

struct TOfferStyles {
    TCommonStyle Common;
    TWelcomeStyle Welcome;
    TComboStyle Combo;
    TSingleStyle Single;
};

// Makes a picture of a PNG file, or throws.
using TPictureDecoder = std::function<TOfferPicture(TByteView)>;

// From Base64 of JSON; nothing when that is not about display settings. Throws when it is damaged or incomplete.
std::optional<TOfferStyles> DecodeOfferStyles(std::wstring_view text, const TPictureDecoder& decodePicture);

} // namespace vexo

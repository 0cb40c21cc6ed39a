#pragma once

// Puts the styles and texts of the offer package on controls.

#include "offers/display/offer_styles.h"
#include "offers/display/offer_texts.h"
#include "skin/controls/image_button.h"
#include "skin/html/html_label.h"

namespace vexo {

constexpr TColor StyleColor(int number) {
    return ToColor(static_cast<COLORREF>(number));
}

// Where something of the inner size starts when it is centred in the outer one.
constexpr int Centered(int outer, int inner) {
    return (outer - inner) / 2;
}

void MoveTo(TControl& control, int left, int top);
void MoveTo(TControl& control, const TPosJSON& position);

void ApplyFont(TControl& control, const TFontJSON& font);
// Also gives the label a link item for each of the two links that a text can have.
void ApplyFontWithLinks(TRdHtmLabel& label, const TFontJSON& font);

void ApplyFace(TRdImageButton& button, const TImageJSON& images, const TNineGrid& grid);
// The button takes the size of the checked picture.
void ApplyCheckBox(TRdImageButton& box, const TImageJSON& checked, const TImageJSON& unchecked);

// A click on a link then opens its address. Needs ApplyFontWithLinks first.
void ShowLinkedText(TRdHtmLabel& label, const TLinkedText& text);
// Makes the label as wide as its text, within the limit.
void FitToText(TRdHtmLabel& label, int maxWidth);

} // namespace vexo

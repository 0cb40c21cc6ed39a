#pragma once

#include "base/text.h"
#include "installer/frames/offer_frame.h"
#include "offers/display/offer_styles.h"

#include <string_view>

namespace vexo {

enum class TBulletWrap { Never, WhileThereIsRoom };

// Adds up to six bullet points, each a mark and a text, to a panel of the frame, which owns them. They are named
// img_Right1 and rdhtmlbl_Des1, and so on, with the suffix.
void AddBulletList(TOfferFrame& frame, TWinControl& panel, std::wstring_view suffix, const TTexts& texts,
                   const TPageStyle& style, const TFontJSON& font, TBulletWrap wrap);

} // namespace vexo

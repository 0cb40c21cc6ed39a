#pragma once

// What one product says of itself in one language, in each of the three places where it can be offered.

#include "base/text.h"
#include "offers/display/offer_picture.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// Markup whose first two "<a>" tags have had their addresses cut out.
struct TLinkedText {
    std::wstring Text;
    // As the markup had them, with any quotes. They come from outside: see WebAddressOf.
    std::array<std::wstring, 2> Links;
};

struct TBaseJSONData {
    std::wstring Code; // the product's section
    std::wstring Language;
    std::wstring Label;
    std::wstring BrandLabel;
    TLinkedText Legal;
    TLinkedText Checkbox;
    std::wstring NoText;

    // Takes what this item lacks.
    void FillFrom(const TBaseJSONData& english);
};

struct TWelcomeLan : TBaseJSONData {
    // Stands in for the legal text when two products are offered. It keeps its addresses.
    std::wstring LegalEx;

    bool IsValid() const { return !Checkbox.Text.empty(); }
    void FillFrom(const TWelcomeLan& english);
};

struct TBaseImageJSONData : TBaseJSONData {
    std::wstring Title;
    TTexts Bullets;
    std::wstring YesButton;
    std::wstring NoButton;
    std::wstring ImageUrl;
    std::wstring IconUrl;
    TOfferPicture Image;
    TOfferPicture Icon;
    bool PicturesLoaded = false;

    bool IsValid() const { return Image && Icon; }
    // Texts and addresses only.
    void FillFrom(const TBaseImageJSONData& english);
};

struct TComboLan : TBaseImageJSONData {};

struct TSingleLan : TBaseImageJSONData {
    std::wstring Subtitle;

    void FillFrom(const TSingleLan& english);
};

struct TShowContent {
    std::vector<TWelcomeLan> Welcome;
    std::vector<TComboLan> Combo;
    std::vector<TSingleLan> Single;
};

// From Base64 of JSON. Throws EJsonError.
TShowContent DecodeShowContent(std::wstring_view content);

TLinkedText CutLinks(std::wstring_view markup);
// A link without its quotes, or empty unless it is http or https: the elevated shell would run anything else.
std::wstring WebAddressOf(std::wstring_view link);

} // namespace vexo

#include "offers/display/offer_texts.h"

#include "offers/display/offer_json.h"

#include <algorithm>

namespace vexo {
namespace {

void Fill(std::wstring& text, const std::wstring& english) {
    if (text.empty())
        text = english;
}

void Fill(TLinkedText& text, const TLinkedText& english) {
    Fill(text.Text, english.Text);
    for (std::size_t i = 0; i < text.Links.size(); ++i)
        Fill(text.Links.at(i), english.Links.at(i));
}

bool IsBulletField(std::wstring_view field) {
    constexpr std::wstring_view kStem = L"bullet";
    return field.size() == kStem.size() + 1 && field.starts_with(kStem) && field.back() >= L'1' && field.back() <= L'6';
}

// Each kind of item takes the fields that it knows, and leaves the others to its base.
void TakeText(TBaseJSONData& item, std::wstring_view field, const std::wstring& text) {
    if (field == L"label")
        item.Label = text;
    else if (field == L"label_vexo")
        item.BrandLabel = text;
    else if (field == L"checkbox" || field == L"checkbox_yes")
        item.Checkbox = CutLinks(text);
    else if (field == L"legal")
        item.Legal = CutLinks(text);
    else if (field == L"checkbox_no")
        item.NoText = text;
}

void TakeText(TWelcomeLan& item, std::wstring_view field, const std::wstring& text) {
    if (field == L"legal_ex")
        item.LegalEx = text;
    else
        TakeText(static_cast<TBaseJSONData&>(item), field, text);
}

void TakeText(TBaseImageJSONData& item, std::wstring_view field, const std::wstring& text) {
    if (field == L"title")
        item.Title = text;
    else if (field == L"btn_yes")
        item.YesButton = text;
    else if (field == L"btn_no")
        item.NoButton = text;
    else if (IsBulletField(field) && !text.empty())
        item.Bullets.push_back(text);
    else
        TakeText(static_cast<TBaseJSONData&>(item), field, text);
}

void TakeText(TSingleLan& item, std::wstring_view field, const std::wstring& text) {
    if (field == L"subtitle")
        item.Subtitle = text;
    else
        TakeText(static_cast<TBaseImageJSONData&>(item), field, text);
}

void TakeUrl(TBaseJSONData& /*item*/, std::wstring_view /*field*/, const std::wstring& /*url*/) {}

void TakeUrl(TBaseImageJSONData& item, std::wstring_view field, const std::wstring& url) {
    if (field == L"image")
        item.ImageUrl = url;
    else if (field == L"icon")
        item.IconUrl = url;
}

template <typename TItem>
std::vector<TItem> ReadItems(const TJsonValue& location, const std::wstring& code) {
    std::vector<TItem> items;
    for (const TJsonValue& language : location.Members()) {
        if (!language.IsArray())
            continue;
        TItem& item = items.emplace_back();
        item.Code = code;
        item.Language = language.Name();
        for (const TJsonValue& entry : language.Elements()) {
            const std::wstring& field = entry[L"field_code"].Text();
            if (const TJsonValue& text = entry[L"text"]; text.IsString())
                TakeText(item, field, text.Text());
            if (const TJsonValue& url = entry[L"url"]; url.IsString())
                TakeUrl(item, field, url.Text());
        }
    }
    return items;
}

} // namespace

void TBaseJSONData::FillFrom(const TBaseJSONData& english) {
    Fill(Label, english.Label);
    Fill(BrandLabel, english.BrandLabel);
    Fill(Legal, english.Legal);
    Fill(Checkbox, english.Checkbox);
    Fill(NoText, english.NoText);
}

void TWelcomeLan::FillFrom(const TWelcomeLan& english) {
    TBaseJSONData::FillFrom(english);
    Fill(LegalEx, english.LegalEx);
}

void TBaseImageJSONData::FillFrom(const TBaseImageJSONData& english) {
    TBaseJSONData::FillFrom(english);
    Fill(Title, english.Title);
    Fill(YesButton, english.YesButton);
    Fill(NoButton, english.NoButton);
    Fill(ImageUrl, english.ImageUrl);
    Fill(IconUrl, english.IconUrl);
    while (Bullets.size() < english.Bullets.size())
        Bullets.push_back(english.Bullets[Bullets.size()]);
}

void TSingleLan::FillFrom(const TSingleLan& english) {
    TBaseImageJSONData::FillFrom(english);
    Fill(Subtitle, english.Subtitle);
}

TShowContent DecodeShowContent(std::wstring_view content) {
    const TJsonValue root = DecodeOfferJson(content);
    const std::wstring& code = root[L"key_word"].RequireText();
    return {ReadItems<TWelcomeLan>(root[L"location_welcome"], code),
            ReadItems<TComboLan>(root[L"location_combination"], code),
            ReadItems<TSingleLan>(root[L"location_after_welcome"], code)};
}

TLinkedText CutLinks(std::wstring_view markup) {
    constexpr std::wstring_view kAnchor = L"<a href=";
    TLinkedText cut{std::wstring(markup)};
    for (std::wstring& link : cut.Links) {
        while (link.empty() && ContainsText(markup, kAnchor)) {
            markup.remove_prefix(FindText(markup, kAnchor) + kAnchor.size());
            link = markup.substr(0, markup.find(L'>'));
        }
        const std::wstring attribute = L" href=" + link;
        if (const std::size_t start = cut.Text.find(attribute); start != std::wstring::npos)
            cut.Text.erase(start, attribute.size());
    }
    return cut;
}

std::wstring WebAddressOf(std::wstring_view link) {
    std::wstring address = Trim(link);
    if (address.size() > 1 && (address.front() == L'"' || address.front() == L'\'') &&
        address.back() == address.front())
        address = address.substr(1, address.size() - 2);
    // The address ends up on a browser's command line, where a quote or a blank could start another argument.
    const bool plain = std::ranges::none_of(address, [](wchar_t c) { return c < L' ' || c == L'"'; });
    const bool web = StartsWithText(address, L"http://") || StartsWithText(address, L"https://");
    return plain && web ? ReplaceAll(address, L" ", L"%20") : L"";
}

} // namespace vexo

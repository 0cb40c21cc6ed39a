#include "offers/display/display_model.h"

#include "base/debug.h"
#include "base/exception.h"
#include "base/format.h"
#include "base/main_thread.h"
#include "base/stream.h"
#include "base/thread.h"
#include "engine/routing/anti_ban.h"
#include "engine/routing/http_request.h"
#include "imaging/png/png_image.h"

#include <algorithm>
#include <concepts>
#include <utility>

namespace vexo {
namespace {

constexpr std::wstring_view kEnglish = L"English";

TOfferPicture DecodePicture(TByteView file) {
    TMemoryStream stream(file);
    auto picture = std::make_shared<TPngImage>();
    picture->LoadFromStream(stream);
    // Pixels are decoded on first use. Damage must show now, rather than while a page is painted.
    picture->Pixels();
    return picture->Empty() ? nullptr : picture;
}

TOfferPicture FetchPicture(const std::wstring& url) {
    if (url.empty())
        return nullptr;
    TMemoryStream file;
    TOfferPicture picture;
    const THttpResult result = HttpCliGet(url, file, kRequestTimeOut);
    if (!result.Succeeded() || !Guarded([&] { picture = DecodePicture(file.Bytes()); }))
        DebugOutput(Format(L"No offer picture from %s: %d %s", url, result.Response.Status, result.ErrorText));
    return picture;
}

// The item is only ever touched on the main thread.
void FetchInBackground(const std::wstring& url, std::weak_ptr<TOfferPicture> target) {
    RunInBackground([url, target = std::move(target)] {
        TMainThread::Post([picture = FetchPicture(url), target] {
            if (const std::shared_ptr<TOfferPicture> place = target.lock(); place && picture)
                *place = picture;
        });
    });
}

template <typename TItem>
void Append(std::vector<std::shared_ptr<TItem>>& items, std::vector<TItem>& more) {
    for (TItem& item : more)
        items.push_back(std::make_shared<TItem>(std::move(item)));
}

} // namespace

bool TInstallJSONHelper::Parse(std::wstring_view style) {
    const std::optional<TOfferStyles> styles = DecodeOfferStyles(style, DecodePicture);
    if (styles)
        FStyles = *styles;
    return styles.has_value();
}

bool TInstallJSONHelper::ParseShowContent(std::wstring_view content) {
    return Guarded([&] {
        TShowContent items = DecodeShowContent(content);
        Append(FWelcomeItems, items.Welcome);
        Append(FComboItems, items.Combo);
        Append(FSingleItems, items.Single);
    });
}

template <typename TItem>
const TItem* TInstallJSONHelper::Find(const TItems<TItem>& items, std::wstring_view code, std::wstring_view language) {
    const TItem* english = SameText(language, kEnglish) ? nullptr : Find(items, code, kEnglish);
    const auto found = std::ranges::find_if(items, [&](const std::shared_ptr<TItem>& item) {
        return SameText(item->Code, code) && SameText(item->Language, language);
    });
    if (found == items.end())
        return english;
    if (english)
        (*found)->FillFrom(*english);
    if constexpr (std::derived_from<TItem, TBaseImageJSONData>) {
        if (english)
            BorrowPictures(**found, *english);
        EnsurePictures(*found);
    }
    return found->get();
}

const TWelcomeLan* TInstallJSONHelper::FindWelcomeLan(std::wstring_view code, std::wstring_view language) {
    return Find(FWelcomeItems, code, language);
}

const TComboLan* TInstallJSONHelper::FindComboLan(std::wstring_view code, std::wstring_view language) {
    return Find(FComboItems, code, language);
}

const TSingleLan* TInstallJSONHelper::FindSingleLan(std::wstring_view code, std::wstring_view language) {
    return Find(FSingleItems, code, language);
}

void TInstallJSONHelper::BorrowPictures(TBaseImageJSONData& item, const TBaseImageJSONData& english) const {
    const bool same = SameText(item.ImageUrl, english.ImageUrl) && SameText(item.IconUrl, english.IconUrl);
    if (item.PicturesLoaded || (!same && !FPackageReady))
        return;
    item.PicturesLoaded = same;
    if (!item.Image)
        item.Image = english.Image;
    if (!item.Icon)
        item.Icon = english.Icon;
}

void TInstallJSONHelper::EnsurePictures(const std::shared_ptr<TBaseImageJSONData>& item) const {
    if (item->PicturesLoaded)
        return;
    if (FPackageReady) {
        FetchInBackground(item->ImageUrl, std::shared_ptr<TOfferPicture>(item, &item->Image));
        FetchInBackground(item->IconUrl, std::shared_ptr<TOfferPicture>(item, &item->Icon));
        return;
    }
    item->Image = FetchPicture(item->ImageUrl);
    item->Icon = FetchPicture(item->IconUrl);
    item->PicturesLoaded = true;
}

} // namespace vexo

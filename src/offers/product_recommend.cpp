#include "offers/product_recommend.h"

#include "base/debug.h"
#include "base/exception.h"
#include "base/main_thread.h"
#include "base/message_pump.h"
#include "base/thread.h"
#include "engine/system/shell_open.h"
#include "offers/code_lists.h"
#include "offers/eligibility/promotion_ini.h"
#include "offers/hand_over.h"
#include "offers/offer_package.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace vexo {
namespace {

using TEngineLink = std::weak_ptr<TProductRecommend*>;

// From any thread. The action is dropped when the engine is gone by then.
void PostToEngine(TEngineLink link, std::function<void(TProductRecommend&)> action) {
    TMainThread::Post([link = std::move(link), action = std::move(action)] {
        if (const auto engine = link.lock())
            action(**engine);
    });
}

template <typename TItem>
void ReplaceIfFound(const TItem*& texts, const TItem* found) {
    if (found)
        texts = found;
}

} // namespace

TProductRecommend::TProductRecommend(std::wstring_view productCode, std::wstring_view language,
                                     std::wstring_view installerVersion, const TSettings& settings,
                                     std::wstring_view temporaryPath)
    : FContext{std::wstring(productCode), std::wstring(language), Trim(installerVersion), settings,
               std::wstring(temporaryPath)},
      FPackage(std::make_shared<TOfferPackage>()) {}

TProductRecommend::~TProductRecommend() = default;

void TProductRecommend::DownloadOfferPackage(std::wstring_view address, std::chrono::milliseconds timeOut) {
    // On a thread of its own, no slow server on the way can hold the window beyond the time-out.
    RunInBackground([address = std::wstring(address), context = FContext, link = TEngineLink(FSelf)] {
        std::shared_ptr<TOfferPackage> package;
        Guarded([&] { package = LoadOfferPackage(address, context); });
        PostToEngine(link, [package = std::move(package)](TProductRecommend& engine) { engine.Adopt(package); });
    });
    FFetching = true;
    PumpUntil([this] { return !FFetching; }, timeOut);
}

void TProductRecommend::Adopt(std::shared_ptr<TOfferPackage> package) {
    FFetching = false;
    if (!package)
        return;
    FPackage = std::move(package);
    // A copy, for SetLanguage overwrites the context's language, into which a view would point.
    if (FPackage->Language != FContext.Language)
        SetLanguage(std::wstring(FContext.Language));
}

void TProductRecommend::SetLanguage(std::wstring_view language) {
    FContext.Language = language;
    TInstallJSONHelper& model = FPackage->Model;
    for (TWelcomeRec& offer : FPackage->Offers.Welcome)
        ReplaceIfFound(offer.Texts, model.FindWelcomeLan(offer.Section, language));
    for (TInstallingRec& page : FPackage->Offers.Pages) {
        if (page.Single && page.Single->Texts)
            ReplaceIfFound(page.Single->Texts, model.FindSingleLan(page.Single->Section, language));
        if (page.Left && page.Right) {
            ReplaceIfFound(page.Left->Texts, model.FindComboLan(page.Left->Section, language));
            ReplaceIfFound(page.Right->Texts, model.FindComboLan(page.Right->Section, language));
        }
    }
}

const TOfferStyles& TProductRecommend::Styles() const {
    return FPackage->Model.Styles();
}

const std::wstring& TProductRecommend::LabelOf(const TBaseJSONData& texts) const {
    // Not IsOwnBrand: QJV is one of our own brands, yet its installer shows the plain label.
    constexpr std::wstring_view kBrandLabelProducts = L"Vexo;KVR;WPJ;XRG;YLQ;GQZ";
    return IsCodeInList(FContext.ProductCode, kBrandLabelProducts) ? texts.BrandLabel : texts.Label;
}

bool TProductRecommend::HasWelcome() const {
    return !FPackage->Offers.Welcome.empty();
}

std::span<TWelcomeRec> TProductRecommend::WelcomeOffers() {
    return FPackage->Offers.Welcome;
}

void TProductRecommend::ShowWelcome(TWelcomeRec& offer) {
    offer.Shown = true;
    RecordAsOffered(offer);
}

bool TProductRecommend::HasInstalling() const {
    return !FPackage->Offers.Pages.empty();
}

const TInstallingRec* TProductRecommend::NextInstallingRec() {
    while (const TInstallingRec* page = GetInstallingRec(FNextPage)) {
        ++FNextPage;
        if (!page->Single || page->Single->Texts)
            return page;
    }
    return nullptr;
}

TInstallingRec* TProductRecommend::GetInstallingRec(std::size_t index) {
    std::vector<TInstallingRec>& pages = FPackage->Offers.Pages;
    return index < pages.size() ? &pages[index] : nullptr;
}

void TProductRecommend::ShowInstalling(const TInstallingRec& page) {
    FCurrentPage = &page;
    for (const TOfferRec& offer : page.Products())
        RecordAsOffered(offer);
}

void TProductRecommend::RecordAsOffered(const TOfferRec& offer) const {
    SaveRecommendedVersion(offer.Version, offer.Section, FContext.ProductCode);
}

void TProductRecommend::PostWelcomeStat(bool terminate) {
    std::vector<TOfferRec> shown;
    std::ranges::copy_if(FPackage->Offers.Welcome, std::back_inserter(shown), &TWelcomeRec::Shown);
    Report(FPackage->Statistics.WelcomePrefix, shown, terminate);
}

void TProductRecommend::PostInstallingStat(bool terminate) {
    Report(FPackage->Statistics.PagePrefix, FCurrentPage ? FCurrentPage->Products() : std::vector<TOfferRec>(),
           terminate);
}

void TProductRecommend::Report(std::wstring_view application, std::span<const TOfferRec> shown, bool terminate) {
    for (const TOfferRec& offer : shown) {
        if (offer.Install && !terminate)
            FInstallSectionArgs += QuotedArgument(offer.InstallSection);
    }
    const auto done = [link = TEngineLink(FSelf), terminate] {
        if (terminate)
            PostToEngine(link, [](const TProductRecommend& engine) { engine.OnTerminate(); });
    };
    const auto post = [&] {
        const std::wstring text = BuildStatText(application, FContext.Language, shown, terminate);
        DebugOutput(L"Offer statistics: " + text);
        // The installer waits for this one, but only so long.
        std::optional<std::chrono::steady_clock::time_point> deadline;
        if (terminate)
            deadline = std::chrono::steady_clock::now() + kLongestStatisticsPost;
        PostStatText(text, FPackage->Statistics, FContext, deadline, done);
    };
    if (shown.empty() || !Guarded(post))
        done();
}

std::wstring TProductRecommend::GetDownloaderArgs() const {
    return FPackage->DownloaderArgs;
}

void OpenOfferLink(std::wstring_view link) {
    if (const std::wstring address = WebAddressOf(link); !address.empty())
        ShellExecuteOpen(address);
}

} // namespace vexo

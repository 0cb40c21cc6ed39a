#pragma once

#include "base/event.h"
#include "base/scope.h"
#include "engine/routing/anti_ban.h"
#include "offers/display/offer_styles.h"
#include "offers/offer_context.h"
#include "offers/offer_records.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

struct TOfferPackage;

// How long a post may keep a cancelled installer alive: time for a silent primary host and then a backup host, for the
// token and for the record. The post gives up by then, and the owner ends the process then, with or without
// OnTerminate.
inline constexpr std::chrono::seconds kLongestStatisticsPost = 2 * kRequestTimeOut + std::chrono::seconds(5);

// The offer engine: fetches the offer package, hands its offers to the frames, reports the answers and collects what
// was accepted. The main form owns it, on the main thread. All network work happens on other threads.
class TProductRecommend : TPinned {
public:
    TProductRecommend(std::wstring_view productCode, std::wstring_view language, std::wstring_view installerVersion,
                      const TSettings& settings, std::wstring_view temporaryPath);
    ~TProductRecommend();

    // Once a run. Handles messages until the offers are built, there are none to be had, or the time is up; a late
    // package still brings its offers.
    void DownloadOfferPackage(std::wstring_view address, std::chrono::milliseconds timeOut);
    bool IsFetching() const { return FFetching; }

    // A record keeps its texts when it has none in the new language.
    void SetLanguage(std::wstring_view language);
    const TOfferStyles& Styles() const;
    // The heading of an offer: its brand label or its plain one, by who makes the offer.
    const std::wstring& LabelOf(const TBaseJSONData& texts) const;

    bool HasWelcome() const;
    // The one or two offers for the welcome frame, as it is built.
    std::span<TWelcomeRec> WelcomeOffers();
    // The frame has this offer on screen. Only from now on does it count as shown: its version is recorded, and
    // PostWelcomeStat reports it.
    void ShowWelcome(TWelcomeRec& offer);

    bool HasInstalling() const;
    // Each page once, then null. A page without texts is passed over.
    const TInstallingRec* NextInstallingRec();
    TInstallingRec* GetInstallingRec(std::size_t index);
    // A frame has the page on screen. From now on its versions are recorded as offered, and it is the page that
    // PostInstallingStat reports.
    void ShowInstalling(const TInstallingRec& page);

    // These report the welcome block, or the page last handed out, and return at once. With `terminate` nothing is
    // accepted, and OnTerminate follows.
    void PostWelcomeStat(bool terminate);
    void PostInstallingStat(bool terminate);

    // The two ends of the command line of the maker's downloader.
    std::wstring GetDownloaderArgs() const;
    const std::wstring& InstallSectionArgs() const { return FInstallSectionArgs; }

    // A post with `terminate` has ended, however it went, or there was nothing to post. Fires from the message loop.
    TEvent<> OnTerminate;

private:
    void Adopt(std::shared_ptr<TOfferPackage> package);
    void RecordAsOffered(const TOfferRec& offer) const;
    void Report(std::wstring_view application, std::span<const TOfferRec> shown, bool terminate);

    TOfferContext FContext;
    // Empty until a package has come, and never null.
    std::shared_ptr<TOfferPackage> FPackage;
    bool FFetching = false;
    std::size_t FNextPage = 0;
    const TInstallingRec* FCurrentPage = nullptr;
    std::wstring FInstallSectionArgs;
    // Other threads hold this weakly, to learn on the main thread whether the engine is still there.
    std::shared_ptr<TProductRecommend*> FSelf = std::make_shared<TProductRecommend*>(this);
};

// Opens a link of an offer's texts, if it is a web address.
void OpenOfferLink(std::wstring_view link);

} // namespace vexo

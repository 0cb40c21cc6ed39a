#include "offers/offer_package.h"

#include "base/exception.h"
#include "engine/digest/md5.h"
#include "engine/ini/ini_text.h"
#include "offers/eligibility/eligibility.h"
#include "offers/offer_building.h"
#include "offers/package_fetch.h"

namespace vexo {
namespace {

// Only one product's packages carry a checksum.
bool IsIntact(const TIniText& ini, std::wstring_view productCode) {
    return !SameText(productCode, L"HNZ") || SameText(IniTextMD5(ini), ini.ReadString(L"Main", L"MD5"));
}

TOffers ChooseOffers(const TIniText& ini, TInstallJSONHelper& model, const TOfferContext& context) {
    const TIniText versionList(FetchVersionList(context));
    const TComputer computer = TComputer::Describe();
    return BuildOffers(ini, model, context.Language, [&](const std::wstring& section) {
        return IsNeedRecommend(ReadRecBaseInfo(ini, versionList, section), context, computer);
    });
}

} // namespace

std::shared_ptr<TOfferPackage> LoadOfferPackage(const std::wstring& address, const TOfferContext& context) {
    const std::optional<TFetchedPackage> fetched = FetchOfferPackage(address, context);
    if (!fetched)
        throw Exception(L"No host has the offer package");
    const TIniText ini(fetched->OfferIni);
    const std::wstring configurationUrl = ini.ReadString(L"Download", L"Inst_url");
    if (!IsIntact(ini, context.ProductCode) || !CanBeQuoted(configurationUrl))
        throw Exception(L"The offer package is damaged");

    auto package = std::make_shared<TOfferPackage>();
    package->Language = context.Language;
    package->Statistics = ReadStatisticsSetup(ini, context);
    package->DownloaderArgs = BuildDownloaderArgs(configurationUrl, fetched->Route);
    package->Model.Parse(ini.ReadString(L"Order", L"Shw_Style"));
    package->Offers = ChooseOffers(ini, package->Model, context);
    package->Model.SetPackageReady();
    return package;
}

std::wstring IniTextMD5(TIniText ini) {
    ini.EraseSection(L"Main");
    return MD5Utf8StringHex(ini.Text());
}

} // namespace vexo

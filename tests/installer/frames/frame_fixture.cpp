#include "installer/frames/frame_fixture.h"

#include "base/exception.h"
#include "engine/routing/country.h"
#include "engine/system/registry.h"
#include "offers/eligibility/promotion_ini.h"
#include "support/base_aids.h"

namespace vexo {
namespace {

const std::wstring kCaughtKey = LR"(Software\CaughtAddresses)";

} // namespace

TFrameTest::TFrameTest() {
    WriteCachedCountry(L"DE");
    Form.SetBounds(0, 0, 900, 600);
}

TProductRecommend& TFrameTest::LoadOffers(std::string_view changes, std::wstring_view language) {
    DeleteFileW(GetPromotionIniPath(L"KVR").c_str());
    Server.Call("publish_offers", R"({"changes": )" + std::string(changes) + "}");
    Offers.emplace(L"KVR", language, L"4.0.0.1", LoadSettings(), MakeScratchFolder());
    Offers->DownloadOfferPackage(Server.Url("update", "/infofiles/kvr/td/installer.zlb"), kPatience);
    if (!Offers->HasWelcome())
        throw Exception(L"The sample offers have not come");
    return *Offers;
}

void TFrameTest::CatchAddresses(const std::wstring& scheme) {
    const std::wstring command = L"reg.exe add HKCU\\" + kCaughtKey + L" /f /v " + scheme + L" /d \"%1\"";
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kCaughtKey.c_str(), scheme.c_str());
    RegDeleteTreeW(HKEY_CLASSES_ROOT, (scheme + L"\\shell").c_str());
    RegSetValueW(HKEY_CLASSES_ROOT, (scheme + LR"(\shell\open\command)").c_str(), REG_SZ, command.c_str(), 0);
}

std::wstring TFrameTest::CaughtAddress(const std::wstring& scheme) {
    return ReadRegistryString(HKEY_CURRENT_USER, kCaughtKey, scheme);
}

void TFrameTest::ClickLink(TRdHtmLabel& label, int index) {
    for (TPoint point(0, 4); point.y < label.Height(); point.y += 8) {
        for (point.x = 0; point.x < label.Width(); point.x += 8) {
            if (const auto anchor = label.GetAnchorAt(point); anchor && anchor->Index == index)
                return ClickMouse(label, point);
        }
    }
    ADD_FAILURE() << "The label shows no link " << index;
}

std::wstring TFrameTest::FollowLink(TRdHtmLabel& label, int index) {
    CatchAddresses(L"https");
    ClickLink(label, index);
    EXPECT_TRUE(WaitFor([] { return !CaughtAddress(L"https").empty(); }));
    return CaughtAddress(L"https");
}

} // namespace vexo

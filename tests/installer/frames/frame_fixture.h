#pragma once

#include "installer/frames/offer_frame.h"
#include "skin/controls/image_button.h"
#include "skin/html/html_label.h"
#include "support/net_aids.h"
#include "support/skin_aids.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// A window of the installer's size, and an offer engine that has the sample offers from the local server.
class TFrameTest : public TSkinTest {
protected:
    TFrameTest();

    // `changes` is JSON that overrides values of the sample's offers.ini.
    TProductRecommend& LoadOffers(std::string_view changes = "{}", std::wstring_view language = L"English");
    // The engine's own styles, for a test to spoil before it builds a frame.
    TOfferStyles& Styles() { return const_cast<TOfferStyles&>(Offers->Styles()); }

    // From now on the shell notes addresses of that scheme, instead of starting a program for them.
    static void CatchAddresses(const std::wstring& scheme);
    static std::wstring CaughtAddress(const std::wstring& scheme);

    static void ClickLink(TRdHtmLabel& label, int index);
    // Clicks the link and tells which https address was opened.
    static std::wstring FollowLink(TRdHtmLabel& label, int index);
    static void ClickFirstWord(TRdHtmLabel& label) { ClickMouse(label, {4, 8}); }

    TLocalServer Server;
    std::optional<TProductRecommend> Offers;
};

} // namespace vexo

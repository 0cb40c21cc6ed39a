#include "base/base64.h"
#include "base/encoding.h"
#include "base/exception.h"
#include "base/files.h"
#include "engine/routing/country.h"
#include "offers/offer_package.h"
#include "offers/samples.h"
#include "support/base_aids.h"
#include "support/base_mutator.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

namespace vexo {
namespace {

constexpr int kRounds = 60;

std::wstring Base64Of(TByteView json) {
    return FromUtf8(EncodeBase64(json));
}

// With the CRC in its trailer made right, so that the reader goes on to look at the damage.
TBytes WithRightCrc(TBytes archive) {
    constexpr std::size_t kTrailerSize = 36;
    constexpr std::size_t kCrcOffset = 8;
    if (archive.size() < kTrailerSize)
        return archive;
    const std::size_t bodySize = archive.size() - kTrailerSize;
    const std::uint32_t crc = crc32_z(0, archive.data(), bodySize);
    std::memcpy(&archive.at(bodySize + kCrcOffset), &crc, sizeof crc);
    return archive;
}

// No sample holds an address that is fetched, since a mutated one could lead anywhere.
class PackageMutation : public testing::Test {
protected:
    PackageMutation() {
        WriteCachedCountry(L"DE");
        // Plain HTTP, as handshakes would take most of the time.
        Context.Settings.Tester.VersionListUrl = Server.PlainUrl("versions", "/list");
        Server.Put("versions", "*", AsBytes("[Product_P]\nABC_version=3.1\n"));
    }

    static TBytes Package(std::string_view rules, TByteView styles, TByteView texts) {
        const std::wstring ini =
            L"[Order]\nShw_Style=" + Base64Of(styles) + L"\n" + FromUtf8(rules) + L"\nShw_content=" + Base64Of(texts);
        return EncodeTextFile(ini);
    }

    // A package may be refused, but only with an exception of our own.
    int CountOffers(TByteView package) const {
        Server.Put("update", "/offers", package);
        try {
            const TOffers offers = LoadOfferPackage(Server.PlainUrl("update", "/offers"), Context)->Offers;
            return static_cast<int>(offers.Welcome.size() + offers.Pages.size());
        } catch (const Exception&) {
            return 0;
        }
    }

    static constexpr std::string_view kRules = R"(W_order=DEF;ABC
Aw_order=ABC;DEF
Shw_next=1
Shw_next_deep=3
[Download]
Inst_url=U
[Stat]
Stat_New_url=S
[DEF]
Inst_section=get DEF
Shw_combination=0
Chk_lcid=2
Chk_lcid_list=1049;1058
Chk_reg0=HKEY_LOCAL_MACHINE;SOFTWARE\Vexo PDF;Version
[ABC]
Inst_section=get ABC
Version=2.0
Comparadight=2
Chk_ver_min=1.0
Chk_ver_max=9.9
Chk_ver_notshow=3.1;3.2
Chk_reg_unver=HKEY_LOCAL_MACHINE;SOFTWARE\Microsoft\Windows NT\CurrentVersion;CurrentMajorVersion)";

    TLocalServer Server;
    TOfferContext Context = SampleContext();
    const TBytes Styles = LoadFile(SourcePath(L"tests/fuzz/cases/offer_json/styles.json"));
    const TBytes Texts = ToBytes(AsBytes(R"({"key_word": "ABC", "location_welcome": {"English": [
        {"field_code": "checkbox", "text": "Install <a href='https://www.vexo.localhost'>ABC</a>"}]}})"));
};

TEST_F(PackageMutation, DamagedRulesStylesAndTextsCostOffersAndNothingElse) {
    ASSERT_EQ(CountOffers(Package(kRules, Styles, Texts)), 2);
    TMutator ini(L"ini");
    TMutator json(L"offer_json");
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const TBytes package = round % 3 == 0   ? Package(AsChars(ini.Mutated(AsBytes(kRules))), Styles, Texts)
                               : round % 3 == 1 ? Package(kRules, json.Mutated(Styles), Texts)
                                                : Package(kRules, Styles, json.Mutated(Texts));
        ASSERT_LE(CountOffers(package), 2);
    }
}

TEST_F(PackageMutation, DamagedArchivesAreSurvived) {
    TMutator mutator(L"archive");
    for (int round = 0; round < kRounds / 2; ++round)
        ASSERT_EQ(CountOffers(WithRightCrc(mutator.Next())), 0) << round;
}

} // namespace
} // namespace vexo

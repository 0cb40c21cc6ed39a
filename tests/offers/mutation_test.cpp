#include "base/base64.h"
#include "base/encoding.h"
#include "base/exception.h"
#include "base/file_stream.h"
#include "base/files.h"
#include "engine/archive/package_archive.h"
#include "engine/archive/zip_decompression.h"
#include "engine/ini/ini_text.h"
#include "engine/routing/country.h"
#include "offers/eligibility/eligibility.h"
#include "offers/offer_building.h"
#include "offers/offer_package.h"
#include "offers/samples.h"
#include "support/base_aids.h"
#include "support/base_mutator.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <functional>

namespace vexo {
namespace {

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
constexpr std::string_view kRules = R"(W_order=DEF;ABC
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

constexpr std::string_view kTexts = R"({"key_word": "ABC", "location_welcome": {"English": [
    {"field_code": "checkbox", "text": "Install <a href='https://www.vexo.localhost'>ABC</a>"}]}})";

// A package may be refused, but only with an exception of our own.
class PackageMutation : public testing::Test {
protected:
    // One of the rules, the styles and the texts is damaged in turn; nothing in round 0.
    std::wstring OfferIni(int round) {
        const auto sample = [&](int turn, TMutator& mutator, TByteView bytes) {
            return round > 0 && round % 3 == turn ? mutator.Mutated(bytes) : ToBytes(bytes);
        };
        return L"[Order]\nShw_Style=" + Base64Of(sample(0, JsonMutator, Styles)) + L"\n" +
               FromUtf8(AsChars(sample(1, IniMutator, AsBytes(kRules)))) + L"\nShw_content=" +
               Base64Of(sample(2, JsonMutator, AsBytes(kTexts)));
    }

    // Damaged texts cost their own product at most, and no product is offered twice.
    static void Check(int round, const std::function<TOffers()>& read) {
        std::size_t count = 0;
        try {
            const TOffers offers = read();
            count = offers.Welcome.size() + offers.Pages.size();
        } catch (const Exception&) {
        }
        EXPECT_GE(count, round == 0 ? 2U : round % 3 == 2 ? 1U : 0U) << round;
        EXPECT_LE(count, 2U) << round;
    }

    TLocalServer Server;
    const TOfferContext Context = SampleContext();
    const TBytes Styles = LoadFile(SourcePath(L"tests/fuzz/cases/offer_json/styles.json"));
    TMutator IniMutator{L"ini"};
    TMutator JsonMutator{L"offer_json"};
};

TEST_F(PackageMutation, OffersAreBuiltOfWhatIsLeft) {
    const TComputer computer = TComputer::Describe();
    const TIniText versions(L"[Product_P]\nABC_version=3.1");
    for (int round = 0; round < 450; ++round) {
        const TIniText ini(OfferIni(round));
        TInstallJSONHelper model;
        Check(round, [&] {
            model.Parse(ini.ReadString(L"Order", L"Shw_Style"));
            return BuildOffers(ini, model, Context.Language, [&](const std::wstring& section) {
                return IsNeedRecommend(ReadRecBaseInfo(ini, versions, section), Context, computer);
            });
        });
    }
}

// Few rounds, as each has its downloads.
TEST_F(PackageMutation, TheSameHoldsFromTheServer) {
    WriteCachedCountry(L"DE");
    for (int round = 0; round < 7; ++round) {
        Server.Put("update", "/offers", EncodeTextFile(OfferIni(round)));
        Check(round, [&] { return LoadOfferPackage(Server.Url("update", "/offers"), Context)->Offers; });
    }
}

// The fuzzer never sees a real file, nor a size_t of 32 bits.
TEST_F(PackageMutation, AnArchiveIsExtractedOrRefused) {
    constexpr int kRounds = 500;
    TMutator mutator(L"archive");
    const std::wstring path = Context.TemporaryPath + L"package.zlb";
    int extracted = 0;
    for (int round = 0; round < kRounds; ++round) {
        TFileStream(path, TFileMode::Create).Write(WithRightCrc(mutator.Next()));
        try {
            TMemoryStream entry;
            TZipDeCompression::ExtractToStream(path, L"installer.upt", entry, Context.Settings.PackagePassword);
            ++extracted;
        } catch (const EArchiveError&) {
        }
    }
    EXPECT_GT(extracted, 0) << "no archive got as far as its entry";
}

} // namespace
} // namespace vexo

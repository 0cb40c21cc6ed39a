#include "engine/routing/country.h"

#include "engine/system/registry.h"
#include "engine/system/settings.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>

#include <bit>

namespace vexo {
namespace {

void AgeCache(HKEY hive, double days) {
    TRegistry registry(hive);
    ASSERT_TRUE(registry.OpenKey(L"SOFTWARE\\Vexo", true));
    registry.WriteString(L"CCdtid", std::to_wstring(std::bit_cast<std::int64_t>(Now() - days)));
}

TEST(Country, ComesFromTheFirstServiceThatKnows) {
    const TLocalServer server;
    const TSettings settings = LoadSettings();
    EXPECT_EQ(GetCountryCodeByIP(settings), L"DE");
    EXPECT_EQ(server.Requests().size(), 1U);

    server.Fault(R"({"host": "geo1", "text": "{\"country\": 5}"})");
    EXPECT_EQ(GetCountryCodeByIP(settings, L"192.0.2.7"), L"DE");
    EXPECT_EQ(server.Requests("geo2").at(0).Path, "/json/192.0.2.7");

    server.Fault(R"({"host": "geo2", "text": "<html>"})");
    server.Call("set_country", R"({"code": "FR"})");
    EXPECT_EQ(GetCountryCodeByIP(settings, L"192.0.2.7"), L"");
    EXPECT_EQ(GetCountryCode(settings, false), L"FR");
    server.Fault(R"({"status": 500})");
    EXPECT_EQ(GetCountryCode(settings, false), L"");
    EXPECT_EQ(ReadCachedCountry(), L"FR");
}

TEST(Country, IsCachedInBothHivesForAWeek) {
    const TLocalServer server;
    const TSettings settings = LoadSettings();
    WriteCachedCountry(L"BY");
    EXPECT_FALSE(IsRuUaRegion(settings));
    WriteCachedCountry(L"ua");
    AgeCache(HKEY_LOCAL_MACHINE, 8);
    AgeCache(HKEY_CURRENT_USER, -6);
    EXPECT_TRUE(IsRuUaRegion(settings));
    EXPECT_TRUE(server.Requests().empty());

    AgeCache(HKEY_CURRENT_USER, -8);
    EXPECT_FALSE(IsRuUaRegion(settings));
    EXPECT_EQ(ReadRegistryString(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Vexo", L"LocalCC"), L"DE");

    const TDateTime written = EncodeDateTime({2024, 3, 1, 10, 20, 30}).value();
    EXPECT_TRUE(IsCacheFresh(written, EncodeDateTime({2024, 3, 8, 10, 20, 30, 999}).value()));
    EXPECT_FALSE(IsCacheFresh(written, EncodeDateTime({2024, 3, 8, 10, 20, 31}).value()));
}

} // namespace
} // namespace vexo

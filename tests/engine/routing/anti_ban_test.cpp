#include "engine/routing/anti_ban.h"

#include "base/file_stream.h"
#include "engine/json/json_value.h"
#include "engine/routing/country.h"
#include "engine/routing/list_cache.h"
#include "engine/routing/url_host.h"
#include "engine/system/registry.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>

#include <bit>
#include <chrono>

namespace vexo {
namespace {

using namespace std::chrono_literals;

class AntiBan : public testing::Test {
protected:
    AntiBan() {
        WriteCachedCountry(L"DE");
        DeleteFileW(CacheFile.c_str());
    }

    void AgeCache(std::int64_t days) const {
        FILETIME now{};
        GetSystemTimeAsFileTime(&now);
        const auto then = std::bit_cast<FILETIME>(std::bit_cast<std::int64_t>(now) - days * 864'000'000'000);
        ASSERT_TRUE(SetFileTime(TFileStream(CacheFile, TFileMode::ReadWrite).Handle(), nullptr, nullptr, &then));
    }

    std::string HostsAskedFor(std::string_view path) const {
        std::string hosts;
        for (const TServedRequest& request : Server.Requests("*", path))
            hosts += request.Host + " ";
        return hosts;
    }

    TLocalServer Server;
    TAntiBan Routing{LoadSettings(), TBackupListProduct::Vexo};
    std::wstring CacheFile = ListCacheFolder() + ListCacheFileName(Routing.ListUrls());
};

TEST(UrlHost, IsReplacedOnlyByAHostAndOnlyInItsOwnPlace) {
    EXPECT_EQ(GetUrlHost(L"https://user@a.b:8443/c@d"), L"a.b");
    EXPECT_EQ(ReplaceUrlHost(L"https://s:8443/s?s", L"b"), L"https://b:8443/s?s");
    EXPECT_EQ(ReplaceUrlHost(L"https://s:8443/s", L"b:1"), L"https://b:1/s");
    EXPECT_EQ(ReplaceUrlHost(L"https://[::1]?q", L"b:1"), L"https://b:1?q");
    EXPECT_EQ(ReplaceUrlHost(L"no address", L"b"), L"no address");
    for (const wchar_t* text : {L"a-1.b", L"10.0.0.1:65535", L"[::1]:80"})
        EXPECT_TRUE(IsHostText(text)) << text;
    for (const wchar_t* text : {L"", L":80", L"a:", L"a:0", L"a:65536", L"a:$50", L"a/b", L"a@b", L"a\" /x", L"[a/]"})
        EXPECT_FALSE(IsHostText(text)) << text;
}

TEST(BackupList, GivesTheCountrysHostsAndThenTheDefaultOnes) {
    const TJsonValue list = TJsonValue::Parse(LR"({
        "syscfg": {"uselan": [7, " CN ", "BR"], "alias": {"at": "de", "BR": "PT"}},
        "update": {"default": ["u1", "evil/path", 3], "DE": ["de1", "de2:444"]},
        "api": {"default": ["a1"]}, "stats": {"DE": "no array", "default": ["s1"]}, "odd": []})")
                                .value();
    const auto country = [&](const TTexts& locales) {
        return ParserSyscfg(list[L"syscfg"], locales, [] { return L"AT"; });
    };
    EXPECT_EQ(country({L"BR", L"cn"}), L"CN");
    EXPECT_EQ(country({L"US", L"BR"}), L"PT");
    EXPECT_EQ(country({L"US"}), L"DE");

    EXPECT_EQ(SelectBackupHosts(list, THostKind::Update, L"", L"DE"), (TTexts{L"de1", L"de2:444", L"u1"}));
    EXPECT_EQ(SelectBackupHosts(list, THostKind::Sso, L"", L"DE"), TTexts{L"a1"});
    EXPECT_EQ(SelectBackupHosts(list, THostKind::Update, L"stats", L"DE"), TTexts{L"s1"});
    EXPECT_EQ(SelectBackupHosts(list, THostKind::Api, L"odd", L"DE"), TTexts{});
    EXPECT_EQ(ListCacheFileName(TTexts{L"a", L"b"}), L"8c27fa8a.dat");
}

TEST_F(AntiBan, ReadsTheListInEveryForm) {
    const std::wstring plain = GetBakListFileContent(Server.Url("mirror2", "/list"));
    EXPECT_TRUE(Contains(plain, L"backup1"));
    EXPECT_EQ(GetBakListFileContent(Server.Url("mirror1", "/list")), plain);
    for (const char* damaged : {"", "{", "\x1F\x8B\x08 cut", "<html>"})
        EXPECT_EQ(DecodeBackupList(AsBytes(damaged)), L"") << damaged;
}

TEST_F(AntiBan, UsesAnOldCacheOnlyWhenBothMirrorsFail) {
    const TTexts hosts{L"backup1.vexo.localhost", L"backup2.vexo.localhost"};
    EXPECT_EQ(Routing.GetBakBaseUrlList(THostKind::Update), hosts);
    Server.Call("set_backup_list", R"({"content": {"update": {"default": ["new"]}}})");
    AgeCache(6);
    EXPECT_EQ(Routing.GetBakBaseUrlList(THostKind::Update), hosts);
    EXPECT_EQ(HostsAskedFor("/list-vexo"), "mirror1 ");

    AgeCache(8);
    Server.Fault(R"({"host": "mirror*", "status": 500, "times": 3})");
    EXPECT_EQ(Routing.GetBakBaseUrlList(THostKind::Update), hosts);
    EXPECT_EQ(Routing.GetBakBaseUrlList(THostKind::Update), TTexts{L"new"});
    EXPECT_EQ(HostsAskedFor("/list-vexo"), "mirror1 mirror1 mirror2 mirror1 mirror2 ");
}

TEST_F(AntiBan, TriesEachHostUntilAReplyPasses) {
    Server.Fault(R"({"host": "stats", "text": "<html>success</html>"})");
    Server.Fault(R"({"host": "backup1", "status": 502})");
    Server.Fault(R"({"host": "backup2", "text": "SUCCESS", "times": 1})");
    EXPECT_TRUE(Routing.HttpPost(Server.Url("stats", "/a"), AsBytes("x=1"), L"stats"));
    EXPECT_EQ(HostsAskedFor("/a"), "stats backup1 backup2 ");
    EXPECT_EQ(Server.Requests("backup2").at(0).Body, "x=1");
    EXPECT_EQ(Routing.HttpGetData(Server.Url("stats", "/b"), L"stats"), L"<html>success</html>");
    EXPECT_EQ(Routing.HttpGetData(Server.Url("stats", "/b"), L"stats", IsSuccessReply), std::nullopt);
}

TEST_F(AntiBan, LooksForTheUserNoLongerThanItsDeadlineAllows) {
    for (HKEY hive : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        TRegistry registry(hive);
        ASSERT_TRUE(registry.OpenKey(L"SOFTWARE\\Vexo", true));
        registry.WriteString(L"CCdtid", L"0"); // the cached country is stale
    }
    // Each of the three services would take its whole 6 s.
    Server.Fault(R"({"host": "geo*|stats|backup*", "silent": true})");
    const auto start = std::chrono::steady_clock::now();
    Routing.SetDeadline(start + 3s);
    EXPECT_EQ(Routing.HttpGetData(Server.Url("stats", "/a"), L"stats"), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 6s);
}

TEST_F(AntiBan, NeverTriesThePrimaryHostInUkraine) {
    WriteCachedCountry(L"UA");
    TSettings settings = LoadSettings();
    settings.Tester.CountryCode = L"PL";
    settings.Tester.BackupList = LR"({"api": {"PL": ["backup3.vexo.localhost"], "UA": ["backup1.vexo.localhost"]}})";
    EXPECT_FALSE(TAntiBan(settings).HttpPost(Server.Url("stats", "/a"), AsBytes("x=1"), L""));
    EXPECT_EQ(HostsAskedFor("*"), "backup3 ");
}

} // namespace
} // namespace vexo

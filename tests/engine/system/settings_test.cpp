#include "base/files.h"
#include "engine/system/settings.h"
#include "support/base_aids.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TEST(Settings, ComeFromTheBuild) {
    const TSettings settings = LoadSettings();
    EXPECT_EQ(settings.UpdateServer, L"https://update.vexo.localhost:8443");
    EXPECT_EQ(settings.StatisticsKey.size(), 44U);
    EXPECT_EQ(settings.WebSite(L"GERMAN"), L"https://de.vexo.localhost:8443");
    EXPECT_EQ(settings.WebSite(L"Finnish"), L"https://www.vexo.localhost:8443");
}

TEST(Settings, HeedATesterOnlyWhereTheBuildAllowsIt) {
    const std::wstring folder = MakeScratchFolder();
    const auto testerOf = [&](std::wstring_view allowed, std::string_view localTest) {
        SaveFile(folder + L"tester.ini", AsBytes("[Test]\nSPT_URL=info\nKVR_URL=x\nPACKAGE_URL=package\n[Display]\n"
                                                 "Composition=0\n[AntiBan]\n"
                                                 "CountryCode=DE\nListFile=list.json\nLocalTest=" +
                                                 std::string(localTest)));
        const TTexts arguments{L"/other", L"/testsettings=" + folder + L"tester.ini"};
        return ParseSettings(L"[Testing]\nAllowTesterSettings=" + std::wstring(allowed), arguments).Tester;
    };
    SaveFile(folder + L"list.json", AsBytes("{}"));

    EXPECT_EQ(testerOf(L"0", "1"), TTesterSettings());
    TTesterSettings expected{.DownloadInfoUrl = L"info", .PackageUrl = L"package", .DesktopComposed = false};
    EXPECT_EQ(testerOf(L"1", "0"), expected);
    expected.CountryCode = L"DE";
    expected.BackupList = L"{}";
    EXPECT_EQ(testerOf(L"1", "1"), expected);
}

} // namespace
} // namespace vexo

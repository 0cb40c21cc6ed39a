#include "offers/eligibility/eligibility.h"

#include "base/files.h"
#include "base/path.h"
#include "engine/ini/ini_text.h"
#include "engine/system/registry.h"
#include "offers/eligibility/detection.h"
#include "offers/eligibility/promotion_ini.h"
#include "offers/eligibility/rule_expression.h"
#include "offers/samples.h"
#include "support/base_aids.h"
#include "support/engine_aids.h"
#include "support/net_aids.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

using TCases = std::initializer_list<std::pair<std::wstring, bool>>;

void SetValue(HKEY root, REGSAM view, const std::wstring& key, const wchar_t* name, const wchar_t* value) {
    TRegistry registry(root, KEY_ALL_ACCESS | view);
    ASSERT_TRUE(registry.OpenKey(key, true));
    registry.WriteString(name, value);
}

void AddProgram(HKEY root, REGSAM view, const wchar_t* publisher, const wchar_t* name) {
    SetValue(root, view, std::wstring(kUninstallKeys) + name, L"Publisher", publisher);
    SetValue(root, view, std::wstring(kUninstallKeys) + name, L"DisplayName", name);
}

class Eligibility : public testing::Test {
protected:
    void Expect(TCases cases) const {
        const TIniText versions(L"[Product_P]\nZQV_version=7.3");
        for (const auto& [lines, expected] : cases) {
            const TIniText ini(L"[ZQV]\n" + ReplaceAll(lines, L",", L"\n"));
            EXPECT_EQ(IsNeedRecommend(ReadRecBaseInfo(ini, versions, L"ZQV"), Context, Computer), expected) << lines;
        }
    }

    TOfferContext Context = SampleContext();
    TComputer Computer{L"100", true, 1049, 1031};
};

TEST_F(Eligibility, DependsOnTheInstallerAndOnWindows) {
    Expect({{L"", true},
            {L"Chk_ver_min=4.1", false},
            {L"Chk_ver_min=4.0.0.1", true},
            {L"Chk_ver_max=4", true},
            {L"Chk_ver_max=4.0.x.0", false},
            {L"Chk_ver_max=10", true},
            {L"Chk_ver_notshow=3.9; 4.0.0.1", false},
            {L"Chk_ver_notshow=3.9;4.0.0.2", true},
            {L"Chk_os_ver=61;100", true},
            {L"Chk_os_ver=10;110", false},
            {L"Chk_arch=1", false},
            {L"Chk_arch=0", true},
            {L"Chk_lcid=2,Chk_lcid_list=1049;1058", false},
            {L"Chk_lcid=1,Chk_lcid_list=1049;1058", true},
            {L"Chk_lcid=3,Chk_lcid_list=1033", true},
            {L"Chk_uiid=1,Chk_uiid_list=1049", false},
            {L"Chk_uiid=2,Chk_uiid_list=1049", true}});
    Computer.Is64Bit = false;
    Expect({{L"", false}, {L"Chk_arch=1", true}});

    EXPECT_EQ(GetWinVersionCode(L"Windows 8", {6, 2}), L"62");
    EXPECT_EQ(GetWinVersionCode(L"Windows 8", {6, 3}), L"63");
    EXPECT_EQ(GetWinVersionCode(L"Windows 10", {10, 0, 22000}), L"110");
    EXPECT_EQ(GetWinVersionCode(L"Windows 2003 Server", {5, 2}), L"");
}

TEST_F(Eligibility, DependsOnTheProductsOwnState) {
    Context.ProductCode = L"wpj";
    const std::wstring key = L"SOFTWARE\\Vexo Data Recovery";
    SetValue(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, key, L"Status", L"3");
    Expect({{L"", true}});
    TRegistry registry(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKey(key, true));
    registry.WriteInteger(L"Status", 3);
    Expect({{L"", false}, {L"Chk_license=1;3", true}});
}

TEST_F(Eligibility, NeedsANewerVersionThanWasOfferedOrIsInstalled) {
    SaveRecommendedVersion(L"6.1", L"ZQV", L"KVR");
    SaveRecommendedVersion(L"9", L"ZQV", L"GQZ");
    Expect({{L"Version=6.2", false},
            {L"Version=6.2,Comparadight=2", true},
            {L"Version=6.1,Comparadight=2147483647", false},
            {L"Version=7", true},
            {L"Version=", true}});

    SetValue(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, L"SOFTWARE\\Versions", L"Old", L"7.1");
    SetValue(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, L"SOFTWARE\\Versions", L"Native", L"9");
    const std::wstring value = L"Chk_reg_unver=hkey_local_machine;SOFTWARE\\Versions;";
    Expect({{value + L"Old", false},
            {value + L"Old,Comparadight=2", true},
            {value + L"Old;extra", true},
            {value + L"Native", true},
            {L"Chk_reg_unver=HKLM;SOFTWARE\\Versions;Old", true}});
}

TEST_F(Eligibility, FindsInstalledProductsInBothViews) {
    SetValue(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, L"SOFTWARE\\Only32", L"Path", L"");
    SetValue(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, L"SOFTWARE\\Only64", L"Path", L"");
    SetValue(HKEY_CURRENT_USER, 0, L"SOFTWARE\\Mine", L"Path", L"");
    Expect({{L"Chk_reg0=HKEY_LOCAL_MACHINE;SOFTWARE\\Only32;Path", false},
            {L"Chk_reg9=HKEY_LOCAL_MACHINE;SOFTWARE\\Only64;Path;extra", false},
            {L"Chk_reg5=HKEY_CURRENT_USER;SOFTWARE\\Mine;Path", false},
            {L"Chk_reg0=HKEY_LOCAL_MACHINE;SOFTWARE\\Only64;Other", true},
            {L"Chk_reg0=HKEY_LOCAL_MACHINE;SOFTWARE\\Only64", true},
            {L"Chk_reg0=NOWHERE;SOFTWARE\\Mine;Path", true}});
}

TEST_F(Eligibility, KeepsThisRunsRulesWhenTheirDownloadFails) {
    const TLocalServer server;
    const std::wstring rules = L"Chk_av=" + server.Url("update", "/infofiles/kvr/td/MalwareCfg.ini");
    const std::wstring missing = L"Chk_av=" + server.Url("update", "/missing");
    AddProgram(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, L"Example Labs", L"Guard");
    Expect({{missing, true}, {rules, false}, {missing, false}, {L"", true}});
}

TEST(PromotionIni, IsNeverWrittenThroughALink) {
    const std::wstring victim = MakeScratchFolder();
    MakeLink(ExtractFileDir(GetPromotionIniPath(L"ZQV")), victim);
    SaveRecommendedVersion(L"1", L"PLQ", L"ZQV");
    EXPECT_TRUE(RemoveDirectoryW(victim.c_str())) << "something was written there";
}

TEST(Detection, FindsProgramsByPublisherOrByPath) {
    AddProgram(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, L"The ACME Company", L"Acme Tool");
    AddProgram(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, L"Bolt", L"Bolt Trial");
    AddProgram(HKEY_CURRENT_USER, 0, L"", L"Cog Wheel");
    SetValue(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, L"SOFTWARE\\Acme", L"Edition", L"Pro");
    SetValue(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, L"SOFTWARE\\Acme", L"url_home", L"Pro");
    const std::wstring path = L"Reg_Path=HKEY_LOCAL_MACHINE\\SOFTWARE\\Acme,";
    for (const auto& [rules, expected] : TCases{
             {L"no INI at all", false},
             {L"[P_acme],DisplayName='acme tool' & not 'trial'", true},
             {L"[P_bolt],DisplayName='bolt' & not 'trial'", false},
             {L"[P_bolt],Missing=true,DisplayName='trial'", true},
             {L"[P_cog],DisplayName='wheel'", true},
             {L"[P_],DisplayName='tool'", false},
             {L"[P_company],DisplayName='x',[P_acme],DisplayName='tool'", false},
             {L"[P_acme],Enable=0,DisplayName='tool'", false},
             {L"[P_acme],NotUnInst=1,DisplayName='tool'", false},
             {L"[P_acme],NotUnInst=1," + path + L"Edition='pro'", true},
             {L"[Any]," + path + L"URL_home='pro'", false},
             {L"[Any],Enable=yes," + path + L"Edition='pro'", false},
             {L"[P_acme],DisplayName=(,Publisher='acme'", false},
             {L"[P_acme],DisplayName=(,[P_cog],DisplayName='cog'", true},
         })
        EXPECT_EQ(DetectionEx(ReplaceAll(rules, L",", L"\n")), expected) << rules;
}

TEST(RuleExpression, IsReadFromLeftToRight) {
    for (const auto& [expression, expected] : TCases{
             {L"'x-TOOL'", true},
             {L"''", false},
             {L"'", false},
             {L"('a' | 'x') & 'tool'", true},
             {L"'x' | 'b' & 'c'", false},
             {L"'x' | ('b' & 'c')", true},
             {L"not ('a'|('b'|'x'))", false},
             {L"'a' or not 'b' AND True", true},
             {L"'(b)&' | 0.0", false},
             {L"-2", true},
             {L"'x' | nonsense", true},
         })
        EXPECT_EQ(MatchRuleExpression(L"X-Tool", expression), expected) << expression;

    const std::wstring deep = std::wstring(100'000, L'(') + L"'x'" + std::wstring(100'000, L')');
    for (const std::wstring& expression :
         TTexts{L" ", L"()", L"('x'", L"'x')", L"'x' 'x'", L"'x' &", L"'x' & | 'x'", L"not", L"nonsense", deep})
        EXPECT_THROW(MatchRuleExpression(L"x", expression), ERuleError) << expression.substr(0, 20);
}

} // namespace
} // namespace vexo

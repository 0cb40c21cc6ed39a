#include "base/date_time.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/system/campaign_tag.h"
#include "engine/system/registry.h"
#include "support/base_aids.h"

#include <gtest/gtest.h>

#include <map>

namespace vexo {
namespace {

using TValues = std::map<std::wstring, std::wstring>;

std::wstring FileEndingIn(std::string area, std::size_t areaSize = 512) {
    area.resize(areaSize);
    const std::wstring file = MakeScratchFolder() + L"installer.exe";
    SaveFile(file, AsBytes("[||too early||]" + area));
    return file;
}

TEST(CampaignTag, IsTheTextBetweenTheMarksAtTheEndOfTheFile) {
    EXPECT_EQ(ReadAffTag(FileEndingIn(std::string(9, '\0') + "[|| \xD1\x8F ||]||]")), L"\u044F");
    for (const auto* area : {"", "[||{}", "[||]", "||][||{}||]"})
        EXPECT_EQ(ReadAffTag(FileEndingIn(area)), L"") << area;
    EXPECT_EQ(ReadAffTag(FileEndingIn("[||{}||]", 100)), L"");
    EXPECT_EQ(ReadAffTag(L"C:\\missing.exe"), L"");
}

TEST(CampaignTag, CreditsTheRightCampaign) {
    const std::string tag = R"([||{"aff":true,"aff_param":{"b":"x","a":1},"insur":" tag ","a_aid":"7"}||])";
    const auto daysAgo = [](double days) { return FormatDateTime(L"mm/dd/yyyy hh:nn:ss", Now() - days); };
    const struct {
        std::string Area;
        std::wstring Campaign;
        bool Reinstall;
        TValues Before;
        TValues After;
    } cases[]{
        {"", L"", false, {}, {{L"insur", L"other"}}},
        {"[||{broken||]", L"/insur=x", false, {}, {{L"insur", L"/insur=x"}}},
        {R"([||{"aff":"true","INSUR":"x"}||])", L"", false, {}, {{L"insur", L"other"}}},
        {tag, L"", false, {}, {{L"aff", L"1"}, {L"aff_param", L"b=x&a="}, {L"insur", L"tag"}, {L"a_aid", L"7"}}},
        {tag, L"line", false, {}, {{L"aff", L"1"}, {L"aff_param", L"b=x&a="}, {L"insur", L"line"}, {L"a_aid", L"7"}}},
        {tag, L"line", true, {}, {{L"insur", L"old"}, {L"a_aid", L"7"}}},
        {tag,
         L"",
         true,
         {{L"aff", L"1"}, {L"insur", L"first"}},
         {{L"aff", L"1"}, {L"aff_param", L"b=x&a="}, {L"insur", L"first"}, {L"a_aid", L"7"}}},
        {"", L"new", false, {{L"insur", L"first"}}, {{L"insur", L"first"}}},
        {"", L"new", false, {{L"insur", L"first"}, {L"UninstallDate", daysAgo(0.04)}}, {{L"insur", L"first"}}},
        {"", L"new", false, {{L"insur", L"first"}, {L"UninstallDate", daysAgo(2)}}, {{L"insur", L"new"}}},
    };
    for (const auto& each : cases) {
        const TCampaignKey key{.Path = Format(L"SOFTWARE\\Campaign%d", &each - cases)};
        TRegistry registry(key.Root);
        ASSERT_TRUE(registry.OpenKey(key.Path, true));
        for (const auto& [name, value] : each.Before)
            name == L"aff" ? registry.WriteBool(name, true) : registry.WriteString(name, value);

        WriteAffInfo(each.Campaign, FileEndingIn(each.Area), key, each.Reinstall);

        TValues written;
        for (const auto* name : {L"aff", L"aff_param", L"insur", L"a_aid"}) {
            if (registry.ValueExists(name))
                written[name] = registry.ReadValueAsText(name);
        }
        EXPECT_EQ(written, each.After) << key.Path;
    }
}

} // namespace
} // namespace vexo

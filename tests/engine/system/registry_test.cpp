#include "base/bytes.h"
#include "engine/system/registry.h"
#include "support/base_aids.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

constexpr auto FailureOf = ThrownText<ERegistryException>;

TEST(Registry, SeesThe32BitViewUnlessAskedForTheOther) {
    TRegistry plain(HKEY_LOCAL_MACHINE);
    TRegistry wide(HKEY_LOCAL_MACHINE, KEY_ALL_ACCESS | KEY_WOW64_64KEY);
    ASSERT_TRUE(plain.OpenKey(L"SOFTWARE\\Views", true) && wide.OpenKey(L"SOFTWARE\\Views", true));
    plain.WriteString(L"view", L"32");
    wide.WriteString(L"view", L"64");

    ASSERT_TRUE(wide.OpenKeyReadOnly(L"\\SOFTWARE\\Views"));
    EXPECT_EQ(wide.ReadString(L"view"), L"64");
    EXPECT_EQ(FailureOf([&] { wide.WriteBool(L"view", true); }), "Failed to set data for 'view'");
    ASSERT_TRUE(wide.OpenKeyReadOnly(L"\\SOFTWARE\\Wow6432Node\\Views"));
    EXPECT_EQ(wide.ReadString(L"view"), L"32");
}

TEST(Registry, NestsRelativePathsAndListsSubkeys) {
    // In the other view, Wine steps into any key that is named like the redirection node.
    TRegistry registry(HKEY_CURRENT_USER, KEY_ALL_ACCESS | KEY_WOW64_64KEY);
    for (const auto* name : {L"One", L"WOW6432Node", L" wow6432node ", L"Two"})
        ASSERT_TRUE(registry.OpenKey(L"\\Software\\Tree", true) && registry.OpenKey(name, true));
    EXPECT_FALSE(registry.OpenKey(L"Missing", false));
    EXPECT_EQ(registry.CurrentPath(), L"Software\\Tree\\Two");
    ASSERT_TRUE(registry.OpenKeyReadOnly(L"\\Software\\Tree"));
    EXPECT_EQ(registry.GetKeyNames(), (TTexts{L"One", L"Two"}));
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_EQ(registry.GetKeyNames(), TTexts());
}

TEST(Registry, ReadsEveryTypeOfValue) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(L"Software\\Values", true));
    const auto put = [](const wchar_t* name, DWORD type, const TBytes& data) {
        RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Values", name, type, data.data(), data.size());
    };
    put(L"bytes", REG_BINARY, {0x01, 0x0A, 0xFF});
    put(L"wide", REG_QWORD, {0, 0, 0, 0, 1, 0, 0, 0});
    put(L"text", REG_EXPAND_SZ, {'a', 0, 0, 0, 'b', 0});
    registry.WriteInteger(L"number", -1);

    EXPECT_EQ(registry.ReadInt64(L"number"), -1);
    EXPECT_EQ(registry.ReadInt64(L"wide"), 1LL << 32);
    EXPECT_EQ(registry.GetDataType(L"wide"), TRegDataType::Unknown);
    EXPECT_EQ(registry.GetDataType(L"text"), TRegDataType::ExpandString);
    EXPECT_EQ(registry.GetDataSize(L"missing"), std::nullopt);
    TBytes buffer(4);
    EXPECT_EQ(registry.ReadBinaryData(L"bytes", buffer), 3U);
    EXPECT_EQ(buffer, (TBytes{0x01, 0x0A, 0xFF, 0}));

    const std::array<std::wstring, 3> texts[]{
        {L"bytes", L"01,0A,FF", L"hex:01,0A,FF"},
        {L"number", L"-1", L"dword:FFFFFFFF"},
        {L"text", L"a", L"a"},
        {L"missing", L"", L""},
    };
    for (const auto& [name, plain, exported] : texts) {
        EXPECT_EQ(registry.ReadValueAsText(name), plain);
        EXPECT_EQ(registry.ReadValueAsText(name, TRegistry::TTextForm::Export), exported);
    }

    EXPECT_EQ(FailureOf([&] { registry.ReadString(L"number"); }), "Invalid data type for 'number'");
    EXPECT_EQ(FailureOf([&] { registry.ReadBinaryData(L"wide", buffer); }), "Invalid data type for 'wide'");
    EXPECT_EQ(FailureOf([&] { registry.ReadInt64(L"text"); }), "Invalid data type for 'text_type failed2'");
    EXPECT_TRUE(registry.DeleteValue(L"text"));
    EXPECT_EQ(FailureOf([&] { registry.ReadBool(L"text"); }), "Invalid data type for 'text_query Info failed2'");
}

} // namespace
} // namespace vexo

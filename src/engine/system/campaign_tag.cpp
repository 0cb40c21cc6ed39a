#include "engine/system/campaign_tag.h"

#include "base/date_time.h"
#include "base/encoding.h"
#include "base/exception.h"
#include "base/file_stream.h"
#include "base/format.h"
#include "engine/system/registry.h"

#include <nlohmann/json.hpp>
#include <oleauto.h>

namespace vexo {
namespace {

using TJson = nlohmann::ordered_json;

constexpr std::int64_t kAreaSize = 512;
constexpr std::wstring_view kStartMark = L"[||";
constexpr std::wstring_view kEndMark = L"||]";

// Runs an action on the opened key; false when the key cannot be opened or the action fails.
bool WithKey(const TCampaignKey& key, const auto& action) {
    TRegistry registry(key.Root, KEY_ALL_ACCESS | (key.Use64BitView ? KEY_WOW64_64KEY : KEY_WOW64_32KEY));
    return registry.OpenKey(key.Path, true) && Guarded([&] { action(registry); });
}

std::wstring TextOf(const TJson& value) {
    return value.is_string() ? FromUtf8(value.get_ref<const std::string&>()) : L"";
}

std::wstring ReadTextOrNothing(const TRegistry& registry, const std::wstring& name) {
    std::wstring text;
    Guarded([&] { text = registry.ReadString(name); });
    return text;
}

// The product's uninstaller writes the date as the user's locale has it.
bool UninstalledADayAgo(const TRegistry& registry) {
    std::wstring text = ReadTextOrNothing(registry, L"UninstallDate");
    TDateTime date = 0;
    return SUCCEEDED(VarDateFromStr(text.data(), LOCALE_USER_DEFAULT, 0, &date)) && Now() - date >= 1;
}

bool ReadAffFlag(const TCampaignKey& key) {
    bool set = false;
    WithKey(key, [&](const TRegistry& registry) { set = registry.ValueExists(L"aff") && registry.ReadBool(L"aff"); });
    return set;
}

bool WriteAffFlag(const TCampaignKey& key) {
    return WithKey(key, [](TRegistry& registry) { registry.WriteInteger(L"aff", 1); });
}

void WriteAffParam(const TJson& parameters, const TCampaignKey& key) {
    if (!parameters.is_object())
        return;
    TTexts pairs;
    for (const auto& member : parameters.items())
        pairs.push_back(Format(L"%s=%s", FromUtf8(member.key()), TextOf(member.value())));
    WithKey(key, [&](TRegistry& registry) { registry.WriteString(L"aff_param", Join(pairs, L"&")); });
}

void WriteTagValues(const TJson& tag, const TCampaignKey& key) {
    WithKey(key, [&](TRegistry& registry) {
        for (const auto& member : tag.items()) {
            const std::wstring name = FromUtf8(member.key());
            if (!SameText(name, L"aff") && !SameText(name, L"aff_param") && !SameText(name, L"insur"))
                registry.WriteString(name, TextOf(member.value()));
        }
    });
}

const TJson& MemberOf(const TJson& object, const char* name) {
    static const TJson missing;
    const auto found = object.find(name);
    return found != object.end() ? *found : missing;
}

} // namespace

std::wstring ReadAffArea(const std::wstring& fileName) {
    std::wstring area;
    Guarded([&] {
        TFileStream file(fileName, TFileMode::Read, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
        if (file.Size() >= kAreaSize) {
            file.SetPosition(file.Size() - kAreaSize);
            area = FromUtf8(AsChars(file.ReadToEnd()));
        }
    });
    return area;
}

std::wstring ReadAffTag(const std::wstring& fileName) {
    const std::wstring area = ReadAffArea(fileName);
    const std::size_t mark = area.find(kStartMark);
    const std::size_t end = area.find(kEndMark);
    if (mark == std::wstring::npos || end == std::wstring::npos)
        return {};
    const std::size_t start = mark + kStartMark.size();
    return end >= start ? Trim(area.substr(start, end - start)) : L"";
}

std::wstring WriteAffInfo(std::wstring_view campaign, const std::wstring& fileName, const TCampaignKey& key,
                          bool reinstall) {
    std::wstring text = ReadAffTag(fileName);
    const TJson tag = TJson::parse(ToUtf8(text), nullptr, false);
    if (!tag.is_object()) {
        WriteInsur(campaign, key, reinstall);
        return text;
    }

    // A reinstall earns an affiliate nothing, unless the first install came through one too.
    const TJson& affiliate = MemberOf(tag, "aff");
    if (affiliate.is_boolean() && affiliate.get<bool>() && (!reinstall || ReadAffFlag(key)) && WriteAffFlag(key))
        WriteAffParam(MemberOf(tag, "aff_param"), key);
    WriteInsur(campaign.empty() ? Trim(TextOf(MemberOf(tag, "insur"))) : campaign, key, reinstall);
    WriteTagValues(tag, key);
    return text;
}

void WriteInsur(std::wstring_view campaign, const TCampaignKey& key, bool reinstall) {
    DebugOutput(Format(L"WriteInsur :%s", campaign));
    DebugOutput(Format(L"Reinstall :%d", reinstall));
    WithKey(key, [&](TRegistry& registry) {
        const bool unclaimed = ReadTextOrNothing(registry, L"insur").empty();
        if (reinstall && unclaimed)
            registry.WriteString(L"insur", L"old");
        else if (!reinstall && (unclaimed || UninstalledADayAgo(registry)))
            registry.WriteString(L"insur", campaign.empty() ? L"other" : campaign);
    });
}

} // namespace vexo

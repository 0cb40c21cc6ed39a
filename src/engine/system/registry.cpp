#include "engine/system/registry.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace vexo {
namespace {

constexpr REGSAM kViewBits = KEY_WOW64_32KEY | KEY_WOW64_64KEY;

constexpr std::array<std::pair<TRegDataType, DWORD>, 4> kTypes{{
    {TRegDataType::String, REG_SZ},
    {TRegDataType::ExpandString, REG_EXPAND_SZ},
    {TRegDataType::Integer, REG_DWORD},
    {TRegDataType::Binary, REG_BINARY},
}};

struct TValueInfo {
    LSTATUS Status = ERROR_SUCCESS;
    DWORD Type = REG_NONE;
    DWORD Size = 0;

    bool Exists() const { return Status == ERROR_SUCCESS; }
    bool Empty() const { return !Exists() || Size == 0; }
    bool IsText() const { return Type == REG_SZ || Type == REG_EXPAND_SZ; }
};

[[noreturn]] void ThrowInvalidType(std::wstring_view name) {
    throw ERegistryException(Format(L"Invalid data type for '%s'", name));
}

// Without a buffer it only asks for the type and size.
TValueInfo Query(HKEY key, const std::wstring& name, std::span<std::uint8_t> buffer = {}) {
    TValueInfo info{.Size = static_cast<DWORD>(buffer.size())};
    info.Status = RegQueryValueExW(key, name.c_str(), nullptr, &info.Type, buffer.data(), &info.Size);
    return info;
}

TBytes GetData(HKEY key, const std::wstring& name, std::size_t size) {
    TBytes data(size);
    const TValueInfo info = Query(key, name, data);
    if (!info.Exists() || info.Size > size)
        throw ERegistryException(Format(L"Failed to get data for '%s'", name));
    data.resize(info.Size);
    return data;
}

void PutData(HKEY key, const std::wstring& name, DWORD type, const void* data, std::size_t size) {
    if (RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size)) !=
        ERROR_SUCCESS)
        throw ERegistryException(Format(L"Failed to set data for '%s'", name));
}

template <typename TInteger>
TInteger GetInteger(HKEY key, const std::wstring& name, std::wstring_view failure) {
    std::array<std::uint8_t, sizeof(TInteger)> bytes{};
    if (const TValueInfo info = Query(key, name, bytes); !info.Exists())
        ThrowInvalidType(Format(L"%s%s%d", name, failure, info.Status));
    return std::bit_cast<TInteger>(bytes);
}

} // namespace

DWORD DataTypeToRegType(TRegDataType type) {
    const auto found = std::ranges::find(kTypes, type, [](const auto& pair) { return pair.first; });
    return found != kTypes.end() ? found->second : REG_NONE;
}

TRegDataType RegTypeToDataType(DWORD type) {
    const auto found = std::ranges::find(kTypes, type, [](const auto& pair) { return pair.second; });
    return found != kTypes.end() ? found->first : TRegDataType::Unknown;
}

void TRegistry::SetRootKey(HKEY rootKey) {
    if (std::exchange(FRootKey, rootKey) != rootKey)
        CloseKey();
}

bool TRegistry::OpenKey(std::wstring_view key, bool canCreate) {
    return Open(key, FAccess, canCreate);
}

bool TRegistry::OpenKeyReadOnly(std::wstring_view key) {
    for (const REGSAM rights : std::array<REGSAM, 3>{KEY_READ, KEY_READ & ~KEY_NOTIFY, KEY_QUERY_VALUE}) {
        if (const REGSAM access = rights | (FAccess & kViewBits); Open(key, access, false)) {
            FAccess = access;
            return true;
        }
    }
    return false;
}

bool TRegistry::Open(std::wstring_view key, REGSAM access, bool canCreate) {
    const bool absolute = key.starts_with(L'\\');
    const bool nested = !absolute && FCurrentKey;
    const HKEY parent = nested ? FCurrentKey.Get() : FRootKey;
    const std::wstring path(key.substr(absolute ? 1 : 0));
    if (!(access & kViewBits))
        access |= KEY_WOW64_32KEY;

    decltype(FCurrentKey) opened;
    const LSTATUS status = canCreate && !path.empty()
                               ? RegCreateKeyExW(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                                 nullptr, opened.Put(), nullptr)
                               : RegOpenKeyExW(parent, path.c_str(), 0, access, opened.Put());
    if (status != ERROR_SUCCESS)
        return false;

    std::wstring fullPath = nested ? FCurrentPath + L'\\' + path : path;
    CloseKey();
    FCurrentKey = std::move(opened);
    FCurrentPath = std::move(fullPath);
    return true;
}

void TRegistry::CloseKey() {
    if (FCurrentKey && !FLazyWrite)
        RegFlushKey(FCurrentKey.Get());
    FCurrentKey.Reset();
    FCurrentPath.clear();
}

TTexts TRegistry::GetKeyNames() const {
    constexpr DWORD kMostSubkeys = 500'000;
    DWORD count = 0;
    RegQueryInfoKeyW(FCurrentKey.Get(), nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr);
    if (count > kMostSubkeys)
        return {};

    TTexts names;
    std::array<wchar_t, 2048> name{};
    for (DWORD index = 0; index < count; ++index) {
        DWORD length = name.size();
        const LSTATUS status =
            RegEnumKeyExW(FCurrentKey.Get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_SUCCESS && !SameText(Trim(name.data()), L"Wow6432Node"))
            names.emplace_back(name.data());
    }
    return names;
}

bool TRegistry::ValueExists(const std::wstring& name) const {
    return Query(FCurrentKey.Get(), name).Exists();
}

TRegDataType TRegistry::GetDataType(const std::wstring& name) const {
    const TValueInfo info = Query(FCurrentKey.Get(), name);
    return info.Exists() ? RegTypeToDataType(info.Type) : TRegDataType::Unknown;
}

std::optional<std::size_t> TRegistry::GetDataSize(const std::wstring& name) const {
    const TValueInfo info = Query(FCurrentKey.Get(), name);
    return info.Exists() ? std::optional<std::size_t>(info.Size) : std::nullopt;
}

bool TRegistry::DeleteValue(const std::wstring& name) {
    return RegDeleteValueW(FCurrentKey.Get(), name.c_str()) == ERROR_SUCCESS;
}

std::wstring TRegistry::ReadString(const std::wstring& name) const {
    const TValueInfo info = Query(FCurrentKey.Get(), name);
    if (info.Empty())
        return {};
    if (!info.IsText())
        ThrowInvalidType(name);
    const std::wstring text = FromUtf16(GetData(FCurrentKey.Get(), name, info.Size));
    return text.substr(0, text.find(L'\0'));
}

std::int64_t TRegistry::ReadInt64(const std::wstring& name) const {
    const TValueInfo info = Query(FCurrentKey.Get(), name);
    if (!info.Exists())
        ThrowInvalidType(Format(L"%s_query Info failed%d", name, info.Status));
    if (info.Type == REG_DWORD)
        return GetInteger<std::int32_t>(FCurrentKey.Get(), name, L"_GetDWORD failed");
    if (info.Type == REG_QWORD)
        return GetInteger<std::int64_t>(FCurrentKey.Get(), name, L"_GetQDWORD failed");
    ThrowInvalidType(Format(L"%s_type failed%d", name, info.Type));
}

std::size_t TRegistry::ReadBinaryData(const std::wstring& name, std::span<std::uint8_t> buffer) const {
    const TValueInfo info = Query(FCurrentKey.Get(), name);
    if (!info.Exists())
        return 0;
    if (info.IsText() || info.Type == REG_DWORD || info.Size > buffer.size())
        ThrowInvalidType(name);
    const TBytes data = GetData(FCurrentKey.Get(), name, info.Size);
    std::ranges::copy(data, buffer.begin());
    return data.size();
}

std::wstring TRegistry::ReadValueAsText(const std::wstring& name, TTextForm form) const {
    const TValueInfo info = Query(FCurrentKey.Get(), name);
    if (info.Empty() || info.IsText())
        return ReadString(name);

    const bool exported = form == TTextForm::Export;
    if (info.Type == REG_DWORD) {
        const std::int64_t value = ReadInt64(name);
        return exported ? L"dword:" + IntToHex(static_cast<std::uint32_t>(value), 8) : std::to_wstring(value);
    }
    TTexts bytes;
    for (const std::uint8_t byte : GetData(FCurrentKey.Get(), name, info.Size))
        bytes.push_back(IntToHex(byte, 2));
    return (exported ? L"hex:" : L"") + Join(bytes, L",");
}

void TRegistry::WriteString(const std::wstring& name, std::wstring_view value) {
    const std::wstring text(value);
    PutData(FCurrentKey.Get(), name, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

void TRegistry::WriteInteger(const std::wstring& name, std::int32_t value) {
    PutData(FCurrentKey.Get(), name, REG_DWORD, &value, sizeof value);
}

std::wstring ReadRegistryString(HKEY rootKey, std::wstring_view key, const std::wstring& name) {
    std::wstring text;
    if (TRegistry registry(rootKey); registry.OpenKeyReadOnly(key))
        Guarded([&] { text = registry.ReadString(name); });
    return text;
}

} // namespace vexo

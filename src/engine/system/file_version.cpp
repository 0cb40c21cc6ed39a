#include "engine/system/file_version.h"

#include "base/bytes.h"
#include "base/encoding.h"
#include "base/format.h"

#include <algorithm>
#include <cstring>

namespace vexo {
namespace {

// A version resource, as GetFileVersionInfoW hands it out.
class TVersionResource {
public:
    explicit TVersionResource(TBytes bytes) : FBytes(std::move(bytes)) {}

    template <typename T>
    std::optional<T> Read(const std::wstring& path) const {
        const auto bytes = Query(path, 1);
        if (!bytes || bytes->size() < sizeof(T))
            return std::nullopt;
        T value;
        std::memcpy(&value, bytes->data(), sizeof value);
        return value;
    }

    std::wstring ReadText(const std::wstring& path) const {
        return TextOf(Query(path, sizeof(wchar_t)).value_or(TByteView()));
    }

    // The path of the string table that the first translation names, or else of the first string table.
    std::wstring StringTable() const {
        struct TTranslation {
            WORD Language;
            WORD CodePage;
        };
        if (const auto translation = Read<TTranslation>(LR"(\VarFileInfo\Translation)")) {
            std::wstring table = Format(LR"(\StringFileInfo\%.4x%.4x\)", translation->Language, translation->CodePage);
            if (Query(table, 1))
                return table;
        }
        return Format(LR"(\StringFileInfo\%s\)", FirstTableName());
    }

private:
    static std::wstring TextOf(TByteView bytes) {
        const std::wstring text = FromUtf16(bytes);
        return text.substr(0, text.find(L'\0'));
    }

    // Windows counts a value's length in units of `unitSize`, and does not check it.
    std::optional<TByteView> Query(const std::wstring& path, std::size_t unitSize) const {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(FBytes.data(), path.c_str(), &value, &length))
            return std::nullopt;
        const auto offset = static_cast<std::size_t>(static_cast<const std::uint8_t*>(value) - FBytes.data());
        const TByteView rest = TByteView(FBytes).subspan(std::min(offset, FBytes.size()));
        return rest.first(std::min(length * unitSize, rest.size()));
    }

    // Windows lists no tables. The first follows the name "StringFileInfo" and a header of three words.
    std::wstring FirstTableName() const {
        constexpr std::wstring_view kParent = L"StringFileInfo";
        constexpr std::size_t kNameOffset = kParent.size() + 1 + 3;
        constexpr std::size_t kNameLength = 8;
        const std::wstring words = FromUtf16(FBytes);
        const std::size_t parent = words.find(kParent);
        const bool found = parent != std::wstring::npos && parent + kNameOffset < words.size();
        return found ? words.substr(parent + kNameOffset, kNameLength) : L"";
    }

    TBytes FBytes;
};

} // namespace

std::optional<TFileInfo> GetFileInfo(const std::wstring& fileName, std::wstring_view extraKey) {
    const DWORD size = GetFileVersionInfoSizeW(fileName.c_str(), nullptr);
    TBytes bytes(size);
    if (size == 0 || !GetFileVersionInfoW(fileName.c_str(), 0, size, bytes.data()))
        return std::nullopt;

    const TVersionResource resource(std::move(bytes));
    const std::wstring table = resource.StringTable();
    const auto text = [&](std::wstring_view name) { return resource.ReadText(table + std::wstring(name)); };
    return TFileInfo{
        .CompanyName = text(L"CompanyName"),
        .FileDescription = text(L"FileDescription"),
        .FileVersion = text(L"FileVersion"),
        .InternalName = text(L"InternalName"),
        .LegalCopyright = text(L"LegalCopyright"),
        .LegalTrademarks = text(L"LegalTrademarks"),
        .OriginalFileName = text(L"OriginalFileName"),
        .ProductName = text(L"ProductName"),
        .ProductVersion = text(L"ProductVersion"),
        .Comments = text(L"Comments"),
        .FixedInfo = resource.Read<VS_FIXEDFILEINFO>(L"\\").value_or(VS_FIXEDFILEINFO{}),
        .ExtraValue = extraKey.empty() ? L"" : text(extraKey),
    };
}

std::wstring GetFileVersionValue(const std::wstring& fileName, TVersionValue value, std::wstring_view fallback) {
    const auto info = GetFileInfo(fileName, L"WOW Version");
    if (!info)
        return std::wstring(fallback);

    using enum TVersionValue;
    switch (value) {
    case Comments: return info->Comments;
    case CompanyName: return info->CompanyName;
    case FileDescription: return info->FileDescription;
    case FileVersion: return info->FileVersion;
    case InternalName: return info->InternalName;
    case LegalCopyright: return info->LegalCopyright;
    case LegalTrademarks: return info->LegalTrademarks;
    case OriginalFileName: return info->OriginalFileName;
    case ProductName: return info->ProductName;
    case ProductVersion: return info->ProductVersion;
    case WowVersion: return info->ExtraValue;
    default: return {};
    }
}

} // namespace vexo

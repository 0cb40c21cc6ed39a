#include "engine/routing/list_cache.h"

#include "base/encoding.h"
#include "base/exception.h"
#include "base/files.h"
#include "base/win32.h"
#include "engine/digest/md5.h"
#include "engine/digest/scrambler.h"
#include "engine/routing/country.h"
#include "engine/system/app_frame.h"
#include "engine/system/protected_folder.h"

#include <bit>

namespace vexo {
namespace {

double DaysOf(const FILETIME& time) {
    constexpr double kTicksPerDay = 24 * 60 * 60 * 1e7;
    return static_cast<double>(std::bit_cast<std::int64_t>(time)) / kTicksPerDay;
}

bool IsFresh(const TFileStream& file) {
    FILETIME written{};
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return GetFileTime(file.Handle(), nullptr, nullptr, &written) && IsCacheFresh(DaysOf(written), DaysOf(now));
}

} // namespace

std::wstring ListCacheFolder() {
    return TAppFrame::GetAppDataFolder(true) + LR"(\Vexo\BkListData\)";
}

std::wstring ListCacheFileName(std::span<const std::wstring> listUrls) {
    constexpr std::size_t kDigits = 4;
    const std::wstring digest = MD5AnsiStringHex(L"|" + Join(listUrls, L"|") + L"|");
    return digest.substr(0, kDigits) + digest.substr(digest.size() - kDigits) + L".dat";
}

std::wstring ReadListCache(const std::wstring& fileName, bool freshOnly) {
    std::wstring list;
    Guarded([&] {
        const TProtectedFolder folder(ListCacheFolder());
        if (!FileExists(folder.Path() + fileName))
            return;
        TFileStream file = folder.HoldFile(fileName);
        if (!freshOnly || IsFresh(file))
            list = DecodeScrambledText(FromUtf8(AsChars(file.ReadToEnd())));
    });
    return list;
}

void WriteListCache(const std::wstring& fileName, std::wstring_view list) {
    Guarded([&] {
        const TProtectedFolder folder(ListCacheFolder());
        SaveFile(folder.Path() + fileName, AsBytes(ToUtf8(EncodeScrambledText(list))));
    });
}

} // namespace vexo

#include "offers/package_fetch.h"

#include "base/date_time.h"
#include "base/encoding.h"
#include "base/exception.h"
#include "base/files.h"
#include "base/message_pump.h"
#include "base/stream.h"
#include "engine/archive/zip_decompression.h"
#include "engine/download/downloader.h"
#include "engine/routing/country.h"
#include "engine/routing/http_request.h"
#include "engine/routing/url_host.h"
#include "offers/code_lists.h"

namespace vexo {
namespace {

std::wstring TextOfFile(const std::wstring& path) {
    return FileExists(path) ? DecodeTextFile(LoadFile(path)) : L"";
}

// An earlier file stays when the download fails.
std::wstring FetchTextFile(const std::wstring& url, const std::wstring& path) {
    std::wstring text;
    Guarded([&] {
        if (TMemoryStream body; HttpCliGet(url, body, kRequestTimeOut).Succeeded())
            SaveFile(path, body.Bytes());
        text = TextOfFile(path);
    });
    return text;
}

// One attempt, since another host is a better bet than the same one again.
bool Download(const std::wstring& url, const std::wstring& path) {
    std::optional<TDownloadCode> code;
    TDownloader downloader;
    downloader.Settings.MaxReDownCount = 0;
    downloader.SetNoSaveStatus(true);
    downloader.OnResult = [&code](const TDownloadResult& result) { code = result.Code; };
    if (Guarded([&] { downloader.Start(path, url); }))
        PumpUntil([&code] { return code.has_value(); });
    return code == TDownloadCode::Complete && FileExists(path);
}

// Gives the backup host that served, which is empty for the address's own.
std::optional<std::wstring> DownloadFromAnyHost(const std::wstring& address, const std::wstring& path,
                                                const TOfferContext& context) {
    const std::wstring& testUrl = context.Settings.Tester.PackageUrl;
    const std::wstring& url = testUrl.empty() ? address : testUrl;
    const auto backupHosts = [&] { return RoutingOf(context).GetBakBaseUrlList(THostKind::Update); };
    const bool failsOver = IsOwnBrand(context.ProductCode);

    TTexts hosts = testUrl.empty() && IsRuUaRegion(context.Settings) ? backupHosts() : TTexts();
    if (hosts.empty()) {
        if (Download(url, path))
            return L"";
        if (failsOver)
            hosts = backupHosts();
    }
    for (const std::wstring& host : hosts) {
        if (Download(ReplaceUrlHost(url, host), path))
            return host;
        if (!failsOver)
            break;
    }
    return std::nullopt;
}

// A package that is no archive is read as the INI itself.
std::wstring ExtractOfferIni(const std::wstring& package, const std::wstring& iniPath, std::wstring_view password) {
    const bool extracted = Guarded([&] {
        TMemoryStream entry;
        TZipDeCompression::ExtractToStream(package, L"installer.upt", entry, password);
        SaveFile(iniPath, entry.Bytes());
    });
    return TextOfFile(extracted ? iniPath : package);
}

} // namespace

TAntiBan RoutingOf(const TOfferContext& context) {
    return TAntiBan(context.Settings,
                    IsOwnBrand(context.ProductCode) ? TBackupListProduct::Vexo : TBackupListProduct::Common);
}

std::optional<TFetchedPackage> FetchOfferPackage(const std::wstring& address, const TOfferContext& context) {
    const std::wstring stem = context.TemporaryPath + L"Installerupt" + std::to_wstring(Now());
    const std::optional<std::wstring> backupHost = DownloadFromAnyHost(address, stem + L".zlb", context);
    if (!backupHost)
        return std::nullopt;
    return TFetchedPackage{ExtractOfferIni(stem + L".zlb", stem + L".ini", context.Settings.PackagePassword),
                           {GetUrlHost(address), *backupHost}};
}

std::wstring FetchVersionList(const TOfferContext& context) {
    const TSettings& settings = context.Settings;
    const std::wstring& testUrl = settings.Tester.VersionListUrl;
    const std::wstring path = context.TemporaryPath + L"appver-zv.ini";
    DeleteFileW(path.c_str());
    return FetchTextFile(testUrl.empty() ? settings.VersionListServer + L"/infofiles/zv/appver-zv.upt" : testUrl, path);
}

std::wstring FetchDetectionRules(const std::wstring& url, const TOfferContext& context) {
    return FetchTextFile(url, context.TemporaryPath + L"MalwareCfg.ini");
}

} // namespace vexo

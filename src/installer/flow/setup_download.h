#pragma once

#include "base/event.h"
#include "base/file_stream.h"
#include "base/scope.h"
#include "engine/download/downloader.h"
#include "engine/system/protected_folder.h"
#include "engine/system/settings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vexo {

// The usual download folder, before any thought of free space. Ends in a backslash.
std::wstring DefaultDownloadPath();

// Fetches the download-info file, then the setup that it names, and decides whether that setup may run. The main form
// owns it, and the main thread's message loop drives it.
class TSetupDownload : TPinned {
public:
    TSetupDownload(const TSettings& settings, std::wstring downloadPath);

    // Ends in one OnDone, which is false when anything on the way throws.
    void StartConfigDownload();
    // Pausing saves the resume state. Neither does anything once the setup has come.
    void Pause();
    void Resume();

    std::wstring SetupPath() const;
    void DeleteDownloadedFiles();

    TEvent<double /*percentDone*/> OnProgress;
    // A setup that may run cannot be changed or deleted by anyone, from its check until DeleteDownloadedFiles.
    TEvent<bool /*mayRun*/> OnDone;

private:
    struct TSetupSource {
        std::wstring URL;
        std::wstring MD5;
    };

    std::wstring InfoPath() const;
    TSetupSource ChooseSource(bool infoIsTrusted) const;
    void ConfigDownloadDone(const TDownloadResult& result);
    void StartPackageDownload(const TSetupSource& source);
    void PackageDownloadDone(const TDownloadResult& result);
    bool IsUnverifiedSetupAcceptable() const;
    void EndIfThrows(const std::function<void()>& step);
    void Finish(bool mayRun);

    const TSettings& FSettings;
    std::wstring FDownloadPath;
    std::optional<TProtectedFolder> FFolder;
    TDownloader FConfigDownloader;
    TDownloader FSetupDownloader;
    std::unique_ptr<TFileStream> FHeldSetup;
    bool FDone = false;
};

} // namespace vexo

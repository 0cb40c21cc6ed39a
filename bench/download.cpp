// bench_download ours|plain URL FILE: downloads once, and prints the seconds that took and the peak memory in bytes.
// download.py runs it.

#include "base/win32.h"

#include "base/message_pump.h"
#include "base/path.h"
#include "base/program.h"
#include "bench/measure.h"
#include "engine/download/downloader.h"
#include "net/curl_request.h"
#include "net/tls_libraries.h"

#include <psapi.h>

namespace vexo {
namespace {

bool DownloadInParts(const std::wstring& url, const std::wstring& fileName) {
    std::optional<TDownloadCode> code;
    TDownloader downloader;
    downloader.OnResult = [&](const TDownloadResult& result) { code = result.Code; };
    downloader.Start(fileName, url);
    PumpUntil([&] { return code.has_value(); });
    return code == TDownloadCode::Complete;
}

// libcurl writes to a C file by itself.
bool DownloadPlainly(const std::wstring& url, const std::wstring& fileName) {
    const TUniqueHandle<std::FILE*, std::fclose> file(_wfopen(fileName.c_str(), L"wb"));
    const THttpRequest request{.Url = url};
    TCurlRequest curl(request);
    curl.Set(CURLOPT_WRITEDATA, file.Get());
    return curl_easy_perform(curl.Handle()) == CURLE_OK;
}

int Run(const TTexts& arguments) {
    const auto download = arguments.at(0) == L"ours" ? DownloadInParts : DownloadPlainly;
    SetTlsLibraryFolder(ExtractFilePath(arguments.at(2)));
    bool done = LoadTlsLibraries();
    const TSeconds time = TimeOf([&] { done = done && download(arguments[1], arguments[2]); });

    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory));
    std::printf("%f %zu\n", time.count(), memory.PeakWorkingSetSize);
    return done ? 0 : 1;
}

} // namespace
} // namespace vexo

int main() {
    return vexo::Run(vexo::ProgramArguments());
}

#include "net/tls_libraries.h"

#include "base/exception.h"
#include "base/file_stream.h"
#include "base/os_error.h"
#include "base/path.h"
#include "base/program.h"

#include <openssl/crypto.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <mutex>
#include <optional>

namespace vexo {
namespace {

struct TLibrary {
    const wchar_t* Resource;
    const wchar_t* Name;
};

// The second imports the first.
constexpr std::array<TLibrary, 2> kLibraries{{{L"LIB1", L"libcrypto-3"}, {L"LIB2", L"libssl-3"}}};
constexpr const wchar_t* kFileNameEnd = sizeof(void*) == 8 ? L"-x64.dll" : L".dll";

struct TLoader {
    std::mutex Mutex;
    std::wstring Folder;
    std::size_t LoadedCount = 0;
    // The file that an attempt which failed has left, and which is ours to load at the next.
    std::wstring WrittenPath;
};

TLoader& Loader() {
    static TLoader loader;
    return loader;
}

// The build packs a library as its size in four bytes and a zlib stream.
TBytes Unpack(TByteView packed) {
    uLongf size = 0;
    std::memcpy(&size, packed.data(), sizeof(size));
    packed = packed.subspan(sizeof(size));
    TBytes library(size);
    if (uncompress(library.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK)
        throw Exception(L"A TLS library is damaged");
    return library;
}

void WriteNewFile(const std::wstring& path, TByteView bytes) {
    std::optional<TFileStream> file(std::in_place, path, TFileMode::CreateNew, 0);
    try {
        file->Write(bytes);
    } catch (...) {
        file.reset();
        DeleteFileW(path.c_str());
        throw;
    }
}

// A full disk, or a scanner that holds the new file for a moment, must not spoil the later attempts too.
void LoadNext(TLoader& loader) {
    const TLibrary& library = kLibraries[loader.LoadedCount];
    const std::wstring path = WithTrailingBackslash(loader.Folder) + library.Name + kFileNameEnd;
    if (path != loader.WrittenPath) {
        WriteNewFile(path, Unpack(ResourceData(library.Resource)));
        loader.WrittenPath = path;
    }
    // The altered search keeps the program's own folder out of the search for what the library imports.
    if (!LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH))
        throw EOSError(L"Cannot load a TLS library");
}

} // namespace

void SetTlsLibraryFolder(std::wstring folder) {
    const std::scoped_lock lock(Loader().Mutex);
    Loader().Folder = std::move(folder);
}

bool LoadTlsLibraries() {
    TLoader& loader = Loader();
    const std::scoped_lock lock(loader.Mutex);
    return !loader.Folder.empty() && Guarded([&] {
        for (; loader.LoadedCount < kLibraries.size(); ++loader.LoadedCount)
            LoadNext(loader);
        // Requests that nobody waits for may still be running when the process ends.
        OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    });
}

} // namespace vexo

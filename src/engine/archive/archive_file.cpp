// The parts of the archive classes that need Windows.

#include "base/file_stream.h"
#include "base/files.h"
#include "base/format.h"
#include "base/os_error.h"
#include "engine/archive/package_archive.h"
#include "engine/archive/zip_decompression.h"
#include "net/tls_libraries.h"

namespace vexo {
namespace {

std::unique_ptr<TStream> OpenArchiveFile(const std::wstring& fileName) {
    if (!FileExists(fileName))
        throw EArchiveError(L"Archive file not found");
    try {
        return std::make_unique<TFileStream>(fileName, TFileMode::Read, FILE_SHARE_READ);
    } catch (const EOSError&) {
        throw EArchiveError(Format(L"Unable to open archive %s", fileName));
    }
}

} // namespace

bool TZLBArc2::OpenArchive(const std::wstring& fileName) {
    CloseArchive();
    if (fileName.empty())
        return false;
    OpenArchive(OpenArchiveFile(fileName), fileName);
    return true;
}

void TZipDeCompression::ExtractToStream(const std::wstring& archiveFile, std::wstring_view entryName, TStream& stream,
                                        std::wstring_view password) {
    if (!FileExists(archiveFile))
        return;
    TZLBArc2 archive;
    archive.Password = password;
    if (LoadTlsLibraries())
        archive.OnDecryptStream = DecryptStream;
    archive.OpenArchive(archiveFile);
    archive.ExtractStream(stream, entryName);
    stream.SetPosition(0);
}

} // namespace vexo

// Opens a package archive and extracts its entries, with the checksums looked at and without.

#include "engine/archive/package_archive.h"
#include "engine/archive/zip_decompression.h"
#include "fuzzer.h"

#include <algorithm>
#include <memory>

namespace vexo {
namespace {

// Keeps a run short, since an archive may list thousands of entries.
constexpr std::size_t kMostEntries = 8;

// A refused entry ends quietly here, so the next one is still tried. Other exceptions pass through
// and count as a find.
void Extract(TZLBArc2& archive, const TArchiveEntry& entry) try {
    TMemoryStream content;
    archive.ExtractStream(content, entry.FullName());
    // Extraction goes by name, so among several entries the one found need not be this one. A lone
    // entry must match its listed size.
    Require(archive.GetFileCount() > 1 || content.Size() == entry.Size, "an entry comes whole or not at all");
} catch (const EArchiveError&) {
}

void Read(TByteView file, bool verify) {
    TZLBArc2 archive;
    // With the checks off, damaged bytes get past the checksums and into the code behind them.
    archive.VerifyArchiveCRC = verify;
    archive.VerifyFileCRC = verify;
    archive.Password = L"localonly";
    archive.OnDecryptStream = TZipDeCompression::DecryptStream;
    archive.OnProgress = [](const std::wstring&, int percentage) {
        Require(percentage >= 0 && percentage <= 100, "progress is a percentage");
    };
    try {
        archive.OpenArchive(std::make_unique<TMemoryStream>(file), L"package");
    } catch (const EArchiveError&) {
        return;
    }
    for (std::size_t index = 0; index < std::min(archive.GetFileCount(), kMostEntries); ++index)
        Extract(archive, archive.GetFileEntry(index));
}

} // namespace

void Fuzz(TByteView input) {
    Read(input, true);
    Read(input, false);
}

} // namespace vexo

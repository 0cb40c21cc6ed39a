#include "engine/archive/package_archive.h"

#include "base/encoding.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/archive/section_reader.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace vexo {
namespace {

constexpr std::int32_t kFormatVersion = 2;
constexpr std::int64_t kTrailerSize = 36;
constexpr std::int64_t kEntrySize = 550;
constexpr std::int64_t kPieceSize = 10240;

constexpr std::wstring_view kCorrupted = L"The archive appears to be corrupted";

// Whatever else goes wrong in an action is reported under the archive's own message.
void FailingAs(std::wstring_view message, const auto& action) {
    try {
        action();
    } catch (const EArchiveError&) {
        throw;
    } catch (const std::exception&) {
        throw EArchiveError(message);
    }
}

bool InRange(std::int64_t value, std::int64_t most) {
    return value >= 0 && value <= most;
}

template <typename TNumber>
TNumber NumberAt(TByteView record, std::size_t offset) {
    TNumber number{};
    std::memcpy(&number, &record[offset], sizeof number);
    return number;
}

// A length byte and room for 255 characters.
std::wstring NameAt(TByteView record, std::size_t offset) {
    return FromAnsi(AsChars(record.subspan(offset + 1, record[offset])));
}

TArchiveEntry ParseEntry(TByteView record) {
    return {
        .FileName = NameAt(record, 0),
        .Folder = NameAt(record, 256),
        .Size = NumberAt<std::int64_t>(record, 512),
        .EncryptedSize = NumberAt<std::int64_t>(record, 528),
        .Offset = NumberAt<std::int64_t>(record, 536),
        .CRC = NumberAt<std::uint32_t>(record, 544),
        .Mode = NumberAt<TEntryMode>(record, 548),
    };
}

bool IsCompressed(TEntryMode mode) {
    return mode == TEntryMode::Compressed || mode == TEntryMode::EncryptedCompressed;
}

bool IsEncrypted(TEntryMode mode) {
    return mode == TEntryMode::EncryptedCompressed || mode == TEntryMode::EncryptedStored;
}

// Hands `size` bytes to `take`, piece by piece and with the count so far, and gives their CRC-32.
std::uint32_t ReadPieces(TSectionReader& reader, std::int64_t size, const auto& take) {
    uLong crc = 0;
    TBytes piece;
    for (std::int64_t done = 0; done < size;) {
        piece.resize(static_cast<std::size_t>(std::min(size - done, kPieceSize)));
        reader.Read(piece);
        crc = crc32_z(crc, piece.data(), piece.size());
        done += std::ssize(piece);
        take(piece, done);
    }
    return static_cast<std::uint32_t>(crc);
}

} // namespace

struct TZLBArc2::TTrailer {
    std::int64_t DataSize;
    std::uint32_t CRC;
    std::int32_t EntryCount;
    std::int32_t Version;
    std::int32_t DirectorySize;
    bool DirectoryCompressed;
};

void TZLBArc2::OpenArchive(std::unique_ptr<TStream> stream, std::wstring name) {
    CloseArchive();
    FStream = std::move(stream);
    FName = std::move(name);
    try {
        TTrailer trailer{};
        FailingAs(kCorrupted, [&] {
            trailer = ReadTrailer();
            if (VerifyArchiveCRC)
                VerifyArchive(trailer);
        });
        FailingAs(L"Error reading registry", [&] {
            ReadDirectory(trailer);
            OnArchiveOpened(*this);
        });
    } catch (...) {
        CloseArchive();
        throw;
    }
    OnProgress(FName, 0);
}

void TZLBArc2::CloseArchive() {
    FStream.reset();
    FName.clear();
    FEntries.clear();
}

std::size_t TZLBArc2::GetFileCount() const {
    RequireOpen();
    return FEntries.size();
}

TArchiveEntry TZLBArc2::GetFileEntry(std::size_t index) const {
    if (index >= FEntries.size())
        throw EArchiveError(L"Index out of bounds");
    return FEntries[index];
}

void TZLBArc2::ExtractStream(TStream& output, std::wstring_view entryName) {
    RequireOpen();
    const auto entry =
        std::ranges::find_if(FEntries, [&](const TArchiveEntry& each) { return SameText(each.FullName(), entryName); });
    if (entry == FEntries.end())
        throw EArchiveError(Format(L"%s not found in archive", entryName));

    FailingAs(kCorrupted, [&] { ExtractEntry(*entry, output); });
    OnProgress(FName, 0);
    OnStreamExtracted(entry->FullName());
}

void TZLBArc2::RequireOpen() const {
    if (!FStream)
        throw EArchiveError(L"No archive is currently open");
}

TZLBArc2::TTrailer TZLBArc2::ReadTrailer() {
    const std::int64_t start = FStream->Size() - kTrailerSize;
    if (start < 0)
        throw EArchiveError(kCorrupted);
    FStream->SetPosition(start);
    const TBytes record = FStream->ReadBytes(kTrailerSize);
    const TTrailer trailer{
        .DataSize = NumberAt<std::int64_t>(record, 0),
        .CRC = NumberAt<std::uint32_t>(record, 8),
        .EntryCount = NumberAt<std::int32_t>(record, 12),
        .Version = NumberAt<std::int32_t>(record, 16),
        .DirectorySize = NumberAt<std::int32_t>(record, 20),
        .DirectoryCompressed = record[24] != 0,
    };

    if (trailer.Version != kFormatVersion)
        throw EArchiveError(
            Format(L"The archive was created with a different version of the archiver (v%d)", trailer.Version));
    if (!InRange(trailer.DirectorySize, start) || !InRange(trailer.DataSize, start - trailer.DirectorySize))
        throw EArchiveError(kCorrupted);
    FDataSize = trailer.DataSize;
    FBase = start - trailer.DirectorySize - trailer.DataSize;
    return trailer;
}

void TZLBArc2::VerifyArchive(const TTrailer& trailer) {
    const std::int64_t size = trailer.DataSize + trailer.DirectorySize;
    FStream->SetPosition(FBase);
    TSectionReader reader(*FStream, size, false);
    const auto report = [&](TByteView, std::int64_t done) { DoProgress(L"Verifying archive integrity", done, size); };
    if (ReadPieces(reader, size, report) != trailer.CRC)
        throw EArchiveError(kCorrupted);
}

void TZLBArc2::ReadDirectory(const TTrailer& trailer) {
    FStream->SetPosition(FBase + FDataSize);
    TSectionReader reader(*FStream, trailer.DirectorySize, trailer.DirectoryCompressed);
    if (!reader.CanHold(trailer.EntryCount * kEntrySize))
        throw EStreamError(L"More entries than the directory holds");

    std::array<std::uint8_t, kEntrySize> record{};
    while (std::ssize(FEntries) < trailer.EntryCount) {
        reader.Read(record);
        FEntries.push_back(ParseEntry(record));
        DoProgress(L"Extracting registry", std::ssize(FEntries), trailer.EntryCount);
    }
}

void TZLBArc2::ExtractEntry(const TArchiveEntry& entry, TStream& output) {
    if (!InRange(entry.Offset, FDataSize))
        throw EArchiveError(kCorrupted);
    FStream->SetPosition(FBase + entry.Offset);
    if (!IsEncrypted(entry.Mode))
        return WriteEntry(entry, *FStream, FDataSize - entry.Offset, output);

    TMemoryStream deciphered = Decrypt(entry);
    WriteEntry(entry, deciphered, deciphered.Size(), output);
}

// Into memory, so that what the password guards never lies on the disk.
TMemoryStream TZLBArc2::Decrypt(const TArchiveEntry& entry) {
    if (Trim(Password).empty())
        throw EArchiveError(L"No password given for encrypted file");
    if (!OnDecryptStream)
        throw EArchiveError(L"No decryption algorithm found");
    if (!InRange(entry.EncryptedSize, FDataSize - entry.Offset))
        throw EArchiveError(kCorrupted);

    TMemoryStream deciphered;
    OnDecryptStream(*FStream, deciphered, entry.EncryptedSize, Password);
    deciphered.SetPosition(0);
    return deciphered;
}

void TZLBArc2::WriteEntry(const TArchiveEntry& entry, TStream& source, std::int64_t available, TStream& output) const {
    TSectionReader reader(source, available, IsCompressed(entry.Mode));
    if (!reader.CanHold(entry.Size))
        throw EArchiveError(kCorrupted);

    const std::wstring progress = Format(L"Extracting %s", entry.FullName());
    const std::uint32_t crc = ReadPieces(reader, entry.Size, [&](TByteView piece, std::int64_t done) {
        output.Write(piece);
        DoProgress(progress, done, entry.Size);
    });
    if (VerifyFileCRC && crc != entry.CRC)
        throw EArchiveError(Format(L"%s failed CRC check", entry.FullName()));
}

void TZLBArc2::DoProgress(const std::wstring& text, std::int64_t done, std::int64_t total) const {
    OnProgress(text, static_cast<int>(std::lround(100.0 * static_cast<double>(done) / static_cast<double>(total))));
}

} // namespace vexo

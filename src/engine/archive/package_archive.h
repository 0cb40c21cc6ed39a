#pragma once

#include "base/event.h"
#include "base/exception.h"
#include "base/stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

class EArchiveError : public Exception {
public:
    using Exception::Exception;
};

// Any other value counts as Stored.
enum class TEntryMode : std::uint8_t { Compressed = 0, Stored = 1, EncryptedCompressed = 2, EncryptedStored = 3 };

struct TArchiveEntry {
    std::wstring FileName;
    std::wstring Folder;
    std::int64_t Size = 0;
    std::int64_t EncryptedSize = 0;
    std::int64_t Offset = 0;
    std::uint32_t CRC = 0;
    TEntryMode Mode = TEntryMode::Stored;

    std::wstring FullName() const { return Folder + FileName; }
};

// Reads a package archive (.zlb): the entries' data, a directory and a trailer, at the end of a file. Archives come
// from the network, so no number in one is believed before it was checked. Every failure is an EArchiveError.
//
// Its user owns it, and it owns the stream of the open archive. For one thread.
class TZLBArc2 {
public:
    bool VerifyArchiveCRC = true;
    bool VerifyFileCRC = false;
    std::wstring Password;

    TEvent<TZLBArc2&> OnArchiveOpened;
    TEvent<const std::wstring& /*fullName*/> OnStreamExtracted;
    TEvent<const std::wstring& /*text*/, int /*percentage*/> OnProgress;
    // Deciphers `size` bytes from the position of `input`.
    TEvent<TStream& /*input*/, TStream& /*output*/, std::int64_t /*size*/, std::wstring_view /*password*/>
        OnDecryptStream;

    // Others can only read the file until the archive is closed. An empty name just closes, and answers false.
    bool OpenArchive(const std::wstring& fileName);
    void OpenArchive(std::unique_ptr<TStream> stream, std::wstring name);
    void CloseArchive();

    std::size_t GetFileCount() const;
    TArchiveEntry GetFileEntry(std::size_t index) const;

    // Writes the first entry of that full name, in any case, at the stream's position.
    void ExtractStream(TStream& output, std::wstring_view entryName);

private:
    struct TTrailer;

    void RequireOpen() const;
    TTrailer ReadTrailer();
    void VerifyArchive(const TTrailer& trailer);
    void ReadDirectory(const TTrailer& trailer);
    void ExtractEntry(const TArchiveEntry& entry, TStream& output);
    TMemoryStream Decrypt(const TArchiveEntry& entry);
    void WriteEntry(const TArchiveEntry& entry, TStream& source, std::int64_t available, TStream& output) const;
    void DoProgress(const std::wstring& text, std::int64_t done, std::int64_t total) const;

    std::unique_ptr<TStream> FStream;
    std::wstring FName;
    std::int64_t FBase = 0;
    std::int64_t FDataSize = 0;
    std::vector<TArchiveEntry> FEntries;
};

} // namespace vexo

#pragma once

#include "base/handle.h"
#include "base/stream.h"

#include <string>

namespace vexo {

enum class TFileMode {
    Read,         // an existing file
    ReadWrite,    // an existing file
    OpenOrCreate, // keeps what an existing file holds
    Create,       // empties an existing file
    CreateNew,    // fails when the name is taken
};

// An open file. Every failure is an EOSError.
class TFileStream final : public TStream {
public:
    // `sharing` is what others may do meanwhile, in FILE_SHARE_ flags.
    TFileStream(const std::wstring& path, TFileMode mode, DWORD sharing = FILE_SHARE_READ);
    explicit TFileStream(TKernelHandle file) : FFile(std::move(file)) {}

    HANDLE Handle() const { return FFile.Get(); }
    // Returns once the bytes are on the disk.
    void Flush();

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(TByteView bytes) override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t position) override;
    std::int64_t Size() const override;
    void SetSize(std::int64_t size) override;

private:
    TKernelHandle FFile;
};

} // namespace vexo

#include "base/file_stream.h"

#include "base/format.h"
#include "base/os_error.h"

#include <algorithm>

namespace vexo {
namespace {

DWORD Disposition(TFileMode mode) {
    switch (mode) {
    case TFileMode::OpenOrCreate: return OPEN_ALWAYS;
    case TFileMode::Create: return CREATE_ALWAYS;
    case TFileMode::CreateNew: return CREATE_NEW;
    default: return OPEN_EXISTING;
    }
}

std::int64_t Seek(HANDLE file, std::int64_t distance, DWORD origin) {
    LARGE_INTEGER position{};
    if (!SetFilePointerEx(file, LARGE_INTEGER{.QuadPart = distance}, &position, origin))
        throw EOSError(L"Cannot seek in the file");
    return position.QuadPart;
}

} // namespace

TFileStream::TFileStream(const std::wstring& path, TFileMode mode, DWORD sharing) {
    const DWORD access = mode == TFileMode::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    FFile.Reset(CreateFileW(path.c_str(), access, sharing, nullptr, Disposition(mode), FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!FFile) {
        const DWORD error = GetLastError();
        throw EOSError(Format(L"Cannot open file \"%s\"", path), error);
    }
}

void TFileStream::Flush() {
    if (!FlushFileBuffers(Handle()))
        throw EOSError(L"Cannot write the file");
}

std::size_t TFileStream::Read(std::span<std::uint8_t> buffer) {
    DWORD count = 0;
    if (!ReadFile(Handle(), buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr))
        throw EOSError(L"Cannot read the file");
    return count;
}

void TFileStream::Write(TByteView bytes) {
    while (!bytes.empty()) {
        DWORD count = 0;
        if (!WriteFile(Handle(), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) || count == 0)
            throw EOSError(L"Cannot write the file");
        bytes = bytes.subspan(count);
    }
}

std::int64_t TFileStream::Position() const {
    return Seek(Handle(), 0, FILE_CURRENT);
}

void TFileStream::SetPosition(std::int64_t position) {
    Seek(Handle(), position, FILE_BEGIN);
}

std::int64_t TFileStream::Size() const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(Handle(), &size))
        throw EOSError(L"Cannot read the file's size");
    return size.QuadPart;
}

void TFileStream::SetSize(std::int64_t size) {
    const std::int64_t position = Position();
    SetPosition(size);
    if (!SetEndOfFile(Handle()))
        throw EOSError(L"Cannot set the file's size");
    SetPosition(std::min(position, size));
}

} // namespace vexo

// The part of md5.h that reads files and streams.

#include "base/win32.h"

#include "base/handle.h"
#include "engine/digest/md5.h"

#include <algorithm>

namespace vexo {
namespace {

std::int64_t ViewSize() {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return std::int64_t{10} * system.dwAllocationGranularity;
}

// False when not all of the file could be read.
bool AddFile(TMD5Context& context, const std::wstring& fileName) {
    const TKernelHandle file(CreateFileW(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file)
        return false;
    const TKernelHandle mapping(CreateFileMappingW(file.Get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size))
        return false;
    if (!mapping)
        return size.QuadPart == 0; // Windows maps no empty file.

    const std::int64_t viewSize = ViewSize();
    for (LARGE_INTEGER offset{}; offset.QuadPart < size.QuadPart; offset.QuadPart += viewSize) {
        const auto count = static_cast<std::size_t>(std::min(viewSize, size.QuadPart - offset.QuadPart));
        const TUniqueHandle<const void*, UnmapViewOfFile> view(
            MapViewOfFile(mapping.Get(), FILE_MAP_READ, offset.HighPart, offset.LowPart, count));
        if (!view)
            return false;
        MD5Update(context, {static_cast<const std::uint8_t*>(view.Get()), count});
    }
    return true;
}

} // namespace

TMD5Digest MD5File(const std::wstring& fileName, TReadErrors errors) {
    TMD5Context context = MD5Init();
    return AddFile(context, fileName) || errors == TReadErrors::Ignore ? MD5Final(context) : TMD5Digest{};
}

std::wstring MD5FileHex(const std::wstring& fileName, TReadErrors errors) {
    const TMD5Digest digest = MD5File(fileName, errors);
    return errors == TReadErrors::Report && MD5Match(digest, {}) ? std::wstring() : MD5DigestToHex(digest);
}

std::wstring GetStreamMD5(TStream& stream) {
    constexpr std::int64_t kBlockSize = 5 * 1024 * 1024;
    TBytes block(static_cast<std::size_t>(std::min(stream.Size(), kBlockSize)));
    TMD5Context context = MD5Init();

    const std::int64_t position = stream.Position();
    stream.SetPosition(0);
    while (const std::size_t count = stream.Read(block))
        MD5Update(context, TByteView(block).first(count));
    stream.SetPosition(position);
    return MD5DigestToHex(MD5Final(context));
}

} // namespace vexo

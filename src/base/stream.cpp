#include "base/stream.h"

#include <algorithm>
#include <limits>

namespace vexo {
namespace {

constexpr std::wstring_view kReadError = L"Stream read error";

std::size_t SizeInMemory(std::int64_t size) {
    if (size < 0 || size > std::numeric_limits<std::int32_t>::max())
        throw EStreamError(L"Stream size out of range");
    return static_cast<std::size_t>(size);
}

} // namespace

std::int64_t TStream::Remaining() const {
    return std::max<std::int64_t>(Size() - Position(), 0);
}

void TStream::ReadBuffer(std::span<std::uint8_t> buffer) {
    if (Read(buffer) != buffer.size())
        throw EStreamError(kReadError);
}

TBytes TStream::ReadBytes(std::int64_t count) {
    if (count > Remaining())
        throw EStreamError(kReadError);
    TBytes bytes(SizeInMemory(count));
    ReadBuffer(bytes);
    return bytes;
}

std::size_t TMemoryStream::Read(std::span<std::uint8_t> buffer) {
    const auto count = std::min(buffer.size(), static_cast<std::size_t>(Remaining()));
    if (count != 0)
        std::copy_n(&FBytes[static_cast<std::size_t>(FPosition)], count, buffer.begin());
    FPosition += static_cast<std::int64_t>(count);
    return count;
}

void TMemoryStream::Write(TByteView bytes) {
    if (bytes.empty())
        return;
    const std::size_t start = SizeInMemory(FPosition);
    const std::int64_t end = FPosition + std::ssize(bytes);
    SetSize(std::max(end, Size()));
    std::ranges::copy(bytes, &FBytes[start]);
    FPosition = end;
}

void TMemoryStream::SetPosition(std::int64_t position) {
    if (position < 0)
        throw EStreamError(L"Stream position out of range");
    FPosition = position;
}

void TMemoryStream::SetSize(std::int64_t size) {
    FBytes.resize(SizeInMemory(size));
    FPosition = std::min(FPosition, size);
}

} // namespace vexo

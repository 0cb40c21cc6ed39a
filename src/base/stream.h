#pragma once

#include "base/bytes.h"
#include "base/exception.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace vexo {

class EStreamError : public Exception {
public:
    using Exception::Exception;
};

// Bytes with a position. A stream is used by one thread at a time.
class TStream {
public:
    virtual ~TStream() = default;

    // Fills less than the whole buffer only at the end of the stream. Throws when the medium fails.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    // Writes everything or throws.
    virtual void Write(TByteView bytes) = 0;

    virtual std::int64_t Position() const = 0;
    // The position may lie beyond the end; writing there fills the gap with zeros.
    virtual void SetPosition(std::int64_t position) = 0;
    virtual std::int64_t Size() const = 0;
    virtual void SetSize(std::int64_t size) = 0;

    std::int64_t Remaining() const;

    // These throw EStreamError when the stream holds too little. ReadBytes does so before it allocates, so the count
    // may come straight from the stream.
    void ReadBuffer(std::span<std::uint8_t> buffer);
    TBytes ReadBytes(std::int64_t count);
    TBytes ReadToEnd() { return ReadBytes(Remaining()); }

protected:
    TStream() = default;
    TStream(const TStream&) = default;
    TStream& operator=(const TStream&) = default;
};

// A value as it lies in memory, for the formats that Windows defines by its structures.
template <typename T>
T ReadStruct(TStream& stream) {
    std::array<std::uint8_t, sizeof(T)> bytes{};
    stream.ReadBuffer(bytes);
    return std::bit_cast<T>(bytes);
}

template <typename T>
void WriteStruct(TStream& stream, const T& value) {
    stream.Write(std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value));
}

class TMemoryStream final : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(TBytes bytes) : FBytes(std::move(bytes)) {}
    explicit TMemoryStream(TByteView bytes) : FBytes(ToBytes(bytes)) {}

    const TBytes& Bytes() const { return FBytes; }

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(TByteView bytes) override;
    std::int64_t Position() const override { return FPosition; }
    void SetPosition(std::int64_t position) override;
    std::int64_t Size() const override { return std::ssize(FBytes); }
    void SetSize(std::int64_t size) override;

private:
    TBytes FBytes;
    std::int64_t FPosition = 0;
};

} // namespace vexo

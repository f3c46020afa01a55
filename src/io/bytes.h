#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vlx::io {

/// Ends a load or a save. Also thrown from the error handlers of the C codecs, whose frames carry unwind tables;
/// their state is then released by the guard that owns it.
struct CodecError : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void require(bool condition, const char* problem)
{
    if (!condition) [[unlikely]]
        throw CodecError(problem);
}

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView asBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Reads integers of either byte order from untrusted bytes; reading past the end throws.
class ByteReader {
public:
    ByteReader(ByteView bytes, std::endian order) : bytes_(bytes), order_(order) {}

    ByteView take(uint64_t size)
    {
        require(size <= remaining(), "the data ends too early");
        position_ += size;
        return bytes_.subspan(position_ - size, size);
    }

    template <std::integral T>
    T get()
    {
        std::array<uint8_t, sizeof(T)> raw;
        std::ranges::copy(take(sizeof(T)), raw.begin());
        if (order_ != std::endian::native)
            std::ranges::reverse(raw);
        return std::bit_cast<T>(raw);
    }

    /// A reader of the same bytes that stands at `position`.
    ByteReader at(uint64_t position) const
    {
        ByteReader reader(bytes_, order_);
        reader.take(position);
        return reader;
    }

    /// A reader of the next `size` bytes, which this one skips.
    ByteReader section(uint64_t size) { return {take(size), order_}; }

    size_t remaining() const { return bytes_.size() - position_; }
    std::endian order() const { return order_; }

private:
    ByteView bytes_;
    std::endian order_;
    size_t position_ = 0;
};

/// Collects integers in either byte order.
class ByteWriter {
public:
    explicit ByteWriter(std::endian order) : order_(order) {}

    /// Writes every value as a `T`.
    template <std::integral T, class... Values>
    void put(Values... values)
    {
        (putOne(static_cast<T>(values)), ...);
    }
    void append(ByteView data) { bytes.insert(bytes.end(), data.begin(), data.end()); }
    void append(std::string_view text) { append(asBytes(text)); }
    void padTo(size_t multiple) { bytes.resize((bytes.size() + multiple - 1) / multiple * multiple); }

    Bytes bytes;

private:
    template <std::integral T>
    void putOne(T value)
    {
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes.push_back(uint8_t(value >> 8 * (order_ == std::endian::little ? i : sizeof(T) - 1 - i)));
    }

    std::endian order_;
};

} // namespace vlx::io

#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace vlx {

static_assert(std::endian::native == std::endian::little, "stored fields are copied in the processor's byte order");

/// What a stored record is made of: a number, a one-byte flag or an enumerator.
template <class T>
concept StoredField = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// Reads little-endian fields from bytes that it borrows and never trusts.
///
/// A read past the end leaves its target unchanged and marks the reader as failed; from then on every read fails,
/// so a whole record can be read first and ok() tested once.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    /// Reads each field in turn at its own width. A bool is one byte, true unless 0.
    template <StoredField... Fields>
    bool read(Fields&... fields)
    {
        return (readField(fields) && ...);
    }

    /// Reads a `Stored` and converts it to the type of `field`.
    template <StoredField Stored, class Field>
    bool readAs(Field& field)
    {
        Stored stored{};
        if (!read(stored))
            return false;
        field = static_cast<Field>(stored);
        return true;
    }

    /// Reads every element of an array or of another range of fields.
    template <class Range>
    bool readAll(Range&& fields)
    {
        for (auto& field : fields)
            read(field);
        return ok();
    }

    /// The next field, or `fallback` if it is not there.
    template <StoredField Field>
    Field get(Field fallback = {})
    {
        read(fallback);
        return fallback;
    }

    /// Reads the length of a list whose items take at least `itemSize` bytes each. A length that is negative or
    /// more than the remaining bytes can hold fails and gives 0, so the result is safe to allocate by.
    template <StoredField Stored = int32_t>
    size_t getCount(size_t itemSize)
    {
        const auto count = static_cast<size_t>(get<Stored>());
        return expect(count, itemSize) ? count : 0;
    }

    /// Fails unless `count` items of `itemSize` bytes remain. Consumes nothing.
    bool expect(size_t count, size_t itemSize = 1);

    /// The next `size` bytes, still owned by the source; empty on failure.
    std::span<const uint8_t> take(size_t size);

    bool readBytes(void* target, size_t size);
    bool skip(size_t size);

    /// Clears an earlier failure and moves to `position`; a position past the end fails.
    bool seek(size_t position);

    size_t position() const { return position_; }
    size_t remaining() const { return bytes_.size() - position_; }
    bool ok() const { return ok_; }

    /// For contents that are present but make no sense.
    void fail() { ok_ = false; }

private:
    bool readField(bool& flag) { return readAs<uint8_t>(flag); }

    template <class Field>
    bool readField(Field& field)
    {
        return readBytes(&field, sizeof field);
    }

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};

} // namespace vlx

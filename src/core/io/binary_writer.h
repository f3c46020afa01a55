#pragma once

#include "core/expects.h"
#include "core/io/binary_reader.h"

#include <cstring>
#include <vector>

namespace vlx {

/// Collects little-endian fields in memory; replaceFile() then stores them in one step.
class BinaryWriter {
public:
    /// Writes each field in turn at its own width. A bool is one byte.
    template <StoredField... Fields>
    void write(Fields... fields)
    {
        (writeBytes(&fields, sizeof fields), ...);
    }

    /// Converts each field to a `Stored` and writes that.
    template <StoredField Stored, class... Fields>
    void writeAs(Fields... fields)
    {
        write(static_cast<Stored>(fields)...);
    }

    /// Writes every element of an array or of another range of fields.
    template <class Range>
    void writeAll(const Range& fields)
    {
        for (const auto field : fields)
            write(field);
    }

    void writeBytes(const void* source, size_t size);
    void writeZeros(size_t size);

    /// Replaces a field written earlier, such as a length that was not known then.
    template <StoredField Field>
    void overwrite(size_t position, Field field)
    {
        VLX_EXPECTS(position + sizeof field <= bytes_.size());
        std::memcpy(bytes_.data() + position, &field, sizeof field);
    }

    size_t position() const { return bytes_.size(); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace vlx

#pragma once

#include "core/io/binary_writer.h"

#include <string>

namespace vlx::test {

/// Builds little-endian TIFF data by hand, so that the readers are tested against something that they did not write.
class TiffBytes {
public:
    enum Type : uint16_t { bytes = 1, text = 2, shorts = 3, longs = 4, rationals = 5, signedRationals = 10 };
    struct Entry {
        uint16_t tag;
        Type type;
        std::vector<int> numbers;
    };

    static Entry textEntry(uint16_t tag, const std::string& value)
    {
        return {tag, text, std::vector<int>(value.c_str(), value.c_str() + value.size() + 1)};
    }

    TiffBytes() { out.write('I', 'I', uint16_t{42}, uint32_t{0}); }

    /// Appends a directory, which becomes the first one, and answers its offset.
    int addDirectory(const std::vector<Entry>& entries, bool pointsAtItself = false)
    {
        BinaryWriter table;
        table.writeAs<uint16_t>(entries.size());
        for (const auto& [tag, type, numbers] : entries) {
            BinaryWriter value;
            for (const int& number : numbers)
                value.writeBytes(&number, type <= text ? 1 : type == shorts ? 2 : 4);
            table.write(tag, type, uint32_t(numbers.size() / (type >= rationals ? 2 : 1)));
            if (value.position() > 4) {
                table.writeAs<uint32_t>(out.position());
                out.writeAll(value.bytes());
                out.writeZeros(out.position() % 2);
            } else {
                table.writeAll(value.bytes());
                table.writeZeros(4 - value.position());
            }
        }
        const auto offset = uint32_t(out.position());
        out.writeAll(table.bytes());
        out.write(pointsAtItself ? offset : 0u);
        out.overwrite(4, offset);
        return int(offset);
    }

    /// As the body of a JPEG segment.
    std::vector<uint8_t> exifBlock() const
    {
        const size_t size = out.position() + 8;
        BinaryWriter block;
        block.writeAs<uint8_t>(size >> 8, size, 'E', 'x', 'i', 'f', 0, 0);
        block.writeAll(out.bytes());
        return block.bytes();
    }

    BinaryWriter out;
};

} // namespace vlx::test

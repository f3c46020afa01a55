#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vlx {

/// The fields in use of a BMP file header and its 40-byte information header.
struct BmpHeader {
    static constexpr uint32_t storedSize = 54;

    int32_t width = 0;
    int32_t height = 0; ///< rows are stored from the bottom up
    uint16_t bitsPerPixel = 0;
    bool isFloat = false;
    uint32_t compression = 0;
    uint32_t dataOffset = storedSize; ///< the palette fills the gap

    /// Rows are padded to a multiple of this: the bytes of the pixel type in memory that the depth belongs to.
    int memoryPixelBytes() const { return bitsPerPixel <= 32 ? 4 : bitsPerPixel <= 64 ? 8 : 16; }
    size_t rowBytes() const;

    std::vector<uint8_t> encode() const;
    /// Nothing unless `bytes` start with a header of a kind that the reader knows.
    static std::optional<BmpHeader> decode(std::span<const uint8_t> bytes);
};

} // namespace vlx

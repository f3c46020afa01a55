/*
 * Converts a bitmap header to and from bytes. encode() and decode() go through the fields in the
 * same order, so a change to one needs the same change in the other. Decoding yields a header only
 * if every check passes.
 */
#include "core/working_files/bmp_header.h"

#include "core/io/binary_writer.h"

#include <algorithm>

namespace vlx {
namespace {

constexpr uint16_t signature = 0x4D42; // "BM"
constexpr uint32_t infoHeaderSize = 40;
constexpr uint32_t maxColors = 256;
constexpr uint16_t knownDepths[] = {1, 4, 8, 16, 24, 32, 48, 64, 96, 128};

} // namespace

size_t BmpHeader::rowBytes() const
{
    const size_t unit = memoryPixelBytes();
    // Rounds the row's bits up to whole units: with a unit of 4 bytes, 33 pixels of 1 bit take 8
    // bytes.
    return (size_t(bitsPerPixel) * width + 8 * unit - 1) / (8 * unit) * unit;
}

std::vector<uint8_t> BmpHeader::encode() const
{
    const uint32_t imageSize = uint32_t(bitsPerPixel) * uint32_t(height) * ((uint32_t(width) + 7) / 8);
    BinaryWriter out;
    out.write(signature, imageSize + storedSize, uint16_t(isFloat), uint16_t(0), dataOffset);
    out.write(infoHeaderSize, width, height, /*planes*/ uint16_t(1), bitsPerPixel, compression, imageSize);
    // The zeros cover the resolution and color count fields, which decode() still reads.
    out.writeZeros(storedSize - out.position());
    return out.bytes();
}

std::optional<BmpHeader> BmpHeader::decode(std::span<const uint8_t> bytes)
{
    BmpHeader header;
    uint16_t type = 0, floatMark = 0, reserved = 0, planes = 0;
    uint32_t fileSize = 0, infoSize = 0, imageSize = 0, colors = 0;
    uint64_t resolutions = 0;
    BinaryReader in(bytes);
    in.read(type, fileSize, floatMark, reserved, header.dataOffset);
    in.read(infoSize, header.width, header.height, planes, header.bitsPerPixel, header.compression, imageSize,
            resolutions, colors);
    header.isFloat = floatMark == 1;

    const bool known = in.ok() && type == signature && infoSize == infoHeaderSize && planes == 1 &&
                       std::ranges::count(knownDepths, header.bitsPerPixel) > 0;
    // The offset is compared with storedSize first, because the unsigned subtraction after it
    // would wrap for a smaller one. The gap may hold at most 256 entries of 4 bytes.
    const bool sound = header.width > 0 && header.height > 0 && colors <= maxColors &&
                       header.dataOffset >= storedSize && (header.dataOffset - storedSize) / 4 <= maxColors;
    return known && sound ? std::optional(header) : std::nullopt;
}

} // namespace vlx

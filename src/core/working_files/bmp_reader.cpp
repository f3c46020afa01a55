/*
 * Reads BMP files into a whole image or a rectangle of one, and tells their size. The header is
 * taken when the file is opened; readInto() then compares it with the target and goes on to the
 * palette and the rows. These steps share one stream that only moves forward, so each must consume
 * exactly its own bytes before the next begins. Rows arrive from the bottom up and are turned over
 * as they are stored. A file without a recognised header can go to the JPEG functions instead.
 */
#include "core/text/utf8.h"
#include "core/working_files/bmp_header.h"
#include "core/working_files/bmp_io.h"

#include <array>
#include <cstring>

namespace vlx {
namespace {

/// One BMP file on its way into a rectangle of an image.
class BmpReader {
public:
    // A file that cannot be opened or is shorter than 54 bytes leaves header_ empty, which the
    // callers take as no BMP.
    explicit BmpReader(const std::wstring& path) : file_(toUtf8(path), std::ios::binary)
    {
        std::array<uint8_t, BmpHeader::storedSize> bytes;
        if (read(bytes))
            header_ = BmpHeader::decode(bytes);
    }

    const std::optional<BmpHeader>& header() const { return header_; }

    bool readInto(tbaseImageData* image, const trect& area)
    {
        // Later writes rely on these checks: the area lies inside the image and has the file's
        // size, and the pixel widths agree. Depths up to 32 bits need 4 bytes per pixel in memory,
        // 48 and 64 bits need 8, 96 and 128 bits need 16.
        if (!header_ || !image || !image->hasMemory() || area.intersected(image->bounds()) != area ||
            area.width() != header_->width || area.height() != header_->height || image->channels() != 4 ||
            image->bytesPerPixel() != header_->memoryPixelBytes())
            return false;
        image_ = image;
        area_ = area;
        if (!readPalette())
            return false;
        return header_->bitsPerPixel <= 8 && header_->compression != 0 ? readRuns() : readRows();
    }

private:
    bool read(std::span<uint8_t> bytes)
    {
        return bool(file_.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)));
    }

    /// `fileRow` counts from the bottom.
    template <class P>
    P* targetRow(int fileRow) const
    {
        // For an area with top 10 and bottom 20, file row 0 lands in image row 19 and file row 9
        // in image row 10.
        return image_->row<P>(area_.bottom - 1 - fileRow) + area_.left;
    }

    // Must run once and before any row, since it also moves the stream from byte 54 to the pixel
    // data. An offset of 1078 gives 1024 bytes, or 256 colours; an offset of 54 reads nothing,
    // which is a failure only for palette depths.
    bool readPalette()
    {
        std::vector<uint8_t> bytes(header_->dataOffset - BmpHeader::storedSize);
        if (!read(bytes))
            return false;
        for (size_t i = 0; i < bytes.size() / 4; ++i)
            palette_[i] = {bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2], Pixel8::opaqueAlpha};
        return header_->bitsPerPixel > 8 || bytes.size() >= 4;
    }

    /// The colour of index number `position` in `packed`, which holds the most significant bits first.
    Pixel8 paletteColor(const uint8_t* packed, size_t position) const
    {
        // With 4 bits, position 3 gives offset 12: byte 1 shifted by 8 - 4 - 4 = 0, its low half.
        // Position 2 gives the high half.
        const size_t bits = header_->bitsPerPixel;
        const size_t offset = position * bits;
        return palette_[(packed[offset / 8] >> (8 - bits - offset % 8)) & ((1 << bits) - 1)];
    }

    template <class P>
    void addAlpha(const uint8_t* from, int fileRow) const
    {
        constexpr size_t colorBytes = P::bytes / 4 * 3;
        P* to = targetRow<P>(fileRow);
        for (int x = 0; x < area_.width(); ++x) {
            std::memcpy(to[x].c, from + x * colorBytes, colorBytes);
            to[x].setOpaque();
        }
    }

    void expand555(const uint8_t* from, Pixel8* to) const
    {
        // Five bits per colour with blue lowest; the top bit is ignored, and 31 becomes 248.
        for (int x = 0; x < area_.width(); ++x, from += 2) {
            const int value = from[0] | from[1] << 8;
            to[x] = {uint8_t((value & 31) * 8), uint8_t((value >> 5 & 31) * 8), uint8_t((value >> 10 & 31) * 8),
                     Pixel8::opaqueAlpha};
        }
    }

    bool storeRow(const uint8_t* from, int fileRow) const
    {
        switch (header_->bitsPerPixel) {
        case 1:
        case 4:
        case 8:
            for (int x = 0; x < area_.width(); ++x)
                targetRow<Pixel8>(fileRow)[x] = paletteColor(from, x);
            return true;
        case 16:
            expand555(from, targetRow<Pixel8>(fileRow));
            return true;
        case 24:
        case 48:
        case 96:
            return dispatchAmong<Pixel8, Pixel16, PixelSigned16, PixelHalf, PixelFloat>(
                image_->pixelType(), [&]<class P>(P) { addAlpha<P>(from, fileRow); });
        default: {
            const size_t pixelBytes = image_->bytesPerPixel();
            std::memcpy(image_->getLine(area_.bottom - 1 - fileRow) + area_.left * pixelBytes, from,
                        area_.width() * pixelBytes);
            return true;
        }
        }
    }

    bool readRows()
    {
        // The buffer includes the padding, so each read ends where the next row starts.
        std::vector<uint8_t> row(header_->rowBytes());
        for (int fileRow = 0; fileRow < area_.height(); ++fileRow)
            if (!read(row) || !storeRow(row.data(), fileRow))
                return false;
        return true;
    }

    bool readRuns()
    {
        enum Escape { endOfRow = 0, endOfImage = 1, delta = 2 };
        const int bits = header_->bitsPerPixel;
        tpoint position;
        // Checks x before anything is written; the loop condition below does the same for y.
        const auto put = [&](int count, auto colorOf) {
            if (count > area_.width() - position.x)
                return false;
            for (int i = 0; i < count; ++i)
                targetRow<Pixel8>(position.y)[position.x++] = colorOf(i);
            return true;
        };

        std::array<uint8_t, 2> code;
        std::array<uint8_t, 256> literal;
        while (position.y < area_.height()) {
            if (!read(code))
                return false;
            if (code[0] > 0) {
                // The one byte is repeated: at 4 bits {5, 0x12} gives colours 1, 2, 1, 2, 1; at 8
                // bits the position is always 0.
                if (!put(code[0], [&](int i) { return paletteColor(&code[1], i % (8 / bits)); }))
                    return false;
            } else if (code[1] == endOfRow) {
                position = {0, position.y + 1};
            } else if (code[1] == endOfImage) {
                break;
            } else if (code[1] == delta) {
                if (!read(code))
                    return false;
                // Landing on y == height is allowed and ends the loop.
                position = position + tpoint{code[0], code[1]};
                if (position.x > area_.width() || position.y > area_.height())
                    return false;
            } else {
                // Literals are padded to 16 bits: 3 indices take 2 bytes at 4 bits and 4 bytes at
                // 8 bits. The longest, 255 at 8 bits, takes 256 and just fits the array.
                const size_t paddedBytes = (size_t(code[1]) * bits + 15) / 16 * 2;
                if (!read({literal.data(), paddedBytes}) ||
                    !put(code[1], [&](int i) { return paletteColor(literal.data(), i); }))
                    return false;
            }
        }
        return true;
    }

    std::ifstream file_;
    std::optional<BmpHeader> header_;
    std::array<Pixel8, 256> palette_{};
    tbaseImageData* image_ = nullptr;
    trect area_;
};

} // namespace

bool BmpIO::readRGBImage(tbaseImageData* image, const std::wstring& path, bool tryJpeg,
                         std::vector<uint8_t>* iccProfile)
{
    BmpReader reader(path);
    if (!reader.header())
        return tryJpeg && readJPG(image, path, iccProfile);
    return image && reader.readInto(image, image->bounds());
}

bool BmpIO::readRGBBMP_in_Rect(tbaseImageData* image, const std::wstring& path, const trect& rect)
{
    return BmpReader(path).readInto(image, rect);
}

bool BmpIO::getSize(const std::wstring& path, int* width, int* height, bool tryJpeg)
{
    // Copied, because header() refers into a temporary that is gone after this statement.
    const std::optional<BmpHeader> header = BmpReader(path).header();
    if (!header)
        return tryJpeg && getJPGSize(path, width, height);
    *width = header->width;
    *height = header->height;
    return true;
}

} // namespace vlx

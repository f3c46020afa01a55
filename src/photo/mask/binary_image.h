#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vlx {

/// One bit per pixel, most significant bit first, rows padded to whole bytes. A set bit means masked.
class BinaryImage {
public:
    /// All bits are clear.
    BinaryImage(int width, int height);
    explicit BinaryImage(const BinaryImage* other) : BinaryImage(*other) {}

    void clear();

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    int getBytesPerLine() const { return bytesPerLine_; }
    std::span<uint8_t> getData() { return data_; }
    std::span<const uint8_t> getData() const { return data_; }
    uint8_t* getBinLine(int row) { return data_.data() + static_cast<ptrdiff_t>(row) * bytesPerLine_; }
    const uint8_t* getBinLine(int row) const { return data_.data() + static_cast<ptrdiff_t>(row) * bytesPerLine_; }

    static constexpr uint8_t bitOf(int x) { return static_cast<uint8_t>(0x80 >> (x & 7)); }
    static bool isSet(const uint8_t* line, int x) { return (line[x >> 3] & bitOf(x)) != 0; }

    /// 255 for a set bit; 0 for a clear one and outside the image.
    uint8_t getPixel(int x, int y) const { return contains(x, y) && isSet(getBinLine(y), x) ? 255 : 0; }
    /// getPixel, interpolated bilinearly.
    uint8_t getPixelD(double x, double y) const;
    /// Does nothing outside the image.
    void setPixel(int x, int y, bool value);

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_;
    int height_;
    int bytesPerLine_;
    std::vector<uint8_t> data_;
};

/// Line callbacks with which a BinaryImage is handed to the format plug-ins.
uint8_t* getBinaryImageLine(void* image, int row, bool readOnly);
void unlockBinaryImageLine(void* image, int row);

namespace VxRenderer {
class StreamImage;

/// Convert between bits and an 8-bit grey stream image of the same size, where non-zero means set. The images must
/// have the same size, and the stream image one byte a pixel.
void DiskImage2BinImage(BinaryImage* target, StreamImage* source);
void BinImage2DiskImage(StreamImage* target, const BinaryImage* source);
} // namespace VxRenderer

} // namespace vlx

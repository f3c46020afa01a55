#include "io/codecs/jpeg_bands.h"

#include "io/adapter/output_file.h"

#include <algorithm>
#include <cstdio>

#include <jpeglib.h>

namespace vlx::io {

namespace {

/// Enough for the work of a band to outweigh setting up its encoder many times over, and few enough that the last
/// rows of a result, which come when everything else is done, are shared among the cores.
constexpr int64_t kPixelsPerBand = 1 << 18;
/// The restart interval is a 16-bit field.
constexpr int64_t kLongestRestartInterval = 0xFFFF;
constexpr int kMarkerPrefix = 0xFF;
// The markers that jpeglib.h leaves out.
constexpr int kStartOfImage = 0xD8;
constexpr int kFirstFrameHeader = 0xC0; ///< baseline, followed by extended and progressive
constexpr int kStartOfScan = 0xDA;

/// The places in an encoded image that joining needs, as offsets from its start.
struct Layout {
    size_t frameHeight = 0; ///< the big-endian height in the frame header
    size_t scanData = 0;    ///< the first byte after the scan header
};

bool isFrameHeader(int marker)
{
    return marker >= kFirstFrameHeader && marker <= kFirstFrameHeader + 2;
}

/// The bytes are our own encoder's, but a reader that stops at their end costs nothing.
Layout layoutOf(ByteView jpeg)
{
    ByteReader reader(jpeg, std::endian::big);
    require(reader.get<uint8_t>() == kMarkerPrefix && reader.get<uint8_t>() == kStartOfImage, "no JPEG data");
    Layout layout;
    while (true) {
        require(reader.get<uint8_t>() == kMarkerPrefix, "no JPEG marker");
        const int marker = reader.get<uint8_t>();
        const size_t segment = jpeg.size() - reader.remaining();
        const auto length = reader.get<uint16_t>();
        require(length >= 2, "a JPEG segment that is too short");
        reader.take(length - 2u);
        if (isFrameHeader(marker))
            layout.frameHeight = segment + 3; // after the length and the sample precision
        if (marker == kStartOfScan) {
            require(layout.frameHeight > 0, "a JPEG scan without a frame");
            layout.scanData = jpeg.size() - reader.remaining();
            return layout;
        }
    }
}

} // namespace

JpegBands::JpegBands(int width, int height, int mcuSide) : height(height)
{
    const int64_t columns = std::max(width, 1);
    const int64_t mcusPerRow = (columns + mcuSide - 1) / mcuSide;
    const int64_t mcuRows =
        std::clamp<int64_t>(kPixelsPerBand / (columns * mcuSide), 1, kLongestRestartInterval / mcusPerRow);
    rows = int(std::min<int64_t>(mcuRows * mcuSide, std::max(height, 1)));
    count = (height + rows - 1) / rows;
    restartInterval = count > 1 ? unsigned(mcuRows * mcusPerRow) : 0;
}

int JpegBands::rowsOf(int band) const
{
    return std::min(rows, height - band * rows);
}

void appendBand(OutputFile& file, Bytes encoded, int index, const JpegBands& bands)
{
    const Layout layout = layoutOf(encoded);
    require(encoded.size() >= layout.scanData + 2 && encoded.end()[-2] == kMarkerPrefix &&
                encoded.end()[-1] == JPEG_EOI,
            "a JPEG band without its end");
    const ByteView withoutEnd(encoded.data(), encoded.size() - 2);
    if (index == 0) {
        encoded[layout.frameHeight] = uint8_t(bands.height >> 8);
        encoded[layout.frameHeight + 1] = uint8_t(bands.height);
        file.write(withoutEnd);
        return;
    }
    const uint8_t restart[] = {kMarkerPrefix, uint8_t(JPEG_RST0 + (index - 1) % 8)};
    file.write(restart);
    file.write(withoutEnd.subspan(layout.scanData));
}

void endBands(OutputFile& file)
{
    const uint8_t end[] = {kMarkerPrefix, JPEG_EOI};
    file.write(end);
}

} // namespace vlx::io

#include "io/adapter/load_job.h"
#include "io/codecs/codecs.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace vlx::io {

namespace {

constexpr uint8_t kImageSeparator = ',';
constexpr uint8_t kExtensionIntroducer = '!';
constexpr uint8_t kTrailer = ';';

/// The data sub-blocks that follow, joined.
Bytes readSubBlocks(ByteReader& file)
{
    Bytes data;
    while (const auto size = file.get<uint8_t>()) {
        const ByteView block = file.take(size);
        data.insert(data.end(), block.begin(), block.end());
    }
    return data;
}

struct CodeCount {
    int64_t pixels = 0; ///< -1 after a code that no encoder can have written
    bool ended = false; ///< the end code came
};

/// How many pixels the LZW codes give. Nothing is decoded: only the length of each code's string is followed.
CodeCount countPixels(ByteView codes, int minimumCodeSize)
{
    constexpr int kMostCodes = 4096;
    const int clear = 1 << minimumCodeSize;
    const int end = clear + 1;
    std::vector<int32_t> lengths(kMostCodes, 1);
    int next = clear + 2;
    int codeSize = minimumCodeSize + 1;
    int previous = -1;
    int64_t pixels = 0;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const uint8_t byte : codes) {
        bits |= uint32_t(byte) << bitCount;
        for (bitCount += 8; bitCount >= codeSize;) {
            const int code = int(bits & ((1u << codeSize) - 1));
            bits >>= codeSize;
            bitCount -= codeSize;
            if (code == clear) {
                next = clear + 2;
                codeSize = minimumCodeSize + 1;
                previous = -1;
                continue;
            }
            if (code == end)
                return {pixels, true};
            if (previous < 0 ? code > clear : code > next)
                return {-1};
            pixels += code == next ? lengths[previous] + 1 : lengths[code];
            if (previous >= 0 && next < kMostCodes) {
                lengths[next++] = lengths[previous] + 1;
                if (next == 1 << codeSize && codeSize < 12)
                    ++codeSize;
            }
            previous = code;
        }
    }
    return {pixels};
}

/// Qt decodes damaged data without a word, as garbled pixels or as a picture cut short. This walks the file's blocks
/// up to the first image and counts the pixels that its codes give: a flipped bit changes the strings of the codes
/// after it, and the count no longer fits the image. Only where the end code is missing may the last bits of the data
/// make one code too many; that is reported as damage.
void checkFirstImage(LoadJob& job)
{
    constexpr size_t kScreenDescriptor = 13;
    constexpr uint8_t kHasColourTable = 0x80;
    const auto colourTableBytes = [](uint8_t flags) { return flags & kHasColourTable ? 3u << ((flags & 7) + 1) : 0u; };
    ByteReader file(job.bytes(), std::endian::little);
    const uint8_t screenFlags = file.take(kScreenDescriptor)[10];
    file.take(colourTableBytes(screenFlags));
    for (;;) {
        const auto block = file.get<uint8_t>();
        require(block == kExtensionIntroducer || block == kImageSeparator, "damaged GIF data");
        if (block == kExtensionIntroducer) {
            file.get<uint8_t>();
            readSubBlocks(file);
            continue;
        }
        file.take(4); // left and top
        const int64_t width = file.get<uint16_t>();
        const int64_t height = file.get<uint16_t>();
        file.take(colourTableBytes(file.get<uint8_t>()));
        const int minimumCodeSize = file.get<uint8_t>();
        require(minimumCodeSize >= 2 && minimumCodeSize <= 8, "damaged GIF data");
        const CodeCount count = countPixels(readSubBlocks(file), minimumCodeSize);
        require(count.pixels == width * height || (!count.ended && count.pixels > width * height), "damaged GIF data");
        if (count.pixels != width * height)
            job.reportDamage();
        return;
    }
}

void load(LoadJob& job)
{
    job.requireSignature(job.startsWith("GIF87a") || job.startsWith("GIF89a"), "no GIF file");
    // Qt delivers a file that was cut short as if it were whole.
    const std::string_view contents = asText(job.bytes());
    require(contents.size() <= INT_MAX && contents[contents.find_last_not_of('\0')] == kTrailer, "damaged GIF data");

    QByteArray bytes = QByteArray::fromRawData(contents.data(), int(contents.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    const QSize size = reader.size();
    if (!job.begin(size.width(), size.height(), tPixelType::rgba8))
        return;
    checkFirstImage(job);
    const QImage frame = reader.read().convertToFormat(QImage::Format_RGBA8888);
    require(frame.size() == size, "damaged GIF data");
    for (int y = 0; y < job.height(); ++y)
        job.putRow(y, frame.constScanLine(y), {.hasAlpha = true});
}

} // namespace

const Format kGif{.name = "Graphics Interchange Format (GIF)", .filter = "GIF (*.gif)|*.gif", .load = load};

} // namespace vlx::io

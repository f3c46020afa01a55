/*
 * Reads and writes Windows bitmaps. On load, a Header is parsed first and settles the depth,
 * palette and channel masks; run-length data is then expanded to the layout of plain rows, so that
 * decodeRow handles a single kind of input. Each row is turned into four-byte pixels in the order
 * blue, green, red, alpha, where an alpha of 0 means opaque. Saving goes the other way but writes
 * 24-bit uncompressed rows without alpha. File rows are padded and usually stored bottom row
 * first, while the job counts rows from the top.
 */
#include "io/adapter/load_job.h"
#include "io/adapter/save_job.h"
#include "io/codecs/codecs.h"

namespace vlx::io {

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kSmallestHeaderWithAlpha = 56;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kRunLength8 = 1;
constexpr uint32_t kBitFields = 3;

// Rounds a row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
// words, so 12 bytes.
uint64_t paddedRowBytes(int64_t width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

/// One channel of a packed pixel.
struct BitField {
    // The scale stretches the channel's largest value to 255: mask 0x7C00 gives shift 10 and scale
    // 255 / 31, so a stored 16 becomes 132. An empty mask is handled apart, to avoid dividing by
    // zero, and makes of() return 0.
    BitField(uint32_t bits = 0)
        : mask(bits), shift(bits ? std::countr_zero(bits) : 0), scale(bits ? 255.0f / float(bits >> shift) : 0)
    {
    }
    uint8_t of(uint32_t pixel) const { return uint8_t(float((pixel & mask) >> shift) * scale + 0.5f); }

    uint32_t mask;
    int shift;
    float scale;
};

struct Header {
    explicit Header(const ByteReader& file)
    {
        // The pixel offset is the last field of the file header, and the info header follows at
        // once, so one reader runs through both.
        ByteReader reader = file.at(kFileHeaderSize - 4);
        pixelOffset = reader.get<uint32_t>();
        const auto size = reader.get<uint32_t>();
        const bool isCore = size == kCoreHeaderSize;
        width = isCore ? reader.get<uint16_t>() : reader.get<int32_t>();
        height = isCore ? reader.get<uint16_t>() : reader.get<int32_t>();
        reader.take(2); // planes
        bits = reader.get<uint16_t>();
        require(std::ranges::count(std::array{1, 4, 8, 16, 24, 32}, bits) == 1, "unknown BMP depth");
        uint32_t colors = 0;
        if (!isCore) {
            compression = reader.get<uint32_t>();
            reader.take(4); // size of the pixels
            // Rounding undoes the loss from whole dots per metre: 11811 comes back as 300 dpi.
            xDpi = std::round(reader.get<int32_t>() / kInchesPerMetre);
            yDpi = std::round(reader.get<int32_t>() / kInchesPerMetre);
            colors = reader.get<uint32_t>();
            reader.take(4); // important colours
        }
        // For all but the core header, 40 header bytes are consumed by now, which is where the
        // masks start, whether they belong to a longer header or follow a short one.
        readBitFields(reader, size);
        if (bits <= 8)
            readPalette(file.at(uint64_t{kFileHeaderSize} + size), colors, isCore ? 3 : 4);
    }

    void readBitFields(ByteReader& reader, uint32_t headerSize)
    {
        if (compression != kBitFields) {
            require(compression == kUncompressed || (compression == kRunLength8 && bits == 8),
                    "unknown BMP compression");
            // 16-bit pixels default to five bits per channel. The opacity mask stays empty, which
            // decodeRow takes as opaque.
            red = bits == 16 ? 0x7C00 : 0xFF0000;
            green = bits == 16 ? 0x3E0 : 0xFF00;
            blue = bits == 16 ? 0x1F : 0xFF;
            return;
        }
        for (BitField* field : {&red, &green, &blue})
            *field = reader.get<uint32_t>();
        if (headerSize >= kSmallestHeaderWithAlpha)
            opacity = reader.get<uint32_t>();
    }

    void readPalette(ByteReader reader, uint32_t colors, int entrySize)
    {
        const uint32_t most = 1u << bits;
        // A count of 0 means a full palette, and larger counts are cut to what the depth can
        // index. The fourth byte of an entry is not copied, as it is no alpha.
        for (Pixel8& color : std::span(palette).first(colors == 0 ? most : std::min(colors, most)))
            std::copy_n(reader.take(entrySize).begin(), 3, color.c);
    }

    uint32_t pixelOffset;
    // 64 bits wide, so that width times depth and the negated smallest 32-bit height both fit.
    int64_t width;
    int64_t height; ///< negative when the top row comes first
    int bits;
    uint32_t compression = kUncompressed;
    double xDpi = 0, yDpi = 0;
    BitField red, green, blue, opacity;
    std::array<Pixel8, 256> palette{};
};

void decodeRow(const Header& header, const uint8_t* source, Pixel8* pixels)
{
    const int bits = header.bits;
    for (int64_t x = 0; x < header.width; ++x) {
        const uint8_t* stored = source + x * bits / 8;
        if (bits <= 8) {
            // The leftmost pixel sits in the highest bits: at 4 bits, byte 0xA3 gives index 10 for
            // x = 0 (shift 4) and 3 for x = 1 (shift 0).
            pixels[x] = header.palette[*stored >> (8 - bits - x * bits % 8) & ((1 << bits) - 1)];
        } else if (bits == 24) {
            pixels[x] = {stored[0], stored[1], stored[2], 0};
        } else {
            const uint32_t value = stored[0] | stored[1] << 8 | (bits == 32 ? stored[2] << 16 | stored[3] << 24 : 0);
            pixels[x] = {header.blue.of(value), header.green.of(value), header.red.of(value),
                         uint8_t(header.opacity.mask ? 255 - header.opacity.of(value) : 0)};
        }
    }
}

/// The rows as an uncompressed 8-bit file would hold them.
Bytes expandRuns(ByteReader reader, size_t rowBytes, size_t rows)
{
    enum Escape { endOfRow, endOfImage, jump };
    Bytes indexes(rowBytes * rows);
    // y changes only in the escapes, so it is in range whenever put runs. put drops what passes
    // the end of a row, also after a jump beyond it.
    for (size_t x = 0, y = 0; y < rows;) {
        const auto count = reader.get<uint8_t>();
        const auto value = reader.get<uint8_t>();
        const auto put = [&](uint8_t index) {
            if (x < rowBytes)
                indexes[y * rowBytes + x++] = index;
        };
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(value);
        } else if (value == endOfRow) {
            x = 0;
            ++y;
        } else if (value == endOfImage) {
            break;
        } else if (value == jump) {
            x += reader.get<uint8_t>();
            y += reader.get<uint8_t>();
        } else {
            // Literal indexes are padded to an even count: 3 of them occupy 4 bytes, and the last
            // is skipped.
            std::ranges::for_each(reader.take(value + value % 2).first(value), put);
        }
    }
    return indexes;
}

void load(LoadJob& job)
{
    constexpr int kMostPixelsPerByte = 128; // a run of 255 in two bytes
    job.requireSignature(job.startsWith("BM"), "no BMP file");
    const ByteReader file(job.bytes(), std::endian::little);
    const Header header(file);
    job.setResolution(header.xDpi, header.yDpi);
    const bool wantsPixels = job.begin(header.width, std::abs(header.height), tPixelType::rgba8, kMostPixelsPerByte);

    const uint64_t rowBytes = paddedRowBytes(header.width, header.bits);
    const bool hasRuns = header.compression == kRunLength8;
    ByteView rows = hasRuns ? ByteView() : file.at(header.pixelOffset).take(rowBytes * job.height());
    if (!wantsPixels)
        return;
    Bytes expanded;
    // The view points into expanded, which therefore has to outlive the row loop.
    if (hasRuns)
        rows = expanded = expandRuns(file.at(header.pixelOffset), rowBytes, job.height());
    for (int y = 0; y < job.height(); ++y) {
        // With a positive height of 3, row 0 is taken from stored row 2.
        const uint8_t* source = rows.data() + rowBytes * (header.height < 0 ? y : job.height() - 1 - y);
        job.fillRow(y, [&](uint8_t* row) { decodeRow(header, source, reinterpret_cast<Pixel8*>(row)); });
    }
}

void save(SaveJob& job)
{
    constexpr int kBits = 24;
    constexpr uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;
    const uint64_t rowBytes = paddedRowBytes(job.width(), kBits);
    const uint64_t pixelBytes = rowBytes * job.height();
    // The file size and pixel size are stored in 32-bit fields.
    require(kPixelOffset + pixelBytes <= UINT32_MAX, "too large for a BMP file");

    const long dotsPerMetre = std::lround(job.resolution() * kInchesPerMetre);
    ByteWriter header(std::endian::little);
    header.append("BM");
    header.put<uint32_t>(kPixelOffset + pixelBytes, /*reserved=*/0, kPixelOffset);
    // The positive height declares the rows as bottom-up, which the seek below has to match.
    header.put<uint32_t>(kInfoHeaderSize, job.width(), job.height());
    header.put<uint16_t>(/*planes=*/1, kBits);
    header.put<uint32_t>(kUncompressed, pixelBytes, dotsPerMetre, dotsPerMetre, /*colours=*/0, /*important=*/0);
    job.file().write(header.bytes);

    Bytes row(rowBytes);
    for (int y = 0; y < job.height(); ++y) {
        const uint8_t* pixels = job.rows().pixels(y);
        // Drops the alpha byte; blue, green and red are already in file order.
        for (int x = 0; x < job.width(); ++x)
            std::copy_n(pixels + sizeof(Pixel8) * x, 3, row.data() + 3 * size_t(x));
        job.file().seek(int64_t(kPixelOffset + rowBytes * (job.height() - 1 - y))); // the bottom row comes first
        job.file().write(row);
    }
}

} // namespace

// load and save have internal linkage, so other source files reach them through this object.
const Format kBmp{
    .name = "Windows Bitmap",
    .filter = "Windows Bitmap (*.bmp)|*.bmp",
    .pixelTypes = kDepths8,
    .writesResolution = true,
    .load = load,
    .save = save,
};

} // namespace vlx::io

/*
 * Opens a TIFF file, decides in which layout its samples can be delivered and passes the rows on
 * from the top down. The constructor makes that decision once: grey or RGB samples in a depth that
 * the engine has keep their layout, and the rest is converted to 8-bit RGBA. readRows() then
 * follows one of three paths, for scanlines, for tiles and separate planes, or for the conversion.
 * Damaged data ends in an exception.
 */
#include "io/codecs/tiff_file.h"

#include <cstring>

namespace vlx::io {

namespace {

constexpr int kMostSamplesPerPixel = 16;

// Called from the initialiser list, so the signature is checked before libtiff gets the file.
TiffHandle openChecked(LoadJob& job)
{
    job.requireSignature(job.startsWith("II") || job.startsWith("MM"), "no TIFF file");
    return openTiff(job);
}

// Gives none for combinations such as 12-bit integers or 64-bit floats, which plainLayout() then
// reports as not plain.
tPixelType depthOf(int bits, int format)
{
    if (format == SAMPLEFORMAT_IEEEFP)
        return bits == 16 ? tPixelType::rgbaHalf : bits == 32 ? tPixelType::rgbaFloat : tPixelType::none;
    if (format == SAMPLEFORMAT_UINT)
        return bits == 8 ? tPixelType::rgba8 : bits == 16 ? tPixelType::rgba16 : tPixelType::none;
    return tPixelType::none;
}

} // namespace

TiffReader::TiffReader(LoadJob& job) : head_(job.bytes()), tiff_(openChecked(job))
{
    const std::optional<SampleLayout> plain = plainLayout();
    isPlain_ = plain.has_value();
    // The fallback describes what libtiff's RGBA conversion yields, with the colours already
    // multiplied by alpha.
    layout_ = plain.value_or(SampleLayout{.hasAlpha = true, .premultiplied = true});
    job.setExif(ExifDirectories::parse(
        job.fileSize(), [&job](uint64_t position, std::span<uint8_t> target) { return job.readAt(position, target); }));
    job.setXmp(block(TIFFTAG_XMLPACKET));
}

// Only for tags whose count libtiff passes as a 32-bit number, such as the ICC profile and the XMP
// packet. The memory belongs to libtiff, so the view must not outlive the handle. An absent tag
// gives an empty view.
ByteView TiffReader::block(uint32_t tag) const
{
    uint32_t size = 0;
    const uint8_t* data = nullptr;
    return TIFFGetField(tiff_.get(), tag, &size, &data) ? ByteView(data, size) : ByteView();
}

bool TiffReader::isCameraRaw() const
{
    const auto photometric = field<uint16_t>(TIFFTAG_PHOTOMETRIC);
    const bool isPreview = field<uint32_t>(TIFFTAG_SUBFILETYPE) & FILETYPE_REDUCEDIMAGE;
    // These marks lie right behind the 8 bytes of a classic TIFF header. The size is tested first,
    // because substr() throws when it starts past the end.
    const bool hasRawSignature =
        head_.size() > 12 && (asText(head_).substr(8, 3) == "CR\2" || asText(head_).substr(8, 4) == "IIII");
    return isDng() || isPreview || hasRawSignature || photometric == PHOTOMETRIC_CFA || photometric == kLinearRaw;
}

std::optional<SampleLayout> TiffReader::plainLayout() const
{
    const auto photometric = field<uint16_t>(TIFFTAG_PHOTOMETRIC);
    const int samples = field<uint16_t>(TIFFTAG_SAMPLESPERPIXEL);
    SampleLayout layout{depthOf(field<uint16_t>(TIFFTAG_BITSPERSAMPLE), field<uint16_t>(TIFFTAG_SAMPLEFORMAT))};
    // Counts everything but grey as three colours for now; the photometric test below turns away
    // palettes, CMYK and the like.
    layout.colors = photometric == PHOTOMETRIC_MINISBLACK ? 1 : 3;
    require(samples <= kMostSamplesPerPixel, "too many channels");
    if (layout.depth == tPixelType::none || samples < layout.colors ||
        (photometric != PHOTOMETRIC_MINISBLACK && photometric != PHOTOMETRIC_RGB && photometric != kLinearRaw))
        return {};

    uint16_t extraCount = 0;
    const uint16_t* extras = nullptr;
    TIFFGetFieldDefaulted(tiff_.get(), TIFFTAG_EXTRASAMPLES, &extraCount, &extras);
    // Only the first extra channel can be alpha, and one of unspecified meaning is treated as
    // unused.
    layout.hasAlpha = samples > layout.colors && extraCount > 0 && extras[0] != EXTRASAMPLE_UNSPECIFIED;
    layout.premultiplied = layout.hasAlpha && extras[0] == EXTRASAMPLE_ASSOCALPHA;
    // With five samples, RGB and alpha leave 5 - 3 - 1 = 1 unused; if the first extra channel is
    // unspecified, 2 are unused.
    layout.unused = samples - layout.colors - layout.hasAlpha;
    return layout;
}

void TiffReader::readRows(const RowSink& sink)
{
    // Small images may well have tiles larger than themselves, so tiles of up to 64 MiB pass
    // regardless. Above that, a tile may take at most twice the bytes of the image, which keeps a
    // few false header bytes from demanding a huge buffer.
    constexpr uint64_t kHarmlessTileSize = 1 << 26;
    require(!TIFFIsTiled(tiff_.get()) || TIFFTileSize64(tiff_.get()) <=
                                             std::max(kHarmlessTileSize, 2 * layout_.rowBytes(int(width())) * height()),
            "the tiles are larger than the image");
    if (!isPlain_)
        readConverted(sink);
    else if (TIFFIsTiled(tiff_.get()) || field<uint16_t>(TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE)
        readBlocks(sink);
    else
        readScanlines(sink);
}

// A file without a strip height gets libtiff's default of 4294967295, which becomes the image
// height here. A 0 becomes 1, so that the loops over bands move on. The height must be at least 1.
int TiffReader::bandHeight() const
{
    const int64_t rows = field<uint32_t>(TIFFIsTiled(tiff_.get()) ? TIFFTAG_TILELENGTH : TIFFTAG_ROWSPERSTRIP);
    return int(std::clamp<int64_t>(rows, 1, height()));
}

void TiffReader::readScanlines(const RowSink& sink)
{
    // libtiff fills a line of its own size while the sink reads one of layout_, so the buffer has
    // room for the longer.
    Bytes row(std::max<size_t>(layout_.rowBytes(int(width())), TIFFScanlineSize64(tiff_.get())));
    for (int y = 0, rows = int(height()); y < rows; ++y) {
        require(TIFFReadScanline(tiff_.get(), row.data(), y, 0) == 1, "damaged TIFF data");
        sink(y, row.data());
    }
}

/// Tiles, and strips of single channels, are gathered into a band of whole rows.
void TiffReader::readBlocks(const RowSink& sink)
{
    TIFF* tiff = tiff_.get();
    const bool tiled = TIFFIsTiled(tiff);
    const int64_t columns = width(), rows = height();
    const int64_t blockWidth = tiled ? field<uint32_t>(TIFFTAG_TILEWIDTH) : columns;
    // With separate planes each block holds one channel: 16-bit RGB has 3 planes, 6 bytes per
    // pixel and 2 per part. Otherwise there is 1 plane and the part is the whole pixel.
    const int planes = field<uint16_t>(TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE ? layout_.samplesPerPixel() : 1;
    const size_t pixelBytes = layout_.rowBytes(1);
    const size_t partBytes = pixelBytes / planes;
    const int blockHeight = bandHeight();
    Bytes band(pixelBytes * columns * blockHeight);
    Bytes block(partBytes * blockWidth * blockHeight);
    require(blockWidth > 0, "damaged TIFF data");

    for (int top = 0; top < rows; top += blockHeight) {
        const int bandRows = int(std::min<int64_t>(blockHeight, rows - top));
        // The last band may be shorter: 100 rows in blocks of 64 leave 36. Tiles are padded to
        // their full width, so blockWidth counts even at the right edge.
        const auto needed = tmsize_t(partBytes * blockWidth * bandRows);
        for (int plane = 0; plane < planes; ++plane) {
            for (int64_t left = 0; left < columns; left += blockWidth) {
                const tmsize_t size =
                    tiled ? TIFFReadEncodedTile(tiff, TIFFComputeTile(tiff, left, top, 0, plane), block.data(), needed)
                          : TIFFReadEncodedStrip(tiff, TIFFComputeStrip(tiff, top, plane), block.data(), needed);
                require(size == needed, "damaged TIFF data");
                // Interleaves the planes by placing each part at its offset within the pixel.
                // Padding right of the image is cut off: at 100 columns, the second tile of 64
                // gives 36.
                for (int y = 0; y < bandRows; ++y)
                    for (int64_t x = 0; x < std::min(blockWidth, columns - left); ++x)
                        std::memcpy(&band[(y * columns + left + x) * pixelBytes + plane * partBytes],
                                    &block[(y * blockWidth + x) * partBytes], partBytes);
            }
        }
        for (int y = 0; y < bandRows; ++y)
            sink(top + y, &band[y * columns * pixelBytes]);
    }
}

/// Palettes, small depths, YCbCr, CMYK and Lab go through libtiff's conversion to 8-bit RGBA.
void TiffReader::readConverted(const RowSink& sink)
{
    char problem[1024];
    TIFFRGBAImage image;
    require(TIFFRGBAImageBegin(&image, tiff_.get(), /*stop on error=*/1, problem), "unknown kind of TIFF image");
    // Made only after the successful start, so that the clean-up does not run on an image that was
    // never set up.
    const std::unique_ptr<TIFFRGBAImage, decltype(&TIFFRGBAImageEnd)> owner(&image, TIFFRGBAImageEnd);
    image.req_orientation = image.orientation; // turning the image upright is the engine's job

    const int blockHeight = bandHeight();
    std::vector<uint32_t> band(size_t(image.width) * blockHeight);
    for (int top = 0; top < int(image.height); top += blockHeight) {
        const int bandRows = std::min(blockHeight, int(image.height) - top);
        // Moves libtiff's window down, so that only one band is in memory. Bands have the height
        // of a strip or tile, which saves decoding one twice.
        image.row_offset = top;
        require(TIFFRGBAImageGet(&image, band.data(), image.width, bandRows), "damaged TIFF data");
        // libtiff packs a pixel into a number with red in the lowest byte, so on a little-endian
        // machine the bytes lie in the order R, G, B, A.
        for (int y = 0; y < bandRows; ++y)
            sink(top + y, reinterpret_cast<const uint8_t*>(&band[size_t(y) * image.width]));
    }
}

} // namespace vlx::io

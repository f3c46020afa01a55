/*
 * Supplies the readers that the fuzzer can run: each pairs a file name with a function that makes
 * valid samples and one that takes a file through the program's reading code. Samples come from
 * the program's own savers where it has one for the format, and are otherwise put together here or
 * encoded by another library. The reading functions follow the steps of real use, including
 * conversion and saving again, and drop the values they get, since only the course of the reading
 * matters. Color management objects are static because they serve one input after another.
 */
#include "color/icc/color_management.h"
#include "core/image/image_data.h"
#include "core/io/atomic_file.h"
#include "formats/exif/exif_info.h"
#include "formats/host/host_callbacks.h"
#include "formats/host/tiff_bytes.h"
#include "formats/location/location_information.h"
#include "fuzz/readers.h"
#include "model/engine/panorama_metadata.h"
#include "photo/input_image.h"
#include "photo/pano_image.h"
#include "registration/placement/xmp_parse.h"

#include <QBuffer>
#include <QImage>
#include <webp/encode.h>

namespace vlx::fuzz {
namespace {

/// As large as the photographs of many cameras. A larger picture is only identified, as it would make a run slow.
constexpr int64_t mostPixels = int64_t(8) << 20;

bool save(const tbaseImageData& image, const std::wstring& path, int formatId, ExifInfo* exif = nullptr)
{
    // Built at the first call and shared by later ones; the options only hold a pointer to it.
    static ColorManagement colors;
    ImageSaveOptions options;
    options.fileName = path;
    options.formatId = formatId;
    options.pixelType = image.pixelType();
    options.colorManagement = &colors;
    options.exif = exif;
    // Formats are saved without anyone at the screen, so the options ask for silence.
    options.silent = true;
    return Formats->save(&image, options);
}

tbaseImageData stripes(tPixelType type)
{
    tbaseImageData image(13, 5, type);
    dispatchRgba(type, [&]<class P>(P) {
        using Component = P::Component;
        // The second component falls every four columns and the third with every row. With 8 bits
        // the 13 columns give 255, 127, 85 and 63, so there are both runs of equal pixels and
        // steps between them.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.row<P>(y)[x] = {Component(P::maxValue), Component(P::maxValue / (1 + x / 4)),
                                      Component(P::maxValue / (1 + y)), Component(P::opaqueAlpha)};
    });
    return image;
}

int formatOf(const std::string& extension)
{
    // The loop ends only at a match, so the extension must belong to a format that can be saved.
    for (int id = 0;; ++id) {
        std::vector<std::string> extensions;
        ImageFormats::extractExtensions(Formats->getFilter(id), extensions);
        if (Formats->isSaver(id) && std::ranges::count(extensions, extension) > 0)
            return id;
    }
}

/// As a project loads a photograph: identified and refused where it could not be held, then decoded whole with its
/// metadata and profile into the working space, and made into a work image and thumbnail; and decoded once more in
/// bands into a reduced copy, as the sources too large for memory are read, never whole.
void loadPixels(const std::wstring& path)
{
    static ColorManagement colors;
    ImageReader reader(path, nullptr, /*keepHighDepth=*/true, /*keepFloat=*/true, /*loadParameter=*/0);
    // Width and height mean something only once identify has succeeded. The product is formed in
    // 64 bits, as two large dimensions from a damaged header can exceed an int. The limit is 8 *
    // 1048576 = 8388608 pixels.
    if (!reader.identify() || int64_t{reader.width()} * reader.height() > mostPixels || !reader.fitsMemoryOrDisk())
        return;

    InputImage whole(path, nullptr, /*keepFloat=*/true, /*loadParameter=*/0, colors.internalCMS);
    // The image may be absent or only partly loaded; neither goes on to conversion and the
    // thumbnail.
    if (PanoImage* full = whole.fullImage.get(); full && whole.loadStatus == tImageIOResult::loaded) {
        colors.convertToLDRProfile(full->profile, full);
        whole.updateThumbnailAndWorkImg(/*factor=*/0.25, colors.internalCMS);
    }

    // Built from the identified reader without a pixel buffer, which is what keeps this second
    // path from holding the whole picture.
    PanoImage banded(reader, WithoutPixels{});
    // The profile has to be read first, as the reduced copy is converted from it. max keeps a side
    // of one pixel from becoming 1 / 2 = 0.
    if (banded.reader().readMetadata(nullptr, &banded.profile))
        banded.readReduced(std::max(1, reader.width() / 2), std::max(1, reader.height() / 2), tPixelType::rgba8,
                           &colors, colors.internalCMS);
}

Reader imageReader(std::string_view extension, const char* fileName,
                   const std::vector<tPixelType>& types = {tPixelType::rgba8, tPixelType::rgba16,
                                                           tPixelType::rgbaFloat})
{
    // Captured by value because the function runs after imageReader has returned. That copies the
    // vector of types, but extension and fileName still point at the caller's text, so they must
    // be literals or live as long as the reader.
    const auto samples = [=](const test::ScratchFolder& folder) {
        std::vector<Bytes> files;
        const std::wstring path = folder.file(fileName);
        // Each type overwrites the same file, so it is read back before the next one is saved. A
        // type that cannot be saved is left out.
        for (const tPixelType type : types)
            if (save(stripes(type), path, formatOf(std::string(extension))))
                files.push_back(readFile(path).value());
        return files;
    };
    return {extension, fileName, samples, loadPixels};
}

std::vector<Bytes> photographWithExif(const test::ScratchFolder&)
{
    using T = test::TiffBytes;
    T tiff;
    // The two inner directories are added first, as the main one needs their offsets for tags
    // 34665 and 34853. It must come last, because the directory added last becomes the first in
    // the file. Values are fractions: an exposure of 1/250 s and an aperture of 56/10 = 5.6.
    const int photo = tiff.addDirectory(
        {{33434, T::rationals, {1, 250}}, {33437, T::rationals, {56, 10}}, {37386, T::rationals, {18, 1}}});
    const int gps = tiff.addDirectory({T::textEntry(1, "S"),
                                       {2, T::rationals, {40, 1, 41, 1, 21, 1}},
                                       T::textEntry(3, "E"),
                                       {4, T::rationals, {10, 1, 30, 1, 0, 1}},
                                       {6, T::rationals, {500, 1}},
                                       {17, T::rationals, {90, 1}}});
    tiff.addDirectory({T::textEntry(271, "Acme"),
                       T::textEntry(272, "Snap 1"),
                       {274, T::shorts, {6}},
                       {282, T::rationals, {72, 1}},
                       {283, T::rationals, {72, 1}},
                       T::textEntry(305, "Firmware 1.0"),
                       {34665, T::longs, {photo}},
                       {34853, T::longs, {gps}}});

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer encoded;
    picture.save(&encoded, "JPEG");
    Bytes jpeg(encoded.data().begin(), encoded.data().end());
    const Bytes block = tiff.exifBlock();
    // A JPEG starts with a two-byte marker, and the EXIF segment goes right behind it. The inner
    // insert puts in the segment marker and returns its new position, needed because the vector
    // may have moved; two bytes further on comes the block, which begins with its own length.
    jpeg.insert(jpeg.insert(jpeg.begin() + 2, {0xFF, 0xE1}) + 2, block.begin(), block.end());
    return {jpeg};
}

/// Formats that we read but do not write start from pictures made elsewhere.
std::vector<Bytes> gifPictures(const test::ScratchFolder&)
{
    // 1 x 1 pixels with a palette of two colours and one LZW block.
    constexpr char picture[] = "GIF89a\1\0\1\0\x80\0\0\xFF\xFF\xFF\0\0\0!\xF9\4\1\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;";
    // The data contains zero bytes, so its length is taken from the array, less the zero that ends
    // the literal.
    return {bytesOf({picture, sizeof picture - 1})};
}

std::vector<Bytes> webpPictures(const test::ScratchFolder&)
{
    const tbaseImageData image = stripes(tPixelType::rgba8);
    const int stride = 4 * image.width();
    Bytes pixels;
    // Packs the rows without gaps, so that the stride of 4 * 13 = 52 bytes holds for the encoder.
    for (int y = 0; y < image.height(); ++y)
        pixels.insert(pixels.end(), image.getLine(y), image.getLine(y) + stride);
    std::vector<Bytes> files;
    // Lossy and lossless WebP are different bitstreams with separate decoders, so each gets a
    // sample.
    for (const bool lossless : {false, true}) {
        uint8_t* encoded = nullptr;
        const size_t size = lossless
                                ? WebPEncodeLosslessRGBA(pixels.data(), image.width(), image.height(), stride, &encoded)
                                : WebPEncodeRGBA(pixels.data(), image.width(), image.height(), stride, 80, &encoded);
        files.emplace_back(encoded, encoded + size);
        // The buffer was allocated by libwebp and must be released by it, after the copy above.
        WebPFree(encoded);
    }
    return files;
}

/// Metadata is read, shown, and written into the saved panorama.
void carryExifOver(const std::wstring& path)
{
    Formats->readXMPData(path.c_str());
    ExifInfo exif;
    // Without metadata there is nothing to show or carry over.
    if (!Formats->metaDataInfo(path.c_str(), &exif, nullptr))
        return;
    double number = 0;
    int orientation = 0;
    std::string text;
    // The getters share their output variables, as the values themselves are not used.
    exif.getExposureTime(number, text);
    exif.getfNumber(number, text);
    exif.getISO(number, text);
    exif.getCreationDate(text);
    exif.getOrientation(&orientation);

    PanoramaMetadata metadata;
    metadata.checkDigicam(&exif);
    metadata.checkAndApplyLocation(&exif);
    metadata.location.getLatitudeHint();
    metadata.location.getDirectionHint();
    metadata.location.getAltitude();

    // Two formats, so that the same tags pass through both ways of embedding them. The suffix
    // keeps the input file intact.
    save(stripes(tPixelType::rgba8), path + L".jpg", Formats->jpegFormat, &exif);
    save(stripes(tPixelType::rgba8), path + L".tif", Formats->tiffFormat, &exif);
}

std::vector<Bytes> xmpPackets(const test::ScratchFolder&)
{
    // One packet for each of the three parsers in readXmp.
    return {bytesOf(PanoramaMetadata::createXMPVexloProperties(true, tTransformType::spherical, 200, 100, {}, 12)),
            bytesOf(R"(<x GPano:PoseHeadingDegrees="1" GPano:PosePitchDegrees="2" GPano:PoseRollDegrees="3"/>)"),
            bytesOf(R"(<x drone-dji:GimbalYawDegree="+1" drone-dji:GimbalPitchDegree="-90" )"
                    R"(drone-dji:GimbalRollDegree="3"/>)")};
}

void readXmp(const std::wstring& path)
{
    const Bytes bytes = readFile(path).value();
    // A view of the file's bytes, which may contain zeros and have no terminator, so the parsers
    // must go by its length; bytes has to outlive it.
    const std::string_view packet(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    double angles[4] = {};
    int projection = 0;
    // Each input goes through all three parsers, whichever packet it grew from.
    XmpParse::getVexloProperties(packet, angles[0], angles[1], angles[2], angles[3], projection);
    XmpParse::getGPanoPose(packet, angles[0], angles[1], angles[2]);
    XmpParse::getDJIDroneOrientation(packet, angles[0], angles[1], angles[2]);
}

} // namespace

std::vector<Reader> imageReaders()
{
    // The type lists name depths to save samples in: JPEG gets 8 bits only, PNG no floating point,
    // and OpenEXR half floats; the rest use the default three.
    return {imageReader("bmp", "a.bmp"),
            imageReader("hdr", "a.hdr"),
            imageReader("psd", "a.psd"),
            imageReader("tif", "a.tif"),
            imageReader("dng", "a.dng"),
            imageReader("jpg", "a.jpg", {tPixelType::rgba8}),
            imageReader("png", "a.png", {tPixelType::rgba8, tPixelType::rgba16}),
            imageReader("jxl", "a.jxl"),
            imageReader("exr", "a.exr", {tPixelType::rgbaHalf}),
            {"gif", "a.gif", gifPictures, loadPixels},
            {"webp", "a.webp", webpPictures, loadPixels},
            {"exif", "a.jpg", photographWithExif, carryExifOver},
            {"xmp", "a.xmp", xmpPackets, readXmp}};
}

} // namespace vlx::fuzz

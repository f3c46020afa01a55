/*
 * Saves generated pictures through the format host, loads them again and compares pixels, profile
 * and format id with what went in. The fixture supplies the test pattern, save options, scratch
 * folder and loader, while libjpeg called directly and QImage act as second opinions beside the
 * program's own reader. Several tests change a condition outside the picture, such as the settings
 * file, the memory limit in the environment or the count of threads left. The last two belong to
 * the whole process, so they are put back before the results are asserted, as a failed ASSERT
 * leaves the test at once.
 */
#include "core/stream/stream_image.h"
#include "core/threads/thread_start.h"
#include "formats/host/host_callbacks.h"
#include "formats/host/image_files.h"
#include "io/codecs/codecs.h"

#include <QFile>
#include <QImage>
#include <QSettings>

#include <cstdio>
#include <numeric>
#include <random>

#include <jpeglib.h>

namespace vlx::test {
namespace {

using enum tPixelType;
using RoundTrip = ImageFileTest;

/// The file as libjpeg encodes it in one pass with the settings of the JPEG saver.
std::vector<uint8_t> encodedInOnePass(const tbaseImageData& image, int quality)
{
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    // The standard libjpeg handler ends the process on a fatal error, so the calls below need no
    // checks of their own.
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the output itself and enlarges it as needed; the final
    // pointer and size are valid only after jpeg_finish_compress.
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = image.width();
    encoder.image_height = image.height();
    encoder.input_components = 4;
    // Rows go in as they lie in memory: blue, green, red and a fourth byte that the encoder
    // ignores.
    encoder.in_color_space = JCS_EXT_BGRX;
    // Needs in_color_space to be set already, because the defaults, sampling factors included, are
    // chosen from it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    // The defaults store colour at half resolution in both directions. From quality 90 the
    // brightness component is sampled like the other two, which keeps colour at full resolution:
    // 80 leaves the defaults alone, 92 comes in here.
    if (quality >= 90)
        encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < image.height(); ++y) {
        // libjpeg's interface takes rows that are not const, though the encoder only reads them.
        auto* row = const_cast<uint8_t*>(image.row<uint8_t>(y));
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // Destroying the encoder does not release the memory destination, so the bytes are still there
    // to copy, and the caller has to free them.
    std::vector<uint8_t> file(bytes, bytes + size);
    std::free(bytes);
    return file;
}

/// Decoded by libjpeg as it comes, without the program's reader; empty when libjpeg warns of damaged data.
std::vector<uint8_t> decoded(const std::vector<uint8_t>& file)
{
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    // The decoder reads straight from the vector without copying it, so the file must stay alive
    // until decoding is finished.
    jpeg_mem_src(&decoder, file.data(), file.size());
    jpeg_read_header(&decoder, TRUE);
    // Has to stand between reading the header, which sets a default output space, and starting,
    // which fixes it.
    decoder.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&decoder);
    // The output size is settled by jpeg_start_decompress, so the buffer cannot be allocated any
    // earlier.
    std::vector<uint8_t> pixels(size_t(decoder.output_width) * decoder.output_height * 4);
    // jpeg_read_scanlines advances output_scanline itself, which makes it the loop counter and the
    // index of the next row.
    while (decoder.output_scanline < decoder.output_height) {
        uint8_t* row = pixels.data() + size_t(decoder.output_scanline) * decoder.output_width * 4;
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    // Damaged data raises only a warning and libjpeg fills in the gaps, so the pixels alone would
    // not show it. The empty result gives callers something to assert on.
    return errors.num_warnings == 0 ? pixels : std::vector<uint8_t>();
}

std::vector<uint8_t> contents(const std::wstring& path)
{
    QFile file(QString::fromStdWString(path));
    // ASSERT works only in functions that return void. After a failed open the test goes on with
    // an empty vector, which the checks in the caller then meet.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

TEST_F(RoundTrip, EveryFormatAndDepthKeepsThePicture)
{
    // A lossless path must come back exactly. 0.004 is just over one step of an 8-bit sample,
    // 1/255 or about 0.0039.
    constexpr float exact = 0, lossy = 0.04f, oneCode = 0.004f, hdr = 0.08f; // one percent of the 8.0 below
    const struct {
        int format;
        tPixelType type;
        float tolerance;
        // Rows of the table that leave this out are also tested with a transparent pixel.
        bool hasAlpha = true;
    } cases[] = {
        {Formats->jpegFormat, rgba8, lossy, false},
        {Formats->bmpFormat, rgba8, exact, false},
        {Formats->pngFormat, rgba8, exact},
        {Formats->pngFormat, rgba16, exact},
        {Formats->tiffFormat, rgba8, exact},
        {Formats->tiffFormat, rgba16, exact},
        {Formats->tiffFormat, rgbaHalf, hdr},
        {Formats->tiffFormat, rgbaFloat, oneCode},
        {Formats->bigTiffFormat, rgba16, exact},
        {Formats->psdFormat, rgba8, exact},
        {Formats->psdFormat, rgba16, exact},
        {Formats->psbFormat, rgba8, exact},
        {Formats->psbFormat, rgba16, exact},
        {Formats->jxlFormat, rgba8, lossy},
        {Formats->jxlFormat, rgba16, lossy},
        {Formats->jxlFormat, rgbaHalf, hdr},
        {Formats->jxlFormat, rgbaFloat, oneCode},
        {Formats->exrFormat, rgbaHalf, hdr, false},
        {Formats->radianceFormat, rgbaFloat, hdr, false},
        {Formats->dngFormat, rgba8, exact, false},
        {Formats->dngFormat, rgba16, oneCode, false},
        {Formats->dngFormat, rgbaFloat, oneCode, false},
    };
    for (const auto& [format, type, tolerance, hasAlpha] : cases) {
        // With alpha the rounds are {false, true}, an opaque picture and one with a hole; without
        // it both rounds stay opaque.
        for (const bool transparent : {false, hasAlpha}) {
            SCOPED_TRACE(Formats->getFileFormatName(format) + ", " + std::to_string(getBpp(type)) + " bytes");
            tbaseImageData image = pattern(type);
            // Calls the lambda with the pixel type that belongs to the runtime type. The body is
            // compiled for each type, so the values above one need the constexpr test to stay out
            // of the integer ones.
            dispatchRgba(type, [&]<class P>(P) {
                if constexpr (P::isFloating)
                    image.row<P>(5)[9] = {6.0f, 7.0f, 8.0f, 1.0f};
                // Row 40 is the last of the pattern's 41 rows.
                if (transparent)
                    image.row<P>(40)[3].setEmpty();
            });
            const ImageSaveOptions options = optionsFor(format, type);
            ASSERT_TRUE(Formats->save(&image, options));

            // Only DNG is loaded with a requested pixel type, that of the source; the others pass
            // none.
            const LoadedFile file = load(options.fileName, format == Formats->dngFormat ? type : none);
            ASSERT_TRUE(file.ok);
            // A BigTIFF is reported under the ordinary TIFF id when loaded, whereas the large
            // Photoshop variant must come back under its own.
            EXPECT_EQ(file.info.formatId, format == Formats->bigTiffFormat ? Formats->tiffFormat : format);
            EXPECT_LE(difference(image, file.image), tolerance);
        }
    }
}

// Checks that encoding in bands leaves no seams. 1203 and 1001 are multiples of neither 8 nor 16,
// so the last blocks are partial at both sampling settings.
TEST_F(RoundTrip, ALargeJpegHasThePixelsOfOnePassOverTheWholeImage)
{
    // Several bands whose last one is short, MCUs cut at the right and bottom edges, and noise in every block.
    tbaseImageData image = pattern(rgba8, 1203, 1001);
    // The fixed seed gives the same picture on each run. noise() % 61 - 30 spans -30 to 30, and
    // the clamp keeps a sum such as 250 + 30 at 255 instead of wrapping to 24.
    std::minstd_rand noise(7);
    for (int y = 0; y < image.height(); ++y)
        for (Pixel8& pixel : std::span(image.row<Pixel8>(y), image.width()))
            for (const int c : {channel::blue, channel::green, channel::red})
                pixel[c] = uint8_t(std::clamp(int(pixel[c]) + int(noise() % 61) - 30, 0, 255));
    // A small file saved by the same route provides the profile that the large ones must carry as
    // well.
    const tbaseImageData smallImage = pattern(rgba8);
    const ImageSaveOptions small = optionsFor(Formats->jpegFormat);
    ASSERT_TRUE(Formats->save(&smallImage, small));

    for (const int quality : {80, 92}) { // colour at half and at full resolution
        SCOPED_TRACE(quality);
        // The temporary QSettings writes its change to disk when it is destroyed at the end of
        // this statement, before the save below needs the value.
        QSettings(host.dataFolder.qfile("formats.ini"), QSettings::IniFormat).setValue("JPEG/Quality", quality);
        ImageSaveOptions options = optionsFor(Formats->jpegFormat);
        // A name of its own keeps the small file, which is loaded again for its profile at the end
        // of each round.
        options.fileName = folder.file("large.jpg");
        ASSERT_TRUE(Formats->save(&image, options));

        const std::vector<uint8_t> saved = decoded(contents(options.fileName));
        ASSERT_FALSE(saved.empty());
        // Pixels are compared instead of file bytes, because the saved file also carries a profile
        // that the one-pass file lacks. Both go through the same decoder, so a difference can come
        // only from the encoding.
        EXPECT_TRUE(saved == decoded(encodedInOnePass(image, quality)));
        const LoadedFile file = load(options.fileName);
        ASSERT_TRUE(file.ok);
        // Counting gives one failure with a total rather than one message for each of about 4.8
        // million samples.
        int differing = 0; // in colour; alpha has the engine's meaning there
        int transparent = 0;
        for (size_t i = 0; i < saved.size(); ++i) {
            // Indexes the whole picture from its first row, which relies on rows of 4 * width
            // bytes lying one after another without padding.
            const uint8_t sample = file.image.row<uint8_t>(0)[i];
            if (i % 4 == channel::alpha)
                transparent += sample != Pixel8::opaqueAlpha;
            else
                differing += sample != saved[i];
        }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(transparent, 0);
        EXPECT_FALSE(file.profile.empty());
        EXPECT_EQ(file.profile, load(small.fileName).profile);
    }
}

// Runs over the savers that declare savesRowsOnce and records the rows they request through the
// callbacks.
TEST_F(RoundTrip, ASaverThatSaysItTakesEachRowOnceAsksForThemOnceFromTheTopDown)
{
    // The host gives up the rows that such a saver has taken; any row asked for again would be lost.
    struct Source {
        tbaseImageData image;
        std::vector<int> rowsAsked;
    };
    std::vector<int> declaring;
    for (int format = 0; format < Formats->formatCount(); ++format) {
        _FormatProperties properties{};
        // The properties may be looked at only after formatProperties has succeeded, hence the
        // order of the conditions.
        if (!Formats->isSaver(format) || !Formats->formatProperties(format, properties) || !properties.savesRowsOnce)
            continue;
        declaring.push_back(format);
        for (const auto& [width, height] : {std::pair{67, 41}, std::pair{1203, 1001}}) { // one band, and several
            SCOPED_TRACE(Formats->getFileFormatName(format) + ", " + std::to_string(height) + " rows");
            Source source{pattern(rgba8, width, height), {}};
            // Takes the place of the host's own source: it describes the picture in the record,
            // hooks in the recording callbacks and then calls the saver's entry point.
            const auto write = [&](IOEntryProc entry, _FormatRecord& record, IOAnswer& result) {
                record.imagePixelType = record.outputPixelType = rgba8;
                record.width = width;
                record.height = height;
                record.sourceImage = &source;
                // Callbacks without captures convert to plain function pointers, so the state
                // travels through sourceImage and comes back as the void pointer. Both fields get
                // the same function, so a request is recorded whichever one the saver calls.
                record.getLineProc = record.getLineSTProc = [](void* image, int row, bool) {
                    auto& asked = *static_cast<Source*>(image);
                    asked.rowsAsked.push_back(row);
                    return asked.image.row<uint8_t>(row);
                };
                // Nothing to release, as the picture stays in memory for the whole save.
                record.unlockLineProc = record.unlockLineSTProc = [](void*, int) {};
                entry(IO_SAVE, &record, &result);
                return true;
            };
            ASSERT_TRUE(Formats->saveDiskRenderImgAndFlash(write, optionsFor(format)));
            std::vector<int> everyRowOnce(height);
            std::iota(everyRowOnce.begin(), everyRowOnce.end(), 0);
            // Comparing the whole list catches skipped, repeated and misordered rows at once; for
            // 41 rows it must be exactly 0 to 40.
            EXPECT_EQ(source.rowsAsked, everyRowOnce);
        }
    }
    // Without this the test would pass with nothing checked if no format declared the property.
    EXPECT_NE(std::ranges::find(declaring, Formats->jpegFormat), declaring.end());
}

TEST_F(RoundTrip, AnIndependentReaderSeesTheSameColoursAndTransparency)
{
    tbaseImageData image = pattern(rgba8);
    // The corner is made transparent and the colours are sampled at column 60 of row 3, well away
    // from it, so JPEG loss around the corner cannot reach them.
    image.row<Pixel8>(0)[0].setEmpty();
    for (const int format : {Formats->jpegFormat, Formats->pngFormat, Formats->bmpFormat}) {
        const ImageSaveOptions options = optionsFor(format);
        ASSERT_TRUE(Formats->save(&image, options));
        const QImage read(QString::fromStdWString(options.fileName));
        ASSERT_EQ(read.size(), QSize(67, 41));
        const Pixel8 pixel = image.row<Pixel8>(3)[60];
        EXPECT_NEAR(qRed(read.pixel(60, 3)), pixel[channel::red], 3);
        EXPECT_NEAR(qGreen(read.pixel(60, 3)), pixel[channel::green], 3);
        EXPECT_NEAR(qBlue(read.pixel(60, 3)), pixel[channel::blue], 3);
        // Of the three only PNG keeps transparency; JPEG and BMP must come back opaque.
        EXPECT_EQ(qAlpha(read.pixel(0, 0)), format == Formats->pngFormat ? 0 : 255);
    }
}

TEST_F(RoundTrip, ReadsPalettesAndGreyThatOthersWrote)
{
    // At one bit a pixel, nine columns need a second byte in each row. The white pixel in column 8
    // is the first bit of that byte, so a wrong bit order or row length moves it.
    QImage source(9, 5, QImage::Format_RGB32);
    source.fill(Qt::black);
    source.setPixel(8, 1, qRgb(255, 255, 255));
    for (const auto layout : {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_Grayscale16}) {
        for (const char* name : {"a.png", "a.bmp"}) {
            ASSERT_TRUE(source.convertToFormat(layout).save(folder.qfile(name)));
            const LoadedFile file = load(folder.file(name), rgba8);
            ASSERT_TRUE(file.ok) << name << layout;
            // In 8-bit pixels a fourth component of 0 means opaque. Black and white survive all
            // three layouts exactly, so no tolerance is needed.
            EXPECT_EQ(file.image.row<Pixel8>(1)[8], (Pixel8{255, 255, 255, 0}));
            EXPECT_EQ(file.image.row<Pixel8>(1)[7], (Pixel8{0, 0, 0, 0}));
        }
    }
}

TEST_F(RoundTrip, ReadsGifAndWebpWithTransparency)
{
    // Two pixels each: opaque red, then a transparent one.
    for (const char* base64 : {"R0lGODlhAgABAPAAAP8AAAAAACH5BAEAAAEALAAAAAACAAEAAAICRAoAOw==",
                               "UklGRhwAAABXRUJQVlA4TBAAAAAvAQAAEA8Q8x/zH4yM6H8A"}) {
        // The name has no extension, so the format can be recognised only by its contents.
        ASSERT_TRUE(replaceFile(folder.file("nameless"), QByteArray::fromBase64(base64).toStdString()));
        const LoadedFile file = load(folder.file("nameless"));
        ASSERT_TRUE(file.ok);
        // Components are in the order blue, green, red, alpha, which makes this opaque red.
        EXPECT_EQ(file.image.row<Pixel8>(0)[0], (Pixel8{0, 0, 255, 0}));
        EXPECT_TRUE(file.image.row<Pixel8>(0)[1].isEmpty());
    }
}

TEST_F(RoundTrip, ALargeHalfFloatStreamImageBecomesIntegersOfTheChosenSpace)
{
    VxRenderer::StreamImage image(1500, 900, rgbaHalf); // more than one band of rows
    for (int y = 0; y < image.height(); ++y) {
        // Rows 0 to 799 are black and those from 800 on red. The sharp edge shows whether
        // converted rows end up where they belong.
        const PixelHalf color =
            InternalCMS::default_sRGB.convertPixel<PixelHalf>(Pixel8{0, 0, uint8_t(y < 800 ? 0 : 255), 0});
        std::fill_n(LockedRow<PixelHalf>(image, y).data(), image.width(), color);
    }
    ImageSaveOptions options = optionsFor(Formats->tiffFormat);
    options.colorSpace = colorSpaceAdobeRGB;
    ASSERT_TRUE(Formats->save(&image, options));
    EXPECT_EQ(image.sanityCheck(), 0);

    const LoadedFile file = load(options.fileName);
    EXPECT_EQ(file.profile, gammaProfileICC(colorSpaceAdobeRGB));
    EXPECT_EQ(file.image.row<Pixel8>(799)[1499][channel::red], 0);
    // Linear sRGB red is about 0.715 of Adobe RGB's red, and 0.715 to the power 1/2.2, times 255,
    // gives about 219. A file that was tagged but not converted would hold 255.
    EXPECT_NEAR(file.image.row<Pixel8>(800)[1499][channel::red], 219, 1); // sRGB red in Adobe RGB
}

TEST_F(RoundTrip, JpegAndJpegXlSavedWhereThreadsAreRefusedHaveTheSamePixels)
{
    // Half floats, so that the rows are converted in bands before they are encoded, a JPEG in bands of its own.
    VxRenderer::StreamImage image(1500, 900, rgbaHalf);
    // Noise in red, a gradient in green and constant blue give the encoders both rough and smooth
    // content.
    std::minstd_rand noise(3);
    for (int y = 0; y < image.height(); ++y)
        for (PixelHalf& pixel : std::span(LockedRow<PixelHalf>(image, y).data(), image.width()))
            pixel = {half(float(noise() % 1000) / 1000), half(float(y) / image.height()), half(0.5f), half(1.0f)};

    struct Case {
        int formatId;
        const io::Format& codec;
    };
    for (const Case& c : {Case{Formats->jpegFormat, io::kJpeg}, Case{Formats->jxlFormat, io::kJpegXl}}) {
        SCOPED_TRACE(c.codec.name);
        ImageSaveOptions options = optionsFor(c.formatId);
        ASSERT_TRUE(Formats->save(&image, options));
        // The file saved by the ordinary route is the reference, loaded before options.fileName is
        // changed for the runs below.
        const LoadedFile expected = load(options.fileName);
        ASSERT_TRUE(expected.ok);
        const std::wstring extension = options.fileName.substr(options.fileName.rfind(L'.'));

        // The plug-in's threads are out of reach; the same codec compiled in here makes them through the hook.
        const auto saveHere = [&](IOEntryProc, _FormatRecord& record, IOAnswer& result) {
            // The entry point handed in is ignored; the codec is served directly with the same
            // record and answer.
            attachSource(record, &image);
            io::serve(c.codec, IO_SAVE, &record, &result);
            return true;
        };
        for (const int threadsLeft : {-1, 0, 1, 3}) { // as many as wanted, none, fewer than the codec would use
            SCOPED_TRACE(threadsLeft);
            options.fileName = folder.file(QString("refused%1").arg(threadsLeft)) + extension;
            // A global that the thread hook consults. It goes back to -1 right after the save, so
            // neither the loading below nor a later test runs under the limit.
            threadsLeftForTesting = threadsLeft;
            const bool saved = Formats->saveDiskRenderImgAndFlash(saveHere, options);
            threadsLeftForTesting = -1;
            ASSERT_TRUE(saved);
            const LoadedFile file = load(options.fileName);
            ASSERT_TRUE(file.ok);
            // Zero even for lossy formats: the number of threads may change who does the work, but
            // not the result.
            EXPECT_EQ(difference(file.image, expected.image), 0);
        }
    }
}

TEST_F(RoundTrip, FloatFilesSayInWhichSpaceTheyAre)
{
    const tbaseImageData image = pattern(rgbaFloat);
    for (const int format : {Formats->exrFormat, Formats->radianceFormat, Formats->tiffFormat, Formats->jxlFormat}) {
        ImageSaveOptions options = optionsFor(format, rgbaFloat);
        // A reader that missed the stored space would take these numbers for colours of another
        // one, and the difference would exceed the tolerance.
        options.colorSpace = colorSpaceProPhoto;
        ASSERT_TRUE(Formats->save(&image, options));
        EXPECT_LE(difference(image, load(options.fileName, rgbaFloat).image), 0.01f) << format;
    }
}

TEST_F(RoundTrip, TheStoredQualityIsUsed)
{
    QSettings(host.dataFolder.qfile("formats.ini"), QSettings::IniFormat).setValue("JPEGXL/Quality", 100);
    const tbaseImageData image = pattern(rgba16);
    const ImageSaveOptions options = optionsFor(Formats->jxlFormat, rgba16);
    ASSERT_TRUE(Formats->save(&image, options));
    // The same format and depth gets a tolerance of 0.04 with the default settings, so exact
    // equality shows that the stored 100 reached the encoder.
    EXPECT_EQ(difference(image, load(options.fileName).image), 0);
}

TEST_F(RoundTrip, JpegXlStaysWithinTheProcessMemoryLimit)
{
    const tbaseImageData image = pattern(rgba8);
    const ImageSaveOptions options = optionsFor(Formats->jxlFormat, rgba8);
    // Saved before the limit is set, so that there is a good file on which loading can be refused.
    ASSERT_TRUE(Formats->save(&image, options));

    // The encoder needs 120 bytes a pixel and the decoder 48, far more than three quarters of this.
    const int64_t limit = int64_t(image.width()) * image.height() * 8;
    // Eight bytes a pixel, 67 * 41 * 8 = 21976 in all.
    ASSERT_EQ(setenv("VEXLORA_MEMORY_LIMIT", std::to_string(limit).c_str(), 1), 0);
    ImageSaveOptions again = optionsFor(Formats->jxlFormat, rgba8);
    again.fileName = folder.file("again.jxl");
    // Both results are kept until the variable is removed, so a failed expectation cannot leave
    // the limit behind.
    const bool savedWithin = Formats->save(&image, again);
    const bool loadedWithin = load(options.fileName).ok;
    ASSERT_EQ(unsetenv("VEXLORA_MEMORY_LIMIT"), 0);
    EXPECT_FALSE(savedWithin);
    EXPECT_FALSE(loadedWithin);
    // The same file loads once the limit is gone, so the refusal came from the limit and not from
    // the file.
    EXPECT_TRUE(load(options.fileName).ok);
}

TEST_F(RoundTrip, TheContentsDecideOverTheExtension)
{
    const tbaseImageData image = pattern(rgba8);
    ImageSaveOptions options = optionsFor(Formats->tiffFormat);
    // The upper-case extension also checks that the lookup ignores case.
    options.fileName = folder.file("wrong.JPG");
    ASSERT_TRUE(Formats->save(&image, options));
    EXPECT_EQ(Formats->findLoaderByExtension(options.fileName.c_str()), Formats->jpegFormat);
    EXPECT_EQ(load(options.fileName).info.formatId, Formats->tiffFormat);
}

TEST_F(RoundTrip, AProjectPreviewIsCentredAndAnOversizedOneRefused)
{
    // One height that fits and one that is a single row too many.
    for (const int height : {40, kProjectPreviewHeight + 1}) {
        std::vector<Pixel8> pixels(kProjectPreviewWidth * height, Pixel8{0, 0, 255, 0});
        int size = 0;
        uint8_t* jpeg = Formats->writeJPG2Mem(pixels.data()->c, kProjectPreviewWidth, height, &size);
        ASSERT_TRUE(jpeg);
        std::vector<Pixel8> preview(kProjectPreviewWidth * kProjectPreviewHeight);
        ImageLoadOptions info;
        EXPECT_EQ(Formats->ProjectPreview({jpeg, size_t(size)}, preview.data()->c, info), height == 40);
        // The encoded memory comes from Formats and has to go back to it, after its last use
        // above.
        Formats->freeJPGMem(jpeg);
        // Forty rows centred in the preview fill rows 8 to 47. For the refused picture no row may
        // be red. Above 250 instead of 255 allows for JPEG loss.
        for (int y = 0; y < kProjectPreviewHeight; ++y)
            EXPECT_EQ(preview[y * kProjectPreviewWidth][channel::red] > 250, height == 40 && y >= 8 && y < 48) << y;
    }
}

} // namespace
} // namespace vlx::test

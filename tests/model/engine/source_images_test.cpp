#include "core/io/atomic_file.h"
#include "core/io/file_operations.h"
#include "core/platform/memory_limits.h"
#include "core/platform/system_file.h"
#include "core/stream/stream_manager.h"
#include "formats/host/image_formats.h"
#include "formats/host/mosaic_dng.h"
#include "formats/host/tiff_bytes.h"
#include "registration/detection/feature_extraction.h"
#include "render/rows/render_image.h"
#include "support/camera_tags.h"
#include "support/huge_png.h"
#include "support/resident_peak.h"
#include "support/scene_project.h"
#include "support/test_images.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <gmock/gmock.h>
#include <tiffio.h>

#include <chrono>
#include <filesystem>

namespace vlx::test {
namespace {

using Step = ProcessingStep;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::vector<Camera> eightTiny = row({.width = 48, .height = 32}, 8, 10);

PanoramaBase::Paths sourcesOf(const PanoramaBase& engine)
{
    PanoramaBase::Paths paths;
    for (int i = 0; i < engine.images.size(); ++i)
        paths.push_back(GetImageFilePath(&engine, i));
    return paths;
}

/// Collects the texts of the error boxes.
struct ErrorBoxes : InterfaceOverride {
    ErrorBoxes()
    {
        PanoInterface->progressProcs.progMsgBoxError = [this](const std::wstring& text, const std::wstring&) {
            texts.push_back(text);
            return buttonOk;
        };
    }
    std::vector<std::wstring> texts;
};

constexpr int largeWidth = 700;
constexpr int largeHeight = 401;

/// A picture without symmetry, so that any wrong turn shows.
QRgb largePixel(int x, int y)
{
    return qRgb(x % 256, (y * 3) % 256, (x * y) % 251);
}

/// A JPEG file as a camera writes it when it was held other than upright: the pixels as the sensor saw them and an
/// EXIF orientation that says how to turn them.
std::wstring writeTurnedJpeg(const ScratchFolder& folder, int orientation)
{
    QImage picture(largeWidth, largeHeight, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, largePixel(x, y));
    std::wstring path = folder.file(QString("turned%1.jpg").arg(orientation));
    EXPECT_TRUE(picture.save(QString::fromStdWString(path), "JPEG", /*quality=*/95));

    TiffBytes tiff;
    tiff.addDirectory({{274, TiffBytes::shorts, {orientation}}});
    std::vector<uint8_t> jpeg = readFile(path).value();
    const std::vector<uint8_t> block = tiff.exifBlock();
    jpeg.insert(jpeg.insert(jpeg.begin() + 2, {0xFF, 0xE1}) + 2, block.begin(), block.end());
    EXPECT_TRUE(replaceFile(path, jpeg));
    return path;
}

/// A TIFF file of 32-bit floating-point RGB, written by libtiff, with values beyond white.
std::wstring writeFloatTiff(const ScratchFolder& folder)
{
    std::wstring path = folder.file("float.tif");
    TIFF* file = TIFFOpen(QString::fromStdWString(path).toUtf8().constData(), "w");
    EXPECT_TRUE(file);
    if (!file)
        return path;
    constexpr int channels = 3;
    TIFFSetField(file, TIFFTAG_IMAGEWIDTH, largeWidth);
    TIFFSetField(file, TIFFTAG_IMAGELENGTH, largeHeight);
    TIFFSetField(file, TIFFTAG_SAMPLESPERPIXEL, channels);
    TIFFSetField(file, TIFFTAG_BITSPERSAMPLE, 32);
    TIFFSetField(file, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_IEEEFP);
    TIFFSetField(file, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(file, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(file, TIFFTAG_ROWSPERSTRIP, 16);
    std::vector<float> row(largeWidth * channels);
    for (int y = 0; y < largeHeight; ++y) {
        for (int x = 0; x < largeWidth; ++x) {
            const QRgb pixel = largePixel(x, y);
            row[x * channels] = qRed(pixel) / 64.0f;
            row[x * channels + 1] = qGreen(pixel) / 200.0f;
            row[x * channels + 2] = qBlue(pixel) / 255.0f;
        }
        EXPECT_EQ(TIFFWriteScanline(file, row.data(), uint32_t(y), 0), 1);
    }
    TIFFClose(file);
    return path;
}

/// A mosaic DNG of the picture, as LibRaw develops it.
std::wstring writeLargeMosaicDng(const ScratchFolder& folder, int width = largeWidth, int height = largeHeight)
{
    constexpr int white = 10000, perLevel = white / 256;
    const auto sample = [](int x, int y) {
        const QRgb pixel = largePixel(x, y);
        const int channel =
            y % 2 == 0 ? (x % 2 == 0 ? qRed(pixel) : qGreen(pixel)) : (x % 2 == 0 ? qGreen(pixel) : qBlue(pixel));
        return uint16_t(channel * perLevel);
    };
    std::wstring path = folder.file("mosaic.dng");
    EXPECT_TRUE(writeMosaicDng(path, {.width = width, .height = height, .sample = sample, .white = white}));
    return path;
}

TEST(Loading, ALargeTurnedFloatingPointOrRawSourceIsNeverReadWholeYetGivesThePixelsOfAWholeRead)
{
    using VxRenderer::DiskStreamImgManager;
    const FormatHost formats;
    const ScratchFolder folder;
    const auto load = [](PanoramaProject& project, const std::wstring& path) {
        // Small enough that the work images are reduced.
        project.panorama()->options.workImagePixels = 200'000;
        return project.panorama()->loadImages({path}, /*exifAutoRotate=*/true, nullptr, -1, /*quiet=*/true);
    };

    struct Case {
        std::wstring path;
        bool sideways;
        bool floatingPoint;
        int width = largeWidth;
        int height = largeHeight;
    };
    // Half turns, quarter turns both ways, a mirrored one, floating-point pixels and a RAW file, which the whole
    // read keeps as a developed copy. The RAW file is larger, so that what the program comes to hold while it loads
    // stays well within the room that its decoded image would take.
    constexpr int rawWidth = 4 * largeWidth, rawHeight = 4 * largeHeight;
    const Case cases[] = {{writeTurnedJpeg(folder, 3), false, false},
                          {writeTurnedJpeg(folder, 5), true, false},
                          {writeTurnedJpeg(folder, 6), true, false},
                          {writeTurnedJpeg(folder, 8), true, false},
                          {writeFloatTiff(folder), false, true},
                          {writeLargeMosaicDng(folder, rawWidth, rawHeight), false, false, rawWidth, rawHeight}};
    for (const auto& [path, sideways, floatingPoint, width, height] : cases) {
        SCOPED_TRACE(QString::fromStdWString(path).toStdString());
        // Whether a development fits depends on what the program holds, which a sanitizer swells.
        if (sanitized && path.ends_with(L".dng"))
            continue;
        PanoramaProject whole(L"", 1, tPanoramaType::multiRow);
        ASSERT_TRUE(load(whole, path));
        const auto restoreBudget = qScopeGuard([] { DiskStreamImgManager::updateAllowedMemoryBlocks(); });
        DiskStreamImgManager::setBudget(1);
        // Low enough that the codecs map the floating-point file, of a few megabytes, instead of reading it whole, and
        // that the RAW file, whose development has to fit beside what the program holds, is read in bands.
        const auto squeeze = [&path] {
            ImageReader file(path, nullptr, /*keepHighDepth=*/true, /*keepFloat=*/true, 0);
            const bool raw = file.identify() && file.isRaw();
            const int64_t limit =
                raw ? memoryUse().resident + file.developmentBytes() + file.decodedBytes() / 2 : int64_t{8} << 20;
            qputenv("VEXLORA_MEMORY_LIMIT", QByteArray::number(qint64(limit)));
        };
        const auto restoreLimit = qScopeGuard([] { qunsetenv("VEXLORA_MEMORY_LIMIT"); });
        PanoramaProject large(L"", 1, tPanoramaType::multiRow);
        // Only identified, to be read in pieces as each stage needs it.
        squeeze();
        const InputImage identified(path, nullptr, /*keepFloat=*/true, 0, large.panorama()->internalCMS(),
                                    /*largeInBands=*/true);
        ASSERT_TRUE(identified.fullImage);
        EXPECT_FALSE(identified.fullImage->hasMemory());
        // The first image's profile becomes the project's.
        squeeze();
        const InputImage read(path, nullptr, /*keepFloat=*/true, 0, large.panorama()->internalCMS());
        ASSERT_TRUE(read.fullImage);
        EXPECT_TRUE(identified.fullImage->profile == read.fullImage->profile);
        squeeze();
        ASSERT_TRUE(load(large, path));
        const int developed = ImageReader::developments;

        const PanoramaBase& engine = *large.panorama();
        const InputImage& truth = *whole.panorama()->images[0];
        const InputImage& image = *engine.images[0];
        EXPECT_EQ(image.fullImage->bounds(), (trect{0, 0, sideways ? height : width, sideways ? width : height}));
        EXPECT_EQ(image.fullImage->bounds(), truth.fullImage->bounds());
        EXPECT_EQ(image.fullImage->pixelType(), truth.fullImage->pixelType());
        EXPECT_EQ(isFloat(image.fullImage->pixelType()), floatingPoint);
        EXPECT_EQ(image.projection.responseType, truth.projection.responseType);
        EXPECT_EQ(image.history.length(), truth.history.length());
        ASSERT_TRUE(image.workImage && image.thumbnailImage);
        EXPECT_LT(image.workImage->width(), image.fullImage->width());
        EXPECT_TRUE(samePixels(*image.workImage, *truth.workImage));
        EXPECT_TRUE(samePixels(*image.thumbnailImage, *truth.thumbnailImage));

        // What feature detection and the render read again.
        PanoImage& full = *truth.fullImage;
        ASSERT_TRUE(full.reload(whole.panorama()->colorManagement.get()));
        const auto scaled = full.scale(150, 90, /*reportProgress=*/false, {}, whole.panorama()->internalCMS());
        squeeze();
        const auto reduced =
            image.fullImage->readReduced(150, 90, full.pixelType(), engine.colorManagement.get(), engine.internalCMS());
        ASSERT_TRUE(reduced);
        EXPECT_TRUE(samePixels(*reduced, *scaled));
        squeeze();
        const auto stream =
            RenderImage::streamImageFromPanoImage(image.fullImage.get(), nullptr,
                                                  /*alphaBlendChannel=*/false, engine.colorManagement.get());
        ASSERT_TRUE(stream);
        EXPECT_TRUE(samePixels(*stream, full));
        EXPECT_FALSE(image.fullImage->hasMemory());

        // The RAW file was developed once, while it loaded, not again by each stage; once it has changed, it is.
        if (!path.ends_with(L".dng"))
            continue;
        EXPECT_EQ(ImageReader::developments, developed);
        const std::filesystem::path file(path);
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
        squeeze();
        const auto changed =
            image.fullImage->readReduced(150, 90, full.pixelType(), engine.colorManagement.get(), engine.internalCMS());
        ASSERT_TRUE(changed);
        EXPECT_TRUE(samePixels(*changed, *scaled));
        EXPECT_EQ(ImageReader::developments, developed + 1);
    }
}

TEST(Loading, RefusesASourceThatFitsNeitherIntoMemoryNorOntoTheDiskAndSaysHowLargeItIs)
{
    const FormatHost formats;
    const ScratchFolder folder;
    PanoramaBase::Paths paths = writePhotographs(folder, row({.width = 48, .height = 32}, 2, 10));
    constexpr int side = 400'000;
    constexpr int64_t decodedBytes = int64_t(side) * side * 8; // RGBA, 16 bits a channel
    if (freeSpaceOnDrive(VxRenderer::DiskStreamImgManager::tempFilepath()) >= uint64_t(decodedBytes))
        GTEST_SKIP() << "the temporary folder's disk has room for the image";
    const std::wstring huge = folder.file("huge.png");
    writeHugePng(huge, side);
    paths.insert(paths.begin() + 1, huge);

    ErrorBoxes boxes;
    PanoramaProject project(L"", 1, tPanoramaType::multiRow);
    EXPECT_FALSE(project.panorama()->loadImages(paths, true, nullptr, -1, /*quiet=*/false));
    EXPECT_EQ(sourcesOf(*project.panorama()), PanoramaBase::Paths{paths[0]});
    // 1.28 TB in the binary units that the program shows everywhere.
    const auto saysWhatWasRefused = AllOf(HasSubstr(huge), HasSubstr(L"400000 × 400000"), HasSubstr(L"1192.1 GB"));
    EXPECT_THAT(boxes.texts, ElementsAre(saysWhatWasRefused));
    EXPECT_EQ(project.panorama()->loadError(), boxes.texts.at(0));

    // Loading quietly shows nothing but keeps the reason for the caller, until the next load succeeds.
    PanoramaProject quiet(L"", 1, tPanoramaType::multiRow);
    EXPECT_FALSE(quiet.panorama()->loadImages(paths, true, nullptr, -1, /*quiet=*/true));
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(quiet.panorama()->loadError(), boxes.texts.at(0));
    EXPECT_TRUE(quiet.panorama()->loadImages({paths[2]}, true, nullptr, -1, /*quiet=*/true));
    EXPECT_EQ(quiet.panorama()->loadError(), L"");
}

TEST(Loading, RefusesARawFileWhoseDevelopmentCannotFitBesideWhatIsHeldAndSaysHowLargeItIs)
{
    const FormatHost formats;
    const ScratchFolder folder;
    const std::wstring dng = writeLargeMosaicDng(folder);
    ImageReader file(dng, nullptr, /*keepHighDepth=*/true, /*keepFloat=*/false, 0);
    ASSERT_TRUE(file.identify());
    const auto restore = qScopeGuard([] {
        qunsetenv("VEXLORA_MEMORY_LIMIT");
        VxRenderer::DiskStreamImgManager::updateAllowedMemoryBlocks();
    });
    const auto limitTo = [](int64_t bytes) {
        qputenv("VEXLORA_MEMORY_LIMIT", QByteArray::number(qint64(bytes)));
        VxRenderer::DiskStreamImgManager::updateAllowedMemoryBlocks();
    };
    // Developing it holds some 50 MB, which cannot go to disk as the decoded image could; the limit leaves room for
    // that, but not beside what the test program holds already. It is a whole number of megabytes, as a user sets it.
    constexpr int64_t megabyte = 1 << 20;
    const int64_t limitMegabytes = (memoryUse().resident / 2 + file.developmentBytes()) / megabyte;
    limitTo(limitMegabytes * megabyte);
    ErrorBoxes boxes;
    PanoramaProject refused(L"", 1, tPanoramaType::multiRow);
    EXPECT_FALSE(refused.panorama()->loadImages({dng}, true, nullptr, -1, /*quiet=*/false));
    // In megabytes, not as a tenth of a gigabyte; the limit as it was set, not in units of a million bytes.
    const std::wstring needed =
        QString("%1 MB").arg(std::llround(double(file.developmentBytes()) / megabyte)).toStdWString();
    const std::wstring limit = QString("von den %1 MB").arg(limitMegabytes).toStdWString();
    EXPECT_THAT(boxes.texts, ElementsAre(AllOf(HasSubstr(dng), HasSubstr(L"RAW"), HasSubstr(L"700 × 401"),
                                               HasSubstr(L"braucht " + needed), HasSubstr(limit))));

    // Whether it fits depends on what the program holds, which a sanitizer swells with the memory it keeps.
    if (sanitized)
        return;
    limitTo(memoryUse().resident + 2 * file.developmentBytes());
    PanoramaProject loaded(L"", 1, tPanoramaType::multiRow);
    EXPECT_TRUE(loaded.panorama()->loadImages({dng}, true, nullptr, -1, /*quiet=*/true));
}

TEST(Loading, AppendsExactlyTheFilesBeforeTheFirstBadOne)
{
    const FormatHost formats;
    const ScratchFolder folder;
    const PanoramaBase::Paths good = writePhotographs(folder, eightTiny);
    for (int round = 0; round < 27; ++round) {
        const size_t bad = round % 9;
        PanoramaBase::Paths paths = good;
        for (size_t i = bad; i < paths.size(); i += 2)
            paths[i] += L".missing";

        ErrorBoxes boxes;
        PanoramaProject project(L"", 1, tPanoramaType::multiRow);
        EXPECT_EQ(project.panorama()->loadImages(paths, true, nullptr, -1, /*quiet=*/false), bad == good.size());
        EXPECT_EQ(sourcesOf(*project.panorama()), PanoramaBase::Paths(good.begin(), good.begin() + bad));
        EXPECT_EQ(project.status().processingStep, Step::imagesLoaded);
        if (bad < good.size()) {
            EXPECT_THAT(boxes.texts, ElementsAre(HasSubstr(paths[bad])));
            EXPECT_EQ(project.panorama()->loadError(), boxes.texts.at(0));
            // Whole files after the bad one were left out too: the box says which, or that none were.
            for (size_t after = bad + 1; after < paths.size(); ++after)
                EXPECT_THAT(boxes.texts.at(0),
                            HasSubstr(QFileInfo(QString::fromStdWString(paths[after])).fileName().toStdWString()));
            EXPECT_EQ(boxes.texts.at(0).find(L"nicht geladen") != std::wstring::npos, bad + 1 < paths.size());
        }
    }
}

TEST(Loading, NamesTheFirstAndLastOfManyFilesLeftOut)
{
    const FormatHost formats;
    const ScratchFolder folder;
    PanoramaBase::Paths paths = writePhotographs(folder, row({.width = 48, .height = 32}, 14, 10));
    paths[1] += L".missing";
    const auto name = [&](size_t i) { return QFileInfo(QString::fromStdWString(paths[i])).fileName().toStdWString(); };

    PanoramaProject project(L"", 1, tPanoramaType::multiRow);
    EXPECT_FALSE(project.panorama()->loadImages(paths, true, nullptr, -1, /*quiet=*/true));
    // Twelve were left out: the first nine and the last are named, so that a box of hundreds still fits the screen.
    const std::wstring& text = project.panorama()->loadError();
    EXPECT_THAT(text,
                AllOf(HasSubstr(L"Die 12 Dateien danach"), HasSubstr(name(2) + L", "),
                      HasSubstr(name(10) + L", …, " + name(13)), Not(HasSubstr(name(11))), Not(HasSubstr(name(12)))));
}

TEST(Loading, NamesAFileWhoseDecoderReportedDamageAndRefusesOneThatLostPixels)
{
    const FormatHost formats;
    const ScratchFolder folder;
    const PanoramaBase::Paths paths = writePhotographs(folder, row({.width = 48, .height = 32}, 3, 10));
    // The image data comes last before the end chunk, which is 12 bytes long.
    constexpr size_t endChunk = 12;
    std::vector<uint8_t> png = readFile(paths[1]).value();
    ASSERT_TRUE(replaceFile(paths[1], std::span(png).first(png.size() - endChunk)));

    ErrorBoxes boxes;
    PanoramaProject named(L"", 1, tPanoramaType::multiRow);
    EXPECT_TRUE(named.panorama()->loadImages(paths, true, nullptr, -1, /*quiet=*/false));
    EXPECT_THAT(named.panorama()->loadWarnings(), ElementsAre(HasSubstr(paths[1])));
    EXPECT_EQ(boxes.texts, named.panorama()->loadWarnings());

    png[png.size() - endChunk - 1] ^= 1; // the image data's checksum
    ASSERT_TRUE(replaceFile(paths[1], png));
    PanoramaProject refused(L"", 1, tPanoramaType::multiRow);
    EXPECT_FALSE(refused.panorama()->loadImages(paths, true, nullptr, -1, /*quiet=*/true));
    EXPECT_EQ(sourcesOf(*refused.panorama()), PanoramaBase::Paths{paths[0]});
    EXPECT_THAT(refused.panorama()->loadError(), AllOf(HasSubstr(paths[1]), HasSubstr(L"beschädigt")));
    EXPECT_THAT(refused.panorama()->loadWarnings(), ElementsAre());
}

TEST(Loading, ConvertsAllImagesToTheProfileOfTheFirst)
{
    SceneProject scene(Step::empty, eightTiny);
    for (size_t i = 0; i < scene.paths.size(); ++i) {
        // The first file is by far the slowest to read.
        QImage green(i == 0 ? QSize(1500, 1000) : QSize(8, 8), QImage::Format_RGB32);
        green.fill(qRgb(0, 255, 0));
        green.setColorSpace(i == 0 ? QColorSpace::AdobeRgb : QColorSpace::SRgb);
        ASSERT_TRUE(green.save(QString::fromStdWString(scene.paths[i])));
    }
    advance(scene.project, scene.paths, Step::imagesLoaded);

    const auto redOf = [&](int i) { return scene.engine.images.workImg(i)->row<Pixel8>(4)[4][channel::red]; };
    EXPECT_EQ(redOf(0), 0);
    for (int i = 1; i < 8; ++i)
        EXPECT_NEAR(redOf(i), 144, 2) << i;
}

TEST(Loading, KeepsOnlyReducedImagesInMemory)
{
    SceneProject scene(Step::empty, {{.width = 1000, .height = 800}});
    scene.engine.options.workImagePixels = 200'000;
    advance(scene.project, scene.paths, Step::imagesLoaded);
    EXPECT_DOUBLE_EQ(scene.engine.options.workImageScale, 0.5);
    EXPECT_EQ(scene.engine.getPixelCount(), 500u * 400u);
    EXPECT_FALSE(scene.engine.images.fullsize(0)->hasMemory());
    EXPECT_TRUE(scene.engine.swapInFullsize(0));
}

TEST(Loading, ASourceWhoseWorkImageCannotFitTheBudgetGetsAQuarterOfItAndTheOthersKeepTheirScale)
{
    using VxRenderer::DiskStreamImgManager;
    const auto restore = qScopeGuard([] { DiskStreamImgManager::updateAllowedMemoryBlocks(); });
    // The first sets the scale of all work images to a half; at that scale the second would take 7.7 MB, more than a
    // budget of 4 MB but less than one of 16, which must leave it as it is: a limit should change no picture.
    constexpr int64_t budget = 4 << 20;
    const std::vector<Camera> cameras = {{.width = 1000, .height = 800}, {.width = 3200, .height = 2400}};
    for (const int64_t given : {budget, int64_t(16) << 20, int64_t(1) << 30}) {
        SCOPED_TRACE(given);
        DiskStreamImgManager::setBudget(given);
        SceneProject scene(Step::empty, cameras);
        scene.engine.options.workImagePixels = 200'000;
        advance(scene.project, scene.paths, Step::imagesLoaded);
        const PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.images.size(), 2);
        EXPECT_DOUBLE_EQ(engine.options.workImageScale, 0.5);
        EXPECT_EQ(engine.images.workImg(0)->bounds(), (trect{0, 0, 500, 400}));
        const PanoImage& large = *engine.images.workImg(1);
        if (given == budget)
            EXPECT_NEAR(double(large.totalMemory()) / (budget / 4), 1, 0.01);
        else
            EXPECT_EQ(large.bounds(), (trect{0, 0, 1600, 1200}));
        EXPECT_NEAR(double(large.width()) / large.height(), 4.0 / 3, 0.01);
        EXPECT_EQ(engine.images.thumbnail(1)->width(), PanoramaOptions::previewThumbnailSize);
    }
}

TEST(Loading, UnderALimitTheWorkImagesAndFeaturesOfAllPhotographsTogetherKeepARoomOrAreRefusedAtOnce)
{
    const FormatHost formats;
    const ScratchFolder folder;
    constexpr int count = 6;
    const PanoramaBase::Paths paths = writePhotographs(folder, row({.width = 1024, .height = 768}, count, 40));
    const auto restore = qScopeGuard([] { qunsetenv("VEXLORA_MEMORY_LIMIT"); });
    const _REGISTRATION_CONFIG config;
    const int64_t features = count * VxDetection::keptFeatureBytes(config, /*fastDetector=*/false);
    const int64_t wholeWorkImages = int64_t(count) * 1024 * 768 * 4;
    // What the images may keep is two thirds of the limit, as the blocks' budget takes of what is left.
    const auto limitFor = [](int64_t room) {
        const qint64 limit = room / 2 * 3;
        return QByteArray::number(limit);
    };

    for (const int64_t room : {features + wholeWorkImages / 3, int64_t(1) << 30}) {
        SCOPED_TRACE(room);
        qputenv("VEXLORA_MEMORY_LIMIT", limitFor(room));
        PanoramaProject project(L"", 1, tPanoramaType::multiRow);
        PanoramaBase& engine = *project.panorama();
        ASSERT_TRUE(engine.loadImages(paths, true, nullptr, -1, /*quiet=*/true)) << engine.loadError();
        int64_t held = features;
        for (int i = 0; i < count; ++i)
            held += engine.images.workImg(i)->totalMemory() + engine.images.thumbnail(i)->totalMemory();
        EXPECT_LE(held, room);
        // Smaller only where they must be, and all of one scale.
        const double scale = engine.options.workImageScale;
        EXPECT_EQ(scale == 1, room > features + wholeWorkImages);
        if (scale < 1) {
            EXPECT_GT(features + wholeWorkImages * (scale + 0.05) * (scale + 0.05), room);
        }
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(engine.images.workImg(i)->width(), qRound(1024 * scale));
    }

    // Not even their features fit: nothing is decoded, and the reason gives the sizes.
    qputenv("VEXLORA_MEMORY_LIMIT", limitFor(features / 2));
    ErrorBoxes boxes;
    PanoramaProject project(L"", 1, tPanoramaType::multiRow);
    EXPECT_FALSE(project.panorama()->loadImages(paths, true, nullptr, -1, /*quiet=*/false));
    EXPECT_EQ(project.panorama()->images.size(), 0);
    EXPECT_THAT(boxes.texts, ElementsAre(AllOf(HasSubstr(L"6 "), HasSubstr(L" MB"))));
    EXPECT_EQ(project.panorama()->loadError(), boxes.texts.at(0));
}

/// A small JPEG file whose EXIF data names a focal length, `millimetres` and as much as a 35 mm equivalent; none for 0.
std::wstring writeJpegAt(const ScratchFolder& folder, const QString& name, int millimetres)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(qRgb(90, 120, 150));
    std::wstring path = folder.file(name);
    EXPECT_TRUE(picture.save(QString::fromStdWString(path), "JPEG"));
    if (millimetres == 0)
        return path;
    constexpr uint16_t exifDirectory = 34665, focalLength = 37386, focalLength35 = 41989;
    TiffBytes tiff;
    const int lengths = tiff.addDirectory(
        {{focalLength, TiffBytes::rationals, {millimetres, 1}}, {focalLength35, TiffBytes::shorts, {millimetres}}});
    tiff.addDirectory({TiffBytes::textEntry(271, "Test"),
                       TiffBytes::textEntry(272, "Test"),
                       {exifDirectory, TiffBytes::longs, {lengths}}});
    std::vector<uint8_t> jpeg = readFile(path).value();
    const std::vector<uint8_t> block = tiff.exifBlock();
    jpeg.insert(jpeg.insert(jpeg.begin() + 2, {0xFF, 0xE1}) + 2, block.begin(), block.end());
    EXPECT_TRUE(replaceFile(path, jpeg));
    return path;
}

TEST(Loading, ImagesAddedAtAFocalLengthNeverAskedAboutClearTheAnswerToStitchUnequalLengthsAsOne)
{
    const FormatHost formats;
    const ScratchFolder folder;
    struct Case {
        const char* added;
        int millimetres; ///< 0 for a file that names none
        bool answerKept;
    };
    for (const auto& [added, millimetres, answerKept] :
         {Case{"at a length asked about", 45, true}, Case{"at another length", 60, false},
          Case{"naming no length", 0, false}}) {
        SCOPED_TRACE(added);
        PanoramaProject project(L"", 1, tPanoramaType::singleRow);
        PanoramaBase& row = *project.panorama();
        int count = 0;
        const auto add = [&](int length) {
            return row.loadImages({writeJpegAt(folder, QString("%1.jpg").arg(count++), length)}, true, nullptr, -1,
                                  /*quiet=*/true);
        };
        ASSERT_TRUE(add(28) && add(45));
        ASSERT_FALSE(row.checkForEqualFocalLengths());
        // The user chose to stitch 28 and 45 mm as one lens.
        row.options.config.focalLengthWarningDone = true;
        ASSERT_TRUE(add(28));
        EXPECT_TRUE(row.options.config.focalLengthWarningDone);
        ASSERT_TRUE(add(millimetres));
        EXPECT_EQ(row.options.config.focalLengthWarningDone, answerKept);
    }
}

TEST(Loading, NumbersTheImagesInTheOrderShotDownToTheSubSeconds)
{
    struct Time {
        const char* date;       ///< null for none
        const char* subSeconds; ///< null for none
    };
    struct Case {
        const char* shooting;
        std::vector<Time> times;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"a burst within one second",
         {{"2026:06:14 10:30:05", "9"}, {"2026:06:14 10:30:05", "1"}, {"2026:06:14 10:30:04", nullptr}},
         {2, 1, 0}},
        {"a camera without sub-seconds",
         {{"2026:06:14 10:30:05", nullptr}, {"2026:06:14 10:30:05", nullptr}, {"2026:06:14 10:30:04", nullptr}},
         {1, 2, 0}},
        {"one file without a time",
         {{"2026:06:14 10:30:05", "9"}, {nullptr, nullptr}, {"2026:06:14 10:30:04", nullptr}},
         {0, 1, 2}},
    };
    const unsigned none[6]{};
    for (const auto& [shooting, times, order] : cases) {
        SceneProject scene(Step::imagesLoaded, row({.width = 16, .height = 16}, 3, 10));
        for (int i = 0; i < scene.engine.images.size(); ++i) {
            auto exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 280, 28));
            if (const auto [date, subSeconds] = times[size_t(i)]; date) {
                exif->addExifTag(ExifTag::dateTimeOriginal, "DateTimeOriginal", date, none);
                if (subSeconds)
                    exif->addExifTag(ExifTag::subSecTimeOriginal, "SubSecTimeOriginal", subSeconds, none);
            }
            scene.engine.images[i]->metadata.exif = std::move(exif);
        }
        scene.engine.assignDateIndex();
        std::vector<int> ranks;
        for (const InputImage* image : scene.engine.images)
            ranks.push_back(image->dateIndex);
        EXPECT_EQ(ranks, order) << shooting;
    }
}

TEST(Loading, ReloadingOriginalsIsAllOrNothing)
{
    SceneProject scene(Step::imagesLoaded, eightTiny);
    scene.engine.images[2]->selected = true;
    ASSERT_TRUE(scene.engine.Rotate(90, /*selectedOnly=*/true));
    EXPECT_EQ(scene.engine.images.workImg(1)->width(), 48);
    EXPECT_EQ(scene.engine.images.workImg(2)->width(), 32);
    EXPECT_EQ(scene.engine.images[2]->history.length(), 1);

    ASSERT_TRUE(scene.engine.reloadOriginals(/*exifAutoRotate=*/true));
    EXPECT_EQ(scene.engine.images.workImg(2)->width(), 48);

    ASSERT_TRUE(scene.engine.resizeAll(0.5, 0.01));
    tDeleteFileW(scene.paths[5]);
    EXPECT_FALSE(scene.engine.reloadOriginals(/*exifAutoRotate=*/true));
    EXPECT_EQ(sourcesOf(scene.engine), scene.paths);
    // Every image stays as it was, those after the lost file too.
    EXPECT_THAT(scene.engine.loadError(), AllOf(HasSubstr(scene.paths[5]), Not(HasSubstr(L"nicht geladen"))));
    EXPECT_EQ(scene.engine.images.workImg(7)->bounds(), (trect{0, 0, 24, 1}));
}

TEST(Replacing, KeepsTheAlignmentAndOutlastsARender)
{
    SceneProject scene(Step::exposureCorrected);
    PanoramaMultiRow& engine = scene.engine;
    const _ImageOrientation orientation = engine.images[1]->projection.orientation;
    engine.images[1]->selected = true;

    EXPECT_EQ(engine.replaceImages(writePhotographs(scene.folder, {{.width = 401, .height = 300}}, Scene(), "wide")),
              replaceSizeDiffers);
    EXPECT_EQ(sourcesOf(engine), scene.paths);

    const auto other = writePhotographs(scene.folder, {smallRow()[1]}, Scene(2), "other");
    EXPECT_EQ(engine.replaceImages(other), 1);
    EXPECT_EQ(GetImageFilePath(&engine, 1), other[0]);
    EXPECT_EQ(engine.images[1]->projection.orientation, orientation);

    const Pixel8 pixel = engine.images.workImg(1)->row<Pixel8>(150)[200];
    ASSERT_TRUE(engine.render());
    EXPECT_FALSE(engine.images.workImg(1)->hasMemory());
    ASSERT_TRUE(engine.restoreCropped());
    EXPECT_EQ(engine.images.workImg(1)->row<Pixel8>(150)[200], pixel);
}

TEST(TemporaryFiles, GoWithTheProject)
{
    const ScratchFolder temp;
    const InterfaceOverride override;
    PanoInterface->panoTempPath = [&] { return temp.path(); };
    const auto fileCount = [&] { return QDir(temp.qfile("")).entryList(QDir::Files).size(); };
    {
        const SceneProject scene(Step::rendered);
        EXPECT_EQ(fileCount(), 3);
        int needed = -1, available = 0, drive = 0;
        EXPECT_TRUE(scene.engine.checkTempDirSpace(&needed, &available, &drive));
        EXPECT_THAT(needed, testing::AllOf(testing::Ge(5), testing::Le(50)));
    }
    EXPECT_EQ(fileCount(), 0);
}

TEST(TemporaryFiles, AWorkImageWithoutACopyIsNeverGivenUp)
{
    const InterfaceOverride override;
    const auto tempPath = std::exchange(PanoInterface->panoTempPath, [] { return std::wstring(L"/no/such/folder/"); });
    const SceneProject scene(Step::exposureCorrected);
    PanoInterface->panoTempPath = tempPath;

    ASSERT_TRUE(scene.engine.render());
    EXPECT_TRUE(scene.engine.images.workImg(0)->hasMemory());
}

TEST(RowLayout, ShiftsAllImagesDownForOneThatLiesHigher)
{
    const SceneProject scene(Step::imagesLoaded, row({.width = 100, .height = 80}, 3, 10));
    const InputImages& images = scene.engine.images;
    images.workImg(1)->info.overlapWidth = 20;
    images.workImg(1)->info.offsetY = -5;
    images.workImg(2)->info.overlapWidth = 30;
    images.workImg(2)->info.offsetY = 12;

    EXPECT_EQ(scene.engine.PanoramaBase::SizeUpdate(), (tSize{250, 92}));
    const auto placeOf = [&](int i) { return tpoint{images.workImg(i)->info.posX, images.workImg(i)->info.posY}; };
    EXPECT_THAT((std::vector{placeOf(0), placeOf(1), placeOf(2)}),
                ElementsAre(tpoint{0, 5}, tpoint{80, 0}, tpoint{150, 12}));
}

TEST(SaveFormat, FollowsTheLastChoiceElseThePixelDepth)
{
    const SceneProject scene(Step::imagesLoaded, {eightTiny[0]});
    const auto proposed = [&](tPixelType type) {
        int ldr = 0, hdr = 0;
        scene.engine.proposeSaveFormatID(type, ldr, hdr);
        return std::pair(ldr, hdr);
    };
    EXPECT_EQ(proposed(tPixelType::rgba8), std::pair(Formats->jpegFormat, Formats->exrFormat));
    EXPECT_EQ(proposed(tPixelType::rgba16).first, Formats->tiffFormat);
    scene.engine.status.ldrSaveFormat = Formats->bmpFormat;
    EXPECT_EQ(proposed(tPixelType::rgba16).first, Formats->bmpFormat);
}

TEST(HdrHistogram, RaisesTheExposureLimitOnlyForValuesAboveWhite)
{
    const SceneProject scene(Step::empty, {});
    BaseImage image(100, 600, tPixelType::rgbaFloat);
    image.fill(tDefaultPixel::opaqueBlack);
    scene.engine.updateHdrHistogram(image);
    EXPECT_EQ(scene.engine.options.hdrOptions.maxInputExposureIncrease, 1);

    image.row<PixelFloat>(599)[7] = {0, 4.001f, 0, 1};
    scene.engine.updateHdrHistogram(image);
    EXPECT_FLOAT_EQ(scene.engine.options.hdrOptions.maxInputExposureIncrease, 8);
}

} // namespace
} // namespace vlx::test

#include "photo/input_image.h"

#include "color/icc/color_management.h"
#include "core/io/atomic_file.h"
#include "core/platform/memory_limits.h"
#include "core/stream/stream_manager.h"
#include "formats/host/host_callbacks.h"
#include "formats/host/mosaic_dng.h"
#include "support/format_host.h"
#include "support/heap_peak.h"
#include "support/pano_images.h"
#include "support/resident_peak.h"
#include "support/test_images.h"

#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace vlx {
namespace {

class ImageLoading : public testing::Test {
protected:
    std::unique_ptr<InputImage> load(const QString& name)
    {
        return std::make_unique<InputImage>(folder.file(name), nullptr, /*keepFloat=*/true, 0, colour.internalCMS);
    }

    /// A mosaic DNG of noise, so that every tile of the demosaicing has work.
    std::wstring writeNoiseDng(int width, int height)
    {
        std::wstring path = folder.file("noise.dng");
        const auto noise = [](int x, int y) { return uint16_t((x * 7919 + y * 104729) % 9973); };
        EXPECT_TRUE(test::writeMosaicDng(path, {.width = width, .height = height, .sample = noise}));
        return path;
    }

    void writeRedPicture(const QString& name, QImage::Format format)
    {
        QImage picture(6, 4, format);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(folder.qfile(name)));
    }

    test::FormatHost formats;
    test::ScratchFolder folder;
    ColorManagement colour;
};

TEST_F(ImageLoading, KeepsTheDepthOfTheFileOrSaysWhyThereIsNoImage)
{
    writeRedPicture("plain.png", QImage::Format_RGB32);
    writeRedPicture("deep.png", QImage::Format_RGBX64);
    EXPECT_EQ(test::pixelOf<Pixel8>(*load("plain.png")->fullImage, 5, 3), (Pixel8{0, 0, 255, 0}));
    EXPECT_EQ(load("deep.png")->fullImage->pixelType(), tPixelType::rgba16);

    const auto missing = load("missing.png");
    EXPECT_FALSE(missing->fullImage);
    EXPECT_EQ(missing->loadStatus, tImageIOResult::unknownFormat);

    // A header that claims 40000 x 40000 pixels and nothing after it.
    const std::string_view pngHeader(
        "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x9C\x40\0\0\x9C\x40\x08\x02\0\0\0\xDE\x6E\x99\x52", 33);
    writeRedPicture("whole.jpg", QImage::Format_RGB32);
    const std::vector<uint8_t> jpeg = readFile(folder.file("whole.jpg")).value();
    // Its header and size are whole, so that it is identified; its pixel data ends early.
    constexpr size_t endChunkAndSomePixelBytes = 12 + 4 + 6;
    const std::vector<uint8_t> png = readFile(folder.file("plain.png")).value();
    ASSERT_GT(png.size(), 33 + endChunkAndSomePixelBytes);
    // One byte of the compressed pixels changed, which only the chunk's checksum tells.
    std::vector<uint8_t> changed = png;
    const auto pixelChunk = std::ranges::search(changed, std::string_view("IDAT"));
    ASSERT_FALSE(pixelChunk.empty());
    constexpr size_t typeAndStreamHeader = 4 + 2;
    pixelChunk.begin()[typeAndStreamHeader] ^= 0x10;
    const auto text = [](const std::vector<uint8_t>& bytes) {
        return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    const std::pair<QString, std::string_view> files[] = {
        {"header.png", pngHeader},
        {"cut.jpg", text(jpeg).substr(0, jpeg.size() / 3)},
        {"pixels.png", text(png).substr(0, png.size() - endChunkAndSomePixelBytes)},
        {"changed.png", text(changed)},
        {"text.png", "no picture at all"},
    };
    for (const auto& [name, contents] : files) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(replaceFile(folder.file(name), contents));
        const auto image = load(name);
        EXPECT_FALSE(image->fullImage);
        EXPECT_EQ(image->loadStatus, name == "text.png" ? tImageIOResult::unknownFormat : tImageIOResult::damaged);
    }
}

TEST_F(ImageLoading, ReloadingTurnsTheSourceUprightAndNoticesWhenItIsGone)
{
    writeRedPicture("plain.png", QImage::Format_RGB32);
    const auto image = load("plain.png");
    PanoImage& full = *image->fullImage;
    full.fileInfo.tmpFile.orientation = 6;
    full.freeMemory();
    ASSERT_TRUE(full.reload(&colour));
    EXPECT_EQ(full.bounds(), (trect{0, 0, 4, 6}));

    QFile::remove(folder.qfile("plain.png"));
    EXPECT_FALSE(full.reload(&colour));
}

TEST_F(ImageLoading, ASourceWhoseReadRanOutOfMemoryIsReadAgainWithMemoryEnough)
{
    // A read that ran out of memory left the source at no size, and it was never read again: a photograph whose
    // reread for the features ran out of memory was left out of every alignment after. The memory runs out at a later
    // step of the read the higher the ceiling.
    if (!test::HeapPeak::measures())
        GTEST_SKIP() << "this build does not count its heap";
    writeRedPicture("plain.png", QImage::Format_RGB32);
    const auto image = load("plain.png");
    PanoImage& full = *image->fullImage;
    int failures = 0;
    for (int64_t ceiling = 0;; ceiling += 256) {
        full.freeMemory();
        bool reloaded = false;
        try {
            const test::HeapCeiling limit(ceiling);
            reloaded = full.reload(&colour);
        } catch (const std::bad_alloc&) {
        }
        if (reloaded)
            break;
        ++failures;
        full.freeMemory();
        ASSERT_TRUE(full.reload(&colour)) << "after the memory ran out above " << ceiling << " bytes";
        EXPECT_EQ(full.bounds(), (trect{0, 0, 6, 4}));
        EXPECT_EQ(test::pixelOf<Pixel8>(full, 5, 3), (Pixel8{0, 0, 255, 0})) << ceiling << " bytes";
        ASSERT_LT(ceiling, 1 << 24);
    }
    EXPECT_GT(failures, 2);
}

TEST_F(ImageLoading, ALargeSourceReadInBandsGivesTheWorkImageOfOneReadWhole)
{
    QImage picture(301, 203, QImage::Format_RGBX64);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor::fromRgba64(x * 211, (y * 7919) % 65536, (x * y) % 65536));
    // Its colours must be converted on the way in, band by band.
    picture.setColorSpace(QColorSpace::AdobeRgb);
    ASSERT_TRUE(picture.save(folder.qfile("large.png")));
    constexpr double factor = 0.1;

    InputImage whole(folder.file("large.png"), nullptr, /*keepFloat=*/false, 0, colour.internalCMS);
    ASSERT_TRUE(whole.fullImage);
    colour.convertToLDRProfile(whole.fullImage->profile, whole.fullImage.get());
    whole.updateThumbnailAndWorkImg(factor, colour.internalCMS);

    const auto restore = qScopeGuard([] { VxRenderer::DiskStreamImgManager::updateAllowedMemoryBlocks(); });
    VxRenderer::DiskStreamImgManager::setBudget(1);
    InputImage banded(folder.file("large.png"), nullptr, /*keepFloat=*/false, 0, colour.internalCMS,
                      /*largeInBands=*/true);
    ASSERT_TRUE(banded.fullImage);
    EXPECT_FALSE(banded.fullImage->hasMemory());
    EXPECT_EQ(banded.fullImage->bounds(), whole.fullImage->bounds());
    EXPECT_EQ(banded.fullImage->pixelType(), tPixelType::rgba16);
    EXPECT_FALSE(banded.fullImage->profile.empty());
    ASSERT_TRUE(banded.readWorkImageInBands(factor, &colour, colour.internalCMS));

    EXPECT_TRUE(test::samePixels(*banded.workImage, *whole.workImage));
    EXPECT_TRUE(test::samePixels(*banded.thumbnailImage, *whole.thumbnailImage));
    EXPECT_TRUE(banded.workImage->profile == whole.workImage->profile);
    EXPECT_FALSE(banded.fullImage->hasMemory());

    // The same size read for detection, in the source's depth.
    PanoImage& full = *whole.fullImage;
    full.freeMemory();
    ASSERT_TRUE(full.reload(&colour));
    const auto scaled = full.scale(40, 27, /*reportProgress=*/false, {}, colour.internalCMS);
    const auto reduced = banded.fullImage->readReduced(40, 27, tPixelType::rgba16, &colour, colour.internalCMS);
    ASSERT_TRUE(reduced);
    EXPECT_TRUE(test::samePixels(*reduced, *scaled));
}

TEST_F(ImageLoading, ABandedReadFailsForADamagedFileOrAResultThatIsNotSmaller)
{
    writeRedPicture("plain.png", QImage::Format_RGB32);
    const auto restore = qScopeGuard([] { VxRenderer::DiskStreamImgManager::updateAllowedMemoryBlocks(); });
    VxRenderer::DiskStreamImgManager::setBudget(1);
    InputImage image(folder.file("plain.png"), nullptr, /*keepFloat=*/false, 0, colour.internalCMS,
                     /*largeInBands=*/true);
    ASSERT_TRUE(image.fullImage);
    EXPECT_FALSE(image.fullImage->readReduced(6, 2, tPixelType::rgba8, &colour, colour.internalCMS));

    QFile file(folder.qfile("plain.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() - 30));
    file.close();
    EXPECT_FALSE(image.readWorkImageInBands(0.5, &colour, colour.internalCMS));
    EXPECT_FALSE(image.workImage);
}

TEST_F(ImageLoading, ARawFileDevelopsWithinWhatItIsSaidToNeed)
{
    // Large enough that the pixels outweigh the decoder's tables.
    constexpr int width = 3000, height = 2000;
    ImageReader reader(writeNoiseDng(width, height), nullptr, /*keepHighDepth=*/true, /*keepFloat=*/false, 0);
    ASSERT_TRUE(reader.identify());
    tbaseImageData target(width, height, reader.imagePixelType());
    target.fill(tDefaultPixel::opaqueWhite);

    // The resident peak, not the heap: the RAW library reserves far more than it writes to, and only the pages written
    // take memory, as the estimate and the limits that it is held against count them.
    const test::AnonymousResidentPeak written;
    const test::ResidentPeak peak;
    if (!peak.measures() || !written.measures())
        GTEST_SKIP() << "the system does not tell the resident peak here";
    ASSERT_TRUE(reader.read(&target, getMemoryLine, unlockNoLine, nullptr, nullptr, nullptr, false));
    EXPECT_LE(peak.growth(), reader.developmentBytes());
    // Not so generous that it refuses files that fit. Without the pages of the program's own files, which the system
    // drops and reads back where memory is short: the resident peak of a busy machine fell short of the bound.
    EXPECT_GE(written.growth() * 4 / 3, reader.developmentBytes());
}

TEST_F(ImageLoading, ARawFileIsRefusedWhereItsDevelopmentCannotFitBesideWhatIsHeldAndElsewhereKeepsTheLimit)
{
    using VxRenderer::DiskStreamImgManager;
    const std::wstring path = writeNoiseDng(2400, 1600);
    ImageReader reader(path, nullptr, /*keepHighDepth=*/true, /*keepFloat=*/false, 0);
    ASSERT_TRUE(reader.identify());
    const auto restore = qScopeGuard([] {
        qunsetenv("VEXLORA_MEMORY_LIMIT");
        DiskStreamImgManager::updateAllowedMemoryBlocks();
    });
    const auto limitTo = [](int64_t bytes) {
        qputenv("VEXLORA_MEMORY_LIMIT", QByteArray::number(qint64(bytes)));
        DiskStreamImgManager::updateAllowedMemoryBlocks();
    };

    // Room for the development alone, but not beside what the test program holds already.
    const int64_t held = memoryUse().resident;
    ASSERT_GT(held, 0);
    limitTo(held / 2 + reader.developmentBytes());
    EXPECT_FALSE(reader.developmentFits());
    const auto refused = std::make_unique<InputImage>(path, nullptr, /*keepFloat=*/false, 0, colour.internalCMS,
                                                      /*largeInBands=*/true);
    EXPECT_EQ(refused->loadStatus, tImageIOResult::developmentTooLarge);
    EXPECT_FALSE(refused->fullImage);

    // With a little more than it needs, too little for the decoded image beside it, the development keeps the limit.
    const test::ResidentPeak peak;
    if (!peak.measures())
        GTEST_SKIP() << "no resident peak to hold against the limit, and sanitizers keep freed memory resident";
    constexpr int64_t spare = 16 << 20;
    limitTo(memoryUse().resident + reader.developmentBytes() + DiskStreamImgManager::budgetBeneathHolds() + spare);
    ASSERT_TRUE(reader.developmentFits());
    ASSERT_GT(reader.decodedBytes(), DiskStreamImgManager::budgetBeneathHolds() + spare);
    InputImage image(path, nullptr, /*keepFloat=*/false, 0, colour.internalCMS, /*largeInBands=*/true);
    ASSERT_TRUE(image.fullImage);
    if (!image.fullImage->hasMemory()) {
        ASSERT_TRUE(image.readWorkImageInBands(0.25, &colour, colour.internalCMS));
    }
    EXPECT_LE(peak.peak(), DiskStreamImgManager::memoryLimit());
}

TEST_F(ImageLoading, ARawFileReadInBandsKeepsItsDevelopmentForTheNextReadWithinTheLimit)
{
    using VxRenderer::DiskStreamImgManager;
    // Large enough that its decoded image does not fit where its development and the copy of that do.
    const std::wstring path = writeNoiseDng(4800, 3200);
    ImageReader reader(path, nullptr, /*keepHighDepth=*/true, /*keepFloat=*/false, 0);
    ASSERT_TRUE(reader.identify());
    const auto restore = qScopeGuard([] {
        qunsetenv("VEXLORA_MEMORY_LIMIT");
        DiskStreamImgManager::updateAllowedMemoryBlocks();
    });
    const test::ResidentPeak peak;
    if (!peak.measures())
        GTEST_SKIP() << "no resident peak to hold against the limit, and sanitizers keep freed memory resident";
    // Room for the development and for its copy to pass through memory to disk, a few blocks at a time; blocks are
    // as large as the budget before makes them.
    constexpr int64_t spare = 16 << 20;
    const auto limitTo = [](int64_t bytes) {
        qputenv("VEXLORA_MEMORY_LIMIT", QByteArray::number(qint64(bytes)));
        DiskStreamImgManager::updateAllowedMemoryBlocks();
    };
    const auto leaveRoom = [&] {
        limitTo(memoryUse().resident + reader.developmentBytes() + 4 * DiskStreamImgManager::budgetBeneathHolds() +
                spare);
    };
    limitTo(memoryUse().resident + reader.developmentBytes() + spare);
    leaveRoom();
    InputImage image(path, nullptr, /*keepFloat=*/false, 0, colour.internalCMS, /*largeInBands=*/true);
    ASSERT_TRUE(image.fullImage);
    ASSERT_FALSE(image.fullImage->hasMemory());
    // Identifying it has taken some memory.
    leaveRoom();
    ASSERT_TRUE(reader.needsBands());
    ASSERT_TRUE(image.readWorkImageInBands(0.25, &colour, colour.internalCMS));
    const int developed = ImageReader::developments;
    const std::unique_ptr<PanoImage> first = std::move(image.workImage);
    ASSERT_TRUE(image.readWorkImageInBands(0.25, &colour, colour.internalCMS));
    EXPECT_EQ(ImageReader::developments, developed);
    EXPECT_TRUE(test::samePixels(*image.workImage, *first));
    EXPECT_LE(peak.peak(), DiskStreamImgManager::memoryLimit());
}

} // namespace
} // namespace vlx

/*
 * Hands images one at a time to the TIFF and Photoshop savers through a callback, then checks the
 * results by loading them and by looking at raw bytes. The callback receives only the record to
 * fill, so each of these tests queues its images in pendingLayers just before saving, and
 * nextLayer() takes them from the front. The queue holds bare pointers, so the images must outlive
 * the save. The mask test needs no queue: it saves packed bits as PNG and reads them back with Qt.
 */
#include "core/io/binary_reader.h"
#include "formats/host/image_files.h"

#include <QImage>

#include <deque>

namespace vlx::test {
namespace {

using LayeredFiles = ImageFileTest;

/// What nextLayer() hands out; null ends a pass.
std::deque<tbaseImageData*> pendingLayers;

void nextLayer(_FormatLayerRecord* layer)
{
    *layer = {};
    // An empty queue leaves the record zeroed, just as a null entry does, so the TIFF test needs
    // no null at its end.
    if (pendingLayers.empty())
        return;
    if (tbaseImageData* image = pendingLayers.front()) {
        layer->layerWidth = image->width();
        layer->layerHeight = image->height();
        layer->layerGetLineProc = getMemoryLine;
        layer->layerUnlockLineProc = unlockNoLine;
        layer->layerImage = image;
        layer->linePixelType = image->pixelType();
    }
    pendingLayers.pop_front();
}

/// Opaque in its first row only, with alpha as opacity.
tbaseImageData layerOf(uint8_t red)
{
    tbaseImageData layer(6, 2, tPixelType::rgba8);
    std::fill_n(layer.row<Pixel8>(0), 6, Pixel8{1, 2, red, 255});
    std::fill_n(layer.row<Pixel8>(1), 6, Pixel8{1, 2, red, 0});
    return layer;
}

TEST_F(LayeredFiles, EveryLayerBecomesATiffPage)
{
    tbaseImageData first = layerOf(200), second = layerOf(100);
    pendingLayers = {&first, &second};
    const std::wstring path = folder.file("pages.tif");
    ASSERT_TRUE(
        Formats->saveAsMultipleTIFF(6, 2, tPixelType::rgba8, path.c_str(), nextLayer, nullptr, nullptr, nullptr));
    // Alpha went in as opacity, 255 for opaque, but a loaded image has 0 there.
    EXPECT_EQ(load(path).image.row<Pixel8>(0)[0], (Pixel8{1, 2, 200, 0}));

    // Loaders show the first page, so the header is made to point at the second.
    std::vector<uint8_t> bytes = readFile(path).value();
    BinaryReader reader(bytes);
    reader.seek(4);
    reader.seek(reader.get<uint32_t>());
    // The offset of the next directory follows a 2-byte count and 12 bytes per entry: with 10
    // entries at offset 100, it is at 222.
    reader.skip(12 * reader.get<uint16_t>());
    reader.readBytes(&bytes[4], 4);
    ASSERT_TRUE(replaceFile(path, bytes));
    const LoadedFile page = load(path);
    ASSERT_TRUE(page.ok);
    EXPECT_EQ(page.image.row<Pixel8>(0)[5], (Pixel8{1, 2, 100, 0}));
    EXPECT_TRUE(page.image.row<Pixel8>(1)[5].isEmpty());
}

TEST_F(LayeredFiles, APhotoshopDocumentShowsThePanoramaAboveItsLayers)
{
    tbaseImageData first = layerOf(200), second = layerOf(100), panorama(6, 2, tPixelType::rgbaHalf);
    panorama.fill(tDefaultPixel::opaqueWhite);
    pendingLayers = {&panorama, &panorama, nullptr, &first, &second, nullptr};
    const _SimpleImage canvas{6, 2, tPixelType::rgba8};
    const std::wstring path = folder.file("layers.psd");
    ASSERT_TRUE(Formats->saveAsPSD(&canvas, path.c_str(), nextLayer, nullptr, &colors.internalCMS, nullptr));
    // Both layers are transparent in this row, so the white can only come from the panorama.
    EXPECT_EQ(load(path).image.row<Pixel8>(1)[5], (Pixel8{255, 255, 255, 0}));

    // A channel of two rows: "run-length encoded", both lengths, then a run of six for each row.
    const auto channel = [](const char* top, const char* bottom) {
        // As a signed byte, fb is -5, which repeats the next byte 1 + 5 = 6 times.
        return QByteArray::fromHex(QByteArray("0001 0002 0002 fb") + top + "fb" + bottom);
    };
    const auto layer = [&](const char* red) {
        return channel(red, red) + channel("02", "02") + channel("01", "01") + channel("ff", "00");
    };
    const std::vector<uint8_t> bytes = readFile(path).value();
    EXPECT_TRUE(QByteArray::fromStdString({bytes.begin(), bytes.end()}).contains(layer("c8") + layer("64")));
}

TEST_F(LayeredFiles, SetBitsOfAMaskBecomeWhite)
{
    // Nine pixels take two bytes per row, highest bit first, so the second row's 0x80 is the pixel
    // at x = 8.
    uint8_t rows[2][2] = {{0x80, 0x00}, {0x00, 0x80}};
    const auto getLine = [](void* image, int y, bool) { return static_cast<uint8_t*>(image) + 2 * y; };
    const _SimpleImage mask{9, 2, {}, rows, getLine, unlockNoLine};
    ASSERT_TRUE(Formats->saveAsPng(&mask, folder.file("mask.png").c_str()));
    const QImage read(folder.qfile("mask.png"));
    for (int x = 0; x < 9; ++x) {
        EXPECT_EQ(qRed(read.pixel(x, 0)), x == 0 ? 255 : 0);
        EXPECT_EQ(qRed(read.pixel(x, 1)), x == 8 ? 255 : 0);
    }
}

} // namespace
} // namespace vlx::test

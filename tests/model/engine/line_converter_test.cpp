#include "model/engine/line_converter.h"

#include "color/tone/post_process_tonemap.h"
#include "core/stream/stream_image.h"
#include "core/threads/row_gate.h"
#include "core/threads/task_threads.h"
#include "core/threads/thread_start.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <numeric>
#include <random>
#include <thread>
#include <utility>

namespace vlx {
namespace {

using VxRenderer::StreamImage;

constexpr int width = 97, height = 211;
/// Wide enough that a converted band of 4 MB holds a few hundred rows, so that the rows after it are converted ahead.
constexpr int wideWidth = 2048, tallHeight = 1100;

/// Row y holds shades that depend on `generation`, so that a row converted before it was final shows.
void paintRow(StreamImage& image, int y, int generation)
{
    const LockedRow<PixelHalf> row(image, y);
    for (int x = 0; x < image.width(); ++x) {
        const float shade = float((x * 7 + y * 13 + generation * 101) % 256) / 255;
        row[x] = PixelHalf{half(shade), half(shade * 0.5f), half(1 - shade), half(1)};
    }
}

/// The 8-bit rows of `image`, converted one at a time.
std::vector<std::vector<uint8_t>> expectedRows(StreamImage& image)
{
    LineConverter plain(image, tPixelType::rgba8, LineConverter::Alpha::opaque, InternalCMS::default_sRGB,
                        hdr::PostProcessTonemap::nullTonemapper);
    std::vector<std::vector<uint8_t>> rows;
    for (int y = 0; y < image.height(); ++y) {
        const uint8_t* line = plain.convert(y);
        rows.emplace_back(line, line + image.width() * sizeof(Pixel8));
    }
    return rows;
}

bool sameRow(const uint8_t* line, const std::vector<uint8_t>& expected)
{
    return line && std::memcmp(line, expected.data(), expected.size()) == 0;
}

TEST(LineConverter, RowsReadAheadThroughAGateAreThoseOfTheFinishedImageAndNoneIsTakenEarly)
{
    // The gate lets through bands smaller than the converter's, and bands larger, of which it converts the rest ahead.
    struct Case {
        int width, height, rowsAtOnce;
    };
    for (const auto [imageWidth, imageHeight, rowsAtOnce] :
         {Case{width, height, 17}, Case{wideWidth, tallHeight, 700}}) {
        SCOPED_TRACE(imageWidth);
        StreamImage image(imageWidth, imageHeight, tPixelType::rgbaHalf);
        StreamImage finished(imageWidth, imageHeight, tPixelType::rgbaHalf);
        for (int y = 0; y < imageHeight; ++y) {
            paintRow(image, y, /*generation=*/0);
            paintRow(finished, y, /*generation=*/1);
        }
        const auto expected = expectedRows(finished);

        RowGate gate(imageHeight);
        LineConverter ahead(image, tPixelType::rgba8, LineConverter::Alpha::opaque, InternalCMS::default_sRGB,
                            hdr::PostProcessTonemap::nullTonemapper, &gate, LineConverter::Order::downward);
        std::vector<bool> same(imageHeight);
        std::thread saver([&] {
            for (int y = 0; y < imageHeight; ++y)
                same[y] = sameRow(ahead.convert(y), expected[y]);
        });
        // Each band of rows takes its final colours just before the gate lets it through.
        for (int end = 0; end < imageHeight;) {
            const int next = std::min(end + rowsAtOnce, imageHeight);
            for (; end < next; ++end)
                paintRow(image, end, /*generation=*/1);
            gate.release(end);
            std::this_thread::yield();
        }
        gate.complete();
        saver.join();
        for (int y = 0; y < imageHeight; ++y)
            EXPECT_TRUE(same[y]) << y;
    }
}

TEST(LineConverter, AbandoningTheGateWaitsForTheRowsBeingConvertedAhead)
{
    auto image = std::make_unique<StreamImage>(wideWidth, tallHeight, tPixelType::rgbaHalf);
    for (int y = 0; y < tallHeight; ++y)
        paintRow(*image, y, /*generation=*/3);
    RowGate gate(tallHeight);
    gate.release(tallHeight - 1);
    LineConverter ahead(*image, tPixelType::rgba8, LineConverter::Alpha::opaque, InternalCMS::default_sRGB,
                        hdr::PostProcessTonemap::nullTonemapper, &gate, LineConverter::Order::downward);
    ASSERT_TRUE(ahead.convert(0)); // and the band after it meanwhile
    gate.abandon();
    image.reset(); // as a failed blend may once the gate is abandoned
    EXPECT_FALSE(ahead.convert(1));
    EXPECT_FALSE(ahead.convert(tallHeight - 2));
}

TEST(LineConverter, RowsTakenOnceAreGivenUpAndComeNullWhenAskedForAgain)
{
    struct Case {
        LineConverter::Order order;
        bool givesUp;
    };
    for (const auto [order, givesUp] :
         {Case{LineConverter::Order::downward, false}, Case{LineConverter::Order::once, true}}) {
        SCOPED_TRACE(givesUp);
        StreamImage image(wideWidth, tallHeight, tPixelType::rgbaHalf);
        ASSERT_GT(image.blockCount(), 2);
        for (int y = 0; y < image.height(); ++y)
            paintRow(image, y, 0);
        const std::vector<std::vector<uint8_t>> expected = expectedRows(image);
        LineConverter converter(image, tPixelType::rgba8, LineConverter::Alpha::opaque, InternalCMS::default_sRGB,
                                hdr::PostProcessTonemap::nullTonemapper, nullptr, order);
        for (int y = 0; y < image.height(); ++y)
            ASSERT_TRUE(sameRow(converter.convert(y), expected[y])) << y;
        EXPECT_FALSE(image.getErrorStatus());

        const uint8_t* again = converter.convert(0);
        EXPECT_EQ(again == nullptr, givesUp);
        EXPECT_EQ(image.getErrorStatus(), givesUp);
    }
}

TEST(LineConverter, RowsAskedForOutOfOrderAreTheRightOnes)
{
    // In the wide image the rows in order cross bands, so that the band after them is converted ahead without a gate.
    for (const auto& [imageWidth, imageHeight] : {std::pair(width, height), std::pair(wideWidth, tallHeight)}) {
        SCOPED_TRACE(imageWidth);
        StreamImage image(imageWidth, imageHeight, tPixelType::rgbaHalf);
        for (int y = 0; y < imageHeight; ++y)
            paintRow(image, y, /*generation=*/2);
        const auto expected = expectedRows(image);

        std::vector<int> order(imageHeight);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin() + imageHeight / 2, order.end(), std::mt19937(7));
        order.insert(order.begin() + 20, {3, 4, 5, 150, 151}); // back to rows converted ahead, and forward again
        LineConverter ahead(image, tPixelType::rgba8, LineConverter::Alpha::opaque, InternalCMS::default_sRGB,
                            hdr::PostProcessTonemap::nullTonemapper, nullptr, LineConverter::Order::downward);
        for (const int y : order)
            EXPECT_TRUE(sameRow(ahead.convert(y), expected[y])) << y;
    }
}

TEST(LineConverter, RowsAreConvertedWhereThreadsToConvertAheadAreRefused)
{
    StreamImage image(wideWidth, tallHeight, tPixelType::rgbaHalf);
    for (int y = 0; y < tallHeight; ++y)
        paintRow(image, y, /*generation=*/3);
    const auto expected = expectedRows(image);
    for (const int threadsLeft : {0, 1}) { // none at all, fewer than the bands that would go ahead
        SCOPED_TRACE(threadsLeft);
        threadsLeftForTesting = threadsLeft;
        {
            LineConverter ahead(image, tPixelType::rgba8, LineConverter::Alpha::opaque, InternalCMS::default_sRGB,
                                hdr::PostProcessTonemap::nullTonemapper, nullptr, LineConverter::Order::downward);
            for (int y = 0; y < tallHeight; ++y)
                ASSERT_TRUE(sameRow(ahead.convert(y), expected[y])) << y;
        }
        threadsLeftForTesting = -1;
    }
}

} // namespace
} // namespace vlx

#include "model/engine/line_converter.h"

#include "color/tone/post_process_tonemap.h"
#include "core/stream/stream_image.h"
#include "core/threads/row_gate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <random>
#include <thread>

namespace vlx {
namespace {

using VxRenderer::StreamImage;

constexpr int width = 97, height = 211;

/// Row y holds shades that depend on `generation`, so that a row converted before it was final shows.
void paintRow(StreamImage& image, int y, int generation)
{
    const LockedRow<PixelHalf> row(image, y);
    for (int x = 0; x < width; ++x) {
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
    for (int y = 0; y < height; ++y) {
        const uint8_t* line = plain.convert(y);
        rows.emplace_back(line, line + width * sizeof(Pixel8));
    }
    return rows;
}

bool sameRow(const uint8_t* line, const std::vector<uint8_t>& expected)
{
    return line && std::memcmp(line, expected.data(), expected.size()) == 0;
}

TEST(LineConverter, RowsReadAheadThroughAGateAreThoseOfTheFinishedImageAndNoneIsTakenEarly)
{
    StreamImage image(width, height, tPixelType::rgbaHalf);
    StreamImage finished(width, height, tPixelType::rgbaHalf);
    for (int y = 0; y < height; ++y) {
        paintRow(image, y, /*generation=*/0);
        paintRow(finished, y, /*generation=*/1);
    }
    const auto expected = expectedRows(finished);

    RowGate gate(height);
    LineConverter ahead(image, tPixelType::rgba8, LineConverter::Alpha::opaque, InternalCMS::default_sRGB,
                        hdr::PostProcessTonemap::nullTonemapper, &gate, /*readAhead=*/true);
    std::vector<bool> same(height);
    std::thread saver([&] {
        for (int y = 0; y < height; ++y)
            same[y] = sameRow(ahead.convert(y), expected[y]);
    });
    // Each band of rows takes its final colours just before the gate lets it through.
    for (int end = 0; end < height;) {
        const int next = std::min(end + 17, height);
        for (; end < next; ++end)
            paintRow(image, end, /*generation=*/1);
        gate.release(end);
        std::this_thread::yield();
    }
    gate.complete();
    saver.join();
    for (int y = 0; y < height; ++y)
        EXPECT_TRUE(same[y]) << y;
}

TEST(LineConverter, RowsAskedForOutOfOrderAreTheRightOnes)
{
    StreamImage image(width, height, tPixelType::rgbaHalf);
    for (int y = 0; y < height; ++y)
        paintRow(image, y, /*generation=*/2);
    const auto expected = expectedRows(image);

    std::vector<int> order(height);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin() + height / 2, order.end(), std::mt19937(7));
    order.insert(order.begin() + 20, {3, 4, 5, 150, 151}); // back to rows converted ahead, and forward again
    LineConverter ahead(image, tPixelType::rgba8, LineConverter::Alpha::opaque, InternalCMS::default_sRGB,
                        hdr::PostProcessTonemap::nullTonemapper, nullptr, /*readAhead=*/true);
    for (const int y : order)
        EXPECT_TRUE(sameRow(ahead.convert(y), expected[y])) << y;
}

} // namespace
} // namespace vlx

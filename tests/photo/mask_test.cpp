/*
 * Checks bit masks against results worked out by hand or by brute force: how bits are packed, how
 * a mask empties image pixels or becomes blend weights, and how its bytes are run-length coded. A
 * bitmap is filled first and then moved into a Mask, which can mark an image, be extracted from it
 * again or write distances into its alpha channel. Alpha in 8-bit pixels holds transparency, so
 * full weight is stored as 0. Random masks come from a fixed seed, which makes failures
 * repeatable.
 */
#include "photo/mask/mask.h"

#include "core/stream/stream_image.h"
#include "photo/mask/blend_weight.h"
#include "photo/mask/run_length.h"
#include "photo/resample/image_scale.h"
#include "support/pano_images.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace vlx {
namespace {

using Bytes = std::vector<uint8_t>;

Mask randomMask(int width, int height, int oneIn)
{
    std::mt19937 random(7);
    auto bits = std::make_unique<BinaryImage>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bits->setPixel(x, y, random() % oneIn == 0);
    return Mask(std::move(bits));
}

TEST(BinaryImage, PacksBitsFromTheLeftAndIgnoresTheOutside)
{
    BinaryImage bits(9, 2);
    // Nine pixels take two bytes a row. (0, 0) is the top bit of byte 0 and (8, 1) the top bit of
    // byte 3. The other three points lie outside and must leave no bit, not even in the padding
    // that (9, 0) would hit.
    for (const tpoint p : {tpoint{0, 0}, {8, 1}, {9, 0}, {-1, 1}, {0, 2}})
        bits.setPixel(p.x, p.y, true);
    EXPECT_EQ(Bytes(bits.getData().begin(), bits.getData().end()), (Bytes{0x80, 0, 0, 0x80}));
    // Of the four pixels around this point only (0, 0) is set, so the result is a quarter of the
    // full value.
    EXPECT_EQ(bits.getPixelD(0.5, 0.5), 64);
    EXPECT_EQ(bits.getPixelD(-0.1, 0), 0);

    VxRenderer::StreamImage grey(9, 2, tPixelType::gray8);
    BinaryImage back(9, 2);
    VxRenderer::BinImage2DiskImage(&grey, &bits);
    VxRenderer::DiskImage2BinImage(&back, &grey);
    EXPECT_EQ(grey.getPixel8bit({8, 1}), 255);
    EXPECT_TRUE(std::ranges::equal(back.getData(), bits.getData()));
}

TEST(Mask, StopsAtBitsAndBytesThatDoNotFitAndAtBitsHandedToNoMask)
{
    // This style runs each death test in a freshly started process, so threads already running in
    // this one cannot upset it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BinaryImage bits(9, 2);
    VxRenderer::StreamImage wider(10, 2, tPixelType::gray8), colour(9, 2, tPixelType::rgba8);
    EXPECT_DEATH(VxRenderer::BinImage2DiskImage(&wider, &bits), "precondition broken");
    EXPECT_DEATH(VxRenderer::DiskImage2BinImage(&bits, &colour), "precondition broken");
    Mask mask = randomMask(9, 2, 3);
    EXPECT_DEATH(mask.transferTo(nullptr), "precondition broken");
}

TEST(Mask, StretchesOverAnImageOfEveryType)
{
    const Mask mask = randomMask(20, 20, 3);
    for (const tPixelType type : test::photoFormats) {
        tbaseImageData image(40, 10, type);
        image.fill(tDefaultPixel::opaqueWhite);
        EXPECT_FALSE(Mask::extract(&image));
        mask.apply(&image);
        const auto empty = Mask::extract(&image);
        // The 20 x 20 mask is stretched separately along each axis, so image pixel (39, 9) takes
        // its bit from mask pixel (19, 18).
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(empty->getPixel(x, y), mask.get()->getPixel(x / 2, y * 2));
    }
}

TEST(Mask, BlendWeightsFollowTheTrueDistanceInMemoryAndOnDisk)
{
    constexpr int width = 41, height = 29;
    const Mask mask = randomMask(width, height, 60);
    const auto bruteForce = [&](int x, int y) {
        // The border acts like masked pixels just outside the image, so a corner pixel has
        // distance 1 and never 0.
        double nearest = std::min({x + 1, y + 1, width - x, height - y});
        for (int v = 0; v < height; ++v)
            for (int u = 0; u < width; ++u)
                if (mask.get()->getPixel(u, v))
                    nearest = std::min(nearest, std::hypot(u - x, v - y));
        return nearest;
    };
    double farthest = 0;
    // Weights are relative to the farthest pixel, which therefore gets exactly 1, while a masked
    // pixel gets 0.
    for (int i = 0; i < width * height; ++i)
        farthest = std::max(farthest, bruteForce(i % width, i / width));

    const auto image = test::plain(width, height, PixelFloat{0, 0, 0, 1});
    VxRenderer::StreamImage stream(width, height, tPixelType::rgbaFloat);
    // Both images must start with equal pixels, because whole pixels are compared below and not
    // just their opacity.
    tImageScale::resizeCopy(image.get(), &stream);
    mask.createAlphaBlendChannel(image.get());
    mask.createAlphaBlendChannel(&stream);
    for (int y = 0; y < height; ++y) {
        const LockedRow<const PixelFloat> streamed(stream, y);
        for (int x = 0; x < width; ++x) {
            ASSERT_NEAR(image->row<PixelFloat>(y)[x].opacity(), bruteForce(x, y) / farthest, 1e-5);
            ASSERT_EQ(streamed[x], image->row<PixelFloat>(y)[x]);
        }
    }
}

TEST(Mask, WithNothingMaskedTheWeightsFallTowardsTheBorder)
{
    const auto image = test::plain(200, 200, Pixel8{1, 2, 3, 255});
    Mask().createAlphaBlendChannel(image.get());
    // The centre is farthest from the border and gets full weight, stored as 0. The colours stay,
    // and the old alpha of 255 is overwritten.
    EXPECT_EQ(image->row<Pixel8>(100)[100], (Pixel8{1, 2, 3, 0}));
    EXPECT_EQ(image->row<Pixel8>(100)[0][channel::alpha], 254);

    // A bitmap without set bits is not the same as no bitmap: the centre now gets 74 and not 0.
    Mask(std::make_unique<BinaryImage>(1, 1)).createAlphaBlendChannel(image.get());
    EXPECT_EQ(image->row<Pixel8>(100)[100][channel::alpha], 74);
}

TEST(BlendWeight, AnEightBitPixelWeighsLessAsItsBrightestChannelNearsClipping)
{
    struct Case {
        Pixel8 pixel;
        float weight;
        int transparency; // (1 - weight * share) * 254, truncated
    };
    // The rows fit a share of (255 - brightest) / 20, kept between 0.25 and 1. For 240 that is
    // 0.75, and (1 - 0.75) * 254 = 63.5 is cut to 63. Weights of 1.5 and -1 act as 1 and 0.
    const Case cases[] = {
        {{235, 10, 0, 0}, 1.0f, 0},  {{10, 235, 0, 0}, 0.5f, 127}, {{0, 0, 240, 0}, 1.0f, 63},
        {{243, 0, 0, 0}, 1.0f, 101}, {{0, 250, 9, 0}, 1.0f, 190},  {{255, 255, 255, 0}, 1.0f, 190},
        {{255, 0, 0, 0}, 1.5f, 190}, {{0, 0, 255, 0}, -1.0f, 254}, {{100, 0, 0, 0}, 0.25f, 190},
    };
    for (const Case& test : cases) {
        Pixel8 pixel = test.pixel;
        setBlendWeight(pixel, test.weight);
        EXPECT_EQ(pixel[channel::alpha], test.transparency) << int(test.pixel[0]) << " " << test.weight;
    }
}

TEST(RunLength, WritesTheStoredPackets)
{
    // A header with the top bit set repeats the next byte, and its low seven bits hold the count
    // less one. 0xFF gives 128 and 0xC7 gives 72, together 200.
    EXPECT_EQ(rleCompress(Bytes(200, 9)), (Bytes{0xFF, 9, 0xC7, 9}));
    EXPECT_EQ(rleCompress(Bytes{0, 0, 0, 1, 2, 3}), (Bytes{0x82, 0, 0x02, 1, 2, 3}));
    // Without the top bit the header announces literal bytes, again count less one. The pair of
    // fives stays among the literals, while three equal bytes become a run.
    EXPECT_EQ(rleCompress(Bytes{5, 5, 6, 7, 7, 7}), (Bytes{0x02, 5, 5, 6, 0x82, 7}));
}

TEST(RunLength, RoundTripsAndStopsAtDamage)
{
    // One in 2 gives noisy bytes and so mainly literals, one in 50 gives long runs of zero bytes.
    for (const int oneIn : {2, 50}) {
        const Mask mask = randomMask(300, 20, oneIn);
        const Bytes encoded = rleCompress(mask.get()->getData());
        Bytes decoded(mask.get()->getData().size());
        EXPECT_TRUE(rleDecompress(encoded, decoded));
        EXPECT_TRUE(std::ranges::equal(decoded, mask.get()->getData()));
    }
    // After one good literal come a run of four for three free bytes, a literal packet lacking its
    // third byte, and a run without its value. A refused packet must write nothing, so the nines
    // remain.
    for (const Bytes& damaged : {Bytes{0x00, 1, 0x83, 2}, Bytes{0x00, 1, 0x02, 2, 3}, Bytes{0x00, 1, 0x82}}) {
        Bytes target(4, 9);
        EXPECT_FALSE(rleDecompress(damaged, target));
        EXPECT_EQ(target, (Bytes{1, 9, 9, 9}));
    }
}

} // namespace
} // namespace vlx

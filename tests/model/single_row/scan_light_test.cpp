#include "model/single_row/alignment/scan_light.h"
#include "support/pano_images.h"

#include <QPoint>
#include <gtest/gtest.h>

#include <cmath>

namespace vlx::test {
namespace {

/// Paper of grey 240 with lines of words in dark bars, 600 by 400 pixels, lit by `light` at each place and grainy.
template <class Light>
std::unique_ptr<PanoImage> pageOfPrint(Light light)
{
    return painted(600, 400, [light](int x, int y) {
        const bool ink = y % 24 >= 6 && y % 24 < 14 && x % 70 >= 8 && x % 70 < 58 && y > 30 && y < 370;
        const double value = (ink ? 40 : 240) * light(x, y) + (x * 7 + y * 13) % 5 - 2;
        const auto v = uint8_t(std::clamp(std::lround(value), 0L, 255L));
        return Pixel8{v, v, v, 0};
    });
}

/// The mean grey of the blank paper of column `x`: the rows between two lines of words.
double paperAt(const PanoImage& page, int x)
{
    double sum = 0;
    int count = 0;
    for (int y = 48; y < 360; y += 24) {
        const Pixel8 pixel = pixelOf<Pixel8>(page, x, y + 18);
        sum += (pixel[0] + pixel[1] + pixel[2]) / 3.0;
        ++count;
    }
    return sum / count;
}

TEST(ScanLight, APageLitUnevenlyIsComparedLitEvenlyAndOtherPagesAsTheyAre)
{
    struct Case {
        const char* light;
        double falloff; ///< across the page from its left edge to its right one, a fraction
        double bend;    ///< how much brighter its middle is than a straight fall gives, a fraction
        bool evened;
    };
    const Case cases[] = {
        {"even", 0, 0, false},
        {"as even as scanners light", 0.01, 0, false},
        {"falling by 4 %", 0.04, 0, true},
        {"falling by 8 %", 0.08, 0, true},
        {"rising by 10 %", -0.10, 0, true},
        {"falling by 8 % and bright in the middle, as under a lamp", 0.08, 0.04, true},
    };
    for (const auto& [kind, falloff, bend, evened] : cases) {
        SCOPED_TRACE(kind);
        const auto page = pageOfPrint([&](int x, int) {
            const double u = x / 599.0;
            return 1 - (falloff > 0 ? falloff * u : -falloff * (1 - u)) + bend * 4 * u * (1 - u);
        });
        const auto copy = singlerow::evenlyLitCopy(*page);
        ASSERT_EQ(copy != nullptr, evened);
        if (!copy)
            continue;
        // The paper comes out as bright at both sides and in the middle, the print as dark as it was.
        const double left = paperAt(*copy, 20), middle = paperAt(*copy, 300), right = paperAt(*copy, 580);
        EXPECT_NEAR(left, right, 0.01 * left);
        EXPECT_NEAR(middle, right, 0.01 * middle);
        EXPECT_LT(pixelOf<Pixel8>(*copy, 300, 58)[0], 60);
    }
}

TEST(ScanLight, TheShadowOfTheLidAlongAnEdgeIsLeftOutOfTheCopyAndThePrintBesideItKept)
{
    // The lid's dark shadow lies along one edge of a page lit falling across it, or lit evenly.
    struct Case {
        const char* edge;
        int depth;
        double falloff;
        bool inShadow(int x, int y) const { return edge[0] == 'f' ? y >= 400 - depth : x < depth; }
        QPoint shadowed, beside;
    };
    const Case cases[] = {
        {"foot", 25, 0.08, {300, 390}, {300, 372}},
        {"left side", 25, 0.08, {10, 200}, {27, 200}},
        {"foot of a page lit evenly", 25, 0, {300, 390}, {300, 372}},
        {"foot, a quarter of the page deep", 100, 0.08, {300, 302}, {300, 298}},
    };
    for (const Case& lid : cases) {
        SCOPED_TRACE(lid.edge);
        const auto page = painted(600, 400, [&](int x, int y) {
            const bool ink = y % 24 >= 6 && y % 24 < 14 && x % 70 >= 8 && x % 70 < 58 && y > 30 && y < 370;
            const double value = lid.inShadow(x, y) ? 35 : (ink ? 40 : 240) * (1 - lid.falloff * x / 599.0);
            const auto v = uint8_t(std::clamp(std::lround(value + (x * 7 + y * 13) % 5 - 2), 0L, 255L));
            return Pixel8{v, v, v, 0};
        });
        const auto copy = singlerow::evenlyLitCopy(*page);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(pixelOf<Pixel8>(*copy, lid.shadowed.x(), lid.shadowed.y()).isEmpty());
        EXPECT_FALSE(pixelOf<Pixel8>(*copy, lid.beside.x(), lid.beside.y()).isEmpty());
        // Words that run up to the right edge are print, not a shadow, and the head of the page is blank paper.
        EXPECT_FALSE(pixelOf<Pixel8>(*copy, 599, 200).isEmpty());
        EXPECT_FALSE(pixelOf<Pixel8>(*copy, 300, 0).isEmpty());
    }
}

TEST(ScanLight, APictureWithoutBlankPaperIsLeftAsItIs)
{
    // A photograph or a map shows no paper whose light a smooth field could tell from what is printed.
    const auto picture = painted(600, 400, [](int x, int y) {
        const double light = 1 - 0.08 * x / 599.0;
        const auto tone = [&](int period, int phase) {
            return uint8_t(std::lround((128 + 100 * std::sin((x + 3 * y + phase) / double(period))) * light));
        };
        return Pixel8{tone(37, 0), tone(23, 50), tone(51, 90), 0};
    });
    EXPECT_EQ(singlerow::evenlyLitCopy(*picture), nullptr);
}

} // namespace
} // namespace vlx::test

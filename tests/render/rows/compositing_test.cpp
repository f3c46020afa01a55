/*
 * Composites single grey pixels by each listed method and compares value and alpha with worked
 * results, for integer and floating-point formats. Integer alphas measure transparency, 0 being
 * opaque, while floating-point ones measure opacity, so cases cannot be moved between the two
 * kinds unchanged.
 */
#include "render/rows/compositing.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

using enum tBlendMethod;

/// Grey pixels as {value, alpha}.
struct Case {
    tBlendMethod method;
    std::array<float, 2> source, target, expected;
};

template <class P>
void check(std::initializer_list<Case> cases)
{
    int number = 0;
    for (const Case& c : cases) {
        const auto grey = [](std::array<float, 2> p) { return fromFloat4<P>(Float4{p[0], p[0], p[0], p[1]}); };
        const P source = grey(c.source);
        P target = grey(c.target);
        const int column = 0;
        composite(c.method, &source, &column, 1, &target);
        EXPECT_NEAR(target[channel::red], c.expected[0], 2e-3) << "case " << number;
        EXPECT_NEAR(target[channel::alpha], c.expected[1], 2e-3) << "case " << number++;
    }
}

TEST(Compositing, EightBit)
{
    // Over: alpha 55 leaves 200 of 255 parts of the source, so 255 over 0 gives 200, and the lower
    // alpha stays. Feather: a source 16 steps more opaque wins outright.
    check<Pixel8>({
        {blendAverage, {1, 0}, {1, 9}, {0, 9}},
        {blendAverage, {7, 3}, {90, 255}, {7, 3}},
        {blendOver, {255, 55}, {0, 100}, {200, 55}},
        {blendFeather, {255, 40}, {0, 40}, {132, 40}},
        {blendFeather, {255, 40}, {0, 56}, {255, 40}},
        {blendFeather, {255, 57}, {0, 40}, {0, 40}},
        {blendOverMarked, {9, 0}, {0, 255}, {9, 1}},
    });
}

TEST(Compositing, SixteenBit)
{
    check<Pixel16>({
        {blendAverage, {1, 0}, {1, 0}, {1, 0}},
        {blendOver, {255, 300}, {0, 100}, {254, 100}},
        {blendOver, {77, 255}, {5, 900}, {77, 0}},
        {blendFeather, {255, 0}, {0, 0}, {123, 0}},
        {blendFeather, {255, 0}, {0, 16 * 256}, {251, 64}},
        {blendFeather, {255, 16 * 256}, {0, 0}, {0, 0}},
        {blendOverMarked, {9, 65535}, {5, 0}, {5, 65535}},
    });
}

TEST(Compositing, FloatingPoint)
{
    // Feather: a lead of 0.1 in opacity gives the source a share of 0.6, and alpha mixes alike:
    // 0.6 * 0.5 + 0.4 * 0.4 = 0.46.
    const std::initializer_list<Case> cases = {
        {blendAverage, {1, 1}, {0.5, 0.25}, {0.75, 0.25}},   {blendOver, {1, 0}, {0.5, 1}, {0.5, 1}},
        {blendFeather, {1, 0.9}, {0, 0.2}, {1, 0.9}},        {blendFeather, {1, 0.5}, {0, 0.4}, {0.6, 0.46}},
        {blendOverMarked, {1, 0.25}, {0, 0}, {0.25, 1.251}}, {tBlendMethod(6), {1, 1}, {0.5, 1}, {0.5, 1}},
    };
    check<PixelHalf>(cases);
    check<PixelFloat>(cases);
}

} // namespace
} // namespace vlx

#include "render/rows/pixel_correction.h"

#include "core/platform/cpuid.h"
#include "core/stream/stream_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vlx {
namespace {

TEST(PixelCorrection, ABatchGivesEachSampleTheBitsOfItsOwnCorrection)
{
    VxRegistration::ExposureCorrection model;
    const VxRegistration::VignettingCoeffs vignetting{0, -0.2f, -0.3f};
    const VxRegistration::WhiteBalance cast{1.1f, 1, 0.9f};
    model.setParameters(&vignetting, model.getEMoRParams(), 1.3f, &cast);
    ASSERT_TRUE(model.hasVignetting());
    const PixelCorrection correction(model, InternalCMS::default_sRGB);

    // Radii at and beyond the ends of the falloff table, and a count that does not fill the last group of four.
    const std::array<float, 7> radii{0, 0.3f, 0.999f, 1, 1.7f, -0.5f, std::nanf("")};
    std::array<Pixel8, 7> samples;
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = {uint8_t(20 + 30 * i), uint8_t(120 - 10 * i), uint8_t(200 - 25 * i), uint8_t(i == 3 ? 100 : 0)};
    std::array<PixelHalf, 7> batch;
    correction.apply_ncv(samples, radii.data(), int(samples.size()), batch.data());

    // Single-image fusion corrects one sample at a time; for samples that are neither clipped nor beyond white, its
    // normal exposure is the usual correction.
    for (size_t i = 0; i < samples.size(); ++i) {
        PixelHalf normal, darker, brighter;
        correction.apply_ncv_SIEF(samples[i], normal, darker, brighter, radii[i]);
        for (int c = 0; c < 4; ++c)
            ASSERT_EQ(batch[i][c].bits, normal[c].bits) << i << " " << c;
    }
}

struct TableCase {
    bool vignetting;
    float exposure; ///< below 1 some light goes beyond white
    tColorSpaceType space;
};

/// A model with the exposure of `test`, its vignetting when it has one, and a colour cast.
VxRegistration::ExposureCorrection modelFor(const TableCase& test)
{
    VxRegistration::ExposureCorrection model;
    const VxRegistration::VignettingCoeffs vignetting{0, -0.2f, -0.3f};
    const VxRegistration::WhiteBalance cast{1.1f, 1, 0.9f};
    model.setParameters(test.vignetting ? &vignetting : nullptr, model.getEMoRParams(), test.exposure, &cast);
    return model;
}

/// Each channel takes every value while the others stay mid-grey, so that no sample counts as clipped white.
std::array<Pixel8, 3 * 256> everyValue()
{
    std::array<Pixel8, 3 * 256> samples;
    for (int c = 0; c < 3; ++c)
        for (int value = 0; value < 256; ++value) {
            Pixel8& sample = samples[c * 256 + value] = {100, 100, 100, uint8_t(value % 3 == 0 ? 255 - value : 0)};
            sample[c] = uint8_t(value);
        }
    return samples;
}

/// The computed correction and the one by table, of the same samples all at `radius`.
template <class Target, size_t count>
std::pair<std::array<Target, count>, std::array<Target, count>>
correctedBoth(const PixelCorrection& correction, const VxRegistration::ByteLightTables& tables,
              const std::array<Pixel8, count>& samples, float radius)
{
    std::array<float, count> radii;
    radii.fill(radius);
    std::pair<std::array<Target, count>, std::array<Target, count>> results;
    correction.apply_ncv(samples, radii.data(), int(count), results.first.data());
    for (size_t i = 0; i < count; ++i)
        results.second[i] = correction.applyByTable<Target>(tables, samples[i], radius);
    return results;
}

TEST(PixelCorrection, LightTablesGiveTheComputedBitsWithoutVignettingAndAtTheirRadii)
{
    const std::array<TableCase, 4> cases{{{false, 1.3f, colorSpaceSRGB},
                                          {false, 0.4f, colorSpaceAdobeRGB},
                                          {true, 1.3f, colorSpaceSRGB},
                                          {true, 0.5f, colorSpaceProPhoto}}};
    for (const TableCase& test : cases) {
        const VxRegistration::ExposureCorrection model = modelFor(test);
        const InternalCMS cms(test.space);
        const PixelCorrection correction(model, cms);
        const auto& tables = model.byteLightTables(cms);
        const auto samples = everyValue();

        // The rows lie at multiples of 1 / radiusSteps; farther radii take the last.
        for (const float radius : {0.0f, 37.0f / 256, 0.5f, 255.0f / 256, 1.0f, 1.6f}) {
            const auto [half, halfByTable] = correctedBoth<PixelHalf>(correction, tables, samples, radius);
            const auto [full, fullByTable] = correctedBoth<PixelFloat>(correction, tables, samples, radius);
            for (size_t i = 0; i < samples.size(); ++i)
                for (int c = 0; c < 4; ++c) {
                    ASSERT_EQ(halfByTable[i][c].bits, half[i][c].bits) << test.exposure << ' ' << radius << ' ' << i;
                    ASSERT_EQ(std::bit_cast<uint32_t>(fullByTable[i][c]), std::bit_cast<uint32_t>(full[i][c]))
                        << test.exposure << ' ' << radius << ' ' << i;
                }
        }
    }
}

TEST(PixelCorrection, LightTablesStayWithinAFewUnitsOfAHalfBetweenTheirRadii)
{
    VxRegistration::ExposureCorrection model;
    // A strong falloff, and an exposure that takes the brightest values beyond white towards the corners.
    const VxRegistration::VignettingCoeffs vignetting{0, -0.4f, -0.3f};
    model.setParameters(&vignetting, model.getEMoRParams(), 0.8f, nullptr);
    const PixelCorrection correction(model, InternalCMS::default_sRGB);
    const auto& tables = model.byteLightTables(InternalCMS::default_sRGB);
    const auto samples = everyValue();

    int differing = 0, total = 0;
    for (int step = 0; step < 400; ++step) {
        const float radius = (float(step) + 0.37f) / 400;
        const auto [computed, byTable] = correctedBoth<PixelHalf>(correction, tables, samples, radius);
        for (size_t i = 0; i < samples.size(); ++i)
            for (int c = 0; c < 3; ++c) {
                const float exact = computed[i][c], tabled = byTable[i][c];
                // A unit in the last place of a half is 1/1024 of the value's power of two.
                ASSERT_LE(std::abs(tabled - exact), 3 * std::max(std::abs(exact), 1e-4f) / 1024)
                    << radius << ' ' << i << ' ' << c;
                differing += byTable[i][c].bits != computed[i][c].bits;
                ++total;
            }
    }
    EXPECT_LT(differing, total / 20);
}

TEST(PixelCorrection, ABatchByTableGivesEachSampleTheBitsOfItsOwnCorrectionByTable)
{
    CPUID::init();
    const bool wideRegisters = CPUID::AVX2Support;
    // The working space itself as the LDR space needs no matrix.
    const std::array<TableCase, 3> cases{{{false, 1.3f, colorSpaceAdobeRGB},
                                          {true, 0.5f, colorSpaceSRGB},
                                          {true, 1.1f, InternalCMS::internalWorkingSpace}}};
    auto samples = everyValue();
    std::array<float, samples.size()> radii;
    for (size_t i = 0; i < radii.size(); ++i) {
        samples[i][channel::alpha] = uint8_t(i);      // every alpha, the empty one too
        radii[i] = static_cast<float>(i % 331) / 300; // between the rows, and beyond the last
    }
    // Radii that the tables' ends take, among ordinary ones in a group of eight.
    const float awkward[] = {std::nanf(""),
                             -0.0f,
                             -1e-30f,
                             1e-40f,
                             1,
                             std::nextafter(1.0f, 0.0f),
                             1e30f,
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    for (size_t k = 0; k < std::size(awkward); ++k)
        radii[3 + 2 * k] = awkward[k];
    // A count that leaves the last group of eight and of four short.
    constexpr int count = int(samples.size()) - 3;
    for (const TableCase& test : cases) {
        const VxRegistration::ExposureCorrection model = modelFor(test);
        const InternalCMS cms(test.space);
        const PixelCorrection correction(model, cms);
        const auto& tables = model.byteLightTables(cms);
        // Eight at a time where the processor can, and four at a time on one without AVX2.
        for (const bool wide : {wideRegisters, false}) {
            CPUID::AVX2Support = wide;
            std::array<PixelHalf, samples.size()> halves;
            std::array<PixelFloat, samples.size()> floats;
            correction.applyByTable(tables, samples, radii.data(), count, halves.data());
            correction.applyByTable(tables, samples, radii.data(), count, floats.data());
            for (int i = 0; i < count; ++i) {
                const auto half = correction.applyByTable<PixelHalf>(tables, samples[i], radii[i]);
                const auto full = correction.applyByTable<PixelFloat>(tables, samples[i], radii[i]);
                for (int c = 0; c < 4; ++c) {
                    ASSERT_EQ(halves[i][c].bits, half[c].bits) << test.space << ' ' << i << ' ' << c << ' ' << wide;
                    ASSERT_EQ(std::bit_cast<uint32_t>(floats[i][c]), std::bit_cast<uint32_t>(full[c]))
                        << test.space << ' ' << i << ' ' << c;
                }
            }
        }
        CPUID::AVX2Support = wideRegisters;
    }
}

TEST(PixelCorrection, LightTablesFollowARebuiltModelAndEachSpace)
{
    VxRegistration::ExposureCorrection model;
    const Pixel8 sample{60, 120, 180, 0};
    const float before = model.byteLightTables(InternalCMS::default_sRGB).lightOf(sample, 0)[channel::green];
    EXPECT_NE(model.byteLightTables(InternalCMS(colorSpaceProPhoto)).lightOf(sample, 0)[channel::green], before);
    EXPECT_EQ(model.byteLightTables(InternalCMS::default_sRGB).lightOf(sample, 0)[channel::green], before);

    const VxRegistration::ExposureCorrection copy = model;
    model.setParameters(nullptr, model.getEMoRParams(), 2, nullptr);
    const float darker = model.byteLightTables(InternalCMS::default_sRGB).lightOf(sample, 0)[channel::green];
    EXPECT_LT(darker, before * 0.75f);
    EXPECT_EQ(copy.byteLightTables(InternalCMS::default_sRGB).lightOf(sample, 0)[channel::green], before);
}

TEST(PixelCorrection, LightTablesCountAgainstTheStreamBudgetOnceForAllCopiesWhileTheyAreKept)
{
    using VxRenderer::DiskStreamImgManager;
    const int64_t before = DiskStreamImgManager::countedBytes;
    // 257 radii of three channels of 256 floats.
    constexpr int64_t vignetted = 257 * 3 * 256 * 4;
    {
        VxRegistration::ExposureCorrection model;
        const VxRegistration::VignettingCoeffs vignetting{0, -0.2f, -0.3f};
        model.setParameters(&vignetting, model.getEMoRParams(), 1, nullptr);
        const VxRegistration::ExposureCorrection copy = model;
        model.byteLightTables(InternalCMS::default_sRGB);
        copy.byteLightTables(InternalCMS::default_sRGB);
        EXPECT_EQ(DiskStreamImgManager::countedBytes - before, vignetted);
        model.byteLightTables(InternalCMS(colorSpaceProPhoto));
        EXPECT_EQ(DiskStreamImgManager::countedBytes - before, 2 * vignetted);

        // A rebuild gives the model new tables; the copy keeps the old ones.
        model.setParameters(nullptr, model.getEMoRParams(), 2, nullptr);
        model.byteLightTables(InternalCMS::default_sRGB);
        EXPECT_EQ(DiskStreamImgManager::countedBytes - before, 2 * vignetted + vignetted / 257);
    }
    EXPECT_EQ(DiskStreamImgManager::countedBytes, before);
}

} // namespace
} // namespace vlx

#include "render/rows/pixel_correction.h"

#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
} // namespace vlx

#include "core/pixel/clipping.h"
#include "core/pixel/pixel.h"
#include "geometry/photometric/clipped_light.h"
#include "geometry/photometric/exposure_correction.h"
#include "support/scene_project.h"

#include <QImage>

#include <gtest/gtest.h>

#include <numbers>

namespace vlx::test {
namespace {

constexpr double degree = std::numbers::pi / 180;

/// sRGB code 0..255 of linear light, clipped as a camera clips.
int srgbCodeOf(double light)
{
    const double encoded = light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
    return std::clamp(int(std::lround(255 * encoded)), 0, 255);
}

/// Light of a blue sky above 8 degrees of elevation, blue twice green and four times red, bluer higher up; none below.
std::optional<std::array<double, 3>> skyLight(const Direction& direction)
{
    const double up = -direction[1] / std::hypot(direction[0], direction[1], direction[2]);
    if (up < std::sin(8 * degree))
        return std::nullopt;
    const double blue = 0.45 + 1.5 * (up - std::sin(8 * degree));
    return std::array{0.25 * blue, 0.5 * blue, blue}; // red, green, blue
}

/// Paints the sky into the photograph of `camera`, and where `object` holds, a pale grey-blue object of that light
/// instead, that only this photograph saw.
void paintSky(const std::wstring& path, const Camera& camera, const QRect& object = {},
              std::array<double, 3> objectLight = {})
{
    QImage photo(QString::fromStdWString(path));
    const double gain = std::exp2(camera.exposure);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            std::optional<std::array<double, 3>> light = skyLight(camera.ray(x, y));
            if (!light)
                continue;
            if (object.contains(x, y))
                light = objectLight;
            photo.setPixel(
                x, y,
                qRgb(srgbCodeOf(gain * (*light)[0]), srgbCodeOf(gain * (*light)[1]), srgbCodeOf(gain * (*light)[2])));
        }
    }
    ASSERT_TRUE(photo.save(QString::fromStdWString(path)));
}

/// How far the learned light of `image` raises the blue of a sample recorded as `recorded`.
double blueRaise(const InputImage& image, const Pixel8& recorded)
{
    const VxRegistration::ExposureCorrection& model = *image.projection.exposure;
    if (!model.clippedLight)
        return 1;
    const std::array<float, 3> values{recorded[0] / 255.0f, recorded[1] / 255.0f, recorded[2] / 255.0f};
    const Float4 light{model.linearise(recorded[0]), model.linearise(recorded[1]), model.linearise(recorded[2]), 0};
    return model.clippedLight->raised(light, values, clipping::channelShares(recorded))[channel::blue] /
           light[channel::blue];
}

TEST(ExposureMatching, LearnsAClippedChannelOnlyWherePixelsOfBothImagesSawTheSameLight)
{
    // The second photograph is twice as bright and clipped the blue of the sky. Within the overlap it also saw an
    // object that the first did not: paired with the first's sky there, it would take the sky's blue for its own.
    std::vector<Camera> cameras = row({.width = 400, .height = 300, .hfov = 50}, 2, 30);
    cameras[1].exposure = 1;
    const QRect object(30, 15, 110, 40);
    const std::array<double, 3> objectLight{0.35, 0.4, 0.5};

    FormatHost formats;
    const ScratchFolder folder;
    const PanoramaBase::Paths paths = writePhotographs(folder, cameras);
    paintSky(paths[0], cameras[0]);
    paintSky(paths[1], cameras[1], object, objectLight);
    PanoramaProject project{L"scene", 1, tPanoramaType::multiRow};
    advance(project, paths, ProcessingStep::exposureCorrected);
    const auto& engine = static_cast<PanoramaMultiRow&>(*project.panorama());
    ASSERT_EQ(engine.images.size(), 2u);
    const InputImage& bright = *engine.images[1];

    const auto recordedAt = [&](const std::array<double, 3>& light) {
        return Pixel8{uint8_t(srgbCodeOf(2 * light[2])), uint8_t(srgbCodeOf(2 * light[1])),
                      uint8_t(srgbCodeOf(2 * light[0])), 0};
    };
    // The sky, where the first photograph told its blue, comes up to twice its green again.
    const std::array<double, 3> sky = *skyLight(cameras[1].ray(100, 60));
    const Pixel8 skyRecorded = recordedAt(sky);
    ASSERT_EQ(skyRecorded[channel::blue], 255);
    const double skyTruth = 2 * sky[2] / bright.projection.exposure->linearise(uint8_t(255));
    EXPECT_NEAR(blueRaise(bright, skyRecorded) / skyTruth, 1, 0.12);
    // The object keeps the blue it recorded.
    const Pixel8 objectRecorded = recordedAt(objectLight);
    ASSERT_EQ(objectRecorded[channel::blue], 255);
    ASSERT_LT(objectRecorded[channel::green], 235);
    EXPECT_NEAR(blueRaise(bright, objectRecorded), 1, 0.02);
}

} // namespace
} // namespace vlx::test

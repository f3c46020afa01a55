/*
 * Checks Mapper, which takes output pixels back to image pixels through a direction in space, and
 * image pixels forward to the output. An empty mapping on one side leaves out that half, so
 * several tests look at a single projection and treat the point as a direction. Image mappings are
 * compared with the rays of a separate test camera, and whole rows with single points.
 */
#include "core/image/image_properties.h"
#include "geometry/camera/image_projection.h"
#include "geometry/camera/virtual_camera.h"
#include "geometry/mapping/mapper.h"
#include "support/scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlx::VxRenderer {
namespace {

using enum tTransformType;

// Drops the mapper's answer; a refused point is recognised by its coordinates, which are then all
// -1.
_t2DR inverse(const Mapper& mapper, double x, double y)
{
    _t2DR p{x, y, 0};
    mapper.inverseTransform(p);
    return p;
}

double degreesFrom(const _t2DR& direction, double yaw, double pitchUpwards)
{
    return test::angleBetween({direction.x, direction.y, direction.z}, test::directionAt(yaw, pitchUpwards));
}

TEST(Mapper, MapsReturnToTheirPixelCentres)
{
    for (const tTransformType type : {spherical, cylindrical, mercator, miller, gall}) {
        const auto map = mappingTransform::ofMap(type, 900, 300, toRadians(tFOVSection{20, 290, -50, 40}));
        for (const auto& [x, y] : {std::pair{0, 0}, {450, 150}, {899, 299}, {13, 250}}) {
            // With no image mapping, the inverse stops at a direction, which the forward mapper
            // then takes back to the map.
            _t2DR p = inverse(Mapper(true, {}, map), x, y);
            ASSERT_TRUE(Mapper(false, {}, map).transform(p));
            EXPECT_NEAR(p.x, x + 0.5, 1e-3) << int(type);
            // The inverse looks through the middle of a pixel, so column 13 comes back as 13.5. In
            // rows only the spherical map adds the half: row 250 returns as 250.5 there and as 250
            // in the other types.
            EXPECT_NEAR(p.y, type == spherical ? y + 0.5 : y, 1e-3) << int(type);
        }
    }
}

TEST(Mapper, ImagePixelsSeeWhatTheirCameraSaw)
{
    for (const bool fisheye : {false, true}) {
        const test::Camera camera{.yaw = 200, .pitch = 35, .roll = -20, .hfov = 100, .fisheye = fisheye};
        const tImageDimension size(camera.width, camera.height);
        tImageProjection image;
        image.orientation = {camera.yaw, camera.pitch, camera.roll, camera.hfov};
        image.lens = std::make_unique<VxRegistration::ImageDistortion>();
        image.lens->setLensTypeAndDistortion(0, 0, 0, 0, {}, {}, fisheye ? tLens::fullFrameFisheye : tLens::regular,
                                             size.width, size.height);

        const test::Direction ray = camera.ray(40, 400);
        _t2DR forward{40, 400, 0}, back{ray[0], ray[1], ray[2]};
        // Forward, the point starts as an image pixel and ends as a direction; the line below
        // starts from the camera's ray and must end at pixel (40, 400).
        Mapper(false, image.getMapping(size, true), {}).transform(forward);
        EXPECT_LT(test::angleBetween({forward.x, forward.y, forward.z}, ray), 1e-4);
        ASSERT_TRUE(Mapper(true, image.getInverseMapping(size, 0, true), {}).inverseTransform(back));
        EXPECT_NEAR(back.x, 40, 1e-6);
        EXPECT_NEAR(back.y, 400, 1e-6);
        // The inverse leaves in z the distance from the image centre in half diagonals. The centre
        // is (319.5, 239.5) and the half diagonal of 640 by 480 is 400, so z is about 0.81 here.
        EXPECT_NEAR(back.z, std::hypot(279.5, 160.5) / 400, 1e-6);
    }
}

TEST(Mapper, AFisheyeIsRenderedPastNinetyDegreesFromItsAxis)
{
    // The angle of a pixel is its distance from the centre times hfov / 640. For (5, 240) that is
    // 314.5 * 220 / 640 = 108 degrees.
    const struct {
        tLens lens;
        double hfov;
        std::vector<std::pair<double, double>> pixels;
    } cases[] = {
        // 108, 99 and 59 degrees from the axis.
        {tLens::circularFisheye, 220, {{5.0, 240.0}, {600.0, 300.0}, {420.0, 100.0}}},
        // A full frame of 200 degrees across its diagonal: corners at 99 and 97 degrees, the bottom edge at 60.
        {tLens::fullFrameFisheye, 160, {{2.0, 2.0}, {630.0, 470.0}, {320.0, 479.0}}},
    };
    for (const auto& [lens, hfov, pixels] : cases) {
        SCOPED_TRACE(int(lens));
        const test::Camera camera{.yaw = 170, .pitch = -10, .roll = 5, .hfov = hfov, .fisheye = true};
        const tImageDimension size(camera.width, camera.height);
        tImageProjection image;
        image.orientation = {camera.yaw, camera.pitch, camera.roll, camera.hfov};
        image.lens = std::make_unique<VxRegistration::ImageDistortion>();
        image.lens->setLensTypeAndDistortion(0, 0, 0, 0, {}, {}, lens, size.width, size.height);
        const Mapper mapper(true, image.getInverseMapping(size, 0, true), {});
        for (const auto& [x, y] : pixels) {
            const test::Direction ray = camera.ray(x, y);
            _t2DR back{ray[0], ray[1], ray[2]};
            // Beyond 90 degrees a ray points backwards from the image plane, so a mapper that
            // divided by depth as for a flat lens would refuse or misplace it.
            ASSERT_TRUE(mapper.inverseTransform(back)) << x << ", " << y;
            EXPECT_NEAR(back.x, x, 1e-6);
            EXPECT_NEAR(back.y, y, 1e-6);
        }
    }
}

TEST(Mapper, RowsEqualSinglePoints)
{
    const tImageDimension size(300, 200);
    tImageProjection plain, distorted, panoramic;
    plain.orientation = distorted.orientation = {30, 20, 10, 90};
    distorted.lens = std::make_unique<VxRegistration::ImageDistortion>();
    distorted.lens->setLensTypeAndDistortion(0, 0.01, 0, -0.05, {}, {0.01, -0.02}, tLens::regular, 300, 200);
    panoramic.type = spherical;
    panoramic.orientation = {10, 5, 0, 120};
    // The first map has one degree to a pixel and overruns the full circle and both poles by 20
    // degrees, so rows 0 and 200, at 109.5 and 90.5 degrees from the horizon, lie beyond a pole.
    const mappingTransform outputs[] = {
        mappingTransform::ofMap(spherical, 400, 220, toRadians(tFOVSection{-20, 380, -110, 110})),
        mappingTransform::ofMap(cylindrical, 400, 220, toRadians(tFOVSection{0, 200, -82, 60}), rotationZ(0.2)),
        VirtualCamera::getInverseMapping(400, 220, {80, 10, 5, 120})};

    for (const tImageProjection* image : {&plain, &distorted, &panoramic}) {
        for (const mappingTransform& output : outputs) {
            const Mapper mapper(true, image->getInverseMapping(size, 0, true), output);
            for (const auto& [y, step] : {std::pair{0, 1}, {90, 1}, {150, 1}, {200, 4}}) {
                std::vector<_t2DR> line(400);
                mapper.inverseTransformLine(line.data(), 3, 400, step, y);
                for (int x = 3; x < 400; ++x) {
                    // The row starts at column 3. With a step of 4, columns 3, 7, 11 and so on are
                    // mapped, and those between must hold -1 throughout.
                    const _t2DR expected = (x - 3) % step == 0 ? inverse(mapper, x, y) : _t2DR{-1, -1, -1};
                    // Grows with the coordinates, since points far outside the image lose absolute
                    // precision.
                    const double tolerance = 1e-7 * (1 + std::abs(expected.x) + std::abs(expected.y));
                    ASSERT_NEAR(line[x].x, expected.x, tolerance) << x << ", " << y;
                    ASSERT_NEAR(line[x].y, expected.y, tolerance);
                    ASSERT_NEAR(line[x].z, expected.z, tolerance);
                }
            }
        }
    }
}

TEST(Mapper, AzimuthalViewsReachTheirAngleAtTheEdgeAndSurviveTheirCentre)
{
    for (const tTransformType type : {fisheyeEquidistant, fisheyeOrthographic, littlePlanet}) {
        const mappingTransform view(type, 201, 101, 0, toRadians(40), toRadians(25), {}, nullptr, nullptr, 1,
                                    toRadians(60));
        const Mapper mapper(true, {}, view);
        // The little planet counts its pitch the other way round.
        const double pitch = type == littlePlanet ? -25 : 25;
        EXPECT_NEAR(degreesFrom(inverse(mapper, 100, 50), 40, pitch), 0, 1e-4);
        // Half of the 201 columns is 100.5, so x = 200.5 is the right edge, where the full 60
        // degrees must be reached.
        EXPECT_NEAR(degreesFrom(inverse(mapper, 200.5, 50), 40, pitch), 60, 1e-4);

        // This is the axis itself. Its distance from the axis is zero, so a formula that divided
        // by it would give no number instead of the centre.
        _t2DR ahead{0, 0, 1};
        Mapper(false, {}, view).transform(ahead);
        EXPECT_EQ(ahead, (_t2DR{100, 50, 1}));
    }
}

TEST(Mapper, RejectsWhatAProjectionCannotShow)
{
    const _t2DR rejected{-1, -1, -1};
    const auto fisheye = [](double fullFrame) {
        return mappingTransform(fisheyeEquidistant, 200, 200, 0, 0, 0, {}, nullptr, nullptr, 1, halfPi, fullFrame);
    };
    // The corner is about 141 pixels from the centre, outside the circle of radius 100 that fits
    // the square. Only the full-frame setting shows it.
    EXPECT_EQ(inverse(Mapper(true, {}, fisheye(0)), 0, 0), rejected);
    EXPECT_NE(inverse(Mapper(true, {}, fisheye(1)), 0, 0), rejected);
    // The top row of a cylinder that reaches 82 degrees from the horizon has to be refused.
    EXPECT_EQ(inverse(Mapper(true, {},
                             mappingTransform::ofMap(cylindrical, 360, 900, toRadians(tFOVSection{0, 360, -82, 82}))),
                      5, 0),
              rejected);
    // With no output mapping the point is the direction (1, 0, 0), at right angles to the axis,
    // which a flat image can't show.
    EXPECT_EQ(inverse(Mapper(true, tImageProjection().getInverseMapping({100, 100}, 0, true), {}), 1, 0), rejected);
}

TEST(Mapper, WrapSwitchPutsHighYawLeftOfASphericalImage)
{
    tImageProjection image;
    image.type = spherical;
    image.orientation.fov = 101;
    Mapper mapper(true, image.getInverseMapping({101, 51}, 0, true), {});
    for (const bool wrap : {false, true}) {
        mapper.wrap360 = wrap;
        _t2DR p = Mapper::anglesToVector(toRadians(350), toRadians(20));
        mapper.inverseTransform(p);
        // The image has one degree to a pixel and its centre at column 50. Yaw 350 lands at 50 +
        // 350 = 400, off the image, unless it is wrapped to -10, which gives 40. Pitch 20 adds to
        // the middle row, 25, in both cases.
        EXPECT_NEAR(p.x, wrap ? 40 : 400, 1e-5);
        EXPECT_NEAR(p.y, 45, 1e-5);
    }
}

} // namespace
} // namespace vlx::VxRenderer

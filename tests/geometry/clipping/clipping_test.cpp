/*
 * Checks the rectangles that Clipping finds for an image on a canvas, and its cutting of lines.
 * The rectangles come from the image's outline, mapped forward into the output. The main test goes
 * the other way, mapping each canvas pixel back into the image, so the two directions check each
 * other. A second test pins exact rectangles, because one that covered the whole canvas would pass
 * the first.
 */
#include "core/image/image_properties.h"
#include "geometry/camera/image_projection.h"
#include "geometry/camera/virtual_camera.h"
#include "geometry/clipping/clipping.h"

#include <gtest/gtest.h>

namespace vlx::VxRenderer {
namespace {

using enum tTransformType;

const tImageDimension imageSize(300, 200);
const trect canvas{0, 0, 240, 120};

// An output in both directions. The matrix is set for camera views only; panoramas leave it at its
// default.
struct Output {
    mappingTransform forward;
    mappingTransform inverse;
    tmatrix4x4<double> matrix{};
};

Output panorama(tTransformType type, const tFOVSection& section = tFOVSection::fullSphere())
{
    const auto map = mappingTransform::ofMap(type, canvas.right, canvas.bottom, toRadians(section));
    return {map, map};
}

Output view(double yaw, double pitch, double fov)
{
    VirtualCamera camera(1, 170);
    camera.setCamera(yaw, pitch, 0, fov);
    return {camera.getMapping(canvas.right, canvas.bottom, true), camera.getInverseMapping(canvas.right, canvas.bottom),
            camera.getCameraMatrix()};
}

std::vector<trect> rectanglesOf(const tImageProjection& image, const Output& output)
{
    std::vector<_t2DR> outline;
    image.getOutlineSamples(imageSize, Clipping::samplesPerSide, outline);
    std::vector<trect> rects;
    // The matrix of a view goes in with the image's mapping, and output.forward then does the
    // projection.
    const Clipping clipping(image.getMapping(imageSize, output.matrix, image.planeDistance(imageSize), true),
                            output.forward, false);
    const bool found = clipping.boundingBox(outline, canvas, rects);
    EXPECT_EQ(found, !rects.empty());
    return rects;
}

tImageProjection placed(double yaw, double pitch, double roll = 0, double fov = 60)
{
    tImageProjection image;
    image.orientation = {yaw, pitch, roll, fov};
    return image;
}

TEST(Clipping, RectanglesHoldEveryPixelThatShowsTheImage)
{
    // The fisheyes of 200 and 260 degrees see past 90 degrees from their axes, where a flat view of them ends.
    std::vector images{
        placed(0, 0),           placed(100, 65, 30),     placed(350, -85, 200),  placed(20, 10, 45, 140),
        placed(40, 30, 0, 170), placed(330, 20, 10, 90), placed(10, 40, 0, 360), placed(190, 20, 15, 200),
        placed(60, -30, 0, 260)};
    // The indices below refer to the order of the list above, so a new image belongs at its end.
    const auto setLens = [&](size_t i, tLens lens, double distortion) {
        images[i].lens = std::make_unique<VxRegistration::ImageDistortion>();
        images[i].lens->setLensTypeAndDistortion(0, 0, 0, distortion, {}, {}, lens, 300, 200);
    };
    setLens(4, tLens::fullFrameFisheye, 0.02);
    setLens(7, tLens::fullFrameFisheye, 0);
    setLens(8, tLens::circularFisheye, 0);
    images[5].type = images[6].type = spherical;

    for (const Output& output :
         {panorama(spherical), panorama(cylindrical, {10, 250, -50, 30}), view(10, 20, 150), view(350, -60, 20)}) {
        for (const tImageProjection& image : images) {
            const std::vector<trect> rects = rectanglesOf(image, output);
            Mapper mapper(true, image.getInverseMapping(imageSize, 0, true), output.inverse);
            mapper.wrap360 = true;
            int missed = 0;
            for (int y = 0; y < canvas.bottom; ++y) {
                for (int x = 0; x < canvas.right; ++x) {
                    _t2DR p{double(x), double(y), 0};
                    // 299 and 199 are the last column and row of the image. A pixel that maps
                    // inside them must lie in at least one rectangle; misses are counted to give
                    // one message per image instead of thousands.
                    if (mapper.inverseTransform(p) && _trectd{0, 0, 299, 199}.contains({p.x, p.y}))
                        missed += std::ranges::none_of(rects, [&](const trect& r) { return r.contains({x, y}); });
                }
            }
            EXPECT_EQ(missed, 0) << "image at yaw " << image.orientation.yaw << " in type " << int(output.forward.type);
        }
    }
}

TEST(Clipping, RectanglesAreTightAtTheSeamThePoleAndInViews)
{
    // The canvas has 1.5 degrees to a pixel, so an image 60 degrees wide at yaw 0 reaches 20
    // pixels to each side of the seam. It therefore splits in two, each part with a pixel to
    // spare.
    const std::vector<trect> seam = rectanglesOf(placed(0, 0), panorama(spherical));
    ASSERT_EQ(seam.size(), 2u);
    EXPECT_EQ(seam[0], (trect{0, 45, 21, 75}));
    EXPECT_EQ(seam[1], (trect{219, 45, 240, 75}));

    // Around the pole the image covers all yaws. Its corners lie 34.7 degrees from the axis, or
    // 23.2 pixels, hence 24 rows.
    EXPECT_EQ(rectanglesOf(placed(0, 90), panorama(spherical)), (std::vector{trect{0, 0, 240, 24}}));
    // A view of 90 degrees on 240 pixels has a plane distance of 120, and 120 tan(30) puts the
    // sides about 69 pixels from the middle.
    EXPECT_EQ(rectanglesOf(placed(0, 0), view(0, 0, 90)), (std::vector{trect{49, 13, 190, 107}}));
    EXPECT_TRUE(rectanglesOf(placed(0, 0), view(180, 0, 90)).empty());
}

TEST(Clipping, CutsLinesToARectangle)
{
    // The line is y = x + 10, which enters at x = 0 and leaves at y = 20. Both ends are moved in
    // place.
    _tpointd a{-10, 0}, b{30, 40};
    ASSERT_TRUE(Clipping::clipLine(a, b, {0, 0, 100, 20}));
    EXPECT_EQ(a, (_tpointd{0, 10}));
    EXPECT_EQ(b, (_tpointd{10, 20}));

    // This line crosses x = 0 at y = -5 and y = 0 at x = -5, so it passes the corner without
    // touching the rectangle.
    a = {-10, 5}, b = {5, -10};
    EXPECT_FALSE(Clipping::clipLine(a, b, {0, 0, 100, 20}));
}

} // namespace
} // namespace vlx::VxRenderer

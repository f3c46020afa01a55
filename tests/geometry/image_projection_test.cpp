/*
 * Checks the matrices, outline samples and stored exposure of an image's projection.
 */
#include "core/image/image_properties.h"
#include "core/io/binary_writer.h"
#include "geometry/camera/image_projection.h"
#include "geometry/photometric/exposure_correction.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

TEST(ImageProjection, InverseMatrixUndoesTheImageMatrix)
{
    const tImageDimension size(1000, 500);
    tImageProjection image;
    // This is 500 / tan(22.5), half the width over the tangent of half the angle, so a new image
    // has a field of view of 45 degrees.
    EXPECT_NEAR(image.planeDistance(size), 1207.107, 1e-3);

    image.orientation = {130, -40, 25, 2};
    image.vpYaw = 10, image.vpPitch = -5, image.vpX = 0.2, image.vpY = -0.1, image.vpZ = 0.3;
    for (const tTransformType type : {tTransformType::rectilinear, tTransformType::planar}) {
        image.type = type;
        // Only the forward matrix is asked for the viewpoint, yet the product is the identity only
        // if the inverse undoes that shift as well.
        const auto product =
            image.getImageMatrix(size, 800, /*viewpoint=*/true) * image.getInverseImageMatrix(size, 800);
        for (size_t i = 0; i < product.m.size(); ++i)
            EXPECT_NEAR(product.m[i], tmatrix4x4<double>::identity().m[i], 1e-9);
    }
}

TEST(ImageProjection, OutlineOfAFisheyeStaysInsideItsCrop)
{
    tImageProjection image;
    image.crop = {0.5, 0.5, 0.9};
    image.lens = std::make_unique<VxRegistration::ImageDistortion>();
    image.lens->setLensTypeAndDistortion(0, 0, 0, 0, {}, {}, tLens::circularFisheye, 2000, 1000);
    std::vector<_t2DR> outline;
    image.getOutlineSamples({2000, 1000}, 8, outline);
    // Eight samples for each of four sides. They must lie on the crop circle, whose radius is 0.9
    // of half the shorter side: 0.9 * 500 = 450.
    ASSERT_EQ(outline.size(), 32u);
    for (const _t2DR& p : outline)
        EXPECT_NEAR(std::hypot(p.x - 1000, p.y - 500), 450, 1e-9);
}

TEST(ImageProjection, ExposureBlockIsStoredAndCopiesAreIndependent)
{
    tImageProjection image;
    image.setExposureParams({.exposure = 2});
    const tImageProjection copy = image;
    // Resetting the original after the copy shows that the copy keeps its own exposure, which is
    // then written and read back as 2.
    image.reset();

    BinaryWriter writer;
    copy.writeExposureParams(writer);
    // The second reader sees only the first 20 of the block's 181 bytes and must report failure.
    BinaryReader whole(writer.bytes()), truncated(std::span(writer.bytes()).first(20));
    ASSERT_TRUE(image.readExposureParams(whole, 50));
    EXPECT_EQ(whole.position(), 181u);
    EXPECT_EQ(image.exposure->imageExposure(), 2);
    EXPECT_FALSE(image.readExposureParams(truncated, 50));
}

} // namespace
} // namespace vlx

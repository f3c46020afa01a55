/*
 * Pins down the camera's angle rules, its pixel-to-ray mapping in both directions, and its line
 * clipping. Most checks go there and back: angles to a matrix and back, or a pixel to a ray and
 * back. The view set by setCamera and setDstSize is what the later mapping calls read, so both
 * come first.
 */
#include "geometry/camera/virtual_camera.h"
#include "geometry/mapping/mapper.h"
#include "support/scene.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

TEST(VirtualCamera, NormalisesAnglesOfAnySize)
{
    using Angles = std::array<double, 3>;
    // A pitch past a pole folds back while yaw and roll turn by half a circle: pitch 100 becomes
    // 180 - 100 = 80, yaw 10 becomes 190 and roll 0 becomes 180. Non-finite angles become 0.
    const std::pair<Angles, Angles> cases[] = {{{10, 100, 0}, {190, 80, 180}},
                                               {{-30, -120, 370}, {150, -60, 190}},
                                               {{3.6e17, 720, -360}, {0, 0, 0}},
                                               {{INFINITY, NAN, -INFINITY}, {0, 0, 0}}};
    for (auto [angles, expected] : cases) {
        VirtualCamera::normalizeYPR_deg(angles[0], angles[1], angles[2]);
        EXPECT_EQ(angles, expected);
    }

    VirtualCamera camera(1, 160);
    // Unlike normalizeYPR_deg, setCamera clamps pitch, 100 to 90, and leaves yaw unturned. The
    // field of view is held to the constructor's 1 to 160.
    camera.setCamera(-30, 100, 5, 0);
    EXPECT_EQ(camera.view(), (tViewDirection{330, 90, 5, 1}));
    camera.setCamera(720, 0, 0, 170);
    EXPECT_EQ(camera.view(), (tViewDirection{360, 0, 0, 160}));
    camera.setCamera(INFINITY, NAN, 0, 45);
    EXPECT_EQ(camera.view(), (tViewDirection{0, 0, 0, 45}));
}

TEST(VirtualCamera, WorldAnglesRebuildTheirMatrixEvenAtAPole)
{
    for (const double pitch : {-0.7, halfPi, -halfPi}) {
        const auto matrix = VirtualCamera::getWorldTransform({}, 4, pitch, 0.3);
        double y = 0, p = 0, r = 0;
        VirtualCamera::getWorldAngles(matrix, y, p, r);
        EXPECT_NEAR(p, pitch, 1e-9);
        // At a pole yaw and roll turn about one axis, so many pairs give the same matrix; only the
        // rebuilt matrix can be compared.
        for (size_t i = 0; i < matrix.m.size(); ++i)
            EXPECT_NEAR(VirtualCamera::getWorldTransform({}, y, p, r).m[i], matrix.m[i], 1e-9);
    }
}

TEST(VirtualCamera, LooksWhereItIsPointedAndProjectsThatBack)
{
    VirtualCamera camera(1, 160);
    camera.setCamera(250, 30, 0, 90);
    camera.setDstSize(400, 200);
    double yaw = 0, pitch = 0;
    camera.getDirectionAt({200, 100}, yaw, pitch);
    EXPECT_NEAR(toDegrees(yaw), 250, 1e-9);
    EXPECT_NEAR(toDegrees(pitch), -30, 1e-9);

    // Distance along a ray must not move its pixel, hence the factor of 10.
    tvec4<double> v = camera.getMapping(400, 200, /*noRotation=*/false).matrix *
                      homogeneous(camera.pixelToDirection({30, 170}).xyz() * 10.0);
    camera.transform2ScreenCoord(v);
    EXPECT_NEAR(v.x, 30, 1e-6);
    EXPECT_NEAR(v.y, 170, 1e-6);
}

TEST(VirtualCamera, KeystoneViewKeepsVerticalsVerticalAndItsCentre)
{
    VirtualCamera camera(1, 160);
    camera.setCamera(40, 30, 0, 80);
    const VxRenderer::Mapper mapper(true, {}, camera.getInverseKeystoneMapping(400, 300));
    _t2DR top{20, 0, 0}, bottom{20, 299, 0}, centre{200, 150, 0};
    for (_t2DR* p : {&top, &bottom, &centre})
        mapper.inverseTransform(*p);
    EXPECT_NEAR(std::atan2(top.x, top.z), std::atan2(bottom.x, bottom.z), 1e-9);
    EXPECT_LT(test::angleBetween({centre.x, centre.y, centre.z}, test::directionAt(40, 30)), 1e-4);
}

TEST(VirtualCamera, CutsLinesAtTheNearPlaneAndTheScreen)
{
    // The near plane is z = 1, a third of the way from 0.5 to 2, which gives {1, 2, 1}.
    tvec4<double> a{0, 0, 0.5}, b{3, 6, 2};
    ASSERT_TRUE(VirtualCamera::clipLine3D(a, b));
    EXPECT_NEAR((a.xyz() - tvec3<double>{1, 2, 1}).length(), 0, 1e-12);
    a = {0, 0, -3}, b = {1, 1, 0.9};
    EXPECT_FALSE(VirtualCamera::clipLine3D(a, b));

    _tpointd from{5, -10}, to{5, 500};
    ASSERT_TRUE(VirtualCamera::clipLine(from, to, 100, 50));
    EXPECT_EQ(from, (_tpointd{5, 0}));
    EXPECT_EQ(to, (_tpointd{5, 49}));
}

} // namespace
} // namespace vlx

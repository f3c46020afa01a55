#include "model/multi_row/closing_strips.h"
#include "support/scene_project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vlx::test {
namespace {

constexpr double degree = std::numbers::pi / 180;

TEST(ClosingStrips, HoldTheOverlapAndNoMoreThanTheReachBeyondIt)
{
    // Frames of 400 x 300 pixels and 50 degrees side by side; their columns lie at the tangents of the angles.
    const Camera frame{.width = 400, .height = 300, .hfov = 50};
    const double focal = 200 / std::tan(25 * degree);
    const auto depthAt = [&](double degrees) { return 200 - focal * std::tan(degrees * degree); };
    const struct {
        const char* placing;
        double yaw;   ///< of the other frame
        double reach; ///< in degrees
        double edge;  ///< the inner edge of the strip in degrees from the centre, 0 for none
    } cases[] = {
        {"an overlap of five degrees", 45, 0, 20},
        {"the same, with a reach of three", 45, 3, 17},
        {"a gap of five degrees, within the reach", 55, 8, 22},
        {"a gap of five degrees, beyond the reach", 55, 3, 0},
        {"on the other side", -45, 3, 17},
        {"behind", 180, 8, 0},
    };
    const SceneProject scene(ProcessingStep::imagesLoaded, {frame, frame});
    InputImage& image = *scene.engine.images[0];
    InputImage& other = *scene.engine.images[1];
    image.projection.orientation = {.fov = frame.hfov};
    // The strip is found on a grid of samples and takes in the cells about them.
    const double cell = 2 * frame.width / 96.0;
    for (const auto& [placing, yaw, reach, edge] : cases) {
        SCOPED_TRACE(placing);
        other.projection.orientation = {.yaw = yaw, .fov = frame.hfov};
        const std::optional<trect> strip = stripFacing(image, other, reach);
        ASSERT_EQ(strip.has_value(), edge > 0);
        if (!strip)
            continue;
        EXPECT_TRUE(strip->left == 0 || strip->right == frame.width);
        EXPECT_NEAR(strip->width(), depthAt(edge), cell);
        EXPECT_EQ(strip->top, 0);
        EXPECT_EQ(strip->bottom, frame.height);
    }
}

} // namespace
} // namespace vlx::test

/*
 * Runs the seam creator on three overlapping pictures and checks the masks it returns.
 * placeSeams() wraps the pictures in render records, sets up a creator for a full sphere of 1440 x
 * 720 and asks for the seams of three steps with one picture each. The shared status carries
 * cancellation and disk errors in and out.
 */
#include "core/stream/stream_manager.h"
#include "gray_images.h"
#include "render/blend/disk/seam_creator.h"
#include "render/rows/render_image.h"

#include <gtest/gtest.h>

namespace vlx::VxRenderer {
namespace {

/// Three grey pictures, 60 degrees wide and 40 apart, in a panorama whose seam masks have 2 pixels to the degree.
class SeamCreatorTest : public testing::Test {
protected:
    SeamCreatorTest()
    {
        for (const double yaw : {140, 180, 220}) {
            auto picture = std::make_unique<PanoImage>(240, 180, tPixelType::rgba8);
            test::paint(*picture, [](int, int) { return Pixel8{100, 100, 100, 0}; });
            inputs.push_back(std::make_unique<InputImage>(std::move(picture)));
            inputs.back()->projection.orientation = {.yaw = yaw, .fov = 60};
        }
    }

    // The records point to the pictures in `inputs`, and old masks are dropped first, so each call
    // starts afresh and sees pictures repainted since the last one.
    bool placeSeams(bool optimise)
    {
        std::vector<RenderImage> records;
        for (const auto& input : inputs)
            records.emplace_back(input.get(), tInputSize::full, /*alphaBlendChannel=*/true,
                                 tInterpolationMode::bilinear, nullptr, /*streamed=*/true);
        masks.clear();
        BlenderOptions blend;
        blend.adaptive = optimise;
        SeamCreator creator(status, blend);
        creator.update({tTransformType::spherical, tFOVSection::fullSphere()}, 1440, 720, records);
        return creator.getSeams({{{0}}, {{1}}, {{2}}}, 0, records, masks);
    }

    std::vector<std::unique_ptr<InputImage>> inputs;
    BlenderStatus status;
    std::vector<BlendMask> masks;
};

TEST_F(SeamCreatorTest, EachLaterStepGetsAHalfSizeMaskThatSplitsItsOverlap)
{
    for (const bool optimise : {false, true}) {
        ASSERT_TRUE(placeSeams(optimise));
        // The first step has nothing before it to be separated from, so three steps give two
        // masks.
        ASSERT_EQ(masks.size(), 2u);
        EXPECT_EQ(masks[0].mask->bounds(), (trect{0, 0, 720, 360}));
        // The pictures span 110 .. 170, 150 .. 210 and 190 .. 250 degrees. The first overlap is
        // therefore columns 300 .. 340 with its middle at 320, the second 380 .. 420 with its
        // middle at 400.
        EXPECT_NEAR(test::seamColumn(*masks[0].mask, 180, 298), 320, 5);
        EXPECT_NEAR(test::seamColumn(*masks[1].mask, 180, 378), 400, 5);
    }
}

TEST_F(SeamCreatorTest, AnObjectInOnlyOnePictureIsNotCut)
{
    // In the panorama it covers the columns 315 .. 324 around the equator, right on the plain seam.
    test::paint(*inputs[1]->fullImage, [](int x, int y) {
        return trect{34, 75, 55, 105}.contains({x, y}) ? Pixel8{250, 250, 250, 0} : Pixel8{100, 100, 100, 0};
    });
    ASSERT_TRUE(placeSeams(/*optimise=*/true));
    const int column = test::seamColumn(*masks[0].mask, 180, 298);
    // Either the layer shows the object whole, or the first picture, which lacks it, covers it
    // entirely.
    EXPECT_TRUE(column <= 315 || column > 325) << column;
}

TEST_F(SeamCreatorTest, CancellingIsNoErrorButAFailedSwapIs)
{
    // Asks to cancel as soon as one mask is there, so exactly that one remains.
    status.cancelQuery = [this] { return int(masks.size()); };
    EXPECT_FALSE(placeSeams(/*optimise=*/true));
    EXPECT_EQ(masks.size(), 1u);
    EXPECT_FALSE(status.ioError);

    status.forgetCancel();
    const std::wstring folder = DiskStreamImgManager::tempFilepath();
    // Returns 0, so this run is not cancelled. The path leads to a missing folder when the budget
    // drops to 0, and only then is the real folder passed in again; the order matters. `folder` is
    // held by reference, so the query must not be called after this test's body ends.
    status.cancelQuery = [&] {
        DiskStreamImgManager::setTempFilepath(folder + L"missing");
        DiskStreamImgManager::setBudget(0);
        DiskStreamImgManager::global_init(folder);
        return 0;
    };
    EXPECT_FALSE(placeSeams(/*optimise=*/false));
    EXPECT_TRUE(status.ioError);
}

} // namespace
} // namespace vlx::VxRenderer

#include "registration/orientation/panorama_orientation.h"

#include "registration/grid/grid_align.h"
#include "registration/image_angles.h"
#include "registration/photo_set.h"
#include "render/projection/renderer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vlx;

namespace {

double offBy(double angle, double expected)
{
    return std::abs(std::remainder(angle - expected, 360));
}

TEST(Horizon, ARowThatStopsShortOfAFullTurnLeavesItsGapAtTheEdges)
{
    // Frames 45 degrees wide, shot closer together over the first half of the row than over the second: the mean of
    // their headings lies well off the middle of the row, and the row spans 340 degrees or more.
    struct Case {
        const char* name;
        std::vector<double> yaws;
        double pitch;
    };
    const Case cases[] = {
        {"gap of 20 degrees", {0, 20, 40, 60, 80, 100, 140, 180, 220, 260, 295}, 0},
        {"gap of 6 degrees", {0, 20, 40, 60, 80, 100, 140, 180, 220, 260, 300, 309}, 0},
        {"looking up, gap of 12 degrees", {0, 15, 30, 45, 60, 75, 90, 130, 170, 210, 250, 290}, 20},
        {"denser second half", {0, 40, 80, 120, 160, 180, 200, 220, 240, 260, 280, 300}, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PhotoSet photos;
        for (const double yaw : c.yaws)
            photos.add({.width = 30, .height = 40, .yaw = yaw, .pitch = c.pitch, .hfov = 45});
        const std::vector<InputImage*> selected = photos.all();
        PanoramaOrientation orientation(selected, photos);
        orientation.transformArbitrary3D(70, 20, 15);

        GridAlign grid;
        orientation.horizonHeuristic3D(grid, {});
        EXPECT_FALSE(Renderer::is360Panorama(selected));
        tFOVSection section;
        Renderer::getValidSection(selected, tInputSize::work, section);
        // The row's own span, from the left edge of its first frame to the right edge of its last.
        double span = c.yaws.back() - c.yaws.front();
        tFOVSection frame;
        Renderer::imgBoundingBox_(selected.front(), tInputSize::work, frame);
        span += frame.hSpan();
        EXPECT_NEAR(section.hSpan(), span, 1);
    }
}

TEST(Horizon, ARowLookingUpOrDownWhoseCornersMeetAcrossItsGapHasTheGapAtTheSeam)
{
    // Frames 45 degrees wide with a gap of 27 degrees between them at their middle; above or below it their corners
    // spread over so many headings that those of the first and the last frame overlap.
    for (const double pitch : {35.0, -35.0}) {
        SCOPED_TRACE(pitch);
        const std::vector<double> yaws{0, 15, 30, 45, 60, 75, 90, 130, 170, 210, 250, 288};
        test::PhotoSet photos;
        for (const double yaw : yaws)
            photos.add({.width = 30, .height = 40, .yaw = yaw, .pitch = pitch, .hfov = 45});
        const std::vector<InputImage*> selected = photos.all();
        PanoramaOrientation orientation(selected, photos);
        orientation.transformArbitrary3D(70, 20, 15);

        GridAlign grid;
        orientation.horizonHeuristic3D(grid, {});
        // The frames are equally wide, so that the gap lies halfway between the middles of the last and the first.
        std::vector<double> headings;
        for (const InputImage* image : selected)
            headings.push_back(wrapAngle(image->projection.orientation.yaw, 360));
        std::ranges::sort(headings);
        EXPECT_NEAR(headings.front() + 360 - headings.back(), 360 - (yaws.back() - yaws.front()), 1);
        EXPECT_NEAR(std::remainder((headings.front() + 360 + headings.back()) / 2, 360), 0, 1);
    }
}

TEST(Horizon, ARowWithAShotOfTheZenithOrTheNadirHasItsGapAtTheSeam)
{
    struct Case {
        const char* name;
        std::vector<double> yaws;
        test::Camera frame, pole;
    };
    const std::vector<double> row{0, 30, 60, 90, 120, 150, 180, 210, 240, 283};
    const std::vector<double> wideRow{0, 40, 80, 120, 160, 200};
    const Case cases[] = {
        // The frames of the row leave 32 degrees between them at their middle; the shot of the pole covers every
        // heading above or below them.
        {"looking up, zenith",
         row,
         {.width = 30, .height = 40, .pitch = 30, .hfov = 45},
         {.width = 40, .height = 40, .pitch = 90, .hfov = 80}},
        {"looking down, nadir",
         row,
         {.width = 30, .height = 40, .pitch = -30, .hfov = 45},
         {.width = 40, .height = 40, .pitch = -90, .hfov = 80}},
        // Frames 85 degrees wide leave 75 degrees; the shot of the pole, tilted into the gap, fills it up to a little
        // past the row's middle and leaves the rest of the gap open.
        {"nadir shot tilted into the gap",
         wideRow,
         {.width = 60, .height = 80, .pitch = -20, .hfov = 85},
         {.width = 60, .height = 80, .yaw = 280, .pitch = -56, .hfov = 85}},
        {"zenith shot tilted into the gap",
         wideRow,
         {.width = 60, .height = 80, .pitch = 20, .hfov = 85},
         {.width = 60, .height = 80, .yaw = 280, .pitch = 56, .hfov = 85}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PhotoSet photos;
        for (const double yaw : c.yaws) {
            test::Camera frame = c.frame;
            frame.yaw = yaw;
            photos.add(frame);
        }
        photos.add(c.pole);
        const std::vector<InputImage*> selected = photos.all();
        PanoramaOrientation orientation(selected, photos);
        orientation.transformArbitrary3D(70, 20, 15);

        GridAlign grid;
        orientation.horizonHeuristic3D(grid, {});
        // The shot of the pole lies across the seam wherever it goes.
        std::vector<double> headings;
        for (size_t i = 0; i < c.yaws.size(); ++i)
            headings.push_back(wrapAngle(selected[i]->projection.orientation.yaw, 360));
        std::ranges::sort(headings);
        EXPECT_NEAR(headings.front() + 360 - headings.back(), 360 - (c.yaws.back() - c.yaws.front()), 1);
        EXPECT_NEAR(std::remainder((headings.front() + 360 + headings.back()) / 2, 360), 0, 1);
    }
}

TEST(Horizon, ARingWhoseAimRisesAndFallsFarFromItsMiddleHasNoGapAndStaysCentredOnItsFirstFrame)
{
    // Twelve frames all the way round, their aim rising and falling by more than half their height: those at the
    // crests and troughs do not reach down or up to the parallel through the middle of the whole ring.
    struct Case {
        const char* name;
        int width, height;
        double hfov, swing, tilt = 0;
    };
    const Case cases[] = {
        {"landscape frames", 45, 30, 65, 28},
        {"portrait frames", 30, 40, 45, 35},
        // The three highest frames hold the zenith; the others do not reach it.
        {"wide frames tilted up", 30, 40, 74, 12, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PhotoSet photos;
        for (int i = 0; i < 12; ++i) {
            const double yaw = 30.0 * i;
            photos.add({.width = c.width,
                        .height = c.height,
                        .yaw = yaw,
                        .pitch = c.tilt + c.swing * std::sin(toRadians(yaw)),
                        .hfov = c.hfov});
        }
        const std::vector<InputImage*> selected = photos.all();
        PanoramaOrientation orientation(selected, photos);
        orientation.transformArbitrary3D(70, 20, 15);

        GridAlign grid;
        orientation.horizonHeuristic3D(grid, {});
        EXPECT_TRUE(Renderer::is360Panorama(selected));
        EXPECT_FALSE(Renderer::unseenHeading(selected));
        EXPECT_LT(offBy(photos.orientation(0).yaw, 180), 1);
    }
}

TEST(Horizon, ARingWithFramesRaisedToHoldTheZenithStaysWholeAndCentredOnItsFirstFrame)
{
    // Eight frames 45 degrees apart; those at 30 degrees up leave a stretch open between them, which a raised frame
    // closes there, though it leaves a little black below itself.
    struct Case {
        const char* name;
        std::vector<double> pitches;
    };
    const Case cases[] = {
        {"one frame raised", {30, 30, 30, 62, 30, 30, 30, 30}},
        {"every other frame raised", {60, 30, 60, 30, 60, 30, 60, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PhotoSet photos;
        for (size_t i = 0; i < c.pitches.size(); ++i)
            photos.add({.width = 60, .height = 80, .yaw = 45.0 * double(i), .pitch = c.pitches[i], .hfov = 64});
        const std::vector<InputImage*> selected = photos.all();
        PanoramaOrientation orientation(selected, photos);
        orientation.transformArbitrary3D(70, 20, 15);

        GridAlign grid;
        orientation.horizonHeuristic3D(grid, {});
        std::vector<InputImage*> lowFrames;
        for (size_t i = 0; i < c.pitches.size(); ++i)
            if (c.pitches[i] == 30)
                lowFrames.push_back(selected[i]);
        ASSERT_TRUE(Renderer::unseenHeading(lowFrames));
        EXPECT_FALSE(Renderer::unseenHeading(selected));
        EXPECT_LT(offBy(photos.orientation(0).yaw, 180), 1);
    }
}

} // namespace

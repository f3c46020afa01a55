#include "model/multi_row/stitching.h"

#include <gtest/gtest.h>

#include <tuple>

namespace vlx::test {
namespace {

using Step = ProcessingStep;

TEST(ExposureStacks, AreFoundByTheAlignmentAndMergedAsTheUserChooses)
{
    std::vector<Camera> cameras;
    for (Camera camera : smallRow()) {
        for (const double ev : {-1.0, 0.0, 1.0}) {
            camera.exposure = ev;
            cameras.push_back(camera);
        }
    }
    int questions = 0;
    const InterfaceOverride override;
    PanoInterface->showHDRSelection = [&] { return ++questions, hdr::hdrMerge; };

    const SceneProject scene(Step::imagesLoaded, cameras);
    scene.engine.StitchMultirow();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(scene.engine.status.hdrStrategy, HdrStrategy::toneMapping);
    EXPECT_EQ(scene.engine.hdrProperties.stackCount, 3);

    std::vector<int> bracket;
    scene.engine.getAllBracketed(4, bracket);
    EXPECT_EQ(bracket, (std::vector{3, 4, 5}));
}

TEST(ExposureStacks, BracketsOfOneViewStayInRegisterWithThePresetLens)
{
    const std::vector<Camera> cameras{
        {.hfov = 20, .exposure = -1}, {.yaw = 0.4, .hfov = 20}, {.pitch = 0.3, .hfov = 20, .exposure = 1}};
    const SceneProject scene(Step::exposureCorrected, cameras);
    EXPECT_EQ(scene.engine.options.hdrMode, hdr::hdrExposureFusion);
    EXPECT_EQ(scene.engine.options.config.focalLength, scene.engine.options.config.presetFocalLength);

    const double pixelsPerDegree = scene.engine.getFullWidth() / 360;
    const auto centreOf = [&](int i) { return alignedRay(*scene.engine.images[i], 320, 240); };
    EXPECT_NEAR(angleBetween(centreOf(0), centreOf(1)) * pixelsPerDegree, toRadians(0.4) * cameras[0].focalDistance(),
                1.5);
}

TEST(ExposureStacks, FramesOfOneViewSortedIntoTwoStacksStayAsUprightAsTheFirst)
{
    // A bracket of three and its middle exposure shot again two minutes later, the hand drifting a few pixels aslant
    // between them: the retake keeps a layer of its own, and levelled by that drift as by the turns of a row, the
    // view came out rolled by up to 5 degrees (three such crops of a photograph were pitched by 56 and stretched).
    for (const auto& [yaw, pitch] : {std::pair{0.3, 0.25}, std::pair{-0.2, 0.35}, std::pair{0.35, -0.1}}) {
        SCOPED_TRACE(yaw);
        std::vector<Camera> cameras;
        for (const double ev : {-1.0, 0.0, 1.0})
            cameras.push_back({.yaw = yaw * (ev + 1), .pitch = pitch * (ev + 1), .hfov = 36, .exposure = ev});
        cameras.push_back({.yaw = 0.6 * yaw, .pitch = 1.2 * pitch, .hfov = 36, .exposure = 0});
        const SceneProject scene(Step::imagesLoaded, cameras);
        tagExposureTimes(scene.engine, cameras);
        for (int i = 0; i < scene.engine.images.size(); ++i) {
            const unsigned none[6] = {};
            scene.engine.images[i]->metadata.exif->addExifTag(ExifTag::dateTimeOriginal, "DateTimeOriginal",
                                                              i < 3 ? "2012:07:19 05:16:25" : "2012:07:19 05:18:25",
                                                              none);
        }
        scene.engine.StitchMultirow({.quiet = true});

        for (int i = 0; i < scene.engine.images.size(); ++i) {
            const _ImageOrientation& placed = scene.engine.images[i]->projection.orientation;
            EXPECT_LT(std::abs(std::remainder(placed.roll, 360)), 0.5) << i;
            EXPECT_LT(std::abs(placed.pitch), 1) << i;
        }
    }
}

TEST(ExposureStacks, ABracketAmongManySingleFramesIsMergedWhereItsTagsOrItsExposuresSaySo)
{
    // Four single frames in a row and one view bracketed by two stops either way: one stack of two or more in five.
    // Without tags its three exposures, fitted a stop or more apart, tell the bracket; shown as layers, one of them
    // darkened a whole frame of the row. Two exposures of one view may be a chance pair of a dense set, and the share
    // of stacks decides for them.
    std::vector<Camera> bracketed = row({.width = 400, .height = 300, .hfov = 50}, 5, 30);
    bracketAround(bracketed, 2);
    std::vector<Camera> pair = bracketed;
    pair.pop_back();
    const struct {
        const char* shooting;
        const std::vector<Camera>& cameras;
        bool tagged;
        hdr::tHdrMode mode;
    } cases[] = {
        {"a tagged bracket", bracketed, true, hdr::hdrExposureFusion},
        {"a bracket without tags", bracketed, false, hdr::hdrExposureFusion},
        {"two exposures without tags", pair, false, hdr::hdrOff},
    };
    for (const auto& [shooting, cameras, tagged, mode] : cases) {
        const SceneProject scene(Step::imagesLoaded, cameras);
        if (tagged)
            tagExposureTimes(scene.engine, cameras);
        scene.engine.StitchMultirow({.quiet = true});
        EXPECT_EQ(scene.engine.hdrProperties.stackCount, 1) << shooting;
        EXPECT_EQ(scene.engine.options.hdrMode, mode) << shooting;
    }
}

TEST(ExposureStacks, ASingleFrameBesideABracketIsBroughtToTheBracketsExposure)
{
    // A view bracketed by two stops either way and a frame beside it shot at an exposure of its own, all tagged. The
    // panorama keeps the exposure of the bracket's middle, a little darker for headroom as any panorama, whatever the
    // frame beside it was shot at, and that frame keeps its distance from the middle.
    constexpr double headroomEV = 0.18;
    for (const double single : {-2.0, -1.0, 1.0, 2.0}) {
        std::vector<Camera> cameras = row({.width = 400, .height = 300, .hfov = 50}, 2, 30);
        cameras[1].exposure = single;
        bracketAround(cameras, 0);
        const SceneProject scene(Step::imagesLoaded, cameras);
        tagExposureTimes(scene.engine, cameras);
        scene.engine.StitchMultirow({.quiet = true});
        ASSERT_EQ(scene.engine.options.hdrMode, hdr::hdrExposureFusion) << single;

        const auto renderedEV = [&](int i) {
            return std::log2(scene.engine.images[i]->projection.exposure->totalExposure());
        };
        EXPECT_NEAR(renderedEV(0), headroomEV, 0.05) << single;
        EXPECT_NEAR(renderedEV(1) - renderedEV(0), single, 0.15) << single;
    }
}

TEST(ExposureStacks, ARowWithOneBracketedViewKeepsTheExposureOfAllItsViews)
{
    // A row of six views 30 degrees apart, the first bracketed by two stops either way around the exposure that the
    // camera metered there, the others shot a stop off it. The frame next to the bracket shares a part of its view
    // and is placed against it; the four further ones are views of their own. Each view counts once, the bracket at
    // its middle, so that the panorama lies at the mean of the five; set by the bracket alone, the four views that
    // the bracket does not touch came out a stop off what they were shot at.
    constexpr double headroomEV = 0.18;
    for (const double single : {-1.0, 1.0}) {
        std::vector<Camera> cameras = row({.width = 400, .height = 300, .hfov = 50}, 6, 30);
        for (size_t i = 1; i < cameras.size(); ++i)
            cameras[i].exposure = single;
        bracketAround(cameras, 0);
        const SceneProject scene(Step::imagesLoaded, cameras);
        tagExposureTimes(scene.engine, cameras);
        scene.engine.StitchMultirow({.quiet = true});
        ASSERT_EQ(scene.engine.options.hdrMode, hdr::hdrExposureFusion) << single;
        ASSERT_EQ(scene.engine.hdrProperties.stackCount, 1) << single;

        const double panoramaEV = 4 * single / 5;
        const auto renderedEV = [&](int i) {
            return std::log2(scene.engine.images[i]->projection.exposure->totalExposure());
        };
        for (const int far : {2, 3, 4, 5})
            EXPECT_NEAR(renderedEV(far), headroomEV + single - panoramaEV, 0.15) << single << ", view " << far;
        EXPECT_NEAR(renderedEV(0), headroomEV - panoramaEV, 0.15) << single;
    }
}

TEST(ExposureStacks, AFrameNamedBeforeABracketComesOutAsTheBracketsFrameOfItsExposure)
{
    // A frame beside a bracket, shot at the bracket's middle exposure and given first, through a camera whose response
    // bends the middle tones more than a fitted response follows. The frame and the bracket's middle are one exposure
    // and come out alike; held at the frame, the fit placed the bracket a third of a stop away from it.
    std::vector<Camera> cameras = row({.width = 400, .height = 300, .hfov = 50, .sCurve = 0.1}, 2, 15);
    std::swap(cameras[0], cameras[1]);
    bracketAround(cameras, 1);
    const SceneProject scene(Step::imagesLoaded, cameras);
    tagExposureTimes(scene.engine, cameras);
    scene.engine.StitchMultirow({.quiet = true});
    ASSERT_EQ(scene.engine.options.hdrMode, hdr::hdrExposureFusion);

    const auto renderedEV = [&](int i) {
        return std::log2(scene.engine.images[i]->projection.exposure->totalExposure());
    };
    EXPECT_NEAR(renderedEV(0), renderedEV(1), 0.1);
}

TEST(ExposureStacks, AShortRowBracketedOnATripodKeepsItsField)
{
    // Each view of a short open row bracketed by two stops either way at one pose, as on a tripod. The exposures of a
    // view join one another in triangles that hold no turn, and taken for loops of the row, they left its few links
    // between views judged as those of a near object: the row came out at a quarter of its focal length, a small
    // smear, with or without the lens in the files. The exposures of each view follow one another, as a camera takes
    // them.
    for (const int views : {3, 4, 5})
        for (const bool tagged : {true, false}) {
            std::vector<Camera> poses = row({.width = 300, .height = 400, .hfov = 46, .distortion = 0.02}, views, 30);
            std::vector<Camera> cameras;
            for (size_t view = 0; view < poses.size(); ++view) {
                poses[view].pitch = view % 2 == 0 ? 0.8 : -0.6;
                poses[view].roll = view % 3 == 0 ? -0.7 : 0.9;
                std::vector<Camera> bracket{poses[view]};
                bracketAround(bracket, 0);
                cameras.insert(cameras.end(), bracket.begin(), bracket.end());
            }
            const SceneProject scene(Step::imagesLoaded, cameras);
            if (tagged) {
                tagFocalLengths(scene.engine, cameras);
                for (int i = 0; i < scene.engine.images.size(); ++i) {
                    const unsigned time[6] = {unsigned(std::lround(16 * std::exp2(cameras[size_t(i)].exposure))), 1024};
                    scene.engine.images[i]->metadata.exif->addExifTag(ExifTag::exposureTime, "ExposureTime", "", time);
                }
            }
            scene.engine.StitchMultirow({.quiet = true});
            EXPECT_LT(alignmentError(scene.engine, cameras), 0.2) << views << " views, tagged " << tagged;
        }
}

TEST(ExposureStacks, AShortRowBracketedOnAWobblingTripodKeepsItsField)
{
    // As above, with frames of 900 by 1200 and the tripod wobbling by some hundredths of a degree while the exposures
    // change, so that the frames of a view lie a few pixels apart. The pairs of a view's frames tell no length, and
    // their own fits left it at the shortest that the files allow: judged to make the majority, they outnumbered the
    // links between the views, each of which seemed to call for a length clearly longer and was set aside as a near
    // object's. The row came out broken, 17 to 54 degrees off; shot once, it comes out within 0.04.
    const std::vector<Camera> poses = row({.width = 900, .height = 1200, .hfov = 38, .distortion = 0.02}, 4, 30);
    for (const double wobble : {1.0, 0.7, -0.8}) {
        std::vector<Camera> cameras;
        for (const Camera& pose : poses)
            for (const auto& [ev, yaw, pitch, roll] :
                 {std::tuple{0.0, 0.0, 0.0, 0.0}, {-2.0, 0.08, -0.05, 0.04}, {2.0, -0.06, 0.06, -0.03}}) {
                Camera& frame = cameras.emplace_back(pose);
                frame.exposure = ev;
                frame.yaw += yaw * wobble;
                frame.pitch += pitch * std::abs(wobble);
                frame.roll += roll * wobble;
            }
        const SceneProject scene(Step::imagesLoaded, cameras);
        tagFocalLengths(scene.engine, cameras);
        for (int i = 0; i < scene.engine.images.size(); ++i) {
            const unsigned time[6] = {unsigned(std::lround(16 * std::exp2(cameras[size_t(i)].exposure))), 1024};
            scene.engine.images[i]->metadata.exif->addExifTag(ExifTag::exposureTime, "ExposureTime", "", time);
        }
        scene.engine.StitchMultirow({.quiet = true});
        EXPECT_LT(alignmentError(scene.engine, cameras), 0.3) << "wobble " << wobble;
    }
}

} // namespace
} // namespace vlx::test

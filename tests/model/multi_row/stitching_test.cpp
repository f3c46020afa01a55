#include "model/multi_row/stitching.h"

#include "core/interface/pano_interface.h"
#include "core/io/file_operations.h"
#include "core/stream/stream_image.h"
#include "core/stream/stream_manager.h"
#include "core/threads/thread_pool.h"
#include "support/heap_peak.h"

#include <QFile>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <random>
#include <string_view>

namespace vlx::test {
namespace {

using Step = ProcessingStep;

/// Expects every image of `found` where `clean`, a run with memory enough from the start, placed it.
void expectPlacedAsInCleanRun(const PanoramaMultiRow& found, const PanoramaMultiRow& clean)
{
    for (int i = 0; i < found.images.size(); ++i) {
        const _ImageOrientation& placed = found.images[i]->projection.orientation;
        const _ImageOrientation& expected = clean.images[i]->projection.orientation;
        for (const auto& [value, cleanValue] : {std::pair{placed.yaw, expected.yaw},
                                                {placed.pitch, expected.pitch},
                                                {placed.roll, expected.roll},
                                                {placed.fov, expected.fov}})
            EXPECT_NEAR(std::remainder(value - cleanValue, 360), 0, 1e-6) << "image " << i;
    }
}

TEST(Stitching, RecoversTheCamerasAndLeavesAStrangerOut)
{
    std::vector<Camera> cameras = twoRings();
    cameras[3].exposure = -1;
    SceneProject scene(Step::empty, cameras);
    scene.paths.push_back(writePhotographs(scene.folder, {cameras[0]}, Scene(7), "stranger")[0]);
    advance(scene.project, scene.paths, Step::exposureCorrected);

    const PanoramaMultiRow& engine = scene.engine;
    EXPECT_EQ(engine.status.processingStep, Step::exposureCorrected);
    ASSERT_EQ(engine.connectedImages.size(), cameras.size());
    EXPECT_EQ(engine.getConnectedImageIndex(engine.images[16]), -1);
    EXPECT_EQ(engine.getNextConnected(engine.getConnectedImageIndex(engine.images[15])), nullptr);

    EXPECT_LT(alignmentError(engine, cameras), 0.2);
    EXPECT_NEAR(engine.getFullWidth() / twoPi / cameras[0].focalDistance(), 1, 0.02);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(engine.images[i]->projection.orientation.pitch, cameras[i].pitch, 0.5) << "not level at " << i;
    EXPECT_NEAR(fittedEV(engine, 3) - fittedEV(engine, 4), -1, 0.1);
    EXPECT_EQ(engine.cropSection.hSpan(), 360);
    EXPECT_EQ(engine.images.thumbnail(0)->width(), PanoramaOptions::previewThumbnailSize);
}

/// Six landscape frames stepping from 60 degrees below the horizon to 60 above it, a little turned and rolled.
std::vector<Camera> columnFromBelowToAbove()
{
    std::vector<Camera> cameras;
    for (int i = 0; i < 6; ++i)
        cameras.push_back(
            {.width = 400, .height = 300, .yaw = 0.4 * i, .pitch = -60 + 24.0 * i, .roll = 0.3, .hfov = 74});
    return cameras;
}

TEST(Stitching, AColumnWhoseTopFramesShowOnlyAPlainSkyIsLevelledAsShotAsFarUpAsDown)
{
    // Six landscape frames from 60 below the horizon to 60 above it; the top two see nothing but a clear sky, which
    // no control point holds. Centred on the four placed alone, the column would lean by a frame's step.
    std::vector<Camera> cameras = columnFromBelowToAbove();
    SceneProject scene(Step::empty, cameras);
    scene.paths = writePhotographs(scene.folder, cameras);
    for (const size_t sky : {4, 5}) {
        QImage plain(cameras[sky].width, cameras[sky].height, QImage::Format_RGB32);
        plain.fill(QColor(150, 190, 235));
        ASSERT_TRUE(plain.save(QString::fromStdWString(scene.paths[sky])));
    }
    advance(scene.project, scene.paths, Step::exposureCorrected);

    const PanoramaMultiRow& engine = scene.engine;
    ASSERT_EQ(engine.connectedImages.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(engine.images[i]->projection.orientation.pitch, cameras[size_t(i)].pitch, 1) << "image " << i;
}

TEST(Stitching, AStrangerOfTheSameSizeAfterAColumnIsNotTakenForItsSky)
{
    // Six frames from 60 below the horizon to 60 above it, all placed, then a photograph of something else, of the
    // same size, that shares no points. Taken for a frame of plain sky above the column, it would tilt it by half
    // a step.
    std::vector<Camera> cameras = columnFromBelowToAbove();
    SceneProject scene(Step::empty, cameras);
    scene.paths.push_back(writePhotographs(scene.folder, {cameras[0]}, Scene(7), "stranger")[0]);
    advance(scene.project, scene.paths, Step::exposureCorrected);

    const PanoramaMultiRow& engine = scene.engine;
    ASSERT_EQ(engine.connectedImages.size(), cameras.size());
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(engine.images[i]->projection.orientation.pitch, cameras[size_t(i)].pitch, 1) << "image " << i;
}

TEST(Stitching, PlacesAPhotographWithFewerPixelsAtTheScaleOfItsView)
{
    // (how many times fewer pixels on each side, which frame): a copy reduced by 3 is too small a scale for a
    // similarity that lets shots differ by a factor of 2 only.
    const std::pair<double, int> cases[] = {{1.5, 2}, {3, 0}, {3, 2}};
    for (const auto& [reduction, reduced] : cases) {
        std::vector<Camera> cameras = row({.width = 900, .height = 600, .hfov = 60}, 5, 40);
        cameras[reduced].width = int(std::lround(900 / reduction));
        cameras[reduced].height = int(std::lround(600 / reduction));
        const SceneProject scene(Step::exposureCorrected, cameras);

        const PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << reduction << " at " << reduced;
        EXPECT_LT(alignmentError(engine, cameras), 0.75) << reduction << " at " << reduced;
        EXPECT_NEAR(engine.images[reduced]->projection.orientation.fov, 60, 0.5) << reduction << " at " << reduced;
        EXPECT_NEAR(engine.getFullWidth() / twoPi / cameras[reduced == 0].focalDistance(), 1, 0.02)
            << "at the scale of the frames with all their pixels";
    }
}

TEST(Stitching, AlignsCopiesAtAQuarterOfTheirNeighboursPixelsAtTheDetailOfTheNeighbours)
{
    // Detected at the scale of the others, such a copy shows its details at a quarter of their size in theirs; the
    // few matches that it keeps placed it degrees off.
    for (const int width : {900, 1500}) {
        std::vector<Camera> cameras = row({.width = width, .height = width * 2 / 3, .hfov = 60, .noise = 1.5}, 6, 40);
        for (const size_t copy : {1, 4}) {
            cameras[copy].width /= 4;
            cameras[copy].height /= 4;
        }
        const SceneProject scene(Step::exposureCorrected, cameras);

        const PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << width;
        EXPECT_LT(alignmentError(engine, cameras), 0.75) << width;
    }
}

TEST(Stitching, GivesEachFocalLengthItsOwnLens)
{
    const auto zoomInTurn = [] {
        std::vector<Camera> cameras = row({.width = 480, .height = 320, .hfov = 60, .distortion = 0.02}, 12, 30);
        for (size_t i = 1; i < cameras.size(); i += 2)
            cameras[i].hfov = 40, cameras[i].distortion = 0.01;
        return cameras;
    };
    // One long frame exported at 75 % of its size shows the same field in fewer pixels: the pictures still tell the
    // settings apart, where all frames were left under one lens and the ring came out folded.
    const auto zoomInTurnOneSmaller = [&zoomInTurn] {
        std::vector<Camera> cameras = zoomInTurn();
        cameras[3].width = 360, cameras[3].height = 240;
        return cameras;
    };
    // A phone's frame among a camera's: smaller, 4:3, at a length 7 % shorter and more bent. Told apart from scratch,
    // it went back under the camera's lens when refined, and the ring came out one and a half degrees off.
    const auto phoneFrameAmongCameras = [] {
        std::vector<Camera> cameras = row({.width = 480, .height = 320, .hfov = 65.5, .distortion = 0.015}, 12, 30);
        cameras[5].width = 360, cameras[5].height = 270, cameras[5].hfov = 67.3, cameras[5].distortion = 0.03;
        return cameras;
    };
    const auto longLensDetails = [] {
        std::vector<Camera> cameras = row({.width = 480, .height = 320, .hfov = 65}, 8, 45);
        cameras.push_back({.width = 480, .height = 320, .yaw = 60, .pitch = 4, .hfov = 35});
        cameras.push_back({.width = 480, .height = 320, .yaw = 200, .pitch = -5, .hfov = 35});
        return cameras;
    };
    const auto telephotoDetail = [] {
        std::vector<Camera> cameras = row({.width = 480, .height = 320, .hfov = 70}, 7, 50);
        cameras.push_back({.width = 480, .height = 320, .yaw = 75, .pitch = 3, .hfov = 20});
        return cameras;
    };
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
        bool tagged; ///< the files name the focal lengths; else only the pictures show them
    } shootings[] = {{"a zoom in turn", zoomInTurn(), true},
                     {"long-lens details", longLensDetails(), true},
                     {"a zoom in turn, untagged", zoomInTurn(), false},
                     {"a zoom in turn, untagged, one frame smaller", zoomInTurnOneSmaller(), false},
                     {"a phone's frame among a camera's, untagged", phoneFrameAmongCameras(), false},
                     {"long-lens details, untagged", longLensDetails(), false},
                     {"a telephoto detail", telephotoDetail(), true},
                     {"a telephoto detail, untagged", telephotoDetail(), false}};
    for (const auto& [shooting, cameras, tagged] : shootings) {
        SceneProject scene(Step::imagesLoaded, cameras);
        PanoramaMultiRow& engine = scene.engine;
        if (tagged)
            tagFocalLengths(engine, cameras);
        else
            setFocalPreset(engine, FocalMode::automatic);
        _panoconfig& config = engine.options.config;
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << shooting;
        EXPECT_FALSE(engine.flatOriginal) << shooting;
        // With one lens for all, the worst pair of probes is 7 to 11 degrees off.
        EXPECT_LT(alignmentError(engine, cameras), 0.4) << shooting;
        for (int i = 0; i < engine.images.size(); ++i)
            EXPECT_NEAR(engine.images[i]->projection.orientation.fov / cameras[size_t(i)].hfov, 1, 0.01)
                << shooting << ", image " << i;
        EXPECT_NEAR(config.focalLength, cameras[0].focalLength35(), 0.2) << shooting;
    }
}

TEST(Stitching, GivesTheFramesOfACameraWhoseFilesNameNoneALensOfTheirOwnBesideAnotherCamerasLargerFrames)
{
    // A ring of a phone's 4:3 frames and a camera's smaller 3:2 ones whose files carry no tags at all, at nearly the
    // phone's pixels per degree: their points spread as those of cut-outs of the phone's frames do. Taken for such,
    // they were laid through the phone's lens and bend, and the ring came out torn by a degree. A crop standing in
    // for a phone's frame stays a cut-out of it.
    const Camera phone{.width = 360, .height = 480, .hfov = 50, .distortion = -0.02};
    const double degrees = 180 / std::numbers::pi;
    const double cameraHfov = 2 * std::atan(130 / (0.965 * phone.focalDistance())) * degrees;
    const Camera camera{.width = 260, .height = 390, .hfov = cameraHfov, .distortion = 0.03};
    const auto alternating = [&] {
        std::vector<Camera> cameras = row(phone, 14, 360.0 / 14);
        for (size_t i = 1; i < cameras.size(); i += 2) {
            const double yaw = cameras[i].yaw;
            cameras[i] = camera;
            cameras[i].yaw = yaw;
        }
        return cameras;
    };
    const auto twoAmongThePhones = [&] {
        std::vector<Camera> cameras = row(phone, 14, 360.0 / 14);
        for (const size_t i : {4, 10}) {
            const double yaw = cameras[i].yaw;
            cameras[i] = camera;
            cameras[i].yaw = yaw;
        }
        return cameras;
    };
    const auto cropStandingIn = [&] {
        std::vector<Camera> cameras = row(phone, 14, 360.0 / 14);
        Camera& cut = cameras[5];
        cut.frameWidth = phone.width;
        cut.frameHeight = phone.height;
        cut.width = 260;
        cut.height = 390;
        cut.cutX = (phone.width - cut.width) / 2.0;
        cut.cutY = (phone.height - cut.height) / 2.0;
        return cameras;
    };
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
        bool phoneTagged;
        std::vector<int> wholeFrames; ///< as ImageMatch::wholeFrames() has them after the alignment
    } shootings[] = {
        {"the phone's files tagged", alternating(), true, {1, 3, 5, 7, 9, 11, 13}},
        {"no file tagged", alternating(), false, {1, 3, 5, 7, 9, 11, 13}},
        // Their pairs hold a small share of the ring's points, and the ring's error falls by less than theirs.
        {"two of the camera's frames among the phone's", twoAmongThePhones(), true, {4, 10}},
        {"a stripped crop standing in for a phone's frame", cropStandingIn(), true, {}},
    };
    for (const auto& [shooting, cameras, phoneTagged, wholeFrames] : shootings) {
        SCOPED_TRACE(shooting);
        SceneProject scene(Step::imagesLoaded, cameras);
        PanoramaMultiRow& engine = scene.engine;
        tagFocalLengths(engine, cameras);
        for (size_t i = 0; i < cameras.size(); ++i)
            if (!phoneTagged || cameras[i].width != phone.width)
                engine.images[int(i)]->metadata.exif = std::make_unique<ExifInfo>();
        setFocalPreset(engine, phoneTagged ? FocalMode::estimated : FocalMode::automatic);
        if (!phoneTagged)
            engine.options.config.presetFocalLength = _CONFIG::defaultFocalLength;
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), cameras.size());
        EXPECT_EQ(engine.imageMatch.wholeFrames(), wholeFrames);
        EXPECT_LT(typicalAlignmentError(engine, cameras, 1e9), 0.05);
        for (int i = 0; i < engine.images.size(); ++i) {
            if (cameras[size_t(i)].frameWidth != 0)
                continue;
            EXPECT_NEAR(engine.images[i]->projection.orientation.fov / cameras[size_t(i)].hfov, 1, 0.01) << i;
        }
    }
}

TEST(Optimising, KeepsTheUntaggedFramesOfAnotherCameraWholeFramesOnceTheirMarksAreLost)
{
    // The ring of a phone's tagged 4:3 frames and a camera's untagged 3:2 ones at nearly the phone's pixels, as above.
    // A reopened project keeps each image's lens but not which frames the fit told from cut-outs: refined, the
    // camera's frames were laid through the phone's lens again and the ring came out torn by 0.3 to 0.4 degrees.
    const Camera phone{.width = 360, .height = 480, .hfov = 50, .distortion = -0.02};
    const double degrees = 180 / std::numbers::pi;
    const double cameraHfov = 2 * std::atan(130 / (0.965 * phone.focalDistance())) * degrees;
    const Camera camera{.width = 260, .height = 390, .hfov = cameraHfov, .distortion = 0.03};
    std::vector<Camera> cameras = row(phone, 14, 360.0 / 14);
    for (size_t i = 1; i < cameras.size(); i += 2) {
        const double yaw = cameras[i].yaw;
        cameras[i] = camera;
        cameras[i].yaw = yaw;
    }
    for (const auto mode : {tOptimizeAlignMode::readjust, tOptimizeAlignMode::redistribute}) {
        SCOPED_TRACE(int(mode));
        SceneProject scene(Step::imagesLoaded, cameras);
        PanoramaMultiRow& engine = scene.engine;
        tagFocalLengths(engine, cameras);
        for (size_t i = 1; i < cameras.size(); i += 2)
            engine.images[int(i)]->metadata.exif = std::make_unique<ExifInfo>();
        setFocalPreset(engine, FocalMode::estimated);
        engine.StitchMultirow({.quiet = true});
        const std::vector<int> wholeFrames = engine.imageMatch.wholeFrames();
        ASSERT_EQ(wholeFrames, (std::vector<int>{1, 3, 5, 7, 9, 11, 13}));

        engine.imageMatch.setWholeFrames({});
        engine.status.processingStep = Step::matched;
        engine.OptimizeStitch(mode, /*quiet=*/true);

        EXPECT_EQ(engine.imageMatch.wholeFrames(), wholeFrames);
        EXPECT_LT(typicalAlignmentError(engine, cameras, 1e9), 0.05);
    }
}

TEST(Stitching, AFirstShotTaggedWithTheOtherLengthOfAZoomLeavesTheOtherLensesTheirLengths)
{
    // The preset comes from the first file; taken at its word, every lens started half as long again, and the fit
    // could not leave that range. Along an open row, whose lenses keep the lengths that the files name, refining
    // took the preset at its word again: every lens two thirds as long as it is, the row tens of degrees off.
    for (const int shots : {12, 7}) {
        SCOPED_TRACE(shots == 12 ? "a ring" : "an open row, the first shot at one end");
        std::vector<Camera> cameras = row({.width = 480, .height = 320, .hfov = 60, .distortion = 0.02}, shots, 30);
        for (size_t i = 1; i < cameras.size(); i += 2)
            cameras[i].hfov = 40;
        SceneProject scene(Step::imagesLoaded, cameras);
        PanoramaMultiRow& engine = scene.engine;
        std::vector<Camera> tagged = cameras;
        tagged[0].hfov = cameras[1].hfov;
        tagFocalLengths(engine, tagged);
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), cameras.size());
        ASSERT_EQ(engine.refiledImages.size(), 1);
        EXPECT_EQ(engine.refiledImages.front().image, 0);
        EXPECT_LT(alignmentError(engine, cameras), 0.4);
        for (int i = 0; i < engine.images.size(); ++i)
            EXPECT_NEAR(engine.images[i]->projection.orientation.fov / cameras[size_t(i)].hfov, 1, 0.01) << i;
    }
}

TEST(Stitching, FramesWhoseFilesNameNoLengthBesideTaggedOnesGetTheLensOfTheSettingTheyShow)
{
    // A ring of a zoom at two settings in blocks of three, where only the frames of one setting carry a focal length.
    // Filed with the tagged ones, each block of the other setting was laid down at the wrong scale, as its frames'
    // neighbours, filed alike, hid what their own points show: the ring came out tens of degrees off. A wide frame
    // of another size, as from a second camera, shows the same field in fewer pixels, and the others still tell
    // their settings.
    const struct {
        const char* what;
        bool wideTagged;
        bool otherSize;
    } cases[] = {{"the wide frames tagged", true, false},
                 {"the long frames tagged, the first frame untagged", false, false},
                 {"the wide frames tagged, one of them smaller", true, true}};
    for (const auto& [what, wideTagged, otherSize] : cases) {
        SCOPED_TRACE(what);
        std::vector<Camera> cameras = row({.width = 480, .height = 320, .hfov = 60, .distortion = 0.02}, 12, 30);
        for (size_t i = 0; i < cameras.size(); ++i)
            if (i / 3 % 2 == 1)
                cameras[i].hfov = 40, cameras[i].distortion = 0.01;
        if (otherSize)
            cameras[1].width = 360, cameras[1].height = 240;
        SceneProject scene(Step::imagesLoaded, cameras);
        PanoramaMultiRow& engine = scene.engine;
        tagFocalLengths(engine, cameras);
        for (size_t i = 0; i < cameras.size(); ++i)
            if ((cameras[i].hfov == 60) != wideTagged)
                engine.images[int(i)]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 0, 0));
        // As the command line presets it: from the first file, or the default where that names no length.
        setFocalPreset(engine, wideTagged ? FocalMode::estimated : FocalMode::automatic);
        if (!wideTagged)
            engine.options.config.presetFocalLength = _CONFIG::defaultFocalLength;
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), cameras.size());
        EXPECT_LT(alignmentError(engine, cameras), 0.4);
        for (int i = 0; i < engine.images.size(); ++i)
            EXPECT_NEAR(engine.images[i]->projection.orientation.fov / cameras[size_t(i)].hfov, 1, 0.01) << i;
    }
}

TEST(Stitching, AZoomInRunsUnderOneTagThatLiesRightIsNotWarnedAboutAsFoldedOntoACopy)
{
    // Two rows of a zoom at two settings in runs of three frames, every file naming the wider one. The alignment from
    // scratch starts the longer frames at the tag's length and sets aside pairs where two runs meet; the lengths
    // found, the panorama lay right and was still warned about as folded onto a copy of a repeated part.
    std::vector<Camera> cameras;
    for (const double pitch : {-40.0, 0.0})
        for (Camera camera : row({.width = 360, .height = 240, .hfov = 60, .distortion = 0.02}, 12, 30)) {
            camera.pitch = pitch;
            camera.yaw += pitch == 0 ? 15 : 0;
            cameras.push_back(camera);
        }
    std::vector<Camera> tagged = cameras;
    for (size_t i = 0; i < cameras.size(); ++i)
        if ((i % 12 / 3 + i / 12) % 2 == 0)
            cameras[i].hfov = 42;
    SceneProject scene(Step::imagesLoaded, cameras);
    PanoramaMultiRow& engine = scene.engine;
    tagFocalLengths(engine, tagged);
    engine.StitchMultirow({.quiet = true});

    ASSERT_EQ(engine.connectedImages.size(), cameras.size());
    EXPECT_LT(alignmentError(engine, cameras), 0.4);
    EXPECT_TRUE(engine.strongLinksDropped.empty()) << engine.strongLinksDropped.size() << " pairs";
}

TEST(Stitching, TwoRowsOfAZoomUnderOneTagKeepTheirSettingsThroughTheRefinement)
{
    // The upper row a setting 7.5 % longer than the lower, every file naming the lower one's length. The alignment
    // from scratch tells the settings apart; the refinement, with fewer points, fitted one length about as well and
    // laid both rows through it again, every object doubled where the rows meet.
    std::vector<Camera> cameras;
    for (const double pitch : {-20.0, 20.0})
        for (Camera camera : row({.width = 300, .height = 400, .hfov = 66, .distortion = 0.02}, 10, 36)) {
            camera.pitch = pitch;
            camera.yaw += pitch > 0 ? 18 : 0;
            cameras.push_back(camera);
        }
    const std::vector<Camera> tagged = cameras;
    const double longer = 2 * toDegrees(std::atan(std::tan(toRadians(66) / 2) / 1.075));
    for (size_t i = 10; i < cameras.size(); ++i)
        cameras[i].hfov = longer;
    SceneProject scene(Step::imagesLoaded, cameras);
    PanoramaMultiRow& engine = scene.engine;
    tagFocalLengths(engine, tagged);
    engine.StitchMultirow({.quiet = true});

    ASSERT_EQ(engine.connectedImages.size(), cameras.size());
    EXPECT_LT(alignmentError(engine, cameras), 0.2);
}

TEST(Stitching, UntaggedFramesOfTwoOtherSettingsDoNotOutvoteTheTagsBesideThem)
{
    // A ring of a zoom at three settings in blocks of two, where only the frames of the widest carry a focal length:
    // filed with them, the untagged frames beside each tagged block made the tags look wrong, and the ring, started a
    // third short, came out torn by degrees. The strong barrel of the small frames leaves the fields a hundredth off.
    std::vector<Camera> cameras = row({.width = 320, .height = 426, .hfov = 53, .distortion = 0.03}, 24, 15);
    const double settings[] = {53, 38, 27};
    for (size_t i = 0; i < cameras.size(); ++i)
        cameras[i].hfov = settings[i / 2 % 3];
    SceneProject scene(Step::imagesLoaded, cameras);
    PanoramaMultiRow& engine = scene.engine;
    tagFocalLengths(engine, cameras);
    for (size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i].hfov != 53)
            engine.images[int(i)]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 0, 0));
    setFocalPreset(engine, FocalMode::estimated);
    engine.StitchMultirow({.quiet = true});

    ASSERT_EQ(engine.connectedImages.size(), cameras.size());
    EXPECT_LT(alignmentError(engine, cameras), 0.4);
    for (int i = 0; i < engine.images.size(); ++i)
        EXPECT_NEAR(engine.images[i]->projection.orientation.fov / cameras[size_t(i)].hfov, 1, 0.015) << i;
}

TEST(Stitching, AnOpenRowOfAZoomWhoseTagsAreAllOffByOneScaleKeepsTheirRatio)
{
    // Frames of 35 and 70 mm in turn, shaken by a degree, each file naming its length as the command line takes it.
    // The frames are 4:3, and the tags give the 35 mm equivalent along the longer side, 4 % longer than the one of
    // the diagonal: both are off by one scale. Overruled with each length freed on its own, the row came out 2 to 6
    // degrees off, against 0.1-0.3 for the same frames at one length.
    for (const uint32_t painting : {1u, 9u}) {
        SCOPED_TRACE(testing::Message() << "painting " << painting);
        std::mt19937 shake{painting};
        std::normal_distribution degrees(0.0, 1.2);
        constexpr double wide = 54, narrow = 28.8;
        std::vector<Camera> cameras;
        for (int i = 0; i < 7; ++i)
            cameras.push_back({.width = 480,
                               .height = 360,
                               .yaw = i * ((wide + narrow) / 2 - 0.45 * narrow) + degrees(shake),
                               .pitch = degrees(shake),
                               .roll = degrees(shake),
                               .hfov = i % 2 ? narrow : wide,
                               .distortion = 0.02});
        FormatHost formats;
        ScratchFolder folder;
        PanoramaProject project{L"scene", 1, tPanoramaType::multiRow};
        advance(project, writePhotographs(folder, cameras, Scene(painting)), Step::imagesLoaded);
        auto& engine = static_cast<PanoramaMultiRow&>(*project.panorama());
        tagFocalLengths(engine, cameras);
        engine.options.config.useExif = true;
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), cameras.size());
        EXPECT_LT(alignmentError(engine, cameras), 0.6);
        for (int i = 0; i < engine.images.size(); ++i)
            EXPECT_NEAR(engine.images[i]->projection.orientation.fov / cameras[size_t(i)].hfov, 1, 0.01) << i;
    }
}

TEST(Stitching, GivesEachFrameOfAZoomTurnedWhileShootingItsOwnLength)
{
    // A ring of 16 whose zoom is turned 1 % further at each shot. Frames that share a tag, as whole millimetres give
    // them, shared a lens up to 2 % off theirs; a frame whose file names no length was laid down through the lens of
    // the first frame, a sixth shorter than its own by the end of the ring.
    const struct {
        const char* shooting;
        bool wholeMillimetres;
        int untaggedEvery; ///< 0 where every file names its length
    } shootings[] = {{"tags in whole millimetres", true, 0}, {"every third file naming none", false, 3}};
    for (const auto& [shooting, wholeMillimetres, untaggedEvery] : shootings) {
        std::vector<Camera> cameras = row({.width = 480, .height = 320, .hfov = 60, .distortion = 0.02}, 16, 22.5);
        for (size_t i = 0; i < cameras.size(); ++i)
            cameras[i].hfov = 2 * toDegrees(std::atan(std::tan(toRadians(60) / 2) / std::pow(1.01, double(i))));
        SceneProject scene(Step::imagesLoaded, cameras);
        PanoramaMultiRow& engine = scene.engine;
        tagFocalLengths(engine, cameras);
        for (int i = 0; i < engine.images.size(); ++i) {
            const double focal = cameras[size_t(i)].focalLength35();
            const unsigned tenths = unsigned(std::lround(wholeMillimetres ? 10 * std::round(focal) : 10 * focal));
            const bool untagged = untaggedEvery > 0 && i % untaggedEvery == untaggedEvery - 1;
            engine.images[i]->metadata.exif = std::make_unique<ExifInfo>(
                untagged ? ExifInfo() : cameraTags("Test", "Test", tenths, unsigned(std::lround(focal))));
        }
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << shooting;
        EXPECT_LT(alignmentError(engine, cameras), 0.2) << shooting;
        for (int i = 0; i < engine.images.size(); ++i)
            EXPECT_NEAR(engine.images[i]->projection.orientation.fov / cameras[size_t(i)].hfov, 1, 0.01)
                << shooting << ", image " << i;
    }
}

TEST(Stitching, GivesEachFrameOfAZoomTurnedFreelyUnderOneTagItsOwnLength)
{
    // A ring of 16 whose zoom was set anew for each shot, up to 45 % longer, and every file names one length, as a
    // lens that writes none leaves a copied tag. Refiled beside the tag, frames a percent or two apart shared lenses
    // and the first was held at the tag: rings so shot came out torn by 0.4 to 14 degrees. Turned a little further at
    // each shot, the ring was laid through one lens and came out 5 degrees off.
    const std::vector<double> set = {1.00, 1.21, 1.06, 1.38, 1.12, 1.29, 1.03, 1.45,
                                     1.17, 1.09, 1.33, 1.24, 1.02, 1.41, 1.14, 1.27};
    std::vector<double> stepping = set;
    std::ranges::sort(stepping);
    const struct {
        const char* shooting;
        std::vector<double> longer; ///< each frame's length, in the first frame's
        double tag;                 ///< the length that every file names, in the first frame's
    } shootings[] = {{"set anew, tagged at the first frame's length", set, 1},
                     {"set anew, tagged 10 % shorter than any frame", set, 0.9},
                     {"turned further at each shot", stepping, 1}};
    for (const auto& [shooting, longer, tag] : shootings) {
        std::vector<Camera> cameras = row({.width = 300, .height = 400, .hfov = 62, .distortion = 0.02}, 16, 22.5);
        std::vector<Camera> tagged = cameras;
        for (size_t i = 0; i < cameras.size(); ++i) {
            cameras[i].hfov = 2 * toDegrees(std::atan(std::tan(toRadians(62) / 2) / longer[i]));
            tagged[i].hfov = 2 * toDegrees(std::atan(std::tan(toRadians(62) / 2) / tag));
        }
        SceneProject scene(Step::imagesLoaded, cameras);
        PanoramaMultiRow& engine = scene.engine;
        tagFocalLengths(engine, tagged);
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << shooting;
        EXPECT_LT(alignmentError(engine, cameras), 0.2) << shooting;
        for (int i = 0; i < engine.images.size(); ++i)
            EXPECT_NEAR(engine.images[i]->projection.orientation.fov / cameras[size_t(i)].hfov, 1, 0.015)
                << shooting << ", image " << i;
    }
}

TEST(Stitching, GivesEachFrameOfAZoomTurnedFreelyThatNoFileNamesALengthForItsOwnLength)
{
    // A ring of 16 whose zoom was set anew for each shot, up to 45 % longer, and whose files name no length. The
    // lengths that the pictures show went to groups a few hundredths wide, whose frames shared lenses: such rings came
    // out torn by a seventh of a degree, three rows of wide frames by half a degree.
    const std::vector<double> longer = {1.00, 1.21, 1.06, 1.38, 1.12, 1.29, 1.03, 1.45,
                                        1.17, 1.09, 1.33, 1.24, 1.02, 1.41, 1.14, 1.27};
    std::vector<Camera> cameras = row({.width = 300, .height = 400, .hfov = 62, .distortion = 0.02}, 16, 22.5);
    for (size_t i = 0; i < cameras.size(); ++i)
        cameras[i].hfov = 2 * toDegrees(std::atan(std::tan(toRadians(62) / 2) / longer[i]));
    SceneProject scene(Step::imagesLoaded, cameras);
    PanoramaMultiRow& engine = scene.engine;
    engine.StitchMultirow({.quiet = true});

    ASSERT_EQ(engine.connectedImages.size(), cameras.size());
    EXPECT_LT(alignmentError(engine, cameras), 0.1);
    for (int i = 0; i < engine.images.size(); ++i)
        EXPECT_NEAR(engine.images[i]->projection.orientation.fov / cameras[size_t(i)].hfov, 1, 0.015) << i;
}

TEST(Stitching, GivesEachFrameOfTwoRowsOfAZoomTurnedFreelyUnderOneTagItsOwnLength)
{
    // Two rows of 12 shot anywhere between 24 and 30 mm, every file naming 28. The lengths that the pictures show
    // group into fewer settings than half the frames, only a few hundredths apart, as groups of a set width cut up a
    // zoom turned freely; refiled by those settings, frames up to a group's width apart shared a lens and the rows
    // came out torn by 1.4 degrees.
    const std::vector<double> longer = {1.000, 1.129, 1.052, 1.207, 1.018, 1.114, 1.175, 1.081,
                                        1.035, 1.148, 1.239, 1.098, 1.189, 1.009, 1.141, 1.065,
                                        1.222, 1.044, 1.163, 1.106, 1.027, 1.253, 1.121, 1.073};
    for (const uint32_t painting : {1u, 4u}) {
        SCOPED_TRACE(testing::Message() << "painting " << painting);
        constexpr double widest = 74; // 24 mm across a 3:2 frame
        std::vector<Camera> cameras;
        for (int i = 0; i < 24; ++i)
            cameras.push_back({.width = 360,
                               .height = 240,
                               .yaw = 30.0 * (i % 12) + 15.0 * (i / 12),
                               .pitch = i < 12 ? -20.0 : 20.0,
                               .hfov = 2 * toDegrees(std::atan(std::tan(toRadians(widest) / 2) / longer[size_t(i)])),
                               .distortion = 0.01});
        std::vector<Camera> tagged = cameras;
        for (Camera& camera : tagged)
            camera.hfov = 2 * toDegrees(std::atan(std::tan(toRadians(widest) / 2) * 24 / 28));
        SceneProject scene(Step::imagesLoaded, cameras, Scene(painting));
        PanoramaMultiRow& engine = scene.engine;
        tagFocalLengths(engine, tagged);
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), cameras.size());
        EXPECT_LT(alignmentError(engine, cameras), 0.15);
        for (int i = 0; i < engine.images.size(); ++i)
            EXPECT_NEAR(engine.images[i]->projection.orientation.fov / cameras[size_t(i)].hfov, 1, 0.015) << i;
    }
}

TEST(Stitching, LevelsARowOfLongLensPhotographsThatNoFileGivesALengthFor)
{
    // Through long lenses, neighbours' points miss a shift, turn and scale by less than their scatter, and such rows
    // were taken for scans of a flat original and kept as upright as their first frame.
    // Frames cut to unequal sizes are tried for scans too, whose sizes tell nothing. Five frames, four where cut: with
    // fewer, some of these rows no longer show the perspective of a turned camera and are taken for scans.
    const struct {
        double hfov;
        double distortion;
        double firstRoll;
        bool cut = false;
    } lenses[] = {{7.4, 0, 4}, {7.4, 0.003, 4}, {11, 0.003, 0}, {5, 0, 4}, {7.4, 0, 4, true}, {11, 0.003, 0, true}};
    for (const auto& [hfov, distortion, firstRoll, cut] : lenses) {
        std::vector<Camera> cameras =
            row({.width = 900, .height = 1200, .hfov = hfov, .distortion = distortion, .noise = 1}, cut ? 4 : 5,
                0.7 * hfov);
        cameras[0].roll = firstRoll;
        if (cut)
            for (size_t i = 0; i < cameras.size(); ++i) {
                // About its centre, so that it keeps its pixels and sees as much less.
                Camera& camera = cameras[i];
                const int width = camera.width - 30 * int(i % 3);
                camera.hfov = 2 * toDegrees(std::atan(std::tan(toRadians(hfov) / 2) * width / camera.width));
                camera.width = width;
                camera.height -= 80 * int(i % 2);
            }
        const SceneProject scene(Step::exposureCorrected, cameras);

        const PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << hfov << "°, bend " << distortion;
        EXPECT_FALSE(engine.flatOriginal) << hfov << "°, bend " << distortion;
        // Their length is not in their points either, and the first frame's roll, at odds with that of the others,
        // turns the row round a little along its length; but it is levelled as a whole.
        for (int i = 1; i < engine.images.size(); ++i)
            EXPECT_NEAR(std::remainder(engine.images[i]->projection.orientation.roll, 360), cameras[size_t(i)].roll, 2)
                << hfov << "°, bend " << distortion << ", frame " << i;
    }
}

TEST(Stitching, TakesFramesThatAFisheyeFillsForAFisheyesWhereNothingNamesTheLens)
{
    // Through an ordinary lens, whose length and bend take up part of a fisheye's curvature, such frames were torn
    // and doubled by several degrees while the fit's error stayed small.
    const auto ring = [](Camera camera, int count) {
        std::vector<Camera> cameras = row(camera, count, 360.0 / count);
        for (size_t i = 0; i < cameras.size(); ++i)
            cameras[i].pitch = i % 2 ? 3 : -3;
        return cameras;
    };
    // As through 24 and 35 mm on a full frame in turn, each setting with a barrel of its own, shaken by a degree.
    std::vector<Camera> zoomRow = row({.width = 480, .height = 640, .hfov = 57, .distortion = 0.3}, 10, 20);
    std::mt19937 shake{3};
    std::normal_distribution degrees(0.0, 1.0);
    for (size_t i = 0; i < zoomRow.size(); ++i) {
        zoomRow[i].yaw += degrees(shake);
        zoomRow[i].pitch = degrees(shake);
        zoomRow[i].roll = degrees(shake);
        if (i % 2) {
            zoomRow[i].hfov = 41;
            zoomRow[i].distortion = 0.15;
        }
    }
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
        bool lensChosen; ///< the user set the ordinary lens
        tLens lens;
    } shootings[] = {
        {"a fisheye of 180 degrees across the diagonal",
         ring({.width = 480, .height = 320, .hfov = 150, .fisheye = true}, 6), false, tLens::fullFrameFisheye},
        {"the same with the ordinary lens chosen", ring({.width = 480, .height = 320, .hfov = 150, .fisheye = true}, 6),
         true, tLens::regular},
        {"a wide lens of strong barrel distortion",
         ring({.width = 480, .height = 320, .hfov = 90, .distortion = 0.12}, 8), false, tLens::regular},
        {"an ordinary lens", ring({.width = 480, .height = 320, .hfov = 50}, 12), false, tLens::regular},
        {"an open row of a wide zoom at two settings through a strong barrel", zoomRow, false, tLens::regular},
    };
    for (const auto& [shooting, cameras, lensChosen, lens] : shootings) {
        SceneProject scene(Step::imagesLoaded, cameras);
        PanoramaMultiRow& engine = scene.engine;
        setFocalPreset(engine, FocalMode::automatic);
        engine.status.lensTypeChosen = lensChosen;
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << shooting;
        EXPECT_EQ(engine.lensType(), lens) << shooting;
        EXPECT_EQ(engine.connectedImages.front()->projection.lensType(), lens) << shooting;
        EXPECT_EQ(engine.takenForFisheyeByBend, lens == tLens::fullFrameFisheye) << shooting;
        // Through the ordinary lens, the worst pair of the fisheye's probes was 143 degrees off.
        if (!lensChosen) {
            EXPECT_LT(alignmentError(engine, cameras), 0.3) << shooting;
        }
    }
}

TEST(Stitching, AZoomInTurnAlignsAsCloselyAsARingAtOneSetting)
{
    // Portrait frames a sixteenth of a turn apart, every other one at twice the focal length: the long frames overlap
    // only the short ones, and the middle of each short frame no other one.
    const auto ring = [](bool zoomed) {
        std::vector<Camera> cameras =
            row({.width = 720, .height = 960, .hfov = 57, .distortion = 0.02, .noise = 1.5}, 16, 22.5);
        for (size_t i = 1; i < cameras.size() && zoomed; i += 2)
            cameras[i].hfov = 29;
        return cameras;
    };
    const auto aligned = [](const std::vector<Camera>& cameras) {
        SceneProject scene(Step::imagesLoaded, cameras);
        PanoramaMultiRow& engine = scene.engine;
        tagFocalLengths(engine, cameras);
        engine.StitchMultirow({.quiet = true});
        EXPECT_EQ(engine.connectedImages.size(), cameras.size());
        return typicalAlignmentError(engine, cameras, cameras[0].height);
    };
    const double oneSetting = aligned(ring(/*zoomed=*/false));
    const double zoomed = aligned(ring(/*zoomed=*/true));
    // Where each lens fitted its own centre, the zoomed ring came out four times as far off. What is left comes from
    // the points that the detector finds on its reduced levels, which lie half a pixel up and to the left: the same
    // structure is found a level higher through the longer lens, so the long frames turn a little against the short
    // ones, and the zoomed ring stays about 2.3 times as far off as the one at one setting.
    EXPECT_LT(zoomed, 2.5 * oneSetting) << "one setting: " << oneSetting;
}

TEST(Stitching, ACutOutKeepsTheFocalLengthGivenForTheWholeFrames)
{
    for (const int cut : {0, 2}) {
        std::vector<Camera> cameras = row({.width = 900, .height = 600, .hfov = 60}, 5, 30);
        cameras[cut].width = 540;
        cameras[cut].height = 360;
        cameras[cut].hfov = 2 * std::atan(0.6 * std::tan(std::numbers::pi / 6)) * 180 / std::numbers::pi;
        SceneProject scene(Step::empty, cameras);
        _panoconfig& config = scene.engine.options.config;
        config.focalMode = FocalMode::fixed;
        config.presetFocalLength = cameras[cut == 0].focalLength35();
        advance(scene.project, scene.paths, Step::exposureCorrected);

        const PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << "cut-out at " << cut;
        EXPECT_LT(alignmentError(engine, cameras), 0.75) << "cut-out at " << cut;
        for (int i = 0; i < engine.images.size(); ++i)
            EXPECT_NEAR(engine.images[i]->projection.orientation.fov, cameras[i].hfov, 0.5)
                << i << ", cut-out at " << cut;
    }
}

TEST(Stitching, GetsThroughProjectsWithNothingToAlign)
{
    for (const int count : {0, 1, 2}) {
        const SceneProject scene(Step::exposureCorrected, row({.width = 200, .height = 150}, count, 180));
        EXPECT_EQ(scene.engine.status.processingStep, Step::exposureCorrected);
        EXPECT_EQ(std::ssize(scene.engine.connectedImages), std::min(count, 1));
        EXPECT_EQ(scene.engine.render(), count > 0);
    }
}

TEST(Stitching, AnAlignmentThatRunsOutOfMemoryFailsAndLeavesTheNextOneToDoAgainWhatItLeftHalfDone)
{
    // The memory runs out at a later step of the alignment the higher the ceiling, also on the pool's workers, which
    // carry the failure to the alignment's caller.
    if (!HeapPeak::measures())
        GTEST_SKIP() << "this build does not count its heap";
    const std::vector<Camera> cameras = smallRow();
    SceneProject scene(Step::imagesLoaded, cameras);
    PanoramaMultiRow& engine = scene.engine;
    // (where the alignment starts, the error that it reaches there without a ceiling): a fit again from the matched
    // pairs begins at the last orientation, and lands a little further off on these small frames. From an alignment,
    // as the white balance starts, only the exposure is fitted: a failure there put the whole fit back to do.
    const std::pair<Step, double> starts[] = {{Step::imagesLoaded, 0.2}, {Step::matched, 0.5}, {Step::aligned, 0.5}};
    for (const auto& [from, reached] : starts) {
        bool refusedOnAWorker = false;
        int failures = 0;
        for (int64_t ceiling = 64 << 10;; ceiling *= 2) {
            SCOPED_TRACE(testing::Message() << "from step " << int(from) << ", " << (ceiling >> 10) << " KB");
            engine.status.processingStep = from;
            const _ImageOrientation began = engine.images[1]->projection.orientation;
            bool aligned = false;
            {
                // The helpers that the loading's nested loops queued may not all have come yet, and a loop that
                // meets a busy pool runs on its caller: the detection is to be spread over the workers.
                ThreadPool::pool.waitForAll();
                const HeapCeiling limit(ceiling);
                aligned = engine.StitchMultirow({.quiet = true});
                refusedOnAWorker |= !aligned && limit.refusedOnOtherThreads() > 0;
            }
            if (!aligned) {
                ++failures;
                EXPECT_EQ(engine.status.processingStep, from);
                if (from >= Step::aligned) {
                    EXPECT_EQ(engine.images[1]->projection.orientation, began);
                }
                engine.status.processingStep = from;
                ASSERT_TRUE(engine.StitchMultirow({.quiet = true}));
            }
            EXPECT_EQ(engine.status.processingStep, Step::exposureCorrected);
            ASSERT_EQ(engine.connectedImages.size(), cameras.size());
            EXPECT_LT(alignmentError(engine, cameras), reached);
            if (aligned)
                break;
            ASSERT_LT(ceiling, int64_t(1) << 30);
        }
        EXPECT_GT(failures, 2);
        if (from == Step::imagesLoaded) {
            EXPECT_TRUE(refusedOnAWorker);
        }
    }
}

TEST(Stitching, AnAlignmentAfterOneThatRanOutOfMemoryComesOutAsWithEnoughMemoryFromTheStart)
{
    // Frames whose light falls to black at the corners, aligned through a circular fisheye, which finds its features
    // only inside the circles, after an alignment from scratch with the memory running out on the way: through the
    // fisheye after a full one through an ordinary lens, or through an ordinary lens as the first. Where the
    // detection had stopped after some of the frames, the next alignment kept the features of the others, found over
    // the whole frame, as if they were the fisheye's, and placed the frames elsewhere.
    if (!HeapPeak::measures())
        GTEST_SKIP() << "this build does not count its heap";
    const Camera steep{.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5};
    const std::vector<Camera> cameras = row(steep, 6, 26);
    const auto alignThrough = [](PanoramaMultiRow& engine, tLens lens) {
        _panoconfig& config = engine.options.config;
        config.mrBarrelMode = int(lens);
        config.focalMode = FocalMode::estimated;
        config.presetFocalLength = 40;
        engine.status.processingStep = Step::imagesLoaded;
        return engine.StitchMultirow({.quiet = true});
    };
    struct Case {
        Step before; ///< where the images are when the alignment that runs out of memory begins
        bool throughFisheye;
    };
    for (const auto& [before, throughFisheye] :
         {Case{Step::exposureCorrected, true}, Case{Step::imagesLoaded, false}}) {
        SCOPED_TRACE(testing::Message() << "from step " << int(before));
        const auto loaded = [&] {
            auto scene = std::make_unique<SceneProject>(Step::empty, cameras);
            advance(scene->project, scene->paths, before);
            return scene;
        };
        const std::unique_ptr<SceneProject> clean = loaded();
        const tLens ordinary = clean->engine.lensType();
        ASSERT_NE(ordinary, tLens::circularFisheye);
        ASSERT_TRUE(alignThrough(clean->engine, tLens::circularFisheye));

        int failedWhileDetecting = 0;
        for (int64_t ceiling = 1 << 20;; ceiling = ceiling * 5 / 4) {
            SCOPED_TRACE(testing::Message() << (ceiling >> 10) << " KB");
            const std::unique_ptr<SceneProject> scene = loaded();
            PanoramaMultiRow& engine = scene->engine;
            // The frames come with the circles that the run with memory enough found. Finding them tries its
            // thresholds side by side on the pool, so that what they hold at once, and so whether the memory ran out
            // there or in the detection, followed the threads: on a busy machine no ceiling stopped the detection
            // half way.
            if (throughFisheye) {
                for (int i = 0; i < engine.images.size(); ++i)
                    engine.images[i]->projection.crop = clean->engine.images[i]->projection.crop;
            }
            bool aligned = false;
            {
                // Under a small limit of the settings the frames are detected one after the other, so that the
                // memory runs out at the same frame whatever the threads do.
                VxRenderer::DiskStreamImgManager::setMemoryLimit(1 << 20);
                const auto unlimited = qScopeGuard([] { VxRenderer::DiskStreamImgManager::setMemoryLimit(0); });
                const HeapCeiling limit(ceiling);
                aligned = alignThrough(engine, throughFisheye ? tLens::circularFisheye : ordinary);
            }
            if (aligned)
                break;
            const auto holdsFeatures = [](const InputImage* image) { return !image->features.empty(); };
            failedWhileDetecting +=
                std::ranges::any_of(engine.images, holdsFeatures) && !std::ranges::all_of(engine.images, holdsFeatures);

            ASSERT_TRUE(alignThrough(engine, tLens::circularFisheye));
            for (int i = 0; i < engine.images.size(); ++i) {
                EXPECT_EQ(engine.images[i]->features.features.size(), clean->engine.images[i]->features.features.size())
                    << "image " << i;
            }
            expectPlacedAsInCleanRun(engine, clean->engine);
            ASSERT_LT(ceiling, int64_t(1) << 30);
        }
        EXPECT_GT(failedWhileDetecting, 0);
    }
}

TEST(Stitching, AnAlignmentThatRanOutOfMemoryWhileTryingAnOrdinaryLensForItsImageCirclesIsDoneAgainAsAWhole)
{
    // Untagged frames whose light falls to black at the corners are aligned through the circular fisheye that their
    // discs suggest, and then through an ordinary lens, as the length found belies the circles. Where the memory ran
    // out in that second fit, the ordinary lens, its length and the circles taken away stayed in place: the next
    // alignment went through that lens alone from the length found, and never told that the circles were belied.
    // Where it ran out as a frame was read again for its features, that frame was left out of every alignment after.
    if (!HeapPeak::measures())
        GTEST_SKIP() << "this build does not count its heap";
    const Camera steep{.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5};
    const std::vector<Camera> cameras = row(steep, 6, 26);
    const auto loaded = [&] {
        auto scene = std::make_unique<SceneProject>(Step::imagesLoaded, cameras);
        scene->engine.options.config.mrBarrelMode = int(tLens::circularFisheye);
        return scene;
    };
    const std::unique_ptr<SceneProject> clean = loaded();
    const _panoconfig before = clean->engine.options.config;
    ASSERT_TRUE(clean->engine.StitchMultirow({.quiet = true}));
    ASSERT_TRUE(clean->engine.circlesBeliedByLength);

    // The memory runs short as the alignment through the fisheye is done and the length it found is looked at.
    std::optional<HeapCeiling> limit;
    int64_t secondLookCeiling = 0; ///< 0 for none
    const auto log = PanoInterface->debugOut;
    const auto restore = qScopeGuard([&] { PanoInterface->debugOut = log; });
    PanoInterface->debugOut = [&](const char* text, int) {
        if (secondLookCeiling > 0 && !limit &&
            std::string_view(text).starts_with("Through the lens that the alignment found"))
            limit.emplace(secondLookCeiling);
    };
    int failures = 0;
    for (int64_t ceiling = 64 << 10;; ceiling *= 2) {
        SCOPED_TRACE(testing::Message() << (ceiling >> 10) << " KB");
        const std::unique_ptr<SceneProject> scene = loaded();
        PanoramaMultiRow& engine = scene->engine;
        secondLookCeiling = ceiling;
        const bool aligned = engine.StitchMultirow({.quiet = true});
        secondLookCeiling = 0;
        ASSERT_TRUE(limit);
        limit.reset();
        if (aligned)
            break;
        ++failures;
        const _panoconfig& config = engine.options.config;
        EXPECT_EQ(engine.status.processingStep, Step::imagesLoaded);
        EXPECT_EQ(engine.lensType(), tLens::circularFisheye);
        EXPECT_EQ(config.focalMode, before.focalMode);
        EXPECT_EQ(config.useExif, before.useExif);
        EXPECT_EQ(config.presetFocalLength, before.presetFocalLength);
        EXPECT_TRUE(std::ranges::all_of(engine.images, [](const InputImage* image) {
            return image->projection.crop.isActive();
        })) << "the circles are gone";

        ASSERT_TRUE(engine.StitchMultirow({.quiet = true}));
        EXPECT_EQ(engine.lensType(), clean->engine.lensType());
        EXPECT_TRUE(engine.circlesBeliedByLength);
        ASSERT_EQ(engine.connectedImages.size(), cameras.size());
        expectPlacedAsInCleanRun(engine, clean->engine);
        ASSERT_LT(ceiling, int64_t(1) << 30);
    }
    EXPECT_GT(failures, 2);
}

TEST(Stitching, AnImageGivenAloneShowsTheWholeFieldOfItsLens)
{
    // Left at the placeholder's 45 degrees through a flat lens, a fisheye given alone came out a small rectangle.
    const struct {
        const char* name;
        Camera camera;
        tLens lens;
        double circle; ///< pixels; 0 for none
        tFOVSection field;
    } cases[] = {
        {"full-frame fisheye",
         {.width = 450, .height = 300, .hfov = 170, .fisheye = true},
         tLens::fullFrameFisheye,
         0,
         {75.5, 284.5, -56.7, 56.7}}, // its corners 102 degrees from the axis
        // Behind the poles that it holds, the headings where its picture fills at least half of the height: a few
        // degrees past its rim at the horizon, at 82.5 and 277.5.
        {"circular fisheye of 195 degrees",
         {.width = 400, .height = 400, .hfov = 205, .fisheye = true},
         tLens::circularFisheye,
         190,
         {81, 279, -90, 90}},
        {"ordinary photograph", {.width = 450, .height = 300, .hfov = 70}, tLens::regular, 0, {145, 215, -25, 25}},
        {"wide-angle photograph",
         {.width = 450, .height = 300, .hfov = 104},
         tLens::regular,
         0,
         {128, 232, -40.5, 40.5}},
    };
    for (const auto& [name, camera, lens, circle, field] : cases) {
        SceneProject scene(Step::empty, {camera});
        if (circle > 0)
            blackenOutside(scene.paths, circle);
        PanoramaMultiRow& engine = scene.engine;
        engine.options.config.mrBarrelMode = int(lens);
        advance(scene.project, scene.paths, Step::imagesLoaded);
        if (circle > 0)
            setFocalPreset(engine, FocalMode::automatic);
        else
            tagFocalLengths(engine, {camera});
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), 1U) << name;
        const tImageProjection& projection = engine.connectedImages[0]->projection;
        EXPECT_EQ(projection.lensType(), lens) << name;
        EXPECT_NEAR(projection.orientation.fov, camera.hfov, 0.02 * camera.hfov) << name;
        // All of it, as a user who saves one photograph expects, though its borders are not straight on the sphere;
        // within two pixels of the coverage that the crop is found on.
        engine.calcCrop(/*detect=*/true);
        const tFOVSection& crop = engine.cropSection;
        constexpr double margin = 2.9;
        EXPECT_NEAR(crop.hStart, field.hStart, margin) << name;
        EXPECT_NEAR(crop.hEnd, field.hEnd, margin) << name;
        EXPECT_NEAR(crop.vStart, field.vStart, margin) << name;
        EXPECT_NEAR(crop.vEnd, field.vEnd, margin) << name;
        int width = 0;
        int height = 0;
        engine.projectedRenderSize(width, height);
        EXPECT_NEAR(width, camera.focalDistance() * toRadians(crop.hSpan()), 0.03 * width) << name;
    }
}

TEST(Stitching, APanoramaAllTheWayRoundGivenAloneComesOutAsItself)
{
    // Taken as a flat photograph at the placeholder's field, it came out as a bent rectangle of its middle.
    const QImage truth = Scene().sphere(480);
    for (const bool tagged : {false, true}) {
        SCOPED_TRACE(tagged ? "a photograph of that shape with a focal length" : "a panorama");
        const Camera shape{.width = 480, .height = 240};
        SceneProject scene(Step::empty, {shape});
        ASSERT_TRUE(truth.save(QString::fromStdWString(scene.paths[0])));
        advance(scene.project, scene.paths, Step::imagesLoaded);
        PanoramaMultiRow& engine = scene.engine;
        if (tagged)
            tagFocalLengths(engine, {shape});
        engine.StitchMultirow({.quiet = true});
        ASSERT_EQ(engine.connectedImages.size(), 1U);
        const tImageProjection& projection = engine.connectedImages[0]->projection;
        EXPECT_EQ(projection.type, tagged ? tTransformType::rectilinear : tTransformType::spherical);
        if (tagged)
            continue;

        engine.calcCrop(/*detect=*/true);
        EXPECT_EQ(engine.cropSection, tFOVSection::fullSphere());
        _panoconfig& config = engine.options.config;
        config.expCorr = false;
        config.blackLevel = 0;
        config.whiteLevel = 255;
        engine.UpdateImgLUTs();
        scene.project.status().processingStep = Step::renderSetUp;
        ASSERT_TRUE(engine.render());
        const QImage picture = toQImage(*engine.renderedImage);
        ASSERT_EQ(picture.size(), truth.size());
        EXPECT_LT(meanDifference(picture.convertToFormat(QImage::Format_RGB32), truth), 3);
    }
}

TEST(Stitching, FindsALostLinkAlongTheAlignment)
{
    const std::vector<Camera> cameras = row({.width = 400, .height = 300, .hfov = 70}, 8, 45);
    const SceneProject scene(Step::exposureCorrected, cameras);
    PanoramaMultiRow& engine = scene.engine;
    engine.imageMatch.deletePair(engine.imageMatch.getMatchingPair(0, 7));
    engine.imageMatch.createSets();

    EXPECT_EQ(engine.addMissingLinks({}, LinkSearch::viewpointMoved), 0);
    EXPECT_EQ(engine.addMissingLinks({}, LinkSearch::everyOverlap), 1);
    const VxMatching::MatchingImgPair* link = engine.imageMatch.getMatchingPair(0, 7);
    ASSERT_TRUE(link);
    for (const auto& point : link->inliers)
        EXPECT_LT(
            angleBetween(cameras[link->image1].ray(point.x1, point.y1), cameras[link->image2].ray(point.x2, point.y2)),
            2);
}

TEST(Stitching, SearchesAloneTheOverlapsThatOnlyAWayRoundTheOthersJoins)
{
    // The closing overlap of a ring, and one whose images the next but one joins.
    const struct {
        const char* shooting;
        double hfov;
        std::pair<int, int> lost;
        int closing;
    } cases[] = {{"a ring left open", 70, {0, 7}, 1}, {"neighbours that the next but one joins", 110, {0, 1}, 0}};
    for (const auto& [shooting, hfov, lost, closing] : cases) {
        SCOPED_TRACE(shooting);
        const SceneProject scene(Step::exposureCorrected, row({.width = 400, .height = 300, .hfov = hfov}, 8, 45));
        PanoramaMultiRow& engine = scene.engine;
        engine.imageMatch.deletePair(engine.imageMatch.getMatchingPair(lost.first, lost.second));
        engine.imageMatch.createSets();

        EXPECT_EQ(engine.addMissingLinks({}, LinkSearch::closingDetour), closing);
        EXPECT_EQ(engine.addMissingLinks({}, LinkSearch::everyOverlap), 1 - closing);
        EXPECT_TRUE(engine.imageMatch.getMatchingPair(lost.first, lost.second));
    }
}

TEST(Stitching, ClosesAZoomRingOverAnOverlapTooThinForTheFeaturesOfTheWholeFrames)
{
    // Every other frame at twice the focal length, and the ring closed by an overlap of two degrees: some 17 pixels
    // of the wide frames at the scale of detection, where few features keep their surroundings inside the frame.
    std::vector<Camera> cameras =
        row({.width = 900, .height = 1200, .hfov = 50, .distortion = 0.02, .noise = 1.5}, 12, 29.5);
    for (size_t i = 1; i < cameras.size(); i += 2)
        cameras[i].hfov = 25;
    SceneProject scene(Step::imagesLoaded, cameras);
    PanoramaMultiRow& engine = scene.engine;
    tagFocalLengths(engine, cameras);
    engine.StitchMultirow({.quiet = true});

    ASSERT_EQ(engine.connectedImages.size(), cameras.size());
    EXPECT_TRUE(engine.imageMatch.getMatchingPair(0, 11));
    // Left open, the ring came out 0.8 degrees off.
    EXPECT_LT(typicalAlignmentError(engine, cameras, cameras[0].height), 0.05);
}

TEST(Stitching, PlacesTheFramesBeyondAStripTooThinForTheFeaturesAtTheUsualScale)
{
    // Portrait frames through a long lens, the third and fourth turned on so far that the second and third share a
    // strip of 6 % of the frame, some 25 pixels at the scale of detection. The pairs on either side match.
    constexpr double hfov = 15;
    std::vector<Camera> cameras =
        row({.width = 900, .height = 1200, .hfov = hfov, .distortion = 0.02, .noise = 1.5}, 4, 0.75 * hfov);
    for (size_t i = 2; i < cameras.size(); ++i)
        cameras[i].yaw += 0.19 * hfov;
    const SceneProject scene(Step::exposureCorrected, cameras);

    const PanoramaMultiRow& engine = scene.engine;
    EXPECT_EQ(engine.connectedImages.size(), cameras.size());
    const VxMatching::MatchingImgPair* thin = engine.imageMatch.getMatchingPair(1, 2);
    ASSERT_TRUE(thin);
    // Matched in the strip that they share, not forced.
    for (const auto& point : thin->inliers)
        EXPECT_LT(angleBetween(cameras[size_t(thin->image1)].ray(point.x1, point.y1),
                               cameras[size_t(thin->image2)].ray(point.x2, point.y2)),
                  0.1);
}

TEST(Stitching, JoinsTwoRowsOfSmallFramesAtAStripTooThinForTheirOwnPixels)
{
    // Two rows of small frames sharing a strip of a few per cent of their height, some 15 to 20 pixels. Such frames
    // are detected at or near their own size already, so that the finer second look saw the strip no finer than the
    // first, or was not taken at all, and one row was left out. Rows that share nothing stay apart.
    const struct {
        int width;
        double strip; ///< of the frame's height
        bool joined;
    } cases[] = {{640, 0.03, true}, {640, 0.04, true}, {480, 0.04, true}, {640, -0.03, false}};
    for (const auto& [width, strip, joined] : cases) {
        SCOPED_TRACE(testing::Message() << width << " pixels wide, strip " << strip);
        const Camera frame{.width = width, .height = width * 3 / 4, .hfov = 60, .distortion = 0.02, .noise = 1.5};
        const double tall = 2 * toDegrees(std::atan(std::tan(toRadians(frame.hfov / 2)) * 3 / 4));
        std::vector<Camera> cameras;
        for (const double pitch : {-1.0, 1.0}) {
            for (Camera camera : row(frame, 3, 35)) {
                camera.pitch = pitch * tall * (1 - strip) / 2;
                cameras.push_back(camera);
            }
        }
        const SceneProject scene(Step::exposureCorrected, cameras);

        const PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.connectedImages.size(), joined ? cameras.size() : 3);
        if (!joined)
            continue;
        EXPECT_LT(typicalAlignmentError(engine, cameras, frame.height), 0.05);
        // Matched in the strip that the rows share, not forced.
        for (const VxMatching::MatchingImgPair* pair : engine.getPairsList()) {
            if ((pair->image1 < 3) == (pair->image2 < 3))
                continue;
            for (const auto& point : pair->inliers)
                EXPECT_LT(angleBetween(cameras[size_t(pair->image1)].ray(point.x1, point.y1),
                                       cameras[size_t(pair->image2)].ray(point.x2, point.y2)),
                          0.1);
        }
    }
}

TEST(Stitching, KeepsStrangersOutWhenTheFinerLookAtSmallFramesJoinsTwoRows)
{
    // Two neighbouring shots of another place match each other and none of the rows; the enlarged copies of the
    // finer look must not tie them to the panorama.
    const Camera frame{.width = 640, .height = 480, .hfov = 60, .distortion = 0.02, .noise = 1.5};
    const double tall = 2 * toDegrees(std::atan(std::tan(toRadians(frame.hfov / 2)) * 3 / 4));
    std::vector<Camera> cameras;
    for (const double pitch : {-1.0, 1.0}) {
        for (Camera camera : row(frame, 3, 35)) {
            camera.pitch = pitch * tall * 0.97 / 2;
            cameras.push_back(camera);
        }
    }
    SceneProject scene(Step::empty, cameras);
    const PanoramaBase::Paths strangers = writePhotographs(scene.folder, row(frame, 2, 30), Scene(7), "stranger");
    scene.paths.insert(scene.paths.end(), strangers.begin(), strangers.end());
    advance(scene.project, scene.paths, Step::exposureCorrected);

    const PanoramaMultiRow& engine = scene.engine;
    ASSERT_EQ(engine.connectedImages.size(), cameras.size());
    for (const int stranger : {6, 7})
        EXPECT_EQ(engine.getConnectedImageIndex(engine.images[stranger]), -1) << stranger;
    EXPECT_LT(typicalAlignmentError(engine, cameras, frame.height), 0.05);
}

TEST(Stitching, LooksAcrossTheGapOfARingThatDriftedOpenButNotOfARowThatStopsShort)
{
    const Camera frame{.width = 400, .height = 300, .hfov = 50};
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
        double drift; ///< the share of each turn that the alignment misses
        double tilt;  ///< of the ring's axis before the alignment is levelled, in degrees
        int closing;  ///< links found
    } cases[] = {{"a ring that drifted open", row(frame, 8, 45), 0.03, 0, 1},
                 {"a tilted ring that drifted open", row(frame, 8, 45), 0.03, 25, 1},
                 {"a row that stops short", row(frame, 7, 45), 0, 0, 0}};
    for (const auto& [shooting, cameras, drift, tilt, closing] : cases)
        for (const LinkSearch search : {LinkSearch::closingDetour, LinkSearch::closingGap}) {
            SCOPED_TRACE(shooting);
            SCOPED_TRACE(search == LinkSearch::closingGap ? "the gap alone" : "the gap and the seams held by detours");
            const SceneProject scene(Step::exposureCorrected, cameras);
            PanoramaMultiRow& engine = scene.engine;
            const int last = int(cameras.size()) - 1;
            if (const VxMatching::MatchingImgPair* pair = engine.imageMatch.getMatchingPair(0, last))
                engine.imageMatch.deletePair(pair);
            engine.imageMatch.createSets();
            // Each turn a little short, as where a lens of the wrong focal length placed them: the last frame stops
            // four degrees before the first, and the two have no overlap by the alignment.
            for (int i = 0; i <= last; ++i) {
                const double yaw = cameras[size_t(i)].yaw * (1 - drift);
                engine.images[i]->projection.orientation = {
                    .yaw = yaw, .pitch = tilt * std::sin(yaw * std::numbers::pi / 180), .fov = frame.hfov};
            }

            EXPECT_EQ(engine.addMissingLinks({}, search), closing);
            EXPECT_EQ(engine.imageMatch.getMatchingPair(0, last) != nullptr, closing > 0);
        }
}

TEST(Optimising, UndoesAMisplacementEvenAfterARenderDroppedTheFeatures)
{
    for (const auto mode :
         {tOptimizeAlignMode::readjust, tOptimizeAlignMode::redistribute, tOptimizeAlignMode::realign}) {
        const SceneProject scene(Step::rendered);
        scene.engine.images[2]->projection.orientation.yaw += 3;
        scene.engine.status.processingStep = Step::matched;
        scene.engine.OptimizeStitch(mode, /*quiet=*/true);

        EXPECT_EQ(scene.engine.status.processingStep, Step::exposureCorrected);
        EXPECT_FALSE(scene.engine.renderedImage);
        EXPECT_LT(alignmentError(scene.engine, smallRow()), 1.5) << int(mode);
    }
}

TEST(Optimising, APairMatchedAgainByItsFeaturesGetsTruePoints)
{
    const SceneProject scene(Step::exposureCorrected);
    VxMatching::MatchingImgPair* pair = scene.engine.imageMatch.getMatchingPair(1, 2);
    pair->inliers.clear();
    scene.engine.RearrangeControlPoints(pair);

    const std::vector<Camera> cameras = smallRow();
    EXPECT_GE(pair->inliers.size(), 10u);
    for (const auto& point : pair->inliers)
        EXPECT_LT(
            angleBetween(cameras[pair->image1].ray(point.x1, point.y1), cameras[pair->image2].ray(point.x2, point.y2)),
            1.5);
}

TEST(Stitching, AFixedFocalLengthHoldsInTheFirstAdjustment)
{
    const SceneProject scene(Step::imagesLoaded);
    scene.engine.options.config.focalMode = FocalMode::fixed;
    scene.engine.options.config.presetFocalLength = 44;
    scene.engine.StitchMultirow({.skipRefinement = true});
    EXPECT_NEAR(scene.engine.options.config.focalLength, 44, 0.05);
}

TEST(Stitching, ALengthTheUserGivesHoldsARowOfThinOverlapsWhoseFilesGiveNone)
{
    // Overlaps of 7 degrees, a seventh of the frame, with no focal length in the files. Where the pictures show a
    // second length, as of a zoom moved along the row or of a strong barrel that scales the overlaps unlike, the given
    // length is the first frame's, and the others are found from it.
    const Camera frame{.width = 600, .height = 450, .hfov = 50};
    const auto zoomedAlong = [&] {
        std::vector<Camera> cameras = row(frame, 5, 43);
        for (size_t i = 3; i < cameras.size(); ++i)
            cameras[i].hfov = 58;
        cameras[3].yaw -= 2;
        cameras[4].yaw -= 4;
        return cameras;
    };
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
    } shootings[] = {{"one length", row(frame, 5, 43)}, {"a zoom moved along the row", zoomedAlong()}};
    for (const auto& [shooting, cameras] : shootings) {
        const SceneProject scene(Step::imagesLoaded, cameras);
        _panoconfig& config = scene.engine.options.config;
        config.focalMode = FocalMode::estimated;
        // The length that gives the frame's diagonal the view of the 35 mm film's.
        config.presetFocalLength = frame.focalDistance() * std::hypot(36, 24) / std::hypot(frame.width, frame.height);
        config.focalTolerance = 15;
        scene.engine.StitchMultirow();
        ASSERT_EQ(scene.engine.connectedImages.size(), cameras.size()) << shooting;
        EXPECT_NEAR(config.focalLength, config.presetFocalLength, 0.002 * config.presetFocalLength) << shooting;
        EXPECT_LT(alignmentError(scene.engine, cameras), 0.1) << shooting;
    }
}

TEST(Stitching, ALengthTheUserGivesHoldsARowOfThinOverlapsInPlaceOfTheOneTheFilesName)
{
    // The row above, its files naming a length some percent off, as a tag's rounding or a zoom's nominal setting
    // leaves it, and the right one given.
    const Camera frame{.width = 600, .height = 450, .hfov = 50};
    const std::vector<Camera> cameras = row(frame, 5, 43);
    for (const double named : {0.95, 1.05}) {
        SCOPED_TRACE(named);
        const SceneProject scene(Step::imagesLoaded, cameras);
        PanoramaMultiRow& engine = scene.engine;
        // The length that gives the frame's diagonal the view of the 35 mm film's.
        const double focal = frame.focalDistance() * std::hypot(36, 24) / std::hypot(frame.width, frame.height);
        for (int i = 0; i < engine.images.size(); ++i)
            engine.images[i]->metadata.exif = std::make_unique<ExifInfo>(cameraTags(
                "Test", "Test", unsigned(std::lround(focal * named * 10)), unsigned(std::lround(focal * named))));
        _panoconfig& config = engine.options.config;
        config.focalMode = FocalMode::estimated;
        config.useExif = false;
        config.presetFocalLength = focal;
        config.focalTolerance = 15;
        engine.StitchMultirow();
        ASSERT_EQ(engine.connectedImages.size(), cameras.size());
        EXPECT_NEAR(config.focalLength, focal, 0.002 * focal);
        EXPECT_LT(alignmentError(engine, cameras), 0.05);
    }
}

TEST(Stitching, ALengthTheUserGivesMakesTheExposuresOfOneViewPhotographs)
{
    // Without tags, the exposures of a bracket on a tripod fit one another as closely as scans of a page, and are laid
    // flat as scans. Given their focal length, they are photographs that a whole sphere can be laid round.
    std::vector<Camera> cameras;
    for (const double exposure : {-2.0, 0.0, 2.0})
        cameras.push_back({.width = 400, .height = 300, .hfov = 50, .exposure = exposure});
    for (const bool given : {false, true}) {
        const SceneProject scene(Step::imagesLoaded, cameras);
        _panoconfig& config = scene.engine.options.config;
        if (given) {
            config.focalMode = FocalMode::estimated;
            config.useExif = false;
            config.presetFocalLength =
                cameras[0].focalDistance() * std::hypot(36, 24) / std::hypot(cameras[0].width, cameras[0].height);
            config.focalTolerance = 15;
        }
        scene.engine.StitchMultirow({.quiet = true});
        ASSERT_EQ(scene.engine.connectedImages.size(), cameras.size()) << given;
        EXPECT_EQ(scene.engine.flatOriginal, !given);
        if (given) {
            EXPECT_NEAR(scene.engine.images[0]->projection.orientation.fov, 50, 0.5);
        }
    }
}

TEST(Stitching, TheGridPlacesAnImageThatMatchesNothing)
{
    const std::vector<Camera> cameras = row(smallRow()[0], 4, 30);
    SceneProject scene(Step::empty, cameras);
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::gray);
    blank.save(QString::fromStdWString(scene.paths[3]));
    advance(scene.project, scene.paths, Step::imagesLoaded);

    PanoramaMultiRow& engine = scene.engine;
    engine.gridAlign.setGridEnabled(true);
    engine.gridAlign.setColumns(4);
    engine.gridAlign.setHorzOverlap(40);
    engine.updateConnectedImagesFromGrid();
    engine.StitchMultirow();

    int unconnected = 0, total = 0;
    engine.unconnectedGridImages(unconnected, total);
    EXPECT_EQ(std::pair(unconnected, total), std::pair(1, 4));
    EXPECT_EQ(engine.connectedImages.size(), 4u);
    EXPECT_LT(alignmentError(engine, cameras), 1.5);
}

TEST(Stitching, APhotographThatCanNoLongerBeReadIsMarkedForWhatWentWrong)
{
    const SceneProject scene(Step::imagesLoaded);
    QFile::resize(QString::fromStdWString(scene.paths[1]), 100);
    tDeleteFileW(scene.paths[2]);
    scene.engine.StitchMultirow({.quiet = true});

    std::vector<tImageIOResult> statuses;
    for (const InputImage* image : scene.engine.images)
        statuses.push_back(image->loadStatus);
    EXPECT_EQ(statuses, (std::vector{tImageIOResult::loaded, tImageIOResult::changed, tImageIOResult::fileNotFound}));
}

TEST(Stitching, AGridOfTwoRowsKeepsItsFocalLength)
{
    std::vector<Camera> cameras = row({.width = 400, .height = 300, .pitch = 25, .hfov = 50}, 3, 30);
    std::ranges::copy(smallRow(), std::back_inserter(cameras));
    const SceneProject scene(Step::imagesLoaded, cameras);
    scene.engine.gridAlign.setGridEnabled(true);
    scene.engine.gridAlign.setRows(2);
    scene.engine.gridAlign.setColumns(3);
    scene.engine.StitchMultirow();
    EXPECT_LT(alignmentError(scene.engine, cameras), 1);
}

} // namespace
} // namespace vlx::test

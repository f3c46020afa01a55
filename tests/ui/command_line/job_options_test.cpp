#include "model/multi_row/stitching.h"
#include "registration/bundle/lens_image_group.h"
#include "registration/crop/crop_detection.h"
#include "support/camera_tags.h"
#include "support/scene_project.h"
#include "ui/command_line/job_arguments.h"
#include "ui/command_line/job_options.h"

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

TEST(JobOptions, AnOversizePanoramaIsScaledToWhatItsFormatHolds)
{
    SceneProject scene(ProcessingStep::exposureCorrected);
    PanoramaMultiRow& engine = scene.engine;
    for (const auto& [format, limit] : {std::pair{Formats->jpegFormat, 65500}, {Formats->tiffFormat, 65535}}) {
        applyRenderOptions({.scale = 70000 / engine.getFullWidth(), .full360 = true}, engine, format);
        int width = 0;
        int height = 0;
        engine.calcPanoramaSize(width, height, engine.cropSection, engine.options.config.renderScale,
                                tTransformType::spherical);
        EXPECT_LE(width, limit);
        EXPECT_GT(width, limit - 5);
    }
}

TEST(JobOptions, WithoutALensTypeOnlyFramesWithAnImageCircleAreTakenAsCircularFisheyes)
{
    const std::vector<Camera> fisheyes = row({.width = 400, .height = 300, .hfov = 190, .fisheye = true}, 2, 90);
    const struct {
        const char* name;
        std::vector<Camera> cameras;
        cmdParameters parameters;
        tLens expected;
    } cases[] = {
        {"circular fisheyes", fisheyes, {}, tLens::circularFisheye},
        {"circular fisheyes with -pl 0", fisheyes, {.lensTypeGiven = true}, tLens::regular},
        {"ordinary photographs", smallRow(), {}, tLens::regular},
    };
    for (const auto& [name, cameras, parameters, expected] : cases) {
        SceneProject scene(ProcessingStep::empty, cameras);
        if (cameras[0].fisheye)
            blackenOutside(scene.paths, 190);
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        prepareAlignment(parameters, scene.engine);
        EXPECT_EQ(scene.engine.lensType(), expected) << name;
    }
}

TEST(JobOptions, FramesWhoseVignettingDarkensTheCornersToBlackAreNoFisheyes)
{
    // Rows of frames whose light falls off to black beyond 88 % or 89 % of their half diagonals; they were taken for
    // circular fisheyes, their length set aside for one that the "circle" gave. Full-frame tags are the lens's and
    // hold, also where the light falls as the square root of that, ever more steeply up to its end, and keeps as much
    // at the "rim" as a darkened image circle does. A phone's 4.2 mm with 26 mm name its own lens, which keeps its
    // corners bright; the range around 26 mm kept the fit from the field of 16 mm of a wide lens clipped in front of
    // it.
    const struct {
        unsigned focalTenths;
        unsigned equivalent;
        Camera frame;
        double step;
    } cases[] = {
        {350, 35, {.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3}, 26},
        {350, 35, {.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5}, 26},
        {42, 26, {.width = 450, .height = 300, .hfov = 97, .vignetting = 1.25}, 45},
    };
    for (const auto& [focalTenths, equivalent, frame, step] : cases) {
        SceneProject scene(ProcessingStep::empty, row(frame, 8, step));
        PanoramaMultiRow& engine = scene.engine;
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        for (InputImage* image : engine.images)
            image->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", focalTenths, equivalent));
        prepareAlignment({}, engine);
        ASSERT_EQ(engine.lensType(), tLens::regular) << equivalent;
        engine.StitchMultirow({.quiet = true});
        ASSERT_EQ(engine.connectedImages.size(), 8U) << equivalent;
        EXPECT_NEAR(engine.connectedImages[0]->projection.orientation.fov, frame.hfov, 1) << equivalent;
    }
}

TEST(JobOptions, ADiscThatTheTagsTakeForTheLensFallOffIsTold)
{
    // Light that falls ever more steeply to black corners keeps as much at its "rim" as a darkened image circle does;
    // where the files name a 35 mm lens, at whose length the disc would span some 40 degrees, it is taken for where
    // that lens's light ends, a decision that a fisheye converter in front of the lens would make wrong, so the job
    // tells it. A clear circle of 190 degrees is a circle whatever the tags, cut by the longer edges or reaching past
    // every edge as a converter zoomed in leaves it; without tags there is nothing to doubt, nor with a fall-off of
    // the usual shape.
    const Camera fisheye{.width = 400, .height = 300, .hfov = 190, .fisheye = true};
    const Camera steep{.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5};
    const Camera vignetted{.width = 300, .height = 400, .hfov = 38, .vignetting = 1.3};
    const struct {
        const char* name;
        Camera camera;
        double circleRadius; ///< pixels; 0 where the frame is not blackened
        bool tagged;
        tLens expected;
        bool told;
    } cases[] = {
        {"light falling ever more steeply to black corners", steep, 0, true, tLens::regular, true},
        {"the same without tags", steep, 0, false, tLens::circularFisheye, false},
        {"converter's circle past every edge", fisheye, 225, true, tLens::circularFisheye, false},
        {"converter's circle cut by the longer edges", fisheye, 180, true, tLens::circularFisheye, false},
        {"usual fall-off", vignetted, 0, true, tLens::regular, false},
    };
    for (const auto& [name, camera, circleRadius, tagged, expected, told] : cases) {
        SceneProject scene(ProcessingStep::empty, row(camera, 2, camera.fisheye ? 90 : 26));
        if (circleRadius > 0)
            blackenOutside(scene.paths, circleRadius);
        PanoramaMultiRow& engine = scene.engine;
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        for (InputImage* image : engine.images)
            if (tagged)
                image->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 350, 35));
        EXPECT_EQ(prepareAlignment({}, engine) == CropDetection::CircleFinding::fallOffOfTheNamedLens, told) << name;
        EXPECT_EQ(engine.lensType(), expected) << name;
    }
}

TEST(JobOptions, AGivenFocalLengthJudgesTheDiscAsTheFilesLengthDoes)
{
    // A length given on the command line is what the frames were taken at. At 35 mm the disc that light falling ever
    // more steeply to black corners outlines spans some 40 degrees, less than any fisheye's circle: it is where the
    // lens's light ends, and the untagged frames were aligned as a fisheye's all the same. At the frames' own length
    // a circle of 190 degrees stays one.
    const Camera fisheye{.width = 400, .height = 300, .hfov = 190, .fisheye = true};
    const Camera steep{.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5};
    const struct {
        const char* name;
        Camera camera;
        double given;
        tLens expected;
    } cases[] = {
        {"steep fall-off given 35 mm", steep, 35, tLens::regular},
        {"circle of 190 degrees given its length", fisheye, fisheye.focalLength35(), tLens::circularFisheye},
    };
    for (const auto& [name, camera, given, expected] : cases) {
        SceneProject scene(ProcessingStep::empty, row(camera, 2, camera.fisheye ? 90 : 26));
        if (camera.fisheye)
            blackenOutside(scene.paths, 190);
        PanoramaMultiRow& engine = scene.engine;
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        const auto finding = prepareAlignment({.focal = given}, engine);
        EXPECT_EQ(engine.lensType(), expected) << name;
        EXPECT_EQ(finding == CropDetection::CircleFinding::fallOffOfTheNamedLens, expected == tLens::regular) << name;
    }
}

TEST(JobOptions, ACircularFisheyeKeepsTheShortFocalLengthThatBothItsTagsGive)
{
    // A circle of 210 degrees, 6.3 mm on a full-frame body, which writes 6 mm as its 35 mm equivalent, in whole
    // millimetres. A phone writes the same tags for its own lens, which is no fisheye; its 35 mm tag is then the real
    // length.
    const Camera circle{.width = 450, .height = 300, .hfov = 330, .fisheye = true};
    const double radius = toRadians(105) * circle.focalDistance();
    const unsigned tenths = unsigned(std::lround(10 * circle.focalLength35()));
    ASSERT_EQ(tenths, 63U);
    for (const bool fisheye : {true, false}) {
        SceneProject scene(ProcessingStep::empty, {fisheye ? circle : Camera{.width = 450, .height = 300}});
        if (fisheye)
            blackenOutside(scene.paths, radius);
        PanoramaMultiRow& engine = scene.engine;
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        engine.images[0]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", tenths, 6));
        prepareAlignment({}, engine);
        EXPECT_EQ(engine.lensType(), fisheye ? tLens::circularFisheye : tLens::regular);
        EXPECT_NEAR(engine.metadata.focalLength35mm, fisheye ? 6.3 : 0, 1e-9) << fisheye;
        if (!fisheye)
            continue;
        engine.StitchMultirow({.quiet = true});
        ASSERT_EQ(engine.connectedImages.size(), 1U);
        EXPECT_NEAR(engine.connectedImages[0]->projection.orientation.fov, circle.hfov, 3);
    }
}

TEST(JobOptions, ACircleThatItsTagsWouldWidenOrNarrowBeyondAnyFisheyeStartsFromTheCircle)
{
    // A circle of 210 degrees, 6.3 mm on a full-frame body. Cropped to its circle in an editor that kept the tags of
    // the whole frame, it can be tagged 4 mm, which would make the circle span 331 degrees; taken through a lens
    // clipped in front of a phone's, it keeps the tags of the phone's lens, 4.2 mm that are 26 mm on a full-frame
    // body, at which the circle would span 50 degrees. No fisheye's circle is that wide or that narrow, and the
    // circle's usual 190 degrees are nearer the truth. Lengths that make it 270 or 131 degrees are ones that a
    // fisheye can have and are believed.
    const Camera circle{.width = 450, .height = 300, .hfov = 330, .fisheye = true};
    const double radius = toRadians(105) * circle.focalDistance();
    const double fromCircle = CropDetection::usualCircleAngle / 210 * circle.hfov;
    const struct {
        unsigned focalTenths, equivalent;
        double expectedHfov;
    } cases[] = {
        {63, 6, circle.hfov},
        {40, 4, fromCircle},
        {42, 26, fromCircle},
        {49, 4, circle.hfov * 6.3 / 4.9},
        {100, 10, circle.hfov * 6.3 / 10},
    };
    for (const auto& [focalTenths, equivalent, expectedHfov] : cases) {
        SceneProject scene(ProcessingStep::empty, {circle});
        blackenOutside(scene.paths, radius);
        PanoramaMultiRow& engine = scene.engine;
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        engine.images[0]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", focalTenths, equivalent));
        prepareAlignment({}, engine);
        ASSERT_EQ(engine.lensType(), tLens::circularFisheye);
        engine.StitchMultirow({.quiet = true});
        ASSERT_EQ(engine.connectedImages.size(), 1U);
        // The circle is found to some pixels, which scale its field by some degrees.
        EXPECT_NEAR(engine.connectedImages[0]->projection.orientation.fov, expectedHfov, 10) << focalTenths;
    }
}

TEST(JobOptions, AFullFrameFisheyeKeepsItsTagsUnlessTheyWidenItsFrameBeyondAnyFisheye)
{
    // Frames of 15 mm equivalent that an equidistant fisheye fills: their diagonals see 165 degrees. A small camera
    // that writes 4.5 mm and 4 mm for them names about the same short length twice, as a full-frame body does for its
    // fisheye, but at 4.5 mm on a full-frame body their diagonals would see 550 degrees, more than any fisheye's
    // circle spans, and the ring came out piled up and on its side. Tags of 12 mm make a diagonal of 207 degrees,
    // which a fisheye can see, and a frame given alone keeps them. So does a frame that shows the circle of a 6.3 mm
    // fisheye, which its corners lie outside, though it is taken as a fisheye that fills its frame; such frames are
    // judged by their circle, which 4 mm would widen to 331 degrees.
    const Camera frame{.width = 450, .height = 300, .hfov = 137.5, .fisheye = true};
    ASSERT_NEAR(frame.focalLength35(), 15, 0.01);
    const Camera circle{.width = 450, .height = 300, .hfov = 330, .fisheye = true};
    const struct {
        std::vector<Camera> cameras;
        unsigned focalTenths, equivalent;
        double expectedHfov;
        double circleRadius = 0; ///< pixels; 0 where the picture fills the frame
    } cases[] = {
        {row(frame, 3, 120), 150, 15, frame.hfov},
        {row(frame, 3, 120), 45, 4, frame.hfov},
        {{frame}, 120, 12, frame.hfov * 15 / 12},
        {{circle}, 63, 6, circle.hfov, toRadians(105) * circle.focalDistance()},
        {row(circle, 3, 120), 40, 4, circle.hfov, toRadians(105) * circle.focalDistance()},
    };
    for (const auto& [cameras, focalTenths, equivalent, expectedHfov, circleRadius] : cases) {
        SceneProject scene(ProcessingStep::empty, cameras);
        if (circleRadius > 0)
            blackenOutside(scene.paths, circleRadius);
        PanoramaMultiRow& engine = scene.engine;
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        for (InputImage* image : engine.images)
            image->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", focalTenths, equivalent));
        prepareAlignment({.lensType = tLens::fullFrameFisheye, .lensTypeGiven = true}, engine);
        engine.StitchMultirow({.quiet = true});
        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << focalTenths;
        for (const InputImage* image : engine.connectedImages)
            EXPECT_NEAR(image->projection.orientation.fov, expectedHfov, 0.02 * expectedHfov) << focalTenths;
    }
}

TEST(JobOptions, AFirstFileThatNamesALengthWithoutItsSensorIsJudgedByItsPicturesAsAnyOther)
{
    // The first file names 4.2 mm and no 35 mm length, as a phone writes the length of its own lens where another is
    // clipped in front of it; the frames were all taken at the others' lengths. Read from that file alone, the camera
    // left the default in place of the preset, and the ratio that the points showed for the first frame scaled it for
    // every lens: the ring came out as a sliver of the sphere at seven times its length. Where the longer frames of a
    // zoom name no length, the first frame had too few tagged neighbours to be refiled, and they were laid down at
    // the scale of its tag. A first file of another camera is read as that camera's.
    const struct {
        const char* shooting;
        bool equivalents; ///< the other files give 35 mm lengths
        bool zoom;        ///< every other block of three at a longer setting, whose files name no length
        const char* firstModel;
        int describedImage;
    } shootings[] = {
        {"one length", true, false, "Test", 1},
        {"one length, no file giving a 35 mm length", false, false, "Test", 0},
        {"a zoom whose longer frames are untagged", true, true, "Test", 1},
        {"the first file of another camera", true, false, "Other", 0},
    };
    for (const auto& [shooting, equivalents, zoom, firstModel, describedImage] : shootings) {
        SCOPED_TRACE(shooting);
        std::vector<Camera> cameras = row({.width = 480, .height = 320, .hfov = 60, .distortion = 0.02}, 12, 30);
        for (size_t i = 0; zoom && i < cameras.size(); ++i)
            if (i / 3 % 2 == 1)
                cameras[i].hfov = 40, cameras[i].distortion = 0.01;
        SceneProject scene(ProcessingStep::imagesLoaded, cameras);
        PanoramaMultiRow& engine = scene.engine;
        for (size_t i = 0; i < cameras.size(); ++i) {
            const double focal = cameras[i].focalLength35();
            const bool untagged = cameras[i].hfov != cameras[0].hfov;
            engine.images[int(i)]->metadata.exif =
                std::make_unique<ExifInfo>(i == 0     ? cameraTags("Test", firstModel, 42, 0)
                                           : untagged ? cameraTags("Test", "Test", 0, 0)
                                                      : cameraTags("Test", "Test", unsigned(std::lround(focal * 10)),
                                                                   equivalents ? unsigned(std::lround(focal)) : 0));
        }
        prepareAlignment({}, engine);
        EXPECT_EQ(engine.metadata.describedImage, describedImage);
        EXPECT_NEAR(engine.options.config.presetFocalLength,
                    describedImage > 0 ? cameras[0].focalLength35() : _CONFIG::defaultFocalLength, 0.5);
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), cameras.size());
        EXPECT_LT(alignmentError(engine, cameras), 0.4);
        for (int i = 0; i < engine.images.size(); ++i)
            EXPECT_NEAR(engine.images[i]->projection.orientation.fov / cameras[size_t(i)].hfov, 1, 0.01) << i;
        // The fit of these small frames finds its way from far off; that of larger photographs did not. Each lens
        // starts at its frames' length, or at the default where no file gives the sensor.
        std::vector<lensImageGroup> lenses;
        const double pixelsPerMM = engine.initImageGroups(lenses, /*refine=*/false);
        for (int i = 0; i < engine.images.size(); ++i) {
            const double start = lenses.at(size_t(engine.images[i]->stitchParams.alignGroup)).focalLength / pixelsPerMM;
            EXPECT_NEAR(start / (describedImage > 0 ? cameras[size_t(i)].focalLength35() : _CONFIG::defaultFocalLength),
                        1, 0.2)
                << i;
        }
    }
}

TEST(JobOptions, ALengthGivenBelongsToTheFirstFrameWhereTheCameraIsReadFromAnotherFile)
{
    // A zoom in blocks of three, at a wide and a long setting in turn. The files of the first block name only the
    // lens's own length, the others also the 35 mm one, so the camera is read from the fourth file. The length given
    // is that of the first frame; taken for the fourth file's, it started every lens at two thirds of its length.
    constexpr double cropFactor = 1.5;
    std::vector<Camera> cameras = row({.width = 480, .height = 320, .hfov = 60, .distortion = 0.02}, 12, 30);
    for (size_t i = 0; i < cameras.size(); ++i)
        if (i / 3 % 2 == 1)
            cameras[i].hfov = 40, cameras[i].distortion = 0.01;
    SceneProject scene(ProcessingStep::imagesLoaded, cameras);
    PanoramaMultiRow& engine = scene.engine;
    for (size_t i = 0; i < cameras.size(); ++i) {
        const double focal = cameras[i].focalLength35();
        engine.images[int(i)]->metadata.exif = std::make_unique<ExifInfo>(cameraTags(
            "Test", "Test", unsigned(std::lround(focal / cropFactor * 10)), i < 3 ? 0 : unsigned(std::lround(focal))));
    }
    prepareAlignment({.focal = cameras[0].focalLength35()}, engine);
    ASSERT_EQ(engine.metadata.describedImage, 3);

    std::vector<lensImageGroup> lenses;
    const double pixelsPerMM = engine.initImageGroups(lenses, /*refine=*/false);
    for (int i = 0; i < engine.images.size(); ++i) {
        const double start = lenses.at(size_t(engine.images[i]->stitchParams.alignGroup)).focalLength / pixelsPerMM;
        EXPECT_NEAR(start / cameras[size_t(i)].focalLength35(), 1, 0.05) << i;
    }
}

} // namespace
} // namespace vlx::test

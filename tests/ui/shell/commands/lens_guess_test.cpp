#include "registration/crop/crop_detection.h"
#include "support/camera_tags.h"
#include "support/modal.h"
#include "support/scene_project.h"
#include "ui/shell/commands/lens_guess.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

TEST(LensGuess, OnlyFramesWithAnImageCircleAndNoChosenLensAreTakenAsCircularFisheyes)
{
    const std::vector<Camera> fisheyes = row({.width = 400, .height = 300, .hfov = 190, .fisheye = true}, 2, 90);
    const struct {
        const char* name;
        std::vector<Camera> cameras;
        bool lensTypeChosen;
        tLens expected;
    } cases[] = {
        {"circular fisheyes", fisheyes, false, tLens::circularFisheye},
        {"circular fisheyes taken as regular by the user", fisheyes, true, tLens::regular},
        {"ordinary photographs", smallRow(), false, tLens::regular},
    };
    for (const auto& [name, cameras, lensTypeChosen, expected] : cases) {
        SceneProject scene(ProcessingStep::empty, cameras);
        if (cameras[0].fisheye)
            blackenOutside(scene.paths, 190);
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        scene.engine.options.config.focalLength = 50; // no 35 mm equivalent to tell a fisheye by
        scene.engine.status.lensTypeChosen = lensTypeChosen;
        guessFisheyeLens(scene.engine);
        EXPECT_EQ(scene.engine.lensType(), expected) << name;
    }
}

TEST(LensGuess, ADiscThatTheTagsTakeForTheLensFallOffIsAskedAbout)
{
    // Light that falls ever more steeply to black corners keeps as much at its "rim" as a darkened image circle does;
    // where the files name a 35 mm lens, at whose length the disc would span some 40 degrees, it is taken for where
    // that lens's light ends. A fisheye converter in front of the lens leaves the same disc, so the user is asked,
    // with the files named; whoever answers no, or nobody, keeps the lens of the files.
    const Camera steep{.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5};
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        SceneProject scene(ProcessingStep::empty, row(steep, 2, 26));
        PanoramaMultiRow& engine = scene.engine;
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        for (InputImage* image : engine.images)
            image->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 350, 35));
        QString asked;
        const NextModal<QMessageBox> question([&](QMessageBox& box) {
            asked = box.text();
            box.button(answer)->click();
        });
        guessFisheyeLens(engine);
        EXPECT_TRUE(asked.contains("0.png") && asked.contains("1.png")) << asked.toStdString();
        EXPECT_EQ(engine.lensType(), answer == QMessageBox::Yes ? tLens::circularFisheye : tLens::regular);
    }
}

/// 6.0 mm on a full-frame body, whose image circle spans 210 degrees.
const Camera circle{.width = 450, .height = 300, .hfov = 343.8, .fisheye = true};

/// Loads the image of `circle`, whose file names `focalTenths` and `equivalent` (mm), and identifies its camera as
/// the window does on loading, before it knows the lens.
void loadCircle(SceneProject& scene, unsigned focalTenths, unsigned equivalent)
{
    ASSERT_NEAR(circle.focalLength35(), 6, 0.01);
    blackenOutside(scene.paths, toRadians(105) * circle.focalDistance());
    advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
    scene.engine.images[0]->metadata.exif =
        std::make_unique<ExifInfo>(cameraTags("Test", "Test", focalTenths, equivalent));
    scene.engine.identifyCamera();
}

TEST(LensGuess, ACircleWhoseTagsNameTheSameShortLengthTwiceIsAlignedAtThatLength)
{
    // 6.0 mm on a full-frame body, which writes 6 mm as its 35 mm equivalent too; taken for a phone's mistake before
    // the circle showed a fisheye.
    SceneProject scene(ProcessingStep::empty, {circle});
    loadCircle(scene, 60, 6);
    PanoramaMultiRow& engine = scene.engine;
    ASSERT_EQ(engine.metadata.focalLength35mm, 0);

    guessFisheyeLens(engine);
    EXPECT_EQ(engine.lensType(), tLens::circularFisheye);
    EXPECT_EQ(engine.metadata.focalLength35mm, 6);
    EXPECT_EQ(engine.options.config.focalMode, FocalMode::estimated);
    EXPECT_EQ(engine.options.config.presetFocalLength, 6);
    engine.StitchMultirow({.quiet = true});
    ASSERT_EQ(engine.connectedImages.size(), 1U);
    EXPECT_NEAR(engine.connectedImages[0]->projection.orientation.fov, circle.hfov, 3);
}

TEST(LensGuess, ACircleThatItsTagsWouldWidenBeyondAnyFisheyeIsAlignedFromTheCircle)
{
    // Tagged 4 mm by an editor that kept the tags of the whole frame: at 4 mm the circle would span 315 degrees,
    // which no fisheye sees.
    SceneProject scene(ProcessingStep::empty, {circle});
    loadCircle(scene, 40, 4);
    PanoramaMultiRow& engine = scene.engine;

    guessFisheyeLens(engine);
    ASSERT_EQ(engine.options.config.focalMode, FocalMode::estimated);
    engine.StitchMultirow({.quiet = true});
    ASSERT_EQ(engine.connectedImages.size(), 1U);
    // The circle is found to some pixels, which scale its field by some degrees.
    EXPECT_NEAR(engine.connectedImages[0]->projection.orientation.fov,
                CropDetection::usualCircleAngle / 210 * circle.hfov, 10);
}

} // namespace
} // namespace vlx::test

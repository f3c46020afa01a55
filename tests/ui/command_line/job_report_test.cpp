#include "core/math/angle_units.h"
#include "core/text/locale_text.h"
#include "geometry/field_of_view.h"
#include "geometry/lens/image_distortion.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/image_angles.h"
#include "support/camera_tags.h"
#include "support/row_project.h"
#include "support/scene_project.h"
#include "ui/command_line/english_report.h"
#include "ui/command_line/job_arguments.h"
#include "ui/command_line/job_options.h"
#include "ui/command_line/job_report.h"
#include "ui/preview/thumbnail_renderer.h"
#include "ui/shell/command_steps.h"
#include "ui/shell/commands/stitch_questions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vlx::test {
namespace {

/// Expects the command line's line and the window's note after aligning to name the same `lenses`.
void expectLensesTold(const PanoramaMultiRow& panorama, const QString& lenses)
{
    EXPECT_EQ(focalLengthsLine(panorama).toStdString(),
              ("Warning: the images have unequal focal lengths, each aligned through a lens of its own: " + lenses)
                  .toStdString());
    EXPECT_EQ(lensesFoundText(panorama).split("\n\n").front().toStdString(),
              ("The images were taken at different focal lengths; each focal length was given a lens of its own in "
               "the alignment: " +
               lenses + ".")
                  .toStdString());
}

/// Expects the command line's line and the window's note after aligning to name the same files whose points
/// contradict their tags, as `named`.
void expectContradictionsTold(const PanoramaMultiRow& panorama, const std::string& named)
{
    EXPECT_EQ(refiledImagesLine(panorama).toStdString(),
              "Warning: the control points of these images contradict the focal length in their files, and each was "
              "aligned through the lens that the points show: " +
                  named);
    EXPECT_THAT(lensesFoundText(panorama).toStdString(),
                testing::HasSubstr("each was aligned through the lens that the points show: " + named + "."))
        << "the window tells it too";
}

/// A ring of `shots` in which every other shot is longer, as a zoom turned in and out between them, each file tagged
/// at the 35 mm length that `tag` gives its image, aligned as the command line aligns it.
std::unique_ptr<SceneProject> zoomRingAligned(int shots, const std::function<unsigned(int image)>& tag)
{
    std::vector<Camera> zoomInTurn;
    for (int i = 0; i < shots; ++i)
        zoomInTurn.push_back({.width = 360, .height = 240, .yaw = 360.0 * i / shots, .hfov = i % 2 == 0 ? 62.0 : 39.6});
    auto ring = std::make_unique<SceneProject>(ProcessingStep::imagesLoaded, zoomInTurn);
    for (int image = 0; image < shots; ++image)
        ring->engine.images[image]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", 10 * tag(image), tag(image)));
    ring->engine.StitchMultirow({.quiet = true});
    return ring;
}

/// A rig of `lenses` circular fisheyes evenly round the horizon, back to back where there are two, the second pitched
/// by `pitch` degrees, their circles cut to a radius of `circle` pixels, aligned as the command line aligns them with
/// a length of `focal` given (0 for none).
std::unique_ptr<SceneProject> fisheyeRigAligned(const Camera& fisheye, int lenses, double pitch, int circle,
                                                double focal)
{
    std::vector<Camera> cameras = row(fisheye, lenses, 360.0 / lenses);
    cameras[1].pitch = pitch;
    auto scene = std::make_unique<SceneProject>(ProcessingStep::empty, cameras);
    blackenOutside(scene->paths, circle);
    PanoramaMultiRow& engine = scene->engine;
    engine.options.config.mrBarrelMode = int(tLens::circularFisheye);
    advance(scene->project, scene->paths, ProcessingStep::imagesLoaded);
    prepareAlignment(cmdParameters{.focal = focal}, engine);
    engine.StitchMultirow({.redistributeControlPoints = engine.containsFisheyeImages(), .quiet = true});
    return scene;
}

TEST_F(JobReport, NamesThePlacedFilesByTheFocalLengthsOfTheirLenses)
{
    // The pictures alone show the zoom; the last shot overlaps none of the others.
    std::vector<Camera> zoomInTurn = {{.width = 450, .height = 300, .hfov = 62},
                                      {.width = 450, .height = 300, .yaw = 30, .hfov = 38},
                                      {.width = 450, .height = 300, .yaw = 60, .hfov = 62}};
    const SceneProject zoom(ProcessingStep::exposureCorrected,
                            {zoomInTurn[0], zoomInTurn[1], zoomInTurn[2], {.width = 450, .height = 300, .yaw = 200}});
    ASSERT_EQ(zoom.engine.connectedImages.size(), 3u);
    InputImages& images = zoom.engine.images;
    // Lenses without a bend, whose frames span the field of the length at their centre; one bends below.
    for (int i = 0; i < images.size(); ++i)
        if (images[i]->projection.lens)
            images[i]->projection.lens->reset();

    // The 35 mm equivalents that the files give, one by image; 0 for none.
    const struct {
        const char* tags;
        std::vector<unsigned> equivalents;
        QString lengths;
    } cases[] = {
        {"none",
         {0, 0, 0, 0},
         "30 mm (fitted; the files give none): photo0.png, photo2.png; "
         "53 mm (fitted; the files give none): photo1.png"},
        {"as fitted", {30, 53, 30, 30}, "30 mm: photo0.png, photo2.png; 53 mm: photo1.png"},
        {"other lengths",
         {28, 50, 28, 28},
         "30 mm (fitted; the files give 28 mm): photo0.png, photo2.png; "
         "53 mm (fitted; the files give 50 mm): photo1.png"},
        {"some",
         {30, 0, 0, 30},
         "30 mm (fitted; the files give none for photo2.png): photo0.png, photo2.png; "
         "53 mm (fitted; the files give none): photo1.png"},
        {"unequal, none as fitted",
         {28, 53, 33, 0},
         "30 mm (fitted; the files give 28 mm for photo0.png and 33 mm for photo2.png): photo0.png, photo2.png; "
         "53 mm: photo1.png"},
    };
    for (const auto& [tags, equivalents, lengths] : cases) {
        SCOPED_TRACE(tags);
        for (int i = 0; i < images.size(); ++i)
            images[i]->metadata.exif = std::make_unique<ExifInfo>(
                cameraTags("Test", "Test", 10 * equivalents[size_t(i)], equivalents[size_t(i)]));
        EXPECT_EQ(focalLengthsLine(zoom.engine).toStdString(),
                  ("Warning: the images have unequal focal lengths, each aligned through a lens of its own: " + lengths)
                      .toStdString());
    }

    // Where no file names a length, one that the user gave is the first lens's, held at the centre of its frames:
    // told as given where the alignment kept it, also through a bend that makes the field across the frames that of a
    // shorter lens, and with what was given where the points overruled it. The other lenses were fitted.
    for (int i = 0; i < images.size(); ++i)
        images[i]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 0, 0));
    _panoconfig& config = zoom.engine.options.config;
    const _panoconfig before = config;
    config.focalMode = FocalMode::estimated;
    config.useExif = false;
    const int thirdLens = std::exchange(images[2]->stitchParams.alignGroup, 0);
    ASSERT_EQ(images[0]->stitchParams.alignGroup, 0);
    for (const int i : {0, 2}) {
        images[i]->projection.lens = std::make_unique<VxRegistration::ImageDistortion>();
        images[i]->projection.lens->setLensTypeAndDistortion(0, 0, 0.03, 0, {}, {}, tLens::regular, 450, 300);
    }
    const QString centre = QString::number(std::lround(centreFocalLength(zoom.engine, 0)));
    for (const auto& [given, told] :
         {std::pair(centre.toDouble(), centre + " mm (given)"), {25.0, centre + " mm (fitted; 25 mm given)"}}) {
        config.presetFocalLength = given;
        const QString lenses = told + ": photo0.png, photo2.png; 53 mm (fitted; the files give none): photo1.png";
        SCOPED_TRACE("the window tells the given and the fitted lengths alike");
        expectLensesTold(zoom.engine, lenses);
    }
    EXPECT_NE(centre, "30") << "the bend leaves the field of 30 mm across the frames";
    // Where nothing was given either, the bent lens is told at its centre as well, the length that -pf would hold.
    config = before;
    EXPECT_EQ(focalLengthsLine(zoom.engine).toStdString(),
              ("Warning: the images have unequal focal lengths, each aligned through a lens of its own: " + centre +
               " mm (fitted; the files give none): photo0.png, photo2.png; 53 mm (fitted; the files give none): "
               "photo1.png")
                  .toStdString());
    // A lens of one frame that nothing names is told by its field, on the command line and in the window alike: the
    // overlaps of one frame hardly hold the bend, and told at its centre a lone detail shot seemed a longer lens.
    images[1]->projection.lens = std::make_unique<VxRegistration::ImageDistortion>();
    images[1]->projection.lens->setLensTypeAndDistortion(0, 0, 0.03, 0, {}, {}, tLens::regular, 450, 300);
    ASSERT_NE(std::lround(centreFocalLength(zoom.engine, 1)), 53);
    const QString fitted = centre + " mm (fitted; the files give none): photo0.png, photo2.png; 53 mm (fitted; the "
                                    "files give none): photo1.png";
    expectLensesTold(zoom.engine, fitted);
    images[1]->projection.lens.reset();
    for (const int i : {0, 2})
        images[i]->projection.lens->reset();
    images[2]->stitchParams.alignGroup = thirdLens;
    config = before;

    // Lenses that come out at one length are told as one, with the files that give another: the third image's lens
    // has the first one's field of view.
    images[2]->stitchParams.alignGroup = 2;
    for (const auto& [image, equivalent] : {std::pair(0, 30u), {1, 53u}, {2, 33u}})
        images[image]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", 10 * equivalent, equivalent));
    EXPECT_EQ(focalLengthsLine(zoom.engine).toStdString(),
              "Warning: the images have unequal focal lengths, each aligned through a lens of its own: 30 mm (fitted; "
              "the files give 33 mm for photo2.png): photo0.png, photo2.png; 53 mm: photo1.png");
    const double longer = images[1]->projection.orientation.fov;
    images[1]->projection.orientation.fov = images[0]->projection.orientation.fov;
    EXPECT_EQ(focalLengthsLine(zoom.engine).toStdString(),
              "Warning: the files give unequal focal lengths, but the alignment found the same one for all images: "
              "30 mm (fitted; the files give 33 mm for photo2.png and 53 mm for photo1.png): photo0.png, photo1.png, "
              "photo2.png");
    images[1]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 300, 30));
    images[2]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 300, 30));
    EXPECT_EQ(focalLengthsLine(zoom.engine), "");
    images[1]->projection.orientation.fov = longer;
    images[2]->stitchParams.alignGroup = images[0]->stitchParams.alignGroup;

    // A lens that bends is told at its length at the centre of the frame, which the files name and at which the
    // alignment holds a named length: the field across its frames is that of 53 mm, its centre that of 54 mm.
    for (const auto& [image, equivalent] : {std::pair(0, 30u), {1, 54u}, {2, 30u}})
        images[image]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", 10 * equivalent, equivalent));
    images[1]->projection.lens = std::make_unique<VxRegistration::ImageDistortion>();
    images[1]->projection.lens->setLensTypeAndDistortion(0, 0, 0.02, 0, {}, {}, tLens::regular, 450, 300);
    EXPECT_EQ(focalLengthsLine(zoom.engine).toStdString(),
              "Warning: the images have unequal focal lengths, each aligned through a lens of its own: 30 mm: "
              "photo0.png, photo2.png; 54 mm: photo1.png");
    images[1]->projection.lens->reset();

    // Scans of a flat original have no focal length to speak of, only the scale that each shows it at.
    zoom.engine.flatOriginal = true;
    const QString scales = focalLengthsLine(zoom.engine);
    EXPECT_TRUE(scales.startsWith("Warning: the images show one flat original at unequal scales, each aligned at a "
                                  "scale of its own: 100.0 %: photo0.png, photo2.png; 17"))
        << scales.toStdString();
    EXPECT_TRUE(scales.endsWith(" %: photo1.png")) << scales.toStdString();
    zoom.engine.flatOriginal = false;

    const SceneProject oneLength(ProcessingStep::exposureCorrected, smallRow());
    EXPECT_EQ(focalLengthsLine(oneLength.engine), "");
    // Where the only other lens is that of an image left out, the placed ones share one.
    zoomInTurn[1].hfov = 62;
    const SceneProject oneLensPlaced(ProcessingStep::imagesLoaded,
                                     {zoomInTurn[0], zoomInTurn[1], {.width = 450, .height = 300, .yaw = 200}});
    for (const auto& [image, equivalent] : {std::pair(0, 30u), {1, 30u}, {2, 80u}})
        oneLensPlaced.engine.images[image]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", 10 * equivalent, equivalent));
    oneLensPlaced.engine.StitchMultirow({.quiet = true});
    ASSERT_EQ(oneLensPlaced.engine.connectedImages.size(), 2u);
    EXPECT_EQ(oneLensPlaced.engine.images[2]->stitchParams.alignGroup, 1);
    EXPECT_EQ(focalLengthsLine(oneLensPlaced.engine), "");
}

TEST_F(JobReport, TellsLensesApartThatWholeMillimetresWouldTellAsOne)
{
    // Three lenses of a rig a few tenths of a millimetre apart, as their image circles show them, were told in whole
    // millimetres as two, "9 mm" for the first and the third. Where whole millimetres keep the lenses apart, or merge
    // only lenses a few thousandths apart, as the fit leaves the lenses of one setting, the line keeps them, unless
    // they misstate a short one by a fiftieth: a row at 21.5 mm was told at 22 mm.
    const SceneProject rig(ProcessingStep::exposureCorrected, {{.width = 450, .height = 300, .hfov = 62},
                                                               {.width = 450, .height = 300, .yaw = 30, .hfov = 62},
                                                               {.width = 450, .height = 300, .yaw = 60, .hfov = 62}});
    ASSERT_EQ(rig.engine.connectedImages.size(), 3u);
    InputImages& images = rig.engine.images;
    const _panoconfig& config = rig.engine.options.config;
    const struct {
        std::vector<double> lengths; ///< millimetres, of each image's lens
        unsigned named;              ///< the 35 mm equivalent that every file gives; 0 for none
        QString told;
    } cases[] = {
        {{8.6, 8.3, 8.7},
         0,
         "8.6 mm (fitted; the files give none): photo0.png; 8.3 mm (fitted; the files give none): photo1.png; "
         "8.7 mm (fitted; the files give none): photo2.png"},
        {{8.5, 8.3, 8.7},
         9,
         "8.5 mm (fitted; the files give 9.0 mm): photo0.png; 8.3 mm (fitted; the files give 9.0 mm): photo1.png; "
         "8.7 mm (fitted; the files give 9.0 mm): photo2.png"},
        {{28, 27.9, 30.4}, 28, "28 mm: photo0.png, photo1.png; 30 mm (fitted; the files give 28 mm): photo2.png"},
        {{21.5, 30.4, 21.5},
         0,
         "21.5 mm (fitted; the files give none): photo0.png, photo2.png; 30.4 mm (fitted; the files "
         "give none): photo1.png"},
        {{21.5, 30.4, 50},
         30,
         "21.5 mm (fitted; the files give 30.0 mm): photo0.png; 30.4 mm (fitted; the files give 30.0 mm): photo1.png; "
         "50.0 mm (fitted; the files give 30.0 mm): photo2.png"},
        {{23.4, 30.4, 50},
         30,
         "23 mm (fitted; the files give 30 mm): photo0.png; 30 mm: photo1.png; 50 mm (fitted; the files give 30 mm): "
         "photo2.png"},
    };
    for (const auto& [lengths, named, told] : cases) {
        SCOPED_TRACE(told.toStdString());
        for (int i = 0; i < images.size(); ++i) {
            images[i]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 10 * named, named));
            images[i]->projection.lens.reset();
            images[i]->stitchParams.alignGroup = lengths[size_t(i)] == lengths.front() ? 0 : i;
            const PanoImage& size = *images.fullsize(i);
            images[i]->projection.orientation.fov = tMath::hfovFromFocalLength(
                lengths[size_t(i)], config.filmWidth, config.filmHeight, size.width(), size.height(), tLens::regular);
        }
        SCOPED_TRACE("the window tells the lenses alike");
        expectLensesTold(rig.engine, told);
    }
}

TEST_F(JobReport, NamesTheFilesOfOneLensWhoseFocalLengthTheAlignmentDidNotKeep)
{
    const Camera frame{.width = 450, .height = 300, .hfov = 62}; // 30 mm
    std::vector<Camera> row(3, frame);
    for (size_t i = 0; i < row.size(); ++i)
        row[i].yaw = 30.0 * double(i);
    const SceneProject shots(ProcessingStep::exposureCorrected, row);
    InputImages& images = shots.engine.images;
    // The 35 mm equivalents that the files give, one by image; 0 for none.
    const struct {
        std::vector<unsigned> equivalents;
        QString line;
    } cases[] = {
        {{33, 33, 33},
         "Warning: the focal length that the files give, 33 mm, does not fit the overlaps of the images; they were "
         "aligned at 30 mm: photo0.png, photo1.png, photo2.png"},
        {{30, 30, 30}, ""},
        {{33, 33, 0}, ""}, // nothing to tell of a file without a length
        {{0, 0, 0}, ""},
    };
    for (const auto& [equivalents, line] : cases) {
        SCOPED_TRACE(line.toStdString());
        for (int i = 0; i < images.size(); ++i)
            images[i]->metadata.exif = std::make_unique<ExifInfo>(
                cameraTags("Test", "Test", 10 * equivalents[size_t(i)], equivalents[size_t(i)]));
        EXPECT_EQ(focalLengthsLine(shots.engine).toStdString(), line.toStdString());
        EXPECT_EQ(focalLengthsLine(shots.engine, /*tellOverruledLength=*/false), "")
            << "overlaps folded onto copies tell no length";
    }
    // A frame whose file the points contradict gives another length, which the line of the refiled images tells: the
    // line names only the files that give the length it tells, in the window too.
    shots.engine.refiledImages = {{.image = 2, .named = 200, .seen = 300, .ofOthers = true}};
    for (int i = 0; i < images.size(); ++i)
        images[i]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", i == 2 ? 200 : 330, i == 2 ? 20 : 33));
    EXPECT_EQ(focalLengthsLine(shots.engine).toStdString(),
              "Warning: the focal length that the files give, 33 mm, does not fit the overlaps of the images; they "
              "were aligned at 30 mm: photo0.png, photo1.png");
    EXPECT_THAT(lensesFoundText(shots.engine).toStdString(),
                testing::HasSubstr("they were aligned at 30 mm (photo0.png, photo1.png)."));
    shots.engine.refiledImages.clear();
    // Frames that the alignment took for cut alike from larger ones are told why their files' length was set aside;
    // a cut narrows the view, so where the overlaps put the lens wider than the files, they tell a wrong tag instead.
    shots.engine.framesTakenForCut = true;
    const struct {
        unsigned equivalent;
        QString line;
    } cutCases[] = {
        {21,
         "Warning: as their overlaps show, the images were taken for frames all cut alike from larger photographs; "
         "the focal length that the files give, 21 mm, is the whole frame's and was set aside; they were aligned at "
         "30 mm: photo0.png, photo1.png, photo2.png"},
        {33, "Warning: the focal length that the files give, 33 mm, does not fit the overlaps of the images; they were "
             "aligned at 30 mm: photo0.png, photo1.png, photo2.png"},
    };
    for (const auto& [equivalent, line] : cutCases) {
        SCOPED_TRACE(line.toStdString());
        for (int i = 0; i < images.size(); ++i)
            images[i]->metadata.exif =
                std::make_unique<ExifInfo>(cameraTags("Test", "Test", 10 * equivalent, equivalent));
        EXPECT_EQ(focalLengthsLine(shots.engine).toStdString(), line.toStdString());
    }
    shots.engine.framesTakenForCut = false;
    // A real length without a 35 mm equivalent, as of a smaller sensor that the camera database does not know, says
    // nothing of the aligned one.
    for (int i = 0; i < images.size(); ++i)
        images[i]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 180, 0));
    EXPECT_EQ(focalLengthsLine(shots.engine), "");
    // A length that the user gives stands in for the files', whatever they give; one that the frames belie past the
    // range about it is told by givenFocalLengthBeliedLine() instead.
    _panoconfig& config = shots.engine.options.config;
    config.focalMode = FocalMode::estimated;
    config.useExif = false;
    config.focalTolerance = 30;
    for (const auto& [given, line] :
         {std::pair<double, QString>{33, "Warning: the focal length given, 33 mm, does not fit "
                                         "the overlaps of the images; they were aligned at 30 "
                                         "mm: photo0.png, photo1.png, photo2.png"},
          {30, ""},
          {20, ""}}) {
        SCOPED_TRACE(given);
        config.presetFocalLength = given;
        EXPECT_EQ(focalLengthsLine(shots.engine).toStdString(), line.toStdString());
        EXPECT_EQ(givenFocalLengthBeliedLine(shots.engine, given).isEmpty(), given != 20);
    }
}

TEST_F(JobReport, NamesOnlyTheFilesOfTheLensThatTheFramesBelieTheGivenFocalLengthOf)
{
    // Untagged frames of a zoom at two settings, the third image with a lens of its own at the first one's length: a
    // length given stands for the first lens only, and the frames at the other setting were found from it. All the
    // placed files were named as not fitting it.
    std::vector<Camera> zoomInTurn = {{.width = 450, .height = 300, .hfov = 62},
                                      {.width = 450, .height = 300, .yaw = 30, .hfov = 38},
                                      {.width = 450, .height = 300, .yaw = 60, .hfov = 62}};
    const SceneProject zoom(ProcessingStep::exposureCorrected, zoomInTurn);
    InputImages& images = zoom.engine.images;
    ASSERT_EQ(zoom.engine.connectedImages.size(), 3u);
    ASSERT_EQ(images[0]->stitchParams.alignGroup, 0);
    ASSERT_NE(images[1]->stitchParams.alignGroup, 0);
    images[2]->stitchParams.alignGroup = images.size();
    for (int i = 0; i < images.size(); ++i) {
        images[i]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 0, 0));
        if (images[i]->projection.lens)
            images[i]->projection.lens->reset();
    }
    _panoconfig& config = zoom.engine.options.config;
    config.focalMode = FocalMode::estimated;
    config.useExif = false;
    config.focalTolerance = 30;
    config.presetFocalLength = 20;
    config.focalLength = centreFocalLength(zoom.engine, 0);
    const QString found = QString::number(std::lround(config.focalLength));
    EXPECT_EQ(givenFocalLengthBeliedLine(zoom.engine, 20).toStdString(),
              ("Warning: the images do not fit the focal length given, 20 mm: their control points show " + found +
               " mm, at which they were aligned: photo0.png, photo2.png")
                  .toStdString());
    EXPECT_TRUE(lensesFoundText(zoom.engine)
                    .contains("The images do not fit the focal length given, 20 mm: their control points show " +
                              found + " mm, at which they were aligned (photo0.png, photo2.png)."))
        << "the window names them alike: " << lensesFoundText(zoom.engine).toStdString();
    // A length given in place of those that the files name replaces them all.
    for (int i = 0; i < images.size(); ++i)
        images[i]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 300, 30));
    EXPECT_TRUE(givenFocalLengthBeliedLine(zoom.engine, 20).endsWith(": photo0.png, photo1.png, photo2.png"))
        << givenFocalLengthBeliedLine(zoom.engine, 20).toStdString();
    // Files of a zoom that name both settings keep a lens for each: the frames at the other one were not aligned at
    // the length found.
    images[1]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 500, 50));
    EXPECT_TRUE(givenFocalLengthBeliedLine(zoom.engine, 20).endsWith(": photo0.png, photo2.png"))
        << givenFocalLengthBeliedLine(zoom.engine, 20).toStdString();
    EXPECT_TRUE(lensesFoundText(zoom.engine).contains("(photo0.png, photo2.png)."))
        << lensesFoundText(zoom.engine).toStdString();
}

TEST_F(JobReport, NamesThePairsLeftOutAsMatchesOfLikePartsOfTheScene)
{
    const SceneProject scene(ProcessingStep::exposureCorrected, row({.width = 400, .height = 300, .hfov = 70}, 8, 45));
    PanoramaMultiRow& engine = scene.engine;
    EXPECT_EQ(repeatedSceneLeftOutLine(engine), "");
    EXPECT_EQ(pairsInDoubtText(engine), "");
    // Of a long list the first ten pairs, counted as pairs: "and 2 more" after a pair would read as two more images.
    std::vector<std::pair<int, int>> manyPairs;
    for (int a = 0; a < 4; ++a)
        for (int b = 4; b < 7; ++b)
            manyPairs.emplace_back(a, b);
    const struct {
        std::vector<std::pair<int, int>> pairs;
        std::string named;
    } cases[] = {
        {{{1, 3}, {0, 4}}, "photo1.png and photo3.png; photo0.png and photo4.png"},
        {{manyPairs.begin(), manyPairs.end() - 1},
         "photo0.png and photo4.png; photo0.png and photo5.png; photo0.png and photo6.png; photo1.png and photo4.png; "
         "photo1.png and photo5.png; photo1.png and photo6.png; photo2.png and photo4.png; photo2.png and photo5.png; "
         "photo2.png and photo6.png; photo3.png and photo4.png; photo3.png and photo5.png"},
        {manyPairs,
         "photo0.png and photo4.png; photo0.png and photo5.png; photo0.png and photo6.png; photo1.png and photo4.png; "
         "photo1.png and photo5.png; photo1.png and photo6.png; photo2.png and photo4.png; photo2.png and photo5.png; "
         "photo2.png and photo6.png; photo3.png and photo4.png; and 2 more pairs"},
    };
    for (const auto& [pairs, named] : cases) {
        SCOPED_TRACE(pairs.size());
        engine.repeatedSceneLeftOut = pairs;
        EXPECT_EQ(repeatedSceneLeftOutLine(engine).toStdString(),
                  "Warning: by the order in which they were shot, the control points of these images match two like "
                  "parts of the scene in different places, as along a fence or a facade, not one place, and were left "
                  "out, so that only the others place them: " +
                      named);
        EXPECT_EQ(pairsInDoubtText(engine).toStdString(),
                  "By the order in which they were shot, the control points of these images match two like parts of "
                  "the scene in different places, as along a fence or a facade, not one place. They were therefore "
                  "left out, and only the others place these images: " +
                      named + ".")
            << "the window tells it too";
    }
    // A new matching finds the pairs again, to be judged anew.
    engine.FeatureAndImageMatching();
    EXPECT_EQ(repeatedSceneLeftOutLine(engine), "");
}

TEST_F(JobReport, NamesTheFilesWhoseDoubtedLinksStayWhereTheyMatchPoorly)
{
    // The order of capture doubted the links, as where they may join copies of a repeated part of the scene, and
    // nothing told the true ones. A right panorama, as a row whose steps merely stray, is not said to be folded; one
    // whose points miss is.
    const SceneProject scene(ProcessingStep::exposureCorrected, row({.width = 400, .height = 300, .hfov = 70}, 8, 45));
    PanoramaMultiRow& engine = scene.engine;
    engine.repeatedSceneUntold = {0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(repeatedSceneUntoldLine(engine), "");
    for (VxMatching::_ControlPointPair& point : engine.imageMatch.getMatchingPair(2, 3)->inliers)
        point.error = 40;
    engine.getLargestImgSet()->updateRmsErrors();
    ASSERT_TRUE(isPoorlyAligned(engine));
    EXPECT_EQ(repeatedSceneUntoldLine(engine).toStdString(),
              "Warning: by the order of capture, the control points of these images may join two like parts of the "
              "scene at different places, as along a fence or a facade, and nothing showed which join one place; the "
              "panorama may lie folded onto the copies, and the focal length it was aligned at then follows the "
              "copies: photo0.png, photo1.png, photo2.png, photo3.png, photo4.png, photo5.png, photo6.png, "
              "photo7.png");
    EXPECT_TRUE(poorAlignmentText(engine).endsWith(
        "By the order of capture, the control points of these images may join two like parts of the scene at "
        "different places, as along a fence or a facade, and nothing showed which join one place. The panorama may "
        "therefore lie folded onto the copies, and the focal length it was aligned at then follows the copies: "
        "photo0.png, photo1.png, photo2.png, photo3.png, photo4.png, photo5.png, photo6.png, photo7.png."))
        << "the window tells it too: " << poorAlignmentText(engine).toStdString();
    // A new matching finds the links again, to be judged anew.
    engine.FeatureAndImageMatching();
    EXPECT_TRUE(engine.repeatedSceneUntold.empty());
}

TEST_F(JobReport, SaysThatViewsWhichMustOverlapShareNoPoints)
{
    // Photographs of unrelated scenes, the first two back to back: no point matches, whatever the lens.
    const struct {
        const char* name;
        Camera camera;
        tLens lens;
        double circle; ///< pixels; 0 for none
        QString reason;
        int count = 2;
        bool lengthGiven = false;
    } cases[] = {
        // With no length given, the circles are taken to span the usual angle, and the line says so; with their
        // length, the angle is the one that their circles span as the crop outlines them, a little inside the rim.
        {"circular fisheyes",
         {.width = 400, .height = 400, .hfov = 200, .fisheye = true},
         tLens::circularFisheye,
         190,
         "no two of them share control points, though circular fisheyes whose image circles span the usual 190 "
         "degrees, as theirs were taken to with no focal length given, must overlap: their overlaps may show too "
         "little texture, or be too narrow, to match"},
        {"circular fisheyes of a length given",
         {.width = 400, .height = 400, .hfov = 200, .fisheye = true},
         tLens::circularFisheye,
         190,
         "no two of them share control points, though views as wide as theirs (188 degrees all round) must overlap: "
         "their overlaps may show too little texture, or be too narrow, to match",
         2,
         /*lengthGiven=*/true},
        {"full-frame fisheyes",
         {.width = 450, .height = 300, .hfov = 200, .fisheye = true},
         tLens::fullFrameFisheye,
         0,
         "no two of them share control points, though any two of their views (200 degrees wide) add up to more than a "
         "full turn and overlap wherever they were shot round one ring: their overlaps may show too little texture, "
         "or be too narrow, to match"},
        {"ordinary photographs",
         {.width = 450, .height = 300, .hfov = 60},
         tLens::regular,
         0,
         "no two of them overlap"},
        // Together wider than a turn, but two of them need not overlap, and unrelated ones do not.
        {"seven ordinary photographs",
         {.width = 450, .height = 300, .hfov = 60},
         tLens::regular,
         0,
         "no two of them overlap",
         7},
    };
    for (const auto& [name, camera, lens, circle, reason, count, lengthGiven] : cases) {
        SCOPED_TRACE(name);
        Camera behind = camera;
        behind.yaw = 180;
        SceneProject scene(ProcessingStep::empty, {camera});
        for (int other = 1; other < count; ++other)
            scene.paths.push_back(
                writePhotographs(scene.folder, {behind}, Scene(6 + other), "other" + QString::number(other)).front());
        if (circle > 0)
            blackenOutside(scene.paths, circle);
        _panoconfig& config = scene.engine.options.config;
        config.mrBarrelMode = int(lens);
        if (circle == 0 || lengthGiven) {
            config.focalMode = FocalMode::fixed;
            // Along the diagonal, as the length of a frame that names none is read.
            config.presetFocalLength =
                lengthGiven ? camera.focalDistance() / std::hypot(camera.width, camera.height) * std::hypot(36.0, 24.0)
                            : camera.focalLength35();
        }
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        scene.engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(scene.engine.connectedImages.size(), 1u);
        EXPECT_EQ(nothingAlignedLine(scene.engine).toStdString(), ("Error aligning images: " + reason).toStdString());
    }
}

TEST_F(JobReport, FailsAnAlignmentWhoseFocalLengthNoOrdinaryLensHas)
{
    const SceneProject scene(ProcessingStep::exposureCorrected, row({.width = 400, .height = 300, .hfov = 40}, 6, 25));
    PanoramaMultiRow& engine = scene.engine;
    const auto alignedAt = [&](double hfov) {
        for (InputImage* image : engine.images)
            image->projection.orientation.fov = hfov;
        return collapsedFocalLengthLine(engine).toStdString();
    };
    EXPECT_EQ(alignedAt(40), "");
    EXPECT_EQ(alignedAt(150), "") << "a length of about 5 mm, as the widest ordinary lenses have";
    // Folded onto the copies of a fence, the fit let the frames grow to nearly half the sphere each.
    EXPECT_EQ(
        alignedAt(179.7),
        "Error aligning images: the overlaps gave a focal length of 0.045 mm, which no ordinary lens has, so that "
        "each image would cover nearly half the sphere and the panorama would be only a few pixels in size; "
        "where a part of the scene repeats, as a fence or a facade does, the images may match the copies "
        "instead of each other: photo0.png, photo1.png, photo2.png, photo3.png, photo4.png, photo5.png");

    // A panorama all the way round, given alone without a focal length, is laid on the sphere as itself.
    const SceneProject sphere(ProcessingStep::imagesLoaded, {{.width = 480, .height = 240}});
    sphere.engine.StitchMultirow({.quiet = true});
    ASSERT_EQ(sphere.engine.connectedImages.size(), 1U);
    EXPECT_EQ(collapsedFocalLengthLine(sphere.engine).toStdString(), "");
}

TEST_F(JobReport, TellsThatAFisheyeAlignmentFoundAnotherLengthThanOneGivenTooLong)
{
    // Circular fisheyes given a length too long, as the job ended as if it had succeeded, failed or warned of a bent
    // panorama. Given several times their length, the alignment laid each view as a patch of a few degrees on a black
    // panorama; given one and a half times or more, it stopped at the shortest length that it searched around the one
    // given, short of the circles' own, and back-to-back pairs came out torn. Their circles tell their length, as
    // where none is given: the job goes on at it and says that the length given does not fit. Where the length given
    // is about the lens's own, nothing is said.
    const Camera small{.width = 400, .height = 400, .hfov = 200, .fisheye = true};
    const Camera large{.width = 500, .height = 500, .hfov = 200, .fisheye = true};
    const struct {
        Camera fisheye;
        int lenses;
        double pitch; ///< of the second lens, in degrees
        int circle;   ///< radius, in pixels
        double given; ///< times the lens's own length, 0 for none
    } cases[] = {
        {small, 2, 0, 190, 0},     {small, 2, 0, 190, 1},     {small, 2, 0, 190, 5},
        {large, 2, 0.5, 235, 0},   {large, 2, 0.5, 235, 1},   {large, 2, 0.5, 235, 1.3},
        {large, 2, 0.5, 235, 1.5}, {large, 2, 0.5, 235, 1.6}, {large, 3, 0.5, 235, 1.5},
    };
    for (const auto& [fisheye, lenses, pitch, circle, times] : cases) {
        SCOPED_TRACE(fisheye.width);
        SCOPED_TRACE(lenses);
        SCOPED_TRACE(times);
        const double given = times * fisheye.focalLength35();
        const auto scene = fisheyeRigAligned(fisheye, lenses, pitch, circle, given);
        const PanoramaMultiRow& engine = scene->engine;
        EXPECT_EQ(narrowCircleLine(engine), "");
        EXPECT_EQ(circlesTooNarrowToMeetLine(engine), "");
        EXPECT_EQ(lengthHeldThroughCircleLine(engine, given), "");
        const std::string belied = givenFocalLengthBeliedLine(engine, given).toStdString();
        if (times <= 1) {
            EXPECT_EQ(belied, "");
            continue;
        }
        EXPECT_THAT(belied, testing::StartsWith("Warning: the images do not fit the focal length given, "));
        EXPECT_THAT(belied, testing::HasSubstr("their control points show"));
        const tImageDimension& size = engine.images[0]->fullImage->dimension();
        EXPECT_NEAR(engine.images[0]->projection.planeDistance(size) / fisheye.focalDistance(), 1, 0.03);
    }
}

TEST_F(JobReport, FailsAFisheyeAlignmentThatALengthGivenTooLongHeldWhereItsCirclesDoNotMeet)
{
    // Where the circles do not tell the length either, the fit is left where the range about the length given held
    // it: at the shortest length searched, at which back-to-back circles span too little to meet where their points
    // place them, and the picture is torn. A rig of three, whose neighbours overlap far inside their circles, may
    // stop there with the picture right, and keeps the warning. Each alignment here is found right and then set to
    // that end of the range, as the fit held it.
    const Camera fisheye{.width = 500, .height = 500, .hfov = 200, .fisheye = true};
    constexpr double times = 1.5;
    const struct {
        int lenses;
        double held; ///< the lens's length as the fit held it, in lengths of its own
        std::string narrow;
        bool apart;
    } cases[] = {{2, 1.05, "", true}, {3, 1.05, "", false}, {2, 5, "less than any fisheye's", false}};
    for (const auto& [lenses, held, why, apart] : cases) {
        SCOPED_TRACE(lenses);
        SCOPED_TRACE(held);
        const double given = times * fisheye.focalLength35();
        const auto scene = fisheyeRigAligned(fisheye, lenses, 0.5, 235, given);
        PanoramaMultiRow& engine = scene->engine;
        ASSERT_EQ(engine.connectedImages.size(), size_t(lenses));
        for (InputImage* image : engine.connectedImages)
            image->projection.orientation.fov = fisheye.hfov / held;
        _panoconfig& config = engine.options.config;
        config.focalLength = (1 - config.focalTolerance / 100.0) * given;

        const std::string tooNarrow = narrowCircleLine(engine).toStdString();
        if (!why.empty()) {
            EXPECT_THAT(tooNarrow, testing::StartsWith("Error aligning images: at the focal length of "));
            EXPECT_THAT(tooNarrow, testing::HasSubstr(why));
            EXPECT_THAT(tooNarrow, testing::EndsWith(": photo0.png, photo1.png"));
            continue;
        }
        EXPECT_EQ(tooNarrow, "");
        const std::string meet = circlesTooNarrowToMeetLine(engine).toStdString();
        const std::string heldLine = lengthHeldThroughCircleLine(engine, given).toStdString();
        if (!apart) {
            EXPECT_EQ(meet, "");
            EXPECT_EQ(heldLine, "");
            continue;
        }
        EXPECT_THAT(meet, testing::StartsWith("Error aligning images: at the focal length of "));
        EXPECT_THAT(meet, testing::HasSubstr("too little to meet where their control points place them"));
        EXPECT_THAT(meet, testing::EndsWith(": photo0.png, photo1.png"));
        EXPECT_THAT(heldLine,
                    testing::StartsWith("Error aligning images: the images do not fit the focal length given"));
        EXPECT_THAT(heldLine, testing::HasSubstr("without finding the length that their image circles show"));
        EXPECT_THAT(heldLine, testing::EndsWith(": photo0.png, photo1.png"));
    }
}

TEST_F(JobReport, NamesTheFilesWhoseControlPointsContradictTheirFocalLength)
{
    // A zoom row in which every other shot is longer; the second one's tag gives the short length.
    std::vector<Camera> zoomInTurn;
    for (int i = 0; i < 5; ++i)
        zoomInTurn.push_back({.width = 450, .height = 300, .yaw = 25.0 * i, .hfov = i % 2 == 0 ? 62.0 : 38.0});
    const SceneProject row(ProcessingStep::imagesLoaded, zoomInTurn);
    for (const auto& [image, equivalent] : {std::pair(0, 30u), {1, 30u}, {2, 30u}, {3, 53u}, {4, 30u}})
        row.engine.images[image]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", 10 * equivalent, equivalent));
    row.engine.StitchMultirow({.quiet = true});
    ASSERT_EQ(row.engine.connectedImages.size(), 5u);

    EXPECT_EQ(row.engine.images[1]->stitchParams.alignGroup, row.engine.images[3]->stitchParams.alignGroup);
    EXPECT_EQ(refiledImagesLine(row.engine).toStdString(),
              "Warning: the control points of these images contradict the focal length in their files, and each was "
              "aligned through the lens that the points show: photo1.png (the file gives 30 mm; aligned at 53 mm)");
    EXPECT_TRUE(lensesFoundText(row.engine)
                    .contains("The control points of these images contradict the focal length in their files, and "
                              "each was aligned through the lens that the points show: photo1.png (the file gives 30 "
                              "mm; aligned at 53 mm)."))
        << "the window tells it too: " << lensesFoundText(row.engine).toStdString();
    EXPECT_EQ(focalLengthsLine(row.engine).toStdString(),
              "Warning: the images have unequal focal lengths, each aligned through a lens of its own: 30 mm: "
              "photo0.png, photo2.png, photo4.png; 53 mm: photo1.png, photo3.png");

    // One lens whose third file gives a third more: the window names that file once, not also as a file whose length
    // differs from the others' while the alignment found one for all.
    std::vector<Camera> oneLens;
    for (int i = 0; i < 5; ++i)
        oneLens.push_back({.width = 450, .height = 300, .yaw = 25.0 * i, .hfov = 62.0});
    const SceneProject mistagged(ProcessingStep::imagesLoaded, oneLens);
    for (int image = 0; image < 5; ++image)
        mistagged.engine.images[image]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", image == 2 ? 400 : 300, image == 2 ? 40 : 30));
    mistagged.engine.StitchMultirow({.quiet = true});
    ASSERT_EQ(mistagged.engine.connectedImages.size(), 5u);
    EXPECT_EQ(refiledImagesLine(mistagged.engine).toStdString(),
              "Warning: the control points of these images contradict the focal length in their files, and each was "
              "aligned through the lens that the points show: photo2.png (the file gives 40 mm; aligned at 30 mm)");
    EXPECT_EQ(lensesFoundText(mistagged.engine).toStdString(),
              "The control points of these images contradict the focal length in their files, and each was aligned "
              "through the lens that the points show: photo2.png (the file gives 40 mm; aligned at 30 mm).");

    const SceneProject oneLength(ProcessingStep::exposureCorrected, smallRow());
    EXPECT_EQ(refiledImagesLine(oneLength.engine), "");
}

TEST_F(JobReport, NamesTheFilesWhoseControlPointsContradictTheirFocalLengthWithTheLengthsTheyShare)
{
    // A zoom ring in which every other shot is longer, every file tagged at the shorter length: the longer frames are
    // told together with both lengths once, a long list of them by its first ten.
    const struct {
        int shots;
        std::string named;
    } cases[] = {
        {12, "photo1.png, photo3.png, photo5.png, photo7.png, photo9.png, photo11.png (the files give 30 mm; aligned "
             "at 50 mm)"},
        {24, "photo1.png, photo3.png, photo5.png, photo7.png, photo9.png, photo11.png, photo13.png, photo15.png, "
             "photo17.png, photo19.png and 2 more (the files give 30 mm; aligned at 50 mm)"},
    };
    for (const auto& [shots, named] : cases) {
        SCOPED_TRACE(shots);
        const std::unique_ptr<SceneProject> scene = zoomRingAligned(shots, [](int) { return 30u; });
        const PanoramaMultiRow& ring = scene->engine;
        ASSERT_EQ(ring.connectedImages.size(), size_t(shots));

        expectContradictionsTold(ring, named);
    }
}

TEST_F(JobReport, NamesEveryFileWhoseControlPointsContradictItsFocalLengthAndCountsTheImagesOfTheGroupsLeftOut)
{
    // A zoom ring of 24 in which every other shot is longer, the shorter ones tagged right. Some of the longer frames
    // are refiled, the others keep a lens of their tag whose length the fit moves to where the refiled ones came out:
    // every one of them is told with both lengths, and none by a lens that its files are said to name.
    const auto tagTwoWays = [](int image) { return image % 2 == 0 || (image / 2) % 2 == 0 ? 30u : 40u; };
    const auto tagEachItsOwn = [](int image) { return image % 2 == 0 ? 30u : unsigned(31 + image / 2); };
    const struct {
        const char* tagging;
        std::function<unsigned(int image)> tag;
        std::string named;
    } cases[] = {
        {"the longer frames tagged at two shorter lengths", tagTwoWays,
         "photo1.png, photo5.png, photo9.png, photo13.png, photo17.png, photo21.png (the files give 30 mm; aligned at "
         "50 mm); photo3.png, photo7.png, photo11.png, photo15.png, photo19.png, photo23.png (the files give 40 mm; "
         "aligned at 50 mm)"},
        // Twelve lengths, each group with two of its own: the first three, the images of the groups left out counted
        // as images, after a group's lengths. Ten of them made a line of some 675 characters.
        {"each longer frame tagged at a length of its own", tagEachItsOwn,
         "photo1.png (the file gives 31 mm; aligned at 50 mm); photo3.png (the file gives 32 mm; aligned at 50 mm); "
         "photo5.png (the file gives 33 mm; aligned at 50 mm); and 9 more images"},
    };
    for (const auto& [tagging, tag, named] : cases) {
        SCOPED_TRACE(tagging);
        constexpr int shots = 24;
        const std::unique_ptr<SceneProject> scene = zoomRingAligned(shots, tag);
        const PanoramaMultiRow& ring = scene->engine;
        ASSERT_EQ(ring.connectedImages.size(), size_t(shots));
        ASSERT_LT(ring.refiledImages.size(), size_t(shots / 2)) << "some keep a lens of their tag";

        expectContradictionsTold(ring, named);
        EXPECT_THAT(focalLengthsLine(ring).toStdString(), testing::Not(testing::HasSubstr("give")));
    }
}

TEST_F(JobReport, TellsTheLengthsOfFramesWhoseFilesNameNoneAsFitted)
{
    // A zoom row in which only the shorter shots are tagged: the points file the others under the longer lens, which
    // no file contradicts. The window and the command line tell the lenses alike.
    std::vector<Camera> zoomInTurn;
    for (int i = 0; i < 5; ++i)
        zoomInTurn.push_back({.width = 450, .height = 300, .yaw = 25.0 * i, .hfov = i % 2 == 0 ? 62.0 : 38.0});
    const SceneProject row(ProcessingStep::imagesLoaded, zoomInTurn);
    for (int image = 0; image < 5; ++image) {
        const unsigned equivalent = image % 2 == 0 ? 30 : 0;
        row.engine.images[image]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", 10 * equivalent, equivalent));
    }
    row.engine.StitchMultirow({.quiet = true});
    ASSERT_EQ(row.engine.connectedImages.size(), 5u);
    ASSERT_TRUE(
        std::ranges::any_of(row.engine.refiledImages, [](const auto& refiling) { return refiling.image == 1; }));

    const std::string lenses = "30 mm: photo0.png, photo2.png, photo4.png; 53 mm (fitted; the files give none): "
                               "photo1.png, photo3.png";
    EXPECT_EQ(refiledImagesLine(row.engine), "");
    EXPECT_EQ(focalLengthsLine(row.engine).toStdString(),
              "Warning: the images have unequal focal lengths, each aligned through a lens of its own: " + lenses);
    EXPECT_EQ(lensesFoundText(row.engine).toStdString(),
              "The images were taken at different focal lengths; each focal length was given a lens of its own in the "
              "alignment: " +
                  lenses + ".");
}

TEST_F(JobReport, TellsALensByItsLargestFrameBesideACutOut)
{
    // A zoom row tagged right, whose first longer shot is a centre crop that kept its file's tags: it shows the
    // longer lens in the pixels of its whole frame, and the lens is told by a whole frame, not by the crop's field.
    std::vector<Camera> zoomInTurn;
    for (int i = 0; i < 5; ++i)
        zoomInTurn.push_back({.width = 450, .height = 300, .yaw = 25.0 * i, .hfov = i % 2 == 0 ? 62.0 : 38.0});
    Camera& crop = zoomInTurn[1];
    crop.width = 336, crop.height = 224;
    crop.hfov = toDegrees(2 * std::atan(std::tan(toRadians(19.0)) * 336 / 450));
    const SceneProject row(ProcessingStep::imagesLoaded, zoomInTurn);
    for (int image = 0; image < 5; ++image) {
        const unsigned equivalent = image % 2 == 0 ? 30 : 53;
        row.engine.images[image]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", 10 * equivalent, equivalent));
    }
    row.engine.StitchMultirow({.quiet = true});
    ASSERT_EQ(row.engine.connectedImages.size(), 5u);

    EXPECT_EQ(focalLengthsLine(row.engine).toStdString(),
              "Warning: the images have unequal focal lengths, each aligned through a lens of its own: 30 mm: "
              "photo0.png, photo2.png, photo4.png; 53 mm: photo1.png, photo3.png");
}

TEST_F(JobReport, NamesNoFileWhoseLengthTheAlignmentCameBackTo)
{
    // A ring of one lens whose files give it and a longer one in turn, as many one as the other: the points refile
    // some of either, and the fit brings all back to the true length.
    std::vector<Camera> oneLens;
    for (int i = 0; i < 10; ++i)
        oneLens.push_back({.width = 450, .height = 300, .yaw = 36.0 * i, .hfov = 65.5});
    const SceneProject ring(ProcessingStep::imagesLoaded, oneLens);
    for (int image = 0; image < 10; ++image)
        ring.engine.images[image]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", image % 2 ? 350 : 280, image % 2 ? 35 : 28));
    ring.engine.StitchMultirow({.quiet = true});
    ASSERT_EQ(ring.engine.connectedImages.size(), 10u);
    ASSERT_TRUE(
        std::ranges::any_of(ring.engine.refiledImages, [](const auto& refiling) { return refiling.named == 28; }));

    // The frames of the longer tag that kept a lens of it, whose fit came to the true length as well, are told with
    // those refiled: every file that gives 35 mm, in one line.
    EXPECT_EQ(refiledImagesLine(ring.engine).toStdString(),
              "Warning: the control points of these images contradict the focal length in their files, and each was "
              "aligned through the lens that the points show: photo1.png, photo3.png, photo5.png, photo7.png, "
              "photo9.png (the files give 35 mm; aligned at 28 mm)");
    EXPECT_EQ(focalLengthsLine(ring.engine), "");
}

TEST_F(JobReport, CountsAllTheImagesOfOneLensWhoseFilesGiveUnequalLengths)
{
    // A ring of one lens whose files give two lengths a millimetre apart in turn: the lens holds every image, and ten
    // names picked from them would read as if those ten were meant.
    std::vector<Camera> oneLens;
    for (int i = 0; i < 13; ++i)
        oneLens.push_back({.width = 400, .height = 300, .yaw = 360.0 * i / 13, .hfov = 54});
    const SceneProject ring(ProcessingStep::imagesLoaded, oneLens);
    for (int image = 0; image < 13; ++image)
        ring.engine.images[image]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", image % 2 ? 360 : 350, image % 2 ? 36 : 35));
    ring.engine.StitchMultirow({.quiet = true});
    ASSERT_EQ(ring.engine.connectedImages.size(), 13u);
    ASSERT_TRUE(ring.engine.refiledImages.empty());

    EXPECT_THAT(focalLengthsLine(ring.engine).toStdString(),
                testing::AllOf(testing::StartsWith("Warning: the files give unequal focal lengths, but the alignment "
                                                   "found the same one for all images: "),
                               // Inside the label, which the lens's files follow, a few of each length, parted
                               // so that a count does not run on into the next length.
                               testing::HasSubstr("(fitted; the files give 35 mm for photo0.png, photo2.png, "
                                                  "photo4.png and 4 more; 36 mm for photo1.png, photo3.png, "
                                                  "photo5.png and 3 more): all 13 images")));
    EXPECT_THAT(lensesFoundText(ring.engine).toStdString(),
                testing::AllOf(testing::HasSubstr("but the alignment found the same one for all images: "),
                               testing::EndsWith(" mm: all 13 images.")));
    // Files that give none are parted alike from a length whose files are counted.
    for (int image = 0; image < 13; image += 2)
        ring.engine.images[image]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 0, 0));
    EXPECT_THAT(focalLengthsLine(ring.engine).toStdString(),
                testing::HasSubstr("(fitted; the files give 36 mm for photo1.png, photo3.png, photo5.png and 3 more; "
                                   "none for photo0.png, photo2.png, photo4.png and 4 more): all 13 images"));
}

TEST_F(JobReport, SaysWhereTheWayUpIsAGuess)
{
    const Camera frame{.width = 400, .height = 300, .hfov = 50};
    std::vector<Camera> column;
    for (const double pitch : {-20, 0, 20})
        column.push_back({.width = frame.width, .height = frame.height, .pitch = pitch, .hfov = frame.hfov});
    const Camera onItsSide{.width = 400, .height = 300, .roll = 90, .hfov = 50};
    const struct {
        const char* name;
        std::vector<Camera> cameras;
        QString line;
    } cases[] = {
        {"row", smallRow(), ""},
        {"column", column,
         "Warning: which way is up is a guess: the images were taken for one column tilted up and down, not for a row "
         "shot with the camera on its side, and as they do not show how far it leans, it was centred on the horizon: "
         "photo0.png, photo1.png, photo2.png"},
        {"row all round with the camera on its side", row(onItsSide, 16, 22.5),
         "Warning: which way is up is a guess: the images were taken for a row shot with the camera on its side, not "
         "for a column tilted up and down, and laid along the horizon with up at each image's right side; if the "
         "camera was turned the other way, the panorama is upside down: all 16 images"},
    };
    for (const auto& [name, cameras, line] : cases) {
        SCOPED_TRACE(name);
        SceneProject scene(ProcessingStep::exposureCorrected, cameras);
        ASSERT_EQ(scene.engine.connectedImages.size(), cameras.size());
        EXPECT_EQ(horizonGuessLine(scene.engine), line);
        // The window tells the same guess of the same files.
        const QString told = horizonGuessText(scene.engine);
        EXPECT_EQ(told.isEmpty(), line.isEmpty()) << told.toStdString();
        if (!line.isEmpty()) {
            // "Warning: which way is up is a guess: how: files"
            EXPECT_TRUE(told.contains(": " + line.section(": ", 2, 2) + " (" + line.section(": ", 3) + ")."))
                << told.toStdString();
        }
    }
    EXPECT_EQ(horizonGuessText(SceneProject(ProcessingStep::exposureCorrected, column).engine).toStdString(),
              "Which way is up is a guess: the images were taken for one column tilted up and down, not for a row "
              "shot with the camera on its side, and as they do not show how far it leans, it was centred on the "
              "horizon (photo0.png, photo1.png, photo2.png). The panorama can be set upright under “Panorama › Edit "
              "› Straighten Horizon...”.");
    // Where the pictures showed a sky, the line says that its side was taken for up; where upright lines, that they
    // were taken to stand upright.
    const std::pair<HorizonGuess, std::string> bySky[] = {
        {HorizonGuess::laidOnItsSideSkyUp,
         "Warning: which way is up is a guess: the images were taken for a row shot with the camera on its side and "
         "laid with the side that they show clearly brighter up, as the sky is over the ground; if that side is not "
         "the sky, the panorama is upside down: photo0.png, photo1.png, photo2.png"},
        {HorizonGuess::turnedOverToSky,
         "Warning: which way is up is a guess: the images were taken as shot with the camera upside down and turned "
         "over, as they show below the horizon a side clearly brighter and bluer, as the sky is; if that "
         "side is not the sky, the panorama is upside down: photo0.png, photo1.png, photo2.png"},
        {HorizonGuess::columnLevelledByUprights,
         "Warning: which way is up is a guess: the images were taken for one column tilted up and down and tilted so "
         "that the upright lines in them meet at the zenith; if those lines do not stand upright, the horizon is "
         "tilted: photo0.png, photo1.png, photo2.png"},
        {HorizonGuess::keptUprightSkyBelow,
         "Warning: which way is up is a guess: the images were taken as shot with the camera upright, though they "
         "show below the horizon a plainer side that is clearly brighter, or bluer away from the horizon, as a grey "
         "sky or one at sunset is; if the camera was upside down, the panorama is upside down: photo0.png, "
         "photo1.png, photo2.png"},
        {HorizonGuess::keptUprightBrighterBelow,
         "Warning: which way is up is a guess: the images were taken as shot with the camera upright, though they "
         "show below the horizon a side clearly brighter than above it, which may be the sky; if the camera was "
         "upside down, the panorama is upside down: photo0.png, photo1.png, photo2.png"},
        {HorizonGuess::keptUprightBrighterBelowMayBeAColumn,
         "Warning: which way is up is a guess: the images were taken for a row shot with the camera upright, not for "
         "a column tilted up and down with the camera on its side, which levels them as well, though they show below "
         "the horizon a side clearly brighter than above it, which may be the sky; if the camera was on its side, the "
         "panorama lies on its side, and if it was upside down, the panorama is upside down: photo0.png, photo1.png, "
         "photo2.png"},
        {HorizonGuess::columnCentredByUprights,
         "Warning: which way is up is a guess: the images were taken for one column tilted up and down, not for a row "
         "shot with the camera on its side, and as their upright lines meet within a few degrees of where they do for "
         "a column tilted as far up as down, it was centred on the horizon; if it was not shot so, the horizon is "
         "tilted by those few degrees: photo0.png, photo1.png, photo2.png"},
        {HorizonGuess::crookedRowTakenLevel,
         "Warning: which way is up is a guess: the images were taken for a short row shot with the camera held level, "
         "its aim following a slope, which a camera held crooked explains as well, and they show no upright lines "
         "that tell which; if the camera was held crooked, the horizon is tilted: photo0.png, photo1.png, "
         "photo2.png"},
        {HorizonGuess::laidOnItsSideUprightsUp,
         "Warning: which way is up is a guess: the images were taken for a row shot with the camera on its side and "
         "laid with the side up on which their upright lines stand, as buildings rise above a camera held by hand, "
         "though the other side is clearly brighter; if those lines do not stand above the camera, the panorama is "
         "upside down: photo0.png, photo1.png, photo2.png"},
        {HorizonGuess::laidOnItsSideByUprights,
         "Warning: which way is up is a guess: the images were taken for a row shot with the camera on its side, as "
         "their upright lines tell, and laid with the side up on which those lines stand, as buildings rise above a "
         "camera held by hand; if those lines do not stand above the camera, the panorama is upside down: photo0.png, "
         "photo1.png, photo2.png"},
        {HorizonGuess::columnOnItsSideLinesUp,
         "Warning: which way is up is a guess: the images lay as a row shot upright but were taken for a column tilted "
         "up and down with the camera on its side, and laid with the end up that they show clearly bluer, on the side "
         "on which their upright lines stand, though the other end is clearly brighter, as pale sand is under a blue "
         "sky; if those lines do not stand above the camera, the panorama is upside down: photo0.png, photo1.png, "
         "photo2.png"},
        {HorizonGuess::laidOnItsSideBlueSkyUp,
         "Warning: which way is up is a guess: the images were taken for a row shot with the camera on its side and "
         "laid with the side up that they show far bluer and plainer, as a blue sky is over sunlit sand or snow, "
         "though the other side is the brighter; if that side is blue water or glass, the panorama is upside down: "
         "photo0.png, photo1.png, photo2.png"},
        {HorizonGuess::columnOnItsSidePlainEndUp,
         "Warning: which way is up is a guess: the images lay as a row shot upright but were taken for a column tilted "
         "up and down with the camera on its side, and laid with the end up that they show clearly plainer, as a grey "
         "sky over paving or snow, whichever end is the brighter; if that end is still water or a smooth floor, the "
         "panorama is upside down: photo0.png, photo1.png, photo2.png"},
        {HorizonGuess::columnOnItsSideSkylineUp,
         "Warning: which way is up is a guess: the images lay as a row shot upright but were taken for a column tilted "
         "up and down with the camera on its side, and laid with the end up at which rock, trees or buildings stand "
         "dark against a lighter ground, as against the sky, though the other end is the brighter, as fresh snow is; "
         "if that end is not the sky, the panorama is upside down: photo0.png, photo1.png, photo2.png"},
        {HorizonGuess::columnOnItsSideUprightsUp,
         "Warning: which way is up is a guess: the images lay as a row shot upright but were taken for a column tilted "
         "up and down with the camera on its side, and laid with the end up above which their upright lines stand, as "
         "walls, trunks and towers rise above the camera, though the other end looks more like a grey sky; if those "
         "lines do not stand above the camera, the panorama is upside down: photo0.png, photo1.png, photo2.png"},
        {HorizonGuess::rigTakenLevel,
         "Warning: which way is up is a guess: the images of fisheyes that see all round level alike however far their "
         "rig leant, and they were taken as held level, as their sky parts them only a little better tilted and no "
         "upright lines in them show a tilt; if the rig leant, the horizon is tilted: photo0.png, photo1.png, "
         "photo2.png"},
        {HorizonGuess::columnOnItsSideBlueSkyUp,
         "Warning: which way is up is a guess: the images lay as a row shot upright but were taken for a column tilted "
         "up and down with the camera on its side, and laid with the end up that they show far bluer and plainer, as "
         "a clear sky, though both ends are about as bright; if that end is blue water or glass, the panorama is "
         "upside down: photo0.png, photo1.png, photo2.png"},
        {HorizonGuess::columnLevelledBySky,
         "Warning: which way is up is a guess: the images were taken for one column tilted up and down and, as their "
         "upright lines do not show how far it leans, tilted so that the horizon lies where a plain blue sky meets the "
         "ground; if that is no sky or it meets hills, the horizon is tilted: photo0.png, photo1.png, photo2.png"},
        {HorizonGuess::polesLaidBySky,
         "Warning: which way is up is a guess: the images, looking at the zenith and the nadir, level alike either way "
         "up and were laid with the side up that they show clearly brighter and hardly busier, as the sky is over the "
         "ground; if that side is not the sky, the panorama is upside down: photo0.png, photo1.png, photo2.png"},
        {HorizonGuess::polesLaidByBlueSky,
         "Warning: which way is up is a guess: the images, looking at the zenith and the nadir, level alike either way "
         "up and were laid with the side up that they show far bluer and plainer, as a clear sky is over sunlit sand, "
         "though the other side is the brighter; if that side is blue water, the panorama is upside down: photo0.png, "
         "photo1.png, photo2.png"},
    };
    for (const auto& [guess, line] : bySky) {
        SceneProject bySkyScene(ProcessingStep::exposureCorrected);
        bySkyScene.engine.horizonGuess = guess;
        EXPECT_EQ(horizonGuessLine(bySkyScene.engine).toStdString(), line);
    }
}

TEST_F(JobReport, NamesAPlacedFrameThatLiesAQuarterTurnFromTheOthers)
{
    SceneProject scene(ProcessingStep::exposureCorrected);
    ASSERT_EQ(scene.engine.connectedImages.size(), 3u);
    EXPECT_EQ(turnedFramesLine(scene.engine), "");
    // As the alignment places a frame that was stored turned without its tag.
    scene.engine.connectedImages[1]->projection.orientation.roll += 90;
    EXPECT_EQ(turnedFramesLine(scene.engine).toStdString(),
              "Warning: these images lie a quarter turn from all the others, as a frame stored without an orientation "
              "tag or with a wrong one does; the panorama was levelled by the others: photo1.png");
}

TEST_F(JobReport, NamesOverlappingImagesThatOnlyTheWayRoundPlaces)
{
    const struct {
        const char* shooting;
        double hfov;
        std::pair<int, int> unlinked;
        QString line;
    } cases[] = {
        {"a ring left open",
         70,
         {0, 7},
         "Warning: these images overlap but share no control points, so that only the others place them and their "
         "seam may show a step: photo0.png and photo7.png"},
        {"a link missing where the next but one overlaps too", 110, {0, 1}, ""},
    };
    for (const auto& [shooting, hfov, unlinked, line] : cases) {
        SCOPED_TRACE(shooting);
        const SceneProject scene(ProcessingStep::exposureCorrected,
                                 row({.width = 400, .height = 300, .hfov = hfov}, 8, 45));
        PanoramaMultiRow& engine = scene.engine;
        EXPECT_EQ(seamsHeldByDetoursLine(engine), "");
        engine.imageMatch.deletePair(engine.imageMatch.getMatchingPair(unlinked.first, unlinked.second));
        EXPECT_EQ(seamsHeldByDetoursLine(engine), line);
        EXPECT_EQ(pairsInDoubtText(engine).toStdString(),
                  line.isEmpty() ? ""
                                 : "These images overlap but share no control points. Only the others place "
                                   "them, so their seam may show a step: photo0.png and photo7.png.")
            << "the window tells it too";
    }
}

TEST_F(JobReport, NamesTheImagesThatOnlyPairsAtOddsPlace)
{
    // A ring of eight that overlap only their neighbours; 0 and 7 close it.
    struct Case {
        const char* shooting;
        std::vector<std::pair<int, int>> outvoted, unlinked;
        std::string apart, atOdds;
        std::optional<std::pair<int, int>> nearAlone = std::nullopt; ///< placing, only on a near object
        std::vector<std::pair<int, int>> nearLeftOut = {};           ///< placing, the near object's points left out
    };
    const std::string onlyAtOdds = "Warning: only control points at odds with all the others, as on an object near "
                                   "the camera or one that moved between the shots, place these images beside the "
                                   "others, so that they may lie turned by as far as that object shifted: ";
    const std::string leftToOthers = "Warning: the control points of these overlapping images are at odds with all "
                                     "the others, as on an object near the camera or one that moved between the "
                                     "shots, so that only the others place them and their seam may show a step: ";
    const std::vector<Case> cases = {
        {"one overlap of a ring", {{5, 6}}, {}, "", "photo5.png and photo6.png"},
        {"both overlaps of one shot", {{5, 6}, {6, 7}}, {}, "photo6.png", ""},
        {"the only link of an open row", {{3, 4}}, {{0, 7}}, "photo4.png, photo5.png, photo6.png, photo7.png", ""},
        {"a shot and both ends of an open row",
         {{1, 2}, {2, 3}, {6, 7}},
         {{0, 7}},
         "photo0.png, photo1.png, photo2.png, photo7.png",
         ""},
        {"an open row's only link on a near object",
         {},
         {{0, 7}},
         "photo4.png, photo5.png, photo6.png, photo7.png",
         "",
         std::pair{3, 4}},
        // Between two shots that a board fills, what the pair keeps is another part of the board, not a far scene.
        {"two shots a near board fills", {{5, 6}, {0, 7}}, {}, "photo6.png, photo7.png", "", std::nullopt, {{6, 7}}},
    };
    for (const auto& [shooting, outvoted, unlinked, apart, atOdds, nearAlone, nearLeftOut] : cases) {
        SCOPED_TRACE(shooting);
        const SceneProject scene(ProcessingStep::exposureCorrected,
                                 row({.width = 400, .height = 300, .hfov = 70}, 8, 45));
        PanoramaMultiRow& engine = scene.engine;
        for (const auto& [a, b] : unlinked)
            engine.imageMatch.deletePair(engine.imageMatch.getMatchingPair(a, b));
        EXPECT_TRUE(imagesPlacedOnlyAtOdds(engine).empty());
        for (const auto& [a, b] : outvoted)
            engine.imageMatch.getMatchingPair(a, b)->standing = VxMatching::LinkStanding::outvoted;
        if (nearAlone)
            engine.imageMatch.getMatchingPair(nearAlone->first, nearAlone->second)->nearObjectAlone = true;
        for (const auto& [a, b] : nearLeftOut)
            engine.imageMatch.getMatchingPair(a, b)->nearObjectLeftOut = true;
        QStringList lines;
        if (!apart.empty())
            lines << QString::fromStdString(onlyAtOdds + apart);
        if (!atOdds.empty())
            lines << QString::fromStdString(leftToOthers + atOdds);
        EXPECT_EQ(pairsInDoubtLines(engine).join('\n').toStdString(), lines.join('\n').toStdString());
        if (!apart.empty()) {
            EXPECT_NE(pairsInDoubtText(engine).toStdString().find(
                          "place these images beside the others. They may therefore lie turned by as far as that "
                          "object shifted: " +
                          apart + "."),
                      std::string::npos)
                << "the window tells it too";
        }
        EXPECT_EQ(pairsInDoubtText(engine).toStdString().find("far scene"), std::string::npos);
    }
}

TEST_F(JobReport, NamesThePairsWhosePointsTheAlignmentCouldNotGoBy)
{
    const SceneProject scene(ProcessingStep::exposureCorrected, row({.width = 400, .height = 300, .hfov = 70}, 8, 45));
    PanoramaMultiRow& engine = scene.engine;
    EXPECT_TRUE(pairsInDoubtLines(engine).isEmpty());

    using VxMatching::LinkStanding;
    engine.imageMatch.getMatchingPair(2, 3)->standing = LinkStanding::undecided;
    engine.imageMatch.getMatchingPair(5, 6)->standing = LinkStanding::outvoted;
    engine.imageMatch.getMatchingPair(0, 7)->standing = LinkStanding::undecided;
    // A pair that kept only the far scene beside a near object is told as long as it places its images.
    engine.imageMatch.getMatchingPair(3, 4)->nearObjectLeftOut = true;
    engine.imageMatch.getMatchingPair(5, 6)->nearObjectLeftOut = true;
    // In the order of the links, which names the ring's closing pair first.
    EXPECT_EQ(pairsInDoubtLines(engine).join('\n').toStdString(),
              QStringList({"Warning: the control points of these overlapping images are at odds with all the others, "
                           "as on an object near the camera or one that moved between the shots, so that only the "
                           "others place them and their seam may show a step: photo5.png and photo6.png",
                           "Warning: these overlapping images share points on things at two distances, and the others "
                           "could not tell which of them is the far scene, so that their seam may show a step: "
                           "photo0.png and photo7.png; photo2.png and photo3.png",
                           "Warning: these overlapping images show an object near the camera whose control points the "
                           "alignment left out, so that only the far scene beside it places them and the object may "
                           "show a step at their seam: photo3.png and photo4.png"})
                  .join('\n')
                  .toStdString());
    EXPECT_NE(pairsInDoubtText(engine).toStdString().find(
                  "These overlapping images show an object near the camera whose control points the alignment left "
                  "out. Only the far scene beside it therefore places them, and the object may show a step at their "
                  "seam: photo3.png and photo4.png."),
              std::string::npos)
        << "the window tells it too";
}

TEST_F(JobReport, SaysThatTheImagesMatchPoorlyOnlyWherePairsThatPlaceThemMiss)
{
    // Shots two apart that see only a bus which moved on between them miss by how far it moved, and the others outvote
    // them; a right ring was said to match only poorly for them. A pair that places the images and misses as far is
    // still told, as is one whose two groups the others could not tell apart.
    using VxMatching::LinkStanding;
    for (const auto& [standing, told] :
         {std::pair{LinkStanding::outvoted, false}, std::pair{LinkStanding::undecided, true},
          std::pair{LinkStanding::placing, true}}) {
        SCOPED_TRACE(int(standing));
        const SceneProject scene(ProcessingStep::exposureCorrected,
                                 row({.width = 400, .height = 300, .hfov = 70}, 8, 45));
        PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(poorAlignmentLine(engine), "");
        VxMatching::MatchingImgPair& missing = *engine.imageMatch.getMatchingPair(2, 3);
        ASSERT_FALSE(missing.inliers.empty());
        for (VxMatching::_ControlPointPair& point : missing.inliers)
            point.error = 40;
        missing.standing = standing;
        // As the alignment outvotes a pair, which a project keeps.
        if (standing == LinkStanding::outvoted)
            for (VxMatching::_ControlPointPair& point : missing.inliers)
                point.weight = VxRegistration::outvotedWeight;
        engine.getLargestImgSet()->updateRmsErrors();
        EXPECT_EQ(poorAlignmentLine(engine).startsWith("Warning: the images in the panorama match only poorly"), told);
        EXPECT_EQ(isPoorlyAligned(engine), told) << "the window warns alike";
        EXPECT_EQ(ThumbnailRenderer::getHeadline_2(engine.getLargestImgSet()).endsWith("Bad"), told)
            << "the overview's header judges alike: "
            << ThumbnailRenderer::getHeadline_2(engine.getLargestImgSet()).toStdString();
    }
}

TEST_F(JobReport, NamesTheFilesThatTheAlignmentLaysToAndFro)
{
    const SceneProject scene(ProcessingStep::exposureCorrected, row({.width = 400, .height = 300, .hfov = 40}, 6, 25));
    PanoramaMultiRow& engine = scene.engine;
    for (int i = 0; i < engine.images.size(); ++i)
        engine.images[i]->dateIndex = i;
    EXPECT_EQ(foldedRowLine(engine), "") << "the row as it was shot";
    // Folded onto a fence whose parts repeat every two steps, each shot lies on the one two before it.
    for (int i = 0; i < engine.images.size(); ++i)
        engine.images[i]->projection.orientation.yaw = i % 2 * 25;
    EXPECT_EQ(foldedRowLine(engine),
              "Warning: the alignment lays images on top of each other that had another shot taken between them, as "
              "though the camera had swung to and fro; where a part of the scene repeats, as a fence or a facade "
              "does, the panorama may lie folded onto the copies: photo0.png, photo1.png, photo2.png, photo3.png, "
              "photo4.png, photo5.png");
}

TEST_F(JobReport, SaysHowToGiveTheLensOfFramesThatNoOrdinaryLensBringsIntoLine)
{
    // Frames that a fisheye of 200 degrees fills, round a ring, without tags and without a circle to show the lens:
    // through an ordinary lens no focal length brings them into line, and the panorama came out bent without a word.
    // Given as the fisheye they are, at its length, they match.
    const std::vector<Camera> fisheyes = row({.width = 400, .height = 300, .hfov = 200, .fisheye = true}, 4, 90);
    const QString names = "photo0.png, photo1.png, photo2.png, photo3.png";
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
        tLens lens;
        double givenLength;        ///< mm; 0 for none
        unsigned taggedEquivalent; ///< mm, in the files; 0 for none
        QString line;
    } cases[] = {
        {"full-frame fisheyes aligned through an ordinary lens", fisheyes, tLens::regular, 0, 0,
         "Warning: the images in the panorama match only poorly. No file names their focal length, and through an "
         "ordinary lens they cannot be brought into line; if they were shot through a fisheye, give that lens type "
         "(-pl 1, circular -pl 2), else the focal length (-pf): " +
             names},
        // Files that name a focal length are not said to name none.
        {"the same with files that name an ordinary lens", fisheyes, tLens::regular, 0, 24,
         "Warning: the images in the panorama match only poorly; possible causes are a wrongly determined focal "
         "length, very strong lens distortion or wrong image assignments: " +
             names},
        {"the same given as full-frame fisheyes", fisheyes, tLens::fullFrameFisheye, fisheyes[0].focalLength35(), 0,
         ""},
        {"ordinary photographs", smallRow(), tLens::regular, 0, 0, ""},
    };
    for (const auto& [shooting, cameras, lens, givenLength, taggedEquivalent, line] : cases) {
        SCOPED_TRACE(shooting);
        SceneProject scene(ProcessingStep::empty, cameras);
        _panoconfig& config = scene.engine.options.config;
        config.mrBarrelMode = int(lens);
        if (givenLength > 0) {
            config.focalMode = FocalMode::estimated;
            config.focalLength = config.presetFocalLength = givenLength;
            config.focalTolerance = 15;
        }
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        if (taggedEquivalent > 0)
            for (InputImage* image : scene.engine.images)
                image->metadata.exif =
                    std::make_unique<ExifInfo>(cameraTags("Test", "Test", 10 * taggedEquivalent, taggedEquivalent));
        scene.engine.StitchMultirow({.quiet = true});
        EXPECT_EQ(poorAlignmentLine(scene.engine), line);
        // The window says as much where it warns of the poor match, naming the same files.
        const bool toldInTheWindow =
            isPoorlyAligned(scene.engine) &&
            poorAlignmentText(scene.engine)
                .contains("No file names the focal length of the images, and through an ordinary lens they cannot be "
                          "brought into line (" +
                          imageFileNames(scene.engine, placedImages(scene.engine)) + ")");
        EXPECT_EQ(toldInTheWindow, line.contains("No file names"));
    }
}

TEST_F(JobReport, SaysThatImagesLeftOutThroughAFisheyeGuessedFromCirclesMayFitAnOrdinaryLens)
{
    // Light that falls ever more steeply to black at the corners outlines a disc that, with no focal length in the
    // files, is taken for a circular fisheye's image circle; rows of such ordinary frames aligned so lost half their
    // images, and the job named them without saying why. A clear circle at the length of the files fits that length,
    // and a circle whole within the frame or with a clear rim is no ordinary lens's: frames of it left out show too
    // little or another place.
    const Camera steep{.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5};
    const Camera fisheye{.width = 400, .height = 300, .hfov = 190, .fisheye = true};
    const QString advice = "Warning: no file names a focal length, and the images were taken for those of a circular "
                           "fisheye by the image circle that they show; an ordinary lens whose light falls to black at "
                           "the corners shows one too, and through an ordinary lens (-pl 0) these images left out may "
                           "be placed: photo2.png, photo3.png";
    const struct {
        const char* shooting;
        Camera camera;
        double circle; ///< radius in pixels of the black around the fisheye's frames
        cmdParameters given;
        unsigned focalTenths, equivalent; ///< of the tags, none where 0
        int placed;                       ///< the first images, as though the alignment had left out the others
        QString line;
    } cases[] = {
        {"a fall-off taken for a circle, half of the row left out", steep, 0, {}, 0, 0, 2, advice},
        {"the same with every image placed", steep, 0, {}, 0, 0, 4, ""},
        {"the same given as circular fisheyes",
         steep,
         0,
         {.lensType = tLens::circularFisheye, .lensTypeGiven = true},
         0,
         0,
         2,
         ""},
        {"the same with the focal length given", steep, 0, {.focal = 50}, 0, 0, 2, ""},
        // There the dark rim's own line speaks.
        {"the same with tags, taken for their lens's fall-off", steep, 0, {}, 350, 35, 2, ""},
        {"a fisheye's circle that fits the length of the files", fisheye, 140, {}, 80, 8, 2, ""},
        {"a fisheye's circle whole within the frame, without tags", fisheye, 140, {}, 0, 0, 2, ""},
        {"a fisheye's circle cut by the frame with a clear rim, without tags", fisheye, 180, {}, 0, 0, 2, ""},
    };
    for (const auto& [shooting, camera, circle, given, focalTenths, equivalent, placed, line] : cases) {
        SCOPED_TRACE(shooting);
        SceneProject scene(ProcessingStep::empty, row(camera, 4, camera.fisheye ? 90 : 26));
        if (circle > 0)
            blackenOutside(scene.paths, circle);
        PanoramaMultiRow& engine = scene.engine;
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        for (InputImage* image : engine.images)
            if (focalTenths > 0)
                image->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", focalTenths, equivalent));
        const CropDetection::CircleFinding finding = prepareAlignment(given, engine);
        const bool rimMayBeFallOff = CropDetection::showSteeplyFadingDisc(engine.images);
        engine.connectedImages.clear();
        for (int i = 0; i < placed; ++i)
            engine.connectedImages.push_back(engine.images[i]);
        EXPECT_EQ(circleLensLeftOutLine(engine, finding, rimMayBeFallOff).toStdString(), line.toStdString());
    }
}

TEST_F(JobReport, SaysWhereTheFramesPlainlyBelieTheFocalLengthGiven)
{
    // Untagged 38 mm frames whose light falls to black at the corners, given a fisheye's length: the circle then fits
    // a fisheye, the fit stopped at the end of the range searched about that length, and the row came out bent by
    // tens of degrees without a word. Aligned again from the circle with the length free, as a length that makes the
    // circle span less than any fisheye's is, they show their own; so they do given a length further off than that
    // range, where the refinement, which searches freely, finds it. Given as a full-frame fisheye, which shows no
    // circle to tell its length, the fit stops at the end of the range. Near the right length, or without one, there
    // is nothing to say.
    const Camera steep{.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5};
    const QString names = "photo0.png, photo1.png, photo2.png, photo3.png, photo4.png, photo5.png";
    const struct {
        double given;   ///< mm, 0 for none
        bool fullFrame; ///< given as a full-frame fisheye (-pl 1)
        QString line;
    } cases[] = {
        {12, false,
         "Warning: the images do not fit the focal length given, 12 mm: their control points show 39 mm, at which "
         "they were aligned: " +
             names},
        {12, true,
         "Warning: the images do not fit the focal length given, 12 mm: the alignment got only as far as 16 mm, the "
         "end of the range searched around it, and the panorama may be bent or doubled; give the right focal length "
         "with -pf, or leave it out: " +
             names},
        {25, false,
         "Warning: the images do not fit the focal length given, 25 mm: their control points show 38 mm, at which "
         "they were aligned: " +
             names},
        {35, false, ""},
        {0, false, ""},
    };
    for (const auto& [given, fullFrame, line] : cases) {
        SCOPED_TRACE(given);
        SCOPED_TRACE(fullFrame);
        SceneProject scene(ProcessingStep::empty, row(steep, 6, 26));
        PanoramaMultiRow& engine = scene.engine;
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        const cmdParameters parameters{.focal = given, .lensType = tLens::fullFrameFisheye, .lensTypeGiven = fullFrame};
        prepareAlignment(parameters, engine);
        engine.StitchMultirow({.redistributeControlPoints = engine.containsFisheyeImages(), .quiet = true});
        EXPECT_EQ(givenFocalLengthBeliedLine(engine, given).toStdString(), line.toStdString());
    }
}

} // namespace
} // namespace vlx::test

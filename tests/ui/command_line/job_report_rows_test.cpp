#include "core/math/angle_units.h"
#include "core/text/locale_text.h"
#include "geometry/lens/image_distortion.h"
#include "registration/image_angles.h"
#include "support/camera_tags.h"
#include "support/row_project.h"
#include "support/scene_project.h"
#include "ui/command_line/english_report.h"
#include "ui/command_line/job_arguments.h"
#include "ui/command_line/job_options.h"
#include "ui/command_line/job_report.h"
#include "ui/shell/command_steps.h"
#include "ui/shell/commands/stitch_questions.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vlx::test {
namespace {

TEST_F(JobReport, SaysWhereNeitherTheFilesNorTheLinksHoldTheFocalLength)
{
    // Overlaps of 7 degrees, a seventh of the frame.
    const Camera frame{.width = 600, .height = 450, .hfov = 50};
    const QString names = "photo0.png, photo1.png, photo2.png, photo3.png";
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
        unsigned equivalent; ///< the 35 mm focal length that the files give; 0 for none
        FocalMode mode;
        bool line;
    } cases[] = {
        {"a row without tags", row(frame, 4, 43), 0, FocalMode::automatic, true},
        {"a tagged row", row(frame, 4, 43), 39, FocalMode::automatic, false},
        {"a row whose length the user gives", row(frame, 4, 43), 0, FocalMode::estimated, false},
        {"a row of wider overlaps", row(frame, 4, 35), 0, FocalMode::automatic, false},
        {"a ring without tags", row(frame, 8, 45), 0, FocalMode::automatic, false},
    };
    for (const auto& [shooting, cameras, equivalent, mode, line] : cases) {
        SCOPED_TRACE(shooting);
        const SceneProject scene(ProcessingStep::exposureCorrected, cameras);
        PanoramaMultiRow& engine = scene.engine;
        for (InputImage* image : engine.images)
            image->metadata.exif =
                equivalent > 0 ? std::make_unique<ExifInfo>(cameraTags("Test", "Test", 10 * equivalent, equivalent))
                               : nullptr;
        engine.options.config.focalMode = mode;
        const QString found = unheldFocalLengthLine(engine);
        EXPECT_EQ(found.startsWith("Warning: no file gives the focal length of these images, and their thin "
                                   "overlaps, which close no loop, hardly tell it: they were aligned at ") &&
                      found.endsWith("; give the focal length with -pf: " + names),
                  line)
            << found.toStdString();
        EXPECT_EQ(lensesFoundText(engine).startsWith("No file gives the focal length of the images, and their thin "
                                                     "overlaps, which close no loop, hardly tell it. They were aligned "
                                                     "at the length that these suggest") &&
                      lensesFoundText(engine).contains("(" + names + ")"),
                  line)
            << "the window tells it too: " << lensesFoundText(engine).toStdString();
    }
}

TEST_F(JobReport, SaysWhereTheOverlapsOfAnOpenRowCouldNotTellTheFocalLength)
{
    // Untagged frames along an open row, each overlapping only its neighbours. Those of a long lens with a slight
    // bend show its length by a faint perspective alone: the alignment had taken it to twice the true one, the
    // panorama less than half as wide, without a word. It now comes out near the length, but the points tell it only
    // to about a percent, which puts the ends of a long row a degree or more off. A 50 degree lens's overlaps show
    // it well.
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
        bool line;
    } cases[] = {
        {"a long lens", row({.width = 640, .height = 480, .hfov = 23, .distortion = 0.02}, 10, 17), true},
        {"a 50 degree lens", row({.width = 640, .height = 480, .hfov = 50, .distortion = 0.02}, 6, 35), false},
    };
    for (const auto& [shooting, cameras, line] : cases) {
        SCOPED_TRACE(shooting);
        const SceneProject scene(ProcessingStep::exposureCorrected, cameras);
        PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.connectedImages.size(), cameras.size());
        // The middle frame lies as far round from the first as it was shot.
        const size_t middle = cameras.size() / 2;
        const auto axis = [&](size_t i) {
            const tvec3<double> seen = viewingDirection(engine.images[int(i)]->projection.orientation);
            return Direction{seen.x, seen.y, seen.z};
        };
        EXPECT_NEAR(angleBetween(axis(0), axis(middle)), cameras[middle].yaw - cameras[0].yaw, 1);

        QStringList names;
        for (size_t i = 0; i < cameras.size(); ++i)
            names << QString("photo%1.png").arg(i);
        const QString found = focalLengthNotFoundLine(engine);
        EXPECT_EQ(found.startsWith("Warning: the focal length of these images could not be found: no file gives it, "
                                   "and the overlaps along their open row tell it only to about ±") &&
                      found.endsWith("; give the focal length with -pf: " + names.join(", ")),
                  line)
            << found.toStdString();
    }
}

TEST_F(JobReport, SaysOfAnOpenRowWhoseLengthWasNotFoundOnlyWhatItsOverlapsShow)
{
    // A zoom turned between the shots of a row; how well the overlaps told the length is set by hand.
    const SceneProject zoom(ProcessingStep::exposureCorrected, {{.width = 450, .height = 300, .hfov = 62},
                                                                {.width = 450, .height = 300, .yaw = 30, .hfov = 38},
                                                                {.width = 450, .height = 300, .yaw = 60, .hfov = 62}});
    PanoramaMultiRow& engine = zoom.engine;
    ASSERT_EQ(engine.connectedImages.size(), 3u);
    const QString names = "photo0.png, photo1.png, photo2.png";
    // With files that give a length but no sensor size, the line says what they give and that the length to give is
    // a 35 mm one.
    const QString filed = "the files give 25 mm but not the size of the sensor, without which no field of view "
                          "follows from it";
    const struct {
        const char* told;
        VxRegistration::RowLengthDoubt doubt;
        QString line;
        QString lineOfFilesWithoutSensor;
    } cases[] = {
        {"loosely",
         {.spread = 0.012, .degrees = 2.1},
         "Warning: the focal length of these images could not be found: no file gives it, and the overlaps along "
         "their open row tell it only to about ±1.2 %; they were aligned at 30 mm and 52 mm, and the panorama may come "
         "out some 2° too narrow or too wide; give the focal length with -pf: " +
             names,
         "Warning: the focal length of these images could not be found: " + filed +
             ", and the overlaps along their open row tell it only to about ±1.2 %; they were aligned at 30 mm and 52 "
             "mm as a 35 mm equivalent, and the panorama may come out some 2° too narrow or too wide; give the focal "
             "length as a 35 mm equivalent with -pf: " +
             names},
        // Not the placeholder of a spread as large as the length, which put the width a span off where it was
        // several times that.
        {"not at all", VxRegistration::RowLengthDoubt::notToldAtAll(),
         "Warning: the focal length of these images could not be found: no file gives it, and the overlaps along "
         "their open row do not tell it at all; they were aligned at 30 mm and 52 mm, and the panorama may come out "
         "far too narrow or too wide, by how much they do not show; give the focal length with -pf: " +
             names,
         "Warning: the focal length of these images could not be found: " + filed +
             ", and the overlaps along their open row do not tell it at all; they were aligned at 30 mm and 52 mm as a "
             "35 mm equivalent, and the panorama may come out far too narrow or too wide, by how much they do not "
             "show; give the focal length as a 35 mm equivalent with -pf: " +
             names},
        // As through a very long lens, or scans of a page that bulges, which have no length.
        {"without a turn",
         [] {
             VxRegistration::RowLengthDoubt none = VxRegistration::RowLengthDoubt::notToldAtAll();
             none.turnSeen = false;
             return none;
         }(),
         "Warning: the overlaps of these images along their open row show no perspective of a camera turned between "
         "them, as scans of a flat original show none; if they are photographs, their focal length could not be "
         "found, as no file gives it, and the panorama may come out far too narrow or too wide; then give the focal "
         "length with -pf: " +
             names,
         "Warning: the overlaps of these images along their open row show no perspective of a camera turned between "
         "them, as scans of a flat original show none; if they are photographs, their focal length could not be "
         "found, as " +
             filed +
             ", and the panorama may come out far too narrow or too wide; then give the focal length as a 35 mm "
             "equivalent with -pf: " +
             names},
        {"well enough", {.spread = 0.003, .degrees = 0.5}, "", ""},
    };
    for (const auto& [told, doubt, line, lineOfFilesWithoutSensor] : cases) {
        SCOPED_TRACE(told);
        engine.rowLengthDoubt = doubt;
        for (InputImage* image : engine.images)
            image->metadata.exif.reset();
        EXPECT_EQ(focalLengthNotFoundLine(engine).toStdString(), line.toStdString());
        for (InputImage* image : engine.images)
            image->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 250, 0));
        EXPECT_EQ(focalLengthNotFoundLine(engine).toStdString(), lineOfFilesWithoutSensor.toStdString());
        // Scans of a flat original have no focal length to find.
        engine.flatOriginal = true;
        EXPECT_EQ(focalLengthNotFoundLine(engine), "");
        engine.flatOriginal = false;
    }

    // Through a bend that makes the field across the frames that of a shorter lens, the length is told at the centre,
    // where -pf holds the one given and where the line of unequal lengths tells it.
    engine.rowLengthDoubt = cases[0].doubt;
    for (InputImage* image : engine.images)
        image->metadata.exif.reset();
    for (const int i : {0, 2}) {
        engine.images[i]->projection.lens = std::make_unique<VxRegistration::ImageDistortion>();
        engine.images[i]->projection.lens->setLensTypeAndDistortion(0, 0, 0.06, 0, {}, {}, tLens::regular, 450, 300);
    }
    const QString centre = QString::number(std::lround(centreFocalLength(engine, 0)));
    ASSERT_NE(centre, "30");
    EXPECT_TRUE(focalLengthNotFoundLine(engine).contains("they were aligned at " + centre + " mm and 52 mm"))
        << focalLengthNotFoundLine(engine).toStdString();
}

TEST_F(JobReport, SaysOfAnOpenRowAtOrOffANamedLengthHowLittleItsOverlapsTellTheLength)
{
    // A row kept at the length that the files or -pf name, as one of a long lens is, whose overlaps tell it loosely
    // or not at all: its width rests on that length alone, right or wrong. Where the points put another length in
    // its place, which the line of the lengths tells, the width rests on how closely they tell that one.
    const SceneProject row(ProcessingStep::exposureCorrected, {{.width = 450, .height = 300, .hfov = 38},
                                                               {.width = 450, .height = 300, .yaw = 20, .hfov = 38},
                                                               {.width = 450, .height = 300, .yaw = 40, .hfov = 38}});
    PanoramaMultiRow& engine = row.engine;
    ASSERT_EQ(engine.connectedImages.size(), 3u);
    const QString names = "photo0.png, photo1.png, photo2.png";
    VxRegistration::RowLengthDoubt loosely{.spread = 0.04, .degrees = 2.5};
    VxRegistration::RowLengthDoubt notAtAll = VxRegistration::RowLengthDoubt::notToldAtAll();
    VxRegistration::RowLengthDoubt closely{.spread = 0.003, .degrees = 0.2};
    for (VxRegistration::RowLengthDoubt* doubt : {&loosely, &notAtAll, &closely})
        doubt->named = true;
    const auto overruled = [](VxRegistration::RowLengthDoubt doubt) {
        doubt.named = false;
        doubt.overruled = true;
        return doubt;
    };
    const struct {
        const char* told;
        VxRegistration::RowLengthDoubt doubt;
        QString line;
    } cases[] = {
        {"loosely", loosely,
         "Warning: these images were aligned at the focal length given for them, 53 mm, and their overlaps along "
         "their open row tell the focal length only to about ±4.0 %, so that they neither bear out nor correct the "
         "one given; where it is wrong, the panorama comes out too narrow or too wide; then give the right focal "
         "length with -pf: " +
             names},
        {"not at all", notAtAll,
         "Warning: these images were aligned at the focal length given for them, 53 mm, and their overlaps along "
         "their open row do not tell the focal length at all; where the one given is wrong, the panorama comes out "
         "too narrow or too wide without their showing it; then give the right focal length with -pf: " +
             names},
        {"closely", closely, ""},
        {"overruled, loosely", overruled(loosely),
         "Warning: the overlaps of these images along their open row tell the focal length at which they were "
         "aligned in place of the one named, 53 mm, only to about ±4.0 %, and the panorama may come out some 3° too "
         "narrow or too wide; give the right focal length with -pf: " +
             names},
        {"overruled, not at all", overruled(notAtAll),
         "Warning: the overlaps of these images along their open row do not tell at all the focal length at which "
         "they were aligned in place of the one named, 53 mm; the panorama may come out far too narrow or too wide, "
         "and by how much they do not show; give the right focal length with -pf: " +
             names},
        {"overruled, closely", overruled(closely), ""},
    };
    for (const auto& [told, doubt, line] : cases) {
        SCOPED_TRACE(told);
        engine.rowLengthDoubt = doubt;
        EXPECT_EQ(focalLengthNotFoundLine(engine).toStdString(), line.toStdString());
    }
}

TEST_F(JobReport, SaysNothingOfARowWidthForTheExposuresOfOneView)
{
    // Three exposures of one view, as on a tripod, against three frames of a row turned between them. The overlaps
    // show no turn and tell no length; only the row has a width that the length could put off.
    for (const double step : {0.0, 30.0}) {
        SCOPED_TRACE(step);
        std::vector<Camera> cameras;
        for (int i = 0; i < 3; ++i)
            cameras.push_back({.width = 450, .height = 300, .yaw = step * i, .hfov = 50, .exposure = i - 1.0});
        const SceneProject shots(ProcessingStep::exposureCorrected, cameras);
        PanoramaMultiRow& engine = shots.engine;
        ASSERT_EQ(engine.connectedImages.size(), 3u);
        engine.rowLengthDoubt = VxRegistration::RowLengthDoubt::notToldAtAll();
        engine.rowLengthDoubt.turnSeen = false;
        // Rendered without shake, the exposures fit one another as closely as scans; those of a hand on the release
        // do not, and are photographs.
        engine.flatOriginal = false;
        const bool row = step > 0;
        EXPECT_EQ(!focalLengthNotFoundLine(engine).isEmpty(), row);
        EXPECT_EQ(lensesFoundText(engine).contains("open row"), row) << lensesFoundText(engine).toStdString();
    }
}

TEST_F(JobReport, LeavesTheUnequalFocalLengthsOfARowUnsaidWhereTheProjectKeepsTheAnswerToStitchThemAsOne)
{
    // Frames at 28 and 45 mm in turn, as their files say.
    std::vector<Camera> cameras;
    for (int i = 0; i < 3; ++i)
        cameras.push_back({.width = 480,
                           .height = 320,
                           .yaw = 22.0 * i,
                           .hfov = 2 * toDegrees(std::atan(18.0 / (i % 2 == 0 ? 28 : 45)))});
    RowProject row(cameras);
    ASSERT_TRUE(row.load());
    for (int i = 0; i < row.engine.images.size(); ++i) {
        const unsigned length = i % 2 == 0 ? 28 : 45;
        row.engine.images[i]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", 10 * length, length));
    }
    EXPECT_EQ(unequalFocalLengthsLine(row.engine).toStdString(),
              "Warning: the images have unequal focal lengths (28 mm: photo0.png, photo2.png; 45 mm: photo1.png), but "
              "a single row aligns them through one lens; the panorama mode (-mm) gives each its own");
    // A file that names no length leaves the others to tell theirs; the frame goes with the first lens.
    std::unique_ptr<ExifInfo> tagged = std::exchange(row.engine.images[2]->metadata.exif, nullptr);
    EXPECT_EQ(unequalFocalLengthsLine(row.engine).toStdString(),
              "Warning: the images have unequal focal lengths (28 mm: photo0.png, photo2.png; 45 mm: photo1.png), but "
              "a single row aligns them through one lens; the panorama mode (-mm) gives each its own");
    row.engine.images[2]->metadata.exif = std::move(tagged);
    // The answer that the window saves with the project: the user chose the single row.
    row.config.focalLengthWarningDone = true;
    EXPECT_EQ(unequalFocalLengthsLine(row.engine), "");
    // A document asks nothing about focal lengths.
    row.config.focalLengthWarningDone = false;
    row.engine.setPanoType(tPanoramaType::document);
    EXPECT_EQ(unequalFocalLengthsLine(row.engine), "");
}

TEST_F(JobReport, ListsAFrameWithoutALengthUnderNoneOfTheLengthsOfAStitchedRow)
{
    // Frames at 28 and 45 mm in turn; the last, a 45 mm one, lost its tags. Once the row is stitched its work images
    // may have been turned or cropped, and only the files tell the lengths.
    std::vector<Camera> cameras;
    for (int i = 0; i < 4; ++i)
        cameras.push_back({.width = 480,
                           .height = 320,
                           .yaw = 18.0 * i,
                           .hfov = 2 * toDegrees(std::atan(18.0 / (i % 2 == 0 ? 28 : 45)))});
    RowProject row(cameras);
    ASSERT_TRUE(row.load());
    for (int i = 0; i < 3; ++i) {
        const unsigned length = i % 2 == 0 ? 28 : 45;
        row.engine.images[i]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", 10 * length, length));
    }
    row.engine.images[3]->metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 0, 0));
    row.engine.status.processingStep = ProcessingStep::aligned;
    EXPECT_EQ(unequalFocalLengthsLine(row.engine).toStdString(),
              "Warning: the images have unequal focal lengths (28 mm: photo0.png, photo2.png; 45 mm: photo1.png), but "
              "a single row aligns them through one lens; the panorama mode (-mm) gives each its own");
}

TEST_F(JobReport, NamesTheGapOfARingThatStopsShort)
{
    const Camera frame{.width = 400, .height = 300, .hfov = 50};
    std::vector<Camera> withZenith = row(frame, 8, 40);
    withZenith.push_back({.width = 400, .height = 300, .pitch = 90, .hfov = 90});
    std::vector<Camera> twoGaps = row(frame, 8, 40);
    twoGaps.erase(twoGaps.begin() + 3);
    std::vector<Camera> partialWithAHole = row(frame, 6, 40);
    partialWithAHole.erase(partialWithAHole.begin() + 2);
    // Fisheyes see past 90 degrees from their axes: 95 degrees either side at the horizon.
    const Camera fisheye{.width = 400, .height = 300, .hfov = 190};
    const auto turnedBy = [&](double yaw) {
        Camera turned = fisheye;
        turned.yaw = yaw;
        return std::vector<Camera>{fisheye, turned};
    };
    // A rig's lenses on their sides, 60 degrees apart: each sees past both poles, but only 75 degrees either side at
    // the horizon. All six close the round there; four leave 360 - 3 * 60 - 150 = 30 degrees open.
    const Camera onItsSide{.width = 300, .height = 400, .hfov = 150};
    std::vector<Camera> onTheirSides = row(onItsSide, 4, 60);
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
        QString line;
        tLens lens = tLens::regular;
    } cases[] = {
        {"a closed ring", row(frame, 8, 45), ""},
        {"a ring stopping short", row(frame, 8, 40),
         "Warning: the images go nearly all the way round but leave a gap of 30° between photo7.png and photo0.png "
         "that no image shows; if "
         "they were shot all the way round, the alignment could not close the ring"},
        {"a ring beside a shot of the zenith", withZenith,
         "Warning: the images go nearly all the way round but leave a gap of 30° between photo7.png and photo0.png "
         "that no image shows; if "
         "they were shot all the way round, the alignment could not close the ring"},
        {"a gap wider than the images beside it", row(frame, 7, 40), ""},
        {"three quarters of the round", row({.width = 400, .height = 300, .hfov = 70}, 5, 50), ""},
        {"two gaps", twoGaps,
         "Warning: the images go nearly all the way round but leave gaps that no image shows: 30° between photo2.png "
         "and photo3.png; 30° between photo6.png and photo0.png; if they were shot all the way round, frames are "
         "missing there or the alignment could not close the ring"},
        {"two gaps, one wider than the images beside it", partialWithAHole, ""},
        // The first ten, and the others counted as gaps: "and 2 more" after a gap would read as two more images.
        {"twelve gaps", row({.width = 400, .height = 300, .hfov = 16}, 12, 30),
         "Warning: the images go nearly all the way round but leave gaps that no image shows: 14° between photo1.png "
         "and photo2.png; 14° between photo2.png and photo3.png; 14° between photo3.png and photo4.png; 14° between "
         "photo4.png and photo5.png; 14° between photo5.png and photo6.png; 14° between photo6.png and photo7.png; "
         "14° between photo7.png and photo8.png; 14° between photo8.png and photo9.png; 14° between photo9.png and "
         "photo10.png; 14° between photo10.png and photo11.png; and 2 more gaps; if they were shot all the way "
         "round, frames are missing there or the alignment could not close the ring"},
        {"a gap wider than 100°",
         {{.width = 400, .height = 300, .hfov = 130}, {.width = 400, .height = 300, .yaw = 120, .hfov = 130}},
         "Warning: the images go nearly all the way round but leave a gap of 110° between photo1.png and photo0.png "
         "that no image shows; "
         "if they were shot all the way round, the alignment could not close the ring"},
        {"a gap of less than a degree", row({.width = 400, .height = 300, .hfov = 51.5}, 8, 44),
         "Warning: the images go nearly all the way round but leave a gap of 0.5° between photo7.png and photo0.png "
         "that no image shows; "
         "if they were shot all the way round, the alignment could not close the ring"},
        {"a fisheye alone", {{.width = 400, .height = 300, .hfov = 220}}, "", tLens::fullFrameFisheye},
        {"fisheyes back to back", turnedBy(182), "", tLens::fullFrameFisheye},
        {"a rig of fisheyes on their sides", row(onItsSide, 6, 60), "", tLens::fullFrameFisheye},
        {"four of the rig's fisheyes", onTheirSides,
         "Warning: the images go nearly all the way round but leave a gap of 30° between photo3.png and photo0.png "
         "that no image shows; if "
         "they were shot all the way round, the alignment could not close the ring",
         tLens::fullFrameFisheye},
        {"two of the rig's fisheyes, opposite",
         {onItsSide, {.width = 300, .height = 400, .yaw = 180, .hfov = 150}},
         "Warning: the images go nearly all the way round but leave gaps that no image shows: 30° between photo1.png "
         "and photo0.png; 30° between photo0.png and photo1.png; if they were shot all the way round, frames are "
         "missing there or the alignment could not close the ring",
         tLens::fullFrameFisheye},
        {"fisheyes a little more than back to back", turnedBy(200),
         "Warning: the images go nearly all the way round but leave a gap of 10.0° between photo0.png and photo1.png "
         "that no image shows; "
         "if they were shot all the way round, the alignment could not close the ring",
         tLens::fullFrameFisheye},
    };
    for (const auto& [shooting, cameras, line, lens] : cases) {
        SCOPED_TRACE(shooting);
        // Placed as shot, so that the gaps are the hand-worked ones.
        const SceneProject scene(ProcessingStep::imagesLoaded, cameras);
        PanoramaMultiRow& engine = scene.engine;
        engine.connectedImages.clear();
        for (size_t i = 0; i < cameras.size(); ++i) {
            InputImage* image = engine.images[int(i)];
            if (lens != tLens::regular)
                image->setLens(0, 0, 0, 0, {}, {}, lens, /*oldModel=*/false);
            image->projection.orientation = {.yaw = cameras[i].yaw, .pitch = cameras[i].pitch, .fov = cameras[i].hfov};
            engine.connectedImages.push_back(image);
        }
        EXPECT_EQ(ringGapLine(engine).toStdString(), line.toStdString());
        // The window tells the same gaps.
        EXPECT_EQ(ringGapsText(engine).isEmpty(), line.isEmpty());
        // With the decimal mark of the user's region, as the program's other numbers.
        const std::string usual = std::exchange(defaultLocaleMac, "de_DE");
        EXPECT_EQ(ringGapLine(engine).toStdString(),
                  QString(line).replace(".5°", ",5°").replace(".0°", ",0°").toStdString());
        defaultLocaleMac = usual;
    }
}

TEST_F(JobReport, TellsTheFocalLengthNamedByTheFilesWhereItLeavesARingAFewPercentShort)
{
    // Frames of 40 mm, 533.3 pixels from their plane; eight of them go round as far as the gap leaves.
    const Camera frame{.width = 480, .height = 320, .hfov = toDegrees(2 * std::atan(0.45))};
    const double named = 40;
    const QString plain = "Warning: the images go nearly all the way round but leave a gap of 7.2° between photo7.png "
                          "and photo0.png that no image shows; if they were shot all the way round, the alignment "
                          "could not close the ring";
    const struct {
        const char* shooting;
        double gap;                ///< degrees
        std::optional<double> tag; ///< the 35 mm length that the files name; none names one
        double fitted;             ///< the length at which the images were aligned, as a share of the tag
        QString line;
        int afterGap = 0; ///< the image that begins where the gap ends
    } cases[] = {
        {"kept as named, 2 % of the round open", 7.2, named, 1,
         plain + ": it kept the focal length that the files give, 40 mm, and one 2.0 % too long leaves such a gap; "
                 "give the right one with -pf or take one more frame there"},
        {"as fitted with the bend", 7.2, named, 0.995,
         plain + ": it kept the focal length that the files give, 40 mm, and one 2.0 % too long leaves such a gap; "
                 "give the right one with -pf or take one more frame there"},
        {"named by no file", 7.2, std::nullopt, 1, plain},
        {"moved by the fit, so told by the links", 7.2, named, 0.95, plain},
        // A tag is rounded to well within a percent; the frames leave such a gap.
        {"half a degree open", 0.5, named, 1,
         "Warning: the images go nearly all the way round but leave a gap of 0.5° between photo7.png and photo0.png "
         "that no image shows; if they were shot all the way round, the alignment could not close the ring"},
        // Further off than the search for the closing link looks: rather a row that stops short.
        {"30 degrees open", 30, named, 1,
         "Warning: the images go nearly all the way round but leave a gap of 30° between photo7.png and photo0.png "
         "that no image shows; if they were shot all the way round, the alignment could not close the ring"},
        // The round ends between the last frame and the first; within it, a frame was left out.
        {"between two frames within the round", 7.2, named, 1,
         "Warning: the images go nearly all the way round but leave a gap of 7.2° between photo3.png and photo4.png "
         "that no image shows; if they were shot all the way round, the alignment could not close the ring",
         4},
    };
    for (const auto& [shooting, gap, tag, fitted, line, afterGap] : cases) {
        SCOPED_TRACE(shooting);
        // The field that the length found gives, narrower for a longer one.
        const double hfov = toDegrees(2 * std::atan(std::tan(toRadians(frame.hfov) / 2) / fitted));
        std::vector<Camera> cameras = row(frame, 8, (360 - hfov - gap) / 7);
        std::ranges::rotate(cameras, cameras.begin() + (8 - afterGap) % 8);
        const SceneProject scene(ProcessingStep::imagesLoaded, cameras);
        PanoramaMultiRow& engine = scene.engine;
        engine.connectedImages.clear();
        for (size_t i = 0; i < cameras.size(); ++i) {
            InputImage* image = engine.images[int(i)];
            if (tag)
                image->metadata.exif =
                    std::make_unique<ExifInfo>(cameraTags("Test", "Test", unsigned(10 * *tag), unsigned(*tag)));
            image->projection.orientation = {.yaw = cameras[i].yaw, .pitch = cameras[i].pitch, .fov = hfov};
            engine.connectedImages.push_back(image);
        }
        EXPECT_EQ(ringGapLine(engine).toStdString(), line.toStdString());
        // The window tells the length kept where the command line does.
        EXPECT_EQ(ringGapsText(engine).contains("40 mm"), line.contains("40 mm"));
    }
}

} // namespace
} // namespace vlx::test

/*
 * Saves a single-row project, loads the file into a fresh project and compares the two by load
 * result, processing step, engine fields and the mean difference of their rendered pictures. saved
 * writes the file and ReopenedRow loads it in its constructor, so a round trip reads as
 * ReopenedRow(saved(row)). The path is fixed within a project's folder, so a later save replaces
 * the earlier file. Where no save could give the content wanted, the bytes are cut short or
 * written by hand and put in place with replaceFile.
 */
#include "files/project/project_file.h"

#include "core/io/atomic_file.h"
#include "core/io/binary_writer.h"
#include "files/project/single_row_alignment_block.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/engine/export_layers.h"
#include "model/hotspots/hotspots.h"
#include "model/layers/layer_images.h"
#include "model/project/editor_helper.h"
#include "support/full_disk.h"
#include "support/row_project.h"

namespace vlx::test {
namespace {

using Bytes = std::vector<uint8_t>;
using Result = ProjectLoadResult;
using Step = ProcessingStep;

/// A new project, and what came of loading a file into it.
struct ReopenedRow : RowProject {
    /// By default as the window opens a project, which renders one of these small pictures again.
    explicit ReopenedRow(const std::wstring& path, std::optional<int32_t> renderUpToMegapixels = 1000)
        : RowProject(std::vector<Camera>{})
    {
        engine.options.reset();
        result = ProjectFile::loadProject(path, &project, nullptr, nullptr, {}, renderUpToMegapixels);
    }

    // With nothing rendered this gives a null QImage of size 0 by 0, so a comparison of sizes
    // fails instead of an empty image being dereferenced.
    QImage picture() const { return engine.renderedImage ? toQImage(*engine.renderedImage) : QImage(); }

    Result result;
};

// Returns a value, so it can't use ASSERT_TRUE. A failed save is recorded and the path is returned
// all the same, and the load that follows then works on whatever lies there.
std::wstring saved(RowProject& row)
{
    std::wstring path = row.folder.file("row.pap");
    EXPECT_TRUE(ProjectFile::saveProject(path, &row.project));
    return path;
}

TEST(SingleRowFile, AFullDiskLeavesTheOldFile)
{
    RowProject row;
    ASSERT_TRUE(row.stitch());
    const std::wstring path = saved(row);
    const Bytes before = readFile(path).value();
    // Set by hand so that the failed save has a flag to leave alone. Were it cleared, unsaved work
    // would pass for saved.
    row.engine.status.modified = true;
    {
        // The limit is half the size of the earlier file, so that the save breaks off part way.
        // The inner scope lifts it before the file is read back.
        const FullDisk full(before.size() / 2);
        EXPECT_FALSE(ProjectFile::saveProject(path, &row.project));
    }
    EXPECT_TRUE(row.engine.status.modified);
    EXPECT_EQ(readFile(path), before);
}

TEST(SingleRowFile, AnEditedRingReopensToTheSamePicture)
{
    // Eight photographs 45 degrees apart close the circle, 8 × 45 = 360. They are upside down,
    // which Rotate(180) undoes before the stitch.
    RowProject ring(row({.width = 200, .height = 300, .roll = 180, .hfov = 75, .vignetting = 0.3}, 8, 45));
    ring.config.presetFocalLength = 15.6;
    ring.config.srBarrelMode = ring.config.srFalloffMode = 1;
    ring.config.expMatch = ring.config.expCorr = true;
    ring.engine.enable16BitMode(true);
    ASSERT_TRUE(ring.load() && ring.engine.Rotate(180, /*selectedOnly=*/false) && ring.engine.Stitch(true));

    // The edits need the overlaps that Stitch makes. Only overlaps 2 and 3 are changed, so only
    // these are blended again, and the crop is restored after them.
    ring.engine.overlaps[2]->tiles.at(0).offset = {6, -7};
    ring.engine.overlaps[3]->blendStart = 20;
    ASSERT_TRUE(ring.engine.restoreBlended(2) && ring.engine.restoreBlended(3) && ring.engine.restoreCropped());
    ring.engine.images[1]->projection.exposure->setManualExposure(2);
    ring.config.blackLevel = 30;
    ring.engine.seamOffset = 70;
    const QImage picture = ring.render();
    // Added after the picture is taken, so the hotspot is checked by its count alone and has no
    // part in the comparison of pixels.
    ring.engine.hotspots->addHotspot(std::make_unique<hotSpotv3>());

    const ReopenedRow again(saved(ring));
    ASSERT_EQ(again.result, Result::loaded);
    EXPECT_EQ(again.engine.images.size(), 9);
    EXPECT_TRUE(again.engine.is16BitMode());
    EXPECT_EQ(again.engine.overlaps[2]->tiles, ring.engine.overlaps[2]->tiles);
    EXPECT_EQ(again.engine.hotspots->size(), 1);
    // The load also renders the picture, and even so a project that was just opened must not ask
    // to be saved.
    EXPECT_FALSE(again.engine.status.modified);
    ASSERT_EQ(again.picture().size(), picture.size());
    EXPECT_LT(meanDifference(again.picture(), picture), 0.2);
}

TEST(SingleRowFile, EveryLevelOfADocumentReopensAtItsStep)
{
    RowProject document(std::vector<Camera>{});
    document.add(Scene().scan({0, 0, 300, 200}));
    document.add(Scene().scan({100, 5, 300, 200}));
    document.engine.setPanoType(tPanoramaType::document);
    ASSERT_TRUE(document.load());
    // Saves the document as it stands at the call and returns the step at which the copy opens.
    // The first call comes before the stitch, when there are no overlaps to compare. Later calls
    // expect the blendEnd of 60 that the test sets in between.
    const auto stepAfterReopening = [&](std::optional<int32_t> renderUpToMegapixels = 1000) {
        const ReopenedRow again(saved(document), renderUpToMegapixels);
        EXPECT_EQ(again.result, Result::loaded);
        EXPECT_EQ(again.engine.panoType(), tPanoramaType::document);
        if (!document.engine.overlaps.empty()) {
            EXPECT_EQ(again.engine.overlaps.at(0)->blendEnd, 60);
            EXPECT_EQ(again.engine.overlaps.at(0)->width, 100);
        }
        return again.engine.status.processingStep;
    };

    EXPECT_EQ(stepAfterReopening(), Step::imagesLoaded);
    ASSERT_TRUE(document.engine.Stitch(false) && document.engine.restoreCropped());
    document.engine.overlaps[0]->blendEnd = 60;
    EXPECT_EQ(stepAfterReopening(), Step::exposureCorrected);
    // From here the saved step stays the same and only the limit changes, so the differing results
    // come from the limit alone.
    document.engine.status.processingStep = Step::renderSetUp;
    EXPECT_EQ(stepAfterReopening(std::nullopt), Step::renderSetUp);
    // The picture comes to less than a megapixel, which a limit below none leaves unrendered.
    EXPECT_EQ(stepAfterReopening(-1), Step::renderSetUp);
    // Counted in whole megapixels the picture comes to 0, which a limit of 0 still admits.
    EXPECT_EQ(stepAfterReopening(0), Step::rendered);
}

TEST(SingleRowFile, ACropBetweenTheStepsOfTheFileReopensToTheSameSize)
{
    // The file keeps the crop's corners to a 256th of a pixel. A crop 0.499 pixels past a whole width, its left edge
    // 0.3 pixels in, rendered 300 pixels wide, and 301 once reopened, its left edge kept 0.003 further out.
    RowProject row;
    ASSERT_TRUE(row.stitch());
    // The width is 310.799 - 10.3 = 300.499, which rounds to 300. In 256ths the left edge is
    // 2636.8, and kept as 2636 it lies at 10.2969. That alone makes the width 300.502, which
    // rounds to 301.
    constexpr double left = 10.3, right = 310.799, top = 20, bottom = 200;
    row.engine.cropRect = {{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}};
    const QImage picture = row.render();
    // Two null pictures would agree in size, so the first must be shown to exist.
    ASSERT_FALSE(picture.isNull());

    const ReopenedRow again(saved(row));
    ASSERT_EQ(again.result, Result::loaded);
    ASSERT_EQ(again.picture().size(), picture.size());
    EXPECT_LT(meanDifference(again.picture(), picture), 0.2);
}

TEST(SingleRowFile, ACroppedImageAndAnOverlayAreRenderedAtFullSize)
{
    RowProject row({{.width = 2000, .height = 2000, .hfov = 20}});
    // The photograph has 4 megapixels and the working image is limited to 1, so a render at full
    // size can't take its detail from the working image.
    ASSERT_TRUE(row.engine.loadImages(row.paths, false, nullptr, /*singleRowMegapixels=*/1, /*quiet=*/true));
    ASSERT_TRUE(row.project.edit()->enterEditMode(tPanoEditMode::imageCrop, 0));
    ASSERT_TRUE(
        row.engine.SingleCrop(row.engine.images.workImg(0), nullptr, row.engine.cropRect, /*showProgress=*/false));
    // The crop is applied to the working image above and recorded here in the history with the
    // same rectangle, before crop mode is left.
    row.engine.images[0]->history.addSingleCrop(row.engine.cropRect);
    row.project.edit()->enterEditMode(tPanoEditMode::none, 0);
    ASSERT_TRUE(row.engine.Stitch(false) && row.engine.restoreCropped());
    // A border of 20 pixels is gone on all sides, 2000 - 2 × 20 = 1960, measured in the
    // photograph's own pixels.
    EXPECT_LT(meanDifference(row.render(), QImage(row.folder.qfile("photo0.png")).copy(20, 20, 1960, 1960)), 0.6);

    QImage logo(16, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    row.add(logo);
    row.engine.layerImages->addImage(0.25, 0.5, 0.1, row.paths.back());
    ASSERT_FALSE(row.render().isNull());
    // The overlay was placed at fractions of the picture, 0.25 × 1960 = 490 and 0.5 × 1960 = 980,
    // so this pixel lies on it.
    const QColor reopened = ReopenedRow(saved(row)).picture().pixelColor(490, 980);
    // Pure red gives 255 - 0. A grey pixel of the scene would give about 0.
    EXPECT_GT(reopened.red() - reopened.green(), 250);
}

TEST(SingleRowFile, ARingSavedHalfWayKeepsAllItsPhotographs)
{
    RowProject ring;
    ring.config.configValid = true;
    ASSERT_TRUE(ring.stitch(/*fullCircle=*/true) && ring.engine.restoreStarted());
    ReopenedRow again(saved(ring));
    // The reopened project is itself saved and opened again, so an image lost or added on either
    // trip changes the count.
    EXPECT_EQ(ReopenedRow(saved(again)).engine.images.size(), 3);

    // A hotspot makes the file a finished one although there are no overlaps.
    ring.engine.hotspots->addHotspot(std::make_unique<hotSpotv3>());
    EXPECT_EQ(ReopenedRow(saved(ring), /*renderUpToMegapixels=*/std::nullopt).engine.hotspots->size(), 1);
}

TEST(SingleRowFile, AnImportedPanoramaStaysStraightened)
{
    RowProject row(std::vector<Camera>{});
    const QImage sphere = Scene().sphere(400);
    row.add(sphere);
    row.config.spherical = true;
    row.engine.setImportedPano(true, 360, 0.5);
    ASSERT_TRUE(row.stitch(/*fullCircle=*/true));
    EXPECT_LT(meanDifference(row.render(), sphere), 0.6);
    EXPECT_LT(meanDifference(ReopenedRow(saved(row)).picture(), sphere), 0.6);
    EXPECT_TRUE(ExportLayers(&row.engine).exportAsMultiTIFFs(row.folder.file("layer")));

    ASSERT_TRUE(row.engine.restoreCropped());
    // The tilt is set only after the untouched panorama has been compared, since from here on the
    // source no longer serves as reference.
    row.engine.images[0]->projection.orientation = {.yaw = 200, .pitch = 10, .roll = 5};
    ASSERT_TRUE(row.engine.straightenImportedPano());
    const QImage straightened = row.render();
    // Shows that straightening changed the picture. Without this the comparisons below would also
    // pass if it did nothing.
    EXPECT_GT(meanDifference(straightened, sphere), 10);
    // A second render must not turn the picture once more.
    EXPECT_LT(meanDifference(row.render(), straightened), 0.6);
    const ReopenedRow again(saved(row));
    EXPECT_LT(meanDifference(again.picture(), straightened), 0.6);
    EXPECT_EQ(again.engine.renderedSection, tFOVSection::fullSphere());
}

TEST(SingleRowFile, GeometryOutsideTheImagesMakesTheFileFaulty)
{
    RowProject row(test::row(normalLens, 2, 26));
    ASSERT_TRUE(row.stitch());
    singlerow::Overlap& overlap = *row.engine.overlaps[0];
    _tileoffset& tile = overlap.tiles.at(0);
    // Seven numbers with two wrong values make 14 files. The sound value goes back after each
    // load, so a file holds a single wrong number and no other can be the cause of the result.
    for (int32_t* number : {&row.info(1).overlapWidth, &row.info(1).offsetY, &tile.tile.left, &tile.tile.bottom,
                            &tile.offset.x, &overlap.blendStart, &overlap.blendEnd}) {
        for (const int32_t wrong : {5000, -5000}) {
            const int32_t sound = std::exchange(*number, wrong);
            EXPECT_EQ(ReopenedRow(saved(row)).result, Result::faulty);
            *number = sound;
        }
    }

    const std::wstring path = saved(row);
    const Bytes whole = readFile(path).value();
    // Starts with a complete header, so it is the content behind it that is cut off. Cuts that
    // lack 40 bytes or fewer are not tried.
    for (size_t length = pano_header::storedSize; length + 40 < whole.size(); length += 97) {
        ASSERT_TRUE(replaceFile(path, Bytes(whole.begin(), whole.begin() + ptrdiff_t(length))));
        EXPECT_EQ(ReopenedRow(path).result, Result::faulty) << length;
    }
}

TEST(SingleRowFile, AnOldFileHasItsGammasTurnedIntoExposures)
{
    RowProject row(test::row(normalLens, 2, 26));
    BinaryWriter out;
    pano_header{.version = 6, .level = ContentLevel::aligned, .newSingleRowAlign = false, .imageCount = 2}.write(out);
    out.write(/*thumbnail*/ 0);
    // Two names of 10 characters, the zero between them and the zero that ends the literal make 22
    // bytes.
    out.writeBytes("photo0.png\0photo1.png", 22);
    out.write(/*histories*/ 0, 0);
    StoredPanoConfig{.focalLength = 50, .manualOverallEV = 20, .oldBarrelDistortion = 3}.write(out);
    // The order and types of these values are the layout of the old file. The 160 comes back as
    // the second image's overlapWidth and the 150 as blendEnd.
    out.write(/*offsets*/ 0, 0, 160, 1, /*tiles*/ 1, 0, 0, 160, 319, 1, 0, /*band*/ 10, 150);
    for (const double gamma : {1.0, 0.7}) {
        out.write(/*brightness*/ 0, /*amount*/ 100, /*levels*/ 0, 255, 0, 255, gamma);
        out.writeZeros(256);
    }
    ASSERT_TRUE(replaceFile(row.folder.file("old.pap"), out.bytes()));

    const ReopenedRow old(row.folder.file("old.pap"));
    ASSERT_EQ(old.result, Result::loaded);
    EXPECT_TRUE(old.engine.status.oldSingleRowAlign);
    EXPECT_EQ(std::tuple(old.config.srBarrelMode, old.config.barrelDistortion, old.config.manualOverallEV),
              std::tuple(oldSlightBarrelMode, 3, 0));
    EXPECT_EQ(std::tuple(old.info(1).overlapWidth, old.engine.overlaps[0]->blendEnd), std::tuple(160, 150));
    // Brightness 20 was a gamma of 1.4, which the second image's 0.7 about cancels.
    EXPECT_NEAR(old.info(0).exposureLut[128], 255 * std::pow(0.5, 1 / 1.4), 8);
    // With 1.4 alone the middle value becomes 255 × 0.5^(1/1.4), about 155. For the second image
    // 1.4 × 0.7 = 0.98 gives about 126, within 10 of 128.
    EXPECT_NEAR(old.info(1).exposureLut[128], 128, 10);

    // A match applied by half is turned into a brightness that applies in full, hence the amount
    // of 100.
    _matchinfo halfMatched{.amount = 50, .factor = 2};
    pap::convertOldMatchAmount(halfMatched);
    EXPECT_EQ(std::pair(halfMatched.brightness, halfMatched.amount), std::pair(3320, 100));
}

} // namespace
} // namespace vlx::test

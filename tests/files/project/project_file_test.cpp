/*
 * Checks that a project survives being saved and loaded, and how loading and saving fail. `Saved`
 * is a scene on disk that a test brings to a certain step and writes; `Reopened` loads a file into
 * a new project and keeps the result, the level and any missing image for the checks. Besides
 * comparing what comes back, tests look at fixed offsets in the file, load damaged files and build
 * files of older layouts byte by byte. A saved project stores steps such as resizing, which are
 * repeated when it is opened and rendered.
 */
#include "files/project/project_file.h"

#include "core/io/atomic_file.h"
#include "core/io/binary_writer.h"
#include "core/io/file_operations.h"
#include "core/stream/stream_image.h"
#include "files/project/thumbnail_block.h"
#include "formats/host/tiff_bytes.h"
#include "model/hotspots/hotspots.h"
#include "model/layers/layer_images.h"
#include "model/multi_row/stitching.h"
#include "support/full_disk.h"
#include "support/scene_project.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace vlx {
namespace {

using Bytes = std::vector<uint8_t>;
using Result = ProjectLoadResult;

/// A new project and what loading a file into it came to.
struct Reopened {
    /// Without `batch` as the window opens a project, which renders one of these small pictures again.
    explicit Reopened(const std::wstring& path, bool batch = false, const std::wstring& imageFolder = {})
        : result(ProjectFile::loadProject(path, &project, &level, &missing, imageFolder,
                                          batch ? std::nullopt : std::optional<int32_t>(1000)))
    {
    }

    PanoramaProject project{L"reopened", 2, tPanoramaType::multiRow};
    // The cast holds because the project above is created as a multi-row panorama.
    PanoramaMultiRow& engine = static_cast<PanoramaMultiRow&>(*project.panorama());
    ContentLevel level{};
    std::wstring missing;
    // Declared last on purpose: members are initialised in the order of their declaration, and
    // loading writes into the project, the level and the missing path, which must exist by then
    // and not be initialised again afterwards.
    Result result;
};

/// A project that can be saved beside its photographs.
struct Saved : test::SceneProject {
    using SceneProject::SceneProject;

    // Gives the bytes of the file as written, or none if it cannot be read, so that a test can
    // compare or damage them.
    Bytes save()
    {
        EXPECT_TRUE(ProjectFile::saveProject(path, &project));
        return readFile(path).value_or(Bytes());
    }

    // Adds what a user would set by hand: a mask with a single pixel, a moved viewpoint,
    // interactive settings, an output name with letters beyond ASCII, and a layer image that lies
    // beside the photographs.
    void addHandWork()
    {
        auto bits = std::make_unique<BinaryImage>(40, 30);
        bits->setPixel(3, 4, true);
        engine.images[1]->mask.set(std::move(bits));
        engine.images[2]->projection.vpYaw = 0.5;
        engine.options.interactiveData = {6, 0, 0, 0, 7, 8};
        project.saveSettings().ldrFileName = L"/out/größe.jpg";

        QImage logo(16, 8, QImage::Format_RGB32);
        logo.fill(Qt::red);
        logo.save(folder.qfile("logo.png"));
        std::wstring logoPath = folder.file("logo.png");
        engine.layerImages->addImage(0.5, 0.46, 0.04, logoPath);
    }

    // Adds a hotspot with a bitmap and one with a free outline. The bitmap is the logo that
    // addHandWork writes, so that has to run first.
    void addHotspots()
    {
        auto symbol = Hotspots::createHotspot(0.2, 0.3, 0, 0, tHotspotType::bitmap, 0, 0, clickZoomIn,
                                              folder.file("logo.png"), {2, 3});
        symbol->tooltip = "Tür";
        symbol->infoText = "<b>open</b>";
        engine.hotspots->addHotspot(std::move(symbol));
        auto outline = std::make_unique<hotSpotv3>();
        outline->type = tHotspotType::freeOutline;
        outline->polygon = {{0.1, 0.1}, {0.2, 0.1}, {0.1, 0.3}};
        engine.hotspots->addHotspot(std::move(outline));
    }

    // The folder belongs to the base class and so exists before this member is set.
    std::wstring path = folder.file("scene.pap");
};

// Reads a 32-bit value at a fixed place of the file; the four bytes from `offset` on must lie
// within it.
int32_t wordAt(const Bytes& bytes, size_t offset)
{
    return BinaryReader({bytes.data() + offset, sizeof(int32_t)}).get<int32_t>();
}

TEST(ProjectFile, EveryLevelReopensAtItsStepAndSavesTheSameBytesAgain)
{
    Saved saved(ProcessingStep::exposureCorrected);
    saved.addHandWork();
    // The first two rows share a step and differ only in whether the configuration is valid, which
    // is enough to tell the two levels apart.
    const std::tuple<ProcessingStep, bool, ContentLevel> levels[] = {
        {ProcessingStep::imagesLoaded, false, ContentLevel::images},
        {ProcessingStep::imagesLoaded, true, ContentLevel::configured},
        {ProcessingStep::exposureCorrected, true, ContentLevel::aligned},
        {ProcessingStep::renderSetUp, true, ContentLevel::cropped}};
    saved.engine.options.config.focalMode = FocalMode::fixed;
    for (const auto& [step, configured, level] : levels) {
        SCOPED_TRACE(static_cast<int>(level));
        saved.project.status().processingStep = step;
        saved.engine.options.config.configValid = configured;
        const Bytes first = saved.save();

        // Opened as a batch does, without rendering, so that the file written next holds what was
        // read and nothing computed anew.
        Reopened again(saved.path, /*batch=*/true);
        ASSERT_EQ(again.result, Result::loaded);
        EXPECT_EQ(again.level, level);
        EXPECT_EQ(again.project.status().processingStep, step);
        EXPECT_TRUE(again.project.status().hasProjectFile);
        EXPECT_EQ(again.engine.images[1]->mask.get()->getPixel(3, 4), 255);
        ASSERT_TRUE(ProjectFile::saveProject(saved.path, &again.project));
        // Comparing all bytes also covers what the checks above do not name: anything lost or
        // changed on the way in or out shows here.
        EXPECT_EQ(readFile(saved.path), first);
    }
}

TEST(ProjectFile, APanoramaAllTheWayRoundGivenAloneReopensAsOne)
{
    // The file holds no projection for an image; read as a flat photograph of 360 degrees, it showed nothing.
    Saved saved(ProcessingStep::empty, {{.width = 480, .height = 240}});
    // Replaces the photograph of the scene by the whole sphere before the project loads it. The
    // width of 480 is twice the height, as 360 by 180 degrees require.
    ASSERT_TRUE(test::Scene().sphere(480).save(QString::fromStdWString(saved.paths[0])));
    test::advance(saved.project, saved.paths, ProcessingStep::exposureCorrected);
    ASSERT_EQ(saved.engine.images[0]->projection.type, tTransformType::spherical);
    saved.save();

    Reopened again(saved.path, /*batch=*/true);
    ASSERT_EQ(again.result, Result::loaded);
    EXPECT_EQ(again.engine.images[0]->projection.type, tTransformType::spherical);
    EXPECT_EQ(again.engine.images[0]->projection.orientation, saved.engine.images[0]->projection.orientation);
}

/// Writes each photograph again as a JPEG file whose EXIF data names `millimetres`, as much as a 35 mm equivalent, and
/// answers the new paths.
PanoramaBase::Paths taggedAsJpeg(const PanoramaBase::Paths& photographs, int millimetres)
{
    constexpr uint16_t make = 271, model = 272, exifDirectory = 34665, focalLength = 37386, focalLength35 = 41989;
    test::TiffBytes tiff;
    // The EXIF directory goes in first, because the main directory refers to it by the position
    // that this call returns. A rational is written as numerator and denominator, here over 1.
    const int lengths = tiff.addDirectory({{focalLength, test::TiffBytes::rationals, {millimetres, 1}},
                                           {focalLength35, test::TiffBytes::shorts, {millimetres}}});
    tiff.addDirectory({test::TiffBytes::textEntry(make, "Test"),
                       test::TiffBytes::textEntry(model, "Test"),
                       {exifDirectory, test::TiffBytes::longs, {lengths}}});
    const Bytes block = tiff.exifBlock();
    PanoramaBase::Paths paths;
    for (const std::wstring& photograph : photographs) {
        const QString path = QString::fromStdWString(photograph) + ".jpg";
        EXPECT_TRUE(QImage(QString::fromStdWString(photograph)).save(path, "JPEG", /*quality=*/95));
        Bytes jpeg = readFile(path.toStdWString()).value_or(Bytes());
        // The inner call puts the marker right behind the two bytes that start a JPEG file and
        // returns its position; two bytes further on, the block itself follows.
        jpeg.insert(jpeg.insert(jpeg.begin() + 2, {0xFF, 0xE1}) + 2, block.begin(), block.end());
        EXPECT_TRUE(replaceFile(path.toStdWString(), jpeg));
        paths.push_back(path.toStdWString());
    }
    return paths;
}

TEST(ProjectFile, TwoRowsOfAZoomUnderOneTagKeepTheirLensesThroughARefinementAfterReopening)
{
    // The upper row a setting 7.5 % longer than the lower, every file naming the lower one's length. The alignment
    // tells the settings apart and the project is saved with a lens for each row; reopened, the refinement built the
    // lenses from the files and their fewer points again, put frames of one row under the other row's lens or both
    // rows under one, and the panorama came out doubled where the rows meet.
    std::vector<test::Camera> cameras;
    for (const double pitch : {-20.0, 20.0})
        for (test::Camera camera : test::row({.width = 300, .height = 400, .hfov = 66, .distortion = 0.02}, 10, 36)) {
            camera.pitch = pitch;
            // The upper row is turned by 18 degrees, half the spacing of 36, so its frames sit
            // over the gaps between those of the lower row.
            camera.yaw += pitch > 0 ? 18 : 0;
            cameras.push_back(camera);
        }
    // Taken before the upper row gets its longer lens, so that each file names the length of the
    // lower row.
    const int named = int(std::lround(cameras.front().focalLength35()));
    // The focal length is in inverse proportion to the tangent of half the angle: tan 33 degrees
    // is 0.649, divided by 1.075 it is 0.604, and the angle becomes about 62.3 instead of 66
    // degrees.
    const double longer = 2 * toDegrees(std::atan(std::tan(toRadians(66) / 2) / 1.075));
    for (size_t i = 10; i < cameras.size(); ++i)
        cameras[i].hfov = longer;
    Saved saved(ProcessingStep::empty, cameras);
    // The new paths have to be in place before the images are loaded, since the lengths are read
    // from the files.
    saved.paths = taggedAsJpeg(saved.paths, named);
    test::advance(saved.project, saved.paths, ProcessingStep::exposureCorrected);
    const auto lensesOf = [](const PanoramaMultiRow& engine) {
        std::vector<int> lenses;
        for (const InputImage* image : engine.images)
            lenses.push_back(image->stitchParams.alignGroup);
        return lenses;
    };
    // Images 0 to 9 are expected under lens 0 and images 10 to 19 under lens 1.
    std::vector<int> rows(cameras.size(), 0);
    std::fill(rows.begin() + 10, rows.end(), 1);
    ASSERT_EQ(lensesOf(saved.engine), rows);
    ASSERT_LT(test::alignmentError(saved.engine, cameras), 0.2);
    saved.save();

    Reopened again(saved.path, /*batch=*/true);
    ASSERT_EQ(again.result, Result::loaded);
    EXPECT_EQ(lensesOf(again.engine), rows);
    for (const tOptimizeAlignMode mode : {tOptimizeAlignMode::redistribute, tOptimizeAlignMode::readjust}) {
        // As the window asks for it.
        _panoconfig& config = again.engine.options.config;
        config.focalMode = config.previousFocalMode;
        // Sets the step back to where the matches are known but not yet used, from which the
        // optimisation starts. The second mode goes on from the result of the first.
        again.engine.status.processingStep = ProcessingStep::matched;
        ASSERT_TRUE(again.engine.OptimizeStitch(mode, /*quiet=*/true));
        EXPECT_EQ(lensesOf(again.engine), rows) << int(mode);
        EXPECT_LT(test::alignmentError(again.engine, cameras), 0.2) << int(mode);
    }
}

TEST(ProjectFile, AFinishedProjectMovesWithItsFolderAndRendersTheSamePicture)
{
    Saved saved(ProcessingStep::renderSetUp);
    saved.addHandWork();
    saved.engine.options.config.mrOutputProjection = OutputProjection::cylindrical;
    saved.engine.setSphericalDisplay(false);
    ASSERT_TRUE(saved.engine.render());
    // Done after the render, so the size is not part of the render settings and has to be stored
    // as a step of its own.
    ASSERT_TRUE(saved.engine.resizePanorama(300, 100, tInterpolationMode::bilinear));
    saved.addHotspots();
    saved.save();

    const test::ScratchFolder elsewhere;
    // The photographs, the logo and the project move together, and no file is left at the old
    // paths.
    ASSERT_TRUE(QDir().rename(saved.folder.qfile(""), elsewhere.qfile("moved")));
    // Opened as the window does, so the picture is rendered again and the resizing repeated.
    Reopened again(elsewhere.file("moved/scene.pap"));
    ASSERT_EQ(again.result, Result::loaded);
    ASSERT_EQ(again.engine.renderedImage->bounds(), (trect{0, 0, 300, 100}));
    EXPECT_LT(
        test::meanDifference(test::toQImage(*again.engine.renderedImage), test::toQImage(*saved.engine.renderedImage)),
        0.5);
    // The path of the layer must follow the project and not name the folder in which it was saved.
    EXPECT_EQ(again.engine.layerImages->getImageList().at(0).path, elsewhere.file("moved/logo.png"));

    ASSERT_EQ(again.engine.hotspots->size(), 2);
    const hotSpotv3& symbol = *again.engine.hotspots->at(0);
    // 0.3 is the height given to the hotspot, 3 the second part of its anchor, and 2 the stored
    // value of clickZoomIn.
    EXPECT_EQ(std::tuple(symbol.tooltip, symbol.infoText, symbol.y, symbol.anchorY, symbol.clickEffect),
              std::tuple("Tür", "<b>open</b>", 0.3, 3, 2));
    EXPECT_EQ(again.engine.hotspots->at(1)->polygon, saved.engine.hotspots->at(1)->polygon);
}

TEST(ProjectFile, SavingAProjectThatWasOpenedWithoutRenderingKeepsItsCropAndHistory)
{
    Saved saved(ProcessingStep::renderSetUp);
    const tFOVSection crop{165, 195, -8, 6};
    saved.engine.cropSection = crop;
    ASSERT_TRUE(saved.engine.render());
    ASSERT_TRUE(saved.engine.resizePanorama(300, 100, tInterpolationMode::bilinear));
    saved.save();

    // Here the resizing has only been read and not carried out, as there is no picture. Saving
    // must pass it on all the same, which shows in the size of 300 by 100 when the project is next
    // opened with a render.
    Reopened unrendered(saved.path, /*batch=*/true);
    ASSERT_TRUE(ProjectFile::saveProject(saved.path, &unrendered.project));

    Reopened again(saved.path);
    ASSERT_EQ(again.result, Result::loaded);
    EXPECT_EQ(std::pair(again.engine.cropSection.hStart, again.engine.cropSection.vEnd),
              std::pair(crop.hStart, crop.vEnd));
    EXPECT_EQ(again.engine.renderedImage->bounds(), (trect{0, 0, 300, 100}));
}

TEST(ProjectFile, HeaderThumbnailAndSummaryLieWhereOtherReadersExpectThem)
{
    Saved saved(ProcessingStep::renderSetUp);
    saved.addHandWork();
    const InterfaceOverride restore;
    // The thumbnail is encoded through these two callbacks, so they have to be set before saving.
    PanoInterface->writeJPG2Mem = std::bind_front(&ImageFormats::writeJPG2Mem, Formats);
    PanoInterface->freeJPGMem = std::bind_front(&ImageFormats::freeJPGMem, Formats);
    saved.project.status().displayMode = tDisplayMode::view2D;
    saved.engine.SizeUpdate();
    const Bytes bytes = saved.save();

    // The four letters are followed by the version in two bytes, 53 and 3.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{'P', 'A', 'P', 'F', 53, 3}));
    EXPECT_EQ(bytes[9] & 0x09, 0x09);
    EXPECT_EQ(wordAt(bytes, 12), 3);
    // The length of the thumbnail stands at 703 in four bytes, so its data start at 707.
    const Bytes jpeg(bytes.begin() + 707, bytes.begin() + 707 + wordAt(bytes, 703));
    EXPECT_EQ(ProjectFile::getProjectThumb(saved.path), jpeg);
    const QImage thumbnail = QImage::fromData(jpeg.data(), static_cast<int>(jpeg.size()));
    ASSERT_EQ(thumbnail.size(), QSize(112, 56));
    // The middle of the thumbnail has to be clearly brighter than its corner, which an empty or
    // evenly filled picture would not be.
    EXPECT_GT(qGray(thumbnail.pixel(56, 28)), qGray(thumbnail.pixel(2, 2)) + 20);

    SavePanoramaSettings settings;
    RenderStats stats, expected;
    bool stitched = false;
    saved.engine.getRenderStats(expected);
    // Fills the settings, the size and the state from the file alone; no project is created for
    // it.
    EXPECT_EQ(ProjectFile::updateProjectInfo(saved.path, settings, stats, stitched), Result::loaded);
    EXPECT_EQ(settings, saved.project.saveSettings());
    EXPECT_EQ(std::tuple(stats.width, stats.height, stats.imageCount, stitched),
              std::tuple(expected.width, expected.height, 3, true));

    // A width of 560 is halved to 280 and the height of 100 to 50. A picture of 100 by 20 already
    // fits and is not enlarged. For 5000 by 1 the height would come to 0.056, but it does not fall
    // below 1.
    for (const auto& [size, fitted] :
         {std::pair<tSize, tSize>{{560, 100}, {280, 50}}, {{100, 20}, {100, 20}}, {{5000, 1}, {280, 1}}})
        EXPECT_EQ(pap::thumbnailSize(size), fitted);
}

TEST(ProjectFile, EachWayToFailHasItsResult)
{
    Saved saved(ProcessingStep::imagesLoaded);
    Bytes bytes = saved.save();
    EXPECT_EQ(Reopened(saved.folder.file("none.pap")).result, Result::fileNotFound);
    EXPECT_EQ(Reopened(saved.paths[0]).result, Result::notAProject);

    const test::ScratchFolder other;
    // Copied before one of them is deleted, so the other folder holds the complete set.
    for (const char* name : {"photo0.png", "photo1.png", "photo2.png"})
        QFile::copy(saved.folder.qfile(name), other.qfile(name));
    QFile::remove(saved.folder.qfile("photo1.png"));
    const Reopened incomplete(saved.path);
    EXPECT_EQ(std::pair(incomplete.result, incomplete.missing), std::pair(Result::imageMissing, saved.paths[1]));
    // The folder given to the load supplies the photograph that is missing beside the project.
    EXPECT_EQ(Reopened(saved.path, false, other.path()).result, Result::loaded);

    // A readable picture of another size is told apart from one that cannot be read, which comes
    // next.
    QImage(other.qfile("photo1.png")).scaled(200, 150).save(saved.folder.qfile("photo1.png"));
    EXPECT_EQ(Reopened(saved.path).result, Result::imageSizeChanged);
    ASSERT_TRUE(replaceFile(saved.paths[1], "no picture"));
    const Reopened unreadable(saved.path);
    EXPECT_EQ(unreadable.result, Result::imagesUnreadable);
    // No image of it stays, so the error names the unreadable file and not the one after it as left out.
    EXPECT_NE(unreadable.engine.loadError().find(saved.paths[1]), std::wstring::npos);
    EXPECT_EQ(unreadable.engine.loadError().find(L"photo2"), std::wstring::npos);
    EXPECT_TRUE(unreadable.engine.keepsImagesBeforeFailure);

    // The version after the current 53. Such a file is not loaded and does not count as a project,
    // though its header still tells that it is multi-row.
    bytes[4] = 54;
    ASSERT_TRUE(replaceFile(saved.path, bytes));
    EXPECT_EQ(Reopened(saved.path).result, Result::notAProject);
    EXPECT_TRUE(ProjectFile::isMultirow(saved.path));
    EXPECT_FALSE(ProjectFile::isProject(saved.path));
}

TEST(ProjectFile, AFailedSaveLeavesTheOldFile)
{
    Saved saved(ProcessingStep::imagesLoaded);
    const Bytes before = saved.save();
    saved.project.status().modified = true;
    // A path of 1101 characters makes the save fail. The project must then still count as
    // modified, or its changes could be lost unnoticed.
    saved.engine.images.workImg(2)->reader().setFilename(L"/" + std::wstring(1100, L'x'));
    EXPECT_FALSE(ProjectFile::saveProject(saved.path, &saved.project));
    EXPECT_TRUE(saved.project.status().modified);
    EXPECT_EQ(readFile(saved.path), before);

    saved.engine.images.workImg(2)->reader().setFilename(saved.paths[2]);
    {
        // Room for only half of the file, so writing breaks off in the middle. The block ends this
        // state before the file is read again.
        const test::FullDisk full(before.size() / 2);
        EXPECT_FALSE(ProjectFile::saveProject(saved.path, &saved.project));
    }
    EXPECT_EQ(readFile(saved.path), before);
    // The filter takes in hidden files and longer names, so an unfinished copy left beside the
    // project would be counted.
    EXPECT_EQ(QDir(saved.folder.qfile("")).entryList({"scene.pap*"}, QDir::Files | QDir::Hidden).size(), 1);
}

TEST(ProjectFile, DamagedFilesGiveAResultInsteadOfACrash)
{
    Saved saved(ProcessingStep::renderSetUp);
    saved.addHandWork();
    saved.addHotspots();
    const Bytes bytes = saved.save();
    const auto load = [&](const Bytes& damaged) {
        EXPECT_TRUE(replaceFile(saved.path, damaged));
        return Reopened(saved.path, /*batch=*/true).result;
    };

    // A file cut at any of these lengths, from 16 bytes on in steps of 97, must be recognised as
    // faulty.
    for (size_t size = 16; size < bytes.size(); size += 97)
        EXPECT_EQ(load({bytes.data(), bytes.data() + size}), Result::faulty) << size;
    for (size_t offset = 12; offset + 4 <= bytes.size(); offset += 41) {
        Bytes damaged = bytes;
        // Four bytes are set to 0x7FFFFFFF, the largest 32-bit number, wherever they fall: on
        // counts, lengths or plain values. A load may then still succeed where the value does no
        // harm, so coming back at all is what is asked.
        std::ranges::copy(Bytes{0xFF, 0xFF, 0xFF, 0x7F}, damaged.begin() + static_cast<ptrdiff_t>(offset));
        const Result result = load(damaged);
        // The number at 12 is the count of images, and one of two billion can only be faulty.
        EXPECT_TRUE(offset != 12 || result == Result::faulty);
    }
}

TEST(ProjectFile, AnOldFileLoadsWithTheDefaultsForWhatItLacks)
{
    Saved saved(ProcessingStep::empty, {test::smallRow()[0]});
    // The file is written field by field, so the order of these calls is the layout, and a field
    // left out would shift all that follow.
    BinaryWriter out;
    out.writeAll(std::string("PAPF"));
    // The first two bytes are the version, 14 and 3, and the last four the number of images, one,
    // with the lowest byte first.
    out.writeAll(Bytes{14, 3, 0, 1, 0x03, 0x09, 0, 0, 1, 0, 0, 0});
    out.write(0.5, 1, 0.0, 0.0, 1, /*single-row lens code*/ 2, 0, /*multi-row lens*/ 2);
    out.writeZeros(112 + 4); // legacy values, no thumbnail
    // Ten characters and the closing zero.
    out.writeBytes("photo0.png", 11);
    out.writeZeros(32); // RAW options
    out.write(/*detection quality*/ 2);
    StoredPanoConfig{.focalLength = 28}.write(out);
    out.write(50.0, -10.0, 0.0, 0.0, /*lens model*/ 1, 0.0, 0.01, 0.0, 0.0);
    out.write(/*pairs*/ 0, /*connected*/ 1, 0);
    out.writeZeros(288 + 4); // exposure
    // The vertical limits are stored upside down: 10 and -30 come back as 30 and -10, swapped and
    // with their signs changed.
    out.write(/*has result*/ 1, 0.0, 40.0, 10.0, -30.0, 0);
    out.write(/*history*/ 0, /*hotspots*/ 1);
    const size_t record = out.position();
    // One hotspot record of fixed size. It is written as zeros, and then only the fields that the
    // test looks at are overwritten.
    out.writeZeros(4488);
    // The byte for "ä" in Latin-1, which has to come back as UTF-8.
    out.overwrite(record, uint8_t{0xE4});
    out.overwrite(record + 3072, tHotspotType::circle);
    out.overwrite(record + 3116, 0x123456);
    ASSERT_TRUE(replaceFile(saved.path, out.bytes()));

    const Reopened old(saved.path, /*batch=*/true);
    ASSERT_EQ(old.result, Result::loaded);
    EXPECT_EQ(old.level, ContentLevel::finished);
    const _panoconfig& config = old.engine.options.config;
    EXPECT_EQ(std::tuple(config.renderScale, config.srBarrelMode, config.presetFocalLength, config.optimizeModeF),
              std::tuple(0.5, 128, 28, 1));
    EXPECT_EQ(old.engine.cropSection, (tFOVSection{0, 40, 30, -10}));
    const tImageProjection& projection = old.engine.images[0]->projection;
    // The file holds a yaw of -10 degrees, which is brought into the range from 0 to 360.
    EXPECT_NEAR(projection.orientation.yaw, 350, 1e-9);
    EXPECT_TRUE(projection.lens->oldModel());
    EXPECT_EQ(projection.lensType(), tLens::strongDistortion);
    const hotSpotv3& circle = *old.engine.hotspots->at(0);
    // The record holds no outline for the circle, so the 64 points are made while loading.
    EXPECT_EQ(std::tuple(circle.tooltip, circle.fillColor, circle.polygon.size()), std::tuple("ä", 0x123456u, 64u));
}

TEST(ProjectFile, TheSummaryOfASingleRowFileIsFoundToo)
{
    const test::ScratchFolder folder;
    SavePanoramaSettings stored, settings;
    stored.dpi = 150;
    BinaryWriter out;
    pano_header{.level = ContentLevel::aligned, .imageCount = 4}.write(out);
    // Fills up to 575, where the length of the thumbnail stands in a single-row file. The
    // thumbnail is one byte, 9, and the settings follow directly.
    out.writeZeros(575 - out.position());
    out.write(1, uint8_t{9});
    stored.write(out);
    ASSERT_TRUE(replaceFile(folder.file("row.pap"), out.bytes()));

    RenderStats stats;
    // Starts as true, so the false expected below must have come from the file, whose level is
    // only aligned.
    bool stitched = true;
    EXPECT_EQ(ProjectFile::updateProjectInfo(folder.file("row.pap"), settings, stats, stitched), Result::loaded);
    EXPECT_EQ(std::tuple(settings.dpi, stats.imageCount, stitched), std::tuple(150, 4, false));
    EXPECT_EQ(ProjectFile::getProjectThumb(folder.file("row.pap")), Bytes{9});
}

} // namespace
} // namespace vlx

/*
 * Builds small synthetic scenes on disk, brings each to a chosen processing step through
 * SceneProject, renders them and compares the pixels with the scene's own picture, an earlier
 * render or a saved file. Failure tests first damage a source, a swap file or a callback of the
 * global PanoInterface, then check the return value, the message shown and the state that the
 * engine is left in. The messages are caught by a replaced progMsgBoxError, and the German texts
 * searched for are those of the program. Memory limit, swap folder and thread count belong to the
 * whole process, so a test that changes one must set it back before later tests run.
 */
#include "core/io/atomic_file.h"
#include "core/io/file_operations.h"
#include "core/stream/stream_image.h"
#include "core/threads/thread_start.h"
#include "formats/host/image_formats.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/engine/export_layers.h"
#include "model/engine/memory_text.h"
#include "model/layers/layer_images.h"
#include "render/live_preview/preview_buffer.h"
#include "support/full_disk.h"
#include "support/scene_project.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <tiffio.h>

namespace vlx::test {
namespace {

using Step = ProcessingStep;

/// For saving a result of the scene's engine as `name` in its folder.
ImageSaveOptions saveOptions(const SceneProject& scene, const QString& name, int format)
{
    // Colour management and tone mapper are passed as pointers into the scene's engine, so the
    // options may be used only while that scene lives.
    return {.fileName = scene.folder.file(name),
            .formatId = format,
            .xmp = {},
            .colorManagement = scene.engine.colorManagement.get(),
            .tonemapper = &scene.engine.postProcess};
}

// Counts every pixel that is not fully opaque, so a half transparent one at a seam counts as much
// as a missing one.
int emptyPixels(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += qAlpha(picture.pixel(x, y)) < 255;
    return count;
}

/// The opacity at the middle of the left and of the right eighth of every page, as libtiff reads them.
std::vector<std::pair<int, int>> endOpacities(const QString& path)
{
    std::vector<std::pair<int, int>> pages;
    // A file that cannot be opened gives a null pointer: the loop is then not entered, and the
    // empty list fails the caller's comparison. The deleter is not called for null.
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> file(TIFFOpen(qPrintable(path), "r"), TIFFClose);
    for (bool more = file != nullptr; more; more = TIFFReadDirectory(file.get())) {
        uint32_t width = 0, height = 0;
        TIFFGetField(file.get(), TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(file.get(), TIFFTAG_IMAGELENGTH, &height);
        std::vector<uint32_t> pixels(size_t(width) * height);
        // The raster that libtiff fills starts with the bottom row. Reading the middle row keeps
        // the result independent of that.
        EXPECT_TRUE(TIFFReadRGBAImage(file.get(), width, height, pixels.data(), 0));
        const uint32_t* middle = &pixels[size_t(height / 2) * width];
        // A sixteenth of the width is the middle of an eighth: on a page 160 pixels wide, columns
        // 10 and 150 are read.
        pages.emplace_back(TIFFGetA(middle[width / 16]), TIFFGetA(middle[width - width / 16]));
    }
    // Sorted so that callers can compare without knowing in which order the layers were written;
    // the expected lists must be sorted the same way.
    std::ranges::sort(pages);
    return pages;
}

TEST(Rendering, ShowsTheSceneAllTheWayRound)
{
    // Eight steps of 45 degrees close the circle, and views of 70 degrees leave 25 degrees of
    // overlap between neighbours.
    const std::vector<Camera> cameras = row({.width = 400, .height = 300, .hfov = 70}, 8, 45);
    const SceneProject scene(Step::exposureCorrected, cameras);
    PanoramaMultiRow& engine = scene.engine;
    _panoconfig& config = engine.options.config;
    // Exposure correction is off and the levels span the full range, so that brightness is not
    // altered on the way and the result can be compared with the scene itself. These must be set
    // before UpdateImgLUTs, which works from them.
    config.expCorr = false;
    config.blackLevel = 0;
    config.whiteLevel = 255;
    engine.UpdateImgLUTs();
    // The scene's own picture starts behind the first camera.
    engine.orientationHelper.centerImg3D(*engine.images[4]);
    engine.cropSection = tFOVSection::fullSphere();

    // Both ways of blending at full size, then the adaptive one on a reduced panorama.
    for (const auto& [adaptive, scale] : {std::pair(true, 1.0), std::pair(false, 1.0), std::pair(true, 0.4)}) {
        SCOPED_TRACE(testing::Message() << "adaptive " << adaptive << ", scale " << scale);
        config.adaptiveBlending = adaptive;
        config.renderScale = scale;
        ASSERT_TRUE(engine.render());

        const QImage picture = toQImage(*engine.renderedImage);
        EXPECT_EQ(picture.width() % 2, 0);
        // The full circle is as wide as the circumference of a circle with the focal distance as
        // its radius, times the render scale. The tolerance of 10 pixels leaves room for the
        // alignment's own estimate of the focal distance and for rounding.
        EXPECT_NEAR(picture.width(), twoPi * cameras[0].focalDistance() * scale, 10);
        EXPECT_EQ(emptyPixels(picture), 0);
        // Rendering at scale 0.4 must not shrink the loaded photographs themselves.
        EXPECT_EQ(engine.images.fullsize(0)->width(), 400);

        const QImage truth = Scene().sphere(picture.width());
        // The height stands for 180 degrees, so the band starts 70 degrees below the top and is 40
        // degrees high: the 20 degrees above and below the horizon. At a height of 900 these are
        // rows 350 to 549.
        const QRect band(0, picture.height() * 7 / 18, picture.width(), picture.height() * 4 / 18);
        // The first and last 8 columns are checked on their own. They meet where the circle
        // closes, and a fault there would vanish in the mean over the whole band.
        const QRect ends[] = {band.adjusted(0, 0, 8 - band.width(), 0), band.adjusted(band.width() - 8, 0, 0, 0)};
        for (const QRect& area : {band, ends[0], ends[1]})
            EXPECT_LT(meanDifference(picture.copy(area), truth.copy(area)), 6) << area.x() << " + " << area.width();
    }
}

TEST(Rendering, TheToneCurveLearnsWhereTheMostExposedPhotographTurnsWhite)
{
    const SceneProject scene(Step::exposureCorrected, row({.width = 200, .height = 150, .hfov = 70}, 3, 45));
    PanoramaMultiRow& engine = scene.engine;
    // Only the middle photograph is given another exposure, so that the maximum sought below has
    // to come from it and not from whichever image is first.
    engine.images[1]->projection.exposure->setManualExposure(4);
    engine.UpdateImgLUTs();
    float largest = 0;
    for (InputImage* image : engine.connectedImages)
        largest = std::max(largest, image->projection.exposure->totalExposure());
    // Makes sure that the manual exposure had an effect; with all exposures near 1 the next check
    // would prove little.
    EXPECT_GT(largest, 2);
    // The photograph with the largest factor reaches white at the lowest input: with a factor of 4
    // it would do so at 0.25.
    EXPECT_FLOAT_EQ(engine.options.hdrOptions.brightestInputWhite, 1 / largest);
}

TEST(Rendering, SizesFollowSectionAndProjectionAndRefuseNonsense)
{
    const SceneProject scene(Step::empty, {});
    const auto sizeOf = [&](tFOVSection section, double scale, tTransformType type) {
        // Starts at -1 by -1, so that a refused size shows as outputs that were left alone.
        tSize size{-1, -1};
        scene.engine.calcPanoramaSize(size.width, size.height, section, scale, type);
        return size;
    };
    // Without images a full circle is 10 pixels wide.
    const tFOVSection sphere = tFOVSection::fullSphere();
    const tSize refused{-1, -1};
    // 10 pixels times 100.15 are 1001.5, which gives 1002 across; half of it, 500.75, gives 501
    // down.
    EXPECT_EQ(sizeOf(sphere, 100.15, tTransformType::spherical), (tSize{1002, 501}));
    // Slightly less than the full circle: 1001.5 * 359.9 / 360 is 1001.2, and an odd width is
    // accepted here.
    EXPECT_EQ(sizeOf({0, 359.9, -90, 90}, 100.15, tTransformType::spherical).width, 1001);
    // A circle of 1000 pixels has a radius of 159.15. The height of 875 is 2 * 159.15 * tan(70°),
    // whereas 85 degrees would give over 3600: the cylinder is cut at 70 degrees up and down.
    EXPECT_EQ(sizeOf({0, 360, -85, 85}, 100, tTransformType::cylindrical), (tSize{1000, 875}));
    // One degree at scale 1 is a thirty-sixth of a pixel, so this shows the smallest size given, 2
    // by 2.
    EXPECT_EQ(sizeOf({0, 1, 0, 1}, 1, tTransformType::spherical), (tSize{2, 2}));
    // Mercator's height grows without bound towards the poles, so the full sphere has no size in
    // it.
    EXPECT_EQ(sizeOf(sphere, 1, tTransformType::mercator), refused);
    // A section that starts and ends at the same longitude has no width.
    EXPECT_EQ(sizeOf({10, 10, -10, 10}, 1, tTransformType::spherical), refused);
    EXPECT_EQ(sizeOf(sphere, 1e12, tTransformType::spherical), refused);
    // NaN makes every ordered comparison false, so a check written only as "too large" or "too
    // small" would let it through.
    EXPECT_EQ(sizeOf(sphere, NAN, tTransformType::spherical), refused);

    // What is announced is what a render gives, also where both sides are rounded up.
    tSize announced;
    // At scale 99.9 a degree is 2.775 pixels: 100.1 degrees give 277.8 and 20.4 degrees give 56.6,
    // so that both sides round up, to 278 and 57.
    scene.engine.cropSection = {0, 100.1, -10, 10.4};
    scene.engine.options.config.renderScale = 99.9;
    scene.engine.projectedRenderSize(announced.width, announced.height);
    EXPECT_EQ(announced, sizeOf(scene.engine.cropSection, 99.9, tTransformType::spherical));

    scene.engine.cropSection = sphere;
    scene.engine.options.config.renderScale = 0.3;
    // The limit is in megapixels. The sphere measures 10 by 5 pixels times the scale, so 12.5
    // pixels would allow a scale of 0.5, and the 0.3 that is set stays as it is.
    EXPECT_EQ(scene.engine.limitRenderScale(12.5e-6), 0.3);
    // Two pixels are fewer than the 4.5 of scale 0.3. Solving 50 * scale² = 2 gives 0.2, a picture
    // of 2 by 1.
    EXPECT_DOUBLE_EQ(scene.engine.limitRenderScale(2e-6), 0.2);

    // The editor shows the sphere again after a cylinder was chosen, which is what a render still gives.
    scene.engine.options.config.mrOutputProjection = OutputProjection::cylindrical;
    // Switches only what the editor shows. The size announced below must still follow
    // mrOutputProjection.
    scene.engine.setSphericalDisplay(true);
    scene.engine.cropSection = {0, 360, -80, 40};
    scene.engine.options.config.renderScale = 100;
    scene.engine.projectedRenderSize(announced.width, announced.height);
    EXPECT_EQ(announced, sizeOf({0, 360, -80, 40}, 100, tTransformType::cylindrical));
    // The cylinder's limit in latitude applies to the size alone; the user's section must not be
    // cut down with it.
    EXPECT_EQ(scene.engine.cropSection.vStart, -80);
}

TEST(Rendering, AnyFailureLeavesNoImageAndAWorkingPreview)
{
    struct Case {
        std::function<void(SceneProject&)> obstruct;
        const wchar_t* message;         ///< null: no failure is reported
        const wchar_t* names = nullptr; ///< the file that the message is to name
    };
    // Each obstruction runs on a project that has been rendered once, so a source is damaged after
    // it was aligned and an earlier result exists that the failure has to remove.
    const Case cases[] = {
        {[](SceneProject&) { PanoInterface->progressProcs.canceled = [] { return true; }; }, nullptr},
        {[](SceneProject&) { PanoInterface->panoTempPath = [] { return std::wstring(L"/no/such/folder/"); }; },
         L"temporärer"},
        {[](SceneProject& scene) { tDeleteFileW(scene.paths[1]); }, L"photo1.png nicht gefunden"},
        {[](SceneProject& scene) { QFile::resize(QString::fromStdWString(scene.paths[1]), 100); }, L"hat sich geändert",
         L"photo1.png"},
        // Another photograph, of the same size in pixels and bytes, copied over the source after it was aligned.
        {[](SceneProject& scene) {
             // The time is taken before the file is replaced, since writing changes it.
             const std::filesystem::path source(scene.paths[1]);
             const auto time = std::filesystem::last_write_time(source);
             std::vector<uint8_t> other = readFile(scene.paths[2]).value();
             // Cut or padded with zeros to the length of the source, so that the size in bytes
             // cannot give the exchange away.
             other.resize(std::filesystem::file_size(source));
             ASSERT_TRUE(replaceFile(scene.paths[1], other));
             // One second later than the old time, whatever the clock and the file system's
             // resolution make of the write itself. A later time alone is no change, as the test
             // of a merely touched source shows, so here the content has to be compared.
             std::filesystem::last_write_time(source, time + std::chrono::seconds(1));
         },
         L"hat sich geändert", L"photo1.png"}};

    // A new project for each case, because the obstructions delete or overwrite its files.
    for (const auto& [obstruct, message, names] : cases) {
        SceneProject scene(Step::rendered);
        std::wstring shown;
        const InterfaceOverride override;
        // The callback holds `shown` by reference and must not be called after this pass. It
        // answers at once, so that no message box waits for a user.
        PanoInterface->progressProcs.progMsgBoxError = [&](const std::wstring& text, const std::wstring&) {
            shown = text;
            return buttonOk;
        };
        obstruct(scene);

        // A cancelled render returns true although it gives no image. Callers must therefore look
        // at renderedImage and not only at the result.
        EXPECT_EQ(scene.engine.render(), !message);
        EXPECT_TRUE(message ? shown.find(message) != shown.npos : shown.empty()) << shown;
        EXPECT_TRUE(!names || shown.find(names) != shown.npos) << shown;
        EXPECT_FALSE(scene.engine.renderedImage);
        // The engine falls back to the step before the render, with the work images in memory
        // again, so that the preview has something to show and another render can start.
        EXPECT_EQ(scene.engine.status.processingStep, Step::renderSetUp);
        EXPECT_TRUE(scene.engine.images.workImg(2)->hasMemory());
        EXPECT_FALSE(scene.engine.stitching);
    }
}

TEST(Rendering, ARenderThatRunsOutOfMemoryNamesItsSizeAndTheMemoryThatTheProgramMayUse)
{
    // Smaller photographs, which the general message suggests, would not help: the size comes from the alignment.
    SceneProject scene(Step::rendered);
    // Asked before the failure, with the scale that runOutOfMemory sets again, so the numbers in
    // the message must be those announced for this render.
    tSize size;
    scene.engine.projectedRenderSize(size.width, size.height);
    std::wstring shown;
    const InterfaceOverride override;
    PanoInterface->progressProcs.progMsgBoxError = [&](const std::wstring& text, const std::wstring&) {
        shown = text;
        return buttonOk;
    };
    const std::wstring expected = QString("Das Panorama von %1 × %2 Pixeln lässt sich mit dem Speicher, den das "
                                          "Programm belegen darf (%3), nicht rendern.")
                                      .arg(size.width)
                                      .arg(size.height)
                                      .arg(memoryText(VxRenderer::DiskStreamImgManager::memoryLimit()))
                                      .toStdWString();
    const double scale = scene.engine.options.config.renderScale;
    const auto runOutOfMemory = [&] {
        // Set again on each call, since one of the other failures leaves a scale of 1e12 behind.
        scene.engine.options.config.renderScale = scale;
        // As an allocation of the blend would.
        PanoInterface->progressProcs.setStatus = [](const std::wstring& text) {
            // The status text is set from within the render, so an exception thrown here travels
            // up through the blend as one of its own would. Throwing only at this text lets the
            // earlier stages finish.
            if (text.starts_with(L"Überblenden"))
                throw std::bad_alloc();
        };
        EXPECT_FALSE(scene.engine.render());
        EXPECT_TRUE(shown.starts_with(expected)) << shown;
        EXPECT_FALSE(scene.engine.renderedImage);
        EXPECT_EQ(scene.engine.status.processingStep, Step::renderSetUp);
        // Without this the next render would throw again at the same text, and the other failure
        // would never be the one reported.
        PanoInterface->progressProcs.setStatus = [](const std::wstring&) {};
    };

    // Another failure afterwards does not carry the size over: neither one during the render nor one of a size that
    // cannot be rendered at all, which ends the render before it starts.
    const std::function<void()> otherFailures[] = {
        [&] { scene.engine.options.config.renderScale = 1e12; },
        [] { PanoInterface->panoTempPath = [] { return std::wstring(L"/no/such/folder/"); }; }};
    // The failure with the missing temporary folder has to stay last, as nothing sets that path
    // back, while the scale is reset at the start of each round.
    for (const auto& fail : otherFailures) {
        runOutOfMemory();
        fail();
        EXPECT_FALSE(scene.engine.render());
        // Looks for a piece of the memory message that holds no number, so that it is found
        // whatever size it names.
        EXPECT_EQ(shown.find(L"Pixeln lässt sich"), shown.npos) << shown;
    }
}

TEST(Rendering, ASourceThatWasOnlyTouchedSinceItWasAlignedIsRendered)
{
    SceneProject scene(Step::rendered);
    const std::filesystem::path file(scene.paths[1]);
    // The time changes and the bytes do not. Copying or syncing a folder does the same, and must
    // not make the user align again.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
    EXPECT_TRUE(scene.engine.render());
    EXPECT_TRUE(scene.engine.renderedImage);
}

TEST(Rendering, ASwapFileThatFailsDuringTheBlendIsReportedForWhatWentWrong)
{
    const std::wstring usualFolder = VxRenderer::DiskStreamImgManager::tempFilepath();
    // Runs on any way out, also after a failed check. The variable is removed before
    // updateAllowedMemoryBlocks, which would otherwise count with the small limit again.
    const auto restore = qScopeGuard([&] {
        qunsetenv("VEXLORA_MEMORY_LIMIT");
        VxRenderer::DiskStreamImgManager::setTempFilepath(usualFolder);
        VxRenderer::DiskStreamImgManager::updateAllowedMemoryBlocks();
    });
    const ScratchFolder swapFolder;
    // Empties the swap files but leaves them in place, so that opening them still works and
    // reading a block back is what fails.
    const auto cutShort = [&swapFolder] {
        for (const QFileInfo& file : QDir(swapFolder.qfile("")).entryInfoList(QDir::Files))
            QFile::resize(file.filePath(), 0);
    };
    // Two causes with two messages: swap files that lose their content, and a disk that takes no
    // more.
    const struct {
        bool fullDisk;
        const wchar_t* message;
    } cases[] = {{false, L"Lesen/Schreiben in den temporären Ordner"},
                 {true, L"temporärer Speicher auf der Festplatte"}};
    for (const auto& [fullDisk, message] : cases) {
        SceneProject scene(Step::rendered);
        // Under this limit blocks go to their swap files and come back all through the blend. The images could not
        // even be loaded under it.
        qputenv("VEXLORA_MEMORY_LIMIT", "1M");
        VxRenderer::DiskStreamImgManager::setTempFilepath(swapFolder.path());
        std::wstring shown;
        const InterfaceOverride override;
        PanoInterface->progressProcs.progMsgBoxError = [&](const std::wstring& text, const std::wstring&) {
            shown = text;
            return buttonOk;
        };
        // Once blocks have been written, their files lose them, which the blend finds when it reads them back.
        const int writtenBefore = VxRenderer::DiskStreamImgManager::totalSwappedOut;
        auto cut = std::make_shared<std::atomic<bool>>(false); // asked by the blend's workers at once
        // The render asks this again and again while it works, which makes it a hook into the
        // running blend. It returns false throughout, so that the render ends by the failure and
        // not as cancelled.
        PanoInterface->progressProcs.canceled = [=] {
            // Counted from the value before this render, since the total runs on through the
            // process. The exchange stands last: it is reached only once more than 8 blocks have
            // been written, and lets just one of the workers cut the files.
            if (!fullDisk && VxRenderer::DiskStreamImgManager::totalSwappedOut > writtenBefore + 8 &&
                !cut->exchange(true))
                cutShort();
            return false;
        };
        std::optional<FullDisk> full;
        if (fullDisk)
            full.emplace(1000);

        EXPECT_FALSE(scene.engine.render());
        // Ended straight after the render, so that the full disk does not reach the checks or the
        // next project's files.
        full.reset();
        // Has to go before the next pass, which loads its photographs anew.
        qunsetenv("VEXLORA_MEMORY_LIMIT");
        EXPECT_NE(shown.find(message), shown.npos) << shown;
        // The folder is named where its files were damaged, and not where the disk is full.
        EXPECT_EQ(shown.find(swapFolder.path()) != shown.npos, !fullDisk) << shown;
        EXPECT_FALSE(scene.engine.renderedImage);
    }
}

TEST(Rendering, LeavesMaskedAreasOutAndDrawsOverlaysOnTop)
{
    const SceneProject scene(Step::renderSetUp);
    // A mask of 3 by 1 pixels is stretched over the photograph, so its first pixel takes out the
    // left third.
    auto leftThird = std::make_unique<BinaryImage>(3, 1);
    leftThird->setPixel(0, 0, true);
    scene.engine.images[0]->mask.set(std::move(leftThird));
    scene.engine.options.config.fillMethod = FillMethod::color;
    // Read as red, green, blue from the highest byte down: the check below expects pure blue.
    scene.engine.options.config.backgroundColor = 0x0000FF;

    QImage logo(20, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    logo.save(scene.folder.qfile("logo.png"));
    std::wstring path = scene.folder.file("logo.png");
    scene.engine.layerImages->addImage(0.5, 0.5, 0.02, path);

    for (const bool adaptive : {true, false}) {
        scene.engine.options.config.adaptiveBlending = adaptive;
        ASSERT_TRUE(scene.engine.render());
        const QImage picture = toQImage(*scene.engine.renderedImage);
        // Compares a patch of 8 by 8 pixels at half height, beginning at column x, with one plain
        // colour. A patch evens out the noise of single pixels.
        const auto distanceFrom = [&](QRgb colour, int x) {
            QImage plain(8, 8, QImage::Format_ARGB32);
            plain.fill(colour);
            return meanDifference(picture.copy(x, picture.height() / 2 - 4, 8, 8), plain);
        };
        // Column 20 lies in the masked third of the leftmost photograph, where no neighbour
        // reaches, so only the background can show there.
        EXPECT_LT(distanceFrom(qRgb(0, 0, 255), 20), 3) << adaptive;
        EXPECT_LT(distanceFrom(qRgb(255, 0, 0), picture.width() / 2), 3) << adaptive;
    }
}

TEST(Rendering, ThePreviewShowsTheSamePanoramaAfterGoingBack)
{
    const SceneProject scene(Step::rendered);
    // Copied before going back, as the engine's rendered image belongs to the step that is left.
    const QImage rendered = toQImage(*scene.engine.renderedImage);
    ASSERT_TRUE(scene.engine.restoreExposureCorrected());

    using namespace VxRenderer;
    PreviewBuffer& buffer = *scene.engine.previewBuffer;
    // Produced at the size of the render, so that the two can be compared pixel by pixel without
    // scaling.
    ASSERT_EQ(buffer.instantProduce(previewUpdateLevel::everything, rendered.width(), rendered.height(),
                                    {tTransformType::spherical, scene.engine.cropSection}, tPreviewType::multiBand,
                                    scene.engine.colorManagement.get(), /*renderLevel=*/0),
              previewFinishStatus::finished);
    ProductionParameters parameters;
    // The frame stays the buffer's own and is only lent: it has to be read before releaseConsumed
    // and not after.
    tbaseImageData* frame = buffer.consume(parameters);
    EXPECT_LT(meanDifference(toQImage(*frame), rendered), 3);
    buffer.releaseConsumed(frame, /*produceMore=*/false);
}

TEST(Rendering, AWorkImageThatCannotBeReadBackIsNeitherCountedAsReadNorWrittenAsItsCopy)
{
    // A render gives up the work images, which come back from the copies that the stitch made. One whose copy was gone
    // or cut short was filled with empty pixels and counted as read from then on, so that the next stitch wrote those
    // pixels over the copies as the photograph's own.
    const std::function<void(const std::wstring&)> obstructions[] = {
        [](const std::wstring& copy) { tDeleteFileW(copy); },
        [](const std::wstring& copy) { QFile::resize(QString::fromStdWString(copy), 100); }};
    for (const auto& obstruct : obstructions) {
        SceneProject scene(Step::rendered);
        const PanoImage& lost = *scene.engine.images.workImg(1);
        const std::wstring copy = lost.fileInfo.tmpFile.path;
        // The obstruction means something only while the copy on disk is the sole place that holds
        // the pixels.
        ASSERT_FALSE(lost.hasMemory());
        ASSERT_FALSE(copy.empty());
        obstruct(copy);
        // Gives -1 for a copy that is gone, so that one comparison covers both obstructions: -1
        // must stay -1, and 100 bytes must stay 100.
        const auto sizeOnDisk = [&] {
            const std::filesystem::path path(copy);
            return std::filesystem::exists(path) ? int64_t(std::filesystem::file_size(path)) : -1;
        };
        const int64_t obstructed = sizeOnDisk();

        EXPECT_FALSE(scene.engine.restoreStarted());
        // Asked a second time, since the first failed attempt must not have marked the image as
        // read.
        EXPECT_FALSE(scene.engine.reloadWorkImages());
        // One lost copy does not keep the other images from coming back.
        EXPECT_TRUE(scene.engine.images.workImg(2)->hasMemory());
        std::vector<float> exposures;
        for (const InputImage* image : scene.engine.images)
            exposures.push_back(image->projection.exposure->imageExposure());
        // With one image unread, exposures fitted now would rest on missing pixels, so all of them
        // must stay as they were.
        scene.engine.ExposureCorrection(/*fitVignetting=*/false, /*matchWhiteBalance=*/false);
        for (int i = 0; i < scene.engine.images.size(); ++i)
            EXPECT_EQ(scene.engine.images[i]->projection.exposure->imageExposure(), exposures[size_t(i)]) << i;
        // As a photograph added to the aligned ones sets it back.
        scene.engine.status.processingStep = Step::imagesLoaded;
        EXPECT_FALSE(scene.engine.startStitch());
        // Nothing was written over the damaged copy, and nothing created where it was deleted.
        EXPECT_EQ(sizeOnDisk(), obstructed);
        EXPECT_EQ(lost.fileInfo.tmpFile.path, copy);
        EXPECT_FALSE(scene.engine.render());
        // The user is sent to the temporary folder that lost the copy, not told that the memory ran out.
        std::shared_ptr<VxRenderer::StreamImage> panorama;
        EXPECT_EQ(scene.engine.renderAsStreamImage(panorama, /*fillGaps=*/true, /*reuse=*/false),
                  RenderResult::swapDamaged);
    }
}

TEST(Rendering, StraightToAFileAgreesWithRenderingAndSaving)
{
    const SceneProject scene(Step::renderSetUp);
    PanoramaMultiRow& engine = scene.engine;
    engine.options.hdrOptions.contrast = 0.5f;
    // Takes over the contrast just set. Both ways of saving use this same postProcess, so a
    // difference in the files can come only from the way the pixels took.
    engine.postProcess.update();
    const auto optionsFor = [&](const QString& name) { return saveOptions(scene, name, Formats->pngFormat); };

    int exportedWidth = 0;
    const auto renderToDisk = [&](IOEntryProc entry, _FormatRecord& record, IOAnswer& result) {
        // Notes the width of the image that the viewer export is handed, to compare it with the
        // file's.
        const auto viewerExport = [&](const VxRenderer::StreamImage& image) { exportedWidth = image.width(); };
        return engine.renderToDisk(entry, record, result, viewerExport, /*silent=*/true, /*reuse=*/false);
    };
    ASSERT_TRUE(Formats->saveDiskRenderImgAndFlash(renderToDisk, optionsFor("direct.png")));
    // Going straight to the file keeps no panorama in memory and leaves the work images loaded, so
    // no step has to be restored before the render that follows.
    EXPECT_FALSE(engine.renderedImage);
    EXPECT_TRUE(engine.images.workImg(0)->hasMemory());

    ASSERT_TRUE(engine.render());
    ASSERT_TRUE(Formats->save(engine.renderedImage.get(), optionsFor("kept.png")));
    const QImage direct(scene.folder.qfile("direct.png"));
    EXPECT_EQ(direct.width(), exportedWidth);
    EXPECT_LT(meanDifference(direct, QImage(scene.folder.qfile("kept.png"))), 0.01);
}

TEST(Rendering, AJpegStraightFromTheBlendHasThePixelsOfTheKeptRenderAndAViewerExportAfterItReadsThemAll)
{
    // A JPEG saver takes each row once, so that the rows of a result that nothing else reads are given up as it goes.
    const SceneProject scene(Step::renderSetUp);
    PanoramaMultiRow& engine = scene.engine;
    const auto optionsFor = [&](const QString& name) { return saveOptions(scene, name, Formats->jpegFormat); };
    ASSERT_TRUE(engine.render());
    ASSERT_TRUE(Formats->save(engine.renderedImage.get(), optionsFor("kept.jpg")));
    const QImage kept(scene.folder.qfile("kept.jpg"));
    ASSERT_FALSE(kept.isNull());

    for (const bool withViewer : {false, true}) {
        SCOPED_TRACE(withViewer);
        bool viewerReadAll = false;
        // Left empty in the first pass, which tells the engine that the saver is the only reader
        // and that rows may go once they are taken. In the second pass they have to last until the
        // export has read them.
        PanoramaBase::ViewerExport viewerExport;
        if (withViewer)
            viewerExport = [&](const VxRenderer::StreamImage& image) {
                // Locks each row in turn and drops it at once. A row that could not be supplied
                // shows in the image's error status afterwards.
                for (int y = 0; y < image.height(); ++y)
                    const LockedRow<const uint8_t> row(image, y);
                viewerReadAll = !image.getErrorStatus();
            };
        const auto renderToDisk = [&](IOEntryProc entry, _FormatRecord& record, IOAnswer& result) {
            return engine.renderToDisk(entry, record, result, viewerExport, /*silent=*/true, /*reuse=*/false);
        };
        ASSERT_TRUE(Formats->saveDiskRenderImgAndFlash(renderToDisk, optionsFor("direct.jpg")));
        EXPECT_EQ(viewerReadAll, withViewer);
        // Exact equality is fair although JPEG loses detail: equal pixels through the same encoder
        // give equal files, so a single differing row would show.
        EXPECT_TRUE(QImage(scene.folder.qfile("direct.jpg")) == kept);
    }
}

TEST(Rendering, StraightToAFileSavesTheSamePictureWhereThreadsAreRefused)
{
    const SceneProject scene(Step::renderSetUp);
    const auto renderToDisk = [&](IOEntryProc entry, _FormatRecord& record, IOAnswer& result) {
        return scene.engine.renderToDisk(entry, record, result, {}, /*silent=*/true, /*reuse=*/false);
    };
    const auto saved = [&](const QString& name) {
        EXPECT_TRUE(
            Formats->saveDiskRenderImgAndFlash(renderToDisk, {.fileName = scene.folder.file(name),
                                                              .formatId = Formats->pngFormat,
                                                              .xmp = {},
                                                              .colorManagement = scene.engine.colorManagement.get(),
                                                              .tonemapper = &scene.engine.postProcess}));
        return QImage(scene.folder.qfile(name));
    };
    const QImage unlimited = saved("unlimited.png");
    ASSERT_FALSE(unlimited.isNull());
    for (const int threadsLeft : {0, 1, 2}) { // none for the saver, or only for some of the threads it would use
        SCOPED_TRACE(threadsLeft);
        // Counts for the whole process, so it is set back to -1, no limit, before anything else is
        // done with the picture.
        threadsLeftForTesting = threadsLeft;
        const QImage refused = saved(QString("refused%1.png").arg(threadsLeft));
        threadsLeftForTesting = -1;
        EXPECT_TRUE(refused == unlimited);
    }
}

TEST(Rendering, FollowsTheBlendTuningOfTheProject)
{
    const SceneProject scene(Step::renderSetUp);
    PanoramaMultiRow& engine = scene.engine;
    // Gives a null picture where the render fails, so that the test reports it and goes on instead
    // of reading through a null pointer.
    const auto picture = [&] {
        EXPECT_TRUE(engine.render());
        return engine.renderedImage ? toQImage(*engine.renderedImage) : QImage();
    };
    struct Case {
        const char* name;
        bool adaptive;
        hdr::tHdrMode mode;
        // A plain function pointer, so the changes must be lambdas without captures and can touch
        // only the tuning they are given.
        void (*change)(BlendTuning&);
    };
    const Case cases[] = {
        {"hard seams by alpha", false, hdr::hdrOff,
         [](BlendTuning& t) {
             t.featherStatic = {1, 1, 1};
         }},
        {"hard optimised seams", true, hdr::hdrOff,
         [](BlendTuning& t) {
             t.featherAdaptive = {1, 1, 1};
         }},
        {"uneven coverage", true, hdr::hdrOff, [](BlendTuning& t) { t.imbalance = {.factor = 100, .power = 1}; }},
        {"fusion of saturation", false, hdr::hdrLaplaceFusion, [](BlendTuning& t) { t.fusion.saturation = 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.options.config.adaptiveBlending = c.adaptive;
        engine.options.hdrMode = c.mode;
        // Every case starts from the default tuning, so that its difference comes from its own
        // change.
        engine.options.blendTuning = {};
        const QImage usual = picture();
        c.change(engine.options.blendTuning);
        // Any difference will do: the aim is to show that the value reaches the blend, not how the
        // result looks.
        EXPECT_GT(meanDifference(picture(), usual), 0);
        engine.options.blendTuning = {};
        // With the defaults back the picture must be identical to the last pixel, so nothing
        // computed for the changed tuning may be reused.
        EXPECT_EQ(picture(), usual);
    }
}

TEST(Rendering, StraightToAFileLeavesAnEarlierFileAsItWasWhenTheRenderFailsOrIsCancelled)
{
    // The saver takes rows while the blend goes on, but not the last one before the blend has succeeded.
    const std::function<void(SceneProject&)> obstructions[] = {
        [](SceneProject& scene) { QFile::resize(QString::fromStdWString(scene.paths[1]), 100); },
        [](SceneProject&) {
            // Answers no 60 times and yes from then on, which cancels a render already under way.
            // The counter is shared because the callback may be copied, and each copy has to go on
            // with the same count.
            auto questions = std::make_shared<std::atomic<int>>(0); // asked by the blend's workers at once
            PanoInterface->progressProcs.canceled = [questions] { return ++*questions > 60; };
        }};
    for (const auto& obstruct : obstructions) {
        SceneProject scene(Step::renderSetUp);
        const InterfaceOverride override;
        PanoInterface->progressProcs.progMsgBoxError = [](const std::wstring&, const std::wstring&) {
            return buttonOk;
        };
        const QString target = scene.folder.qfile("pano.png");
        QFile earlier(target);
        // The content is 7 bytes that no PNG saver would write, so any touch of the file shows.
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        earlier.close();
        obstruct(scene);

        const auto renderToDisk = [&](IOEntryProc entry, _FormatRecord& record, IOAnswer& result) {
            return scene.engine.renderToDisk(entry, record, result, {}, /*silent=*/true, /*reuse=*/false);
        };
        EXPECT_FALSE(
            Formats->saveDiskRenderImgAndFlash(renderToDisk, {.fileName = target.toStdWString(),
                                                              .formatId = Formats->pngFormat,
                                                              .xmp = {},
                                                              .colorManagement = scene.engine.colorManagement.get(),
                                                              .tonemapper = &scene.engine.postProcess,
                                                              .silent = true}));
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), "earlier");
        // The pattern also finds files with longer names beginning like the target, so a half
        // written file left beside it would fail the check.
        EXPECT_EQ(QDir(scene.folder.qfile("")).entryList({"pano*"}, QDir::Files), QStringList{"pano.png"});
    }
}

TEST(Rendering, AResizedPanoramaShowsTheSameAndRemembersTheStep)
{
    const SceneProject scene(Step::rendered);
    const QImage smaller =
        toQImage(*scene.engine.renderedImage).scaled(200, 70, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A negative width is refused before anything changes; the image has to be intact for the call
    // that follows.
    EXPECT_FALSE(scene.engine.resizePanorama(-200, 70, tInterpolationMode::bilinear));
    ASSERT_TRUE(scene.engine.resizePanorama(200, 70, tInterpolationMode::bilinear));
    EXPECT_LT(meanDifference(toQImage(*scene.engine.renderedImage), smaller), 3);
    EXPECT_EQ(scene.engine.layoutWidth, 200);
    // One entry after two calls: the refused resize must not leave a step to undo.
    EXPECT_EQ(scene.engine.history.length(), 1);
}

TEST(LayerExport, HoldsOneLayerPerConnectedImage)
{
    SceneProject scene(Step::empty);
    // A photograph of another scene is put first, where it finds no connection to the rest. The
    // row's own photographs thus move to paths 1 to 3, and an export that went by index rather
    // than by connection would pick the stranger.
    scene.paths.insert(scene.paths.begin(), writePhotographs(scene.folder, {smallRow()[0]}, Scene(7), "stranger")[0]);
    advance(scene.project, scene.paths, Step::renderSetUp);
    ExportLayers exporter(&scene.engine);
    // Before a render there is no panorama to lay the layers out in, so the export has to fail.
    EXPECT_FALSE(exporter.exportAsMultiTIFFs(scene.folder.file("early")));
    ASSERT_TRUE(scene.engine.render());

    // In sorted order: the middle photograph reaches neither end of the panorama, the right one
    // only the right end, the left one only the left end.
    const std::vector<std::pair<int, int>> middleRightLeft{{0, 0}, {0, 255}, {255, 0}};
    ASSERT_TRUE(exporter.exportAsMultilayerTIFF(scene.folder.file("pages.tif")));
    EXPECT_EQ(endOpacities(scene.folder.qfile("pages.tif")), middleRightLeft);

    // The dot in the folder's name must not be taken for the start of a file extension when the
    // numbers are added.
    const QDir series(scene.folder.qfile("b.c"));
    series.mkpath(".");
    ASSERT_TRUE(exporter.exportAsMultiTIFFs(scene.folder.file("b.c/pano")));
    // Numbered from 01 without a gap, so the unconnected photograph uses up no number.
    ASSERT_EQ(series.entryList(QDir::Files), (QStringList{"pano01.tif", "pano02.tif", "pano03.tif"}));
    std::vector<std::pair<int, int>> files;
    for (const QString& name : series.entryList(QDir::Files))
        files.push_back(endOpacities(series.filePath(name)).at(0));
    std::ranges::sort(files);
    EXPECT_EQ(files, middleRightLeft);

    ASSERT_TRUE(exporter.exportAsPSD(scene.folder.file("layers.psd")));
    QFile document(scene.folder.qfile("layers.psd"));
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    // Each layer record of a PSD holds the signature 8BIM followed by its blend mode, here norm,
    // so the count is that of the layers.
    EXPECT_EQ(document.readAll().count("8BIMnorm"), 3);
    // Eight-bit photographs give eight-bit layers, whatever depth the panorama itself is saved with.
    scene.engine.options.config.outputPixelType = tPixelType::rgba16;
    const double pixels = double(scene.engine.layoutWidth) * scene.engine.layoutHeight;
    // Four bytes per pixel for eight-bit colour with opacity, times the 4 passed in: 1000 by 500
    // pixels would give 8,000,000 bytes. Going by the 16-bit output type would double it.
    EXPECT_EQ(exporter.estimatedFileSize(4, 1.0), 4 * pixels * 4);
    EXPECT_LE(document.size(), exporter.estimatedFileSize(4, 1.0));
    // Loading the PSD as a photograph reads its merged picture, which has to look like the render
    // for programs that ignore layers.
    const InputImage merged(scene.folder.file("layers.psd"), nullptr, false, 0, scene.engine.internalCMS());
    ASSERT_TRUE(merged.fullImage);
    EXPECT_LT(meanDifference(toQImage(*merged.fullImage), toQImage(*scene.engine.renderedImage)), 0.5);

    EXPECT_FALSE(exporter.exportAsMultiTIFFs(L"/no/such/folder/pano.tif"));
    // The layers are made from the sources again, so one that is gone must fail the export as a
    // whole, without leaving a file that lacks a layer.
    tDeleteFileW(scene.paths[2]);
    EXPECT_FALSE(exporter.exportAsPSD(scene.folder.file("holes.psd")));
    EXPECT_FALSE(QFile::exists(scene.folder.qfile("holes.psd")));
}

} // namespace
} // namespace vlx::test

/*
 * Stitches small synthetic rows, rings and scans, renders them and compares the pixels with
 * pictures computed straight from the scene. The rendering tests build a project, set its options,
 * stitch, replace the proposed crop where they need another, and then render. Others check layer
 * numbers, sizes and angles, writing to disk, a cancelled or failed render and the metadata of an
 * imported panorama. Crops are given in pixels at work scale, whereas the rendered picture comes
 * out at full size.
 */
#include "model/single_row/blend/disk_blending_sr.h"
#include "support/row_project.h"

#include <QFile>
#include <QPainter>

#include <cstring>

namespace vlx::test {
namespace {

using Step = ProcessingStep;

_tRotatedRect upright(double left, double top, double right, double bottom)
{
    return {{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}};
}

/// The scene on a cylinder of `radius` pixels, whose yaw 0 and horizon meet at `origin`.
QImage cylinder(QSize size, double radius, QPointF origin)
{
    const Scene scene;
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // A column is an arc, so its yaw in radians is the offset over the radius; a row is a
            // height on the wall of the cylinder, so its pitch is the arctangent of that ratio.
            const auto [red, green, blue] = scene.radiance(
                directionAt(toDegrees((x - origin.x()) / radius), toDegrees(std::atan((origin.y() - y) / radius))));
            const auto code = [](double light) { return int(255 * (1.055 * std::pow(light, 1 / 2.4) - 0.055) + 0.5); };
            picture.setPixel(x, y, qRgb(code(red), code(green), code(blue)));
        }
    }
    return picture;
}

/// The mean difference in the strip that agrees worst, so that one bad seam shows.
double worstStrip(const QImage& a, const QImage& b)
{
    constexpr int stripWidth = 40;
    double worst = 0;
    // Columns left over after the last full strip are not compared, and pictures less than 40
    // pixels wide give 0.
    for (int x = 0; x + stripWidth <= a.width(); x += stripWidth)
        worst =
            std::max(worst, meanDifference(a.copy(x, 0, stripWidth, a.height()), b.copy(x, 0, stripWidth, a.height())));
    return worst;
}

TEST(SingleRowRender, ShowsTheSceneAtEveryDepthAndWorkScale)
{
    // The views lie a whole number of pixels apart at either scale.
    const std::vector<Camera> cameras = row(normalLens, 3, toDegrees(300 / normalLens.focalDistance()));
    // The origin is moved by the corner of the crop, 20 and 30, so that the picture starts where
    // the crop does and has its size, 1000 by 260.
    const QImage truth = cylinder({1000, 260}, normalLens.focalDistance(), {230.5 - 20, 159.5 - 30});
    for (const auto& [deep, workScale] : {std::pair(false, 1.0), {true, 1.0}, {false, 0.5}}) {
        RowProject row(cameras);
        row.engine.options.singleRowWorkScale = workScale;
        row.engine.enable16BitMode(deep);
        row.config.outputPixelType = deep ? tPixelType::rgba16 : tPixelType::rgba8;
        ASSERT_TRUE(row.stitch());
        // The stitch proposes a crop of its own, so this one must be set after it. At scale 0.5 it
        // spans 500 by 130 work pixels, yet the render must again be 1000 by 260.
        row.engine.cropRect = upright(20 * workScale, 30 * workScale, 1020 * workScale, 290 * workScale);

        const QImage picture = row.render();
        ASSERT_EQ(picture.size(), truth.size());
        EXPECT_EQ(row.engine.renderedImage->pixelType(), row.config.outputPixelType);
        EXPECT_EQ(row.engine.status.processingStep, Step::rendered);
        EXPECT_LT(worstStrip(picture, truth), 4) << deep << workScale;
    }
}

TEST(SingleRowRender, TheProposedCropLeavesNoGapsAndTiltsByOneDegreeAtMost)
{
    std::vector<Camera> climbing = row(normalLens, 3, 26);
    // Pitches of -1, 0 and 1 degrees at steps of 26 degrees make the row climb at about 2.2
    // degrees, more than the crop may tilt.
    for (double pitch = -1; Camera & camera : climbing)
        camera.pitch = pitch++;
    RowProject row(climbing);
    row.config.fillMethod = FillMethod::color;
    row.config.backgroundColor = 0xFF00FF;
    ASSERT_TRUE(row.stitch());
    const _tpointd top = row.engine.cropRect.corners[cornerTopRight] - row.engine.cropRect.corners[cornerTopLeft];
    EXPECT_NEAR(toDegrees(std::atan2(top.y, top.x)), -1, 1e-6);

    const auto gaps = [&] {
        const QImage picture = row.render();
        int count = 0;
        for (int y = 1; y < picture.height() - 1; ++y)
            for (int x = 4; x < picture.width() - 4; ++x)
                count += picture.pixel(x, y) == qRgb(255, 0, 255);
        return count;
    };
    EXPECT_GT(row.engine.cropSize().y, 270);
    EXPECT_EQ(gaps(), 0);
    // A crop that reaches past the images must show gaps, which proves that the count of 0 above
    // was not blind to them.
    row.engine.cropRect = upright(0, 0, 1000, 330);
    EXPECT_GT(gaps(), 1000);

    row.engine.RotateCropPts(row.engine.topRightHandle, 600, 2000);
    const _tpointd turned = row.engine.cropRect.corners[cornerTopRight] - row.engine.cropRect.corners[cornerTopLeft];
    EXPECT_NEAR(toDegrees(std::atan2(turned.y, turned.x)), 67.5, 1e-6);
}

TEST(SingleRowRender, JoinsTheScansOfADocument)
{
    RowProject row(std::vector<Camera>{});
    for (const QPoint corner : {QPoint(0, 10), {210, 0}, {330, 17}})
        row.add(Scene().scan({corner, QSize(300, 260)}));
    row.engine.setPanoType(tPanoramaType::document);
    ASSERT_TRUE(row.stitch());
    row.engine.cropRect = upright(5, 20, 625, 250);
    EXPECT_LT(worstStrip(row.render(), Scene().scan({5, 20, 620, 230}, /*noise=*/0)), 1.5);
}

TEST(SingleRowRender, WarpsALocalMisfitAway)
{
    // The lower half of the second scan has slipped by 4 pixels.
    QImage slipped = Scene().scan({300, 0, 520, 400});
    QPainter(&slipped).drawImage(0, 200, Scene().scan({304, 200, 520, 200}));
    RowProject row(std::vector<Camera>{});
    row.add(Scene().scan({0, 0, 520, 400}));
    row.add(slipped);
    row.engine.options.singleRowWorkScale = 0.5;
    // So long a focal length hardly bends the flat scans, which leaves the slip as the misfit to
    // warp away.
    row.config.presetFocalLength = 5000;
    ASSERT_TRUE(row.stitch());

    const auto layerDifference = [&] {
        std::vector<QImage> layers;
        const auto keep = [&](const _SimpleImage& layer) {
            QImage& picture = layers.emplace_back(layer.width, layer.height, QImage::Format_RGB32);
            for (int y = 0; y < layer.height; ++y)
                std::memcpy(picture.scanLine(y), layer.getLine(layer.image, y, true), size_t(layer.width) * 4);
            return true;
        };
        EXPECT_TRUE(row.engine.RenderToFiles(keep, tPixelType::rgba8));
        return meanDifference(layers.at(0), layers.at(1));
    };
    // At half scale this is 320 to 500 by 20 to 380 in pixels of the scans, inside their overlap
    // from 300 to 520, so both layers fill the crop and can be compared throughout.
    row.engine.cropRect = upright(160, 10, 250, 190);
    ASSERT_FALSE(row.render().isNull());
    const double warped = layerDifference();
    // Without its tiles the overlap is no longer warped, so the next call measures the plain
    // misfit; the warped value has to be taken before.
    row.engine.overlaps[0]->tiles.clear();
    EXPECT_LT(warped, 0.6 * layerDifference());
}

TEST(SingleRowRender, ARingClosesAndItsSeamOnlyRollsThePicture)
{
    for (const int count : {5, 6, 8}) {
        SCOPED_TRACE(count);
        // Each view covers 1.4 times its step, so that neighbours overlap: 5 views are 100.8
        // degrees wide at steps of 72.
        const Camera wide{.width = 300, .height = 200, .hfov = 1.4 * 360 / count};
        RowProject ring(row(wide, count, 360.0 / count));
        ASSERT_TRUE(ring.stitch(/*fullCircle=*/true));
        // Closing the ring adds one entry to the images, which the reset at the end takes away
        // again.
        EXPECT_EQ(ring.engine.images.size(), count + 1);

        // The horizon lies at row 99.5 of a view 200 rows high; less the top of the crop within
        // the first view, that is its row in the picture.
        const double top = ring.engine.cropRect.corners[cornerTopLeft].y - ring.info(0).posY;
        const QImage picture = ring.render();
        EXPECT_EQ(ring.engine.hFov(), 360);
        // A full turn is as wide as the circumference of the cylinder: 5 views have a focal
        // distance of about 124 pixels, which gives about 780.
        EXPECT_NEAR(picture.width(), twoPi * wide.focalDistance(), 4);
        const auto blurred = [](const QImage& image) { return image.scaledToWidth(160, Qt::SmoothTransformation); };
        EXPECT_LT(
            worstStrip(blurred(picture), blurred(cylinder(picture.size(), picture.width() / twoPi, {0, 99.5 - top}))),
            4);

        ring.engine.seamOffset = 100;
        const QImage rolled = ring.render();
        EXPECT_LT(meanDifference(rolled.copy(0, 0, 300, 90), picture.copy(99, 0, 300, 90)), 0.2);

        ring.engine.reset();
        EXPECT_EQ(ring.engine.images.size(), count);
        EXPECT_FALSE(ring.config.is360);
    }
}

TEST(SingleRowRender, TheSameProjectGivesTheSamePixelsEveryTime)
{
    // The blend rounds its weights with noise, which must not depend on the threads or on what ran before.
    for (const bool ring : {false, true}) {
        SCOPED_TRACE(ring);
        const Camera wide{.width = 300, .height = 200, .hfov = 1.4 * 360 / 5};
        const std::vector<Camera> cameras = ring ? row(wide, 5, 360.0 / 5) : row(normalLens, 3, 26);
        RowProject first(cameras);
        ASSERT_TRUE(first.stitch(ring));
        const QImage picture = first.render();
        RowProject again(cameras);
        ASSERT_TRUE(again.stitch(ring));
        for (const QImage& repeated : {first.render(), again.render()}) {
            ASSERT_EQ(repeated.size(), picture.size());
            EXPECT_EQ(meanDifference(repeated, picture), 0);
        }
    }
}

TEST(SingleRowRender, NeighboursNeverShareALayer)
{
    using singlerow::DiskBlendingSR;
    EXPECT_EQ(DiskBlendingSR::assignLayers(3, /*wrap360=*/false), (std::vector{0, 1, 0}));
    // With the wrap the last entry has the layer of the first, as the entry that closes a ring, so
    // the one before it must avoid layer 0 too.
    EXPECT_EQ(DiskBlendingSR::assignLayers(5, /*wrap360=*/true), (std::vector{0, 1, 2, 1, 0}));
    EXPECT_EQ(DiskBlendingSR::assignLayers(6, /*wrap360=*/true), (std::vector{0, 1, 2, 0, 1, 0}));
}

TEST(SingleRowRender, SizesAndAnglesFollowFromCropAndFocalLength)
{
    RowProject row(std::vector<Camera>{});
    for (int i = 0; i < 3; ++i)
        row.engine.insertImage(new InputImage(nullptr, std::make_unique<PanoImage>(4000, 3000, tPixelType::rgba8)), i);
    row.config.focalLength = 50;
    // The image diagonal of 5000 pixels times 50, over the 43.27 of a 36 by 24 film frame.
    EXPECT_NEAR(row.engine.focalLengthInPixels(), 5778.1, 0.05);
    EXPECT_FALSE(row.engine.CalcFOV(tPanoEditMode::none));
    row.engine.status.processingStep = Step::aligned;
    EXPECT_TRUE(row.engine.CalcFOV(tPanoEditMode::none));
    // Three widths of 4000 pixels side by side make an arc of 12000 / 5778.1 = 2.077 radians. The
    // upper edge below is atan(1500 / 5778.1), negative as it lies above the horizon.
    EXPECT_NEAR(row.engine.hFov(), 118.99, 0.005);
    EXPECT_NEAR(row.engine.renderedSection.vStart, -14.55, 0.005);

    tSize size;
    row.engine.options.singleRowWorkScale = 0.5;
    row.engine.cropRect = upright(0, 0, 1000.4, 500.6);
    row.engine.projectedRenderSize(size.width, size.height);
    // The crop is rounded before it is scaled up: 1000.4 by 500.6 becomes 1000 by 501, then
    // doubles. Doubling first would give 2001 by 1001.
    EXPECT_EQ(size, (tSize{2000, 1002}));
}

TEST(SingleRowRender, WritingToDiskGivesTheRenderedPixels)
{
    RowProject row;
    ASSERT_TRUE(row.stitch());
    const auto renderToDisk = [&](IOEntryProc entry, _FormatRecord& record, IOAnswer& result) {
        return row.engine.renderToDisk(entry, record, result, {}, /*silent=*/true, /*reuse=*/false);
    };
    ImageSaveOptions file;
    file.colorManagement = row.engine.colorManagement.get();
    // A JPEG saver takes each row once, and the rows that it has taken are given up as it goes.
    const struct {
        QString name;
        int format;
        double tolerance;
    } cases[] = {{"direct.jpg", Formats->jpegFormat, 2}, {"direct.png", Formats->pngFormat, 0.1}};
    for (const auto& [name, format, tolerance] : cases) {
        SCOPED_TRACE(name.toStdString());
        file.fileName = row.folder.file(name);
        file.formatId = format;
        ASSERT_TRUE(Formats->saveDiskRenderImgAndFlash(renderToDisk, file));
        EXPECT_EQ(row.engine.status.processingStep, Step::exposureCorrected);
        EXPECT_LT(meanDifference(QImage(row.folder.qfile(name)), row.render()), tolerance);
    }

    // Rendering to disk needs the source photos again, so the loss of one must fail the save.
    QFile::remove(row.folder.qfile("photo1.png"));
    EXPECT_FALSE(Formats->saveDiskRenderImgAndFlash(renderToDisk, file));
}

TEST(SingleRowRender, ACancelOrALostSourceFallsBackToTheCrop)
{
    RowProject row;
    ASSERT_TRUE(row.stitch());
    const InterfaceOverride restore;
    bool cancelled = true;
    std::wstring message;
    PanoInterface->progressProcs.canceled = [&] { return cancelled; };
    PanoInterface->progressProcs.resetCanceled = [&] { cancelled = false; };
    PanoInterface->progressProcs.progMsgBoxError = [&](const std::wstring& text, const std::wstring&) {
        message = text;
        return buttonOk;
    };
    // Either way out must drop the rendered image and leave the blended work images in memory for
    // the crop to be shown from.
    const auto expectReadyForCrop = [&] {
        EXPECT_FALSE(row.engine.renderedImage);
        EXPECT_EQ(row.engine.status.processingStep, Step::exposureCorrected);
        EXPECT_TRUE(row.info(2).overlapBlended && row.engine.images.workImg(2)->hasMemory());
    };

    // A cancel counts as success and shows no message, whereas the lost photo below fails and is
    // named. The test does not clear the flag between the two; that is left to resetCanceled.
    EXPECT_TRUE(row.engine.render());
    expectReadyForCrop();
    EXPECT_EQ(message, L"");

    QFile::remove(row.folder.qfile("photo1.png"));
    EXPECT_FALSE(row.engine.render());
    expectReadyForCrop();
    EXPECT_NE(message.find(L"photo1.png"), std::wstring::npos);
}

TEST(SingleRowRender, ALoneImageKeepsItsColours)
{
    for (const FillMethod fill : {FillMethod::none, FillMethod::interpolate}) {
        RowProject row({normalLens});
        row.config.fillMethod = fill;
        ASSERT_TRUE(row.stitch());
        EXPECT_LT(meanDifference(row.render(), QImage(row.folder.qfile("photo0.png"))), 0.6);
    }
}

TEST(ImportedPanorama, TakesItsExtentFromAPacketThatFitsTheImage)
{
    // On a cylinder 800 pixels round, of radius 127.3, edges at -30 and 44.8 degrees lie 73.5 and
    // 126.4 pixels from the horizon, together about the 200 rows of the image. With 50 degrees the
    // sum is 225, so that packet must be refused.
    for (const double lowerEdge : {44.8, 50.0}) {
        RowProject row(std::vector<Camera>{});
        const std::string packet = PanoramaMetadata::createXMPVexloProperties(false, tTransformType::cylindrical, 800,
                                                                              200, {0, 360, -30, lowerEdge}, 0);
        ImageSaveOptions file;
        file.fileName = row.paths.emplace_back(row.folder.file("panorama.jpg"));
        file.formatId = Formats->jpegFormat;
        file.colorManagement = row.engine.colorManagement.get();
        file.xmp = packet;
        VxRenderer::StreamImage pixels(800, 200, tPixelType::rgba8, /*initialise=*/true);
        ASSERT_TRUE(Formats->save(&pixels, file));

        row.engine.setImportedPano(true, 180, 0.5);
        ASSERT_TRUE(row.load());
        std::string unused;
        EXPECT_EQ(row.engine.readAndApplyXMPProperties(row.paths[0], unused), lowerEdge < 45);
        EXPECT_EQ(unused.empty(), lowerEdge < 45);
        // This is 73.5 of 200 rows. It follows from the upper edge, which both packets share, and
        // replaces the 0.5 set above even where the packet is refused.
        EXPECT_NEAR(row.engine.importedHorizon, 0.3676, 0.0001);
        EXPECT_TRUE(row.config.is360);
    }
}

} // namespace
} // namespace vlx::test

#include "core/io/file_operations.h"
#include "geometry/photometric/exposure_correction.h"
#include "support/scene_project.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cmath>

namespace vlx::test {
namespace {

using Step = ProcessingStep;

Direction alignedRay(const InputImage& image, double x, double y)
{
    const tImageDimension& size = image.fullImage->dimension();
    const auto ray = image.projection.direction(size, x + 0.5 - size.centerX, y + 0.5 - size.centerY);
    return {ray.x, ray.y, ray.z};
}

/// The largest error, in degrees, of the angles between probe pixels of any two images.
double alignmentError(const PanoramaMultiRow& engine, const std::vector<Camera>& cameras)
{
    std::vector<std::pair<Direction, Direction>> probes;
    for (int i = 0; const Camera& camera : cameras) {
        for (const double share : {0.3, 0.5}) {
            const double x = camera.width * share, y = camera.height * share;
            probes.emplace_back(camera.ray(x, y), alignedRay(*engine.images[i], x, y));
        }
        ++i;
    }
    double worst = 0;
    for (const auto& [trueA, foundA] : probes)
        for (const auto& [trueB, foundB] : probes)
            worst = std::max(worst, std::abs(angleBetween(trueA, trueB) - angleBetween(foundA, foundB)));
    return worst;
}

double fittedEV(const PanoramaMultiRow& engine, int index)
{
    return std::log2(engine.images[index]->projection.exposure->imageExposure());
}

std::vector<Camera> twoRings()
{
    std::vector<Camera> cameras = row({.width = 480, .height = 360, .pitch = 17, .hfov = 65}, 8, 45);
    std::ranges::copy(row({.width = 480, .height = 360, .yaw = 10, .pitch = -17, .hfov = 65}, 8, 45),
                      std::back_inserter(cameras));
    return cameras;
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

TEST(Stitching, GetsThroughProjectsWithNothingToAlign)
{
    for (const int count : {0, 1, 2}) {
        const SceneProject scene(Step::exposureCorrected, row({.width = 200, .height = 150}, count, 180));
        EXPECT_EQ(scene.engine.status.processingStep, Step::exposureCorrected);
        EXPECT_EQ(std::ssize(scene.engine.connectedImages), std::min(count, 1));
        EXPECT_EQ(scene.engine.render(), count > 0);
    }
}

TEST(Stitching, FindsALostLinkAlongTheAlignment)
{
    const std::vector<Camera> cameras = row({.width = 400, .height = 300, .hfov = 70}, 8, 45);
    const SceneProject scene(Step::exposureCorrected, cameras);
    PanoramaMultiRow& engine = scene.engine;
    engine.imageMatch.deletePair(engine.imageMatch.getMatchingPair(0, 7));
    engine.imageMatch.createSets();

    EXPECT_EQ(engine.addMissingLinks({}, /*viewpointOnly=*/true), 0);
    EXPECT_EQ(engine.addMissingLinks({}, /*viewpointOnly=*/false), 1);
    const VxMatching::MatchingImgPair* link = engine.imageMatch.getMatchingPair(0, 7);
    ASSERT_TRUE(link);
    for (const auto& point : link->inliers)
        EXPECT_LT(
            angleBetween(cameras[link->image1].ray(point.x1, point.y1), cameras[link->image2].ray(point.x2, point.y2)),
            2);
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
    EXPECT_EQ(statuses,
              (std::vector{tImageIOResult::loaded, tImageIOResult::loadFailed, tImageIOResult::fileNotFound}));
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

TEST(Fisheye, CircularImagesCoverTheWholeSphere)
{
    std::vector<Camera> cameras = row({.width = 600, .height = 600, .hfov = 190, .fisheye = true}, 5, 72);
    cameras[1].pitch = 8;
    cameras[3].pitch = -8;
    SceneProject scene(Step::empty, cameras);
    for (const std::wstring& path : scene.paths) {
        QImage photo(QString::fromStdWString(path));
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                if (std::hypot(x - 299.5, y - 299.5) > 290)
                    photo.setPixel(x, y, qRgb(0, 0, 0));
        photo.save(QString::fromStdWString(path));
    }
    _panoconfig& config = scene.engine.options.config;
    config.mrBarrelMode = int(tLens::circularFisheye);
    config.focalMode = FocalMode::estimated;
    config.presetFocalLength = 9;
    advance(scene.project, scene.paths, Step::exposureCorrected);

    EXPECT_EQ(scene.engine.connectedImages.size(), cameras.size());
    EXPECT_LT(alignmentError(scene.engine, cameras), 1);
    EXPECT_EQ(scene.engine.cropSection, tFOVSection::fullSphere());

    ASSERT_TRUE(scene.engine.restoreStarted());
    EXPECT_TRUE(scene.engine.images[0]->projection.crop.isActive());
}

} // namespace
} // namespace vlx::test

#include "core/io/file_operations.h"
#include "core/stream/stream_image.h"
#include "geometry/lens/image_distortion.h"
#include "geometry/photometric/exposure_correction.h"
#include "support/camera_tags.h"
#include "support/printed_page.h"
#include "support/scene_project.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <set>

namespace vlx::test {
namespace {

using Step = ProcessingStep;

/// The direction that the aligned image sees at the centre of pixel (x, y), as Camera::ray() has it.
Direction alignedRay(const InputImage& image, double x, double y)
{
    const tImageDimension& size = image.fullImage->dimension();
    const auto ray = image.projection.direction(size, x - size.centerX, y - size.centerY);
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

/// The median error, in degrees, of the angles between probe pixels of any two images; the probes lie on a grid no
/// further than `within` pixels from the centres.
double typicalAlignmentError(const PanoramaMultiRow& engine, const std::vector<Camera>& cameras, double within)
{
    constexpr int steps = 8;
    std::vector<std::pair<Direction, Direction>> probes;
    for (int i = 0; const Camera& camera : cameras) {
        for (int row = 0; row <= steps; ++row)
            for (int column = 0; column <= steps; ++column) {
                const double x = (camera.width - 1) * column / double(steps);
                const double y = (camera.height - 1) * row / double(steps);
                if (std::hypot(x - (camera.width - 1) / 2.0, y - (camera.height - 1) / 2.0) <= within)
                    probes.emplace_back(camera.ray(x, y), alignedRay(*engine.images[i], x, y));
            }
        ++i;
    }
    std::vector<double> errors;
    for (size_t a = 0; a < probes.size(); ++a)
        for (size_t b = a + 1; b < probes.size(); ++b)
            errors.push_back(std::abs(angleBetween(probes[a].first, probes[b].first) -
                                      angleBetween(probes[a].second, probes[b].second)));
    std::ranges::nth_element(errors, errors.begin() + errors.size() / 2);
    return errors[errors.size() / 2];
}

double fittedEV(const PanoramaMultiRow& engine, int index)
{
    return std::log2(engine.images[index]->projection.exposure->imageExposure());
}

/// Gives each image the exposure time of its camera's exposure, 1/64 s at 0 EV.
void tagExposureTimes(PanoramaMultiRow& engine, const std::vector<Camera>& cameras)
{
    for (int i = 0; i < engine.images.size(); ++i) {
        const unsigned time[6] = {unsigned(std::lround(16 * std::exp2(cameras[size_t(i)].exposure))), 1024};
        auto exif = std::make_unique<ExifInfo>();
        exif->addExifTag(ExifTag::exposureTime, "ExposureTime", "", time);
        engine.images[i]->metadata.exif = std::move(exif);
    }
}

/// Adds to `cameras` the view of `cameras[view]` shot two stops under and two over: with it, a bracket of three.
void bracketAround(std::vector<Camera>& cameras, size_t view)
{
    for (const double ev : {-2.0, 2.0}) {
        Camera exposure = cameras[view];
        exposure.exposure = ev;
        cameras.push_back(exposure);
    }
}

/// Reads the focal lengths from the files, as the command line does where the user gives none: the first image's is
/// the estimate, within 15 %, and each other file names its own.
void setFocalPreset(PanoramaMultiRow& engine, FocalMode mode)
{
    engine.identifyCamera();
    _panoconfig& config = engine.options.config;
    config.focalMode = mode;
    config.useExif = true;
    config.presetFocalLength = engine.metadata.focalLength35mm;
    config.focalTolerance = 15;
}

/// Writes each camera's focal length into its image's EXIF data, and sets the preset from them.
void tagFocalLengths(PanoramaMultiRow& engine, const std::vector<Camera>& cameras)
{
    for (int i = 0; i < engine.images.size(); ++i) {
        const double focal = cameras[size_t(i)].focalLength35();
        engine.images[i]->metadata.exif = std::make_unique<ExifInfo>(
            cameraTags("Test", "Test", unsigned(std::lround(focal * 10)), unsigned(std::lround(focal))));
    }
    setFocalPreset(engine, FocalMode::estimated);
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

TEST(Stitching, GivesEachFocalLengthItsOwnLens)
{
    const auto zoomInTurn = [] {
        std::vector<Camera> cameras = row({.width = 480, .height = 320, .hfov = 60, .distortion = 0.02}, 12, 30);
        for (size_t i = 1; i < cameras.size(); i += 2)
            cameras[i].hfov = 40, cameras[i].distortion = 0.01;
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

TEST(Stitching, AlignsEachScanOfAFlatOriginalAtTheScaleThatItShowsItAt)
{
    // Through one lens, scans a hundredth apart in scale showed their lines of text twice along the seams; narrow
    // scans that overlap only their neighbours were bent round an arc and the page came out squashed.
    // Scans cut to unequal sizes were aligned as photographs, through one lens.
    const QImage page = printedPage();
    const std::vector<QRect> alike = {{0, 0, 400, 1400}, {200, 0, 400, 1400}, {400, 0, 400, 1400}, {600, 0, 400, 1400}};
    const std::vector<QRect> cut = {{0, 0, 430, 1400}, {180, 40, 400, 1300}, {400, 0, 360, 1400}, {560, 20, 440, 1380}};
    const struct {
        const char* scanning;
        std::vector<double> scales;
        std::vector<double> turns;
        size_t lenses;
        const std::vector<QRect>& areas; ///< of the page, in its pixels, one for each scale at least
    } scannings[] = {{"on the glass", {1, 1, 1, 1}, {0, 0, 0, 0}, 1, alike},
                     {"off the glass", {1, 1.012, 0.99, 1.006}, {0, 0, 0, 0}, 4, alike},
                     {"off the glass and turned", {1, 1.012, 0.99, 1.006}, {0, 2, -1.5, 1}, 4, alike},
                     {"cut to unequal sizes", {1, 1, 1, 1}, {0, 0, 0, 0}, 1, cut},
                     {"cut to unequal sizes, off the glass and turned", {1, 1.012, 0.99}, {0, 2, -1.5}, 3, cut}};
    for (const auto& [scanning, scales, turns, lenses, areas] : scannings) {
        FormatHost formats;
        ScratchFolder folder;
        PanoramaBase::Paths paths;
        for (size_t i = 0; i < scales.size(); ++i) {
            paths.push_back(folder.file(QString("scan%1.png").arg(i)));
            ASSERT_TRUE(scanOf(page, areas[i], turns[i], scales[i]).save(QString::fromStdWString(paths.back())));
        }
        PanoramaProject project{L"scans", 1, tPanoramaType::multiRow};
        advance(project, paths, Step::imagesLoaded);
        auto& engine = static_cast<PanoramaMultiRow&>(*project.panorama());
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), scales.size()) << scanning;
        EXPECT_TRUE(engine.flatOriginal) << scanning;
        std::set<int> groups;
        const auto halfWidth = [&](int i) {
            return std::tan(toRadians(engine.images[i]->projection.orientation.fov) / 2);
        };
        // Pixels of the page at the first scan's scale, from the first scan's centre.
        const auto onPage = [&](double degrees) {
            return std::tan(toRadians(degrees)) * areas[0].width() / 2 / halfWidth(0);
        };
        const _ImageOrientation& first = engine.images[0]->projection.orientation;
        for (int i = 0; i < engine.images.size(); ++i) {
            const _ImageOrientation& scan = engine.images[i]->projection.orientation;
            const QRect& area = areas[size_t(i)];
            groups.insert(engine.images[i]->stitchParams.alignGroup);
            // A scan that shows the original larger sees less of it, a wider cut more.
            EXPECT_NEAR(halfWidth(0) / halfWidth(i) * area.width() / areas[0].width(), scales[size_t(i)], 0.002)
                << scanning << ", scan " << i;
            // The page has no horizon: laid tilted, it came out in perspective, stretched along the row.
            const QPointF centre = QRectF(area).center() - QRectF(areas[0]).center();
            EXPECT_NEAR(onPage(std::remainder(scan.yaw - first.yaw, 360)), centre.x(), 2) << scanning << ", scan " << i;
            EXPECT_NEAR(onPage(scan.pitch - first.pitch), -centre.y(), 2) << scanning << ", scan " << i;
            EXPECT_NEAR(std::remainder(scan.roll - first.roll, 360), turns[size_t(i)] - turns[0], 0.1)
                << scanning << ", scan " << i;
            // A scanner sees the page straight on: a bend of the lens, and the panorama's angular mapping of a page
            // that spans degrees, squashed it by a hundredth.
            const VxRegistration::ImageDistortion* lens = engine.images[i]->projection.lens.get();
            EXPECT_TRUE(!lens || std::ranges::all_of(lens->coefficients(), [](double c) { return c == 0; }))
                << scanning << ", scan " << i;
            EXPECT_LT(scan.fov, 0.5) << scanning << ", scan " << i;
        }
        EXPECT_EQ(groups.size(), lenses) << scanning;
    }
}

TEST(Stitching, LaysScansFlatWhereOnePairFitsNoFlatOriginalThatThePlainlyFlatPairsJoinTheScansWithout)
{
    // A page in four scans, two rows of two, 600 x 800 pixels each. One pair's points were matched to repeats of its
    // words and fit no shift, turn and scale at all; of its candidates too few lay where the other scans place its
    // images to bear it out, and the page that every other pair showed flat was aligned as photographs, scrambled.
    // Where that pair is a scan's only link, nothing else shows that scan on the page, and all pairs keep their points.
    constexpr tpoint frame{600, 800};
    const std::array<QPointF, 4> onPage{{{0, 0}, {420, 0}, {0, 620}, {420, 620}}};
    std::mt19937 random(7);
    std::normal_distribution<double> error(0, 0.15);
    const auto truePoint = [&](int first, int second, QPointF p) {
        const QPointF q = p + onPage[size_t(first)] - onPage[size_t(second)];
        return VxMatching::_ControlPointPair{.x1 = p.x() + error(random),
                                             .y1 = p.y() + error(random),
                                             .x2 = q.x() + error(random),
                                             .y2 = q.y() + error(random)};
    };
    const auto pairOf = [&](int first, int second) {
        // Over the whole overlap, as seen in the first scan.
        const QRectF overlap =
            QRectF(QPointF(), QSizeF(frame.x, frame.y))
                .intersected(QRectF(onPage[size_t(second)] - onPage[size_t(first)], QSizeF(frame.x, frame.y)));
        std::uniform_real_distribution<double> across(overlap.left(), overlap.right()),
            down(overlap.top(), overlap.bottom());
        auto pair = std::make_unique<VxMatching::MatchingImgPair>(first, second, frame, frame, 0, 0);
        for (int k = 0; k < 40; ++k)
            pair->inliers.push_back(truePoint(first, second, {across(random), down(random)}));
        pair->featurePairs = pair->inliers;
        return pair;
    };
    const auto repeatsOf = [&](int first, int second) {
        auto pair = std::make_unique<VxMatching::MatchingImgPair>(first, second, frame, frame, 0, 0);
        std::uniform_real_distribution<double> across(0, frame.x), down(0, frame.y);
        for (int k = 0; k < 30; ++k)
            pair->inliers.push_back(
                {.x1 = across(random), .y1 = down(random), .x2 = across(random), .y2 = down(random)});
        pair->featurePairs = pair->inliers;
        // A few true matches among the candidates, where the scans overlap.
        for (const QPointF p : {QPointF(30, 640), QPointF(60, 720), QPointF(120, 660), QPointF(160, 770)})
            pair->featurePairs.push_back(truePoint(first, second, p));
        return pair;
    };
    const struct {
        const char* page;
        std::vector<std::pair<int, int>> flat;
        std::pair<int, int> odd;
        bool laidFlat;
    } pages[] = {{"the odd pair across the page's middle", {{0, 1}, {0, 2}, {1, 3}, {2, 3}}, {1, 2}, true},
                 {"the odd pair a scan's only link", {{0, 1}, {0, 2}}, {1, 3}, false}};
    for (const auto& [page, flat, odd, laidFlat] : pages) {
        SceneProject scene(Step::imagesLoaded, row({.width = 480, .height = 320, .hfov = 60}, 4, 30));
        PanoramaMultiRow& engine = scene.engine;
        engine.imageMatch.clearMatchingImgPairs();
        for (const auto& [first, second] : flat)
            engine.imageMatch.addMatchingImgPair(pairOf(first, second));
        VxMatching::MatchingImgPair* repeats = engine.imageMatch.addMatchingImgPair(repeatsOf(odd.first, odd.second));
        engine.imageMatch.createSets();

        const std::optional<std::vector<FocalLengthGroup>> groups = engine.flatOriginalGroups({});
        ASSERT_EQ(groups.has_value(), laidFlat) << page;
        EXPECT_EQ(engine.flatOriginal, laidFlat) << page;
        EXPECT_EQ(repeats->inliers.size(), laidFlat ? 0u : 30u) << page;
        EXPECT_EQ(groups ? groups->size() : 0u, laidFlat ? 1u : 0u) << page;
    }
}

/// A page of small print, `width` x `height` pixels: lines of words of letters 4 to 6 pixels wide, some with an
/// ascender, as a newspaper's columns come out of a scanner at 150 dpi.
QImage smallPrint(int width, int height)
{
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(QColor(244, 242, 236));
    QPainter painter(&page);
    QRandomGenerator random(11);
    for (int y = 20; y + 12 < height; y += 13)
        for (int x = 20; x < width - 40;) {
            for (int letters = 2 + int(random.bounded(8)); letters > 0; --letters) {
                const int letter = 4 + int(random.bounded(3));
                const int ascender = random.bounded(4) == 0 ? 3 : 0;
                painter.fillRect(x, y - ascender, letter - 1, 7 + ascender, QColor(35, 35, 35));
                x += letter;
            }
            x += 5;
        }
    return page;
}

TEST(Stitching, MatchesScansOfSmallPrintThatShareOnlyANarrowStripAndNoMoreThanThat)
{
    // Scans far larger than the detector's image, one above the other. At its size the lines of words blur into
    // likeness: of the links found in a strip of a few per cent hardly any were true, no pair matched, and the
    // scans ended as sharing nothing. Scans that truly share nothing still do, however alike their print.
    constexpr int width = 1800, height = 1000;
    const QImage page = smallPrint(width, 2 * height + 200);
    const struct {
        const char* scanning;
        int secondTop; ///< of the lower scan on the page
        bool matched;
    } scannings[] = {{"sharing 60 rows", height - 60, true}, {"sharing nothing", height + 100, false}};
    for (const auto& [scanning, secondTop, matched] : scannings) {
        FormatHost formats;
        ScratchFolder folder;
        const PanoramaBase::Paths paths = {folder.file("upper.png"), folder.file("lower.png")};
        ASSERT_TRUE(scanOf(page, {0, 0, width, height}, 0).save(QString::fromStdWString(paths[0])));
        ASSERT_TRUE(scanOf(page, {0, secondTop, width, height}, 0.5).save(QString::fromStdWString(paths[1])));
        PanoramaProject project{L"scans", 1, tPanoramaType::multiRow};
        advance(project, paths, Step::imagesLoaded);
        auto& engine = static_cast<PanoramaMultiRow&>(*project.panorama());
        engine.StitchMultirow({.quiet = true});

        EXPECT_EQ(!engine.getPairsList().empty(), matched) << scanning;
        if (!matched)
            continue;
        ASSERT_EQ(engine.connectedImages.size(), 2u) << scanning;
        // The lower scan lies where it was cut from the page, in pixels of the page, and turned as it was scanned.
        const _ImageOrientation& upper = engine.images[0]->projection.orientation;
        const _ImageOrientation& lower = engine.images[1]->projection.orientation;
        const double halfWidth = std::tan(toRadians(upper.fov) / 2);
        EXPECT_NEAR(std::tan(toRadians(upper.pitch - lower.pitch)) * width / 2 / halfWidth, secondTop, 3) << scanning;
        EXPECT_NEAR(std::remainder(lower.roll - upper.roll, 360), 0.5, 0.1) << scanning;
    }
}

TEST(Stitching, MatchesLongNarrowScansSideBySideAtTheirNarrowOverlap)
{
    // Strips of a page six times as long as wide, side by side, sharing a tenth of their width. Sized by their long
    // side for detection, they were detected some 100 pixels wide and their shared strip at 10: even at the finer
    // second look no pair matched, and the scans ended as sharing nothing.
    const struct {
        int width, height, shared;
    } strips[] = {{400, 2400, 40}, {450, 2700, 45}};
    for (const auto& [width, height, shared] : strips) {
        SCOPED_TRACE(width);
        const QImage page = smallPrint(2 * width - shared, height);
        FormatHost formats;
        ScratchFolder folder;
        const PanoramaBase::Paths paths = {folder.file("left.png"), folder.file("right.png")};
        ASSERT_TRUE(scanOf(page, {0, 0, width, height}, 0).save(QString::fromStdWString(paths[0])));
        ASSERT_TRUE(scanOf(page, {width - shared, 0, width, height}, 0.5).save(QString::fromStdWString(paths[1])));
        PanoramaProject project{L"scans", 1, tPanoramaType::multiRow};
        advance(project, paths, Step::imagesLoaded);
        auto& engine = static_cast<PanoramaMultiRow&>(*project.panorama());
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), 2u);
        EXPECT_TRUE(engine.flatOriginal);
        // The right scan lies where it was cut from the page, in pixels of the page, and turned as it was scanned.
        const _ImageOrientation& left = engine.images[0]->projection.orientation;
        const _ImageOrientation& right = engine.images[1]->projection.orientation;
        const double halfWidth = std::tan(toRadians(left.fov) / 2);
        const auto onPage = [&](double degrees) { return std::tan(toRadians(degrees)) * width / 2 / halfWidth; };
        EXPECT_NEAR(onPage(std::remainder(right.yaw - left.yaw, 360)), width - shared, 3);
        EXPECT_NEAR(onPage(right.pitch - left.pitch), 0, 3);
        EXPECT_NEAR(std::remainder(right.roll - left.roll, 360), 0.5, 0.1);
    }
}

TEST(Stitching, MatchesTwoScansAlikeWhicheverOfThemIsGivenFirst)
{
    // Which of two files came first decided the order in which their features were searched for neighbours and
    // which image of the pair the homography maps into the other. Between scans that share a narrow strip that was
    // enough to join them given one way and to end with "no two of them overlap" given the other.
    constexpr int width = 1800, height = 1000, shared = 60;
    const QImage page = smallPrint(width, 2 * height + 200);
    using Match = std::array<double, 4>; ///< the point in the upper scan, then the one in the lower
    struct Outcome {
        std::set<Match> candidates;
        int inlierCount = 0; ///< of the verified consensus, before the alignment cleans and thins the points
        double lowerTop = 0; ///< in page pixels below the upper scan's top
    };
    std::vector<Outcome> outcomes;
    for (const bool lowerFirst : {false, true}) {
        FormatHost formats;
        ScratchFolder folder;
        const std::wstring upper = folder.file("upper.png"), lower = folder.file("lower.png");
        ASSERT_TRUE(scanOf(page, {0, 0, width, height}, 0).save(QString::fromStdWString(upper)));
        ASSERT_TRUE(scanOf(page, {0, height - shared, width, height}, 0.5).save(QString::fromStdWString(lower)));
        PanoramaProject project{L"scans", 1, tPanoramaType::multiRow};
        advance(project, lowerFirst ? PanoramaBase::Paths{lower, upper} : PanoramaBase::Paths{upper, lower},
                Step::imagesLoaded);
        auto& engine = static_cast<PanoramaMultiRow&>(*project.panorama());
        engine.StitchMultirow({.quiet = true});

        ASSERT_EQ(engine.getPairsList().size(), 1) << "lower first: " << lowerFirst;
        ASSERT_EQ(engine.connectedImages.size(), 2u) << "lower first: " << lowerFirst;
        const VxMatching::MatchingImgPair& pair = **engine.getPairsList().begin();
        const auto upperToLower = [&](const VxMatching::_ControlPointPair& point) {
            return lowerFirst ? Match{point.x2, point.y2, point.x1, point.y1}
                              : Match{point.x1, point.y1, point.x2, point.y2};
        };
        Outcome outcome;
        for (const VxMatching::_ControlPointPair& candidate : pair.featurePairs)
            outcome.candidates.insert(upperToLower(candidate));
        outcome.inlierCount = pair.inlierCount;
        const _ImageOrientation& upperScan = engine.images[lowerFirst ? 1 : 0]->projection.orientation;
        const _ImageOrientation& lowerScan = engine.images[lowerFirst ? 0 : 1]->projection.orientation;
        const double halfWidth = std::tan(toRadians(upperScan.fov) / 2);
        outcome.lowerTop = std::tan(toRadians(upperScan.pitch - lowerScan.pitch)) * width / 2 / halfWidth;
        outcomes.push_back(std::move(outcome));
    }
    EXPECT_EQ(outcomes[0].candidates, outcomes[1].candidates);
    EXPECT_EQ(outcomes[0].inlierCount, outcomes[1].inlierCount);
    for (const Outcome& outcome : outcomes)
        EXPECT_NEAR(outcome.lowerTop, height - shared, 3);
}

TEST(Stitching, KeepsTheProgressBarGoingForwardWhereScansMatchOnlyAtTheFinerScale)
{
    // The second detection and matching at the finer scale reported their progress over the same part of the bar as
    // the first, which the bar had filled already, so that it ran back from 70 to 0 %; and each adjustment of the
    // alignment began its part of the bar again.
    constexpr int width = 1800, height = 1000;
    const QImage page = smallPrint(width, 2 * height);
    FormatHost formats;
    ScratchFolder folder;
    const PanoramaBase::Paths paths = {folder.file("upper.png"), folder.file("lower.png")};
    ASSERT_TRUE(scanOf(page, {0, 0, width, height}, 0).save(QString::fromStdWString(paths[0])));
    ASSERT_TRUE(scanOf(page, {0, height - 60, width, height}, 0.5).save(QString::fromStdWString(paths[1])));
    PanoramaProject project{L"scans", 1, tPanoramaType::multiRow};
    advance(project, paths, Step::imagesLoaded);
    auto& engine = static_cast<PanoramaMultiRow&>(*project.panorama());

    const InterfaceOverride restore;
    std::vector<double> shown;
    PanoInterface->progressProcs.setProgress = [&](double fraction) {
        if (fraction >= 0)
            shown.push_back(fraction);
    };
    engine.StitchMultirow({.quiet = true});

    ASSERT_FALSE(engine.getPairsList().empty());
    ASSERT_FALSE(shown.empty());
    for (size_t i = 1; i < shown.size(); ++i)
        ASSERT_GE(shown[i], shown[i - 1]) << "report " << i << " of " << shown.size();
}

TEST(Stitching, LevelsARowOfLongLensPhotographsThatNoFileGivesALengthFor)
{
    // Through long lenses, neighbours' points miss a shift, turn and scale by less than their scatter, and such rows
    // were taken for scans of a flat original and kept as upright as their first frame.
    // Frames cut to unequal sizes are tried for scans too, whose sizes tell nothing.
    const struct {
        double hfov;
        double distortion;
        double firstRoll;
        bool cut = false;
    } lenses[] = {{7.4, 0, 4}, {7.4, 0.003, 4}, {11, 0.003, 0}, {5, 0, 4}, {7.4, 0, 4, true}, {11, 0.003, 0, true}};
    for (const auto& [hfov, distortion, firstRoll, cut] : lenses) {
        std::vector<Camera> cameras =
            row({.width = 900, .height = 1200, .hfov = hfov, .distortion = distortion, .noise = 1}, 6, 0.7 * hfov);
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
    // length is the first frame's, and the others keep the ratio that the pictures show to it.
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

TEST(ExposureStacks, ABracketAmongManySingleFramesIsMergedWhereItsTagsSaySo)
{
    // Four single frames in a row and one view bracketed by two stops either way: one stack of two or more in five.
    std::vector<Camera> cameras = row({.width = 400, .height = 300, .hfov = 50}, 5, 30);
    bracketAround(cameras, 2);
    const struct {
        bool tagged;
        hdr::tHdrMode mode;
    } cases[] = {{.tagged = true, .mode = hdr::hdrExposureFusion}, {.tagged = false, .mode = hdr::hdrOff}};
    for (const auto& c : cases) {
        const SceneProject scene(Step::imagesLoaded, cameras);
        if (c.tagged)
            tagExposureTimes(scene.engine, cameras);
        scene.engine.StitchMultirow({.quiet = true});
        EXPECT_EQ(scene.engine.hdrProperties.stackCount, 1) << c.tagged;
        EXPECT_EQ(scene.engine.options.hdrMode, c.mode) << c.tagged;
    }
}

TEST(ExposureStacks, ASingleFrameBesideABracketIsBroughtToTheBracketsExposure)
{
    // A view bracketed by two stops either way and a frame beside it shot at an exposure of its own, all tagged. The
    // panorama keeps the exposure of the bracket's middle, a little darker for headroom as any panorama, whatever the
    // frame beside it was shot at, and that frame keeps its distance from the middle.
    constexpr double headroomEV = 0.18;
    for (const double single : {-2.0, -1.0, 1.0, 2.0}) {
        std::vector<Camera> cameras = row({.width = 400, .height = 300, .hfov = 50}, 2, 30);
        cameras[1].exposure = single;
        bracketAround(cameras, 0);
        const SceneProject scene(Step::imagesLoaded, cameras);
        tagExposureTimes(scene.engine, cameras);
        scene.engine.StitchMultirow({.quiet = true});
        ASSERT_EQ(scene.engine.options.hdrMode, hdr::hdrExposureFusion) << single;

        const auto renderedEV = [&](int i) {
            return std::log2(scene.engine.images[i]->projection.exposure->totalExposure());
        };
        EXPECT_NEAR(renderedEV(0), headroomEV, 0.05) << single;
        EXPECT_NEAR(renderedEV(1) - renderedEV(0), single, 0.15) << single;
    }
}

TEST(ExposureStacks, AFrameNamedBeforeABracketComesOutAsTheBracketsFrameOfItsExposure)
{
    // A frame beside a bracket, shot at the bracket's middle exposure and given first, through a camera whose response
    // bends the middle tones more than a fitted response follows. The frame and the bracket's middle are one exposure
    // and come out alike; held at the frame, the fit placed the bracket a third of a stop away from it.
    std::vector<Camera> cameras = row({.width = 400, .height = 300, .hfov = 50, .sCurve = 0.1}, 2, 15);
    std::swap(cameras[0], cameras[1]);
    bracketAround(cameras, 1);
    const SceneProject scene(Step::imagesLoaded, cameras);
    tagExposureTimes(scene.engine, cameras);
    scene.engine.StitchMultirow({.quiet = true});
    ASSERT_EQ(scene.engine.options.hdrMode, hdr::hdrExposureFusion);

    const auto renderedEV = [&](int i) {
        return std::log2(scene.engine.images[i]->projection.exposure->totalExposure());
    };
    EXPECT_NEAR(renderedEV(0), renderedEV(1), 0.1);
}

TEST(Fisheye, CircularImagesCoverTheWholeSphere)
{
    std::vector<Camera> cameras = row({.width = 600, .height = 600, .hfov = 190, .fisheye = true}, 5, 72);
    cameras[1].pitch = 8;
    cameras[3].pitch = -8;
    SceneProject scene(Step::empty, cameras);
    blackenOutside(scene.paths, 290);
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

TEST(Fisheye, RigsWithoutAFocalLengthTakeItFromTheirImageCircles)
{
    // (cameras, degrees that the circle spans, its radius as a share of the width, pitch): from a focal length taken
    // by default, rigs like these folded their views onto one another into a narrow picture.
    struct Rig {
        int cameras;
        double circleAngle;
        double circleShare;
        double pitch;
    };
    const Rig rigs[] = {{4, 190, 0.40, 0}, {3, 200, 0.48, 0}, {4, 220, 0.42, 0}, {6, 190, 0.35, 20}};
    for (const auto& [count, angle, share, pitch] : rigs) {
        constexpr int side = 600;
        const double circle = share * side;
        std::vector<Camera> cameras =
            row({.width = side, .height = side, .pitch = pitch, .hfov = angle * side / (2 * circle), .fisheye = true},
                count, 360.0 / count);
        for (size_t i = 0; i < cameras.size(); ++i)
            cameras[i].roll = i % 2 ? 1 : -1;
        SceneProject scene(Step::empty, cameras);
        blackenOutside(scene.paths, circle);
        scene.engine.options.config.mrBarrelMode = int(tLens::circularFisheye);
        ASSERT_EQ(scene.engine.options.config.focalMode, FocalMode::automatic);
        advance(scene.project, scene.paths, Step::exposureCorrected);

        const PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << count << " cameras of " << angle;
        EXPECT_LT(alignmentError(engine, cameras), 0.5) << count << " cameras of " << angle;
        EXPECT_EQ(engine.cropSection.hSpan(), 360) << count << " cameras of " << angle;
        EXPECT_EQ(engine.hdrProperties.stackCount, 0) << count << " cameras of " << angle;
    }
}

TEST(Fisheye, FramesTakenForAFisheyesByTheirCircleAloneAreAlignedThroughAnOrdinaryLensWhereTheLengthFoundBeliesIt)
{
    // Untagged frames of a 35 mm lens whose light falls ever more steeply to black corners are taken for circular
    // fisheyes by the disc alone, as the window and the command line both do. Their overlaps fit a length at which
    // that disc spans some 40 degrees, and through the fisheye's mapping every frame came out bent. The open row
    // hardly tells the length to the ordinary lens, which keeps the one found. Frames of a real circular fisheye fit
    // the field their circle shows and keep their lens.
    const Camera fisheye{.width = 400, .height = 300, .hfov = 190, .fisheye = true};
    const Camera steep{.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5};
    for (const Camera& camera : {steep, fisheye}) {
        const size_t count = camera.fisheye ? 4 : 8;
        const std::vector<Camera> cameras = row(camera, int(count), camera.fisheye ? 90 : 26);
        SceneProject scene(Step::empty, cameras);
        if (camera.fisheye)
            blackenOutside(scene.paths, 190);
        PanoramaMultiRow& engine = scene.engine;
        advance(scene.project, scene.paths, Step::imagesLoaded);
        ASSERT_TRUE(engine.showImageCircles()) << camera.hfov;
        engine.options.config.mrBarrelMode = int(tLens::circularFisheye);
        ASSERT_EQ(engine.options.config.focalMode, FocalMode::automatic);
        engine.StitchMultirow({.quiet = true});

        EXPECT_EQ(engine.lensType(), camera.fisheye ? tLens::circularFisheye : tLens::regular) << camera.hfov;
        EXPECT_EQ(engine.circlesBeliedByLength, !camera.fisheye) << camera.hfov;
        ASSERT_EQ(engine.connectedImages.size(), count) << camera.hfov;
        for (const InputImage* image : engine.connectedImages)
            EXPECT_NEAR(image->projection.orientation.fov, camera.hfov, 0.02 * camera.hfov) << camera.hfov;
        EXPECT_EQ(engine.images[0]->projection.crop.isActive(), camera.fisheye) << camera.hfov;
        // Held at the fisheye's plain length, which its bend had shifted, the ends of the row lay 1.04 degrees off;
        // at that lens's length at the centre of the frames, 0.04.
        EXPECT_LT(alignmentError(engine, cameras), 0.2) << camera.hfov;

        // Aligned from the start once more, through the lens that stays in the options, they are switched no more.
        engine.status.processingStep = Step::imagesLoaded;
        engine.StitchMultirow({.quiet = true});
        EXPECT_FALSE(engine.circlesBeliedByLength) << camera.hfov;
    }
}

TEST(Fisheye, FramesSwitchedToAnOrdinaryLensAreNoLongerSaidToBeOnceAFisheyeIsChosenForThem)
{
    // Told that frames taken for a circular fisheye's were aligned through an ordinary lens, the user may choose the
    // fisheye after all, or another ordinary lens; either aligns them again from their matches. Only the fisheye
    // undoes what was told: the window told it again over the fisheye's alignment.
    const Camera steep{.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5};
    SceneProject scene(Step::empty, row(steep, 8, 26));
    PanoramaMultiRow& engine = scene.engine;
    advance(scene.project, scene.paths, Step::imagesLoaded);
    engine.options.config.mrBarrelMode = int(tLens::circularFisheye);
    engine.StitchMultirow({.quiet = true});
    ASSERT_TRUE(engine.circlesBeliedByLength);

    for (const auto& [chosen, told] : {std::pair{tLens::strongDistortion, true}, {tLens::circularFisheye, false}}) {
        engine.options.config.mrBarrelMode = int(chosen);
        engine.status.lensTypeChosen = true;
        engine.status.processingStep = Step::started;
        engine.StitchMultirow({.quiet = true});
        EXPECT_EQ(engine.lensType(), chosen) << int(chosen);
        EXPECT_EQ(engine.circlesBeliedByLength, told) << int(chosen);
    }
}

TEST(Fisheye, LargeCircularImagesAlignToAFractionOfTheirPixels)
{
    constexpr int side = 1600;
    constexpr double circle = 0.48 * side;
    std::vector<Camera> cameras =
        row({.width = side, .height = side, .hfov = 190, .fisheye = true, .vignetting = 0.25, .noise = 2}, 4, 90);
    cameras[1].pitch = 1.5;
    cameras[1].roll = -1;
    cameras[2].pitch = -1;
    cameras[2].roll = 0.5;
    cameras[3].pitch = 0.5;
    cameras[3].roll = 1;
    SceneProject scene(Step::empty, cameras);
    blackenOutside(scene.paths, circle);
    _panoconfig& config = scene.engine.options.config;
    config.mrBarrelMode = int(tLens::circularFisheye);
    config.focalMode = FocalMode::estimated;
    config.presetFocalLength = 9;
    config.focalTolerance = 50;
    advance(scene.project, scene.paths, Step::imagesLoaded);
    scene.engine.StitchMultirow({.redistributeControlPoints = true, .quiet = true});

    ASSERT_EQ(scene.engine.connectedImages.size(), cameras.size());
    const double pixel = toDegrees(1 / cameras[0].focalDistance());
    EXPECT_LT(typicalAlignmentError(scene.engine, cameras, circle * 0.9), 0.05 * pixel);
}

} // namespace
} // namespace vlx::test

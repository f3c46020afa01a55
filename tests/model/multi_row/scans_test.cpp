#include "model/multi_row/stitching.h"

#include "geometry/lens/image_distortion.h"
#include "support/printed_page.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>

namespace vlx::test {
namespace {

using Step = ProcessingStep;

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

} // namespace
} // namespace vlx::test

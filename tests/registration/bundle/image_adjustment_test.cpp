#include "core/interface/pano_interface.h"
#include "core/math/angle_units.h"
#include "core/threads/thread_pool.h"
#include "registration/bundle/flat_original.h"
#include "registration/bundle/focal_ratios.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/bundle/links_at_odds.h"
#include "registration/bundle/links_round.h"
#include "registration/bundle/minimize_pano_features_task.h"
#include "registration/bundle/same_pixels.h"
#include "registration/bundle/turn_perspective.h"
#include "registration/image_angles.h"
#include "registration/photo_set.h"
#include "registration/placement/metadata_or_grid_align.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <numeric>
#include <optional>
#include <random>

namespace vlx::VxRegistration {
namespace {

using test::Camera;
using test::Direction;
using VxMatching::LinkStanding;
using VxMatching::MatchingImgPair;

tvec3<double> toVector(const Direction& direction)
{
    return tvec3<double>{direction[0], direction[1], direction[2]}.normalized();
}

/// Where a camera shows a direction, by Gauss-Newton steps on its rays.
std::optional<_tpointd> pixelShowing(const Camera& camera, const Direction& direction)
{
    _tpointd pixel{camera.width / 2.0, camera.height / 2.0};
    if (test::angleBetween(camera.ray(pixel.x, pixel.y), direction) > 0.6 * camera.hfov)
        return std::nullopt;
    for (int step = 0; step < 8; ++step) {
        const auto ray = toVector(camera.ray(pixel.x, pixel.y)), miss = toVector(direction) - ray;
        const auto u = toVector(camera.ray(pixel.x + 0.01, pixel.y)) - ray,
                   v = toVector(camera.ray(pixel.x, pixel.y + 0.01)) - ray;
        const _tpointd move{dot(v, v) * dot(u, miss) - dot(u, v) * dot(v, miss),
                            dot(u, u) * dot(v, miss) - dot(u, v) * dot(u, miss)};
        pixel = pixel + move * (0.01 / dot(cross(u, v), cross(u, v)));
    }
    return _trectd{0, 0, camera.width - 1.0, camera.height - 1.0}.contains(pixel) ? std::optional(pixel) : std::nullopt;
}

/// A flat object facing a camera that turns about a point behind its lens, in metres.
struct Board {
    double yaw = 0; ///< degrees, of the board's middle as seen from the turning point
    double distance = 1;
    double lensAhead = 0.05;
    /// How far it reaches to either side of its middle; as far as any ray where infinite, and then every point of a
    /// pair given the board lies on it.
    double halfWidth = std::numeric_limits<double>::infinity();

    /// The direction from the lens of `to` to where the ray `ray` of `from` meets the board.
    Direction seenFrom(const Camera& to, const Camera& from, const Direction& ray) const
    {
        const tvec3<double> towards = pointMet(from, ray) - lens(to);
        return {towards.x, towards.y, towards.z};
    }

    /// Whether the ray `ray` of `from` meets the board.
    bool meets(const Camera& from, const Direction& ray) const
    {
        const tvec3<double> normal = toVector(test::directionAt(yaw, 0)), along = toVector(ray);
        const tvec3<double> aside = toVector(test::directionAt(yaw + 90, 0));
        return dot(along, normal) > 0 && std::abs(dot(pointMet(from, ray), aside)) <= halfWidth;
    }

private:
    tvec3<double> lens(const Camera& camera) const
    {
        return toVector(test::directionAt(camera.yaw, camera.pitch)) * lensAhead;
    }

    tvec3<double> pointMet(const Camera& from, const Direction& ray) const
    {
        const tvec3<double> normal = toVector(test::directionAt(yaw, 0)), start = lens(from), along = toVector(ray);
        return start + along * ((distance - dot(start, normal)) / dot(along, normal));
    }
};

/// Unaligned images with noisy control points wherever the true cameras overlap.
struct Shoot {
    explicit Shoot(std::vector<Camera> trueCameras, double focalError = 1.3, size_t pointsPerPair = 30)
        : cameras(std::move(trueCameras))
    {
        for (const Camera& camera : cameras)
            images.add(camera).projection.orientation = {};
        const double focal = cameras.front().focalDistance() * focalError;
        lenses = {{cameras.front().fisheye ? tLens::fullFrameFisheye : tLens::regular, focal}};
        for (int a = 0; a < images.size(); ++a)
            for (int b = a + 1; b < images.size(); ++b)
                link(a, b, cameras[a], cameras[b], pointsPerPair);
    }

    /// Joins two images as if they had been taken with the given cameras.
    MatchingImgPair* link(int a, int b, const Camera& first, const Camera& second, size_t points = 30)
    {
        auto pair = std::make_unique<MatchingImgPair>(images, a, b);
        addPoints(*pair, first, second, points);
        return pair->inliers.size() < 10 ? nullptr : match.addMatchingImgPair(std::move(pair));
    }

    /// Gives `pair` control points up to `points`, as if its images had been taken with the given cameras, of the
    /// far scene or of `board`, off by a noise of `noisePixels` in each direction. A board of a finite width gives
    /// only the points where it is seen, and hides the far scene behind it from the second image.
    void addPoints(MatchingImgPair& pair, const Camera& first, const Camera& second, size_t points,
                   const std::optional<Board>& board = std::nullopt, double noisePixels = 0.3)
    {
        std::normal_distribution noise(0.0, noisePixels);
        for (int attempt = 0; attempt < 200 && pair.inliers.size() < points; ++attempt) {
            const double x = random() % first.width, y = random() % first.height;
            const Direction ray = first.ray(x, y);
            const bool onBoard = board && (std::isinf(board->halfWidth) || board->meets(first, ray));
            if (board && !onBoard && board->meets(second, ray))
                continue;
            if (const auto seen = pixelShowing(second, onBoard ? board->seenFrom(second, first, ray) : ray))
                pair.addInlier(x, y, seen->x + noise(random), seen->y + noise(random));
        }
    }

    /// Gives every pair its points anew with `board` standing before the far scene (see addPoints()), and drops the
    /// pairs left with too few to have been matched.
    void shootPast(const Board& board)
    {
        const std::vector<MatchingImgPair*> pairs(match.getPairsList().begin(), match.getPairsList().end());
        for (MatchingImgPair* pair : pairs) {
            pair->inliers.clear();
            addPoints(*pair, cameras[size_t(pair->image1)], cameras[size_t(pair->image2)], 30, board);
            if (pair->inliers.size() < 10)
                match.deletePair(pair);
        }
    }

    void align(const BundleOptions& options, MetadataOrGridAlign* grid = nullptr)
    {
        match.createSets();
        ImageAdjustment(&images, &lenses, grid).bundleAdjust(match.getLargestImgSet(), nullptr, {}, match, options);
    }

    /// Aligns the images and checks that every pair of them is kept and places its images, as for a scene without a
    /// near object.
    void alignKeepingEveryPair(const BundleOptions& options)
    {
        const size_t links = match.getPairsList().size();
        align(options);
        EXPECT_EQ(match.getPairsList().size(), links);
        for (const MatchingImgPair* pair : match.getPairsList()) {
            EXPECT_EQ(pair->standing, LinkStanding::placing) << pair->image1 << "-" << pair->image2;
        }
    }

    /// The largest error, in degrees, of the angle between two images' axes.
    double worstAngleError() const
    {
        const auto axis = [&](int i) { return test::directionAt(cameras[i].yaw, cameras[i].pitch); };
        double worst = 0;
        for (int a = 0; a < images.size(); ++a)
            for (int b = 0; b < a; ++b)
                worst = std::max(worst, std::abs(test::angleBetween(images.axis(a), images.axis(b)) -
                                                 test::angleBetween(axis(a), axis(b))));
        return worst;
    }

    /// The mean distance of control points in pixels, measured by the projection that rendering uses.
    double meanProjectedMiss() const
    {
        const auto ray = [&](int i, double x, double y) {
            const tImageDimension& size = images.fullsize(i)->dimension();
            return images[i]->projection.direction(size, x - size.width / 2.0, y - size.height / 2.0).xyz();
        };
        double sum = 0, count = 0;
        for (const MatchingImgPair* pair : match.getPairsList()) {
            for (const auto& point : pair->inliers)
                sum += angleBetween(ray(pair->image1, point.x1, point.y1), ray(pair->image2, point.x2, point.y2));
            count += pair->inliers.size();
        }
        return sum / count * cameras.front().focalDistance();
    }

    /// The largest error, in degrees, of the angle between the rays that two images show at their centres, as
    /// rendering draws them: a ring laid as a cone, its images all turned up or down across it, is off by twice the
    /// cone's angle between opposite images.
    double worstCentreAngleError() const
    {
        const auto ray = [&](int i) {
            const tImageDimension& size = images.fullsize(i)->dimension();
            return images[i]->projection.direction(size, 0, 0).xyz();
        };
        const auto centre = [&](int i) { return cameras[i].ray(cameras[i].width / 2.0, cameras[i].height / 2.0); };
        double worst = 0;
        for (int a = 0; a < images.size(); ++a)
            for (int b = 0; b < a; ++b)
                worst = std::max(worst, std::abs(toDegrees(angleBetween(ray(a), ray(b))) -
                                                 test::angleBetween(centre(a), centre(b))));
        return worst;
    }

    std::vector<Camera> cameras;
    test::PhotoSet images;
    std::vector<lensImageGroup> lenses;
    VxMatching::ImageMatch match{images};
    std::mt19937 random{5};
};

/// `count` frames like `frame`, `step` degrees apart along the horizon (see test::row()), each turned off its place
/// about every axis by a shake of a degree, drawn from `seed`.
std::vector<Camera> shakenRow(const Camera& frame, int count, double step, unsigned seed)
{
    std::mt19937 shake(seed);
    std::normal_distribution degrees(0.0, 1.0);
    std::vector<Camera> cameras = test::row(frame, count, step);
    for (Camera& camera : cameras) {
        camera.yaw += degrees(shake);
        camera.pitch += degrees(shake);
        camera.roll += degrees(shake);
    }
    return cameras;
}

std::vector<Camera> rings(const Camera& camera, int perRing, std::initializer_list<double> pitches)
{
    std::vector<Camera> cameras;
    for (const double pitch : pitches) {
        for (Camera shot : test::row(camera, perRing, 360.0 / perRing)) {
            shot.pitch = pitch + 2 * std::sin(shot.yaw);
            shot.roll = 2 * std::cos(shot.yaw);
            cameras.push_back(shot);
        }
    }
    return cameras;
}

TEST(BundleAdjustment, ClosesARingFromAWrongFocalLength)
{
    for (const double focalError : {0.7, 1.3}) {
        Shoot shoot(rings({.distortion = 0.03}, 10, {0}), focalError);
        shoot.align({.checkLinks = true});
        EXPECT_EQ(shoot.match.getPairsList().size(), 10);
        EXPECT_LT(shoot.worstAngleError(), 0.15);
        EXPECT_LT(shoot.meanProjectedMiss(), 0.45);
        // 0.3 pixels of noise on each axis, in units of 1.5 % of 640 pixels.
        EXPECT_NEAR(shoot.match.getLargestImgSet()->rmsError, 0.3 * std::sqrt(2) / 9.6, 0.01);

        // Distortion would rescale the focal length that the lens model reports.
        Shoot ideal(rings({}, 10, {0}), focalError);
        ideal.align({.checkLinks = true});
        EXPECT_NEAR(ideal.images.orientation(0).fov, 60, 0.5) << "1 % of the focal length";
    }
}

TEST(BundleAdjustment, ARingOfOneRowComesOutFlatAndNotAsACone)
{
    // Rings of barrelled frames, portrait and landscape. The lens's centre was fitted as well, and along one row a
    // shift of it across the row fits about as well as the true centre once the images are laid as a cone: the rings
    // took up such a shift from the noise of their points, which put opposite images 0.09-0.27 degrees off.
    struct Case {
        int width, height, shots;
        double hfov;
    };
    for (const auto& [width, height, shots, hfov] :
         {Case{480, 640, 12, 45}, Case{480, 640, 16, 30}, Case{640, 480, 12, 45}, Case{640, 480, 10, 55}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << ", " << shots << " shots");
        Shoot shoot(rings({.width = width, .height = height, .hfov = hfov, .distortion = 0.02}, shots, {0}), 1.1);
        shoot.align({.checkLinks = true});

        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), size_t(shots));
        EXPECT_LT(shoot.worstCentreAngleError(), 0.05);
    }
}

TEST(BundleAdjustment, ARingOfALongLensThatNothingNamesGoesRoundOnce)
{
    // 24 frames 23 degrees wide, 15 apart, as through an 85 mm lens, with barrel distortion, the fit starting from
    // less than half their length. While the images were added the bend led the length astray: the ring closed round
    // twice, each image on top of the one half the ring away, or shrank to a strip of a few degrees, the link that
    // would have closed it dropped as false.
    struct Case {
        const char* was;
        double distortion;
    };
    for (const auto& [was, distortion] : {Case{"closed twice", 0.02}, Case{"opened", 0.05}}) {
        SCOPED_TRACE(was);
        Shoot shoot(rings({.width = 900, .height = 675, .hfov = 23, .distortion = distortion}, 24, {0}), 0.47);
        shoot.align({.checkLinks = true});

        EXPECT_EQ(shoot.match.getPairsList().size(), 24);
        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), 24);
        EXPECT_EQ(loopTurns(shoot.images, shoot.match.getPairsList()), 1);
        EXPECT_LT(shoot.worstAngleError(), 0.25);
        // Distortion rescales the focal length that the lens model reports.
        EXPECT_NEAR(shoot.images.orientation(0).fov, 23, 0.5);
    }
}

TEST(BundleAdjustment, AShakenRingOfAVeryLongLensClosesFromTheLengthThatTakesItRoundOnce)
{
    // 36 landscape frames 15 degrees wide, 10 apart, as through a 135 mm lens held by hand. Where nothing names the
    // length, the fit starts from less than a third of it: the first alignment ran off to five times the length, the
    // link that closes the ring dropped, and laid the ring over 70-90 degrees; aligned again from the length that takes
    // it round once but with the bend fitted at the far-off one, it came out torn where its last images met the first,
    // and the open ring stood, some degrees short or torn by tens. Where the files name the right length, the link
    // that closes the ring was dropped as false all the same, and the ring, never closed again, came out torn.
    for (const unsigned seed : {1u, 2u, 5u}) {
        SCOPED_TRACE(seed);
        const std::vector<Camera> cameras =
            shakenRow({.width = 1200, .height = 900, .hfov = 15.2, .distortion = 0.02}, 36, 10, seed);
        for (const bool named : {false, true}) {
            SCOPED_TRACE(named ? "the length named" : "no length named");
            Shoot shoot(cameras, named ? 1.0 : 0.3);
            if (named)
                shoot.lenses.front().namedFocalLength = cameras.front().focalDistance();
            const int links = shoot.match.getPairsList().size();
            shoot.align({.checkLinks = true});

            EXPECT_EQ(shoot.match.getPairsList().size(), links);
            EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), 36);
            EXPECT_EQ(loopTurns(shoot.images, shoot.match.getPairsList()), 1);
            EXPECT_LT(shoot.worstAngleError(), 0.1);
        }
    }
}

TEST(BundleAdjustment, AShakenRingOfALongLensKeepsTheLengthThatTheFilesNameUntilTheRingCloses)
{
    // 30 landscape frames 20 degrees wide, 12 apart, as through a 100 mm lens held by hand, the files naming the
    // right length. Once the chain of images added went past half the ring, it no longer lay along one row, and the
    // length, no longer held, ran off while no loop told it: the ring closed short, the pairs where it met were taken
    // for ones at odds, and it came out torn, some images half the ring away.
    for (const unsigned seed : {1u, 2u, 6u}) {
        SCOPED_TRACE(seed);
        const std::vector<Camera> cameras =
            shakenRow({.width = 1200, .height = 900, .hfov = 20.4, .distortion = 0.02}, 30, 12, seed);
        Shoot shoot(cameras, 1.0);
        shoot.lenses.front().namedFocalLength = cameras.front().focalDistance();
        shoot.alignKeepingEveryPair({.checkLinks = true});

        EXPECT_EQ(loopTurns(shoot.images, shoot.match.getPairsList()), 1);
        EXPECT_LT(shoot.worstAngleError(), 0.1);
    }
}

TEST(BundleAdjustment, AShakenRingOfALongLensThatNothingNamesKeepsEveryPairOfItsFarScene)
{
    // 26 frames 24 degrees wide, as through an 85 mm lens held by hand, each turned up to a few degrees off its place,
    // nothing near. Alone, the narrow overlaps call for lengths some percent apart by chance. Where the files named no
    // length, each pair was compared with a fit that held the lens at none, so that every one seemed to tell a length
    // of its own, and the one that called for the longest was taken for a near object: the ring opened there and came
    // out torn by 141 degrees.
    for (const unsigned seed : {9u, 19u, 27u}) {
        SCOPED_TRACE(seed);
        const std::vector<Camera> cameras =
            shakenRow({.width = 900, .height = 600, .hfov = 24, .distortion = 0.03}, 26, 360.0 / 26, seed);
        Shoot shoot(cameras, 0.47);
        shoot.alignKeepingEveryPair({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_LT(shoot.worstAngleError(), 0.1);
    }
}

TEST(BundleAdjustment, ARingThatTurnsTwiceKeepsItsFirstAlignmentWhereGoingRoundOnceFails)
{
    // 24 shots 30 degrees apart, round twice, only neighbours linked, as where the scene changed between the turns.
    // From twice the length found, which would take them round once, they fit far worse, and the first alignment is
    // given back as it was: the same as where a bound keeps the length from being taken so far. Aligned once more
    // in its place, the images started where the rejected alignment had left them, and came out elsewhere.
    const Camera lens{.width = 900, .height = 675, .hfov = 45, .distortion = 0.02};
    constexpr int shots = 24;
    const std::vector<Camera> cameras = test::row(lens, shots, 30);
    struct Alignment {
        std::vector<_ImageOrientation> orientations;
        double error;

        bool operator==(const Alignment&) const = default;
    };
    const auto aligned = [&](double longest) {
        Shoot shoot(cameras, 0.8);
        for (int a = 0; a < shots; ++a)
            for (int b = a + 2; b < shots; ++b)
                if (const MatchingImgPair* pair = shoot.match.getMatchingPair(a, b); pair && (a != 0 || b != shots - 1))
                    shoot.match.deletePair(pair);
        shoot.lenses.front().focalMax = longest;
        shoot.align({.checkLinks = true});
        EXPECT_EQ(shoot.match.getPairsList().size(), shots);
        EXPECT_EQ(loopTurns(shoot.images, shoot.match.getPairsList()), 2);
        EXPECT_LT(shoot.worstAngleError(), 0.15);
        Alignment alignment{{}, shoot.match.getLargestImgSet()->rmsError};
        for (int i = 0; i < shoot.images.size(); ++i)
            alignment.orientations.push_back(shoot.images.orientation(i));
        return alignment;
    };
    const Alignment first = aligned(1.5 * cameras.front().focalDistance());
    EXPECT_TRUE(aligned(-1) == first);
}

TEST(BundleAdjustment, TheAlignedSetStaysTheLargestOfTwoAlikeWhereItsImagesWereAlignedAgain)
{
    // Two rows of six shots as through an 85 mm lens that nothing names, half a turn apart, so that no image of one
    // overlaps one of the other; the fit starts from less than half their length, and the images are aligned once
    // more. The copies of the pairs that the second alignment started from went to the end of the list, and the next
    // step of the job, which finds the largest set again, took up the other row, never aligned.
    const Camera lens{.width = 900, .height = 600, .hfov = 23, .distortion = 0.02};
    std::vector<Camera> cameras = test::row(lens, 6, 15);
    for (Camera shot : test::row(lens, 6, 15)) {
        shot.yaw += 180;
        cameras.push_back(shot);
    }
    Shoot shoot(cameras, 0.47);
    shoot.match.createSets();
    const std::vector<int> aligned = shoot.match.getLargestImgSet()->imageIndices();
    ASSERT_EQ(aligned, std::vector<int>({0, 1, 2, 3, 4, 5}));
    shoot.align({.checkLinks = true});

    shoot.match.createSets();
    EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices(), aligned);
}

TEST(BundleAdjustment, AnOpenRowThroughAStronglyBarrelledLensThatNothingNamesKeepsItsField)
{
    // Five frames 3:2 as through a 35 or 40 mm lens with barrel distortion of 0.2-0.3, turned by half a frame, the fit
    // starting from 40 mm. Fitted without the bend while the images were added, the length ran off to 7-14 times
    // the true one, and the row came out a few degrees wide. Through a 105 or 160 mm lens with a barrel of 0.35 the
    // overlaps hardly tell the length that ran off: aligned again with the bend kept, the row found it, but missed
    // the points that it kept by more than half as much as the first alignment did its own, and the longer row came
    // out with an image 25 degrees from where it belongs.
    struct Case {
        double hfov, step, distortion;
    };
    for (const auto& [hfov, step, distortion] :
         {Case{54.4, 27, 0.3}, Case{48.5, 24, 0.2}, Case{19.5, 11, 0.35}, Case{13, 7, 0.35}}) {
        SCOPED_TRACE(hfov);
        const Camera lens{.width = 900, .height = 600, .hfov = hfov, .distortion = distortion};
        const double startFocal = lens.width / 2.0 / std::tan(toRadians(48.5 / 2));
        Shoot shoot(test::row(lens, 5, step), startFocal / lens.focalDistance());
        shoot.align({.checkLinks = true});

        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), 5);
        EXPECT_LT(shoot.worstAngleError(), 0.5);
        const tImageDimension& size = shoot.images.fullsize(0)->dimension();
        const tImageProjection& first = shoot.images[0]->projection;
        const double halfHeight =
            toDegrees(angleBetween(first.direction(size, 0, 0).xyz(), first.direction(size, 0, 300).xyz()));
        EXPECT_NEAR(halfHeight, test::angleBetween(lens.ray(450, 300), lens.ray(450, 600)), 0.3);
    }
}

TEST(BundleAdjustment, ALongOpenRowThroughAStrongBarrelThatNothingNamesComesOutAsWideAsItsViewWithinTheDoubtItTells)
{
    // Ten frames as through a 105 mm lens with a barrel of 0.35, shaken, a dozen points a pair, the fit starting from
    // 40 mm. The length ran off while the images were added, the bend fitted from there held it in a valley of
    // lengths that fit the points about alike, and the row came out a twentieth to a tenth of its width. The points
    // tell the length loosely: the width is off by no more than three times the spread that the doubt gives, or the
    // doubt says that they do not tell it.
    struct Case {
        const char* shooting;
        Camera lens;
        double step;
        unsigned seed;
    };
    const Camera landscape{.width = 900, .height = 600, .hfov = 19.5, .distortion = 0.35};
    const Camera portrait{.width = 600, .height = 900, .hfov = 13.1, .distortion = 0.35};
    for (const auto& [shooting, lens, step, seed] :
         {Case{"landscape, 10 degrees apart", landscape, 10, 1}, Case{"landscape, 13 degrees apart", landscape, 13, 2},
          Case{"portrait, 9 degrees apart", portrait, 8.71, 3},
          // Aligned at lengths held from the start, these dropped a pair that the row's first alignment kept.
          Case{"portrait, 7 degrees apart", portrait, 6.7, 1},
          Case{"landscape, 10 degrees apart, again", landscape, 10, 3}}) {
        SCOPED_TRACE(shooting);
        const double startFocal = 900 / 2.0 / std::tan(toRadians(48.5 / 2));
        Shoot shoot(shakenRow(lens, 10, step, seed), startFocal / lens.focalDistance());
        for (MatchingImgPair* pair : shoot.match.getPairsList()) {
            pair->inliers.clear();
            shoot.addPoints(*pair, shoot.cameras[size_t(pair->image1)], shoot.cameras[size_t(pair->image2)], 12,
                            std::nullopt, /*noisePixels=*/0.6);
        }
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

        ASSERT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), shoot.cameras.size());
        const Camera &first = shoot.cameras.front(), &last = shoot.cameras.back();
        const double width =
            test::angleBetween(shoot.images.axis(0), shoot.images.axis(9)) /
            test::angleBetween(test::directionAt(first.yaw, first.pitch), test::directionAt(last.yaw, last.pitch));
        EXPECT_NEAR(width, 1, 0.15);
        const RowLengthDoubt doubt = adjustment.rowLengthDoubt();
        if (doubt.toldAtAll()) {
            EXPECT_LE(std::abs(width - 1), 3 * doubt.spread);
        }
    }
}

TEST(BundleAdjustment, AReducedCopyOfAFrameKeepsTheViewOfTheLens)
{
    std::vector<Camera> cameras = rings({}, 10, {0});
    cameras[4].width /= 3;
    cameras[4].height /= 3;
    Shoot shoot(cameras);
    shoot.lenses.front().diagonal = std::hypot(cameras[0].width, cameras[0].height);
    shoot.align({.checkLinks = true});

    EXPECT_EQ(shoot.match.getPairsList().size(), 10);
    EXPECT_LT(shoot.worstAngleError(), 0.15);
    for (const int i : {0, 4})
        EXPECT_NEAR(shoot.images.orientation(i).fov, 60, 0.5) << i;
}

TEST(BundleAdjustment, ACutOutOfAFrameKeepsItsPixelsAndAReducedCopyItsView)
{
    struct Case {
        int image;
        double side; ///< of the frame
        bool cutOut;
    };
    for (const auto& [image, side, cutOut] :
         {Case{4, 0.6, true}, Case{0, 0.6, true}, Case{4, 1 / 3.0, false}, Case{0, 0.5, false}}) {
        SCOPED_TRACE(testing::Message() << "image " << image << (cutOut ? " cut to " : " reduced to ") << side);
        std::vector<Camera> cameras = rings({}, 10, {0});
        Camera& changed = cameras[image];
        changed.width = int(changed.width * side);
        changed.height = int(changed.height * side);
        if (cutOut)
            changed.hfov = 2 * std::atan(side * std::tan(std::numbers::pi / 6)) * 180 / std::numbers::pi;
        Shoot shoot(cameras);
        lensImageGroup& lens = shoot.lenses.front();
        lens.diagonal = std::hypot(cameras[0].width, cameras[0].height);
        lens.samePixels = imagesWithSamePixels(shoot.match.getPairsList(), lens.diagonal);
        shoot.align({.checkLinks = true});

        // Beside a cut-out that comes first, the whole frames are the ones of another size.
        EXPECT_EQ(lens.samePixels.size(), !cutOut ? 0 : image == 0 ? 9 : 1);
        EXPECT_LT(shoot.worstAngleError(), 0.15);
        for (int i = 0; i < shoot.images.size(); ++i)
            EXPECT_NEAR(shoot.images.orientation(i).fov, cameras[i].hfov, 0.5) << i;
    }
}

/// Every other shot at 2.5 times the focal length, overlapping its neighbours by 10 degrees: no overlap joins two
/// images of one lens, and the chain stops. `bends` of the short lens and the long one.
/// Frames of `wideView` degrees and of a lens `longer` times as long in turn, neighbours overlapping by `overlap`
/// degrees.
std::vector<Camera> alternatingChain(std::pair<double, double> bends, double overlap = 10, double wideView = 54,
                                     double longer = 2.5)
{
    const double longView = toDegrees(2 * std::atan(std::tan(toRadians(wideView / 2)) / longer));
    std::vector<Camera> cameras;
    double yaw = 0;
    for (int i = 0; i < 8; ++i) {
        Camera camera{.yaw = yaw, .pitch = std::sin(i), .roll = std::cos(i), .hfov = i % 2 ? longView : wideView};
        camera.distortion = i % 2 ? bends.second : bends.first;
        cameras.push_back(camera);
        yaw += (wideView + longView) / 2 - overlap;
    }
    return cameras;
}

/// Files the images of an alternating chain under two lenses, each of the length that the files name.
void fileUnderTwoLenses(Shoot& shoot)
{
    shoot.lenses.push_back(lensImageGroup(shoot.lenses.front()));
    shoot.lenses[1].focalLength = shoot.cameras[1].focalDistance();
    for (int i = 1; i < shoot.images.size(); i += 2)
        shoot.images[i]->stitchParams.alignGroup = 1;
    for (const int lens : {0, 1})
        shoot.lenses[size_t(lens)].namedFocalLength = shoot.cameras[size_t(lens)].focalDistance();
}

TEST(BundleAdjustment, AnOpenChainOfAlternatingLensesKeepsTheLengthsThatTheFilesNameUnlessTheyAreClearlyOff)
{
    // With 2 % barrel distortion. Fitted freely, both lengths drifted together and the chain came out degrees too
    // short or too long. Held where the files named both 4 % off, it came out 8 degrees off.
    struct Case {
        double named;      ///< the named lengths' share of the true ones
        double worstError; ///< degrees
    };
    for (const auto& [named, worstError] : {Case{1, 0.1}, Case{1.04, 3}, Case{0.96, 3}}) {
        SCOPED_TRACE(testing::Message() << "the files naming " << named << " of the lengths");
        Shoot shoot(alternatingChain({0.02, 0.02}), named);
        ASSERT_EQ(shoot.match.getPairsList().size(), 7);
        for (MatchingImgPair* pair : shoot.match.getPairsList())
            shoot.addPoints(*pair, shoot.cameras[size_t(pair->image1)], shoot.cameras[size_t(pair->image2)], 120);
        fileUnderTwoLenses(shoot);
        for (lensImageGroup& lens : shoot.lenses)
            lens.namedFocalLength *= named;
        shoot.align({.checkLinks = true});

        EXPECT_FALSE(linksGoRound(shoot.images, shoot.match.getPairsList()));
        EXPECT_LT(shoot.worstAngleError(), worstError);
        EXPECT_LT(shoot.meanProjectedMiss(), 0.45);
    }
}

TEST(BundleAdjustment, AnOpenChainOfAlternatingLensesKeepsTheLengthsAlsoWhereTheWideFramesOverlapEachOther)
{
    // Each wide frame overlaps the next but one, so that the links close loops, but all of them lie within the row
    // and tell the scale no better than a chain: fitted freely, both lengths drifted by some percent together, and
    // the chain came out degrees too long.
    for (const double named : {1.0, 1.04}) {
        SCOPED_TRACE(testing::Message() << "the files naming " << named << " of the lengths");
        Shoot shoot(alternatingChain({0.02, 0.02}, /*overlap=*/15), named);
        for (MatchingImgPair* pair : shoot.match.getPairsList())
            shoot.addPoints(*pair, shoot.cameras[size_t(pair->image1)], shoot.cameras[size_t(pair->image2)], 120);
        ASSERT_NE(shoot.match.getMatchingPair(0, 2), nullptr) << "the wide frames overlap";
        ASSERT_FALSE(linksCloseNoLoop(shoot.match.getPairsList()));
        fileUnderTwoLenses(shoot);
        for (lensImageGroup& lens : shoot.lenses)
            lens.namedFocalLength *= named;
        shoot.align({.checkLinks = true});

        EXPECT_LT(shoot.worstAngleError(), named == 1 ? 0.1 : 3);
        EXPECT_LT(shoot.meanProjectedMiss(), 0.45);
    }
}

TEST(BundleAdjustment, TwoTagsThatTheOverlapsOfARowFindAtOddsBothGiveWay)
{
    // Frames of 40 degrees and of a lens 1.7 times as long, as of 50 and 85 mm, with points as coarse as those of
    // photographs: the overlaps tell how the two lengths compare, but hardly how long both are. Where the files named
    // one 4 % long and the other 3.5 % short, the points overruled both; then holding the first tag again cost them
    // little while the other lens followed it, and both came out 4 % off, the ends of the row 4 degrees.
    struct Case {
        double named, otherNamed; ///< the named lengths' shares of the true ones, of the wide lens and the long one
        double worstError;        ///< degrees
    };
    for (const auto& [named, otherNamed, worstError] :
         {Case{1, 1, 0.2}, Case{1.04, 0.965, 1.5}, Case{0.965, 1.04, 1.5}}) {
        SCOPED_TRACE(testing::Message() << "the files naming " << named << " and " << otherNamed << " of the lengths");
        Shoot shoot(alternatingChain({0.02, 0.02}, /*overlap=*/16, /*wideView=*/40, /*longer=*/1.7), named);
        for (MatchingImgPair* pair : shoot.match.getPairsList())
            shoot.addPoints(*pair, shoot.cameras[size_t(pair->image1)], shoot.cameras[size_t(pair->image2)], 60,
                            std::nullopt, /*noisePixels=*/2);
        fileUnderTwoLenses(shoot);
        shoot.lenses[0].namedFocalLength *= named;
        shoot.lenses[1].namedFocalLength *= otherNamed;
        shoot.align({.checkLinks = true});

        EXPECT_LT(shoot.worstAngleError(), worstError);
    }
}

TEST(BundleAdjustment, AnOpenRowKeepsTheLengthThatTheFilesNameUnlessItsOverlapsClearlyTellAnother)
{
    // One lens with 2.5 % barrel distortion, each frame overlapping only its neighbours, so that the links close no
    // loop. Fitted freely along thin overlaps, the length drifted, and the ends of the row came out 0.2 to 0.8 degrees
    // apart from where they belong, the long lens's tens of degrees. Held at a named length a few percent off, or half
    // as long again, as a 35 mm equivalent of another body gives, rows of quarter overlaps, which tell the length well,
    // came out degrees too short or too long; a length one percent off, as a 35 mm equivalent in whole millimetres
    // gives, put the ends two degrees off; a length far off, sought only within the range searched about it, ended at
    // the range's edge. Where another lens's tag was off, a right length followed the noise once the
    // points had overruled that one.
    struct Case {
        double hfov, overlap; ///< degrees
        double named;         ///< the named length's share of the true one
        double worstError;    ///< degrees
        double lastNamed = 0; ///< where above 0, the last frame is filed under a lens of its own named so
        double searched = 0;  ///< where above 0, the share about the named length within which the length is sought
    };
    for (const auto& [hfov, overlap, named, worstError, lastNamed, searched] :
         {Case{40, 4, 1, 0.15}, Case{40, 10, 1, 0.15}, Case{20, 2, 1, 0.15}, Case{40, 12, 0.96, 0.5},
          Case{40, 12, 1.1, 0.5}, Case{30, 8, 0.97, 0.5}, Case{40, 16, 1.05, 0.5}, Case{40, 12, 1.5, 0.5},
          Case{40, 12, 1, 0.04, 1.12}, Case{40, 12, 1.01, 0.5}, Case{30, 10, 1.012, 0.5},
          Case{40, 12, 1.5, 0.5, 0, 0.15}, Case{40, 12, 0.72, 0.5, 0, 0.15}}) {
        SCOPED_TRACE(testing::Message() << hfov << " degree frames overlapping by " << overlap << ", the files naming "
                                        << named << " of their length, the last " << lastNamed << ", sought within "
                                        << searched);
        std::vector<Camera> cameras;
        for (int i = 0; i < 8; ++i)
            cameras.push_back({.yaw = i * (hfov - overlap),
                               .pitch = std::sin(i),
                               .roll = std::cos(i),
                               .hfov = hfov,
                               .distortion = 0.025});
        Shoot shoot(cameras, named);
        ASSERT_EQ(shoot.match.getPairsList().size(), 7);
        for (MatchingImgPair* pair : shoot.match.getPairsList())
            shoot.addPoints(*pair, cameras[size_t(pair->image1)], cameras[size_t(pair->image2)], 120);
        lensImageGroup& lens = shoot.lenses.front();
        lens.namedFocalLength = cameras.front().focalDistance() * named;
        if (searched > 0) {
            lens.focalMin = lens.namedFocalLength * (1 - searched);
            lens.focalMax = lens.namedFocalLength * (1 + searched);
        }
        if (lastNamed > 0) {
            lensImageGroup& last = shoot.lenses.emplace_back(shoot.lenses.front());
            last.focalLength = last.namedFocalLength = cameras.back().focalDistance() * lastNamed;
            shoot.images[shoot.images.size() - 1]->stitchParams.alignGroup = 1;
        }
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_TRUE(linksCloseNoLoop(shoot.match.getPairsList()));
        EXPECT_LT(shoot.worstAngleError(), worstError);
        EXPECT_LT(shoot.meanProjectedMiss(), 0.45);
    }
}

TEST(BundleAdjustment, AnOpenRowOfALongLensThatNothingNamesComesOutAtItsLengthAndTellsHowWellItIsKnown)
{
    // Frames as through an 85 mm lens with a bend of two hundredths, each overlapping only its neighbours, the fit
    // starting from less than half their length. The images are added without the bend, and along the row their
    // overlaps show the length hardly at all: it drifted to twice the true one, the row came out less than half as
    // wide, and the distortion terms kept it there. A 40 degree lens shows its length in the perspective of its
    // overlaps; a ring that closes holds it by the full turn. Neither leaves the length in doubt.
    // The row's width is known only to the length's spread, some tenths of a percent: the ends may be as much
    // further off.
    struct Case {
        const char* shooting;
        double hfov, step; ///< degrees
        int count;
        bool ring;
        bool untold;
        double worstError; ///< degrees
    };
    for (const auto& [shooting, hfov, step, count, ring, untold, worstError] :
         {Case{"long lens, open row", 23, 17, 10, false, true, 1},
          Case{"long lens, ring with a frame left out", 23, 15, 23, false, true, 2.5},
          Case{"40 degree lens, open row", 40, 30, 8, false, false, 0.3},
          Case{"long lens, ring", 23, 15, 24, true, false, 0.25}}) {
        SCOPED_TRACE(shooting);
        std::vector<Camera> cameras =
            test::row({.width = 900, .height = 675, .hfov = hfov, .distortion = 0.02}, count, step);
        for (size_t i = 0; i < cameras.size(); ++i) {
            cameras[i].pitch = std::sin(double(i));
            cameras[i].roll = std::cos(double(i));
        }
        Shoot shoot(cameras, 0.47);
        EXPECT_EQ(linksCloseNoLoop(shoot.match.getPairsList()), !ring);
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

        EXPECT_EQ(adjustment.rowLengthDoubt().untold(), untold);
        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), size_t(count));
        EXPECT_LT(shoot.worstAngleError(), worstError);
    }
}

TEST(BundleAdjustment, AnOpenRowOfALongLensThatNothingNamesKeepsTheAlignmentThatFitsTheSamePointsBetter)
{
    // Fourteen portrait frames as through a 135 mm lens with a bend of two hundredths, each overlapping only its
    // neighbours, the fit starting from 40 mm. The length fitted as the images were added ran off; aligned again with
    // one plain bend, the row missed the points that it kept by less than a fifth less than the first alignment did
    // its own, which stood, and an image came out 73 degrees from where it belongs.
    std::vector<Camera> cameras = test::row({.width = 675, .height = 900, .hfov = 10.2, .distortion = 0.02}, 14, 7);
    for (size_t i = 0; i < cameras.size(); ++i) {
        cameras[i].pitch = std::sin(double(i));
        cameras[i].roll = std::cos(double(i));
    }
    Shoot shoot(cameras, 0.3, 200);
    shoot.align({.checkLinks = true, .cleanControlPoints = true});

    EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), cameras.size());
    EXPECT_LT(shoot.worstAngleError(), 1);
}

TEST(LinksRound, TellsLinksThatCloseNoLoopFromARingOrAStack)
{
    Shoot ring(rings({}, 8, {0}));
    EXPECT_FALSE(linksCloseNoLoop(ring.match.getPairsList()));
    ring.match.deletePair(ring.match.getMatchingPair(0, 7));
    EXPECT_TRUE(linksCloseNoLoop(ring.match.getPairsList())) << "a ring cut open is a row";
    ring.match.getMatchingPair(2, 3)->inliers.clear();
    EXPECT_TRUE(linksCloseNoLoop(ring.match.getPairsList())) << "a pair without points joins nothing";

    // Three frames of one view each overlap both others.
    Shoot stack(std::vector<Camera>(3, Camera{}));
    EXPECT_FALSE(linksCloseNoLoop(stack.match.getPairsList()));
}

TEST(BundleAdjustment, AnOpenChainOfAlternatingLensesSharesOneBendUnlessEachLensBendsClearlyOtherwise)
{
    // Thin overlaps at the frames' edges tell how much two lenses bend together, not which bends how; a zoom's wide
    // end often bends out where its long end bends in, and one bend for both is then a compromise that misses.
    struct Case {
        const char* what;
        std::pair<double, double> bends;
        bool shared;
    };
    for (const auto& [what, bends, shared] :
         {Case{"alike", {0.02, 0.02}, true}, Case{"alike and strongly", {0.06, 0.06}, true},
          Case{"out and in", {0.025, -0.01}, false}, Case{"out, and out three times as much", {0.01, 0.03}, false}}) {
        SCOPED_TRACE(what);
        Shoot shoot(alternatingChain(bends), 1.0);
        ASSERT_EQ(shoot.match.getPairsList().size(), 7);
        fileUnderTwoLenses(shoot);
        shoot.align({.checkLinks = true});

        EXPECT_LT(shoot.worstAngleError(), 0.1);
        EXPECT_LT(shoot.meanProjectedMiss(), 0.45);
        // The camera's bend is of the half diagonal, the lens's of half the shorter side.
        const Camera& camera = shoot.cameras.front();
        const double sides = std::pow(camera.height / std::hypot(camera.width, camera.height), 2);
        const double tolerance = 0.15 * std::max(std::abs(bends.first), std::abs(bends.second)) * sides;
        const auto bendOf = [&](int image) { return shoot.images[image]->projection.lens->coefficients()[3]; };
        for (int i = 0; i < shoot.images.size(); ++i)
            EXPECT_NEAR(bendOf(i), (i % 2 ? bends.second : bends.first) * sides, tolerance) << i;
        if (shared) {
            EXPECT_EQ(bendOf(0), bendOf(1)) << "one bend";
        }
    }
}

TEST(LinksRound, TellsALoopAboutTheVerticalFromAChainOrALoopBesideIt)
{
    // Two rows of 8: the links between the rows close small loops that go round nothing.
    Shoot shoot(rings({}, 8, {-20, 20}));
    for (int i = 0; i < shoot.images.size(); ++i)
        shoot.images[i]->projection.orientation = {.yaw = shoot.cameras[i].yaw, .pitch = shoot.cameras[i].pitch};
    const auto cut = [&](int a, int b) { shoot.match.deletePair(shoot.match.getMatchingPair(a, b)); };
    EXPECT_TRUE(linksGoRound(shoot.images, shoot.match.getPairsList()));
    cut(0, 7);
    EXPECT_TRUE(linksGoRound(shoot.images, shoot.match.getPairsList())) << "the upper row still goes round";
    cut(8, 15);
    for (const int lower : {0, 7})
        for (const int upper : {8, 15})
            if (shoot.match.getMatchingPair(lower, upper))
                cut(lower, upper);
    EXPECT_FALSE(linksGoRound(shoot.images, shoot.match.getPairsList())) << "both rows cut at one place";
}

TEST(LinksRound, MeasuresHowFarARingThatDoesNotGoRoundOnceTurns)
{
    // A ring of 12, 30 degrees apart, laid down at 2, 1 and a quarter of its steps, the last opened at 11-0.
    Shoot shoot(rings({}, 12, {0}));
    ASSERT_EQ(shoot.match.getPairsList().size(), 12);
    const auto laidAt = [&](double share) {
        for (int i = 0; i < shoot.images.size(); ++i)
            shoot.images[i]->projection.orientation = {.yaw = shoot.cameras[i].yaw * share};
    };
    laidAt(2);
    EXPECT_EQ(loopTurns(shoot.images, shoot.match.getPairsList()), 2);
    EXPECT_EQ(ringTurn(shoot.images, shoot.match.getPairsList(), {}), 720);
    laidAt(1);
    EXPECT_EQ(loopTurns(shoot.images, shoot.match.getPairsList()), 1);
    EXPECT_EQ(ringTurn(shoot.images, shoot.match.getPairsList(), {}), std::nullopt);
    shoot.match.deletePair(shoot.match.getMatchingPair(0, 11));
    laidAt(0.25);
    EXPECT_EQ(loopTurns(shoot.images, shoot.match.getPairsList()), 0);
    EXPECT_EQ(ringTurn(shoot.images, shoot.match.getPairsList(), {}), std::nullopt) << "nothing was dropped";
    const std::optional<double> opened = ringTurn(shoot.images, shoot.match.getPairsList(), {{0, 11}});
    ASSERT_TRUE(opened);
    EXPECT_NEAR(*opened, 90, 1) << "11 steps of 7.5 degrees and one more";
}

TEST(LinksRound, TellsARowWhoseFramesOverlapTheNextButOneFromRowsAboveOneAnotherOrARing)
{
    // Frames 40 degrees wide, 30 high, each overlapping the next but one.
    const Camera frame{.width = 400, .height = 300, .hfov = 40};
    const auto rowAlong = [&](std::vector<Camera> cameras) {
        Shoot shoot(std::move(cameras));
        for (int i = 0; i < shoot.images.size(); ++i)
            shoot.images[i]->projection.orientation = {.yaw = shoot.cameras[i].yaw,
                                                       .pitch = shoot.cameras[i].pitch,
                                                       .roll = shoot.cameras[i].roll,
                                                       .fov = shoot.cameras[i].hfov};
        EXPECT_FALSE(linksCloseNoLoop(shoot.match.getPairsList()));
        return linksRunAlongOneRow(shoot.images, shoot.match.getPairsList());
    };
    std::vector<Camera> row = test::row(frame, 6, 15);
    EXPECT_TRUE(rowAlong(row));
    for (size_t i = 0; i < row.size(); ++i) {
        row[i].pitch = 40 + 2 * std::sin(double(i)); // a row looking up, held crooked
        row[i].roll = 3 * std::cos(double(i));
    }
    EXPECT_TRUE(rowAlong(row)) << "a row looking up";
    std::vector<Camera> rows = test::row(frame, 4, 15);
    for (Camera camera : test::row(frame, 4, 15)) {
        camera.pitch = 24;
        rows.push_back(camera);
    }
    EXPECT_FALSE(rowAlong(rows)) << "two rows";
    EXPECT_FALSE(rowAlong(test::row(frame, 18, 20))) << "a ring";
}

TEST(LinksRound, TellsARingAlsoLaidOnItsSideFromARowWhoseFramesOverlapTheNextButOne)
{
    const Camera frame{.width = 400, .height = 300, .hfov = 40};
    const auto goesRound = [&](std::vector<Camera> cameras, bool onItsSide) {
        Shoot shoot(std::move(cameras));
        for (int i = 0; i < shoot.images.size(); ++i) {
            const Camera& camera = shoot.cameras[i];
            // On its side, as an alignment that has not been levelled may lay it: the row goes over the zenith.
            shoot.images[i]->projection.orientation = {
                .yaw = onItsSide ? 90 : camera.yaw, .pitch = onItsSide ? camera.yaw : 0, .fov = camera.hfov};
        }
        EXPECT_FALSE(linksCloseNoLoop(shoot.match.getPairsList()));
        return linksGoRoundTheirRow(shoot.images, shoot.match.getPairsList());
    };
    for (const bool onItsSide : {false, true}) {
        SCOPED_TRACE(onItsSide ? "on its side" : "level");
        EXPECT_TRUE(goesRound(test::row(frame, 24, 15), onItsSide)) << "a ring";
        EXPECT_FALSE(goesRound(test::row(frame, 6, 15), onItsSide)) << "an open row";
        EXPECT_FALSE(goesRound(test::row(frame, 22, 15), onItsSide)) << "a ring with two frames left out";
    }
}

TEST(FocalRatios, FindsTheFocalLengthsOfAZoomFromThePicturesAlone)
{
    // Every other shot at a focal length 1.6 times as long, and one looking up that overlaps none of the others.
    std::vector<Camera> cameras = rings({.distortion = 0.02}, 10, {0});
    for (size_t i = 1; i < cameras.size(); i += 2)
        cameras[i].hfov = 2 * std::atan(std::tan(std::numbers::pi / 6) / 1.6) * 180 / std::numbers::pi;
    cameras.push_back({.pitch = 85, .hfov = 20});
    Shoot shoot(cameras);
    ASSERT_TRUE(shoot.match.getPairsList().size() >= 10);

    const std::vector<double> relative = relativeFocalLengths(shoot.match.getPairsList(), shoot.images.size());
    ASSERT_EQ(relative.size(), cameras.size());
    for (size_t i = 0; i < 10; ++i) {
        // A little nearer to 1 than the truth, and far from it where one length was taken for all.
        const double truth = cameras[i].focalDistance() / cameras[0].focalDistance();
        EXPECT_GT(relative[i] / truth, 0.9) << i;
        EXPECT_LT(relative[i] / truth, 1.02) << i;
    }
    EXPECT_EQ(relative.back(), 1) << "without pairs";
}

TEST(FocalRatios, RefilesOnlyAnImageWhosePointsClearlyShowAnotherLengthThanItsTag)
{
    // Rings in which every other shot is taken `ratio` times as long; the tags as a camera writes them, in millimetres,
    // unless a case changes them.
    struct Case {
        const char* what;
        int shots;
        double ratio;
        std::vector<std::pair<size_t, double>> tags;
        std::vector<std::pair<size_t, double>> trueLengths; ///< of shots that are neither short nor long
        std::vector<Refiling> refiled;                      ///< by image; `seen` within a tenth where not of others
        bool open = false; ///< the ring is cut between its last shot and its first, which then have one neighbour each
    };
    const Case cases[] = {
        {"every tag right", 10, 1.6, {}, {}, {}},
        {"a wide range, every tag right", 14, 2.8, {}, {}, {}},
        {"tags rounded", 10, 1.6, {{1, 46}, {3, 44}, {0, 29}}, {}, {}},
        {"a long shot tagged short", 10, 1.6, {{3, 28}}, {}, {{3, 28, 28 * 1.6, true}}},
        {"a short shot tagged long", 10, 1.6, {{4, 28 * 1.6}}, {}, {{4, 28 * 1.6, 28, true}}},
        {"the first shot tagged long", 10, 1.6, {{0, 28 * 1.6}}, {}, {{0, 28 * 1.6, 28, true}}},
        // One step of a zoom's scale, such as 28 and 35 mm, before the alignment has placed anything.
        {"a short shot tagged a quarter long", 10, 1.6, {{4, 35}}, {}, {{4, 35, 28, true}}},
        {"a long shot tagged a fifth short",
         10,
         1.6,
         {{5, 28 * 1.6 / 1.25}},
         {},
         {{5, 28 * 1.6 / 1.25, 28 * 1.6, true}}},
        // A step away from the other length: the band of spreads that the other pairs allow would hide it.
        {"a short shot tagged a quarter short", 10, 1.6, {{4, 28 / 1.25}}, {}, {{4, 28 / 1.25, 28, true}}},
        {"a long shot tagged a quarter long",
         10,
         1.6,
         {{5, 28 * 1.6 * 1.25}},
         {},
         {{5, 28 * 1.6 * 1.25, 28 * 1.6, true}}},
        // Clearly longer than the short shots, which its long tag takes it to first: it gets a lens of its own.
        {"a shot between the two lengths tagged long",
         10,
         1.6,
         {{4, 28 * 1.6}},
         {{4, 28 * 1.2}},
         {{4, 28 * 1.6, 28 * 1.2, false}}},
        {"neighbours tagged the wrong way round",
         10,
         1.6,
         {{4, 28 * 1.6}, {5, 28}},
         {},
         {{4, 28 * 1.6, 28, true}, {5, 28, 28 * 1.6, true}}},
        {"a shot at a length of its own", 10, 1.6, {{5, 28 * 1.6}}, {{5, 28 * 2.2}}, {{5, 28 * 1.6, 28 * 2.2, false}}},
        {"a shot at a length of its own, tagged as the others",
         10,
         1.6,
         {{5, 28}},
         {{5, 28 * 2.2}},
         {{5, 28, 28 * 2.2, false}}},
        {"an open row, every tag right", 10, 1.6, {}, {}, {}, true},
        {"an open row, the last shot tagged short", 10, 1.6, {{9, 28}}, {}, {{9, 28, 28 * 1.6, true}}, true},
        {"an open row, the first shot tagged long", 10, 1.6, {{0, 28 * 1.6}}, {}, {{0, 28 * 1.6, 28, true}}, true},
        // The last shot's one neighbour is the one whose tag is wrong, as the other neighbour of that one shows.
        {"an open row, the last shot's neighbour tagged long",
         10,
         1.6,
         {{8, 28 * 1.6}},
         {},
         {{8, 28 * 1.6, 28, true}},
         true},
        {"an open row ending at a length of its own", 10, 1.6, {{9, 28 * 2.2}}, {{9, 28 * 2.2}}, {}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<Camera> cameras = rings({.distortion = 0.02}, test.shots, {0});
        std::vector<double> named(cameras.size(), 28);
        const auto setLength = [&](size_t i, double length) {
            cameras[i].hfov = 2 * std::atan(std::tan(std::numbers::pi / 6) * 28 / length) * 180 / std::numbers::pi;
        };
        for (size_t i = 1; i < cameras.size(); i += 2) {
            setLength(i, 28 * test.ratio);
            named[i] = 28 * test.ratio;
        }
        for (const auto& [i, length] : test.trueLengths)
            setLength(i, length);
        for (const auto& [i, length] : test.tags)
            named[i] = length;
        Shoot shoot(cameras);
        ASSERT_GE(shoot.match.getPairsList().size(), size_t(test.shots));
        if (test.open)
            shoot.match.deletePair(shoot.match.getMatchingPair(0, test.shots - 1));

        std::vector<Refiling> refiled = refileByControlPoints(shoot.match.getPairsList(), named);
        std::ranges::sort(refiled, {}, &Refiling::image);
        ASSERT_EQ(refiled.size(), test.refiled.size());
        for (size_t i = 0; i < refiled.size(); ++i) {
            const Refiling &found = refiled[i], &expected = test.refiled[i];
            EXPECT_EQ(found.image, expected.image);
            EXPECT_EQ(found.named, expected.named);
            EXPECT_EQ(found.ofOthers, expected.ofOthers);
            EXPECT_NEAR(found.seen, expected.seen, expected.ofOthers ? 1e-9 : expected.seen / 10);
        }
    }
}

TEST(BundleAdjustment, DeletesAFalseLinkAndNoOther)
{
    Shoot shoot(rings({}, 10, {-15, 15}));
    const int trueLinks = shoot.match.getPairsList().size();
    ASSERT_TRUE(shoot.link(2, 17, shoot.cameras[0], shoot.cameras[1], 12));
    shoot.align({.checkLinks = true, .cleanControlPoints = true});

    EXPECT_FALSE(shoot.match.getMatchingPair(2, 17));
    EXPECT_EQ(shoot.match.getPairsList().size(), trueLinks);
    EXPECT_LT(shoot.worstAngleError(), 0.1);
    EXPECT_NEAR(shoot.images.orientation(0).fov, 60, 0.5);
}

/// A ring of 12 shots.
std::vector<Camera> ringOfTwelve()
{
    return shakenRow({.hfov = 70}, 12, 30, 3);
}

/// Gives `shoot`, a ringOfTwelve(), a part of the scene that shots 0 and 1 see repeated 180 degrees away: shots 6 and 7
/// see the copy where those see the original, and their pairs hold twice the points of a true overlap. The shots are
/// numbered in the order of capture where `ordered`, and carry no order otherwise.
void repeatPartOfRing(Shoot& shoot, bool ordered)
{
    for (const int original : {0, 1})
        for (const int copy : {6, 7}) {
            Camera onCopy = shoot.cameras[size_t(copy)];
            onCopy.yaw -= 180;
            EXPECT_TRUE(shoot.link(original, copy, shoot.cameras[size_t(original)], onCopy, 60));
        }
    for (int i = 0; i < shoot.images.size(); ++i)
        shoot.images[i]->dateIndex = ordered ? i : -1;
}

TEST(BundleAdjustment, ARingShotInOrderLeavesOutTheLinksOfARepeatedPartOfTheScene)
{
    Shoot shoot(ringOfTwelve());
    repeatPartOfRing(shoot, /*ordered=*/true);
    shoot.match.createSets();
    ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
    adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

    for (const int original : {0, 1})
        for (const int copy : {6, 7})
            EXPECT_FALSE(shoot.match.getMatchingPair(original, copy)) << original << "-" << copy;
    EXPECT_EQ(adjustment.repeatedSceneLeftOut().size(), 4);
    EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), 12);
    EXPECT_LT(shoot.worstAngleError(), 0.15);
    EXPECT_TRUE(adjustment.strongLinksDropped().empty());
}

TEST(BundleAdjustment, ARingWithoutAShootingOrderTellsOfTheStrongLinksThatARepeatedPartMadeItDrop)
{
    Shoot shoot(ringOfTwelve());
    repeatPartOfRing(shoot, /*ordered=*/false);
    shoot.match.createSets();
    ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
    adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

    EXPECT_TRUE(adjustment.repeatedSceneLeftOut().empty());
    EXPECT_GT(shoot.worstAngleError(), 90) << "folded onto the copy, as nothing tells which links are true";
    EXPECT_FALSE(adjustment.strongLinksDropped().empty());
}

TEST(BundleAdjustment, ANearObjectLeavesThePlacesOfTheImagesToTheFarScene)
{
    // A board 1 m from a camera that turns about a point 5 cm behind its lens: shots 1 and 2, 30 degrees apart, see it
    // 1.5 degrees apart. It has most of their control points.
    struct Case {
        const char* shooting;
        std::vector<Camera> cameras;
        size_t farPoints;
        double largestError;
        double boardDistance = 1;
        bool verifiedApart = false; ///< the verification found the board's points by a motion of their own
    };
    const std::vector<Case> cases{
        {"a closed ring, whose far scene decides", rings({}, 12, {0}), 12, 0.05},
        // The pair goes by the board, and only the others can tell that its few other points are right.
        {"a closed ring, the board filling nearly all of the overlap", rings({}, 12, {0}), 3, 0.1},
        // The focal length takes up the board's smaller turn so nearly that the others tell neither group apart; the
        // far scene is the one that turns the images less.
        {"a closed ring, the board farther off", rings({}, 12, {0}), 10, 0.1, 1.5},
        {"a closed ring, the board farther off filling all but a few points", rings({}, 12, {0}), 4, 0.1, 1.5},
        {"the same, nearer", rings({}, 12, {0}), 4, 0.1, 1.2},
        // So many others hold the pair's images that the board's points miss even where they are all the pair has.
        {"three rings", rings({}, 12, {-25, 0, 25}), 12, 0.05},
        // The alignment lies between the groups, and their errors show no clear step.
        {"a closed ring, the board holding half the points", rings({}, 12, {0}), 15, 0.1, 1, true},
        // Nothing but the pair itself joins its images, so nothing can tell which of its points show the far scene.
        {"an open row", test::row({}, 4, 30), 12, 1.5},
    };
    for (const auto& [shooting, cameras, farPoints, largestError, boardDistance, verifiedApart] : cases) {
        SCOPED_TRACE(shooting);
        Shoot shoot(cameras);
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        pair.inliers.resize(farPoints);
        shoot.addPoints(pair, cameras[1], cameras[2], 30,
                        Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = boardDistance});
        for (size_t i = farPoints; i < pair.inliers.size(); ++i)
            pair.inliers[i].secondMotion = verifiedApart;
        const int links = shoot.match.getPairsList().size();
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(shoot.match.getPairsList().size(), links);
        EXPECT_LT(shoot.worstAngleError(), largestError);
        EXPECT_EQ(pair.standing, LinkStanding::placing);
    }
}

TEST(BundleAdjustment, AFewPointsOfTheFarSceneDecideAlsoWhereANearObjectHoldsSoManyThatThePairSeemsToFit)
{
    // Points a pixel off everywhere, and a board 1 m away with most of the points of shots 1 and 2: the alignment
    // follows the board, and the few of the far scene miss by far more than any other pair's, but the pair's mean
    // error, over so many points that fit, stays within what the others' noise allows.
    struct Case {
        const char* shooting;
        size_t farPoints, points;
        double boardDistance;
    };
    for (const auto& [shooting, farPoints, points, boardDistance] :
         {Case{"4 of 60 points far", 4, 60, 1.0}, Case{"6 of 60, the board at 0.8 m", 6, 60, 0.8},
          Case{"8 of 40", 8, 40, 1.0}}) {
        SCOPED_TRACE(shooting);
        const std::vector<Camera> cameras = rings({}, 12, {0});
        Shoot shoot(cameras);
        for (MatchingImgPair* other : shoot.match.getPairsList()) {
            other->inliers.clear();
            shoot.addPoints(*other, cameras[other->image1], cameras[other->image2], 30, std::nullopt,
                            /*noisePixels=*/1);
        }
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        pair.inliers.clear();
        shoot.addPoints(pair, cameras[1], cameras[2], farPoints, std::nullopt, /*noisePixels=*/1);
        shoot.addPoints(pair, cameras[1], cameras[2], points,
                        Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = boardDistance},
                        /*noisePixels=*/1);
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        // The same ring without the board comes out within 0.2 degrees; following the board, 1.4-1.8.
        EXPECT_LT(shoot.worstAngleError(), 0.3);
        EXPECT_LE(pair.inliers.size(), farPoints);
        EXPECT_EQ(pair.standing, LinkStanding::placing);
    }
}

TEST(BundleAdjustment, ANearObjectFillingAWholeOverlapOfARingIsOutvoted)
{
    // No point of the far scene is left in the overlap of shots 1 and 2: only the perspective of the overlap shows
    // that the board shifts across them further than their turn does. Round the ring the focal length would take up
    // the board's extra turn, bending every link a little.
    struct Case {
        const char* shooting;
        std::optional<double> boardDistance;
        LinkStanding standing;
    };
    for (const auto& [shooting, boardDistance, standing] :
         {Case{"a board at 0.8 m", 0.8, LinkStanding::outvoted}, Case{"a board at 1 m", 1.0, LinkStanding::outvoted},
          Case{"a board at 1.5 m", 1.5, LinkStanding::outvoted}, Case{"a board at 2 m", 2.0, LinkStanding::outvoted},
          Case{"no board", std::nullopt, LinkStanding::placing}}) {
        SCOPED_TRACE(shooting);
        const std::vector<Camera> cameras = rings({}, 12, {0});
        Shoot shoot(cameras);
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        if (boardDistance) {
            pair.inliers.clear();
            shoot.addPoints(pair, cameras[1], cameras[2], 30,
                            Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = *boardDistance});
        }
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(pair.standing, standing);
        for (const MatchingImgPair* other : shoot.match.getPairsList()) {
            if (other != &pair) {
                EXPECT_EQ(other->standing, LinkStanding::placing) << other->image1 << "-" << other->image2;
            }
        }
        if (!boardDistance) {
            EXPECT_LT(shoot.worstAngleError(), 0.05);
        }
    }
}

TEST(BundleAdjustment, ANearObjectIsOutvotedAlsoBesideAPairThatStrayMatchesPullToAShorterLength)
{
    // A ring of twelve upright frames of about 32 mm, a board 1 m away filling the overlap of shots 3 and 4. Five
    // stray matches among the points of the far pair 9-10, each showing its point 10 % nearer the middle of the second
    // frame, pull that pair's own fit to a length some 4 % short, which its other points fit worse than the ring's.
    // Taken for how far chance spreads the pairs' lengths below the middle, it hid the board's pair, and the board
    // bent the ring by degrees.
    struct Case {
        const char* shooting;
        bool board;
        int strays;
        LinkStanding standing;
        double worstError;
    };
    const Camera frame{.width = 480, .height = 640, .hfov = 41.1};
    const std::vector<Camera> cameras = rings(frame, 12, {0});
    for (const auto& [shooting, board, strays, standing, worstError] :
         {Case{"a board", true, 0, LinkStanding::outvoted, 0.2},
          Case{"a board and stray matches beside it", true, 5, LinkStanding::outvoted, 0.2},
          Case{"stray matches alone", false, 5, LinkStanding::placing, 0.05}}) {
        SCOPED_TRACE(shooting);
        Shoot shoot(cameras);
        MatchingImgPair& object = *shoot.match.getMatchingPair(3, 4);
        if (board) {
            object.inliers.clear();
            shoot.addPoints(object, cameras[3], cameras[4], 30,
                            Board{.yaw = std::midpoint(cameras[3].yaw, cameras[4].yaw), .distance = 1.0});
        }
        MatchingImgPair& far = *shoot.match.getMatchingPair(9, 10);
        const _tpointd middle{frame.width / 2.0, frame.height / 2.0};
        for (int k = 0; k < strays; ++k) {
            const auto& point = far.inliers[size_t(k)];
            far.addInlier(point.x1, point.y1, middle.x + (point.x2 - middle.x) * 0.9,
                          middle.y + (point.y2 - middle.y) * 0.9);
        }
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(object.standing, standing);
        EXPECT_LT(shoot.worstAngleError(), worstError);
    }
}

/// 16 shots round a ring, slightly shaken, alternating between a lens of `wideView` degrees and one 1.6 times as long.
std::vector<Camera> alternatingRing(double wideView)
{
    const double longView = toDegrees(2 * std::atan(std::tan(toRadians(wideView / 2)) / 1.6));
    std::vector<Camera> cameras;
    for (int i = 0; i < 16; ++i)
        cameras.push_back(
            {.yaw = 22.5 * i, .pitch = std::sin(i), .roll = std::cos(i), .hfov = i % 2 ? longView : wideView});
    return cameras;
}

TEST(BundleAdjustment, ANearObjectInARingOfAlternatingLensesIsOutvoted)
{
    // 16 shots alternating between a lens and one 1.6 times as long, the short ones overlapping each other too. A
    // board 1 m away fills the overlap of shots 0 and 1 and half that of shots 0 and 2. The pairs of two short lenses
    // call for a lens some percent shorter than those of a long one beside a short one, and the pair of shots 0 and
    // 2, at odds, for one shorter still: taken for chance, both hid how much longer the board's pair calls for.
    const std::vector<Camera> cameras = alternatingRing(54);
    Shoot shoot(cameras, 1.0);
    ASSERT_NE(shoot.match.getMatchingPair(0, 2), nullptr) << "the short lenses overlap";
    fileUnderTwoLenses(shoot);
    const Board board{.yaw = std::midpoint(cameras[0].yaw, cameras[1].yaw), .distance = 1};
    MatchingImgPair& onBoard = *shoot.match.getMatchingPair(0, 1);
    onBoard.inliers.clear();
    shoot.addPoints(onBoard, cameras[0], cameras[1], 30, board);
    MatchingImgPair& halfOnBoard = *shoot.match.getMatchingPair(0, 2);
    halfOnBoard.inliers.clear();
    shoot.addPoints(halfOnBoard, cameras[0], cameras[2], 15);
    shoot.addPoints(halfOnBoard, cameras[0], cameras[2], 30, board);
    shoot.align({.checkLinks = true, .cleanControlPoints = true});

    EXPECT_EQ(onBoard.standing, LinkStanding::outvoted);
    for (const MatchingImgPair* other : shoot.match.getPairsList()) {
        if (other != &onBoard && other != &halfOnBoard) {
            EXPECT_EQ(other->standing, LinkStanding::placing) << other->image1 << "-" << other->image2;
        }
    }
}

TEST(BundleAdjustment, ARingOfAlternatingLensesBeforeAFarSceneAFewMetresOffHasNoNearObject)
{
    // 16 shots alternating between a lens and one 1.6 times as long, the lens 2.4 cm ahead of the point that it turns
    // about and the whole scene 5 m away: every pair truly calls for a length a little of its own. The pair that
    // closes the ring called for a lens 2.6 % longer than the middle, beyond twice the farthest shortfall, and its
    // points fit their own lengths better than the alignment's by more than chance gives at 95 % in one of 16 pairs,
    // though not better than the middle lengths by what chance gives at 99 %: it was outvoted and the ring came out
    // open by 7 degrees.
    const std::vector<Camera> cameras = alternatingRing(44);
    Shoot shoot(cameras, 1.0);
    fileUnderTwoLenses(shoot);
    shoot.random.seed(11);
    for (MatchingImgPair* pair : shoot.match.getPairsList()) {
        const size_t points = pair->inliers.size();
        pair->inliers.clear();
        const Camera &first = cameras[pair->image1], &second = cameras[pair->image2];
        // A plane 5 m away facing the middle of the pair stands for the scene there.
        const double middle = std::midpoint(first.yaw, second.yaw) + (second.yaw - first.yaw > 180 ? 180 : 0);
        shoot.addPoints(*pair, first, second, points, Board{.yaw = middle, .distance = 5, .lensAhead = 0.024});
    }
    shoot.align({.checkLinks = true, .cleanControlPoints = true});

    for (const MatchingImgPair* pair : shoot.match.getPairsList()) {
        EXPECT_EQ(pair->standing, LinkStanding::placing) << pair->image1 << "-" << pair->image2;
    }
    EXPECT_LT(shoot.worstAngleError(), 0.05);
}

/// A ring of 12 whose shots 1 and 2 see only a board 1 m away in their overlap, and the board's pair.
struct RingWithBoard {
    /// `boardPointsBeside` of the points of the overlaps of shots 0 and 1 and of 2 and 3 lie on the board too.
    explicit RingWithBoard(size_t boardPointsBeside = 0)
    {
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        pair.inliers.clear();
        shoot.addPoints(pair, cameras[1], cameras[2], 30, board);
        for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}}) {
            MatchingImgPair& beside = *shoot.match.getMatchingPair(a, b);
            beside.inliers.resize(beside.inliers.size() - boardPointsBeside);
            shoot.addPoints(beside, cameras[a], cameras[b], beside.inliers.size() + boardPointsBeside, board);
        }
    }

    MatchingImgPair& pair() const { return *shoot.match.getMatchingPair(1, 2); }

    std::vector<Camera> cameras = rings({}, 12, {0});
    Board board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw)};
    Shoot shoot{cameras};
};

TEST(BundleAdjustment, AnOutvotedPairLeavesItsImagesWhereTheOthersAlonePutThem)
{
    // Once the board's pair is outvoted the ring is open there, and only the far pairs' own perspective holds the
    // focal length. Any pull of the board's points would set it after the board's extra turn, and bend every link a
    // little: a hundredth of their weight leaves the ring 0.4 degrees from the open one.
    RingWithBoard ring;
    Shoot open(ring.cameras);
    open.match.deletePair(open.match.getMatchingPair(1, 2));
    for (Shoot* shoot : {&ring.shoot, &open})
        shoot->align({.checkLinks = true, .cleanControlPoints = true});

    EXPECT_EQ(ring.pair().standing, LinkStanding::outvoted);
    EXPECT_NEAR(ring.shoot.images.orientation(0).fov, open.images.orientation(0).fov, 0.01);
    for (int a = 0; a < open.images.size(); ++a)
        for (int b = 0; b < a; ++b)
            EXPECT_NEAR(test::angleBetween(ring.shoot.images.axis(a), ring.shoot.images.axis(b)),
                        test::angleBetween(open.images.axis(a), open.images.axis(b)), 0.1)
                << a << "-" << b;
}

TEST(BundleAdjustment, ARingThatANearObjectOpensKeepsTheLengthThatTheFilesNameAsAnOpenRowDoes)
{
    // A board fills the whole overlap of shots 1 and 2, so that once its pair is outvoted the far scene's links run
    // along an open row round the ring, whose overlaps tell the length only by their perspective. Fitted freely, the
    // length took up the bend that the ring's fits had left while the board still closed it, and each link turned
    // the images a little too far: the angles between their axes came out up to 0.16 degrees off, held at the files'
    // length with one plain bend, as along a row open from the start, within 0.08.
    struct Case {
        const char* shooting;
        double distance, lensAhead; ///< metres
    };
    for (const auto& [shooting, distance, lensAhead] :
         {Case{"a board at 1 m, 5 cm behind the lens", 1, 0.05}, Case{"at 0.7 m, 8 cm behind", 0.7, 0.08},
          Case{"at 1.2 m, 4 cm behind", 1.2, 0.04}}) {
        SCOPED_TRACE(shooting);
        const std::vector<Camera> cameras = rings({.distortion = 0.02}, 12, {0});
        Shoot shoot(cameras);
        shoot.lenses.front().namedFocalLength = cameras.front().focalDistance();
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        pair.inliers.clear();
        shoot.addPoints(
            pair, cameras[1], cameras[2], 30,
            Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = distance, .lensAhead = lensAhead});
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(pair.standing, LinkStanding::outvoted);
        EXPECT_LT(shoot.worstAngleError(), 0.1);
    }
}

TEST(BundleAdjustment, ARingThatANearObjectOpensFollowsThePointsWhereTheFilesNameALengthThatIsOff)
{
    // As above, but the files name a length some percent off, as a rounded tag or one that leaves out a converter.
    // The board's points, outvoted, miss by many pixels where the ring's gap falls on them; counted where the far
    // points are weighed against the named length, they overruled a right length and held a wrong one.
    for (const double named : {1.05, 0.95}) {
        SCOPED_TRACE(named);
        const std::vector<Camera> cameras = rings({.distortion = 0.02}, 12, {0});
        Shoot shoot(cameras);
        shoot.lenses.front().namedFocalLength = cameras.front().focalDistance() * named;
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        pair.inliers.clear();
        shoot.addPoints(pair, cameras[1], cameras[2], 30,
                        Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = 1, .lensAhead = 0.05});
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(pair.standing, LinkStanding::outvoted);
        EXPECT_LT(shoot.worstAngleError(), 0.1);
    }
}

TEST(BundleAdjustment, APairPartlyOnANearObjectKeepsItsFarPointsAlsoWhereTheAlignmentLiesBetweenTheGroups)
{
    // Some of the points of the overlap of shots 1 and 2 lie on a board, the rest on the far scene. The alignment of
    // all lies between the two groups, so that their errors show no clear step, and the pair was outvoted whole: the
    // ring was open there, its focal length stayed where the board had pulled it, and the ends of the open ring came
    // out 0.25 to 0.6 degrees apart from where they belong.
    struct Case {
        double distance; ///< of the board, metres
        size_t onBoard;  ///< of 30 points
        double distortion;
    };
    for (const auto& [distance, onBoard, distortion] :
         {Case{2.0, 16, 0}, Case{2.0, 20, 0}, Case{2.5, 12, 0}, Case{1.5, 16, 0.025}, Case{2.5, 20, 0.025}}) {
        SCOPED_TRACE(testing::Message() << "a board at " << distance << " m holding " << onBoard
                                        << " points, distortion " << distortion);
        std::vector<Camera> cameras;
        for (Camera shot : rings({}, 12, {0})) {
            shot.distortion = distortion;
            cameras.push_back(shot);
        }
        Shoot ring(cameras), twin(cameras);
        MatchingImgPair& pair = *ring.match.getMatchingPair(1, 2);
        pair.inliers.clear();
        ring.addPoints(pair, cameras[1], cameras[2], onBoard,
                       Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = distance});
        ring.addPoints(pair, cameras[1], cameras[2], 30);
        for (Shoot* shoot : {&ring, &twin})
            shoot->align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(pair.standing, LinkStanding::placing);
        EXPECT_LE(pair.inliers.size(), 30 - onBoard);
        EXPECT_LT(ring.worstAngleError(), 2 * std::max(twin.worstAngleError(), 0.02));
    }
}

TEST(BundleAdjustment, ANearObjectFillingAWholeOverlapIsOutvotedAlsoWithAFewStrayMatchesAmongItsPoints)
{
    // The ring's focal length follows the board so far that only a few stray matches among its points miss by much,
    // and they miss even where they alone hold the pair. Kept, the board's points bent the ring by 1.4 degrees;
    // outvoted, the ring is open there and comes out as the far pairs alone put it.
    RingWithBoard board;
    Shoot open(board.cameras);
    open.match.deletePair(open.match.getMatchingPair(1, 2));
    open.align({.checkLinks = true, .cleanControlPoints = true});
    for (const size_t strays : {2, 3, 5}) {
        SCOPED_TRACE(strays);
        RingWithBoard ring;
        MatchingImgPair& pair = ring.pair();
        pair.inliers.resize(pair.inliers.size() - strays);
        ring.shoot.addPoints(pair, ring.cameras[1], ring.cameras[2], pair.inliers.size() + strays, ring.board);
        for (size_t i = pair.inliers.size() - strays; i < pair.inliers.size(); ++i) {
            const double angle = double(ring.shoot.random() % 360);
            pair.inliers[i].x2 += 30 * std::cos(toRadians(angle));
            pair.inliers[i].y2 += 30 * std::sin(toRadians(angle));
        }
        ring.shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(pair.standing, LinkStanding::outvoted);
        for (int a = 0; a < open.images.size(); ++a)
            for (int b = 0; b < a; ++b)
                EXPECT_NEAR(test::angleBetween(ring.shoot.images.axis(a), ring.shoot.images.axis(b)),
                            test::angleBetween(open.images.axis(a), open.images.axis(b)), 0.1)
                    << a << "-" << b;
    }
}

TEST(BundleAdjustment, TheFarSceneBesideANearObjectFillingAWholeOverlapClosesTheRingFromTheMatchesLeftOut)
{
    // All the control points of shots 1 and 2 lie on the board, but some of their matches show the far scene at the
    // edges of the overlap, among stray ones: those hold the ring closed where the board's pair is outvoted.
    struct Case {
        const char* shooting;
        size_t farMatches;
        LinkStanding standing;
    };
    for (const auto& [shooting, farMatches, standing] :
         {Case{"8 matches of the far scene", 8, LinkStanding::placing}, Case{"5 of them", 5, LinkStanding::placing},
          Case{"too few to fix a turn", 3, LinkStanding::outvoted}}) {
        SCOPED_TRACE(shooting);
        RingWithBoard ring;
        MatchingImgPair& pair = ring.pair();
        MatchingImgPair far(ring.shoot.images, 1, 2);
        ring.shoot.addPoints(far, ring.cameras[1], ring.cameras[2], farMatches);
        MatchingImgPair strays(ring.shoot.images, 1, 2);
        ring.shoot.addPoints(strays, ring.cameras[1], ring.cameras[2], 10);
        for (VxMatching::_ControlPointPair& point : strays.inliers) {
            point.x2 += double(ring.shoot.random() % 200) - 100;
            point.y2 += double(ring.shoot.random() % 200) - 100;
        }
        pair.featurePairs = pair.inliers;
        for (const MatchingImgPair* more : {&far, &strays})
            pair.featurePairs.insert(pair.featurePairs.end(), more->inliers.begin(), more->inliers.end());
        ring.shoot.align({.checkLinks = true, .cleanControlPoints = true});

        ASSERT_EQ(pair.standing, standing);
        if (standing == LinkStanding::placing) {
            EXPECT_LE(pair.inliers.size(), farMatches);
            for (const VxMatching::_ControlPointPair& point : pair.inliers)
                EXPECT_TRUE(std::ranges::any_of(far.inliers, [&](const auto& match) { return match.x1 == point.x1; }))
                    << "(" << point.x1 << ", " << point.y1 << ") is not of the far scene";
            // The same ring without the board comes out within 0.05 degrees.
            EXPECT_LT(ring.shoot.worstAngleError(), 0.05);
        }
    }
}

TEST(BundleAdjustment, ANearObjectInThreeShotsLeavesTheMiddleOneToTheFarSceneBesideIt)
{
    // A board 1 m away in front of shot 1 fills its overlaps with shots 0 and 2 but for a few points of the far scene
    // in one of them. Both pairs call for the longer lens of a near object, but outvoted both would leave shot 1 to
    // nothing. Once the few far points hold it, the pair that keeps only the board's points is outvoted, and the ring
    // comes out as where that pair is missing; kept, its extra turn bent the ring by up to 0.9 degrees more.
    for (const size_t farPoints : {4, 6}) {
        SCOPED_TRACE(farPoints);
        const std::vector<Camera> cameras = rings({}, 12, {0});
        Shoot ring(cameras), open(cameras);
        MatchingImgPair &before = *ring.match.getMatchingPair(0, 1), &after = *ring.match.getMatchingPair(1, 2);
        before.inliers.clear();
        ring.addPoints(before, cameras[0], cameras[1], 30, Board{.yaw = cameras[1].yaw});
        after.inliers.resize(farPoints);
        ring.addPoints(after, cameras[1], cameras[2], 30, Board{.yaw = cameras[1].yaw});
        open.match.deletePair(open.match.getMatchingPair(0, 1));
        open.match.getMatchingPair(1, 2)->inliers.resize(farPoints);
        for (Shoot* shoot : {&ring, &open})
            shoot->align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(before.standing, LinkStanding::outvoted);
        EXPECT_EQ(after.standing, LinkStanding::placing);
        EXPECT_LE(after.inliers.size(), farPoints);
        for (int a = 0; a < open.images.size(); ++a)
            for (int b = 0; b < a; ++b)
                EXPECT_NEAR(test::angleBetween(ring.images.axis(a), ring.images.axis(b)),
                            test::angleBetween(open.images.axis(a), open.images.axis(b)), 0.1)
                    << a << "-" << b;
    }
}

TEST(BundleAdjustment, ANearObjectFillingAnOverlapIsOutvotedAlsoWhereShotsOverlapTheirSecondNeighbours)
{
    // Sixteen shots overlap their second neighbours as well, so that others join the board's images by a short way.
    // Where the board fills the overlaps on both sides of shot 1, the two pairs on it outweigh the far pairs round
    // them, and those were taken for the pairs at odds while the board's extra turn bent the ring. A board that fills
    // the overlap of shots 1 and 2 fills the thin overlaps of each with the other's further neighbour as well, which
    // lie where it does in shot 2 and in shot 1.
    struct Case {
        const char* shooting;
        std::vector<std::pair<int, int>> onBoard;
    };
    for (const auto& [shooting, onBoard] : {Case{"a board in one overlap", {{1, 2}, {0, 2}, {1, 3}}},
                                            Case{"a board in both overlaps of a shot", {{0, 1}, {1, 2}}}}) {
        SCOPED_TRACE(shooting);
        const std::vector<Camera> cameras = rings({}, 16, {0});
        const Board board{.yaw = cameras[1].yaw, .distance = 0.8};
        Shoot ring(cameras), open(cameras);
        for (const auto& [a, b] : onBoard) {
            MatchingImgPair& pair = *ring.match.getMatchingPair(a, b);
            pair.inliers.clear();
            ring.addPoints(pair, cameras[a], cameras[b], 30, board);
            open.match.deletePair(open.match.getMatchingPair(a, b));
        }
        ASSERT_NE(ring.match.getMatchingPair(0, 2), nullptr);
        for (Shoot* shoot : {&ring, &open})
            shoot->align({.checkLinks = true, .cleanControlPoints = true});

        for (int a = 0; a < open.images.size(); ++a)
            for (int b = 0; b < a; ++b)
                EXPECT_NEAR(test::angleBetween(ring.images.axis(a), ring.images.axis(b)),
                            test::angleBetween(open.images.axis(a), open.images.axis(b)), 0.1)
                    << a << "-" << b;
    }
}

TEST(BundleAdjustment, ANearObjectFillingAShotAndTheThinOverlapsOnItLeavesTheRingToTheFarScene)
{
    // Sixteen portrait shots overlap their second neighbours. A board 0.75 m away fills shot 1 but for a strip at one
    // edge, and so the thin overlaps of its neighbours with each other, in its middle, and with the next but one. The
    // board's own pairs had short ways over those thin pairs, which agree with them, and went unjudged, while a far
    // pair beside them was outvoted in their place: the ring came out bent by 4.5 degrees.
    const std::vector<Camera> cameras = rings({.width = 480, .height = 640, .hfov = 55}, 16, {0});
    const Board board{.yaw = 20, .distance = 0.75, .lensAhead = 0.08, .halfWidth = 0.35};
    Shoot ring(cameras), twin(cameras);
    ring.shootPast(board);
    ASSERT_NE(ring.match.getMatchingPair(0, 2), nullptr);
    for (Shoot* shoot : {&ring, &twin})
        shoot->align({.checkLinks = true, .cleanControlPoints = true});

    EXPECT_LT(ring.worstAngleError(), 2 * std::max(twin.worstAngleError(), 0.02));
}

TEST(BundleAdjustment, TheThinOverlapsAcrossANearObjectFillingAWholeOverlapLeaveTheRingToTheFarScene)
{
    // Wide landscape shots overlap their second neighbours. A board fills the whole overlap of shots 1 and 2, and so
    // the thin overlaps of each of them with the other's further neighbour, which lie where it does. Its own pair was
    // outvoted, but one of those kept closing the ring by the board's extra turn, its points missing too little to
    // stand out: the angles between the shots' axes came out up to 2.5 degrees off. The points are left as they are,
    // to show the judgement of the pairs alone.
    const std::vector<Camera> cameras = rings({.hfov = 65, .distortion = 0.02}, 13, {0});
    const Board board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = 1, .halfWidth = 0.33};
    Shoot ring(cameras), twin(cameras);
    ring.shootPast(board);
    ASSERT_NE(ring.match.getMatchingPair(0, 2), nullptr);
    ASSERT_NE(ring.match.getMatchingPair(1, 3), nullptr);
    for (Shoot* shoot : {&ring, &twin}) {
        shoot->lenses.front().namedFocalLength = cameras.front().focalDistance();
        shoot->align({.checkLinks = true});
    }

    EXPECT_EQ(ring.match.getMatchingPair(1, 2)->standing, LinkStanding::outvoted);
    EXPECT_LT(ring.worstAngleError(), 2 * std::max(twin.worstAngleError(), 0.02));
    // The far scene beside the board keeps the pairs of the neighbours on either side.
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}})
        EXPECT_EQ(ring.match.getMatchingPair(a, b)->standing, LinkStanding::placing) << a << "-" << b;
}

TEST(BundleAdjustment, APairBesideANearObjectKeepsTheFarSceneAndNotTheFewPointsOfTheObject)
{
    // Five points of each overlap beside the board's lie on it. The others cannot tell them from the far scene, the
    // focal length taking up their turn, but they turn the pair's images as a near object does.
    RingWithBoard ring(/*boardPointsBeside=*/5);
    ring.shoot.align({.checkLinks = true, .cleanControlPoints = true});

    EXPECT_EQ(ring.pair().standing, LinkStanding::outvoted);
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}}) {
        const MatchingImgPair& beside = *ring.shoot.match.getMatchingPair(a, b);
        EXPECT_EQ(beside.standing, LinkStanding::placing) << a << "-" << b;
        EXPECT_LE(beside.inliers.size(), 25) << a << "-" << b;
        for (const VxMatching::_ControlPointPair& point : beside.inliers)
            EXPECT_LT(point.error, 0.1) << a << "-" << b << " keeps a point of the board";
    }
}

/// A far object that moves along the horizon while the shots are taken, as a passing bus, a crowd or a drifting
/// cloud does: `halfWidth` degrees to either side of `yaw` in shot 0, `step` degrees further on in each shot after it.
struct MovingObject {
    double yaw = 0;
    double halfWidth = 20;
    double step = 3;

    /// Whether shot `shot` sees the object along `ray`.
    bool covers(int shot, const Direction& ray) const
    {
        const double rayYaw = toDegrees(std::atan2(ray[0], ray[2]));
        return std::abs(std::remainder(rayYaw - yaw - step * shot, 360.0)) <= halfWidth;
    }

    /// Where shot `to` sees the point of the object that shot `from` sees along `ray`.
    Direction moved(const Direction& ray, int from, int to) const
    {
        const double angle = toRadians(step * (to - from)), c = std::cos(angle), s = std::sin(angle);
        return {c * ray[0] + s * ray[2], ray[1], c * ray[2] - s * ray[0]};
    }
};

/// Gives the pair of shots `a` and `b` of `shoot` control points anew, `onObject` of them on `object` and the rest of
/// 30 on the far scene that it does not hide, off by a noise of 0.3 pixels in each direction.
void shootPastMovingObject(Shoot& shoot, int a, int b, const MovingObject& object, size_t onObject)
{
    std::normal_distribution noise(0.0, 0.3);
    MatchingImgPair& pair = *shoot.match.getMatchingPair(a, b);
    const Camera &first = shoot.cameras[size_t(a)], &second = shoot.cameras[size_t(b)];
    pair.inliers.clear();
    size_t far = 0, moving = 0;
    for (int attempt = 0; attempt < 20000 && far + moving < 30; ++attempt) {
        const double x = shoot.random() % first.width, y = shoot.random() % first.height;
        const Direction ray = first.ray(x, y);
        const bool onIt = object.covers(a, ray);
        if ((onIt ? moving >= onObject : far >= 30 - onObject) || (!onIt && object.covers(b, ray)))
            continue;
        if (const auto seen = pixelShowing(second, onIt ? object.moved(ray, a, b) : ray)) {
            pair.addInlier(x, y, seen->x + noise(shoot.random), seen->y + noise(shoot.random));
            ++(onIt ? moving : far);
        }
    }
}

TEST(BundleAdjustment, AFarObjectThatMovesBetweenTheShotsLeavesTheRingToTheStillScene)
{
    // A ring of 12 shots 30 degrees apart, whose overlaps of shots 1 and 2 and of shots 2 and 3 hold an object that
    // moves on between the shots. Its points agree within each pair, on a turn of their own that the still scene of
    // the other pairs does not share. Where it moves along with the camera, it turns the images less than the still
    // scene does, as the far scene beside a near object does; the pairs kept its points, and the ring came out a
    // degree and more off.
    struct Case {
        double step;     ///< degrees that the object moves on from one shot to the next
        size_t onObject; ///< of the 30 points of each pair
    };
    for (const auto& [step, onObject] : {Case{3, 18}, Case{2, 15}, Case{4, 12}, Case{-3, 18}}) {
        SCOPED_TRACE(testing::Message() << "moving " << step << " degrees a shot, " << onObject
                                        << " points of 30 on it");
        const std::vector<Camera> cameras = rings({}, 12, {0});
        Shoot ring(cameras), twin(cameras);
        // The files name the length: where the pairs on the object are left out, the others' chain round the ring
        // no longer holds it.
        for (Shoot* shoot : {&ring, &twin})
            shoot->lenses.front().namedFocalLength = cameras.front().focalDistance();
        const MovingObject object{.yaw = 60 - step * 2, .halfWidth = 20, .step = step};
        for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 3}})
            shootPastMovingObject(ring, a, b, object, onObject);
        for (Shoot* shoot : {&ring, &twin})
            shoot->align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_LT(ring.worstAngleError(), 2 * std::max(twin.worstAngleError(), 0.02));
        for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 3}}) {
            const MatchingImgPair& pair = *ring.match.getMatchingPair(a, b);
            EXPECT_EQ(pair.standing, LinkStanding::placing) << a << "-" << b;
            EXPECT_LE(pair.inliers.size(), 30 - onObject) << a << "-" << b << " keeps points of the object";
        }
    }
}

TEST(LinksAtOdds, FindsThePairsOfALongAndAShortLensWhosePointsTellAClearlyLongerLens)
{
    // Pairs of a long lens beside a short one: their scales spread by two percent, their points gain by their own
    // lengths about as much as noise gives.
    const std::vector<double> scales{1.005, 0.972, 1.023, 0.999, 1.009, 0.988,
                                     0.993, 1.015, 0.985, 1.006, 1.012, 0.986};
    const std::vector<double> gains{7.3, 1.7, 3.2, 0.1, 1.2, 1.6, 0.9, 0.6, 3.1, 0.4, 1.7, 6.9};
    const auto with = [](std::vector<double> values, double extra) {
        values.push_back(extra);
        return values;
    };
    struct Case {
        const char* pairs;
        std::vector<double> scales, gains;
        std::vector<size_t> longer;
        std::vector<bool> judged = {};
    };
    for (const auto& [pairs, caseScales, caseGains, longer, judged] :
         {Case{"a near object", with(scales, 1.045), with(gains, 54), {12}},
          Case{"its points tell no more than chance", with(scales, 1.045), with(gains, 6), {}},
          Case{"they tell what chance gives in one ring of a hundred", with(scales, 1.045), with(gains, 15), {}},
          Case{"they tell a length hardly longer", with(scales, 1.006), with(gains, 54), {}},
          Case{"all pairs gain far more than noise gives",
               with(scales, 1.045),
               with(std::vector<double>(gains.size(), 30), 54),
               {}},
          Case{"not to be judged",
               with(scales, 1.045),
               with(gains, 54),
               {},
               std::vector<bool>(scales.size() + 1, false)},
          Case{"too few pairs to tell the lens", {1.0, 0.98, 1.045}, {1, 2, 54}, {}}}) {
        SCOPED_TRACE(pairs);
        EXPECT_EQ(clearlyToldLongerScales(caseScales, caseGains, judged, caseScales.size()), longer);
    }
}

TEST(LinksAtOdds, FindsThePairsThatCallForAClearlyLongerLens)
{
    struct Case {
        const char* pairs;
        std::vector<double> scales;
        std::vector<size_t> longer;
        std::vector<bool> byChance = {};
        std::vector<double> shares = {};
    };
    const std::vector<double> ring{0.997, 1.002, 0.999, 1.003, 0.998, 1.001, 1.0, 0.996, 1.002, 0.999, 1.001};
    const auto with = [&](std::vector<double> extra) {
        std::vector<double> scales = ring;
        scales.insert(scales.end(), extra.begin(), extra.end());
        return scales;
    };
    for (const auto& [pairs, scales, longer, byChance, shares] :
         {Case{"a ring's ordinary pairs", with({1.004}), {}},
          Case{"a near object filling one overlap", with({1.032}), {11}}, Case{"one a metre off", with({1.021}), {11}},
          Case{"one 1.5 m off, a little over the least excess", with({1.013}), {11}},
          Case{"two of them, the longest first", with({1.032, 1.04}), {12, 11}},
          Case{"one calling for a shorter lens", with({0.968}), {}},
          Case{"a ring of photographs whose pairs spread several percent",
               {1.07, 0.96, 1.02, 0.94, 1.05, 1.11, 0.98},
               {}},
          // Each pair holds a 70 mm frame beside a 35 mm one: the farthest pairs lie outside the middle ones' spread
          // on both sides alike.
          Case{"a ring of alternating lengths whose long lens tells each pair's length only roughly",
               {1.0005, 1.0218, 1.138, 0.9791, 0.9944, 0.8859, 1.0459, 1.0262, 0.9824, 1.0241, 1.0049, 1.026, 1.027,
                1.0436, 1.0036, 0.978, 0.9468},
               {}},
          Case{"a near object beside pairs that call for a little shorter lens", with({0.99, 1.032}), {12}},
          Case{"too few pairs to tell the lens", {1.0, 1.001, 1.04, 0.999}, {}},
          // The pair at odds beside the near object, its points on the object and on the far scene alike, calls for
          // a lens several percent shorter: that tells nothing of chance.
          Case{"a near object beside a pair at odds that calls for a shorter lens",
               with({0.958, 1.035}),
               {12},
               {true, true, true, true, true, true, true, true, true, true, true, false, false}},
          Case{"the same, the short one taken for chance", with({0.958, 1.035}), {}},
          // Shots that overlap their second neighbours: such a thin overlap at the frames' edges calls for a lens
          // some percent shorter by the lens model's fit there, which says nothing of how far chance spreads the
          // lengths of the wide overlaps beside it.
          Case{"a near object beside a thin overlap that calls for a shorter lens",
               with({0.97, 1.035}),
               {12},
               {},
               {0.5, 0.52, 0.49, 0.5, 0.51, 0.48, 0.5, 0.5, 0.53, 0.5, 0.49, 0.09, 0.47}},
          Case{"the same, the short one as wide as the others",
               with({0.97, 1.035}),
               {},
               {},
               {0.5, 0.52, 0.49, 0.5, 0.51, 0.48, 0.5, 0.5, 0.53, 0.5, 0.49, 0.3, 0.47}},
          // Judged against the thin ones as well, a thin overlap that calls for a longer lens is not clearly longer.
          Case{"a thin overlap beside one that calls for a shorter lens",
               with({0.97, 1.035}),
               {},
               {},
               {0.5, 0.52, 0.49, 0.5, 0.51, 0.48, 0.5, 0.5, 0.53, 0.5, 0.49, 0.09, 0.1}}}) {
        SCOPED_TRACE(pairs);
        EXPECT_EQ(clearlyLongerScales(scales, byChance, shares), longer);
    }
}

TEST(LinksAtOdds, TellsHowMuchOfItsFramesAnOverlapCovers)
{
    struct Case {
        const char* overlap;
        trect inFirst, inSecond; ///< where the points lie, in full-size pixels
        tpoint second;           ///< size of the second frame; the first is 640 x 480
        double share;
    };
    for (const auto& [overlap, inFirst, inSecond, second, share] :
         {Case{"a neighbour's, half of each frame", {320, 0, 640, 480}, {0, 0, 320, 480}, {640, 480}, 0.5},
          Case{"a second neighbour's, a strip at the edges", {576, 0, 640, 480}, {0, 0, 64, 480}, {640, 480}, 0.1},
          Case{"a quarter of a frame of twice the size", {320, 0, 640, 480}, {0, 0, 640, 480}, {1280, 960}, 0.375},
          Case{"along one line", {0, 240, 640, 240}, {0, 240, 640, 240}, {640, 480}, 0.0}}) {
        SCOPED_TRACE(overlap);
        MatchingImgPair pair(0, 1, tpoint{640, 480}, second, 550, 550);
        // Cell centres of a grid, which spread a little less than points strewn evenly.
        constexpr int cells = 12;
        const auto at = [&](const trect& rect, int column, int row) {
            return _tpointd{rect.left + rect.width() * (column + 0.5) / cells,
                            rect.top + rect.height() * (row + 0.5) / cells};
        };
        for (int row = 0; row < cells; ++row)
            for (int column = 0; column < cells; ++column) {
                const _tpointd first = at(inFirst, column, row), onSecond = at(inSecond, column, row);
                pair.inliers.push_back({.x1 = first.x, .y1 = first.y, .x2 = onSecond.x, .y2 = onSecond.y});
            }
        EXPECT_NEAR(overlapShare(pair), share, 0.02 * share + 0.001);
    }
    EXPECT_EQ(overlapShare(MatchingImgPair(0, 1, tpoint{640, 480}, tpoint{640, 480}, 550, 550)), 0.0);
}

TEST(LinksAtOdds, TellsAnOverlapThatLiesWhereAnotherDoesInTheImageThatTheyShare)
{
    // Shots 0, 1 and 2 of a ring, 640 x 480. The pair of shots 0 and 1 has points over the left half of shot 1, on
    // a 5 x 5 grid from 0 to 320 across and from 40 to 440 down, so that they lie 80 and 100 pixels apart.
    MatchingImgPair object(0, 1, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            object.inliers.push_back(
                {.x1 = 320.0 + 80 * column, .y1 = 40.0 + 100 * row, .x2 = 80.0 * column, .y2 = 40.0 + 100 * row});
    struct Case {
        const char* where;
        int first, second;      ///< the images of the other pair
        _tpointd inShot1, more; ///< where two of its points lie in shot 1
        bool among;
    };
    for (const auto& [where, first, second, inShot1, more, among] :
         {Case{"in the middle of the points", 1, 2, {100, 200}, {250, 300}, true},
          Case{"past the last column by less than the points lie apart", 1, 2, {380, 200}, {100, 20}, true},
          Case{"one point in the other half", 1, 2, {100, 200}, {500, 300}, false},
          Case{"with shot 1 as its second image", 15, 1, {100, 200}, {250, 300}, true},
          Case{"in a shot that the pair does not share", 2, 3, {100, 200}, {250, 300}, false}}) {
        SCOPED_TRACE(where);
        MatchingImgPair pair(first, second, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
        for (const _tpointd& at : {inShot1, more})
            pair.inliers.push_back(first == 1
                                       ? VxMatching::_ControlPointPair{.x1 = at.x, .y1 = at.y, .x2 = 0, .y2 = 0}
                                       : VxMatching::_ControlPointPair{.x1 = 0, .y1 = 0, .x2 = at.x, .y2 = at.y});
        EXPECT_EQ(liesAmong(pair, object, 1), among);
    }
}

TEST(LinksAtOdds, AFitMustBeClearlyBetterByMoreWhereItFreesMoreOrIsOneOfManyComparisons)
{
    // With a noise of 1 in both fits, the chi-square is twice the drop in the squares. Bounds worked by hand: 3.84 and
    // 5.99 for one comparison of one and of two degrees of freedom; for one in 16 of two, -2 ln(1 - 0.95^(1/16)) =
    // 11.48; for one in 12 of one, 8.19.
    struct Case {
        const char* comparison;
        double chiSquare;
        int freed;
        size_t comparisons;
        bool better;
    };
    for (const auto& [comparison, chiSquare, freed, comparisons, better] :
         {Case{"one of one length, as clearlyBetter", 3.9, 1, 1, true},
          Case{"one of one length, a little less", 3.8, 1, 1, false}, Case{"one of two lengths", 5.0, 2, 1, false},
          Case{"one of two lengths, clearly", 6.1, 2, 1, true},
          Case{"the pair of a 35 and a 70 mm frame that closes a ring of 16", 7.45, 2, 16, false},
          Case{"one of 16 pairs of two lengths, clearly", 11.6, 2, 16, true},
          Case{"one of 12 pairs of one length, just not", 8.1, 1, 12, false},
          Case{"one of 12 pairs of one length, just", 8.3, 1, 12, true},
          Case{"a near object filling an overlap of a ring of 12", 120, 1, 12, true}}) {
        SCOPED_TRACE(comparison);
        const OthersFit own{.squares = 100, .noise = 1}, held{.squares = 100 + chiSquare / 2, .noise = 1};
        EXPECT_EQ(clearlyBetterAmong(own, held, freed, comparisons), better);
        if (freed == 1 && comparisons == 1) {
            EXPECT_EQ(clearlyBetter(own, held), better);
        }
    }
}

TEST(LinksAtOdds, TellsWhetherAFewOtherPairsJoinThoseOfAPair)
{
    // A ring of six images, and a link across from 0 to 3.
    std::vector<MatchingImgPair> ring;
    for (int image = 0; image < 6; ++image)
        ring.emplace_back(image, (image + 1) % 6, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
    VxMatching::ImagePairsList pairs;
    for (MatchingImgPair& pair : ring)
        pairs.push_back(&pair);
    EXPECT_TRUE(joinedWithin(pairs, ring[0], 5));
    EXPECT_FALSE(joinedWithin(pairs, ring[0], 4));
    MatchingImgPair across(0, 3, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
    pairs.push_back(&across);
    EXPECT_TRUE(joinedWithin(pairs, ring[0], 3)) << "by way of 0-3, 3-2 and 2-1";
    EXPECT_FALSE(joinedWithin(pairs, ring[0], 2));
    VxMatching::ImagePairsList alone;
    alone.push_back(&ring[0]);
    EXPECT_FALSE(joinedWithin(alone, ring[0], 5)) << "a pair alone joins its images by no other";
}

TEST(BundleAdjustment, AFewStrayMatchesAreDroppedAndPutNoPairAtOdds)
{
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
    } cases[] = {
        {"a ring", rings({}, 12, {0})},
        // So many others hold the pair's images that where it follows the stray matches alone, neither they nor the
        // others fit better than where it follows the rest.
        {"three rings", rings({}, 12, {-25, 0, 25})},
    };
    for (const auto& [shooting, cameras] : cases) {
        SCOPED_TRACE(shooting);
        // Two matches a tenth of the width off, as where they went to the wrong ones of two like things.
        Shoot shoot(cameras);
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        const size_t points = pair.inliers.size();
        for (size_t i = 0; i < 2; ++i) {
            const VxMatching::_ControlPointPair point = pair.inliers[i];
            pair.addInlier(point.x1, point.y1, point.x2 + shoot.cameras[2].width / 10.0, point.y2);
        }
        shoot.align({.checkLinks = true});

        EXPECT_EQ(pair.standing, LinkStanding::placing);
        EXPECT_EQ(pair.inliers.size(), points);
        EXPECT_LT(shoot.worstAngleError(), 0.05);
    }
}

TEST(LinksAtOdds, GroupsThePairsThatMeetInAnImageAlsoByWayOfAThird)
{
    // 3-4 meets 1-2 only through 2-3, which comes after both.
    std::vector<MatchingImgPair> pairs;
    for (const auto& [a, b] : {std::pair(1, 2), {3, 4}, {7, 8}, {2, 3}, {9, 8}})
        pairs.emplace_back(a, b, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
    std::vector<MatchingImgPair*> odd;
    for (MatchingImgPair& pair : pairs)
        odd.push_back(&pair);
    EXPECT_EQ(meetingGroups(odd), (std::vector<std::vector<size_t>>{{0, 1, 3}, {2, 4}}));
    EXPECT_TRUE(meetingGroups({}).empty());
}

TEST(LinksAtOdds, NeedsManyFeaturesOfAPairToMissNotAFewStrayMatches)
{
    // A closed ring of six pairs, whose points miss by about 0.03 but for those of the third pair that miss by 2.
    struct Case {
        const char* points;
        size_t missing;
        size_t count;
        size_t features; ///< of the second image among those that miss; 0 where each has its own
        bool atOdds;
    };
    for (const auto& [points, missing, count, features, atOdds] :
         {Case{"two stray matches", 2, 30, 0, false}, Case{"three stray matches of a short pair", 3, 10, 0, false},
          Case{"eight stray matches of many", 8, 90, 0, false},
          Case{"eight matches of two features at the edge of a sliver", 8, 20, 2, false},
          Case{"a near object", 12, 30, 0, true}, Case{"a near object in few points", 4, 12, 0, true}}) {
        SCOPED_TRACE(points);
        std::vector<MatchingImgPair> ring;
        for (int image = 0; image < 6; ++image) {
            MatchingImgPair& pair =
                ring.emplace_back(image, (image + 1) % 6, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
            pair.inliers.resize(image == 2 ? count : 30);
            for (size_t i = 0; i < pair.inliers.size(); ++i) {
                const bool misses = image == 2 && i < missing;
                const size_t feature = misses && features > 0 ? i % features : i;
                pair.inliers[i] = {.x1 = 400 + 2.0 * double(i),
                                   .y1 = 10.0 * double(i),
                                   .x2 = 2.0 * double(feature),
                                   .y2 = 10.0 * double(feature),
                                   .error = misses ? 2.0 : 0.02 + 0.002 * double(i % 10)};
            }
        }
        VxMatching::ImagePairsList pairs;
        for (MatchingImgPair& pair : ring)
            pairs.push_back(&pair);
        pairs.updateRmsErrors();
        ASSERT_GT(ring[2].rmsError, 0.25) << "as far off as a near object makes it";

        EXPECT_EQ(pairsAtOdds(pairs), atOdds ? std::vector{&ring[2]} : std::vector<MatchingImgPair*>{});
    }
}

TEST(LinksAtOdds, TakesTheGroupThatTurnsTheImagesLessForTheFarScene)
{
    // A far scene that turns the images by 30 degrees about the vertical, and another group of points.
    struct Case {
        const char* other;
        _ImageOrientation turn;
        bool farAndNear;
    };
    const _ImageOrientation far{.yaw = 30};
    for (const auto& [other, turn, farAndNear] :
         {Case{"a near object, 1.5 degrees further about the same axis", {.yaw = 31.5}, true},
          Case{"the same, with the camera held crooked", {.yaw = 31.5, .pitch = 0.3, .roll = 0.4}, true},
          Case{"a group that turns the images less", {.yaw = 28.5}, false},
          Case{"a group within the noise of the far scene", {.yaw = 30.05}, false},
          Case{"a group that turns them across the axis", {.yaw = 30, .pitch = 1.5}, false},
          Case{"a wrong match of one of several like things, half a frame away", {.yaw = 45}, false}}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(turnsAsFarAndNear(rotationOf(far), rotationOf(turn)), farAndNear);
        if (farAndNear) {
            EXPECT_FALSE(turnsAsFarAndNear(rotationOf(turn), rotationOf(far)))
                << "the near object is not the far scene";
        }
    }
    EXPECT_FALSE(turnsAsFarAndNear(rotationOf({.yaw = 0.5}), rotationOf({.yaw = 0.6})))
        << "images that nearly coincide turn about no axis to go by";
}

TEST(BundleAdjustment, AlignsFisheyesAndPortraitFrames)
{
    Shoot shoot(rings({.width = 480, .height = 640, .hfov = 110, .fisheye = true}, 6, {0}), 1.1);
    shoot.align({.checkLinks = true});
    EXPECT_LT(shoot.worstAngleError(), 0.2);
    EXPECT_LT(shoot.meanProjectedMiss(), 0.5);
}

TEST(BundleAdjustment, LeavesTheStacksOfTheImagesAsTheyWere)
{
    // The run asks whether the images placed so far show one view, of fisheyes also after each step.
    for (const Camera& camera : {Camera{}, Camera{.hfov = 110, .fisheye = true}}) {
        Shoot shoot(rings(camera, 6, {0}), 1.1);
        for (int i = 0; i < shoot.images.size(); ++i) {
            shoot.images[i]->stackIndex = i / 2;
            shoot.images[i]->stackOrder = i % 2;
        }
        shoot.align({});
        for (int i = 0; i < shoot.images.size(); ++i) {
            EXPECT_EQ(shoot.images[i]->stackIndex, i / 2) << camera.fisheye;
            EXPECT_EQ(shoot.images[i]->stackOrder, i % 2) << camera.fisheye;
        }
    }
}

TEST(BundleAdjustment, AlignsFisheyesBackToBackWhoseOverlapLiesPastTheirSides)
{
    // 215 degrees across the frame: the images overlap only from 72 to 108 degrees off both axes.
    const Camera front{.width = 600, .height = 600, .pitch = 1, .roll = 2, .hfov = 215, .fisheye = true};
    Camera back = front;
    back.yaw = 180;
    back.roll = -1;
    Shoot shoot({front, back}, 1.05);
    shoot.align({});
    EXPECT_LT(shoot.worstAngleError(), 0.2);
    EXPECT_NEAR(shoot.images[0]->projection.orientation.fov, front.hfov, 0.5);
}

TEST(BundleAdjustment, TellsFramesThatAFisheyeFillsAlsoWhereTheyAreFiledUnderSeveralLengths)
{
    // Where nothing names the lens, the ratios of a fisheye's points may give a frame a length of its own, as the one
    // looking up over a ring, whose overlaps all lie along its edges. Judged only where all frames had one length,
    // such a set kept the ordinary lens and came out doubled along its seams.
    std::vector<Camera> roundAndUp = rings({.width = 480, .height = 360, .hfov = 124, .fisheye = true}, 7, {0});
    roundAndUp.push_back({.width = 480, .height = 360, .pitch = 88, .hfov = 124, .fisheye = true});
    std::vector<Camera> roundUpAndDown = rings({.width = 480, .height = 320, .hfov = 123, .fisheye = true}, 8, {0});
    for (const double pitch : {88, -88})
        roundUpAndDown.push_back({.width = 480, .height = 320, .pitch = pitch, .hfov = 123, .fisheye = true});
    std::vector<Camera> zoom = rings({.width = 480, .height = 360, .hfov = 90, .distortion = 0.12}, 8, {0});
    for (size_t i = 1; i < zoom.size(); i += 2)
        zoom[i].hfov = 75;
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
        std::vector<int> ofSecondLength; ///< the frames filed under a length of their own
        bool fisheye;
    } shootings[] = {
        {"a fisheye of 155 degrees across a 4:3 diagonal, round and up", roundAndUp, {}, true},
        {"the same with the frame looking up at a length of its own", roundAndUp, {7}, true},
        // With a length and a bend of their own, the frames up and down took up enough of the curvature that the
        // ordinary lens missed by only 1.43 times what the fisheye did.
        {"a fisheye of 148 degrees across 3:2, up and down at a length of their own", roundUpAndDown, {8, 9}, true},
        {"a wide zoom of strong barrel distortion at two settings", zoom, {1, 3, 5, 7}, false},
    };
    for (const auto& [shooting, cameras, ofSecondLength, fisheye] : shootings) {
        SCOPED_TRACE(shooting);
        Shoot shoot(cameras, 1.1);
        shoot.lenses.front().lensType = tLens::regular;
        if (!ofSecondLength.empty()) {
            shoot.lenses.push_back(shoot.lenses.front());
            shoot.lenses[1].focalLength = cameras[size_t(ofSecondLength.front())].focalDistance() * 1.1;
        }
        for (const int image : ofSecondLength)
            shoot.images[image]->stitchParams.alignGroup = 1;
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.tryFisheye = true});

        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), cameras.size());
        EXPECT_EQ(adjustment.bentAsAFisheye(), fisheye);
    }
}

TEST(BundleAdjustment, TheResultDoesNotDependOnTheThreads)
{
    Shoot parallel(rings({}, 9, {-12, 12})), serial(parallel.cameras);
    parallel.align({});
    exitMultiThreading();
    serial.align({});
    initMultiThreading();
    for (int i = 0; i < serial.images.size(); ++i)
        EXPECT_EQ(serial.images.orientation(i), parallel.images.orientation(i));
}

TEST(BundleAdjustment, ReadjustingLeavesHeldValuesAloneAndFitsViewpoints)
{
    Shoot shoot(test::row({}, 3, 30), 1);
    shoot.lenses.front().detectLens = false;
    shoot.align({});
    const _ImageOrientation held = shoot.images.orientation(0);
    shoot.images[0]->stitchParams.enableAlignAutomatic(false);
    shoot.images[2]->stitchParams.enableAlignViewpointCorrection(true);
    shoot.images[2]->projection.vpX = 0.05;
    shoot.images[2]->projection.vpPitch = 4;
    shoot.images.orientation(1).yaw += 3;
    shoot.align({.thorough = true, .reAdjustOnly = true});

    EXPECT_EQ(shoot.images.orientation(0).yaw, held.yaw);
    EXPECT_NEAR(shoot.images.orientation(1).fov, 60, 1e-9);
    EXPECT_LT(shoot.meanProjectedMiss(), 0.5);
}

TEST(BundleAdjustment, ReadjustingDoesNotTiltALevelPanorama)
{
    Shoot shoot(rings({}, 10, {0}));
    for (int i = 0; i < shoot.images.size(); ++i)
        shoot.images.orientation(i) = {shoot.cameras[i].yaw, shoot.cameras[i].pitch, shoot.cameras[i].roll, 60};
    shoot.align({.thorough = true, .reAdjustOnly = true});
    for (int i = 0; i < shoot.images.size(); ++i) {
        EXPECT_NEAR(shoot.images.orientation(i).yaw, shoot.cameras[i].yaw, 0.5);
        EXPECT_NEAR(shoot.images.orientation(i).pitch, shoot.cameras[i].pitch, 0.5);
    }
}

TEST(BundleAdjustment, APoorFitOfAShortLensIsRetriedAcrossItsFocalRange)
{
    Shoot shoot(rings({.hfov = 100}, 6, {0}));
    const double focal = shoot.cameras.front().focalDistance();
    shoot.lenses = {{tLens::strongDistortion, 0.6 * focal, 0.5 * focal, 2 * focal, /*pixelsPerMm=*/20}};
    for (auto& point : shoot.match.getPairsList().pairs.front()->inliers)
        point.x2 += shoot.random() % 2 ? 6 : -6;
    int runs = 0;
    const InterfaceOverride restore;
    PanoInterface->progressProcs.setStatus = [&](const std::wstring&) { ++runs; };
    shoot.align({.searchFocalRange = true});

    EXPECT_EQ(runs, 7);
    EXPECT_LT(shoot.worstAngleError(), 1);
}

TEST(BundleAdjustment, AGridStaysLevelAndGetsItsFlagsBack)
{
    Shoot shoot(test::row({}, 4, 30), 1);
    MetadataOrGridAlign grid;
    std::vector<InputImage*> connected = shoot.images.all();
    grid.init(&shoot.images, &connected);
    grid.setParams({.gridEnabled = true, .columns = 4, .strictOverlaps = true});
    shoot.align({.checkLinks = true}, &grid);

    EXPECT_LT(shoot.meanProjectedMiss(), 0.5);
    EXPECT_NEAR(shoot.images.orientation(0).pitch, 0, 1);
    EXPECT_NEAR(std::remainder(shoot.images.orientation(3).roll, 360), 0, 0.5);
    EXPECT_EQ(shoot.images[1]->stitchParams.alignFlags(), alignRotation);
}

TEST(BundleAdjustment, PairsWithoutControlPointsChangeNothing)
{
    Shoot shoot(test::row({}, 2, 30));
    VxMatching::ImagePairsList pairs = shoot.match.getPairsList();
    pairs.pairs.front()->inliers.clear();
    EXPECT_EQ(ImageAdjustment(&shoot.images, &shoot.lenses, nullptr).adjust({0, 1}, pairs, {.optimiseLens = true}), 0);
    EXPECT_EQ(shoot.images.orientation(1), _ImageOrientation());
}

TEST(FeaturesTask, ColumnsEqualFullEvaluationsAndNameEveryRowTheyChangeAlsoInParts)
{
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "lengths held, one bend shared" : "a fisheye beside a regular lens");
        Shoot shoot(test::row({}, 4, 30));
        shoot.lenses.push_back({held ? tLens::regular : tLens::fullFrameFisheye, 500});
        shoot.images[3]->stitchParams.alignGroup = 1;
        // A link of the second lens alone, which the bend of the first moves all the same.
        if (held)
            shoot.images[2]->stitchParams.alignGroup = 1;
        shoot.images[1]->stitchParams.enableAlignViewpointCorrection(true);
        for (lensImageGroup& lens : shoot.lenses) {
            lens.namedFocalLength = lens.focalLength;
            lens.focalHeld = lens.bendShared = held;
        }
        MinimizePanoFeaturesTask task(shoot.images, shoot.match.getPairsList(), {2, 0, 3, 1}, true, true, shoot.lenses,
                                      nullptr);
        // Beside another lens, the regular one keeps its centre; the fisheye fits its own. Held lenses fit no length
        // and one bend for both.
        ASSERT_EQ(task.parameters.size(), (held ? 1 : (1 + 4) + (1 + 8)) + 4 * 3 + 5u);

        std::vector<double> byColumn(task.numResiduals), whole(task.numResiduals);
        for (size_t column = 0; column < task.parameters.size(); ++column) {
            std::vector<double> point = task.parameters;
            task.evaluate(point, byColumn);
            point[column] += 0.5;
            // Each run in two parts, the way threads share a long column, cut within a pair's control points.
            for (const samplesRange& run : task.validEntries[column])
                for (const samplesRange part : {samplesRange{run.first, run.count / 2},
                                                samplesRange{run.first + run.count / 2, run.count - run.count / 2}})
                    task.evaluateColumn(point, byColumn, column, std::array{part});
            task.evaluate(point, whole);
            EXPECT_EQ(byColumn, whole) << column;
        }
    }
}

TEST(BundleAdjustment, AnOpenRowOfALongLensWhoseOverlapsBowEitherWayIsNotTakenForScansThatHaveNoLength)
{
    // Frames through a long lens that nothing names, aligned from less than half their length, where three overlaps
    // are bowed against the perspective of the turn, as near objects before a hand-held camera bow them. Such a row
    // came out degrees from its width, and was taken for scans of a bulging page: nothing was said of the length.
    for (const auto& [hfov, keystone] : {std::pair{8.0, 10.0}, {12.0, 15.0}}) {
        SCOPED_TRACE(hfov);
        std::vector<Camera> cameras =
            test::row({.width = 900, .height = 675, .hfov = hfov, .distortion = 0.02}, 8, 0.7 * hfov);
        for (size_t i = 0; i < cameras.size(); ++i) {
            cameras[i].pitch = std::sin(double(i));
            cameras[i].roll = std::cos(double(i));
        }
        Shoot shoot(cameras, 0.47);
        std::vector<TurnPerspective> perspectives;
        for (MatchingImgPair* pair : shoot.match.getPairsList()) {
            if (pair->image1 % 2 == 1)
                for (auto& point : pair->inliers)
                    point.y2 += keystone * (point.x2 - 450) / 450 * (point.y2 - 337) / 337;
            perspectives.push_back(turnPerspective(pair->inliers, pair->size1, pair->size2));
        }
        ASSERT_TRUE(pointEitherWay(perspectives));
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

        // Held from the start at shorter lengths, the row comes nearer its width, but still degrees from it.
        EXPECT_GT(shoot.worstAngleError(), 1);
        EXPECT_TRUE(adjustment.rowLengthDoubt().untold());
        EXPECT_FALSE(adjustment.rowLengthDoubt().turnSeen);
    }
}

} // namespace
} // namespace vlx::VxRegistration

#include "registration/bundle/shoot.h"

#include "core/threads/thread_pool.h"
#include "registration/bundle/links_round.h"
#include "registration/bundle/minimize_pano_features_task.h"
#include "registration/bundle/same_pixels.h"
#include "registration/bundle/turn_perspective.h"
#include "registration/image_angles.h"

#include <gtest/gtest.h>

#include <numbers>
#include <numeric>
#include <optional>
#include <ranges>
#include <span>

namespace vlx::VxRegistration {
namespace {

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

TEST(BundleAdjustment, AShakenRingOfALongLensThatNothingNamesGoesRoundOnceAsWhereTheFilesNameItsLength)
{
    // Rings of 140 and 150 mm lenses held by hand, nothing naming the length, the fit starting from about 40 mm. The
    // first alignment ran off to four times the length and dropped the link that closes the ring; aligned again from
    // the length that takes it round once, held without a bend while the images were added, it came out torn where
    // the last images met the first, and the open chain stood at a wrong length, torn by 7-10 degrees. Where the
    // files name the length, the same frames go round right.
    struct Case {
        int width, height, shots;
        double hfov;
        unsigned seed;
    };
    for (const auto& [width, height, shots, hfov, seed] :
         {Case{1000, 750, 36, 14.1, 1}, Case{1100, 825, 40, 13.17, 14}}) {
        SCOPED_TRACE(testing::Message() << shots << " frames " << hfov << " degrees wide, shaken by seed " << seed);
        const std::vector<Camera> cameras =
            shakenRow({.width = width, .height = height, .hfov = hfov, .distortion = 0.02}, shots, 360.0 / shots, seed);
        Shoot shoot(cameras, 0.28);
        shoot.alignKeepingEveryPair({.checkLinks = true});

        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), size_t(shots));
        EXPECT_EQ(loopTurns(shoot.images, shoot.match.getPairsList()), 1);
        EXPECT_LT(shoot.worstAngleError(), 0.1);
        EXPECT_NEAR(shoot.images.orientation(0).fov, hfov, 0.3);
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

/// `count` frames of `lens` shaken along a row `step` degrees apart, a dozen points a pair off by 0.6 pixels, aligned
/// from 40 mm with their links checked: the row's width against its true one, and the doubt told of its length.
std::pair<double, RowLengthDoubt> alignedWidthOfRow(const Camera& lens, int count, double step, unsigned seed)
{
    const double startFocal = 900 / 2.0 / std::tan(toRadians(48.5 / 2));
    Shoot shoot(shakenRow(lens, count, step, seed), startFocal / lens.focalDistance());
    for (MatchingImgPair* pair : shoot.match.getPairsList()) {
        pair->inliers.clear();
        shoot.addPoints(*pair, shoot.cameras[size_t(pair->image1)], shoot.cameras[size_t(pair->image2)], 12,
                        std::nullopt, /*noisePixels=*/0.6);
    }
    shoot.match.createSets();
    ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
    adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});
    EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), shoot.cameras.size());
    const Camera &first = shoot.cameras.front(), &last = shoot.cameras.back();
    const double width =
        test::angleBetween(shoot.images.axis(0), shoot.images.axis(count - 1)) /
        test::angleBetween(test::directionAt(first.yaw, first.pitch), test::directionAt(last.yaw, last.pitch));
    return {width, adjustment.rowLengthDoubt()};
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
        const auto [width, doubt] = alignedWidthOfRow(lens, 10, step, seed);
        EXPECT_NEAR(width, 1, 0.15);
        if (doubt.toldAtAll()) {
            EXPECT_LE(std::abs(width - 1), 3 * doubt.spread);
        }
    }
}

TEST(BundleAdjustment, AShortOpenRowThroughAStrongBarrelThatNothingNamesTellsADoubtThatHoldsItsWidth)
{
    // Nine portrait frames as through a 130-150 mm lens with a barrel of 0.35-0.4, shaken, a dozen points a pair,
    // the fit starting from 40 mm. Lengths far apart fit the points about alike, and the doubt that the points
    // alone told about the length kept left the row's true width outside it.
    struct Case {
        double hfov, distortion, step;
        unsigned seed;
    };
    for (const auto& [hfov, distortion, step, seed] :
         {Case{11.5, 0.35, 6.5, 1}, Case{13.1, 0.4, 7.5, 1}, Case{13.1, 0.35, 7.5, 3}}) {
        SCOPED_TRACE(testing::Message() << hfov << " degree frames " << step << " apart, barrel " << distortion);
        const Camera lens{.width = 600, .height = 900, .hfov = hfov, .distortion = distortion};
        const auto [width, doubt] = alignedWidthOfRow(lens, 9, step, seed);
        EXPECT_LE(std::abs(width - 1), doubt.spread);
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

TEST(BundleAdjustment, ACutOutOfABarrelledFrameIsBentAsItsFrameAboutTheFramesCentre)
{
    struct Case {
        double side; ///< of the frame
        double x, y; ///< where the cut-out lies in it, from 0 (left, top) to 1 (right, bottom)
    };
    const Camera lens{.width = 600, .height = 800, .hfov = 55, .distortion = 0.08};
    // The mean miss of the control points as the images are rendered, in pixels.
    const auto aligned = [&](std::optional<Case> cut) {
        std::vector<Camera> cameras = rings(lens, 12, {0});
        if (cut) {
            Camera& changed = cameras[4];
            changed.frameWidth = lens.width;
            changed.frameHeight = lens.height;
            changed.width = int(lens.width * cut->side);
            changed.height = int(lens.height * cut->side);
            changed.cutX = (lens.width - changed.width) * cut->x;
            changed.cutY = (lens.height - changed.height) * cut->y;
        }
        Shoot shoot(cameras, /*focalError=*/1);
        lensImageGroup& group = shoot.lenses.front();
        group.diagonal = std::hypot(lens.width, lens.height);
        group.samePixels = imagesWithSamePixels(shoot.match.getPairsList(), group.diagonal);
        shoot.align({.checkLinks = true});
        EXPECT_EQ(group.samePixels, cut ? std::vector{4} : std::vector<int>{});
        return shoot.meanProjectedMiss();
    };
    const double uncut = aligned(std::nullopt);
    // Bent about its own middle in its own units, a cut-out missed its neighbours by 1.1 to 5 times as much.
    for (const Case& cut : {Case{0.5, 0.5, 0.5}, Case{0.4, 0, 0}, Case{0.6, 1, 0.5}, Case{1 / 3.0, 0.5, 1}}) {
        SCOPED_TRACE(testing::Message() << "cut to " << cut.side << " at " << cut.x << ", " << cut.y);
        EXPECT_LT(aligned(cut), 1.5 * uncut);
    }
}

TEST(BundleAdjustment, ARingOfFramesAllCutAlikeOffTheirMiddleComesOutAsTheWholeFramesDo)
{
    // Every frame of a ring cut alike, as a batch tool cuts them, their files still naming the whole frame's 35 mm
    // length, which the program takes against the cut frame's shorter diagonal, searching 15 % about it. The lens's
    // centre, held within a fiftieth of the frame's middle and kept there along a ring, lies 0.2-0.4 of the cut
    // frame's half shorter side away from it: pairs were set aside as the images were added, and the ring came out
    // torn by degrees. Cut about their middle, the frames keep the centre there, but the length that their files name
    // is the cut's share too short, beyond the range searched: the pair that closes the ring was set aside.
    struct Case {
        int width, height; ///< of the whole frame
        double keptWidth, keptHeight;
        double x, y; ///< where the cut lies in the frame, from 0 (left, top) to 1 (right, bottom)
    };
    const auto aligned = [](const Case& cut) {
        std::vector<Camera> cameras =
            rings({.width = cut.width, .height = cut.height, .hfov = 50, .distortion = 0.02}, 12, {0});
        for (Camera& camera : cameras) {
            camera.frameWidth = cut.width;
            camera.frameHeight = cut.height;
            camera.width = int(cut.width * cut.keptWidth);
            camera.height = int(cut.height * cut.keptHeight);
            camera.cutX = (cut.width - camera.width) * cut.x;
            camera.cutY = (cut.height - camera.height) * cut.y;
        }
        Shoot shoot(cameras, /*focalError=*/1);
        lensImageGroup& lens = shoot.lenses.front();
        const Camera& first = cameras.front();
        lens.focalLength = lens.namedFocalLength =
            first.focalDistance() * std::hypot(first.width, first.height) / std::hypot(cut.width, cut.height);
        lens.focalMin = 0.85 * lens.focalLength;
        lens.focalMax = 1.15 * lens.focalLength;
        shoot.align({.checkLinks = true});
        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), cameras.size());
        return std::pair{shoot.meanProjectedMiss(), shoot.worstCentreAngleError()};
    };
    const auto [wholeMiss, wholeAngle] = aligned({480, 640, 1, 1, 0.5, 0.5});
    for (const Case& cut :
         {Case{480, 640, 1, 0.7, 0.5, 1}, Case{480, 640, 1, 0.7, 0.5, 0}, Case{480, 640, 0.8, 1, 0, 0.5},
          Case{640, 480, 1, 0.7, 0.5, 1}, Case{640, 480, 0.8, 1, 1, 0.5}, Case{480, 640, 0.7, 0.7, 0.5, 0.5},
          Case{640, 480, 0.65, 0.65, 0.5, 0.5}}) {
        SCOPED_TRACE(testing::Message() << cut.width << " x " << cut.height << " cut to " << cut.keptWidth << " x "
                                        << cut.keptHeight << " at " << cut.x << ", " << cut.y);
        const auto [miss, angle] = aligned(cut);
        EXPECT_LT(miss, 2 * wholeMiss);
        EXPECT_LT(angle, std::max(2 * wholeAngle, 0.05));
    }
}

/// Frames whose lens's centre lies `below` of their height under their middle (above it where less than 0), as
/// those of a shifted lens or frames all cut alike from the upper or lower part of larger ones.
void withCentreBelowTheMiddle(std::span<Camera> cameras, double below)
{
    if (below == 0)
        return;
    for (Camera& camera : cameras) {
        const int shift = int(std::lround(2 * std::abs(below) * camera.height));
        camera.frameWidth = camera.width;
        camera.frameHeight = camera.height + shift;
        camera.cutY = below > 0 ? 0 : shift;
    }
}

/// Two rings of ten frames at -15 and 15 degrees, the upper one shot `longer` times as long as the lower, through a
/// lens whose centre lies `centreBelow` of the height below the frames' middle (withCentreBelowTheMiddle()).
std::vector<Camera> twoRingsOfAZoom(double longer, double centreBelow)
{
    std::vector<Camera> cameras = rings({.width = 640, .height = 480, .hfov = 60, .distortion = 0.02}, 10, {-15, 15});
    for (Camera& camera : cameras | std::views::drop(10))
        camera.hfov = toDegrees(2 * std::atan(std::tan(toRadians(30.0)) / longer));
    withCentreBelowTheMiddle(cameras, centreBelow);
    return cameras;
}

/// Sets the frames of `cameras` at lengths 1 to 1.4 times the widest, in a scattered order, as a zoom turned freely
/// between the shots of a ring, the widest `wideBend` bent and each `easing` less for every step of 1 in length.
void turnAZoomFreely(std::span<Camera> cameras, double wideBend, double easing)
{
    for (size_t number = 0; number < cameras.size(); ++number) {
        const double longer = 1 + 0.4 * double(number * 5 % cameras.size()) / double(cameras.size() - 1);
        cameras[number].hfov = toDegrees(2 * std::atan(std::tan(toRadians(30.0)) / longer));
        cameras[number].distortion = wideBend - easing * (longer - 1);
    }
}

/// Files each image of `shoot` under a lens of its own at the length that `cameras` shot it with, as the files of a
/// zoom turned freely name it.
void fileEachFrameAtItsLength(Shoot& shoot, std::span<const Camera> cameras)
{
    shoot.lenses.front().namedFocalLength = shoot.lenses.front().focalLength;
    for (int number = 1; number < shoot.images.size(); ++number) {
        lensImageGroup lens = shoot.lenses.front();
        lens.focalLength = lens.namedFocalLength = cameras[size_t(number)].focalDistance();
        shoot.images[number]->stitchParams.alignGroup = int32_t(shoot.lenses.size());
        shoot.lenses.push_back(lens);
    }
}

/// Files the upper ring of twoRingsOfAZoom() under a lens of its own, named `filedLonger` times the lower's length.
void fileAtTwoSettings(Shoot& shoot, double filedLonger)
{
    shoot.lenses.front().namedFocalLength = shoot.lenses.front().focalLength;
    shoot.lenses.push_back(shoot.lenses.front());
    shoot.lenses[1].focalLength = shoot.lenses[1].namedFocalLength = filedLonger * shoot.lenses.front().focalLength;
    for (int number = 10; number < shoot.images.size(); ++number)
        shoot.images[number]->stitchParams.alignGroup = 1;
}

TEST(BundleAdjustment, AlignsTwoRowsOfAZoomThatOneLengthLaidDownAtOddsEachThroughALensOfItsOwn)
{
    // Two rings under one lens, the upper one 5 % longer, as a zoom turned between them under one tag: nothing before
    // the alignment told the settings apart, and through one length the panorama came out doubled, first without a
    // word and then with one. Fitted with a length for each row, the rows tell it; aligned so, each ring through a
    // lens of its own, the points meet as closely as those of one setting. Rows of one setting fit a length for each
    // row no better and stay through one lens, through a barrel or a pincushion too, nor where the lens's centre lies
    // off the frames' middle across the rows, as the centre freed from it fits: taken for a zoom's, such rows were left
    // with the centre at the middle and came out torn. The rows of a zoom whose centre lies off their middle fit
    // neither one length with the centre free nor a length for each row about the middle; with both, one centre
    // shared by the rows' lenses, they tell the zoom, which was laid down torn by degrees.
    struct Case {
        double longer; ///< the upper ring's length, as a share of the lower's
        double distortion;
        double centreBelow; ///< see withCentreBelowTheMiddle()
        bool doubled;
    };
    for (const auto& [longer, distortion, centreBelow, doubled] :
         {Case{1, 0.03, 0, false}, Case{1, -0.03, 0, false}, Case{1.05, 0.03, 0, true}, Case{1.05, -0.03, 0, true},
          Case{1, 0.03, 0.1, false}, Case{1, -0.03, -0.1, false}, Case{1.05, 0.03, 0.1, true},
          Case{1.06, -0.03, -0.08, true}}) {
        SCOPED_TRACE(testing::Message() << "the upper ring " << longer << " times as long, bent by " << distortion
                                        << ", the centre " << centreBelow << " of the height below the middle");
        std::vector<Camera> cameras =
            rings({.width = 480, .height = 640, .hfov = 50, .distortion = distortion}, 10, {0, 25});
        for (Camera& camera : cameras | std::views::drop(10))
            camera.hfov = toDegrees(2 * std::atan(std::tan(toRadians(25.0)) / longer));
        withCentreBelowTheMiddle(cameras, centreBelow);
        Shoot shoot(cameras, /*focalError=*/1);
        shoot.lenses.front().namedFocalLength = shoot.lenses.front().focalLength;
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

        const RowsAtOneLength& rows = adjustment.rowsAtOneLengthFound();
        EXPECT_EQ(rows.images.size(), cameras.size());
        EXPECT_EQ(rows.doubled(), doubled) << rows.lengthByRow << " against " << rows.oneLength << " pixels";
        EXPECT_FALSE(rows.leftDoubled());
        // The ring nearest the named length keeps the one lens; the other ring has one of its own, as much longer.
        ASSERT_EQ(rows.apart.size(), doubled ? 1u : 0u);
        for (int number = 0; number < std::ssize(cameras); ++number)
            EXPECT_EQ(shoot.images[number]->stitchParams.alignGroup, doubled && number >= 10 ? 1 : 0) << number;
        if (doubled) {
            EXPECT_NEAR(rows.apartRatios.front(), longer, 0.005);
        }
        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), cameras.size());
        EXPECT_LT(shoot.meanProjectedMiss(), 0.45);
        EXPECT_LT(shoot.worstAngleError(), 0.1);
    }
}

TEST(BundleAdjustment, RowsOfAZoomSteppedRowByRowWhoseFilesNameFewerLengthsEachGetALensOfTheirOwn)
{
    // Three rings of a zoom stepped 5 % from ring to ring, the files naming the lower two rings at one length and the
    // upper at its own: with a lens for each length named, the two rings under one tag were laid down at odds and the
    // panorama came out torn by degrees, without a word. Their own lengths tell the middle ring a lens of its own.
    struct Case {
        double centreBelow; ///< see withCentreBelowTheMiddle()
    };
    for (const auto& [centreBelow] : {Case{0}, Case{0.08}}) {
        SCOPED_TRACE(testing::Message() << "the centre " << centreBelow << " of the height below the middle");
        std::vector<Camera> cameras =
            rings({.width = 640, .height = 480, .hfov = 60, .distortion = 0.02}, 10, {-30, 0, 30});
        for (int number = 10; number < std::ssize(cameras); ++number)
            cameras[size_t(number)].hfov =
                toDegrees(2 * std::atan(std::tan(toRadians(30.0)) / (number < 20 ? 1.05 : 1.1)));
        withCentreBelowTheMiddle(cameras, centreBelow);
        Shoot shoot(cameras, /*focalError=*/1);
        shoot.lenses.front().namedFocalLength = shoot.lenses.front().focalLength;
        shoot.lenses.push_back(shoot.lenses.front());
        shoot.lenses[1].focalLength = shoot.lenses[1].namedFocalLength = 1.1 * shoot.lenses.front().focalLength;
        for (int number = 20; number < shoot.images.size(); ++number)
            shoot.images[number]->stitchParams.alignGroup = 1;
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

        const RowsAtOneLength& rows = adjustment.rowsAtOneLengthFound();
        EXPECT_TRUE(rows.doubled()) << rows.lengthByRow << " against " << rows.oneLength << " pixels";
        ASSERT_EQ(rows.apart.size(), 1u);
        EXPECT_NEAR(rows.apartRatios.front(), 1.05, 0.005);
        for (int number = 0; number < std::ssize(cameras); ++number)
            EXPECT_EQ(shoot.images[number]->stitchParams.alignGroup, number < 10 ? 0 : number < 20 ? 2 : 1) << number;
        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), cameras.size());
        EXPECT_LT(shoot.worstCentreAngleError(), 0.05);
    }
}

TEST(BundleAdjustment, RowsFiledAtTwoSettingsOfOneTagAlignThroughOneLensWhereItsCentreLiesOffTheirMiddle)
{
    // Through a lens whose centre lies off the frames' middle across the rows, the points of a row above level spread
    // otherwise than those of the row below, as where a zoom was turned between them, and the rows were filed at two
    // settings of one tag: each lens centred, the panorama came out torn by degrees. The rows of a zoom keep their two
    // settings. Only rows that one lens with its centre free fits as closely as noise leaves the points are taken
    // for frames cut alike: rows of a zoom 2 or 3 % apart through a lens whose centre lies off their middle fit
    // neither reading well and were told as cut from larger photographs. The rows of a zoom 5 % apart and more fit
    // their settings once the lenses share one centre off the middle, as one body's lenses share a bend, whichever
    // way they were first taken; each centred, the panorama was torn by degrees.
    struct Case {
        double longer;                  ///< the upper ring's true length, as a share of the lower's
        double filedLonger;             ///< the upper ring's lens as filed
        double centreBelow;             ///< see withCentreBelowTheMiddle()
        std::optional<bool> oneSetting; ///< none where either reading may stand
        bool cut;
        bool laidRight; ///< false where the settings lie too close to be told through a centre off the middle
    };
    for (const auto& [longer, filedLonger, centreBelow, oneSetting, cut, laidRight] :
         {Case{1, 0.965, 0.1, true, true, true}, Case{1, 1.04, -0.1, true, true, true},
          Case{1.07, 1.07, 0, false, false, true}, Case{1.02, 1.02, 0.1, std::nullopt, false, false},
          Case{1.03, 1.03, -0.15, std::nullopt, false, false}, Case{1.05, 1.05, 0.1, std::nullopt, false, true},
          Case{1.06, 1.06, -0.08, std::nullopt, false, true}}) {
        SCOPED_TRACE(testing::Message() << "the upper ring " << longer << " times as long, filed " << filedLonger
                                        << ", the centre " << centreBelow << " of the height below the middle");
        const std::vector<Camera> cameras = twoRingsOfAZoom(longer, centreBelow);
        Shoot shoot(cameras, /*focalError=*/1);
        fileAtTwoSettings(shoot, filedLonger);
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match,
                                {.checkLinks = true, .settingsUnderOneTag = true});

        EXPECT_EQ(adjustment.takenForCutFrames(), cut);
        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), cameras.size());
        if (laidRight) {
            EXPECT_LT(shoot.worstCentreAngleError(), 0.05);
        }
        if (!oneSetting)
            continue;
        EXPECT_EQ(adjustment.rowsTakenForOneSetting(), *oneSetting);
        EXPECT_EQ(shoot.images[15]->stitchParams.alignGroup, *oneSetting ? 0 : 1);
    }
}

TEST(BundleAdjustment, RowsWhoseFilesNameEachSettingShareOneCentreWhereItLiesOffTheirMiddle)
{
    // Rows of a zoom whose files name each setting rightly, through a lens whose centre lies off the frames' middle:
    // each lens held centred, the step between the rows went into their pitches and the panorama came out torn by
    // degrees. Centred lenses keep their centres where they were.
    struct Case {
        double longer;      ///< the upper ring's length, as a share of the lower's, as its files name it
        double centreBelow; ///< see withCentreBelowTheMiddle()
    };
    for (const auto& [longer, centreBelow] : {Case{1.08, 0.1}, Case{1.05, -0.12}, Case{1.1, 0}}) {
        SCOPED_TRACE(testing::Message() << "the upper ring " << longer << " times as long, the centre " << centreBelow
                                        << " of the height below the middle");
        const std::vector<Camera> cameras = twoRingsOfAZoom(longer, centreBelow);
        Shoot shoot(cameras, /*focalError=*/1);
        fileAtTwoSettings(shoot, longer);
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), cameras.size());
        EXPECT_LT(shoot.worstCentreAngleError(), 0.05);
        EXPECT_EQ(shoot.images[15]->stitchParams.alignGroup, 1);
    }
}

TEST(BundleAdjustment, FramesThatATagJoinsAtLengthsThePointsTellApartEachGetALensOfTheirOwn)
{
    // A zoom turned freely writes its setting only as closely as its tags are rounded: frames a percent apart under
    // one tag shared a lens, and two rings whose every other frame lay 1.2 % longer than its tag came out torn by a
    // tenth of a degree, their points missing by a pixel. Frames that the tags name rightly, as a zoom left at each
    // setting or a prime, keep the lens of their tag. Where every file names one length, as a zoom nudged between
    // frames that all read 28 mm, the frames 1.6 % apart came out through one lens at fifteen times the error of the
    // same rings at one length.
    struct Case {
        double apart; ///< every other frame of each ring as much longer than its tag names
        bool oneTag;  ///< both rings under one tag, at one length, rather than the upper filed 10 % longer
        bool told;
    };
    for (const auto& [apart, oneTag, told] :
         {Case{0, false, false}, Case{0.012, false, true}, Case{0, true, false}, Case{0.016, true, true}}) {
        SCOPED_TRACE(testing::Message() << "every other frame " << apart << " longer than its tag, "
                                        << (oneTag ? "one tag" : "two tags"));
        std::vector<Camera> cameras = twoRingsOfAZoom(oneTag ? 1 : 1.1, 0);
        for (size_t number = 1; number < cameras.size(); number += 2)
            cameras[number].hfov =
                toDegrees(2 * std::atan(std::tan(toRadians(cameras[number].hfov / 2)) / (1 + apart)));
        Shoot shoot(cameras, /*focalError=*/1);
        if (oneTag)
            shoot.lenses.front().namedFocalLength = shoot.lenses.front().focalLength;
        else
            fileAtTwoSettings(shoot, 1.1);
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), cameras.size());
        EXPECT_EQ(adjustment.framesApartFromTheirTags().empty(), !told);
        EXPECT_LT(shoot.meanProjectedMiss(), 0.45);
        EXPECT_LT(shoot.worstAngleError(), 0.04);
    }
}

TEST(BundleAdjustment, TheLensesOfAZoomTurnedFreelyAroundARingSeeTheirFramesAsTheCameraDid)
{
    // A zoom turned freely between the frames of a ring gives nearly every frame a lens of its own, and each lens
    // fitted the whole polynomial and the centre of its own from the overlaps with its two neighbours, which see only
    // its edges: the lenses saw their edges most of a degree off, and such rings came out with two to five times the
    // error of the same ring at one length. The zoom's bend eases as it lengthens.
    std::vector<Camera> cameras = rings({.width = 480, .height = 640, .hfov = 60}, 12, {0});
    turnAZoomFreely(cameras, /*wideBend=*/0.025, /*easing=*/0.02);
    Shoot shoot(cameras, /*focalError=*/1);
    fileEachFrameAtItsLength(shoot, cameras);
    shoot.align({.checkLinks = true});

    ASSERT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), cameras.size());
    EXPECT_LT(shoot.meanProjectedMiss(), 0.45);
    for (int number = 0; number < shoot.images.size(); ++number) {
        const Camera& camera = cameras[size_t(number)];
        const tImageDimension& size = shoot.images.fullsize(number)->dimension();
        const auto fitted = [&](double x, double y) {
            return shoot.images[number]->projection.direction(size, x - size.width / 2.0, y - size.height / 2.0).xyz();
        };
        const double middleX = camera.width / 2.0, middleY = camera.height / 2.0;
        for (const auto& [x, y] : {std::pair{0.0, middleY}, std::pair{camera.width - 1.0, middleY}, std::pair{0.0, 0.0},
                                   std::pair{camera.width - 1.0, camera.height - 1.0}}) {
            const double seen = toDegrees(angleBetween(fitted(x, y), fitted(middleX, middleY)));
            const double truth = test::angleBetween(camera.ray(x, y), camera.ray(middleX, middleY));
            EXPECT_NEAR(seen, truth, 0.1) << "frame " << number << " at " << x << ", " << y;
        }
    }
}

TEST(BundleAdjustment, TheLensesOfAZoomTurnedFreelyAroundARingShareTheAxisThatLiesOffTheMiddleOfItsFrames)
{
    // A zoom's axis lies where it lies at every length while its bend eases as it lengthens. With a lens for nearly
    // every frame of a ring, one bend for all fitted worse than centred lenses, and a centre for each turned each
    // frame its own way. The lenses of the body share one centre and keep a bend each; centred ones stay centred.
    struct Case {
        int right, up; ///< pixels from the frames' middle to the axis
    };
    for (const auto& [right, up] : {Case{12, 10}, Case{-9, 0}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "the axis " << right << " pixels right and " << up << " up of the middle");
        std::vector<Camera> cameras = rings({.width = 640, .height = 480, .hfov = 60}, 12, {0});
        turnAZoomFreely(cameras, /*wideBend=*/0.035, /*easing=*/0.0875);
        for (Camera& camera : cameras) {
            camera.frameWidth = camera.width + 2 * std::abs(right);
            camera.frameHeight = camera.height + 2 * up;
            camera.cutX = right < 0 ? -2 * right : 0;
            camera.cutY = 2 * up;
        }
        Shoot shoot(cameras, /*focalError=*/1);
        fileEachFrameAtItsLength(shoot, cameras);
        shoot.align({.checkLinks = true});

        ASSERT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), cameras.size());
        EXPECT_LT(shoot.meanProjectedMiss(), 0.45);
        EXPECT_LT(shoot.worstCentreAngleError(), 0.1);
    }
}

TEST(BundleAdjustment, RowsOfTwoCamerasTakeACentreForEachWhereTheirsLieOffTheMiddle)
{
    // The lower ring through one camera, the upper one through another whose lens lies off the middle its own way,
    // each ring's files naming its length rightly: through one centre for both, or each held at the middle, the step
    // between the centres went into the rings' pitches and the panorama came out torn by a degree. Where the files
    // name no camera, or one model for both bodies, the one centre that does not fit tells them apart all the same.
    // Two centres off the middle the same way, as of two lenses on one body, fit one shared centre clearly better than
    // none, yet not as well as one each: through the shared one, the rings came out torn by 0.13-0.33 degrees. Where
    // only the lower ring's files name their camera, the upper ring's smaller frames are another camera's, also where
    // the pictures alone told the two settings apart: through one centre for both, such a ring was taken for a
    // fisheye's.
    struct Case {
        double lowerBelow, upperBelow; ///< each camera's centre, see withCentreBelowTheMiddle()
        std::vector<int> cameraOf;     ///< see BundleOptions::cameraOf
        int upperWidth = 0;            ///< of the upper ring's frames, 3:2 at the same length; 0 as the lower's
        bool underOneTag = false;      ///< see BundleOptions::settingsUnderOneTag
    };
    const std::vector<int> twoNamed = [] {
        std::vector<int> named(20, 0);
        std::fill(named.begin() + 10, named.end(), 1);
        return named;
    }();
    const std::vector<int> lowerNamed = [] {
        std::vector<int> named(20, 0);
        std::fill(named.begin() + 10, named.end(), -1);
        return named;
    }();
    for (const auto& [lowerBelow, upperBelow, cameraOf, upperWidth, underOneTag] :
         {Case{0.1, -0.1, twoNamed}, Case{0.08, -0.06, {}}, Case{0.1, -0.08, std::vector<int>(20, 0)},
          Case{0.12, 0.04, std::vector<int>(20, 0)}, Case{-0.1, -0.03, {}}, Case{0.1, -0.1, lowerNamed, 600},
          Case{0.1, -0.1, lowerNamed, 600, true}}) {
        SCOPED_TRACE(testing::Message() << "centres " << lowerBelow << " and " << upperBelow << " below the middle, "
                                        << cameraOf.size() << " files naming a camera, the upper frames " << upperWidth
                                        << " wide" << (underOneTag ? ", told by the pictures" : ""));
        std::vector<Camera> cameras = twoRingsOfAZoom(1.08, 0);
        if (upperWidth > 0)
            for (Camera& camera : cameras | std::views::drop(10)) {
                const double focal = camera.focalDistance();
                camera.width = upperWidth;
                camera.height = upperWidth * 2 / 3;
                camera.hfov = toDegrees(2 * std::atan(upperWidth / 2.0 / focal));
            }
        withCentreBelowTheMiddle(std::span(cameras).first(10), lowerBelow);
        withCentreBelowTheMiddle(std::span(cameras).subspan(10), upperBelow);
        Shoot shoot(cameras, /*focalError=*/1);
        fileAtTwoSettings(shoot, 1.08);
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match,
                                {.checkLinks = true, .settingsUnderOneTag = underOneTag, .cameraOf = cameraOf});

        // Two centres free are told a little less closely than one: 1.1-2.0 degrees worst before, 0.06 after.
        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), cameras.size());
        EXPECT_LT(shoot.worstCentreAngleError(), 0.1);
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

TEST(BundleAdjustment, AnOpenRowThroughAStrongBarrelComesOutRightAtTheLengthThatTheFilesName)
{
    // Ten frames as through a 105 mm lens with a barrel of 0.3-0.4, shaken, the files naming the true length. Held
    // there, the fit could bend the frames by no more than a tenth at the shorter side's edge, short of what such a
    // barrel does: the named length was overruled for one a tenth longer, and the row came out degrees off.
    struct Case {
        const char* shooting;
        Camera lens;
        double step;
        unsigned seed;
    };
    const Camera landscape{.width = 900, .height = 600, .hfov = 19.5, .distortion = 0.4};
    const Camera portrait{.width = 600, .height = 900, .hfov = 13.1, .distortion = 0.4};
    for (const auto& [shooting, lens, step, seed] :
         {Case{"landscape, 12 degrees apart", landscape, 12, 1}, Case{"portrait, 8 degrees apart", portrait, 8, 2}}) {
        SCOPED_TRACE(shooting);
        Shoot shoot(shakenRow(lens, 10, step, seed), 1);
        shoot.lenses.front().namedFocalLength = shoot.cameras.front().focalDistance();
        shoot.align({.checkLinks = true});

        ASSERT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), shoot.cameras.size());
        EXPECT_LT(shoot.worstAngleError(), 0.1);
    }
}

TEST(BundleAdjustment, ADenseRowKeepsTheLengthThatTheFilesNameWhileAnImageAddedStillLiesWhereItWasStarted)
{
    // Landscape frames of an 85 mm lens at their true places, each 4 degrees on from the last and shaken by a degree,
    // so that each overlaps several others and their links close loops within the row, which tell the length hardly
    // better than a chain does. The first is added again as the alignment adds an image: half a field beside its
    // partner, above it as well as along the row. Judged by where it lay then, the row looked too high to be one, the
    // length that the files named was freed and ran to the end of the range searched, and the row came out ten
    // degrees off.
    const Camera frame{.width = 600, .height = 400, .hfov = 23.9, .distortion = 0.02};
    const std::vector<Camera> cameras = shakenRow(frame, 12, 4, 1);
    Shoot shoot(cameras, 1);
    for (int i = 0; i < shoot.images.size(); ++i) {
        const Camera& camera = cameras[size_t(i)];
        shoot.images[i]->projection.orientation = {camera.yaw, camera.pitch, camera.roll, camera.hfov};
    }
    const int added = 0;
    _ImageOrientation& started = shoot.images[added]->projection.orientation;
    started = shoot.images[added + 1]->projection.orientation;
    started.yaw += started.fov / 2;
    started.pitch += started.fov / 2;
    lensImageGroup& lens = shoot.lenses.front();
    lens.namedFocalLength = cameras.front().focalDistance();
    lens.focalMin = 0.7 * lens.namedFocalLength;
    lens.focalMax = 1.3 * lens.namedFocalLength;
    shoot.match.createSets();
    VxMatching::ImagePairsList& set = *shoot.match.getLargestImgSet();
    const std::vector<int> unfitted{added};
    ImageAdjustment(&shoot.images, &shoot.lenses, nullptr).adjust(set.imageIndices(), set, {.unfitted = unfitted});

    const tImageDimension& size = shoot.images.fullsize(0)->dimension();
    EXPECT_NEAR(shoot.images[0]->projection.planeDistance(size) / lens.namedFocalLength, 1, 1e-4);
    EXPECT_LT(shoot.worstAngleError(), 0.5);
}

TEST(BundleAdjustment, ALongLensNamedTooShortIsFittedPastTheRangeSearchedAboutTheNamedLengthWhereThePointsTellSo)
{
    // A ring of landscape frames as through a 100 mm lens, each a third of a frame on from the last and a little
    // shaken, at their true places; the files name 85 mm, and the range searched about it ends at 98 mm. The ring's
    // links go round and tell the length, which is fitted freely: it stopped at the end of the range, 2.3 % short.
    const Camera frame{.width = 600, .height = 400, .hfov = 17.1, .distortion = 0.01};
    const std::vector<Camera> cameras = shakenRow(frame, 60, 6, 3);
    Shoot shoot(cameras, 0.85);
    for (int i = 0; i < shoot.images.size(); ++i) {
        const Camera& camera = cameras[size_t(i)];
        shoot.images[i]->projection.orientation = {camera.yaw, camera.pitch, camera.roll, camera.hfov / 0.85};
    }
    lensImageGroup& lens = shoot.lenses.front();
    lens.namedFocalLength = lens.focalLength;
    lens.focalMin = 0.85 * lens.namedFocalLength;
    lens.focalMax = 1.15 * lens.namedFocalLength;
    shoot.match.createSets();
    VxMatching::ImagePairsList& set = *shoot.match.getLargestImgSet();
    ASSERT_EQ(set.imageIndices().size(), cameras.size());
    ImageAdjustment(&shoot.images, &shoot.lenses, nullptr)
        .adjust(set.imageIndices(), set, {.optimiseLens = true, .final = true});

    const tImageDimension& size = shoot.images.fullsize(0)->dimension();
    EXPECT_NEAR(shoot.images[0]->projection.planeDistance(size) / cameras.front().focalDistance(), 1, 0.005);
}

TEST(BundleAdjustment, AnOpenRowOfALongLensHeldAtTheLengthNamedForItTellsWhereItsPointsCannotBearThatLengthOut)
{
    // Frames as through a 300 mm lens, 7 degrees wide, each overlapping the next by half and shaken a little: their
    // overlaps show no perspective to speak of, and the row keeps the length named for it, right or a sixth short,
    // which made such a row 17 % narrow without a word. A 40 degree lens shows its length in its overlaps: a named
    // one is borne out or overruled, and nothing is judged.
    struct Case {
        const char* shooting;
        double hfov, step; ///< degrees
        int count;
        double named; ///< the share of the true length that the files name; 0 for none
        bool judgedNamed, untold;
    };
    for (const auto& [shooting, hfov, step, count, named, judgedNamed, untold] :
         {Case{"long lens named a sixth short", 7, 3.5, 12, 5.0 / 6, true, true},
          Case{"long lens named right", 7, 3.5, 12, 1, true, true},
          Case{"long lens named by nothing", 7, 3.5, 12, 0, false, true},
          Case{"40 degree lens named right", 40, 20, 6, 1, false, false}}) {
        SCOPED_TRACE(shooting);
        std::vector<Camera> cameras =
            test::row({.width = 900, .height = 600, .hfov = hfov, .distortion = 0.01}, count, step);
        for (size_t i = 0; i < cameras.size(); ++i) {
            cameras[i].pitch = 0.2 * std::sin(double(i));
            cameras[i].roll = std::cos(double(i));
        }
        Shoot shoot(cameras, named > 0 ? named : 1.1);
        if (named > 0) {
            lensImageGroup& lens = shoot.lenses.front();
            lens.namedFocalLength = lens.focalLength;
            lens.focalMin = 0.7 * lens.namedFocalLength;
            lens.focalMax = 1.3 * lens.namedFocalLength;
        }
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

        const RowLengthDoubt doubt = adjustment.rowLengthDoubt();
        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), size_t(count));
        EXPECT_EQ(doubt.named, judgedNamed);
        EXPECT_EQ(doubt.untold(), untold);
    }
}

/// The length at the centre of the first image's frame as `shoot` was aligned, over the true one.
double foundOverTrueLength(const Shoot& shoot)
{
    const tImageProjection& projection = shoot.images[0]->projection;
    const std::array<double, 4> terms = projection.lens->coefficients();
    return projection.planeDistance(shoot.images.fullsize(0)->dimension()) /
           (1 - std::accumulate(terms.begin(), terms.end(), 0.0)) / shoot.cameras.front().focalDistance();
}

/// Nine frames as through a 200 mm lens, 10 degrees wide, each overlapping the next by a third and shaken a little,
/// with `points` in each overlap, and a lens that the files name at `named` times its length, aligned.
struct LongLensRowNamedWrongly {
    Shoot shoot;
    std::optional<ImageAdjustment> adjustment;

    LongLensRowNamedWrongly(double named, size_t points) : shoot(cameras(), named, points)
    {
        lensImageGroup& lens = shoot.lenses.front();
        lens.namedFocalLength = lens.focalLength;
        lens.focalMin = 0.85 * lens.namedFocalLength;
        lens.focalMax = 1.15 * lens.namedFocalLength;
        shoot.match.createSets();
        adjustment.emplace(&shoot.images, &shoot.lenses, nullptr);
        adjustment->bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});
    }

    static std::vector<Camera> cameras()
    {
        std::vector<Camera> row = test::row({.width = 640, .height = 480, .hfov = 10.3, .distortion = 0.006}, 9, 6.7);
        for (size_t i = 0; i < row.size(); ++i) {
            row[i].pitch = 0.3 * std::sin(double(i));
            row[i].roll = 0.5 * std::cos(double(i));
        }
        return row;
    }
};

TEST(BundleAdjustment, AnOpenRowOfALongLensNamedWronglyTellsADoubtThatHoldsTheLengthItsPointsPutInPlace)
{
    // The files name 170 mm or 230 mm. Held at the named length while the images were added, the turns were laid for
    // it, and the length that the points put in its place stopped on the way, 2-6 % off, as far as the points know it
    // by; nothing told how closely that was.
    for (const double named : {0.85, 1.15}) {
        SCOPED_TRACE(named);
        LongLensRowNamedWrongly row(named, 150);

        const RowLengthDoubt doubt = row.adjustment->rowLengthDoubt();
        ASSERT_EQ(row.shoot.match.getLargestImgSet()->imageIndices().size(), row.shoot.cameras.size());
        EXPECT_TRUE(doubt.overruled);
        EXPECT_GT(doubt.spread, 0);
        EXPECT_LT(std::abs(foundOverTrueLength(row.shoot) - 1), doubt.spread);
    }
}

TEST(BundleAdjustment, AnOpenRowOfALongLensNamedWronglyKeepsTheLengthItsPointsPutInPlaceWhereTheyTellNoClearlyBetterOne)
{
    // Named 230 mm, with few points in each overlap, the row was fitted at its length, and its points fit best 5 %
    // shorter, where they know the length only to about as much: that place moves with their noise, and the row
    // laid there came out 5 % too narrow.
    LongLensRowNamedWrongly row(1.15, 30);

    const RowLengthDoubt doubt = row.adjustment->rowLengthDoubt();
    ASSERT_TRUE(doubt.overruled);
    EXPECT_NEAR(foundOverTrueLength(row.shoot), 1, 0.01);
    EXPECT_LT(std::abs(doubt.least - 1), doubt.spread);
}

TEST(BundleAdjustment, AnOpenRowThroughAStrongBarrelWhoseShotsOverlapWidelyKeepsEveryPairAndTellsOfNoneDropped)
{
    // Ten portrait frames through a barrel of 0.35-0.45, each turned by a third of a frame, so that every frame
    // overlaps the next two and the pairs two apart see each other near the frames' edges, where the barrel bends
    // most. The images are added as through a lens without a bend, and such a pair missed by many times what the
    // others did: it was dropped for good, and told of as a strong link at odds with the alignment, as though a part
    // of the scene repeated. Without that pair, the row that nothing named came out 2.5 degrees off; its length is
    // known less closely than a named one.
    struct Case {
        const char* shooting;
        double hfov, distortion;
        bool named;
        unsigned seed;
        double worstError; ///< degrees
    };
    for (const auto& [shooting, hfov, distortion, named, seed, worstError] :
         {Case{"a 100 mm lens named by the files", 13.1, 0.35, true, 1, 0.1},
          Case{"a 50 mm lens named by the files", 26, 0.4, true, 2, 0.1},
          Case{"a 35 mm lens that nothing names", 36, 0.45, false, 3, 1}}) {
        SCOPED_TRACE(shooting);
        const Camera lens{.width = 600, .height = 900, .hfov = hfov, .distortion = distortion};
        Shoot shoot(shakenRow(lens, 10, hfov / 3, seed), named ? 1 : 1.3);
        if (named)
            shoot.lenses.front().namedFocalLength = shoot.cameras.front().focalDistance();
        const size_t links = shoot.match.getPairsList().size();
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

        EXPECT_EQ(shoot.match.getPairsList().size(), links);
        EXPECT_TRUE(adjustment.strongLinksDropped().empty());
        EXPECT_LT(shoot.worstAngleError(), worstError);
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

TEST(BundleAdjustment, DeletesALinkRefittedAsOneTurnWhoseFramesTheOthersPlaceTooFarApartToOverlap)
{
    // A ring of 16 frames 33 degrees wide. Beside a panel that repeats along a near object, the verification set a
    // pair's motion aside that fitted no turn and refitted it from the matches of another copy; frames three shots
    // apart then fitted one turn as though they lay one shot apart, and the ring folded onto the copies. Refitted
    // between neighbours, on the far scene beside the object, such a pair is true and stays.
    struct Case {
        int first, second;
        bool kept;
    };
    for (const auto& [first, second, kept] : {Case{0, 3, false}, Case{9, 12, false}, Case{5, 6, true}}) {
        SCOPED_TRACE(testing::Message() << first << "-" << second);
        Shoot shoot(shakenRow({.width = 480, .height = 640, .hfov = 33, .distortion = 0.02}, 16, 22.5, 3), 1.1);
        MatchingImgPair* refitted = shoot.match.getMatchingPair(first, second);
        if (!refitted) {
            const Camera copy = shoot.cameras[size_t(first) + 1];
            refitted = shoot.link(first, second, shoot.cameras[size_t(first)], copy, 40);
        }
        ASSERT_TRUE(refitted);
        refitted->turnRefitted = true;
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(shoot.match.getMatchingPair(first, second) != nullptr, kept);
        EXPECT_LT(shoot.worstAngleError(), 0.1);
    }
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

TEST(BundleAdjustment, TellsFisheyesBackToBackByTheirImageCircles)
{
    // The two lenses of a camera that sees all round, each a lens of its own: 200-degree circles in 600-pixel frames,
    // drawn about the lens's axis wherever the lens put it. They overlap only in a ring about 90 degrees from both
    // axes, which tells neither lens's bend nor centre, nor more than the sum of their fields.
    constexpr int side = 600;
    constexpr int frame = 680;
    constexpr double halfAngle = toRadians(100.0);
    struct Circle {
        double radius; ///< pixels
        _tpointd off;  ///< pixels of its centre from the middle of the frame
    };
    struct Lenses {
        const char* shooting;
        std::array<Circle, 2> circles;
    };
    const Lenses shootings[] = {
        {"circles in the middle", {{{280, {0, 0}}, {280, {0, 0}}}}},
        {"circles off the middle both ways", {{{280, {20, -12}}, {280, {-15, 10}}}}},
        {"circles off along one side each", {{{280, {35, 0}}, {280, {0, -30}}}}},
        {"circles 3 % apart in size", {{{280, {0, 0}}, {272, {0, 0}}}}},
        {"circles apart in size and off the middle", {{{276, {-25, 18}}, {284, {12, 30}}}}},
    };
    for (const auto& [shooting, circles] : shootings) {
        SCOPED_TRACE(shooting);
        std::vector<Camera> cameras;
        for (const int lens : {0, 1}) {
            // The lens's axis meets the middle of a larger frame, of which each file holds a part.
            const Circle& circle = circles[size_t(lens)];
            cameras.push_back({.width = side,
                               .height = side,
                               .yaw = 180.0 * lens,
                               .pitch = 1,
                               .roll = 2 - 3.0 * lens,
                               .hfov = toDegrees(frame * halfAngle / circle.radius),
                               .fisheye = true,
                               .frameWidth = frame,
                               .frameHeight = frame,
                               .cutX = (frame - side) / 2.0 - circle.off.x,
                               .cutY = (frame - side) / 2.0 - circle.off.y});
        }
        Shoot shoot(cameras, 1.02, 200);
        const auto inside = [&](int image, double x, double y) {
            const Circle& circle = circles[size_t(image)];
            return std::hypot(x - (side - 1) / 2.0 - circle.off.x, y - (side - 1) / 2.0 - circle.off.y) <=
                   circle.radius;
        };
        for (MatchingImgPair* pair : shoot.match.getPairsList())
            std::erase_if(pair->inliers, [&](const VxMatching::_ControlPointPair& point) {
                return !inside(pair->image1, point.x1, point.y1) || !inside(pair->image2, point.x2, point.y2);
            });
        // Each starts at the length that its circle gives at the usual angle, as the program starts it.
        shoot.lenses.clear();
        for (const int lens : {0, 1}) {
            const Circle& circle = circles[size_t(lens)];
            shoot.lenses.push_back({tLens::circularFisheye, circle.radius / toRadians(95.0)});
            shoot.images[lens]->stitchParams.alignGroup = lens;
            shoot.images[lens]->projection.crop = {.centreX = 0.5 + circle.off.x / (side - 1),
                                                   .centreY = 0.5 + circle.off.y / (side - 1),
                                                   .radius = circle.radius / (side / 2.0)};
        }
        shoot.align({});
        EXPECT_LT(shoot.worstAngleError(), 0.1);
        for (const int lens : {0, 1})
            EXPECT_NEAR(shoot.images.orientation(lens).fov / cameras[size_t(lens)].hfov * frame / side, 1, 5e-4)
                << lens;
        // The rays along which the two lenses see each point, past 90 degrees from their axes, as rendering lays them.
        double miss = 0;
        int points = 0;
        for (const MatchingImgPair* pair : shoot.match.getPairsList())
            for (const VxMatching::_ControlPointPair& point : pair->inliers) {
                const auto ray = [&](int image, double x, double y) {
                    const tImageProjection& projection = shoot.images[image]->projection;
                    return projection.seenDirection(shoot.images.fullsize(image)->dimension(), {x, y}).xyz();
                };
                miss += toDegrees(
                    angleBetween(ray(pair->image1, point.x1, point.y1), ray(pair->image2, point.x2, point.y2)));
                ++points;
            }
        ASSERT_GT(points, 20);
        EXPECT_LT(miss / points, 0.5);
    }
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
    enum class Lenses { fisheyeBesideRegular, heldSharingABend, sharingACentre };
    for (const Lenses lenses : {Lenses::fisheyeBesideRegular, Lenses::heldSharingABend, Lenses::sharingACentre}) {
        const bool held = lenses == Lenses::heldSharingABend, centre = lenses == Lenses::sharingACentre;
        SCOPED_TRACE(held     ? "lengths held, one bend shared"
                     : centre ? "one centre shared, a bend each"
                              : "a fisheye beside a regular lens");
        Shoot shoot(test::row({}, 4, 30));
        shoot.lenses.push_back({held || centre ? tLens::regular : tLens::fullFrameFisheye, 500});
        shoot.images[3]->stitchParams.alignGroup = 1;
        // A link of the second lens alone, which the bend or centre of the first moves all the same.
        if (held || centre)
            shoot.images[2]->stitchParams.alignGroup = 1;
        shoot.images[1]->stitchParams.enableAlignViewpointCorrection(true);
        for (lensImageGroup& lens : shoot.lenses) {
            lens.namedFocalLength = lens.focalLength;
            lens.focalHeld = lens.bendShared = held;
            lens.centreFree = lens.centreShared = centre;
        }
        MinimizePanoFeaturesTask task(shoot.images, shoot.match.getPairsList(), {2, 0, 3, 1}, true, true, shoot.lenses,
                                      nullptr);
        // Beside another lens, the regular one keeps its centre; the fisheye fits its own. Held lenses fit no length
        // and one bend for both. Lenses sharing a centre fit a length and a polynomial each and the centre once.
        const size_t lensValues = held ? 1 : centre ? (1 + 8) + (1 + 4) : (1 + 4) + (1 + 8);
        ASSERT_EQ(task.parameters.size(), lensValues + 4 * 3 + 5u);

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

#include "registration/bundle/shoot.h"

#include "registration/bundle/focal_ratios.h"
#include "registration/bundle/focal_ratios_detail.h"
#include "registration/bundle/same_pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <complex>
#include <numbers>
#include <string>

namespace vlx::VxRegistration {
namespace {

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

TEST(FocalRatios, FindsTheRatioOfSettingsCloseTogetherWhereTheOverlapsLieOffTheAxis)
{
    // The overlaps of two rows lie near the edges of both frames, and further out in the shorter lens, whose picture
    // stretches there: the pixels' spreads alone keep about three quarters of the ratio, which for two settings 15 %
    // apart leaves them within a tenth, as one setting. The rays keep it.
    struct Case {
        const char* what;
        std::vector<double> pitches;
        double longer;   ///< the length of the longer frames to that of the others
        bool everyOther; ///< every other frame of each row longer, else the whole last row
    };
    const Case cases[] = {
        {"rows 15 % apart", {-18, 22}, 1.15, false},
        {"rows 8 % apart", {-18, 22}, 1.08, false},
        {"every other frame of two rows 15 % longer", {-18, 22}, 1.15, true},
        {"every other frame of a ring 15 % longer", {0}, 1.15, true},
    };
    for (const Case& c : cases) {
        const Camera portrait{.width = 480, .height = 640, .hfov = 48, .distortion = 0.02};
        std::vector<Camera> cameras;
        for (size_t row = 0; row < c.pitches.size(); ++row)
            for (int column = 0; column < 12; ++column) {
                Camera camera = portrait;
                camera.yaw = 30.0 * column + 15.0 * double(row);
                camera.pitch = c.pitches[row];
                const bool longer = c.everyOther ? column % 2 == 1 : row + 1 == c.pitches.size();
                if (longer)
                    camera.hfov = 2 * std::atan(std::tan(camera.hfov / 2 * std::numbers::pi / 180) / c.longer) * 180 /
                                  std::numbers::pi;
                cameras.push_back(camera);
            }
        Shoot shoot(cameras);
        const std::vector<double> relative =
            relativeFocalLengths(shoot.match.getPairsList(), shoot.images.size(), /*throughRays=*/true);
        ASSERT_EQ(relative.size(), cameras.size()) << c.what;
        for (size_t i = 0; i < cameras.size(); ++i) {
            const double truth = cameras[i].focalDistance() / cameras[0].focalDistance();
            EXPECT_NEAR(std::log(relative[i] / truth), 0, 0.012) << c.what << ", image " << i;
        }
    }
}

TEST(FocalRatios, TellsAFrameAtASettingOfItsOwnFromANearObjectInOnePair)
{
    // Rings of eight frames of one lens, with the lengths that their pairs spread the points by.
    struct Case {
        const char* what;
        std::vector<double> lengths;
        int image, other;
        bool ownSetting;
    };
    const Case cases[] = {
        {"one frame 15 % longer", {1, 1, 1, 1.15, 1, 1, 1, 1}, 3, 2, true},
        {"from its other neighbour", {1, 1, 1, 1.15, 1, 1, 1, 1}, 3, 4, true},
        {"as seen from the neighbour", {1, 1, 1, 1.15, 1, 1, 1, 1}, 2, 3, false},
        {"all of one setting", {1, 1.01, 0.99, 1, 1.02, 1, 0.99, 1}, 3, 2, false},
        // A board in the overlap of 0 and 1, nearer or squarer in 1: their lengths a fifth apart, the rest of the
        // ring taking up the difference a few hundredths at a time.
        {"a near object", {1, 0.8, 0.83, 0.86, 0.89, 0.92, 0.95, 0.97}, 0, 1, false},
        {"a near object, from its other frame", {1, 0.8, 0.83, 0.86, 0.89, 0.92, 0.95, 0.97}, 1, 0, false},
        {"a near object beside a long closing step", {1, 0.69, 0.74, 0.79, 0.83, 0.87, 0.9, 0.93}, 0, 1, false},
    };
    for (const Case& c : cases) {
        std::vector<VxMatching::MatchingImgPair> ring;
        for (int image = 0; image < 8; ++image)
            ring.emplace_back(image, (image + 1) % 8, tpoint{640, 960}, tpoint{640, 960}, 800, 800);
        VxMatching::ImagePairsList pairs;
        for (VxMatching::MatchingImgPair& pair : ring)
            pairs.push_back(&pair);
        const std::vector<std::pair<int, double>> oneLens(8, {0, 1154});
        EXPECT_EQ(spreadsAsOwnSetting(pairs, c.lengths, oneLens, c.image, c.other), c.ownSetting) << c.what;
        std::vector<std::pair<int, double>> ownLens = oneLens;
        ownLens[size_t(c.image)].first = 1;
        EXPECT_FALSE(spreadsAsOwnSetting(pairs, c.lengths, ownLens, c.image, c.other)) << c.what << ", own lens";
        // A board that fills frame 3 spreads its points as a frame at another setting would; files that name one
        // length for both frames tell that neither was.
        std::vector<double> named(8, 50);
        EXPECT_FALSE(spreadsAsOwnSetting(pairs, c.lengths, oneLens, c.image, c.other, named))
            << c.what << ", one length named";
        named[size_t(c.image)] = 0;
        EXPECT_EQ(spreadsAsOwnSetting(pairs, c.lengths, oneLens, c.image, c.other, named), c.ownSetting)
            << c.what << ", its file naming none";
        named[size_t(c.image)] = 58;
        EXPECT_EQ(spreadsAsOwnSetting(pairs, c.lengths, oneLens, c.image, c.other, named), c.ownSetting)
            << c.what << ", its file naming another length";
    }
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

TEST(FocalRatios, ComparesFramesOfAnotherSizeAsTheirFilesLengthsDo)
{
    // A ring in which every other shot is 1.6 times as long, tagged right, and one short shot of another size: the
    // same field in fewer pixels, as from another camera, or a crop that kept its file's tag and shows the field of
    // the long shots.
    const double longer = 28 * 1.6;
    const struct {
        const char* what;
        double share;  ///< of the pixels across the other frames
        double length; ///< the 35 mm length of its field
    } cases[] = {{"the same field in fewer pixels", 0.8, 28}, {"a crop", 28 / longer, longer}};
    for (const auto& [what, share, length] : cases) {
        SCOPED_TRACE(what);
        std::vector<Camera> cameras = rings({.distortion = 0.02}, 10, {0});
        std::vector<double> named(cameras.size(), 28);
        for (size_t i = 1; i < cameras.size(); i += 2) {
            cameras[i].hfov = 2 * std::atan(std::tan(std::numbers::pi / 6) / 1.6) * 180 / std::numbers::pi;
            named[i] = longer;
        }
        Camera& odd = cameras[4];
        odd.width = int(std::lround(odd.width * share));
        odd.height = int(std::lround(odd.height * share));
        odd.hfov = 2 * std::atan(std::tan(std::numbers::pi / 6) * 28 / length) * 180 / std::numbers::pi;
        Shoot shoot(cameras);
        ASSERT_GE(shoot.match.getPairsList().size(), 10u);

        const std::vector<double> relative = relativeFocalLengths(shoot.match.getPairsList(), shoot.images.size());
        EXPECT_NEAR(relative[4] / relative[2], length / 28, 0.1 * length / 28);
        const std::vector<Refiling> refiled = refileByControlPoints(shoot.match.getPairsList(), named);
        if (length == 28) {
            EXPECT_TRUE(refiled.empty());
        } else {
            ASSERT_EQ(refiled.size(), 1u);
            EXPECT_EQ(refiled[0].image, 4);
            EXPECT_NEAR(refiled[0].seen, longer, 1e-9);
        }
    }
}

TEST(FocalRatios, TakesACropInThePixelsOfTheFrameItWasCutFrom)
{
    // A ring at one length, one shot of it a centre crop that kept its file's length: its points spread as those of
    // the whole frames, and in its own smaller diagonal it looked 40 % longer than its tag.
    std::vector<Camera> cameras = rings({.distortion = 0.02}, 10, {0});
    Camera& crop = cameras[4];
    const double share = 0.7;
    crop.hfov = 2 * std::atan(std::tan(crop.hfov * std::numbers::pi / 360) * share) * 180 / std::numbers::pi;
    crop.width = int(std::lround(crop.width * share));
    crop.height = int(std::lround(crop.height * share));
    Shoot shoot(cameras);
    ASSERT_GE(shoot.match.getPairsList().size(), 10u);

    const std::vector<double> relative = relativeFocalLengths(shoot.match.getPairsList(), shoot.images.size());
    EXPECT_NEAR(relative[4] / relative[2], 1, 0.1);
    EXPECT_TRUE(refileByControlPoints(shoot.match.getPairsList(), std::vector<double>(cameras.size(), 28)).empty());
}

TEST(FocalRatios, KnowsACutOutBesideFramesOfAnotherSettingByTheLengthsOfTheirFiles)
{
    // A tagged ring in which every other shot is 1.6 times as long, and shot 4, at the shorter length, either cut down
    // to half of its frame at the top, keeping its tag, or reduced to half its size. Judged as if beside frames of its
    // own length, the cut-out's points spread as a reduced copy's do, and it was refiled at twice its length.
    const double longer = 28 * 1.6;
    const Camera lens{.width = 600, .height = 900, .hfov = 50, .distortion = 0.05};
    for (const bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "a cut-out" : "a reduced copy");
        std::vector<Camera> cameras = rings(lens, 16, {0});
        std::vector<double> named(cameras.size(), 28);
        for (size_t i = 1; i < cameras.size(); i += 2) {
            cameras[i].hfov =
                2 * std::atan(std::tan(lens.hfov * std::numbers::pi / 360) / 1.6) * 180 / std::numbers::pi;
            named[i] = longer;
        }
        Camera& odd = cameras[4];
        odd.width = lens.width / 2;
        odd.height = lens.height / 2;
        if (cut) {
            odd.frameWidth = lens.width;
            odd.frameHeight = lens.height;
            odd.cutX = lens.width / 4.0;
        }
        Shoot shoot(cameras);
        const VxMatching::ImagePairsList& pairs = shoot.match.getPairsList();
        ASSERT_GE(pairs.size(), 14u);

        const double diagonal = std::hypot(lens.width, lens.height);
        EXPECT_EQ(imagesWithSamePixels(pairs, diagonal, named), cut ? std::vector<int>{4} : std::vector<int>{});
        EXPECT_TRUE(refileByControlPoints(pairs, named).empty());
        // Real lengths of two cameras, which do not compare, leave the judgement to the pictures.
        std::vector<double> unlike = named;
        unlike[3] = unlike[5] = 4.2;
        EXPECT_EQ(imagesWithSamePixels(pairs, diagonal, unlike), imagesWithSamePixels(pairs, diagonal));
    }
}

TEST(FocalRatios, TakesForCutOutsOnlyImagesThatFitInTheFrameTheyLieBeside)
{
    // A ring of a phone's landscape frames, every other shot another camera's frame a little smaller in its diagonal
    // that names nothing, or cut-outs of the phone's frames. The camera's frames spread their points as a cut-out's
    // do, nearer 1 than the ratio of the diagonals, and were taken for cut-outs of the phone's, though no such frame
    // holds them: portrait frames taller than the phone's are high, landscape ones wider and less tall.
    const Camera phone{.width = 1024, .height = 768, .hfov = 65, .distortion = 0.03};
    const double phoneFocal = phone.focalDistance();
    const auto atFocal = [](Camera camera, int width, int height, double focal) {
        camera.width = width;
        camera.height = height;
        camera.hfov = 2 * std::atan(width / 2.0 / focal) * 180 / std::numbers::pi;
        return camera;
    };
    struct Other {
        int width, height;
        double focal; ///< pixels, in the phone's
        bool turned;  ///< shot with the phone on its side, stored so, and cut
        bool cutOut;
    };
    const struct {
        const char* shooting;
        Other other;
        std::vector<int> same;
    } cases[] = {
        {"a camera's portrait frames at a longer length", {720, 960, 1.3 * phoneFocal, false, false}, {}},
        {"a camera's landscape frames at the phone's pixels", {1040, 620, phoneFocal, false, false}, {}},
        {"cut-outs of the phone's frames", {620, 460, phoneFocal, false, true}, {1, 3, 5, 7, 9, 11, 13, 15}},
        {"cut-outs of frames stored on their side", {700, 920, phoneFocal, true, true}, {1, 3, 5, 7, 9, 11, 13, 15}},
    };
    for (const auto& shot : cases) {
        SCOPED_TRACE(shot.shooting);
        std::vector<Camera> cameras = rings(phone, 16, {0});
        for (size_t i = 1; i < cameras.size(); i += 2) {
            const Other& other = shot.other;
            Camera& odd = cameras[i];
            if (!other.cutOut) {
                odd = atFocal(odd, other.width, other.height, other.focal);
                continue;
            }
            const int frameWidth = other.turned ? phone.height : phone.width;
            const int frameHeight = other.turned ? phone.width : phone.height;
            odd = atFocal(odd, frameWidth, frameHeight, phoneFocal);
            if (other.turned)
                odd.roll += 90;
            odd.frameWidth = frameWidth;
            odd.frameHeight = frameHeight;
            odd.width = other.width;
            odd.height = other.height;
            odd.cutX = (frameWidth - other.width) / 2.0;
            odd.cutY = (frameHeight - other.height) / 2.0;
        }
        Shoot shoot(cameras);
        const VxMatching::ImagePairsList& pairs = shoot.match.getPairsList();
        ASSERT_GE(pairs.size(), 14u);
        EXPECT_EQ(imagesWithSamePixels(pairs, std::hypot(phone.width, phone.height)), shot.same);
    }
}

TEST(FocalRatios, TakesNoFrameForACutOutWhoseFileNamesAnotherCamera)
{
    // A ring of a phone's landscape frames, every other shot smaller and at the phone's pixels, as centre cut-outs of
    // its frames are: their points cannot tell them from another camera's frames that fit inside the phone's. A crop
    // keeps its frame's tags or loses them all; a file that names a camera the frames' files do not name is that
    // camera's own frame, as is a frame that an alignment found whole whatever its file names.
    const Camera phone{.width = 1024, .height = 768, .hfov = 65, .distortion = 0.03};
    const std::string phoneName = "Nofa\nN11", cameraName = "Rask\nR5";
    const std::vector<int> cutOuts{1, 3, 5, 7, 9, 11, 13, 15};
    const struct {
        const char* shooting;
        std::string frames, smaller;
        std::vector<int> same;
        bool foundWhole = false; ///< the smaller ones, as MatchingImgPair::wholeFrame1 has it
    } cases[] = {
        {"cut-outs that kept the phone's tags", phoneName, phoneName, cutOuts},
        {"cut-outs stripped of their tags", phoneName, "", cutOuts},
        {"cut-outs whose make an editor wrote in capitals", phoneName, "NOFA\nN11", cutOuts},
        {"no file names a camera", "", "", cutOuts},
        {"another camera's frames beside the phone's", phoneName, cameraName, {}},
        {"a named camera's frames beside frames that name none", "", cameraName, {}},
        {"frames that name no camera, found whole", phoneName, "", {}, true},
        {"no file names a camera, the smaller frames found whole", "", "", {}, true},
    };
    std::vector<Camera> cameras = rings(phone, 16, {0});
    for (size_t i = 1; i < cameras.size(); i += 2) {
        Camera& cut = cameras[i];
        cut.frameWidth = phone.width;
        cut.frameHeight = phone.height;
        cut.width = 620;
        cut.height = 460;
        cut.cutX = (phone.width - cut.width) / 2.0;
        cut.cutY = (phone.height - cut.height) / 2.0;
    }
    Shoot shoot(cameras);
    const VxMatching::ImagePairsList& pairs = shoot.match.getPairsList();
    ASSERT_GE(pairs.size(), 14u);
    for (const auto& shot : cases) {
        SCOPED_TRACE(shot.shooting);
        for (VxMatching::MatchingImgPair* pair : pairs) {
            pair->camera1 = pair->image1 % 2 == 0 ? shot.frames : shot.smaller;
            pair->camera2 = pair->image2 % 2 == 0 ? shot.frames : shot.smaller;
            pair->wholeFrame1 = shot.foundWhole && pair->image1 % 2 == 1;
            pair->wholeFrame2 = shot.foundWhole && pair->image2 % 2 == 1;
        }
        EXPECT_EQ(imagesWithSamePixels(pairs, std::hypot(phone.width, phone.height)), shot.same);
        EXPECT_EQ(cutOutsOfLargestFrames(pairs), shot.same);
    }
}

TEST(FocalRatios, ReadsFramesOfOneSizeAlikeAsMostOfThemRead)
{
    // A phone's frames beside a camera's smaller ones that name nothing, each camera frame joined to one phone frame
    // by a grid of points that spreads in it by the share given. Between the camera's frames and the phone's lie
    // pixels within a tenth of one scale, and the spreads read one frame as a cut-out, nearer 1 than the ratio of the
    // diagonals (0.9), and the others as coarser: that frame shared the phone's lens. Frames of one size are read
    // alike, as most of them read; images of unlike sizes keep their own readings.
    const tpoint phone{1024, 768};
    const struct {
        const char* shooting;
        std::array<tpoint, 3> sizes;
        std::array<double, 3> spreads;
        std::vector<int> same;
    } cases[] = {
        {"a camera's frames, most read as coarser", {{{960, 640}, {960, 640}, {960, 640}}}, {0.97, 0.93, 0.93}, {}},
        {"a camera's frames, most read as cut-outs",
         {{{960, 640}, {960, 640}, {960, 640}}},
         {0.97, 0.97, 0.93},
         {1, 3, 5}},
        {"images of unlike sizes", {{{960, 640}, {900, 600}, {700, 500}}}, {0.97, 0.86, 0.7}, {1}},
    };
    for (const auto& shot : cases) {
        SCOPED_TRACE(shot.shooting);
        std::vector<VxMatching::MatchingImgPair> joined;
        for (int k = 0; k < 3; ++k) {
            const tpoint other = shot.sizes[size_t(k)];
            VxMatching::MatchingImgPair& pair = joined.emplace_back(2 * k, 2 * k + 1, phone, other, 0, 0);
            const double share = shot.spreads[size_t(k)];
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 4; ++column) {
                    const double x = 100 + 60 * column, y = 200 + 50 * row;
                    pair.inliers.push_back({.x1 = x, .y1 = y, .x2 = 300 + share * x, .y2 = 100 + share * y});
                }
        }
        VxMatching::ImagePairsList pairs;
        for (VxMatching::MatchingImgPair& pair : joined)
            pairs.push_back(&pair);
        EXPECT_EQ(imagesWithSamePixels(pairs, std::hypot(phone.x, phone.y)), shot.same);
    }
}

TEST(FocalRatios, TellsNoOtherSettingForCutOutsOfFramesThroughABarrel)
{
    // A barrelled ring of portrait frames at one length, two of them cut down to a part, whose files name no length.
    // Measured about the middle of a cut-out, the bend fitted to the frames put a crop of half a frame at its top edge
    // and one of two fifths at a corner a tenth and more from the frames, as a zoom's next setting lies.
    struct Cut {
        int shot;
        double side; ///< of the frame
        double x, y; ///< where the cut-out lies in it, from 0 (left, top) to 1 (right, bottom)
    };
    const Camera lens{.width = 600, .height = 900, .hfov = 53, .distortion = 0.1};
    const std::vector<Cut> cuts[] = {
        {}, {{4, 0.5, 0.5, 0}, {9, 0.4, 0, 1}}, {{4, 0.5, 0.5, 0}}, {{6, 0.5, 0.5, 1}}, {{5, 0.6, 0.5, 0.5}}};
    for (const std::vector<Cut>& cutOuts : cuts) {
        std::vector<Camera> cameras = rings(lens, 14, {0});
        for (const Cut& cut : cutOuts) {
            Camera& changed = cameras[size_t(cut.shot)];
            changed.frameWidth = lens.width;
            changed.frameHeight = lens.height;
            changed.width = int(lens.width * cut.side);
            changed.height = int(lens.height * cut.side);
            changed.cutX = (lens.width - changed.width) * cut.x;
            changed.cutY = (lens.height - changed.height) * cut.y;
        }
        Shoot shoot(cameras);
        const VxMatching::ImagePairsList& pairs = shoot.match.getPairsList();
        ASSERT_GE(pairs.size(), 12u);
        const std::vector<double> lengths =
            lengthsToTellSettingsApart(pairs, relativeFocalLengths(pairs, shoot.images.size()));
        const auto [shortest, longest] = std::ranges::minmax(lengths);
        EXPECT_LT(longest / shortest, 1.1)
            << cutOuts.size() << " cut-outs, the first of shot " << (cutOuts.empty() ? -1 : cutOuts.front().shot);
    }
}

/// Joins `image` and `other` among `neighbours`, each as it sees the pair: `logRatio` of the length of `other` to that
/// of `image`, `weight` as many points as were matched, `side` where the overlap lies from the middle of `image`, and
/// `lever` as Neighbour::bendLever from `image`.
void join(std::vector<std::vector<Neighbour>>& neighbours, int image, int other, double logRatio, double weight,
          std::complex<double> side, double lever)
{
    neighbours[size_t(image)].push_back({other, logRatio, weight, weight, side, lever});
    neighbours[size_t(other)].push_back({image, -logRatio, weight, weight, -side, -lever});
}

TEST(FocalRatios, TellsRowsShotAtTwoSettingsOfAZoomFromRowsOfOneSettingThroughABarrel)
{
    // Two rings of six frames, each frame beside the next in its ring and joined to the two above or below it. Where
    // rows meet, the ratio of a pair is the step between the rows' lengths and what the barrel does to an overlap
    // that lies further out in one frame than in the other (its lever, in squared half diagonals).
    struct Case {
        const char* what;
        double step;                ///< of the logarithm, from the first ring to the second
        double bend;                ///< of the logarithm, per unit of lever
        std::vector<double> levers; ///< of the pairs between rows, from the first ring, in turn
        double scatter;             ///< of the ratios within rows, back and forth
        bool clear;
    };
    const Case cases[] = {
        // Where the matching found its points, sometimes further out in one frame, sometimes in the other.
        {"a second setting a twentieth longer", 0.05, 0.1, {-0.15, 0.1, -0.05, 0.12, -0.2, 0.08}, 0.005, true},
        // The overlaps lie further out in the second ring's frames, which look shorter by as much.
        {"one setting, the overlaps at the corners of one ring",
         0,
         0.28,
         {0.3, 0.35, 0.4, 0.32, 0.38, 0.3},
         0.005,
         false},
        {"a second setting whose pairs lie one way only",
         0.05,
         0.1,
         {-0.1, -0.12, -0.05, -0.15, -0.2, -0.08},
         0.005,
         false},
        {"one setting", 0, 0.1, {-0.15, 0.1, -0.05, 0.12, -0.2, 0.08}, 0.005, false},
        // Lengths that scatter within rows as far as they step between them tell no setting of a row.
        {"a second setting among frames that scatter", 0.05, 0.1, {-0.15, 0.1, -0.05, 0.12, -0.2, 0.08}, 0.03, false},
    };
    constexpr int perRing = 6;
    for (const Case& c : cases) {
        std::vector<std::vector<Neighbour>> neighbours(2 * perRing);
        std::vector<double> relative;
        for (int ring = 0; ring < 2; ++ring)
            for (int column = 0; column < perRing; ++column) {
                const int image = ring * perRing + column, next = ring * perRing + (column + 1) % perRing;
                join(neighbours, image, next, column % 2 == 0 ? c.scatter : -c.scatter, 60, {300, 0}, 0);
            }
        for (int column = 0; column < perRing; ++column)
            for (const int above : {column, (column + 1) % perRing}) {
                const double lever = c.levers[size_t(above == column ? column : (column + 3) % perRing)];
                join(neighbours, column, perRing + above, c.step + c.bend * lever, 30,
                     {above == column ? 0.0 : 150.0, -400}, lever);
            }
        for (int image = 0; image < 2 * perRing; ++image)
            relative.push_back(std::exp(image < perRing ? 0 : c.step + c.bend * 0.3));
        const focal_ratios_detail::StepBetweenRows between = focal_ratios_detail::stepBetweenRows(neighbours, relative);
        EXPECT_EQ(between.clear(), c.clear)
            << c.what << ": within rows " << between.missWithinRows << ", steps " << between.stepWhereFurtherOut[0]
            << " and " << between.stepWhereFurtherOut[1];
    }
}

TEST(FocalRatios, TellsTheStepBetweenRowsThroughTheBendThatThePairsWithinRowsShow)
{
    // Two rings of six frames as above, every pair between them further out in the second ring's frames. Along a ring
    // the overlaps lie a little further out in one frame or the other, as a camera held by hand lays them, and the
    // bend moves those pairs' ratios by as much.
    struct Case {
        const char* what;
        double step;        ///< of the logarithm, from the first ring to the second
        double bend;        ///< of the logarithm, per unit of lever
        double withinLever; ///< of the pairs within rings, back and forth
        bool clear;
    };
    const Case cases[] = {
        {"a second setting a twentieth longer", 0.05, 0.1, 0.05, true},
        {"a second setting a twentieth longer through a strong barrel", 0.05, 0.3, 0.05, true},
        {"one setting", 0, 0.1, 0.05, false},
        {"one setting through a strong barrel", 0, 0.3, 0.05, false},
        // The overlaps along the rings lie alike in both frames: nothing there tells the bend from the step.
        {"a second setting, the bend not shown along the rings", 0.05, 0.1, 0, false},
        {"settings a hundredth apart", 0.01, 0.1, 0.05, false},
    };
    const double levers[] = {-0.1, -0.12, -0.05, -0.15, -0.2, -0.08};
    constexpr int perRing = 6;
    for (const Case& c : cases) {
        std::vector<std::vector<Neighbour>> neighbours(2 * perRing);
        for (int ring = 0; ring < 2; ++ring)
            for (int column = 0; column < perRing; ++column) {
                const int image = ring * perRing + column, next = ring * perRing + (column + 1) % perRing;
                const double lever = column % 2 == 0 ? c.withinLever : -c.withinLever;
                // A little scatter beside the bend, as the points of each overlap lie.
                join(neighbours, image, next, c.bend * lever + (column % 3 == 0 ? 0.002 : -0.001), 60, {300, 0}, lever);
            }
        for (int column = 0; column < perRing; ++column)
            for (const int above : {column, (column + 1) % perRing}) {
                const double lever = -levers[size_t(above == column ? column : (column + 3) % perRing)];
                join(neighbours, column, perRing + above, c.step + c.bend * lever, 30,
                     {above == column ? 0.0 : 150.0, -400}, lever);
            }
        std::vector<double> relative;
        for (int image = 0; image < 2 * perRing; ++image)
            relative.push_back(std::exp(image < perRing ? 0 : c.step + c.bend * 0.1));
        const focal_ratios_detail::StepBetweenRows between = focal_ratios_detail::stepBetweenRows(neighbours, relative);
        EXPECT_FALSE(between.clear()) << c.what;
        EXPECT_EQ(between.clearThroughBend(), c.clear)
            << c.what << ": bend " << between.bendWithinRows << " (" << between.bendError << "), step "
            << between.stepThroughBend << " (" << between.errorThroughBend << ")";
        if (c.clear) {
            EXPECT_NEAR(between.stepThroughBend, c.step, 0.005) << c.what;
        }
    }
}

TEST(FocalRatios, TellsWhichFramesLieInEachSetOfRowsAndWhetherEachSetIsOneSetting)
{
    // Three rings of six frames, each frame beside the next in its ring and joined to the one above it, the pairs
    // between rings alternately further out in the shorter frame and in the longer. The frames of a set of rows share
    // one lens only where its rows lie at one length: two settings close together in one set would be laid through
    // one lens and come out doubled.
    struct Case {
        const char* what;
        std::array<double, 3> rings; ///< the logarithm of each ring's length
        std::array<int, 3> sets;     ///< of each ring, 0 the shorter
        bool ofOneSetting;
    };
    const Case cases[] = {
        {"the middle ring a twentieth longer", {0, 0.05, 0}, {0, 1, 0}, true},
        {"the top ring a twentieth longer", {0, 0.002, 0.05}, {0, 0, 1}, true},
        {"three settings a twentieth apart", {0, 0.05, 0.09}, {0, 1, 1}, false},
    };
    constexpr int perRing = 6, rings = 3;
    for (const Case& c : cases) {
        std::vector<std::vector<Neighbour>> neighbours(rings * perRing);
        std::vector<double> relative;
        for (int ring = 0; ring < rings; ++ring)
            for (int column = 0; column < perRing; ++column) {
                const int image = ring * perRing + column, next = ring * perRing + (column + 1) % perRing;
                join(neighbours, image, next, 0, 60, {300, 0}, 0);
                relative.push_back(std::exp(c.rings[size_t(ring)]));
                if (ring + 1 < rings)
                    join(neighbours, image, image + perRing, c.rings[size_t(ring) + 1] - c.rings[size_t(ring)], 30,
                         {0, -400}, column % 2 == 0 ? 0.1 : -0.1);
            }
        const focal_ratios_detail::StepBetweenRows between = focal_ratios_detail::stepBetweenRows(neighbours, relative);
        ASSERT_EQ(between.setOf.size(), neighbours.size()) << c.what;
        for (int image = 0; image < rings * perRing; ++image)
            EXPECT_EQ(between.setOf[size_t(image)], c.sets[size_t(image / perRing)]) << c.what << ", image " << image;
        EXPECT_EQ(between.setsOfOneSetting(), c.ofOneSetting) << c.what;
    }
}

} // namespace
} // namespace vlx::VxRegistration

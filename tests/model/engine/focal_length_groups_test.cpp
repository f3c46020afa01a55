#include "model/engine/focal_length_groups.h"
#include "registration/bundle/focal_ratios.h"
#include "registration/bundle/shoot.h"
#include "registration/photo_set.h"
#include "support/camera_tags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <numeric>
#include <random>

namespace vlx::test {
namespace {

/// The focal lengths that a file names; 0 where it names none.
struct Tags {
    unsigned realTenths; ///< of a millimetre
    unsigned equivalent; ///< millimetres
};

/// The groups that a shooting gives, in order.
struct Grouping {
    std::vector<std::vector<int>> images;
    std::vector<double> lengths;
};

/// What tells the focal lengths apart, and the groups that it gives.
template <typename Lengths>
struct Case {
    const char* shooting;
    Lengths lengths;
    Grouping grouping;
};

void expectGrouping(const std::vector<FocalLengthGroup>& groups, const Grouping& expected, const char* shooting,
                    double tolerance)
{
    ASSERT_EQ(groups.size(), expected.images.size()) << shooting;
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].images, expected.images[i]) << shooting;
        EXPECT_NEAR(groups[i].focalLength, expected.lengths[i], tolerance) << shooting;
    }
}

TEST(FocalLengthGroups, GroupsTheImagesByTheFocalLengthsOfTheirFiles)
{
    const Case<std::vector<Tags>> cases[] = {
        {"one focal length", {{280, 28}, {280, 28}, {280, 28}}, {{{0, 1, 2}}, {28}}},
        {"a zoom in turn", {{280, 28}, {450, 45}, {280, 28}, {450, 45}}, {{{0, 2}, {1, 3}}, {28, 45}}},
        {"details with a longer lens", {{180, 27}, {180, 27}, {400, 60}, {180, 27}}, {{{0, 1, 3}, {2}}, {27, 60}}},
        {"one setting, rounded", {{280, 0}, {281, 0}}, {{{0, 1}}, {28}}},
        {"without a 35 mm value", {{280, 0}, {450, 0}}, {{{0}, {1}}, {28, 45}}},
        {"the first names none", {{0, 0}, {450, 0}, {280, 0}}, {{{0, 1}, {2}}, {45, 28}}},
        {"one names none", {{280, 28}, {0, 0}, {450, 45}}, {{{0, 1}, {2}}, {28, 45}}},
        {"none names one", {{0, 0}, {0, 0}}, {{{0, 1}}, {0}}},
        // Only one camera is known with its equivalent: the lenses' own lengths compare alike.
        {"unlike kinds", {{280, 42}, {280, 0}}, {{{0, 1}}, {28}}},
        // A crop body rounds its 35 mm lengths to whole millimetres: 18.5 and 19.0 mm both read 28.
        {"a zoom on a crop body", {{185, 28}, {190, 28}, {240, 36}}, {{{0}, {1}, {2}}, {27.68, 28.42, 35.90}}},
        {"a prime on a crop body", {{179, 27}, {179, 27}}, {{{0, 1}}, {27}}},
        {"a zoom turned by two tenths", {{300, 30}, {302, 30}, {300, 30}}, {{{0, 2}, {1}}, {30, 30.2}}},
    };
    for (const auto& shot : cases) {
        PhotoSet images;
        for (const auto [real, equivalent] : shot.lengths)
            images.add().metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", real, equivalent));
        expectGrouping(focalLengthGroups(images), shot.grouping, shot.shooting, 0.05);
    }
    EXPECT_TRUE(focalLengthGroups(PhotoSet()).empty());
}

TEST(FocalLengthGroups, TakesEachBodysEquivalentsFromItsOwnLengthsAndCropFactor)
{
    const struct {
        const char* bodies;
        std::vector<double> real, equivalent;
        std::vector<int> cameraOf;
        std::vector<double> lengths;
    } cases[] = {
        {"two crop bodies", {18.5, 19.0, 50.0, 55.0}, {28, 28, 80, 88}, {0, 0, 1, 1}, {27.63, 28.37, 80.0, 88.0}},
        {"a full-frame body", {24.0, 24.4}, {24.0, 24.4}, {}, {24.0, 24.4}},
        {"settings a step of the zoom apart", {16.0, 18.7, 23.3}, {24, 28, 35}, {0, 0, 0}, {24, 28, 35}},
        {"from the camera database", {18.5, 19.0}, {27.75, 28.5}, {0, 0}, {27.75, 28.5}},
        {"a frame without a 35 mm length", {18.5, 19.0, 24.0}, {28, 28, 0}, {0, 0, 0}, {27.63, 28.37, 0}},
    };
    for (const auto& shot : cases) {
        const std::vector<double> lengths = equivalentsByCropFactor(shot.real, shot.equivalent, shot.cameraOf);
        ASSERT_EQ(lengths.size(), shot.lengths.size()) << shot.bodies;
        for (size_t i = 0; i < lengths.size(); ++i)
            EXPECT_NEAR(lengths[i], shot.lengths[i], 0.01) << shot.bodies << " " << i;
    }
}

TEST(FocalLengthGroups, GivesEachFrameALensOfItsOwnWhereTheFilesNameAZoomTurnedWhileShooting)
{
    const auto eachAlone = [](const std::vector<double>& named) {
        Grouping grouping;
        for (size_t i = 0; i < named.size(); ++i) {
            grouping.images.push_back({int(i)});
            grouping.lengths.push_back(named[i]);
        }
        return grouping;
    };
    const std::vector<double> wholeMillimetres{28, 28, 29, 29, 29, 30, 30, 31};
    const std::vector<double> tenths{28, 28.3, 28.6, 28.8, 29.1, 29.4};
    const std::vector<double> zoomingOut{43, 41, 40, 38, 37};
    const Case<std::vector<double>> cases[] = {
        // Frames that shared a tag, or tags within a hundredth, shared a lens and missed its length by up to 3 %.
        {"a zoom drifting, in whole millimetres", wholeMillimetres, eachAlone(wholeMillimetres)},
        {"a zoom drifting, in tenths", tenths, eachAlone(tenths)},
        {"a zoom drifting the other way", zoomingOut, eachAlone(zoomingOut)},
        // One that names none was laid down through the first frame's lens, however far the zoom had turned since.
        {"a zoom drifting, one frame naming none", {28, 0, 29, 30}, {{{0}, {1}, {2}, {3}}, {28, 0, 29, 30}}},
        {"a zoom drifting, the first naming none", {0, 28, 29, 30}, {{{0, 1}, {2}, {3}}, {28, 29, 30}}},
        {"one setting", {24, 24, 24}, {{{0, 1, 2}}, {24}}},
        {"one setting, rounded", {24, 24.2, 24, 24.2}, {{{0, 1, 2, 3}}, {24}}},
        {"a zoom nudged once", {24, 24, 25, 25}, {{{0, 1}, {2, 3}}, {24, 25}}},
        {"a zoom in turn", {28, 45, 28, 45}, {{{0, 2}, {1, 3}}, {28, 45}}},
        {"a zoom stepped", {24, 24, 28, 28, 35, 35}, {{{0, 1}, {2, 3}, {4, 5}}, {24, 28, 35}}},
        {"a zoom turned there and back", {28, 29, 30, 29, 28}, {{{0, 4}, {1, 3}, {2}}, {28, 29, 30}}},
    };
    for (const auto& shot : cases)
        expectGrouping(apartWhereDrifting(namedFocalLengthGroups(shot.lengths), shot.lengths), shot.grouping,
                       shot.shooting, 1e-9);
}

TEST(FocalLengthGroups, ReadsTheMomentsOfShootingFromTheFiles)
{
    struct Time {
        const char* date;
        const char* subSeconds; ///< null for none
    };
    struct Shooting {
        const char* shooting;
        std::vector<Time> times;
        std::vector<int> moments;
    };
    const Shooting cases[] = {
        // "5" is half a second, as "50" is; a camera without sub-seconds gives its second alone.
        {"sub-seconds",
         {{"2026:06:14 10:30:05", "78"},
          {"2026:06:14 10:30:05", "5"},
          {"2026:06:14 10:29:59", nullptr},
          {"2026:06:14 10:30:05", "50"},
          {"2026:06:15 08:00:00", nullptr}},
         {2, 1, 0, 1, 3}},
        {"several frames a second", {{"2026:06:14 10:30:05", nullptr}, {"2026:06:14 10:30:05", nullptr}}, {0, 0}},
        {"one without a time", {{"2026:06:14 10:30:05", nullptr}, {nullptr, nullptr}}, {}},
        {"a clock never set", {{"2026:06:14 10:30:05", nullptr}, {"0000:00:00 00:00:00", nullptr}}, {}},
    };
    const unsigned none[6]{};
    for (const Shooting& shot : cases) {
        PhotoSet images;
        for (const auto [date, subSeconds] : shot.times) {
            auto exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", 280, 28));
            if (date)
                exif->addExifTag(ExifTag::dateTimeOriginal, "DateTimeOriginal", date, none);
            if (subSeconds)
                exif->addExifTag(ExifTag::subSecTimeOriginal, "SubSecTimeOriginal", subSeconds, none);
            images.add().metadata.exif = std::move(exif);
        }
        EXPECT_EQ(momentsShot(images), shot.moments) << shot.shooting;
    }
}

TEST(FocalLengthGroups, GivesEachFrameALensOfItsOwnWhereTheTagsDriftInTheOrderShot)
{
    // Files renamed or merged from two cards: along their names the tags step back and forth.
    struct Shooting {
        const char* shooting;
        std::vector<double> shot; ///< the tags in the order shot
        std::vector<int> moments; ///< in the order shot; empty for none
        bool drifting;
    };
    const std::vector<int> eachItsOwn{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const std::vector<int> threeASecond{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    const std::vector<double> drift{28, 28, 28, 28, 29, 29, 29, 29, 29, 30, 30, 31};
    const Shooting cases[] = {
        {"a zoom drifting", drift, eachItsOwn, true},
        // Each whole millimetre first shows among frames of one second, in an order nothing tells.
        {"a zoom drifting, three frames a second",
         {28, 28, 28, 28, 29, 29, 29, 29, 30, 30, 30, 31},
         threeASecond,
         true},
        {"a zoom drifting, zooming out", {31, 31, 30, 30, 30, 30, 29, 29, 29, 28, 28, 28}, eachItsOwn, true},
        // Any lengths of one moment read one way.
        {"a zoom drifting, all at one time", drift, std::vector<int>(12, 0), false},
        {"lengths of two moments",
         {28, 28, 29, 29, 29, 29, 30, 30, 30, 30, 31, 31},
         {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},
         false},
        {"without times", drift, {}, false},
        {"one setting, rounded", {24, 24.3, 24, 24.3, 24.3, 24, 24, 24.3, 24, 24.3, 24, 24}, eachItsOwn, false},
        {"a zoom in turn", {28, 45, 28, 45, 28, 45, 28, 45, 28, 45, 28, 45}, eachItsOwn, false},
        {"a zoom stepped", {24, 24, 24, 24, 28, 28, 28, 28, 35, 35, 35, 35}, eachItsOwn, false},
        {"a zoom turned there and back", {28, 28, 29, 29, 30, 30, 30, 30, 29, 29, 28, 28}, eachItsOwn, false},
    };
    std::vector<size_t> nameOfShot(12);
    std::iota(nameOfShot.begin(), nameOfShot.end(), 0);
    std::shuffle(nameOfShot.begin(), nameOfShot.end(), std::mt19937(7));
    for (const Shooting& shot : cases) {
        std::vector<double> named(shot.shot.size());
        std::vector<int> moments(shot.moments.empty() ? 0 : shot.shot.size());
        for (size_t i = 0; i < shot.shot.size(); ++i) {
            named[nameOfShot[i]] = shot.shot[i];
            if (!shot.moments.empty())
                moments[nameOfShot[i]] = shot.moments[i];
        }
        ASSERT_FALSE(namedLengthsDrift(named)) << shot.shooting;
        const std::vector<FocalLengthGroup> groups = namedFocalLengthGroups(named);
        EXPECT_EQ(apartWhereDrifting(groups, named, moments).size(), shot.drifting ? named.size() : groups.size())
            << shot.shooting;
    }
}

TEST(FocalLengthGroups, GroupsTheImagesByTheFocalLengthsThatThePicturesShow)
{
    const Case<std::vector<double>> cases[] = {
        {"one focal length", {1, 1.02, 0.98, 1.01}, {{{0, 1, 2, 3}}, {1}}},
        {"a zoom in turn", {1, 1.6, 1.02, 1.56}, {{{0, 2}, {1, 3}}, {1, 1.564}}},
        {"the first at the longer setting", {1.3, 1, 1.02}, {{{0}, {1, 2}}, {1, 0.777}}},
        // Each step is too small to tell from what one setting shows, but not all of them together.
        {"a zoom turned slowly", {1, 1.08, 1.16, 1.25}, {{{0, 1}, {2, 3}}, {1, 1.159}}},
    };
    for (const auto& shot : cases)
        expectGrouping(focalLengthGroups(shot.lengths), shot.grouping, shot.shooting, 0.002);
}

/// Pairs of shots at the focal lengths `lengths`, each shot joined to the next `reach` ones, and the last to the
/// first where `ring` is set. Each pair's points lie in a square of its first image and `lengths` times as far
/// apart in the second, that ratio off by a share of `scatter` at random, as perspective and distortion move it.
/// Where `nearerOne` is set, the logarithm of the ratio keeps only 1 / (1 + nearerOne |log|) of itself, as the points
/// of an overlap lie further from the centre of the shorter lens, where it stretches them. Where `stretch` is set,
/// each point lies off that ratio by a share of it at random, as a turn stretches one side of a wide overlap more
/// than the other: the ratio of a pair then scatters by which points it keeps, as its points show.
struct Pairs {
    Pairs(const std::vector<double>& lengths, double scatter, bool ring, int reach, double nearerOne = 0,
          double stretch = 0)
    {
        std::mt19937 random(3);
        std::normal_distribution<double> off(0, scatter);
        std::uniform_real_distribution<double> across(100, 400);
        const auto count = int(lengths.size());
        for (int first = 0; first < count; ++first)
            for (int step = 1; step <= reach; ++step) {
                const int second = ring ? (first + step) % count : first + step;
                if (second >= count || (ring && second == first))
                    continue;
                const double log = std::log(lengths[size_t(second)] / lengths[size_t(first)]);
                const double factor = std::exp(log / (1 + nearerOne * std::abs(log)) + off(random));
                auto& pair = owned.emplace_back(first, second, tpoint{600, 800}, tpoint{600, 800}, 0, 0);
                for (int k = 0; k < 30; ++k) {
                    double x = across(random), y = across(random), x2 = factor * x + 60, y2 = factor * y + 40;
                    if (stretch > 0) {
                        // About the middle of the square, half in each image, so that the ratio keeps its mean.
                        const double middle = 250, half = 150, log = stretch * (x - middle) / half;
                        const double x0 = x, y0 = y;
                        x = middle + std::exp(-log / 2) * (x0 - middle);
                        y = middle + std::exp(-log / 2) * (y0 - middle);
                        x2 = factor * (middle + std::exp(log / 2) * (x0 - middle)) + 60;
                        y2 = factor * (middle + std::exp(log / 2) * (y0 - middle)) + 40;
                    }
                    pair.inliers.push_back({.x1 = x, .y1 = y, .x2 = x2, .y2 = y2});
                }
            }
        for (VxMatching::MatchingImgPair& pair : owned)
            list.push_back(&pair);
    }

    std::deque<VxMatching::MatchingImgPair> owned;
    VxMatching::ImagePairsList list;
};

/// Shots of a zoom turned evenly from `first` to `last` millimetres, and the groups of a lens for each.
struct DriftingZoom {
    DriftingZoom(int count, double first, double last)
    {
        for (int i = 0; i < count; ++i) {
            lengths.push_back(first * std::pow(last / first, i / double(count - 1)));
            eachAlone.images.push_back({i});
            eachAlone.lengths.push_back(lengths.back() / first);
        }
    }

    std::vector<double> lengths;
    Grouping eachAlone;
};

TEST(FocalLengthGroups, GroupsImagesByTheStepsOfAZoomThatTheirPointsShowAndOneSettingAsOne)
{
    struct Shooting {
        const char* shooting;
        std::vector<double> lengths;
        double scatter;
        bool ring;
        int reach;
        Grouping grouping;
        double nearerOne = 0;
        /// The lengths found come out nearer to 1 than the truth by as much as the pairs do, which the alignment
        /// mends; the groups are what tells.
        double tolerance = 0.01;
        double stretch = 0;
    };
    const std::vector<double> inTurn{28, 30, 28, 30, 28, 30, 28, 30, 28, 30, 28, 30};
    const std::vector<double> byAThirtieth{28, 29, 28, 29, 28, 29, 28, 29, 28, 29, 28, 29};
    const std::vector<int> even{0, 2, 4, 6, 8, 10}, odd{1, 3, 5, 7, 9, 11};
    std::vector<double> drifting, driftingRelative;
    std::vector<std::vector<int>> eachAlone;
    for (int i = 0; i < 16; ++i) {
        drifting.push_back(24 * std::pow(1.25, i / 15.0));
        driftingRelative.push_back(drifting.back() / 24);
        eachAlone.push_back({i});
    }
    const std::vector<double> stepped{24, 24, 24, 24, 28, 28, 28, 28, 32, 32, 32, 32, 36, 36, 36, 36};
    const DriftingZoom scattering(14, 28, 34);
    std::vector<double> besideAFifthLonger(13, 28);
    besideAFifthLonger[11] = 34;
    std::vector<int> allBut11(13);
    std::iota(allBut11.begin(), allBut11.end(), 0);
    allBut11.erase(allBut11.begin() + 11);
    const auto all = [](int count) {
        std::vector<int> images(static_cast<size_t>(count));
        std::iota(images.begin(), images.end(), 0);
        return images;
    };
    const Shooting cases[] = {
        {"one setting", std::vector<double>(12, 28), 0.005, true, 2, {{all(12)}, {1}}},
        // Perspective gives each frame a scale of its own, which lengths of their own fit, but by too little to be a
        // zoom's step.
        {"one setting, each frame a little unlike",
         {28.15, 27.85, 28.0, 28.17, 27.83, 28.08, 27.92, 28.15, 27.86, 28.0, 28.12, 27.85},
         0.0005,
         true,
         2,
         {{all(12)}, {1}}},
        // Lengths of their own fit a ring of neighbours alone all but exactly, whatever the error of the pairs.
        {"one setting, a noisy ring of neighbours alone",
         std::vector<double>(12, 28),
         0.015,
         true,
         1,
         {{all(12)}, {1}}},
        // The ratios scatter by which points each pair keeps, which lengths of their own follow round a ring that
        // closes one loop: groups of them came out a hundredth apart.
        {"one setting, a ring of neighbours alone whose points scatter the ratios",
         std::vector<double>(12, 28),
         0,
         true,
         1,
         {{all(12)}, {1}},
         0,
         0.01,
         0.2},
        {"a zoom in turn by a fifteenth whose points scatter the ratios",
         inTurn,
         0,
         true,
         2,
         {{even, odd}, {1, 30.0 / 28}},
         0,
         0.01,
         0.15},
        // The longer frame misses one length by more than a zoom moved a little; taken for such a zoom, the others
        // were told apart by a hundredth and two of them went to a lens of their own.
        {"one setting beside a frame a fifth longer, a noisy ring of neighbours alone",
         besideAFifthLonger,
         0.015,
         true,
         1,
         {{allBut11, {11}}, {1, 34.0 / 28}}},
        {"one setting, a noisy open row of neighbours alone",
         std::vector<double>(8, 28),
         0.02,
         false,
         1,
         {{all(8)}, {1}}},
        // Ratios that miss one length by more than a zoom's step, and the lengths found by nearly as much.
        {"one setting, a long open row of noisy pairs", std::vector<double>(24, 28), 0.02, false, 2, {{all(24)}, {1}}},
        {"a zoom in turn by a fifteenth", inTurn, 0.003, true, 2, {{even, odd}, {1, 30.0 / 28}}},
        {"a zoom in turn by a thirtieth", byAThirtieth, 0.003, true, 2, {{even, odd}, {1, 29.0 / 28}}},
        {"a zoom drifting along a row",
         {24, 26, 28, 30, 32},
         0.003,
         false,
         2,
         {{{0}, {1}, {2}, {3}, {4}}, {1, 26.0 / 24, 28.0 / 24, 30.0 / 24, 32.0 / 24}}},
        {"a zoom drifting along a row of neighbours alone",
         {24, 26, 28, 30, 32},
         0.003,
         false,
         1,
         {{{0}, {1}, {2}, {3}, {4}}, {1, 26.0 / 24, 28.0 / 24, 30.0 / 24, 32.0 / 24}}},
        // The pair that closes the ring spans the whole drift and comes out nearest to 1: the lengths found miss the
        // pairs by several times their error, and groups that wide took in three or four frames each.
        {"a zoom drifting slowly around a ring", drifting, 0.003, true, 2, {eachAlone, driftingRelative}, 1.5, 0.2},
        // The lengths found scatter by half a step, about as far as they lie off their neighbours' mean for one
        // setting; along the order they step the same way nearly every time. Grouped, two or three frames shared a
        // lens.
        {"a zoom drifting around a ring of neighbours alone, scattering by half a step", scattering.lengths, 0.008,
         true, 1, scattering.eachAlone, 1.5, 0.2},
        {"a zoom stepped every fourth frame around a ring",
         stepped,
         0.003,
         true,
         2,
         {{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}}, {1, 28.0 / 24, 32.0 / 24, 36.0 / 24}},
         1.5,
         0.2},
    };
    for (const Shooting& shot : cases) {
        const Pairs pairs(shot.lengths, shot.scatter, shot.ring, shot.reach, shot.nearerOne, shot.stretch);
        expectGrouping(seenFocalLengthGroups(pairs.list, int(shot.lengths.size())), shot.grouping, shot.shooting,
                       shot.tolerance);
    }
}

/// Pairs of shots at the focal lengths `lengths` through a lens that bends by `bend`, each shot joined to the next two.
/// Each pair's overlap lies about a place of its own in each frame, as a hand-held row leaves it, and through the
/// bend its points lie closer together the further out that place is: by the bend times the square of its radius, in
/// half diagonals.
struct BentPairs {
    BentPairs(const std::vector<double>& lengths, double bend)
    {
        constexpr double halfWidth = 300, halfHeight = 400, halfDiagonal = 500;
        std::mt19937 random(11);
        std::uniform_real_distribution<double> across(-200, 200), within(-60, 60);
        const auto count = int(lengths.size());
        for (int first = 0; first < count; ++first)
            for (int second = first + 1; second <= first + 2 && second < count; ++second) {
                const double x1 = across(random), y1 = across(random), x2 = across(random), y2 = across(random);
                const double lever = (x2 * x2 + y2 * y2 - x1 * x1 - y1 * y1) / (halfDiagonal * halfDiagonal);
                const double factor = lengths[size_t(second)] / lengths[size_t(first)] * std::exp(-bend * lever);
                auto& pair = owned.emplace_back(first, second, tpoint{600, 800}, tpoint{600, 800}, 0, 0);
                for (int k = 0; k < 30; ++k) {
                    const double u = within(random), v = within(random);
                    pair.inliers.push_back({.x1 = halfWidth + x1 + u,
                                            .y1 = halfHeight + y1 + v,
                                            .x2 = halfWidth + x2 + factor * u,
                                            .y2 = halfHeight + y2 + factor * v});
                }
            }
        for (VxMatching::MatchingImgPair& pair : owned)
            list.push_back(&pair);
    }

    std::deque<VxMatching::MatchingImgPair> owned;
    VxMatching::ImagePairsList list;
};

TEST(FocalLengthGroups, KeepsOneLensForEachSettingOfAZoomThroughABarrel)
{
    const std::vector<int> even{0, 2, 4, 6, 8, 10}, odd{1, 3, 5, 7, 9, 11};
    std::vector<int> all(12);
    std::iota(all.begin(), all.end(), 0);
    const struct {
        const char* shooting;
        std::vector<double> lengths;
        double bend;
        std::vector<std::vector<int>> images;
    } cases[] = {
        {"a zoom in turn through a barrel", {24, 35, 24, 35, 24, 35, 24, 35, 24, 35, 24, 35}, 0.15, {even, odd}},
        {"a zoom in turn by a twelfth through a barrel",
         {24, 26, 24, 26, 24, 26, 24, 26, 24, 26, 24, 26},
         0.15,
         {even, odd}},
        {"one setting through a barrel", std::vector<double>(12, 24), 0.15, {all}},
        {"a zoom in turn through a lens that bends the other way",
         {28, 45, 28, 45, 28, 45, 28, 45, 28, 45, 28, 45},
         -0.1,
         {even, odd}},
    };
    for (const auto& shot : cases) {
        const BentPairs pairs(shot.lengths, shot.bend);
        const std::vector<FocalLengthGroup> groups = seenFocalLengthGroups(pairs.list, int(shot.lengths.size()));
        ASSERT_EQ(groups.size(), shot.images.size()) << shot.shooting;
        for (size_t i = 0; i < groups.size(); ++i)
            EXPECT_EQ(groups[i].images, shot.images[i]) << shot.shooting;
    }
}

TEST(FocalLengthGroups, FilesACutOutUnderTheLensOfItsFramesThroughABarrel)
{
    // Barrelled frames at one length, whose files name none, one of them cut down to a part of its frame. Counted
    // with the frames, the cut-out's pairs missed one length by several hundredths, as its points lie where the lens
    // bends them otherwise than across the whole: the frames were split between lenses, each frame at a length of its
    // own or in two groups, and the cut-out was filed under a length of its own, 7 to 9 % off theirs, and reported so.
    struct Shooting {
        const char* what;
        VxRegistration::Camera lens;
        std::initializer_list<double> rows;
        int perRow;
        int shot;
        double side; ///< of the frame
        double x, y; ///< where the cut-out lies in it, from 0 (left, top) to 1 (right, bottom)
    };
    const Shooting shootings[] = {
        {"a third of a landscape frame, centred",
         {.width = 900, .height = 600, .hfov = 65, .distortion = 0.1},
         {0},
         14,
         5,
         0.35,
         0.5,
         0.5},
        {"a third of a portrait frame, at a corner",
         {.width = 600, .height = 900, .hfov = 50, .distortion = 0.1},
         {0},
         16,
         9,
         0.33,
         1,
         0},
        {"half a frame, centred, in two rows",
         {.width = 900, .height = 600, .hfov = 65, .distortion = 0.12},
         {-20, 20},
         12,
         6,
         0.5,
         0.5,
         0.5},
    };
    for (const Shooting& shooting : shootings) {
        SCOPED_TRACE(shooting.what);
        std::vector<VxRegistration::Camera> cameras =
            VxRegistration::rings(shooting.lens, shooting.perRow, shooting.rows);
        VxRegistration::Camera& cut = cameras[size_t(shooting.shot)];
        cut.frameWidth = shooting.lens.width;
        cut.frameHeight = shooting.lens.height;
        cut.width = int(shooting.lens.width * shooting.side);
        cut.height = int(shooting.lens.height * shooting.side);
        cut.cutX = (shooting.lens.width - cut.width) * shooting.x;
        cut.cutY = (shooting.lens.height - cut.height) * shooting.y;
        // As many points as photographs give a pair, so that what one setting scatters by shows.
        VxRegistration::Shoot shoot(cameras, /*focalError=*/1.3, /*pointsPerPair=*/100);
        const std::vector<FocalLengthGroup> groups =
            seenFocalLengthGroups(shoot.match.getPairsList(), shoot.images.size());
        ASSERT_FALSE(groups.empty());
        EXPECT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups.front().images.size(), cameras.size());
    }
}

TEST(FocalLengthGroups, KeepsALengthForEachFrameWhereTheAlignmentFromScratchFoundAZoomDrifting)
{
    // The points of a refinement are fewer, and the ratios of its pairs scatter as far as a step of the zoom.
    const DriftingZoom zoom(14, 28, 34);
    const Pairs pairs(zoom.lengths, 0.014, /*ring=*/true, /*reach=*/1, /*nearerOne=*/1.5);
    bool drift = false;
    EXPECT_LT(seenFocalLengthGroups(pairs.list, 14, drift).size(), 14U);
    EXPECT_FALSE(drift);

    drift = true;
    expectGrouping(seenFocalLengthGroups(pairs.list, 14, drift), zoom.eachAlone, "drifting before", 0.2);
    EXPECT_TRUE(drift);
}

TEST(FocalLengthGroups, KeepsOneLensInARefinementWhereTheAlignmentFromScratchFoundOne)
{
    // A refinement's fewer points scatter more: round a ring of one setting the lengths found wander more than a
    // tenth from one end to the other, and the frame at the far end was taken for another setting. A zoom whose
    // settings these pairs still show stays apart.
    const std::vector<double> inTurn{28, 30, 28, 30, 28, 30, 28, 30, 28, 30, 28, 30};
    const struct {
        const char* shooting;
        std::vector<double> lengths;
        double scatter;
        int reach;
        size_t groups;
    } cases[] = {
        {"one setting, a noisy ring of neighbours alone", std::vector<double>(13, 28), 0.03, 1, 1},
        {"a zoom in turn by a fifteenth", inTurn, 0.003, 2, 2},
    };
    for (const auto& shot : cases) {
        const Pairs pairs(shot.lengths, shot.scatter, /*ring=*/true, shot.reach);
        const auto count = int(shot.lengths.size());
        bool drift = false;
        EXPECT_EQ(seenFocalLengthGroups(pairs.list, count, drift, {}, /*settingsSeenBefore=*/false,
                                        /*oneSettingSeenBefore=*/true)
                      .size(),
                  shot.groups)
            << shot.shooting;
        EXPECT_FALSE(drift) << shot.shooting;
    }
    const Pairs ring(cases[0].lengths, cases[0].scatter, /*ring=*/true, cases[0].reach);
    const std::vector<double> wandering = VxRegistration::relativeFocalLengths(ring.list, 13);
    EXPECT_GT(std::ranges::max(wandering) / std::ranges::min(wandering), 1.1);
}

TEST(FocalLengthGroups, TellsSettingsApartAgainWithoutTheLinksThatTheAlignmentSetAside)
{
    // A link matched to a like part of the scene, two frames apart round a ring of one lens, pulls the lengths from
    // scratch apart by more than a tenth, and they split the ring in two. Once the alignment has set that link aside,
    // the other pairs show one setting; a frame of a longer setting still stands apart.
    const auto withLinkToALikePart = [](const std::vector<double>& lengths) {
        auto pairs = std::make_unique<Pairs>(lengths, 0.005, /*ring=*/true, /*reach=*/2);
        const auto misled = std::ranges::find_if(
            pairs->owned, [](const VxMatching::MatchingImgPair& pair) { return pair.joins(9, 11); });
        for (auto& point : misled->inliers) {
            point.x2 = 60 + (point.x2 - 60) * std::exp(-0.4);
            point.y2 = 40 + (point.y2 - 40) * std::exp(-0.4);
        }
        misled->inliers.resize(12);
        return pairs;
    };
    const auto without = [](const VxMatching::ImagePairsList& all, int first, int second) {
        VxMatching::ImagePairsList kept;
        std::ranges::copy_if(all, std::back_inserter(kept.pairs),
                             [&](const VxMatching::MatchingImgPair* pair) { return !pair->joins(first, second); });
        return kept;
    };
    std::vector<double> longer(13, 28);
    longer[8] = 34;
    const struct {
        const char* shooting;
        std::vector<double> lengths;
        bool shown;
    } cases[] = {
        {"one setting", std::vector<double>(13, 28), false},
        {"one frame at a longer setting", longer, true},
    };
    for (const auto& shot : cases) {
        const auto pairs = withLinkToALikePart(shot.lengths);
        EXPECT_GT(seenFocalLengthGroups(pairs->list, 13).size(), 1u) << shot.shooting;
        EXPECT_EQ(settingsShownByLinksThatRemain(pairs->list, without(pairs->list, 9, 11), 13), shot.shown)
            << shot.shooting;
        // Where every link remains, nothing tells against the settings from scratch.
        EXPECT_TRUE(settingsShownByLinksThatRemain(pairs->list, pairs->list, 13)) << shot.shooting;
    }
}

TEST(FocalLengthGroups, KeepsTheSettingsFromScratchWhereTheLinksSetAsideOpenedTheRing)
{
    // Round a ring of neighbours one frame is a thirteenth longer. The loop tells that from the error of the points;
    // with the link on a near object beside it set aside the ring is a chain, along which so small a step shows no
    // setting, and that is no sign of one.
    std::vector<double> lengths(12, 28);
    lengths[9] = 30.5;
    const Pairs pairs(lengths, 0.003, /*ring=*/true, /*reach=*/1);
    VxMatching::ImagePairsList remaining;
    std::ranges::copy_if(pairs.list, std::back_inserter(remaining.pairs),
                         [](const VxMatching::MatchingImgPair* pair) { return !pair->joins(9, 10); });
    ASSERT_GT(seenFocalLengthGroups(pairs.list, 12).size(), 1u);
    ASSERT_EQ(seenFocalLengthGroups(remaining, 12).size(), 1u);
    EXPECT_TRUE(settingsShownByLinksThatRemain(pairs.list, remaining, 12));
}

TEST(FocalLengthGroups, KeepsALengthForEachFrameOfADriftingZoomWhoseFilesAreNamedOutOfTheOrderShot)
{
    // The odd shots are named first: along the names the lengths step up and once far down, and only the neighbours
    // tell the drift. A refinement grouped the frames again, two or three to a lens.
    constexpr int count = 16;
    const DriftingZoom zoom(count, 24, 30);
    std::vector<int> nameOfShot(count);
    for (int shot = 0; shot < count; ++shot)
        nameOfShot[size_t(shot)] = shot % 2 == 1 ? shot / 2 : count / 2 + shot / 2;
    Grouping eachAlone;
    std::vector<double> named(count);
    for (int shot = 0; shot < count; ++shot)
        named[size_t(nameOfShot[size_t(shot)])] = zoom.lengths[size_t(shot)];
    for (int name = 0; name < count; ++name) {
        eachAlone.images.push_back({name});
        eachAlone.lengths.push_back(named[size_t(name)] / named[0]);
    }
    const auto nameOutOfOrder = [&](Pairs& pairs) {
        for (VxMatching::MatchingImgPair& pair : pairs.owned) {
            pair.image1 = nameOfShot[size_t(pair.image1)];
            pair.image2 = nameOfShot[size_t(pair.image2)];
        }
    };

    Pairs fromScratch(zoom.lengths, 0.003, /*ring=*/true, /*reach=*/2, /*nearerOne=*/1.5);
    nameOutOfOrder(fromScratch);
    bool drift = false;
    expectGrouping(seenFocalLengthGroups(fromScratch.list, count, drift), eachAlone, "from scratch", 0.2);
    EXPECT_TRUE(drift);

    Pairs refined(zoom.lengths, 0.014, /*ring=*/true, /*reach=*/1, /*nearerOne=*/1.5);
    nameOutOfOrder(refined);
    expectGrouping(seenFocalLengthGroups(refined.list, count, drift), eachAlone, "refined", 0.2);
    EXPECT_TRUE(drift);
}

/// Rows of shots round the horizon, one after another, each row turned the same way, at the focal lengths `lengths`
/// in the order shot, with the file of each shot named as `nameOfShot` gives. The frames beside each other overlap on
/// the right of one and the left of the next and share most points; those above each other overlap at the top and the
/// bottom and share fewer. Each pair's ratio keeps only 1 / (1 + 1.5 |log|) of itself, as the points of unlike lenses
/// spread, and is off by a share of `scatter` at random.
struct RowsOfShots {
    RowsOfShots(const std::vector<double>& lengths, int rows, double scatter, const std::vector<int>& nameOfShot)
    {
        std::mt19937 random(5);
        std::normal_distribution<double> off(0, scatter);
        std::uniform_real_distribution<double> along(0, 180), across(100, 700);
        const int perRow = int(lengths.size()) / rows;
        const auto join = [&](int first, int second, bool above, int matched) {
            const double log = std::log(lengths[size_t(second)] / lengths[size_t(first)]);
            const double factor = std::exp(log / (1 + 1.5 * std::abs(log)) + off(random));
            auto& pair = owned.emplace_back(nameOfShot[size_t(first)], nameOfShot[size_t(second)], tpoint{600, 800},
                                            tpoint{600, 800}, 0, 0);
            pair.inlierCount = matched;
            for (int k = 0; k < 30; ++k) {
                const double a = along(random), b = across(random) - 400;
                // Right of the first frame and left of the second, or at the top of the first and the bottom of the
                // second, which lies above it.
                pair.inliers.push_back(
                    above ? VxMatching::_ControlPointPair{.x1 = 300 + b * 0.7,
                                                          .y1 = a,
                                                          .x2 = 300 + factor * b * 0.7,
                                                          .y2 = 800 - factor * (180 - a)}
                          : VxMatching::_ControlPointPair{
                                .x1 = 600 - a, .y1 = 400 + b, .x2 = factor * (180 - a), .y2 = 400 + factor * b});
            }
        };
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < perRow; ++column) {
                // Frames at unlike lengths share fewer points: the pair that closes a ring of a drifting zoom,
                // fewer than a frame and the one above it.
                const int shot = row * perRow + column;
                join(shot, row * perRow + (column + 1) % perRow, false, column + 1 < perRow ? 600 : 250);
                if (row + 1 < rows)
                    join(shot, shot + perRow, true, 300);
            }
        for (VxMatching::MatchingImgPair& pair : owned)
            list.push_back(&pair);
    }

    std::deque<VxMatching::MatchingImgPair> owned;
    VxMatching::ImagePairsList list;
};

TEST(FocalLengthGroups, FindsAZoomDriftingAlongTheFramesBesideEachOtherWhateverTheOrderOfTheirNames)
{
    // The lengths found scatter by half a step, as far as they lie off their neighbours' mean for one setting, so
    // that only the steps from frame to frame tell a drift; along names out of the order shot they step back and
    // forth, and the frames were grouped two or three to a lens.
    struct Shooting {
        const char* shooting;
        std::vector<double> lengths;
        int rows;
        double scatter;
        bool drifting;
        size_t groups;
    };
    const DriftingZoom ring(14, 30, 40), rows(28, 30, 40);
    const std::vector<double> stepped{24, 24, 24, 24, 28, 28, 28, 28, 32, 32, 32, 32, 36, 36, 36, 36};
    const Shooting cases[] = {
        {"a ring drifting", ring.lengths, 1, 0.008, true, 14},
        // Each row drifts by half as much, one after the other.
        {"two rows drifting", rows.lengths, 2, 0.004, true, 28},
        {"one setting", std::vector<double>(14, 30), 1, 0.008, false, 1},
        {"one setting in two rows", std::vector<double>(28, 30), 2, 0.008, false, 1},
        {"a zoom stepped every fourth frame", stepped, 1, 0.008, false, 4},
    };
    for (const Shooting& shot : cases) {
        const auto count = int(shot.lengths.size());
        std::vector<int> oddFirst, atRandom(static_cast<size_t>(count));
        for (int shotNumber = 0; shotNumber < count; ++shotNumber)
            oddFirst.push_back(shotNumber % 2 == 1 ? shotNumber / 2 : count / 2 + shotNumber / 2);
        std::iota(atRandom.begin(), atRandom.end(), 0);
        std::shuffle(atRandom.begin(), atRandom.end(), std::mt19937(11));
        for (const auto& [naming, nameOfShot] : {std::pair{"odd shots first", oddFirst}, {"at random", atRandom}}) {
            const RowsOfShots pairs(shot.lengths, shot.rows, shot.scatter, nameOfShot);
            bool drift = false;
            EXPECT_EQ(seenFocalLengthGroups(pairs.list, count, drift).size(), shot.groups)
                << shot.shooting << ", named " << naming;
            EXPECT_EQ(drift, shot.drifting) << shot.shooting << ", named " << naming;
        }
    }
}

TEST(FocalLengthGroups, FindsAZoomDriftingInTheOrderShotWhereTheTimesTellIt)
{
    // Three rows drifting, the files merged from two cards, the second card's first: along the names the lengths step
    // far down once, and the rows' chains of neighbours, each alone, do not all show the drift steadily enough.
    struct Shooting {
        const char* shooting;
        std::vector<double> lengths;
        bool drifting;
    };
    constexpr int count = 36;
    constexpr double scatter = 0.008;
    const DriftingZoom zoom(count, 24, 30);
    std::vector<double> stepped;
    for (int shot = 0; shot < count; ++shot)
        stepped.push_back(shot < 12 ? 24 : shot < 24 ? 28 : 32);
    const Shooting cases[] = {
        {"three rows drifting", zoom.lengths, true},
        {"one setting in three rows", std::vector<double>(count, 30), false},
        {"a zoom stepped every row", stepped, false},
    };
    std::vector<int> nameOfShot, moments(count);
    for (int shot = 0; shot < count; ++shot) {
        nameOfShot.push_back((shot + count / 2) % count);
        moments[size_t(nameOfShot.back())] = shot;
    }
    for (const Shooting& shot : cases) {
        const RowsOfShots pairs(shot.lengths, 3, scatter, nameOfShot);
        bool drift = false;
        const size_t groups = seenFocalLengthGroups(pairs.list, count, drift, moments).size();
        EXPECT_EQ(drift, shot.drifting) << shot.shooting;
        EXPECT_EQ(groups == size_t(count), shot.drifting) << shot.shooting;
    }
}

TEST(FocalLengthGroups, FilesTheSettingsOfAZoomUnderOneTagAsThePicturesShowThem)
{
    // Two rows of twelve, every file naming 24 mm. Each frame's neighbours at its own setting agree with the tag, so
    // that the points alone left a second row at 36 mm under the first row's length.
    struct Shooting {
        const char* shooting;
        std::function<double(int row, int column)> length;
        std::function<double(int row, int column)> tag;
        bool refiles = true; ///< the frames at another setting than the first are refiled
    };
    const auto first = [](int, int) { return 24.0; };
    const Shooting cases[] = {
        {"a row at each setting", [](int row, int) { return row == 0 ? 24.0 : 36.0; }, first},
        {"settings by turns", [](int row, int column) { return (row + column) % 2 == 0 ? 24.0 : 36.0; }, first},
        {"blocks of four columns", [](int, int column) { return column / 4 % 2 == 0 ? 24.0 : 38.0; }, first},
        {"one setting", first, first},
        // The tag goes with the setting of the most frames, not with a detail shot first.
        {"a detail shot first", [](int row, int column) { return row == 0 && column == 0 ? 36.0 : 24.0; }, first},
        {"a shorter row shot first", [](int row, int column) { return row == 0 && column < 10 ? 16.0 : 24.0; }, first},
        // A near object in a block of frames moves their spreads by a few hundredths, as a tenth of a zoom would.
        {"a block a twelfth longer", [](int, int column) { return column / 4 == 1 ? 26.0 : 24.0; }, first, false},
        {"tags that follow the zoom", [](int row, int) { return row == 0 ? 24.0 : 36.0; },
         [](int row, int) { return row == 0 ? 24.0 : 36.0; }},
        {"a file naming none", [](int row, int) { return row == 0 ? 24.0 : 36.0; },
         [](int row, int column) { return row == 1 && column == 5 ? 0.0 : 24.0; }},
    };
    std::vector<int> nameOfShot(24);
    std::iota(nameOfShot.begin(), nameOfShot.end(), 0);
    for (const Shooting& shot : cases) {
        std::vector<double> lengths, named;
        for (int image = 0; image < 24; ++image) {
            lengths.push_back(shot.length(image / 12, image % 12));
            named.push_back(shot.tag(image / 12, image % 12));
        }
        const RowsOfShots pairs(lengths, 2, 0.004, nameOfShot);
        const std::vector<VxRegistration::Refiling> refiled =
            refiledBesideOneTag(pairs.list, named, seenFocalLengthGroups(pairs.list, 24));
        // Here the tag is right for the setting of the most frames, or for the first where two hold as many.
        const auto frames = [&](double length) { return std::ranges::count(lengths, length); };
        double tagged = lengths.front();
        for (const double length : lengths)
            if (frames(length) > frames(tagged))
                tagged = length;
        std::vector<int> expected;
        for (int image = 0; image < 24; ++image)
            if (shot.refiles && named == std::vector<double>(24, 24.0) && lengths[size_t(image)] != tagged)
                expected.push_back(image);
        std::vector<int> images;
        for (const VxRegistration::Refiling& refiling : refiled) {
            images.push_back(refiling.image);
            EXPECT_DOUBLE_EQ(refiling.named, 24) << shot.shooting;
            // The pictures show the ratio nearer to 1 than the truth; the fit takes it from there.
            const double shown = std::log(refiling.seen / 24), truth = std::log(lengths[size_t(refiling.image)] / 24);
            EXPECT_GT(shown / truth, 0.4) << shot.shooting << ", image " << refiling.image;
            EXPECT_LE(std::abs(shown), std::abs(truth) + 0.01) << shot.shooting;
            EXPECT_FALSE(refiling.ofOthers) << shot.shooting;
        }
        EXPECT_EQ(images, expected) << shot.shooting;
    }
}

TEST(FocalLengthGroups, TellsSettingsCloseTogetherUnderOneTagWhereTwoRowsMeet)
{
    // Two rows of twelve portrait frames through a barrel, every file naming the length of the first row. Where rows
    // meet, the overlap lies near the edge of both frames, and the pixels showed a second row 15 % longer at 7 to 9 %,
    // as one setting: the panorama came out several degrees off under one lens.
    struct Shooting {
        const char* shooting;
        double secondRow; ///< its length to the first's
        bool refiles;     ///< the second row is refiled
    };
    const Shooting cases[] = {
        {"rows 15 % apart", 1.15, true},
        {"rows 30 % apart", 1.3, true},
        {"one setting", 1, false},
    };
    for (const Shooting& shot : cases) {
        std::vector<VxRegistration::Camera> cameras;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 12; ++column) {
                VxRegistration::Camera camera{.width = 480,
                                              .height = 640,
                                              .yaw = 30.0 * column + 15.0 * row,
                                              .pitch = row == 0 ? -18.0 : 22.0,
                                              .hfov = 48,
                                              .distortion = 0.02};
                if (row == 1)
                    camera.hfov = 2 * std::atan(std::tan(camera.hfov / 2 * std::numbers::pi / 180) / shot.secondRow) *
                                  180 / std::numbers::pi;
                cameras.push_back(camera);
            }
        const VxRegistration::Shoot shoot(cameras);
        const std::vector<VxRegistration::Refiling> refiled =
            refiledBesideOneTag(shoot.match.getPairsList(), std::vector<double>(cameras.size(), 28),
                                seenFocalLengthGroups(shoot.match.getPairsList(), int(cameras.size())));
        std::vector<int> images, expected;
        for (const VxRegistration::Refiling& refiling : refiled)
            images.push_back(refiling.image);
        for (int image = 12; shot.refiles && image < 24; ++image)
            expected.push_back(image);
        EXPECT_EQ(images, expected) << shot.shooting;
    }
}

TEST(FocalLengthGroups, TellsRowsOfAZoomATwentiethApartUnderOneTagWhereTheLongerSetsEveryOverlapFurtherOut)
{
    // Two rows of ten landscape frames held by hand through a barrel, level and 30 degrees up, every file naming the
    // length of the first row. The rows lie evenly about where they meet, so that the longer lens sets every overlap
    // between them further out, and a bend alone shows a step there too: such rows were laid through one lens and
    // came out doubled. Along each row the overlaps lie a little further out in one frame or the other, which tells
    // the bend apart from the step.
    struct Shooting {
        const char* shooting;
        double secondRow; ///< its length to the first's
        double bend;
        bool refiles; ///< the second row is refiled
    };
    const Shooting cases[] = {
        {"rows 5 % apart", 1.05, 0.03, true},
        {"rows 5 % apart through a stronger barrel", 1.05, 0.06, true},
        {"one setting", 1, 0.03, false},
        {"one setting through a stronger barrel", 1, 0.06, false},
    };
    constexpr int perRow = 10;
    constexpr double tagged = 24;
    for (const Shooting& shot : cases) {
        std::mt19937 shake(11);
        std::normal_distribution degrees(0.0, 1.0);
        std::vector<VxRegistration::Camera> cameras;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < perRow; ++column) {
                VxRegistration::Camera camera{.width = 640,
                                              .height = 480,
                                              .yaw = 36.0 * column + 18.0 * row + degrees(shake),
                                              .pitch = 30.0 * row + degrees(shake),
                                              .roll = degrees(shake),
                                              .hfov = 2 * std::atan(18 / tagged) * 180 / std::numbers::pi,
                                              .distortion = shot.bend};
                if (row == 1)
                    camera.hfov = 2 * std::atan(std::tan(camera.hfov / 2 * std::numbers::pi / 180) / shot.secondRow) *
                                  180 / std::numbers::pi;
                cameras.push_back(camera);
            }
        VxRegistration::Shoot shoot(cameras);
        // As many points matched as the overlap holds, by which the frames beside each other in a row are told.
        for (VxMatching::MatchingImgPair* pair : shoot.match.getPairsList()) {
            const VxRegistration::Camera &first = cameras[size_t(pair->image1)],
                                         &second = cameras[size_t(pair->image2)];
            pair->inlierCount = 0;
            for (int y = 0; y < first.height; y += 40)
                for (int x = 0; x < first.width; x += 40)
                    pair->inlierCount += VxRegistration::pixelShowing(second, first.ray(x, y)) ? 1 : 0;
        }
        bool drifting = false, rowsTell = false;
        double widest = 1.1, bend = 0;
        const std::vector<FocalLengthGroup> seen = seenFocalLengthGroups(
            shoot.match.getPairsList(), int(cameras.size()), drifting, {}, false, false, &widest, &rowsTell, &bend);
        const std::vector<VxRegistration::Refiling> refiled = refiledBesideOneTag(
            shoot.match.getPairsList(), std::vector<double>(cameras.size(), tagged), seen, widest, bend);
        std::vector<int> images, expected;
        for (const VxRegistration::Refiling& refiling : refiled) {
            images.push_back(refiling.image);
            EXPECT_NEAR(refiling.seen / tagged, shot.secondRow, 0.015) << shot.shooting << ", image " << refiling.image;
        }
        for (int image = perRow; shot.refiles && image < 2 * perRow; ++image)
            expected.push_back(image);
        EXPECT_EQ(images, expected) << shot.shooting;
    }
}

TEST(FocalLengthGroups, FilesFramesUnderOneTagAtASettingOfTheirOwnOnlyWhereTheyAreOffTowardTheirNeighboursAlike)
{
    // A ring of ten, every file naming 28 mm, whose pictures showed some frames at a setting a seventh longer. Where
    // a board near the camera ends between two frames, only that pair spreads its points apart as a zoom would: the
    // frames on the board's side agree with each other and with their other neighbour. Taken for a setting, such a
    // frame was given a lens of its own, and the refinement went on to report frames of one length at three.
    struct Shooting {
        const char* shooting;
        std::vector<double> lengths;
        /// Pairs of an image and the next whose second image spreads the points by this much more.
        std::vector<std::pair<int, double>> nearBoards;
        std::vector<int> seenLonger; ///< the frames that the pictures showed at the longer setting
        std::vector<int> refiled;
    };
    const auto longer = [](const std::vector<int>& frames) {
        std::vector<double> lengths(10, 28);
        for (const int frame : frames)
            lengths[size_t(frame)] = 32;
        return lengths;
    };
    const Shooting cases[] = {
        {"a frame at a longer setting", longer({1}), {}, {1}, {1}},
        {"three frames at a longer setting", longer({1, 2, 3}), {}, {1, 2, 3}, {1, 2, 3}},
        {"a near board at one side of a frame", longer({}), {{1, 1 / 1.14}}, {1}, {}},
        // The frames beside the first that goes back then lie at another length than a neighbour that agrees.
        {"a near board at the end of three frames", longer({}), {{3, 1 / 1.14}}, {1, 2, 3}, {}},
    };
    for (const Shooting& shot : cases) {
        Pairs pairs(shot.lengths, 0.004, /*ring=*/true, /*reach=*/1);
        for (const auto& [first, spread] : shot.nearBoards)
            for (auto& point : pairs.owned[size_t(first)].inliers) {
                point.x2 *= spread;
                point.y2 *= spread;
            }
        FocalLengthGroup atTag{.focalLength = 1, .images = {}},
            seenLonger{.focalLength = 32.0 / 28, .images = shot.seenLonger};
        for (int image = 0; image < 10; ++image)
            if (!std::ranges::binary_search(shot.seenLonger, image))
                atTag.images.push_back(image);
        std::vector<int> images;
        for (const VxRegistration::Refiling& refiling :
             refiledBesideOneTag(pairs.list, std::vector<double>(10, 28), {atTag, seenLonger}))
            images.push_back(refiling.image);
        EXPECT_EQ(images, shot.refiled) << shot.shooting;
    }
}

TEST(FocalLengthGroups, TellsSettingsLessThanATenthApartUnderOneTagWhereThePicturesSeparateThem)
{
    // A ring of fourteen frames through a barrel, a zoom moved by turns between two settings 8 % apart, every file
    // naming the length of the first. The frames' own lengths fit their pairs closely, and each setting is as narrow
    // as that: under a bar of a tenth both went under one lens, and the panorama came out doubled.
    struct Shooting {
        const char* shooting;
        double second; ///< the length of every second frame to the first's
        bool refiles;  ///< those frames are refiled
    };
    const Shooting cases[] = {
        {"settings 8 % apart", 1.08, true},
        {"one setting", 1, false},
    };
    for (const Shooting& shot : cases) {
        std::vector<VxRegistration::Camera> cameras;
        for (int column = 0; column < 14; ++column) {
            VxRegistration::Camera camera{
                .width = 480, .height = 640, .yaw = 360.0 / 14 * column, .pitch = 0, .hfov = 48, .distortion = 0.02};
            if (column % 2 == 1)
                camera.hfov = 2 * std::atan(std::tan(camera.hfov / 2 * std::numbers::pi / 180) / shot.second) * 180 /
                              std::numbers::pi;
            cameras.push_back(camera);
        }
        const VxRegistration::Shoot shoot(cameras);
        bool drifting = false;
        double widest = 0;
        const std::vector<FocalLengthGroup> seen =
            seenFocalLengthGroups(shoot.match.getPairsList(), int(cameras.size()), drifting, {},
                                  /*settingsSeenBefore=*/false, /*oneSettingSeenBefore=*/false, &widest);
        const std::vector<VxRegistration::Refiling> refiled =
            refiledBesideOneTag(shoot.match.getPairsList(), std::vector<double>(cameras.size(), 28), seen, widest);
        std::vector<int> images, expected;
        for (const VxRegistration::Refiling& refiling : refiled) {
            images.push_back(refiling.image);
            EXPECT_NEAR(refiling.seen / 28, shot.second, 0.03) << shot.shooting;
        }
        for (int image = 1; shot.refiles && image < 14; image += 2)
            expected.push_back(image);
        EXPECT_FALSE(drifting) << shot.shooting;
        EXPECT_EQ(images, expected) << shot.shooting;
    }
}

} // namespace
TEST(FocalLengthGroups, FilesImagesThatNameNoLengthUnderTheSettingThatTheirPicturesShow)
{
    // Lengths as the files name them, 0 for none, and the settings that the pictures show, with their lengths relative
    // to the first image's.
    struct Shooting {
        const char* shooting;
        std::vector<double> named;
        Grouping seen;
        std::vector<VxRegistration::Refiling> refiled;
    };
    const Shooting shootings[] = {
        {"blocks, one setting tagged",
         {28, 28, 0, 0, 28, 28, 0, 0},
         {{{0, 1, 4, 5}, {2, 3, 6, 7}}, {1, 1.6}},
         {{2, 28, 44.8, false}, {3, 28, 44.8, false}, {6, 28, 44.8, false}, {7, 28, 44.8, false}}},
        {"the first frame untagged, at the setting that the tags do not name",
         {0, 0, 45, 45},
         {{{0, 1}, {2, 3}}, {1, 1.6}},
         {{0, 45, 28.125, false}, {1, 45, 28.125, false}}},
        {"an untagged frame at a setting that others name",
         {28, 45, 0, 28},
         {{{0, 3}, {1, 2}}, {1, 1.6}},
         {{2, 28, 45, true}}},
        {"one setting, one frame untagged", {28, 0, 28, 28}, {{{0, 1, 2, 3}}, {1}}, {}},
        {"every frame tagged", {28, 45, 28, 45}, {{{0, 2}, {1, 3}}, {1, 1.6}}, {}},
        {"no frame tagged", {0, 0, 0, 0}, {{{0, 2}, {1, 3}}, {1, 1.6}}, {}},
        {"settings that leave out a frame", {28, 0, 0, 28}, {{{0, 3}, {1}}, {1, 1.6}}, {}},
    };
    for (const Shooting& shot : shootings) {
        std::vector<FocalLengthGroup> seen;
        for (size_t i = 0; i < shot.seen.images.size(); ++i)
            seen.push_back({shot.seen.lengths[i], shot.seen.images[i]});
        std::vector<bool> named;
        for (const double length : shot.named)
            named.push_back(length > 0);
        const std::vector<VxRegistration::Refiling> refiled =
            refiledBySeenSettings(namedFocalLengthGroups(shot.named), named, seen);
        ASSERT_EQ(refiled.size(), shot.refiled.size()) << shot.shooting;
        for (size_t i = 0; i < refiled.size(); ++i) {
            EXPECT_EQ(refiled[i].image, shot.refiled[i].image) << shot.shooting;
            EXPECT_DOUBLE_EQ(refiled[i].named, shot.refiled[i].named) << shot.shooting;
            EXPECT_NEAR(refiled[i].seen, shot.refiled[i].seen, 1e-9) << shot.shooting;
            EXPECT_EQ(refiled[i].ofOthers, shot.refiled[i].ofOthers) << shot.shooting;
        }
    }
    // Where the points refiled every tagged frame, no image of the group that the untagged ones share names its length,
    // and nothing tells it wrong for them.
    const std::vector<FocalLengthGroup> afterPoints = {{45, {0, 2}}, {69.7, {1, 3}}};
    EXPECT_TRUE(refiledBySeenSettings(afterPoints, {false, true, false, true}, {{1, {0, 2}}, {1.55, {1, 3}}}).empty());
    // Where the points moved the tagged frames a little, the untagged ones of two settings were left in a group of
    // their own at the first length: each takes the length that it shows beside the first tagged frame.
    const std::vector<FocalLengthGroup> pulled = {{25, {0, 3}}, {24, {1, 2, 4, 5}}};
    const std::vector<VxRegistration::Refiling> refiled = refiledBySeenSettings(
        pulled, {true, false, false, true, false, false}, {{1, {0, 3}}, {1.4, {1, 4}}, {2, {2, 5}}});
    const std::vector<int> images = {1, 2, 4, 5};
    ASSERT_EQ(refiled.size(), images.size());
    for (size_t i = 0; i < refiled.size(); ++i) {
        EXPECT_EQ(refiled[i].image, images[i]);
        EXPECT_DOUBLE_EQ(refiled[i].named, 24);
        EXPECT_NEAR(refiled[i].seen, i % 2 == 0 ? 35 : 50, 1e-9) << refiled[i].image;
        EXPECT_FALSE(refiled[i].ofOthers);
    }
}

TEST(FocalLengthGroups, GivesFramesOfAnotherShapeThatNameNoLengthALensOfTheirOwn)
{
    // Lengths as the files name them, 0 for none, each frame's longer side over its shorter, the cut-outs, and the
    // groups that come of it. An untagged camera's 3:2 frames at 24 mm beside a phone's tagged 4:3 ones at 26 mm show
    // scales within a tenth, and were laid through the phone's lens.
    constexpr double wide = 1.5, phone = 4.0 / 3;
    struct Shooting {
        const char* shooting;
        std::vector<double> named;
        std::vector<double> shapes;
        std::vector<int> cutOuts;
        Grouping groups;
    };
    const Shooting shootings[] = {
        {"a camera's frames beside a phone's",
         {26, 0, 26, 0, 26, 0},
         {phone, wide, phone, wide, phone, wide},
         {},
         {{{0, 2, 4}, {1, 3, 5}}, {26, 26}}},
        {"the camera's frames first", {0, 0, 26, 26}, {wide, wide, phone, phone}, {}, {{{0, 1}, {2, 3}}, {26, 26}}},
        {"beside two lengths of the phone, the untagged frames with the first",
         {26, 0, 52, 0},
         {phone, wide, phone, wide},
         {},
         {{{0}, {1, 3}, {2}}, {26, 26, 52}}},
        {"untagged frames of the phone's shape",
         {26, 0, 26, 0},
         {phone, phone, phone, phone},
         {},
         {{{0, 1, 2, 3}}, {26}}},
        {"cut-outs of another shape", {26, 0, 26, 0}, {phone, wide, phone, wide}, {1, 3}, {{{0, 1, 2, 3}}, {26}}},
        {"tagged frames of both shapes", {26, 0, 26, 0}, {phone, wide, wide, phone}, {}, {{{0, 1, 2, 3}}, {26}}},
        {"no frame tagged", {0, 0, 0, 0}, {phone, wide, phone, wide}, {}, {{{0, 1, 2, 3}}, {0}}},
    };
    for (const Shooting& shot : shootings) {
        SCOPED_TRACE(shot.shooting);
        std::vector<bool> named;
        for (const double length : shot.named)
            named.push_back(length > 0);
        const std::vector<FocalLengthGroup> groups =
            apartByFrameShape(namedFocalLengthGroups(shot.named), named, shot.shapes, shot.cutOuts);
        ASSERT_EQ(groups.size(), shot.groups.images.size());
        for (size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].images, shot.groups.images[i]);
            EXPECT_DOUBLE_EQ(groups[i].focalLength, shot.groups.lengths[i]);
        }
    }
}

TEST(FocalLengthGroups, SplitsASettingSeenForTheFramesOfTwoCamerasThatTheFilesName)
{
    // A ring of a camera's frames 0, 2, 4 and a phone's 1, 3, 5 whose pixels lie a few percent apart in scale: the
    // pictures show one setting for all, as `seen` says. Two bodies never share a lens.
    const FocalLengthGroup seen{.focalLength = 1, .images = {0, 1, 2, 3, 4, 5}, .toldLength = 1.02};
    const struct {
        const char* shooting;
        std::vector<int> cameraOf;
        std::vector<std::vector<int>> groups;
    } cases[] = {
        {"two cameras named", {0, 1, 0, 1, 0, 1}, {{0, 2, 4}, {1, 3, 5}}},
        {"three cameras named", {0, 1, 2, 0, 1, 2}, {{0, 3}, {1, 4}, {2, 5}}},
        {"one camera named", {0, 0, 0, 0, 0, 0}, {{0, 1, 2, 3, 4, 5}}},
        {"no camera named", {}, {{0, 1, 2, 3, 4, 5}}},
        {"one file names none", {0, 1, 0, 1, 0, -1}, {{0, 1, 2, 3, 4, 5}}},
    };
    for (const auto& shot : cases) {
        SCOPED_TRACE(shot.shooting);
        const std::vector<FocalLengthGroup> groups = apartByCamera({seen}, shot.cameraOf);
        ASSERT_EQ(groups.size(), shot.groups.size());
        for (size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].images, shot.groups[i]);
            EXPECT_DOUBLE_EQ(groups[i].focalLength, seen.focalLength);
            EXPECT_DOUBLE_EQ(groups[i].toldLength, seen.toldLength);
        }
    }
    // Groups already apart stay apart and in the order of their first images.
    const std::vector<FocalLengthGroup> apart =
        apartByCamera({{.focalLength = 1, .images = {0, 2}}, {.focalLength = 1.3, .images = {1, 3}}}, {0, 1, 1, 0});
    ASSERT_EQ(apart.size(), 4u);
    EXPECT_EQ(apart[0].images, std::vector<int>{0});
    EXPECT_EQ(apart[1].images, std::vector<int>{1});
    EXPECT_EQ(apart[2].images, std::vector<int>{2});
    EXPECT_EQ(apart[3].images, std::vector<int>{3});
    EXPECT_DOUBLE_EQ(apart[1].focalLength, 1.3);
}

TEST(FocalLengthGroups, CountsAsALenssCutOutsOnlyItsOwnImagesCutFromALargerFrameOfIt)
{
    // A phone's 1200 x 1600 frames 0 and 1, a camera's 840 x 1260 frames 2 and 3, which imagesWithSamePixels() found
    // at the phone's pixels, and a crop 4 of 600 x 800. Every lens was given all of them as its cut-outs: the
    // camera's lens, whose frames no larger frame of its own holds, and the phone's, which holds none of them, were
    // both barred from having their centres fitted.
    const std::vector<std::pair<int, int>> sizes = {{1200, 1600}, {1200, 1600}, {840, 1260}, {840, 1260}, {600, 800}};
    const std::vector<int> samePixels = {2, 3, 4};
    const struct {
        const char* lens;
        std::vector<int> own;
        std::vector<int> cutOuts;
    } lenses[] = {
        {"the phone's frames alone", {0, 1}, {}},
        {"the camera's frames alone", {2, 3}, {}},
        {"the phone's frames and the crop", {0, 1, 4}, {4}},
        {"the phone's frames and the camera's", {0, 1, 2, 3}, {2, 3}},
        {"the camera's frames and the crop", {2, 3, 4}, {2, 3, 4}},
    };
    for (const auto& [lens, own, cutOuts] : lenses)
        EXPECT_EQ(cutOutsOfLens(own, samePixels, sizes), cutOuts) << lens;
}

TEST(FocalLengthGroups, OffersTheMostNumerousUntaggedCutOutsOfOneSizeToBeJudgedAsWholeFrames)
{
    // A phone's 1200 x 1600 frames 0 and 1, a camera's 840 x 1260 frames 2, 3 and 5 (5 stored on its side), and two
    // crops 4 and 6 of 600 x 800, all of them but the phone's frames taken for cut-outs of the phone's.
    const std::vector<std::pair<int, int>> sizes = {{1200, 1600}, {1200, 1600}, {840, 1260}, {840, 1260},
                                                    {600, 800},   {1260, 840},  {600, 800}};
    const std::vector<int> cutOuts = {2, 3, 4, 5, 6};
    const struct {
        const char* shooting;
        std::vector<int> cameraOf;
        std::vector<int> frames;
    } cases[] = {
        {"no file names a camera", {}, {2, 3, 5}},
        {"only the phone's files name one", {0, 0, -1, -1, -1, -1, -1}, {2, 3, 5}},
        {"the camera's files name one, the crops' none", {0, 0, 1, 1, -1, 1, -1}, {4, 6}},
        {"one of the camera's files names the phone", {0, 0, -1, 0, -1, -1, -1}, {2, 5}},
        {"every file names one", {0, 0, 1, 1, 0, 1, 0}, {}},
    };
    for (const auto& [shooting, cameraOf, frames] : cases)
        EXPECT_EQ(untoldFramesAmongCutOuts(cutOuts, sizes, cameraOf), frames) << shooting;
    EXPECT_TRUE(untoldFramesAmongCutOuts({}, sizes, {}).empty());
}

TEST(FocalLengthGroups, TellsTheUntaggedCutOutsThatWereAlignedThroughALensOfTheirOwn)
{
    // A phone's frames 0 and 1 under lens 0, images 2 to 5 taken for cut-outs of them.
    const std::vector<int> cutOuts = {2, 3, 4, 5};
    const struct {
        const char* alignment;
        std::vector<int> lensOf;
        std::vector<int> cameraOf;
        std::vector<int> whole;
    } cases[] = {
        {"every cut-out shares the phone's lens", {0, 0, 0, 0, 0, 0}, {}, {}},
        {"a camera's untagged frames 2, 3 and 5 have a lens of their own", {0, 0, 1, 1, 0, 1}, {}, {2, 3, 5}},
        {"the phone's frames name it, the camera's none", {0, 0, 1, 1, 0, 1}, {0, 0, -1, -1, -1, -1}, {2, 3, 5}},
        {"a zoom's second setting 1 holds frame 1 and its crop 4", {0, 1, 0, 2, 1, 2}, {}, {3, 5}},
        {"a cut-out's file names a camera", {0, 0, 1, 1, 0, 1}, {-1, -1, 0, -1, -1, -1}, {3, 5}},
    };
    for (const auto& [alignment, lensOf, cameraOf, whole] : cases)
        EXPECT_EQ(cutOutsAlignedAsWholeFrames(cutOuts, lensOf, cameraOf), whole) << alignment;
    EXPECT_TRUE(cutOutsAlignedAsWholeFrames({}, {0, 0}, {}).empty());
}

TEST(FocalLengthGroups, TellsTheLengthThatTheOtherFilesNameAtTheSettingThatAnImageShows)
{
    // The settings that the pictures show: the first frame at that of frames 1 and 3, frames 2 and 4 at another.
    const std::vector<FocalLengthGroup> seen = {{1, {0, 1, 3}}, {1.6, {2, 4}}};
    const struct {
        const char* shooting;
        std::vector<double> filed;
        int image;
        double expected;
    } shootings[] = {
        {"a first file unlike the others at its setting", {4.2, 28, 0, 28, 0}, 0, 28},
        {"the others at its setting name one length rounded apart", {4.2, 28, 0, 28.1, 0}, 0, 28},
        {"the others at its setting name unlike lengths", {4.2, 28, 0, 35, 0}, 0, 0},
        {"no other file at its setting names a length", {4.2, 0, 28, 0, 28}, 0, 0},
        {"an image that no setting holds", {4.2, 28, 0, 28, 0, 28}, 5, 0},
    };
    for (const auto& [shooting, filed, image, expected] : shootings)
        EXPECT_DOUBLE_EQ(lengthNamedAtSameSetting(seen, filed, image), expected) << shooting;
}

} // namespace vlx::test

namespace vlx::test {

TEST(FocalLengthGroups, KeepsTheFramesOfOneLensTogetherInARefinementBesideASecondSetting)
{
    // Beside a frame at a second setting the refinement tells settings apart by the scatter of its pairs, narrower
    // than the lengths of one setting scatter round a ring: a frame shot at 28 mm like the others came out 3 % long
    // and went to a lens of its own.
    std::vector<double> lengths(13, 28);
    lengths[9] = 33;
    std::vector<int> before(13, 0);
    before[9] = 1;
    const Pairs ring(lengths, /*scatter=*/0.02, /*ring=*/true, /*reach=*/1);
    bool drift = false;
    const std::vector<FocalLengthGroup> seen =
        seenFocalLengthGroups(ring.list, 13, drift, {}, /*settingsSeenBefore=*/true);
    ASSERT_EQ(seen.size(), 3u);
    const std::vector<FocalLengthGroup> joined = joinedAsBefore(seen, before);
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(joined[0].images, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}));
    EXPECT_EQ(joined[1].images, std::vector<int>{9});
    EXPECT_NEAR(joined[1].focalLength, seen[2].focalLength / std::pow(seen[1].focalLength, 1.0 / 12), 1e-9);

    // Groups that hold frames of several lenses before, and lenses that stay apart, are left as they are.
    const std::vector<FocalLengthGroup> settings{{1, {0, 2}}, {1.2, {1}}, {1.03, {3}}, {1.5, {4}}};
    const struct {
        const char* shooting;
        std::vector<int> before;
        Grouping grouping;
    } cases[] = {
        {"each group a lens of its own before", {0, 1, 0, 2, 3}, {{{0, 2}, {1}, {3}, {4}}, {1, 1.2, 1.03, 1.5}}},
        {"one lens split in two",
         {0, 1, 0, 0, 2},
         {{{0, 2, 3}, {1}, {4}}, {1, 1.2 / std::cbrt(1.03), 1.5 / std::cbrt(1.03)}}},
        {"a group of two lenses before", {0, 1, 1, 0, 2}, {{{0, 2}, {1}, {3}, {4}}, {1, 1.2, 1.03, 1.5}}},
        {"a lens for too few images", {0, 1, 0}, {{{0, 2}, {1}, {3}, {4}}, {1, 1.2, 1.03, 1.5}}},
    };
    for (const auto& shot : cases)
        expectGrouping(joinedAsBefore(settings, shot.before), shot.grouping, shot.shooting, 1e-9);
}

} // namespace vlx::test

namespace vlx::test {
namespace {

/// Two rings of frames held by hand, the frames of the second ring above those of the first, at the focal lengths
/// `lengths`, the first ring's then the second's. Each frame shares most points with the next in its ring, right of
/// one and left of the other, and fewer with the two above it, at the top of one and the bottom of the other; the
/// shake leaves the overlap between rings deeper in one frame or in the other. Each pair's points spread in the ratio
/// of the two lengths.
struct TwoRingsByHand {
    TwoRingsByHand(const std::vector<double>& lengths, unsigned seed)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> within(-60, 60), deeper(-70, 70);
        const int perRing = int(lengths.size()) / 2;
        const auto join = [&](int first, int second, bool above, int matched) {
            const double factor = lengths[size_t(second)] / lengths[size_t(first)];
            auto& pair = owned.emplace_back(first, second, tpoint{600, 800}, tpoint{600, 800}, 0, 0);
            pair.inlierCount = matched;
            // The middle of the overlap in each frame.
            const _tpointd middle1 = above ? _tpointd{300, 110 + deeper(random)} : _tpointd{520, 400 + deeper(random)};
            const _tpointd middle2 = above ? _tpointd{300, 690 + deeper(random)} : _tpointd{80, 400 + deeper(random)};
            for (int k = 0; k < 40; ++k) {
                const double u = within(random) * (above ? 3 : 1), v = within(random) * (above ? 1 : 3);
                pair.inliers.push_back({.x1 = middle1.x + u,
                                        .y1 = middle1.y + v,
                                        .x2 = middle2.x + factor * u,
                                        .y2 = middle2.y + factor * v});
            }
        };
        for (int ring = 0; ring < 2; ++ring)
            for (int column = 0; column < perRing; ++column) {
                const int shot = ring * perRing + column;
                join(shot, ring * perRing + (column + 1) % perRing, false, 600);
                if (ring == 0)
                    for (const int above : {column, (column + 1) % perRing})
                        join(shot, perRing + above, true, above == column ? 300 : 200);
            }
        for (VxMatching::MatchingImgPair& pair : owned)
            list.push_back(&pair);
    }

    std::deque<VxMatching::MatchingImgPair> owned;
    VxMatching::ImagePairsList list;
};

TEST(FocalLengthGroups, KeepsEachRingOfAZoomWholeWhereTheLengthsOfItsFramesScatter)
{
    // Two rings of nine frames, the second shot a twentieth longer, the lengths found for the frames of each ring
    // scattering by a hundredth, as the narrow overlaps between rings let them. Settings as narrow as the pairs' error
    // split a ring in two: its ends went to a setting of their own or to the other ring's, and the panorama came out
    // doubled.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> scatter(-0.01, 0.01);
    const struct {
        const char* shooting;
        double secondRing; ///< its length to the first's
        std::vector<std::vector<int>> settings;
    } cases[] = {
        {"rings a twentieth apart", 1.05, {{0, 1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16, 17}}},
        {"rings a fifteenth apart", 1.07, {{0, 1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16, 17}}},
    };
    for (const auto& shot : cases)
        for (const unsigned seed : {1u, 2u, 3u}) {
            std::vector<double> lengths;
            for (int image = 0; image < 18; ++image)
                lengths.push_back(22 * (image < 9 ? 1 : shot.secondRing) * std::exp(scatter(random)));
            const TwoRingsByHand rings(lengths, seed);
            std::vector<std::vector<int>> settings;
            for (const FocalLengthGroup& group : seenFocalLengthGroups(rings.list, 18))
                settings.push_back(group.images);
            EXPECT_EQ(settings, shot.settings) << shot.shooting << ", seed " << seed;
        }
}

} // namespace
} // namespace vlx::test

#include "formats/exif/exif_info.h"
#include "geometry/photometric/exposure_correction.h"
#include "registration/photo_set.h"
#include "registration/stacks/hdr_classification.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace vlx::hdr::hdrClassification {
namespace {

using Stacks = std::vector<std::vector<int>>;

struct Shot {
    double ev; ///< relative to half a second
    int second;
};

/// Stack and place in it, as one number per image: 10 * stack + place.
std::vector<int> places(const test::PhotoSet& images)
{
    std::vector<int> result;
    for (const InputImage* image : images)
        result.push_back(10 * image->stackIndex + image->stackOrder);
    return result;
}

/// The stacks that the alignment finds, as the images' numbers, kept in the order of the images.
Stacks stacksByAlignment(test::PhotoSet& images)
{
    int count = 0, size = 0;
    findImageStacksByAlignment(images, images.all(), nullptr, count, size, /*keepOrder=*/true);
    Stacks stacks(count);
    for (int i = 0; i < images.size(); ++i)
        if (images[i]->stackIndex >= 0)
            stacks[images[i]->stackIndex].push_back(i);
    return stacks;
}

/// An order in which the frames of a case are given: from frame `first` on, forwards or backwards round them.
struct GivenOrder {
    std::vector<int> frames;
    size_t first = 0;
    bool backwards = false;
};

/// Every order that starts at one of `count` frames and runs forwards or backwards round them: a stack found in each
/// does not lean on the order in which the files come.
std::vector<GivenOrder> ordersRound(size_t count)
{
    std::vector<GivenOrder> orders;
    for (size_t first = 0; first < count; ++first)
        for (const bool backwards : {false, true}) {
            GivenOrder order{std::vector<int>(count), first, backwards};
            for (size_t place = 0; place < count; ++place)
                order.frames[place] = int((first + (backwards ? count - place : place)) % count);
            orders.push_back(std::move(order));
        }
    return orders;
}

/// The stacks `found` among images given in `order`, each as the numbers of the case's own frames, sorted.
Stacks asTheCaseNumbersThem(Stacks found, const GivenOrder& order)
{
    for (std::vector<int>& stack : found) {
        for (int& place : stack)
            place = order.frames[size_t(place)];
        std::ranges::sort(stack);
    }
    return found;
}

/// Tags `image` with an exposure `ev` stops below half a second and, unless `second` is negative, a date that many
/// seconds into a minute.
void tag(InputImage& image, double ev, int second)
{
    ImgMetadata& metadata = image.metadata;
    metadata.init();
    const unsigned time[6] = {unsigned(std::lround(500 * std::exp2(-ev))), 1000};
    const std::string date = "2020:05:17 12:00:" + std::to_string(10 + second);
    metadata.exif->addExifTag(ExifTag::exposureTime, "", "", time);
    if (second >= 0)
        metadata.exif->addExifTag(ExifTag::dateTimeOriginal, "", date.c_str(), time);
}

std::vector<int> placesByMetadata(const std::vector<Shot>& shots)
{
    test::PhotoSet images;
    for (const Shot& shot : shots) {
        ImgMetadata& metadata = images.add({.width = 4, .height = 3}).metadata;
        metadata.init();
        const unsigned time[6] = {unsigned(500 * std::exp2(-shot.ev)), 1000};
        const std::string date = "2020:05:17 12:00:" + std::to_string(10 + shot.second);
        metadata.exif->addExifTag(ExifTag::exposureTime, "", "", time);
        metadata.exif->addExifTag(ExifTag::dateTimeOriginal, "", date.c_str(), time);
    }
    int count = 0, size = 0;
    return findImageStacksByMetadata(images, count, size) ? places(images) : std::vector<int>();
}

TEST(StacksByMetadata, BracketsAreNumberedInShootingOrder)
{
    EXPECT_EQ(placesByMetadata({{-1.8, 30}, {0.2, 33}, {2.1, 33}, {-2, 0}, {0, 4}, {2, 5}}),
              (std::vector{10, 11, 12, 0, 1, 2}));
}

TEST(StacksByMetadata, AnythingButCompleteQuickBracketsGivesNone)
{
    const std::pair<const char*, std::vector<Shot>> cases[] = {
        {"a pause of 2.5 s", {{-2, 0}, {0, 1}, {2, 4}, {-2, 30}, {0, 31}, {2, 32}}},
        {"mixed brackets", {{-2, 0}, {0, 1}, {0, 2}, {-2, 3}, {2, 4}, {2, 5}}},
        {"a missing shot", {{-2, 0}, {0, 1}, {2, 2}, {-2, 3}, {0, 4}}},
        {"two levels", {{-2, 0}, {0, 1}, {-2, 2}, {0, 3}, {-2, 4}, {0, 5}}},
        {"four images", {{-2, 0}, {-1, 1}, {0, 2}, {1, 3}}},
    };
    for (const auto& [name, shots] : cases)
        EXPECT_TRUE(placesByMetadata(shots).empty()) << name;
}

TEST(StacksByAlignment, CoincidingImagesOfDifferentExposureFormAStack)
{
    test::PhotoSet images;
    for (const double yaw : {359.5, 40.0, 0.5, 80.0, 80.0})
        images.add({.width = 4, .height = 3, .yaw = yaw});
    images[0]->projection.exposure->setParameters(nullptr, VxRegistration::default_emor, 2, nullptr);

    PanoHdrProperties properties;
    ASSERT_TRUE(updateImageStacks(images, images.all(), nullptr, properties));
    EXPECT_EQ(properties.stacks, (Stacks{{0, 2}, {1}, {3}, {4}}));
    EXPECT_EQ(std::pair(properties.stackCount, properties.maxStackSize), std::pair(1, 2));
    EXPECT_EQ(places(images), (std::vector{1, -10, 0, -10, -10}));
    EXPECT_TRUE(hdrTools::singleImageStack({images[0], images[2]}, properties));
    EXPECT_FALSE(hdrTools::singleImageStack(images.all(), properties));

    // With a single image left, nothing of the old stacks may survive.
    EXPECT_FALSE(updateImageStacks(images, {images[0]}, nullptr, properties));
    EXPECT_EQ(properties.stackCount, 0);
    EXPECT_EQ(places(images), std::vector(5, -10));
}

TEST(StacksByAlignment, ShotsThatChainOnThroughADenseRowAreNoStack)
{
    // The stacks found, by yaw in degrees; 4 % of the diagonal field of view, 2.9 degrees, counts as one view, and a
    // shot within 15 %, 10.9 degrees, of a stack's view is a neighbour in a dense set.
    const std::pair<std::vector<double>, Stacks> cases[] = {
        {{0, 2, 4, 6, 8, 10}, {}},
        {{0, 0.3, 359.7, 30, 32, 34}, {{0, 1, 2}}},
        {{0, 0.3, 2.5, 5, 30}, {}},
        {{0, 0.3, 30, 30.4, 60}, {{0, 1}, {2, 3}}},
        // Two shots of a dense row can come as close as a bracket's, with the next a step of a few degrees on.
        {{0, 1.5, 6, 12, 18, 24}, {}},
        {{0, 1.5, 354, 348}, {}},
        {{0, 1.5, 15, 16.5, 30}, {{0, 1}, {2, 3}}},
    };
    for (const auto& [yaws, expected] : cases) {
        test::PhotoSet images;
        for (const double yaw : yaws)
            images.add({.width = 4, .height = 3, .yaw = yaw});
        EXPECT_EQ(stacksByAlignment(images), expected) << yaws.size() << " shots from " << yaws[1];
    }
}

TEST(StacksByAlignment, BracketsStayStacksBesideEachOtherAndBesideSingleShotsInAnyOrder)
{
    // Yaw in degrees and exposure value of each shot, NAN for a shot without exposure tags, and the exposure value
    // that the fit found from the overlaps. Views 8 degrees apart lie within 15 % of the diagonal field of view of
    // each other, where a dense set takes its shots.
    struct Shot {
        double yaw, ev;
        double fitted = 0;
    };
    using Shots = std::vector<Shot>;
    const auto stripped = [](Shots shots) {
        for (Shot& shot : shots)
            shot = {shot.yaw, NAN, shot.ev};
        return shots;
    };
    const Shots twoBrackets = {{0, -2}, {0.5, 0}, {359.6, 2}, {8, -2}, {8.4, 0}, {7.7, 2}};
    Shots untagged = twoBrackets;
    for (Shot& shot : untagged)
        shot.ev = NAN;
    Shots besideASingleShot = twoBrackets;
    besideASingleShot.push_back({14, 0});
    // One more frame of the middle exposure, turned a little, is a layer beside the bracket and leaves it a stack.
    const Shots oneBracketAndAFrame = {{0, -2}, {0.2, 0}, {359.8, 2}, {5, 0}};
    // The first frame comes close enough to count as one of the bracket's views, the second close to the first.
    const Shots oneBracketAndTwoFrames = {{0, -2}, {0.2, 0}, {359.8, 2}, {2, 0}, {4.5, 0}};
    // Shots of a dense row whose automatic exposure changes from one to the next chain on from both sides.
    const Shots denseRowOfExposures = {{0, 0}, {2, 0.7}, {4, 0}, {6, 0.7}, {8, 0}};
    // The frames beside are shot a third of a stop brighter than the bracket's middle exposure.
    const Shots oneBracketAndTwoBrighterFrames = {{0, -2}, {0.2, 0}, {359.8, 2}, {2, 0.33}, {4.5, 0.33}};
    // The brightest exposure, turned a little further by hand, lies beside the first of two frames: it stays one of
    // the bracket's.
    const Shots turnedExposureBesideTwoFrames = {{0, -2}, {0.2, 0}, {1.4, 2}, {3.5, 0}, {5.5, 0}};
    // The first frame lies within a view of the bracket's middle exposure only; the other exposures lie a little the
    // other way, and the second frame is within a view of the first alone.
    const Shots twoFramesBesideOneExposure = {{0, 0}, {359.15, 2}, {358.8, -2}, {2.3, 0}, {4.6, 0}};
    Shots chancePairs = {{0, 0}, {0.5, 0.3}, {6, 0}, {6.4, 0.3}, {12, 0}, {12.4, 0.3}};
    Shots chancePairsBesideABracket = chancePairs;
    chancePairsBesideABracket.insert(chancePairsBesideABracket.end(), {{18, -2}, {18.3, 0}, {17.8, 2}});
    // Neighbours of a row metered up to two thirds of a stop apart, and a bracket in steps of a third, both untagged:
    // the fitted exposures of such shots tell no bracket.
    const Shots untaggedChancePairs = stripped({{0, 0}, {0.5, 0.6}, {6, 0}, {6.4, 0.6}, {12, 0}, {12.4, 0.6}});
    const Shots untaggedThirdsAndAFrame = stripped({{0, -0.33}, {0.2, 0}, {359.8, 0.33}, {5, 0}});

    const struct {
        Shots shots;
        Stacks expected;
        bool inAnyOrder = true; ///< else only as shot
    } cases[] = {
        {twoBrackets, {{0, 1, 2}, {3, 4, 5}}},
        {untagged, {}}, // before the fit, only the tags tell brackets from chance pairs
        {stripped(twoBrackets), {{0, 1, 2}, {3, 4, 5}}},
        {besideASingleShot, {{0, 1, 2}, {3, 4, 5}}},
        {stripped(besideASingleShot), {{0, 1, 2}, {3, 4, 5}}},
        {stripped(oneBracketAndAFrame), {{0, 1, 2}}},
        {untaggedChancePairs, {}},
        {untaggedThirdsAndAFrame, {}},
        {oneBracketAndAFrame, {{0, 1, 2}}},
        {oneBracketAndTwoFrames, {{0, 1, 2}}}, // the frames are layers of their own
        // Seeded from the middle of the row, two neighbours still pass for a bracket with a frame beside it.
        {denseRowOfExposures, {}, /*inAnyOrder=*/false},
        {oneBracketAndTwoBrighterFrames, {{0, 1, 2}}},
        {turnedExposureBesideTwoFrames, {{0, 1, 2}}},
        {twoFramesBesideOneExposure, {{0, 1, 2}}},
        {chancePairs, {}},
        {chancePairsBesideABracket, {{6, 7, 8}}}, // the pairs still lie among single shots
    };
    for (const auto& [shots, expected, inAnyOrder] : cases) {
        // The files may be given in any order: every rotation of the shots, forwards and backwards.
        for (size_t first = 0; first < (inAnyOrder ? shots.size() : 1); ++first) {
            for (const bool backwards : {false, inAnyOrder}) {
                std::vector<int> order(shots.size());
                for (size_t place = 0; place < order.size(); ++place)
                    order[place] = int((first + (backwards ? shots.size() - place : place)) % shots.size());
                test::PhotoSet images;
                for (const int shot : order) {
                    const auto [yaw, ev, fitted] = shots[size_t(shot)];
                    InputImage& image = images.add({.width = 4, .height = 3, .yaw = yaw});
                    image.projection.exposure->setParameters(nullptr, VxRegistration::default_emor,
                                                             float(std::exp2(fitted)), nullptr);
                    if (std::isnan(ev))
                        continue;
                    ImgMetadata& metadata = image.metadata;
                    metadata.init();
                    const unsigned time[6] = {unsigned(500 * std::exp2(-ev)), 1000};
                    metadata.exif->addExifTag(ExifTag::exposureTime, "", "", time);
                }
                Stacks found = stacksByAlignment(images);
                for (std::vector<int>& stack : found) {
                    for (int& place : stack)
                        place = order[size_t(place)];
                    std::ranges::sort(stack);
                }
                std::ranges::sort(found);
                EXPECT_EQ(found, expected) << shots.size() << " shots, the second " << shots[1].ev
                                           << " EV, given from shot " << first << (backwards ? " backwards" : "");
            }
        }
    }
}

TEST(StacksByAlignment, ABracketKeepsTheExposuresThatTouchAFrameBeside)
{
    // Yaw, pitch and exposure value. The alignment lays the darkest and the brightest exposure a little above and
    // below the middle one; the first frame beside lies within a view, 2.9 degrees, of those two but not of the middle
    // one, and the second frame beside of the first alone.
    const std::tuple<double, double, double> shots[] = {
        {359.6, 0, 0}, {0, 0.8, 2}, {0, -0.8, -2}, {2.6, 0, 0}, {5.2, 0, 0}};
    const int count = std::ssize(shots);
    for (int first = 0; first < count; ++first) {
        for (const bool backwards : {false, true}) {
            std::vector<int> order(count);
            for (int place = 0; place < count; ++place)
                order[place] = (first + (backwards ? count - place : place)) % count;
            test::PhotoSet images;
            for (const int shot : order) {
                const auto [yaw, pitch, ev] = shots[shot];
                InputImage& image = images.add({.width = 4, .height = 3, .yaw = yaw, .pitch = pitch});
                image.metadata.init();
                const unsigned time[6] = {unsigned(500 * std::exp2(-ev)), 1000};
                image.metadata.exif->addExifTag(ExifTag::exposureTime, "", "", time);
            }
            Stacks found = stacksByAlignment(images);
            for (std::vector<int>& stack : found) {
                for (int& place : stack)
                    place = order[place];
                std::ranges::sort(stack);
            }
            EXPECT_EQ(found, (Stacks{{0, 1, 2}})) << "given from shot " << first << (backwards ? " backwards" : "");
        }
    }
}

TEST(StacksByAlignment, ABracketHeldByHandIsFoundInAGridOfFramesWithoutTags)
{
    // Yaw, pitch, the exposure value that the fit found and the one tagged, NAN for none. One view counts within
    // 2.9 degrees, a neighbouring one within 10.9. The other frames of the grid lie 30 degrees apart, at the middle
    // exposure.
    struct Frame {
        double yaw, pitch, fitted, ev = NAN;
    };
    using Frames = std::vector<Frame>;
    const Frames grid = {{30, 30, 0}, {60, 0, 0}, {60, 30, 0}, {0, 0, 0}, {0, 30, 0}};
    const auto withGrid = [&](Frames frames) {
        frames.insert(frames.end(), grid.begin(), grid.end());
        return frames;
    };
    const auto tagged = [](Frames frames) {
        for (Frame& frame : frames)
            frame.ev = frame.fitted;
        return frames;
    };
    // The hand drifted through a slow bracket: the brightest exposure lies 3.4 degrees from the middle one.
    const Frames drifted = withGrid({{30, 0, 0}, {31, -0.5, -2}, {33, 1.5, 2}});
    const Frames driftedFive = withGrid({{30, 0, 0}, {30.8, 0.4, -1}, {31.6, 0.8, -2}, {32.4, 1.2, 1}, {33.4, 1.6, 2}});
    // A frame of a dense row beside the bracket, 2.6 degrees from it at the middle exposure, comes into its group; the
    // row goes on in steps of 3.5 degrees.
    const Frames frameInTheGroup = {{0, 0, 0}, {0.6, 0.3, -2}, {359.4, -0.3, 2}, {2.6, 0, 0}, {6.1, 0, 0}, {9.6, 0, 0}};
    // Neighbours of a dense grid metered a stop apart each: as close to one another as to the frames beside.
    const Frames denseGrid = {{0, 0, -1}, {3, 0, 0}, {6, 0, 1},  {9, 0, -1},
                              {0, 3, 0},  {3, 3, 1}, {6, 3, -1}, {9, 3, 0}};
    // Three frames a stop apart beside each other, turned 5 degrees each, with a grid 30 degrees away: too far apart
    // for one view, too close to the grid for a bracket's drift.
    const Frames threeNeighbours = withGrid({{30, 0, -1}, {35, 0, 0}, {40, 0, 1}});
    // The same bracket shot alone, with nothing else to tell it from all of a dense row but its exposures.
    const Frames driftedAlone = {{30, 0, 0}, {31, -0.5, -2}, {33, 1.5, 2}};
    // A row of brackets 30 degrees a step, the hand drifting 3.5 degrees a frame through the middle one: over a
    // quarter as far from the next bracket as its width, but under half.
    const Frames rowOfBrackets = {{0, 0, 0},  {0.3, 0.2, -2}, {359.7, -0.2, 2}, {30, 0, 0},     {33.5, 0.5, -2},
                                  {37, 1, 2}, {60, 0, 0},     {60.3, 0.2, -2},  {59.7, -0.2, 2}};
    // A row of brackets 20 degrees a step, each drifted 4.6 degrees: under four times as far from the next as wide, and
    // no bracket lies closer to be found first.
    Frames rowOfDriftedBrackets;
    for (const double yaw : {0.0, 20.0, 40.0})
        rowOfDriftedBrackets.insert(rowOfDriftedBrackets.end(),
                                    {{yaw, 0, 0}, {yaw + 3.5, 1.5, -2}, {yaw + 4.5, -1, 2}});
    // A frame beside the bracket, at an exposure of its own, stays out of it.
    const Frames besideAtTwoStops = {{0, 0, 0}, {0.6, 0.3, -2}, {359.4, -0.3, 2}, {2.6, 0, 2}, {6.1, 0, 0}};

    const struct {
        const char* name;
        Frames frames;
        Stacks expected;
    } cases[] = {
        {"drifted", drifted, {{0, 1, 2}}},
        {"drifted, tagged", tagged(drifted), {{0, 1, 2}}},
        {"five drifted", driftedFive, {{0, 1, 2, 3, 4}}},
        {"a frame in the group", frameInTheGroup, {{0, 1, 2}}},
        {"a dense grid", denseGrid, {}},
        {"three neighbours", threeNeighbours, {}},
        {"the grid alone", grid, {}},
        {"beside at two stops", besideAtTwoStops, {{0, 1, 2}}},
        {"a row of brackets", rowOfBrackets, {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}},
        {"a row of brackets, tagged", tagged(rowOfBrackets), {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}},
        {"a row of drifted brackets", rowOfDriftedBrackets, {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}},
        {"drifted alone", driftedAlone, {{0, 1, 2}}},
        {"drifted alone, tagged", tagged(driftedAlone), {{0, 1, 2}}},
    };
    for (const auto& [name, frames, expected] : cases) {
        for (const GivenOrder& order : ordersRound(frames.size())) {
            test::PhotoSet images;
            for (const int shot : order.frames) {
                const Frame& frame = frames[size_t(shot)];
                InputImage& image = images.add({.width = 4, .height = 3, .yaw = frame.yaw, .pitch = frame.pitch});
                image.projection.exposure->setParameters(nullptr, VxRegistration::default_emor,
                                                         float(std::exp2(frame.fitted)), nullptr);
                if (std::isnan(frame.ev))
                    continue;
                image.metadata.init();
                const unsigned time[6] = {unsigned(500 * std::exp2(-frame.ev)), 1000};
                image.metadata.exif->addExifTag(ExifTag::exposureTime, "", "", time);
            }
            Stacks found = asTheCaseNumbersThem(stacksByAlignment(images), order);
            std::ranges::sort(found);
            EXPECT_EQ(found, expected) << name << ", given from frame " << order.first
                                       << (order.backwards ? " backwards" : "");
        }
    }
}

TEST(StacksByAlignment, FramesOfARowShotAtItsPaceAreNoBracketWhileOneShotAmongThemIs)
{
    // Yaw in degrees, exposure value and second of each shot, given with the dates and without them. Views within 2.9
    // degrees count as one; the row is turned 2.5 degrees between shots two seconds apart, and its automatic exposure
    // differs from shot to shot.
    struct Frame {
        double yaw, ev;
        int second;
    };
    // The hand turned the camera a little more before and after two shots, which so lie apart from the rest and differ
    // in exposure as a bracket's two frames would.
    const std::vector<Frame> rowWithAGap = {{0, 0, 0},       {2.5, -0.33, 2},  {5, 0, 4},    {8.2, 0, 6},
                                            {10.4, 0.67, 8}, {13.6, 0.33, 10}, {16.1, 0, 12}};
    // The first two frames of a row lie within a view of each other and of nothing else, and their exposures differ.
    const std::vector<Frame> rowThatBeganCloser = {
        {0, 0, 0}, {2.4, 0.67, 2}, {5.4, 0.33, 4}, {8.4, 0, 6}, {11.4, 0.33, 8}};
    // Dates count whole seconds: two such frames one second apart, the next ones two and three seconds away, follow
    // each other more quickly than the frames beside them, as a bracket of two does.
    const std::vector<Frame> rowWithAQuickPair = {{0, 0, 0},       {2.5, -0.33, 2},  {5, 0, 4},    {8.2, 0, 7},
                                                  {10.4, 0.67, 8}, {13.6, 0.33, 10}, {16.1, 0, 12}};
    const std::vector<Frame> rowThatBeganQuickly = {
        {0, 0, 0}, {2.4, 0.67, 1}, {5.4, 0.33, 3}, {8.4, 0, 6}, {11.4, 0.33, 8}};
    // Three neighbours turned by less than the steps before and after them, a third of a stop apart each, shot at
    // the row's pace: as close together as a bracket's frames, but two seconds after one another. Without dates they
    // cannot be told from a bracket.
    const std::vector<Frame> rowWithACloseThree = {{0, 0, 0},       {4, 0.33, 2}, {5.4, 0, 4},
                                                   {6.8, -0.33, 6}, {10.8, 0, 8}, {14.8, 0.33, 10}};
    // A bracket shot later at the place of one of the row's frames, which lies within a view of it and more than half
    // a stop from each of its exposures.
    std::vector<Frame> bracketAmongTheRow = {{0, 0, 0}, {2.5, 0.33, 2}, {5, 0.67, 4}, {7.5, 0, 6}, {10, -0.33, 8}};
    bracketAmongTheRow.insert(bracketAmongTheRow.end(), {{5.3, -2, 30}, {5.3, 0, 30}, {5.3, 2, 31}});
    // A row turned further between shots, so that the frame it left at the bracket's place shows the same view as the
    // bracket and no other: the bracket fired in one burst, and one whose exposures were set by hand on a tripod.
    const std::vector<Frame> sparseRow = {{0, 0, 0}, {8, 0.33, 2}, {16, 0, 4}, {24, -0.33, 6}, {32, 0, 8}};
    std::vector<Frame> burstAtARowsFrame = sparseRow;
    burstAtARowsFrame.insert(burstAtARowsFrame.end(), {{16.3, -2, 30}, {16.3, 0, 30}, {16.3, 2, 31}});
    std::vector<Frame> waitsAtARowsFrame = sparseRow;
    waitsAtARowsFrame.insert(waitsAtARowsFrame.end(), {{16.3, -2, 30}, {16.3, 0, 34}, {16.3, 2, 38}});
    // Brackets in steps of a third and of half a stop, as cameras offer them besides whole stops.
    std::vector<Frame> thirdsAtARowsFrame = sparseRow, halvesAtARowsFrame = sparseRow;
    thirdsAtARowsFrame.insert(thirdsAtARowsFrame.end(), {{16.3, -0.33, 30}, {16.3, 0, 30}, {16.3, 0.33, 31}});
    halvesAtARowsFrame.insert(halvesAtARowsFrame.end(), {{16.3, -0.5, 30}, {16.3, 0, 30}, {16.3, 0.5, 31}});
    // A dense row shot a second or two between frames, with a bracket fired at the place of one of them: its
    // exposures lie far closer to one another than to any frame of the row, which the dates, a second apart as the
    // row's frames are, cannot tell. A bracket of two, and one of three whose next frame was shot a second later at
    // an exposure a third of a stop from one of the bracket's.
    const std::vector<Frame> bracketOfTwoInADenseRow = {{0, 0, 0},   {2.5, 0.33, 2}, {5, 0, 3},   {5.05, 1, 4},
                                                        {7.5, 0, 6}, {10, 0.33, 7},  {12.5, 0, 9}};
    const std::vector<Frame> bracketOfThreeInADenseRow = {{0, 0, 0},    {2.5, 0.33, 2}, {5, 0, 4}, {5.03, -2, 5},
                                                          {5.05, 2, 6}, {7.5, 0.33, 7}, {10, 0, 9}};
    // The same bracket of three with its exposures set by hand, three seconds apart, as slow as the row.
    const std::vector<Frame> bracketSetByHandInADenseRow = {{0, 0, 0},     {2.5, 0.33, 2},  {5, 0, 4},  {5.03, -2, 7},
                                                            {5.05, 2, 10}, {7.5, 0.33, 12}, {10, 0, 14}};
    // On a tripod the alignment's error alone may lay two exposures of a bracket closer together than a third, or
    // than a repeated one: a bracket of a third of a stop and one of -2, 0, +2 and 0 again, in the same dense row.
    const std::vector<Frame> thirdsWithTwoCloser = {{0, 0, 0},        {2.5, 0.33, 2}, {5, 0, 4}, {5.03, -0.33, 5},
                                                    {5.035, 0.33, 5}, {7.5, 0.33, 7}, {10, 0, 9}};
    const std::vector<Frame> repeatedExposureApart = {{0, 0, 0},    {2.5, 0.33, 2}, {5, -2, 4},     {5.005, 0, 4},
                                                      {5.03, 2, 5}, {5.035, 0, 5},  {7.5, 0.33, 7}, {10, 0, 9}};
    // Without dates, the row's frame at the bracket's place cannot be told from one more exposure of it, and the
    // bracket merges it.
    const struct {
        std::vector<Frame> frames;
        Stacks dated, undated;
    } cases[] = {{rowWithAGap, {}, {}},
                 {rowThatBeganCloser, {}, {}},
                 {rowWithAQuickPair, {}, {}},
                 {rowThatBeganQuickly, {}, {}},
                 {rowWithACloseThree, {}, {{1, 2, 3}}},
                 {bracketAmongTheRow, {{5, 6, 7}}, {{2, 5, 6, 7}}},
                 {burstAtARowsFrame, {{5, 6, 7}}, {{2, 5, 6, 7}}},
                 {waitsAtARowsFrame, {{5, 6, 7}}, {{2, 5, 6, 7}}},
                 {thirdsAtARowsFrame, {{5, 6, 7}}, {{2, 5, 6, 7}}},
                 {halvesAtARowsFrame, {{5, 6, 7}}, {{2, 5, 6, 7}}},
                 {bracketOfTwoInADenseRow, {{2, 3}}, {{2, 3}}},
                 {bracketOfThreeInADenseRow, {{2, 3, 4}}, {{2, 3, 4}}},
                 {bracketSetByHandInADenseRow, {{2, 3, 4}}, {{2, 3, 4}}},
                 {thirdsWithTwoCloser, {{2, 3, 4}}, {{2, 3, 4}}},
                 {repeatedExposureApart, {{2, 3, 4, 5}}, {{2, 3, 4, 5}}}};

    for (const auto& [frames, withDates, withoutDates] : cases) {
        for (const bool dated : {true, false}) {
            const Stacks& expected = dated ? withDates : withoutDates;
            for (const GivenOrder& order : ordersRound(frames.size())) {
                test::PhotoSet images;
                for (const int shot : order.frames) {
                    const Frame& frame = frames[size_t(shot)];
                    ImgMetadata& metadata = images.add({.width = 4, .height = 3, .yaw = frame.yaw}).metadata;
                    metadata.init();
                    const unsigned time[6] = {unsigned(std::lround(500 * std::exp2(-frame.ev))), 1000};
                    const std::string date = "2020:05:17 12:00:" + std::to_string(10 + frame.second);
                    metadata.exif->addExifTag(ExifTag::exposureTime, "", "", time);
                    if (dated)
                        metadata.exif->addExifTag(ExifTag::dateTimeOriginal, "", date.c_str(), time);
                }
                EXPECT_EQ(asTheCaseNumbersThem(stacksByAlignment(images), order), expected)
                    << frames.size() << " shots" << (dated ? "" : " without dates") << ", given from shot "
                    << order.first << (order.backwards ? " backwards" : "");
            }
        }
    }
}

TEST(StacksByAlignment, ABracketFiredInOneGoOrSetByHandKeepsEveryExposureItsHandDrifted)
{
    // Yaw, pitch, exposure value and second of each tagged frame, undated where the second is negative. One view
    // counts within 2.9 degrees, a neighbouring one within 10.9.
    struct Frame {
        double yaw, pitch, ev;
        int second;
    };
    using Frames = std::vector<Frame>;
    // A row 30 degrees a step, shot at its pace, with a bracket in its middle.
    const auto inARow = [](Frames bracket, double step = 30) {
        Frames frames = {{-step, 0, 0.33, 0}, {step, 0, 0, 12}, {2 * step, 0, 0.33, 18}};
        frames.insert(frames.end(), bracket.begin(), bracket.end());
        return frames;
    };
    // Two exposures coincide and the third lies 3.2 degrees off them, further than one view.
    const Frames twoCoincide = {{0, 0, 0, 6}, {0.3, 0.2, -1, 7}, {2.6, 1.8, 1, 8}};
    // Five exposures, each drifted up to 4.3 degrees from another; nothing else was shot.
    const Frames fiveAlone = {{0, 0, -2, 0}, {1.4, -0.3, -1, 1}, {-1.1, 1.6, 0, 2}, {2.5, 1.2, 1, 3}, {0.3, 2.0, 2, 4}};
    // Drifted by 4.6 degrees in a row at half overlap, 17 degrees from the next frame: under a quarter of that apart.
    const Frames driftedAtHalfOverlap = {{0, 0, 0, 6}, {2.5, -1.0, -2, 7}, {-2.0, -1.8, 2, 8}};
    // Three neighbours, 3 degrees apart at exposures a stop apart, beside steps of 8 degrees: a row, fired quickly
    // or not.
    const Frames threeNeighbours = {{-8, 0, 0, 0}, {0, 0, -1, 1}, {3, 0, 0, 2}, {6, 0, 1, 3}, {14, 0, 0, 4}};
    // The same frames shot `seconds` apart each.
    const auto apart = [](Frames frames, int seconds) {
        for (Frame& frame : frames)
            frame.second *= seconds;
        return frames;
    };
    // The same five set slowly by hand, nine seconds a frame: a row is not shot so, each frame a stop from the others.
    const Frames fiveSetSlowly = apart(fiveAlone, 9);
    // The exposures of a bracket set by hand, three seconds apart; and, shot at that pace alone, five frames of a row
    // that the camera metered a third of a stop apart.
    const Frames fiveSetByHand = apart(fiveAlone, 3);
    const Frames halfOverlapSetByHand = {{0, 0, 0, 6}, {2.5, -1.0, -2, 8}, {-2.0, -1.8, 2, 12}};
    // The same beside a frame shot half a minute later, closer to the bracket than the bracket drifted, and beside one
    // shot at the row's pace.
    Frames besideAFrameShotLater = halfOverlapSetByHand, besideAFrameShotThen = halfOverlapSetByHand;
    besideAFrameShotLater.push_back({5, 0, 0, 45});
    besideAFrameShotThen.push_back({5, 0, 0, 14});
    // Set by hand nine seconds a frame beside a frame shot half a minute later.
    const Frames slowlyBesideAFrameShotLater = {{0, 0, 0, 0}, {2.5, -1.0, -2, 9}, {-2.0, -1.8, 2, 18}, {5, 0, 0, 48}};
    // A dense row at a sunset, shot a few seconds a frame, its automatic exposure climbing two thirds of a stop a
    // frame; the hand bunched three of its frames under half as far apart as the next, a neighbouring view shot at the
    // time.
    const Frames denseRowAtASunset = {{0, 0, 0.67, 0},    {2.5, 0, 1.33, 3},  {5, 0, -0.67, 5},    {5.45, 0, 0, 8},
                                      {5.9, 0, 0.67, 10}, {8.4, 0, 1.33, 13}, {10.9, 0, -0.67, 15}};
    // Fired in one go in a row of brackets, the hand drifting 6 degrees a frame, the first and the last exposure 12
    // degrees apart, past a neighbouring view; and by 9 degrees in a row 20 degrees a step, about half of it: the
    // bracket lies closer to the next frame than twice its width.
    const Frames driftedPastANeighbour = {{0, 0, -2, 6}, {5, 3.5, 0, 6}, {10, 7, 2, 7}};
    const Frames driftedHalfAStep = {{0, 0, -2, 6}, {4.5, -1, 0, 6}, {9, -1.5, 2, 7}};
    // A row of brackets 40 degrees a step, each fired a second after the one before, the middle one drifted past a
    // neighbouring view.
    const Frames bracketsInOneGo = {{-40, 0, -2, 0}, {-40.5, 0.3, 0, 0}, {-41, 0.6, 2, 1},
                                    {0, 0, -2, 2},   {5, 3.5, 0, 2},     {10, 7, 2, 3},
                                    {40, 0, -2, 4},  {40.5, 0.3, 0, 4},  {41, 0.6, 2, 5}};
    // The middle one beside single shots 20 degrees away, metered a third of a stop from its middle exposure and fired
    // a second before and after it.
    const Frames besideSingleShotsInOneGo = {
        {-20, 0, 0.33, 0}, {0, 0, -2, 1}, {5, 3.5, 0, 1}, {10, 7, 2, 2}, {30, 0, -0.33, 3}};
    // Five exposures fired in one go, the first two coinciding, the others drifted 2 degrees a frame: the third lies
    // closer to the fourth than twice as far as it lies from the first two.
    const Frames fiveTwoCoinciding = {
        {0, 0, -2, 6}, {0.15, 0, -1, 6}, {2.5, 1, 0, 7}, {4.5, 0.5, 1, 7}, {6, -0.5, 2, 8}};
    // A row shot a second a frame, its automatic exposure climbing two thirds of a stop a frame, the hand's steps up to
    // 1.6 times unequal: the three middle frames lie further apart than from the next.
    const Frames rowInOneGo = {{0, 0, 0, 0}, {12, 0, 0.67, 1}, {19.5, 0, 1.33, 2}, {27, 0, 2, 3}, {39, 0, 2.67, 4}};
    // The same with the hand's steps 2.5 times unequal: the three middle frames lie closer together than to the next,
    // but the burst goes on before and after them.
    const Frames rowInOneGoUnequally = {
        {0, 0, 0, 0}, {20, 0, 0.67, 1}, {28, 0, 1.33, 1}, {36, 0, 2, 2}, {56, 0, 2.67, 3}};
    // Undated, drifted 4.6 degrees in a row 20 degrees a step: a bracket of whole stops, the next frames under four
    // times as far as it drifted; and three frames of a row bunched as much, metered two thirds of a stop apart.
    const Frames undatedRow = {{-20, 0, 0.33, -1}, {20, 0, 0, -1}, {40, 0, 0.33, -1}};
    Frames undatedDrifted = undatedRow, undatedBunched = undatedRow;
    undatedDrifted.insert(undatedDrifted.end(), {{0, 0, 0, -1}, {3.5, 1.5, -2, -1}, {4.5, -1, 2, -1}});
    undatedBunched.insert(undatedBunched.end(), {{0, 0, 0, -1}, {3.5, 1.5, 0.67, -1}, {4.5, -1, 1.33, -1}});
    // Within one view, the exposures set 14 seconds a frame beside a frame shot twenty seconds later; and set three
    // seconds a frame, 1.1 degrees apart, beside a frame shot just after at the darkest exposure, a neighbouring view
    // under three times as far from them.
    const Frames slowlyInOneView = {{0, 0, -2, 0}, {0.4, 0.3, 0, 14}, {-0.3, 0.2, 2, 28}, {5, 0, 0, 48}};
    const Frames byHandBesideAFrameShotThen = {{0, 0, -2, 0}, {0.8, 0.5, 0, 3}, {-0.3, 0.4, 2, 6}, {3.5, 0, -2, 8}};
    // Rows shot slowly whose automatic exposure climbs: a stop a frame, turned 3.5 degrees a frame, further than one
    // view; and two thirds of a stop a frame, three of them bunched within one view by the hand.
    const Frames slowRowClimbingAStop = {
        {-7, 0, -2, 0}, {-3.5, 0, -1, 14}, {0, 0, 0, 28}, {3.5, 0, 1, 42}, {7, 0, 2, 56}};
    const Frames slowRowBunched = {
        {-8, 0, -0.67, 0}, {0, 0, 0, 14}, {0.4, 0, 0.67, 28}, {0.8, 0, 1.33, 42}, {8, 0, 2, 56}};
    // A frame at the middle exposure of a bracket set 14 seconds a frame: within one view of it, shot just before it in
    // a burst with its darkest frame, and shot long before it; and 3 degrees aside, shot just before it.
    const Frames slowlyAfterAFrameAtOneOfItsExposures = {
        {0.6, 0, 0, 0}, {0, 0, -2, 8}, {0.2, 0.1, 0, 22}, {-0.1, 0.2, 2, 36}};
    const Frames slowlyLongAfterAFrameAtOneOfItsExposures = {
        {0.6, 0, 0, 0}, {0, 0, -2, 20}, {0.2, 0.1, 0, 34}, {-0.1, 0.2, 2, 48}};
    const Frames slowlyAfterAFrameBeside = {{3, 0, 0, 0}, {0, 0, -2, 8}, {0.4, 0.3, 0, 22}, {-0.3, 0.2, 2, 36}};
    // Set by hand, drifted past one view 1.5 degrees a frame, and its darkest exposure shot again a quarter of a
    // minute later, nearer to each of its exposures than the farthest of the others.
    const Frames darkestShotAgain = {{0, 0, 2, 0}, {1.5, 0, -2, 2}, {3, 0, 0, 4}, {2.2, 0.6, -2, 19}};
    // Fired in one go and drifted past one view, its middle exposure shot again 25 seconds later between the last two;
    // five set by hand a degree a frame, the second shot again half a minute later; and three set by hand, shot again
    // whole half a minute later a little aside: two brackets of one view.
    const Frames inOneGoMiddleShotAgain = {{0, 0, -2, 5}, {2, 0.5, 0, 5}, {4, 1, 2, 6}, {3, 0.2, 0, 30}};
    const Frames fiveOneShotAgain = {{0, 0, -2, 0}, {1, 0, -1, 2}, {2, 0, 0, 4},
                                     {3, 0, 1, 6},  {4, 0, 2, 8},  {2.5, 0.5, -1, 30}};
    const Frames shotAgainWhole = {{0, 0, 0, 0},      {1.5, 0, -2, 2},    {3, 0, 2, 4},
                                   {0.7, 0.4, 0, 30}, {2.2, 0.5, -2, 32}, {3.6, 0.2, 2, 34}};
    // Fired in one go and drifted past one view, its darkest and brightest exposures shot again together half a
    // minute later, each beside another of its exposures; and its middle exposure shot again then a third of a stop
    // brighter, as the automatic exposure may set it.
    const Frames inOneGoTwoShotAgain = {{0, 0, -2, 5}, {2, 0.5, 0, 5}, {4, 1, 2, 6}, {3, 1.2, -2, 30}, {1, 0.2, 2, 32}};
    const Frames inOneGoMiddleShotAgainBrighter = {{0, 0, -2, 5}, {2, 0.5, 0, 5}, {4, 1, 2, 6}, {3, 0.2, 0.33, 30}};
    // Set by hand three seconds a frame, drifted past a neighbouring view, alone and with its brightest exposure shot
    // again twenty seconds later between its frames.
    const Frames byHandPastANeighbour = {{0, 0, 0, 0}, {5.5, 0.5, -2, 3}, {11.2, 1, 2, 6}};
    Frames byHandPastANeighbourShotAgain = byHandPastANeighbour;
    byHandPastANeighbourShotAgain.push_back({9, -1.5, 2, 26});
    // A row shot three seconds a frame as its automatic exposure climbs two thirds of a stop a frame, the hand bunching
    // three frames past a neighbouring view, under half as far apart as the next.
    const Frames climbingRowBunchedPastANeighbour = {
        {0, 0, 0, 0}, {23, 0, 0.67, 3}, {28.6, 0, 1.33, 6}, {34.2, 0, 2, 9}, {58, 0, 2.67, 12}};
    // Brackets set by hand three seconds a frame, each drifted past a neighbouring view and metered on its own, the
    // camera turned to the next view within a wait; and a row climbing two thirds of a stop a frame at that pace,
    // three of its frames bunched past a neighbouring view between frames that repeat their steps beyond them.
    Frames meteredViewByView;
    for (const auto& [view, base] : {std::pair{0, 0.0}, {1, 0.67}, {2, -0.33}})
        for (const Frame& frame : byHandPastANeighbour)
            meteredViewByView.push_back({frame.yaw + 40 * view, frame.pitch, frame.ev + base, frame.second + 9 * view});
    // The same with the hand drifting every other bracket back towards the one before, so that the last exposures of
    // two views lie closer than twice the width of either, though further than the hand stepped between exposures.
    Frames meteredViewByViewDriftedTowards;
    for (const auto& [view, base, towards] : {std::tuple{0, 0.0, 1}, {1, 0.67, -1}, {2, -0.33, 1}})
        for (const Frame& frame : byHandPastANeighbour)
            meteredViewByViewDriftedTowards.push_back(
                {40 * view + towards * frame.yaw, frame.pitch, frame.ev + base, frame.second + 9 * view});
    Frames climbingRowAmongRepeatedSteps;
    for (const double yaw : {0.0, 23.0, 46.0, 69.0, 74.6, 80.2, 104.0, 127.0, 150.0}) {
        const int frame = int(climbingRowAmongRepeatedSteps.size());
        climbingRowAmongRepeatedSteps.push_back({yaw, 0, 0.67 * frame, 3 * frame});
    }
    Frames fiveMetered = fiveSetByHand;
    const double metered[] = {0, 0.33, 0.67, 1, 0.33};
    for (size_t frame = 0; frame < fiveMetered.size(); ++frame)
        fiveMetered[frame].ev = metered[frame];

    const struct {
        const char* name;
        Frames frames;
        Stacks expected;
    } cases[] = {
        {"two coincide", inARow(twoCoincide), {{3, 4, 5}}},
        {"five alone", fiveAlone, {{0, 1, 2, 3, 4}}},
        {"drifted at half overlap", inARow(driftedAtHalfOverlap, 17), {{3, 4, 5}}},
        {"three neighbours", threeNeighbours, {}},
        {"five set slowly by hand", fiveSetSlowly, {{0, 1, 2, 3, 4}}},
        {"five set by hand", fiveSetByHand, {{0, 1, 2, 3, 4}}},
        {"set by hand at half overlap", inARow(halfOverlapSetByHand, 17), {{3, 4, 5}}},
        {"five metered at a pace of seconds", fiveMetered, {}},
        {"three of a dense row at a sunset", denseRowAtASunset, {}},
        {"beside a frame shot later", besideAFrameShotLater, {{0, 1, 2}}},
        {"set slowly beside a frame shot later", slowlyBesideAFrameShotLater, {{0, 1, 2}}},
        {"beside a frame shot at the row's pace", besideAFrameShotThen, {}},
        {"drifted past a neighbouring view", inARow(driftedPastANeighbour, 40), {{3, 4, 5}}},
        {"drifted half a step", inARow(driftedHalfAStep, 20), {{3, 4, 5}}},
        {"drifted in a row of brackets fired in one go", bracketsInOneGo, {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}},
        {"drifted beside single shots fired in one go", besideSingleShotsInOneGo, {{1, 2, 3}}},
        {"a row shot in one go", rowInOneGo, {}},
        {"a row shot in one go by unequal steps", rowInOneGoUnequally, {}},
        {"five, two coinciding", inARow(fiveTwoCoinciding), {{3, 4, 5, 6, 7}}},
        {"undated, drifted in a row 20 degrees a step", undatedDrifted, {{3, 4, 5}}},
        {"undated, three of a row bunched", undatedBunched, {}},
        {"set slowly in one view beside a frame shot later", slowlyInOneView, {{0, 1, 2}}},
        {"set by hand in one view beside a frame shot then", byHandBesideAFrameShotThen, {{0, 1, 2}}},
        {"a slow row climbing a stop a frame", slowRowClimbingAStop, {}},
        {"a slow row climbing two thirds, three bunched", slowRowBunched, {}},
        {"set slowly just after a frame at one of its exposures", slowlyAfterAFrameAtOneOfItsExposures, {{1, 2, 3}}},
        {"set slowly long after a frame at one of its exposures",
         slowlyLongAfterAFrameAtOneOfItsExposures,
         {{1, 2, 3}}},
        {"set slowly just after a frame beside at one of its exposures", slowlyAfterAFrameBeside, {{1, 2, 3}}},
        {"drifted, its darkest exposure shot again later among its frames", darkestShotAgain, {{0, 1, 2}}},
        {"fired in one go, its middle exposure shot again later among its frames", inOneGoMiddleShotAgain, {{0, 1, 2}}},
        {"five set by hand, one shot again later among them", fiveOneShotAgain, {{0, 1, 2, 3, 4}}},
        {"set by hand and shot again whole later", shotAgainWhole, {{0, 1, 2}, {3, 4, 5}}},
        {"the darkest in a row, shot again later among its frames", inARow(darkestShotAgain), {{3, 4, 5}}},
        {"fired in one go, two of its exposures shot again together later", inOneGoTwoShotAgain, {{0, 1, 2}}},
        {"fired in one go, its middle exposure shot again later a third brighter",
         inOneGoMiddleShotAgainBrighter,
         {{0, 1, 2}}},
        {"set by hand past a neighbouring view", byHandPastANeighbour, {{0, 1, 2}}},
        {"set by hand past a neighbouring view, one shot again later", byHandPastANeighbourShotAgain, {{0, 1, 2}}},
        {"set by hand past a neighbouring view in a row", inARow(byHandPastANeighbour, 40), {{3, 4, 5}}},
        {"a row climbing at a pace of seconds, three bunched past a neighbouring view",
         climbingRowBunchedPastANeighbour,
         {}},
        {"set by hand past neighbouring views, each view metered on its own",
         meteredViewByView,
         {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}},
        {"set by hand past neighbouring views, each view metered on its own, drifted towards the view before",
         meteredViewByViewDriftedTowards,
         {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}},
        {"a row climbing at a pace of seconds, three bunched among frames that repeat their steps",
         climbingRowAmongRepeatedSteps,
         {}},
    };
    for (const auto& [name, frames, expected] : cases) {
        for (const GivenOrder& order : ordersRound(frames.size())) {
            test::PhotoSet images;
            for (const int shot : order.frames) {
                const Frame& frame = frames[size_t(shot)];
                tag(images.add({.width = 4, .height = 3, .yaw = frame.yaw, .pitch = frame.pitch}), frame.ev,
                    frame.second);
            }
            Stacks found = asTheCaseNumbersThem(stacksByAlignment(images), order);
            std::ranges::sort(found);
            EXPECT_EQ(found, expected) << name << ", given from frame " << order.first
                                       << (order.backwards ? " backwards" : "");
        }
    }
}

TEST(StacksByAlignment, FramesLeftOutsideAStackInItsViewAreNamed)
{
    // Yaw, exposure value and second of each tagged frame. A neighbouring view counts within 10.9 degrees.
    struct Frame {
        double yaw, ev;
        int second;
    };
    const Frame bracket[] = {{0, -2, 0}, {0.3, 0, 0}, {0.6, 2, 1}};
    const struct {
        const char* name;
        std::vector<Frame> more;
        std::vector<int> named;
    } cases[] = {
        {"the middle exposure shot again later beside it", {{1.5, 0, 30}}, {3}},
        {"two shot again later, one a neighbouring view away", {{1.5, 0, 30}, {9, -2, 31}}, {3, 4}},
        {"the next view of a row", {{25, 0, 5}}, {}},
        {"nothing beside", {}, {}},
    };
    for (const auto& [name, more, named] : cases) {
        test::PhotoSet images;
        std::vector<Frame> frames(std::begin(bracket), std::end(bracket));
        frames.insert(frames.end(), more.begin(), more.end());
        for (const Frame& frame : frames)
            tag(images.add({.width = 4, .height = 3, .yaw = frame.yaw}), frame.ev, frame.second);
        ASSERT_EQ(stacksByAlignment(images), (Stacks{{0, 1, 2}})) << name;
        EXPECT_EQ(keptBesideStacks(images.all()), named) << name;
    }
    // Without a stack, frames of one view are named by nothing here.
    test::PhotoSet single;
    for (const double yaw : {0.0, 0.5})
        single.add({.width = 4, .height = 3, .yaw = yaw});
    stacksByAlignment(single);
    EXPECT_TRUE(keptBesideStacks(single.all()).empty());
}

} // namespace
} // namespace vlx::hdr::hdrClassification

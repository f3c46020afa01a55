/*
 * Writes one image pair to bytes, loads them into a second ImageMatch and compares. The fixture's
 * `written` makes the bytes, and `read` loads them as a given version into the shared `match`,
 * whose state the tests then inspect. Older layouts are written by hand, and damaged ones come
 * from cutting or overwriting good bytes. A coordinate file gets a similar round trip.
 */
#include "registration/matching/image_match.h"

#include "core/io/binary_writer.h"
#include "registration/photo_set.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace vlx;
using namespace vlx::VxMatching;

namespace {

constexpr int newestVersion = 40;

class PairBlock : public testing::Test {
protected:
    PairBlock()
    {
        photos.add();
        photos.add();
    }

    BinaryWriter written(const MatchingImgPair::Lens* lens)
    {
        auto pair = std::make_unique<MatchingImgPair>(1, 0, tpoint{640, 480}, tpoint{480, 640}, 500, 600, lens, lens);
        pair->inliers = points;
        pair->inlierCount = 17;
        ImageMatch source(photos);
        source.addMatchingImgPair(std::move(pair));
        BinaryWriter out;
        EXPECT_TRUE(source.writeMatchingPairs(out));
        return out;
    }

    // Bytes left over count as a failure too, so a reader that stops early does not pass.
    bool read(std::span<const uint8_t> bytes, int version = newestVersion)
    {
        BinaryReader in(bytes);
        return match.readMatchingPairs(in, version) && in.remaining() == 0;
    }

    // Both points have an error of 3, hence the set's rmsError of 3 below.
    const ControlPoints points{{1, 2, 3, 4, 0.5, 0.6, 3, 2, true, 0.62}, {5, 6, 7, 8, 0, 0, 3}};
    test::PhotoSet photos;
    ImageMatch match{photos};
};

TEST_F(PairBlock, HasTheStoredSizeAndReadsBack)
{
    MatchingImgPair::Lens lens;
    lens.setLensTypeAndDistortion(0.01, 0.02, 0.03, 0.04, {0.1, 0.2}, {0.3, 0.4}, tLens::fullFrameFisheye, 640, 480);
    // 4 bytes count the pairs, 41 belong to the pair without lenses and 72 to a point: 189 for two
    // points. The two lenses add 152.
    EXPECT_EQ(written(nullptr).position(), 4 + 41 + 72 * points.size());
    const BinaryWriter out = written(&lens);
    EXPECT_EQ(out.position(), 4 + 193 + 72 * points.size());

    ASSERT_TRUE(read(out.bytes()));
    const MatchingImgPair& pair = *match.getMatchingPair(0, 1);
    EXPECT_EQ(pair.inliers, points);
    EXPECT_EQ(pair.inlierCount, 17);
    EXPECT_EQ(pair.size2, (tpoint{480, 640}));
    EXPECT_EQ(pair.focal2, 600);
    EXPECT_EQ(pair.lens2->coefficients(), lens.coefficients());
    EXPECT_EQ(pair.lens2->shiftLandscape(), lens.shiftLandscape());
    EXPECT_EQ(match.getLargestImgSet()->rmsError, 3);
}

TEST_F(PairBlock, OldVersionsLackWeightsAndCounts)
{
    BinaryWriter out;
    // A point takes 64 bytes here, and the weight it lacks is read as 1. Version 13 takes the
    // number of points for the inlier count; version 15 reads the 7 appended behind them.
    out.write(/*pairs*/ 1, /*inSet*/ 1, 0, 1, 640, 480, 640, 480, /*overlap*/ 9, /*points*/ 1, 1.0, 2.0, 3.0, 4.0);
    out.writeZeros(32);
    ASSERT_TRUE(read(out.bytes(), 13));
    EXPECT_EQ(match.getMatchingPair(0, 1)->inlierCount, 1);
    out.write(7);
    ASSERT_TRUE(read(out.bytes(), 15));
    EXPECT_EQ(match.getMatchingPair(0, 1)->inlierCount, 7);
    EXPECT_EQ(match.getMatchingPair(0, 1)->inliers, (ControlPoints{{1, 2, 3, 4, 0, 0, 0, 0, false, 1}}));
}

TEST_F(PairBlock, DamageFailsAndLeavesNoPair)
{
    const BinaryWriter sound = written(nullptr);
    for (size_t size = 0; size < sound.position(); ++size)
        EXPECT_FALSE(read(std::span(sound.bytes()).first(size)));

    enum Offset { pairCount = 0, firstImage = 8, firstWidth = 16, pointCount = 36, highHalfOfX = 44 };
    // With two photos there is no image 2, a first image of 0 would be paired with itself, and -1
    // in the high half of a little-endian double makes x a NaN.
    const std::pair<Offset, int32_t> faults[] = {{pairCount, INT32_MAX},  {firstImage, 2},  {firstImage, -1},
                                                 {firstImage, 0},         {firstWidth, 0},  {pointCount, -1},
                                                 {pointCount, INT32_MAX}, {highHalfOfX, -1}};
    for (const auto& [offset, value] : faults) {
        BinaryWriter damaged = sound;
        damaged.overwrite(offset, value);
        EXPECT_FALSE(read(damaged.bytes())) << offset;
        EXPECT_TRUE(match.getPairsList().empty());
        EXPECT_EQ(match.getLargestImgSet(), nullptr);
    }
}

TEST(CoordinateFile, ReadsBackWithTheImagesExchangedAndReportsAFullDisk)
{
    const ControlPoints points{{1.5, 2, 3, 4}};
    const std::string path = QDir::temp().filePath("points.txt").toStdString();
    ASSERT_TRUE(writeInlierCoordinatesToFile(path, points));
    EXPECT_EQ(readInlierCoordinatesFromFile(path), (ControlPoints{{3, 4, 1.5, 2}}));
    // /dev/full can be opened but refuses the data, so the failed write itself has to be noticed.
    EXPECT_FALSE(writeInlierCoordinatesToFile("/dev/full", points));
}

} // namespace

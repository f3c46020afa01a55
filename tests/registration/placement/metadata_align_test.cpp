/*
 * Checks how XMP text is read into angles and limits, and how those angles, or a grid, place
 * photographs. The parser tests feed hand-written packets to XmpParse. The drone tests give the
 * same kind of packet to a row of photographs and let the aligner work on the list and the
 * connected images. The grid test wipes the poses of unmatched images and expects them back where
 * the grid had put them.
 */
#include "registration/placement/metadata_or_grid_align.h"

#include "registration/matching/matching_img_pair.h"
#include "registration/orientation/panorama_orientation.h"
#include "registration/photo_set.h"
#include "registration/placement/xmp_parse.h"

#include <gmock/gmock.h>

#include <map>

using namespace vlx;
using testing::ElementsAre;

namespace {

// Writes each angle in another form, two attributes with different prefixes and one element, so a
// single packet exercises them all.
std::string gimbalPacket(const std::string& yaw, const std::string& pitch, const std::string& roll)
{
    return "dji:GimbalYawDegree=\"" + yaw + "\" drone-dji_1_:GimbalPitchDegree=\"" + pitch +
           "\" <drone-dji:GimbalRollDegree>" + roll + "<";
}

TEST(Xmp, GimbalAnglesComeFromElementsAndAttributes)
{
    std::array<double, 3> angles{};
    const auto parse = [&](const std::string& xmp) {
        return XmpParse::getDJIDroneOrientation(xmp, angles[0], angles[1], angles[2]);
    };
    EXPECT_TRUE(parse(gimbalPacket("+12.25", "-30.5", " 1.5")));
    EXPECT_THAT(angles, ElementsAre(12.25, -30.5, 1.5));
    // The array still holds 12.25 and 1.5 from the packet before, so both zeros must be written by
    // this call: a yaw that is no number reads as 0, and the roll of 180 comes back as 0.
    EXPECT_TRUE(parse(gimbalPacket("north", "-90.0", "180")));
    EXPECT_THAT(angles, ElementsAre(0, -90, 0));
    // 1e999 is beyond the range of a double, so it is refused like inf and nan, whereas a word
    // such as "north" is not.
    for (const std::string& xmp :
         {std::string(), gimbalPacket("inf", "0", "0"), gimbalPacket("0", "1e999", "0"), gimbalPacket("0", "0", "nan")})
        EXPECT_FALSE(parse(xmp)) << xmp;
}

TEST(Xmp, PoseNeedsNoHeading)
{
    // The 7 is a marker: it must survive a packet without a heading.
    double heading = 7, pitch = 0, roll = 0;
    EXPECT_TRUE(
        XmpParse::getGPanoPose("<GPano:PosePitchDegrees>2.5</> GPano:PoseRollDegrees=\"-1\"", heading, pitch, roll));
    EXPECT_THAT((std::array{heading, pitch, roll}), ElementsAre(7, 2.5, -1));
    // The name of the roll alone, with no value after it, is not enough.
    EXPECT_FALSE(XmpParse::getGPanoPose("<GPano:PosePitchDegrees>2.5</> GPano:PoseRollDegrees", heading, pitch, roll));
}

TEST(Xmp, OwnPropertiesAreClampedAndMustBeComplete)
{
    std::array<double, 4> range{};
    int projection = 0;
    const auto parse = [&](const std::string& xmp) {
        return XmpParse::getVexloProperties(xmp, range[0], range[1], range[2], range[3], projection);
    };
    // Two limits lie out of range: 400 comes back as 360 and -120 as -90. The double blank and the
    // line break must both separate arguments.
    const std::string angles = "-minpan 10.5  -maxpan 400\n-mintilt -120 -maxtilt 30";
    EXPECT_TRUE(parse("<VexloXMP:properties>" + angles + " -projection \"cylindrical\"</VexloXMP:properties>"));
    EXPECT_THAT(range, ElementsAre(10.5, 360, -90, 30));
    EXPECT_EQ(projection, XmpParse::cylindrical);
    EXPECT_TRUE(parse("VexloXMP:properties=\"-projection spherical " + angles + '"'));
    // The same text without its closing quote.
    EXPECT_FALSE(parse("VexloXMP:properties=\"-projection spherical " + angles));
    EXPECT_FALSE(parse("VexloXMP:properties=\"-projection cubic " + angles + '"'));
    // A known projection does not help when three of the four limits are absent.
    EXPECT_FALSE(parse("VexloXMP:properties=\"-projection spherical -minpan 0\""));
    EXPECT_THAT(XmpParse::split_args(" a  \"b c\""), ElementsAre("a", "b c"));
}

class Drone : public testing::Test {
protected:
    Drone()
    {
        for (const test::Camera& camera : cameras)
            photos.add(camera).metadata.text = gimbalPacket(std::to_string(camera.yaw), "-20", "0");
        // The aligner gets the addresses of both lists, so tests may fill `connected` afterwards
        // and it sees the change.
        aligner.init(&photos, &connected);
    }

    const std::vector<test::Camera> cameras = test::row({.width = 40, .height = 30, .yaw = -50, .pitch = -20}, 5, 40);
    test::PhotoSet photos;
    std::vector<InputImage*> connected;
    // Declared last, so it is destroyed before the lists it was pointed at.
    MetadataOrGridAlign aligner;
};

TEST_F(Drone, AlignedBlockTurnsOntoItsMetadataAndTheRestFollows)
{
    // Out of list order, so a position in `connected` is not the photo's index.
    connected = {photos[2], photos[0], photos[1], photos[3]};
    PanoramaOrientation(connected, photos).transformArbitrary3D(70, 25, -10);
    // Photo 4 is outside the turned block and loses its pose, so it can only be placed through the
    // alignment.
    photos.orientation(4) = {};

    ASSERT_TRUE(aligner.alignOnMetadata(photos, connected));
    EXPECT_EQ(connected.size(), 5u);
    EXPECT_EQ(photos.orientation(4).fov, 60);
    EXPECT_TRUE(aligner.metaDataAvailable());
    // Compares viewing directions only; roll is not checked here.
    for (int i = 0; i < photos.size(); ++i)
        EXPECT_LT(test::angleBetween(photos.axis(i), test::directionAt(cameras[i].yaw, -20)), 0.1) << i;
}

TEST_F(Drone, AFailedReadIsCheckedAgain)
{
    ASSERT_TRUE(aligner.metaDataAvailable(photos));
    const std::string packet = std::exchange(photos[1]->metadata.text, "lost");
    // One unreadable packet among five is enough: `connected`, empty before, ends with a single
    // image.
    aligner.alignOnMetadata(photos, connected);
    EXPECT_EQ(connected.size(), 1u);
    photos[1]->metadata.text = packet;
    EXPECT_TRUE(aligner.metaDataAvailable(photos));
}

TEST_F(Drone, OnlyGridImagesShareAStack)
{
    aligner.setParams({.gridEnabled = true, .hdrStacksEnabled = true});
    // The Input calls take indices into the photos, the Connected calls positions in this list:
    // positions 1 and 2 are photos 1 and 0, positions 0 and 1 are photos 3 and 1, and position 3
    // is past the end.
    connected = {photos[3], photos[1], photos[0]};
    EXPECT_TRUE(aligner.sameGridStackInput(0, 1));
    EXPECT_FALSE(aligner.sameGridStackInput(2, 3));
    EXPECT_TRUE(aligner.sameGridStackConnected(1, 2));
    EXPECT_FALSE(aligner.sameGridStackConnected(0, 1));
    EXPECT_FALSE(aligner.sameGridStackConnected(1, 3));
}

TEST(GridInsertion, UnmatchedImagesReturnBetweenTheirNeighbours)
{
    test::PhotoSet photos;
    for (int i = 0; i < 12; ++i)
        photos.add({.width = 40, .height = 30});
    std::vector<InputImage*> connected;
    MetadataOrGridAlign grid;
    grid.setParams({.gridEnabled = true, .rows = 3, .columns = 4});
    grid.init(&photos, &connected);
    grid.initBackup();
    grid.updateGridImages(photos, &connected, 40, 30, /*restore=*/false);

    VxMatching::ImagePairsList pairs;
    // The list keeps pointers to these pairs, so the array has to outlive it. Together they cover
    // photos 4, 5 and 7 to 11, leaving 0 to 3 and 6 unmatched.
    VxMatching::MatchingImgPair matched[] = {{photos, 4, 5}, {photos, 7, 8}, {photos, 9, 10}, {photos, 10, 11}};
    for (VxMatching::MatchingImgPair& pair : matched)
        pairs.push_back(&pair);
    std::map<int, test::Direction> lost;
    for (const int i : {0, 1, 2, 3, 6}) {
        // The axis must be noted before the pose is cleared, as it is the expected result.
        lost[i] = photos.axis(i);
        photos.orientation(i) = {};
    }

    grid.repositionGridImages(photos, pairs, *photos[4]);
    for (const auto& [i, axis] : lost) {
        EXPECT_LT(test::angleBetween(photos.axis(i), axis), 1) << i;
        EXPECT_EQ(photos.orientation(i).fov, 40);
    }
}

} // namespace

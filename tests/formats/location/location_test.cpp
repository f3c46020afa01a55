/*
 * Checks how typed text, map links and EXIF tags become a position, altitude and direction, and
 * how these come back as display text, GPS tags and a stored block. Setters answer false for text
 * they cannot read and must then leave the values alone, so the tests look at both the answer and
 * the fields. Where decimal signs matter, numberLocale is set to the classic locale or to a German
 * one built here, so the results do not depend on the locales installed on the machine.
 */
#include "core/io/binary_writer.h"
#include "formats/exif/exif_info.h"
#include "formats/location/location_information.h"

#include <gmock/gmock.h>

namespace vlx::test {
namespace {

LocationInformation withDecimalComma()
{
    struct German : std::numpunct<wchar_t> {
        wchar_t do_decimal_point() const override { return L','; }
        wchar_t do_thousands_sep() const override { return L'.'; }
        // One character with the value 3, not the digit: groups of three digits.
        std::string do_grouping() const override { return "\3"; }
    };
    LocationInformation location;
    // The locale takes ownership of the facet and deletes it along with the last copy that uses
    // it.
    location.numberLocale = std::locale(std::locale::classic(), new German);
    return location;
}

// All six texts mean the same place: 2 / 60 + 40.2 / 3600 = 0.0445, and so does 2.670 / 60. West
// makes the value negative.
TEST(Location, EveryNotationOfACoordinateReadsAlike)
{
    for (const wchar_t* text :
         {L"-74,0445", L"-74.0445", L"W74° 2' 40,2\"", L"74° 2,670' W", L"W 74 2 40,2", L"74°2'40.2''W"}) {
        LocationInformation location = withDecimalComma();
        ASSERT_TRUE(location.setLongitude(text));
        EXPECT_EQ(location.getLongitude(), L"-74,04450000°") << text;
        EXPECT_EQ(location.getLongitudeHint(), L"74° 2' 40,20\" W ");
    }
}

TEST(Location, DecimalCommaAndPointReadAlikeWhateverTheLocale)
{
    // A machine with only the classic locale still gets German input, and a German one English input.
    LocationInformation classic;
    classic.numberLocale = std::locale::classic();
    // The loop copies each location, so both rounds start from unset values.
    for (LocationInformation location : {classic, withDecimalComma()}) {
        ASSERT_TRUE(location.setLatitude(L"47,6553") && location.setLongitude(L"-122.3035"));
        EXPECT_NEAR(location.latitude, 47.6553, 1e-12);
        EXPECT_NEAR(location.longitude, -122.3035, 1e-12);
        ASSERT_TRUE(location.setLongitude(L"W 122 18 12,6") && location.setAltitude(L"56,5 m") &&
                    location.setDirection(L"202,5°"));
        // 18 / 60 + 12.6 / 3600 = 0.3035, the same longitude as the decimal text above. The
        // altitude and direction texts show that a trailing unit is accepted.
        EXPECT_NEAR(location.longitude, -(122 + 18 / 60.0 + 12.6 / 3600), 1e-12);
        EXPECT_EQ(location.altitude, 56.5);
        EXPECT_EQ(location.heading, 202.5);
    }
}

TEST(Location, TextsThatAreNotOneNumberChangeNothing)
{
    // Two numbers, both separators in one number, a repeated separator, a fourth part after the
    // seconds, and texts without any digit.
    for (const wchar_t* text :
         {L"47,6553 / -122,3035", L"1.234,5", L"47.65.53", L"W 74 2 40 7", L"74° 2,6,70' W", L"abc", L"-", L","}) {
        LocationInformation location;
        location.numberLocale = std::locale::classic();
        // Known values come first, so that a setter that refuses the text but still writes
        // something is noticed.
        ASSERT_TRUE(location.setLatitude(L"1") && location.setAltitude(L"2") && location.setDirection(L"3"));
        EXPECT_FALSE(location.setLatitude(text)) << text;
        EXPECT_FALSE(location.setAltitude(text)) << text;
        EXPECT_FALSE(location.setDirection(text)) << text;
        EXPECT_EQ(std::tuple(location.latitude, location.altitude, location.heading), std::tuple(1.0, 2.0, 3.0))
            << text;
    }
}

TEST(Location, MapLinksGiveBothCoordinatesOrNothing)
{
    // In the third link 41 / 60 + 21.3 / 3600 = 0.68925, and the place must win over the map
    // centre 1,2 that follows it. In the fourth the place is only a name, so the centre counts.
    for (const wchar_t* link :
         {L"https://www.google.com/maps/@40.68925,-74.0445,17z", L"https://maps.google.de/?q=x&ll=40.68925,-74.0445",
          L"https://www.google.com/maps/place/40%C2%B041'21.3%22N+74%C2%B002'40.2%22W/@1,2",
          L"https://www.google.com/maps/place/Liberty+Island/@40.68925,-74.0445,17z",
          L"https://www.bing.com/maps?cp=40.68925~-74.0445", L"https://maps.yahoo.com/#lat=40.68925&lon=-74.0445"}) {
        // Links use a decimal point whatever the locale; with the comma locale a mix-up would
        // show.
        LocationInformation location = withDecimalComma();
        ASSERT_TRUE(location.setLatitude(link)) << link;
        EXPECT_NEAR(location.latitude, 40.68925, 1e-9) << link;
        EXPECT_NEAR(location.longitude, -74.0445, 1e-9) << link;
    }
    // Each lacks a usable pair: a blank, a lone latitude, a start address that is not the target,
    // a comma where Bing puts a tilde, and a latitude without longitude.
    for (const wchar_t* text : {L" ", L"N40° 21\"", L"https://maps.google.de/?q=Paris&saddr=1,2",
                                L"https://www.bing.com/maps?cp=1,2", L"https://maps.yahoo.com/#lat=1"}) {
        LocationInformation location;
        EXPECT_FALSE(location.setLatitude(text) || location.modified() || location.latitude != 0) << text;
    }
}

TEST(Location, DirectionsWrapAroundAndGetACompassWord)
{
    // 400 - 360 = 40 and -10 + 360 = 350, but 360 itself stays and is not turned into 0. 202.5
    // lies midway between south at 180 and south-west at 225 and goes to the latter.
    const std::tuple<const wchar_t*, double, const wchar_t*> cases[] = {{L"400", 40, L"Nordost"},
                                                                        {L"-10", 350, L"Norden"},
                                                                        {L"360", 360, L"Norden"},
                                                                        {L"202.5 Grad", 202.5, L"Südwest"}};
    for (const auto& [text, heading, word] : cases) {
        LocationInformation location;
        ASSERT_TRUE(location.setDirection(text));
        EXPECT_EQ(location.getHeadingDouble(), heading);
        EXPECT_EQ(location.getDirectionHint(), word);
    }
}

TEST(Location, HintsNeverShowSixtySeconds)
{
    LocationInformation location;
    // This is 40° 59' 59.9996", whose seconds round to 60.00 at two decimals; the carry must run
    // through the minutes into the degrees.
    location.setLatitude(L"40.9999999");
    EXPECT_EQ(location.getLatitudeHint(), L"41° 0' 0.00\" N ");
}

TEST(Location, OnlyEditedValuesReachTheTags)
{
    LocationInformation location;
    // Rounds to 360.00 in hundredths of a degree, which has to be stored as 0 / 100 and not as
    // 36000 / 100.
    location.setDirection(L"359.996");
    ExifInfo exif;
    location.insertGPSData(&exif);
    ASSERT_EQ(exif.tags.size(), 2u);
    EXPECT_THAT(exif.tags[1].valueWords, testing::ElementsAre(0, 100, 0, 0, 0, 0));

    // Clearing the text must also take away the tags that the first insertion left in the same
    // ExifInfo.
    location.setDirection(L"");
    location.insertGPSData(&exif);
    EXPECT_TRUE(exif.tags.empty());
}

/// GPS tags as a camera writes them: 47° 30' N, 8° 15' W, 420 m, with either coordinate left out on request.
ExifInfo gpsTags(bool latitude, bool longitude)
{
    ExifInfo exif;
    // Values are pairs of numerator and denominator, with unused places left at zero: 47/1, 30/1,
    // 0/1 is 47.5 degrees. Altitude reference 0 means above sea level.
    const unsigned north[6] = {'N'}, west[6] = {'W'}, altitudeRef[6] = {0};
    const unsigned latitudeWords[6] = {47, 1, 30, 1, 0, 1}, longitudeWords[6] = {8, 1, 15, 1, 0, 1};
    const unsigned altitude[6] = {420, 1};
    if (latitude) {
        exif.addExifTag(ExifTag::gpsLatitudeRef, "North or South Latitude", "N", north);
        exif.addExifTag(ExifTag::gpsLatitude, "Latitude", "", latitudeWords);
    }
    if (longitude) {
        exif.addExifTag(ExifTag::gpsLongitudeRef, "East or West Longitude", "W", west);
        exif.addExifTag(ExifTag::gpsLongitude, "Longitude", "", longitudeWords);
    }
    exif.addExifTag(ExifTag::gpsAltitudeRef, "Altitude reference", "", altitudeRef);
    exif.addExifTag(ExifTag::gpsAltitude, "Altitude", "", altitude);
    return exif;
}

TEST(Location, APositionFromExifNeedsBothCoordinates)
{
    const auto hasTag = [](const ExifInfo& exif, int tag) {
        return std::ranges::find(exif.tags, tag, &_exif_tag_info::tagId) != exif.tags.end();
    };
    for (const auto& [latitude, longitude] : {std::pair{true, false}, {false, true}}) {
        SCOPED_TRACE(latitude ? "latitude alone" : "longitude alone");
        LocationInformation location;
        const ExifInfo half = gpsTags(latitude, longitude);
        location.extractGPSData(&half);
        EXPECT_FALSE(location.positionValid);
        EXPECT_EQ(location.getLatitude(), L"");
        // The altitude does not depend on the position and is kept when half of the position is
        // missing.
        EXPECT_EQ(location.altitude, 420);

        // There is still a block to write because of the altitude, but it may not hold even the
        // one coordinate that was read.
        const std::unique_ptr<ExifInfo> written = location.gpsOnlyExif();
        ASSERT_TRUE(written);
        for (const int tag :
             {ExifTag::gpsLatitudeRef, ExifTag::gpsLatitude, ExifTag::gpsLongitudeRef, ExifTag::gpsLongitude})
            EXPECT_FALSE(hasTag(*written, tag)) << tag;

        // Whole tags read later still give the position.
        const ExifInfo whole = gpsTags(true, true);
        location.extractGPSData(&whole);
        ASSERT_TRUE(location.positionValid);
        EXPECT_NEAR(location.latitude, 47.5, 1e-9);
        EXPECT_NEAR(location.longitude, -8.25, 1e-9);
        // Values read from a file do not count as edits by the user.
        EXPECT_FALSE(location.positionModified);
    }
}

TEST(Location, TheStoredBlockKeepsItsLayout)
{
    LocationInformation location;
    location.setLatitude(L"2");
    location.setAltitude(L"12 m");
    location.zValid = true;
    BinaryWriter writer;
    location.write(writer);
    const std::vector<uint8_t>& bytes = writer.bytes();
    // The exact size and the sampled bytes pin the layout, so adding, dropping or moving a field
    // fails here even if write and read still agree with each other.
    ASSERT_EQ(bytes.size(), 135u);
    EXPECT_THAT((std::array{bytes[15], bytes[80], bytes[82], bytes[84], bytes[94], bytes[105], bytes[133]}),
                testing::ElementsAre(0x40, 'W', 'N', 1, 0, 1, 1));

    LocationInformation read;
    BinaryReader reader(bytes);
    read.read(reader);
    EXPECT_EQ(read.getAltitude(), L"12.00 m");
    // Reading must use up exactly what was written, or whatever follows the block in a stream
    // would be read from the wrong place.
    EXPECT_EQ(reader.remaining(), 0u);
}

} // namespace
} // namespace vlx::test

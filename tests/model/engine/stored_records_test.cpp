/*
 * Checks what is kept with or about a rendered panorama: output settings and render statistics as
 * binary blocks, the XMP packet that places an image on a sphere, and focal lengths taken from
 * Exif tags. The block tests write through BinaryWriter, then read the bytes back once whole and
 * once cut short, to pin down what a failed read leaves behind. The packet tests parse the
 * generated XML and compare attribute text. The focal length tests point the global Digicams at a
 * local database and must put the old pointer back before that database is destroyed.
 */
#include "core/io/binary_writer.h"
#include "formats/camera/cam_db.h"
#include "formats/exif/exif_info.h"
#include "model/engine/panorama_metadata.h"
#include "model/engine/render_stats.h"
#include "model/project/save_panorama_settings.h"
#include "support/camera_tags.h"

#include <QScopeGuard>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace vlx {
namespace {

using test::cameraTags;

/// The attributes of a packet's description; the packet must be well-formed.
QXmlStreamAttributes describedBy(const std::string& packet)
{
    QXmlStreamReader xml(QByteArray::fromStdString(packet));
    QXmlStreamAttributes attributes;
    // atEnd() also becomes true after a parse error, so malformed XML ends the loop and is caught
    // by the check below. name() carries no namespace prefix, whereas the attributes are later
    // looked up by their prefixed names.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == "Description")
            attributes = xml.attributes();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return attributes;
}

TEST(OutputSettings, DefaultsAreStoredAsKnownBytes)
{
    BinaryWriter out;
    SavePanoramaSettings().write(out);
    const QByteArray bytes(reinterpret_cast<const char*>(out.bytes().data()), int(out.bytes().size()));
    // The whole block is compared, so reordering, resizing or adding a stored field fails here, as
    // does a changed default. Such a change would also affect blocks already written in this
    // layout.
    EXPECT_EQ(bytes.toHex().toStdString(),
              "0000000000000000040000000000100000000000000000000100000000009643" + std::string(30, '0'));
}

TEST(OutputSettings, SurviveStoringAndAreNotTakenFromHalfABlock)
{
    // One file name stays empty and another holds a non-ASCII letter, so the round trip covers
    // both, together with a negative format ID.
    const SavePanoramaSettings settings{.ldrFileName = L"/Bilder/Straße.tif",
                                        .hdrFileName = {},
                                        .html5FileName = L"tour.html",
                                        .ldrFormatID = -1,
                                        .ldrColorDepth = tPixelType::rgba16,
                                        .keepExif = false,
                                        .dpi = 299};
    BinaryWriter out;
    settings.write(out);

    SavePanoramaSettings whole, cut;
    // first(40) requires a block of at least 40 bytes. Both readers view the writer's buffer, so
    // out must outlive them and must not be written to in between.
    BinaryReader in(out.bytes()), cutShort(std::span(out.bytes()).first(40));
    ASSERT_TRUE(whole.read(in));
    EXPECT_TRUE(whole.equals(settings));
    // The LDR and HTML5 names are set and the HDR name is empty, which makes two outputs.
    EXPECT_EQ(whole.numberOfOutputs(), 2);
    EXPECT_FALSE(cut.read(cutShort));
    // A failed read must not leave file names behind that would count as outputs.
    EXPECT_EQ(cut.numberOfOutputs(), 0);
}

TEST(RenderStats, StoreTheSectionInSinglePrecisionAndOnlyAsAWhole)
{
    BinaryWriter out;
    RenderStats{8000, 1556, 12, tTransformType::cylindrical, {0, 359.99, -30, 40}}.write(out);
    // The section takes 16 bytes as four floats, which leaves 12 for everything else that is
    // stored.
    ASSERT_EQ(out.position(), 28u);

    RenderStats whole, cut;
    // 24 bytes end just before the last of the seven 4-byte values, so the section is incomplete
    // while the height is already readable.
    BinaryReader in(out.bytes()), cutShort(std::span(out.bytes()).first(24));
    ASSERT_TRUE(whole.read(in));
    // The expected value needs the f suffix: 359.99 as a double differs from the stored float once
    // that is widened again.
    EXPECT_EQ(whole.section, (tFOVSection{0, 359.99f, -30, 40}));
    // The image count of 12 is not written, so reading leaves the default.
    EXPECT_EQ(whole.imageCount, 0);
    EXPECT_FALSE(cut.read(cutShort));
    // A short block still yields the fields ahead of the section. The section itself is all or
    // nothing and keeps its full-sphere default.
    EXPECT_EQ(cut.height, 1556);
    EXPECT_EQ(cut.section, tFOVSection::fullSphere());
}

TEST(XmpPacket, PlacesACroppedPanoramaOnTheFullSphere)
{
    const std::string packet = PanoramaMetadata::createXMPVexloProperties(true, tTransformType::spherical, 8000, 1556,
                                                                          {0, 360, -30, 40}, 12.34);
    EXPECT_EQ(packet.size(), 1024u);
    const QXmlStreamAttributes attributes = describedBy(packet);
    EXPECT_EQ(attributes.value("GPano:FullPanoWidthPixels"), "8000");
    EXPECT_EQ(attributes.value("GPano:FullPanoHeightPixels"), "4000");
    // The top offset is measured from the minimum tilt: (-30 + 90) / 180 * 4000 = 1333.3, cut to
    // 1333. Using the maximum tilt would give 1111.
    EXPECT_EQ(attributes.value("GPano:CroppedAreaTopPixels"), "1333");
    EXPECT_EQ(attributes.value("GPano:PoseHeadingDegrees"), "12.3");
    EXPECT_EQ(attributes.value("VexloXMP:properties"),
              "-minpan 0.0000 -maxpan 360.0000 -mintilt -30.0000 -maxtilt 40.0000 -projection spherical");
}

TEST(XmpPacket, TheFullSphereIsAlwaysTwiceAsWideAsHigh)
{
    struct Case {
        int width, height;
        tFOVSection section;
        const char *fullWidth, *fullHeight, *left, *top;
    };
    // The full width follows from the pan range, 1000 px over 90 degrees giving 4000, but grows
    // where twice the height needs more: 2213 rows need 4426. An odd 4425 also becomes 4426, so
    // that half of it is whole. The left offset centres the image, (4000 - 1000) / 2 = 1500,
    // whatever the minimum pan. A tiny pan range is capped at 2147483648, one more than a signed
    // 32-bit int can hold.
    const Case cases[] = {
        {4424, 2213, {0, 360, -90, 90}, "4426", "2213", "1", "0"}, // a render a pixel taller than half its width
        {4424, 2212, {0, 360, -90, 90}, "4424", "2212", "0", "0"},
        {4425, 600, {0, 360, -30, 20}, "4426", "2213", "0", "737"}, // an odd width
        {1000, 500, {0, 90, -45, 45}, "4000", "2000", "1500", "500"},
        {100, 50, {0, 1e-300, -1, 1}, "2147483648", "1073741824", "1073741774", "530905679"}, // no overflow
    };
    for (const Case& c : cases) {
        const QXmlStreamAttributes attributes = describedBy(PanoramaMetadata::createXMPVexloProperties(
            true, tTransformType::spherical, c.width, c.height, c.section, 0));
        const auto value = [&](const char* name) { return attributes.value(QString("GPano:") + name).toString(); };
        EXPECT_EQ(value("FullPanoWidthPixels"), c.fullWidth) << c.width << " x " << c.height;
        EXPECT_EQ(value("FullPanoHeightPixels"), c.fullHeight) << c.width << " x " << c.height;
        EXPECT_EQ(value("CroppedAreaLeftPixels"), c.left) << c.width << " x " << c.height;
        EXPECT_EQ(value("CroppedAreaTopPixels"), c.top) << c.width << " x " << c.height;
    }
}

TEST(XmpPacket, DescribesNoSphereWhereThereIsNone)
{
    const auto packet = [](tTransformType type, const tFOVSection& section) {
        return PanoramaMetadata::createXMPVexloProperties(true, type, 100, 50, section, 0);
    };
    // A rectilinear image gets no packet at all, unlike the two cases below, which get one of full
    // size without the sphere attributes.
    EXPECT_EQ(packet(tTransformType::rectilinear, {0, 90, -20, 20}), "");
    for (const std::string& plain :
         {packet(tTransformType::cylindrical, {0, 90, -20, 20}), packet(tTransformType::spherical, {})}) {
        EXPECT_EQ(plain.size(), 1024u);
        EXPECT_EQ(describedBy(plain).size(), 2);
    }
    // Absurdly large angles still count as a section; only the presence of the sphere attributes
    // is checked, not their values.
    EXPECT_GT(describedBy(packet(tTransformType::spherical, {0, 1e300, -1e300, 1e300})).size(), 2);
}

TEST(PanoramaMetadata, TakesTheEquivalentFocalLengthFromTheDatabaseBeforeTheCamera)
{
    const ExifInfo exif = cameraTags("ACME", "X1", /*focalTenths=*/180, /*equivalent=*/28);

    CamDB database;
    // The init capture swaps the pointer at once and keeps the old one. Because the guard is
    // declared after the database, it runs first on leaving the test, also when an ASSERT returns
    // early.
    const auto restore = qScopeGuard([before = std::exchange(Digicams, &database)] { Digicams = before; });
    PanoramaMetadata metadata;
    metadata.checkDigicam(&exif);
    EXPECT_EQ(metadata.focalLength35mm, 28);
    EXPECT_EQ(metadata.makeName, "");

    // The entry is found by the tag spellings ACME and X1, while the metadata takes over the name
    // X One. Its crop factor overrides the tag: 18.0 mm * 2 = 36, not 28.
    const _digicam camera{"Acme", "X One", "ACME", "X1", 0, 0, 0, 0, /*cropFactor=*/2, _digicam::fromCropFactor};
    ASSERT_TRUE(database.setDigicam(&camera));
    metadata.checkDigicam(&exif);
    EXPECT_EQ(metadata.focalLength35mm, 36);
    EXPECT_EQ(metadata.modelName, "X One");

    // Passing no Exif data clears what the previous call filled in.
    metadata.checkDigicam(nullptr);
    EXPECT_EQ(metadata.focalLength, 0);
    EXPECT_EQ(metadata.exifMake, "");
}

TEST(PanoramaMetadata, DropsAnEquivalentFocalLengthThatTheLensCannotHave)
{
    struct Case {
        double focal, equivalent;
        tLens lens;
        bool plausible;
    };
    constexpr tLens flat = tLens::regular, circle = tLens::circularFisheye, fullFrame = tLens::fullFrameFisheye;
    // The ratio alone does not decide. For a regular lens 4 mm as 4 is refused but 24 as 24
    // accepted, and a circular fisheye may have 6 as 6. Factors below one can pass, as 80 as 50
    // does, yet 6 as 3 fails even for a fisheye. An unknown real length of 0 gives no ground to
    // refuse the tag.
    const Case cases[] = {
        {3.4, 3, flat, false},  {4, 4, flat, false},       {4.3, 26, flat, true},  {80, 50, flat, true},
        {24, 24, flat, true},   {0, 3, flat, true},        {4.5, 7, circle, true}, // on a smaller sensor
        {4.2, 4, circle, true}, {7.3, 7, fullFrame, true}, {6, 6, circle, true},   // on a full-frame body
        {6, 3, circle, false},  {8, 12, fullFrame, true},
    };
    for (const auto [focal, equivalent, lens, plausible] : cases)
        EXPECT_EQ(plausibleEquivalent(focal, equivalent, lens), plausible)
            << focal << " mm as " << equivalent << " mm, lens " << int(lens);

    const ExifInfo exif = cameraTags("Phone", "P4", /*focalTenths=*/34, /*equivalent=*/3);

    CamDB database;
    const auto restore = qScopeGuard([before = std::exchange(Digicams, &database)] { Digicams = before; });
    PanoramaMetadata metadata;
    metadata.checkDigicam(&exif);
    EXPECT_EQ(metadata.focalLength35mm, 0);
    // Starting at -1 shows that the 0 is really written for a refused tag, not just left over.
    double real = 0, equivalent = -1;
    PanoramaMetadata::getExifFocalLength(real, equivalent, &exif);
    EXPECT_EQ(equivalent, 0);

    // A database that defers to the image does not make the tag any better.
    const _digicam deferring{"Phone", "P4", "Phone", "P4", 0, 0, 0, 0, 0, _digicam::fromExif};
    ASSERT_TRUE(database.setDigicam(&deferring));
    metadata.checkDigicam(&exif);
    EXPECT_EQ(metadata.focalLength35mm, 0);

    // This entry has the same names as the deferring one and takes its place. With a crop factor
    // the tag is no longer needed: 3.4 * 7 = 23.8.
    const _digicam known{"Phone", "P4", "Phone", "P4", 0, 0, 0, 0, /*cropFactor=*/7, _digicam::fromCropFactor};
    ASSERT_TRUE(database.setDigicam(&known));
    metadata.checkDigicam(&exif);
    EXPECT_NEAR(metadata.focalLength35mm, 23.8, 1e-9);
}

TEST(PanoramaMetadata, TakesTheRealLengthWhereTheTagRoundsItToWholeMillimetres)
{
    CamDB database;
    const auto restore = qScopeGuard([before = std::exchange(Digicams, &database)] { Digicams = before; });
    // With an empty database the result rests on the tags and the lens. For a regular lens the
    // real length wins if the tag is that length rounded or cut, as with 51.5 tagged 52 or 51; 7.0
    // tagged 8 is neither, so 8 stays. Fisheyes are treated differently: 4.2 tagged 4 gives 4.2,
    // but 6.6 tagged 7 and 10.1 tagged 10 keep the tag. A regular lens of 4.2 tagged 4 is
    // implausible and yields 0.
    const struct {
        unsigned focalTenths, equivalent;
        tLens lens;
        double expected;
    } cases[] = {
        {42, 4, tLens::circularFisheye, 4.2},
        {73, 7, tLens::fullFrameFisheye, 7.3},
        {42, 4, tLens::regular, 0},
        {66, 7, tLens::circularFisheye, 7},
        {101, 10, tLens::circularFisheye, 10},
        {240, 19, tLens::circularFisheye, 19}, // a larger sensor
        {515, 52, tLens::regular, 51.5},       // rounded on a full-frame body
        {515, 51, tLens::regular, 51.5},       // cut
        {243, 24, tLens::regular, 24.3},
        {85, 9, tLens::regular, 8.5},
        {322, 52, tLens::regular, 52}, // a smaller sensor
        {70, 8, tLens::regular, 8},
        {600, 48, tLens::regular, 48}, // a larger sensor
    };
    for (const auto& [focalTenths, equivalent, lens, expected] : cases) {
        const ExifInfo exif = cameraTags("Camera", "C1", focalTenths, equivalent);
        PanoramaMetadata metadata;
        metadata.checkDigicam(&exif, lens);
        EXPECT_NEAR(metadata.focalLength35mm, expected, 1e-9) << focalTenths << " as " << equivalent;
    }
}

} // namespace
} // namespace vlx

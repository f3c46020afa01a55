/*
 * Checks that camera values, position, XMP, resolution and colour profile survive saving and
 * loading. Most of it starts from loadPhotograph(), which builds a JPEG with known tags, and
 * expectCameraValues() compares what a saved file returns with those same tags. Orientation and
 * latitude are parameters there because saving resets the one and a test edits the other. The
 * profile test uses a generated pattern instead, since it has to compare pixels as well.
 */
#include "formats/host/image_files.h"
#include "formats/host/tiff_bytes.h"
#include "formats/location/location_information.h"

#include <QImage>

namespace vlx::test {
namespace {

class Metadata : public ImageFileTest {
protected:
    /// A JPEG file as a camera held upright would write it, with a directory chain that never ends.
    LoadedFile loadPhotograph()
    {
        using T = TiffBytes;
        T tiff;
        // Rationals are pairs of numerator and denominator: 56 / 10 has to come back as "f / 5.6".
        // This directory and the next are added before the main one, which needs their positions
        // for its links.
        const int photo = tiff.addDirectory({{33434, T::rationals, {1, 250}},
                                             {33437, T::rationals, {56, 10}},
                                             {37386, T::rationals, {18, 1}},
                                             {40962, T::longs, {4000}}});
        // South 40° 41' 21.3" is -(40 + 41/60 + 21.3/3600) = -40.68925, and east 10° 30' is 10.5.
        const int gps = tiff.addDirectory({T::textEntry(1, "S"),
                                           {2, T::rationals, {40, 1, 41, 1, 21300, 1000}},
                                           T::textEntry(3, "E"),
                                           {4, T::rationals, {10, 1, 30, 1, 0, 1}}});
        tiff.addDirectory({T::textEntry(271, "Acme  "),
                           T::textEntry(272, "Snap 1"),
                           {274, T::shorts, {6}},
                           {34665, T::longs, {photo}},
                           {34853, T::longs, {gps}}},
                          /*pointsAtItself=*/true);
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(folder.qfile("photo.jpg"));
        std::vector<uint8_t> jpeg = readFile(folder.file("photo.jpg")).value();
        const std::vector<uint8_t> block = tiff.exifBlock();
        // The Exif segment goes right behind the two bytes that start a JPEG. The inner insert
        // returns the position of the new marker, so + 2 puts the block directly after it, even if
        // the vector has moved.
        jpeg.insert(jpeg.insert(jpeg.begin() + 2, {0xFF, 0xE1}) + 2, block.begin(), block.end());
        EXPECT_TRUE(replaceFile(folder.file("photo.jpg"), jpeg));
        return load(folder.file("photo.jpg"));
    }

    static void expectCameraValues(const ExifInfo& exif, int orientation, double latitude)
    {
        std::string make, model, time, aperture;
        double number = 0;
        int found = 0;
        exif.getExifMakeModel(&make, &model);
        exif.getExposureTime(number, time);
        exif.getfNumber(number, aperture);
        // All three getters write to the same number, so this one must come last for the check
        // against 18 to see the focal length.
        exif.getFocalLength(&number);
        exif.getOrientation(&found);
        EXPECT_EQ(make + '|' + model + '|' + time + '|' + aperture, "Acme|Snap 1|1/250 s|f / 5.6");
        EXPECT_EQ(number, 18);
        EXPECT_EQ(found, orientation);
        LocationInformation location;
        location.extractGPSData(&exif);
        EXPECT_NEAR(location.latitude, latitude, 1e-6);
        EXPECT_NEAR(location.longitude, 10.5, 1e-6);
    }
};

TEST_F(Metadata, SavedFilesKeepTheCameraValuesAndDescribeThemselves)
{
    LoadedFile photo = loadPhotograph();
    ASSERT_EQ(photo.image.width(), 30); // turning it is the engine's job
    expectCameraValues(photo.exif, 6, -40.68925);

    for (const int format : savers()) {
        _FormatProperties properties;
        if (!Formats->formatProperties(format, properties) || !properties.writesExif)
            continue;
        SCOPED_TRACE(Formats->getFileFormatName(format));
        ImageSaveOptions options = optionsFor(format);
        options.exif = &photo.exif;
        options.dpi = 300;
        options.xmp = "<x:xmpmeta>ü</x:xmpmeta>";
        ASSERT_TRUE(Formats->save(&photo.image, options));

        const LoadedFile saved = load(options.fileName);
        // The source says 6, but a saved file has to say 1. With 6 kept, a viewer would turn a
        // picture again that the engine has already turned.
        expectCameraValues(saved.exif, 1, -40.68925);
        EXPECT_EQ(saved.info.xResolution, 300 * kFixedOne);
        EXPECT_EQ(Formats->readXMPData(options.fileName.c_str()), options.xmp);
        const auto tagged = [&](int tag) { return std::ranges::find(saved.exif.tags, tag, &_exif_tag_info::tagId); };
        // The iterator is dereferenced next, so a missing tag has to end the test here.
        ASSERT_NE(tagged(ExifTag::software), saved.exif.tags.end());
        EXPECT_EQ(tagged(ExifTag::software)->valueText, ImageFormats::programName);
        // The photograph claims a width of 4000 while its picture is 30 pixels wide, so copying
        // this tag would describe the wrong image.
        EXPECT_EQ(tagged(40962), saved.exif.tags.end()) << "the width of the source";

        if (!readsInParts(format))
            continue;
        // The limit lasts until the end of this pass of the loop, so the next format is again
        // saved and first loaded without it. The image loaded before it serves as the reference
        // and must match exactly.
        const UserMemoryLimit limited(kLimitForReadingInParts);
        const LoadedFile inParts = load(options.fileName);
        ASSERT_TRUE(inParts.ok);
        EXPECT_EQ(difference(inParts.image, saved.image), 0);
        expectCameraValues(inParts.exif, 1, -40.68925);
        EXPECT_EQ(inParts.info.xResolution, 300 * kFixedOne);
        EXPECT_EQ(Formats->readXMPData(options.fileName.c_str()), options.xmp);
    }
    // Without XMP, the result is the word "empty", not an empty string.
    EXPECT_EQ(Formats->readXMPData(folder.file("photo.jpg").c_str()), "empty");
}

TEST_F(Metadata, AnEditedPositionIsSavedWithTheOtherTags)
{
    LoadedFile photo = loadPhotograph();
    LocationInformation location;
    location.extractGPSData(&photo.exif);
    // Going from south to north changes the hemisphere as well as the number. The photograph has
    // no altitude, so that one is added, and its negative sign has to survive too.
    location.setLatitude(L"48.25");
    location.setAltitude(L"-12.5");
    // This brings the edits into the tags that save() receives through options.exif, so it has to
    // come first.
    location.insertGPSData(&photo.exif);

    ImageSaveOptions options = optionsFor(Formats->jpegFormat);
    options.exif = &photo.exif;
    ASSERT_TRUE(Formats->save(&photo.image, options));
    const LoadedFile saved = load(options.fileName);
    expectCameraValues(saved.exif, 1, 48.25);
    LocationInformation read;
    read.extractGPSData(&saved.exif);
    EXPECT_EQ(read.altitude, -12.5);
}

TEST_F(Metadata, TheChosenProfileIsEmbeddedExceptInBitmaps)
{
    const tbaseImageData image = pattern(tPixelType::rgba8);
    for (const int format : {Formats->jpegFormat, Formats->pngFormat, Formats->psdFormat, Formats->bmpFormat}) {
        ImageSaveOptions options = optionsFor(format);
        options.colorSpace = colorSpaceProPhoto;
        ASSERT_TRUE(Formats->save(&image, options));
        const LoadedFile file = load(options.fileName);
        const bool staysSrgb = format == Formats->bmpFormat;
        EXPECT_EQ(file.profile, staysSrgb ? ColorProfile() : gammaProfileICC(colorSpaceProPhoto)) << format;
        // Comparing with staysSrgb tests both directions: the bitmap's values must stay within 5%
        // of white, while the other formats must hold clearly different numbers, converted to the
        // embedded profile's space.
        EXPECT_EQ(difference(image, file.image) < 0.05f, staysSrgb) << format;
    }
}

} // namespace
} // namespace vlx::test

/*
 * Checks reading and writing of BMP files, and of JPEG files through the same reader. Images
 * filled with noise are saved, read back and compared, and the bytes of a file are cut or built by
 * hand to show what the reader refuses. The target image is made beforehand, and its size and
 * pixel format must match the file.
 */
#include "core/interface/pano_interface.h"
#include "core/io/atomic_file.h"
#include "core/working_files/bmp_header.h"
#include "core/working_files/bmp_io.h"
#include "support/scratch_folder.h"
#include "support/test_images.h"

#include <QImage>
#include <gtest/gtest.h>

namespace vlx {
namespace {

using Bytes = std::vector<uint8_t>;

class BmpIOTest : public testing::Test {
protected:
    bool readBytes(tbaseImageData& image, const Bytes& bytes)
    {
        // The bytes go through a real file, and JPEG is allowed, so one helper serves both
        // formats; a profile found in the file lands in the member.
        return replaceFile(path, bytes) && BmpIO::readRGBImage(&image, path, /*tryJpeg=*/true, &profile);
    }

    test::ScratchFolder folder;
    std::wstring path = folder.file("Bild ä.bmp");
    Bytes profile;
};

TEST_F(BmpIOTest, EveryFormatComesBackBitForBitUnlessTheFileIsCutOrOfAnotherSize)
{
    for (const tPixelType type : test::photoFormats) {
        for (const bool alpha : {false, true}) {
            // One image is a column narrower and one has another pixel format; reading into either
            // must fail.
            tbaseImageData image(7, 5, type), back(7, 5, type), small(6, 5, type), gray(7, 5, tPixelType::gray8);
            test::paintNoise(image);
            ASSERT_TRUE(BmpIO::saveAsRGBBMP(&image, path, alpha));
            Bytes file = *readFile(path);
            ASSERT_TRUE(readBytes(back, file));
            EXPECT_TRUE(test::samePixels(image, back));
            EXPECT_FALSE(readBytes(small, file));
            EXPECT_FALSE(readBytes(gray, file));
            file.pop_back();
            EXPECT_FALSE(readBytes(back, file));
        }
    }
}

TEST_F(BmpIOTest, ARectangleIsReadByQtAndBackIntoAnotherPlace)
{
    tbaseImageData image(7, 5, tPixelType::rgba8);
    test::paintNoise(image);
    // Copied, because the image is overwritten in part further down.
    const Pixel8 corner = image.row<Pixel8>(1)[2];
    // The right edge of 8 lies outside the image, which is 7 wide, so nothing is saved.
    EXPECT_FALSE(BmpIO::saveRectAsRGBBMP(&image, path, /*alpha=*/false, {2, 1, 8, 4}));
    ASSERT_TRUE(BmpIO::saveRectAsRGBBMP(&image, path, /*alpha=*/false, {2, 1, 5, 4}));
    // Pixels hold blue, green and red in this order, while qRgb takes red first.
    EXPECT_EQ(QImage(QString::fromStdWString(path)).pixel(0, 0), qRgb(corner[2], corner[1], corner[0]));
    ASSERT_TRUE(BmpIO::readRGBBMP_in_Rect(&image, path, {4, 2, 7, 5}));
    EXPECT_EQ(image.row<Pixel8>(2)[4], corner);
}

TEST_F(BmpIOTest, RunsStayInsideTheImage)
{
    tbaseImageData image(4, 2, tPixelType::rgba8);
    image.fill(tDefaultPixel::transparentBlack);
    const auto readRuns = [&](const Bytes& runs) {
        // The pixel data start at 62: 14 and 40 bytes of headers and two palette entries of 4
        // bytes. Index 0 is the colour 1, 2, 3 and index 1 the colour 4, 5, 6.
        Bytes file = BmpHeader{.width = 4, .height = 2, .bitsPerPixel = 8, .compression = 1, .dataOffset = 62}.encode();
        for (const Bytes& part : {Bytes{1, 2, 3, 0, 4, 5, 6, 0}, runs})
            std::ranges::copy(part, std::back_inserter(file));
        return readBytes(image, file);
    };
    // Three literal indices 0, 1, 0 and a padding byte fill the bottom row from the left; then
    // come the end of the line, a jump of 3 to the right and 0 up, one pixel of index 1, and the
    // end. The pixels jumped over stay as they were.
    ASSERT_TRUE(readRuns({0, 3, 0, 1, 0, 0, /**/ 0, 0, /**/ 0, 2, 3, 0, /**/ 1, 1, /**/ 0, 1}));
    EXPECT_EQ(image.row<Pixel8>(1)[1], (Pixel8{4, 5, 6, 0}));
    EXPECT_EQ(image.row<Pixel8>(1)[2], (Pixel8{1, 2, 3, 0}));
    EXPECT_TRUE(image.row<Pixel8>(0)[2].isEmpty());
    EXPECT_EQ(image.row<Pixel8>(0)[3], (Pixel8{4, 5, 6, 0}));
    // In turn: a run of 5 in a row of 4, a jump of 9 rows up, a jump of 9 to the right, and data
    // that stop without an end mark.
    for (const Bytes& bad : {Bytes{5, 1, 0, 1}, {0, 2, 0, 9, 1, 1, 0, 1}, {0, 2, 9, 0, 0, 1}, {2, 1}})
        EXPECT_FALSE(readRuns(bad));
}

TEST_F(BmpIOTest, AFullDiskIsNoticedEvenWhenOnlyClosingFails)
{
    const InterfaceOverride guard;
    int messages = 0;
    PanoInterface->messageProcs.messageBoxError = [&](auto&, auto&) { return ++messages; };
    tbaseImageData image(2, 2, tPixelType::rgba8);
    test::paintNoise(image);
    // On this Linux device each write fails for lack of space, but an image this small can sit in
    // a buffer until the file is closed.
    EXPECT_FALSE(BmpIO::saveAsRGBBMP(&image, L"/dev/full", /*alpha=*/true));
    EXPECT_EQ(messages, 1);
}

TEST_F(BmpIOTest, JpegFilesYieldPixelsAndTheirJoinedProfile)
{
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(qRgb(200, 100, 50));
    ASSERT_TRUE(picture.save(QString::fromStdWString(path), "JPEG", 100));
    Bytes file = *readFile(path);
    for (const char last : {'b', 'a'}) {
        // The length 0x11 is 17: 2 bytes for itself, 12 for the name with its zero, 2 for the
        // numbering and 1 of profile. Each chunk goes in right behind the two bytes of the start
        // marker, so the "a" inserted last comes first in the file.
        const std::string chunk = std::string("\xFF\xE2\0\x11ICC_PROFILE\0\1\2", 18) + last;
        file.insert(file.begin() + 2, chunk.begin(), chunk.end());
    }
    tbaseImageData image(16, 8, tPixelType::rgba8), other(8, 8, tPixelType::rgba8);
    EXPECT_FALSE(readBytes(image, Bytes(file.begin(), file.begin() + 60)));
    EXPECT_FALSE(readBytes(other, file));
    ASSERT_TRUE(readBytes(image, file));
    // JPEG is lossy even at quality 100, hence the tolerance.
    EXPECT_NEAR(image.row<Pixel8>(7)[15][channel::red], 200, 2);
    EXPECT_EQ(image.row<Pixel8>(7)[15].opacity(), 1);
    EXPECT_EQ(profile, (Bytes{'a', 'b'}));
}

} // namespace
} // namespace vlx

/*
 * Checks what ExifInfo answers from single tags and how it rewrites the raw block in place. add()
 * feeds one tag with its text and numbers, and withBlock() puts a finished block into a fresh
 * object. The rewriting tests compare bytes before and after, since a value that does not fit or a
 * broken directory must leave the block unchanged.
 */
#include "core/image/allocation.h"
#include "formats/exif/exif_info.h"
#include "formats/host/tiff_bytes.h"

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

void add(ExifInfo& exif, int tag, const char* text, unsigned first = 0, unsigned second = 0)
{
    // The two numbers form a fraction, numerator first; the other four words are zero.
    const unsigned words[6] = {first, second};
    exif.addExifTag(tag, "", text, words);
}

ExifInfo withBlock(const std::vector<uint8_t>& block)
{
    ExifInfo exif;
    exif.exifDataBlob = palloc(int(block.size()));
    std::ranges::copy(block, exif.exifDataBlob);
    return exif;
}

TEST(ExifInfo, ExposureTimesReadAsPhotographersWriteThem)
{
    const std::tuple<unsigned, unsigned, const char*> cases[] = {
        {10, 2500, "1/250 s"}, {10, 25, "1/2.5 s"}, {1, 3, "1/3 s"}, {2, 1, "2.00 s"}, {0, 0, ""}};
    // With a denominator of 0 the call returns false and leaves the text empty, yet seconds still
    // gets the 0.004 from the tag's text.
    for (const auto& [numerator, denominator, expected] : cases) {
        ExifInfo exif;
        add(exif, ExifTag::exposureTime, "0.004", numerator, denominator);
        double seconds = 0;
        std::string text;
        EXPECT_EQ(exif.getExposureTime(seconds, text), denominator != 0);
        EXPECT_EQ(text, expected);
        EXPECT_DOUBLE_EQ(seconds, denominator ? double(numerator) / denominator : 0.004);
    }
}

TEST(ExifInfo, AnswersStayUntilInit)
{
    ExifInfo exif;
    std::string date;
    EXPECT_FALSE(exif.getCreationDate(date));
    add(exif, ExifTag::dateTimeOriginal, "first");
    add(exif, ExifTag::dateTimeOriginal, "second");
    // The first question, asked before there was a date, fixed the answer, and a copy takes that
    // answer along. init() drops it but keeps the tags, of which the later one wins.
    EXPECT_FALSE(ExifInfo(exif).getCreationDate(date));
    exif.init();
    EXPECT_TRUE(exif.getCreationDate(date));
    EXPECT_EQ(date, "second");
}

TEST(ExifInfo, TheSoftwareEntryGetsTheLongestNameThatFits)
{
    // The new name must be shorter than the old text: 17 letters cannot take the name of 17, and
    // 11 cannot take the one of 11, so that entry stays as it was.
    const std::pair<size_t, std::string> cases[] = {
        {31, "Vexlora 4.2.6 Pro"}, {17, "Vexlo 4 Pro"}, {11, "xxxxxxxxxxx"}};
    for (const auto& [length, expected] : cases) {
        TiffBytes tiff;
        tiff.addDirectory({TiffBytes::textEntry(305, std::string(length, 'x'))});
        const ExifInfo original = withBlock(tiff.exifBlock());
        ExifInfo exif = original;
        exif.adjustSoftwareName();
        EXPECT_EQ(reinterpret_cast<const char*>(exif.exifDataBlob + 16), expected);
        // The copy has a block of its own, so rewriting it must not show in the original.
        EXPECT_EQ(original.exifDataBlob[16], 'x');
    }
}

TEST(ExifInfo, ResolutionsAreRewrittenInTheByteOrderOfTheBlock)
{
    std::vector<uint8_t> data = {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 2};
    // Two big-endian entries for tags 0x011A and 0x011B, type 5 (a fraction), both pointing at
    // offset 38. The fraction takes 8 bytes and ends the block at 46.
    for (const uint8_t tag : {0x1A, 0x1B})
        data.insert(data.end(), {1, tag, 0, 5, 0, 0, 0, 1, 0, 0, 0, 38});
    data.resize(46);
    EXPECT_TRUE(ExifInfo::adjust_xyresolution(data.data(), 46, 299.96f));
    // 299.96 is stored in tenths and rounded: 3000 / 10, where 3000 is 0x0BB8. With a length of 45
    // the fraction would pass the end, so the call refuses.
    EXPECT_EQ(std::vector(data.begin() + 38, data.end()), (std::vector<uint8_t>{0, 0, 0x0B, 0xB8, 0, 0, 0, 10}));
    EXPECT_FALSE(ExifInfo::adjust_xyresolution(data.data(), 45, 300));
}

TEST(ExifInfo, HostileBlocksAreLeftAlone)
{
    TiffBytes looping;
    looping.addDirectory({{282, TiffBytes::longs, {-4}}}, /*pointsAtItself=*/true); // offset + 8 wraps around
    for (const std::vector<uint8_t>& block : {looping.exifBlock(), {0, 4, 0, 0}}) {
        ExifInfo exif = withBlock(block);
        exif.adjustSoftwareName();
        exif.adjustXYResolution(300);
        EXPECT_TRUE(std::equal(block.begin(), block.end(), exif.exifDataBlob));
    }
}

} // namespace
} // namespace vlx::test

/*
 * Checks listedBefore first on hand-picked pairs, asked in both directions, then as the comparator
 * of a whole sort.
 */
#include "core/text/file_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(FileNames, ListsRunsOfDigitsByTheirValue)
{
    // In each pair, first must precede second. The 20-digit run exceeds 64 bits, so values cannot
    // be compared through a built-in integer of that width. In a7b1 and a07b2, the later 1 < 2
    // outranks the extra zero.
    const struct {
        const wchar_t* first;
        const wchar_t* second;
    } cases[] = {{L"photo2.jpg", L"photo10.jpg"},
                 {L"IMG_0099.JPG", L"IMG_0100.JPG"},
                 {L"/shots/2/a.jpg", L"/shots/10/a.jpg"},
                 {L"pano 9 - 3.tif", L"pano 9 - 12.tif"},
                 {L"a99999999999999999999", L"a100000000000000000000"},
                 // Beside the numbers, the text decides as before: case counts, a shorter name first.
                 {L"B1.jpg", L"a1.jpg"},
                 {L"photo", L"photo1"},
                 {L"photo1.jpg", L"photo1a.jpg"},
                 {L"a-1", L"a1"},
                 // The same value written with more zeros: the text keeps them apart.
                 {L"a07.jpg", L"a7.jpg"},
                 {L"a7b1", L"a07b2"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(listedBefore(c.first, c.second)) << c.first << " " << c.second;
        EXPECT_FALSE(listedBefore(c.second, c.first)) << c.second << " " << c.first;
    }
    // Equal names must give false, since std::sort requires a strict ordering.
    EXPECT_FALSE(listedBefore(L"photo7.jpg", L"photo7.jpg"));
}

TEST(FileNames, SortsNumberedShotsIntoTheOrderTheyWereNumbered)
{
    std::vector<std::wstring> expected;
    // Reaching 12 matters: plain text order would put photo10 before photo2.
    for (int shot = 1; shot <= 12; ++shot)
        expected.push_back(L"/shots/photo" + std::to_wstring(shot) + L".jpg");
    std::vector<std::wstring> paths = expected;
    // The fixed seed keeps failures repeatable.
    std::ranges::shuffle(paths, std::mt19937(5));
    std::ranges::sort(paths, listedBefore);
    EXPECT_EQ(paths, expected);
}

} // namespace

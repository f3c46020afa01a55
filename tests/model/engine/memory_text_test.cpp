/*
 * Checks memoryText against amounts next to its rounding and unit limits, under several regions
 * set through the global defaultLocaleMac, and memoryTextCount against the number such a text
 * shows.
 */
#include "model/engine/memory_text.h"

#include "core/text/locale_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace vlx {
namespace {

TEST(MemoryText, AnAmountReadsInTheLargestUnitThatItFillsWithTheDecimalMarkOfTheUsersRegion)
{
    constexpr int64_t megabyte = 1 << 20;
    // Units step by 1024: 4710 MB / 1024 = 4.5996, shown as 4.6, and 1000000 / 1024 = 976.6, shown
    // as 977. At megabyte - 513 the quotient is 1023.499, the last to round down to 1023.
    const struct {
        const char* region;
        int64_t bytes;
        const char* text;
    } cases[] = {
        {"de_DE", 4710 * megabyte, "4,6 GB"},
        {"fr_FR", 4710 * megabyte, "4,6 GB"},
        {"en_US", 4710 * megabyte, "4.6 GB"},
        {"de_DE", 500 * megabyte, "500 MB"},
        {"de_DE", 1000 * 1000, "977 KB"},
        {"de_DE", 64, "64 Byte"},
        // Where an amount rounds to 1024 of a unit, it reads in the next.
        {"de_DE", megabyte - 1, "1 MB"},
        {"de_DE", megabyte - 513, "1023 KB"},
        {"de_DE", 1024 * megabyte - 1, "1,0 GB"},
        {"de_DE", 1023, "1023 Byte"},
    };
    // The region is global, so it must be put back for later tests; EXPECT_EQ lets the loop run on
    // to that line after a mismatch, where ASSERT_EQ would return first.
    const std::string usual = defaultLocaleMac;
    for (const auto& [region, bytes, text] : cases) {
        defaultLocaleMac = region;
        EXPECT_EQ(memoryText(bytes), text) << region;
    }
    defaultLocaleMac = usual;
}

TEST(MemoryText, TheCountThatAnAmountsWordsAgreeWithIsTheNumberItReads)
{
    constexpr int64_t megabyte = 1 << 20;
    // 1536 bytes are 1.5 KB, which rounds to 2, while megabyte - 1 counts as the 1 of "1 MB".
    const std::pair<int64_t, int> cases[] = {{0, 0},
                                             {1, 1},
                                             {64, 64},
                                             {1536, 2},
                                             {megabyte - 1, 1},
                                             {3 * megabyte, 3},
                                             // Tenths of gigabytes, a fraction.
                                             {1024 * megabyte, 2}};
    for (const auto& [bytes, count] : cases)
        EXPECT_EQ(memoryTextCount(bytes), count) << bytes;
}

} // namespace
} // namespace vlx

/*
 * Checks that formatted numbers take the decimal comma of the set locale while points in text
 * arguments and in the format itself stay.
 */
#include "core/text/locale_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace vlx {
namespace {

TEST(LocaleText, OnlyNumbersTakeTheUsersDecimalSeparator)
{
    const std::string usual = std::exchange(defaultLocaleMac, "de_DE");
    EXPECT_EQ(locale_sprintf("%s: %5.2f%%f.", "a.jpg", 1.5), "a.jpg:  1,50%f.");
    // 2.25 would be a tie when rounded to one decimal; the small excess makes 2,3 the only right
    // result.
    EXPECT_EQ(locale_swprintf(L"%ls %.1f° %d", L"Größe.tif", 2.25001, 7), L"Größe.tif 2,3° 7");
    EXPECT_EQ(locale_sprintf("%20000d", 1).size(), 20000u);
    defaultLocaleMac = usual;
}

} // namespace
} // namespace vlx

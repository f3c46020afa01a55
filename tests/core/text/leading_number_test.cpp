/*
 * Checks how leadingNumber reads the start of a text: blanks and a sign may come first, whatever
 * follows the number is ignored, a text that does not start with a number gives 0, and a number
 * that is not finite or does not fit the type gives no value.
 */
#include "core/text/leading_number.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

TEST(LeadingNumber, ReadsTheNumberAtTheStartWithADecimalPoint)
{
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {{"35.5", 35.5},
                 {"  +24mm", 24},
                 {"\t-1.5e2;7", -150},
                 {"2,5", 2},
                 {".5", 0.5},
                 {"", 0},
                 {"mm24", 0},
                 {"+", 0},
                 {"++1", 0},
                 {"nan", std::nullopt},
                 {"-inf", std::nullopt},
                 {"1e999", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(leadingNumber(c.text), c.number) << c.text;
}

TEST(LeadingNumber, WholeNumbersStopAtTheFractionAndKeepTheirRange)
{
    EXPECT_EQ(leadingNumber<int>("12.7"), 12);
    EXPECT_EQ(leadingNumber<int>(" -3x"), -3);
    // Eleven digits do not fit an int, so there is no value, whereas the text without a number
    // below gives 0.
    EXPECT_EQ(leadingNumber<int>("99999999999"), std::nullopt);
    EXPECT_EQ(leadingNumber<int32_t>("x"), 0);
}

} // namespace
} // namespace vlx

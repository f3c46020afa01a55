/*
 * Turns typed text into numbers without consulting a locale: characters go one by one into an
 * ASCII buffer, a comma becoming a point, and std::from_chars converts the buffer. readTypedNumber
 * advances the caller's view past the number, so parsing can go on from there, while
 * typedNumberWithUnit works on its own copy and uses holdsDigit to judge the remainder.
 */
#include "formats/location/typed_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace vlx {

namespace {

bool isDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

bool isDecimalMark(wchar_t character)
{
    return character == L'.' || character == L',';
}

bool isSpace(wchar_t character)
{
    return character == L' ' || character == L'\t' || character == L'\u00a0' || character == L'\n' ||
           character == L'\r';
}

} // namespace

bool holdsDigit(std::wstring_view text)
{
    return std::ranges::any_of(text, isDigit);
}

std::optional<double> readTypedNumber(std::wstring_view& text)
{
    size_t position = 0;
    while (position < text.size() && isSpace(text[position]))
        ++position;

    // from_chars wants plain ASCII with a point; the sign is kept apart because it takes no "+".
    std::string number;
    bool negative = false;
    // Anything but "+" sets the flag, so the hyphen and U+2212 both mean minus. White space after
    // the sign is not skipped: "- 5" finds no digits and fails.
    if (position < text.size() && (text[position] == L'-' || text[position] == L'+' || text[position] == L'\u2212'))
        negative = text[position++] != L'+';
    const auto takeDigits = [&] {
        const size_t first = position;
        for (; position < text.size() && isDigit(text[position]); ++position)
            number += static_cast<char>(text[position]);
        return position - first;
    };
    size_t digits = takeDigits();
    // The mark is taken only with a digit behind it, so "12." reads as 12 and leaves the point in
    // `text`, while ",5" becomes ".5".
    if (position + 1 < text.size() && isDecimalMark(text[position]) && isDigit(text[position + 1])) {
        number += '.';
        ++position;
        digits += takeDigits();
    }
    if (digits == 0)
        return std::nullopt;
    // A second mark before more digits, or a mark the number did not take, means a number that was only begun.
    if (position + 1 < text.size() && isDecimalMark(text[position]) && isDigit(text[position + 1]))
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    // The view is touched only here, after the last check that can fail.
    text.remove_prefix(position);
    return negative ? -value : value;
}

std::optional<double> typedNumberWithUnit(std::wstring_view text)
{
    const std::optional<double> value = readTypedNumber(text);
    return value && !holdsDigit(text) ? value : std::nullopt;
}

} // namespace vlx

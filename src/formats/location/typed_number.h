#pragma once

#include <optional>
#include <string_view>

namespace vlx {

/// Reads a number as a user types it into a form, whatever locale the machine has: white space, an optional sign,
/// digits and at most one decimal mark, which may be a point or a comma. No grouping and no exponent. On success
/// `text` is left just after the number. Nothing, and `text` unchanged, when no number begins there or when what
/// follows would make it part of a longer one ("1.234,5", "47.65.53"): a reader never keeps part of a number.
std::optional<double> readTypedNumber(std::wstring_view& text);

/// A typed number that may be followed by a unit or a word ("12 m", "202,5 Grad", "47,6553°") but by no further
/// digits, which would mean that the text is not the one number that the field asks for.
std::optional<double> typedNumberWithUnit(std::wstring_view text);

/// True when `text` holds a digit.
bool holdsDigit(std::wstring_view text);

} // namespace vlx

#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace vlx {

/// The number that `text` begins with, read with a decimal point whatever the locale. White space and one "+" may
/// come first; whatever follows the number is ignored. 0 when no number begins there; nothing for one that is out of
/// the range of `Number` or not finite.
template <class Number = double>
std::optional<Number> leadingNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\f\v"), text.size()));
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), number).ec;
    if (error == std::errc::invalid_argument)
        return 0;
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(number))
            return std::nullopt;
    return error == std::errc() ? std::optional(number) : std::nullopt;
}

} // namespace vlx

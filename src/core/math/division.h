#pragma once

#include <concepts>

namespace vlx {

/// How many parts of `divisor` it takes to hold `value`: the quotient rounded up. `value` is not negative and
/// `divisor` is positive.
template <std::integral T>
constexpr T divideRoundingUp(T value, T divisor)
{
    return (value + divisor - 1) / divisor;
}

} // namespace vlx

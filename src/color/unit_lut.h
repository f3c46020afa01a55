#pragma once

#include <array>
#include <cstddef>

namespace vlx {

/// Holds a value to 0..1; NaN becomes 0.
template <class T>
constexpr T clampToUnit(T value)
{
    return value > 0 ? (value < 1 ? value : T(1)) : T(0);
}

/// Reads a table that samples 0..1 evenly, interpolating linearly. Safe for any argument: it is held to 0..1.
template <class T, size_t size>
constexpr T interpolateLut(const std::array<T, size>& table, T argument)
{
    const T position = clampToUnit(argument) * T(size - 1);
    const int index = static_cast<int>(position);
    if (index >= static_cast<int>(size - 1))
        return table.back();
    return table[index] + (table[index + 1] - table[index]) * (position - static_cast<T>(index));
}

/// Sets every entry of such a table to `function` of the argument it stands for.
template <class T, size_t size, class Function>
constexpr void sampleLut(std::array<T, size>& table, Function function)
{
    for (size_t i = 0; i < size; ++i)
        table[i] = static_cast<T>(function(static_cast<T>(i) / T(size - 1)));
}

} // namespace vlx

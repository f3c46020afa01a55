#pragma once

#include "core/pixel/float4.h"

namespace vlx {

/// Sums of a filter: the four channels, and the kernel weight of the pixels that contributed to them.
struct GPixelF {
    Float4 channels;
    float weight;

    friend GPixelF operator+(const GPixelF& a, const GPixelF& b)
    {
        return {a.channels + b.channels, a.weight + b.weight};
    }
    friend GPixelF operator*(float factor, const GPixelF& a) { return {factor * a.channels, factor * a.weight}; }
};

/// The odd taps of the kernel 1-4-6-4-1.
template <class Cell>
Cell gAddMul4(const Cell& a, const Cell& b)
{
    return 4.0f * (a + b);
}

/// The even taps of the kernel 1-4-6-4-1.
template <class Cell>
Cell gAddMul6(const Cell& a, const Cell& b, const Cell& c)
{
    return a + 6.0f * b + c;
}

} // namespace vlx

#pragma once

#include "core/pixel/float4.h"
#include "core/resample/interpolation.h"

#include <algorithm>
#include <array>

// The one-dimensional weights of the separable interpolation modes.
namespace vlx {

/// Normalised Lanczos weights; row i is for the fraction i / phases. Filled before main().
struct kernelLUTs {
    static constexpr int phases = 1024;
    template <int taps>
    using Table = std::array<std::array<float, taps>, phases>;

    static const Table<4> sinc16_lut;
    static const Table<6> sinc36_lut;
    static const Table<8> sinc64_lut;
    static const Table<16> sinc256_lut;

    /// A fraction just below a whole number may have been rounded up to 1.
    static int phaseOf(float fraction) { return std::min(int(fraction * phases), phases - 1); }
};

namespace kernel {

/// Keys' cubic convolution with the free parameter `a`: ((a + 2) d - (a + 3)) d^2 + 1 for the two inner taps at
/// distance d, and ((a d - 5 a) d + 8 a) d - 4 a for the outer ones. All four are evaluated at once, in the order of
/// operations of those formulas, so that the weights come out to the bit as written.
inline std::array<float, 4> cubicWeights(float t, float a)
{
    const Float4 distance = Float4{1, 0, 1, 2} + splat(t) * Float4{1, 1, -1, -1};
    const Float4 cubic{a, a + 2, a + 2, a};
    const Float4 square{-(5 * a), -(a + 3), -(a + 3), -(5 * a)};
    const Float4 linear{8 * a, 0, 0, 8 * a};
    const Float4 constant{-(4 * a), 1, 1, -(4 * a)};
    const Float4 weights = ((cubic * distance + square) * distance + linear) * distance + constant;
    return std::bit_cast<std::array<float, 4>>(weights);
}

/// For each tap the coefficients of t^3, t^2 and t; the constant term is 1 at the cell's own pixel and 0 elsewhere.
inline constexpr float spline16[4][3] = {
    {-1 / 3.f, 4 / 5.f, -7 / 15.f}, {1, -9 / 5.f, -1 / 5.f}, {-1, 6 / 5.f, 4 / 5.f}, {1 / 3.f, -1 / 5.f, -2 / 15.f}};
inline constexpr float spline36[6][3] = {{1 / 11.f, -45 / 209.f, 26 / 209.f},   {-6 / 11.f, 270 / 209.f, -156 / 209.f},
                                         {13 / 11.f, -453 / 209.f, -3 / 209.f}, {-13 / 11.f, 288 / 209.f, 168 / 209.f},
                                         {6 / 11.f, -72 / 209.f, -42 / 209.f},  {-1 / 11.f, 12 / 209.f, 7 / 209.f}};
inline constexpr float spline64[8][3] = {
    {-1 / 41.f, 168 / 2911.f, -97 / 2911.f},     {6 / 41.f, -1008 / 2911.f, 582 / 2911.f},
    {-24 / 41.f, 4032 / 2911.f, -2328 / 2911.f}, {49 / 41.f, -6387 / 2911.f, -3 / 2911.f},
    {-49 / 41.f, 4050 / 2911.f, 2340 / 2911.f},  {24 / 41.f, -1080 / 2911.f, -624 / 2911.f},
    {-6 / 41.f, 270 / 2911.f, 156 / 2911.f},     {1 / 41.f, -45 / 2911.f, -26 / 2911.f}};

template <size_t taps>
std::array<float, taps> splineWeights(float t, const float (&c)[taps][3])
{
    std::array<float, taps> weights;
#pragma GCC unroll 8
    for (size_t k = 0; k < taps; ++k)
        weights[k] = ((c[k][0] * t + c[k][1]) * t + c[k][2]) * t + (k == taps / 2 - 1 ? 1.0f : 0.0f);
    return weights;
}

} // namespace kernel

/// The weights for a sample that lies the fraction `t` right of pixel 0, as an array of n floats: entry k belongs to
/// pixel k - (n / 2 - 1).
template <tInterpolationMode mode>
auto kernelWeights(float t)
{
    using Mode = tInterpolationMode;
    if constexpr (mode == Mode::bilinear)
        return std::array{1 - t, t};
    else if constexpr (mode == Mode::bicubicNormal || mode == Mode::pixelBilinearAlphaRGBAi)
        return kernel::cubicWeights(t, -0.75f);
    else if constexpr (mode == Mode::bicubicSharper)
        return kernel::cubicWeights(t, -1);
    else if constexpr (mode == Mode::bicubicSofter)
        return kernel::cubicWeights(t, -0.5f);
    else if constexpr (mode == Mode::sinc16)
        return kernelLUTs::sinc16_lut[kernelLUTs::phaseOf(t)];
    else if constexpr (mode == Mode::sinc36)
        return kernelLUTs::sinc36_lut[kernelLUTs::phaseOf(t)];
    else if constexpr (mode == Mode::sinc64)
        return kernelLUTs::sinc64_lut[kernelLUTs::phaseOf(t)];
    else if constexpr (mode == Mode::sinc256)
        return kernelLUTs::sinc256_lut[kernelLUTs::phaseOf(t)];
    else if constexpr (mode == Mode::spline16)
        return kernel::splineWeights(t, kernel::spline16);
    else if constexpr (mode == Mode::spline36)
        return kernel::splineWeights(t, kernel::spline36);
    else if constexpr (mode == Mode::spline64)
        return kernel::splineWeights(t, kernel::spline64);
}

} // namespace vlx

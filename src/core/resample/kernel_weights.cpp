/*
 * Fills the four Lanczos tables during static initialisation, so that kernelWeights() reads a
 * finished row instead of computing sines.
 */
#include "core/resample/kernel_weights.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace vlx {
namespace {

float lanczos(float distance, float lobes)
{
    // At phase 0 the tap on the sample's own pixel has distance 0, where the quotient below would
    // be 0 / 0.
    if (distance < 1e-6f)
        return 1;
    const float t = distance * std::numbers::pi_v<float>;
    return std::sin(t / lobes) * (lobes * std::sin(t)) / (t * t);
}

template <int taps>
kernelLUTs::Table<taps> makeLanczosTable()
{
    constexpr int lobes = taps / 2;
    kernelLUTs::Table<taps> table;
    for (int phase = 0; phase < kernelLUTs::phases; ++phase) {
        auto& row = table[phase];
        // For 4 taps and phase 512 the distances are 1.5, 0.5, 0.5 and 1.5.
        for (int k = 0; k < taps; ++k)
            row[k] = lanczos(float(std::abs(double(phase) / kernelLUTs::phases - (k - lobes + 1))), lobes);
        // Makes the weights sum to 1, so that flat areas keep their brightness.
        const float scale = 1 / std::accumulate(row.rbegin(), row.rend(), 0.0f);
        for (float& weight : row)
            weight *= scale;
    }
    return table;
}

} // namespace

const kernelLUTs::Table<4> kernelLUTs::sinc16_lut = makeLanczosTable<4>();
const kernelLUTs::Table<6> kernelLUTs::sinc36_lut = makeLanczosTable<6>();
const kernelLUTs::Table<8> kernelLUTs::sinc64_lut = makeLanczosTable<8>();
const kernelLUTs::Table<16> kernelLUTs::sinc256_lut = makeLanczosTable<16>();

} // namespace vlx

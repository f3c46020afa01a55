#pragma once

// The matrix of a colour transform on eight pixels at once, a colour channel in each AVX2 register. Only for functions
// compiled for the target of core/pixel/half_lanes.h, where halfLanesAvailable().

#include "color/colorspace_transform.h"
#include "core/pixel/half_lanes.h"

#ifdef VLX_HALF_LANES

namespace vlx {

/// Blue, green and red of eight pixels.
struct ColourLanes {
    __m256 blue, green, red;
};

/// tColorspaceTransform::apply() of eight pixels, with the bits it gives each: the products are summed in its order.
class TransformLanes {
public:
    [[gnu::target("avx2,f16c"),
      gnu::always_inline]] inline explicit TransformLanes(const tColorspaceTransform& transform)
        : identity_(transform.identity)
    {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                factors_[row][column] = _mm256_set1_ps(transform.matrix[row][column]);
    }

    [[gnu::target("avx2,f16c"), gnu::always_inline]] inline ColourLanes apply(const ColourLanes& colour) const
    {
        if (identity_)
            return colour;
        return {mixed(2, colour), mixed(1, colour), mixed(0, colour)};
    }

private:
    /// Row `row` of the matrix, which acts on (R, G, B).
    [[gnu::target("avx2,f16c"), gnu::always_inline]] inline __m256 mixed(int row, const ColourLanes& colour) const
    {
        const __m256 sum =
            _mm256_add_ps(_mm256_mul_ps(factors_[row][0], colour.red), _mm256_mul_ps(factors_[row][1], colour.green));
        return _mm256_add_ps(sum, _mm256_mul_ps(factors_[row][2], colour.blue));
    }

    bool identity_;
    __m256 factors_[3][3];
};

} // namespace vlx

#endif

#pragma once

#include <cstddef>
#include <vector>

namespace vlx::VxRenderer {

/// Work buffers of the one-dimensional distance transform, for lines of up to `capacity` values.
struct edt {
    explicit edt(size_t capacity) : f(capacity), d(capacity), v(capacity), z(capacity + 1) {}

    std::vector<float> f; ///< Input: squared distances.
    std::vector<float> d; ///< Output.
    std::vector<int> v;   ///< Vertices of the parabolas that form the lower envelope.
    std::vector<float> z; ///< Where one parabola hands over to the next.
};

namespace NFT_2 {

inline constexpr float infDistance = 1e32f;

/// Sets d[q] to the least (q - p)² + f[p] for the first `n` entries and widens the given range to cover the results.
void DT_1D(int n, edt& buffers, float& minValue, float& maxValue);

/// Gives every non-empty pixel an opacity that grows with its exact Euclidean distance from the nearest empty pixel
/// or the outside. For tbaseImageData and StreamImage; needs four bytes of memory per pixel for either.
template <class Image>
void EDT_alpha(Image* image);

} // namespace NFT_2
} // namespace vlx::VxRenderer

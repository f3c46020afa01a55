#pragma once

#include <cstdint>

namespace vlx::VxRenderer {

class StreamImage;

/// The bytes of a mask before its seam is placed: which of the two images hold data at a pixel.
namespace coverage {
inline constexpr uint8_t accumulated = 0x40;
inline constexpr uint8_t layer = 0x80;
inline constexpr uint8_t both = accumulated | layer;
} // namespace coverage

/// The bytes of a mask afterwards: which image a pixel is taken from.
namespace side {
inline constexpr uint8_t accumulated = 255;
inline constexpr uint8_t layer = 0;
} // namespace side

/// In an energy image, smaller values say how visible a seam would be; this one marks pixels outside the overlap.
inline constexpr uint8_t impassable = 255;

/// What steers a seam beyond the shapes of the two images. All images are borrowed.
struct SeamGuides {
    /// The two images at the mask's size. When both are given, the first seam runs where their alphas are equal.
    const StreamImage* accumulated = nullptr;
    const StreamImage* layer = nullptr;
    /// Coarser versions of the two, both of one size; needed for optimising without `energy`.
    const StreamImage* referenceA = nullptr;
    const StreamImage* referenceB = nullptr;
    /// 8-bit grey, of the mask's size.
    const StreamImage* energy = nullptr;
    /// The mask is the overlap of two neighbours in a single row: the first seam ignores alpha, routes pay for
    /// straying into the outer quarters, and they may pass either side of a gap.
    bool singleRowOverlap = false;
};

} // namespace vlx::VxRenderer

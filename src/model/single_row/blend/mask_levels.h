#pragma once

// What the single-row blender does to the 8-bit levels of its mask pyramid.

#include "core/math/rect.h"

#include <vector>

namespace vlx {
namespace VxRenderer {
class StreamImage;
}
} // namespace vlx

namespace vlx::singlerow {

/// While it lives, one side of a signed 16-bit level is empty: the outermost column, and that side's half of the top
/// and of the bottom row.
class InvalidEdge {
public:
    InvalidEdge(VxRenderer::StreamImage& level, bool rightSide);
    InvalidEdge(const InvalidEdge&) = delete;
    InvalidEdge& operator=(const InvalidEdge&) = delete;
    ~InvalidEdge();

private:
    VxRenderer::StreamImage& level_;
    std::vector<std::pair<tpoint, int16_t>> saved_; ///< the transparency of each pixel, once
};

/// In a mask of coverage values, keeps each image from claiming what lies within `border` columns of the other one's
/// side, and gives that one the rims of the holes there.
void clearNFTMaskEdges(VxRenderer::StreamImage& mask, int border);

/// Fills every row with an S-curve from 255 to 0.
void linearAlpha(VxRenderer::StreamImage& mask);

/// A 3 x 3 binomial filter. Pixels of 255 hold no weight: they neither count nor change.
void maskBlur(VxRenderer::StreamImage& mask);

} // namespace vlx::singlerow

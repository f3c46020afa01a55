/*
 * Serves a seam mask at the levels of a panorama pyramid: the mask is reduced step by step into
 * coarser levels, and a sampler then interpolates between two neighbouring rows of the level
 * picked for the request.
 */
#include "render/pyramid/blend_mask.h"

#include "render/pyramid/pyramid_operations.h"

namespace vlx::VxRenderer {

// Both rows are clamped, so at y = 99.5 in an image of 100 rows both are row 99 and the fraction
// has no effect.
MaskRowSampler::MaskRowSampler(StreamImage& image, float y, bool wrap)
    : upper(image, std::clamp(static_cast<int>(y), 0, image.height() - 1)),
      lower(image, std::clamp(static_cast<int>(y) + 1, 0, image.height() - 1)), width(image.width()),
      rowFraction(y - static_cast<float>(static_cast<int>(y))), wrap(wrap)
{
}

BlendMask::BlendMask(std::unique_ptr<StreamImage> mask, const trect& rect, bool wrap, int levelOffset)
    : mask(std::move(mask)), rect(rect), levelOffset(levelOffset), wrap(wrap)
{
}

void BlendMask::buildPyramid(int levels)
{
    // The levels are only read, so the mask itself serves as the finest.
    maskPyramid.alloc(std::max(levels - levelOffset + 1, 1), mask.get(), wrap, tDefaultPixel::opaqueBlack);
    for (int level = 0; level + 1 < maskPyramid.size(); ++level)
        PyramidOperations::reduceLevel1ch(maskPyramid[level], maskPyramid[level + 1], maskPyramid[level]->bounds(),
                                          wrap);
}

bool BlendMask::freePyramid()
{
    return maskPyramid.free();
}

MaskRowSampler BlendMask::rowSampler(float fy, int level) const
{
    // With levelOffset 2, level 5 reads index 2, and levels up to 3 read the mask itself.
    StreamImage& image = *maskPyramid[std::clamp(level - levelOffset - 1, 0, maskPyramid.size() - 1)];
    return {image, fy * static_cast<float>(image.height()), wrap};
}

} // namespace vlx::VxRenderer

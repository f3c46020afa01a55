#pragma once

#include "photo/options/blend_tuning.h"
#include "render/pyramid/laplace_pyramid.h"
#include "render/seams/seam_guides.h"

// Energy images say how visible a seam would be at each pixel: 0 to 254 where `covered` holds coverage::both, and
// `impassable` elsewhere. They compare detail only, because differences of brightness are blended away anyhow.
// Both are 8-bit grey and of the size of `covered`; the pictures have one of the three pixel types of pyramid levels.
namespace vlx::VxRenderer {

/// From how differently the guides' two images depart from their coarser references.
std::unique_ptr<StreamImage> createEnergyImage(const StreamImage& covered, const SeamGuides& guides, bool wrap);

/// From the differences between the finest `depth` - 1 levels, at least one, of two Laplace pyramids, which weigh
/// more where the two cover a pixel unevenly. `delta` is working space of the same shape.
std::unique_ptr<StreamImage> createEnergyImageFromLp(const StreamImage& covered, const StreamPyramid& accumulated,
                                                     const StreamPyramid& layer, StreamPyramid& delta, int depth,
                                                     bool wrap, const CoverageImbalance& imbalance);

/// From the detail that `levels` pyramid levels, at least three, find in the difference of two whole images.
std::unique_ptr<StreamImage> createEnergyImage(const StreamImage& covered, const StreamImage& accumulated,
                                               const StreamImage& layer, int levels, bool wrap);

/// Replaces an image by the sum of its band-pass levels, which is the image without its coarsest level.
void summedLaplace(StreamImage& image, int levels, bool wrap);

} // namespace vlx::VxRenderer

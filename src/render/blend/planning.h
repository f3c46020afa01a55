#pragma once

#include "color/tone/hdr_mode.h"
#include "geometry/projection_types.h"

#include <vector>

namespace vlx {
class InputImage;
class RenderImage;
} // namespace vlx

namespace vlx::VxRenderer {

/// Indices of images that are rendered together because they do not overlap.
using ProjectionLayer = std::vector<int>;
/// One pass of a blender over the output: one layer, or one for each exposure of the stacks.
using ProjectionStep = std::vector<ProjectionLayer>;
using ProjectionSteps = std::vector<ProjectionStep>;

/// What a blender decides before it builds a pyramid.
namespace FmbBlendHelpers {

/// The most levels a pyramid can have.
constexpr int blendingBands = 29;

/// `levels` is the number of levels whose coarsest is at least `minSize` on both sides. `cappedLevels`, which blenders
/// use, also keeps the coarsest scale within half the width of one image. The extents of the output and the image's
/// field of view share a unit; -1 switches the cap off.
void calcLevels(int& levels, int& cappedLevels, int width, int height, bool wrap, int minSize, double extentX = -1,
                double extentY = -1, double imageFov = -1);

/// The field of view in degrees along the longer side of the first record's image; its width in pixels for a planar
/// output; -1 without an image.
double firstInputImageFov(const std::vector<RenderImage>& images, tTransformType type);

struct GroupingRules {
    bool groupByOverlap = true; ///< false: one image, with its stack, per step
    int imagesPerLayer = -1;    ///< a limit when positive
    bool singlePass = false;    ///< everything in one layer, whatever overlaps
    bool keepOrder = false;     ///< fill the steps in index order and keep their images further apart
    hdr::tHdrMode hdrMode = hdr::hdrOff;
};

/// Appends the steps for `images`. Without `keepOrder` the step around the most overlapped image is blended last. When
/// the exposures of stacks are merged and single frames lie among the stacks of two or more, the stacks take steps of
/// their own, blended after those of the single frames.
void getProjectionLayers(ProjectionSteps& steps, const std::vector<InputImage*>& images, const GroupingRules& rules);

} // namespace FmbBlendHelpers
} // namespace vlx::VxRenderer

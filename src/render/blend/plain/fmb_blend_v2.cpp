/*
 * Renders one layer in stripes into level 0 of a pyramid, reduces them through the coarser levels,
 * and finally collapses the pyramid into the finished image. blendStripe() works on the Step that
 * projectStep() prepared, whereas sumUpPyramid() makes level records of its own and hands them to
 * expand(). update(), memoryNeeded() and initializeRenderData() derive the level count from the
 * same geometry members, so update() has to set these first.
 */
#include "render/blend/plain/fmb_blend_v2.h"

#include "render/blend/plain/pano_inpaint.h"
#include "render/blend/pole_rows.h"
#include "render/blend/stripes/stripe_collapse.h"
#include "render/blend/stripes/stripe_reduction.h"

#include <cmath>

namespace vlx::VxRenderer {

void FmbBlendV2::reduceExpandStripe(laplaceType operation, int endRow, FmbV2Params& params, const BlenderStatus& status,
                                    int stripeBottom)
{
    reduceExpandStripeFusion({&params, 1}, 0, endRow, stripeBottom, {.operation = operation}, status);
}

bool FmbBlendV2::expand(laplaceType operation, FmbV2Params& params, int startLevel, BlenderStatus& status,
                        const BlenderOptions& options, bool finish)
{
    // Reads level `index + 1`, so `startLevel` can be at most the level count minus two.
    const auto rebuildTile = [&](int index, const trect& tile) {
        const LaplaceLevelData& level = params.levels[index];
        expandTile(params.levels[index + 1].pixels, level.pixels, tile, operation, {.poleRows = level.poleRows});
        if (finish && index == 0)
            finishCollapsedTile(level, tile, options);
    };
    const auto adjustPoleRow = [](StreamImage& level, int y, Pole, double distance) {
        // The factor is 1 at distance 0, 0.5 at 0.75 and 0 at 1; a distance above 1 would give
        // NaN.
        interpolateGapsInLine(level, y, static_cast<float>(std::sqrt(1 - distance)));
    };
    return collapseInStripes(params, startLevel,
                             {collapseStripeRows(options, params.levels[0].pixels, 1), rebuildTile, adjustPoleRow},
                             status);
}

void FmbBlendV2::update(const tImageSection& newSection, int newWidth, int newHeight,
                        const std::vector<RenderImage>& images)
{
    freeRenderData();
    setGeometry(newSection, newWidth, newHeight);
    // firstImageFov() reads the section type, so the new geometry must be in place by now.
    levels = levelsFor(options, section, width, height, firstImageFov(images));
}

double FmbBlendV2::firstImageFov(const std::vector<RenderImage>& images) const
{
    // Always the horizontal one, also for a portrait image.
    const double fov = FmbBlendHelpers::firstInputImageFov(images, section.type);
    // A negative value means that there is no image; testing it first keeps images.front() off an
    // empty list. A planar output keeps the helper's pixel width.
    return fov < 0 || section.type == tTransformType::planar ? fov
                                                             : images.front().inputImage->projection.orientation.fov;
}

uint64_t FmbBlendV2::memoryNeeded(const BlendLayers&, const std::vector<RenderImage>& images, int, bool useFovCap)
{
    return pyramidBytes(options, width, height,
                        levelsFor(options, section, width, height, useFovCap ? firstImageFov(images) : -1), 1);
}

void FmbBlendV2::initializeRenderData(const ProjectionSteps&, const std::vector<RenderImage>& images)
{
    levels = levelsFor(options, section, width, height, firstImageFov(images));
    allocatePyramids(/*stackSize=*/1, /*withWeights=*/false);
}

StripeBlender::Step FmbBlendV2::projectStep(const ProjectionStep& layers, const std::vector<RenderImage>& images)
{
    Step step;
    if (!layers.empty())
        initProjection(step, layers.front(), images);
    return step;
}

PoleRows FmbBlendV2::poleRows() const
{
    const bool marked = options.poleAdjust && section.type == tTransformType::spherical;
    return {.north = marked && coversNorthPole(), .south = marked && coversSouthPole()};
}

void FmbBlendV2::blendStripe(Step& step, const trect& rows, int stripeBottom)
{
    FmbHDRParams& layer = step.front();
    const LevelWindow& level0 = layer.levels[0].pixels;
    // A copy, taken before the stripe is reduced: `level0` is a reference, and clearRendered() is
    // to get the row as it was at the start of the stripe.
    const int firstStoredRow = level0.firstStoredRow;
    RenderInStreamImage target(level0.image);
    renderStripe(layer, lineRecordFor(layer, target), rows);
    reduceExpandStripeFusion({&layer, 1}, 0, rows.bottom, stripeBottom, {.emptiesFirstLevel = true}, status);
    clearRendered(step, rows, firstStoredRow);
}

void FmbBlendV2::sumUpPyramid(StreamPyramid& pyramid, bool poleFix)
{
    FmbV2Params collapse;
    createLevelData(
        collapse, {.input = pyramid, .output = pyramid, .wrap = wrap360, .poleRows = poleFix ? poleRows() : PoleRows{}},
        options);
    const int top = pyramid.size() - 1;
    // With one level there is nothing to expand, and `top - 1` would be no level.
    if (top == 0)
        return finishSingleLevel(collapse, options);
    if (poleFix && options.poleAdjust && options.poleBlur)
        setPoleRadii(collapse);
    const bool inpaints = options.fillGaps == tInpaintMethod::inpaint;
    // The coarsest level has to be filled before expand(), which carries its colours down into the
    // gaps of the finer levels.
    if (inpaints)
        PanoInpaint::inpaint(pyramid[top], options, wrap360);
    expand(inpaints ? laplaceType::AddInpaint : laplaceType::Add, collapse, top - 1, status, options, /*finish=*/true);
}

void FmbBlendV2::setPoleRadii(FmbV2Params& collapse) const
{
    constexpr int adjustedLevels = 3;
    constexpr double leastRadius = 0.1;
    const int coarsest = collapse.levelCount() - 2;
    double degrees = 6.0;
    // Up to three levels get a radius, for 6, 3 and 1.5 degrees. A coarser level of 30 rows and a
    // span of 180 give 30 / 180 * 6 = 1; if the next one has 60 rows, halving the degrees keeps
    // the radius at 1.
    for (int index = coarsest; index >= 0 && index > coarsest - adjustedLevels; --index, degrees /= 2) {
        const double radius = collapse.levels[index + 1].pixels.height / section.fov.hSpan() * degrees;
        if (radius < leastRadius)
            break;
        setPoleRadius(collapse, index, radius);
    }
}

} // namespace vlx::VxRenderer

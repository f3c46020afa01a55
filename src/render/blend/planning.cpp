/*
 * Decides how deep a pyramid is and which images go into which blending step.
 * getProjectionLayers() has a PipelineFiller deal out sets of images until it returns an empty
 * one, and turns each set into one layer or into a layer per exposure. The filler marks the images
 * it hands out, so that none gets into two sets, and keeps stack mates together when exposures are
 * merged.
 */
#include "render/blend/planning.h"

#include "core/threads/thread_pool.h"
#include "geometry/camera/virtual_camera.h"
#include "render/overlap/image_overlap.h"
#include "render/pyramid/laplace_pyramid.h"
#include "render/rows/render_image.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <map>

namespace vlx::VxRenderer::FmbBlendHelpers {
namespace {

bool rendersStacks(hdr::tHdrMode mode)
{
    return mode == hdr::hdrExposureFusion || mode == hdr::hdrMerge;
}

/// Deals the images out to pipelines: the sets of images that form one step.
class PipelineFiller {
public:
    /// Deals out only the images that `taken` picks.
    PipelineFiller(const std::vector<InputImage*>& images, const GroupingRules& rules,
                   const std::function<bool(int)>& taken)
        : images(images), rules(rules), assigned(images.size(), false)
    {
        // Images that `taken` rejects count as assigned from the start, so neither the candidates
        // nor the search for stack mates can pick them.
        for (int image = 0; image < std::ssize(images); ++image)
            assigned[image] = !taken(image);
    }

    /// The next pipeline in ascending order; empty once every image is assigned.
    std::vector<int> fillRenderPipeline()
    {
        pipeline.clear();
        const std::vector<int> candidates = unassigned();
        if (candidates.empty())
            return {};
        if (rules.singlePass)
            std::ranges::for_each(candidates, [this](int image) { assign(image); });
        else if (rules.groupByOverlap)
            takeSeparateImages(candidates);
        else
            take(candidates.front());
        // The most overlapped image and stack mates are picked out of turn: 5, 0, 2 becomes 0, 2,
        // 5.
        std::ranges::sort(pipeline);
        return pipeline;
    }

private:
    std::vector<int> unassigned() const
    {
        std::vector<int> indices;
        for (int image = 0; image < std::ssize(images); ++image)
            if (!assigned[image])
                indices.push_back(image);
        return indices;
    }

    void assign(int image)
    {
        pipeline.push_back(image);
        assigned[image] = true;
    }

    void take(int image)
    {
        assign(image);
        if (rendersStacks(rules.hdrMode))
            addAllStacked(images[image]->stackIndex);
    }

    void addAllStacked(int stack)
    {
        for (int image = 0; stack >= 0 && image < std::ssize(images); ++image)
            if (!assigned[image] && images[image]->stackIndex == stack)
                assign(image);
    }

    /// The gap in degrees that the images of a layer keep.
    double margin() const
    {
        const InputImage& first = *images.front();
        if (!first.fullImage)
            return 0;
        const tImageDimension& size = first.fullImage->dimension();
        const double diagonal = tImageProjection::dfovFromDimensionAndDistance(
            size, first.projection.planeDistance(size), first.projection.lensType());
        // For a diagonal of 64 degrees this is 8 degrees with `keepOrder` and 2 without.
        return toDegrees(diagonal) / (rules.keepOrder ? 8 : 32);
    }

    // Tests each pair once and counts it for both images: if A meets B and B meets C, the counts
    // are 1, 2, 1 and B wins. The earliest candidate wins a tie, also when nothing overlaps. The
    // counters are atomic because tasks for different `p` can raise the same one.
    int mostOverlapped(const std::vector<int>& candidates, double gap) const
    {
        const int count = static_cast<int>(candidates.size());
        std::vector<std::atomic<int>> overlaps(count);
        parallelFor(0, count, [&](int p) {
            for (int q = p + 1; q < count; ++q) {
                double closeness = 0;
                if (doesOverlap(images[candidates[p]], images[candidates[q]], tInputSize::full, closeness, gap)) {
                    ++overlaps[p];
                    ++overlaps[q];
                }
            }
        });
        return candidates[std::max_element(overlaps.begin(), overlaps.end()) - overlaps.begin()];
    }

    void takeSeparateImages(const std::vector<int>& candidates)
    {
        const double gap = margin();
        // Holds the chosen images but not the stack mates that take() adds; later candidates are
        // not tested against those.
        std::vector<InputImage*> placed;
        const auto place = [&](int image) {
            take(image);
            placed.push_back(images[image]);
        };
        if (!rules.keepOrder)
            place(mostOverlapped(candidates, gap));
        for (const int image : candidates) {
            if (assigned[image] || hasOverlaps(images[image], placed, tInputSize::full, gap))
                continue;
            place(image);
            // Stack mates count towards the limit, but it does not split a stack: with a limit of
            // 4, two merged stacks of three give 6 images.
            if (rules.imagesPerLayer > 0 && std::ssize(pipeline) >= rules.imagesPerLayer)
                break;
        }
    }

    // References: the caller's list and rules must outlive the filler.
    const std::vector<InputImage*>& images;
    const GroupingRules& rules;
    std::vector<bool> assigned;
    std::vector<int> pipeline;
};

/// For each image, whether it belongs to a stack of two or more.
std::vector<bool> inBrackets(const std::vector<InputImage*>& images)
{
    // The sizes must be complete before an image is judged. Stack indices -1, 0, 0, 1 give false,
    // true, true, false, as a stack of one counts as a single frame.
    std::map<int, int> sizes;
    for (const InputImage* image : images)
        if (image->stackIndex >= 0)
            ++sizes[image->stackIndex];
    std::vector<bool> bracketed;
    bracketed.reserve(images.size());
    for (const InputImage* image : images)
        bracketed.push_back(image->stackIndex >= 0 && sizes[image->stackIndex] >= 2);
    return bracketed;
}

/// Whether single frames and brackets are both to be blended, the exposures of each bracket merged.
bool holdsBrackets(const std::vector<InputImage*>& images, const GroupingRules& rules)
{
    if (rules.singlePass || !rendersStacks(rules.hdrMode))
        return false;
    const std::vector<bool> bracketed = inBrackets(images);
    return std::ranges::find(bracketed, true) != bracketed.end() &&
           std::ranges::find(bracketed, false) != bracketed.end();
}

// Puts each image into the layer of its `stackOrder`, a negative one into layer 0: images 0 to 3
// with orders 0, 1, 2, -1 give {0, 3}, {1}, {2}. An order that is skipped leaves an empty layer.
ProjectionStep layersByExposure(const std::vector<int>& pipeline, const std::vector<InputImage*>& images)
{
    ProjectionStep step;
    for (const int image : pipeline) {
        const size_t position = std::max(images[image]->stackOrder, 0);
        step.resize(std::max(step.size(), position + 1));
        step[position].push_back(image);
    }
    return step;
}

} // namespace

void calcLevels(int& levels, int& cappedLevels, int width, int height, bool wrap, int minSize, double extentX,
                double extentY, double imageFov)
{
    // Tests the level after those counted so far, so the first one that is too small is left out.
    // Level 0 counts whatever its size.
    for (levels = 1; levels < blendingBands; ++levels) {
        int levelWidth = 0;
        int levelHeight = 0;
        StreamPyramid::sizeOfLevel(width, height, levelWidth, levelHeight, wrap, levels);
        if (levelWidth < minSize || levelHeight < minSize)
            break;
    }

    // Bands wider than an image would only smear its brightness over its neighbours.
    constexpr double smallImageShare = 0.75;
    cappedLevels = levels;
    if (imageFov > 0 && extentX >= 0 && imageFov / extentX < smallImageShare && imageFov / extentY < smallImageShare) {
        // For an output 8000 pixels and 360 degrees wide and an image of 36 degrees, this is 400
        // pixels. 2^9 = 512 exceeds it and 2^8 = 256 does not, so at most 8 levels stay. The cap
        // does not go below 2.
        const double halfImageWidth = imageFov / extentX * width * 0.5;
        while (cappedLevels > 2 && std::ldexp(1.0, cappedLevels) > halfImageWidth)
            --cappedLevels;
    }
}

double firstInputImageFov(const std::vector<RenderImage>& images, tTransformType type)
{
    const InputImage* input = images.empty() ? nullptr : images.front().inputImage;
    const PanoImage* image = input ? input->get(images.front().inputSize) : nullptr;
    if (!image)
        return -1;
    if (type == tTransformType::planar)
        return image->width();
    const double fov = input->projection.orientation.fov;
    if (image->height() <= image->width())
        return fov;
    return toDegrees(VirtualCamera::hfov2vfov(toRadians(fov), image->width(), image->height()));
}

void getProjectionLayers(ProjectionSteps& steps, const std::vector<InputImage*>& images, const GroupingRules& rules)
{
    const bool byExposure = !rules.singlePass && rendersStacks(rules.hdrMode);
    // Brackets beside single frames come after them in steps of their own, so that they can keep their places.
    const bool bracketsApart = holdsBrackets(images, rules);
    const std::vector<bool> bracketed = bracketsApart ? inBrackets(images) : std::vector<bool>(images.size(), false);
    // Unless brackets are kept apart, `bracketed` is false throughout: the first round deals out
    // all images and the second is skipped.
    for (const bool brackets : {false, true}) {
        if (brackets && !bracketsApart)
            break;
        // `steps` may hold earlier entries, which the reversal below must leave in place.
        const size_t first = steps.size();
        PipelineFiller filler(images, rules, [&](int image) { return bracketed[image] == brackets; });
        for (auto pipeline = filler.fillRenderPipeline(); !pipeline.empty(); pipeline = filler.fillRenderPipeline())
            steps.push_back(byExposure ? layersByExposure(pipeline, images) : ProjectionStep{pipeline});
        // When grouping by overlap, the filler deals the step around the most overlapped image
        // first; A, B, C thus becomes C, B, A.
        if (!rules.keepOrder)
            std::reverse(steps.begin() + static_cast<std::ptrdiff_t>(first), steps.end());
    }
}

} // namespace vlx::VxRenderer::FmbBlendHelpers

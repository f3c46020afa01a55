/*
 * Manages one colour pyramid per stack slot and, on request, a weight pyramid beside each.
 * setStackSize() only notes the slot count; alloc() then builds that many, so it must follow
 * before the new slots are used. Invalidating, resetting and releasing all run through
 * forEachPyramid().
 */
#include "render/pyramid/input_pyramid.h"

#include "core/stream/stream_image.h"

#include <algorithm>

namespace vlx::VxRenderer {

void FmbInputPyramid::setStackSize(int slots)
{
    free();
    stackSize = std::max(slots, 1);
}

void FmbInputPyramid::alloc(int levelCount, int width, int height, tPixelType type, int firstLevel, int stripeRows,
                            bool wrap, tDefaultPixel fill, bool withWeightMaps, tPixelType weightType)
{
    free();
    pyramids.resize(stackSize);
    for (StreamPyramid& pyramid : pyramids)
        pyramid.alloc(levelCount, width, height, type, firstLevel, stripeRows, wrap, fill);
    // Size 0 is what makes getWeightMap() return null.
    weightMaps.resize(withWeightMaps ? stackSize : 0);
    for (StreamPyramid& pyramid : weightMaps)
        pyramid.alloc(levelCount, width, height, weightType, firstLevel, stripeRows, wrap, tDefaultPixel::opaqueBlack);
}

void FmbInputPyramid::invalidateAll()
{
    forEachPyramid([](StreamPyramid& pyramid) { std::ranges::for_each(pyramid, &StreamImage::setInvalid); });
}

void FmbInputPyramid::resetAll()
{
    forEachPyramid([](StreamPyramid& pyramid) { std::ranges::for_each(pyramid, &StreamImage::reset); });
}

bool FmbInputPyramid::free()
{
    bool failed = false;
    // The |= does not short-circuit, so the remaining pyramids are released even after one has
    // reported a failure.
    forEachPyramid([&](StreamPyramid& pyramid) { failed |= pyramid.free(); });
    return failed;
}

void FmbInputPyramid::forEachPyramid(const std::function<void(StreamPyramid&)>& visit)
{
    std::ranges::for_each(pyramids, visit);
    std::ranges::for_each(weightMaps, visit);
}

} // namespace vlx::VxRenderer

#pragma once

#include "render/pyramid/laplace_pyramid.h"

namespace vlx::VxRenderer {

/// The pyramids that a blender renders its input into: one per exposure of a stack ("slot"), each with an optional
/// pyramid of weights.
class FmbInputPyramid {
public:
    /// Releases all levels; the next alloc() makes `slots` pyramids, at least one.
    void setStackSize(int slots);
    int getStackSize() const { return stackSize; }

    /// Replaces all levels by new ones. See LaplacePyramidT::alloc for the geometry; weights start as 0.
    void alloc(int levelCount, int width, int height, tPixelType type, int firstLevel, int stripeRows, bool wrap,
               tDefaultPixel fill, bool withWeightMaps, tPixelType weightType);

    StreamPyramid* get(int slot) { return &pyramids[slot]; }
    /// Null when the stack was allocated without weight maps.
    StreamPyramid* getWeightMap(int slot) { return weightMaps.empty() ? nullptr : &weightMaps[slot]; }

    /// Drops the content of all levels; the next access finds default pixels.
    void invalidateAll();
    /// Fills all levels with their default pixel now.
    void resetAll();
    /// Releases all levels. Returns true when one of them had reported a failed disk transfer.
    bool free();

private:
    void forEachPyramid(const std::function<void(StreamPyramid&)>& visit);

    int stackSize = 1;
    std::vector<StreamPyramid> pyramids;
    std::vector<StreamPyramid> weightMaps;
};

} // namespace vlx::VxRenderer

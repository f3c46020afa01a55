#pragma once

#include "core/math/rect.h"

#include <vector>

namespace vlx::singlerow {

/// For every pixel of an overlap, how far from it one of the two images is sampled. Starts as all zero.
class DisplacementMap {
public:
    DisplacementMap(int width, int height)
        : width_(std::max(width, 0)), height_(std::max(height, 0)), cells_(size_t(width_) * height_)
    {
    }

    tpointf* row(int y) { return cells_.data() + size_t(y) * width_; }
    const tpointf* row(int y) const { return cells_.data() + size_t(y) * width_; }

    /// Whether at() may be asked, which needs the neighbours to the right and below.
    bool covers(_tpointd p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ - 1 && p.y < height_ - 1; }

    /// Bilinear.
    tpointf at(_tpointd p) const
    {
        const int x = int(p.x), y = int(p.y);
        const auto mix = [](tpointf a, tpointf b, float share) { return a * (1 - share) + b * share; };
        const auto along = [&](const tpointf* cells) { return mix(cells[x], cells[x + 1], float(p.x - x)); };
        return mix(along(row(y)), along(row(y + 1)), float(p.y - y));
    }

private:
    int width_;
    int height_;
    std::vector<tpointf> cells_;
};

} // namespace vlx::singlerow

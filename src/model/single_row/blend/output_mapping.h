#pragma once

#include "photo/resample/image_scale.h"

#include <cmath>

namespace vlx::singlerow {

/// One row of the output as a straight walk through an area of the row's plane.
struct OutputRow {
    /// `mapping` gives the corners of an output of `size`. Positions count from the top-left corner of `area`, whose
    /// right and bottom are inclusive.
    OutputRow(const _tmapping& mapping, const tImageDimension& size, int y, const _trectd& area)
    {
        const auto corner = [&](int i) { return _tpointd{double(mapping.corners[i].x), double(mapping.corners[i].y)}; };
        const double down = double(y) / size.height;
        const _tpointd left = corner(0) + (corner(2) - corner(0)) * down;
        const _tpointd right = corner(1) + (corner(3) - corner(1)) * down;
        start = left - _tpointd{area.left, area.top};
        step = {(right.x - left.x) / size.width, (right.y - left.y) / size.width};

        last = size.width;
        keepWithin(start.x, step.x, area.width());
        keepWithin(start.y, step.y, area.height());
    }

    _tpointd at(int column) const { return start + step * column; }

    int first = 0; ///< the columns that fall into the area
    int last = 0;  ///< exclusive
    _tpointd start;
    _tpointd step;

private:
    void keepWithin(double from, double perColumn, double limit)
    {
        if (perColumn == 0) {
            if (from < 0 || from > limit)
                last = first;
            return;
        }
        const double enter = -from / perColumn, leave = (limit - from) / perColumn;
        first = int(std::clamp<double>(std::ceil(std::min(enter, leave)), first, last));
        last = int(std::clamp<double>(std::floor(std::max(enter, leave)) + 1, first, last));
    }
};

} // namespace vlx::singlerow

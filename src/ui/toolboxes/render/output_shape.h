#pragma once

#include "geometry/projection_types.h"

#include <optional>

/// The largest centred part of `section` whose rendering has the ratio `widthOverHeight`. A cylindrical rendering
/// counts only as far as 70 degrees up and down. Nothing when `section` has no size or has that ratio already.
std::optional<vlx::tFOVSection> cropToAspectRatio(vlx::tFOVSection section, double widthOverHeight, bool spherical);

inline double megapixels(vlx::tSize size)
{
    return double(size.width) * size.height / 1e6;
}

/// A result of this size is not kept with the project, but goes straight to disk.
bool exceedsInternalRenderSize(vlx::tSize size);

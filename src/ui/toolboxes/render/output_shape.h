#pragma once

#include "geometry/projection_types.h"

#include <optional>

/// `section` given the rendering ratio `widthOverHeight`, about its own centre. The side that the ratio asks to grow
/// grows where `bounds` leave room for it, the section sliding along that side if it must; otherwise the other side
/// shrinks, so that what the user chose stays in the picture as far as the ratio allows. A cylindrical rendering
/// counts only as far as 70 degrees up and down. Nothing when `section` has no size or has that ratio already.
std::optional<vlx::tFOVSection> cropToAspectRatio(vlx::tFOVSection section, const vlx::tFOVSection& bounds,
                                                  double widthOverHeight, bool spherical);

/// The smallest section that holds both.
vlx::tFOVSection enclosingSection(const vlx::tFOVSection& first, const vlx::tFOVSection& second);

inline double megapixels(vlx::tSize size)
{
    return double(size.width) * size.height / 1e6;
}

/// A result of this size is not kept with the project, but goes straight to disk.
bool exceedsInternalRenderSize(vlx::tSize size);

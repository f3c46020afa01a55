#pragma once

// Quick pictures of what an engine holds, by nearest sample, for views and thumbnails. Targets are 8-bit and stay in
// the panorama's colour space. A target pixel whose top byte is 0xFF counts as not drawn yet.

#include "core/math/rect.h"
#include "core/resample/interpolation.h"

namespace vlx {

class PanoramaBase;
class RenderDestination;

/// Says which pixel of the layout a target pixel shows: (position + offset) * numerator / denominator.
struct LayoutAxis {
    int offset = 0;
    int64_t numerator = 1;
    int64_t denominator = 1;

    int sourceOf(int position) const { return int((position + offset) * numerator / denominator); }
};

struct LayoutView {
    trect area; ///< of the target; right and bottom are exclusive
    LayoutAxis x;
    LayoutAxis y;
};

/// Fills `area` with a pixel value.
void fillArea(RenderDestination& target, const trect& area, uint32_t pixel);

/// Draws the finished panorama, which must exist. Its empty pixels leave the target as it is.
void paintRenderedImage(const PanoramaBase& engine, RenderDestination& target, const LayoutView& view);

/// Draws the work images at their places in the row, on a target filled with pixels that count as not drawn.
/// Until the row is blended, overlaps show the average of their images.
void paintWorkImages(const PanoramaBase& engine, RenderDestination& target, const LayoutView& view);

/// Draws the whole panorama stretched to `area`, on the colour `background`; an unfinished multi-row panorama as the
/// full sphere. False, and nothing drawn, for a target that is not 8-bit, an empty layout and a busy engine.
bool paintThumbnail(PanoramaBase& engine, RenderDestination& target, const trect& area, uint32_t background,
                    tInterpolationMode mode = tInterpolationMode::nn);

} // namespace vlx

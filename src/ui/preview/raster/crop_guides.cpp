/*
 * Builds the crop guides along the frame's own side vectors, so that they follow a rotated frame,
 * and returns 22 segments: two ticks for each of ten guides, and the two middle lines.
 */
#include "ui/preview/raster/crop_guides.h"

#include "core/math/angle_units.h"

namespace vlx {

std::vector<CropGuideLine> cropGuides(const _tRotatedRect& frame, double middleTickShare, double shift)
{
    constexpr double tickShare = 0.012, middle = 0.5;
    const _tpointd origin = frame.corners[cornerTopLeft];
    const _tpointd across = frame.corners[cornerTopRight] - origin, down = frame.corners[cornerBottomLeft] - origin;
    // The lower bound of 1 keeps a collapsed frame from causing a division by zero.
    const double width = std::max(std::hypot(across.x, across.y), 1.0),
                 height = std::max(std::hypot(down.x, down.y), 1.0);

    std::vector<CropGuideLine> lines;
    const auto addGuide = [&](_tpointd start, _tpointd span, double length, bool isMiddle) {
        // Dividing by the length makes ticks equally long in both directions: a share of 0.012 in
        // a 400 by 200 frame gives 2.4.
        const _tpointd tick = span * ((isMiddle ? middleTickShare : tickShare) * std::min(width, height) / length);
        const auto kind = isMiddle ? CropGuideLine::middleTick : CropGuideLine::tick;
        lines.push_back({start, start + tick, kind});
        lines.push_back({start + span, start + span - tick, kind});
        if (isMiddle)
            lines.push_back({start, start + span, CropGuideLine::middleLine});
    };
    for (const double fraction : {0.25, 0.33, middle, 0.67, 0.75}) {
        // A guide at 0.75 that is shifted by half the width wraps from 1.25 to 0.25.
        addGuide(origin + across * wrapAngle(fraction + shift / width, 1), down, height, fraction == middle);
        addGuide(origin + down * fraction, across, width, fraction == middle);
    }
    return lines;
}

} // namespace vlx

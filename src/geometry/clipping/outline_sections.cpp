#include "geometry/clipping/outline_sections.h"

#include "geometry/mapping/direction_angles.h"

namespace vlx::VxRenderer {

namespace {

/// Edges bulge towards the poles; this many points on each keep the error well below a pixel.
constexpr int pointsPerEdge = 4;

} // namespace

std::vector<tFOVSection> outlineSections(const Mapper& mapper, const std::vector<_t2DR>& outline)
{
    if (outline.empty())
        return {};

    // Follow the yaw continuously, beyond 0 and 2 pi where the outline crosses the seam.
    const tvec4<double> start = mapper.sourceToDirection(outline.back());
    const double startYaw = yawOf(start);
    double yaw = startYaw;
    tFOVSection box{yaw, yaw, pitchOf(start), pitchOf(start)};
    _t2DR from = outline.back();
    for (const _t2DR& to : outline) {
        for (int i = 1; i <= pointsPerEdge; ++i) {
            const double t = double(i) / pointsPerEdge;
            const tvec4<double> v = mapper.sourceToDirection(
                {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t), std::lerp(from.z, to.z, t)});
            yaw += std::remainder(yawOf(v) - yaw, twoPi);
            const double pitch = pitchOf(v);
            box = {std::min(box.hStart, yaw), std::max(box.hEnd, yaw), std::min(box.vStart, pitch),
                   std::max(box.vEnd, pitch)};
        }
        from = to;
    }

    // An outline that comes back a turn further has gone around a pole: leftwards around the zenith.
    const double winding = yaw - startYaw;
    if (!std::isfinite(winding))
        return {};
    if (winding < -pi)
        box.vStart = -halfPi;
    if (winding > pi)
        box.vEnd = halfPi;
    if (std::abs(winding) > pi || box.hSpan() >= twoPi)
        return {{0, twoPi, box.vStart, box.vEnd}};

    const double left = wrapAngle(box.hStart, twoPi), right = left + box.hSpan();
    if (right <= twoPi)
        return {{left, right, box.vStart, box.vEnd}};
    return {{0, right - twoPi, box.vStart, box.vEnd}, {left, twoPi, box.vStart, box.vEnd}};
}

} // namespace vlx::VxRenderer

// Screen coordinates, and the clipping of lines drawn through the camera.

#include "geometry/camera/virtual_camera.h"
#include "geometry/clipping/clipping.h"

namespace vlx {

void VirtualCamera::transform2ScreenCoord(tvec4<double>& v) const
{
    if (v.w == 0)
        v = {-1, -1, -1, -1};
    else
        v = {(v.x / v.w + 1) * dstWidth / 2, (v.y / v.w + 1) * dstHeight / 2, v.z / v.w};
}

void VirtualCamera::transform2ScreenCoordInverse(tvec4<double>& v) const
{
    // Only the divided point comes back, as the w that transform2ScreenCoord() divided by is lost.
    // Both sizes must be non-zero.
    v = {2 * v.x / dstWidth - 1, 2 * v.y / dstHeight - 1, v.z};
}

bool VirtualCamera::clipLine(_tpointd& a, _tpointd& b, int width, int height)
{
    constexpr double shortestVisible = 0.01;
    // The limits are the last column and row, not the size. The ends may have been moved even when
    // the result is false.
    return VxRenderer::Clipping::clipLine(a, b, {0, 0, width - 1, height - 1}) &&
           std::hypot(b.x - a.x, b.y - a.y) >= shortestVisible;
}

bool VirtualCamera::clipLineScreen(tvec4<double>& a, tvec4<double>& b) const
{
    _tpointd from{a.x, a.y}, to{b.x, b.y};
    const bool visible = clipLine(from, to, dstWidth, dstHeight);
    const double mark = visible ? 1 : -1;
    a = {from.x, from.y, a.z, mark};
    b = {to.x, to.y, b.z, mark};
    return visible;
}

bool VirtualCamera::clipLine3D(tvec4<double>& a, tvec4<double>& b)
{
    tvec4<double>& nearer = a.z < b.z ? a : b;
    tvec4<double>& farther = a.z < b.z ? b : a;
    // A segment that only touches either plane from outside counts as invisible. Past this test,
    // an end that needs cutting has the other at a different depth, so atDepth() does not divide
    // by zero.
    if (farther.z <= nearPlane || nearer.z >= farPlane)
        return false;

    const auto atDepth = [&](double depth) {
        const double t = (depth - a.z) / (b.z - a.z);
        // w repeats the depth, as the perspective matrix would set it. From z = 0 to z = 4 the
        // near plane is met at t = 0.25.
        return tvec4<double>{std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), depth, depth};
    };
    if (nearer.z < nearPlane)
        nearer = atDepth(nearPlane);
    if (farther.z > farPlane)
        farther = atDepth(farPlane);
    return true;
}

} // namespace vlx

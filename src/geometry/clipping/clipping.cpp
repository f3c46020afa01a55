#include "geometry/clipping/clipping.h"

#include "geometry/clipping/outline_sections.h"
#include "geometry/lens/image_distortion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vlx::VxRenderer {

namespace {

/// The box around the finite points of a path; inside out when there are none.
_trectd extremesOf(const std::vector<_t2DR>& path)
{
    constexpr double far = std::numeric_limits<double>::max();
    _trectd box{far, far, -far, -far};
    for (const _t2DR& p : path)
        if (std::isfinite(p.x) && std::isfinite(p.y))
            trectOR(box, {p.x, p.y, p.x, p.y});
    return box;
}

bool appendBox(const _trectd& box, int margin, const trect& rect, std::vector<trect>& out)
{
    if (box.left > rect.right || box.right < rect.left || box.top > rect.bottom || box.bottom < rect.top)
        return false;
    const auto column = [&](double x, int shift) {
        return int(std::clamp<double>(std::trunc(x) + shift, rect.left, rect.right));
    };
    const auto row = [&](double y, int shift) {
        return int(std::clamp<double>(std::trunc(y) + shift, rect.top, rect.bottom));
    };
    out.push_back(
        {column(box.left, -margin), row(box.top, -margin), column(box.right, margin), row(box.bottom, margin)});
    return true;
}

/// An outline says little about an image that is wider than a hemisphere: it may be no more than a slit.
bool exceedsHemisphere(const mappingTransform& image)
{
    return isPanoramic(image.type) && image.width * image.param3 > pi;
}

/// Whether the outline of a fisheye lies in part past 90 degrees from its axis. The flat view that the clipping
/// carries an image through ends there, and what the lens sees beyond would be cut off.
bool reachesBehind(const mappingTransform& image, const std::vector<_t2DR>& outline)
{
    if (!image.distortion || !image.distortion->takesAngularPoints() || !(image.focal > 0))
        return false;
    return std::ranges::any_of(outline, [&](const _t2DR& p) {
        return std::hypot(p.x - image.centreX, p.y - image.centreY) > halfPi * image.focal;
    });
}

/// The box around the outline as an ideal lens would have recorded it.
_trectd idealBox(std::vector<_t2DR> outline, const mappingTransform& image)
{
    if (image.distortion && !isPanoramic(image.type))
        for (_t2DR& p : outline)
            image.distortion->applyDistortionAndLensType(p.x, p.y, image, /*centred=*/false);
    return extremesOf(outline);
}

/// The image as flat triangles in space.
std::vector<Frustum::Polygon> triangulate(const std::vector<_t2DR>& outline, mappingTransform image)
{
    const _trectd box = idealBox(outline, image);
    image.distortion = nullptr;
    const Mapper ideal(/*inverse=*/false, image, {});
    const int cells = isPanoramic(image.type) ? Clipping::samplesPerSide : 1;
    const auto corner = [&](int column, int row) {
        return ideal.sourceToDirection({box.left + box.width() * column / cells, box.top + box.height() * row / cells})
            .xyz();
    };

    std::vector<Frustum::Polygon> triangles;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const tvec3<double> topLeft = corner(column, row), bottomRight = corner(column + 1, row + 1);
            triangles.push_back({topLeft, corner(column + 1, row), bottomRight});
            triangles.push_back({bottomRight, corner(column, row + 1), topLeft});
        }
    }
    return triangles;
}

/// Moves both ends along the segment until their `axis` coordinate lies in [low, high].
bool clipAlong(double _tpointd::*axis, _tpointd& a, _tpointd& b, double low, double high)
{
    if (!(std::max(a.*axis, b.*axis) >= low && std::min(a.*axis, b.*axis) <= high))
        return false;
    const _tpointd run = b - a;
    for (_tpointd* end : {&a, &b}) {
        const double inside = std::clamp(end->*axis, low, high);
        if (inside != end->*axis)
            *end = *end + run * ((inside - end->*axis) / (run.*axis));
        end->*axis = inside;
    }
    return true;
}

} // namespace

Clipping::Clipping(const mappingTransform& src, const mappingTransform& dst, bool noClipping)
    : mapper_(/*inverse=*/false, src, dst), noClipping_(noClipping)
{
}

bool Clipping::boundingBox(const std::vector<_t2DR>& outline, const trect& rect, std::vector<trect>& out,
                           const EdgeDrawer& drawer) const
{
    if (!noClipping_ && !reachesBehind(mapper_.srcTransform(), outline)) {
        const tTransformType type = mapper_.dstTransform().type;
        if (outline.empty())
            return false;
        if (type == tTransformType::none || type == tTransformType::planar)
            return boundingBox_document(outline, rect, out);
        if (type == tTransformType::rectilinear)
            return boundingBox_recti(outline, rect, out, drawer);
        if (isUprightMap(type) && !exceedsHemisphere(mapper_.srcTransform()))
            return boundingBox_angular(outline, rect, out);
    }
    // In the other projections the forward mapping does not predict where the inverse one finds the image.
    out.push_back(rect);
    return true;
}

bool Clipping::boundingBoxOfPath(const std::vector<_t2DR>& path, const trect& rect, std::vector<trect>& out)
{
    return appendBox(extremesOf(path), /*margin=*/1, rect, out);
}

bool Clipping::boundingBox_document(const std::vector<_t2DR>& outline, const trect& rect, std::vector<trect>& out) const
{
    std::vector<_t2DR> path = outline;
    for (_t2DR& p : path)
        mapper_.transform(p);
    return appendBox(extremesOf(path), /*margin=*/0, rect, out);
}

bool Clipping::boundingBox_recti(const std::vector<_t2DR>& outline, const trect& rect, std::vector<trect>& out,
                                 const EdgeDrawer& drawer) const
{
    const mappingTransform& view = mapper_.dstTransform();
    const auto pixelOf = [&](const tvec3<double>& point) {
        const tvec4<double> v = view.matrix * homogeneous(point);
        return _tpointd{(v.x / v.w + 1) * view.width / 2, (v.y / v.w + 1) * view.height / 2};
    };

    const Frustum frustum(view);
    std::vector<_t2DR> path;
    for (Frustum::Polygon& triangle : triangulate(outline, mapper_.srcTransform())) {
        const Frustum::Polygon visible = frustum.clip(std::move(triangle));
        for (size_t i = 0; i < visible.size(); ++i) {
            const _tpointd pixel = pixelOf(visible[i]);
            path.push_back({pixel.x, pixel.y});
            if (drawer)
                drawer(pixel, pixelOf(visible[(i + 1) % visible.size()]));
        }
    }
    return boundingBoxOfPath(path, rect, out);
}

bool Clipping::boundingBox_angular(const std::vector<_t2DR>& outline, const trect& rect, std::vector<trect>& out) const
{
    const mappingTransform& map = mapper_.dstTransform();
    const auto pixelOf = [&](double yaw, double pitch) {
        _t2DR p;
        mapper_.directionToDestination({0, std::sin(pitch), std::cos(pitch)}, p);
        // Taken from the angle itself, because as a direction a full turn is no turn.
        p.x = (yaw - map.param3) / map.derived.radiansPerColumn;
        return p;
    };

    bool found = false;
    for (const tFOVSection& section : outlineSections(mapper_, outline))
        found |= boundingBoxOfPath({pixelOf(section.hStart, section.vStart), pixelOf(section.hEnd, section.vEnd)}, rect,
                                   out);
    return found;
}

bool Clipping::clipLine(_tpointd& a, _tpointd& b, const trect& rect)
{
    constexpr double shortest = 0.001;
    if (rect.width() < 0 || rect.height() < 0 || !std::isfinite(a.x + a.y + b.x + b.y))
        return false;
    if (!clipAlong(&_tpointd::x, a, b, rect.left, rect.right) || !clipAlong(&_tpointd::y, a, b, rect.top, rect.bottom))
        return false;
    // The second cut may have moved x out again by a rounding error.
    a.x = std::clamp<double>(a.x, rect.left, rect.right);
    b.x = std::clamp<double>(b.x, rect.left, rect.right);
    return std::hypot(b.x - a.x, b.y - a.y) >= shortest;
}

} // namespace vlx::VxRenderer

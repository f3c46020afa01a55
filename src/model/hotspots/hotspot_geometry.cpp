/*
 * Places hotspots in the panorama, finds the one under a pixel and carries out the editor's
 * moving, resizing and rotating. Positions and boxes are fractions of the panorama with y growing
 * downwards, and pixels appear only at the interface. Floating symbols keep their size on the
 * screen, embedded ones are placed through the projection record of their image, and outlines are
 * defined by their polygon. For an outline the box is derived from the polygon, so it is refreshed
 * before it is used and after the polygon is moved.
 */
#include "model/hotspots/hotspots.h"

#include "model/layers/flat_display.h"
#include "photo/input_image.h"

#include <ranges>

namespace vlx {
namespace {

constexpr double maxEmbeddedFov = 140;
// Keeps the tangent finite for a section that reaches straight up or down.
constexpr double steepestTilt = 89.999;
// rescale divides by the size of the old box, so a flat outline must not have a width or height of
// zero.
constexpr double thinnestOutline = 1e-4;
constexpr double smallestFramePixels = 2;
// Without a lower limit the vertices could fall onto one line, and no later drag could pull them
// apart again.
constexpr double smallestStretch = 0.001;
constexpr double shortestDrag = 1e-5;
constexpr int circlePoints = 64;

/// The outline of an arrow or a circle in the unit square; empty for other types.
std::vector<_tpointd> shapeTemplate(tHotspotType type)
{
    switch (type) {
    case tHotspotType::arrowUp:
        // The tip is at the top, (0.5, 0), because y grows downwards.
        return {{0, 1}, {0.25, 0.5}, {0, 0.5}, {0.5, 0}, {1, 0.5}, {0.75, 0.5}, {1, 1}};
    case tHotspotType::arrowRight:
        return {{0, 0}, {0.5, 0.25}, {0.5, 0}, {1, 0.5}, {0.5, 1}, {0.5, 0.75}, {0, 1}};
    case tHotspotType::arrowDown:
        return {{0, 0}, {0.25, 0.5}, {0, 0.5}, {0.5, 1}, {1, 0.5}, {0.75, 0.5}, {1, 0}};
    case tHotspotType::arrowLeft:
        return {{1, 0}, {0.5, 0.25}, {0.5, 0}, {0, 0.5}, {0.5, 1}, {0.5, 0.75}, {1, 1}};
    case tHotspotType::circle: {
        std::vector<_tpointd> circle;
        circle.reserve(circlePoints);
        for (int k = 0; k < circlePoints; ++k)
            circle.push_back(rotatePoint({1, 0.5}, {0.5, 0.5}, twoPi * k / circlePoints));
        return circle;
    }
    default:
        return {};
    }
}

void keepInside(hotSpotv3& hotspot)
{
    hotspot.x = std::clamp(hotspot.x, 0.0, 1.0);
    hotspot.y = std::clamp(hotspot.y, 0.0, 1.0);
}

/// Degrees upwards of the row `y` (a fraction) of a cylindrical panorama.
double cylinderPitch(double y, const tFOVSection& section, tSize size)
{
    // The radius of the cylinder in pixels: the width spread over the horizontal angle in radians.
    const double radius = size.width / toRadians(section.hSpan());
    const double top = std::tan(toRadians(std::max(section.vStart, -steepestTilt)));
    const double bottom = std::tan(toRadians(std::min(section.vEnd, steepestTilt)));
    // The row of the horizon as a fraction of the height. A section from -45 to 45 degrees has
    // tangents -1 and 1, which gives 0.5; if the height is twice the radius, row 0 then lies at
    // atan(1), 45 degrees up.
    const double horizon = top / (top - bottom);
    return toDegrees(std::atan((horizon - y) * size.height / radius));
}

enum class DraggedEdge { none, near, far };

/// Moves one edge of the stretch that begins at `start` to `pointer`, and never past the other.
void dragEdge(double& start, double& length, DraggedEdge edge, double pointer, double smallest)
{
    const double end = start + length;
    if (edge == DraggedEdge::near) {
        // The far end stays where it is. With a stretch from 0.2 to 0.5, a pointer at 0.6 and a
        // smallest length of 0.01, the start stops at 0.49.
        start = std::min(pointer, end - smallest);
        length = end - start;
    } else if (edge == DraggedEdge::far) {
        length = pointer < start ? smallest : pointer - start;
    }
}

} // namespace

hotSpotv3* Hotspots::getHotspotAt(const tImageSection& section, const HotspotView& view, tpoint pixel, tSize size,
                                  double displayScale, _tpointd* symbolPoint) const
{
    const auto isHit = [&](hotSpotv3* hotspot) {
        // Outlines and hotspots without an image also take this branch. getRect gives them an
        // inside-out rectangle that no pixel can hit, and getOrientation3D below can rely on an
        // image.
        if (!hotspot->image || !hotspot->isEmbeddedSymbol()) {
            const trect rect = getRect(size, hotspot, displayScale);
            return pixel.x >= rect.left && pixel.x <= rect.right && pixel.y >= rect.top && pixel.y <= rect.bottom;
        }
        // The view reads the placement from the image's projection record, so it has to be brought
        // up to date first. This changes the hotspot although the method is const.
        getOrientation3D(hotspot, section, size);
        const std::optional<_tpointd> point = view.symbolPointAt(*hotspot->image, pixel, section);
        if (point && symbolPoint)
            *symbolPoint = *point;
        return point.has_value();
    };
    // Searched from the back because the last hotspot is drawn on top.
    const auto topmost =
        std::find_if(list_.rbegin(), list_.rend(), [&](const auto& hotspot) { return isHit(hotspot.get()); });
    return topmost == list_.rend() ? nullptr : topmost->get();
}

void Hotspots::getOrientation3D(hotSpotv3* hotspot, const tImageSection& section, tSize size)
{
    const tFOVSection& fov = section.fov;
    tImageProjection& projection = hotspot->image->projection;
    _ImageOrientation& orientation = projection.orientation;
    // The size is a share of the panorama's horizontal angle: 0.1 of 360 degrees gives 36, while
    // 0.5 would give 180 and is held at 140.
    orientation.fov = std::min(maxEmbeddedFov, fov.hSpan() * hotspot->embedSize);
    orientation.roll = hotspot->embedRotation;
    orientation.yaw = fov.hStart + fov.hSpan() * hotspot->x;
    keepInside(*hotspot);

    if (section.type == tTransformType::cylindrical) {
        orientation.pitch = cylinderPitch(hotspot->y, fov, size);
    } else if (section.type == tTransformType::spherical) {
        // Section angles grow downwards and pitch grows upwards, hence the sign. From -90 degrees
        // over a span of 180, y = 0.25 gives a pitch of 45.
        orientation.pitch = -(fov.vStart + hotspot->y * fov.vSpan());
    } else if (section.type == tTransformType::planar) {
        const PanoImage& symbol = *hotspot->image->fullImage;
        const double columns = static_cast<double>(size.width) / symbol.width(),
                     rows = static_cast<double>(size.height) / symbol.height();
        projection.type = tTransformType::planar;
        // Replaces the whole orientation set above. In a planar panorama the values count in
        // symbol sizes instead of degrees: 2000 pixels hold 20 symbols of 100 pixels, so x = 0.25
        // gives 5 - 0.5 = 4.5. The half centres the symbol on its point. The roll has the opposite
        // sign here.
        orientation = {.yaw = hotspot->x * columns - 0.5,
                       .pitch = hotspot->y * rows - 0.5,
                       .roll = -hotspot->embedRotation,
                       .fov = hotspot->embedSize * columns};
    }
}

trect Hotspots::getRect(tSize size, const hotSpotv3* hotspot, double displayScale)
{
    const auto widened = [](double left, double top, double right, double bottom) {
        // Widens before the cast cuts off the fraction, so an edge pixel still counts: 10.2 to
        // 20.7 becomes 9 to 21.
        return trect{static_cast<int>(left - 0.5), static_cast<int>(top - 0.5), static_cast<int>(right + 0.5),
                     static_cast<int>(bottom + 0.5)};
    };
    if (!hotspot || !hotspot->image || hotspot->hasOutline()) {
        constexpr double farAway = 100;
        // Left lies far to the right of right, and top far below bottom, so a test for lying
        // between them fails for every pixel.
        return widened(farAway * size.width, farAway * size.height, -farAway * size.width, -farAway * size.height);
    }

    const tImageDimension& symbol = hotspot->image->fullImage->dimension();
    // Both anchor coordinates must be set; if either is negative the symbol is centred.
    const bool anchored = hotspot->anchorX >= 0 && hotspot->anchorY >= 0;
    const _tpointd anchor{anchored ? hotspot->anchorX : symbol.centerX, anchored ? hotspot->anchorY : symbol.centerY};
    // Dividing by the display scale cancels the zoom. At a scale of 0.5, a 64 pixel symbol covers
    // 128 panorama pixels, which are 64 on the screen.
    const _tpointd corner = getCenter(size, hotspot) - anchor * (1 / displayScale);
    return widened(corner.x, corner.y, corner.x + symbol.width / displayScale, corner.y + symbol.height / displayScale);
}

_trectd Hotspots::getDRect(const hotSpotv3* hotspot)
{
    if (!hotspot->hasOutline())
        return {hotspot->x, hotspot->y, hotspot->x + hotspot->w, hotspot->y + hotspot->h};
    // minmax needs a polygon with at least one vertex.
    const auto [left, right] = std::ranges::minmax(hotspot->polygon | std::views::transform(&_tpointd::x));
    const auto [top, bottom] = std::ranges::minmax(hotspot->polygon | std::views::transform(&_tpointd::y));
    return {left, top, std::max(right, left + thinnestOutline), std::max(bottom, top + thinnestOutline)};
}

_tpointd Hotspots::getCenter(tSize size, const hotSpotv3* hotspot)
{
    return {hotspot->x * size.width, hotspot->y * size.height};
}

std::array<tpoint, 8> Hotspots::getScaledRubberbandPts(tSize size, hotSpotv3* hotspot, double displayScale)
{
    updateDimensions(hotspot);
    _trectd frame{hotspot->x * size.width, hotspot->y * size.height, (hotspot->x + hotspot->w) * size.width,
                  (hotspot->y + hotspot->h) * size.height};
    // A symbol's box in fractions does not describe its size on the screen, so its frame comes
    // from getRect.
    if (!isOutline(hotspot->type)) {
        const trect rect = getRect(size, hotspot, displayScale);
        frame = {double(rect.left), double(rect.top), double(rect.right), double(rect.bottom)};
    }
    const auto at = [&](double across, double down) {
        return tpoint{static_cast<int>(frame.left + across * frame.width() + 0.5),
                      static_cast<int>(frame.top + down * frame.height() + 0.5)};
    };
    // The order must match FrameHandle: corners clockwise from the top left, then left, top, right
    // and bottom.
    return {at(0, 0), at(1, 0), at(1, 1), at(0, 1), at(0, 0.5), at(0.5, 0), at(1, 0.5), at(0.5, 1)};
}

void Hotspots::deltaMove(tpoint delta, tSize size, hotSpotv3* hotspot)
{
    const _tpointd shift{static_cast<double>(delta.x) / size.width, static_cast<double>(delta.y) / size.height};
    hotspot->x += shift.x;
    hotspot->y += shift.y;
    if (hotspot->isEmbeddedSymbol())
        keepInside(*hotspot);
    // An outline moves by its vertices, and updateDimensions then overwrites the position with the
    // polygon's. For hotspots without an outline the shifted position above is the result.
    for (_tpointd& vertex : hotspot->polygon)
        vertex = vertex + shift;
    updateDimensions(hotspot);
}

void Hotspots::rescale(tpoint pixel, tSize size, hotSpotv3* hotspot, FrameHandle handle)
{
    using enum DraggedEdge;
    // Both tables are indexed by FrameHandle and have to follow its order. The handle in the
    // middle of a side moves one axis and has none for the other.
    constexpr std::array horizontalEdges{near, far, far, near, near, none, far, none};
    constexpr std::array verticalEdges{near, near, far, far, none, near, none, far};
    // A negative handle turns into a huge index here, so the range check below catches it as well.
    const auto index = static_cast<size_t>(handle);
    if (!hotspot || !isOutline(hotspot->type) || index >= horizontalEdges.size())
        return;

    updateDimensions(hotspot);
    // The old box must be taken before the edges move, as the vertices are mapped from it to the
    // new one.
    const _trectd old = getDRect(hotspot);
    dragEdge(hotspot->x, hotspot->w, horizontalEdges[index], static_cast<double>(pixel.x) / size.width,
             smallestFramePixels / size.width);
    dragEdge(hotspot->y, hotspot->h, verticalEdges[index], static_cast<double>(pixel.y) / size.height,
             smallestFramePixels / size.height);

    // Vertices keep their relative place in the box. If a box at 0.2 grows from a width of 0.2 to
    // 0.4, the stretch is 2 and a vertex at 0.3 moves to 0.4.
    const double stretchX = std::max(smallestStretch, hotspot->w / old.width());
    const double stretchY = std::max(smallestStretch, hotspot->h / old.height());
    for (_tpointd& vertex : hotspot->polygon)
        vertex = {hotspot->x + (vertex.x - old.left) * stretchX, hotspot->y + (vertex.y - old.top) * stretchY};
}

void Hotspots::scaleEmbeddedHS(_tpointd current, _tpointd press, double startSize, hotSpotv3* hotspot,
                               double spanDegrees, bool planar)
{
    const double now = wrappedDistance(current, {hotspot->x, hotspot->y}),
                 before = wrappedDistance(press, {hotspot->x, hotspot->y});
    // The size at the press is scaled by the ratio of the distances to the centre: from 0.1, twice
    // the distance gives 0.2. Too close to the centre the ratio would jump or divide by zero, so
    // the current size stays.
    const double size = now > shortestDrag && before > shortestDrag ? startSize * now / before : hotspot->embedSize;
    // Matches the limit in getOrientation3D, so the stored size does not run ahead of the visible
    // one. For a span of 360 degrees it is about 0.39.
    const double largest = planar ? 1 : std::min(1.0, maxEmbeddedFov / spanDegrees);
    hotspot->embedSize = static_cast<float>(std::min(size, largest));
}

void Hotspots::rotateEmbeddedHS(_tpointd current, _tpointd press, double startRotation, hotSpotv3* hotspot,
                                double aspect)
{
    const auto bearing = [&](_tpointd pointer) {
        const _tpointd offset = wrappedOffset(pointer, {hotspot->x, hotspot->y});
        // The height fraction is converted to fractions of the width first, otherwise the angle
        // would be distorted: at an aspect of 2, 0.1 of the height is 0.05 of the width. The angle
        // starts at straight down and grows towards the right.
        return toDegrees(std::atan2(offset.x, offset.y / aspect));
    };
    // Bearings grow anticlockwise, so press minus current makes a clockwise drag increase the
    // rotation.
    hotspot->embedRotation = static_cast<float>(wrapAngle(startRotation + bearing(press) - bearing(current), 360));
}

void Hotspots::createStdPoly(hotSpotv3* hotspot)
{
    std::vector<_tpointd> outline = shapeTemplate(hotspot->type);
    if (outline.empty())
        return;
    for (_tpointd& vertex : outline)
        vertex = {hotspot->x + vertex.x * hotspot->w, hotspot->y + vertex.y * hotspot->h};
    hotspot->polygon = std::move(outline);
}

void Hotspots::updateShape(hotSpotv3* hotspot)
{
    // Relies on the enumeration's order: types after circle are left alone. An outline that
    // already matches its type is not rebuilt, which keeps its present vertices.
    if (hotspot->type > tHotspotType::circle || hotspot->type == hotspot->shapeType)
        return;
    createStdPoly(hotspot);
    hotspot->shapeType = hotspot->type;
}

void Hotspots::updateDimensions(hotSpotv3* hotspot)
{
    if (!hotspot->hasOutline())
        return;
    const _trectd box = getDRect(hotspot);
    hotspot->x = box.left;
    hotspot->y = box.top;
    hotspot->w = box.width();
    hotspot->h = box.height();
}

} // namespace vlx

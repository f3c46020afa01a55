/*
 * Walks along segments in steps of one pixel and plots, dashes or inverts what it passes.
 * stepAlong() cuts a segment to the target and hands each position to a callback. The drawing
 * forms pass it on to plot() or plotBlock() with a clip rectangle taken once per line, the
 * inverting forms to invertPixel(), which tests the target's bounds alone. Polygons and frames are
 * split into segments for drawLine().
 */
#include "geometry/camera/virtual_camera.h"
#include "ui/preview/raster/line_drawer.h"

#include <vector>

namespace vlx {
namespace {

/// Cuts the segment to the target and calls visit(x, y) for each step along its longer axis.
template <class Visit>
void stepAlong(const LineDrawer& target, _tpointd a, _tpointd b, Visit visit)
{
    // The sum is not finite as soon as one coordinate is NaN or infinite, so a single test covers
    // all four.
    if (!std::isfinite(a.x + a.y + b.x + b.y) || !VirtualCamera::clipLine(a, b, target.width(), target.height()))
        return;
    const _tpointd delta = b - a;
    const double steps = std::max(std::abs(delta.x), std::abs(delta.y));
    const _tpointd step{delta.x / steps, delta.y / steps};
    // From (0, 0) to (4, 2) there are 4 steps of (1, 0.5), and the visits end at (3, 1.5), short
    // of the second point. Equal points give 0 steps; the division 0 / 0 above then does no harm
    // because the loop never runs.
    for (int i = 0; i < steps; ++i)
        visit(a.x + step.x * i, a.y + step.y * i);
}

} // namespace

void LineDrawer::drawLine(_tpointd a, _tpointd b, uint32_t color)
{
    const trect clip = clipRect();
    stepAlong(*this, a, b, [&](double x, double y) { plot(x, y, color, clip); });
}

void LineDrawer::plotBlock(double x, double y, uint32_t color, const trect& clip)
{
    for (const double column : {x - 1, x})
        for (const double row : {y - 1, y})
            plot(column, row, color, clip);
}

void LineDrawer::drawLine2(_tpointd a, _tpointd b, uint32_t color)
{
    const trect clip = clipRect();
    stepAlong(*this, a, b, [&](double x, double y) { plotBlock(x, y, color, clip); });
}

void LineDrawer::drawLine(_tpointd a, _tpointd b, uint32_t color, bool thick)
{
    thick ? drawLine2(a, b, color) : drawLine(a, b, color);
}

// The dashes are bound to the position in the target, so that a line that grows does not flicker.

void LineDrawer::drawDashedLine(_tpointd a, _tpointd b, uint32_t color)
{
    constexpr int dash = 4, period = 6;
    const trect clip = clipRect();
    stepAlong(*this, a, b, [&](double x, double y) {
        // On row 0 columns 0 to 3 are drawn and 4 and 5 left out, then the pattern repeats.
        if (int(x + y) % period < dash)
            plot(x, y, color, clip);
    });
}

void LineDrawer::drawDashedLine2(_tpointd a, _tpointd b, uint32_t color)
{
    constexpr int dash = 4, period = 8;
    const trect clip = clipRect();
    const double dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    // Turns a step along the longer axis into length along the line, so that dashes do not stretch
    // on a slope. With dx = 30 and dy = 40 it is 50 / 40 = 1.25.
    const double lengthPerStep = std::hypot(dx, dy) / std::max(dx, dy);
    stepAlong(*this, a, b, [&](double x, double y) {
        if (int(lengthPerStep * ((dx > dy ? x : y) - 1)) % period < dash)
            plotBlock(x, y, color, clip);
    });
}

void LineDrawer::drawPolygon(std::span<const _tpointd> points, uint32_t color, const PolygonStyle& style)
{
    // Also keeps size() - 1 below from wrapping round for an empty span.
    if (points.size() < 2)
        return;
    for (size_t i = 0; i < points.size() - (style.closed ? 0 : 1); ++i) {
        // The remainder leads the last segment of a closed polygon back to point 0: four points
        // give 0-1, 1-2, 2-3 and 3-0. An open one ends a segment earlier.
        const _tpointd a = points[i], b = points[(i + 1) % points.size()];
        const bool tooWide = style.maxDx && std::abs(a.x - b.x) > *style.maxDx;
        const bool tooLow = style.maxY && std::max(a.y, b.y) > *style.maxY;
        if (!tooWide && !tooLow)
            drawLine(a, b, color, style.thick);
    }
}

void LineDrawer::drawPolygon(std::span<const _t2DR> points, uint32_t color, const PolygonStyle& style)
{
    std::vector<_tpointd> flat;
    for (const _t2DR& point : points)
        flat.push_back({point.x, point.y});
    drawPolygon(flat, color, style);
}

void LineDrawer::drawFrame(const trect& rect, uint32_t color, bool thick)
{
    const double left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
    const _tpointd corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    drawPolygon(corners, color, {.thick = thick});
}

void LineDrawer::invertPixel(double x, double y)
{
    // Written as a negated test so that NaN is turned away too. What passes rounds to a column
    // from 0 to width() - 1.
    if (!(x >= -0.5 && x < width() - 0.5 && y >= -0.5 && y < height() - 0.5))
        return;
    const int row = int(y + 0.5);
    scanLine(row)[int(x + 0.5)] ^= 0xFFFFFF;
    unlockLine(row);
}

void LineDrawer::invertLine(_tpointd a, _tpointd b)
{
    stepAlong(*this, a, b, [this](double x, double y) { invertPixel(x, y); });
}

void LineDrawer::drawFocusLine(_tpointd a, _tpointd b)
{
    int step = 0;
    stepAlong(*this, a, b, [&](double x, double y) {
        if (step++ % 2 == 1)
            invertPixel(x, y);
    });
}

void LineDrawer::invertRectangle(const trect& rect)
{
    for (int x = std::max(rect.left, 0); x <= std::min(rect.right, width()); ++x) {
        invertPixel(x, rect.top);
        invertPixel(x, rect.bottom);
    }
    // The columns leave out the top and bottom rows: a corner inverted a second time would get its
    // old colour back.
    for (int y = std::max(rect.top + 1, 0); y < std::min(rect.bottom, height()); ++y) {
        invertPixel(rect.left, y);
        invertPixel(rect.right, y);
    }
}

void LineDrawer::invertCircle(_tpointd center, double radius)
{
    // About one step per pixel of the circumference, 31 for a radius of 5; at least one, so that a
    // radius of 0 still inverts the centre.
    const int count = std::max(1, int(twoPi * radius));
    std::optional<_tpointd> previous;
    for (int k = 0; k < count; ++k) {
        const double angle = k * twoPi / count;
        const _tpointd pixel{std::floor(center.x + radius * std::cos(angle) + 0.5),
                             std::floor(center.y + radius * std::sin(angle) + 0.5)};
        // Neighbouring angles can round to the same pixel, and inverting it twice in a row would
        // cancel out. The empty optional differs from any pixel, so the first one is drawn.
        if (pixel != previous)
            invertPixel(pixel.x, pixel.y);
        previous = pixel;
    }
}

} // namespace vlx

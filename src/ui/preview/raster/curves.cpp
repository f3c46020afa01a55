/*
 * Turns circles, arcs, ellipses and rounded rectangles into setPixel(), drawLine(), drawRect() and
 * fillRow() calls. Arcs and ellipses compute one part of the outline and mirror it through the
 * quadrant signs, with y growing downwards. Rounded outlines join straight sides with four
 * anti-aliased arcs, while filled ones go row by row and ask a corner test how far to indent.
 */
#include "ui/preview/raster/line_drawer.h"

#include <array>

namespace vlx {
namespace {

/// The direction in which each quadrant lies from the centre.
constexpr std::array<tpoint, 4> quadrantSigns{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

constexpr bool isQuadrant(int quadrant)
{
    // Guards the sign table against a caller's plain int; the arc functions draw nothing for such
    // a number.
    return quadrant >= 0 && quadrant < int(quadrantSigns.size());
}

/// Whether a pixel at these distances from two edges lies outside the corner between them.
bool isCutOff(int first, int second, float radius)
{
    // With radius 6, pixel (1, 1) lies 5 from the arc's centre both ways, and 50 >= 36 cuts it
    // off; (2, 2) gives 32 and stays. Radius 0 cuts nothing, as neither difference is then
    // positive.
    const float dx = radius - float(first), dy = radius - float(second);
    return dx > 0 && dy > 0 && dx * dx + dy * dy >= radius * radius;
}

} // namespace

bool LineDrawer::misses(double cx, double cy, double rx, double ry) const
{
    return cx - rx > width() || cy - ry > height() || cx + rx < 0 || cy + ry < 0;
}

void LineDrawer::drawCircle(int cx, int cy, int radius, uint32_t color)
{
    for (const Quadrant quadrant : {lowerRight, lowerLeft, upperRight, upperLeft})
        drawCircleSegment(cx, cy, radius, color, quadrant);
}

void LineDrawer::drawCircleSegment(int cx, int cy, int radius, uint32_t color, int quadrant)
{
    if (!isQuadrant(quadrant) || misses(cx, cy, radius, radius))
        return;
    const tpoint sign = quadrantSigns[quadrant];
    for (int x = 0, y = radius, error = 2 - 2 * radius; y >= 0;) {
        setPixel(cx + sign.x * x, cy + sign.y * y, color);
        if (error < 0 && error + y <= 0)
            error += 2 * x++ + 3;
        else if (error > 0 && error > x)
            error += 3 - 2 * y--;
        else
            error += 2 - 2 * y-- + 2 * x++;
    }
}

void LineDrawer::drawCircleAA(float cx, float cy, float radius, uint32_t color)
{
    if (misses(cx, cy, radius, radius))
        return;
    for (const float reach : {radius, -radius}) {
        setPixel(cx, cy + reach, color);
        setPixel(cx + reach, cy, color);
    }
    // Swapping the two distances turns each step into eight points, so the walk can end around the
    // diagonal. For radius 5 the first step gives 1 and about 4.9.
    for (double along = 0, across = radius; along < across;) {
        ++along;
        across = std::sqrt(radius * radius - along * along);
        for (const tpoint sign : quadrantSigns) {
            setPixel(cx + sign.x * along, cy + sign.y * across, color);
            setPixel(cx + sign.x * across, cy + sign.y * along, color);
        }
    }
}

void LineDrawer::drawCircleSegmentAA(float cx, float cy, float radius, uint32_t color, int quadrant)
{
    if (!isQuadrant(quadrant) || misses(cx, cy, radius, radius))
        return;
    // Each arc draws only the end at which it stops clockwise, so that four of them share no end.
    const tpoint sign = quadrantSigns[quadrant];
    const double r = radius;
    // Equal signs mean the lower right or upper left arc, which end clockwise at the bottom and
    // the top. The lower left ends at the left, the upper right at the right.
    if (sign.x == sign.y)
        setPixel(cx, cy + sign.y * r, color);
    else
        setPixel(cx + sign.x * r, cy, color);
    // Staying below the radius keeps the root positive: radius 5 takes the steps 1 to 4.
    for (double along = 1; along < r; ++along) {
        const double across = std::sqrt(r * r - along * along);
        setPixel(cx + sign.x * along, cy + sign.y * across, color);
        setPixel(cx + sign.x * across, cy + sign.y * along, color);
    }
}

void LineDrawer::drawCircleOutlineSegmentAA(float cx, float cy, float radius, float thickness, uint32_t color,
                                            int quadrant)
{
    if (!isQuadrant(quadrant))
        return;
    const tpoint sign = quadrantSigns[quadrant];
    const double outer = radius + 0.5, inner = radius - thickness - 0.5, reach = radius + thickness;
    for (double y = 0; y <= reach; ++y) {
        for (double x = 0; x <= reach; ++x) {
            const double distance = std::hypot(x, y);
            // The cover fades towards both rims. Radius 10 and thickness 2 give the bounds 10.5
            // and 7.5: distance 9 is opaque, while distance 10 has cover 0.5 and transparency 127.
            // A negative cover lies outside the ring and would overflow the transparency byte. Any
            // transparency in `color` is dropped.
            const double cover = std::min({outer - distance, distance - inner, 1.0});
            if (cover >= 0)
                setPixel(cx + sign.x * x, cy + sign.y * y, uint32_t((1 - cover) * 255) << 24 | (color & 0xFFFFFF));
        }
    }
}

void LineDrawer::drawCircle2(_tpointd center, float radius, uint32_t color)
{
    constexpr double halfWidth = 0.3;
    if (misses(center.x, center.y, radius, radius))
        return;
    // About one step per pixel of circumference, 62 at radius 10, and at least one because the
    // angle is divided by it.
    const int steps = std::max(1, int(twoPi * radius));
    for (int k = 0; k <= steps; ++k) {
        const double cosine = std::cos(k * twoPi / steps), sine = std::sin(k * twoPi / steps);
        for (const double r : {radius - halfWidth, radius + halfWidth})
            setPixel(center.x + r * cosine, center.y + r * sine, color);
    }
}

void LineDrawer::drawEllipse(int cx, int cy, int rx, int ry, uint32_t color)
{
    if (rx < 0 || ry < 0 || misses(cx, cy, rx, ry))
        return;
    // The walks below would set just the ends and the centre of such a flat ellipse.
    if (rx == 0 || ry == 0) {
        drawRect({cx - rx, cy - ry, cx + rx + 1, cy + ry + 1}, color);
        return;
    }
    // One half of the midpoint walk: from the end of the axis `b` to where the outline runs diagonally.
    const auto walk = [&](int64_t a, int64_t b, bool transposed) {
        // The sign of `sigma` decides when `v` moves in by a pixel. The terms need 64 bits: 4 * a
        // * a * v is already 4,000,000,000 at radius 1000. Radii 4 and 2 give (0, 2), (1, 2), (2,
        // 2) and (3, 1) here, and the transposed walk adds (4, 0).
        int64_t sigma = 2 * b * b + a * a * (1 - 2 * b);
        for (int64_t u = 0, v = b; b * b * u <= a * a * v; ++u) {
            for (const tpoint sign : quadrantSigns)
                setPixel(double(cx + sign.x * (transposed ? v : u)), double(cy + sign.y * (transposed ? u : v)), color);
            if (sigma >= 0)
                sigma += 4 * a * a * (1 - v--);
            sigma += b * b * (4 * u + 6);
        }
    };
    walk(rx, ry, /*transposed=*/false);
    walk(ry, rx, /*transposed=*/true);
}

void LineDrawer::drawRoundRectOutline(const trect& rect, uint32_t color, float radius, bool thick)
{
    const double left = rect.left, top = rect.top, right = rect.right - 1, bottom = rect.bottom - 1, r = radius;
    for (double out = 0; out <= (thick ? 1 : 0); ++out) {
        drawLine({left + r, top - out}, {right - r + 1, top - out}, color);
        drawLine({right + out, top + r}, {right + out, bottom - r + 1}, color);
        drawLine({right - r, bottom + out}, {left + r - 1, bottom + out}, color);
        drawLine({left - out, bottom - r}, {left - out, top + r - 1}, color);
    }
    const float west = float(int(left + r + 1)), east = float(int(right - r - 1));
    const float north = float(int(top + r)), south = float(int(bottom - r));
    // A thick corner gets three arcs, the middle one half a pixel out, to close gaps between the
    // inner and outer ones.
    for (float out = 0; out <= (thick ? 1.0f : 0.0f); out += 0.5f) {
        drawCircleSegmentAA(west, north, radius + out, color, upperLeft);
        drawCircleSegmentAA(east, north, radius + out, color, upperRight);
        drawCircleSegmentAA(east, south, radius + out, color, lowerRight);
        drawCircleSegmentAA(west, south, radius + out, color, lowerLeft);
    }
}

void LineDrawer::drawRoundRect(const trect& rect, uint32_t color, float radius)
{
    radius == 0 ? drawRect(rect, color) : drawRoundRectOutline(rect, color, radius, /*thick=*/false);
}

void LineDrawer::drawRoundRect2(const trect& rect, uint32_t color, float radius)
{
    if (radius != 0)
        return drawRoundRectOutline(rect, color, radius, /*thick=*/true);
    drawRect(rect, color);
    // Same size, moved one pixel up and left, so the extra line lies outside at the left and top
    // but inside at the right and bottom. The rounded form grows outwards on all four sides.
    drawRect({rect.left - 1, rect.top - 1, rect.right - 1, rect.bottom - 1}, color);
}

void LineDrawer::drawFilledRoundRect(const trect& rect, uint32_t color, float radius)
{
    drawFilledRoundRect4(rect, color, radius, radius, radius, radius);
}

void LineDrawer::drawFilledRoundRect4(const trect& rect, uint32_t color, float topLeft, float topRight,
                                      float bottomLeft, float bottomRight)
{
    const trect area = rect.intersected(clipRect());
    for (int y = area.top; y < area.bottom; ++y) {
        const auto inset = [&](float upperRadius, float lowerRadius) {
            int pixels = 0;
            // Both corners of a side are tested, measured from `rect` and not from the clipped
            // area, so clipping leaves the curve unchanged. Radius 6 indents the first row by 6
            // pixels and the second by 3.
            while (isCutOff(pixels, y - rect.top, upperRadius) || isCutOff(pixels, rect.bottom - 1 - y, lowerRadius))
                ++pixels;
            return pixels;
        };
        fillRow(y, std::max(area.left, rect.left + inset(topLeft, bottomLeft)),
                std::min(area.right, rect.right - inset(topRight, bottomRight)), color);
    }
}

} // namespace vlx

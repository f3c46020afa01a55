/*
 * Paints the panel in layers: the image, the crosses and labels of the points, then what the
 * current tool adds. With the area tool that is the selection rectangle alone; otherwise it is the
 * marker and, last and above everything, the magnifier. Positions are kept in image pixels and
 * rounded to window pixels just before drawing, so the marks keep their size at every zoom.
 * Crosses, marker and selection corners are all built from the same arms and highlights.
 */
#include "ui/control_points/editor_renderer.h"

#include "ui/control_points/deviation_color.h"

#include <QPainter>

namespace vlx {
namespace {

constexpr uint32_t black = 0x000000;
constexpr uint32_t darkGrey = 0x505050;
constexpr uint32_t grey = 0x808080;
constexpr uint32_t white = 0xFFFFFF;
constexpr uint32_t yellow = 0xFFFF00;
constexpr uint32_t red = 0xFF0000;
constexpr uint32_t darkRed = 0xBF0000;

constexpr auto directions = std::array{QPoint(0, -1), QPoint(0, 1), QPoint(1, 0), QPoint(-1, 0)};

} // namespace

void EditorRenderer::paint(QImage& bitmap)
{
    paintImage(bitmap, EmptyPixels::shown);
    if (!hasPixels())
        return;
    const auto visible = [&](_tpointd position) { return bitmap.rect().contains(rounded(getWinPos(position))); };
    for (const _kp_key_info& point : keypointsInDrawingOrder())
        if (visible(point.position[side()]))
            drawKeypoint(bitmap, point);

    if (tool_ == Tool::area) {
        if (const auto area = getArea())
            drawSelectionRect(*area);
        return;
    }
    if (marker_)
        drawMarker(rounded(getWinPos(*marker_)));

    // While the pointer is in the view, the magnifier shows the focused point, or the spot under
    // the pointer if none is focused. Without a pointer it shows the focused point or else the
    // marker, and only if that is in sight.
    const auto focused = focusedPosition();
    if (pointer())
        drawMagnifier(bitmap, focused.value_or(getImgPos(*pointer())));
    else if (const auto target = focused ? focused : marker_; target && visible(*target))
        drawMagnifier(bitmap, *target);
}

// Both ends are included, and `direction` has to be a unit step along an axis for the run to have
// no gaps.
void EditorRenderer::drawRun(QPoint origin, QPoint direction, int first, int last, uint32_t color)
{
    for (int distance = first; distance <= last; ++distance) {
        const QPoint pixel = origin + direction * distance;
        drawer_.setPixel(pixel.x(), pixel.y(), color);
    }
}

void EditorRenderer::drawArm(QPoint origin, QPoint direction, int first)
{
    constexpr int tip = 6;
    drawRun(origin, direction, first, tip - 1, black);
    drawRun(origin, direction, tip, tip, darkGrey);
}

void EditorRenderer::drawHighlight(QPoint origin, QPoint direction, QPoint sideways)
{
    // Shifted by one pixel sideways, the run lies beside the arm and leaves its black pixels
    // uncovered.
    drawRun(origin + sideways, direction, 2, 4, yellow);
}

void EditorRenderer::drawCross(QPoint centre)
{
    // Starting at 2 leaves the pixel next to the centre free on each side, so the image shows
    // through around the white dot.
    for (const QPoint direction : directions)
        drawArm(centre, direction, 2);
    drawer_.setPixel(centre.x(), centre.y(), white);
}

void EditorRenderer::drawFrameAround(const trect& inner, uint32_t color, int width)
{
    trect outer = inner;
    trectExpand(outer, width);
    // The upper and lower strips take the corners and the side strips run only between them, so no
    // pixel is drawn twice and the inside stays untouched. An inner span of 10 to 27 with width 2
    // gets an outer one of 8 to 29.
    drawer_.drawRect({outer.left, outer.top, outer.right, inner.top}, color);
    drawer_.drawRect({outer.left, inner.bottom, outer.right, outer.bottom}, color);
    drawer_.drawRect({outer.left, inner.top, inner.left, inner.bottom}, color);
    drawer_.drawRect({inner.right, inner.top, outer.right, inner.bottom}, color);
}

void EditorRenderer::drawKeypoint(QImage& bitmap, const _kp_key_info& point)
{
    const QPoint centre = getKeypointWinPos(point);
    drawCross(centre);

    const trect label = getLabelRect(centre);
    // A deviation of 0 or less gets grey rather than the green of a good match. Above that, up to
    // 0.4 is full green, 1.2 gives 0x805000, and 2.0 or more is full red.
    drawer_.drawRect(label, point.deviation > 0 ? getRMSERColor(point.deviation) : grey);
    if (point.focused)
        drawFrameAround(label, red, 2);
    else
        drawFrameAround(label, point.selected ? darkRed : black);

    QPainter painter(&bitmap);
    painter.setFont(labelFont_);
    // Keys count from 0 and labels from 1. The text may reach one pixel over the frame on either
    // side, which gives longer numbers room.
    painter.drawText(QRect(label.left - 1, label.top, label.width() + 2, label.height()), Qt::AlignCenter,
                     QString::number(point.key + 1));
}

void EditorRenderer::drawMarker(QPoint centre)
{
    drawCross(centre);
    for (const QPoint direction : directions)
        for (const int sign : {-1, 1})
            drawHighlight(centre, direction, direction.transposed() * sign);
}

void EditorRenderer::drawSelectionRect(const trect& area)
{
    const QPoint first = rounded(getWinPos(toPoint({area.left, area.top})));
    const QPoint last = rounded(getWinPos(toPoint({area.right, area.bottom})));
    drawer_.invertRectangle({first.x(), first.y(), last.x(), last.y()});
    for (const int x : {-1, 1}) {
        for (const int y : {-1, 1}) {
            // The signs pick the corner and also point away from the area: x = 1, y = -1 is the
            // upper right one, with arms to the right and upwards. This relies on getArea() having
            // put the edges in order.
            const QPoint corner((x < 0 ? first : last).x(), (y < 0 ? first : last).y());
            const QPoint outwardsX(x, 0), outwardsY(0, y);
            drawArm(corner, outwardsX, 1);
            drawArm(corner, outwardsY, 1);
            drawHighlight(corner, outwardsX, outwardsY);
            drawHighlight(corner, outwardsY, outwardsX);
        }
    }
}

void EditorRenderer::drawMagnifier(QImage& bitmap, _tpointd target)
{
    constexpr int halfSide = 64;
    constexpr int distance = 72; // from the point to the magnifier's centre, so that the point is never covered
    const auto beside = [](int position, int extent) {
        // In a width of 640 the limit is 504: a point at 500 puts the centre at 572 and the box at
        // 508 to 636, one at 504 puts them at 432 and 368 to 496. Eight pixels or so stay between
        // point and box, two of which the frames take.
        return position + (position < extent - distance - halfSide ? distance : -distance);
    };
    const QPoint point = rounded(getWinPos(target));
    const QPoint centre(beside(point.x(), bitmap.width()), beside(point.y(), bitmap.height()));
    trect box{centre.x() - halfSide, centre.y() - halfSide, centre.x() + halfSide, centre.y() + halfSide};

    // Three times as large as the view, but kept between 3 and 12 window pixels per image pixel:
    // scale 0.5 gives a step of 1/6, while scale 4 is held at 1/3.
    const double step = std::clamp(getScale() / 3, 1.0 / 12, 1.0 / 3);
    // The position passed is the one that falls on the bitmap's origin; going `centre` steps on
    // from there leads to the target, which so lies in the middle of the box.
    paintImage(bitmap, {box.left, box.top, box.width(), box.height()}, target - toPoint(centre) * step, step,
               EmptyPixels::shown);
    for (const QPoint arm : {QPoint(halfSide, 0), QPoint(0, halfSide)})
        drawer_.invertLine(toPoint(centre - arm), toPoint(centre + arm));
    drawFrameAround(box, black);
    // The box grows by the black frame's width first, so that the white frame goes around it and
    // one of the two stands out on any image.
    trectExpand(box, 1);
    drawFrameAround(box, white);
}

} // namespace vlx

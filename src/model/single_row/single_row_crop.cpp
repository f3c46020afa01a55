/*
 * Finds the rotated rectangle that the finished panorama is cut to, in the pixels of the work
 * images as they lie side by side in the row. calcCrop lays a rectangle along the row and moves
 * its top and bottom edges inwards until there is content along them; a full circle is laid
 * between the middles of the end images instead. The result is kept in cropRect, which
 * RotateCropPts turns by hand and from which hasCrop, cropSize and keptCrop answer.
 */
#include "model/single_row/panorama_single_row.h"

#include "geometry/rotated_rect.h"
#include "model/single_row/work_image_edges.h"
#include "photo/history/rotated_crop.h"

#include <cmath>

namespace vlx::singlerow {
namespace {

/// A corner of an image's content in the plane of the row.
_tpointd cornerOf(const PanoImage& image, RectCorner corner)
{
    return image.info.corners[corner] + _tpointd{double(image.info.posX), double(image.info.posY)};
}

double slopeOf(_tpointd from, _tpointd to)
{
    // A vertical line is divided by 1 instead of 0, so the slope stays finite.
    return (to.y - from.y) / (to.x != from.x ? to.x - from.x : 1);
}

/// Of the top edge, in -pi..pi.
double tiltOf(const _tRotatedRect& rect)
{
    // As y grows downwards, a positive tilt means that the right end lies lower.
    const _tpointd edge = rect.corners[cornerTopRight] - rect.corners[cornerTopLeft];
    return std::atan2(edge.y, edge.x);
}

_tpointd centreOf(const _tRotatedRect& rect)
{
    return (rect.corners[0] + rect.corners[1] + rect.corners[2] + rect.corners[3]) * 0.25;
}

void rotate(_tRotatedRect& rect, double angle)
{
    // Taken once before the loop, because the corners it is computed from are overwritten one by
    // one.
    const _tpointd centre = centreOf(rect);
    for (_tpointd& corner : rect.corners)
        corner = rotatePoint(corner, centre, angle);
}

/// Moves the top and the bottom edge inwards until the content of every image reaches them. A full circle leaves out
/// two corners of the halves that lie outside it.
void shrinkToContent(_tRotatedRect& rect, double slope, const InputImages& images, bool fullCircle)
{
    // Tells how far an image corner lies below the edge's line at the same x. With the edge
    // starting at (0, 10.6), slope 0.1 and a corner at (20, 15), the line is at 12.6, cut to 12,
    // which gives 3.
    const auto below = [&](RectCorner edge, const PanoImage& image, RectCorner corner) {
        const _tpointd origin = rect.corners[edge], p = cornerOf(image, corner);
        return p.y - std::trunc(origin.y + (p.x - origin.x) * slope);
    };
    // Starting from 0 means that an edge moves inwards or stays, but is not pushed outwards to
    // reach more content.
    double top = 0, bottom = 0;
    for (int i = 0; i < images.size(); ++i) {
        const PanoImage& image = *images.workImg(i);
        top = std::max(top, below(cornerTopLeft, image, cornerTopRight));
        bottom = std::max(bottom, -below(cornerBottomLeft, image, cornerBottomLeft));
        if (!fullCircle || i > 0)
            top = std::max(top, below(cornerTopLeft, image, cornerTopLeft));
        if (!fullCircle || i + 1 < images.size())
            bottom = std::max(bottom, -below(cornerBottomLeft, image, cornerBottomRight));
    }
    if (top > 0)
        rect.moveEdge(top, _tRotatedRect::topEdge);
    if (bottom > 0)
        rect.moveEdge(-bottom, _tRotatedRect::bottomEdge);
}

/// The largest rectangle between two lines of `slope` through the first image's left corners.
_tRotatedRect rectangleAlong(double slope, const PanoImage& first, const PanoImage& last)
{
    // The rectangle must have right angles although the row's ends are upright, so two opposite
    // corners are ends of the lines and the other two are perpendicular feet on the facing line.
    const _tpointd top = cornerOf(first, cornerTopLeft), bottom = cornerOf(first, cornerBottomLeft);
    const auto onLine = [slope](_tpointd through, double x) {
        return _tpointd{x, through.y + (x - through.x) * slope};
    };
    // Projects p onto the line. For slope 0.1 through (0, 0), the point (0, 100) lands at about
    // (9.9, 0.99).
    const auto footOf = [&](_tpointd p, _tpointd through) {
        return onLine(through, through.x + (p.x - through.x + slope * (p.y - through.y)) / (1 + slope * slope));
    };
    const _tpointd topEnd = onLine(top, cornerOf(last, cornerTopRight).x);
    const _tpointd bottomEnd = onLine(bottom, cornerOf(last, cornerBottomRight).x);
    // In a climbing row the top left and bottom right ends are kept, as their feet fall inside the
    // row; in a descending row this holds for the other two.
    if (slope < 0)
        return {{top, footOf(bottomEnd, top), bottomEnd, footOf(top, bottom)}};
    return {{footOf(bottom, top), topEnd, footOf(topEnd, bottom), bottom}};
}

} // namespace

bool PanoramaSingleRow::hasCrop() const
{
    // A rectangle whose right corners both have x at 0, such as one never set, counts as no crop.
    return cropRect.corners[cornerTopRight].x != 0 || cropRect.corners[cornerBottomRight].x != 0;
}

_tpointd PanoramaSingleRow::cropSize() const
{
    return sizeOf(cropRect);
}

_tpointd PanoramaSingleRow::sizeOf(const _tRotatedRect& crop)
{
    // Measured along the edges, so turning the crop does not change its size: an edge going 400
    // across and 300 down is 500 long.
    const auto edgeTo = [&crop](RectCorner corner) {
        const _tpointd edge = crop.corners[corner] - crop.corners[cornerTopLeft];
        return std::hypot(edge.x, edge.y);
    };
    return {edgeTo(cornerTopRight), edgeTo(cornerBottomLeft)};
}

_tRotatedRect PanoramaSingleRow::keptCrop() const
{
    return fcs2cs(cs2fcs(cropRect));
}

void PanoramaSingleRow::calcCrop(bool is360)
{
    // A row that climbs more steeply was probably shot that way, and its horizon should stay about level.
    constexpr double steepest = toRadians(1);

    // An empty row leaves cropRect as it was.
    if (images.empty())
        return;
    if (images.size() == 1) {
        cropRect = {infoOf(0).corners};
        return;
    }
    if (is360)
        return calcCrop360();

    const PanoImage& first = *images.workImg(0);
    const PanoImage& last = *images.workImg(images.size() - 1);
    const double slope = slopeOf(cornerOf(first, cornerTopLeft), cornerOf(last, cornerTopRight));
    cropRect = rectangleAlong(slope, first, last);
    shrinkToContent(cropRect, slope, images, /*fullCircle=*/false);

    // A tilt of 3 degrees is turned back by 2 to end at 1. The turned edges may then cross empty
    // areas, so they are shrunk a second time along the new slope.
    if (const double tilt = tiltOf(cropRect); std::abs(tilt) > steepest) {
        rotate(cropRect, std::copysign(steepest, tilt) - tilt);
        shrinkToContent(cropRect, std::tan(tiltOf(cropRect)), images, /*fullCircle=*/false);
    }
}

void PanoramaSingleRow::calcCrop360()
{
    const PanoImage& first = *images.workImg(0);
    const PanoImage& last = *images.workImg(images.size() - 1);
    const auto middleOf = [](const PanoImage& image) {
        // Adding back cropLeft gives the middle of the uncropped image: with posX 500, cropLeft 40
        // and an uncropped width of 1000 it is at 960.
        return _tpointd{double(image.info.posX - image.info.cropLeft + uncroppedWidth(image) / 2),
                        double(image.info.posY + image.height() / 2)};
    };
    const double slope = slopeOf(middleOf(first), middleOf(last));
    // A unit step at right angles to the row, so that the crop's sides stay perpendicular to its
    // slope.
    const _tpointd down = rotatePoint({0, 1}, {}, std::atan(slope));
    const auto levelWith = [&](const PanoImage& image, RectCorner corner) {
        return middleOf(image) + down * (image.info.corners[corner].y - image.height() / 2);
    };

    cropRect = {{levelWith(first, cornerTopLeft), levelWith(last, cornerTopRight), levelWith(last, cornerBottomRight),
                 levelWith(first, cornerBottomLeft)}};
    shrinkToContent(cropRect, slope, images, /*fullCircle=*/true);
    seamOffset = 0;
}

void PanoramaSingleRow::RotateCropPts(int handle, int x, int y)
{
    constexpr double steepest = toRadians(67.5);
    // Listed in the order of the handles, counted from topLeftHandle; the range check below keeps
    // the index inside it.
    constexpr RectCorner cornerAt[] = {cornerTopLeft, cornerBottomLeft, cornerTopRight, cornerBottomRight};
    if (handle < topLeftHandle || handle > bottomRightHandle)
        return;

    const _tpointd centre = centreOf(cropRect);
    // The turn is the angle between the dragged corner and the pointer, seen from the centre. The
    // remainder takes the short way round, so -340 degrees becomes 20. A tilt of 60 plus 20 is
    // held at 67.5, and the crop turns by the 7.5 that are left.
    const double turn =
        getAngle({double(x), double(y)}, centre) - getAngle(cropRect.corners[cornerAt[handle - topLeftHandle]], centre);
    const double tilt = tiltOf(cropRect);
    rotate(cropRect, std::clamp(tilt + std::remainder(turn, twoPi), -steepest, steepest) - tilt);
}

bool PanoramaSingleRow::SingleCrop(tbaseImageData* image, tbaseImageData* second, const _tRotatedRect& rect,
                                   bool showProgress)
{
    return cropToRotatedRect(image, second, rect, showProgress);
}

} // namespace vlx::singlerow

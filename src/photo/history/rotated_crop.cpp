/*
 * Turns a rotated rectangle into a mapping, an upright target size plus four whole-pixel source
 * corners, and resamples the image through it in place. The companion picture gets the same
 * mapping, scaled by the ratio of the two sizes.
 */
#include "photo/history/rotated_crop.h"

#include "core/interface/pano_interface.h"
#include "photo/resample/image_scale.h"

#include <QObject>

#include <cmath>

namespace vlx {
namespace {

int wholePixels(double length)
{
    // The lower bound keeps a degenerate side at one pixel: 0.2 gives 1, 2.5 gives 3.
    return static_cast<int>(std::max(1.0, length) + 0.5);
}

_tmapping mappingOf(const _tRotatedRect& rect)
{
    const auto side = [&](RectCorner to) {
        // The side is measured along the tilted edge: from (10, 10) to (13, 14) it is 5 pixels.
        const _tpointd edge = rect.corners[to] - rect.corners[cornerTopLeft];
        return wholePixels(std::hypot(edge.x, edge.y));
    };
    const auto corner = [&](RectCorner which) {
        return tpoint{static_cast<int>(rect.corners[which].x), static_cast<int>(rect.corners[which].y)};
    };
    return {side(cornerTopRight),
            side(cornerBottomLeft),
            {corner(cornerTopLeft), corner(cornerTopRight), corner(cornerBottomLeft), corner(cornerBottomRight)}};
}

_tmapping scaled(_tmapping mapping, double factorX, double factorY)
{
    mapping.width = wholePixels(mapping.width * factorX);
    mapping.height = wholePixels(mapping.height * factorY);
    // Corners are cut to whole pixels, not rounded like the sides: 101 at factor 0.5 becomes 50.
    for (tpoint& corner : mapping.corners)
        corner = {static_cast<int>(corner.x * factorX), static_cast<int>(corner.y * factorY)};
    return mapping;
}

bool mapInPlace(tbaseImageData* image, const _tmapping& mapping, const ProgressCallback& progress)
{
    return tImageScale::mapWithCache(image, mapping, workingFilePath(L"pan_crop"), tInterpolationMode::bilinear, 0, 100,
                                     progress);
}

} // namespace

bool cropToRotatedRect(tbaseImageData* image, tbaseImageData* second, const _tRotatedRect& rect, bool showProgress)
{
    if (!image || (rect.corners[cornerTopRight].x == 0 && rect.corners[cornerBottomRight].x == 0))
        return false;
    if (showProgress)
        PanoInterface->progressProcs.setStatus(QObject::tr("Zuschneiden").toStdWString());

    const _tmapping mapping = mappingOf(rect);
    // Taken before the crop replaces the image's size. As doubles they also keep the ratios below
    // fractional: 1000 / 4000 gives 0.25.
    const double width = image->width(), height = image->height();
    if (!mapInPlace(image, mapping, showProgress ? PanoInterface->progressProcs.setProgress : ProgressCallback()))
        return false;
    // If this second mapping fails, the result is false although `image` is already cropped.
    return !second || mapInPlace(second, scaled(mapping, second->width() / width, second->height() / height), {});
}

} // namespace vlx

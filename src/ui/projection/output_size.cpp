/*
 * Turns aspect ratios and map extents into output sides and writes them through setOutputSize,
 * which ignores unusable values and clamps the rest. The map functions take their scale from the
 * side along the long axis, the height for transverse types and the width for others, so that side
 * must be set before they run.
 */
#include "ui/projection/output_size.h"

#include "geometry/mapping/map_scale.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace vlx;
using VxRenderer::mapDistanceOfAngle;
using VxRenderer::maxMapAngle;

namespace {

/// With at most two decimals, and none that are not needed.
QString variablePrecision(double value)
{
    return QLocale().toString(std::round(100 * value) / 100, 'f', QLocale::FloatingPointShortest);
}

double pixelsPerRadian(const ProjectionSettings& settings)
{
    // The side is cut to whole pixels first: 2000.7 over 360 degrees gives 2000 / 6.2832 = 318.3.
    return std::floor(isTransverse(settings.type) ? settings.height : settings.width) / toRadians(settings.mapFov);
}

double mapBreadth(const ProjectionSettings& settings)
{
    return 2 * pixelsPerRadian(settings) * mapDistanceOfAngle(settings.type, maxMapAngle(settings.type));
}

} // namespace

QString aspectRatioSize::text() const
{
    return variablePrecision(width) + ':' + variablePrecision(height);
}

int matchingAspectRatio(tSize size)
{
    constexpr double tolerance = 0.002;
    const auto found = std::ranges::find_if(aspectRatios, [&](const aspectRatioSize& shape) {
        // The deviation is relative: 1366 x 768 gives 1.7778 * 768 / 1366 = 0.9995 and counts as
        // 16:9.
        return std::abs(shape.ratio() * size.height / size.width - 1) < tolerance;
    });
    return found == aspectRatios.end() ? -1 : int(found - aspectRatios.begin());
}

void setOutputSize(ProjectionSettings& settings, double width, double height)
{
    // Everyone takes the integer part, so a rounding error must not cost a pixel.
    const auto side = [](double length) {
        // 999.9999999 becomes 1000, while 1000.4 stays as it is.
        const double whole = std::round(length);
        return std::clamp(std::abs(length - whole) < 1e-6 ? whole : length, 10.0, 300000.0);
    };
    if (width > 0 && height > 0 && std::isfinite(width) && std::isfinite(height)) {
        settings.width = side(width);
        settings.height = side(height);
    }
}

void changeAspectRatio(ProjectionSettings& settings, double ratio)
{
    const double longSide = std::max(settings.width, settings.height);
    // 3000 x 2000 becomes 1500 x 3000 at a ratio of 0.5 and 3000 x 1500 at 2.
    setOutputSize(settings, longSide * std::min(ratio, 1.0), longSide / std::max(ratio, 1.0));
}

void fitToWholeMap(ProjectionSettings& settings)
{
    settings.mapHorz = settings.mapVert = 0.5;
    if (isTransverse(settings.type))
        setOutputSize(settings, mapBreadth(settings), settings.height);
    else
        setOutputSize(settings, settings.width, mapBreadth(settings));
}

void fitToValidBand(ProjectionSettings& settings, const tFOVSection& panorama)
{
    const auto rowOf = [&](double latitude) {
        const double limit = maxMapAngle(settings.type);
        return pixelsPerRadian(settings) *
               mapDistanceOfAngle(settings.type, std::clamp(toRadians(latitude), -limit, limit));
    };
    const double top = rowOf(panorama.vStart), bottom = rowOf(panorama.vEnd);
    const double spare = mapBreadth(settings) - (bottom - top);
    settings.mapHorz = 0.5;
    // The position is a share of the spare rows. A breadth of 1000 with top -200 and bottom 400
    // leaves 400 spare, so 0.5 + 0.5 * 200 / 400 = 0.75, which puts 300 rows above the band. With
    // less than one spare row the quotient would be meaningless.
    settings.mapVert = spare < 1 ? 0.5 : std::clamp(0.5 + 0.5 * (top + bottom) / spare, 0.0, 1.0);
    // The 0.1 keeps a band of 999.95 rows at 1000 instead of 999.
    setOutputSize(settings, settings.width, std::floor(bottom - top + 0.1));
}

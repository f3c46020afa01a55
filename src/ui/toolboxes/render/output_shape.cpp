#include "ui/toolboxes/render/output_shape.h"

#include "photo/options/global_config.h"

#include <algorithm>
#include <cmath>

using namespace vlx;

namespace {

constexpr double cylinderLimit = 70;

void shrinkAboutCentre(double& start, double& end, double factor)
{
    const double centre = (start + end) / 2, half = (end - start) * factor / 2;
    start = centre - half;
    end = centre + half;
}

} // namespace

std::optional<tFOVSection> cropToAspectRatio(tFOVSection section, double widthOverHeight, bool spherical)
{
    const double top = toRadians(std::clamp(section.vStart, -cylinderLimit, cylinderLimit));
    const double bottom = toRadians(std::clamp(section.vEnd, -cylinderLimit, cylinderLimit));
    const double width = toRadians(section.hSpan());
    const double height = spherical ? toRadians(section.vSpan()) : std::tan(bottom) - std::tan(top);
    if (width == 0 || height == 0 || width / height == widthOverHeight)
        return std::nullopt;

    const double factor = width / height / widthOverHeight;
    if (factor >= 1) {
        shrinkAboutCentre(section.hStart, section.hEnd, 1 / factor);
    } else if (spherical) {
        shrinkAboutCentre(section.vStart, section.vEnd, factor);
    } else {
        const double centre = std::tan((top + bottom) / 2);
        section.vStart = toDegrees(std::atan(centre + (std::tan(top) - centre) * factor));
        section.vEnd = toDegrees(std::atan(centre + (std::tan(bottom) - centre) * factor));
    }
    return section;
}

bool exceedsInternalRenderSize(tSize size)
{
    return std::floor(megapixels(size)) > globalConfig.maxInternalRenderSize;
}

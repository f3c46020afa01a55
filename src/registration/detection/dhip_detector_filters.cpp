#include "registration/detection/dhip_detector.h"

#include "geometry/projection_types.h"
#include "photo/mask/mask.h"
#include "registration/detection/cell_thinning.h"

#include <cmath>

namespace vlx::VxDetection {
namespace {

/// A second pass with the grid shifted by half a cell catches the clusters that straddle a cell border.
void thinOnGrid(std::vector<InterestPoint>& points, tpointf cellSize, int keepPerCell)
{
    for (const float offset : {0.0f, 0.5f})
        keepStrongestPerCell(points, keepPerCell, [&](const InterestPoint& point) {
            return tpointf{point.position.x / cellSize.x + offset, point.position.y / cellSize.y + offset};
        });
}

} // namespace

bool DHIPDetector::filterKeypoints(std::vector<InterestPoint>& points) const
{
    constexpr float fineCellSide = 10;
    constexpr int largestPlainDetectionSize = 600;
    const bool dense = config_.dhipDetectionSize > largestPlainDetectionSize ||
                       config_.quality == _REGISTRATION_CONFIG::highestQuality;
    const byteImage& image = pyramid_.level(0);
    const auto cells = float(config_.gridCells);

    const size_t formerCount = points.size();
    thinOnGrid(points, {fineCellSide, fineCellSide}, dense ? 5 : 4);
    thinOnGrid(points, {float(image.width) / cells, float(image.height) / cells}, config_.featuresPerCell);
    return points.size() != formerCount;
}

void DHIPDetector::removeFeaturesCircularCrop(std::vector<InterestPoint>& points, const _CircularCrop* crop, int width,
                                              int height, bool keepRim)
{
    // The rim of a fisheye's circle is its blurriest part, with flare and colour fringes, and lenses that overlap
    // widely do without it. Back to back, lenses of 183 to 186 degrees share only a ring of the outer 2 to 3 %.
    const double usableShare = keepRim ? 1.0 : 0.97;
    constexpr float tripodShare = 0.18f;
    if (!crop || crop->centreX < 0 || !crop->isActive())
        return;
    const auto centreX = float(crop->centreX * width);
    const auto centreY = float(crop->centreY * height);
    const auto radius = float(usableShare * crop->radius * std::min(width, height) / 2);
    std::erase_if(points, [&](const InterestPoint& point) {
        const tpointf p = point.position;
        // Out at the rim, a point nearer the edge than its own scale answers mostly the step to the black outside,
        // which looks alike all round every lens. Such points matched the rims of two lenses to one another, and as
        // they lay all along the edge, the true points of the overlap there found no match that stood out.
        const float edge = keepRim ? DHIPPyramid::featureScale(point.scaleIndex) : 0.0f;
        return std::hypot(p.x - centreX, p.y - centreY) >= radius - edge ||
               std::hypot(p.x - centreX, p.y - centreY - radius) <= tripodShare * radius;
    });
}

void DHIPDetector::disableMaskedFeatures(std::vector<Feature>& features, const BinaryImage* mask, int width, int height,
                                         bool ignoreMask)
{
    for (Feature& feature : features)
        feature.disabled = mask && !ignoreMask &&
                           mask->getPixel(int(double(feature.x) * mask->getWidth() / width + 0.5),
                                          int(double(feature.y) * mask->getHeight() / height + 0.5));
}

} // namespace vlx::VxDetection

#include "registration/matching/coarse_frames.h"

#include "registration/matching/point_centres.h"

#include <algorithm>
#include <cmath>

namespace vlx::VxMatching {
namespace {

struct Spreads {
    double first = 0, second = 0;
};

Spreads spreadsOf(const ControlPoints& points)
{
    const PointCentres centres = pointCentres(points);
    const auto squared = [](double x, double y) { return x * x + y * y; };
    double first = 0, second = 0;
    for (const _ControlPointPair& point : points) {
        first += squared(point.x1 - centres.first.x, point.y1 - centres.first.y);
        second += squared(point.x2 - centres.second.x, point.y2 - centres.second.y);
    }
    const auto count = double(points.size());
    return {std::sqrt(first / count), std::sqrt(second / count)};
}

} // namespace

double pointsSpreadOver(const MatchingImgPair& pair, int image)
{
    constexpr size_t fewest = 3;
    if (pair.inliers.size() < fewest || !pair.involves(image))
        return 0;
    const Spreads spreads = spreadsOf(pair.inliers);
    const bool first = pair.image1 == image;
    const double own = first ? spreads.first : spreads.second;
    const double other = first ? spreads.second : spreads.first;
    return own > 0 ? other / own : 0;
}

std::vector<FinerDetail> framesToDetectFiner(const ImagePairsList& pairs, const ImagePairsList& largestSet,
                                             const std::vector<FrameSize>& frames, double muchCoarser)
{
    double finest = 0;
    double largest = 0;
    for (const FrameSize& frame : frames) {
        if (frame.pixelsPerDegree > 0) {
            finest = std::max(finest, frame.pixelsPerDegree);
            largest = std::max(largest, frame.diagonal);
        }
    }
    std::vector<FinerDetail> coarse;
    for (int image = 0; image < int(frames.size()); ++image) {
        const double own = frames[size_t(image)].pixelsPerDegree;
        const double diagonal = frames[size_t(image)].diagonal;
        if (!(own > 0))
            continue;
        // A copy saved at half the sides of frames with odd ones rounds them up as often as down, and its diagonal
        // comes out a fraction of a pixel more than half theirs: a pixel of it is allowed for.
        const double coarseEnough = muchCoarser * (1 - 1 / diagonal);
        if (finest < coarseEnough * own || largest < coarseEnough * diagonal)
            continue;
        // Logarithms of the spreads over the square root of the files' ratio, weighed by the points.
        double shown = 0;
        double weight = 0;
        for (const MatchingImgPair* pair : pairs) {
            if (!pair->involves(image))
                continue;
            const int other = pair->image1 == image ? pair->image2 : pair->image1;
            const double ratio = frames[size_t(other)].pixelsPerDegree / own;
            const double spread = pointsSpreadOver(*pair, image);
            if (ratio < coarseEnough || !(spread > 0))
                continue;
            shown += double(pair->inliers.size()) * (std::log(spread) - std::log(ratio) / 2);
            weight += double(pair->inliers.size());
        }
        if (weight > 0 ? shown > 0 : !largestSet.containsImage(image))
            coarse.push_back({image, std::min(finest / own, largest / diagonal)});
    }
    return coarse;
}

} // namespace vlx::VxMatching

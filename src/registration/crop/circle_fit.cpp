#include "registration/crop/circle_fit.h"

#include "core/math/random.h"
#include "core/math/rect.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <span>

namespace vlx {
namespace {

double distance(_tpointd a, _tpointd b)
{
    const _tpointd offset = a - b;
    return std::sqrt(offset.x * offset.x + offset.y * offset.y);
}

template <typename Item>
const Item& drawFrom(const std::vector<Item>& items, unsigned& seed)
{
    return items[vlx::rand_r(&seed) % items.size()];
}

/// Where lines along the longer side of the frame enter the disc, from either end.
struct Rim {
    std::vector<_tpointd> nearSide, farSide;
    int linesWithBoth = 0;
    /// Of the lines with both: those in the first and in the last third of the frame.
    int firstLinesWithBoth = 0;
    int lastLinesWithBoth = 0;
};

Rim scanRim(const VxDetection::byteImage& mask)
{
    const bool portrait = mask.width < mask.height;
    const auto [lineCount, length] = std::minmax(mask.width, mask.height);
    Rim rim;
    for (int line = 0; line < lineCount; ++line) {
        // A disc that touches the frame shows no rim there.
        const auto scan = [&](int start, int step, int count, std::vector<_tpointd>& points) {
            for (int i = 0; i < count; ++i) {
                const tpoint p = portrait ? tpoint{line, start + i * step} : tpoint{start + i * step, line};
                if (mask.at(p.x, p.y) == 0)
                    continue;
                if (i > 0)
                    points.push_back({double(p.x), double(p.y)});
                return i > 0;
            }
            return false;
        };
        const bool nearFound = scan(0, 1, length / 2, rim.nearSide);
        const bool farFound = scan(length - 1, -1, (length - 1) / 2, rim.farSide);
        const bool both = nearFound && farFound;
        rim.linesWithBoth += both;
        rim.firstLinesWithBoth += both && 3 * line < lineCount;
        rim.lastLinesWithBoth += both && 3 * line >= 2 * lineCount;
    }
    return rim;
}

/// Two chords across the disc, and the point where their perpendicular bisectors cross.
struct CentreCandidate {
    std::array<_tpointd, 4> ends;
    _tpointd centre;
};

std::optional<CentreCandidate> crossBisectors(const std::array<_tpointd, 4>& ends)
{
    constexpr double largestRadiusDifference = 2;
    const _tpointd a = ends[1] - ends[0];
    const _tpointd b = ends[3] - ends[2];
    const _tpointd middleB = (ends[2] + ends[3]) * 0.5;
    const _tpointd between = middleB - (ends[0] + ends[1]) * 0.5;
    const double crossing = tDeterminant2D(a.x, a.y, b.x, b.y);
    if (crossing == 0)
        return std::nullopt;
    const _tpointd centre = middleB + _tpointd{-b.y, b.x} * ((a.x * between.x + a.y * between.y) / crossing);
    if (centre.x < 0 || centre.y < 0 ||
        std::abs(distance(centre, ends[0]) - distance(centre, ends[2])) > largestRadiusDifference)
        return std::nullopt;
    return CentreCandidate{ends, centre};
}

/// Chords from a point of `from` to one of `to`; the two sets may be one.
std::vector<CentreCandidate> drawCandidates(const std::vector<_tpointd>& from, const std::vector<_tpointd>& to,
                                            unsigned& seed)
{
    constexpr int attempts = 1024;
    std::vector<CentreCandidate> candidates;
    for (int i = 0; i < attempts; ++i)
        if (const auto candidate =
                crossBisectors({drawFrom(from, seed), drawFrom(to, seed), drawFrom(from, seed), drawFrom(to, seed)}))
            candidates.push_back(*candidate);
    return candidates;
}

_tpointd meanCentre(std::span<const CentreCandidate> candidates)
{
    _tpointd sum;
    for (const CentreCandidate& candidate : candidates)
        sum = sum + candidate.centre;
    return sum * (1 / double(candidates.size()));
}

/// The largest cluster of candidates that random samples lead to.
std::vector<CentreCandidate> RansacFindCenter(std::vector<CentreCandidate> candidates, unsigned& seed)
{
    constexpr int iterations = 5000;
    constexpr double threshold = 1.5; // pixels
    const auto isNear = [](_tpointd centre) {
        return [centre](const CentreCandidate& candidate) { return distance(candidate.centre, centre) < threshold; };
    };

    _tpointd bestCentre;
    ptrdiff_t bestCount = 0;
    for (int i = 0; i < iterations; ++i) {
        std::array<CentreCandidate, 4> sample;
        std::ranges::generate(sample, [&] { return drawFrom(candidates, seed); });
        const _tpointd centre = meanCentre(sample);
        double spread = 0;
        for (const CentreCandidate& candidate : sample)
            spread += distance(candidate.centre, centre) / double(sample.size());
        if (spread > threshold)
            continue;
        if (const ptrdiff_t count = std::ranges::count_if(candidates, isNear(centre)); count >= bestCount) {
            bestCount = count;
            bestCentre = centre;
        }
    }
    std::erase_if(candidates, std::not_fn(isNear(bestCentre)));
    return candidates;
}

/// The mean distance of the chords' ends from `centre`, less the extreme fifth at either end; none when they scatter.
std::optional<double> commonRadius(std::span<const CentreCandidate> candidates, _tpointd centre)
{
    constexpr double largestRelativeDeviation = 0.008;
    std::vector<double> radii;
    for (const CentreCandidate& candidate : candidates)
        for (const _tpointd end : candidate.ends)
            radii.push_back(distance(end, centre));
    std::ranges::sort(radii);
    const size_t dropped = std::max<size_t>(radii.size() / 5, 1) - 1;
    const auto kept = std::span(radii).subspan(dropped, radii.size() - 2 * dropped);

    const double mean = std::accumulate(kept.begin(), kept.end(), 0.0) / double(kept.size());
    double variance = 0;
    for (const double radius : kept)
        variance += (radius - mean) * (radius - mean) / double(kept.size());
    if (std::sqrt(variance) > largestRelativeDeviation * mean)
        return std::nullopt;
    return mean;
}

/// The centre and radius of the circle through the points of `from` and `to`, in pixels of the mask; none when they
/// lie on no one circle.
std::optional<std::pair<_tpointd, double>> fitCircle(const std::vector<_tpointd>& from, const std::vector<_tpointd>& to,
                                                     unsigned seed)
{
    constexpr size_t tooFewCandidates = 50;
    const std::vector<CentreCandidate> candidates = drawCandidates(from, to, seed);
    if (candidates.size() <= tooFewCandidates)
        return std::nullopt;
    const std::vector<CentreCandidate> cluster = RansacFindCenter(candidates, seed);
    if (cluster.size() <= candidates.size() / 7)
        return std::nullopt;
    const _tpointd centre = meanCentre(cluster);
    const std::optional<double> radius = commonRadius(cluster, centre);
    if (!radius)
        return std::nullopt;
    return std::pair{centre, *radius};
}

/// The circle of the rim on one side alone, where the other side shows none: a dark scene in the disc, such as a
/// canopy overhead in an upright frame, ends the bright area before the rim there. The arc must run along most of the
/// frame, and the disc must hold the bright area's edge on the other side.
std::optional<std::pair<_tpointd, double>> fitOneSide(const Rim& rim, int lineCount)
{
    // In pixels of the mask: how far the bright area's edge on the other side may lie beyond the circle.
    constexpr double outsideTolerance = 2;
    for (const auto& [arc, other] : {std::pair{&rim.farSide, &rim.nearSide}, std::pair{&rim.nearSide, &rim.farSide}}) {
        if (2 * arc->size() <= size_t(lineCount))
            continue;
        const std::optional<std::pair<_tpointd, double>> circle = fitCircle(*arc, *arc, unsigned(arc->size()));
        if (circle && std::ranges::all_of(*other, [&](_tpointd point) {
                return distance(point, circle->first) <= circle->second + outsideTolerance;
            }))
            return circle;
    }
    return std::nullopt;
}

/// The circle of a rim that shows only in the four corners of the frame, which cuts the disc on all four sides: a
/// lens whose circle reaches nearly to the corners, as those of many 360-degree cameras and rigs do, leaves only
/// slivers of black there. The few lines across them hold the circle as well as many would across a narrower disc, as
/// the arcs lie all round it; the fit must find it cut by every edge.
std::optional<std::pair<_tpointd, double>> fitFourCorners(const Rim& rim, const VxDetection::byteImage& mask)
{
    // At either end of the frame: fewer lines make too short an arc in each corner to tell its curve.
    constexpr int leastLinesAtEachEnd = 4;
    if (rim.firstLinesWithBoth < leastLinesAtEachEnd || rim.lastLinesWithBoth < leastLinesAtEachEnd)
        return std::nullopt;
    const std::optional<std::pair<_tpointd, double>> circle =
        fitCircle(rim.nearSide, rim.farSide, unsigned(rim.linesWithBoth));
    if (!circle)
        return std::nullopt;
    const auto [centre, radius] = *circle;
    const double farthestEdge = std::max({centre.x, mask.width - 1 - centre.x, centre.y, mask.height - 1 - centre.y});
    return radius > farthestEdge ? circle : std::nullopt;
}

} // namespace

std::optional<_CircularCrop> analyzeCircularCrop(const VxDetection::byteImage& mask)
{
    constexpr double safeShare = 0.985; // keeps the crop clear of the dark rim
    const int shorterSide = std::min(mask.width, mask.height);
    const Rim rim = scanRim(mask);
    std::optional<std::pair<_tpointd, double>> circle;
    if (rim.linesWithBoth > shorterSide / 4)
        circle = fitCircle(rim.nearSide, rim.farSide, unsigned(rim.linesWithBoth));
    else
        circle = fitFourCorners(rim, mask);
    if (!circle)
        circle = fitOneSide(rim, shorterSide);
    if (!circle)
        return std::nullopt;
    const auto [centre, radius] = *circle;
    return _CircularCrop{centre.x / (mask.width - 1), centre.y / (mask.height - 1),
                         (radius - 1) * safeShare / (shorterSide / 2.0)};
}

} // namespace vlx

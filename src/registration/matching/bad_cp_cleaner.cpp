/*
 * Removes control points with unusually large residuals, first measured against all pairs
 * together, then against their own pair. Weak pairs have lower thresholds and may shrink further
 * than others. At the end, weak pairs with too few points are deleted and the remaining pairs lose
 * their weak mark. That step must come last, since both cleaning passes choose their rule by the
 * mark.
 */
#include "registration/matching/bad_cp_cleaner.h"

#include "registration/matching/area_filtration.h"

#include <cmath>
#include <numeric>

namespace vlx {

using namespace VxMatching;

namespace {

/// A point goes when its squared residual exceeds the median by `deviations` standard deviations.
struct RemovalRule {
    // Counted on squared residuals, so the thresholds are in squared units as well.
    double deviations;
    size_t pointsToKeep;
};
constexpr RemovalRule globalRule{1.65, 6};
constexpr RemovalRule globalRuleWeak{1.6, 4};
constexpr RemovalRule pairRule{1.0, 5};
constexpr RemovalRule pairRuleWeak{0.75, 3};
constexpr size_t fewestPointsOfLink = 4;

std::vector<double> squaredResiduals(const MatchingImgPair& pair)
{
    std::vector<double> squares;
    for (const _ControlPointPair& point : pair.inliers)
        squares.push_back(point.error * point.error);
    return squares;
}

double upperMedian(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // For an even count this is the higher of the two middle values: 3 for 1, 2, 3, 4. The values
    // come in as a copy because the selection reorders them.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

double standardDeviation(const std::vector<double>& values)
{
    // At least 1, so that no values give a deviation of 0, not NaN.
    const auto count = double(std::max<size_t>(values.size(), 1));
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
    double sum = 0;
    for (const double value : values)
        sum += (value - mean) * (value - mean);
    return std::sqrt(sum / count);
}

int removeOutliers(MatchingImgPair& pair, const RemovalRule& rule, double median, double deviation)
{
    // Fixed before the first removal and not adapted as points go. A median of 1 and a deviation
    // of 2 with 1.65 give 4.3: an error of 2 stays, one of 2.5 goes with 6.25.
    const double threshold = median + rule.deviations * deviation;
    int removed = 0;
    // Removes the largest error first, so once that one passes, the rest would pass too. A pair
    // already at or below the number to keep loses nothing.
    for (; pair.inliers.size() > rule.pointsToKeep; ++removed) {
        const auto worst = std::ranges::max_element(pair.inliers, {}, &_ControlPointPair::error);
        if (!(worst->error > 0 && worst->error * worst->error > threshold))
            break;
        pair.inliers.erase(worst);
    }
    return removed;
}

int cleanAgainstAll(const ImagePairsList& list)
{
    std::vector<double> allSquares;
    double meanOfMedians = 0;
    for (const MatchingImgPair* pair : list) {
        const std::vector<double> squares = squaredResiduals(*pair);
        allSquares.insert(allSquares.end(), squares.begin(), squares.end());
        // Averaging the medians gives pairs equal influence however many points they have, while
        // the deviation is taken over all points. Both are complete before the first point is
        // removed.
        meanOfMedians += upperMedian(squares) / list.size();
    }
    const double deviation = standardDeviation(allSquares);
    int removed = 0;
    for (MatchingImgPair* pair : list)
        removed += removeOutliers(*pair, pair->weak() ? globalRuleWeak : globalRule, meanOfMedians, deviation);
    return removed;
}

int cleanAgainstItself(MatchingImgPair& pair)
{
    // Computed from the points that survived the common pass, so outliers removed there no longer
    // widen this threshold.
    const std::vector<double> squares = squaredResiduals(pair);
    return removeOutliers(pair, pair.weak() ? pairRuleWeak : pairRule, upperMedian(squares),
                          standardDeviation(squares));
}

} // namespace

int BadCPCleaner::cleanCPs(ImagePairsList* list, ImageMatch& match, bool hullPass)
{
    if (!list)
        return 0;
    if (hullPass)
        for (MatchingImgPair* pair : *list)
            AreaFiltration::findEnclosingPoints(pair->inliers);

    int removed = cleanAgainstAll(*list);
    for (MatchingImgPair* pair : *list)
        removed += cleanAgainstItself(*pair);
    removeInsufficientWeakLinks(*list, match);
    // Counts only points removed as outliers, not those that vanish with a deleted pair.
    return removed;
}

void BadCPCleaner::removeInsufficientWeakLinks(ImagePairsList& list, ImageMatch& match)
{
    // Iterates over a copy of the pointers, because the loop erases from the list itself.
    for (MatchingImgPair* pair : std::vector(list.pairs)) {
        // The pair rule for weak links can leave 3 points, so cleaning alone can push a weak pair
        // below the required 4.
        if (pair->weak() && pair->inliers.size() < fewestPointsOfLink) {
            std::erase(list.pairs, pair);
            match.deletePair(pair);
        } else {
            // A later call therefore treats a surviving link by the normal rules, with higher
            // thresholds and more points kept.
            pair->setWeak(false);
        }
    }
}

} // namespace vlx

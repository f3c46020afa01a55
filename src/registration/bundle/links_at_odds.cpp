#include "registration/bundle/links_at_odds.h"

#include "core/math/angle_units.h"
#include "registration/matching/matching_img_pair.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <ranges>
#include <set>
#include <span>
#include <utility>

namespace vlx::VxRegistration {

using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

namespace {

/// The fewest control points that fix the turn between two images.
constexpr size_t pointsFixingATurn = 4;

/// The features of `points` that miss by more than `bound`, counted in the image where they are fewer: a feature that
/// the matching paired with several of the other image is one stray match, not several.
size_t featuresMissing(const VxMatching::ControlPoints& points, double bound)
{
    std::set<std::pair<double, double>> first, second;
    for (const VxMatching::_ControlPointPair& point : points)
        if (point.error > bound) {
            first.emplace(point.x1, point.y1);
            second.emplace(point.x2, point.y2);
        }
    return std::min(first.size(), second.size());
}

/// The axis of `turn` scaled by its angle in radians.
tvec3<double> turnVector(const tmatrix4x4<double>& turn)
{
    const double angle = std::acos(std::clamp((turn(0, 0) + turn(1, 1) + turn(2, 2) - 1) / 2, -1.0, 1.0));
    const tvec3<double> twiceSine{turn(2, 1) - turn(1, 2), turn(0, 2) - turn(2, 0), turn(1, 0) - turn(0, 1)};
    const double length = twiceSine.length();
    return length > 0 ? twiceSine * (angle / length) : tvec3<double>{};
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// The points of `points` whose errors reach no further than `bound`, and the others; all in the first where `bound`
/// is 0, as where no split was found.
std::pair<VxMatching::ControlPoints, VxMatching::ControlPoints> splitAt(const VxMatching::ControlPoints& points,
                                                                        double bound)
{
    std::pair<VxMatching::ControlPoints, VxMatching::ControlPoints> groups;
    if (bound == 0) {
        groups.first = points;
        return groups;
    }
    for (const VxMatching::_ControlPointPair& point : points)
        (point.error <= bound ? groups.first : groups.second).push_back(point);
    return groups;
}

} // namespace

bool joinedWithout(const ImagePairsList& pairs, const std::vector<MatchingImgPair*>& without)
{
    const std::vector<int> images = pairs.imageIndices();
    if (images.empty())
        return true;
    std::vector<int> group(images.back() + 1);
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&group](int image) {
        while (group[image] != image)
            image = group[image] = group[group[image]];
        return image;
    };
    for (const MatchingImgPair* pair : pairs)
        if (std::ranges::find(without, pair) == without.end())
            group[root(pair->image1)] = root(pair->image2);
    return std::ranges::all_of(images, [&](int image) { return root(image) == root(images.front()); });
}

bool joinedWithin(const ImagePairsList& pairs, const MatchingImgPair& pair, size_t most,
                  const std::vector<MatchingImgPair*>& without)
{
    const std::vector<int> images = pairs.imageIndices();
    std::vector<std::vector<int>> neighbours(images.empty() ? 0 : images.back() + 1);
    for (const MatchingImgPair* other : pairs)
        if (other != &pair && std::ranges::find(without, other) == without.end()) {
            neighbours[other->image1].push_back(other->image2);
            neighbours[other->image2].push_back(other->image1);
        }
    std::vector<bool> reached(neighbours.size());
    reached[pair.image1] = true;
    std::vector<int> front{pair.image1};
    for (size_t step = 0; step < most && !front.empty(); ++step)
        for (const int image : std::exchange(front, {}))
            for (const int next : neighbours[image]) {
                if (next == pair.image2)
                    return true;
                if (!reached[next]) {
                    reached[next] = true;
                    front.push_back(next);
                }
            }
    return false;
}

std::vector<std::vector<size_t>> meetingGroups(const std::vector<MatchingImgPair*>& pairs)
{
    std::vector<std::vector<size_t>> groups;
    std::vector<size_t> groupOf(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        // The groups that this pair meets become one, kept where the earliest of them is.
        std::vector<size_t> met;
        for (size_t j = 0; j < i; ++j)
            if (pairs[i]->involves(pairs[j]->image1) || pairs[i]->involves(pairs[j]->image2))
                met.push_back(groupOf[j]);
        std::ranges::sort(met);
        met.erase(std::ranges::unique(met).begin(), met.end());
        if (met.empty()) {
            groupOf[i] = groups.size();
            groups.push_back({i});
            continue;
        }
        std::vector<size_t>& into = groups[met.front()];
        for (const size_t other : met | std::views::drop(1)) {
            into.insert(into.end(), groups[other].begin(), groups[other].end());
            groups[other].clear();
        }
        into.push_back(i);
        std::ranges::sort(into);
        for (const size_t member : into)
            groupOf[member] = met.front();
    }
    std::erase_if(groups, [](const std::vector<size_t>& group) { return group.empty(); });
    return groups;
}

double typicalPairError(const ImagePairsList& pairs)
{
    std::vector<double> errors(pairs.size());
    std::ranges::transform(pairs, errors.begin(), [](const MatchingImgPair* pair) { return pair->rmsError; });
    return median(std::move(errors));
}

namespace {

/// The error above which a pair may be at odds with the others.
double oddBound(const ImagePairsList& pairs)
{
    // A pair is at odds when its error exceeds this many times the typical pair's...
    constexpr double oddFactor = 8;
    // ...and this error: about a fifth of a degree for a normal lens, above what noise and a slightly wrong lens model
    // leave.
    constexpr double smallestOddError = 0.25;
    return std::max(oddFactor * typicalPairError(pairs), smallestOddError);
}

/// The pairs above the bound of pairs at odds, or of which enough features to fix a turn miss by more than it, each one
/// such that the others still join every image without it, with how many of its features miss by more than the bound,
/// the worst first.
std::vector<std::pair<MatchingImgPair*, size_t>> pairsAboveOddBound(const ImagePairsList& pairs)
{
    // Fewer pairs have no majority that could outvote one of them.
    constexpr int fewestPairs = 3;
    if (pairs.size() < fewestPairs)
        return {};

    const double bound = oddBound(pairs);
    std::vector<std::pair<MatchingImgPair*, size_t>> above;
    for (MatchingImgPair* pair : pairs) {
        // The few points of the far scene beside a near object that holds the rest of the pair, which the alignment
        // follows, miss by as much as a pair at odds does, but the many that fit hide them in the pair's mean.
        const size_t missing = featuresMissing(pair->inliers, bound);
        if ((pair->rmsError > bound || missing >= pointsFixingATurn) && joinedWithout(pairs, {pair}))
            above.emplace_back(pair, missing);
    }
    std::ranges::stable_sort(above, std::greater(), [](const auto& entry) { return entry.first->rmsError; });
    return above;
}

/// Whether a pair of `points` of which `missing` features miss by more than the bound is at odds. A few stray matches,
/// which the cleaning removes later, miss by as much and lift a pair's error over the bound on their own, also where
/// one feature was paired with several. The points of a near object are many features: at least this share of the
/// pair's points, and enough to fix a turn of their own, miss.
bool manyMiss(size_t missing, size_t points)
{
    constexpr double oddShare = 0.2;
    return missing >= pointsFixingATurn && double(missing) >= oddShare * double(points);
}

} // namespace

std::vector<MatchingImgPair*> pairsAtOdds(const ImagePairsList& pairs)
{
    std::vector<MatchingImgPair*> odd;
    for (const auto& [pair, missing] : pairsAboveOddBound(pairs))
        if (manyMiss(missing, pair->inliers.size()))
            odd.push_back(pair);
    return odd;
}

std::vector<MatchingImgPair*> pairsMissedByFew(const ImagePairsList& pairs)
{
    // One point alone is no evidence of anything.
    constexpr size_t fewestMissing = 2;
    std::vector<MatchingImgPair*> few;
    for (const auto& [pair, missing] : pairsAboveOddBound(pairs))
        if (missing >= fewestMissing && !manyMiss(missing, pair->inliers.size()))
            few.push_back(pair);
    return few;
}

bool fitsAmongOthers(const ImagePairsList& pairs, const MatchingImgPair& pair)
{
    return pair.rmsError <= oddBound(pairs);
}

bool mostlyFitsAmongOthers(const ImagePairsList& pairs, const VxMatching::ControlPoints& points)
{
    // Something that moved between the shots holds a small share of their points; a pair that misses at more than
    // a quarter of its points, as at a seam torn where the ring closes wrongly, contradicts the alignment.
    constexpr size_t fitShareNumerator = 3, fitShareDenominator = 4;
    const double bound = oddBound(pairs);
    const auto fitting =
        std::ranges::count_if(points, [&](const VxMatching::_ControlPointPair& point) { return point.error <= bound; });
    return !points.empty() && fitShareDenominator * size_t(fitting) >= fitShareNumerator * points.size();
}

OthersFit fitOfOthers(const ImagePairsList& pairs, const std::vector<MatchingImgPair*>& excluded)
{
    OthersFit fit;
    size_t count = 0;
    for (const MatchingImgPair* pair : pairs)
        if (std::ranges::find(excluded, pair) == excluded.end())
            for (const VxMatching::_ControlPointPair& point : pair->inliers) {
                fit.squares += point.error * point.error;
                ++count;
            }
    fit.noise = count > 0 ? fit.squares / double(count) : 0;
    return fit;
}

bool clearlyBetter(const OthersFit& first, const OthersFit& second)
{
    // The chi-square of one degree of freedom that chance exceeds once in twenty times. An error is the length of a
    // miss in two directions, so its mean square is twice the variance of one.
    constexpr double significant = 3.84;
    const double variance = (first.noise + second.noise) / 4;
    return variance > 0 && (second.squares - first.squares) / variance > significant;
}

double chiSquareGain(const OthersFit& first, const OthersFit& second)
{
    const double variance = (first.noise + second.noise) / 4;
    return variance > 0 ? (second.squares - first.squares) / variance : 0;
}

namespace {

/// The chi-square of `freed` (1 or 2) degrees of freedom that chance exceeds in not even one of `comparisons`, at
/// `confidence`.
double chanceBoundAmong(int freed, size_t comparisons, double confidence = 0.95)
{
    // How often chance alone exceeds a bound on chi-square of one and of two degrees of freedom.
    const auto exceeded = [freed](double bound) {
        return freed >= 2 ? std::exp(-bound / 2) : std::erfc(std::sqrt(bound / 2));
    };
    // What each comparison may exceed by chance, so that none of them does at the confidence asked.
    const double chance = 1 - std::pow(confidence, 1 / double(std::max<size_t>(comparisons, 1)));
    double below = 0, above = 100;
    while (above - below > 1e-3) {
        const double bound = (below + above) / 2;
        (exceeded(bound) > chance ? below : above) = bound;
    }
    return above;
}

} // namespace

bool clearlyBetterAmong(const OthersFit& first, const OthersFit& second, int freed, size_t comparisons,
                        double confidence)
{
    const double variance = (first.noise + second.noise) / 4;
    return variance > 0 &&
           (second.squares - first.squares) / variance > chanceBoundAmong(freed, comparisons, confidence);
}

std::vector<size_t> clearlyLongerScales(const std::vector<double>& scales, const std::vector<bool>& byChance,
                                        const std::vector<double>& shares, size_t fewestPairs,
                                        const std::vector<bool>& missing)
{
    // Less longer than this is what ordinary pairs may call for. An object 1.5 m from a lens 5 cm ahead of the point
    // that it turned about calls for some 1.3 % and still bends a ring by several times what the far scene leaves.
    constexpr double smallestExcess = 0.01;
    // Nor is less than this many times the spread of the pairs' scales, taken robustly from their middle deviation,
    // where photographs spread them more.
    constexpr double clearSpread = 4;
    // The middle absolute deviation of values drawn from a normal distribution, in standard deviations.
    constexpr double middleDeviation = 0.6745;
    // An overlap less than this share of another's tells the length too differently to say how far chance spreads
    // the other's: the perspective across it is that much weaker, and it lies nearer the frames' edges.
    constexpr double comparableShare = 0.5;
    if (scales.size() < fewestPairs)
        return {};
    const double middle = median(scales);
    std::vector<double> deviations(scales.size());
    std::ranges::transform(scales, deviations.begin(), [&](double scale) { return std::abs(scale - middle); });
    const double spread = median(std::move(deviations)) / middleDeviation;
    // Chance spreads the scales to both sides, a near object only lengthens them: one no further above the middle
    // than this many times the farthest below it is within what chance gives. Round a ring of alternating lengths
    // each pair holds a long lens, whose narrow view tells the length only roughly, and the farthest pairs lie outside
    // the spread of the middle ones on both sides alike.
    constexpr double chanceBothWays = 2;
    const auto shortfallBeside = [&](size_t judged) {
        double least = middle;
        for (size_t i = 0; i < scales.size(); ++i)
            if ((byChance.empty() || (i < byChance.size() && byChance[i])) &&
                (shares.size() != scales.size() || shares[i] >= comparableShare * shares[judged]))
                least = std::min(least, scales[i]);
        return middle - least;
    };
    // Chance alone lengthens a scale without moving the pair's images from where the others put them. A board 2-3 m
    // away, a metre and more across, that fills most of an overlap of a lens 5 cm ahead of the point that it turned
    // about calls for some 0.7-0.9 % more and its pair misses the others by two to three times what the pairs do;
    // judged by the bars of chance, such a pair hid among them and bent a ring by a tenth of a degree, 3-14 times
    // what the far scene leaves. Ordinary pairs that miss as far call for no more than some tenths of a percent. Nor
    // does chance put the scale of such a pair further above the middle than it puts the farthest one below: the
    // pairs of a board 1.5 m away that filled a shot of 16 at 50 mm called for 1.9 % and 1.6 % more, a thin overlap
    // elsewhere 1.45 % less, and judged by half as much again, the board bent the ring by a third of a degree.
    constexpr double missingExcess = 0.005, missingSpread = 2, missingBothWays = 1;
    std::vector<size_t> longer;
    for (size_t i = 0; i < scales.size(); ++i) {
        const bool misses = i < missing.size() && missing[i];
        const double bar =
            misses ? std::max({missingExcess * middle, missingSpread * spread, missingBothWays * shortfallBeside(i)})
                   : std::max({smallestExcess * middle, clearSpread * spread, chanceBothWays * shortfallBeside(i)});
        if (scales[i] > middle + bar)
            longer.push_back(i);
    }
    std::ranges::sort(longer, std::greater(), [&](size_t i) { return scales[i]; });
    return longer;
}

std::optional<size_t> pairBendingTheLength(const std::vector<double>& scales, const std::vector<double>& errors,
                                           double typical)
{
    // As clearlyLongerScales() asks: fewer pairs have no majority to say what length the lens has, and ordinary
    // pairs call for lengths up to this share apart.
    constexpr size_t fewestPairs = 5;
    constexpr double smallestExcess = 0.01;
    // A pair misses by far where its error exceeds the typical one this many times, as its points do where the
    // length has already followed its turn round the ring.
    constexpr double missingFactor = 4;
    if (scales.size() < fewestPairs || errors.size() != scales.size() || !(typical > 0))
        return std::nullopt;
    std::vector<size_t> missing;
    for (size_t i = 0; i < errors.size(); ++i)
        if (errors[i] > missingFactor * typical)
            missing.push_back(i);
    if (missing.size() != 1)
        return std::nullopt;
    const size_t bending = missing.front();
    const bool othersShorter = std::ranges::all_of(std::views::iota(size_t(0), scales.size()), [&](size_t i) {
        return i == bending || scales[i] < 1 - smallestExcess;
    });
    return othersShorter ? std::optional(bending) : std::nullopt;
}

double overlapShare(const MatchingImgPair& pair)
{
    if (pair.inliers.empty())
        return 0;
    // Points spread evenly over a length spread by its square root of twelve.
    constexpr double evenSpreads = 12;
    const auto shareOf = [&](auto x, auto y, const tpoint& size) {
        double sumX = 0, sumY = 0, squaresX = 0, squaresY = 0;
        for (const VxMatching::_ControlPointPair& point : pair.inliers) {
            sumX += point.*x;
            sumY += point.*y;
            squaresX += point.*x * point.*x;
            squaresY += point.*y * point.*y;
        }
        const auto count = double(pair.inliers.size());
        const double varianceX = std::max(0.0, squaresX / count - sumX * sumX / (count * count));
        const double varianceY = std::max(0.0, squaresY / count - sumY * sumY / (count * count));
        return size.x > 0 && size.y > 0
                   ? std::min(1.0, evenSpreads * std::sqrt(varianceX * varianceY) / (double(size.x) * double(size.y)))
                   : 0.0;
    };
    return (shareOf(&VxMatching::_ControlPointPair::x1, &VxMatching::_ControlPointPair::y1, pair.size1) +
            shareOf(&VxMatching::_ControlPointPair::x2, &VxMatching::_ControlPointPair::y2, pair.size2)) /
           2;
}

bool liesWithGroup(const MatchingImgPair& pair, int image, const MatchingImgPair& judged,
                   const VxMatching::ControlPoints& leftOut, const VxMatching::ControlPoints& kept)
{
    if (pair.inliers.empty() || leftOut.empty() || kept.empty() || !pair.involves(image) || !judged.involves(image))
        return false;
    const auto pointIn = [image](const MatchingImgPair& of, const VxMatching::_ControlPointPair& point) {
        return of.image1 == image ? _tpointd{point.x1, point.y1} : _tpointd{point.x2, point.y2};
    };
    const auto nearest = [&](const VxMatching::ControlPoints& group, const _tpointd& at) {
        double least = std::numeric_limits<double>::max();
        for (const VxMatching::_ControlPointPair& point : group) {
            const _tpointd other = pointIn(judged, point);
            least = std::min(least, std::hypot(other.x - at.x, other.y - at.y));
        }
        return least;
    };
    const auto withLeftOut = std::ranges::count_if(pair.inliers, [&](const VxMatching::_ControlPointPair& point) {
        const _tpointd at = pointIn(pair, point);
        return nearest(leftOut, at) < nearest(kept, at);
    });
    // An object that ends within the frames leaves the still scene beside its ends in the judged pair, and a point
    // of the object's own there may lie nearer that than any of its points the pair kept.
    return 4 * withLeftOut >= 3 * std::ssize(pair.inliers);
}

bool liesAmong(const MatchingImgPair& pair, const MatchingImgPair& other, int image, double strays)
{
    return liesAmong(pair, other, other.inliers, image, strays);
}

bool liesAmong(const MatchingImgPair& pair, const MatchingImgPair& other, const VxMatching::ControlPoints& points,
               int image, double strays)
{
    if (pair.inliers.empty() || points.empty() || !pair.involves(image) || !other.involves(image))
        return false;
    const auto pointIn = [image](const MatchingImgPair& of, const VxMatching::_ControlPointPair& point) {
        return of.image1 == image ? _tpointd{point.x1, point.y1} : _tpointd{point.x2, point.y2};
    };
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (const VxMatching::_ControlPointPair& point : points) {
        const _tpointd at = pointIn(other, point);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    // Points spread over a rectangle lie about its side over the root of their count apart along each side.
    const double apart = 1 / std::sqrt(double(points.size()));
    const double widenX = (right - left) * apart, widenY = (bottom - top) * apart;
    const auto outside = std::ranges::count_if(pair.inliers, [&](const VxMatching::_ControlPointPair& point) {
        const _tpointd at = pointIn(pair, point);
        return !(at.x >= left - widenX && at.x <= right + widenX && at.y >= top - widenY && at.y <= bottom + widenY);
    });
    return double(outside) <= strays * double(pair.inliers.size());
}

std::vector<size_t> clearlyToldLongerScales(const std::vector<double>& scales, const std::vector<double>& gains,
                                            const std::vector<bool>& judged, size_t comparisons)
{
    // As clearlyLongerScales() asks.
    constexpr size_t fewestPairs = 5;
    constexpr double smallestExcess = 0.01;
    // The middle of chi-square of two degrees of freedom, 2 ln 2: half of the pairs that noise alone spreads gain
    // more by their own lengths.
    constexpr double middleGain = 1.386;
    constexpr int lengthsFreed = 2;
    if (scales.size() < fewestPairs || gains.size() != scales.size())
        return {};
    const double middle = median(scales);
    // Where the lens model fits the overlaps a little otherwise one from another, as in photographs, every pair gains
    // more than noise gives: the middle gain tells by how much, and a pair is judged against that.
    const double dispersion = std::max(1.0, median(gains) / middleGain);
    // Taken for a near object, an ordinary pair opens the ring where it closed it and bends it by tenths of a degree.
    // At 95 %, one ring of alternating lenses in some forty had a pair gain so by chance, a little longer than the
    // middle; the pairs of near objects in such rings gain about twice the bound at 99 % and more.
    constexpr double confidence = 0.99;
    const double bound = chanceBoundAmong(lengthsFreed, comparisons, confidence);
    std::vector<size_t> longer;
    for (size_t i = 0; i < scales.size(); ++i)
        if ((judged.empty() || (i < judged.size() && judged[i])) && scales[i] > middle * (1 + smallestExcess) &&
            gains[i] / dispersion > bound)
            longer.push_back(i);
    std::ranges::sort(longer, std::greater(), [&](size_t i) { return scales[i]; });
    return longer;
}

std::pair<VxMatching::ControlPoints, VxMatching::ControlPoints> splitByMotion(const VxMatching::ControlPoints& points)
{
    std::pair<VxMatching::ControlPoints, VxMatching::ControlPoints> groups;
    for (const VxMatching::_ControlPointPair& point : points)
        (point.secondMotion ? groups.second : groups.first).push_back(point);
    if (groups.first.size() < pointsFixingATurn || groups.second.size() < pointsFixingATurn)
        return {points, {}};
    return groups;
}

bool turnsAsFarAndNear(const tmatrix4x4<double>& far, const tmatrix4x4<double>& near)
{
    // Below this the two images nearly coincide, and their turn has no axis to speak of.
    constexpr double shortestTurn = toRadians(1.0);
    // Less than this further is within what the noise of a few points leaves: some two pixels of a normal lens.
    constexpr double smallestExcess = toRadians(0.1);
    // A near object that turns the images further than this is rather a wrong match of one of several like things:
    // the lens would have been a third of the object's distance ahead of the point that it turned about.
    constexpr double largestExcessShare = 1.0 / 3;
    // The excess turns about an axis within this angle of that of the turn: a near object above or below the horizon
    // of the pair, or a camera held crooked, tips it a little.
    const double sameAxis = std::cos(toRadians(30.0));

    const tvec3<double> turn = turnVector(far);
    const tvec3<double> excess = turnVector(far.transposed() * near);
    const double turned = turn.length(), exceeded = excess.length();
    return turned >= shortestTurn && exceeded >= smallestExcess && exceeded <= largestExcessShare * turned &&
           dot(turn, excess) >= sameAxis * turned * exceeded;
}

std::pair<VxMatching::ControlPoints, VxMatching::ControlPoints>
splitAtLargestGap(const VxMatching::ControlPoints& points, size_t fewestAbove)
{
    // The lower group must fix the turn between the two images on its own.
    constexpr size_t fewestPoints = pointsFixingATurn;
    // The errors of the two groups differ at least this many times.
    constexpr double clearStep = 3;
    // Errors below this, in units of 1.5 % of the width, are all noise.
    constexpr double noise = 0.01;

    std::vector<double> errors;
    for (const VxMatching::_ControlPointPair& point : points)
        errors.push_back(std::max(point.error, noise));
    std::ranges::sort(errors);
    double bound = 0, widest = clearStep;
    for (size_t i = fewestPoints; i + fewestAbove <= errors.size(); ++i)
        if (errors[i] / errors[i - 1] > widest) {
            widest = errors[i] / errors[i - 1];
            bound = errors[i - 1];
        }

    return splitAt(points, bound);
}

std::pair<VxMatching::ControlPoints, VxMatching::ControlPoints>
splitWhereGroupsLieApart(const VxMatching::ControlPoints& points)
{
    // The gap between the groups is at least this many times the middle deviation of the errors within either; the
    // errors of one pair's points, drawn alike, leave gaps of about that deviation.
    constexpr double apart = 10;
    // Errors below this, in units of 1.5 % of the width, are all noise.
    constexpr double noise = 0.01;
    const auto spreadOf = [](std::span<const double> errors) {
        const double middle = median({errors.begin(), errors.end()});
        std::vector<double> deviations;
        for (const double error : errors)
            deviations.push_back(std::abs(error - middle));
        return median(std::move(deviations));
    };

    std::vector<double> errors;
    for (const VxMatching::_ControlPointPair& point : points)
        errors.push_back(point.error);
    std::ranges::sort(errors);
    double bound = 0, widest = apart;
    for (size_t i = pointsFixingATurn; i + pointsFixingATurn <= errors.size(); ++i) {
        const std::span<const double> all(errors);
        const double spread = std::max({spreadOf(all.first(i)), spreadOf(all.subspan(i)), noise});
        if ((errors[i] - errors[i - 1]) / spread > widest) {
            widest = (errors[i] - errors[i - 1]) / spread;
            bound = errors[i - 1];
        }
    }

    return splitAt(points, bound);
}

} // namespace vlx::VxRegistration

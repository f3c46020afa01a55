#include "registration/bundle/flat_original.h"

#include "core/interface/debug_message.h"
#include "core/math/rect.h"
#include "registration/bundle/pair_neighbours.h"
#include "registration/bundle/same_pixels.h"
#include "registration/bundle/turn_perspective.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>

namespace vlx::VxRegistration {
namespace {

/// Of the spread of the points, the root-mean-square miss of the best fit by a shift, a turn and a scale, once the
/// points that miss it most are left out. Scans of one original miss by the error of their points, up to about a
/// thousandth; photographs through a wide-angle lens by some hundredths, and the longer the lens the less.
constexpr double flatMiss = 0.002;

/// A shift, a turn and a scale: z -> factor z + shift.
struct Similarity {
    std::complex<double> factor{1}, shift{};

    std::complex<double> operator()(std::complex<double> z) const { return factor * z + shift; }
    Similarity inverse() const { return {1.0 / factor, -shift / factor}; }
    /// This one after `first`.
    Similarity after(const Similarity& first) const { return {factor * first.factor, factor * first.shift + shift}; }
};

/// The least-squares fit of a shift, a turn and a scale that takes a pair's points in its first image to those in its
/// second: q = (a -b; b a) p about their centres.
class SimilarityFit {
public:
    /// Of the points where `kept` is set, or of all where it is empty.
    SimilarityFit(const VxMatching::ControlPoints& points, const std::vector<char>& kept)
    {
        const auto counts = [&kept](size_t k) { return kept.empty() || kept[k]; };
        double count = 0;
        for (size_t k = 0; k < points.size(); ++k)
            if (counts(k)) {
                first_ = first_ + _tpointd{points[k].x1, points[k].y1};
                second_ = second_ + _tpointd{points[k].x2, points[k].y2};
                ++count;
            }
        fitted_ = count;
        first_ = first_ * (1 / count);
        second_ = second_ * (1 / count);
        double along = 0, across = 0, firstSpread = 0;
        for (size_t k = 0; k < points.size(); ++k)
            if (counts(k)) {
                const _tpointd p = firstOf(points[k]), q = secondOf(points[k]);
                along += p.x * q.x + p.y * q.y;
                across += p.x * q.y - p.y * q.x;
                firstSpread += p.x * p.x + p.y * p.y;
                spread_ += q.x * q.x + q.y * q.y;
            }
        a_ = along / firstSpread;
        b_ = across / firstSpread;
        for (size_t k = 0; k < points.size(); ++k)
            if (counts(k))
                missed_ += std::pow(miss(points[k]), 2);
    }

    /// In pixels of the second image.
    double miss(const VxMatching::_ControlPointPair& point) const
    {
        const _tpointd p = firstOf(point), q = secondOf(point);
        return std::hypot(q.x - (a_ * p.x - b_ * p.y), q.y - (b_ * p.x + a_ * p.y));
    }

    /// The root-mean-square miss of the points fitted, as a share of their spread in the second image.
    double relativeMiss() const { return std::sqrt(missed_ / spread_); }
    /// The same in pixels of the second image.
    double pixelMiss() const { return std::sqrt(missed_ / fitted_); }
    /// The root-mean-square distance of the points fitted from their centre in the second image, in its pixels.
    double spread() const { return std::sqrt(spread_ / fitted_); }
    /// How much larger the second image shows the original.
    double scale() const { return std::hypot(a_, b_); }
    /// The fit as a map of the plane of complex numbers, from the first image to the second.
    Similarity similarity() const
    {
        const std::complex<double> factor{a_, b_};
        return {factor, std::complex<double>{second_.x, second_.y} - factor * std::complex<double>{first_.x, first_.y}};
    }

private:
    _tpointd firstOf(const VxMatching::_ControlPointPair& point) const { return _tpointd{point.x1, point.y1} - first_; }
    _tpointd secondOf(const VxMatching::_ControlPointPair& point) const
    {
        return _tpointd{point.x2, point.y2} - second_;
    }

    _tpointd first_{}, second_{};
    double a_ = 0, b_ = 0, spread_ = 0, missed_ = 0, fitted_ = 0;
};

/// Sets aside those of the points `kept` that miss by more than `factor` times the middle miss of them.
void setAsideFarMisses(const std::vector<double>& misses, double factor, std::vector<char>& kept)
{
    std::vector<double> ofKept;
    for (size_t k = 0; k < misses.size(); ++k)
        if (kept[k])
            ofKept.push_back(misses[k]);
    if (ofKept.empty())
        return;
    const auto middle = ofKept.begin() + std::ptrdiff_t(ofKept.size() / 2);
    std::ranges::nth_element(ofKept, middle);
    // Points that all lie on the fit leave nothing to compare with.
    if (!(*middle > 0))
        return;
    for (size_t k = 0; k < misses.size(); ++k)
        if (misses[k] > factor * *middle)
            kept[k] = 0;
}

/// The fit of a shift, a turn and a scale to `points`, once the strays among them are set aside, and the farthest
/// miss of the points kept.
std::pair<SimilarityFit, double> fitWithoutStrays(const VxMatching::ControlPoints& points)
{
    // Lines of text repeat their words, some of which are matched to the same words nearby.
    constexpr double strayShare = 0.25;
    // Of the middle miss of the points kept. A word matched to the same word a line away, or a rule to another stretch
    // of itself, misses by a line or more, where more of them than the share above would count as perspective; the
    // perspective of photographs spreads its miss over all points, none of which lies so far beyond the middle one.
    constexpr double strayMiss = 8;
    // Setting aside the strays anew from each fit, until a few that pulled the first fit no longer count.
    constexpr int trimmings = 3;

    SimilarityFit fit(points, {});
    double farthestKept = 0;
    for (int trimming = 0; trimming < trimmings; ++trimming) {
        std::vector<double> misses;
        misses.reserve(points.size());
        for (const auto& point : points)
            misses.push_back(fit.miss(point));
        std::vector<char> kept = leastMissing(misses, strayShare);
        setAsideFarMisses(misses, strayMiss, kept);
        farthestKept = 0;
        for (size_t k = 0; k < misses.size(); ++k)
            if (kept[k])
                farthestKept = std::max(farthestKept, misses[k]);
        fit = SimilarityFit(points, kept);
    }
    return {fit, farthestKept};
}

} // namespace

std::vector<PairAtOdds> pairsAtOddsWithFlatOriginal(const VxMatching::ImagePairsList& pairs)
{
    // Of the spread of the points. Photographs that overlap, at 28 to 300 mm, miss by up to about five hundredths.
    constexpr double noSimilarity = 0.1;
    constexpr int plainlyFlat = 2;

    std::vector<PairAtOdds> atOdds;
    int flat = 0;
    for (VxMatching::MatchingImgPair* pair : pairs) {
        if (pair->inliers.size() < fewestPoints)
            continue;
        const double miss = fitWithoutStrays(pair->inliers).first.relativeMiss();
        if (miss <= flatMiss)
            ++flat;
        else
            atOdds.push_back({pair, !(miss <= noSimilarity)});
    }
    if (flat < plainlyFlat)
        return {};
    // A pair whose points agree on another motion than the one by which the plainly flat pairs place its images, as
    // where they were matched to a teaser that repeats the photograph at half its size, shows no perspective: it does
    // not count against those pairs, which a page that repeats its pictures would otherwise be outnumbered by.
    // Looked for only where the pairs at odds outnumber them, as each look walks the other pairs.
    const auto countsAgainstFlat = [&pairs](const PairAtOdds& odd) {
        return odd.fitsNoSimilarity || !matchedToRepeat(*odd.pair, pairs);
    };
    if (atOdds.size() >= size_t(flat) && std::ranges::count_if(atOdds, countsAgainstFlat) >= flat)
        return {};
    return atOdds;
}

bool plainlyFlatPairsJoinAll(const VxMatching::ImagePairsList& pairs, int imageCount)
{
    std::vector<char> reached(size_t(imageCount), 0);
    if (imageCount > 0)
        reached.front() = 1;
    std::vector<const VxMatching::MatchingImgPair*> flat;
    for (const VxMatching::MatchingImgPair* pair : pairs)
        if (pair->inliers.size() >= fewestPoints && fitWithoutStrays(pair->inliers).first.relativeMiss() <= flatMiss)
            flat.push_back(pair);
    for (bool grown = true; grown;) {
        grown = false;
        for (const VxMatching::MatchingImgPair* pair : flat)
            if (char& first = reached.at(size_t(pair->image1)), &second = reached.at(size_t(pair->image2));
                first != second) {
                first = second = 1;
                grown = true;
            }
    }
    return std::ranges::all_of(reached, [](char image) { return image != 0; });
}

namespace {

/// Which pairs may carry the place of one scan to the next.
enum class Steps {
    plainlyFlat, ///< only those that plainly show a flat original
    nearFlatToo, ///< also those that come near a shift and turn at the page's own scale
};

/// Whether `fit`, of a pair's points, may carry the place of one of its scans to the other under `steps`.
bool carriesPlace(const SimilarityFit& fit, Steps steps)
{
    // Of the spread, in pixels, and of the logarithm of the scale. The true matches of a narrow or noisy overlap of
    // scans miss a shift and turn by their error, up to a pixel, and keep the page's scale; a teaser that repeats the
    // photograph at half its size, or words matched to smaller words, show another scale.
    constexpr double nearMiss = 0.01;
    constexpr double nearPixelMiss = 1;
    constexpr double sameScale = 0.01;

    if (fit.relativeMiss() <= flatMiss)
        return true;
    return steps == Steps::nearFlatToo && fit.relativeMiss() <= nearMiss && fit.pixelMiss() <= nearPixelMiss &&
           std::abs(std::log(fit.scale())) <= sameScale;
}

/// The similarity that takes the second image of `pair` to its first, along the fewest other pairs that `steps`
/// let carry the place of a scan; none where they do not join the two.
std::optional<Similarity> secondToFirstAlongOthers(const VxMatching::MatchingImgPair& pair,
                                                   const VxMatching::ImagePairsList& pairs, Steps steps)
{
    int images = std::max(pair.image1, pair.image2) + 1;
    for (const VxMatching::MatchingImgPair* other : pairs)
        images = std::max({images, other->image1 + 1, other->image2 + 1});
    // The similarity that takes each image reached to the first image of `pair`.
    std::vector<std::optional<Similarity>> toFirst(static_cast<size_t>(images));
    const auto reach = [&toFirst](int image) -> std::optional<Similarity>& { return toFirst.at(size_t(image)); };
    reach(pair.image1) = Similarity{};
    std::vector<int> front{pair.image1};
    while (!front.empty() && !reach(pair.image2)) {
        std::vector<int> next;
        for (const int image : front)
            for (const VxMatching::MatchingImgPair* other : pairs) {
                if (other == &pair || other->inliers.size() < fewestPoints || !other->involves(image))
                    continue;
                const int neighbour = other->image1 == image ? other->image2 : other->image1;
                if (reach(neighbour))
                    continue;
                const SimilarityFit fit = fitWithoutStrays(other->inliers).first;
                if (!carriesPlace(fit, steps))
                    continue;
                // The fit takes the other pair's first image to its second.
                const Similarity step = other->image1 == image ? fit.similarity().inverse() : fit.similarity();
                reach(neighbour) = reach(image)->after(step);
                next.push_back(neighbour);
            }
        front = std::move(next);
    }
    return reach(pair.image2);
}

/// Those of `points`, of `pair`, that lie within a few pixels of where the other pairs that plainly show a flat
/// original place its images; where none join them, of where those and the pairs that come near one at the page's
/// scale do, as for a scan whose every link overlaps narrowly. None where neither join them.
std::optional<VxMatching::ControlPoints> placedByFlatNeighbours(const VxMatching::MatchingImgPair& pair,
                                                                const VxMatching::ImagePairsList& pairs,
                                                                const VxMatching::ControlPoints& points)
{
    // In pixels: matched points of scans lie within a pixel of their places, and the few pairs between add a little
    // where they are carried across a page; a word matched to the same word a line away misses by ten pixels or more.
    constexpr double closeMiss = 5;

    std::optional<Similarity> secondToFirst = secondToFirstAlongOthers(pair, pairs, Steps::plainlyFlat);
    if (!secondToFirst)
        secondToFirst = secondToFirstAlongOthers(pair, pairs, Steps::nearFlatToo);
    if (!secondToFirst)
        return std::nullopt;
    VxMatching::ControlPoints placed;
    std::ranges::copy_if(points, std::back_inserter(placed), [&](const VxMatching::_ControlPointPair& point) {
        return std::abs((*secondToFirst)({point.x2, point.y2}) - std::complex<double>{point.x1, point.y1}) <= closeMiss;
    });
    return placed;
}

} // namespace

std::optional<VxMatching::ControlPoints> candidatesPlacedByFlatNeighbours(const VxMatching::MatchingImgPair& pair,
                                                                          const VxMatching::ImagePairsList& pairs)
{
    return placedByFlatNeighbours(pair, pairs, pair.featurePairs);
}

bool matchedToRepeat(const VxMatching::MatchingImgPair& pair, const VxMatching::ImagePairsList& pairs)
{
    const std::optional<VxMatching::ControlPoints> placed = placedByFlatNeighbours(pair, pairs, pair.inliers);
    return placed && 2 * placed->size() < pair.inliers.size();
}

std::optional<FlatOriginal> flatOriginalScales(const VxMatching::ImagePairsList& pairs, int imageCount,
                                               const ScanPointError& earlier)
{
    // In pixels: matched points lie a few tenths of a pixel off where they belong. A pair whose points miss the fit
    // by no more tells neither way, however large a share of their spread that makes, as in a narrow overlap at a
    // corner of a page scanned in four pieces; its scale counts, and the other pairs and the perspective of all
    // decide, as where it came within the share above. Up to twice that share, so as not to pass photographs.
    // How far points lie off depends on the scanner, the noise and the compression, as the pairs within the share
    // show; a pair whose points spread no more than half as far as theirs and miss by no more than half as much again
    // tells neither way either, at any share, as a small corner of a page scanned as a grid. Through a lens the miss
    // grows with the spread, so such a pair would show photographs less, not more; pairs that spread as far as the
    // others still tell, as through a long lens whose turns show no perspective.
    constexpr double pointError = 0.25;
    constexpr double pointErrorShare = 1.5;
    constexpr double narrowSpread = 0.5;
    // Of the farthest miss of the control points kept: candidates that come so near the fit join them in showing the
    // perspective, which the trimming of that fit sets their strays aside from again.
    constexpr double nearCandidate = 2;

    struct PairFit {
        const VxMatching::MatchingImgPair* pair;
        double relativeMiss, pixelMiss, spread, scale;
        TurnPerspective perspective;
    };
    std::vector<PairFit> fits;
    for (const VxMatching::MatchingImgPair* pair : pairs) {
        const VxMatching::ControlPoints& points = pair->inliers;
        if (points.size() < fewestPoints)
            continue;
        const auto [fit, farthestKept] = fitWithoutStrays(points);
        // The control points are thinned to a few dozen; the candidates that came as near to the fit tell the
        // perspective more surely.
        VxMatching::ControlPoints near;
        for (const auto& candidate : pair->featurePairs)
            if (fit.miss(candidate) <= nearCandidate * farthestKept)
                near.push_back(candidate);
        fits.push_back({pair, fit.relativeMiss(), fit.pixelMiss(), fit.spread(), fit.scale(),
                        turnPerspective(near.size() > points.size() ? near : points, pair->size1, pair->size2)});
    }

    std::vector<double> placed, spreads;
    for (const PairFit& fit : fits)
        if (fit.relativeMiss <= flatMiss) {
            placed.push_back(fit.pixelMiss);
            spreads.push_back(fit.spread);
        }
    // Where no pair comes within the share, none shows how far points lie off, and only the first way is left,
    // unless an earlier look at the same scans showed it. A refinement sets aside points, and with them at times the
    // pairs within the share, or leaves fewer and cleaner ones: measured anew, a narrow corner that passed there by a
    // pixel of its spread or a hundredth of a pixel of its miss came out as perspective, and the scans were aligned as
    // photographs through a lens thousands of millimetres long. Its overlap is the same, so it stays narrow.
    const auto middle = [](std::vector<double>& values) {
        if (values.empty())
            return 0.0;
        std::ranges::nth_element(values, values.begin() + std::ptrdiff_t(values.size() / 2));
        return values[values.size() / 2];
    };
    ScanPointError error{
        std::max(middle(placed), earlier.miss), std::max(middle(spreads), earlier.spread), {}, earlier.placedPairs};
    const double untoldMiss = pointErrorShare * error.miss;
    const double untoldSpread = narrowSpread * error.spread;
    const auto narrow = [&](const PairFit& fit) {
        const std::pair<int, int> images{fit.pair->image1, fit.pair->image2};
        return fit.spread <= untoldSpread ||
               std::ranges::find(earlier.narrowPairs, images) != earlier.narrowPairs.end();
    };

    auto neighbours = std::vector<std::vector<Neighbour>>(size_t(imageCount));
    std::vector<TurnPerspective> perspectives;
    for (const PairFit& fit : fits) {
        const VxMatching::MatchingImgPair& pair = *fit.pair;
        const bool untoldByError = fit.relativeMiss <= 2 * flatMiss && fit.pixelMiss <= pointError;
        const bool untoldByNarrowness = fit.pixelMiss <= untoldMiss && narrow(fit);
        if (!(fit.relativeMiss <= flatMiss) && untoldByNarrowness)
            error.narrowPairs.emplace_back(pair.image1, pair.image2);
        // The other scans placed its points: a narrow or noisy overlap then misses by the error of its points,
        // which may well exceed what the pairs within the share show, and only the perspective of all tells.
        const bool placedByOthers =
            std::ranges::find(earlier.placedPairs, std::pair{pair.image1, pair.image2}) != earlier.placedPairs.end();
        const bool untold = untoldByError || untoldByNarrowness || placedByOthers;
        if (!(fit.relativeMiss <= flatMiss) && !untold) {
            debug_message("Images %d and %d show perspective: their points miss a flat original's by %.4f of their "
                          "spread, %.2f pixels",
                          pair.image1 + 1, pair.image2 + 1, fit.relativeMiss, fit.pixelMiss);
            return std::nullopt;
        }
        const double logRatio = std::log(fit.scale), weight = double(pair.inliers.size());
        neighbours.at(size_t(pair.image1)).push_back({pair.image2, logRatio, weight});
        neighbours.at(size_t(pair.image2)).push_back({pair.image1, -logRatio, weight});
        perspectives.push_back(fit.perspective);
    }
    // Pairs that tell neither way do not make a flat original alone, unless an earlier look found it. The few narrow
    // overlaps of a row of photographs through a long lens, cut to unequal sizes, with frames that nothing joins to
    // the others, each miss by no more than points are placed, and the row was laid flat, its images unbent.
    if (placed.empty() && !(earlier.miss > 0)) {
        debug_message("No pair of images plainly shows a flat original");
        return std::nullopt;
    }
    if (perspectives.empty())
        return std::nullopt;
    // Through a long lens, the perspective of a turn misses a flat original's points by no more than their scatter
    // does, but all of them alike, along the shift.
    if (showTurnedCamera(perspectives)) {
        debug_message("The images show the perspective of a turned camera at %.1f standard errors",
                      pooledTurnPerspective(perspectives).significance());
        return std::nullopt;
    }
    return FlatOriginal{relativeLengths(neighbours), error};
}

} // namespace vlx::VxRegistration

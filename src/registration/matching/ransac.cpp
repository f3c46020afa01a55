#include "registration/matching/ransac.h"

#include "core/math/random.h"
#include "geometry/lens/image_distortion.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace vlx::VxMatching {
namespace {

/// The seed after `draws` calls of rand_r(), which takes three steps of a linear congruential generator per call.
unsigned seedAfter(unsigned seed, unsigned draws)
{
    unsigned factor = 1103515245u;
    unsigned increment = 12345u;
    for (unsigned steps = 3 * draws; steps > 0; steps /= 2) {
        if (steps % 2 == 1)
            seed = seed * factor + increment;
        increment *= factor + 1;
        factor *= factor;
    }
    return seed;
}

/// Wide lenses keep less closely to the nominal shift between grid cells.
double gridToleranceFactor(const MatchingImgPair& pair)
{
    constexpr double filmDiagonal = 43.266615305567875; // mm, of the 36 x 24 format
    constexpr double wideLens = 15;
    constexpr double longLens = 200;
    if (pair.lens1 && isFisheye(pair.lens1->lensType()))
        return pair.lens1->lensType() == tLens::circularFisheye ? 20 : 10;
    const double focalLength = filmDiagonal * pair.focal1 / std::hypot(pair.size1.x, pair.size1.y);
    return 2 * (2 - (std::clamp(focalLength, wideLens, longLens) - wideLens) / (longLens - wideLens));
}

IdealMatch applyDistortion(const _ControlPointPair& point, const MatchingImgPair& pair)
{
    IdealMatch match{{point.x1, point.y1}, {point.x2, point.y2}, angleDelta(point.angle1, point.angle2)};
    if (pair.lens1 && pair.lens2) {
        pair.lens1->applyDistortionAndLensType(match.p1.x, match.p1.y, pair.focal1, pair.size1, /*centred=*/false,
                                               /*lensTypeOnly=*/false);
        pair.lens2->applyDistortionAndLensType(match.p2.x, match.p2.y, pair.focal2, pair.size2, /*centred=*/false,
                                               /*lensTypeOnly=*/false);
    }
    return match;
}

/// The number of draws after which a sample of `sampleSize` inliers has come up at least once, with a probability of
/// 99.99 %, when `inlierShare` of the source are inliers; `most` when that many draws would not do.
int drawsForConfidence(double inlierShare, size_t sampleSize, int most)
{
    constexpr double missedProbability = 1e-4;
    const double allInliers = std::pow(std::clamp(inlierShare, 0.0, 1.0), double(sampleSize));
    if (allInliers >= 1)
        return 1;
    const double draws = std::log(missedProbability) / std::log1p(-allInliers);
    return draws < most ? int(std::ceil(draws)) : most;
}

} // namespace

/// One iteration: a sample, its model and the inliers of that. An object is reused so that nothing is allocated.
class Ransac::Trial {
public:
    Trial(const Ransac& owner, const Pass& pass)
        : owner_(owner), pass_(pass), projective_(pass.type == RansacType::projective),
          shiftOnly_(pass.type == RansacType::horizontal || pass.type == RansacType::vertical),
          // A homography predicts places in image 2, whose pixels may be coarser or finer.
          threshold_(projective_ ? pass.threshold / owner.resolution_ : pass.threshold)
    {
        inliers_.reserve(owner.candidates_.size() + sampleSize());
    }

    size_t sampleSize() const { return projective_ ? 4 : 2; }
    const std::vector<int>& inliers() const { return inliers_; }
    double meanError() const { return errorSum_ / double(inliers_.size()); }

    /// Draws distinct matches, unless the source seems to hold none.
    void randomSelectSubset(std::span<const int> source, unsigned seed)
    {
        const auto draw = [&] { return source[vlx::rand_r(&seed) % source.size()]; };
        inliers_.clear();
        errorSum_ = 0;
        size_t drawsLeft = 10 * sampleSize();
        for (int index = draw(); inliers_.size() < sampleSize(); inliers_.push_back(index))
            for (; drawsLeft > 0 && isInSample(candidate(index)); --drawsLeft)
                index = draw();
    }

    bool instantiateModel()
    {
        if (!(projective_ ? fitHomography() : fitSimilarity()))
            return false;
        return !owner_.restricted_ ||
               std::ranges::all_of(inliers_, [&](int index) { return inlierError(candidate(index)).has_value(); });
    }

    /// Gives up as soon as `needed` inliers are out of reach.
    void collectInliers(size_t needed)
    {
        const size_t count = owner_.candidates_.size();
        for (size_t i = 0; i < count && inliers_.size() + count - i >= needed; ++i) {
            const Candidate& match = owner_.candidates_[i];
            const std::optional<double> error = inlierError(match);
            if (error && !isInSample(match) && (!shiftOnly_ || continuesShift(match))) {
                inliers_.push_back(int(i));
                errorSum_ += *error;
            }
        }
    }

    int overlapCount() const
    {
        std::vector<bool> isInlier(owner_.candidates_.size());
        for (const int index : inliers_)
            isInlier[index] = true;
        const tpoint into = projective_ ? owner_.frame2_ : owner_.frame_;
        const _trectd frame{0, 0, double(into.x), double(into.y)};
        int count = int(inliers_.size());
        for (size_t i = 0; i < isInlier.size(); ++i) {
            const Candidate& match = owner_.candidates_[i];
            const _tpointd from = projective_ ? match.p1 : match.p2;
            count += !isInlier[i] && !isInSample(match) && frame.contains(model_.map(from) * (1 / model_.w(from)));
        }
        return count;
    }

private:
    const Candidate& candidate(int index) const { return owner_.candidates_[index]; }
    double minDimension() const { return std::min(owner_.frame_.x, owner_.frame_.y); }

    bool isInSample(const Candidate& match) const
    {
        for (size_t i = 0; i < std::min(sampleSize(), inliers_.size()); ++i)
            if (candidate(inliers_[i]).identity == match.identity)
                return true;
        return false;
    }

    bool fitHomography()
    {
        std::array<IdealMatch, 4> sample;
        std::ranges::transform(inliers_, sample.begin(), [&](int index) -> IdealMatch { return candidate(index); });
        const std::optional<MotionModel> model = instantiateProjectiveModel(sample, pass_.bound, pass_.angleTolerance);
        model_ = model.value_or(MotionModel());
        return model.has_value();
    }

    bool fitSimilarity()
    {
        const Candidate& a = candidate(inliers_[0]);
        const Candidate& b = candidate(inliers_[1]);
        if (shiftOnly_) {
            if (!moveInParallel(a, b, minDimension()) || std::abs(shift(a) - shift(b)) > 2 * minDimension())
                return false;
            meanShift_ = (shift(a) + shift(b)) / 2;
        }
        model_ = instantiateAffineModel(a, b);
        // A photograph of another size may be a reduced copy, which shows its view at a smaller scale, or a cut-out.
        const auto plausible = [&](double scale) { return scale <= pass_.bound && scale * pass_.bound >= 1; };
        return (plausible(model_.scale) || (!pass_.ownScale && plausible(model_.scale / owner_.resolution_))) &&
               (!shiftOnly_ || keepsToWindow());
    }

    bool keepsToWindow() const
    {
        const _tpointd offset = model_.map({}) - pass_.windowCentre;
        return pass_.windowRadius <= 0 ||
               std::max(std::abs(offset.x), std::abs(offset.y)) <= pass_.windowRadius * minDimension();
    }

    /// The distance of a match from its predicted place, if it agrees with the model. Asked for every candidate of
    /// every sample, so it is kept in the caller, where the answer need not pass through memory.
    [[gnu::always_inline]] std::optional<double> inlierError(const Candidate& match) const
    {
        const double w = projective_ ? model_.w(match.p1) : 1;
        const _tpointd miss = projective_ ? model_.map(match.p1) - match.p2 * w : model_.map(match.p2) - match.p1;
        const double squaredMiss = miss.x * miss.x + miss.y * miss.y; // times w squared, which spares a division
        if (!(squaredMiss < threshold_ * threshold_ * w * w) || !match.fitsGrid)
            return std::nullopt;
        if (w > pass_.bound || w * pass_.bound < 1 ||
            std::abs(angleDelta(match.turn, model_.turn)) >= pass_.angleTolerance)
            return std::nullopt;
        return std::sqrt(squaredMiss) / w;
    }

    double shift(const Candidate& match) const
    {
        return pass_.type == RansacType::horizontal ? match.p1.x - match.p2.x : match.p1.y - match.p2.y;
    }

    /// The match moves like the sample and in parallel with every inlier so far.
    bool continuesShift(const Candidate& match) const
    {
        const double own = pass_.type == RansacType::horizontal ? std::abs(shift(match)) : shift(match);
        return std::abs(own - meanShift_) <= minDimension() && std::ranges::all_of(inliers_, [&](int index) {
                   return moveInParallel(candidate(index), match, minDimension());
               });
    }

    const Ransac& owner_;
    Pass pass_;
    bool projective_;
    bool shiftOnly_;
    double threshold_; ///< pixels of the image that the model maps into
    MotionModel model_;
    double meanShift_ = 0;
    std::vector<int> inliers_; ///< The sample first.
    double errorSum_ = 0;
};

Ransac::Ransac(const MatchingImgPair& pair, const GridRestriction& grid)
    : frame_(pair.size1), frame2_(pair.size2),
      resolution_(std::hypot(pair.size1.x, pair.size1.y) / std::hypot(pair.size2.x, pair.size2.y)),
      restricted_(grid.relation != tGridPair::none)
{
    const double toleranceFactor = gridToleranceFactor(pair);
    std::map<std::array<double, 4>, int> identities;
    for (const _ControlPointPair& point : pair.featurePairs) {
        const IdealMatch match = applyDistortion(point, pair);
        const int identity =
            identities.try_emplace({point.x1, point.y1, point.x2, point.y2}, int(identities.size())).first->second;
        candidates_.push_back(
            {match, identity, checkGridRestriction(match, grid, pair.size1, pair.size2, toleranceFactor)});
    }
}

Ransac::Consensus Ransac::execute(const Pass& pass) const
{
    std::vector<int> all(candidates_.size());
    std::iota(all.begin(), all.end(), 0);
    return execute(pass, all);
}

Ransac::Consensus Ransac::execute(const Pass& pass, std::span<const int> sampleSource) const
{
    if (sampleSource.size() < minInliers)
        return {};

    // Each iteration reads its sample at a random place of one long random sequence.
    Trial trial(*this, pass);
    const auto sourceCount = unsigned(sampleSource.size());
    const unsigned sequenceLength = std::max(13 * unsigned(pass.iterations) * unsigned(trial.sampleSize()), 1u << 20);
    unsigned placeSeed = sourceCount * sourceCount;

    // Once the best consensus is so large that a sample of only its members must have been drawn, a larger one is
    // unlikely to come. Its share is taken of all candidates: a pass that draws from an earlier consensus finds the
    // share there larger, so it stops no sooner than it should.
    int iterations = pass.iterations;
    Consensus best;
    double bestError = 0;
    int iteration = 0;
    for (; iteration < iterations; ++iteration) {
        trial.randomSelectSubset(sampleSource, seedAfter(sourceCount, vlx::rand_r(&placeSeed) % (sequenceLength - 1)));
        if (!trial.instantiateModel())
            continue;
        const size_t needed = std::max(best.inliers.size(), minInliers);
        trial.collectInliers(needed);
        const size_t found = trial.inliers().size();
        if (found >= needed && (found > best.inliers.size() || trial.meanError() < bestError)) {
            best = {trial.inliers(), trial.overlapCount()};
            bestError = trial.meanError();
            if (pass.stopWhenConfident)
                iterations =
                    drawsForConfidence(double(found) / double(candidates_.size()), trial.sampleSize(), pass.iterations);
        }
    }
    best.draws = iteration;
    return best;
}

} // namespace vlx::VxMatching

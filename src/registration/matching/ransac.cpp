#include "registration/matching/ransac.h"

#include "core/math/random.h"
#include "geometry/lens/image_distortion.h"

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

} // namespace

/// One iteration: a sample, its model and the inliers of that. An object is reused so that nothing is allocated.
class Ransac::Trial {
public:
    Trial(const Ransac& owner, const Pass& pass)
        : m_owner(owner), m_pass(pass), m_projective(pass.type == RansacType::projective),
          m_shiftOnly(pass.type == RansacType::horizontal || pass.type == RansacType::vertical)
    {
        m_inliers.reserve(owner.m_candidates.size() + sampleSize());
    }

    size_t sampleSize() const { return m_projective ? 4 : 2; }
    const std::vector<int>& inliers() const { return m_inliers; }
    double meanError() const { return m_errorSum / double(m_inliers.size()); }

    /// Draws distinct matches, unless the source seems to hold none.
    void randomSelectSubset(std::span<const int> source, unsigned seed)
    {
        const auto draw = [&] { return source[vlx::rand_r(&seed) % source.size()]; };
        m_inliers.clear();
        m_errorSum = 0;
        size_t drawsLeft = 10 * sampleSize();
        for (int index = draw(); m_inliers.size() < sampleSize(); m_inliers.push_back(index))
            for (; drawsLeft > 0 && isInSample(candidate(index)); --drawsLeft)
                index = draw();
    }

    bool instantiateModel()
    {
        if (!(m_projective ? fitHomography() : fitSimilarity()))
            return false;
        return !m_owner.m_restricted ||
               std::ranges::all_of(m_inliers, [&](int index) { return inlierError(candidate(index)).has_value(); });
    }

    /// Gives up as soon as `needed` inliers are out of reach.
    void collectInliers(size_t needed)
    {
        const size_t count = m_owner.m_candidates.size();
        for (size_t i = 0; i < count && m_inliers.size() + count - i >= needed; ++i) {
            const Candidate& match = m_owner.m_candidates[i];
            const std::optional<double> error = inlierError(match);
            if (error && !isInSample(match) && (!m_shiftOnly || continuesShift(match))) {
                m_inliers.push_back(int(i));
                m_errorSum += *error;
            }
        }
    }

    int overlapCount() const
    {
        std::vector<bool> isInlier(m_owner.m_candidates.size());
        for (const int index : m_inliers)
            isInlier[index] = true;
        const _trectd frame{0, 0, double(m_owner.m_frame.x), double(m_owner.m_frame.y)};
        int count = int(m_inliers.size());
        for (size_t i = 0; i < isInlier.size(); ++i) {
            const Candidate& match = m_owner.m_candidates[i];
            const _tpointd from = m_projective ? match.p1 : match.p2;
            count += !isInlier[i] && !isInSample(match) && frame.contains(m_model.map(from) * (1 / m_model.w(from)));
        }
        return count;
    }

private:
    const Candidate& candidate(int index) const { return m_owner.m_candidates[index]; }
    double minDimension() const { return std::min(m_owner.m_frame.x, m_owner.m_frame.y); }

    bool isInSample(const Candidate& match) const
    {
        for (size_t i = 0; i < std::min(sampleSize(), m_inliers.size()); ++i)
            if (candidate(m_inliers[i]).identity == match.identity)
                return true;
        return false;
    }

    bool fitHomography()
    {
        std::array<IdealMatch, 4> sample;
        std::ranges::transform(m_inliers, sample.begin(), [&](int index) -> IdealMatch { return candidate(index); });
        const std::optional<MotionModel> model =
            instantiateProjectiveModel(sample, m_pass.bound, m_pass.angleTolerance);
        m_model = model.value_or(MotionModel());
        return model.has_value();
    }

    bool fitSimilarity()
    {
        const Candidate& a = candidate(m_inliers[0]);
        const Candidate& b = candidate(m_inliers[1]);
        if (m_shiftOnly) {
            if (!moveInParallel(a, b, minDimension()) || std::abs(shift(a) - shift(b)) > 2 * minDimension())
                return false;
            m_meanShift = (shift(a) + shift(b)) / 2;
        }
        m_model = instantiateAffineModel(a, b);
        return m_model.scale <= m_pass.bound && m_model.scale * m_pass.bound >= 1;
    }

    /// The distance of a match from its predicted place, if it agrees with the model.
    std::optional<double> inlierError(const Candidate& match) const
    {
        const double w = m_projective ? m_model.w(match.p1) : 1;
        const _tpointd miss = m_projective ? m_model.map(match.p1) - match.p2 * w : m_model.map(match.p2) - match.p1;
        const double squaredMiss = miss.x * miss.x + miss.y * miss.y; // times w squared, which spares a division
        if (!(squaredMiss < m_pass.threshold * m_pass.threshold * w * w) || !match.fitsGrid)
            return std::nullopt;
        if (w > m_pass.bound || w * m_pass.bound < 1 ||
            std::abs(angleDelta(match.turn, m_model.turn)) >= m_pass.angleTolerance)
            return std::nullopt;
        return std::sqrt(squaredMiss) / w;
    }

    double shift(const Candidate& match) const
    {
        return m_pass.type == RansacType::horizontal ? match.p1.x - match.p2.x : match.p1.y - match.p2.y;
    }

    /// The match moves like the sample and in parallel with every inlier so far.
    bool continuesShift(const Candidate& match) const
    {
        const double own = m_pass.type == RansacType::horizontal ? std::abs(shift(match)) : shift(match);
        return std::abs(own - m_meanShift) <= minDimension() && std::ranges::all_of(m_inliers, [&](int index) {
                   return moveInParallel(candidate(index), match, minDimension());
               });
    }

    const Ransac& m_owner;
    Pass m_pass;
    bool m_projective;
    bool m_shiftOnly;
    MotionModel m_model;
    double m_meanShift = 0;
    std::vector<int> m_inliers; ///< The sample first.
    double m_errorSum = 0;
};

Ransac::Ransac(const MatchingImgPair& pair, const GridRestriction& grid)
    : m_frame(pair.size1), m_restricted(grid.relation != tGridPair::none)
{
    const double toleranceFactor = gridToleranceFactor(pair);
    std::map<std::array<double, 4>, int> identities;
    for (const _ControlPointPair& point : pair.featurePairs) {
        const IdealMatch match = applyDistortion(point, pair);
        const int identity =
            identities.try_emplace({point.x1, point.y1, point.x2, point.y2}, int(identities.size())).first->second;
        m_candidates.push_back(
            {match, identity, checkGridRestriction(match, grid, pair.size1, pair.size2, toleranceFactor)});
    }
}

Ransac::Consensus Ransac::execute(const Pass& pass) const
{
    std::vector<int> all(m_candidates.size());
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

    Consensus best;
    double bestError = 0;
    for (int iteration = 0; iteration < pass.iterations; ++iteration) {
        trial.randomSelectSubset(sampleSource, seedAfter(sourceCount, vlx::rand_r(&placeSeed) % (sequenceLength - 1)));
        if (!trial.instantiateModel())
            continue;
        const size_t needed = std::max(best.inliers.size(), minInliers);
        trial.collectInliers(needed);
        const size_t found = trial.inliers().size();
        if (found >= needed && (found > best.inliers.size() || trial.meanError() < bestError)) {
            best = {trial.inliers(), trial.overlapCount()};
            bestError = trial.meanError();
        }
    }
    return best;
}

} // namespace vlx::VxMatching

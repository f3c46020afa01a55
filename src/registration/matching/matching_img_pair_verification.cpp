#include "registration/matching/matching_img_pair.h"

#include "core/math/angle_units.h"
#include "registration/matching/area_filtration.h"
#include "registration/matching/image_match.h"
#include "registration/matching/ransac.h"
#include "registration/matching/sphere_consensus.h"
#include "registration/matching/turn_fit.h"

#include <algorithm>

namespace vlx::VxMatching {
namespace {

Ransac::Pass projectivePass(const _REGISTRATION_CONFIG& config, bool strongDistortion, double diagonal)
{
    if (strongDistortion)
        return {RansacType::projective, config.projectiveIterationsStrong, config.projectiveThresholdStrong * diagonal,
                toRadians(config.projectiveAngleToleranceStrong), config.projectiveWRangeStrong};
    return {RansacType::projective, config.projectiveIterations, config.projectiveThreshold * diagonal,
            toRadians(config.projectiveAngleTolerance), config.projectiveWRange};
}

/// Loose enough to keep a good share of the matches of a homography. It only finds the samples for that, so it may
/// stop as soon as it has found them; but under strong distortion a similarity holds only in parts of the overlap,
/// and further samples find larger parts.
Ransac::Pass coarseSimilarityPass(const _REGISTRATION_CONFIG& config, bool strongDistortion, double diagonal)
{
    // The settings of a common zoom lie more than four times apart, as 24 and 105 mm do: a detail shot at the long
    // end shows its part of a wide view at that scale.
    constexpr double zoomRange = 4.5;

    if (strongDistortion)
        return {RansacType::similarity, config.ransacIterations, 0.02 * diagonal, toRadians(76), /*bound=*/4};
    return {.type = RansacType::similarity,
            .iterations = config.ransacIterations,
            .threshold = 0.015 * diagonal,
            .angleTolerance = toRadians(36),
            .bound = zoomRange,
            .stopWhenConfident = true};
}

Ransac::Consensus findConsensus(const MatchingImgPair& pair, const _REGISTRATION_CONFIG& config,
                                const VerificationOptions& options)
{
    const double diagonal = std::hypot(pair.size1.x, pair.size1.y);
    RansacType type = options.type;
    if (type == RansacType::automatic)
        type = config.ransacProjective ? RansacType::projective : RansacType::similarity;
    if (type != RansacType::projective)
        return Ransac(pair, {}).execute({type, config.ransacIterations, config.ransacThreshold * diagonal,
                                         toRadians(config.ransacAngleTolerance), config.ransacMaxScale});
    if (config.projectiveSinglePass)
        return Ransac(pair, {}).execute(projectivePass(config, options.strongDistortion, diagonal));

    // Two true matches are drawn far more easily than four, so a similarity finds the samples for the homography.
    constexpr double coarseSupportShare = 0.6;
    const Ransac ransac(pair, options.grid);
    const Ransac::Consensus coarse = ransac.execute(coarseSimilarityPass(config, options.strongDistortion, diagonal));
    const double required = coarseSupportShare * MatchingImgPair::requiredInliers(coarse.overlapCount);
    if (options.requireOverlapSupport && double(coarse.inliers.size()) < required)
        return {{}, coarse.overlapCount};
    return ransac.execute(projectivePass(config, options.strongDistortion, diagonal), coarse.inliers);
}

} // namespace

void MatchingImgPair::ransacFiltration(const _REGISTRATION_CONFIG& config, const VerificationOptions& options)
{
    const Ransac::Consensus consensus = findConsensus(*this, config, options);
    inliers.clear();
    for (const int index : consensus.inliers)
        inliers.push_back(featurePairs[index]);
    overlapPairCount = consensus.overlapCount;
}

bool MatchingImgPair::inliersFitOneTurn(const _REGISTRATION_CONFIG& config) const
{
    // Most points of a true overlap fit the turn as closely as they fit the homography, the far scene's and a near
    // object's alike, also across a thin overlap, which tells the homography's perspective loosely; of a homography
    // between like parts of a near object a period apart, few.
    constexpr double mostShare = 0.5;
    return shareFittingOneTurn(inliers, size1, size2, config.projectiveThreshold, mostShare) >= mostShare;
}

bool MatchingImgPair::keepMotionOfOneTurn(const _REGISTRATION_CONFIG& config, const VerificationOptions& options)
{
    if (inliers.empty() || inliersFitOneTurn(config))
        return true;
    // The far scene beside such an object may still agree on the true turn among the candidates left.
    MatchingImgPair rest = *this;
    std::erase_if(rest.featurePairs, [&](const _ControlPointPair& candidate) {
        return std::ranges::find(inliers, candidate) != inliers.end();
    });
    inliers.clear();
    if (double(rest.featurePairs.size()) < requiredInliers(0))
        return false;
    rest.ransacFiltration(config, options);
    if (ImageMatch::sufficientInliers(rest) && rest.inliersFitOneTurn(config)) {
        inliers = std::move(rest.inliers);
        overlapPairCount = rest.overlapPairCount;
        turnRefitted = true;
    }
    return false;
}

void MatchingImgPair::addSecondMotion(const _REGISTRATION_CONFIG& config, const VerificationOptions& options)
{
    // Of the candidates that the second motion puts into the overlap, more than this share agree with it, as with the
    // far scene beside a near object (some 60-90 %). Stray matches, and those that a homography misses where the lens
    // distorts or the scene has depth, leave a second motion that about two in three of them contradict.
    constexpr double clearShare = 0.5;
    MatchingImgPair rest = *this;
    std::erase_if(rest.featurePairs, [&](const _ControlPointPair& candidate) {
        return std::ranges::find(inliers, candidate) != inliers.end();
    });
    if (double(rest.featurePairs.size()) < requiredInliers(0))
        return;
    rest.ransacFiltration(config, options);
    if (!ImageMatch::sufficientInliers(rest) || double(rest.inliers.size()) <= clearShare * rest.overlapPairCount)
        return;
    for (_ControlPointPair& point : rest.inliers)
        point.secondMotion = true;
    inliers.insert(inliers.end(), rest.inliers.begin(), rest.inliers.end());
}

void MatchingImgPair::scanFiltration(const _REGISTRATION_CONFIG& config)
{
    // A page that does not lie quite flat, or a lid that holds it higher, changes the scale by a hundredth or two.
    constexpr double widestScale = 1.03;
    // In pixels. Matched points of scans lie within a pixel of their places; a word matched to the same word a line
    // away misses by the height of a line, some ten pixels or more.
    constexpr double threshold = 3;
    const Ransac::Consensus consensus =
        Ransac(*this, {}).execute({.type = RansacType::similarity,
                                   .iterations = config.ransacIterations,
                                   .threshold = threshold,
                                   .angleTolerance = toRadians(config.ransacAngleTolerance),
                                   .bound = widestScale,
                                   .ownScale = true});
    inliers.clear();
    for (const int index : consensus.inliers)
        inliers.push_back(featurePairs[index]);
    overlapPairCount = consensus.overlapCount;
}

void MatchingImgPair::sphereFiltration(const ImageCircle& circle1, const ImageCircle& circle2)
{
    // Some six pixels of a 190-degree circle 1200 pixels across: loose enough for a lens that is not quite
    // equidistant, and the circle angle is tried in steps that miss the truth by less.
    constexpr double toleranceDegrees = 1;
    const SphereConsensus consensus = findSphereConsensus(featurePairs, circle1, circle2, toleranceDegrees);
    inliers.clear();
    for (const int index : consensus.inliers)
        inliers.push_back(featurePairs[index]);
    overlapPairCount = consensus.overlapCount;
}

void MatchingImgPair::areaFiltration(int maxPoints, const trect* rect1, const trect* rect2)
{
    if (rect1 && rect2)
        AreaFiltration::keepInside(inliers, *rect1, *rect2);
    AreaFiltration::execute(inliers, maxPoints);
}

} // namespace vlx::VxMatching

/*
 * Matches the features of two images whose alignment is already known, by projecting each feature
 * into the other image and comparing descriptors around the place where it lands. The search runs
 * once in each direction through findLinks, which asks findMostSimilarFeature for one target per
 * feature and keeps one source per target. removeBeaten then settles conflicts between the two
 * directions, and the surviving links become control points.
 */
#include "registration/neighbours/feature_match.h"

#include "registration/neighbours/descriptor_distance.h"
#include "render/overlap/image_hits.h"

namespace vlx::VxMatching {

using VxDetection::Feature;

namespace {

// Source and target index the feature lists of the image searched from and the image searched in,
// so they swap images between the forward and the backward list.
struct Link {
    int source;
    int target;
    double distance;
};

/// The guided matches from one image into another, each target with its best source only.
std::vector<Link> findLinks(const InputImage& from, const InputImage& to, const trect* fromArea, const trect* toArea,
                            double radiusFactor, const _REGISTRATION_CONFIG& config)
{
    const tImageDimension& fromSize = from.fullImage->dimension();
    const tImageDimension& toSize = to.fullImage->dimension();
    const VxRenderer::Mapper toWorld(/*inverse=*/false, from.projection.getMapping(fromSize, /*withLens=*/true), {});
    const VxRenderer::Mapper toTarget = directionToImageMapper(to, tInputSize::full);
    const std::vector<Feature>& targets = to.features.features;

    std::vector<Link> links;
    for (int source = 0; source < from.features.size(); ++source) {
        const Feature& query = from.features.features[source];
        if (query.disabled || !liesInArea(query, fromArea))
            continue;
        // The mapping takes pixels relative to the image centre, so half the size comes off first:
        // in an image 4000 pixels wide, x = 1000 becomes -1000.
        const tvec4<double> direction = tImageProjection::imgPixelToWorldVector(toWorld, query.x - fromSize.width / 2.0,
                                                                                query.y - fromSize.height / 2.0);
        _tpointd hit;
        if (!hitsImage(toSize, toTarget, direction, hit.x, hit.y))
            continue;
        const auto match = FeatureMatch::findMostSimilarFeature(query, {int(hit.x), int(hit.y)}, targets,
                                                                radiusFactor * toSize.diagonal(), config);
        // The area is tested only after the search over all targets, so a best match outside it
        // drops the query instead of giving way to the second best inside.
        if (!match || !liesInArea(targets[match->index], toArea))
            continue;

        const Link link{source, match->index, match->distance};
        // If sources 4 and 9 both choose target 7 at distances 0.30 and 0.25, the second link
        // overwrites the first in place and source 4 ends without a link. On equal distances the
        // earlier source stays.
        const auto rival = std::ranges::find(links, link.target, &Link::target);
        if (rival == links.end())
            links.push_back(link);
        else if (link.distance < rival->distance)
            *rival = link;
    }
    return links;
}

/// Removes the links that share a feature with a link of the opposite direction that is at least as close.
void removeBeaten(std::vector<Link>& links, const std::vector<Link>& opposite)
{
    // The opposite links run the other way, so their targets lie in the image of this link's
    // source; hence the crossed comparison.
    std::erase_if(links, [&](const Link& link) {
        return std::ranges::any_of(opposite, [&](const Link& other) {
            return (other.target == link.source || other.source == link.target) && other.distance <= link.distance;
        });
    });
}

} // namespace

std::optional<FeatureMatch::GuidedMatch> FeatureMatch::findMostSimilarFeature(const Feature& query, tpoint predicted,
                                                                              std::span<const Feature> targets,
                                                                              double radius,
                                                                              const _REGISTRATION_CONFIG& config)
{
    constexpr double rivalRadiusFactor = 10;
    constexpr double perfect = 1e-5; // an exact copy next to a rival is a repeating pattern
    const auto squaredOffset = [&](const Feature& target) {
        const tpointf offset{target.x - float(predicted.x), target.y - float(predicted.y)};
        return double(offset.x * offset.x + offset.y * offset.y);
    };
    if (!query.descriptor)
        return std::nullopt;

    std::optional<GuidedMatch> best;
    // Twice the accepted maximum stands for the absence of a rival; a rival at that distance or
    // beyond does not count.
    const double noRival = 2 * config.guidedMaxDistance;
    double rival = noRival;
    for (size_t index = 0; index < targets.size(); ++index) {
        const Feature& target = targets[index];
        if (squaredOffset(target) >= radius * radius || target.disabled || !target.descriptor)
            continue;
        const double distance = euclideanDistance(*query.descriptor, *target.descriptor);
        // The limit is strict: a target at exactly guidedMaxDistance is refused, and of two
        // equally close targets the one with the lower index stays.
        if (distance < (best ? best->distance : config.guidedMaxDistance)) {
            if (best)
                rival = best->distance;
            best = {int(index), distance};
        }
    }
    if (!best)
        return std::nullopt;

    // The ring from the radius out to ten times the radius can spoil a match but not supply one.
    // With a radius of 30 pixels, a target 200 pixels away is compared as a rival and one 300
    // pixels away is not.
    const double rivalRadius = rivalRadiusFactor * radius;
    for (const Feature& target : targets) {
        const double offset = squaredOffset(target);
        if (offset >= radius * radius && offset < rivalRadius * rivalRadius && !target.disabled && target.descriptor)
            rival = std::min(rival, euclideanDistance(*query.descriptor, *target.descriptor));
    }
    // With a guidedRatio of 0.8 and a rival at 0.50, a best distance of 0.45 exceeds 0.40 and is
    // rejected, while 0.35 passes. A distance near zero would pass any such ratio, hence its
    // separate test.
    const bool ambiguous =
        rival < noRival && (best->distance <= perfect || best->distance > config.guidedRatio * rival);
    return ambiguous ? std::nullopt : best;
}

ControlPoints FeatureMatch::findMostSimilarFeatureListProjection(const InputImage& image1, const InputImage& image2,
                                                                 const trect* rect1, const trect* rect2,
                                                                 double radiusFactor,
                                                                 const _REGISTRATION_CONFIG& config)
{
    std::vector<Link> forward = findLinks(image1, image2, rect1, rect2, radiusFactor, config);
    std::vector<Link> backward = findLinks(image2, image1, rect2, rect1, radiusFactor, config);
    // The order decides ties: of two conflicting links at 0.2 the backward one goes and the
    // forward one stays. The second call must see the reduced backward list; with the full one,
    // both links of a tie would vanish.
    removeBeaten(backward, forward);
    removeBeaten(forward, backward);

    const std::vector<Feature>& features1 = image1.features.features;
    const std::vector<Feature>& features2 = image2.features.features;
    ControlPoints points;
    for (const Link& link : forward)
        points.push_back(matchOfFeatures(features1[link.source], features2[link.target]));
    // Backward links start in the second image, so target and source change places to keep the
    // first image's feature in front.
    for (const Link& link : backward)
        points.push_back(matchOfFeatures(features1[link.target], features2[link.source]));
    return points;
}

} // namespace vlx::VxMatching

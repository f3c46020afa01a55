#include "core/interface/debug_message.h"
#include "geometry/lens/image_distortion.h"
#include "photo/input_images.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/bundle/links_round.h"
#include "registration/bundle/minimize_pano_features_task.h"
#include "registration/bundle/turn_perspective.h"
#include "registration/image_angles.h"
#include "registration/placement/metadata_or_grid_align.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace vlx::VxRegistration {

using VxMatching::ImageMatch;
using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

namespace {

/// For each image that the links of `pairs` reach from `first`, which stands at `start`, where it stands when each
/// image reached stands `step(from, to)` on from the one that it was reached from; NaN for the others.
std::vector<double> walkedAlong(int imageCount, const ImagePairsList& pairs, int first, double start, const auto& step)
{
    std::vector<double> along(size_t(imageCount), std::numeric_limits<double>::quiet_NaN());
    along[size_t(first)] = start;
    for (bool grown = true; grown;) {
        grown = false;
        for (const MatchingImgPair* pair : pairs) {
            const bool firstKnown = !std::isnan(along[size_t(pair->image1)]);
            if (firstKnown == !std::isnan(along[size_t(pair->image2)]))
                continue;
            const int from = firstKnown ? pair->image1 : pair->image2;
            const int to = firstKnown ? pair->image2 : pair->image1;
            along[size_t(to)] = along[size_t(from)] + step(from, to);
            grown = true;
        }
    }
    return along;
}

/// Degrees: how far round the row the optical axes of the images of `pairs` reach, turning along its links about the
/// axis that they turn about together, as the present alignment lays them. The row need not lie along the horizon:
/// until it is levelled, it may run across the headings, and their span fell to a fifth of that of its axes.
double turnAlong(const InputImages& images, const ImagePairsList& pairs)
{
    const auto axisOf = [&](int number) { return viewingDirection(images[number]->projection.orientation); };
    tvec3<double> up{0, 0, 0};
    for (const MatchingImgPair* pair : pairs) {
        const tvec3<double> step = cross(axisOf(pair->image1), axisOf(pair->image2));
        up += dot(step, up) < 0 ? -step : step;
    }
    up = up.normalized();
    const std::vector<double> along =
        walkedAlong(images.size(), pairs, pairs.imageIndices().front(), 0, [&](int from, int to) {
            const tvec3<double> step = cross(axisOf(from), axisOf(to));
            return toDegrees(std::atan2(dot(step, up), dot(axisOf(from), axisOf(to))));
        });
    double first = 0, last = 0;
    for (const double angle : along)
        if (!std::isnan(angle)) {
            first = std::min(first, angle);
            last = std::max(last, angle);
        }
    return last - first;
}

/// The turn of the world that moves `view`, a viewing direction, toward or away from the optical axis of the frame
/// turned into the world by `middle`, so that its angle from that axis comes to `share` of what it was. It turns
/// about the axis across both directions, so that a frame keeps its roll about its own view.
tmatrix4x4<double> towardsMiddle(const tmatrix4x4<double>& middle, const tvec3<double>& view, double share)
{
    const tvec4<double> seen = middle.transposed() * tvec4<double>{view.x, view.y, view.z, 0};
    const double off = std::atan2(std::hypot(seen.x, seen.y), seen.z);
    const double round = std::atan2(seen.y, seen.x);
    const tmatrix4x4<double> turn = rotationZ(round) * rotationY(off * (share - 1)) * rotationZ(-round);
    return middle * turn * middle.transposed();
}

} // namespace

bool ImageAdjustment::lengthsUnknown(const std::vector<lensImageGroup>& lenses)
{
    return std::ranges::all_of(
        lenses, [](const lensImageGroup& lens) { return lens.lensType == tLens::regular && lengthUnbound(lens); });
}

bool ImageAdjustment::alongOpenRowOfUnknownLengths(const ImagePairsList& pairs) const
{
    return !(gridAlign && gridAlign->gridEnabled()) && !pairs.empty() && lengthsUnknown(lensGroups) &&
           (VxRegistration::linksCloseNoLoop(pairs) || linksRunAlongOneRow(images, pairs));
}

void ImageAdjustment::alignOpenRowAgain(ImagePairsList& pairs, ImageMatch& match, const BundleOptions& options,
                                        const std::vector<MatchingImgPair>& links)
{
    if (!alongOpenRowOfUnknownLengths(pairs))
        return;
    // A long lens's overlaps show its length by their perspective alone, and only faintly. The images are added
    // without the bend of their lens, which makes the perspective seem another, so the length drifts while they are
    // added, and from there the distortion terms and the centre shift take up what is left of it: a row of 85 mm
    // frames with a bend of two hundredths settled at 195 mm, its points missing by three times what they do at the
    // true length, and the panorama came out less than half as wide as the view. Fitted to the first pair with one
    // plain bend, as a named length is fitted along a row, and held there while the others are added, the length
    // comes out within some hundredths. A lens whose frames need the other terms fits better with them, and where the
    // length did not drift the first alignment fits as well: both keep it.
    //
    // The second alignment also stands where it fits the same points clearly better, those of the links before either
    // alignment dropped, cleaned or outvoted any: each alignment's own error is over the points that it kept, and one
    // whose length ran off had cleaned away many of those that showed it, as a row of 135 mm frames that settled at
    // 917 mm and missed its own points by 1.24 times the second's. Only the points that one of them fits well count
    // (see fitsClearlyBetter()), as those that people, trees and near objects spoil are missed by both. Yet in
    // photographs a fit of the points is no proof of the length, as a hand-held camera turns about no single point:
    // the points of nine frames of a ring cut open were fitted better so, by hundreds of their variances, with
    // lengths 1.5-2 times that of the closed ring, where they told the length two to nine times less closely, and the
    // panoramas came out 20-30 degrees off. A length that runs off runs along the valley where the points no longer
    // tell it, so judged by the same points the second alignment stands only where they tell its length at all and at
    // least as closely.
    const Alignment first = alignmentOf(pairs, match);
    const std::vector<int> placed = pairs.imageIndices();
    const std::vector<double> firstMisses = pointMissesOf(links, placed);
    const RowLengthDoubt firstDoubt = openRowLengthDoubt(pairs);
    for (lensImageGroup& lens : lensGroups)
        lens.oneBend = true;
    restoreLinks(pairs, match, links);
    BundleOptions again = options;
    again.holdLensesAfterFirstPair = true;
    bundleAdjustMain(pairs, match, again);
    for (lensImageGroup& lens : lensGroups)
        lens.oneBend = false;
    constexpr double clearlyBetter = 0.8;
    // An error over fewer pairs proves nothing, but the same points still judge an alignment that dropped a pair, the
    // dropped pair's among them: along a row of a zoom at 24 and 35 mm in turn through a strong barrel, the second
    // alignment dropped one pair of fifteen and missed the rest seven times less; given back for that, the row was
    // left through the lenses that drifted while the images were added and came out as a fisheye's.
    const bool everyPairKept = pairs.size() >= std::ssize(first.links);
    const bool ownPointsBetter = everyPairKept && pairs.rmsError < clearlyBetter * first.error;
    const bool samePointsBetter = !ownPointsBetter && std::ranges::includes(pairs.imageIndices(), placed) &&
                                  fitsClearlyBetter(pointMissesOf(links, placed), firstMisses) &&
                                  openRowLengthDoubt(pairs).toldAsCloselyAs(firstDoubt);
    const bool better = int(pairs.imageIndices().size()) >= first.placed && (ownPointsBetter || samePointsBetter);
    debug_message("Along an open row the points miss by %.3f through the lenses fitted as the images were added and "
                  "by %.3f through a plain bend fitted to the first pair%s: the %s alignment stands",
                  first.error, pairs.rmsError, samePointsBetter ? ", which fits the same points clearly better" : "",
                  better ? "second" : "first");
    if (!better)
        giveBack(first, pairs, match);
}

std::vector<double> ImageAdjustment::pointMissesOf(const std::vector<MatchingImgPair>& links,
                                                   const std::vector<int>& placed) const
{
    std::vector<MatchingImgPair> between;
    for (const MatchingImgPair& link : links)
        if (std::ranges::binary_search(placed, link.image1) && std::ranges::binary_search(placed, link.image2))
            between.push_back(link);
    ImagePairsList list;
    for (MatchingImgPair& link : between)
        list.push_back(&link);
    // Each image is drawn through the bend that the alignment fitted to its lens, which nothing fits here.
    std::vector<lensImageGroup> lenses = lensGroups;
    for (lensImageGroup& lens : lenses)
        lens.bendKept = true;
    return MinimizePanoFeaturesTask(images, list, placed, /*optimiseLens=*/false, /*optimiseViewpoint=*/true, lenses,
                                    gridAlign)
        .pixelErrors();
}

bool ImageAdjustment::fitsClearlyBetter(const std::vector<double>& second, const std::vector<double>& first)
{
    if (second.empty() || second.size() != first.size())
        return false;
    // A point misses across and along its image; where each scatters by s, half the misses are shorter than
    // s * sqrt(2 ln 2), whichever alignment is the right one: the better fit's median leaves out the false points.
    const auto varianceOf = [](std::vector<double> misses) {
        std::ranges::nth_element(misses, misses.begin() + std::ssize(misses) / 2);
        const double median = misses[misses.size() / 2];
        return median * median / (2 * std::numbers::ln2);
    };
    const double variance = std::min(varianceOf(first), varianceOf(second));
    if (!(variance > 0))
        return false;
    // Three standard deviations either way hold all but one in a hundred of the points that an alignment fits. A
    // point that neither alignment fits so well tells nothing of which is right and weighs the same in both.
    constexpr double fitsWell = 9;
    const double bound = fitsWell * variance;
    const auto squares = [&](const std::vector<double>& misses) {
        return std::accumulate(misses.begin(), misses.end(), 0.0,
                               [&](double sum, double miss) { return sum + std::min(miss * miss, bound); });
    };
    // Three standard errors of a length that the points tell, as where they overrule a named one: two fits of one set
    // that differ by noise alone part by about one variance for each value in which they differ.
    constexpr double clearlySaved = 9;
    const double saved = squares(first) - squares(second);
    debug_message("Along an open row the points that either alignment fits well miss the second by %.0f variances "
                  "less than the first",
                  saved / variance);
    return saved >= clearlySaved * variance;
}

RowLengthDoubt ImageAdjustment::openRowLengthDoubt(const ImagePairsList& pairs)
{
    if (!alongOpenRowOfUnknownLengths(pairs))
        return {};
    return lengthDoubtAlongRow(pairs);
}

ImageAdjustment::NamedAlongRow ImageAdjustment::namedAlongOpenRowOfLongLens(const ImagePairsList& pairs) const
{
    if ((gridAlign && gridAlign->gridEnabled()) || pairs.empty())
        return NamedAlongRow::none;
    const std::vector<int> placed = pairs.imageIndices();
    if (!std::ranges::all_of(placed, [&](int number) { return seenThroughALongLens(*images[number]); }))
        return NamedAlongRow::none;
    if (!(VxRegistration::linksCloseNoLoop(pairs) || linksRunAlongOneRow(images, pairs)) || linksGoRound(images, pairs))
        return NamedAlongRow::none;
    // A length that the points overruled is told apart as another one where the files or the user name it.
    constexpr double heldShare = 1e-3;
    const std::vector<double> centre = centreLengths(placed);
    bool overruled = false;
    for (size_t group = 0; group < lensGroups.size(); ++group) {
        const lensImageGroup& lens = lensGroups[group];
        if (!(centre[group] > 0))
            continue;
        if (!(lens.lensType == tLens::regular && lens.detectLens && lens.namedFocalLength > 0))
            return NamedAlongRow::none;
        overruled = overruled || std::abs(centre[group] / lens.namedFocalLength - 1) > heldShare;
    }
    return overruled ? NamedAlongRow::overruled : NamedAlongRow::held;
}

RowLengthDoubt ImageAdjustment::lengthDoubtAlongRow(const ImagePairsList& pairs)
{
    // A length shows in the perspective of a camera turned about its lens, which points one way in every pair.
    // Where it points either way, the images may be scans of a page that bulges or was folded, aligned as
    // photographs for the bow of their points, or photographs whose overlaps near objects before a hand-held camera
    // bow: these came out at more than twice their length, and the two cannot be told apart here, so neither shows
    // the turn. Where the pairs show none, they may be scans of a flat page, or photographs through a lens so long
    // that the perspective drowns in the scatter.
    std::vector<TurnPerspective> perspectives;
    for (const MatchingImgPair* pair : pairs)
        perspectives.push_back(turnPerspective(pair->inliers, pair->size1, pair->size2));
    const bool eitherWay = pointEitherWay(perspectives);
    if (eitherWay)
        debug_message("Along an open row the overlaps bow either way, as no turn of a camera makes them");
    const bool turnSeen = !eitherWay && showTurnedCamera(perspectives);
    // The sums of squares of the points' misses, pair by pair.
    const auto squares = [&](double scale) {
        const std::unique_ptr<MinimizePanoFeaturesTask> fitted = heldAtScaleAlongRow(pairs, scale);
        const std::vector<double> errors = fitted->pixelErrors();
        RowLengthDoubt::Misses misses{{}, errors.size(), fitted->settled};
        auto error = errors.begin();
        for (const MatchingImgPair* pair : pairs) {
            const auto end = error + std::min(std::ssize(pair->inliers), errors.end() - error);
            misses.byPair.push_back(
                std::accumulate(error, end, 0.0, [](double sum, double miss) { return sum + miss * miss; }));
            error = end;
        }
        return misses;
    };
    const std::vector<int> placed = pairs.imageIndices();
    const double span = turnAlong(images, pairs) + images[placed.front()]->projection.orientation.fov;
    // Where the misses rise no faster either way, the points say nothing of the length; where they rise so slowly
    // that its standard error comes to the length itself, a figure for the width would be made up as well: such a
    // length may lie twice as far off, and the row come out a fraction of its width, as alternating lenses of 85 and
    // 135 mm did at twice their lengths.
    RowLengthDoubt doubt = RowLengthDoubt::fromMisses(squares, span);
    if (!doubt.toldAtAll())
        debug_message("Along an open row of %.0f degrees the points do not tell the focal length at all", span);
    else
        debug_message("Along an open row the points tell the focal length to %.2f %%, the width of %.0f degrees to "
                      "%.2f",
                      100 * doubt.spread, span, doubt.degrees);
    if (!turnSeen)
        debug_message("Along an open row the overlaps show no perspective of a turned camera");
    doubt.turnSeen = turnSeen;
    return doubt;
}

std::unique_ptr<MinimizePanoFeaturesTask> ImageAdjustment::heldAtScaleAlongRow(const ImagePairsList& pairs,
                                                                               double scale)
{
    const std::vector<int> placed = pairs.imageIndices();
    const std::vector<double> centre = centreLengths(placed);
    std::vector<tImageProjection> kept(placed.size());
    std::ranges::transform(placed, kept.begin(), [&](int number) { return images[number]->projection; });
    std::vector<lensImageGroup> held = lensGroups;
    for (size_t group = 0; group < held.size(); ++group) {
        held[group].focalHeld = centre[group] > 0;
        held[group].namedFocalLength = centre[group] * scale;
    }
    // A longer lens sees less between two overlaps: the turns along the row shrink as the length grows. The row may
    // run any way round before the horizon is levelled, as down a column where the frames lie on their side: laid
    // again only in yaw, a row running in pitch started each fit a pixel off for every percent of the length, and
    // one such fit ran out of steps with its points 40 pixels astray.
    const tmatrix4x4<double> middle = rotationOf(images[middleOfRow(placed)]->projection.orientation);
    for (const int number : placed) {
        _ImageOrientation& orientation = images[number]->projection.orientation;
        orientation = turned(orientation, towardsMiddle(middle, viewingDirection(orientation), 1 / scale));
    }
    std::unique_ptr<MinimizePanoFeaturesTask> fitted =
        solve(placed, pairs, {.optimiseLens = true, .optimiseViewpoint = true, .final = true}, held, gridAlign);
    for (size_t i = 0; i < placed.size(); ++i)
        images[placed[i]]->projection = kept[i];
    return fitted;
}

int ImageAdjustment::middleOfRow(const std::vector<int>& placed) const
{
    // The image from which the farthest of the others lies least far.
    const auto farthest = [&](int number) {
        const tvec3<double> from = viewingDirection(images[number]->projection.orientation);
        double most = 0;
        for (const int other : placed)
            most = std::max(most, angleBetween(from, viewingDirection(images[other]->projection.orientation)));
        return most;
    };
    return *std::ranges::min_element(placed, {}, farthest);
}

std::vector<double> ImageAdjustment::centreLengths(const std::vector<int>& placed) const
{
    std::vector<double> centre(lensGroups.size(), 0);
    for (const int number : placed) {
        const auto group = size_t(images[number]->stitchParams.alignGroup);
        if (group >= centre.size() || centre[group] > 0)
            continue;
        const tImageProjection& projection = images[number]->projection;
        const tImageDimension& size = images.fullsize(number)->dimension();
        // The polynomial scales a radius by its value at 0, one less the sum of its terms.
        const std::array<double, 4> none{};
        const std::array<double, 4>& terms = projection.lens ? projection.lens->coefficients() : none;
        centre[group] = projection.planeDistance(size) / lensGroups[group].pixelScaleOf(number, size) /
                        (1 - std::accumulate(terms.begin(), terms.end(), 0.0));
    }
    return centre;
}

} // namespace vlx::VxRegistration

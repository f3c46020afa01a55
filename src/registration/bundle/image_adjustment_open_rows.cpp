#include "core/interface/debug_message.h"
#include "geometry/lens/image_distortion.h"
#include "photo/input_images.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/bundle/links_round.h"
#include "registration/bundle/minimize_pano_features_task.h"
#include "registration/bundle/turn_perspective.h"
#include "registration/placement/metadata_or_grid_align.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace vlx::VxRegistration {

using VxMatching::ImageMatch;
using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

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
    constexpr double clearlyBetter = 0.8;
    const Alignment first = alignmentOf(pairs, match);
    for (lensImageGroup& lens : lensGroups)
        lens.oneBend = true;
    restoreLinks(pairs, match, links);
    BundleOptions again = options;
    again.holdLensesAfterFirstPair = true;
    bundleAdjustMain(pairs, match, again);
    for (lensImageGroup& lens : lensGroups)
        lens.oneBend = false;
    const bool better = int(pairs.imageIndices().size()) >= first.placed && pairs.size() >= std::ssize(first.links) &&
                        pairs.rmsError < clearlyBetter * first.error;
    debug_message("Along an open row the points miss by %.3f through the lenses fitted as the images were added and "
                  "by %.3f through a plain bend fitted to the first pair: the %s alignment stands",
                  first.error, pairs.rmsError, better ? "second" : "first");
    if (!better)
        giveBack(first, pairs, match);
}

RowLengthDoubt ImageAdjustment::openRowLengthDoubt(const ImagePairsList& pairs)
{
    if (!alongOpenRowOfUnknownLengths(pairs))
        return {};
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
    const std::vector<int> placed = pairs.imageIndices();
    const std::vector<double> centre = centreLengths(placed);
    const std::vector<double> along = yawsAlong(pairs);
    std::vector<double> yaws(placed.size());
    std::ranges::transform(placed, yaws.begin(), [&](int number) { return along[size_t(number)]; });
    const auto [first, last] = std::ranges::minmax(yaws);
    std::ranges::nth_element(yaws, yaws.begin() + std::ssize(yaws) / 2);
    const double middle = yaws[yaws.size() / 2];
    std::vector<tImageProjection> kept(placed.size());
    std::ranges::transform(placed, kept.begin(), [&](int number) { return images[number]->projection; });
    // The sum of squares of the points' misses and their count.
    const auto squares = [&](double scale) {
        std::vector<lensImageGroup> held = lensGroups;
        for (size_t group = 0; group < held.size(); ++group) {
            held[group].focalHeld = centre[group] > 0;
            held[group].namedFocalLength = centre[group] * scale;
        }
        for (const int number : placed)
            images[number]->projection.orientation.yaw = middle + (along[size_t(number)] - middle) / scale;
        const std::vector<double> errors =
            solve(placed, pairs, {.optimiseLens = true, .optimiseViewpoint = true, .final = true}, held, gridAlign)
                ->pixelErrors();
        return std::pair(std::accumulate(errors.begin(), errors.end(), 0.0,
                                         [](double sum, double miss) { return sum + miss * miss; }),
                         errors.size());
    };
    const double span = last - first + images[placed.front()]->projection.orientation.fov;
    // Where the misses rise no faster either way, the points say nothing of the length; where they rise so slowly
    // that its standard error comes to the length itself, a figure for the width would be made up as well: such a
    // length may lie twice as far off, and the row come out a fraction of its width, as alternating lenses of 85 and
    // 135 mm did at twice their lengths.
    RowLengthDoubt doubt = RowLengthDoubt::fromMisses(squares, span);
    for (size_t i = 0; i < placed.size(); ++i)
        images[placed[i]]->projection = kept[i];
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

std::vector<double> ImageAdjustment::yawsAlong(const ImagePairsList& pairs) const
{
    std::vector<double> along(size_t(images.size()), std::numeric_limits<double>::quiet_NaN());
    const std::vector<int> placed = pairs.imageIndices();
    along[size_t(placed.front())] = images[placed.front()]->projection.orientation.yaw;
    for (bool grown = true; grown;) {
        grown = false;
        for (const MatchingImgPair* pair : pairs) {
            const bool firstKnown = !std::isnan(along[size_t(pair->image1)]);
            if (firstKnown == !std::isnan(along[size_t(pair->image2)]))
                continue;
            const int from = firstKnown ? pair->image1 : pair->image2;
            const int to = firstKnown ? pair->image2 : pair->image1;
            along[size_t(to)] = along[size_t(from)] + std::remainder(images[to]->projection.orientation.yaw -
                                                                         images[from]->projection.orientation.yaw,
                                                                     360.0);
            grown = true;
        }
    }
    return along;
}

} // namespace vlx::VxRegistration

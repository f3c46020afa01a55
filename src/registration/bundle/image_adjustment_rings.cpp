#include "core/interface/debug_message.h"
#include "photo/input_images.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/bundle/links_round.h"
#include "registration/placement/metadata_or_grid_align.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace vlx::VxRegistration {

using VxMatching::ImageMatch;
using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

namespace {

/// The pixels of the group's images per pixel of `number`: the length of its lens in its own pixels, over this, is
/// the group's.
double groupScaleOf(const InputImages& images, const lensImageGroup& lens, int number)
{
    return lens.pixelScaleOf(number, images.fullsize(number)->dimension());
}

/// How far the length that takes a ring round once may lie from the one that the files name, as a share of it, for
/// the ring to be closed so: about what a tag's rounding and a zoom's nominal settings leave open. Along the narrow
/// overlaps of a long lens, the link that closes the ring may be dropped as false also where the files name the
/// right length, as it was for a ring of a 135 mm lens that came out torn by degrees.
constexpr double closingNearNamedLength = 0.03;

/// Whether the fit may take every lens of `lenses` to `scale` times the length that it found: nothing holds any
/// length, none that the files name lies further off it than they may be, and none is bounded short of it.
bool lengthsFree(const std::vector<lensImageGroup>& lenses, const std::vector<double>& found, double scale)
{
    for (size_t group = 0; group < lenses.size(); ++group) {
        const lensImageGroup& lens = lenses[group];
        const double length = found[group] * scale;
        const bool namedElsewhere =
            lens.namedFocalLength > 0 && !(std::abs(length / lens.namedFocalLength - 1) <= closingNearNamedLength);
        if (!lens.detectLens || lens.focalHeld || namedElsewhere || !(found[group] > 0) ||
            (lens.focalMin > 0 && length < lens.focalMin) || (lens.focalMax > 0 && length > lens.focalMax))
            return false;
    }
    return true;
}

/// The error of the control points of `pairs` but those of the pair that misses by most, as ImagePairsList::rmsError
/// counts it; that of all where there is only one pair. Without the outvoted pairs where `withoutOutvoted`.
double errorBesideWorstPair(const ImagePairsList& pairs, bool withoutOutvoted)
{
    if (pairs.empty())
        return 0;
    const auto worst = std::ranges::max_element(pairs, {}, &MatchingImgPair::rmsError);
    double sum = 0;
    size_t count = 0;
    for (const MatchingImgPair* pair : pairs)
        if ((pair != *worst || pairs.size() == 1) &&
            !(withoutOutvoted && pair->standing == VxMatching::LinkStanding::outvoted))
            for (const VxMatching::_ControlPointPair& point : pair->inliers) {
                sum += point.error * point.error;
                ++count;
            }
    return count > 0 ? std::sqrt(sum / double(count)) : 0;
}

} // namespace

std::vector<MatchingImgPair> ImageAdjustment::linksOf(const ImagePairsList& pairs)
{
    std::vector<MatchingImgPair> links;
    links.reserve(size_t(pairs.size()));
    for (const MatchingImgPair* pair : pairs)
        links.push_back(*pair);
    return links;
}

std::vector<tImageProjection> ImageAdjustment::projectionsOf() const
{
    std::vector<tImageProjection> projections;
    projections.reserve(size_t(images.size()));
    for (int number = 0; number < images.size(); ++number)
        projections.push_back(images[number]->projection);
    return projections;
}

std::vector<std::optional<std::array<double, 4>>> ImageAdjustment::centresOf(const ImagePairsList& pairs) const
{
    std::vector<std::optional<std::array<double, 4>>> centres(lensGroups.size());
    for (const int number : pairs.imageIndices()) {
        const auto group = size_t(images[number]->stitchParams.alignGroup);
        if (group >= centres.size() || centres[group])
            continue;
        // An image without a lens model is drawn through a centred lens.
        const ImageDistortion* lens = images[number]->projection.lens.get();
        const _tpointd upright = lens ? lens->shiftPortrait() : _tpointd(),
                       level = lens ? lens->shiftLandscape() : _tpointd();
        centres[group] = std::array{upright.x, upright.y, level.x, level.y};
    }
    return centres;
}

auto ImageAdjustment::alignmentOf(const ImagePairsList& pairs, const ImageMatch& match) const -> Alignment
{
    Alignment alignment{linksOf(pairs), {}, projectionsOf(), pairs.rmsError, int(pairs.imageIndices().size()),
                        lensGroups};
    for (const MatchingImgPair* pair : match.getPairsList())
        alignment.allPairs.emplace_back(pair->image1, pair->image2);
    return alignment;
}

void ImageAdjustment::giveBack(const Alignment& alignment, ImagePairsList& pairs, ImageMatch& match)
{
    lensGroups = alignment.lenses;
    restoreLinks(pairs, match, alignment.links);
    // The order of the pairs decides that of later searches among them.
    match.orderPairsAs(alignment.allPairs);
    pairs.rmsError = alignment.error;
    for (int number = 0; number < images.size(); ++number)
        images[number]->projection = alignment.projections[size_t(number)];
}

bool ImageAdjustment::keepsAllAndFitsBetter(const Alignment& first, const ImagePairsList& pairs) const
{
    const auto outvoted = [](const MatchingImgPair& pair) {
        return pair.standing != VxMatching::LinkStanding::placing;
    };
    return int(pairs.imageIndices().size()) >= first.placed && pairs.size() >= std::ssize(first.links) &&
           std::ranges::count_if(pairs, [&](const MatchingImgPair* pair) { return outvoted(*pair); }) <=
               std::ranges::count_if(first.links, outvoted) &&
           pairs.rmsError < first.error;
}

std::vector<double> ImageAdjustment::fittedLengths(const ImagePairsList& pairs) const
{
    std::vector<double> found(lensGroups.size(), 0);
    for (const int number : pairs.imageIndices()) {
        const auto group = size_t(images[number]->stitchParams.alignGroup);
        const tImageDimension& size = images.fullsize(number)->dimension();
        if (group < found.size() && !(found[group] > 0))
            found[group] =
                images[number]->projection.planeDistance(size) / groupScaleOf(images, lensGroups[group], number);
    }
    return found;
}

void ImageAdjustment::restoreLinks(ImagePairsList& pairs, ImageMatch& match, const std::vector<MatchingImgPair>& links)
{
    // A pair still there takes its copy's contents in place, so that whoever holds it still does. A copy made anew
    // follows the one before it in `links` in the list of all pairs, the first where the set's first pair was: at
    // the end of the list, the set's pairs could come after those of another set with as many, and the job's next
    // step, which finds the largest set again, took that one up, never aligned, in place of this one.
    const std::set<const MatchingImgPair*> own(pairs.begin(), pairs.end());
    const std::vector<MatchingImgPair*>& all = match.getPairsList().pairs;
    const size_t first = size_t(
        std::ranges::find_if(all, [&](const MatchingImgPair* pair) { return own.contains(pair); }) - all.begin());
    std::vector<MatchingImgPair*> restored;
    restored.reserve(links.size());
    for (const MatchingImgPair& link : links) {
        const auto same = std::ranges::find_if(pairs, [&](const MatchingImgPair* pair) {
            return pair->image1 == link.image1 && pair->image2 == link.image2;
        });
        if (same != pairs.end()) {
            **same = link;
            restored.push_back(*same);
            continue;
        }
        const size_t place =
            restored.empty() ? first : size_t(std::ranges::find(all, restored.back()) - all.begin()) + 1;
        restored.push_back(match.insertMatchingImgPair(place, std::make_unique<MatchingImgPair>(link)));
    }
    for (const MatchingImgPair* pair : std::vector(pairs.pairs))
        if (std::ranges::find(restored, pair) == restored.end())
            match.deletePair(pair);
    pairs.pairs = std::move(restored);
}

void ImageAdjustment::closeRingOnce(ImagePairsList& pairs, ImageMatch& match, const BundleOptions& options,
                                    const std::vector<MatchingImgPair>& links,
                                    const std::vector<tImageProjection>& starts)
{
    if (gridAlign && gridAlign->gridEnabled())
        return;
    std::vector<std::pair<int, int>> dropped;
    for (const MatchingImgPair& link : links)
        if (!link.inliers.empty() && std::ranges::none_of(pairs, [&](const MatchingImgPair* pair) {
                return pair->joins(link.image1, link.image2);
            }))
            dropped.emplace_back(link.image1, link.image2);
    const std::optional<double> turn = ringTurn(images, pairs, dropped);
    if (!turn)
        return;
    const std::vector<double> found = fittedLengths(pairs);
    const double scale = *turn / 360;
    if (!lengthsFree(lensGroups, found, scale))
        return;

    // A long lens's overlaps show its length hardly at all, and a slight bend of the lens, which the images are not
    // yet fitted for while they are added, makes them show another: the ring came to two turns, and closed so, each
    // image on top of the one half the ring away, or to a fraction of one, and the link that would have closed it was
    // dropped as false. The images' steps shrink as their lens lengthens, so the length that takes the ring round once
    // is about as many times the one found as the ring turned times a whole turn.
    // The bend fitted at a length that far off is no lens's: held with it while the images were added, rings of a
    // 135 mm lens came out torn where the last images met the first, fitting their points 2-30 times worse than the
    // open chain, though the length started within half a percent. The images start again from their projections as
    // they were before the first alignment, as the lens does from its length.
    const Alignment first = alignmentOf(pairs, match);
    const std::vector<double> firstCentres = centreLengths(pairs.imageIndices());
    for (size_t group = 0; group < lensGroups.size(); ++group)
        lensGroups[group].focalLength = found[group] * scale;
    const std::vector<lensImageGroup> closingLenses = lensGroups;
    // From a length this near, the link that closes the ring comes last and misses by what the length is still off,
    // so that it would be taken for a false one again; it stays, and the ring closes as the lenses are fitted.
    BundleOptions held = options;
    held.holdLensesWhileAdding = true;
    held.checkLinks = false;
    alignAgainFromStarts(pairs, match, held, links, starts);
    // Gone round once, with every image and no pair dropped, and fitting its points at least about as well, the
    // ring stands. Otherwise the first alignment is given back. A link whose points hold some that no turn of its
    // images fits, as one that the first alignment dropped for them, takes the ring's whole misfit where it closes,
    // while the open chain never had to fit it: rings of a 135 mm lens closed at the right length, every other link
    // fitting as well as the chain's, missed by twice to four times as much over all links.
    // The images start again unlevelled, and a ring may close lying on its side, which the horizon then levels: one
    // of a 135 mm lens went round its own axis once with every link, fitting its points better than the open chain,
    // and was given back for not turning about the vertical, to come out as an open strip of 300 degrees.
    // A pair outvoted as on a near object places nothing, and its points miss by what the others leave it: where a
    // near object fills a shot and both its overlaps, both are outvoted, only their points place the shot, and round
    // a closed ring they share the object's extra turn. Counted, they missed by many times the open chain, whose one
    // outvoted pair fitted its shot alone beside a dropped link, and the chain stood, gone round by 365 degrees at a
    // length that had drifted, the ring bent by 1.7 degrees. They are left out where the second alignment leaves out
    // no more pairs than the first did, dropped or outvoted.
    constexpr double worseError = 1.5;
    const auto outvoted = [](const auto& range) {
        return std::ranges::count(range, VxMatching::LinkStanding::outvoted, &MatchingImgPair::standing);
    };
    const std::ptrdiff_t leftOutFirst = outvoted(first.links) + std::ssize(links) - std::ssize(first.links);
    const auto goesRoundOnce = [&] {
        const bool withoutOutvoted = outvoted(pairs) <= leftOutFirst;
        return turnsAboutTheirRow(images, pairs) == 1 && int(pairs.imageIndices().size()) >= first.placed &&
               pairs.size() == std::ssize(links) &&
               errorBesideWorstPair(pairs, withoutOutvoted) <= worseError * first.error;
    };
    bool once = goesRoundOnce();
    // An image added half a frame beside its partner, as each is, may settle turned about its axis where its thin
    // overlaps fit it about as well, and without the check of the links nothing takes it out and adds it again: a
    // ring of a 135 mm lens closed at the right length, all but two images in place, those two turned by ten degrees
    // and their points missing by 15 times those of the open chain. Added with the links checked, the images go where
    // their overlaps put them; a closing link dropped again leaves the first alignment standing, as before.
    const bool checkedAgain = !once && options.checkLinks;
    if (checkedAgain) {
        lensGroups = closingLenses;
        held.checkLinks = true;
        alignAgainFromStarts(pairs, match, held, links, starts);
        once = goesRoundOnce();
    }
    // Held without a bend while they were added, the thin overlaps of a long lens with some barrel put each image a
    // little off beside the last: a ring of 36 frames of a 140 mm lens, its length held within a percent of the true
    // one, came out torn across six frames where the last met the first, missing by 40 times as much as the open
    // chain, and added again with its links checked it dropped the link that closes it, so that the open chain stood
    // at a length 18 % off, torn by 55 degrees. The same frames whose files name their length go round right, fitting
    // the bend as they are added and pulled to that length: the length that takes the ring round once is named so for
    // this alignment only.
    const bool namedAgain = !once;
    if (namedAgain) {
        lensGroups = closingLenses;
        for (size_t group = 0; group < lensGroups.size(); ++group)
            if (firstCentres[group] > 0)
                lensGroups[group].namedFocalLength = firstCentres[group] * scale;
        alignAgainFromStarts(pairs, match, options, links, starts);
        for (size_t group = 0; group < lensGroups.size(); ++group)
            lensGroups[group].namedFocalLength = first.lenses[group].namedFocalLength;
        once = goesRoundOnce();
    }
    debug_message("The links turn the images %.0f degrees round; from %.2f times the focal length found they go "
                  "round %s%s%s: %d times, placing %d images against %d with %d of %d links, missing by %.3f (%.3f "
                  "beside the worst link) against %.3f",
                  *turn, scale, once ? "once" : "otherwise, and the first alignment stands",
                  checkedAgain ? ", added again with their links checked" : "",
                  namedAgain ? ", and again with that length named" : "", turnsAboutTheirRow(images, pairs),
                  int(pairs.imageIndices().size()), first.placed, int(pairs.size()), int(links.size()), pairs.rmsError,
                  errorBesideWorstPair(pairs, outvoted(pairs) <= leftOutFirst), first.error);
    if (!once)
        giveBack(first, pairs, match);
}

bool ImageAdjustment::alongPlainRing(const ImagePairsList& pairs) const
{
    // Only a row that goes round comes out as a cone by the shift; an open row, also one whose frames overlap the
    // next but one, keeps its centre free.
    return !linksCloseNoLoop && !(gridAlign && gridAlign->gridEnabled()) && linksGoRoundTheirRow(images, pairs) &&
           linksLieAlongOneRow(images, pairs) && std::ranges::none_of(pairs, [](const MatchingImgPair* pair) {
               return pair->standing == VxMatching::LinkStanding::outvoted;
           });
}

void ImageAdjustment::alignAgainFromStarts(ImagePairsList& pairs, ImageMatch& match, const BundleOptions& options,
                                           const std::vector<MatchingImgPair>& links,
                                           const std::vector<tImageProjection>& starts)
{
    for (int number = 0; number < images.size(); ++number)
        images[number]->projection = starts[size_t(number)];
    restoreLinks(pairs, match, links);
    bundleAdjustMain(pairs, match, options);
}

void ImageAdjustment::alignPlainRingAgain(ImagePairsList& pairs, ImageMatch& match, const BundleOptions& options,
                                          const std::vector<MatchingImgPair>& links,
                                          const std::vector<tImageProjection>& starts)
{
    if (options.keepCentresAlongOneRow || !alongPlainRing(pairs))
        return;

    // Along one row, a shift of the lens's centre across the row fits the overlaps nearly as well as the true lens
    // once the images are laid as a cone, all turned up or down across the row by the shift, and nothing brings them
    // back once they lie so: plain rings took up such a shift from the noise of their points and came out 3-5 times
    // less accurate than aligned with the centre kept from the start. Beside a near object the pairs at odds were
    // settled with the shift fitted, and the first alignment stands.
    const Alignment first = alignmentOf(pairs, match);
    const int firstTurns = loopTurns(images, pairs);
    BundleOptions kept = options;
    kept.keepCentresAlongOneRow = true;
    alignAgainFromStarts(pairs, match, kept, links, starts);
    constexpr double worseError = 1.5;
    // A pair that the first alignment left to the far scene beside a near object stays so: aligned again with the
    // centre kept, a board 2.5 m away no longer stood out by the length that its overlap calls for, and its pair kept
    // all its points, missing by little more than the others over all links while it turned the far scene of every
    // shot by a sixth of a degree. The pair is still left so where the second alignment names it again or where fewer
    // than half of the points that the first left out are back: a pair that the second left with just the far points
    // it began with, one more than the first kept, was named by nothing, and giving back the first alignment for it
    // laid the ring as a cone.
    const auto sameImages = [](const MatchingImgPair& a, const MatchingImgPair& b) {
        return a.image1 == b.image1 && a.image2 == b.image2;
    };
    const bool keepsFarScenes = std::ranges::all_of(first.links, [&](const MatchingImgPair& link) {
        if (!link.nearObjectLeftOut)
            return true;
        const auto again =
            std::ranges::find_if(pairs, [&](const MatchingImgPair* pair) { return sameImages(*pair, link); });
        if (again == pairs.end())
            return false;
        const auto given =
            std::ranges::find_if(links, [&](const MatchingImgPair& pair) { return sameImages(pair, link); });
        return (*again)->nearObjectLeftOut ||
               (given != links.end() && 2 * (*again)->inliers.size() <= link.inliers.size() + given->inliers.size());
    });
    const bool stands = int(pairs.imageIndices().size()) >= first.placed && pairs.size() >= std::ssize(first.links) &&
                        alongPlainRing(pairs) && loopTurns(images, pairs) == firstTurns &&
                        pairs.rmsError <= worseError * first.error && keepsFarScenes;
    debug_message("Aligned again with the lens's centre kept, the ring misses by %.3f against %.3f%s: %s",
                  pairs.rmsError, first.error, keepsFarScenes ? "" : ", keeping a near object's points",
                  stands ? "the second alignment stands" : "the first alignment stands");
    if (!stands)
        giveBack(first, pairs, match);
}

} // namespace vlx::VxRegistration

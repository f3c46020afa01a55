#include "core/interface/debug_message.h"
#include "photo/input_images.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/placement/metadata_or_grid_align.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vlx::VxRegistration {

using VxMatching::ImageMatch;
using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

namespace {

/// How many times the length that an alignment started from the fit may take a lens that nothing names before the
/// images are aligned once more with the bend kept. Fitted without their bend, the lengths of strongly barrelled
/// 35-45 mm lenses, and of orthographic fisheyes' frames taken for an ordinary lens's, ran off to 3-47 times the
/// 40 mm that the alignment starts from, where their panoramas came out a few degrees high; those of equisolid
/// fisheyes and of barrelled 28-30 mm lenses to 1.6-2.7 times, wrong by tens of degrees or bent. Ordinary lenses of
/// 10-40 mm ended at 0.2-0.9 times it, fisheyes' frames at 0.1-0.9 times. A long lens ends as far out by right, and
/// keeps its first alignment unless the second fits clearly better.
constexpr double ranOffLength = 1.5;
/// How much of the first alignment's error the second must keep to, at most, to stand. Where the length had run off,
/// the second missed by 0.03-0.3 times as much; along a row of a 100 mm lens that neither alignment got right, by 0.56
/// times; aligned so from the start, fisheyes whose length had not run off missed by up to ten times more.
constexpr double clearlyBetterFit = 0.5;

} // namespace

bool ImageAdjustment::lengthUnbound(const lensImageGroup& lens)
{
    return !isFisheye(lens.lensType) && lens.detectLens && !lens.focalHeld && !(lens.namedFocalLength > 0) &&
           !(lens.focalMax > 0);
}

void ImageAdjustment::refitWhereLengthRanOff(ImagePairsList& pairs, ImageMatch& match, const BundleOptions& options,
                                             const std::vector<MatchingImgPair>& links,
                                             const std::vector<tImageProjection>& starts,
                                             const std::vector<double>& firstLengths)
{
    if (options.keepBendWhileAdding || (gridAlign && gridAlign->gridEnabled()) ||
        !std::ranges::all_of(lensGroups, lengthUnbound))
        return;
    // An open row aligned again with one plain bend may come back from a length that ran off and stand for fitting
    // the same points better, yet settle short of the true length where one bend does not describe the barrel: a row
    // of 35 mm frames through a barrel of 0.45 came back to 30 mm, its points missing by 17 times what they miss with
    // the bend kept from the first pair on.
    const std::vector<double> found = fittedLengths(pairs);
    double ranOff = 0;
    for (size_t group = 0; group < lensGroups.size(); ++group)
        if (lensGroups[group].focalLength > 0)
            ranOff = std::max({ranOff, found[group] / lensGroups[group].focalLength,
                               firstLengths.at(group) / lensGroups[group].focalLength});
    if (ranOff < ranOffLength)
        return;

    // While images are added, each fit frees the lengths but not the bends, and the images are drawn as through a
    // lens without any. Where the overlaps bend strongly, a longer lens, whose perspective hardly bends the overlaps,
    // fits them better than the true one, and the length ran off as it went; the bend fitted at the end, from there,
    // could not bring it back.
    const Alignment first = alignmentOf(pairs, match);
    const std::vector<int> placed = pairs.imageIndices();
    const std::vector<double> firstMisses = pointMissesOf(links, placed);
    const RowLengthDoubt firstDoubt = openRowLengthDoubt(pairs);
    BundleOptions kept = options;
    kept.keepBendWhileAdding = true;
    alignAgainFromStarts(pairs, match, kept, links, starts);
    // Along an open row whose points did not tell the length that ran off, as through a long lens with a strong
    // barrel, the second alignment found it within some tenths, told to a hundredth, but missed the points that it
    // kept by 0.5-0.7 times as much; judged as where a row is aligned again with one plain bend, it stands.
    const bool ownPointsBetter = pairs.rmsError <= clearlyBetterFit * first.error;
    const bool samePointsBetter = !ownPointsBetter && std::ranges::includes(pairs.imageIndices(), placed) &&
                                  fitsClearlyBetter(pointMissesOf(links, placed), firstMisses) &&
                                  openRowLengthDoubt(pairs).toldAsCloselyAs(firstDoubt);
    const bool stands = int(pairs.imageIndices().size()) >= first.placed && (ownPointsBetter || samePointsBetter);
    debug_message("The focal length ran off to %.1f times the one the alignment started from; aligned again with the "
                  "bend kept while the images were added, the points miss by %.3f against %.3f%s: %s",
                  ranOff, pairs.rmsError, first.error,
                  samePointsBetter ? ", and the same points clearly less along a row that tells the length" : "",
                  stands ? "the second alignment stands" : "the first alignment stands");
    if (!stands)
        giveBack(first, pairs, match);
    searchOpenRowLength(pairs, match, options, links, starts);
}

void ImageAdjustment::searchOpenRowLength(ImagePairsList& pairs, ImageMatch& match, const BundleOptions& options,
                                          const std::vector<MatchingImgPair>& links,
                                          const std::vector<tImageProjection>& starts)
{
    if (!alongOpenRowOfUnknownLengths(pairs))
        return;
    // Through a strong barrel the overlaps of a long lens bend about as much as a longer lens's perspective would
    // bend them, and once the length has run off that way, the bend fitted from there settles in a long valley of
    // lengths whose points fit about alike: refitted at the true length from that bend, a row of 105 mm frames
    // with a barrel of 0.35 missed by twice as much as at 3.7 times it, and came out a sliver of its view. Aligned
    // with its length held from the start, as where the user gives it, the same row found the bend and the length
    // and fitted the points clearly better. So each lens is held at lengths between the start and the one it ran
    // off to, keeping the ratios that the fit found between the lenses, and the alignment that fits the same points
    // clearly better than the others stands.
    const std::vector<int> placed = pairs.imageIndices();
    const std::vector<double> centre = centreLengths(placed);
    double fromStart = 0;
    for (size_t group = 0; group < lensGroups.size(); ++group)
        if (centre[group] > 0 && lensGroups[group].focalLength > 0)
            fromStart = std::max(fromStart, lensGroups[group].focalLength / centre[group]);
    constexpr double lengthStep = 1.5;
    if (!(fromStart > 0) || fromStart * lengthStep > 1)
        return;
    const std::vector<lensImageGroup> unnamed = lensGroups;
    const auto lengthNow = [&] {
        const std::vector<double> lengths = centreLengths(placed);
        return *std::ranges::max_element(lengths);
    };
    const double ranOffTo = lengthNow();
    Alignment best = alignmentOf(pairs, match);
    std::vector<double> bestMisses = pointMissesOf(links, placed);
    // Each alignment that places every image, by its length as a share of the one that the row ran off to.
    std::vector<std::pair<double, std::vector<double>>> tried{{1, bestMisses}};
    double bestLength = 1;
    for (double scale = fromStart; scale * lengthStep <= 1; scale *= lengthStep) {
        for (size_t group = 0; group < lensGroups.size(); ++group)
            if (centre[group] > 0)
                lensGroups[group].namedFocalLength = lensGroups[group].focalLength = centre[group] * scale;
        alignAgainFromStarts(pairs, match, options, links, starts);
        lensGroups = unnamed;
        // A pair that this alignment dropped is judged by its points all the same.
        if (!std::ranges::includes(pairs.imageIndices(), placed))
            continue;
        std::vector<double> misses = pointMissesOf(links, placed);
        const bool better = fitsClearlyBetter(misses, bestMisses);
        const double length = lengthNow() / ranOffTo;
        debug_message("Along an open row held from %.2f times the length that it ran off to, the points miss by %.3f "
                      "at %.3f times it against %.3f%s",
                      scale, pairs.rmsError, length, best.error, better ? ": clearly better" : "");
        tried.emplace_back(length, misses);
        if (better) {
            best = alignmentOf(pairs, match);
            bestMisses = std::move(misses);
            bestLength = length;
        }
    }
    giveBack(best, pairs, match);
    // Where lengths far apart fit the same points about alike, the row's width may be off by as much as they differ,
    // whatever the points say about the length kept: a row of nine 130 mm frames through a barrel of 0.4 came out
    // 86 degrees wide of 81, where the points about the length kept told its width to 3 degrees, and lengths an
    // eighth apart fitted them alike.
    for (const auto& [length, misses] : tried)
        if (!fitsClearlyBetter(bestMisses, misses))
            lengthsAlike =
                std::max({lengthsAlike, std::abs(length / bestLength - 1), std::abs(bestLength / length - 1)});
    if (lengthsAlike > 0)
        debug_message("Along an open row lengths up to %.2f off the one kept fit the points about alike", lengthsAlike);
}

} // namespace vlx::VxRegistration

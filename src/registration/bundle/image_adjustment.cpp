#include "registration/bundle/image_adjustment.h"

#include "core/interface/debug_message.h"
#include "core/math/angle_units.h"
#include "geometry/solver/trust_region_lm.h"
#include "photo/input_images.h"
#include "registration/bundle/incremental_run.h"
#include "registration/bundle/links_at_odds.h"
#include "registration/bundle/links_round.h"
#include "registration/bundle/minimize_pano_features_task.h"
#include "registration/image_angles.h"
#include "registration/matching/bad_cp_cleaner.h"
#include "registration/placement/metadata_or_grid_align.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <ranges>
#include <utility>

namespace vlx::VxRegistration {

using VxMatching::ImageMatch;
using VxMatching::ImagePairsList;

namespace {

/// The share of the shared bend's mean error below which held lenses keep bends of their own.
constexpr double ownBendGain = 0.8;
/// How many times the mean miss of the points through an ordinary lens must be that through a fisheye before frames
/// that name no lens are taken for a fisheye's. Fitted to the same points, the ordinary lens missed those of ordinary
/// lenses of 14-50 mm, with strong barrel distortion or none, by 0.87-1.01 times as much as the fisheye did, and those
/// of frame-filling fisheyes of 150-220 degrees across the diagonal by 1.7-15 times as much.
constexpr double fisheyeBendGain = 1.5;
/// How many times the mean miss through a fisheye with the lengths that the pictures give may be that through one
/// fisheye for all frames before those lengths are taken for the lens's own. Lengths that a fisheye's frames were given
/// left one fisheye missing by at most 1.02 times as much; a length a hundredth off moves the points at the edge of a
/// frame 1000 pixels wide by some pixels, where they miss by half of one.
constexpr double ownLengthsGain = 1.1;

double sumOfSquares(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0, [](double sum, double x) { return sum + x * x; });
}

constexpr AdjustOptions everything(bool final)
{
    return {.optimiseLens = true, .optimiseViewpoint = true, .final = final};
}

/// Short, strongly distorting lenses can settle on a wrong mix of focal length and distortion.
bool deservesFocalSearch(const lensImageGroup& lens, double rmsError)
{
    constexpr double longestMillimetres = 17;
    constexpr double smallestError = 0.2;
    return lens.lensType == tLens::strongDistortion && lens.focalLength / lens.pixelsPerMm <= longestMillimetres &&
           lens.focalMax > lens.focalMin && rmsError >= smallestError;
}

/// Files the images of a set under the first lens group while it lives, as one lens for all of them, and back under
/// their own groups when it goes.
class FiledUnderOneLens {
public:
    FiledUnderOneLens(InputImages& images, std::vector<int> set) : images(images), set(std::move(set))
    {
        for (const int number : this->set)
            groups.push_back(std::exchange(images[number]->stitchParams.alignGroup, 0));
    }
    ~FiledUnderOneLens()
    {
        for (size_t i = 0; i < set.size(); ++i)
            images[set[i]]->stitchParams.alignGroup = groups[i];
    }
    FiledUnderOneLens(const FiledUnderOneLens&) = delete;
    FiledUnderOneLens& operator=(const FiledUnderOneLens&) = delete;

private:
    InputImages& images;
    std::vector<int> set;
    std::vector<int32_t> groups;
};

/// Whether some link joins images that do not look nearly opposite ways. Fisheyes back to back see their overlap at
/// angles from their axes that add up to half a turn, and any curve of the lens that bends as much the one way past
/// 90 degrees as the other way before it fits that overlap as well as the true one: the links fix the focal length
/// of an even lens, but not its distortion.
bool linksFixDistortion(const InputImages& images, const ImagePairsList& pairs)
{
    constexpr double nearlyOpposite = toRadians(150.0);
    // A circular fisheye looks along the centre of its image circle, which may lie well off the middle of the frame,
    // as on the sensors of a camera that sees all round; the pairs place the frames as if their lenses were centred.
    // Two lenses back to back whose circles lie 120 pixels off in opposite ways across frames of 1400 then looked
    // 134 degrees apart by the middles of their frames, their links were taken to tell the bend, and the bend and
    // length fitted to the ring at their rims ran off: the pair came out torn by 3 to 4 degrees.
    const auto axis = [&](int number) {
        const tImageProjection& projection = images[number]->projection;
        const _CircularCrop& crop = projection.crop;
        if (projection.lensType() == tLens::circularFisheye && crop.isActive() && crop.centreX >= 0 &&
            images[number]->fullImage) {
            const tImageDimension& size = images[number]->fullImage->dimension();
            return projection.seenDirection(size, {crop.centreX * size.width, crop.centreY * size.height}).xyz();
        }
        return (rotationOf(projection.orientation) * tvec4<double>{0, 0, 1, 0}).xyz();
    };
    return std::ranges::any_of(pairs, [&](const VxMatching::MatchingImgPair* pair) {
        return angleBetween(axis(pair->image1), axis(pair->image2)) < nearlyOpposite;
    });
}

/// Of `errors`, one for each control point of `pairs` in their order, those of the pairs that placingLinks() keeps: an
/// outvoted pair misses by its near object's extra turn, which tells nothing of the lens.
std::vector<double> placingErrors(const ImagePairsList& pairs, const std::vector<double>& errors)
{
    const ImagePairsList placing = placingLinks(pairs);
    std::vector<double> kept;
    auto error = errors.begin();
    for (const VxMatching::MatchingImgPair* pair : pairs) {
        const bool places = std::ranges::find(placing, pair) != placing.end();
        for (size_t k = 0; k < pair->inliers.size(); ++k, ++error)
            if (places)
                kept.push_back(*error);
    }
    return kept;
}

/// Of `pairs`, those that join images that an alignment has laid out, none of `unfitted`: an image added to a row
/// starts half a field beside its partner both across and along the row, and a row of 100 mm frames, each a few
/// degrees on from the last, looked so much higher where one was added that it was not taken for a row. The focal
/// length that the user gave was freed, ran to the end of its range and the row came out half a degree off. All of
/// `pairs` where that leaves none.
ImagePairsList laidOut(const ImagePairsList& pairs, std::span<const int> unfitted)
{
    if (unfitted.empty())
        return pairs;
    ImagePairsList placed;
    for (VxMatching::MatchingImgPair* pair : pairs)
        if (std::ranges::none_of(unfitted, [pair](int image) { return pair->involves(image); }))
            placed.push_back(pair);
    return placed.empty() ? pairs : placed;
}

/// Sets a flag for as long as it lives, and back to what it was when it goes.
class FlagSet {
public:
    FlagSet(bool& flag, bool value) : flag(flag), before(std::exchange(flag, value)) {}
    ~FlagSet() { flag = before; }
    FlagSet(const FlagSet&) = delete;
    FlagSet& operator=(const FlagSet&) = delete;

private:
    bool& flag;
    bool before;
};

/// The ordinary lenses among `lenses` whose files name their length and whose length and whole polynomial are fitted
/// freely, where at least two of one body are such.
std::vector<size_t> freeNamedLensesOfOneBody(const std::vector<lensImageGroup>& lenses)
{
    const auto free = [](const lensImageGroup& lens) {
        return lens.lensType == tLens::regular && lens.detectLens && lens.namedFocalLength > 0 && !lens.focalHeld &&
               !lens.bendShared && !lens.bendKept && !lens.oneBend;
    };
    std::vector<size_t> found;
    for (size_t group = 0; group < lenses.size(); ++group)
        if (free(lenses[group]) && std::ranges::count_if(lenses, [&](const lensImageGroup& other) {
                                       return free(other) && other.body == lenses[group].body;
                                   }) > 1)
            found.push_back(group);
    return found;
}

} // namespace

ImagePairsList placingLinks(const ImagePairsList& pairs)
{
    ImagePairsList placing;
    for (VxMatching::MatchingImgPair* pair : pairs)
        if (std::ranges::any_of(pair->inliers, [](const VxMatching::_ControlPointPair& point) {
                return point.weight > outvotedWeight;
            }))
            placing.push_back(pair);
    return placing.empty() ? pairs : placing;
}

double placingError(const ImagePairsList& pairs)
{
    // A pair that alone places its images by a near object's points misses by the object's extra turn, of which its
    // own line tells: two large boards that only their pairs join to the far scene made a ring that came out whole
    // and level warned of as matching poorly, perhaps through a wrong focal length.
    const ImagePairsList placing = placingLinks(pairs);
    ImagePairsList far;
    for (VxMatching::MatchingImgPair* pair : placing)
        if (!pair->nearObjectAlone)
            far.push_back(pair);
    return (far.empty() ? placing : far).pointsError();
}

bool ImageAdjustment::seenThroughALongLens(const InputImage& image)
{
    constexpr double widestLongLens = 30; // degrees
    const tImageDimension& size = image.fullImage->dimension();
    const double along = std::max(size.width, size.height) / double(size.width);
    return image.projection.lensType() == tLens::regular &&
           toDegrees(2 * std::atan(std::tan(toRadians(image.projection.orientation.fov) / 2) * along)) < widestLongLens;
}

ImageAdjustment::ImageAdjustment(InputImages* images, const std::vector<lensImageGroup>* lensGroups,
                                 MetadataOrGridAlign* gridAlign)
    : images(*images), lensGroups(*lensGroups), gridAlign(gridAlign)
{
}

void ImageAdjustment::bundleAdjust(ImagePairsList* pairs, const _tprogress_info* stage,
                                   const ProgressCallback& callback, ImageMatch& match, const BundleOptions& options)
{
    if (!pairs || pairs->empty())
        return;
    progressInfo = stage ? *stage : _tprogress_info{0, 1, 1};
    progress = callback;
    startCentres = centresOf(*pairs);
    linksCloseNoLoop = VxRegistration::viewsCloseNoLoop(*pairs);

    if (options.reAdjustOnly) {
        bundleReAdjust(*pairs, match, options);
        return;
    }
    cutFramesTaken = false;
    rowsTakenAtOneSetting = false;
    // Frames that an alignment before found cut off their middle are aligned so again from scratch: held at the
    // length that the files name, which the cut frames' diagonal belies, a lens whose centre was kept where that
    // alignment found it set a pair of a ring aside as its images were added, and the ring came out torn.
    if (mayLieOffCentre() && startCentres.front() &&
        MinimizePanoFeaturesTask::liesOffCentre(lensGroups.front().lensType, *startCentres.front())) {
        lensGroups.front().freeCutCentre();
        cutFramesTaken = true;
        startCentres.front() =
            MinimizePanoFeaturesTask::offCentreOnly(lensGroups.front().lensType, *startCentres.front());
    }
    // A repeated part of the scene, such as two like facades across a square, matches as strongly as one place seen
    // twice; aligned with those links, a ring folded onto the copy and left half the round out.
    repeatsLeftOut.clear();
    repeatsUntold.clear();
    dropped.clear();
    strongDropped.clear();
    strongDroppedLinks.clear();
    for (VxMatching::MatchingImgPair* repeat : repeatedSceneLinks(*pairs, match)) {
        repeatsLeftOut.emplace_back(repeat->image1, repeat->image2);
        std::erase(pairs->pairs, repeat);
        match.deletePair(repeat);
    }
    // A near object's panel that repeats may be matched as one turn by frames that cannot overlap, which the other
    // pairs, freed of the links to copies, tell.
    for (VxMatching::MatchingImgPair* apart : refitsApart(*pairs, match)) {
        std::erase(pairs->pairs, apart);
        match.deletePair(apart);
    }
    const std::vector<VxMatching::MatchingImgPair> links = linksOf(*pairs);
    const std::vector<tImageProjection> starts =
        std::ranges::all_of(lensGroups, lengthUnbound) ? projectionsOf() : std::vector<tImageProjection>{};
    const std::vector<tImageProjection> unaligned = projectionsOf();
    lengthsAlike = 0;
    bundleAdjustMain(*pairs, match, options);
    closeRingOnce(*pairs, match, options, links, unaligned);
    alignPlainRingAgain(*pairs, match, options, links, unaligned);
    alignSettingsOfRowsAsOneAgain(*pairs, match, options, links, unaligned);
    // Rows shot at two settings of a zoom that nothing told apart miss each other through one length, and a centre
    // freed from the middle of the frames took up part of that miss: a doubled ring was laid further astray as cut.
    // Aligned with a lens for each row, they lie as rows shot at the settings apart.
    rowsAtOneLengthSeen = rowsAtOneLength(*pairs);
    if (rowsAtOneLengthSeen.doubled())
        alignRowsApart(*pairs, match, options, links, unaligned);
    else
        alignOffCentreAgain(*pairs, match, options, links, unaligned);
    // Rows that one tag joins are told apart by a length for each row above; frames apart one by one only after that.
    alignFramesOfTagsApartAgain(*pairs, match, options, links, unaligned);
    // The open row is aligned again from what the first alignment left; a length that ran off from the start it
    // was given, which for a long lens it does by right, then stands only where it fits clearly better than that.
    const std::vector<double> firstLengths = fittedLengths(*pairs);
    alignOpenRowAgain(*pairs, match, options, links);
    if (!starts.empty())
        refitWhereLengthRanOff(*pairs, match, options, links, starts, firstLengths);
    lengthDoubt = openRowLengthDoubt(*pairs).atLeast(lengthsAlike);
    // The overlaps along an open row of a long lens show its length hardly better than a chain of frames does, so
    // that a named length is held there: a row of 300 mm frames whose files said 250 came out 17 % narrow, and
    // nothing said that its width rested on the files alone.
    if (!(lengthDoubt.spread > 0))
        switch (namedAlongOpenRowOfLongLens(*pairs)) {
        case NamedAlongRow::held:
            lengthDoubt = lengthDoubtAlongRow(*pairs);
            lengthDoubt.named = true;
            break;
        case NamedAlongRow::overruled:
            lengthDoubt = overruledAlongRowAgain(*pairs, options.thorough);
            break;
        case NamedAlongRow::none:
            break;
        }
    fisheyeBendSeen = options.tryFisheye && bendsAsAFisheye(*pairs);
    if (options.searchFocalRange && deservesFocalSearch(lensGroups.front(), pairs->rmsError))
        searchFocalRange(*pairs, match, options.thorough);
    noteStrongLinksDropped(*pairs, links);
}

RowLengthDoubt ImageAdjustment::overruledAlongRowAgain(ImagePairsList& pairs, bool thorough)
{
    // Held at a wrong named length while the images were added, the turns between them were laid for it, and once
    // the points overruled it, the length and the turns moved together along a valley whose points fit nearly alike:
    // the fit stopped where its steps no longer paid, short of where the points fit best. A row of 200 mm frames
    // that the files named 170 stopped at 186 mm, its points missing less at every length up to 195, and came out
    // 7.7 % too wide. Laid for the length where they fit best, the row is fitted once more from there. That place is
    // told only as closely as the points know the length, and nearer than a few of their standard errors it moves
    // with their noise: a row of 180 mm frames named 210 had been fitted at 180 and was laid again at 174, 3.2 % off
    // where the points knew the length to 5.3 %. There the row keeps its fit, and its doubt is told as it stands.
    RowLengthDoubt doubt = lengthDoubtAlongRow(pairs);
    if (doubt.least != 1 && !doubt.leastClearlyElsewhere())
        debug_message("Along an open row of a long lens the points fit best at %.3f times the length that they put "
                      "in place of the named one, within %.1f of their standard errors of it: the row stays as it is",
                      doubt.least, std::abs(doubt.least - 1) / doubt.aboutLeast);
    if (doubt.leastClearlyElsewhere()) {
        debug_message("Along an open row of a long lens the points fit best at %.3f times the length that they put "
                      "in place of the named one: the row is laid for that length and fitted again",
                      doubt.least);
        heldAtScaleAlongRow(pairs, doubt.least)->setDetectedParameters();
        adjust(pairs.imageIndices(), pairs, everything(thorough));
        doubt = lengthDoubtAlongRow(pairs);
    }
    doubt.overruled = true;
    return doubt;
}

void ImageAdjustment::noteStrongLinksDropped(const ImagePairsList& pairs,
                                             const std::vector<VxMatching::MatchingImgPair>& links)
{
    // False matches are few against those of a true overlap, and each image's strongest links are kept: a pair
    // matched half as well as most that stand and still dropped contradicts them, as a copy of a part of the scene
    // does the place where it stands. A pair of two shots between which an object moved, as the first and the last of
    // a ring that someone walked round against the turn, misses by the object's motion and is dropped all the same,
    // though most of its points lie on the still scene and fit the alignment: it bears the alignment out.
    const auto matched = [&](const std::pair<int, int>& images) {
        return std::ranges::find_if(links, [&](const VxMatching::MatchingImgPair& candidate) {
            return candidate.joins(images.first, images.second);
        });
    };
    std::vector<int> kept;
    for (const VxMatching::MatchingImgPair* pair : pairs)
        kept.push_back(pair->inlierCount);
    if (kept.empty())
        return;
    std::ranges::nth_element(kept, kept.begin() + std::ssize(kept) / 2);
    const int middle = kept[kept.size() / 2];
    for (const auto& [images, count] : dropped)
        if (2 * count >= middle &&
            std::ranges::none_of(
                pairs,
                [&](const VxMatching::MatchingImgPair* pair) { return pair->joins(images.first, images.second); }) &&
            std::ranges::find(strongDropped, images) == strongDropped.end() &&
            (matched(images) == links.end() || contradicts(*matched(images), pairs))) {
            strongDropped.push_back(images);
            if (const auto link = matched(images); link != links.end())
                strongDroppedLinks.push_back(*link);
        }
}

bool ImageAdjustment::contradicts(const VxMatching::MatchingImgPair& link, const ImagePairsList& pairs) const
{
    VxMatching::MatchingImgPair placed = link;
    const std::vector<double> misses =
        pointMissesOf({placed}, {std::min(link.image1, link.image2), std::max(link.image1, link.image2)});
    if (misses.size() != placed.inliers.size())
        return true;
    for (size_t k = 0; k < misses.size(); ++k)
        placed.inliers[k].error = misses[k] / (placed.size1.x * errorUnit);
    return !mostlyFitsAmongOthers(pairs, placed.inliers);
}

void ImageAdjustment::bundleAdjustMain(ImagePairsList& pairs, ImageMatch& match, const BundleOptions& options)
{
    const FlagSet kept(centresKept, options.keepCentresAlongOneRow);
    if (!IncrementalRun(*this, pairs, match).run(options))
        return;
    pairs.updateRmsErrors();
    settlePairsAtOdds(pairs);
    if (options.cleanControlPoints)
        cleanAndAdjust(pairs, match, /*final=*/true);
}

bool ImageAdjustment::bendsAsAFisheye(const ImagePairsList& pairs) const
{
    // A fisheye's frames filled to the corners show no circle to tell the lens by. Through an ordinary lens, the
    // length and the distortion terms take up part of their curvature, so that the fit's error stays small, but not
    // all of it: the panorama came out torn and doubled at a tenth of a degree or more. Only a fisheye's mapping fits
    // the same points closely.
    // A fisheye stretches an overlap by where it lies in the frame, so the ratios of the points may give a frame a
    // length of its own, as the one looking up, whose overlaps all lie along its edges, got 4.7 % more than the ring's.
    // Such lengths were found for an ordinary lens: both lenses are fitted with them.
    const auto unnamedOrdinary = [](const lensImageGroup& lens) {
        return lens.lensType == tLens::regular && lens.detectLens && !(lens.namedFocalLength > 0);
    };
    if (!std::ranges::all_of(lensGroups, unnamedOrdinary) || !linksFixDistortion(images, pairs))
        return false;
    // Frames whose files name no camera, filed as cut-outs of the larger ones, may be another camera's whole frames,
    // whose centre and bend the larger frames' lens does not have: laid through it, a second body's frames bent the
    // points more than an ordinary lens fits, and a ring of two bodies at 26 mm was aligned as a fisheye's. Where the
    // pairs between frames that no lens holds as cut-outs still fix the bend, those judge it.
    std::vector<int> cutOuts;
    for (const lensImageGroup& lens : lensGroups)
        cutOuts.insert(cutOuts.end(), lens.samePixels.begin(), lens.samePixels.end());
    ImagePairsList amongFrames;
    for (VxMatching::MatchingImgPair* pair : pairs)
        if (std::ranges::find(cutOuts, pair->image1) == cutOuts.end() &&
            std::ranges::find(cutOuts, pair->image2) == cutOuts.end())
            amongFrames.push_back(pair);
    const ImagePairsList& judging =
        !cutOuts.empty() && !amongFrames.empty() && linksFixDistortion(images, amongFrames) ? amongFrames : pairs;
    std::vector<lensImageGroup> fisheye = lensGroups;
    for (lensImageGroup& lens : fisheye) {
        lens.lensType = tLens::fullFrameFisheye;
        lens.focalMin = lens.focalMax = -1;
    }
    const auto missThrough = [&](const std::vector<lensImageGroup>& lenses) {
        return meanMiss(judging.imageIndices(), judging, everything(/*final=*/true), lenses);
    };
    double ordinaryMiss = missThrough(lensGroups);
    double fisheyeMiss = missThrough(fisheye);
    // Where one fisheye fits all frames about as well, it needs none of those lengths, and the ordinary lens is judged
    // at one length too: with a length and a bend of their own, the frames looking up and down over a ring took up
    // part of the fisheye's curvature, so that the ordinary lens missed by 1.4 times what the fisheye did, against 2.3
    // at one length.
    if (lensGroups.size() > 1) {
        const FiledUnderOneLens oneLens(images, judging.imageIndices());
        if (const double oneFisheyeMiss = missThrough({fisheye.front()});
            oneFisheyeMiss <= ownLengthsGain * fisheyeMiss) {
            debug_message("Through a fisheye the points miss by %.3f pixels at %d lengths and by %.3f at one: the "
                          "lenses are judged at one length",
                          fisheyeMiss, int(lensGroups.size()), oneFisheyeMiss);
            ordinaryMiss = missThrough({lensGroups.front()});
            fisheyeMiss = oneFisheyeMiss;
        }
    }
    debug_message("Through an ordinary lens the points miss by %.3f pixels, through a fisheye by %.3f", ordinaryMiss,
                  fisheyeMiss);
    return fisheyeMiss > 0 && ordinaryMiss > fisheyeBendGain * fisheyeMiss;
}

void ImageAdjustment::bundleReAdjust(ImagePairsList& pairs, ImageMatch& match, const BundleOptions& options)
{
    // Freed again, a plain ring's centre takes up a shift from its points as readily as when aligned from scratch.
    const FlagSet kept(centresKept, alongPlainRing(pairs));
    reportShare(0.33);
    adjust(pairs.imageIndices(), pairs, everything(options.thorough));
    if (options.settleNewLinks)
        settlePairsAtOdds(pairs);
    reportShare(0.66);
    if (options.cleanControlPoints)
        cleanAndAdjust(pairs, match, options.thorough);
}

void ImageAdjustment::cleanAndAdjust(ImagePairsList& pairs, ImageMatch& match, bool final)
{
    BadCPCleaner::cleanCPs(&pairs, match, /*hullPass=*/lensGroups.front().lensType == tLens::circularFisheye);
    adjust(pairs.imageIndices(), pairs, everything(final));
}

void ImageAdjustment::searchFocalRange(ImagePairsList& pairs, ImageMatch& match, bool thorough)
{
    constexpr double cuts[] = {0, 0.06, 0.16, 0.32, 0.58, 1};
    lensImageGroup& lens = lensGroups.front();
    const lensImageGroup original = lens;
    lensImageGroup best = original;
    double lowestError = pairs.rmsError;

    for (size_t interval = 0; interval + 1 < std::size(cuts); ++interval) {
        lens.focalMin = std::lerp(original.focalMin, original.focalMax, cuts[interval]);
        lens.focalMax = std::lerp(original.focalMin, original.focalMax, cuts[interval + 1]);
        lens.focalLength = std::midpoint(lens.focalMin, lens.focalMax);
        bundleAdjustMain(pairs, match, {.thorough = thorough});
        if (pairs.rmsError < lowestError) {
            lowestError = pairs.rmsError;
            best = lens;
        }
    }

    lens = best;
    bundleAdjustMain(pairs, match, {.thorough = thorough});
    lens = original;
}

double ImageAdjustment::adjust(const std::vector<int>& imageSet, ImagePairsList& usedPairs,
                               const AdjustOptions& options)
{
    const bool bendTold = linksFixDistortion(images, usedPairs);
    const bool optimiseLens = options.optimiseLens && bendTold;
    const AdjustOptions fitOptions{optimiseLens, options.optimiseViewpoint, options.final};
    std::vector<lensImageGroup> lenses = lensGroups;
    // Where the links tell no bend, as between fisheyes back to back, a circular fisheye's image circle tells its lens.
    if (!bendTold)
        for (lensImageGroup& lens : lenses)
            lens.byImageCircle = lens.lensType == tLens::circularFisheye;
    // A pair outvoted as on a near object holds nothing of the scale: the others alone place its images. Where such
    // pairs close the only loops that would let the focal lengths be fitted freely, as where a near object fills the
    // whole overlap of two shots of a ring, the far scene's links run along an open row, and a length that the files
    // name holds as along one.
    const ImagePairsList placing = placingLinks(usedPairs);
    const bool rowOfAll = linksCloseNoLoop || linksRunAlongOneRow(images, laidOut(usedPairs, options.unfitted));
    const bool heldByAll = filesHoldTheScale(images, usedPairs, lenses);
    const bool openedByOutvoted = !heldByAll && !rowOfAll && placing.size() < usedPairs.size() &&
                                  (filesHoldTheScale(images, placing, lenses) ||
                                   VxRegistration::linksCloseNoLoop(placing) || linksRunAlongOneRow(images, placing));
    const bool held = heldByAll || (openedByOutvoted && filesHoldTheScale(images, placing, lenses));
    if (held) {
        for (lensImageGroup& lens : lenses)
            lens.focalHeld = lens.bendShared = lens.detectLens && lens.namedFocalLength > 0;
    }
    // Where no loop of links holds the images of the set, as along a row whose overlaps are thin, the overlaps of one
    // lens tell its length only by how the view bends across them, and a bend of the lens fits that about as well:
    // fitted freely, the length drifted by a tenth and the row came out degrees too short or too long. So it does
    // along a row of alternating lengths where the wide frames overlap each other: those loops lie within the row.
    // Each lens whose length the files name keeps it at the centre of its frames and fits a bend of its own, unless
    // the points clearly tell another length (see overruledLengths()). So it is while the images of a ring are added,
    // until the link that closes it is used: past half the ring the chain no longer lies along one row, and there the
    // length of a 100 mm lens that the files named right ran 15 % off while the chain grew, so that the ring closed
    // some percent short and tore.
    // So it is, too, where the links of a long lens's images do not go round at all, as over a few rows that end
    // short of a turn: the loops between two rows tell the length only by how far apart the rows bend, and an open
    // strip of two rows of 120 mm frames, one of them ten frames long, freed the named length, which ran to the end of
    // the range searched, and came out degrees off. Only the whole set, fitted with the lens's bend, tells it clearly.
    const bool openOfLongLens =
        std::ranges::all_of(imageSet, [this](int image) { return seenThroughALongLens(*images[image]); }) &&
        !linksGoRound(images, usedPairs);
    const bool openRow =
        !held && (rowOfAll || openedByOutvoted || VxRegistration::linksCloseNoLoop(usedPairs) || openOfLongLens);
    if (openRow) {
        for (lensImageGroup& lens : lenses)
            lens.focalHeld = lens.detectLens && lens.namedFocalLength > 0;
        // Beside a held lens, the length of a lens that nothing names is told by the ratio of their overlaps, and
        // along a row the other terms of the polynomials and the centres change that ratio as well: fitted with
        // them, the long setting of a zoom row whose short one the user gave settled half a percent short, and the
        // row came out three times as far off as with tags. One plain bend for each lens leaves the ratio to the
        // length.
        const auto freeLength = [](const lensImageGroup& lens) { return lens.detectLens && !lens.focalHeld; };
        if (std::ranges::any_of(lenses, &lensImageGroup::focalHeld) && std::ranges::any_of(lenses, freeLength))
            for (lensImageGroup& lens : lenses)
                lens.oneBend = lens.oneBend || lens.detectLens;
    }
    // Opened only once the object's pairs were outvoted, the ring was fitted closed through them while its images were
    // added, and the free length that followed the object's extra turn left its mark in every term of the polynomial:
    // held at the named length with those terms kept, a ring of 28 mm frames came out 0.068 degrees off in the middle,
    // against 0.093 fitted freely and 0.018 through one plain bend. A held length fits that, from none, as along a row
    // that was open from the start.
    if (openedByOutvoted) {
        for (lensImageGroup& lens : lenses)
            lens.oneBend = lens.oneBend || lens.focalHeld;
    }
    // The lens fitted to the first pair alone only starts the other images off.
    if (centresKept && imageSet.size() > 2 && linksLieAlongOneRow(images, usedPairs))
        for (size_t group = 0; group < lenses.size(); ++group)
            lenses[group].keptCentre = startCentres.at(group);
    const auto solved = [&](const std::vector<lensImageGroup>& groups) {
        return solve(imageSet, usedPairs, fitOptions, groups, gridAlign);
    };
    const auto meanError = [](MinimizePanoFeaturesTask& fitted) {
        const std::vector<double> errors = fitted.pixelErrors();
        return std::accumulate(errors.begin(), errors.end(), 0.0) / double(errors.size());
    };
    // Where the links go round, each lens whose length is free fits the whole polynomial and the centre of its own.
    // A zoom turned freely gives nearly every frame a lens of its own, whose overlaps with its two neighbours see its
    // edges only: there a length, a bend and the other terms fit alike, and a ring of 14 such frames had its lenses
    // see their edges up to 0.8 degrees off, with twice the error of the same ring at one length. Such lenses fit
    // one plain bend each, as the zoom's bend changes with its length; the whole polynomial only where it fits the
    // points clearly better. Lengths that only the pictures tell keep the whole polynomial: through plain bends, a
    // ring of such frames, all bent alike, came out a third further off.
    const std::vector<size_t> plain =
        optimiseLens && !held && !openRow ? freeNamedLensesOfOneBody(lenses) : std::vector<size_t>{};
    for (const size_t group : plain)
        lenses[group].oneBend = true;
    std::unique_ptr<MinimizePanoFeaturesTask> fitted = solved(lenses);
    if (fitted->numResiduals == 0) {
        usedPairs.updateRmsErrors();
        return 0;
    }
    if (!plain.empty()) {
        for (const size_t group : plain)
            lenses[group].oneBend = false;
        std::unique_ptr<MinimizePanoFeaturesTask> whole = solved(lenses);
        if (meanError(*whole) < ownBendGain * meanError(*fitted))
            fitted = std::move(whole);
        else
            for (const size_t group : plain)
                lenses[group].oneBend = true;
    }
    // One bend for all held lenses is what thin overlaps at the frames' edges tell best; a bend of each lens's own is
    // kept only where it fits the points clearly better, as where the wide end bends out and the long end in.
    if (held && optimiseLens) {
        for (lensImageGroup& lens : lenses)
            lens.bendShared = false;
        std::unique_ptr<MinimizePanoFeaturesTask> own = solved(lenses);
        if (meanError(*own) < ownBendGain * meanError(*fitted))
            fitted = std::move(own);
        else
            for (lensImageGroup& lens : lenses)
                lens.bendShared = lens.focalHeld;
    }
    // The range searched about a named length stands for how far off the files may be. Where the points put a long
    // lens past its end, it gives way as a held length does: once the links of a strip of three rows of 100 mm frames
    // that the files named 85 closed loops across the strip, the length was fitted freely and stopped at the end of
    // the range, 98 mm, and the panorama refined from there came out a fifth of a percent small, more than twice as
    // far off as with the same length given by -pf, whose range reached past 100 mm.
    if (!held && !openRow && optimiseLens && stoppedAtNamedRange(imageSet, lenses, *fitted)) {
        std::vector<lensImageGroup> holding = lenses;
        for (lensImageGroup& lens : holding)
            lens.focalHeld = lens.detectLens && lens.namedFocalLength > 0;
        if (std::unique_ptr<MinimizePanoFeaturesTask> moved =
                overruledLengths(imageSet, usedPairs, fitOptions, holding, *fitted)) {
            debug_message("The points put a long lens past the range searched about the length named for it");
            fitted = std::move(moved);
        }
    }
    // Held along an open chain, whether of one lens or of alternating ones, a length that the files name gives way
    // where the points clearly tell another.
    if ((held || openRow) && optimiseLens && std::ranges::any_of(lenses, &lensImageGroup::focalHeld))
        if (std::unique_ptr<MinimizePanoFeaturesTask> moved =
                overruledLengths(imageSet, usedPairs, fitOptions, lenses, *fitted))
            fitted = std::move(moved);
    MinimizePanoFeaturesTask& task = *fitted;
    task.setDetectedParameters();
    const std::vector<double> errors = task.pixelErrors();
    auto error = errors.begin();
    for (VxMatching::MatchingImgPair* pair : usedPairs)
        for (VxMatching::_ControlPointPair& point : pair->inliers)
            point.error = *error++ / (pair->size1.x * errorUnit);
    usedPairs.updateRmsErrors();
    return std::accumulate(errors.begin(), errors.end(), 0.0) / double(errors.size());
}

std::unique_ptr<MinimizePanoFeaturesTask> ImageAdjustment::overruledLengths(const std::vector<int>& imageSet,
                                                                            const ImagePairsList& usedPairs,
                                                                            const AdjustOptions& options,
                                                                            std::vector<lensImageGroup> lenses,
                                                                            MinimizePanoFeaturesTask& holding) const
{
    // The pull weighs as one more control point that misses by the points' own spread where the length is
    // `namedLengthSpread` off: the named length's precision, in the units of the points, so that it neither outweighs
    // points that tell the length clearly nor lets one wander that they hardly tell. Held at a wrong length, the
    // points miss by more than their noise, so the pull is weighed again by the spread that they show once it moves.
    // From a length far off, as a 35 mm equivalent of another body, the turns of the images and the bend follow the
    // length slowly along a long row: in the solver's usual number of steps, the length stopped short by some percent.
    constexpr int mostPulledIterations = 300;
    const AdjustOptions pulledOptions{options.optimiseLens, options.optimiseViewpoint, options.final,
                                      mostPulledIterations};
    const auto pulledBy = [&](double squares, size_t count) {
        const double pointSpread = std::sqrt(squares / double(count));
        for (lensImageGroup& lens : lenses)
            if (lens.focalHeld || lens.namedSpread > 0) {
                lens.focalHeld = false;
                lens.namedSpread = namedLengthSpread;
                lens.pullUnit = pointSpread;
                // The range searched about the named length, as a 35 mm equivalent of another body lies outside it,
                // gives way to the pull, which stands for how far off the named length may be.
                lens.focalMin = lens.focalMax = 0;
            }
        return solve(imageSet, usedPairs, pulledOptions, lenses, gridAlign);
    };
    // Weighed by the points that place the images alone. An outvoted pair that closed a ring misses by many pixels
    // where the ring's gap falls on it: counted, it held a length five percent off as firmly as though every point
    // missed by that much, and overruled a right one by what the gap did to its own points.
    const auto squaresOf = [&](MinimizePanoFeaturesTask& fitted) {
        return sumOfSquares(placingErrors(usedPairs, fitted.pixelErrors()));
    };
    const std::vector<double> heldErrors = placingErrors(usedPairs, holding.pixelErrors());
    const double heldSquares = sumOfSquares(heldErrors);
    if (!(heldSquares > 0))
        return nullptr;
    std::unique_ptr<MinimizePanoFeaturesTask> moving = pulledBy(heldSquares, heldErrors.size());
    const double movingSquares = squaresOf(*moving);
    // Each point misses by the length of a miss across and along its image, so the points' variance in one of the two
    // directions, which `namedLengthOverruled` counts in, is half their mean square. Counted in the whole mean square,
    // a length more than one percent off was held along rows of ordinary overlaps.
    const double variance = movingSquares / (2 * double(heldErrors.size()));
    if (!(movingSquares > 0) || heldSquares - movingSquares < namedLengthOverruled * variance)
        return nullptr;
    // Named lengths that all move save the points about a variance for each lens by noise alone, and more where the
    // points scatter as those of photographs do: along a row of a zoom at 35 and 70 mm whose tags were right, the two
    // lengths freed saved 12 variances, one scale for both of them 7, and overruled so, the row came out with a
    // median error of 0.25 degrees, against 0.03 for the same row at one length. Each thing that the points tell
    // against the tags must save as much as one length does alone: first one scale for all of them, as where a
    // sensor size was taken for another's, and then lengths each of their own only where the tags' ratio, too, is
    // clearly not the points'.
    const auto namedLenses =
        std::ranges::count_if(lenses, [](const lensImageGroup& lens) { return lens.namedSpread > 0; });
    if (namedLenses > 1) {
        std::unique_ptr<MinimizePanoFeaturesTask> atTheirRatio =
            heldAtOneScale(imageSet, usedPairs, pulledOptions, lenses, *moving);
        const double ratioSquares = atTheirRatio ? squaresOf(*atTheirRatio) : heldSquares;
        const bool scaleTold = heldSquares - ratioSquares >= namedLengthOverruled * variance;
        const bool ratioTold = ratioSquares - movingSquares >= namedLengthOverruled * variance;
        debug_message("Along an open row, lengths at the ratio that the files name fit the points by %.1f variances "
                      "better than the named lengths, and lengths of their own by %.1f variances better still",
                      (heldSquares - ratioSquares) / variance, (ratioSquares - movingSquares) / variance);
        if (!ratioTold)
            return scaleTold ? std::move(atTheirRatio) : nullptr;
    }
    std::unique_ptr<MinimizePanoFeaturesTask> pulled = pulledBy(movingSquares, heldErrors.size());
    // Where one lens's tag is off, a right one beside it would follow the noise once it may move: a lens keeps its
    // named length where holding it costs the points less than they must save to overrule it. Along a row, the points
    // tell how the lengths compare far better than how long all of them are, so holding any one tag, even a wrong
    // one, may cost them little while the others follow it: each is tried alone, and those that can be held so are
    // held together only where the points accept that too. Where they do not, the tags contradict each other as
    // the points see them, and none of them tells which is off; the lengths keep the pulls of all.
    if (std::ranges::count_if(lenses, [](const lensImageGroup& lens) { return lens.namedSpread > 0; }) > 1) {
        const double pulledSquares = squaresOf(*pulled);
        const auto holdingCostsLittle = [&](MinimizePanoFeaturesTask& fitted) {
            return squaresOf(fitted) - pulledSquares < namedLengthOverruled * variance;
        };
        std::vector<size_t> held;
        std::unique_ptr<MinimizePanoFeaturesTask> holdingOne;
        for (size_t i = 0; i < lenses.size(); ++i) {
            if (!(lenses[i].namedSpread > 0))
                continue;
            lenses[i].focalHeld = true;
            if (std::unique_ptr<MinimizePanoFeaturesTask> holdingThis =
                    solve(imageSet, usedPairs, pulledOptions, lenses, gridAlign);
                holdingCostsLittle(*holdingThis)) {
                held.push_back(i);
                holdingOne = std::move(holdingThis);
            }
            lenses[i].focalHeld = false;
        }
        for (const size_t i : held)
            lenses[i].focalHeld = true;
        if (held.size() == 1) {
            pulled = std::move(holdingOne);
        } else if (!held.empty()) {
            if (std::unique_ptr<MinimizePanoFeaturesTask> holdingAll =
                    solve(imageSet, usedPairs, pulledOptions, lenses, gridAlign);
                holdingCostsLittle(*holdingAll))
                pulled = std::move(holdingAll);
        }
    }
    return pulled;
}

bool ImageAdjustment::stoppedAtNamedRange(const std::vector<int>& imageSet, const std::vector<lensImageGroup>& lenses,
                                          const MinimizePanoFeaturesTask& fitted) const
{
    // The solver holds a bounded length at its bound, and only the bend moves the length at the centre further.
    constexpr double atTheEnd = 1e-3;
    if (!std::ranges::all_of(imageSet, [this](int image) { return seenThroughALongLens(*images[image]); }))
        return false;
    for (size_t group = 0; group < lenses.size(); ++group) {
        const lensImageGroup& lens = lenses[group];
        const double found = fitted.fittedLengthOf(group);
        if (lens.lensType == tLens::regular && lens.detectLens && lens.namedFocalLength > 0 && found > 0 &&
            ((lens.focalMax > 0 && found >= lens.focalMax * (1 - atTheEnd)) ||
             (lens.focalMin > 0 && found <= lens.focalMin * (1 + atTheEnd))))
            return true;
    }
    return false;
}

std::unique_ptr<MinimizePanoFeaturesTask> ImageAdjustment::heldAtOneScale(const std::vector<int>& imageSet,
                                                                          const ImagePairsList& usedPairs,
                                                                          const AdjustOptions& options,
                                                                          std::vector<lensImageGroup> lenses,
                                                                          const MinimizePanoFeaturesTask& pulled) const
{
    // The scale at which the pulled lengths lie together, each lens counting alike.
    double logSum = 0;
    int count = 0;
    for (size_t group = 0; group < lenses.size(); ++group)
        if (const double found = pulled.centreLengthOf(group); lenses[group].namedSpread > 0 && found > 0) {
            logSum += std::log(found / lenses[group].namedFocalLength);
            ++count;
        }
    if (count == 0)
        return nullptr;
    const double scale = std::exp(logSum / count);
    for (lensImageGroup& lens : lenses)
        if (lens.namedSpread > 0) {
            lens.focalHeld = true;
            lens.namedFocalLength *= scale;
        }
    return solve(imageSet, usedPairs, options, lenses, gridAlign);
}

double ImageAdjustment::meanMiss(const std::vector<int>& imageSet, const ImagePairsList& usedPairs,
                                 const AdjustOptions& options, const std::vector<lensImageGroup>& lenses) const
{
    const std::vector<double> errors = solve(imageSet, usedPairs, options, lenses, gridAlign)->pixelErrors();
    return errors.empty() ? 0.0 : std::accumulate(errors.begin(), errors.end(), 0.0) / double(errors.size());
}

std::unique_ptr<MinimizePanoFeaturesTask>
ImageAdjustment::solve(const std::vector<int>& imageSet, const ImagePairsList& usedPairs, const AdjustOptions& options,
                       const std::vector<lensImageGroup>& lenses, const GridAlign* grid) const
{
    const int usualIterations = options.final ? 100 : 50;
    const SolverOptions solverOptions{.maxIterations =
                                          options.mostIterations > 0 ? options.mostIterations : usualIterations,
                                      .useRobustLoss = options.final,
                                      .huberThreshold = 2};
    auto fitted = std::make_unique<MinimizePanoFeaturesTask>(images, usedPairs, imageSet, options.optimiseLens,
                                                             options.optimiseViewpoint, lenses, grid);
    if (fitted->numResiduals == 0)
        return fitted;
    fitted->checkAndResetBoundConstraints();
    solverTerminationType ended = TrustRegionLM::solve(*fitted, solverOptions, nullptr, progress);
    if (fitted->checkAndResetBoundConstraints())
        ended = TrustRegionLM::solve(*fitted, solverOptions, nullptr, progress);
    fitted->settled = ended != termIterationLimit && ended != termInvalidSteps && ended != termEvaluationFailed &&
                      ended != termLinearSolveFailed && ended != termInvalidOptions;
    return fitted;
}

void ImageAdjustment::reportShare(double share) const
{
    if (progressInfo.total > 0)
        reportProgress(progress, std::lerp(progressInfo.current, progressInfo.target, share) / progressInfo.total);
}

} // namespace vlx::VxRegistration

#include "formats/exif/exif_info.h"
#include "photo/input_images.h"
#include "registration/bundle/focal_ratios.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/bundle/links_at_odds.h"
#include "registration/bundle/links_round.h"
#include "registration/bundle/minimize_pano_features_task.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <numeric>
#include <optional>
#include <ranges>

namespace vlx::VxRegistration {

using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

namespace {

/// Where an image lies, kept while a fit of it with one other image moves it, and put back by restore(). A cut-out's
/// place within its frame is held in its lens, which such a fit sets as well.
class PlacementKept {
public:
    PlacementKept(const InputImages& images, int number, const std::vector<lensImageGroup>& lenses)
        : image_(*images[number]), placed_(image_.projection),
          cutOut_(lenses.at(size_t(image_.stitchParams.alignGroup)).isCutOut(number, image_.fullImage->dimension()))
    {
        if (cutOut_ && image_.projection.lens)
            lens_ = *image_.projection.lens;
    }

    void restore() const
    {
        static_cast<ImagePlacement&>(image_.projection) = placed_;
        if (cutOut_)
            image_.projection.lens = lens_ ? std::make_unique<ImageDistortion>(*lens_) : nullptr;
    }

private:
    InputImage& image_;
    ImagePlacement placed_;
    bool cutOut_;
    std::optional<ImageDistortion> lens_;
};

/// The focal length of image `number` in its pixels.
double focalOf(const InputImages& images, int number)
{
    return images[number]->projection.planeDistance(images[number]->fullImage->dimension());
}

/// The positions in `pairs` of those whose images share their lenses, each group in the order of `pairs`. A lens
/// model fits the overlap of a long lens beside a short one otherwise than that of two short ones, so that their
/// pairs call for lengths apart. Where too few pairs share their lenses to make a majority, all are one group.
std::vector<std::vector<size_t>> alikeLenses(const InputImages& images, const std::vector<MatchingImgPair*>& pairs)
{
    constexpr size_t fewestAlike = 5; // as clearlyLongerScales() asks
    std::map<std::pair<int, int>, std::vector<size_t>> byLenses;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const int first = images[pairs[i]->image1]->stitchParams.alignGroup;
        const int second = images[pairs[i]->image2]->stitchParams.alignGroup;
        byLenses[{std::min(first, second), std::max(first, second)}].push_back(i);
    }
    std::vector<std::vector<size_t>> groups;
    for (auto& [lenses, members] : byLenses) {
        if (members.size() < fewestAlike) {
            std::vector<size_t> all(pairs.size());
            std::iota(all.begin(), all.end(), size_t(0));
            return {all};
        }
        groups.push_back(std::move(members));
    }
    return groups;
}

/// For each image that `pairs` names, by its number, the least number among the images of its exposure stack, which
/// the stacked pairs join; its own number where it stands alone.
std::vector<int> exposureStackOf(const ImagePairsList& pairs)
{
    const std::vector<int> images = pairs.imageIndices();
    std::vector<int> stack(images.empty() ? 0 : size_t(images.back()) + 1);
    std::iota(stack.begin(), stack.end(), 0);
    const auto root = [&stack](int image) {
        while (stack[size_t(image)] != image)
            image = stack[size_t(image)] = stack[size_t(stack[size_t(image)])];
        return image;
    };
    for (const MatchingImgPair* pair : pairs)
        if (pair->stacked) {
            const int first = root(pair->image1), second = root(pair->image2);
            stack[size_t(std::max(first, second))] = std::min(first, second);
        }
    for (int& image : stack)
        image = root(image);
    return stack;
}

/// The focal length in millimetres that the file of `image` names, 0 where it names none.
double lengthTheFileNames(const InputImage& image)
{
    double millimetres = 0;
    return image.metadata.exif && image.metadata.exif->getFocalLength(&millimetres) && millimetres > 0 ? millimetres
                                                                                                       : 0;
}

} // namespace

std::vector<MatchingImgPair*> ImageAdjustment::pairsOnNearObjects(const ImagePairsList& pairs,
                                                                  const std::vector<MatchingImgPair*>& atOdds)
{
    // Fewer points than this hardly tell a focal length on their own, beside the two images' turns.
    constexpr size_t fewestPoints = 12;
    // Where the others join a pair's images by a short way, their errors show where its turn is wrong. Round a loop
    // of more links than this, the focal length takes up the error of one link nearly for free, as of a ring whose
    // images overlap only their neighbours. A short way over pairs already at odds with the others shows
    // nothing: where shots overlap their second neighbours, a near object that fills an overlap pulls the few far
    // pairs beside it so far that they, and not its own pair, miss.
    // A way through every image but the pair's two goes round the whole set, as round a ring of five shots, and is no
    // short way however few its links.
    const size_t imageCount = pairs.imageIndices().size();
    const size_t longestShortWay = std::min<size_t>(4, imageCount > 2 ? imageCount - 2 : 0);
    // A fisheye's overlaps lie far from its centre, where its curve rather than its length shapes them.
    if (std::ranges::any_of(lensGroups, [](const lensImageGroup& lens) { return isFisheye(lens.lensType); }))
        return {};

    std::vector<lensImageGroup> lenses = lensGroups;
    for (lensImageGroup& lens : lenses) {
        lens.focalHeld = lens.bendShared = false;
        lens.bendKept = true;
    }
    std::vector<lensImageGroup> heldLenses = lenses;
    for (lensImageGroup& lens : heldLenses)
        lens.focalHeld = true;
    // The squared misses of a pair's own fit and of the one that holds the length, and their means, as the points'
    // noise. A stray match misses both by far, lifting the noise so that nothing would tell: points that miss the
    // pair's own fit by this many times its middle miss count in neither.
    constexpr double strayFactor = 5;
    const auto fitsOf = [](const std::vector<double>& own, const std::vector<double>& holding) {
        std::vector<double> sorted = own;
        const auto middle = sorted.begin() + std::ssize(sorted) / 2;
        std::ranges::nth_element(sorted, middle);
        const double strayBound = sorted.empty() ? 0 : strayFactor * *middle;
        std::pair<OthersFit, OthersFit> fits;
        size_t count = 0;
        for (size_t i = 0; i < own.size() && i < holding.size(); ++i)
            if (own[i] <= strayBound) {
                fits.first.squares += own[i] * own[i];
                fits.second.squares += holding[i] * holding[i];
                ++count;
            }
        if (count > 0) {
            fits.first.noise = fits.first.squares / double(count);
            fits.second.noise = fits.second.squares / double(count);
        }
        return fits;
    };
    // Such a pair is judged against the lengths that all pairs call for: those that no short way joins may be too
    // few to make a majority, as where shots overlap their second neighbours but beside a near object, which hides
    // the far scene there.
    constexpr size_t fewestForMajority = 5; // as clearlyLongerScales() asks
    std::vector<bool> mayBeNear;
    bool againstAll = false;
    // Two frames of one exposure stack look out the same way, or as far apart as a hand shakes: their points fit any
    // length about alike, and their own fits left it at the shortest that the lens allows. Judged to make the
    // majority, the pairs of the stacks of a bracketed row outnumbered the links between its views, and each of
    // those, all that joins its two views, seemed to call for a length clearly longer and was set aside as a near
    // object's: a row on a tripod that wobbled by some hundredths of a degree came out broken or at a third of its
    // focal length.
    const auto tellsALength = [](const MatchingImgPair& pair) {
        return !pair.stacked && pair.inliers.size() >= fewestPoints;
    };
    // A near object shows about as large in both shots of its overlap, and a pair of one lens spreads its points
    // alike in both images by a hundredth or two. A frame shot at a second length but filed under the lens of the
    // others spreads them in the ratio of the lengths, somewhat nearer to 1: both its pairs then call for a length
    // far longer than the ring's, and one of them, outvoted as if on a near object, opened the ring, whose length
    // ran off by a tenth and left a gap of 17 degrees. Such a pair is no near object's; the settings are told apart
    // once the ring is closed. Frames of one size only: a cut-out spreads them by the size of its frame.
    // Such a frame spreads them about so against each of its neighbours. A board a metre away, seen from one shot
    // nearer or more squarely than from the other, spreads them apart in that pair alone: its lengths, found from all
    // pairs, lie a fifth apart there but a few hundredths round the rest of the ring, and that pair is still a near
    // object's. Left out as another setting's, it pulled the ring half a degree. A board that fills a shot spreads them
    // apart against both its neighbours; where the files name one length for the frames, they are of one setting.
    const std::vector<double> spreadLengths = relativeFocalLengths(pairs, images.size());
    std::vector<std::pair<int, double>> kinds;
    std::vector<double> named;
    kinds.reserve(size_t(images.size()));
    named.reserve(size_t(images.size()));
    for (int image = 0; image < images.size(); ++image) {
        kinds.emplace_back(images[image]->stitchParams.alignGroup, images[image]->fullImage->diagonal());
        named.push_back(lengthTheFileNames(*images[image]));
    }
    const auto atOtherSettings = [&](const MatchingImgPair& pair) {
        return spreadsAsOwnSetting(pairs, spreadLengths, kinds, pair.image1, pair.image2, named) ||
               spreadsAsOwnSetting(pairs, spreadLengths, kinds, pair.image2, pair.image1, named);
    };
    // The frames of one exposure stack turn together, so that a way from one stack to another over a second pair
    // between them, beside the pairs within them, checks nothing that the pair does not. Round a bracketed ring every
    // pair between two views had such a way and none was judged, and a board a metre away bent the ring by a third of
    // a degree unseen. Where the stacks close no loop, as along an open row, nothing checks such a pair but the
    // others' lengths, which the links of an open row of single shots are not judged by either.
    const bool stacksLoop = !stacksCloseNoLoop(pairs);
    const std::vector<int> stackOf = exposureStackOf(pairs);
    const auto stacksOf = [&](const MatchingImgPair& pair) {
        const int first = stackOf[size_t(pair.image1)], second = stackOf[size_t(pair.image2)];
        return std::pair(std::min(first, second), std::max(first, second));
    };
    const auto withSameStacks = [&](const MatchingImgPair& pair, std::vector<MatchingImgPair*> without) {
        for (MatchingImgPair* other : pairs)
            if (stacksLoop && !other->stacked && stacksOf(*other) == stacksOf(pair) &&
                !(other->involves(pair.image1) && other->involves(pair.image2)))
                without.push_back(other);
        return without;
    };
    for (const MatchingImgPair* pair : pairs) {
        // Nor does a short way spare a pair that meets one at odds: a near object that fills the overlap of two shots
        // and is seen in a third pulls their images so far that the thin far pair beside it misses instead, and the
        // short way runs over the object's own pairs, which agree with it. A pair at odds itself is settled by its
        // own points.
        const bool meetsOdd = std::ranges::find(atOdds, pair) == atOdds.end() &&
                              std::ranges::any_of(atOdds, [&](const MatchingImgPair* odd) {
                                  return odd->involves(pair->image1) || odd->involves(pair->image2);
                              });
        mayBeNear.push_back(tellsALength(*pair) && !atOtherSettings(*pair) &&
                            (meetsOdd || !joinedWithin(pairs, *pair, longestShortWay, withSameStacks(*pair, atOdds))));
        againstAll =
            againstAll || (mayBeNear.back() && joinedWithin(pairs, *pair, longestShortWay, withSameStacks(*pair, {})));
    }
    const auto mayBeNearCount = size_t(std::ranges::count(mayBeNear, true));
    againstAll = againstAll || (mayBeNearCount > 0 && mayBeNearCount < fewestForMajority);
    // Nor are they where they hold other lenses than one another: the pairs of a frame at a second length beside
    // the others call for lengths apart from theirs, and those few filled up a majority of five for the pairs of the
    // first lens that it was not. Round a ring with one frame 15 % longer, three pairs of the ring's lens and the
    // two of that frame might be near, and the one whose narrow overlap called for a length some percent longer by
    // chance was outvoted: the lengths followed round the ring that it opened, 7 % too long, and left a gap.
    std::map<std::pair<int, int>, size_t> mayBeNearByLenses;
    for (size_t i = 0; i < mayBeNear.size(); ++i)
        if (mayBeNear[i]) {
            const int first = images[pairs.pairs[i]->image1]->stitchParams.alignGroup;
            const int second = images[pairs.pairs[i]->image2]->stitchParams.alignGroup;
            ++mayBeNearByLenses[{std::min(first, second), std::max(first, second)}];
        }
    againstAll = againstAll || std::ranges::any_of(mayBeNearByLenses, [](const auto& lensesAndCount) {
                     return lensesAndCount.second < fewestForMajority;
                 });
    // A pair keeps a few dozen control points, thinned from its matches to cover its overlap. Across a narrow overlap
    // so few tell its perspective, and so the length that it calls for, about as loosely as chance spreads those of
    // the far pairs, and a near object that filled it bent the ring unseen. A pair is judged on all its matches that
    // its own fit to its control points places about as closely as it places them: some ten times as many.
    constexpr double agreeing = 3; // times the middle miss of the control points
    std::deque<MatchingImgPair> measured;
    // A copy of `pair` holding those matches, or its control points where they are fewer; `fitted` is the pair's own
    // fit to its control points. Leaves the images where they are.
    const auto measuredOf = [&](const MatchingImgPair& pair, const std::vector<int>& both,
                                const MinimizePanoFeaturesTask& fitted) {
        MatchingImgPair own = pair, candidates = pair, agreeingMatches = pair;
        candidates.inliers = candidates.featurePairs;
        for (VxMatching::_ControlPointPair& point : candidates.inliers)
            point.weight = 1e-9;
        ImagePairsList two;
        two.push_back(&own);
        two.push_back(&candidates);
        const PlacementKept firstPlaced(images, pair.image1, lenses), secondPlaced(images, pair.image2, lenses);
        fitted.setDetectedParameters();
        const std::vector<double> misses =
            MinimizePanoFeaturesTask(images, two, both, false, false, lenses, nullptr).pixelErrors();
        firstPlaced.restore();
        secondPlaced.restore();
        const size_t count = pair.inliers.size();
        if (count == 0 || misses.size() != count + pair.featurePairs.size())
            return agreeingMatches;
        std::vector<double> ownMisses(misses.begin(), misses.begin() + std::ssize(pair.inliers));
        const auto middle = ownMisses.begin() + std::ssize(ownMisses) / 2;
        std::ranges::nth_element(ownMisses, middle);
        agreeingMatches.inliers.clear();
        for (size_t k = 0; k < pair.featurePairs.size(); ++k)
            if (misses[count + k] <= agreeing * *middle) {
                agreeingMatches.inliers.push_back(pair.featurePairs[k]);
                agreeingMatches.inliers.back().weight = 1;
            }
        if (agreeingMatches.inliers.size() < count)
            agreeingMatches.inliers = pair.inliers;
        return agreeingMatches;
    };
    std::vector<MatchingImgPair*> judged, judgedAll; // the pairs, and the copies holding all their agreeing matches
    std::vector<double> scales;
    // The shares of the lengths of the pair's first and second image that its own fit calls for.
    std::vector<std::pair<double, double>> ownShares;
    // Of each pair judged: how its points fit their own lengths and those of the alignment of all, how many lengths
    // their own fit frees, one for each lens of the pair, and whether it may be on a near object at all rather than
    // judged only to make the majority of lengths.
    std::vector<std::pair<OthersFit, OthersFit>> fits;
    std::vector<int> lengthsFreed;
    std::vector<std::vector<double>> ownErrors; // of the points of pairs of two lenses, by their own fit
    std::vector<bool> judgedMayBeNear;
    size_t index = 0;
    for (MatchingImgPair* pair : pairs) {
        const bool candidate = mayBeNear[index++];
        if (!candidate && !(againstAll && tellsALength(*pair)))
            continue;
        judgedMayBeNear.push_back(candidate);
        const int first = pair->image1, second = pair->image2;
        const PlacementKept firstPlaced(images, first, lenses), secondPlaced(images, second, lenses);
        const double firstFocal = focalOf(images, first), secondFocal = focalOf(images, second);
        const std::vector<int> both{std::min(first, second), std::max(first, second)};
        ImagePairsList thinned;
        thinned.push_back(pair);
        MatchingImgPair& all =
            measured.emplace_back(measuredOf(*pair, both, *solve(both, thinned, {.final = true}, lenses, nullptr)));
        ImagePairsList alone;
        alone.push_back(&all);
        // A held lens keeps the length that its files name. Where they name none, it keeps the one that the alignment
        // of all gave it: held at none, the pair's points missed so far that every pair of a ring seemed to tell a
        // length of its own, and the one whose narrow overlap called for a longer one by chance was outvoted.
        std::vector<lensImageGroup> holding = heldLenses;
        for (const int image : both) {
            lensImageGroup& lens = holding[size_t(images[image]->stitchParams.alignGroup)];
            if (!(lens.namedFocalLength > 0))
                lens.namedFocalLength =
                    focalOf(images, image) / lens.pixelScaleOf(image, images[image]->fullImage->dimension());
        }
        const std::unique_ptr<MinimizePanoFeaturesTask> held = solve(both, alone, {.final = true}, holding, nullptr);
        const std::unique_ptr<MinimizePanoFeaturesTask> fitted = solve(both, alone, {.final = true}, lenses, nullptr);
        fits.push_back(fitsOf(fitted->pixelErrors(), held->pixelErrors()));
        lengthsFreed.push_back(images[first]->stitchParams.alignGroup == images[second]->stitchParams.alignGroup ? 1
                                                                                                                 : 2);
        ownErrors.push_back(lengthsFreed.back() == 2 ? fitted->pixelErrors() : std::vector<double>{});
        fitted->setDetectedParameters();
        judged.push_back(pair);
        judgedAll.push_back(&all);
        ownShares.emplace_back(focalOf(images, first) / firstFocal, focalOf(images, second) / secondFocal);
        scales.push_back(std::sqrt(ownShares.back().first * ownShares.back().second));
        firstPlaced.restore();
        secondPlaced.restore();
    }

    // A thin overlap, or one of noisy points, may call for a length some percent off by chance alone; its points
    // then fit the length of the alignment of all about as well as their own. Round a ring one pair in twenty would
    // seem to tell its length by chance, as the narrow overlaps of a long lens do, and one left out opens the ring.
    // Along an open row nothing else bears such a length out, as the ring's misses do: where it is all that marks
    // a pair as a near object's, it must lie beyond three standard errors of chance, as a length that the points put
    // in place of a named one must. At the 95 % of a ring, one pair in eleven of a 300 mm row whose length was given
    // right called for 1.30 times it by chance, 3.2 standard errors, and the row was said to hold a near object.
    constexpr double ringConfidence = 0.95, openRowConfidence = 0.9973;
    const double confidence = linksCloseNoLoop ? openRowConfidence : ringConfidence;
    const auto candidates = size_t(std::ranges::count(judgedMayBeNear, true));
    std::vector<bool> tellsLength;
    for (size_t i = 0; i < fits.size(); ++i)
        tellsLength.push_back(
            clearlyBetterAmong(fits[i].first, fits[i].second, lengthsFreed[i], candidates, confidence));

    // The length that the alignment of all gives has already followed such a pair round the ring, so that its own
    // points may fit that length about as well as the one that they call for; they then still miss by far more than
    // those of the other pairs do.
    constexpr double missingFactor = 4;
    // A pair on a distant board, whose length has not followed it as far, misses by less, but still clearly more than
    // the pairs do: some two to five times. One that misses by tens of times is torn from the others by more than
    // such a board's extra turn, as round a ring that near boards broke, and its length tells no more than chance.
    // Judged by the lower bars, the torn pairs beside the middle shot of such a ring were both set aside and left a
    // gap.
    constexpr double missingBeside = 1.5, tornFactor = 10;
    const double typicalError = typicalPairError(pairs);
    // Along an open row nothing bends the lengths round a loop, and the pairs beside a near object's call for the
    // lens's own length within some tenths of a percent: two or three of them are majority enough. A board 0.7 m
    // away in a row of four shots called for a length 6 % longer than the other two pairs, which agreed within
    // 0.1 %, and unjudged for want of five pairs, it turned half the row against the other by its extra turn.
    constexpr size_t fewestInOpenRow = 3;
    const size_t fewestJudged = linksCloseNoLoop ? fewestInOpenRow : fewestForMajority;
    const bool shortOpenRow = linksCloseNoLoop && judged.size() < fewestForMajority;
    std::vector<size_t> longer, toldLonger;
    // Pairs of a long lens beside a short one, which only the gain of their own lengths over the middle ones shows
    // to be on a near object.
    std::vector<bool> toldByOwnPoints(judged.size());
    // Of one lens only: beside a long lens, the lens model fits the overlaps of two settings otherwise than those of
    // one, and their pairs miss and call for lengths apart by as much.
    const bool oneLens = std::ranges::all_of(lengthsFreed, [](int freed) { return freed == 1; });
    for (const std::vector<size_t>& alike : alikeLenses(images, judged)) {
        std::vector<double> alikeScales, alikeShares;
        std::vector<bool> byChance, missing;
        for (const size_t i : alike) {
            alikeScales.push_back(scales[i]);
            alikeShares.push_back(overlapShare(*judgedAll[i]));
            // A scale that the pair's own points fit no better than the alignment's length is not one that they
            // call for: the fit of its own wandered off along a length they hardly tell, and counted, such a pair
            // some percent below the middle hid a near object's pair that calls for one clearly longer.
            const bool calledFor = fits[i].first.squares < fits[i].second.squares;
            // Nor does one whose points miss by far: a near object pulls it, as where the object fills the overlap
            // beside it and half of its own, and its mixed points call for a lens clearly shorter. Beside a post 1 m
            // away in a ring of 28 and 45 mm shots, that pair called for 5 % less and hid the post's own pair, which
            // called for 2 % more; the files' lengths held, and the post bent every shot by most of a degree.
            const bool missesByFar = judged[i]->rmsError > missingFactor * typicalError;
            missing.push_back(oneLens && judged[i]->rmsError > missingBeside * typicalError &&
                              judged[i]->rmsError <= tornFactor * typicalError);
            byChance.push_back(calledFor && !missesByFar &&
                               std::ranges::none_of(atOdds, [&](const MatchingImgPair* odd) {
                                   return odd->involves(judged[i]->image1) || odd->involves(judged[i]->image2);
                               }));
        }
        for (const size_t k : clearlyLongerScales(alikeScales, byChance, alikeShares, fewestJudged, missing))
            longer.push_back(alike[k]);
        // Pairs of a long lens beside a short one spread their scales by chance as far as a near object lengthens
        // one; their own points tell which one it is.
        if (std::ranges::all_of(alike, [&](size_t i) { return lengthsFreed[i] == 2; })) {
            // How much better their points fit their own lengths than the alignment's tells nothing more: where the
            // far scene itself stands a few metres away and the lens ahead of the point that it turned about, every
            // pair truly gains a little by lengths of its own, and one whose long lens called for a clearly longer
            // length by chance passed that test at 95 % and opened the ring.
            for (const size_t i : alike)
                toldByOwnPoints[i] = true;
            // Each is judged against the lengths that most of them call for: those of the alignment of all may have
            // followed a near object's pair, so that every pair gains by its own, and the files' may stand some
            // tenths of a percent off in their ratio, which an overlap of two lenses tells closely. So the pairs
            // are held at the middle of the scales and at the middle of the ratios that they call for: at the
            // ratio of the alignment of all, which a near object had bent, every pair of a ring of 24 and 35 mm
            // shots gained ten times what noise gives, and the gain of a post's pair, whose lengths lay 7 % longer,
            // counted for that much less and passed for chance.
            const int firstLens = images[judged[alike.front()]->image1]->stitchParams.alignGroup;
            std::vector<double> middleScales = alikeScales, ratios; // of the share of the first lens to the other's
            for (const size_t i : alike)
                ratios.push_back(images[judged[i]->image1]->stitchParams.alignGroup == firstLens
                                     ? ownShares[i].first / ownShares[i].second
                                     : ownShares[i].second / ownShares[i].first);
            const auto middleOf = [](std::vector<double>& values) {
                const auto middle = values.begin() + std::ssize(values) / 2;
                std::ranges::nth_element(values, middle);
                return *middle;
            };
            const double middleScale = middleOf(middleScales), middleRatio = middleOf(ratios);
            const auto middleShareOf = [&](int lens) {
                return middleScale * std::sqrt(lens == firstLens ? middleRatio : 1 / middleRatio);
            };
            std::vector<double> gains;
            std::vector<bool> alikeMayBeNear;
            for (const size_t i : alike) {
                const int first = judged[i]->image1, second = judged[i]->image2;
                const std::vector<int> both{std::min(first, second), std::max(first, second)};
                std::vector<lensImageGroup> common = heldLenses;
                for (const int image : both) {
                    const int group = images[image]->stitchParams.alignGroup;
                    lensImageGroup& lens = common[size_t(group)];
                    lens.namedFocalLength = middleShareOf(group) * focalOf(images, image) /
                                            lens.pixelScaleOf(image, images[image]->fullImage->dimension());
                }
                ImagePairsList alone;
                alone.push_back(judgedAll[i]);
                const std::unique_ptr<MinimizePanoFeaturesTask> held =
                    solve(both, alone, {.final = true}, common, nullptr);
                const auto [own, atMiddle] = fitsOf(ownErrors[i], held->pixelErrors());
                gains.push_back(chiSquareGain(own, atMiddle));
                alikeMayBeNear.push_back(judgedMayBeNear[i]);
            }
            for (const size_t k : clearlyToldLongerScales(alikeScales, gains, alikeMayBeNear, candidates)) {
                if (std::ranges::find(longer, alike[k]) == longer.end())
                    longer.push_back(alike[k]);
                toldLonger.push_back(alike[k]);
            }
        }
    }
    std::ranges::stable_sort(longer, std::greater(), [&](size_t i) { return scales[i]; });
    // Where the lengths cannot follow such a pair round the ring either, as where the files hold those of a long lens
    // beside a short one, a far pair beside it, sharing one of its images, misses by the object's extra turn in its
    // place, while its own points fit about as well as the others'. The points of a post 1 m away that filled the
    // overlap of a 28 mm and a 45 mm shot gained no more by lengths of their own than those of ordinary pairs did by
    // chance, and taken for the far scene, the post turned every shot of the ring by a quarter of a degree.
    const auto missedBeside = [&](size_t i) {
        return std::ranges::any_of(std::views::iota(size_t(0), judged.size()), [&](size_t j) {
            return j != i && std::ranges::find(longer, j) == longer.end() &&
                   judged[j]->rmsError > missingFactor * typicalError &&
                   (judged[j]->involves(judged[i]->image1) || judged[j]->involves(judged[i]->image2));
        });
    };
    std::vector<MatchingImgPair*> near;
    for (const size_t i : longer)
        if (judgedMayBeNear[i] &&
            (shortOpenRow || (tellsLength[i] && !toldByOwnPoints[i]) ||
             judged[i]->rmsError > missingFactor * typicalError ||
             std::ranges::find(toldLonger, i) != toldLonger.end() || (toldByOwnPoints[i] && missedBeside(i))))
            near.push_back(judged[i]);
    // A board that fills a shot is seen in both its overlaps, and round a ring the length of the alignment of all has
    // followed both its pairs, so that their points fit it about as well as their own and each misses the others by
    // only two to four times what the pairs do. Both call for a clearly longer length and miss, which chance hardly
    // does twice beside one shot: a board 2 m away filling a shot of 18 at 50 mm, never found so, bent the ring by a
    // fifth of a degree. Of one lens only, as the missing pairs are judged, and round a ring.
    const auto missesBeside = [&](size_t i) {
        return oneLens && judged[i]->rmsError > missingBeside * typicalError &&
               judged[i]->rmsError <= tornFactor * typicalError;
    };
    if (!linksCloseNoLoop) {
        std::vector<MatchingImgPair*> besideOneShot;
        for (const size_t i : longer)
            if (judgedMayBeNear[i] && missesBeside(i) && std::ranges::find(near, judged[i]) == near.end() &&
                std::ranges::any_of(longer, [&](size_t j) {
                    return j != i && judgedMayBeNear[j] && missesBeside(j) &&
                           (judged[j]->involves(judged[i]->image1) || judged[j]->involves(judged[i]->image2));
                }))
                besideOneShot.push_back(judged[i]);
        near.insert(near.end(), besideOneShot.begin(), besideOneShot.end());
    }
    // A long, low object, as the side of a car, runs along several overlaps in a row, each holding it below the far
    // scene. The length of the alignment of all follows the most of them, so that their points fit it about as well
    // as their own and tell nothing; only the pair that sees the object most squarely stood out. Outvoted whole, it
    // opened the ring there, and the pairs beside it kept the object's points with the far scene's: a car 1.5 m away
    // in four shots of a ring at 50 mm bent it by most of a degree. A pair that calls for a clearly longer length,
    // misses by more than the pairs do, and shares an image with a pair on a near object sees that object too, and
    // is judged with it, so that each keeps the far scene beside the object. Round a ring only: along an open row a
    // pair on a near object is only told.
    // Not where its points, in the image that it shares with that pair, lie within the overlap of a pair there that
    // fits the others: it sees the far scene that that pair sees, and misses by chance. Round a ring of 15 at 28 mm
    // with a car 2.5 m away across five shots, the thin overlap of the car's last shot with the second beyond it lay
    // where that shot and the next one see the far scene; it called for a longer length and missed a little, as thin
    // overlaps do by chance, and taken with the car's pairs, it doubled the error that the car alone left.
    const auto seesTheFarScene = [&](const MatchingImgPair& pair, int image) {
        return std::ranges::any_of(pairs, [&](const MatchingImgPair* other) {
            return other != &pair && other->rmsError <= missingBeside * typicalError &&
                   std::ranges::find(near, other) == near.end() && liesAmong(pair, *other, image);
        });
    };
    const auto seesTheObjectOf = [&](const MatchingImgPair& pair, const MatchingImgPair& object) {
        return std::ranges::any_of(std::array{pair.image1, pair.image2},
                                   [&](int image) { return object.involves(image) && !seesTheFarScene(pair, image); });
    };
    for (bool grown = !linksCloseNoLoop; grown;) {
        grown = false;
        for (const size_t i : longer)
            if (judgedMayBeNear[i] && std::ranges::find(near, judged[i]) == near.end() &&
                judged[i]->rmsError > missingBeside * typicalError &&
                std::ranges::any_of(
                    near, [&](const MatchingImgPair* other) { return seesTheObjectOf(*judged[i], *other); })) {
                near.push_back(judged[i]);
                grown = true;
            }
    }
    // Across an overlap so thin that its own points tell no length, a near object's pair shows only by the far pairs,
    // which call for a shorter length than the one that followed it round the ring. Of one lens only: beside a long
    // lens, chance spreads the scales as far.
    std::vector<double> errors(judged.size());
    std::ranges::transform(judged, errors.begin(), &MatchingImgPair::rmsError);
    if (const std::optional<size_t> bending = pairBendingTheLength(scales, errors, typicalError);
        bending && judgedMayBeNear[*bending] &&
        std::ranges::all_of(lengthsFreed, [](int freed) { return freed == 1; }) &&
        std::ranges::find(near, judged[*bending]) == near.end())
        near.push_back(judged[*bending]);
    return near;
}

VxMatching::ControlPoints ImageAdjustment::farBesideNearObject(const MatchingImgPair& pair, double typicalPixels,
                                                               bool placedByObject) const
{
    // The fewest points that fix the turn between two images.
    constexpr size_t fewestPoints = 4;
    // A match of the far scene misses where the object's points alone put the images by at least this many times
    // their own middle miss there, and where the others put them by no more than this many times the object's
    // points do: the open ring drifts at its gap, but not as far as a stray match lands. It lies nearer where the
    // others put the images than where the object's points do, as it turns them as the far scene does: a match on
    // the object's edge or its depth, which its one turn fits a few pixels off, misses where the others put them by
    // the object's whole extra turn, and kept as the far scene it bent the ring by that turn.
    constexpr double offTheObject = 4;
    constexpr double offTheObjectOfDepth = 2; // of an object of some depth, see below
    constexpr double nearTheOthers = 1.5;
    // The points of one turn of the two images miss it by no more than this many times their middle, nor their middle
    // by more than this many times that of the pairs.
    constexpr double agreeing = 3;
    constexpr double asClose = 4;
    if (pair.inliers.empty() || pair.featurePairs.size() < fewestPoints)
        return {};
    const std::vector<int> both{std::min(pair.image1, pair.image2), std::max(pair.image1, pair.image2)};
    // The lengths of the alignment: the object's own points call for a longer one.
    std::vector<lensImageGroup> held = lensGroups;
    for (lensImageGroup& lens : held)
        lens.detectLens = false;
    const auto middleOf = [](std::vector<double> values) {
        const auto middle = values.begin() + std::ssize(values) / 2;
        std::ranges::nth_element(values, middle);
        return *middle;
    };
    // The misses of the pair's points, followed by those of all its candidates, which weigh nothing, where the images
    // stand now or, `placing`, where the pair's points alone put them.
    const auto misses = [&](bool placing) {
        MatchingImgPair own = pair, candidates = pair;
        candidates.inliers = candidates.featurePairs;
        for (VxMatching::_ControlPointPair& point : candidates.inliers)
            point.weight = 1e-9;
        ImagePairsList two;
        two.push_back(&own);
        two.push_back(&candidates);
        return placing ? solve(both, two, {.final = true}, held, nullptr)->pixelErrors()
                       : MinimizePanoFeaturesTask(images, two, both, false, false, lensGroups, nullptr).pixelErrors();
    };
    const size_t count = pair.inliers.size();
    const std::vector<double> byOthers = misses(false), byObject = misses(true);
    if (byOthers.size() != count + pair.featurePairs.size() || byObject.size() != byOthers.size())
        return {};
    const double objectMiss = middleOf({byOthers.begin(), byOthers.begin() + std::ssize(pair.inliers)});
    const double objectOwn = middleOf({byObject.begin(), byObject.begin() + std::ssize(pair.inliers)});
    // The matches that miss the object's points by more than `off` times their own middle miss, as placed by the
    // rules above.
    const auto offBy = [&](double off) {
        VxMatching::ControlPoints far;
        for (size_t k = 0; k < pair.featurePairs.size(); ++k)
            if (byObject[count + k] > off * objectOwn &&
                (placedByObject ||
                 (byOthers[count + k] < nearTheOthers * objectMiss && byOthers[count + k] < byObject[count + k]))) {
                far.push_back(pair.featurePairs[k]);
                far.back().weight = 1;
                far.back().secondMotion = false;
            }
        return far;
    };
    if (placedByObject)
        return offBy(offTheObject);
    // Those of `far` that one turn fits closely, and their middle miss of it; none where too few or too loosely, and
    // nothing where the fit fails. Stray matches among them pull the first fit; those that miss it by far go before
    // the second.
    using FitOfTurn = std::pair<VxMatching::ControlPoints, double>;
    const auto oneTurn = [&](VxMatching::ControlPoints far) -> std::optional<FitOfTurn> {
        constexpr int fits = 2;
        double middle = 0;
        for (int round = 0; round < fits && far.size() >= fewestPoints; ++round) {
            MatchingImgPair alone = pair;
            alone.inliers = far;
            ImagePairsList single;
            single.push_back(&alone);
            const std::vector<double> fitted = solve(both, single, {.final = true}, held, nullptr)->pixelErrors();
            if (fitted.size() != far.size())
                return std::nullopt;
            middle = middleOf(fitted);
            VxMatching::ControlPoints kept;
            for (size_t k = 0; k < far.size(); ++k)
                if (fitted[k] <= agreeing * middle)
                    kept.push_back(far[k]);
            far = std::move(kept);
        }
        if (far.size() < fewestPoints || middle > asClose * typicalPixels)
            far.clear();
        return FitOfTurn{std::move(far), middle};
    };
    const std::optional<FitOfTurn> off = oneTurn(offBy(offTheObject));
    if (!off || !off->first.empty())
        return off ? off->first : VxMatching::ControlPoints{};
    // An object of some depth fits its one turn more loosely than the pairs fit theirs, while the far scene beside it
    // fits one of its own about as closely as they do. A board 2 m away, a metre and more across, fits its turn some 2
    // pixels off, and its extra turn moves the far scene above and below it by only 5, so that the far points there
    // were taken for the object's; outvoted whole, the pair left a ring to that board's and a nearer board's points,
    // which joined its halves twisted by a tenth of a degree. Where the object's points miss their turn by more than
    // the pairs miss theirs, half as far off the object is enough, as long as the points found fit their own turn more
    // closely than the object's points fit its: where the alignment of all is far off, as on a ring that large
    // boards tear, the matches found so fit no turn better than the object's, and they tell nothing.
    if (objectOwn <= typicalPixels)
        return {};
    const std::optional<FitOfTurn> nearer = oneTurn(offBy(offTheObjectOfDepth));
    return nearer && nearer->second < objectOwn ? nearer->first : VxMatching::ControlPoints{};
}

} // namespace vlx::VxRegistration

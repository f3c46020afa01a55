#include "model/single_row/alignment/row_alignment.h"

#include "core/interface/debug_message.h"
#include "core/threads/thread_pool.h"
#include "model/engine/engine_progress.h"
#include "model/single_row/alignment/focal_correction.h"
#include "model/single_row/alignment/focal_estimation.h"
#include "model/single_row/alignment/pair_alignment.h"
#include "model/single_row/alignment/scan_light.h"
#include "model/single_row/alignment/scan_turn.h"
#include "photo/input_images.h"
#include "photo/options/pano_config.h"
#include "photo/pano_image.h"

#include <QObject>

#include <algorithm>
#include <functional>
#include <memory>

namespace vlx::singlerow {
namespace {

bool RefineFocalLength(const InputImages& images, _panoconfig& config, const AlignOptions& options)
{
    constexpr int mostImagesForFeatures = 5;

    const ImageRange all{0, images.size() - 1};
    if (options.oldModel)
        return estimateFocalLengthByTrial(images, all, config, options.oldModel, options.limits);

    const bool focalKnown = config.focalMode == FocalMode::fixed ||
                            (config.focalMode == FocalMode::estimated && config.focalTolerance == 0);
    if (focalKnown && config.srFalloffMode != estimatedFalloffMode) {
        config.focalLength = config.presetFocalLength;
        return true;
    }

    const int first = std::max(0, (images.size() - mostImagesForFeatures) / 2);
    const ImageRange middle{first, std::min(first + mostImagesForFeatures - 1, all.last)};
    if (estimateLensFromFeatures(images, middle, config))
        return true;
    for (InputImage* image : images) {
        image->copyLens(nullptr);
        image->projection.resetExposure();
    }
    return estimateFocalLengthByTrial(images, middle, config, options.oldModel, options.limits);
}

// Fits are correlations of reduced copies: a true overlap of scans comes to 0.5 and more, a wrong one mostly to 0.1 to
// 0.3.
constexpr double trueOverlap = 0.5;

void warpAll(const InputImages& images, const _panoconfig& config, bool oldModel)
{
    showStatus(QObject::tr("Bilder verformen..."));
    for (int i = 0; i < images.size() && !userCancelled(); ++i) {
        showProgress(double(i) / images.size());
        focal_correction(*images.workImg(i), PlaneSettings::of(config, images[i]->projection, oldModel));
    }
    PanoInterface->progressProcs.clear();
}

/// The weakest link of the order of all `count` images in which it is strongest, where `fit(a, b)` is how well image b
/// fits right of image a: the order of the scans on the page, where each overlaps the next. Searches every order
/// through the subsets of images, so only for a few; none (a fit of 0) for more.
double strongestOrderWeakestLink(int count, const std::function<double(int, int)>& fit)
{
    constexpr int mostImages = 16;
    if (count > mostImages || count < 2)
        return 0;
    // weakest[subset * count + last]: the strongest weakest link of an order of the subset that ends with `last`.
    const size_t subsets = size_t(1) << count;
    std::vector<double> weakest(subsets * size_t(count), -1);
    for (int i = 0; i < count; ++i)
        weakest[(size_t(1) << i) * size_t(count) + size_t(i)] = 2; // stronger than any fit
    for (size_t subset = 1; subset < subsets; ++subset)
        for (int last = 0; last < count; ++last) {
            const double sofar = weakest[subset * size_t(count) + size_t(last)];
            if (sofar < 0)
                continue;
            for (int next = 0; next < count; ++next) {
                if (subset & (size_t(1) << next))
                    continue;
                double& extended = weakest[(subset | (size_t(1) << next)) * size_t(count) + size_t(next)];
                extended = std::max(extended, std::min(sofar, fit(last, next)));
            }
        }
    double best = 0;
    for (int last = 0; last < count; ++last)
        best = std::max(best, weakest[(subsets - 1) * size_t(count) + size_t(last)]);
    return best;
}

/// Whether most images fit beside a copy of themselves, a period of their print off, as well as a true overlap of
/// scans: the print of a table, a form or a calendar, whose reduced copies fit about as well wherever two scans meet.
bool printRepeats(const InputImages& images, const PairSearchLimits& limits)
{
    // Shifted by less than this share of its width, any print fits a copy of itself.
    constexpr int mostSelfOverlap = 85;
    const PairSearchLimits shifted{limits.minOverlap, std::min(limits.maxOverlap, mostSelfOverlap), limits.maxOffset};
    std::vector<double> selfFits(size_t(images.size()));
    ThreadPool::pool.loop(
        0, images.size(),
        [&](int i) {
            selfFits[size_t(i)] = arrangementFit(*images.workImg(i), *images.workImg(i), /*below=*/false, shifted);
        },
        tLoopStrategy::perItem);
    const auto middle = selfFits.begin() + ptrdiff_t(selfFits.size() / 2);
    std::ranges::nth_element(selfFits, middle);
    return *middle >= trueOverlap;
}

/// For print that repeats: the two images of the first link of the row whose place does not stand out at full size, or
/// agrees there far worse than the best link of the row, and every image after them, which the row lays down by way
/// of it; empty where every place stands out and agrees about as well as the others.
std::vector<int> imagesFromALookalikeLink(const InputImages& images, const PairSearchLimits& limits,
                                          const std::vector<PairPlace>& places)
{
    const int count = images.size();
    std::vector<char> standsOut(size_t(count), 1);
    std::vector<double> unexplained(size_t(count), 0);
    ThreadPool::pool.loop(
        1, count,
        [&](int i) {
            const PanoImage &left = *images.workImg(i - 1), &right = *images.workImg(i);
            const PairPlace place =
                places.empty() ? findPlace(left, right, limits, Lookalikes::judgedWithNeighbours) : places[size_t(i)];
            standsOut[size_t(i)] = place.standsOut ? 1 : 0;
            unexplained[size_t(i)] = unexplainedAt(left, right, place.position);
        },
        tLoopStrategy::perItem);
    // Scans laid at their true shifts differ only by grain and compression, so that the links of a row agree about
    // alike. A place where different diagrams of one layout meet may stand out among its own lookalikes and still
    // leave a good part of the print unexplained.
    constexpr double muchWorse = 10, plainlyUnexplained = 0.05;
    if (count > 2) {
        const double best = *std::min_element(unexplained.begin() + 1, unexplained.end());
        for (int i = 1; i < count; ++i)
            if (unexplained[size_t(i)] > std::max(muchWorse * best, plainlyUnexplained))
                standsOut[size_t(i)] = 0;
    }
    const int lookalike = int(std::ranges::find(standsOut, 0) - standsOut.begin());
    if (lookalike == count)
        return {};
    debug_message2("Image %d lies right of image %d only where print that repeats fits as well elsewhere",
                   lookalike + 1, lookalike);
    std::vector<int> found;
    for (int i = lookalike - 1; i < count; ++i)
        found.push_back(i);
    return found;
}

/// The two images of the first link whose place has lookalikes a box or a line of the page further on or back, and
/// every image after them; empty where there is none.
std::vector<int> imagesFromALookalikePlace(const std::vector<PairPlace>& places)
{
    const auto lookalike = std::ranges::find_if(places, &PairPlace::amongLookalikes);
    if (lookalike == places.end())
        return {};
    const int right = int(lookalike - places.begin());
    debug_message2("Image %d lies right of image %d where only a grid or ruling fits as well elsewhere", right + 1,
                   right);
    std::vector<int> found;
    for (int i = right - 1; i < int(places.size()); ++i)
        found.push_back(i);
    return found;
}

} // namespace

bool alignRow(const InputImages& images, _panoconfig& config, const AlignOptions& options, RowLinks* links)
{
    if (links)
        *links = {};
    if (const std::string reason = options.limits.check(); !reason.empty()) {
        debug_message2("Alignment refused: %s", reason.c_str());
        return false;
    }
    if (options.estimateFocal && !options.keepOffsets && !RefineFocalLength(images, config, options))
        return false;

    if (images.size() > 1 && !config.docMode)
        warpAll(images, config, options.oldModel);
    else
        for (InputImage* image : images)
            setFullCorners(*image->workImage);
    if (userCancelled())
        return false;

    showStatus(QObject::tr("Bildüberlappungen ermitteln..."));
    // Only the print of a document may repeat so finely that the best place of the reduced copies is one lookalike
    // among others; only where it repeats do the places beside them need a look.
    const bool searchedDocument = config.docMode && !options.keepOffsets && images.size() > 1;
    const bool repeats = searchedDocument && printRepeats(images, options.limits);
    std::optional<std::vector<int>> turnedApart;
    if (searchedDocument)
        turnedApart = scansTurnedApart(images);
    Lookalikes lookalikes = Lookalikes::ignored;
    if (turnedApart && !turnedApart->empty())
        lookalikes = Lookalikes::judgedWithinLimits;
    else if (searchedDocument)
        lookalikes = repeats ? Lookalikes::judgedWithNeighbours : Lookalikes::judged;
    std::vector<PairPlace> found(size_t(images.size()));
    const auto alignToLeftNeighbour = [&](int i) {
        images.workImg(i)->info.overlapCheckPending = true;
        if (options.keepOffsets)
            return;
        const PanoImage& left = *images.workImg(i - 1);
        found[size_t(i)] = findPlace(left, *images.workImg(i), options.limits, lookalikes);
        placeRightImage(left, *images.workImg(i), found[size_t(i)]);
    };
    ThreadPool::pool.loop(1, images.size(), alignToLeftNeighbour, tLoopStrategy::perItem, showProgress);
    if (userCancelled())
        return false;
    if (links && searchedDocument)
        *links = {.searched = true,
                  .printRepeats = repeats,
                  .places = std::move(found),
                  .turnedApart = std::move(turnedApart)};
    return true;
}

std::vector<int> imagesOutOfRow(const InputImages& images, const PairSearchLimits& limits, const RowLinks& links)
{
    // A neighbour in the row that fits only a little worse than another place is still taken for one.
    constexpr double clearlyBetter = 0.15;
    // Where print repeats, a row whose every link stands out at full size is right whatever the reduced copies fit.
    // Scans turned against each other meet worse at their true places than their print does, so that only the turn
    // tells what is wrong with them.
    std::vector<int> fromALookalike, fromALookalikeGrid;
    if ((links.searched ? links.printRepeats : printRepeats(images, limits)) &&
        (links.turnedApart ? *links.turnedApart : scansTurnedApart(images)).empty()) {
        fromALookalike = imagesFromALookalikeLink(images, limits, links.places);
        if (fromALookalike.empty())
            return {};
    } else if (links.searched && links.turnedApart && links.turnedApart->empty()) {
        // Print that does not repeat over most of the page may still leave nothing but a grid or ruling where two
        // scans meet, which looks alike a box or a line further on.
        fromALookalikeGrid = imagesFromALookalikePlace(links.places);
    }
    // The row lays scans side by side as far as they overlap, also beyond the limits.
    const PairSearchLimits alongRow = alongScans(limits);
    const int count = images.size();
    // Scans lit unevenly are compared as if lit evenly, as their places were found: the shadow of the lid along the
    // same edge of every scan fits itself where one scan is laid over the other.
    std::vector<std::unique_ptr<PanoImage>> litEvenly(static_cast<size_t>(count));
    ThreadPool::pool.loop(
        0, count, [&](int i) { litEvenly[size_t(i)] = evenlyLitCopy(*images.workImg(i)); }, tLoopStrategy::perItem);
    const auto judged = [&](int i) -> const PanoImage& {
        return litEvenly[size_t(i)] ? *litEvenly[size_t(i)] : *images.workImg(i);
    };
    // Every ordered pair of images, one beside or above the other: each fit is an exhaustive search of its own, so all
    // are searched at once rather than image by image, where the last images would wait on their many earlier ones.
    std::vector<double> fits(size_t(count) * size_t(count) * 2);
    const auto fitIndex = [count](int first, int second, bool below) {
        return (size_t(first) * size_t(count) + size_t(second)) * 2 + size_t(below);
    };
    ThreadPool::pool.loop(
        0, count * count * 2,
        [&](int f) {
            const int first = f / 2 / count, second = f / 2 % count;
            const bool below = f % 2;
            if (first != second)
                fits[size_t(f)] = arrangementFit(judged(first), judged(second), below, alongRow);
        },
        tLoopStrategy::perItem);
    const auto fit = [&](int first, int second, bool below) { return fits[fitIndex(first, second, below)]; };

    // Where the row lays each image's left edge, from the shifts found between neighbours.
    std::vector<int> leftEdge(size_t(count), 0);
    for (int i = 1; i < count; ++i)
        leftEdge[size_t(i)] =
            leftEdge[size_t(i - 1)] + images.workImg(i - 1)->width() - images.workImg(i)->info.overlapWidth;
    const auto rowLaysOver = [&](int earlier, int later) {
        const int shorter = std::min(images.workImg(earlier)->width(), images.workImg(later)->width());
        const int shared = leftEdge[size_t(earlier)] + images.workImg(earlier)->width() - leftEdge[size_t(later)];
        return shared >= shorter * limits.minOverlap / 100;
    };

    // For each image the earlier ones that it lies above, below or beside rather than right of its left neighbour.
    // All of them: an image that overlaps none before it, laid down right of one it does not touch, is found only as
    // the place of a later one.
    std::vector<std::vector<int>> partners(images.size());
    for (int i = 1; i < count; ++i) {
        const double beside = fit(i - 1, i, /*below=*/false);
        for (int j = 0; j < i; ++j) {
            // Scans of a sheet in several rows, and scans taken from right to left or in no order.
            double elsewhere =
                std::max({fit(j, i, /*below=*/true), fit(i, j, /*below=*/true), fit(i, j, /*below=*/false)});
            // Where scans overlap far, an image lies right of earlier ones as well as of its neighbour, and the
            // fits of a page of print swing from pair to pair with where the pixels fall: lying right of an image
            // that its neighbour lies right of too is what the row itself does, as long as the row lays it over that
            // image. Laid past it, the shift to its neighbour was found at a wrong place, which on a page with much
            // blank paper may fit as well as a true overlap.
            const bool inRowWith =
                beside >= trueOverlap && fit(j, i - 1, /*below=*/false) >= trueOverlap && rowLaysOver(j, i);
            if (j != i - 1 && !inRowWith)
                elsewhere = std::max(elsewhere, fit(j, i, /*below=*/false));
            if (elsewhere > beside + clearlyBetter)
                partners[i].push_back(j);
        }
    }
    // The row lays each image right of the one before: from the first that lies elsewhere on, every image is off the
    // row, also one that lies right of its own left neighbour, as the second scan of a second row does.
    std::vector<char> involved(images.size());
    const auto firstElsewhere = std::ranges::find_if(partners, [](const auto& earlier) { return !earlier.empty(); });
    std::fill(involved.begin() + (firstElsewhere - partners.begin()), involved.end(), 1);
    for (int i = 0; i < images.size(); ++i)
        for (const int earlier : partners[i]) {
            debug_message2("Image %d lies above, below or beside image %d rather than right of image %d", i + 1,
                           earlier + 1, i);
            involved[earlier] = 1;
        }
    // Scans fed in another order than the page's, such as the last one first, may each fit right of their left
    // neighbour no worse than anywhere before them; but then one lies right of a scan that it does not overlap, and
    // the weakest link of the row is clearly weaker than that of the page's order.
    if (firstElsewhere == partners.end() && count > 1) {
        const auto beside = [&](int first, int second) { return fit(first, second, /*below=*/false); };
        int weakLink = 1;
        for (int i = 2; i < count; ++i)
            if (beside(i - 1, i) < beside(weakLink - 1, weakLink))
                weakLink = i;
        if (strongestOrderWeakestLink(count, beside) > beside(weakLink - 1, weakLink) + clearlyBetter) {
            debug_message2("Image %d does not lie right of image %d: the images are in another order than the page's",
                           weakLink + 1, weakLink);
            std::fill(involved.begin() + weakLink - 1, involved.end(), 1);
        }
    }
    for (const int i : fromALookalike)
        involved[size_t(i)] = 1;
    // Scans that lie elsewhere on the page meet their left neighbours anywhere; only a row that is otherwise in its
    // order is named from the grid on.
    if (std::ranges::none_of(involved, [](char in) { return in != 0; }))
        for (const int i : fromALookalikeGrid)
            involved[size_t(i)] = 1;
    std::vector<int> found;
    for (int i = 0; i < images.size(); ++i)
        if (involved[i])
            found.push_back(i);
    return found;
}

} // namespace vlx::singlerow

/*
 * Finds the focal length of a row by warping one pair of neighbours with many candidates and
 * scoring how well their overlap agrees. choosePair() aligns pairs at a provisional length; the
 * overlap and vertical offset it finds then seed FocalSearch, which works on reduced images. There
 * sweep() passes each candidate to RefineCompare() and keeps the lowest score in best_, first in
 * coarse steps and then in fine ones. Cancelling is polled between pairs and between candidates.
 */
#include "model/single_row/alignment/focal_estimation.h"

#include "model/engine/engine_progress.h"
#include "model/single_row/alignment/focal_correction.h"
#include "model/single_row/alignment/image_compare.h"
#include "model/single_row/alignment/pair_alignment.h"
#include "photo/input_images.h"
#include "photo/options/global_config.h"

#include <QObject>

#include <cmath>
#include <optional>

namespace vlx::singlerow {
namespace {

/// A smaller share of the image width says little about the focal length.
constexpr double ampleOverlap = 0.18;

// Warps a copy, since focal_correction() replaces its image and the originals are needed unwarped
// for the next candidate.
std::unique_ptr<PanoImage> warpedCopy(const PanoImage& image, const PlaneSettings& settings)
{
    auto copy = std::make_unique<PanoImage>(&image);
    focal_correction(*copy, settings);
    return copy;
}

/// A pair of neighbours, as aligned with a provisional focal length.
struct TrialPair {
    // The defaults stand when no pair overlaps at all; the zero overlap then makes
    // FocalSearch::run() give up.
    int left = 0;
    int overlapWidth = 0;
    int offsetY = 0;
    double overlapShare = 0;
};

// Each number replaces the first "%d" still left, so the text, translated or not, needs at least
// as many of them as there are numbers.
QString withNumbers(QString text, std::initializer_list<int> numbers)
{
    for (const int number : numbers)
        text.replace(text.indexOf("%d"), 2, QString::number(number));
    return text;
}

/// Tries the middle pair and then those beside it, until one overlaps amply.
TrialPair choosePair(const InputImages& images, ImageRange range, const PlaneSettings& provisional,
                     const PairSearchLimits& limits)
{
    const auto warped = [&](int index) {
        showStatus(withNumbers(QObject::tr("Bild %d verformen..."), {index + 1}));
        return warpedCopy(*images.workImg(index), provisional);
    };
    const int middle = (range.first + range.last) / 2;
    TrialPair best;
    for (int attempt = 0; attempt <= (range.last - range.first + 1) / 3; ++attempt) {
        // Alternates around the middle: for the range 0 to 8 the left images tried are 4, 5, 3 and
        // 6.
        const int index = attempt % 2 == 0 ? middle - attempt / 2 : middle + (attempt + 1) / 2;
        // Tested before the next pair is warped, so an ample overlap ends the search without
        // further work.
        if (index < 0 || index + 1 >= images.size() || best.overlapShare > ampleOverlap || userCancelled())
            break;
        const auto left = warped(index);
        const auto right = warped(index + 1);
        showStatus(withNumbers(QObject::tr("Überlappung Bild %d und %d suchen..."), {index + 1, index + 2}));
        alignImage(*left, *right, limits);

        // Measured against the narrower image: 150 of 1000 pixels are 0.15 and too little, 200 are
        // 0.2 and ample.
        const double share = double(right->info.overlapWidth) / std::min(left->width(), right->width());
        if (share > best.overlapShare)
            best = {index, right->info.overlapWidth, right->info.offsetY, share};
    }
    return best;
}

bool userAcceptsSmallOverlap()
{
    const QString question =
        QObject::tr("Nur sehr kleine Überlappungen gefunden!\nTrotzdem versuchen Brennweite zu bestimmen?");
    return PanoInterface->messageProcs.messageBoxQuestion(question.toStdWString(),
                                                          QObject::tr("Achtung").toStdWString()) == buttonYes;
}

/// In millimetres.
struct FocalRange {
    double shortest;
    double start;
    double longest;
};

FocalRange searchRange(const _panoconfig& config)
{
    // A tilted wide-angle view does not fit onto a cylinder.
    const double shortest = 10 + (config.spherical ? 0 : 30 * std::min(std::abs(0.5 - config.horizon), 0.5));
    constexpr double longest = 280;
    if (config.focalMode == FocalMode::automatic)
        return {shortest, _CONFIG::defaultFocalLength, longest};

    const double preset = std::clamp(config.presetFocalLength, shortest, longest);
    const double tolerance = config.focalTolerance * preset / 100;
    // The limits are cut to whole millimetres while the start is not: a preset of 35 with 10
    // percent searches from 31 to 38.
    return {std::max(shortest, std::trunc(preset - tolerance)), preset,
            std::min(longest, std::trunc(preset + tolerance))};
}

/// Sweeps the focal length downwards and upwards from its start, and then finely around the best. The overlap changes
/// little from one candidate to the next, so each is searched only near that of the one before.
class FocalSearch {
public:
    // The pair was measured at full work size, so its overlap and offset are divided by the
    // reduction: 240 pixels at a reduction of 4 become 60. pair_ must be declared before the
    // members that use it.
    FocalSearch(const InputImages& images, const TrialPair& pair, const PlaneSettings& settings)
        : pair_(*images.workImg(pair.left), *images.workImg(pair.left + 1), _CONFIG::focalSearchImageSize),
          settings_(settings), firstOverlap_(pair.overlapWidth / pair_.reduction),
          offsetY_(pair.offsetY / pair_.reduction)
    {
    }

    /// Nothing when no candidate could be scored.
    std::optional<double> run(const FocalRange& range)
    {
        if (firstOverlap_ <= 1)
            return {};
        // Both lists begin at the start value, so each sweep sets out from the overlap known for
        // that length instead of the one reached at the far end of the other.
        const std::vector<double> down = coarseCandidates(range.start, range.shortest);
        const std::vector<double> up = coarseCandidates(range.start, range.longest);
        expectedTrials_ = int(down.size() + up.size()) + fineSteps + 1;
        sweep(down, firstOverlap_);
        sweep(up, firstOverlap_);
        // The fine sweep sets out from the overlap of the best trial, as the last sweep may have
        // ended far from it.
        if (best_)
            sweep(fineCandidates(best_->focalLength, range), best_->overlap);
        return best_ ? std::optional(best_->focalLength) : std::nullopt;
    }

private:
    static constexpr int fineSteps = 10;

    struct Trial {
        double focalLength;
        double score;
        int overlap;
    };

    // 1 mm below 80 mm, then a twentieth of the length, such as 4 mm at 80 and 10 mm at 200,
    // because long lenses change the warp less per millimetre.
    static double coarseStep(double focalLength) { return focalLength < 80 ? 1 : focalLength / 20; }

    // From 50 down to 47 this gives 50, 49, 48 and 47; equal ends give a single candidate.
    static std::vector<double> coarseCandidates(double from, double to)
    {
        const double direction = to >= from ? 1 : -1;
        std::vector<double> candidates;
        for (double f = from; (to - f) * direction >= 0; f += direction * coarseStep(f))
            candidates.push_back(f);
        return candidates;
    }

    // Covers half a coarse step on either side: around 200 that is 195 to 205 in steps of 1,
    // around 50 it is 49.5 to 50.5 in steps of 0.25. The smallest step also ends the loop where
    // both limits coincide.
    static std::vector<double> fineCandidates(double around, const FocalRange& range)
    {
        constexpr double finestStep = 0.25;
        const double from = std::max(range.shortest, around - coarseStep(around) / 2);
        const double to = std::min(range.longest, around + coarseStep(around) / 2);
        std::vector<double> candidates;
        for (double f = from; f <= to; f += std::max((to - from) / fineSteps, finestStep))
            candidates.push_back(f);
        return candidates;
    }

    // `overlap` follows the last usable trial, and an unusable one leaves it alone. On equal
    // scores the earlier candidate stays the best.
    void sweep(const std::vector<double>& candidates, int overlap)
    {
        for (const double focalLength : candidates) {
            if (userCancelled())
                return;
            showProgress(double(trials_++) / expectedTrials_);
            const std::optional<Trial> trial = RefineCompare(focalLength, overlap);
            if (!trial)
                continue;
            overlap = trial->overlap;
            if (!best_ || trial->score < best_->score)
                best_ = trial;
        }
    }

    // Tries three vertical offsets with up to eleven overlaps each: near 60 these are 65 down to
    // 55, near 4 they are 9 down to 3.
    std::optional<Trial> RefineCompare(double focalLength, int nearOverlap) const
    {
        constexpr int reach = 5, narrowestOverlap = 3;
        constexpr double highContrast = 260;

        PlaneSettings settings = settings_;
        settings.focalLength = focalLength;
        const auto left = warpedCopy(*pair_.left, settings);
        const auto right = warpedCopy(*pair_.right, settings);

        BestShift best{ImageCompare::unusableTile};
        for (int y = offsetY_ - 1; y <= offsetY_ + 1; ++y) {
            for (int overlap = nearOverlap + reach; overlap >= std::max(nearOverlap - reach, narrowestOverlap);
                 --overlap) {
                // An overlap of 60 in a left image 400 wide places the right image at 340; the
                // result turns this back into 60.
                const tpoint position{left->width() - overlap, y};
                // The contrast belongs to the pair, not to the candidate, so one search never
                // mixes scores with and without spread, which differ in scale.
                best.consider(ImageCompare::std_compare(*left, *right, position, pair_.contrast > highContrast),
                              position);
            }
        }
        if (best.score >= ImageCompare::unusableTile)
            return {};
        return Trial{focalLength, best.score, left->width() - best.shift.x};
    }

    const ReducedPair pair_;
    const PlaneSettings settings_;
    const int firstOverlap_; ///< these two in reduced pixels
    const int offsetY_;
    int trials_ = 0;
    int expectedTrials_ = 1;
    std::optional<Trial> best_;
};

} // namespace

bool estimateFocalLengthByTrial(const InputImages& images, ImageRange range, _panoconfig& config, bool oldModel,
                                const PairSearchLimits& limits)
{
    // A fixed length needs no trial, whatever the number of images.
    if (config.focalMode == FocalMode::fixed) {
        config.focalLength = config.presetFocalLength;
        return true;
    }
    // A single image has no neighbour to compare; the settings stay as they are and the caller may
    // go on.
    if (range.last <= range.first)
        return true;

    const FocalRange focal = searchRange(config);
    const PlaneSettings provisional = PlaneSettings::uncorrected(config, focal.start, oldModel);
    const TrialPair pair = choosePair(images, range, provisional, limits);
    if (userCancelled())
        return false;
    // Declining is not cancelling: the result is true and `config` keeps its focal length.
    if (pair.overlapShare < ampleOverlap && !userAcceptsSmallOverlap())
        return true;

    showStatus(QObject::tr("Brennweite abschätzen..."));
    // The candidates were compared without lens correction, so the length found goes together with
    // zero distortion. The former focal mode is kept in previousFocalMode.
    if (const std::optional<double> found = FocalSearch(images, pair, provisional).run(focal)) {
        config.focalLength = *found;
        config.barrelDistortion = 0;
        config.previousFocalMode = std::exchange(config.focalMode, FocalMode::fixed);
    }
    // A cancelled search can still have stored the best length so far, so false does not mean that
    // `config` is unchanged.
    return !userCancelled();
}

} // namespace vlx::singlerow

#include "model/single_row/alignment/focal_estimation.h"

#include "color/internal_cms.h"
#include "core/threads/thread_pool.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/engine/engine_progress.h"
#include "model/multi_row/exposure_matching.h"
#include "photo/input_images.h"
#include "photo/options/global_config.h"
#include "registration/bundle/flat_original.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/detection/feature_extraction.h"
#include "registration/neighbours/feature_match.h"

#include <QObject>

#include <cmath>

namespace vlx::singlerow {
namespace {

// Shares of one progress bar that must adjoin: feature extraction takes the first quarter, these
// stages run from 25 to 85 percent, and the vignetting from 85 to 98.
constexpr _tprogress_info neighbourStage{25, 50, 100};
constexpr _tprogress_info pairStage{50, 70, 100};
constexpr _tprogress_info adjustmentStage{70, 85, 100};

tLens lensTypeOf(const _panoconfig& config)
{
    if (config.srBarrelMode == int(tLens::strongDistortion))
        return tLens::strongDistortion;
    const bool slight = config.srBarrelMode == int(tLens::regular) || config.srBarrelMode == oldSlightBarrelMode;
    return slight ? tLens::regular : tLens::noDistortion;
}

// Turns the focal settings from millimetres into the pixels that the adjustment works in. In
// automatic mode the upper limit stays at the default of lensImageGroup.
lensImageGroup lensGroupOf(const _panoconfig& config, double pixelsPerMm)
{
    constexpr double shortestFree = 8, shortest = 10, longest = 1000; // millimetres

    lensImageGroup group{.lensType = lensTypeOf(config),
                         .focalLength = _CONFIG::defaultFocalLength * pixelsPerMm,
                         .focalMin = shortestFree * pixelsPerMm,
                         .pixelsPerMm = pixelsPerMm,
                         .detectLens = !config.keepFocalAndDistortion};
    if (config.focalMode != FocalMode::automatic) {
        const double preset = std::clamp(config.presetFocalLength, shortest, longest);
        // The tolerance is a percentage: a preset of 50 with 10 gives 45 to 55 mm. Outside the
        // estimated mode it is zero, so both limits meet at the preset.
        const double tolerance = config.focalMode == FocalMode::estimated ? config.focalTolerance * preset / 100 : 0;
        group.focalLength = preset * pixelsPerMm;
        group.focalMin = std::max(shortest, preset - tolerance) * pixelsPerMm;
        group.focalMax = std::min(longest, preset + tolerance) * pixelsPerMm;
    }
    return group;
}

/// A small multi-row alignment. It runs on stand-ins, because the work images of a row may have been turned or cropped
/// and then no longer match their full-size images.
class LensFit {
public:
    // match_ is constructed from standIns_, which therefore has to be declared before it.
    LensFit(std::span<InputImage* const> images, ImageRange range) : match_(standIns_)
    {
        for (int i = range.first; i <= range.last; ++i)
            standIns_.addImage(new InputImage);
        const auto analyse = [&](int i) { describe(*standIns_[i], *images[size_t(range.first) + size_t(i)]); };
        ThreadPool::pool.loop(0, standIns_.size(), analyse, tLoopStrategy::perItem, subProgress(showProgress, 0, 0.25));
    }

    /// Whether all images are joined, with a small error.
    bool adjust(const lensImageGroup& lens)
    {
        constexpr double largestError = 0.8;

        // The largest set can be null when nothing matched, so allJoined() has to pass before the
        // set is used, and again before its error is read.
        match();
        if (!allJoined())
            return false;
        const std::vector<lensImageGroup> groups{lens};
        VxRegistration::ImageAdjustment(&standIns_, &groups, nullptr)
            .bundleAdjust(match_.getLargestImgSet(), &adjustmentStage, showProgress, match_, {});
        return allJoined() && match_.getLargestImgSet()->rmsError < largestError;
    }

    void fitVignetting(const _panoconfig& config)
    {
        const std::vector<InputImage*> images(standIns_.begin(), standIns_.end());
        ExposureMatching(images, config.registration, InternalCMS::default_sRGB, /*flatOriginal=*/false)
            .exposureMatch(
                /*stacks=*/{},
                {.fitVignetting = images.size() >= 3, .keepVignetting = config.keepVignetting, .keepResponse = true},
                subProgress(showProgress, 0.85, 0.98));
    }

    const InputImage& first() const { return *standIns_[0]; }

    /// The control points between the images.
    const VxMatching::ImagePairsList& match()
    {
        // Matching features across the images comes first, and the pairs are then built from it
        // with a limited number of control points. The returned list belongs to match_ and lives
        // no longer than this object.
        VxMatching::FeatureMatch(settings_).matchImageListFeatures(standIns_, {}, &neighbourStage, showProgress);
        match_.matchImages(nullptr, settings_.maxControlPointsPerPair, /*fisheye=*/false, settings_, &pairStage,
                           showProgress);
        return match_.getPairsList();
    }

private:
    void describe(InputImage& standIn, InputImage& image) const
    {
        PanoImage& work = *image.workImage;
        // Only ever reduces: with a detection size of 1000, an image of 4000 by 3000 becomes 1000
        // by 750, while one of 800 by 600 keeps its size. The lower bound of 1 keeps a very narrow
        // strip from vanishing.
        const double scale = std::min(1.0, double(settings_.dhipDetectionSize) / std::max(work.width(), work.height()));
        const auto scaled = [scale](int side) { return std::max(1, int(side * scale)); };
        standIn.workImage = work.scale(scaled(work.width()), scaled(work.height()), /*reportProgress=*/false, {},
                                       InternalCMS::default_sRGB);
        // Serves for its dimensions and pixel type only, so its pixels are released at once.
        standIn.fullImage = std::make_unique<PanoImage>(work.width(), work.height(), work.pixelType());
        standIn.fullImage->freeMemory();
        *standIn.projection.exposure = *image.projection.exposure;

        VxDetection::FeaturesList& list = standIn.features;
        const auto grey = standIn.workImage->tobyteImage(/*luma=*/false, InternalCMS::default_sRGB, list.meanGrey);
        // Uses the ratio really reached, not `scale`, because the sides were cut to whole pixels:
        // 1001 pixels halved give 500, a ratio of 500/1001.
        list.features =
            VxDetection::extractDHIPFeatures(*grey, settings_, {.scale = double(grey->width) / work.width()});
        list.valid = true;
    }

    // Images outside the largest set would have no common lens estimate, so a single one left out
    // counts as failure.
    bool allJoined() const
    {
        const VxMatching::ImagePairsList* set = match_.getLargestImgSet();
        return set && VxMatching::ImageMatch::numberOfImagesInSet(*set) == standIns_.size();
    }

    const _REGISTRATION_CONFIG settings_; ///< always the default quality, whatever the preferences say
    InputImages standIns_;
    VxMatching::ImageMatch match_;
};

// True for an empty list, as the first image is then never looked up.
bool allEqualSized(std::span<InputImage* const> images)
{
    return std::ranges::all_of(
        images, [&](const InputImage* image) { return image->workImage->bounds() == images[0]->workImage->bounds(); });
}

} // namespace

std::vector<FocalLengthGroup> focalLengthsSeen(std::span<InputImage* const> images)
{
    const int count = int(images.size());
    // Equal values of 1 put all images into one group.
    if (count < 2 || !allEqualSized(images))
        return focalLengthGroups(std::vector<double>(images.size(), 1));
    showStatus(QObject::tr("Brennweiten vergleichen..."));
    LensFit fit(images, {0, count - 1});
    // Files renamed or merged from two cards are not named in the order shot, which a zoom's drift follows.
    bool drifting = false;
    return seenFocalLengthGroups(fit.match(), count, drifting, momentsShot(images));
}

CheckedFocalLengths focalLengthsChecked(std::span<InputImage* const> images)
{
    CheckedFocalLengths checked{.groups = focalLengthGroups(images), .refiled = {}};
    // With a single group no tag can contradict another, so the costly feature extraction is
    // skipped.
    if (checked.groups.size() < 2 || !allEqualSized(images))
        return checked;
    showStatus(QObject::tr("Brennweiten vergleichen..."));
    LensFit fit(images, {0, int(images.size()) - 1});
    checked.groups = refiledFocalLengthGroups(fit.match(), checked.groups, images.size(), checked.refiled);
    return checked;
}

std::optional<std::vector<double>> scalesSeen(const InputImages& images)
{
    if (images.size() < 2 || !allEqualSized(images))
        return std::nullopt;
    LensFit fit(images, {0, images.size() - 1});
    std::optional<VxRegistration::FlatOriginal> scans = VxRegistration::flatOriginalScales(fit.match(), images.size());
    if (!scans)
        return std::nullopt;
    return std::move(scans->scales);
}

bool estimateLensFromFeatures(const InputImages& images, ImageRange range, _panoconfig& config)
{
    // The sizes of all images are compared, not just those in the range, because the lens found is
    // copied to every one of them.
    if (range.last <= range.first || !allEqualSized(images))
        return false;

    showStatus(QObject::tr("Brennweite abschätzen..."));
    const tImageDimension size = images.workImg(0)->dimension();
    // Comparing diagonals gives the same result for upright and sideways images. A film of 36 by
    // 24 mm and an image of 6000 by 4000 pixels give about 7211 / 43.27 = 166.7 pixels per
    // millimetre.
    const double pixelsPerMm = size.diagonal() / std::hypot(config.filmWidth, config.filmHeight);
    LensFit fit(images, range);
    if (!fit.adjust(lensGroupOf(config, pixelsPerMm)))
        return false;
    // Back from pixels to millimetres: a distance of 8333 at 166.7 pixels per millimetre is a 50
    // mm lens.
    config.focalLength = fit.first().projection.planeDistance(size) / pixelsPerMm;

    // Stays at its defaults when no vignetting is to be estimated, and then still replaces the
    // earlier exposure data of every image.
    VxRegistration::ExposureCorrection photometry;
    if (config.srFalloffMode == estimatedFalloffMode) {
        showStatus(QObject::tr("Vignettierung abschätzen..."));
        fit.fitVignetting(config);
        const VxRegistration::ExposureCorrection& fitted = *fit.first().projection.exposure;
        // Takes over vignetting and response but not the first image's own exposure, which would
        // be wrong for the others.
        photometry.setParameters(fitted.hasVignetting() ? &fitted.getVignetting() : nullptr, fitted.getEMoRParams(),
                                 /*exposure=*/1, nullptr);
    }
    // Reaches images outside the range too, so that the whole row shares one lens.
    for (InputImage* image : images) {
        image->copyLens(&fit.first());
        *image->projection.exposure = photometry;
    }
    return true;
}

} // namespace vlx::singlerow

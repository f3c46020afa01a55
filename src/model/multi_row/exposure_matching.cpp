#include "model/multi_row/exposure_matching.h"

#include "core/math/angle_units.h"
#include "core/math/vector.h"
#include "core/pixel/clipping.h"
#include "core/threads/thread_pool.h"
#include "geometry/photometric/clipped_light.h"
#include "geometry/photometric/exposure_correction.h"
#include "photo/input_image.h"
#include "photo/options/pano_config.h"
#include "render/overlap/image_overlap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <ranges>

namespace vlx {
namespace {

using VxRegistration::_ExposureSample;
using VxRegistration::_ImgExposureParams;
using VxRegistration::ExposureCorrection;
using Samples = std::vector<_ExposureSample>;

double exposureValue(const InputImage& image)
{
    double ev = ImgMetadata::invalidEV;
    image.metadata.EVfromExif(ev);
    return ev;
}

/// The samples of each overlap, and those where one of its images clipped what the other recorded.
struct OverlapSamples {
    std::vector<Samples> unclipped;
    Samples clipped;
};

/// `brightest` bounds the recorded values of the samples that nothing clipped.
OverlapSamples sampleOverlaps(const std::vector<InputImage*>& images, const _REGISTRATION_CONFIG& config,
                              float brightest, const ProgressCallback& progress)
{
    std::vector<_OverlapInfo3D> overlaps;
    findOverlaps(images, tInputSize::work, overlaps);

    std::vector<Samples> perOverlap(overlaps.size(), Samples(config.exposureSamplesPerPair));
    std::vector<Samples> clippedPerOverlap(overlaps.size());
    const auto sample = [&](int k) {
        const auto [a, b] = overlaps[k];
        Samples& samples = perOverlap[k];
        int count = 0;
        img2imgSampleCompare(images[b], images[a], tInputSize::thumbnail, samples.data(), count, int(samples.size()),
                             config.exposureSampleFraction, brightest);
        samples.resize(count);
        // Clipped colours are told by all their pixels, so that small ones such as a cloud are not drowned by a sky.
        clippedPerOverlap[k] =
            img2imgClippedSamples(images[b], images[a], tInputSize::thumbnail, std::numeric_limits<int>::max());
        for (Samples* list : {&samples, &clippedPerOverlap[k]}) {
            for (_ExposureSample& shared : *list) {
                shared.image1 = a;
                shared.image2 = b;
            }
        }
    };
    parallelFor(0, int(overlaps.size()), sample, progress);
    OverlapSamples all{.unclipped = std::move(perOverlap), .clipped = {}};
    for (const Samples& samples : clippedPerOverlap)
        all.clipped.insert(all.clipped.end(), samples.begin(), samples.end());
    return all;
}

/// Tells each image what the colour channels that it clipped held, from the samples where another image recorded them
/// below white, brought to the first image's light by the fitted exposures, white balances and vignetting.
void learnClippedLight(const Samples& clipped, std::span<const _ImgExposureParams> parameters,
                       const std::vector<InputImage*>& images)
{
    using VxRegistration::ClippedLight;
    std::vector<std::vector<ClippedLight::Observation>> observations(images.size());
    // Pixel order against the order of the white balance.
    constexpr std::array<int, 3> balanceIndex{VxRegistration::whiteBalanceBlue, 1, VxRegistration::whiteBalanceRed};
    const auto gain = [&](int image, double radius, int c) {
        const _ImgExposureParams& fitted = parameters[size_t(image)];
        const double falloff = fitted.vignettingValid
                                   ? std::max(0.001, VxRegistration::vignettingFalloff(radius, fitted.vignettingCoeffs))
                                   : 1.0;
        const double balance = fitted.whiteBalanceValid ? fitted.whiteBalance[size_t(balanceIndex[size_t(c)])] : 1.0;
        return double(fitted.exposure) * falloff * balance;
    };
    for (const _ExposureSample& sample : clipped) {
        const auto observe = [&](int image, const std::array<float, 4>& own, double ownRadius, int other,
                                 const std::array<float, 4>& others, double otherRadius) {
            const ExposureCorrection& model = *images[size_t(image)]->projection.exposure;
            const ExposureCorrection& otherModel = *images[size_t(other)]->projection.exposure;
            ClippedLight::Observation observation;
            for (int c = 0; c < 3; ++c) {
                const float told = float(interpolateLut(otherModel.getInvEMoRLUT(), others[size_t(c)]) *
                                         gain(image, ownRadius, c) / gain(other, otherRadius, c));
                observation.recorded[size_t(c)] = own[size_t(c)];
                if (own[size_t(c)] > clipping::doubtful) {
                    observation.light[size_t(c)] = told;
                    continue;
                }
                observation.light[size_t(c)] = interpolateLut(model.getInvEMoRLUT(), own[size_t(c)]);
                // Where the channels that both images recorded disagree, the two pixels did not see the same light:
                // an edge that the small images blur, parallax, a moving object or glare.
                constexpr float mostDisagreement = 0.2f; // in stops
                if (!(std::abs(std::log2(told / observation.light[size_t(c)])) <= mostDisagreement))
                    return;
            }
            observations[size_t(image)].push_back(observation);
        };
        const auto clips = [](const std::array<float, 4>& colour) {
            return std::any_of(colour.begin(), colour.begin() + 3, [](float v) { return v > clipping::doubtful; });
        };
        if (clips(sample.colour1))
            observe(sample.image1, sample.colour1, sample.radius1, sample.image2, sample.colour2, sample.radius2);
        if (clips(sample.colour2))
            observe(sample.image2, sample.colour2, sample.radius2, sample.image1, sample.colour1, sample.radius1);
    }
    for (size_t i = 0; i < images.size(); ++i)
        images[i]->projection.exposure->clippedLight = ClippedLight::learnedFrom(observations[i]);
}

/// Every sample of each overlap, or every second or fourth when they exceed the budget. The more photographs of one
/// scene, the more others each overlaps, so the samples of a dense set grow with the square of its size; a wider
/// stride then holds them to `perImageLimit` for each image, always keeping the first sample of every overlap.
Samples thinned(const std::vector<Samples>& perOverlap, int budget, size_t perImageLimit, size_t imageCount)
{
    constexpr size_t widestStep = 4;
    const size_t linearLimit = std::max(size_t(std::max(budget, 0)), perImageLimit * imageCount);
    size_t largestOverlap = 0;
    for (const Samples& samples : perOverlap)
        largestOverlap = std::max(largestOverlap, samples.size());
    for (size_t step = 1;; step *= 2) {
        Samples kept;
        for (const Samples& samples : perOverlap)
            for (size_t i = 0; i < samples.size(); i += step)
                kept.push_back(samples[i]);
        if (std::ssize(kept) <= budget || (step >= widestStep && kept.size() <= linearLimit) || step >= largestOverlap)
            return kept;
    }
}

/// The grey levels of an image's sample copy as its photometric model corrects it.
Histogram correctedHistogram(const InputImage& image, InternalCMS& cms)
{
    PanoImage copy(image.thumbnailImage.get(), tPixelType::rgba8, cms);
    for (int y = 0; y < copy.height(); ++y) {
        Pixel8* row = copy.row<Pixel8>(y);
        for (int x = 0; x < copy.width(); ++x) {
            const auto& tables = image.projection.exposure->byteLuts(float(copy.normRadius(x, y)));
            for (const int c : {channel::blue, channel::green, channel::red})
                row[x][c] = tables[c][row[x][c]];
        }
    }
    Histogram histogram(&copy);
    histogram.calculate(image.projection.crop, nullptr);
    histogram.image = nullptr;
    return histogram;
}

} // namespace

ExposureMatching::ExposureMatching(const std::vector<InputImage*>& images, const _REGISTRATION_CONFIG& config,
                                   InternalCMS& cms, bool flatOriginal)
    : images_(images), config_(config), cms_(cms), flatOriginal_(flatOriginal), thumbnails_(images.size())
{
    const auto shorterSide = [](const InputImage* image) { return image->workImage->dimension().shorterSide; };
    const double scale = double(config.exposureSampleSize) / shorterSide(std::ranges::min(images, {}, shorterSide));

    parallelFor(0, int(images.size()), [&](int i) {
        PanoImage& work = *images[i]->workImage;
        thumbnails_[i] = work.scale(int(work.width() * scale + 0.5), int(work.height() * scale + 0.5),
                                    /*reportProgress=*/false, {}, cms,
                                    isFloat(work.pixelType()) ? work.pixelType() : tPixelType::rgba8);
    });
    for (size_t i = 0; i < images.size(); ++i)
        std::swap(images[i]->thumbnailImage, thumbnails_[i]);
}

ExposureMatching::~ExposureMatching()
{
    for (size_t i = 0; i < images_.size(); ++i)
        images_[i]->thumbnailImage = std::move(thumbnails_[i]);
}

/// The image of the most typical exposure value or, without those, the one closest to middle grey. Where `parameters`
/// hold tagged brackets, the image is one of their frames.
int ExposureMatching::referenceImage(std::span<const _ImgExposureParams> parameters) const
{
    // A bracket is placed against a reference outside it by the mean of its frames' fitted places, which an estimated
    // response bends by a third of a stop on real photographs, and a reference is not fitted again: a frame beside a
    // bracket, shot at its middle exposure and named before it, came out a fifth of a stop darker than the bracket.
    // Held at a frame of its own, the bracket keeps the steps of its tags from there, and each frame beside it is
    // fitted to the bracket's frame of its exposure, whatever the order of the files.
    std::vector<int> candidates;
    for (const std::vector<int>& members : VxRegistration::taggedBrackets(parameters))
        candidates.insert(candidates.end(), members.begin(), members.end());
    if (candidates.empty()) {
        candidates.resize(images_.size());
        std::iota(candidates.begin(), candidates.end(), 0);
    }
    std::ranges::sort(candidates);
    const auto indexOfLeast = [&](auto distance) {
        return std::ranges::min(candidates, {}, [&](int index) { return distance(images_[size_t(index)]); });
    };

    std::vector<double> known;
    for (const InputImage* image : images_)
        if (const double ev = exposureValue(*image); ev != ImgMetadata::invalidEV)
            known.push_back(ev);
    if (known.size() >= 2) {
        const double mean = std::accumulate(known.begin(), known.end(), 0.0) / double(known.size());
        return indexOfLeast([mean](const InputImage* image) { return std::abs(exposureValue(*image) - mean); });
    }

    return indexOfLeast([](const InputImage* image) {
        Histogram histogram(image->thumbnailImage.get());
        histogram.calculate(image->projection.crop, nullptr);
        return std::abs(histogram.ch[Histogram::grey].mean - 128);
    });
}

void ExposureMatching::exposureMatch(std::span<const int> stacks, const VxRegistration::ExposureFitOptions& fit,
                                     const ProgressCallback& progress)
{
    // Beside one exposure per image the fit has this many unknowns.
    constexpr size_t sharedParameters = 7;
    // A scanner records white paper a little short of full white, and clips only there.
    constexpr float scannedWhite = 254.5f / 255;

    // Paper is most of a page. Taken for clipped, as a bright sky is, the paper of a bright scan left its fit to the
    // print, blurred in the small copies, and it came out a few percent off. And a scanner lights the page evenly
    // through no lens: between scans, which overlap along their edges, a fitted falloff takes their unequal gains for
    // one and brightens every scan towards its corners.
    VxRegistration::ExposureFitOptions options = fit;
    if (flatOriginal_) {
        options.fitVignetting = false;
        options.clippedFrom = scannedWhite;
    }
    const OverlapSamples perOverlap = sampleOverlaps(
        images_, config_, flatOriginal_ ? scannedWhite : nearlyClippedWhite, subProgress(progress, 0.4, 0.6));
    // About two full overlaps for each image.
    const size_t perImageLimit = 2 * size_t(std::max(config_.exposureSamplesPerPair, 1));
    const Samples samples = thinned(perOverlap.unclipped, config_.exposureSampleBudget, perImageLimit, images_.size());

    std::vector<_ImgExposureParams> parameters(images_.size());
    bracketed_.clear();
    brackets_.clear();
    if (samples.size() > images_.size() + sharedParameters) {
        for (size_t i = 0; i < images_.size(); ++i) {
            parameters[i].metadataEV = exposureValue(*images_[i]);
            parameters[i].bracket = i < stacks.size() ? std::max(stacks[i], -1) : -1;
            if (const ExposureCorrection& model = *images_[i]->projection.exposure; model.hasVignetting()) {
                parameters[i].vignettingCoeffs = model.getVignetting();
                parameters[i].vignettingValid = true;
            }
        }
        parameters[size_t(referenceImage(parameters))].referenceImage = true;
        VxRegistration::minimizeParameters(samples, parameters, options, nullptr, subProgress(progress, 0.6, 1));
        brackets_ = VxRegistration::taggedBrackets(parameters);
        for (const std::vector<int>& members : brackets_)
            bracketed_.insert(bracketed_.end(), members.begin(), members.end());
        std::ranges::sort(bracketed_);
    }

    // Each image builds its own tables, a few milliseconds with vignetting.
    parallelFor(0, int(images_.size()), [&](int i) {
        images_[i]->projection.exposure->setManualExposure(1);
        images_[i]->projection.setExposureParams(parameters[i]);
    });
    if (samples.size() > images_.size() + sharedParameters)
        learnClippedLight(perOverlap.clipped, parameters, images_);
    else
        for (InputImage* image : images_)
            image->projection.exposure->clippedLight = nullptr;
}

void ExposureMatching::addUntaggedBrackets(std::span<const int> stacks)
{
    constexpr double smallestStepEV = 0.5;
    constexpr int fewestLevels = 3;
    const auto fittedEV = [this](int index) { return std::log2(images_[index]->projection.exposure->imageExposure()); };
    std::vector<std::vector<int>> found;
    for (int index = 0; index < std::min(std::ssize(images_), std::ssize(stacks)); ++index) {
        if (stacks[index] < 0 || std::ranges::binary_search(bracketed_, index))
            continue;
        if (stacks[index] >= std::ssize(found))
            found.resize(stacks[index] + 1);
        found[stacks[index]].push_back(index);
    }
    for (std::vector<int>& members : found) {
        if (members.size() < 2 || std::ranges::any_of(members, [this](int index) {
                return exposureValue(*images_[index]) != ImgMetadata::invalidEV;
            }))
            continue;
        // Two frames of one view a stop apart are as often a page scanned twice, or a view shot twice at the
        // exposures that the camera metered each time, as a bracket; three levels are what a bracket is told by.
        std::vector<double> levels(members.size());
        std::ranges::transform(members, levels.begin(), fittedEV);
        std::ranges::sort(levels);
        int apart = 1;
        for (double last = levels.front(); const double level : levels | std::views::drop(1))
            if (level - last > smallestStepEV) {
                ++apart;
                last = level;
            }
        if (apart < fewestLevels)
            continue;
        bracketed_.insert(bracketed_.end(), members.begin(), members.end());
        brackets_.push_back(std::move(members));
    }
    std::ranges::sort(bracketed_);
}

std::vector<const InputImage*> ExposureMatching::exposureSetters() const
{
    // A bracket's frames merge into the picture that its photographer meant the view to be, and a single frame beside
    // it is a stopgap, shot at whatever exposure: counted with the others, a frame two stops darker than the bracket's
    // middle would take the whole panorama, the bracket too, half a stop darker. Frames that are blended as layers are
    // brought to the brackets' exposure as to any other.
    if (bracketed_.empty())
        return {images_.begin(), images_.end()};
    std::vector<const InputImage*> setters;
    setters.reserve(bracketed_.size());
    for (const int index : bracketed_)
        setters.push_back(images_[index]);
    return setters;
}

std::vector<std::vector<const InputImage*>> ExposureMatching::exposureViews() const
{
    // A single frame that shares a part of a bracket's view is a stopgap beside it, as above. The frames of a row or a
    // ring further from a bracket are the panorama's other views, each shot at the exposure that the camera found for
    // it: where only the bracket counted, one bracketed view at the dark end of a ring set the whole ring, and every
    // frame of it came out a stop brighter than it was shot. Each view counts once, a bracket at the mean of its
    // frames, as a camera brackets around the exposure that it metered for the view.
    std::vector<std::vector<const InputImage*>> views;
    std::vector<const InputImage*> bracketFrames;
    for (const std::vector<int>& members : brackets_) {
        std::vector<const InputImage*>& view = views.emplace_back();
        for (const int index : members)
            view.push_back(images_[size_t(index)]);
        bracketFrames.insert(bracketFrames.end(), view.begin(), view.end());
    }
    for (size_t index = 0; index < images_.size(); ++index) {
        const InputImage* image = images_[index];
        if (!std::ranges::binary_search(bracketed_, int(index)) &&
            std::ranges::none_of(bracketFrames, [&](const InputImage* frame) { return overlap(*image, *frame); }))
            views.push_back({image});
    }
    return views;
}

bool ExposureMatching::overlap(const InputImage& a, const InputImage& b)
{
    tvec4<double> centreA, centreB;
    a.projection.getImgCenter(a.fullImage->dimension(), centreA);
    b.projection.getImgCenter(b.fullImage->dimension(), centreB);
    const double field = toRadians(std::min(a.projection.orientation.fov, b.projection.orientation.fov));
    return angleBetween(centreA.xyz(), centreB.xyz()) < field;
}

bool ExposureMatching::oneView(const std::vector<const InputImage*>& frames)
{
    // Frames of one view coincide to a small part of their field; scans of a page overlap by a margin at most.
    constexpr double sameViewShare = 0.1;
    const InputImage& first = *frames.front();
    tvec4<double> firstCentre;
    first.projection.getImgCenter(first.fullImage->dimension(), firstCentre);
    return std::ranges::all_of(frames, [&](const InputImage* frame) {
        tvec4<double> centre;
        frame->projection.getImgCenter(frame->fullImage->dimension(), centre);
        const double field = toRadians(std::min(first.projection.orientation.fov, frame->projection.orientation.fov));
        return angleBetween(centre.xyz(), firstCentre.xyz()) < sameViewShare * field;
    });
}

void ExposureMatching::overallExposureCorrection(_panoconfig& panorama) const
{
    // A panorama spans more light than any of its images, so it is kept a little darker to spare the highlights.
    constexpr double headroomEV = 0.18;

    const std::vector<const InputImage*> setters = exposureSetters();
    const auto evOf = [](const InputImage* image) { return -std::log2(image->projection.exposure->imageExposure()); };
    // The exposures of a bracket on a tripod show one view and fit one another as closely as a page's scans do.
    // Exposed at the brightest of them, as scans are, the bracket would be fused at that frame's exposure and its sky
    // would come out white. Scans lie side by side on their page, and a scanner's gain wanders a little from scan to
    // scan or sets itself half a stop or more apart for one of them: those stay scans, and so do frames of one view at
    // one exposure.
    constexpr double scannerSpanEV = 0.5;
    const auto [least, most] = std::ranges::minmax(setters | std::views::transform(evOf));
    const bool scans = flatOriginal_ && (most - least < scannerSpanEV || !oneView(setters));
    double overallEV = 0;
    if (scans) {
        // Scans of one page show one paper in one light, so a page spans no more light than a scan. At the mean of
        // their exposures the scans recorded brighter would be darkened, and their paper lies in the near-white that
        // the correction spares as clipped: it would keep its level while the paper of the darker scans went down,
        // and each seam would step further than in the files. At the exposure of the brightest scan none is darkened:
        // it keeps its own white, and the others are brought up to it.
        overallEV = std::ranges::min(setters | std::views::transform(evOf));
    } else {
        const std::vector<std::vector<const InputImage*>> views = exposureViews();
        for (const std::vector<const InputImage*>& view : views) {
            double viewEV = 0;
            for (const InputImage* image : view)
                viewEV += evOf(image) / double(view.size());
            overallEV += viewEV / double(views.size());
        }
    }
    std::array<uint8_t, 256> exposed;
    ExposureCorrection::fill_exposure_lut(exposed.data(), float(std::exp2(overallEV)),
                                          images_.front()->projection.exposure->getEMoRParams());

    GreyLevels levels;
    for (const InputImage* image : images_)
        levels.add(correctedHistogram(*image, cms_), exposed);

    // The levels move a twentieth of the way towards the darkest and the brightest percent.
    const int dark = levels.blackPoint();
    const int bright = levels.whitePoint();
    panorama.blackLevel = (dark * 5 + 50) / 100;
    panorama.whiteLevel = (bright * 5 + 255 * 95 + 50) / 100;
    panorama.expCorrFactor = float(std::exp2(overallEV + (images_.size() > 1 && !scans ? headroomEV : 0)));
}

} // namespace vlx

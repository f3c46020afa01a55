#include "model/multi_row/panorama_multi_row.h"

#include "core/platform/system_file.h"
#include "core/stream/stream_manager.h"
#include "core/threads/thread_pool.h"
#include "model/engine/engine_progress.h"
#include "model/multi_row/busy.h"
#include "registration/crop/crop_detection.h"
#include "registration/detection/dhip_detector.h"
#include "registration/detection/feature_extraction.h"

#include <QObject>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace vlx {
namespace {

tImageIOResult rereadFailure(const PanoImage& image)
{
    const ImageReader& file = image.reader();
    return file.fileFailure(file.developmentFits() ? tImageIOResult::loadFailed : tImageIOResult::developmentTooLarge);
}

bool usesFastDetector(const _REGISTRATION_CONFIG& config)
{
    return config.detectorType == _REGISTRATION_CONFIG::fastDetector;
}

/// A circular fisheye spreads some three times the angle of a normal lens over its frame. Detected at the usual size,
/// its features would lie three times coarser in angle, and the usual number of control points would thin out over
/// overlaps that reach three times as far.
double angularSpan(tLens lens)
{
    return lens == tLens::circularFisheye ? 3 : 1;
}

/// The side of an image that the detection size is meant for: its longer one, but no more than twice its shorter.
/// A strip cut from a page, three or four times as long as wide, would otherwise be detected at a width of some 150
/// pixels, its overlap with the next strip at a few dozen: too few points of the print there found their
/// counterpart, and the scans were left as sharing nothing or joined to the wrong ones. Photographs, 16:9 and 2:1
/// frames included, keep the size they had.
double detectionReferenceSide(int width, int height)
{
    // Of the shorter side: the most elongated frame that cameras take.
    constexpr double widestFrame = 2;
    return std::min(double(std::max(width, height)), widestFrame * std::min(width, height));
}

/// The side of an image at `scale` times `pixels`.
int scaledSide(int pixels, double scale)
{
    return std::max(1, int(pixels * scale + 0.5));
}

/// Whether loading kept a copy of the full image at `width` x `height`, the size that detection wants.
bool keepsCopyAt(const InputImage& image, int width, int height)
{
    const PanoImage* copy = image.detectionCopy.image.get();
    return copy && copy->pixelType() == image.fullImage->pixelType() && copy->width() == width &&
           copy->height() == height;
}

/// The focal length in pixels that the image circle of `image` tells, where it shows one.
std::optional<double> circleLength(const InputImage& image)
{
    return image.fullImage ? CropDetection::focalDistanceFromCircle(image) : std::nullopt;
}

/// The memory that detection needs for `image` beside what is resident already: the decoded source unless it is in
/// memory or loading kept the copy that detection wants, with what developing it holds, that copy, the grey image
/// made from it and what the detector holds while it works on that.
int64_t detectionBytes(const InputImage& image, double featureScale, const _REGISTRATION_CONFIG& config)
{
    const PanoImage& full = *image.fullImage;
    const int width = scaledSide(full.width(), featureScale);
    const int height = scaledSide(full.height(), featureScale);
    const double share = featureScale * featureScale;
    const int64_t reduced = int64_t(double(full.totalMemory()) * share);
    const int64_t grey = int64_t(width) * height;
    const bool kept = featureScale < 1 && keepsCopyAt(image, width, height);
    const bool decodes = !full.hasMemory() && !kept;
    const int64_t developing = full.decodesFromSource() ? full.reader().developmentBytes() : 0;
    return (decodes ? full.totalMemory() + developing : 0) + reduced + grey +
           VxDetection::extractionBytes(width, height, config, usesFastDetector(config));
}

} // namespace

int PanoramaMultiRow::controlPointsPerPair() const
{
    return int(options.config.registration.maxControlPointsPerPair * angularSpan(lensType()));
}

double PanoramaMultiRow::featureScaleFor(const InputImage& image) const
{
    const _REGISTRATION_CONFIG& config = options.config.registration;
    const double detectionSize = (usesFastDetector(config) ? config.worbDetectionSize : config.dhipDetectionSize) *
                                 angularSpan(lensType()) * detectionSizeFactor_;
    return detectionSize / detectionReferenceSide(image.fullImage->width(), image.fullImage->height());
}

double PanoramaMultiRow::detectionScaleOf(const InputImage& image) const
{
    // A frame exported smaller than the others shows its image circle smaller, and the scene coarser by as much.
    // Reduced by the same factor as the others, a frame of half their size showed a detail at half the size it had
    // in theirs; too few of its features found their counterparts, and the frame was left out as sharing nothing.
    // The circle tells how large a frame shows the scene, so such a frame is detected at the scale that makes its
    // circle as large as the largest one. Frames whose circles are of one size keep the common scale, and so do
    // those that show none, but for a frame whose matching showed it coarser than the others (detailFactor).
    const std::optional<double> own = circleLength(image);
    if (!own)
        return featureScale * image.detailFactor;
    if (featureScale >= 1)
        return featureScale;
    const double largest = largestCircleWhileDetecting ? *largestCircleWhileDetecting : largestCircleLength();
    return std::min(1.0, featureScale * std::max(largest, *own) / *own);
}

double PanoramaMultiRow::largestCircleLength() const
{
    double largest = 0;
    for (const InputImage* image : images)
        largest = std::max(largest, circleLength(*image).value_or(0));
    return largest;
}

void PanoramaMultiRow::lowerFeatureScaleFor(const InputImage& image)
{
    if (image.fullImage)
        featureScale = std::min(featureScale, featureScaleFor(image));
}

void PanoramaMultiRow::keepDetectionCopy(InputImage& image)
{
    // Images of one size, the usual case, all get the scale that each would get alone; any other size, lens or
    // detector at the time of detection only makes the copy go unused.
    PanoImage& full = *image.fullImage;
    const double scale = featureScaleFor(image);
    if (scale >= 1 || !full.hasMemory())
        return;
    image.detectionCopy = {full.scale(scaledSide(full.width(), scale), scaledSide(full.height(), scale),
                                      /*reportProgress=*/false, {}, internalCMS()),
                           fileVersion(full.reader().filename()), std::nullopt};
}

void PanoramaMultiRow::detectWhileLoading(InputImage& image) const
{
    InputImage::DetectionCopy& copy = image.detectionCopy;
    if (!copy.image)
        return;
    const _REGISTRATION_CONFIG& config = options.config.registration;
    const PanoImage& reduced = *copy.image;
    const int64_t grey = int64_t(reduced.width()) * reduced.height();
    const int64_t held =
        grey + VxDetection::extractionBytes(reduced.width(), reduced.height(), config, usesFastDetector(config));
    // The loads at once were counted by their full images, which are gone by now.
    if (held > image.fullImage->reader().decodedBytes())
        return;
    // Masks are drawn later, and a crop found later only makes the features go unused.
    const double scale = featureScaleFor(image);
    const _CircularCrop crop = image.projection.crop;
    copy.features = {detectOn(reduced, scale, &crop, /*mask=*/nullptr, {}), scale, config, crop};
}

std::optional<VxDetection::FeaturesList> PanoramaMultiRow::takeEarlyFeatures(InputImage& image,
                                                                             bool useCircularCrop) const
{
    InputImage::DetectionCopy& copy = image.detectionCopy;
    std::optional<InputImage::DetectionCopy::EarlyFeatures> early = std::exchange(copy.features, std::nullopt);
    if (!early)
        return std::nullopt;
    const _CircularCrop* crop = useCircularCrop ? &image.projection.crop : nullptr;
    const bool sameCircle = crop ? *crop == early->crop : !early->crop.isActive();
    const bool masked = options.noMaskedControlPoints && image.mask.get();
    if (!sameCircle || masked || rimKept_ || early->scale != detectionScaleOf(image) ||
        !(early->config == options.config.registration) || copy.source.size < 0 ||
        copy.source != fileVersion(image.fullImage->reader().filename()))
        return std::nullopt;
    return std::move(early->list);
}

VxDetection::FeaturesList PanoramaMultiRow::detectOn(const PanoImage& image, double scale, const _CircularCrop* crop,
                                                     const BinaryImage* mask, const ProgressCallback& progress) const
{
    const _REGISTRATION_CONFIG& config = options.config.registration;
    VxDetection::FeaturesList list;
    int meanGrey = 0;
    const auto grey = image.tobyteImage(/*luma=*/usesFastDetector(config), internalCMS(), meanGrey);
    if (usesFastDetector(config)) {
        list.features = VxDetection::extractWORBFeatures(*grey, config, scale);
    } else {
        list.meanGrey = meanGrey;
        list.features = VxDetection::extractDHIPFeatures(
            *grey, config, {.scale = scale, .crop = crop, .keepRim = rimKept_, .mask = mask, .progress = progress});
    }
    list.valid = true;
    return list;
}

std::unique_ptr<PanoImage> PanoramaMultiRow::takeDetectionCopy(InputImage& image, int width, int height) const
{
    const bool fits = keepsCopyAt(image, width, height);
    InputImage::DetectionCopy copy = std::exchange(image.detectionCopy, {});
    // A source that has changed since loading is read again, so that detection notices what went wrong with it.
    if (!fits || copy.source.size < 0 || copy.source != fileVersion(image.fullImage->reader().filename()))
        return nullptr;
    return std::move(copy.image);
}

void PanoramaMultiRow::featureExtractionAndDescription(bool useCircularCrop)
{
    const Busy busy(*this);
    showStatus(QObject::tr("Bilder analysieren..."));
    const ProgressCallback progress = stageProgress();
    progress(0);

    // One scale for all, so that the features of differently sized images stay comparable. The usual look takes no
    // image above its own size; the finer look may enlarge a small one. Frames of some 640 pixels are detected near
    // their own size at the first look, so that a second look held to their size saw a strip of 3 % between two
    // rows, some 15 pixels, no finer and matched nothing there, where the same shots at 1600 pixels matched at it.
    featureScale = std::max(1.0, detectionSizeFactor_);
    for (const InputImage* image : images)
        lowerFeatureScaleFor(*image);
    // Features found for another lens type lie at another scale.
    const bool lensChanged = featuresLens && *featuresLens != lensType();
    // The features held from now on are all of this lens: where the detection stops half way, as where the memory
    // runs out, the images that it did not reach are left with none and are detected at the next alignment, through
    // whichever lens it takes.
    if (lensChanged) {
        for (InputImage* image : images)
            image->features.clear();
    }
    featuresLens = lensType();

    const auto needsDetection = [&](const InputImage* image) {
        return detectionChanged || lensChanged || image->features.empty();
    };
    // Detecting an image brings it into memory, so the circles of the others are read before they are detected on
    // several threads at once.
    largestCircleWhileDetecting = largestCircleLength();
    const auto forget = qScopeGuard([this] { largestCircleWhileDetecting.reset(); });
    int64_t bytesPerImage = 0;
    for (const InputImage* image : images) {
        if (image->fullImage && needsDetection(image))
            bytesPerImage =
                std::max(bytesPerImage, detectionBytes(*image, detectionScaleOf(*image), options.config.registration));
    }

    const auto detect = [&](int i) {
        InputImage* image = images[i];
        if (needsDetection(image)) {
            // A photograph that was read when it was added may have gone or been damaged since; that is not the
            // same as one that matches nothing.
            if (featureExtractionAndDescription(image, /*updateScale=*/false, useCircularCrop))
                image->loadStatus = tImageIOResult::loaded;
            else if (image->fullImage)
                image->loadStatus = rereadFailure(*image->fullImage);
            image->features.valid = true;
        }
    };
    ThreadPool::pool.loopAtMost(0, images.size(), detect, VxRenderer::DiskStreamImgManager::imagesAtOnce(bytesPerImage),
                                progress);
    for (InputImage* image : images)
        image->detectionCopy = {};
    detectionChanged = false;
}

bool PanoramaMultiRow::featureExtractionAndDescription(InputImage* image, bool updateScale, bool useCircularCrop)
{
    if (!image->fullImage)
        return false;
    if (updateScale)
        lowerFeatureScaleFor(*image);

    VxDetection::FeaturesList& list = image->features;
    list.clear();
    if (std::optional<VxDetection::FeaturesList> early = takeEarlyFeatures(*image, useCircularCrop)) {
        list = std::move(*early);
        return true;
    }

    PanoImage& full = *image->fullImage;
    const auto release = qScopeGuard([&full, wasInMemory = full.hasMemory()] {
        if (!wasInMemory)
            full.freeMemory();
    });
    const double scale = detectionScaleOf(*image);
    const auto scaled = [scale](int side) { return scaledSide(side, scale); };
    std::unique_ptr<PanoImage> reduced;
    if (scale < 1)
        reduced = takeDetectionCopy(*image, scaled(full.width()), scaled(full.height()));
    // A large source is read in bands to the size that detection needs, so that it never sits in memory whole.
    if (!reduced && scale < 1 && !full.hasMemory() && full.reader().needsBands())
        reduced = full.readReduced(scaled(full.width()), scaled(full.height()), full.pixelType(), colorManagement.get(),
                                   internalCMS());
    if (!reduced) {
        if (!bringIntoMemory(full))
            return false;
        if (scale != 1)
            reduced =
                full.scale(scaled(full.width()), scaled(full.height()), /*reportProgress=*/false, {}, internalCMS());
    }

    list = detectOn(reduced ? *reduced : full, scale, useCircularCrop ? &image->projection.crop : nullptr,
                    options.noMaskedControlPoints ? image->mask.get() : nullptr, showProgress);
    return true;
}

VxDetection::FeaturesList PanoramaMultiRow::detectInStrip(InputImage& image, const trect& strip, double scale) const
{
    PanoImage& full = *image.fullImage;
    const auto release = qScopeGuard([&full, wasInMemory = full.hasMemory()] {
        if (!wasInMemory)
            full.freeMemory();
    });
    if (!bringIntoMemory(full))
        return {};
    std::unique_ptr<PanoImage> piece = full.crop({strip.left, strip.top, strip.right - 1, strip.bottom - 1});
    if (!piece)
        return {};
    if (scale < 1)
        piece = piece->scale(scaledSide(piece->width(), scale), scaledSide(piece->height(), scale),
                             /*reportProgress=*/false, {}, internalCMS());

    VxDetection::FeaturesList list = detectOn(*piece, scale, /*crop=*/nullptr, /*mask=*/nullptr, {});
    for (VxDetection::Feature& feature : list.features) {
        feature.x += float(strip.left);
        feature.y += float(strip.top);
    }
    // The mask covers the whole frame, so it is applied once the features have their places in it.
    if (options.noMaskedControlPoints && image.mask.get())
        VxDetection::DHIPDetector::disableMaskedFeatures(list.features, image.mask.get(), full.width(), full.height());
    return list;
}

void PanoramaMultiRow::FeatureAndImageMatching()
{
    const Busy busy(*this);
    showStatus(QObject::tr("Bilder ausrichten..."));

    const auto [from, to, total] = progressWindow_;
    const _tprogress_info firstHalf{from, (from + to) / 2, total};
    const _tprogress_info secondHalf{firstHalf.target, to, total};
    const _REGISTRATION_CONFIG& config = options.config.registration;

    featureMatch.cloudySkyHeuristic(images);
    featureMatch.matchImageListFeatures(images, {}, &firstHalf, showProgress);
    imageMatch.matchImages(&gridAlign, controlPointsPerPair(), containsFisheyeImages(), config, &secondHalf,
                           showProgress);
    strongLinksDropped.clear();
    strongLinksDroppedAsMatched.clear();
    repeatedSceneLeftOut.clear();
    repeatedSceneUntold.clear();
    status.processingStep = ProcessingStep::matched;
}

} // namespace vlx

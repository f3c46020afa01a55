/*
 * Turns and scales source images or the rendered panorama, fits the render scale to a pixel budget
 * and derives an exposure limit from the brightest pixels. Turning and scaling change the pixels
 * first and add to the history only on success, so that both agree. The operations on several
 * images can return false with some images already changed.
 */
#include "model/engine/panorama_base.h"

#include "color/hdr_histogram.h"
#include "color/internal_cms.h"
#include "core/stream/stream_image.h"
#include "model/engine/engine_progress.h"
#include "photo/resample/image_scale.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace vlx {

// Masks of all images are dropped, even if only the selected ones turn. After a failed image the
// others are still turned.
bool PanoramaBase::Rotate(int degrees, bool selectedOnly)
{
    if (status.processingStep >= ProcessingStep::started)
        return false;

    showStatus(QObject::tr("Bild(er) drehen"));
    status.modified = true;
    if (degrees != 90 && degrees != 180 && degrees != 270) {
        SizeUpdate();
        return false;
    }
    deleteAllMasks();

    std::vector<InputImage*> turning;
    std::ranges::copy_if(images, std::back_inserter(turning),
                         [selectedOnly](const InputImage* image) { return image->selected || !selectedOnly; });
    // Each image gets an equal slice of the progress: of 4 images, the second runs from 0.25 to
    // 0.5. With none, the quotient goes unused.
    const double share = 1.0 / double(turning.size());
    bool complete = true;
    for (double done = 0; InputImage * image : turning) {
        if (tImageScale::quarterRotation(image->workImage.get(), degrees,
                                         subProgress(showProgress, done, done + share))) {
            image->history.addQuarterRotation(degrees);
            tImageScale::quarterRotation(image->thumbnailImage.get(), degrees);
        } else {
            complete = false;
        }
        done += share;
    }
    return complete;
}

void PanoramaBase::deleteAllMasks()
{
    for (InputImage* image : images) {
        if (image->mask.get()) {
            image->workImage->clearMask();
            image->mask.clear();
        }
    }
}

bool PanoramaBase::resizeAll(double factorX, double factorY)
{
    if (factorX == 0 || factorY == 0)
        return false;

    const std::wstring cache = tempFilePrefix() + L"_resize";
    bool complete = true;
    for (int number = 1; InputImage * image : images) {
        PanoImage* work = image->workImage.get();
        // A missing work image ends the loop, while a failed scaling does not. Images already
        // scaled stay so, hence the SizeUpdate after the loop in either case.
        if (!work) {
            complete = false;
            break;
        }
        showStatus(QObject::tr("Bild %d skalieren...").replace("%d", QString::number(number++)));
        // Keeps each side at one pixel or more: 3 × 0.25 is cut to 0, then raised to 1.
        const int width = std::max(1, int(work->width() * factorX));
        const int height = std::max(1, int(work->height() * factorY));
        if (tImageScale::scaleWithCache(work, width, height, cache, showProgress))
            image->history.addScale(width, height);
        else
            complete = false;
    }
    SizeUpdate();
    status.modified = true;
    return complete;
}

bool PanoramaBase::resizePanorama(int width, int height, tInterpolationMode mode)
{
    if (!renderedImage || width <= 0 || height <= 0)
        return false;
    if (width == renderedImage->width() && height == renderedImage->height())
        return true;

    showStatus(QObject::tr("Skalieren"));
    auto scaled = std::make_shared<StreamImage>(width, height, renderedImage->pixelType(), /*initialise=*/true);
    tImageScale::scaleImage(renderedImage.get(), scaled.get(), mode, InternalCMS::default_sRGB, nullptr,
                            /*reportProgress=*/true, showProgress);
    // renderedImage is replaced only after this check, so a failure keeps the old panorama.
    if (scaled->getErrorStatus() || renderedImage->getErrorStatus())
        return false;

    renderedImage = std::move(scaled);
    history.addScale(width, height);
    SizeUpdate();
    status.modified = true;
    return true;
}

// The scale acts on both sides, hence the root: 20000 × 10000 is 200 megapixels, so a limit of 50
// gives sqrt(0.25) = 0.5. A size within the limit gives 1.
double PanoramaBase::scaleWithin(double megapixels)
{
    int width = 0, height = 0;
    // The size is projected at scale 1, so that the current setting does not influence the result,
    // and the setting is put back afterwards.
    const double scale = std::exchange(options.config.renderScale, 1.0);
    projectedRenderSize(width, height);
    options.config.renderScale = scale;

    const double pixels = double(width) * height;
    return pixels > megapixels * 1e6 ? std::sqrt(megapixels * 1e6 / pixels) : 1;
}

double PanoramaBase::proposeRenderScale(double megapixels)
{
    return scaleWithin(megapixels);
}

// Can only lower the scale: with a limit of 0.5, 0.8 becomes 0.5 and 0.3 stays.
double PanoramaBase::limitRenderScale(double maxMegapixels)
{
    if (const double limit = scaleWithin(maxMegapixels); limit < 1)
        options.config.renderScale = std::min(options.config.renderScale, limit);
    return options.config.renderScale;
}

void PanoramaBase::updateHdrHistogram(const BaseImage& image)
{
    constexpr int rowsPerTask = 256;
    const tHdrHistogram blank(1024, 1024, 256.0);

    tHdrHistogram whole = blank;
    std::mutex adding;
    // Each task counts into its own histogram and locks only to add it to the whole, so counting
    // itself needs no lock.
    const auto countRows = [&](int top, int bottom) {
        tHdrHistogram part = blank;
        image.getHdrHistogram(part, {0, top, image.width(), bottom});
        const std::lock_guard lock(adding);
        whole.add(part);
    };
    parallelRanges(0, image.height(), rowsPerTask, countRows, showActivity);

    // An EV of 2 gives 2^(2^2 − 1) = 8, and 0 gives 1. Without an occupied bin the option keeps
    // its value.
    if (const std::optional<float> brightestEV = whole.getMaxNonZeroHdrBinEV())
        options.hdrOptions.setMaximumInputExposureIncrease(std::exp2(std::exp2(*brightestEV) - 1));
}

} // namespace vlx

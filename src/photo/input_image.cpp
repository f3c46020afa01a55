/*
 * Loads a photograph, keeps it at full, work and thumbnail size, and carries its lens model. The
 * loading constructor goes through identification, size checks and reading, and stops at the first
 * failure with `loadStatus` set and the full image null. The work image comes either from full
 * pixels or, for a source loaded without them, from the file in bands; the thumbnail is then made
 * from the work image.
 */
#include "photo/input_image.h"

#include "formats/exif/exif_info.h"
#include "photo/options/panorama_options.h"

#include <algorithm>
#include <cmath>

namespace vlx {
namespace {

std::unique_ptr<PanoImage> copyOf(const std::unique_ptr<PanoImage>& image)
{
    return image ? std::make_unique<PanoImage>(image.get()) : nullptr;
}

/// A side of the work image at `factor` times the full size.
int workSide(int pixels, double factor)
{
    // Rounded to nearest, but at least one pixel: 3 × 0.1 would otherwise give 0.
    return std::max(1, static_cast<int>(pixels * factor + 0.5));
}

tPixelType workPixelType(const PanoImage& full)
{
    return isFloat(full.pixelType()) ? tPixelType::rgbaHalf : tPixelType::rgba8;
}

/// Whether a failed read's status says more than that it failed: a file that ends within its pixels, say, memory that
/// ran out, or a file replaced while it was read.
bool tellsWhy(tImageIOResult status)
{
    return status == tImageIOResult::damaged || status == tImageIOResult::developmentTooLarge ||
           status == tImageIOResult::outOfMemory || status == tImageIOResult::changed;
}

} // namespace

InputImage::InputImage() = default;
InputImage::~InputImage() = default;

InputImage::InputImage(const std::wstring& path, const _RawLoadOptions* raw, bool keepFloat, int loadParameter,
                       InternalCMS& cms, bool largeInBands)
{
    ImageReader reader(path, raw, /*keepHighDepth=*/true, keepFloat, loadParameter);
    if (!reader.identify()) {
        loadStatus = reader.status();
        return;
    }
    source = reader;
    // A development cannot go to disk as the decoded image can.
    if (!reader.developmentFits()) {
        loadStatus = tImageIOResult::developmentTooLarge;
        return;
    }
    if (!reader.fitsMemoryOrDisk()) {
        loadStatus = tImageIOResult::tooLarge;
        return;
    }
    // Creates the EXIF block that both ways of reading below fill through a bare pointer; before
    // this it is null.
    metadata.init();
    // No pixels are read on this path, yet `loadStatus` stays at loaded; readWorkImageInBands has
    // to supply the work image later.
    if (largeInBands && reader.needsBands() && reader.readsIntoStream()) {
        auto image = std::make_unique<PanoImage>(reader, WithoutPixels{});
        if (!image->reader().readMetadata(metadata.exif.get(), &image->profile)) {
            loadStatus = tImageIOResult::loadFailed;
            return;
        }
        projection.responseType = isFloat(image->pixelType()) ? tResponseType::floatingPoint : tResponseType::integer;
        fullImage = std::move(image);
        return;
    }
    // Moved into fullImage only after a successful read, so a failed one leaves that null.
    auto image = std::make_unique<PanoImage>(reader);
    if (image->readFromFile(&cms, metadata.exif.get(), &image->profile, &projection.responseType, false))
        fullImage = std::move(image);
    else if (const tImageIOResult status = image->reader().status(); tellsWhy(status))
        loadStatus = status;
    else
        loadStatus = tImageIOResult::loadFailed;
}

InputImage::InputImage(std::unique_ptr<PanoImage> full, std::unique_ptr<PanoImage> work,
                       std::unique_ptr<PanoImage> thumbnail)
    : fullImage(std::move(full)), workImage(std::move(work)), thumbnailImage(std::move(thumbnail))
{
}

// Members not listed start at their defaults, so the copy has a reference count of 0 until a list
// takes it. A new member must be added here to be copied.
InputImage::InputImage(const InputImage* other)
    : fullImage(copyOf(other->fullImage)), workImage(copyOf(other->workImage)),
      thumbnailImage(copyOf(other->thumbnailImage)), features(other->features), detailFactor(other->detailFactor),
      stitchParams(other->stitchParams), projection(other->projection), loadStatus(other->loadStatus),
      source(other->source), metadata(other->metadata), stackIndex(other->stackIndex), stackOrder(other->stackOrder),
      dateIndex(other->dateIndex)
{
    mask.copy(other->mask);
}

PanoImage* InputImage::get(tInputSize size) const
{
    switch (size) {
    case tInputSize::full:
        return fullImage.get();
    case tInputSize::work:
        return workImage.get();
    default:
        return thumbnailImage.get();
    }
}

// The memory is reckoned in the work image's pixel type, not the source's. Since it grows with the
// square of the factor, the root of the ratio fits: 40000 × 20000 at 4 bytes a pixel is 3.2 GB, so
// a bound of 200 MB gives sqrt(1/16) = 0.25. The full image must exist.
double InputImage::workFactorWithin(double factor, int64_t bytes) const
{
    int bytesPerPixel = 0, channels = 0;
    getPixelProperties(workPixelType(*fullImage), bytesPerPixel, channels);
    const double fullBytes = double(fullImage->width()) * fullImage->height() * bytesPerPixel;
    const double fitting = bytes > 0 && fullBytes > 0 ? std::sqrt(double(bytes) / fullBytes) : 1;
    return std::min({factor, fitting, 1.0});
}

void InputImage::updateThumbnailAndWorkImg(double factor, InternalCMS& cms)
{
    workImage = fullImage->scale(workSide(fullImage->width(), factor), workSide(fullImage->height(), factor),
                                 /*reportProgress=*/false, {}, cms, workPixelType(*fullImage));
    workImage->reader() = fullImage->reader();
    thumbnailImage = createThumbnail(workImage.get(), cms);
}

bool InputImage::readWorkImageInBands(double factor, ColorManagement* cm, InternalCMS& cms)
{
    // Read into a local first, so that a failure leaves the old work image and thumbnail in place.
    std::unique_ptr<PanoImage> work =
        fullImage->readReduced(workSide(fullImage->width(), factor), workSide(fullImage->height(), factor),
                               workPixelType(*fullImage), cm, cms);
    if (!work)
        return false;
    workImage = std::move(work);
    thumbnailImage = createThumbnail(workImage.get(), cms);
    return true;
}

std::unique_ptr<PanoImage> InputImage::createThumbnail(PanoImage* image, InternalCMS& cms)
{
    if (!image)
        return nullptr;
    constexpr int limit = PanoramaOptions::previewThumbnailSize;
    // With the limit itself among the candidates, a small image keeps its size instead of being
    // enlarged. For a limit of 400, 6000 × 4000 would become 400 × 266 and 300 × 200 would stay.
    const int longerSide = std::max({image->width(), image->height(), limit});
    // The product is taken in 64 bits, as it could overflow int; a very narrow side still gets one
    // pixel.
    const auto fitted = [&](int pixels) { return std::max(1, static_cast<int>(int64_t{pixels} * limit / longerSide)); };
    return image->scale(fitted(image->width()), fitted(image->height()), /*reportProgress=*/false, {}, cms,
                        tPixelType::rgba8);
}

void InputImage::setLens(double a, double b, double c, double d, _tpointd shift1, _tpointd shift2, tLens lens,
                         bool oldModel)
{
    projection.lens = std::make_unique<VxRegistration::ImageDistortion>(oldModel);
    projection.lens->setLensTypeAndDistortion(a, b, c, d, shift1, shift2, lens, fullImage ? fullImage->width() : 1,
                                              fullImage ? fullImage->height() : 1);
}

void InputImage::copyLens(const InputImage* other)
{
    const VxRegistration::ImageDistortion* model = other ? other->projection.lens.get() : nullptr;
    if (!model) {
        projection.lens.reset();
        return;
    }
    // The parameters are handed over rather than the object, because setLens ties them to this
    // image's size. They are passed by value, so `other` may be this image.
    const auto [a, b, c, d] = model->coefficients();
    setLens(a, b, c, d, model->shiftPortrait(), model->shiftLandscape(), model->lensType(), model->oldModel());
}

} // namespace vlx

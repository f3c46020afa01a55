/*
 * Gets a source image's pixels ready for sampling, either in memory or as a disk-backed stream
 * built on first use. swapInImgData() picks the way from `streamed`; on both ways freshly read
 * pixels first get the mask and then leave areas to the brackets. In-memory reloads run under a
 * critical section common to the records, while a stream is built under the record's own mutex and
 * published through an atomic pointer. A failed read sets a flag that copies share, and a set flag
 * stops further attempts by any of them. Swap errors enter these flags only when an owned stream
 * is released.
 */
#include "render/rows/render_image.h"

#include "color/icc/color_management.h"
#include "core/stream/stream_image.h"
#include "core/threads/critical_section.h"
#include "core/threads/thread_pool.h"
#include "photo/resample/image_scale.h"

#include <algorithm>
#include <cstring>

namespace vlx {

namespace {

using VxRenderer::StreamImage;

/// Several records may share one image, so reloading it needs more than a record's own lock.
constexpr int reloadSection = 2;

/// Whether the file gives the pixels row by row, so that they can go straight to the disk-backed copy instead of
/// through a whole image in memory and a copy of it.
bool decodesIntoStream(const PanoImage& image)
{
    const ImageReader& file = image.reader();
    return image.decodesFromSource() && (file.readsIntoStream() || file.needsBands());
}

/// Brings freed pixels back at the size the image had. On failure it is left without pixels.
bool reloadPixels(PanoImage& image, ColorManagement* colorManagement)
{
    // The size is noted before the reload, which may bring the image back larger. An image held at
    // 3000 x 2000 that returns as 6000 x 4000 is scaled down to 3000 x 2000; one that returns
    // smaller stays as it is.
    const int width = image.width(), height = image.height();
    if (!image.reload(colorManagement)) {
        image.freeMemory();
        return false;
    }
    if (image.width() > width || image.height() > height)
        tImageScale::downscale(&image, width, height);
    return true;
}

template <class Image>
void applyMask(const Mask* mask, Image* image, bool alphaBlendChannel)
{
    if (mask && alphaBlendChannel)
        mask->createAlphaBlendChannel(image);
    else if (mask)
        mask->apply(image);
}

} // namespace

RenderImage::RenderImage() = default;

RenderImage::RenderImage(InputImage* input, tInputSize size, bool softMask, tInterpolationMode mode,
                         ColorManagement* colour, bool fromDisk)
    : RenderImageSettings{.inputImage = input,
                          .inputSize = size,
                          .image = input ? input->get(size) : nullptr,
                          .streamed = fromDisk,
                          .alphaBlendChannel = softMask,
                          .colorManagement = colour}
{
    setInterpolator(mode, /*wrap=*/false);
}

RenderImage::RenderImage(StreamImage* source, tInterpolationMode mode, bool wraps)
{
    setStreamSource(source);
    setInterpolator(mode, wraps);
}

RenderImage::RenderImage(PanoImage* source, tInterpolationMode mode, bool wraps)
{
    image = source;
    setInterpolator(mode, wraps);
}

RenderImage::RenderImage(const RenderImage& other)
    : RenderImageSettings(other), streamSource_(other.ownsStream() ? nullptr : other.streamSource()),
      failed_(other.failed_), clippedColour_(other.clippedColour_)
{
}

RenderImage& RenderImage::operator=(const RenderImage& other)
{
    if (this == &other)
        return *this;
    // Must come before failed_ is replaced: a swap error of the old stream belongs in the flags
    // shared with this record's former copies, not in those of `other`.
    releaseOwnedStream();
    RenderImageSettings::operator=(other);
    streamSource_ = other.ownsStream() ? nullptr : other.streamSource();
    failed_ = other.failed_;
    clippedColour_ = other.clippedColour_;
    return *this;
}

RenderImage::~RenderImage()
{
    releaseOwnedStream();
}

void RenderImage::getRenderImages(const std::vector<InputImage*>& inputs, std::vector<RenderImage>& out,
                                  tInputSize size, bool alphaBlendChannel, tInterpolationMode mode,
                                  ColorManagement* colorManagement)
{
    out.clear();
    out.reserve(inputs.size());
    for (InputImage* input : inputs)
        out.emplace_back(input, size, alphaBlendChannel, mode, colorManagement);
}

const ClippedColour& RenderImage::clippedColour(const std::function<ClippedColour()>& build) const
{
    // A `build` that throws leaves the flag unset, so the next caller tries again. Once a result
    // exists, the `build` of later callers is ignored.
    std::call_once(clippedColour_->built, [&] { clippedColour_->colour = std::make_unique<ClippedColour>(build()); });
    return *clippedColour_->colour;
}

void RenderImage::setInterpolator(tInterpolationMode mode, bool wraps)
{
    if (isInterpolationMode(mode))
        interpolationMode = mode;
    wrap = wraps;
    if (!streamed)
        reloadIntoMemory();
}

bool RenderImage::swapInImgData()
{
    return streamed ? swapInStreamImage() : reloadIntoMemory();
}

template <class Image>
void RenderImage::leaveToBrackets(Image& pixels) const
{
    // Qualified because the member function of the same name hides the free one.
    if (bracketsAbove && inputImage)
        vlx::leaveToBrackets(*inputImage, inputSize, *bracketsAbove, pixels);
    if (stacksBeside && inputImage)
        keepToEveryExposure(*inputImage, inputSize, *stacksBeside, pixels);
}

bool RenderImage::reloadIntoMemory()
{
    if (!image)
        return false;
    // Taken before hasMemory() is tested: of two records that share an image, the second waits,
    // finds the pixels in memory and does not apply the mask to them again.
    const CriticalSection lock(reloadSection);
    if (image->hasMemory())
        return true;
    if (loadFailed() || !reloadPixels(*image, colorManagement)) {
        failed_->any = true;
        return false;
    }
    applyMask<tbaseImageData>(inputImage ? &inputImage->mask : nullptr, image, alphaBlendChannel);
    leaveToBrackets(*image);
    return true;
}

bool RenderImage::swapInStreamImage()
{
    if (streamSource())
        return true;
    // The test above spares finished streams the lock; the one below catches threads that waited
    // here while another built the stream.
    const std::lock_guard lock(building_);
    if (streamSource())
        return true;
    if (!image || loadFailed())
        return false;

    ownedStream_ = streamFromDecodedPixels();
    if (!ownedStream_)
        ownedStream_ = streamImageFromPanoImage(image, inputImage ? &inputImage->mask : nullptr, alphaBlendChannel,
                                                colorManagement);
    if (ownedStream_)
        leaveToBrackets(*ownedStream_);
    else
        failed_->any = true;
    // Stored last, once mask and brackets are applied, since other threads sample the stream as
    // soon as they see the pointer; the release order pairs with the acquire in streamSource().
    // After a failure this stores null, and the flag set above turns later calls away.
    streamSource_.store(ownedStream_.get(), std::memory_order_release);
    return ownsStream();
}

std::unique_ptr<StreamImage> RenderImage::streamFromDecodedPixels() const
{
    if (!inputImage || !image || image != inputImage->fullImage.get() || image->hasMemory())
        return nullptr;
    const std::unique_ptr<DecodedPixels> kept = DecodedPixels::take(inputImage->decodedPixels);
    // Only where the file would be decoded again; what comes from a working copy may differ.
    if (!kept || !decodesIntoStream(*image) || !kept->matches(*image, colorManagement))
        return nullptr;
    const tbaseImageData& pixels = kept->pixels();
    auto stream = std::make_unique<StreamImage>(pixels.width(), pixels.height(), pixels.pixelType());
    parallelFor(0, pixels.height(), [&](int y) {
        std::memcpy(LockedRow<uint8_t>(*stream, y).data(), pixels.getLine(y), pixels.rowBytes());
    });
    applyMask(&inputImage->mask, stream.get(), alphaBlendChannel);
    return stream;
}

std::unique_ptr<StreamImage> RenderImage::streamImageFromPanoImage(PanoImage* image, Mask* mask, bool alphaBlendChannel,
                                                                   ColorManagement* colorManagement)
{
    // Noted before anything is read, so that only pixels loaded by this call are freed at the end;
    // pixels that were in memory before remain there.
    const bool loadedHere = !image->hasMemory();
    std::unique_ptr<StreamImage> stream;
    if (loadedHere && decodesIntoStream(*image)) {
        stream = image->decodeIntoStream(colorManagement, colorManagement ? &colorManagement->internalCMS : nullptr);
        if (!stream)
            return nullptr;
    } else {
        if (loadedHere && !reloadPixels(*image, colorManagement))
            return nullptr;
        stream = std::make_unique<StreamImage>(image->width(), image->height(), image->pixelType());
        for (int y = 0; y < image->height(); ++y)
            std::memcpy(LockedRow<uint8_t>(*stream, y).data(), image->getLine(y), image->rowBytes());
        if (loadedHere)
            image->freeMemory();
    }
    applyMask(mask, stream.get(), alphaBlendChannel);
    return stream;
}

void RenderImage::setStreamSource(StreamImage* source)
{
    // Releasing an owned stream nulls streamSource_, so it has to precede the store of the new
    // pointer.
    releaseOwnedStream();
    streamSource_ = source;
    streamed = true;
}

void RenderImage::releaseOwnedStream()
{
    if (!ownedStream_)
        return;
    // Asked before the stream is destroyed. An owned stream's swap errors reach the flags here, so
    // lostInSwap() tells of them only after the release.
    if (ownedStream_->getErrorStatus()) {
        failed_->inSwap = true;
        failed_->any = true;
    }
    streamSource_ = nullptr;
    ownedStream_.reset();
}

bool RenderImage::loadFailed() const
{
    return failed_->any;
}

bool RenderImage::lostInSwap() const
{
    return failed_->inSwap;
}

bool RenderImage::anyLoadFailed(const std::vector<RenderImage>& records)
{
    return std::ranges::any_of(records, &RenderImage::loadFailed);
}

bool RenderImage::anyLostInSwap(const std::vector<RenderImage>& records)
{
    return std::ranges::any_of(records, &RenderImage::lostInSwap);
}

tPixelType RenderImage::pixelType() const
{
    // Before a streamed record's copy is built, the answer comes from `image`, and a kernel chosen
    // that early goes by it.
    if (streamed && streamSource())
        return streamSource()->pixelType();
    return image ? image->pixelType() : tPixelType::rgba8;
}

const tImageProjection& RenderImage::sourceProjection() const
{
    // A handed-in stream is described by `projection` even where inputImage is set; a stream built
    // by this record is still the input image's picture and keeps that image's projection.
    const bool handedIn = streamed && streamSource() && !ownsStream();
    if (inputImage && !handedIn)
        return inputImage->projection;
    return projection ? *projection : emptyProjection();
}

const tImageProjection& RenderImage::emptyProjection()
{
    static const tImageProjection empty;
    return empty;
}

} // namespace vlx

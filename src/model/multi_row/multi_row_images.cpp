#include "model/multi_row/panorama_multi_row.h"

#include "color/icc/color_management.h"
#include "core/stream/stream_manager.h"
#include "core/threads/thread_pool.h"
#include "formats/exif/exif_info.h"
#include "registration/stacks/hdr_classification.h"
#include "render/live_preview/preview_buffer.h"

#include <algorithm>

namespace vlx {

bool PanoramaMultiRow::loadImages(const Paths& paths, bool autoRotate, const std::vector<_RawLoadOptions>* rawOptions,
                                  int /*singleRowMegapixels*/, bool quiet)
{
    if (status.processingStep > ProcessingStep::imagesLoaded)
        return false;

    cancelPreview();
    exifAutoRotate = autoRotate;
    const bool complete = PanoramaBase::loadImages(paths, autoRotate, rawOptions, /*singleRowMegapixels=*/-1, quiet);
    hdr::hdrClassification::findImageStacksByMetadata(images, hdrProperties.stackCount, hdrProperties.maxStackSize);
    if (hdrProperties.stackCount > 0)
        selectHdrMode(globalConfig.hdrStrategy, quiet);
    return complete;
}

bool PanoramaMultiRow::prepareForInsert(InputImage* image, bool autoRotate, bool convertProfile)
{
    image->metadata.freeEmptyExifData();
    // A full image without pixels takes only the upright size; its pixels are turned wherever they are read.
    const int orientation = autoRotate ? image->metadata.exifAutoRotate(image->fullImage.get(), &image->history) : 0;
    return adoptFullImage(*image, orientation, convertProfile);
}

/// Derives the smaller images and gives up the full-size pixels, which later stages read again. A large source that
/// was only identified is read in bands to the work size, or whole where that cannot be done.
bool PanoramaMultiRow::adoptFullImage(InputImage& image, int orientation, bool convertProfile)
{
    PanoImage& full = *image.fullImage;
    saveTempFile(&full, orientation);
    ColorManagement* conversion = convertProfile ? colorManagement.get() : nullptr;
    // A work image stays in memory whole for as long as its image is in the project. One that would not fit into the
    // whole budget at the project's scale, from a source far larger than the others, is made to take a quarter of it;
    // every other keeps that scale, so that a limit changes no picture. The budget is taken without the holds of RAW
    // files developing beside this one, so that the size does not depend on them.
    constexpr int64_t workImageShare = 4;
    const int64_t budget = VxRenderer::DiskStreamImgManager::budgetWithoutHolds();
    const double scale = options.workImageScale;
    const bool fits = image.workFactorWithin(scale, budget) >= std::min(scale, 1.0);
    const double factor = fits ? scale : image.workFactorWithin(scale, budget / workImageShare);
    if (!full.hasMemory() && image.readWorkImageInBands(factor, conversion, internalCMS())) {
        if (conversion)
            conversion->convertToLDRProfile(full.profile, &full);
        return true;
    }
    if (!full.hasMemory()) {
        if (!full.readFromFile(&internalCMS(), nullptr, &full.profile, nullptr, false))
            return false;
        ImgMetadata::orientationRotate(&full, orientation, nullptr);
    }
    if (conversion) {
        conversion->convertToLDRProfile(full.profile, &full);
        keepDetectionCopy(image);
    }
    image.updateThumbnailAndWorkImg(factor, internalCMS());
    image.decodedPixels = conversion ? DecodedPixels::keep(full, *conversion) : nullptr;
    full.freeMemory();
    detectWhileLoading(image);
    return true;
}

void PanoramaMultiRow::removeImage(int index)
{
    if (index < 0 || index >= images.size())
        return;
    previewBuffer->invalidateMasks();
    invalidateBlendLayers();
    std::erase(connectedImages, images[index]);
    // The pairs kept from the last alignment from scratch name this image; another may come to lie at its address.
    settingsToldFromScratch = {};
    settingsOfRowsFromScratch.clear();
    PanoramaBase::removeImage(index);
}

int PanoramaMultiRow::replaceImage(InputImage* newImage, int index, bool convertProfile,
                                   std::vector<int>& /*changedOverlaps*/)
{
    newImage->metadata.freeEmptyExifData();
    const int orientation = exifAutoRotate ? newImage->metadata.exifAutoRotate(newImage->fullImage.get(), nullptr) : 0;
    InputImage& image = *images[index];
    if (newImage->fullImage->bounds() != image.fullImage->bounds())
        return replaceSizeDiffers;

    previewBuffer->invalidateMasks();
    settingsToldFromScratch = {}; // its pairs from scratch were matched on the pictures that this one replaces
    settingsOfRowsFromScratch.clear();
    image.fullImage = std::move(newImage->fullImage);
    image.projection.responseType = newImage->projection.responseType;
    image.metadata.swap(newImage->metadata);
    newImage->metadata.clear();
    image.features.clear();
    if (!adoptFullImage(image, orientation, convertProfile))
        return replaceUnreadable;
    image.mask.apply(image.workImage.get());

    if (status.processingStep >= ProcessingStep::started) {
        const std::wstring path = tempFilePrefix() + L"_oi_r" + std::to_wstring(uintptr_t(&image)) + L".bmp";
        writeCopy(*image.workImage, path, /*withAlpha=*/true, image.workImage->fileInfo.tmpFile);
    }
    return 1;
}

void PanoramaMultiRow::swapOutFullsize(int index)
{
    if (index >= 0 && index < images.size())
        images.fullsize(index)->freeMemory();
}

bool PanoramaMultiRow::swapInFullsize(int index)
{
    return index >= 0 && index < images.size() && bringIntoMemory(*images.fullsize(index));
}

bool PanoramaMultiRow::bringIntoMemory(PanoImage& fullImage) const
{
    if (fullImage.hasMemory())
        return true;
    if (fullImage.reload(colorManagement.get()))
        return true;
    fullImage.freeMemory();
    return false;
}

bool PanoramaMultiRow::reloadWorkImages()
{
    // An image that could not be read back holds empty pixels in its place, which are not counted as read.
    const auto inMemory = [](const InputImage* image) {
        return image->workImage->hasMemory() && !image->workImage->lostInReload();
    };
    if (std::ranges::all_of(images, inMemory))
        return true;

    previewBuffer->invalidateMasks();
    std::atomic<bool> complete = true;
    const auto reload = [&](int i) {
        if (inMemory(images[i]) || images.workImg(i)->reload(colorManagement.get()))
            return;
        images.workImg(i)->clearPixels();
        complete = false;
    };
    ThreadPool::pool.loop(0, images.size(), reload, tLoopStrategy::perItem);
    return complete;
}

std::unique_ptr<PanoImage> PanoramaMultiRow::convertTosRGB8i(const PanoImage* image) const
{
    if (!image || image->pixelType() != tPixelType::rgbaHalf)
        return nullptr;
    auto converted = std::make_unique<PanoImage>(image->width(), image->height(), tPixelType::rgba8);
    converted->transferPixelData(image, InternalCMS::default_sRGB);
    return converted;
}

bool PanoramaMultiRow::areImagesExifRotated() const
{
    if (!exifAutoRotate || connectedImages.empty())
        return false;
    const ExifInfo* exif = connectedImages.front()->metadata.exif.get();
    int orientation = 0;
    return exif && exif->getOrientation(&orientation);
}

} // namespace vlx

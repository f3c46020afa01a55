/*
 * Prepares the images of the row and exchanges them. prepareForInsert makes a reduced work image
 * and a thumbnail from each source, in bands if the source is too large to be held whole, and both
 * appendClosingCopy and replaceImage rely on it. The row itself is held in images, except while
 * one image is being cropped, when it waits in savedImages_ and images shows that single one.
 */
#include "model/single_row/panorama_single_row.h"

#include "color/icc/color_management.h"
#include "model/engine/export_canvas.h"
#include "model/single_row/alignment/focal_correction.h"
#include "model/single_row/work_image_edges.h"

#include <algorithm>

namespace vlx::singlerow {

PanoramaSingleRow::PanoramaSingleRow(std::wstring name, int projectNumber, PanoramaStatus& status,
                                     PanoramaOptions& options, PanoramaMetadata& metadata)
    : PanoramaBase(std::move(name), projectNumber, status, options, metadata, tPanoramaType::singleRow)
{
}

PanoramaSingleRow::~PanoramaSingleRow() = default;

namespace {

int workSide(int side, double scale)
{
    // Rounds to the nearest pixel but keeps at least one, since a side of 1 at scale 0.25 would
    // otherwise vanish.
    return std::max(1, int(side * scale + 0.5));
}

} // namespace

std::unique_ptr<PanoImage> PanoramaSingleRow::scaleToWorkSize(PanoImage& full) const
{
    // At a scale of 1 or more the image is copied, not enlarged.
    auto work = workScale() < 1 ? full.scale(workSide(full.width(), workScale()), workSide(full.height(), workScale()),
                                             /*reportProgress=*/false, {}, InternalCMS::default_sRGB)
                                : std::make_unique<PanoImage>(&full);
    work->reader() = full.reader();
    return work;
}

std::unique_ptr<PanoImage> PanoramaSingleRow::readWorkImageInBands(PanoImage& full, bool convertProfile)
{
    saveTempFile(&full, /*orientation=*/0);
    ColorManagement* conversion = convertProfile ? colorManagement.get() : nullptr;
    auto work = full.readReduced(workSide(full.width(), workScale()), workSide(full.height(), workScale()),
                                 full.pixelType(), conversion, InternalCMS::default_sRGB);
    // Done only when the bands could be read. On null the caller falls back to a whole read and
    // converts the pixels itself.
    if (work && conversion)
        conversion->convertToLDRProfile(full.profile, &full);
    return work;
}

bool PanoramaSingleRow::prepareForInsert(InputImage* image, bool exifAutoRotate, bool convertProfile)
{
    image->metadata.freeEmptyExifData();
    PanoImage& full = *image->fullImage;
    // A large source was only identified: its work image comes from the file in bands, or else from a whole read.
    std::unique_ptr<PanoImage> work =
        full.hasMemory() || importedPano() ? nullptr : readWorkImageInBands(full, convertProfile);
    // Reached without pixels only if reading in bands gave nothing; a failed whole read is the one
    // case that returns false.
    if (!work && !full.hasMemory() && !full.readFromFile(&internalCMS(), nullptr, &full.profile, nullptr, false))
        return false;

    if (work) {
        image->workImage = std::move(work);
    } else {
        if (convertProfile)
            colorManagement->convertToLDRProfile(full.profile, &full);
        if (importedPano()) {
            // An imported panorama is worked on at its own size, so its full image becomes the
            // work image and fullImage is null from here on.
            image->workImage = std::move(image->fullImage);
        } else {
            // Saved and scaled while the pixels are still there; they are released right after.
            saveTempFile(&full, /*orientation=*/0);
            image->workImage = scaleToWorkSize(full);
            full.freeMemory();
        }
    }
    if (exifAutoRotate)
        image->metadata.exifAutoRotate(image->workImage.get(), &image->history);
    // Made after the rotation, so the thumbnail shows the image the right way up.
    image->thumbnailImage = InputImage::createThumbnail(image->workImage.get(), internalCMS());
    return true;
}

bool PanoramaSingleRow::appendClosingCopy()
{
    // A full circle ends with its first image once more, which gives the last photograph an
    // overlap to close against. Needs a row that is not empty, and inserts nothing if the source
    // cannot be read.
    const InputImage& first = *images[0];
    auto copy = std::make_unique<InputImage>();
    bool inBands = false;
    if (importedPano()) {
        copy->fullImage = std::make_unique<PanoImage>(first.workImage.get());
    } else {
        const PanoImage& source = *first.fullImage;
        const ImageReader& file = source.reader();
        // A source too large to be read whole is read in bands to the work size again, as when it was added.
        inBands = identifiesLargeSources() && source.decodesFromSource() && file.needsBands() && file.readsIntoStream();
        if (inBands) {
            copy->fullImage = std::make_unique<PanoImage>(file, WithoutPixels{});
            if (!copy->fullImage->reader().readMetadata(nullptr, &copy->fullImage->profile))
                return false;
        } else {
            // Read anew, so that a RAW file gets a developed copy that is this image's own to delete.
            copy->fullImage = std::make_unique<PanoImage>(file);
            if (!copy->fullImage->reload(source.fileInfo.tmpFile, colorManagement.get()))
                return false;
        }
        // An imported panorama is copied from its work image, which shows its edits already; a
        // copy made from the file needs the history to repeat them.
        copy->history.copy(first.history);
    }
    // Pixels read in bands come in the file's profile; those reloaded whole are converted already.
    if (!prepareForInsert(copy.get(), /*exifAutoRotate=*/false, /*convertProfile=*/inBands))
        return false;
    copy->history.apply(copy->workImage.get(), copy->thumbnailImage.get(), 1);
    copy->mask.copy(first.mask);
    // The row takes over the copy, which is why it is released from its owner.
    insertImage(copy.release(), images.size());
    return true;
}

std::span<InputImage* const> PanoramaSingleRow::photographs() const
{
    // While one image is being cropped the whole row is in savedImages_. In a full circle the
    // closing copy is left off: a row of 9 entries yields 8 photographs.
    const InputImages& row = savedImages_.empty() ? images : savedImages_;
    return {row.begin(), row.end() - (options.config.is360 && row.size() >= 2 ? 1 : 0)};
}

int PanoramaSingleRow::replaceImage(InputImage* newImage, int index, bool convertProfile,
                                    std::vector<int>& changedOverlaps)
{
    InputImage& image = *images[index];
    // The row's geometry is kept as it is, so only an image with the same bounds can take the
    // place, and an imported panorama, having no full image, cannot be replaced.
    if (!image.fullImage || newImage->fullImage->bounds() != image.fullImage->bounds())
        return replaceSizeDiffers;

    prepareForInsert(newImage, /*exifAutoRotate=*/false, convertProfile);
    image.fullImage = std::move(newImage->fullImage);
    image.metadata.swap(newImage->metadata);

    // The overlaps know the work image by its address, so it only receives new pixels.
    PanoImage& work = *image.workImage;
    // Remembers position, crop and warping, because the work below has to bring the new pixels
    // into the same shape.
    const SingleRowInfo before = work.info;
    const bool wasInMemory = work.hasMemory();
    const ProcessingStep step = status.processingStep;
    // Once processing has started, the new pixels take on the depth of the old ones.
    PanoImage pixels(newImage->workImage.get(),
                     step >= ProcessingStep::started ? work.pixelType() : newImage->workImage->pixelType(),
                     internalCMS());
    work.swap(pixels);
    work.profile = pixels.profile;
    work.reader() = pixels.reader();
    image.history.apply(&work, nullptr, 1);
    image.mask.apply(&work);
    image.thumbnailImage = InputImage::createThumbnail(&work, internalCMS());

    if (step >= ProcessingStep::started)
        replaceTempFile(&work, /*backup=*/false, /*withAlpha=*/true);
    // From here on the old image had been unrolled and cropped, so both are repeated in that
    // order. The backup is saved between them, so it holds the image uncropped.
    if (step >= ProcessingStep::aligned) {
        if (before.warped)
            focal_correction(work, PlaneSettings::of(options.config, image.projection, status.oldSingleRowAlign));
        replaceTempFile(&work, /*backup=*/true, /*withAlpha=*/true);
        // The new pixels are still whole, so the crop counts from zero. Afterwards the remembered
        // info replaces whatever these steps changed in it.
        work.info.cropLeft = work.info.cropRight = 0;
        crop_right(work, before.cropRight);
        crop_left(work, before.cropLeft);
        work.info = before;
    }
    if (!wasInMemory)
        work.freeMemory();

    // Overlap i joins images i and i + 1, so image 3 touches overlaps 2 and 3. At the ends of the
    // row hasOverlap drops the one that is not there.
    for (const int overlap : {index - 1, index}) {
        if (!hasOverlap(overlap) || std::ranges::count(changedOverlaps, overlap))
            continue;
        if (step >= ProcessingStep::detailsAligned)
            changedOverlaps.push_back(overlap);
        else if (wasInMemory) // the neighbour still shows the old image, and the next stitch has to blend them anew
            reloadOverlapHalves(overlap, /*keepCrop=*/true);
    }
    return 1;
}

int PanoramaSingleRow::count16BitImages() const
{
    // Counts everything deeper than 8 bits, floating-point images included.
    return int(std::ranges::count_if(
        images, [](const InputImage* image) { return image->workImage->pixelType() != tPixelType::rgba8; }));
}

/// Gives all work images one depth. An imported panorama may stay floating-point.
void PanoramaSingleRow::convertWorkImages()
{
    const tPixelType type = mode16Bit_ ? tPixelType::rgba16 : tPixelType::rgba8;
    for (const InputImage* image : images) {
        PanoImage& work = *image->workImage;
        if (work.pixelType() != type && !isFloat(work.pixelType())) {
            PanoImage converted(&work, type, InternalCMS::default_sRGB);
            work.swap(converted);
        }
    }
}

void PanoramaSingleRow::beginImageCrop(int index)
{
    static constexpr int inset = 10;

    // Ends a crop already under way, so savedImages_ is empty and the swap below leaves images
    // empty.
    endImageCrop();
    std::swap(savedImages_, images);
    images.addImage(savedImages_[index]);

    const auto range = [](int side) {
        // A side of 100 gives 10 to 90; one of 20 or less has no room for the inset and is taken
        // whole, 0 to 19.
        return side > 2 * inset ? std::pair<double, double>(inset, side - inset)
                                : std::pair<double, double>(0, side - 1);
    };
    const auto [left, right] = range(images.workImg(0)->width());
    const auto [top, bottom] = range(images.workImg(0)->height());
    cropRect = {{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}};
    seamOffset = 0;
    SizeUpdate();
}

void PanoramaSingleRow::endImageCrop()
{
    // With nothing saved there is no crop under way, and clearing images would lose the row.
    if (savedImages_.empty())
        return;
    images.clear();
    std::swap(savedImages_, images);
}

} // namespace vlx::singlerow

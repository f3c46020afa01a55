/*
 * Keeps the values an edit mode can change inside a closure, `restore_`, which reset() can run
 * repeatedly. InitEditBackup() picks the snapshot function by mode, and the per-image ones share
 * snapshotImages(). The closures refer to the live engine and match entries to images by position,
 * so they fit only while the order of the images stands.
 */
#include "model/project/edit_backup.h"

#include "geometry/photometric/exposure_correction.h"
#include "model/engine/panorama_base.h"
#include "model/layers/layer_images.h"

namespace vlx {
namespace {

using Restore = std::function<void()>;

/// `capture` takes one image's snapshot and returns the function that applies it to an image.
template <class Capture>
Restore snapshotImages(const InputImages& images, Capture capture)
{
    std::vector<std::invoke_result_t<Capture, const InputImage&>> entries;
    for (const InputImage* image : images)
        entries.push_back(capture(*image));

    return [&images, entries = std::move(entries)] {
        // Both limits count, as the list may have grown or shrunk since the snapshot. Images
        // without an entry keep their values.
        for (int i = 0; i < images.size() && i < std::ssize(entries); ++i)
            entries[i](*images[i]);
    };
}

/// The columns cut from the overlap between `image` and its left neighbour. Opening an overlap brings them back.
int columnsCut(const InputImages& images, const InputImage& image)
{
    const int index = images.indexOf(&image);
    // Adds the left neighbour's right crop to this image's own left crop. The first image has no
    // left neighbour and gets 0.
    return index > 0 ? images.workImg(index - 1)->info.cropRight + image.workImage->info.cropLeft : 0;
}

Restore snapshotPlacements(const InputImages& images, bool withRowOffsets)
{
    return snapshotImages(images, [&images, withRowOffsets](const InputImage& before) {
        return [&images, withRowOffsets, placement = ImagePlacement(before.projection),
                overlapWidth = before.workImage->info.overlapWidth + columnsCut(images, before),
                offsetY = before.workImage->info.offsetY](InputImage& image) {
            ImagePlacement& now = image.projection;
            now.orientation = placement.orientation;
            // Only the orientation and these five fields go back; the rest of the placement keeps
            // its present values.
            for (const auto value : {&ImagePlacement::vpYaw, &ImagePlacement::vpPitch, &ImagePlacement::vpX,
                                     &ImagePlacement::vpY, &ImagePlacement::vpZ})
                now.*value = placement.*value;
            if (withRowOffsets) {
                // The snapshot stores the width of the uncut overlap, because the cut may differ
                // by the time of the reset. A width of 100 with 20 columns cut is kept as 120; if
                // 30 are cut at the reset, the width becomes 90.
                image.workImage->info.overlapWidth = overlapWidth - columnsCut(images, image);
                image.workImage->info.offsetY = offsetY;
            }
        };
    });
}

Restore snapshotExposure(PanoramaBase& engine)
{
    Restore restoreImages = snapshotImages(engine.images, [](const InputImage& before) {
        const VxRegistration::ExposureCorrection& model = *before.projection.exposure;
        return [exposure = model.getManualExposure(), whiteBalance = model.getManualWhiteBalance()](InputImage& image) {
            image.projection.exposure->setManualExposure(exposure);
            image.projection.exposure->setManualWhiteBalance(whiteBalance);
        };
    });

    // The whole configuration is copied, but only the exposure settings are written back, so other
    // options changed in the meantime survive.
    return [&engine, before = engine.options.config, restoreImages = std::move(restoreImages)] {
        _panoconfig& config = engine.options.config;
        config.manualOverallEV = before.manualOverallEV;
        config.expCorrAmount = before.expCorrAmount;
        config.expMatchAmount = before.expMatchAmount;
        config.expMatch = before.expMatch;
        config.expCorr = before.expCorr;
        config.whiteBalance = before.whiteBalance;
        restoreImages();
        // Comes last, when the settings and the corrections of the images are both back in place.
        engine.UpdateImgLUTs(-1);
    };
}

Restore snapshotLayers(PanoramaBase& engine)
{
    // std::function needs a copyable callable, hence the shared pointer. Each reset builds a new
    // LayerImages from the snapshot, which stays available for the next one.
    return [&engine, before = std::make_shared<LayerImages>(engine.layerImages.get())] {
        *engine.layerImages = LayerImages(before.get());
    };
}

} // namespace

void EditBackup::InitEditBackup(tPanoEditMode mode)
{
    // Dropping the old closure first leaves modes without a case here with an empty snapshot.
    clear();
    mode_ = mode;
    switch (mode) {
    case tPanoEditMode::alignment:
    case tPanoEditMode::horizon:
        restore_ = snapshotPlacements(engine_.images, /*withRowOffsets=*/mode == tPanoEditMode::alignment);
        break;
    case tPanoEditMode::exposure:
        restore_ = snapshotExposure(engine_);
        break;
    case tPanoEditMode::graphics:
        restore_ = snapshotLayers(engine_);
        break;
    case tPanoEditMode::details:
    case tPanoEditMode::blendTransitions:
        // `currentIndex_` is read when the reset runs, so the overlap open at that moment is
        // restored, not the one that was open on entry.
        if (SingleRowEditing* row = engine_.singleRowEditing())
            restore_ = [this, restoreOverlaps = row->snapshotOverlaps(mode)] { restoreOverlaps(currentIndex_); };
        break;
    default:
        break;
    }
}

void EditBackup::reset()
{
    // Calling an empty std::function would throw.
    if (restore_)
        restore_();
}

void EditBackup::ExitEditBackup()
{
    clear();
    mode_ = tPanoEditMode::none;
}

} // namespace vlx

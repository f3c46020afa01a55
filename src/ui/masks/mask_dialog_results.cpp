/*
 * Carries the painted masks into the panorama when the dialog is accepted, and puts the former
 * ones back when it is not. storeMask() fills maskBackups_ on the way, and the keys of that map
 * later tell which masks to restore and which work images to refresh. The preview is withdrawn
 * before masks change hands. The brush settings and the control point option are kept in both
 * cases.
 */
#include "ui/masks/mask_dialog.h"

#include "model/multi_row/panorama_multi_row.h"
#include "registration/detection/dhip_detector.h"
#include "render/live_preview/preview_buffer.h"
#include "ui/services/messages.h"
#include "ui_mask_dialog.h"

using namespace vlx;

namespace {

/// The live preview reads masks and work images on its own threads, and keeps what it made of them.
void withdrawMasksFromPreview(PanoramaBase& panorama)
{
    if (auto* multiRow = dynamic_cast<PanoramaMultiRow*>(&panorama)) {
        multiRow->cancelPreview();
        multiRow->previewBuffer->invalidateMasks();
    }
}

} // namespace

void MaskDialog::storeMask(const MaskPanel& panel)
{
    if (!panel.image || !changedImages_.contains(panel.currentIndex))
        return;
    withdrawMasksFromPreview(panorama_);
    Mask& mask = panorama_.images[panel.currentIndex]->mask;
    // Only the first store of an image makes a backup, so a second store cannot replace the
    // original mask with an edited one.
    if (!maskBackups_.contains(panel.currentIndex))
        mask.transferTo(&maskBackups_[panel.currentIndex]);
    mask.set(Mask::extract(panel.image.get()));
}

void MaskDialog::finish(bool accepted)
{
    withdrawMasksFromPreview(panorama_);
    if (accepted) {
        storeMask(left_);
        // Both panels may show the same image, which then needs to be stored only once.
        if (right_.image != left_.image)
            storeMask(right_);
        applyMasksToWorkImages();
        panorama_.status.modified |= !changedImages_.empty();
    } else {
        restoreMaskBackup();
    }
    globalConfig.maskBrushSize = ui_->brushSizeBar->value();
    globalConfig.maskBrushShape = ui_->brushShapeBox->currentIndex();
    globalConfig.maskColorIdx = ui_->colorMaskBox->currentIndex();
    applyControlPointOption();
}

void MaskDialog::restoreMaskBackup()
{
    for (auto& [index, backup] : maskBackups_)
        backup.transferTo(&panorama_.images[index]->mask);
    // With no image left as changed, applyControlPointOption() afterwards reacts only to a
    // switched option.
    changedImages_.clear();
}

void MaskDialog::applyMasksToWorkImages()
{
    for (const auto& [index, backup] : maskBackups_) {
        const InputImage& image = *panorama_.images[index];
        if (!image.workImage->hasMemory())
            continue;
        // A mask that was removed in the dialog would leave its traces in the work image, hence
        // the clearing. Where there was no mask before or after, nothing is touched.
        if (image.mask.get())
            image.mask.apply(image.workImage.get());
        else if (backup.get())
            image.workImage->clearMask();
    }
}

void MaskDialog::applyControlPointOption()
{
    const bool excluded = ui_->controlPointsBox->isChecked();
    globalConfig.maskControlPoints = excluded;
    // The exchange stores the new option before updateMaskedFeatures() reads it.
    const bool optionChanged = std::exchange(panorama_.options.noMaskedControlPoints, excluded) != excluded;
    const bool masksMatter = excluded && !changedImages_.empty() && panorama_.isMultiRow() &&
                             panorama_.status.processingStep >= ProcessingStep::matched;
    if (!optionChanged && !masksMatter)
        return;
    // A switched option concerns the features of all images, new masks only those of the changed
    // ones.
    updateMaskedFeatures(/*all=*/optionChanged);
    if (Messages::confirm(parentWidget(), tr("Hinweis"),
                          tr("Die Änderung der Maskierung kann die Verteilung von Kontrollpunkten ändern. Panorama neu "
                             "ausrichten?")))
        emit realignmentRequested();
}

void MaskDialog::updateMaskedFeatures(bool all)
{
    for (int i = 0; i < panorama_.images.size(); ++i) {
        InputImage& image = *panorama_.images[i];
        if (all || changedImages_.contains(i))
            VxDetection::DHIPDetector::disableMaskedFeatures(image.features.features, image.mask.get(),
                                                             image.fullImage->width(), image.fullImage->height(),
                                                             /*ignoreMask=*/!panorama_.options.noMaskedControlPoints);
    }
}

/*
 * Takes the panorama back to an earlier processing stage so that work can resume there. A restore
 * returns true at once if that point was not reached. Otherwise goBackTo() stops the preview,
 * drops what later stages made and sets the step, and reloads the work images last, because the
 * layout size depends on the step.
 */
#include "model/multi_row/panorama_multi_row.h"

#include "core/interface/pano_interface.h"
#include "render/live_preview/preview_buffer.h"

namespace vlx {

void PanoramaMultiRow::dropRenderedImage()
{
    renderedImage.reset();
    // The step is only ever lowered: a rendered panorama falls to renderSetUp, an aligned one
    // stays aligned.
    status.processingStep = std::min(status.processingStep, ProcessingStep::renderSetUp);
}

/// A render gives up the work images, or at least writes its own weights into their alpha channels.
bool PanoramaMultiRow::recoverPreview()
{
    previewBuffer->invalidateMasks();
    const bool complete = reloadWorkImages();
    // Reads the step and the rendered image, so both must be settled before this runs.
    SizeUpdate();
    return complete;
}

bool PanoramaMultiRow::goBackTo(ProcessingStep step, bool keepBasicPostProcessing)
{
    cancelPreview();
    dropRenderedImage();
    postProcess.resetPostProcessing(keepBasicPostProcessing);
    postProcess.update();
    options.interactiveData2.clear();
    status.processingStep = step;
    return recoverPreview();
}

bool PanoramaMultiRow::restoreStarted()
{
    if (status.processingStep < ProcessingStep::matched)
        return true;
    const bool complete = goBackTo(ProcessingStep::started, /*keepBasicPostProcessing=*/false);
    // The image circles are found when stitching starts, which is not repeated from here.
    for (InputImage* image : images)
        resetProjection(*image, /*keepCrop=*/true);
    return complete;
}

bool PanoramaMultiRow::restoreGAligned()
{
    if (status.processingStep < ProcessingStep::aligned)
        return true;
    for (InputImage* image : images)
        image->workImage->info.exposureLutValid = false;
    return goBackTo(ProcessingStep::aligned, /*keepBasicPostProcessing=*/true);
}

bool PanoramaMultiRow::restoreExposureCorrected()
{
    if (status.processingStep < ProcessingStep::exposureCorrected)
        return true;
    const bool complete = goBackTo(ProcessingStep::exposureCorrected, /*keepBasicPostProcessing=*/true);
    UpdateImgLUTs();
    PanoInterface->messageProcs.updateThumbnail();
    return complete;
}

bool PanoramaMultiRow::restoreCropped()
{
    if (status.processingStep < ProcessingStep::exposureCorrected)
        return true;
    // A panorama only set up for rendering keeps its step, crop and post-processing; just the
    // preview is rebuilt.
    if (status.processingStep == ProcessingStep::renderSetUp) {
        dropRenderedImage();
        recoverPreview();
        return true;
    }
    const bool complete = goBackTo(ProcessingStep::exposureCorrected, /*keepBasicPostProcessing=*/true);
    // Detection renders the work images, so it has to follow their reload in goBackTo().
    calcCrop(/*detect=*/true);
    return complete;
}

} // namespace vlx

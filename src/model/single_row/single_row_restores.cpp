/*
 * Takes a stitched row back to an earlier processing step, as a whole or for one overlap, by
 * reloading warped pixels from the backup files and repeating the stages that build on them. The
 * whole-row restores return true at once when the row has not come far enough; otherwise they
 * discard the rendered result before touching pixels. Reloading a released row passes through the
 * same stages as stitching, which change the processing step, so the callers set the step they
 * want afterwards. A false result for lost pixels does not stop a restore: it still finishes its
 * bookkeeping.
 */
#include "model/single_row/panorama_single_row.h"

#include "core/stream/stream_image.h"
#include "model/engine/engine_progress.h"
#include "model/single_row/work_image_edges.h"

#include <algorithm>

namespace vlx::singlerow {

using Step = ProcessingStep;

void PanoramaSingleRow::discardResult(bool keepBasicPostProcessing)
{
    renderedImage.reset();
    postProcess.resetPostProcessing(keepBasicPostProcessing);
    postProcess.update();
    options.interactiveData2.clear();
}

void PanoramaSingleRow::dropExposureTables()
{
    for (InputImage* image : images)
        image->workImage->info.exposureLutValid = false;
}

bool PanoramaSingleRow::rowInMemory() const
{
    return std::ranges::all_of(images, [](const InputImage* image) { return image->workImage->hasMemory(); });
}

/// Brings back the row as the global alignment left it.
bool PanoramaSingleRow::reloadAlignedRow()
{
    // This must come before the reload, which sets the crops to zero. The info of image i
    // describes its overlap with image i - 1, so an overlap of 400 with 100 columns cut on either
    // side is 600 wide again.
    for (int i = 1; i < images.size(); ++i) {
        SingleRowInfo& info = infoOf(i);
        info.overlapWidth += infoOf(i - 1).cropRight + info.cropLeft;
        info.overlapBlended = false;
        info.overlapCheckPending = true;
    }
    // Atomic because the pool's threads may write it together. A failure does not end the loop, so
    // the remaining images are still reloaded.
    std::atomic<bool> complete = true;
    const auto reload = [&](int i) {
        if (!reloadWarped(*images.workImg(i)))
            complete = false;
    };
    ThreadPool::pool.loop(0, images.size(), reload, tLoopStrategy::perItem, showActivity);
    SizeUpdate();
    return complete;
}

/// Brings back the blended row, if a render has released it.
bool PanoramaSingleRow::reloadBlendedRow(tPanoEditMode mode)
{
    if (rowInMemory())
        return true;
    // The reload marks each overlap for checking, so the limiting that follows cuts the same row
    // afresh. Overlap objects that exist are kept and only reinitialised where their geometry
    // changed; the detail alignment is not run again.
    const bool complete = reloadAlignedRow();
    MaxOverlapCheck();
    CreateAllOverlaps();
    WarpNBlendAll();
    if (importedPano())
        replayImportedOrientation(mode);
    return complete;
}

// An overlap covers the right side of its left image and the left side of the next one, so only
// these halves are renewed and the neighbouring overlaps keep their blending. The second reload
// stands before the && so that it runs even when the first one failed.
bool PanoramaSingleRow::reloadOverlapHalves(int overlap, bool keepCrop)
{
    infoOf(overlap + 1).overlapBlended = false;
    const bool leftImage = reloadWarpedRightHalf(*images.workImg(overlap), keepCrop);
    return reloadWarpedLeftHalf(*images.workImg(overlap + 1), keepCrop) && leftImage;
}

bool PanoramaSingleRow::restoreStarted()
{
    if (status.processingStep < Step::matched)
        return true;
    discardResult(/*keepBasicPostProcessing=*/false);
    overlaps.clear();

    bool complete = true;
    for (InputImage* image : images) {
        PanoImage& work = *image->workImage;
        // A single image that is no imported panorama and still has its pixels is taken as
        // unchanged and is not read again.
        const bool changed = images.size() > 1 || importedPano() || !work.hasMemory();
        if (changed && !work.reload(nullptr)) {
            work.clearPixels();
            complete = false;
        }
        image->selected = false;
        resetProjection(*image, /*keepCrop=*/false);
        work.resetAll();
        // Both entries can name one file, as alignGlobally arranges for a single imported
        // panorama. The backup entry is emptied before the backups are deleted, or the file that
        // tmpFile still names would go with them.
        if (work.fileInfo.backupFile.path == work.fileInfo.tmpFile.path)
            work.fileInfo.backupFile = {};
    }
    dropExposureTables();
    deleteTmpFiles(tTmpFileType::backup);
    status.processingStep = Step::started;
    SizeUpdate();
    return complete;
}

bool PanoramaSingleRow::restoreGAligned()
{
    if (status.processingStep < Step::aligned)
        return true;
    discardResult(/*keepBasicPostProcessing=*/true);
    const bool complete = rowInMemory() || reloadAlignedRow();
    dropExposureTables();
    status.processingStep = Step::aligned;
    return complete;
}

bool PanoramaSingleRow::restoreGAligned(int overlap)
{
    if (overlap < 0 || overlap >= pairCount())
        return false;
    SingleRowInfo& info = infoOf(overlap + 1);
    // A check that is still pending means that nothing has been cut from this overlap since it was
    // last whole, so there is nothing to undo. Setting the flag makes MaxOverlapCheck limit it
    // again.
    if (std::exchange(info.overlapCheckPending, true))
        return true;
    info.overlapWidth += infoOf(overlap).cropRight + info.cropLeft;
    const bool complete = reloadOverlapHalves(overlap, /*keepCrop=*/false);
    SizeUpdate();
    return complete;
}

bool PanoramaSingleRow::restoreBlended(bool keepStep)
{
    if (status.processingStep < Step::overlapsCreated)
        return true;
    discardResult(/*keepBasicPostProcessing=*/true);
    const bool complete = reloadBlendedRow(tPanoEditMode::none);
    // With the step at detailsAligned, the next DetailsNBlend skips the detail alignment and
    // starts with the blending.
    if (!keepStep) {
        dropExposureTables();
        status.processingStep = Step::detailsAligned;
    }
    return complete;
}

bool PanoramaSingleRow::restoreLAligned(int overlap)
{
    if (!hasOverlap(overlap))
        return false;
    // An overlap already open is left as it is, so its current edit is not lost. Otherwise the
    // others are closed first, which leaves one open at most.
    if (overlaps[overlap]->inManualFinetune())
        return true;
    endManualFinetune();
    const bool complete = reloadOverlapHalves(overlap, /*keepCrop=*/true);
    overlaps[overlap]->enter_manual_finetune();
    return complete;
}

bool PanoramaSingleRow::restoreBlended(int overlap)
{
    if (!hasOverlap(overlap))
        return false;
    endManualBlend();
    const bool complete = reloadOverlapHalves(overlap, /*keepCrop=*/true);
    overlaps[overlap]->enter_manual_blend();
    overlaps[overlap]->manual_overlap_blend();
    return complete;
}

bool PanoramaSingleRow::restoreExposureCorrected()
{
    if (status.processingStep < Step::exposureCorrected)
        return true;
    discardResult(/*keepBasicPostProcessing=*/true);
    const bool complete = reloadBlendedRow(tPanoEditMode::none);
    // Set after the reload, because WarpNBlendAll leaves the step at blended when it had to run.
    status.processingStep = Step::exposureCorrected;
    SizeUpdate();
    UpdateImgLUTs();
    PanoInterface->messageProcs.updateThumbnail();
    return complete;
}

bool PanoramaSingleRow::restoreCropped()
{
    if (status.processingStep < Step::exposureCorrected)
        return true;
    discardResult(/*keepBasicPostProcessing=*/true);
    const bool complete = reloadBlendedRow(tPanoEditMode::finish);
    status.processingStep = Step::exposureCorrected;
    calcCrop(options.config.is360);
    return complete;
}

void PanoramaSingleRow::reset()
{
    overlaps.clear();
    // In a 360 degree row the last image is the closing copy of the first. The exchange clears the
    // flag, so a second reset cannot remove a real image.
    if (std::exchange(options.config.is360, false) && images.size() >= 2)
        removeImage(images.size() - 1);
    PanoramaBase::reset();
}

void PanoramaSingleRow::endManualFinetune()
{
    for (const auto& overlap : overlaps)
        overlap->exit_manual_finetune();
}

void PanoramaSingleRow::endManualBlend()
{
    for (const auto& overlap : overlaps)
        overlap->exit_manual_blend();
}

SingleRowEditing::OverlapSnapshot PanoramaSingleRow::snapshotOverlaps(tPanoEditMode mode)
{
    std::vector<StoredOverlap> saved;
    saved.reserve(overlaps.size());
    for (const auto& overlap : overlaps)
        saved.push_back({overlap->tiles, overlap->blendStart, overlap->blendEnd});

    // The tiles are copied into the function, so later edits do not alter them, but `this` is
    // captured as a pointer: the function must not outlive the row. It reverts every stored
    // overlap, whichever one is current, and stops where the row now has fewer.
    return [this, mode, saved, adaptive = options.config.adaptiveBlending](int /*currentOverlap*/) {
        if (mode == tPanoEditMode::blendTransitions)
            options.config.adaptiveBlending = adaptive;
        for (int i = 0; i < std::ssize(saved) && hasOverlap(i); ++i)
            revertOverlap(i, saved[i]);
    };
}

/// An overlap that is open for editing stays open.
void PanoramaSingleRow::revertOverlap(int index, const StoredOverlap& saved)
{
    Overlap& overlap = *overlaps[index];
    const bool adaptive = options.config.adaptiveBlending;
    // Comparing first spares unchanged overlaps a reload from disk and a new blend.
    if (overlap.tiles == saved.tiles && overlap.blendStart == saved.blendStart && overlap.blendEnd == saved.blendEnd &&
        overlap.isAdaptiveBlending() == adaptive)
        return;

    overlap.SetRawTiles(saved);
    overlap.setAdaptiveBlending(adaptive);
    if (overlap.inManualFinetune()) {
        if (overlap.tiles.empty())
            overlap.tiles = overlap.autoTiles;
        for (int tile = 0; tile < std::ssize(overlap.tiles); ++tile)
            overlap.tile_preview(tile);
    } else if (overlap.inManualBlend()) {
        overlap.manual_overlap_blend();
    } else {
        // Blending has altered the pixels of both images, so the warped halves must return before
        // the overlap is blended with the reverted tiles.
        reloadOverlapHalves(index, /*keepCrop=*/true);
        overlap.WarpNBlend();
    }
}

} // namespace vlx::singlerow

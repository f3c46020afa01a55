/*
 * Turns the cropped row into the finished panorama. RenderSingleRow hands the blender callbacks
 * that draw one image, one seam or the layers at a time, renderAsStreamImage wraps it with
 * bookkeeping, and renderConverted changes the raw result to the output's pixel type. On that rest
 * render, which keeps the result, renderTransient, which lends it out, and renderToDisk, which
 * saves it. Work images are released on the way, so each of these restores them when no result is
 * kept. Single images are exported through InitRenderToFiles, RenderToFile and ExitRenderToFiles,
 * in that order.
 */
#include "model/single_row/panorama_single_row.h"

#include "core/interface/debug_message.h"
#include "core/stream/stream_manager.h"
#include "model/engine/engine_progress.h"
#include "model/engine/export_canvas.h"
#include "model/engine/swap_failure_watch.h"
#include "model/layers/layer_rendering.h"
#include "model/single_row/blend/disk_blending_sr.h"
#include "model/single_row/overlap/seam_mask.h"
#include "model/single_row/panorama_recalc.h"
#include "model/single_row/work_image_edges.h"

#include <QObject>

namespace vlx::singlerow {
namespace {

using namespace VxRenderer;

/// Once a render is over, disk-backed images need not keep much in memory.
void limitStreamMemory()
{
    constexpr int64_t restingBudget = int64_t(450) << 20;
    DiskStreamImgManager::setBudget(std::min<int64_t>(restingBudget, DiskStreamImgManager::maxMemoryAllowed));
}

int rounded(double value)
{
    constexpr double limit = 1 << 30;
    // Values beyond the limits are held there, because converting a double that does not fit into
    // an int is undefined. NaN fails the comparison and gives the upper limit.
    return value < limit ? int(std::max(value + 0.5, -limit)) : int(limit);
}

/// Of the layout, which unlike SizeUpdate() is known while the work images are released.
_tpointd rowSize(const InputImages& images)
{
    tpoint size;
    for (const InputImage* image : images) {
        const PanoImage& work = *image->workImage;
        // The width is overwritten by each image, so the last one decides it; the height is the
        // lowest bottom edge of all.
        size = {work.info.posX + work.width(), std::max(size.y, work.info.posY + work.height())};
    }
    return {double(size.x), double(size.y)};
}

BlenderOptions blendOptions(const PanoramaSingleRow& engine, bool fillGaps)
{
    const _panoconfig& config = engine.options.config;
    // Takes one byte of the colour, the lowest first, and lifts it to 16 bits: 0x3366CC gives
    // 0xCC00 for index 0.
    const auto fillChannel = [&](int index) { return uint16_t((config.backgroundColor >> 8 * index & 0xFF) << 8); };
    BlenderOptions options;
    // An imported panorama may hold floating-point pixels, which whole numbers would cut off.
    options.levelPixelType = engine.importedPano() ? tPixelType::rgbaHalf : tPixelType::rgbaSigned16;
    options.fillGaps = fillGaps ? tInpaintMethod(config.fillMethod) : tInpaintMethod::none;
    options.completionColor = {fillChannel(0), fillChannel(1), fillChannel(2), 0};
    options.colorManagement = engine.colorManagement.get();
    options.tuning = engine.options.blendTuning;
    return options;
}

} // namespace

void PanoramaSingleRow::projectedRenderSize(int& width, int& height, _tmapping* mapping)
{
    // Without a crop the size is 0 x 0 and the mapping is left untouched.
    width = height = 0;
    if (!hasCrop())
        return;
    const auto outputPixels = [this](double side) {
        // Each step is rounded by itself, and the order matters: a side of 1000.4 at renderScale
        // 0.5 and workScale 0.1 becomes 1000, 500, then 5000, whereas a single rounding would give
        // 5002.
        return rounded(rounded(rounded(std::max(1.0, side)) * options.config.renderScale) / workScale());
    };
    // Whole pixels of the output follow from the crop's size, and a fraction of a pixel may turn them: the 0.003
    // pixels that the file lost of a crop's left edge made it a pixel wider once reopened.
    const _tRotatedRect crop = keptCrop();
    width = outputPixels(sizeOf(crop).x);
    height = outputPixels(sizeOf(crop).y);

    const auto fullSize = [&](RectCorner corner) {
        // The mapping wants the crop in pixels of the full-size images, not of the work images.
        return tpoint{int(crop.corners[corner].x / workScale()), int(crop.corners[corner].y / workScale())};
    };
    if (mapping)
        *mapping = {width,
                    height,
                    {fullSize(cornerTopLeft), fullSize(cornerTopRight), fullSize(cornerBottomLeft),
                     fullSize(cornerBottomRight)}};
}

void PanoramaSingleRow::getRenderStats(RenderStats& stats)
{
    stats = {};
    // Before the render is set up all figures stay at their defaults.
    if (status.processingStep < ProcessingStep::renderSetUp)
        return;
    projectedRenderSize(stats.width, stats.height);
    CalcFOV(tPanoEditMode::finish);
    stats.projection = getTransformType();
    stats.section = renderedSection;
}

bool PanoramaSingleRow::mapImage(int index, StreamImage& level, tInterpolationMode mode, bool scaleTo15Bits)
{
    PanoImage& work = *images.workImg(index);
    bool readable = true;
    // The pixels of an imported panorama come back as they were stored, so the turns made since
    // must be repeated on them.
    if (importedPano() && !work.hasMemory()) {
        readable = reloadWarped(work);
        replayImportedOrientation(tPanoEditMode::finish);
    }
    // The recalc object lives only for this statement, so it is gone before the memory of its
    // image is released.
    if (const PanoramaRecalc image(*this, index); readable && image.loaded())
        image.map2pyramid(level, lastMapping_, mode, scaleTo15Bits);
    else
        unreadableSource_ = GetImageFilePath(this, index);
    work.freeMemory();
    // A path noted for an earlier image also gives false here, until the next render clears it.
    return unreadableSource_.empty();
}

RenderResult PanoramaSingleRow::RenderSingleRow(std::unique_ptr<StreamImage>& out, bool fillGaps)
{
    constexpr int smallestSide = 10;

    BlenderOptions blending = blendOptions(*this, fillGaps);
    // Refuses bad options before any memory has been released or progress shown.
    if (const std::string reason = blending.check(); !reason.empty()) {
        debug_message2("Render refused: %s", reason.c_str());
        return RenderResult::failed;
    }
    const _panoconfig& config = options.config;
    tSize size;
    projectedRenderSize(size.width, size.height, &lastMapping_);
    // Tiny crops are still rendered at 10 pixels a side; the corners stay those of the crop.
    lastMapping_.width = std::max(size.width, smallestSide);
    lastMapping_.height = std::max(size.height, smallestSide);

    // Layers are placed at full resolution, so the render scale is taken out again: a width of
    // 2000 at scale 0.5 becomes 4000.
    _tmapping unscaled = lastMapping_;
    unscaled.width = rounded(unscaled.width / config.renderScale);
    unscaled.height = rounded(unscaled.height / config.renderScale);
    const _tpointd row = rowSize(images);
    layerImages->adjustCroppedLayerImages(unscaled, rounded(row.x / workScale()), rounded(row.y / workScale()));

    showStatus(QObject::tr("Panoramabild berechnen"));
    showProgress(0);
    // Makes room before the memory allowance is worked out. mapImage releases each image again
    // after drawing it, so the row is not held in memory at once.
    if (!importedPano())
        for (InputImage* image : images)
            image->workImage->freeMemory();
    DiskStreamImgManager::updateAllowedMemoryBlocks();

    // A planar panorama has no angles, so its section is given in pixels of the row.
    const bool flat = getTransformType() == tTransformType::planar;
    const tImageSection section{getTransformType(), flat ? tFOVSection{0, row.x, 0, row.y} : renderedSection};
    BlenderStatus progress(showProgress, userCancelled);
    DiskBlendingSR blender(section, lastMapping_.width, lastMapping_.height, config.is360, blending, progress);

    const auto draw = [&](int index, StreamImage& level, bool scaleTo15Bits) {
        return mapImage(index, level, config.interpolation, scaleTo15Bits);
    };
    const auto drawOverlays = [this](StreamImage& result, const tImageSection& shown, bool wrap360) {
        renderLayers(layerImages->getImageList(), result, shown, wrap360);
    };
    const auto drawSeam = [&](int overlap, StreamImage& mask, bool inverted) {
        mapBinary2Alpha(*overlaps[overlap], mask, lastMapping_, inverted, workScale());
    };
    // Set up before blending starts, so that it covers the whole render; its answer is used only
    // when the blender reports a failed read or write.
    const SwapFailureWatch swapping;
    if (blender.renderSingleRow(out, {images.size(), draw, drawSeam, int(overlaps.size())}, drawOverlays))
        return RenderResult::done;
    return progress.cancelled() ? RenderResult::cancelled : progress.ioError ? swapping.result() : RenderResult::failed;
}

RenderResult PanoramaSingleRow::renderAsStreamImage(std::shared_ptr<StreamImage>& out, bool fillGaps, bool reuse)
{
    out.reset();
    unreadableSource_.clear();
    if (!hasCrop() || images.empty())
        return RenderResult::cancelled;
    // A result that will not be reused is dropped first, which frees its memory for the new one.
    if (!reuse)
        renderedImage.reset();

    // Records what this render is made from before it starts, so the values also describe a render
    // that fails or is cancelled.
    status.markRenderStarted();
    status.lastRenderValid = true;
    status.lastRenderCrop = cropRect;
    status.lastRenderShift = seamOffset;
    status.lastRenderScale = options.config.renderScale;
    status.lastRenderCropMode = options.config.mrOutputProjection;

    CalcFOV(tPanoEditMode::finish);
    // Comes after CalcFOV, since the angle is that of the crop: an imported circle cropped to 300
    // degrees must not be joined at its ends.
    if (importedPano() && std::abs(hFov() - 360) > 0.0001)
        options.config.is360 = false;

    // A kept result is converted already, while a new one is still raw. renderConverted tells them
    // apart by comparing the pointer with renderedImage.
    out = renderedImage;
    if (out)
        return RenderResult::done;
    try {
        std::unique_ptr<StreamImage> raw;
        const RenderResult result = RenderSingleRow(raw, fillGaps);
        out = std::move(raw);
        showProgress(0);
        return result;
    } catch (const std::bad_alloc&) {
        return RenderResult::failed;
    }
}

int PanoramaSingleRow::effectiveSeamOffset() const
{
    // The seam can be moved only in a full circle that was stitched here.
    return options.config.is360 && !importedPano() ? seamOffset : 0;
}

std::unique_ptr<VxRenderer::StreamImage> PanoramaSingleRow::convertSignedResult(const StreamImage* raw) const
{
    const int width = raw->width();
    // The offset is in work pixels and is brought to output pixels. The remainder of a negative
    // number is negative, so the width is added: -60 in a width of 4000 becomes 3940.
    const int roll = rounded(-effectiveSeamOffset() * options.config.renderScale / workScale()) % width;
    return Blender::convertResult(raw, options.config.outputPixelType, internalCMS(), (roll + width) % width,
                                  /*opaque=*/false);
}

RenderResult PanoramaSingleRow::renderConverted(std::shared_ptr<StreamImage>& out, bool reuse)
{
    const SwapFailureWatch swapping;
    const RenderResult result = renderAsStreamImage(out, /*fillGaps=*/true, reuse);
    // A kept result must not be converted twice.
    if (result != RenderResult::done || out == renderedImage)
        return result;
    out = convertSignedResult(out.get());
    return out->getErrorStatus() ? swapping.result() : RenderResult::done;
}

void PanoramaSingleRow::adoptResult(std::shared_ptr<StreamImage> image)
{
    renderedImage = std::move(image);
    // Crop and offset are stored beside the image, as the user may change the current ones while
    // the result still shows these.
    renderedCropRect = cropRect;
    renderedSeamOffset = effectiveSeamOffset();
    adoptSourceResolution();
    status.processingStep = ProcessingStep::rendered;
    status.modified = true;
    CalcFOV(tPanoEditMode::finish);
}

void PanoramaSingleRow::fallBackToCrop()
{
    // The cancel flag is cleared before restoring, so that a render the user stopped does not make
    // the restoring look cancelled too.
    PanoInterface->progressProcs.resetCanceled();
    restoreCropped();
    SizeUpdate();
}

bool PanoramaSingleRow::render()
{
    std::shared_ptr<StreamImage> image;
    const RenderResult result = renderConverted(image, /*reuse=*/false);
    limitStreamMemory();
    if (result == RenderResult::done) {
        PanoInterface->progressProcs.resetCanceled();
        adoptResult(std::move(image));
        return true;
    }
    // Lets go of the unfinished image before the work images are brought back into memory.
    image.reset();
    reportRenderFailure(result);
    fallBackToCrop();
    // Cancelling counts as success; false means that the render really failed.
    return result == RenderResult::cancelled;
}

RenderResult PanoramaSingleRow::renderTransient(const std::function<void(StreamImage& panorama)>& use)
{
    std::shared_ptr<StreamImage> image;
    const RenderResult result = renderConverted(image, /*reuse=*/false);
    // The image is only lent: it is released right after the call, so the callback must not keep a
    // reference to it.
    if (result == RenderResult::done)
        use(*image);
    image.reset();
    restoreExposureCorrected();
    return result;
}

bool PanoramaSingleRow::renderToDisk(IOEntryProc entry, _FormatRecord& record, IOAnswer& result,
                                     const ViewerExport& viewerExport, bool silent, bool reuse)
{
    std::shared_ptr<StreamImage> image;
    const RenderResult rendering = renderConverted(image, reuse);
    if (rendering == RenderResult::done) {
        // A result made for this save alone may go as it is saved.
        const bool lastReader = !viewerExport && image != renderedImage;
        saveThrough(entry, record, result, *image, mode16Bit_ ? options.config.outputPixelType : tPixelType::rgba8,
                    /*gate=*/nullptr, lastReader);
        if (viewerExport)
            viewerExport(*image);
    } else if (!silent) {
        reportRenderFailure(rendering);
    }
    image.reset();
    // Without a kept result the row goes back to its cropped state, whether or not the save
    // succeeded. With one, that result stays on show.
    if (!renderedImage)
        fallBackToCrop();
    return rendering == RenderResult::done;
}

_SimpleImage PanoramaSingleRow::InitRenderToFiles(tPixelType type, bool invertAlpha)
{
    DiskStreamImgManager::updateAllowedMemoryBlocks();
    // The first image decides for all layers whether the canvas is floating-point, so the row must
    // not be empty.
    const tPixelType canvasType =
        isFloat(images.workImg(0)->pixelType()) ? tPixelType::rgbaHalf : tPixelType::rgbaSigned16;
    exportCanvas_ = std::make_unique<ExportCanvas>(*this, canvasType, type, invertAlpha);
    return exportCanvas_->lines.describe();
}

bool PanoramaSingleRow::RenderToFile(int layer)
{
    // One canvas serves all layers in turn, so it is marked invalid first to keep the previous
    // layer out of this one.
    StreamImage& canvas = exportCanvas_->image;
    canvas.setInvalid();
    unreadableSource_.clear();
    try {
        return mapImage(layer, canvas, tInterpolationMode::bicubicNormal, /*scaleTo15Bits=*/true) &&
               !canvas.getErrorStatus();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void PanoramaSingleRow::ExitRenderToFiles()
{
    exportCanvas_.reset();
    limitStreamMemory();
}

} // namespace vlx::singlerow

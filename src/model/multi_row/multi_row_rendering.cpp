#include "model/multi_row/panorama_multi_row.h"

#include "core/interface/debug_message.h"
#include "core/platform/system_file.h"
#include "core/stream/stream_manager.h"
#include "model/engine/concurrent_save.h"
#include "model/engine/engine_progress.h"
#include "model/engine/swap_failure_watch.h"
#include "model/layers/layer_images.h"
#include "model/layers/layer_rendering.h"
#include "model/multi_row/busy.h"
#include "render/blend/blend_layers.h"
#include "render/blend/disk/seam_creator.h"
#include "render/blend/hdr/fmb_blend_hdr.h"
#include "render/overlap/bracket_precedence.h"

#include <QFile>
#include <QObject>
#include <QScopeGuard>

namespace vlx {
namespace {

using namespace VxRenderer;

/// Whether the temporary folder has room for the swap files of a render of `size` whose blend holds `blendBytes` in
/// stream images: for what of them does not fit into the memory budget, which may be nothing. A drive whose free space
/// is unknown counts as full; otherwise `shortfall` receives the figures of one that is.
bool enoughTempSpace(tSize size, uint64_t blendBytes, std::optional<TempSpaceShortfall>& shortfall)
{
    constexpr uint64_t unknown = ~uint64_t(0);
    const std::wstring folder = PanoInterface->panoTempPath();
    const uint64_t freeBytes = freeSpaceOnDrive(folder);
    const auto neededBytes = uint64_t(DiskStreamImgManager::swapBytesFor(int64_t(blendBytes)));
    shortfall.reset();
    if (freeBytes != unknown && (neededBytes == 0 || freeBytes / 1024 > neededBytes / 1024))
        return true;
    if (freeBytes != unknown)
        shortfall = TempSpaceShortfall{size, neededBytes, freeBytes, folder};
    return false;
}

/// Gives up the pixels. A render reduces the image to its declared size when it reads them again.
void declareSize(PanoImage& image, tSize size)
{
    if (size != tSize{image.width(), image.height()})
        image.init(size.width, size.height, image.pixelType());
    image.freeMemory();
}

} // namespace

/// One blend of the connected images at full size. However it ends, the full-size images are left out of memory and
/// at their true size.
class PanoramaMultiRow::RenderRun {
public:
    RenderRun(PanoramaMultiRow& engine, const tImageSection& section, tSize size, bool fillGaps)
        : engine_(engine), config_(engine.options.config), section_(section), size_(size),
          options_(blendOptions(fillGaps)), status_(showProgress, PanoInterface->progressProcs.canceled)
    {
        for (const InputImage* image : engine.images)
            originalSizes_.push_back({image->fullImage->width(), image->fullImage->height()});
    }

    ~RenderRun()
    {
        records_.clear();
        for (int i = 0; i < engine_.images.size(); ++i) {
            declareSize(*engine_.images.fullsize(i), originalSizes_[i]);
            // Pixels that loading kept and this render did not take are of no more use than to the next one.
            engine_.images[i]->decodedPixels = nullptr;
        }
    }

    RenderResult run(double scale, std::unique_ptr<StreamImage>& out)
    {
        if (const std::string reason = options_.check(); !reason.empty()) {
            debug_message2("Render refused: %s", reason.c_str());
            return RenderResult::failed;
        }
        collectSources(scale);
        groupIntoLayers(scale);
        // Known once the stacks are settled; the records load their pixels only when the blend reaches them.
        brackets_ = mergedBrackets(engine_.connectedImages, engine_.options.hdrMode);
        stacks_ = stacksBesideDriftedOnes(engine_.connectedImages, engine_.options.hdrMode);
        for (RenderImage& record : records_) {
            record.bracketsAbove = &brackets_;
            record.stacksBeside = &stacks_;
        }
        const SwapFailureWatch swapping;
        const RenderResult blended = options_.adaptive ? blendAlongSeams(out) : blend(out);
        // A source whose own stream lost blocks in the swap files was read well; the temporary folder is to blame.
        const bool swapFailed = status_.ioError || RenderImage::anyLostInSwap(records_);
        const RenderResult result = status_.cancelled() ? RenderResult::cancelled
                                    : swapFailed        ? swapping.result()
                                                        : blended;
        if (result != RenderResult::done)
            status_.letGoOfResult();
        return result;
    }

    /// Where the render was refused before it began for want of space, what it needed, if the free space is known.
    const std::optional<TempSpaceShortfall>& shortfall() const { return shortfall_; }

    /// The first source whose pixels could not be read; empty when all could.
    std::wstring unreadableSource() const
    {
        const auto failed = std::ranges::find_if(
            records_, [](const RenderImage& record) { return record.loadFailed() && !record.lostInSwap(); });
        return failed == records_.end() || !failed->inputImage ? std::wstring()
                                                               : failed->inputImage->fullImage->reader().filename();
    }

private:
    BlenderOptions blendOptions(bool fillGaps) const
    {
        const auto fillChannel = [this](int index) {
            return uint16_t((config_.backgroundColor >> 8 * index & 0xFF) << 8);
        };
        return {.hdrMode = engine_.options.hdrMode,
                .hdrPP = engine_.options.hdrOptions,
                .adaptive = config_.adaptiveBlending,
                .levelPixelType = tPixelType::rgbaHalf,
                .fillGaps = fillGaps ? tInpaintMethod(config_.fillMethod) : tInpaintMethod::completionColor,
                .completionColor = {fillChannel(0), fillChannel(1), fillChannel(2), fillChannel(3)},
                .colorManagement = engine_.colorManagement.get(),
                .tuning = engine_.options.blendTuning};
    }

    void collectSources(double scale)
    {
        const double reduction =
            scale < PanoramaOptions::downscaleThreshold ? scale * PanoramaOptions::downscaleOversampling : 1;
        const auto reduced = [reduction](int side) { return std::max(1, int(side * reduction + 0.5)); };
        for (InputImage* image : engine_.connectedImages) {
            PanoImage& full = *image->fullImage;
            declareSize(full, {reduced(full.width()), reduced(full.height())});
            records_.emplace_back(image, tInputSize::full, /*alphaBlendChannel=*/!options_.adaptive,
                                  config_.interpolation, options_.colorManagement, /*streamed=*/true);
        }
    }

    void groupIntoLayers(double scale)
    {
        engine_.settleStacksForBlending();
        engine_.invalidateBlendLayers();
        layers().groupByOverlap = options_.groupByOverlap;
        layers().update(options_.adaptive ? tPreviewType::adaptiveMultiBand : tPreviewType::multiBand,
                        int64_t(double(size_.width) * size_.height / scale));
    }

    RenderResult blendAlongSeams(std::unique_ptr<StreamImage>& out)
    {
        DiskStreamImgManager::updateAllowedMemoryBlocks();
        if (lacksTempSpace(FmbBlendHDR::memoryNeeded(size_.width, size_.height, options_, section_, layers(), records_,
                                                     stackSize())))
            return RenderResult::noTempSpace;
        showStatus(QObject::tr("Überblenden/Rendern (1/2)..."));
        // A copy in the temporary folder that is gone or cut short is not a want of memory: the user is sent there.
        if (!engine_.reloadWorkImages())
            return lostACopy() ? RenderResult::swapDamaged : RenderResult::failed;
        return placeSeams() ? blend(out) : RenderResult::failed;
    }

    bool lostACopy() const
    {
        return std::ranges::any_of(engine_.images, [](const InputImage* image) {
            return image->workImage->lostInReload() && !image->workImage->fileInfo.tmpFile.fromSource;
        });
    }

    bool placeSeams()
    {
        const std::vector<InputImage*>& images = engine_.connectedImages;
        parallelFor(0, int(images.size()), [&](int i) {
            images[i]->mask.createAlphaBlendChannel(images[i]->workImage.get());
            leaveToBrackets(*images[i], tInputSize::work, brackets_, *images[i]->workImage);
            keepToEveryExposure(*images[i], tInputSize::work, stacks_, *images[i]->workImage);
        });

        std::vector<RenderImage> workRecords;
        RenderImage::getRenderImages(images, workRecords, tInputSize::work, /*alphaBlendChannel=*/true,
                                     tInterpolationMode::bilinear, nullptr);
        SeamCreator seams(status_, options_);
        seams.update(section_, size_.width, size_.height, workRecords);
        const bool placed = seams.getSeams(layers().steps, 0, workRecords, masks_);
        // The work images serve the previews and the alignment afterwards, whole.
        if (!brackets_.empty() || !stacks_.empty())
            parallelFor(0, int(images.size()),
                        [&](int i) { images[i]->mask.createAlphaBlendChannel(images[i]->workImage.get()); });
        return placed;
    }

    RenderResult blend(std::unique_ptr<StreamImage>& out)
    {
        for (InputImage* image : engine_.images)
            if (holdsCopy(image->workImage->fileInfo.tmpFile))
                image->workImage->freeMemory();

        FmbBlendHDR blender(options_, status_, masks_, engine_.hdrProperties, engine_.postProcess);
        blender.update(section_, size_.width, size_.height, records_);
        DiskStreamImgManager::updateAllowedMemoryBlocks();
        if (!options_.adaptive &&
            lacksTempSpace(blender.memoryNeeded(layers(), records_, stackSize(), /*useFovCap=*/true)))
            return RenderResult::noTempSpace;

        showStatus(options_.adaptive ? QObject::tr("Überblenden/Rendern (2/2)...")
                                     : QObject::tr("Überblenden/Rendern..."));
        const auto drawOverlays = [this](StreamImage& result, const tImageSection& section, bool wrap360) {
            renderLayers(engine_.layerImages->getImageList(), result, section, wrap360);
        };
        // Rows that overlays are drawn on are finished only at the end.
        status_.finishedRows = engine_.layerImages->getImageList().empty() ? engine_.earlySave_ : nullptr;
        const bool blended = blender.render(out, layers(), records_, drawOverlays);
        return blended && out && !out->getErrorStatus() && !RenderImage::anyLoadFailed(records_) ? RenderResult::done
                                                                                                 : RenderResult::failed;
    }

    bool lacksTempSpace(uint64_t blendBytes) { return !enoughTempSpace(size_, blendBytes, shortfall_); }

    BlendLayers& layers() const { return *engine_.blendLayers; }
    int stackSize() const { return engine_.hdrProperties.maxStackSize; }

    PanoramaMultiRow& engine_;
    const _panoconfig& config_;
    tImageSection section_;
    tSize size_;
    BlenderOptions options_;
    BlenderStatus status_;
    std::vector<tSize> originalSizes_;
    std::vector<RenderImage> records_;
    std::vector<BlendMask> masks_;
    std::vector<Bracket> brackets_; ///< that the single frames leave what they cover to
    std::vector<Bracket> stacks_;   ///< beside which drifted exposures keep what all of their stack shows
    std::optional<TempSpaceShortfall> shortfall_;
};

RenderResult PanoramaMultiRow::render(std::shared_ptr<StreamImage>& out, double scale, tFOVSection section,
                                      tTransformType type, bool fillGaps)
{
    const Busy busy(*this);
    out.reset();
    for (InputImage* image : images)
        image->features.clear();

    // A render that cannot even start is not reported with the cause that ended the one before it.
    unreadableSource_.clear();
    tempSpaceShortfall_.reset();
    outOfMemorySize_.reset();
    tSize size;
    if (connectedImages.empty() || !calcPanoramaSize(size.width, size.height, section, scale, type))
        return RenderResult::failed;
    layerImages->adjustCroppedLayerImages(section, type);

    try {
        std::unique_ptr<StreamImage> blended;
        // An early saver lets go of the result before that is freed, also when an exception ends the render.
        const auto letGo = qScopeGuard([this, &out] {
            if (earlySave_ && !out)
                earlySave_->abandoned();
        });
        RenderRun run(*this, {type, section}, size, fillGaps);
        const RenderResult result = run.run(scale, blended);
        if (result == RenderResult::done)
            out = std::move(blended);
        else if (result == RenderResult::failed)
            unreadableSource_ = run.unreadableSource();
        else if (result == RenderResult::noTempSpace)
            tempSpaceShortfall_ = run.shortfall();
        return result;
    } catch (const std::bad_alloc&) {
        outOfMemorySize_ = size;
        return RenderResult::failed;
    }
}

RenderResult PanoramaMultiRow::renderAsStreamImage(std::shared_ptr<StreamImage>& out, bool fillGaps, bool reuse)
{
    constexpr double fullCircle = 359.9999;

    const Busy busy(*this);
    if (!reuse)
        dropRenderedImage();
    status.markRenderStarted();
    const tFOVSection section = outputSection().fov;
    renderedSection = {0, section.hSpan(), section.vStart, section.vEnd};
    options.config.is360 = hFov() >= fullCircle;

    out = renderedImage;
    const RenderResult result =
        out ? RenderResult::done : render(out, options.config.renderScale, section, getTransformType(), fillGaps);
    if (result != RenderResult::done)
        recoverPreview();

    status.lastRenderValid = true;
    status.lastRenderShift = 0;
    status.lastRenderSection = cropSection;
    status.lastRenderScale = options.config.renderScale;
    status.lastRenderCropMode = options.config.mrOutputProjection;
    return result;
}

std::wstring PanoramaMultiRow::unreadableSource() const
{
    if (!unreadableSource_.empty())
        return unreadableSource_;
    for (int i = 0; i < images.size(); ++i)
        if (std::wstring path = GetImageFilePath(this, i);
            !path.empty() && !QFile::exists(QString::fromStdWString(path)))
            return path;
    return {};
}

bool PanoramaMultiRow::render()
{
    std::shared_ptr<StreamImage> image;
    const RenderResult result = renderAsStreamImage(image, /*fillGaps=*/true, /*reuse=*/false);
    if (result == RenderResult::done) {
        renderedImage = std::move(image);
        savedSection = cropSection;
        adoptSourceResolution();
        status.processingStep = ProcessingStep::rendered;
    }
    SizeUpdate();
    reportRenderFailure(result);
    return result == RenderResult::done || result == RenderResult::cancelled;
}

RenderResult PanoramaMultiRow::renderTransient(const std::function<void(StreamImage& panorama)>& use)
{
    const Busy busy(*this);
    std::shared_ptr<StreamImage> image;
    const RenderResult result = renderAsStreamImage(image, /*fillGaps=*/true, /*reuse=*/false);
    if (result == RenderResult::done) {
        use(*image);
        image.reset();
        recoverPreview();
    }
    return result;
}

bool PanoramaMultiRow::renderToDisk(IOEntryProc entry, _FormatRecord& record, IOAnswer& result,
                                    const ViewerExport& viewerExport, bool silent, bool reuse)
{
    const Busy busy(*this);
    const tPixelType type = options.config.outputPixelType;
    // A result made for this save alone may go as it is saved.
    const bool lastReader = !viewerExport && !(reuse && renderedImage);
    // The saver takes the rows while later stripes are still being blended.
    ConcurrentSave early([&](StreamImage& blended, RowGate& gate) {
        saveThrough(entry, record, result, blended, type, &gate, lastReader);
    });
    earlySave_ = record.fileName && *record.fileName ? &early : nullptr;
    const auto forget = qScopeGuard([this] { earlySave_ = nullptr; });

    std::shared_ptr<StreamImage> image;
    if (const RenderResult rendering = renderAsStreamImage(image, /*fillGaps=*/true, reuse);
        rendering != RenderResult::done) {
        if (!silent)
            reportRenderFailure(rendering);
        return false;
    }

    if (early.startedOn(*image)) {
        showStatus(QObject::tr("Speichern als Bild..."));
        if (!early.complete() || image->getErrorStatus())
            result = 0;
    } else {
        saveThrough(entry, record, result, *image, type, /*gate=*/nullptr, lastReader);
    }
    if (viewerExport) {
        showStatus(QObject::tr("Speichern als interaktives Panorama..."));
        viewerExport(*image);
    }
    image.reset();
    if (recoversPreview)
        recoverPreview();
    return true;
}

} // namespace vlx

#include "render/blend/stripes/stripe_blender.h"

#include "render/blend/stripes/stripe_reduction.h"

#include "geometry/camera/virtual_camera.h"
#include "render/projection/renderer.h"
#include "render/pyramid/level_tiles.h"

#include <chrono>
#include <memory>

namespace vlx::VxRenderer {
namespace {

/// The rectangles that the images of a step cover at the render level. An image across the seam of a 360° panorama
/// brings its two parts, so that the columns between them are known to be empty.
std::vector<trect> footprintOf(const std::vector<FmbHDRParams>& step)
{
    std::vector<trect> footprint;
    for (const FmbHDRParams& layer : step)
        for (int i = 0; i < std::ssize(layer.renderImages); ++i)
            for (const trect& part : layer.projection->imgRects(i))
                if (const trect inside = part.intersected(layer.renderImages[i].extent); !inside.isEmpty())
                    footprint.push_back(inside);
    return footprint;
}

} // namespace

StripeBlender::~StripeBlender()
{
    freeRenderData();
}

bool StripeBlender::render(std::unique_ptr<StreamImage>& out, const BlendLayers& layers,
                           const std::vector<RenderImage>& images, const OverlayPainter& overlays)
{
    out.reset();
    // Whoever reads finished rows lets go of the result before it is freed, also when an exception ends the blend.
    struct LetGo {
        const BlenderStatus& status;
        const std::unique_ptr<StreamImage>& out;
        ~LetGo()
        {
            if (!out)
                status.letGoOfResult();
        }
    } const letGo{status, out};

    status.forgetCancel();
    status.progress.report(0);
    initializeRenderData(layers.steps, images);
    initializeProjections(layers.steps, images);
    mainRenderStep(layers);
    freeProjections();
    sumUpResult(/*poleFix=*/true);
    if (status.finishedRows && !status.cancelled() && !resultPyramid.empty())
        status.finishedRows->finished(*resultPyramid[0], resultPyramid[0]->height());
    std::unique_ptr<StreamImage> result = status.cancelled() ? nullptr : moveResult();
    if (!result)
        status.letGoOfResult();
    freeRenderData();
    return handOut(std::move(result), out, overlays);
}

void StripeBlender::allocatePyramids(int stackSize, bool withWeights)
{
    freeRenderData();
    const tPixelType type = options.levelPixelType;
    const int stripeRows = options.stripeMode ? stripeHeight(options, width, height, stackSize) : 0;
    resultPyramid.alloc(levels, width, height, type, 0, 0, wrap360, tDefaultPixel::transparentBlack);
    inputPyramids.setStackSize(stackSize);
    inputPyramids.alloc(levels, width, height, type, 0, stripeRows, wrap360, tDefaultPixel::transparentBlack,
                        withWeights, tPixelType::grayFloat);
}

void StripeBlender::initializeProjections(const ProjectionSteps& steps, const std::vector<RenderImage>& images)
{
    freeProjections();
    const bool withMasks = usesMasks(steps.size());
    claims.clear();
    for (size_t index = 0; index < steps.size() && claims.empty(); ++index) {
        if (!keepsItsPlace(steps, index))
            continue;
        claims.resize(resultPyramid.size());
        for (int level = renderLevel(); level < resultPyramid.size(); ++level)
            claims[level].assign(size_t(resultPyramid[level]->width()) * resultPyramid[level]->height(), 0);
    }
    for (size_t index = 0; index < steps.size(); ++index) {
        Step& step = projectionSteps.emplace_back(projectStep(steps[index], images));
        for (int slot = 0; slot < std::ssize(step); ++slot)
            createLevelData(step[slot],
                            {.input = *inputPyramids.get(slot),
                             .output = resultPyramid,
                             .weights = inputPyramids.getWeightMap(slot),
                             .wrap = wrap360,
                             .mask = withMasks && index > 0 ? &blendMasks[index - 1] : nullptr,
                             .claims = keepsItsPlace(steps, index) ? &claims : nullptr,
                             .firstLevel = renderLevel(),
                             .footprint = footprintOf(step),
                             .poleRows = poleRows()},
                            options);
    }
    if (withMasks)
        for (BlendMask& mask : blendMasks)
            mask.buildPyramid(levels);
}

void StripeBlender::initProjection(Step& step, const ProjectionLayer& indices,
                                   const std::vector<RenderImage>& images) const
{
    const trect bounds = resultPyramid[renderLevel()]->bounds();
    const int w = bounds.width();
    const int h = bounds.height();
    FmbHDRParams layer;
    getRenderImages(layer.renderImages, indices, images);
    layer.projection = std::make_unique<Projection>(options.interpolation);
    layer.projection->abortCheck = [this] { return status.cancelled(); };

    if (section.type == tTransformType::rectilinear) {
        const tViewDirection view = section.view();
        const auto camera =
            VirtualCamera::getCameraTransform({}, toRadians(view.yaw), toRadians(view.pitch), toRadians(view.roll));
        layer.projection->update(layer.renderImages, w, h, VirtualCamera::getMapping(w, h, view, /*noRotation=*/true),
                                 VirtualCamera::getInverseMapping(w, h, view), camera, /*wrap=*/false);
    } else {
        layer.projection->update(layer.renderImages, w, h, Renderer::getMapping(w, h, section.fov, section.type),
                                 Renderer::getInverseMapping(w, h, section.fov, section.type),
                                 tmatrix4x4<double>::identity(),
                                 /*wrap=*/true);
    }

    bool reachesOutput = false;
    for (int i = 0; i < std::ssize(layer.renderImages); ++i) {
        layer.renderImages[i].extent = layer.projection->imgBoundingBox(i).intersected(bounds);
        reachesOutput |= !layer.renderImages[i].extent.isEmpty();
    }
    if (reachesOutput)
        step.push_back(std::move(layer));
}

void StripeBlender::mainRenderStep(const BlendLayers& layers)
{
    renderAndBlend(layers.imagesPerLayer);
}

void StripeBlender::renderAndBlend(int imagesPerLayer)
{
    constexpr double blendShare = 0.9;
    const trect bounds = resultPyramid[renderLevel()]->bounds();
    const int stripeRows = (*inputPyramids.get(0))[renderLevel()]->height();
    const int stripes = (bounds.height() + stripeRows - 1) / stripeRows;
    const double stepShare = blendShare / stripes / static_cast<double>(std::max<size_t>(projectionSteps.size(), 1));

    // The blocks of the pyramids come into being as the stripes first reach them: a worker that finds one missing
    // obtains and fills it while the others that need it wait. Here that happens ahead instead: the input pyramids'
    // while the first stripe's sources come in, the result pyramid's a stripe ahead.
    const struct AwaitRowsAhead {
        StripeBlender& blender;
        ~AwaitRowsAhead()
        {
            blender.awaitSourcesBehind();
            blender.sourceReaders.reset();
            blender.awaitRowsAhead();
        }
    } awaitRowsAhead{*this};

    const auto stripeAt = [&](int top) { return bounds.intersected({0, top, bounds.right, top + stripeRows}); };
    const auto rowsOf = [&](size_t index, const trect& stripe) {
        const Step& step = projectionSteps[index];
        return step.empty() ? trect{} : stripe.intersected(step.front().levels[renderLevel()].pixels.extent);
    };
    // The sources of the step that blends after the one at `index` in the stripe at `top` start coming back from the
    // swap files while that blends, unless the reads started before are still under way; after the last step of a
    // stripe, the rows of the result that the collapse rebuilds first.
    const auto readNext = [&](int top, size_t index) {
        if (readingBehind())
            return;
        awaitSourcesBehind();
        for (int nextTop = top; nextTop < bounds.bottom; nextTop += stripeRows, index = size_t(-1)) {
            for (size_t next = index + 1; next < projectionSteps.size(); ++next) {
                if (!rowsOf(next, stripeAt(nextTop)).isEmpty()) {
                    if (nextTop != top)
                        readResultBehind();
                    readSourcesBehind(next, stripeAt(nextTop), imagesPerLayer);
                    return;
                }
            }
        }
    };

    int stepsDone = 0;
    rowsPassedOn = 0;
    for (int top = 0; top < bounds.bottom; top += stripeRows) {
        const trect stripe = stripeAt(top);
        if (options.stripeMode && renderLevel() == 0)
            prepareRowsAhead(top, top + 2 * stripeRows);
        for (size_t index = 0; index < projectionSteps.size(); ++index) {
            status.progress.offset = stepsDone++ * stepShare;
            status.progress.scale = stepShare;
            status.progress.report(0);
            if (status.cancelled())
                return;
            Step& step = projectionSteps[index];
            if (step.empty())
                continue;
            mergeHeldRows(step, renderLevel(), stripe.bottom, status);
            const trect rows = rowsOf(index, stripe);
            if (rows.isEmpty())
                continue;
            if (!options.noPreload) {
                multithreadedPreload(index, stripe, imagesPerLayer);
                readAheadSources(index, stripe, imagesPerLayer);
                readNext(top, index);
            }
            blendStripe(step, rows, stripe.bottom);
            releaseSourcesAbove(step, stripe.bottom);
        }
        if (status.finishedRows && !status.cancelled())
            passOnFinishedRows();
    }
}

void StripeBlender::prepareRowsAhead(int top, int bottom)
{
    using namespace std::chrono_literals;
    if (rowsAheadReady.valid() && rowsAheadReady.wait_for(0s) != std::future_status::ready)
        return;
    std::vector<StreamImage*> stripeLevels;
    for (int slot = 0; top == 0 && slot < inputPyramids.getStackSize(); ++slot)
        for (const StreamPyramid* pyramid : {inputPyramids.get(slot), inputPyramids.getWeightMap(slot)})
            for (int level = 0; pyramid && level < pyramid->size(); ++level)
                stripeLevels.push_back((*pyramid)[level]);
    // On a thread of the blender's own, made once for the whole blend, not as a task of the helper pool: while the
    // pool holds a task, the loops that others start on it, the block fills among them, run on their callers' threads
    // alone. Where no thread can be made, the blocks come into being where the stripes first reach them.
    if (!aheadThread)
        aheadThread = std::make_unique<TaskThreads>(1);
    // The rows of level 0 that were passed on belong to the saver, which may give them up: bringing one of their
    // blocks in again would fail the result. No more are passed on until this is done (see passOnFinishedRows()).
    rowsAheadReady =
        aheadThread->run([this, top, bottom, passed = rowsPassedOn, stripeLevels = std::move(stripeLevels)] {
            try {
                for (const StreamImage* level : stripeLevels)
                    level->prepareRows(0, level->height());
                // The filters of the coarser levels reach a few rows beyond the stripe's share of them.
                constexpr int filterRows = 4;
                for (int level = 0; level < resultPyramid.size(); ++level)
                    resultPyramid[level]->prepareRows(std::max((top >> level) - filterRows, level == 0 ? passed : 0),
                                                      ((bottom - 1) >> level) + 1 + filterRows);
            } catch (...) { // the rows are obtained again where they are used, and fail there
            }
        });
}

void StripeBlender::awaitRowsAhead()
{
    if (rowsAheadReady.valid())
        rowsAheadReady.wait();
    rowsAheadReady = {};
    aheadThread.reset();
}

std::vector<int> StripeBlender::finalRows() const
{
    std::vector<int> rows;
    for (const StreamImage* level : resultPyramid)
        rows.push_back(level->height());
    for (const Step& step : projectionSteps) {
        if (step.empty())
            continue;
        // The layers of a step advance together; a step merges nothing below its extent, and nothing above the rows
        // that it holds back.
        for (const LaplaceLevelData& level : step.front().levels) {
            if (level.rowsDone < level.pixels.extent.bottom)
                rows[level.index] = std::min(rows[level.index], level.rowsDone);
            if (!level.held.empty())
                rows[level.index] = std::min(rows[level.index], level.held.top());
        }
    }
    return rows;
}

void StripeBlender::passOnFinishedRows()
{
    if (const int rows = collapseFinalRows(finalRows()); rows > 0) {
        // The rows brought in ahead may reach into those passed on now.
        if (rowsAheadReady.valid())
            rowsAheadReady.wait();
        rowsPassedOn = rows;
        status.finishedRows->finished(*resultPyramid[0], rows);
    }
}

void StripeBlender::readResultBehind()
{
    // Only a blender that collapses as the stripes go by has passed rows on; the others rebuild the levels at the end.
    if (!status.finishedRows || rowsPassedOn == 0)
        return;
    // The collapse has rebuilt each level down to about where the rows passed on reach; from there to the rows that
    // the steps have finished merging, it rebuilds and reads them next. The filters reach a few rows further.
    constexpr int filterRows = 4;
    int64_t allowance = DiskStreamImgManager::maxMemoryAllowed / 8;
    const std::vector<int> merged = finalRows();
    std::vector<BlockRow> blockRows;
    for (int level = 0; level < resultPyramid.size() && allowance > 0; ++level) {
        const StreamImage& image = *resultPyramid[level];
        const int lines = image.linesPerBlock();
        const int end = std::min(merged[level] + filterRows, image.height());
        // The rows of level 0 that were passed on belong to the saver, which may have given them up already: reading
        // one of those blocks again would fail the result.
        const int passed = rowsPassedOn >> level;
        const int first = level == 0 ? passed : std::max(passed - filterRows, 0);
        for (int row = first / lines * lines; row < end && allowance > 0; row += lines) {
            if (image.isResident(row))
                continue;
            allowance -= int64_t(lines) * int64_t(image.bytesPerLine());
            blockRows.emplace_back(&image, row);
        }
    }
    readBehind(blockRows);
}

tmapLineRecord StripeBlender::lineRecordFor(FmbHDRParams& layer, RenderDestination& target) const
{
    return {.images = &layer.renderImages,
            .destination = &target,
            .yOffset = -layer.levels[renderLevel()].pixels.firstStoredRow,
            .blendMethod = tBlendMethod::blendIntoEmpty,
            .startsEmpty = true,
            .cms = &colourEngine(options)};
}

void StripeBlender::renderStripe(FmbHDRParams& layer, const tmapLineRecord& record, const trect& rows) const
{
    if (status.cancelled() || !layer.projection)
        return;
    const bool floating = isFloat(record.destination->pixelType());
    RenderPath path(layer.renderImages, record.destination,
                    floating ? tmapLineType::corrected : tmapLineType::corrected15Bit, tstripeAction::multiBandBlender,
                    &record);
    layer.projection->map(rows, &path, nullptr, [this](double) { status.progress.report(unknownProgress); });
}

void StripeBlender::clearRendered(const Step& step, const trect& rows, int firstStoredRow) const
{
    // Cheaper than dropping the stripe images, whose memory the next step would have to obtain and fill again.
    const auto clear = [&](const LevelWindow& level, trect area) {
        trectTranslate(area, 0, -firstStoredRow);
        if (!area.isEmpty())
            clearArea(LevelWindow(*level.image, wrap360), area);
    };
    for (const FmbHDRParams& layer : step) {
        const LaplaceLevelData& level = layer.levels[renderLevel()];
        const int uncombined = std::max(rows.top, level.rowsDone);
        forEachTile(level.weights ? rows : trect{rows.left, uncombined, rows.right, rows.bottom}, [&](trect tile) {
            if (!level.mayHoldData(tile))
                return;
            if (level.weights)
                clear(level.weights, tile);
            tile.top = std::max(tile.top, uncombined);
            clear(level.pixels, tile);
        });
    }
}

void StripeBlender::freeProjections()
{
    for (BlendMask& mask : blendMasks)
        status.ioError |= mask.freePyramid();
    projectionSteps.clear();
}

void StripeBlender::sumUpResult(bool poleFix)
{
    status.ioError |= inputPyramids.free();
    if (!status.cancelled())
        sumUpPyramid(resultPyramid, poleFix && section.type == tTransformType::spherical);
}

HeldAreas StripeBlender::heldAreas(int finer) const
{
    const auto areaOf = [this](int level) {
        return level >= 0 && level < std::ssize(claims) && !claims[level].empty() ? claims[level].data() : nullptr;
    };
    if (!areaOf(finer) || !areaOf(finer + 1))
        return {};
    return {.finer = areaOf(finer), .coarser = areaOf(finer + 1)};
}

void StripeBlender::freeRenderData()
{
    claims.clear();
    status.ioError |= resultPyramid.free();
    status.ioError |= inputPyramids.free();
}

void StripeBlender::setPoleRadius(FmbHDRParams& collapse, int index, double radius) const
{
    const auto rows = static_cast<float>(std::min<double>(radius, collapse.levels[index + 1].pixels.height - 1));
    collapse.levels[index].northRadius = coversNorthPole() ? rows : 0;
    collapse.levels[index].southRadius = coversSouthPole() ? rows : 0;
}

uint64_t StripeBlender::pyramidBytes(const BlenderOptions& options, int width, int height, int levels, int stackSize)
{
    uint64_t columns = width;
    uint64_t rows = height;
    uint64_t stripeRows = options.stripeMode ? stripeHeight(options, width, height, stackSize) : height;
    uint64_t pixels = 0;
    for (int level = 0; level < levels; ++level) {
        pixels += columns * (rows + stripeRows);
        columns /= 2;
        rows /= 2;
        stripeRows = options.stripeMode ? (stripeRows + 7) / 2 : rows;
    }
    return pixels * getBpp(options.levelPixelType);
}

} // namespace vlx::VxRenderer

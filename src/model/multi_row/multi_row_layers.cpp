/*
 * Renders connected images one per call as separate layers through a single shared canvas, which
 * must be set up before the first layer and released after the last.
 */
#include "model/multi_row/panorama_multi_row.h"

#include "core/stream/stream_manager.h"
#include "model/engine/export_canvas.h"
#include "render/projection/renderer.h"
#include "render/rows/render_destination.h"

namespace vlx {

_SimpleImage PanoramaMultiRow::InitRenderToFiles(tPixelType type, bool invertAlpha)
{
    cancelPreview();
    VxRenderer::DiskStreamImgManager::updateAllowedMemoryBlocks();
    exportCanvas_ = std::make_unique<ExportCanvas>(*this, tPixelType::rgbaHalf, type, invertAlpha);
    return exportCanvas_->lines.describe();
}

bool PanoramaMultiRow::RenderToFile(int layer)
{
    StreamImage& canvas = exportCanvas_->image;
    // The canvas still holds the previous layer, so that is invalidated before this one is drawn.
    canvas.setInvalid();

    std::vector<RenderImage> records;
    // `layer` indexes connectedImages, not images; at() throws on a bad index, outside the try
    // below.
    records.emplace_back(connectedImages.at(layer), tInputSize::full, /*alphaBlendChannel=*/false,
                         options.config.interpolation, colorManagement.get(), /*streamed=*/true);
    RenderInStreamImage target(&canvas);
    try {
        Renderer::projectImages(records, &target, canvas.dimension(), nullptr, nullptr, outputSection(), {}, nullptr,
                                colorManagement.get(), tBlendMethod::blendReplace, hdr::hdrOff);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Failed loads and stream errors are queried here, since only running out of memory is caught
    // above.
    return !RenderImage::anyLoadFailed(records) && !canvas.getErrorStatus();
}

void PanoramaMultiRow::ExitRenderToFiles()
{
    exportCanvas_.reset();
    // This covers unconnected images too; swapInFullsize can reload their pixels.
    for (InputImage* image : images)
        image->fullImage->freeMemory();
}

} // namespace vlx

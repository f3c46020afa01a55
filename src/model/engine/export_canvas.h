#pragma once

#include "core/stream/stream_image.h"
#include "model/engine/line_converter.h"
#include "model/engine/panorama_base.h"

namespace vlx {

/// What an engine holds between InitRenderToFiles() and ExitRenderToFiles(): an empty image of the rendered
/// panorama's size that receives one layer at a time, and the way by which savers read it.
class ExportCanvas {
public:
    ExportCanvas(PanoramaBase& engine, tPixelType canvasType, tPixelType lineType, bool invertAlpha)
        : image(engine.renderedImage->width(), engine.renderedImage->height(), canvasType, /*initialise=*/true,
                tDefaultPixel::transparentWhite),
          lines(image, lineType, invertAlpha ? LineConverter::Alpha::inverted : LineConverter::Alpha::kept,
                engine.internalCMS(), engine.postProcess)
    {
    }

    VxRenderer::StreamImage image;
    LineConverter lines;
};

} // namespace vlx

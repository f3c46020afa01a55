#pragma once

#include "core/resample/interpolation.h"
#include "model/layers/layer_images.h"

namespace vlx {

class RenderDestination;
class VirtualCamera;

namespace VxRenderer {
class StreamImage;
}

/// The picture that layers are drawn into, and how.
struct LayerCanvas {
    RenderDestination* destination = nullptr;
    tSize size;            ///< Of the whole panorama; placements are fractions of it.
    tImageSection section; ///< What it shows, for spherical layers.
    trect rect;            ///< The part to draw; right and bottom are exclusive.
    tInterpolationMode mode = tInterpolationMode::pixelBilinearAlphaRGBAi; ///< For flat layers.
    bool useRenderPlacement = true;
    double sizeFactor = 1; ///< Multiplies the width of flat layers.
    bool flatOnly = false;
    bool wrapCopies = false;  ///< A flat layer that leaves at one side comes back in at the other.
    bool approximate = false; ///< Spherical layers are mapped on a grid.
};

/// In a floating-point destination, pixels under an integer picture end with an opacity above 1, by which later
/// stages know them.
void renderLayers(const LayerImages::List& layers, const LayerCanvas& canvas);
void renderLayer(const _LayerImage& layer, const LayerCanvas& canvas);

/// Draws the layers over a finished panorama, at the placements last derived for it.
void renderLayers(const LayerImages::List& layers, VxRenderer::StreamImage& panorama, const tImageSection& section,
                  bool wrap360);

/// Draws a flat layer into the 3D view that fills `destination`.
void render2DLayerInto3D(const VirtualCamera& camera, RenderDestination* destination, const _LayerImage& layer,
                         bool sphericalDisplay);

} // namespace vlx

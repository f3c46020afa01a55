#pragma once

// Picking and dragging overlay layers. A pointer is a pixel of the 3D view (with its camera), a direction or a
// position in the flat view (see flat_display.h). Picture points are pixels of the layer's picture. `aspect` is the
// flat view's width over its height. Every layer must have its picture.

#include "core/interface/pano_interface.h"
#include "core/math/vector.h"
#include "geometry/mapping_transform.h"
#include "model/layers/flat_display.h"
#include "model/layers/layer_images.h"

#include <array>
#include <optional>

namespace vlx {

/// The picture point of a flat layer under the pointer, if any.
std::optional<_tpointd> Layer2DIn3DHitTest(const VirtualCamera& camera, tpoint pixel, const _LayerImage& layer,
                                           bool sphericalDisplay, double aspect);
/// The same for a pixel of a flat view of `size`, in which layers are drawn `sizeFactor` times as wide.
std::optional<_tpointd> Layer2DIn2DHitTest(tpoint pixel, const _LayerImage& layer, tSize size, bool useRenderPlacement,
                                           double sizeFactor);

struct LayerHit {
    int index = -1; ///< -1 when no layer was hit.
    _tpointd point;
};

/// Of the layers under a pixel of the 3D view, the one hit nearest to its centre, or with `preferSelected` a selected
/// one. Among spherical layers the first one counts unless `nearest` is set.
LayerHit getImageAt3D(const LayerImages::List& layers, const VirtualCamera& camera, tpoint pixel, tSize viewSize,
                      bool nearest, bool preferSelected, bool sphericalDisplay, double aspect);

/// Move a flat layer so that the picture point `grabbed` lies under the pointer.
void Layer2DIn2DMove(_tpointd pointer, _tpointd grabbed, _LayerImage& layer, double aspect, bool wrap);
void Layer2DIn2DMove(LonLat pointer, _tpointd grabbed, _LayerImage& layer, bool sphericalDisplay, double aspect);
void Layer2DIn3DMove(const VirtualCamera& camera, tpoint pixel, _tpointd grabbed, _LayerImage& layer,
                     bool sphericalDisplay, double aspect);

/// Turn a flat layer by the angle that the pointer has swept around it since the press. `aspect` is the width
/// over the height of what the positions are fractions of.
void Layer2DIn2DRotate(_tpointd current, _tpointd press, _LayerImage& layer, double startRotation, double aspect);
void Layer2DIn2DRotate(LonLat current, LonLat press, _LayerImage& layer, double startRotation, bool sphericalDisplay,
                       double aspect);
void Layer2DIn3DRotate(const VirtualCamera& camera, tpoint current, tpoint press, _LayerImage& layer,
                       double startRotation, bool sphericalDisplay, double aspect);

/// Scale a flat layer as the pointer's distance from it has changed. Its longer side stays within `maxScale`, or
/// within half the view's width.
void Layer2DIn2DScale(_tpointd current, _tpointd press, _LayerImage& layer, double startScale, double maxScale);
void Layer2DIn2DScale(LonLat current, LonLat press, _LayerImage& layer, double startScale, bool sphericalDisplay);
void Layer2DIn3DScale(const VirtualCamera& camera, tpoint current, tpoint press, _LayerImage& layer, double startScale,
                      bool sphericalDisplay);

/// The same for a spherical layer's field of view, in degrees.
void Layer3DIn2DScale(LonLat current, LonLat press, _LayerImage& layer, double startFov, bool sphericalDisplay);
void Layer3DIn3DScale(const VirtualCamera& camera, tpoint current, tpoint press, _LayerImage& layer, double startFov);

/// Where a flat layer's picture point, or its corners clockwise from top left, lie in a flat view of `size`.
_tpointd get2DLayerPixel2D(const _LayerImage& layer, _tpointd point, bool useRenderPlacement, tSize size);
std::array<_tpointd, 4> get2DLayerOutlinePath2D(const _LayerImage& layer, bool useRenderPlacement, tSize size);

/// A flat layer as the source of a mapping: a small piece of panorama, turned by `matrix`.
VxRenderer::mappingTransform flatLayerMapping(const _LayerImage& layer, bool sphericalDisplay,
                                              const tmatrix4x4<double>& matrix);

/// Picture points in the camera's frame: of a flat layer as directions (w = 0), of a spherical one with w = 1.
tvec4<double> get2DLayer3DCoord(const VirtualCamera& camera, const _LayerImage& layer, _tpointd point,
                                bool sphericalDisplay);
std::vector<tvec4<double>> get2DLayerOutlinePath3D(const VirtualCamera& camera, const _LayerImage& layer,
                                                   int pointsPerEdge, bool sphericalDisplay);
tvec4<double> get3DLayer3DCoord(const VirtualCamera& camera, const InputImage& image, _tpointd point);

/// The resize cursor that stands across the layer's edge nearest to `point`, as the 3D view shows it.
CursorShape getSizeCursorType3D(const VirtualCamera& camera, _tpointd point, const _LayerImage& layer,
                                bool sphericalDisplay);
/// The same for any view; `onScreen` leads from picture points to its pixels.
CursorShape resizeCursorAt(const _LayerImage& layer, _tpointd point, const std::function<_tpointd(_tpointd)>& onScreen);

} // namespace vlx

#pragma once

#include "geometry/camera/virtual_camera.h"
#include "photo/input_image.h"
#include "ui/preview/raster/line_drawer.h"

namespace vlx {

class PanoramaMultiRow;
struct _LayerImage;

/// Draws over the picture of the 3D view, as its camera sees things. Made for one paint.
class CameraOverlays {
public:
    /// Borrows all three; the camera's size is that of `image`.
    CameraOverlays(const PanoramaMultiRow& engine, const VirtualCamera& camera, QImage& image);

    /// The pictures of the overlay layers.
    void renderGraphics3DView();
    void drawBand(const InputImage& image, tInputSize size, uint32_t color, bool thick);
    void drawLayerImageBand(const _LayerImage& layer, uint32_t color, bool thick);
    void drawImageNumbers();
    /// Meridians and parallels, six degrees apart.
    void drawSphere(uint32_t color);

private:
    /// From a point in the camera's frame, which must lie in front of it.
    _tpointd toScreen(const tvec4<double>& point) const;
    void drawOutline(std::span<const tvec4<double>> points, uint32_t color, bool thick);
    void renderSphericalLayer(InputImage& picture);

    const PanoramaMultiRow& engine_;
    const VirtualCamera& camera_;
    QImage& image_;
    LineDrawerQt drawer_;
    tmatrix4x4<double> perspective_;
};

} // namespace vlx

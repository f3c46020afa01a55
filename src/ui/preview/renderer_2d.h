#pragma once

#include "core/interface/pano_interface.h"
#include "geometry/mapping_transform.h"
#include "model/layers/layer_editing.h"
#include "photo/input_image.h"
#include "render/live_preview/preview_request.h"
#include "render/overlap/image_hits.h"
#include "ui/preview/display_props.h"

#include <memory>
#include <optional>
#include <vector>

class QImage;

namespace vlx {

class LineDrawer;
class ViewPicture;
struct ProjectionSettings;
namespace VxRenderer {
class StreamImage;
}

/// A window onto a flat map of the panorama, at the zoom and scroll position that the view had when this was made.
/// Vertical angles of sections and directions grow downwards.
class MapWindow {
public:
    struct Direction {
        double yaw = 0; ///< radians, 0 to 2 pi
        double v = 0;   ///< radians, -pi / 2 at the zenith
    };

    /// `whole` is the map: its projection and what it covers. `size` is the window's.
    MapWindow(const DisplayProps& props, const tImageSection& whole, tSize size);
    /// The map of the 2D view of a multi-row panorama that is being edited; of any other, the panorama itself.
    MapWindow(const DisplayProps& props, tSize size);

    /// All that the 2D view can show of the sphere.
    static tImageSection wholeSphere(bool spherical);
    /// What a finished or single-row panorama covers; pixels for a document.
    static tImageSection wholePanorama(const PanoramaBase& engine);

    const tImageSection& whole() const { return whole_; }
    tSize size() const { return size_; }
    bool isSpherical() const { return whole_.type == tTransformType::spherical; }
    /// The part of the map that the window shows, in degrees; it runs past the map where the window does.
    tImageSection getCurrentViewSection() const;
    /// The same in radians, with square pixels.
    tFOVSection visibleRadians() const;
    /// The window as the destination of a forward and of an inverse mapping.
    VxRenderer::mappingTransform getMapping() const;
    VxRenderer::mappingTransform getInverseMapping() const;
    /// The window position of a direction, counted from the window's top left corner, and back.
    _tpointd positionOf(Direction direction) const;
    Direction directionOf(_tpointd position) const;
    /// The scroll position that brings a direction, held within the map, to the middle of the window.
    tpoint scrollCentring(Direction direction) const;

    /// The direction at a window pixel; nothing above or below the map.
    std::optional<Direction> getAngleAt(tpoint pixel) const;
    /// The image at a window pixel. Without `nearest` and `preferSelected` it is the last in the list; with `nearest`
    /// the one that is hit closest to its centre; with `preferSelected` a selected one wins over all others.
    ImageHit getImageAt(const std::vector<InputImage*>& images, tInputSize size, tpoint pixel, bool nearest,
                        bool preferSelected) const;
    /// The same among the overlay layers of the panorama.
    LayerHit getLayerImageAt2D(tpoint pixel, bool nearest, bool preferSelected) const;
    /// The window position of a pixel of an image, and of its centre.
    _tpointd getImgPixelOnScreen(const InputImage& image, tInputSize size, _tpointd pixel) const;
    tpoint getImageCenter(const InputImage& image, tInputSize size) const;
    /// The resize cursor that stands across the border of the layer's picture nearest to `point`.
    CursorShape getSizeCursorType2D(const _LayerImage& layer, _tpointd point) const;

    /// 4 * `perSide` window positions along the border of an image.
    std::vector<_t2DR> getOutlinePath(const InputImage& image, tInputSize size, int perSide) const;
    /// Draws that outline and returns its points.
    std::vector<_t2DR> drawBand(LineDrawer& drawer, const InputImage& image, tInputSize size, uint32_t color,
                                bool thick) const;
    /// Outlines the layer under the mouse and the selected layers.
    void drawLayerImageBands(LineDrawer& drawer) const;
    /// Meridians and parallels, six degrees apart.
    void drawGrid(LineDrawer& drawer, uint32_t color) const;
    /// Draws the overlay layers into the window's image.
    void DrawLayerImages(QImage& image) const;

private:
    void drawLayerImageBand(LineDrawer& drawer, const _LayerImage& layer, uint32_t color, bool thick) const;
    /// A copy whose flat placement is in fractions of the window.
    _LayerImage inWindow(_LayerImage layer) const;

    const DisplayProps& props_;
    tImageSection whole_;
    tSize size_;
    tSize extent_;
    tpoint scroll_;
};

/// The flat view of a multi-row panorama: the whole sphere in a spherical or cylindrical projection.
class Renderer2D {
public:
    /// Edge k of the crop frame runs from corner k to the next, counted anticlockwise from the lower left.
    enum CropEdge : int { lowerEdge = 0, rightEdge = 1, upperEdge = 2, leftEdge = 3 };
    enum CropLimit : int { leftLimit = 0, rightLimit = 1, upperLimit = 2, lowerLimit = 3 };

    /// Borrows both; the engine of `props` is a multi-row one.
    Renderer2D(DisplayProps* props, const tPreviewType& previewType);
    ~Renderer2D();

    /// Redraws all of `image`. False, and nothing drawn, while the images have no places yet.
    bool render(QImage& image);
    void setInvalid();
    void invalidate(VxRenderer::previewUpdateLevel level);
    void setTransparent(bool transparent);

    /// The view as it is now, for picking and mapping.
    MapWindow window() const { return {*props_, props_->viewportSize()}; }

    /// Scroll a connected image, or a direction (radians, the pitch counting upwards), to the middle of the window.
    void centerView(int index);
    void viewTo(double yaw, double pitch);
    /// The centre and the extent of the window in degrees.
    void getView(double* yaw, double* pitch, double* hfov, double* vfov) const;

    /// The window positions of the two ends of a CropEdge.
    void getCropBand(_tpointd& from, _tpointd& to, int edge) const;
    /// Moves a CropLimit of the engine's crop to a window column or row, as far as the other limits allow.
    void moveCropBand(double position, int limit);

    /// Draws the graticule of the sphere as the projection `settings` bends it. `image` is made anew unless it is an
    /// 8-bit image of the settings' output size.
    static void drawProjectionWireframe(std::unique_ptr<VxRenderer::StreamImage>& image,
                                        const ProjectionSettings& settings);

private:
    void drawOverlays(const MapWindow& window, QImage& image) const;
    void drawImageNumbers(const MapWindow& window, QImage& image) const;
    void redrawBands(LineDrawer& drawer) const;

    DisplayProps* props_;
    PanoramaMultiRow& engine_;
    const std::unique_ptr<ViewPicture> picture_;
};

} // namespace vlx

#pragma once

#include "core/math/rect.h"
#include "geometry/projection_types.h"
#include "model/hotspots/hotspots.h"
#include "ui/preview/raster/editor_colors.h"

#include <limits>
#include <optional>

class ScrollCanvasWidget;

namespace vlx {

class PanoImage;
class PanoramaBase;
class PanoramaMultiRow;
class PanoramaProject;
struct _tileoffset;
namespace singlerow {
class Overlap;
}

/// The view state of one canvas: zoom, scroll position, and what its mouse handler and its renderer share.
///
/// Image coordinates are pixels of what the view shows at level 0, window coordinates are pixels of the viewport.
/// At level n > 0 a window pixel shows n + 1 image pixels; at n < 0 an image pixel covers 1 - n window pixels.
class DisplayProps : public HotspotView {
public:
    static constexpr int minZoomLevel = -6;
    static constexpr int maxZoomLevel = 15;
    static constexpr int noDrag = std::numeric_limits<int32_t>::max();

    /// Borrows all three. `canvas` holds the scroll position; `ownerWindow` is only kept for others to read.
    DisplayProps(PanoramaProject* project, void* ownerWindow, ScrollCanvasWidget* canvas);

    PanoramaProject* project() const { return project_; }
    PanoramaBase* panorama() const { return engine_; }
    /// Null for the other kinds of engine.
    PanoramaMultiRow* multiRow() const;
    ScrollCanvasWidget* canvas() const { return canvas_; }

    tSize viewportSize() const;
    void GetClientRect(trect* rect) const;

    // Positions and extents are in zoomed pixels.
    int getHorzBarPosition() const;
    int getVertBarPosition() const;
    void setHorzBarPosition(int position);
    void setVertBarPosition(int position);
    /// The size of the content at the last UpdateScrollBars(). The scroll bars forget one below the viewport's.
    int getHorzBarRange() const { return extent_.width; }
    int getVertBarRange() const { return extent_.height; }
    tpoint scrollPosition() const { return {getHorzBarPosition(), getVertBarPosition()}; }
    void setScrollPosition(tpoint position);
    /// Sets both extents for the present content and zoom. When the 2D view of a multi-row panorama has changed
    /// between the spherical and the cylindrical map since the last call, it also scrolls the direction that was in
    /// the middle of the viewport back there.
    void UpdateScrollBars();

    // Integer mappings truncate towards zero.
    static constexpr int scale(int v, int level) { return level > 0 ? v / (level + 1) : v * (1 - level); }
    static constexpr int scaleInv(int v, int level) { return level > 0 ? v * (level + 1) : v / (1 - level); }
    int scaleImg2Win(int v) const { return scale(v, zoomLevel); }
    int scaleWin2Img(int v) const { return scaleInv(v, zoomLevel); }
    int win2imgX(int x) const { return scaleWin2Img(addScrollBarX(x)); }
    int win2imgY(int y) const { return scaleWin2Img(addScrollBarY(y)); }
    int img2winX(int x) const { return scaleImg2Win(x) - getHorzBarPosition(); }
    int img2winY(int y) const { return scaleImg2Win(y) - getVertBarPosition(); }
    void img2win(trect& rect) const;
    int addScrollBarX(int x) const { return x + getHorzBarPosition(); }
    int addScrollBarY(int y) const { return y + getVertBarPosition(); }
    /// From zoomed pixels to window pixels.
    trect addScroll2Img(trect rect) const;
    _tpointd addScroll(_tpointd point) const;

    double scaleImg2WinD(double v) const { return zoomLevel > 0 ? v / (zoomLevel + 1) : v * (1 - zoomLevel); }
    double scaleWin2ImgD(double v) const { return zoomLevel > 0 ? v * (zoomLevel + 1) : v / (1 - zoomLevel); }
    void img2win(_tpointd& point) const;
    /// Window pixels per image pixel.
    double getScale() const { return scaleImg2WinD(1); }

    // Each answers false when it changed nothing. The first four keep the centre of the view in place.
    bool ZoomIn() { return ZoomTo(zoomLevel - 1); }
    bool ZoomOut() { return ZoomTo(zoomLevel + 1); }
    bool ZoomTo(int level);
    bool ZoomFullHeight(int height);
    /// Fits the whole content, or the covered part of an unfinished multi-row panorama, into the viewport.
    bool ZoomFullView();
    int zoomComboBoxIndex() const { return comboBoxIndexToZoom(zoomLevel); }
    static constexpr int comboBoxIndexToZoom(int index) { return originalSizeComboIndex - index; }

    bool showGrid() const { return showGrid_; }
    /// Also the default of views created later.
    void setShowGrid(bool show);

    /// The area of the row, in image pixels, that a displaced fine-tuning tile can touch. Empty for an overlap
    /// without width.
    static trect getTileOffsetExtent(const _tileoffset& tile, int overlapWidth, int offsetY, int offsetX);
    /// The window area that covers two states of a tile of the overlap between the work images `a` and `b`.
    trect tileClipRect(const PanoImage* a, const PanoImage* b, const singlerow::Overlap* overlap,
                       const _tileoffset& before, const _tileoffset& after) const;

    std::optional<_tpointd> symbolPointAt(InputImage& symbol, tpoint pixel,
                                          const tImageSection& section) const override;

    int hoverImage = -1;               ///< position among the connected images
    hotSpotv3* hoverHotspot = nullptr; ///< only ever compared by the renderers
    int zoomLevel = 0;
    void* const ownerWindow;
    int dragAnchorX = noDrag; ///< in whatever coordinates the mouse handler uses
    int dragAnchorY = noDrag;
    int pressX = 0; ///< window position of the last button press
    int pressY = 0;
    int dropIndex = -1; ///< where dragged source images would be inserted

private:
    static constexpr int originalSizeComboIndex = 18;

    /// Sets the level and keeps the image point at `anchor`, a window position, in place.
    void zoomAbout(tpoint anchor, int level);
    tSize contentExtent() const;
    int fittingLevel(tSize content) const;
    void zoomToCoveredSection(PanoramaMultiRow& engine);
    /// The whole-sphere map that the 2D view of an unfinished multi-row panorama shows; nothing in other views.
    std::optional<tImageSection> flatSphereMap() const;

    PanoramaProject* project_;
    PanoramaBase* engine_;
    ScrollCanvasWidget* canvas_;
    tSize extent_{0, 0};
    std::optional<tImageSection> extentMap_; ///< what extent_ was made for, when it was that of flatSphereMap()
    bool showGrid_;
};

} // namespace vlx

#pragma once

#include "core/resample/interpolation.h"
#include "ui/preview/display_props.h"
#include "ui/preview/raster/line_drawer.h"
#include "ui/preview/tooltip_window.h"

#include <QRect>
#include <memory>
#include <vector>

namespace vlx {

class EditorPens;
class RenderDestination;
struct _LayerImage;

/// Draws the view of a project window into its canvas. This class shows single-row and document projects and every
/// finished panorama; Renderer3D shows a multi-row panorama that is being edited. User-interface thread only.
class PreviewRenderer {
public:
    /// Borrows both.
    PreviewRenderer(PanoramaProject* project, ScrollCanvasWidget* canvas);
    virtual ~PreviewRenderer();

    /// Draws `rect` of the view, as a paint event names it, into `image`, the canvas's back buffer.
    virtual void render(PanoramaBase* panorama, DisplayProps* props, QImage* image, QRect rect);
    /// Brings the engine's layout size up to date.
    virtual void SizeUpdate(DisplayProps* props);
    /// Discards whatever picture is kept between paints.
    virtual void setInvalid() {}
    /// Turns the view to a connected image, in views that can do so.
    virtual void centerView(DisplayProps* /*props*/, int /*index*/) {}
    /// To be called after EditorColors::setProfile().
    void setEditorColors();

    /// The layout of the image-selection strip. `rects`, which may be null, receives one window rectangle per
    /// image; the result is the extent of the strip, from (0, 0).
    static trect getImgSelectPositions(std::vector<trect>* rects, PanoramaBase* panorama, const DisplayProps* props);

    /// Change a flat layer's placement between fractions of the panorama and fractions of a view of `size`.
    static void transform2DLayerToScreen(const DisplayProps* props, _LayerImage& layer, tSize size);
    static void transformScreenTo2DLayer(const DisplayProps* props, _LayerImage& layer, tSize size);

    /// Draws the whole panorama, stretched to `rect`, into an 8-bit destination; an unfinished multi-row panorama as
    /// the full sphere. Draws nothing while the engine is busy.
    static void renderThumb(PanoramaBase* panorama, const trect& rect, RenderDestination* dest,
                            tInterpolationMode mode = tInterpolationMode::nn);

    /// Of the canvas at the last paint.
    tSize viewSize() const { return {viewWidth, viewHeight}; }

    /// Hotspot symbols are drawn over a finished panorama in every edit mode.
    static inline bool showHotspotsPermanently = false;

    int viewWidth = 10;
    int viewHeight = 10;
    const std::unique_ptr<TooltipWindow> tooltip;

protected:
    /// Notes the size of `image` and returns `rect` cut to it, with exclusive right and bottom.
    trect beginPaint(const QImage& image, const QRect& rect);

private:
    std::unique_ptr<EditorPens> pens_;
};

} // namespace vlx

#pragma once

#include "geometry/camera/virtual_camera.h"
#include "model/engine/panorama_status.h"
#include "render/live_preview/preview_request.h"
#include "ui/preview/preview_renderer.h"
#include "ui/preview/renderer_2d.h"
#include "ui/preview/thumbnail_renderer.h"

namespace vlx {

class ViewPicture;

/// The renderer of a multi-row panorama that is being edited. By the project's display mode it shows the thumbnail
/// overview, the flat 2D view, or the 3D view through a camera in the centre of the sphere.
class Renderer3D : public PreviewRenderer {
public:
    /// Draws on the canvas of `props`. Borrows all three; `previewType` is the window's own variable.
    Renderer3D(PanoramaProject* project, DisplayProps* props, const tPreviewType& previewType);
    ~Renderer3D() override;

    /// Leaves the canvas as it is while the engine is busy.
    void render(PanoramaBase* panorama, DisplayProps* props, QImage* image, QRect rect) override;
    void SizeUpdate(DisplayProps* props) override;
    void setInvalid() override;
    void centerView(DisplayProps* props, int index) override;

    /// Says how much of the preview the next paint has to redo; of several requests the most thorough counts.
    void invalidate(VxRenderer::previewUpdateLevel level);
    /// Whether the unblended preview averages overlapping images.
    void setTransparent(bool transparent);

    /// Radians, the pitch counting upwards. Does nothing in the overview.
    void viewTo(double yaw, double pitch, DisplayProps* props);
    /// The centre and the extent of the view in degrees; false in the overview.
    bool getView(double* yaw, double* pitch, double* hfov, double* vfov, DisplayProps* props) const;

    /// All multi-row views label the images with their numbers.
    static inline bool showImgNumber = false;

    const std::unique_ptr<VirtualCamera> camera;
    const std::unique_ptr<Renderer2D> renderer2D;
    const std::unique_ptr<ThumbnailRenderer> thumbnailRenderer;

private:
    void render3DView(PanoramaMultiRow& engine, DisplayProps& props, QImage& image);

    const std::unique_ptr<ViewPicture> picture_;
};

} // namespace vlx

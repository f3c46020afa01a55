/*
 * Shows the flat map of a multi-row panorama, with its overlays, and translates between window
 * positions and the panorama's angles for cropping and scrolling. render() has ViewPicture fill
 * the image, adds layers, applies the display's colour transform and draws the overlays last. The
 * other methods build a fresh MapWindow for each call, so they follow the present zoom and scroll
 * position. The crop is kept in degrees in the engine, while MapWindow works in radians.
 */
#include "ui/preview/renderer_2d.h"

#include "color/icc/color_management.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "ui/preview/multi_row/highlights.h"
#include "ui/preview/multi_row/view_picture.h"
#include "ui/preview/raster/crop_guides.h"
#include "ui/preview/raster/labels.h"
#include "ui/preview/renderer_3d.h"

namespace vlx {

// `props` and its multi-row engine must exist already, as both are dereferenced here. The
// reference stays bound to this engine for the renderer's whole life.
Renderer2D::Renderer2D(DisplayProps* props, const tPreviewType& previewType)
    : props_(props), engine_(*props->multiRow()), picture_(std::make_unique<ViewPicture>(previewType))
{
}

// Defined here because unique_ptr needs the complete ViewPicture to destroy it, and the header
// only declares that class.
Renderer2D::~Renderer2D() = default;

void Renderer2D::setInvalid()
{
    picture_->setInvalid();
}

void Renderer2D::invalidate(VxRenderer::previewUpdateLevel level)
{
    picture_->invalidate(level);
}

void Renderer2D::setTransparent(bool transparent)
{
    picture_->setTransparent(transparent);
}

bool Renderer2D::render(QImage& image)
{
    // With the grid enabled, images can be shown before the project has reached the aligned step.
    const bool placed = engine_.status.processingStep >= ProcessingStep::aligned || engine_.gridAlign.gridEnabled();
    if (!placed || !ViewPicture::canShow(engine_))
        return false;

    // Takes the size of the image to be filled, whereas window() uses that of the viewport.
    const MapWindow view(*props_, {image.width(), image.height()});
    // The tools move images in this view without saying so, and an unblended picture is quickly made.
    if (!picture_->isBlended())
        picture_->setInvalid();
    picture_->show(engine_, view.getCurrentViewSection(), props_->hoverImage, image);

    const tPanoEditMode mode = props_->project()->edit()->mode();
    if (mode == tPanoEditMode::graphics || mode == tPanoEditMode::finish)
        view.DrawLayerImages(image);
    // Must come after the layers and before the overlays: picture and layers are converted for the
    // display, while the editor's colours go in as they are.
    engine_.colorManagement->applyRGBA8iDisplayTransform(&image, {0, 0, image.width(), image.height()},
                                                         /*parallel=*/true);
    drawOverlays(view, image);
    return true;
}

void Renderer2D::drawOverlays(const MapWindow& window, QImage& image) const
{
    LineDrawerQt drawer(&image, /*subPixel=*/true);
    const tPanoEditMode mode = props_->project()->edit()->mode();
    // Horizon mode shows the grid even when it is switched off, in its own colour.
    if (mode == tPanoEditMode::horizon)
        window.drawGrid(drawer, EditorColors::grid_active);
    else if (props_->showGrid())
        window.drawGrid(drawer, EditorColors::grid);
    forHighlighted(engine_.connectedImages, props_->hoverImage,
                   [&](const InputImage& source, uint32_t color, bool thick) {
                       window.drawBand(drawer, source, tInputSize::work, color, thick);
                   });
    if (mode == tPanoEditMode::graphics)
        window.drawLayerImageBands(drawer);
    if (Renderer3D::showImgNumber)
        drawImageNumbers(window, image);
    if (mode == tPanoEditMode::finish)
        redrawBands(drawer);
}

void Renderer2D::drawImageNumbers(const MapWindow& window, QImage& image) const
{
    for (const InputImage* source : engine_.connectedImages) {
        const tpoint center = window.getImageCenter(*source, tInputSize::work);
        // The number is the position in the engine's full image list, so it does not depend on
        // which images are connected.
        drawImgNumLabel(image, {double(center.x), double(center.y)}, engine_.images.indexOf(source));
    }
}

void Renderer2D::getCropBand(_tpointd& from, _tpointd& to, int edge) const
{
    const tFOVSection crop = toRadians(engine_.cropSection);
    // vEnd is the lower limit, as angles grow downwards. Edge 3 runs from corner 3 to corner 4,
    // which the remainder turns into corner 0.
    const MapWindow::Direction corners[] = {
        {crop.hStart, crop.vEnd}, {crop.hEnd, crop.vEnd}, {crop.hEnd, crop.vStart}, {crop.hStart, crop.vStart}};
    const MapWindow view = window();
    // On a cylinder the poles lie infinitely far away.
    const tFOVSection map = toRadians(view.whole().fov);
    const auto position = [&](int corner) {
        const auto [yaw, v] = corners[size_t(corner) % std::size(corners)];
        return view.positionOf({yaw, std::clamp(v, map.vStart, map.vEnd)});
    };
    from = position(edge);
    to = position(edge + 1);
}

void Renderer2D::redrawBands(LineDrawer& drawer) const
{
    constexpr double middleTickShare = 0.03;
    constexpr uint32_t faint = 0x55000000;
    const uint32_t color = EditorColors::img_selected;

    _tRotatedRect frame;
    getCropBand(frame.corners[cornerBottomLeft], frame.corners[cornerBottomRight], lowerEdge);
    // The upper edge runs anticlockwise too, so its first end is the right corner.
    getCropBand(frame.corners[cornerTopRight], frame.corners[cornerTopLeft], upperEdge);
    drawer.drawPolygon(frame.corners, color, {.thick = true});
    for (const CropGuideLine& line : cropGuides(frame, middleTickShare)) {
        // 0x55 is 85 of 255: where the colour's own top byte is 0, about a third of the picture
        // shows through the line.
        if (line.kind == CropGuideLine::middleLine)
            drawer.drawDashedLine(line.from, line.to, color | faint);
        else
            drawer.drawLine(line.from, line.to, color, /*thick=*/line.kind == CropGuideLine::middleTick);
    }
}

void Renderer2D::moveCropBand(double position, int limit)
{
    constexpr double minSpan = 0.5, cylinderReach = 70, cylinderInnerReach = 65;
    const MapWindow view = window();
    // The position is a column or a row depending on the limit. It is passed as both, and the
    // switch uses just the angle that belongs to the limit; 0.5 aims at the pixel's middle.
    const MapWindow::Direction direction = view.directionOf({position + 0.5, position + 0.5});
    const double yaw = toDegrees(direction.yaw), v = toDegrees(direction.v);

    tFOVSection& crop = engine_.cropSection;
    // A limit stops half a degree short of the opposite one: with hStart at 30, a right edge
    // dragged to 20 ends at 30.5.
    switch (limit) {
    case leftLimit:
        crop.hStart = std::min(yaw, crop.hEnd - minSpan);
        break;
    case rightLimit:
        crop.hEnd = std::max(yaw, crop.hStart + minSpan);
        break;
    case upperLimit:
        crop.vStart = std::min(v, crop.vEnd - minSpan);
        break;
    case lowerLimit:
        crop.vEnd = std::max(v, crop.vStart + minSpan);
        break;
    }

    const double reach = view.isSpherical() ? 90 : cylinderReach;
    const double innerReach = view.isSpherical() ? reach - minSpan : cylinderInnerReach;
    // The start is clamped first because the end's range depends on it. With hStart at most 359.5
    // and vStart at most innerReach, the lower bounds for the ends never exceed the upper ones,
    // which std::clamp requires.
    crop.hStart = std::clamp(crop.hStart, 0.0, 360 - minSpan);
    crop.hEnd = std::clamp(crop.hEnd, crop.hStart + minSpan, 360.0);
    crop.vStart = std::clamp(crop.vStart, -reach, innerReach);
    crop.vEnd = std::clamp(crop.vEnd, std::max(-innerReach, crop.vStart + minSpan), reach);
}

void Renderer2D::centerView(int index)
{
    if (index < 0 || index >= std::ssize(engine_.connectedImages))
        return;
    const MapWindow view = window();
    // Scrolls by the distance from the window's middle to the image's centre: in a window 800
    // wide, a centre at 650 moves the view by 250.
    props_->setScrollPosition(props_->scrollPosition() +
                              view.getImageCenter(*engine_.connectedImages[index], tInputSize::work) -
                              tpoint{view.size().width / 2, view.size().height / 2});
}

void Renderer2D::viewTo(double yaw, double pitch)
{
    // Pitch counts upwards and the map's angle downwards, hence the sign.
    props_->setScrollPosition(window().scrollCentring({yaw, -pitch}));
}

void Renderer2D::getView(double* yaw, double* pitch, double* hfov, double* vfov) const
{
    const MapWindow view = window();
    const tFOVSection& map = view.whole().fov;
    const MapWindow::Direction first = view.directionOf({0, 0});
    const MapWindow::Direction last = view.directionOf({view.size().width - 1.0, view.size().height - 1.0});
    *hfov = std::min(map.hSpan(), toDegrees(last.yaw - first.yaw));
    *yaw = toDegrees(first.yaw) + *hfov / 2;
    // The window may run past the map, so the rows are cut to it. From -30 at the top to 10 at the
    // bottom the extent is 40 and the pitch 10 upwards.
    const double upper = std::max(map.vStart, toDegrees(first.v)), lower = std::min(map.vEnd, toDegrees(last.v));
    *vfov = lower - upper;
    *pitch = -(upper + lower) / 2;
}

} // namespace vlx

/*
 * Converts between panorama pixels and window pixels for the preview, and keeps zoom level,
 * content size and scroll position in step. A zoom sets the level first, then lets
 * UpdateScrollBars work out the new content size, and only then scrolls, because the scroll target
 * refers to the new size. UpdateScrollBars also remembers which flat map of the sphere was last
 * shown, so that a change of projection keeps the same direction in the middle of the view.
 * Without a project the engine is null, which UpdateScrollBars and the methods that fit the view
 * check for.
 */
#include "ui/preview/display_props.h"

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "ui/preview/preview_renderer.h"
#include "ui/preview/renderer_2d.h"
#include "ui/widgets/canvas/scroll_canvas_widget.h"

namespace vlx {
namespace {

constexpr int horizontal = 1;
constexpr int vertical = 0;

/// How far below the top of a flat view that is `fullWidth` pixels wide a vertical angle in degrees lies.
double rowOfAngle(double angle, double fullWidth, bool spherical)
{
    // The top angle is negative and the map reaches equally far below the middle. On the sphere,
    // rows are proportional to the angle: with a top of -90 and a width of 3600, angle 0 lies at
    // row 900.
    const double top = MapWindow::wholeSphere(spherical).fov.vStart;
    if (spherical)
        return (angle - top) / 360 * fullWidth;
    // On the cylinder, rows follow the tangent, which grows without limit towards 90 degrees, so
    // the angle is held within the map. The radius is the width divided by two pi: with a top of
    // -45 and a width of 6283, angle 0 lies at about row 1000.
    const double shown = std::clamp(angle, top, -top);
    return (std::tan(toRadians(shown)) - std::tan(toRadians(top))) * fullWidth / twoPi;
}

} // namespace

DisplayProps::DisplayProps(PanoramaProject* project, void* ownerWindow, ScrollCanvasWidget* canvas)
    : ownerWindow(ownerWindow), project_(project), engine_(project ? project->panorama() : nullptr), canvas_(canvas),
      showGrid_(globalConfig.editorGrid)
{
}

PanoramaMultiRow* DisplayProps::multiRow() const
{
    // Gives null for a single-row panorama and also without a project, since a dynamic_cast of
    // null is null.
    return dynamic_cast<PanoramaMultiRow*>(engine_);
}

tSize DisplayProps::viewportSize() const
{
    return {canvas_->viewport()->width(), canvas_->viewport()->height()};
}

void DisplayProps::GetClientRect(trect* rect) const
{
    const tSize size = viewportSize();
    *rect = {0, 0, size.width, size.height};
}

int DisplayProps::getHorzBarPosition() const
{
    return canvas_->scrollBars(horizontal, ScrollCanvasWidget::GetPosition);
}

int DisplayProps::getVertBarPosition() const
{
    return canvas_->scrollBars(vertical, ScrollCanvasWidget::GetPosition);
}

void DisplayProps::setHorzBarPosition(int position)
{
    canvas_->scrollBars(horizontal, ScrollCanvasWidget::SetPosition, position);
}

void DisplayProps::setVertBarPosition(int position)
{
    canvas_->scrollBars(vertical, ScrollCanvasWidget::SetPosition, position);
}

void DisplayProps::setScrollPosition(tpoint position)
{
    canvas_->setScrollPosition({position.x, position.y});
}

void DisplayProps::UpdateScrollBars()
{
    if (!engine_)
        return;
    // Scroll positions count pixels of the map, and the rows of the sphere and of the cylinder lie at other angles:
    // kept as they were, they would show the sky or nothing at all.
    const std::optional<tImageSection> map = flatSphereMap();
    const tSize view = viewportSize();
    std::optional<MapWindow::Direction> middle;
    // Has to be read before the content size changes, while the scroll bars still refer to the old
    // map. A mere zoom keeps the map type and so skips this.
    if (map && extentMap_ && map->type != extentMap_->type)
        middle = MapWindow(*this, *extentMap_, view).directionOf({view.width / 2.0, view.height / 2.0});
    extentMap_ = map;

    extent_ = contentExtent();
    canvas_->setContentSize({extent_.width, extent_.height});
    // A middle is only set if there is a new map, so the map can be dereferenced here.
    if (middle)
        setScrollPosition(MapWindow(*this, *map, view).scrollCentring(*middle));
}

// Is empty for a single-row panorama, for displays other than the flat view and once the panorama
// is rendered. No direction is carried over in those cases.
std::optional<tImageSection> DisplayProps::flatSphereMap() const
{
    const PanoramaMultiRow* sphere = multiRow();
    if (!sphere || sphere->status.displayMode != tDisplayMode::view2D ||
        sphere->status.processingStep >= ProcessingStep::rendered)
        return std::nullopt;
    return MapWindow::wholeSphere(sphere->getSphericalDisplay());
}

// The size that the scroll bars cover, in window pixels. The engine must exist. The selection
// strip brings its own size and ignores the zoom level.
tSize DisplayProps::contentExtent() const
{
    if (!engine_->isMultiRow() && project_->edit()->mode() == tPanoEditMode::imageSelection) {
        const trect strip = PreviewRenderer::getImgSelectPositions(nullptr, engine_, this);
        return {strip.right, strip.bottom};
    }
    const tSize content = engine_->SizeUpdate();
    const bool zoomed = !engine_->isMultiRow() || engine_->status.displayMode == tDisplayMode::view2D ||
                        engine_->status.processingStep >= ProcessingStep::rendered;
    // A multi-row panorama that is neither flat nor rendered is measured unzoomed, whatever the
    // zoom level.
    const int level = zoomed ? zoomLevel : 0;
    return {scale(content.width, level), scale(content.height, level)};
}

void DisplayProps::img2win(trect& rect) const
{
    rect = {img2winX(rect.left), img2winY(rect.top), img2winX(rect.right), img2winY(rect.bottom)};
}

void DisplayProps::img2win(_tpointd& point) const
{
    point = addScroll({scaleImg2WinD(point.x), scaleImg2WinD(point.y)});
}

trect DisplayProps::addScroll2Img(trect rect) const
{
    trectTranslate(rect, -getHorzBarPosition(), -getVertBarPosition());
    return rect;
}

_tpointd DisplayProps::addScroll(_tpointd point) const
{
    // Going from content to window means subtracting: a point at 500 scrolled by 120 appears at
    // 380.
    return {point.x - getHorzBarPosition(), point.y - getVertBarPosition()};
}

void DisplayProps::zoomAbout(tpoint anchor, int level)
{
    // Taken with the old zoom and scroll position, so it must come before the level changes. If
    // this point lies at 700 after zooming and the anchor is at 400, scrolling to 300 puts it back
    // under the anchor.
    const tpoint point{win2imgX(anchor.x), win2imgY(anchor.y)};
    zoomLevel = level;
    UpdateScrollBars();
    setScrollPosition(tpoint{scaleImg2Win(point.x), scaleImg2Win(point.y)} - anchor);
}

bool DisplayProps::ZoomTo(int level)
{
    // A level out of range is refused and not clamped, so the view stays as it was.
    if (level < minZoomLevel || level > maxZoomLevel)
        return false;
    const tSize view = viewportSize();
    zoomAbout({view.width / 2, view.height / 2}, level);
    return true;
}

bool DisplayProps::ZoomFullHeight(int height)
{
    if (!engine_ || height <= 0)
        return false;
    const int content = engine_->SizeUpdate().height;
    // Whole division picks the level: content 2500 high in a height of 600 gives level 4. Content
    // that fits gets level 0.
    const int level = content > height ? std::min(content / height, maxZoomLevel) : 0;
    if (level == zoomLevel)
        return false;
    zoomAbout({viewportSize().width / 2, height / 2}, level);
    return true;
}

// The direction that needs more reduction decides: 5000 x 1200 in a view of 1000 x 800 gives the
// larger of 5 and 1. The view must not be empty, which ZoomFullView checks before it gets here.
int DisplayProps::fittingLevel(tSize content) const
{
    const tSize view = viewportSize();
    if (content.width <= view.width && content.height <= view.height)
        return 0;
    return std::min(std::max(content.width / view.width, content.height / view.height), maxZoomLevel);
}

bool DisplayProps::ZoomFullView()
{
    const tSize view = viewportSize();
    if (!engine_ || view.width <= 0 || view.height <= 0)
        return false;
    const tSize content = engine_->SizeUpdate();
    const tPanoEditMode mode = project_->edit()->mode();
    // Before rendering, the images may cover only part of the sphere, so the view goes to that
    // part instead of the whole map. This path returns true even if the level stays the same, as
    // the scroll position may still change.
    if (multiRow() && (mode == tPanoEditMode::none || mode == tPanoEditMode::finish) &&
        engine_->status.processingStep < ProcessingStep::rendered) {
        zoomToCoveredSection(*multiRow());
        return true;
    }
    const int level = fittingLevel(content);
    if (level == zoomLevel)
        return false;
    zoomAbout({0, 0}, level);
    return true;
}

// Fits the part of the sphere that calcCrop reports into the view and centres it. Angles are first
// turned into pixels of the unzoomed map, so that the level can be chosen from them.
void DisplayProps::zoomToCoveredSection(PanoramaMultiRow& engine)
{
    constexpr double marginDegrees = 2;
    tFOVSection covered = tFOVSection::fullSphere();
    engine.calcCrop(covered, /*detect=*/false);
    const double fullWidth = engine.getFullPreviewWidth();
    const auto column = [&](double yaw) { return int(yaw / 360 * fullWidth); };
    const auto row = [&](double angle) { return int(rowOfAngle(angle, fullWidth, engine.getSphericalDisplay())); };

    // The margin is added on both sides: a span of 86 degrees counts as 90, which is 1800 columns
    // on a map 7200 wide.
    zoomLevel = fittingLevel({column(covered.hSpan() + 2 * marginDegrees),
                              row(covered.vEnd + marginDegrees) - row(covered.vStart - marginDegrees)});
    UpdateScrollBars();
    const tSize view = viewportSize();
    // The vertical centre is the mean of two rows, not of two angles, because rows on the cylinder
    // are not proportional to the angle.
    setScrollPosition({scaleImg2Win(column((covered.hStart + covered.hEnd) / 2)) - view.width / 2,
                       scaleImg2Win((row(covered.vStart) + row(covered.vEnd)) / 2) - view.height / 2});
}

void DisplayProps::setShowGrid(bool show)
{
    // The global setting changes too, so a DisplayProps created later starts with the same choice.
    showGrid_ = globalConfig.editorGrid = show;
}

// Finds which pixel of the symbol lies under a panorama pixel, or nothing if the symbol is not
// there. The position is converted to window coordinates first because the hit test works in
// those, with this symbol as its only candidate.
std::optional<_tpointd> DisplayProps::symbolPointAt(InputImage& symbol, tpoint pixel,
                                                    const tImageSection& section) const
{
    const MapWindow window(*this, section, viewportSize());
    const ImageHit hit = window.getImageAt({&symbol}, tInputSize::full, {img2winX(pixel.x), img2winY(pixel.y)},
                                           /*nearest=*/false, /*preferSelected=*/false);
    return hit.index < 0 ? std::nullopt : std::optional(hit.pixel);
}

} // namespace vlx

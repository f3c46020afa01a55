/*
 * Turns the control points of the current link into window geometry, for drawing and for finding
 * the point at a position. The link number picks the points and, through side(), which of each
 * point's two positions belongs to this image. Drawing and hit testing share one order and one
 * label rectangle, so a hit finds what lies on top. The setters change their own piece of state,
 * leave the others as they are and call update().
 */
#include "ui/control_points/editor_renderer.h"

#include "ui/widgets/appearance/dpi_scale.h"

#include <QApplication>

namespace vlx {

EditorRenderer::EditorRenderer(PanoramaBase& panorama, ScrollCanvasWidget& canvas, const KeypointEditorMgr& model,
                               bool isLeft)
    : SourceImageView(panorama, canvas, /*smoothOverlay=*/false), model_(model), isLeft_(isLeft),
      labelFont_(QApplication::font())
{
    labelFont_.setPointSizeF(labelFont_.pointSizeF() * 0.8);
    canvas.scrollKeys = false;
}

void EditorRenderer::setEdge(int edge)
{
    edge_ = edge;
    update();
}

int EditorRenderer::side() const
{
    const auto [first, second] = model_.getEdgeInfo(edge_).image;
    // A link may join an image to itself; the image number then cannot tell the two positions
    // apart, so the left panel takes the first and the right one the second.
    return (first == second ? isLeft_ : first == imageIndex()) ? 0 : 1;
}

void EditorRenderer::setMode(Tool tool)
{
    tool_ = tool;
    update();
}

void EditorRenderer::removeMarker()
{
    marker_.reset();
    update();
}

std::optional<trect> EditorRenderer::getArea() const
{
    if (!area_)
        return std::nullopt;
    const auto [a, b] = *area_;
    return trect{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
}

void EditorRenderer::clearArea()
{
    area_.reset();
    update();
}

std::optional<_tpointd> EditorRenderer::focusedPosition() const
{
    const auto focused = model_.getFocusedKeypoint(edge_);
    return focused ? std::optional(focused->position[side()]) : std::nullopt;
}

void EditorRenderer::centerFocused()
{
    // The marker goes before the focused point. The scale is image pixels per window pixel: at
    // scale 2, x = 1000 lies at 500 on the canvas, and a viewport 400 wide scrolls to 500 - 199 =
    // 301.
    if (const auto target = marker_ ? marker_ : focusedPosition())
        canvas().setScrollPosition(rounded(*target * (1 / getScale())) - canvas().viewport()->rect().center());
}

std::vector<_kp_key_info> EditorRenderer::keypointsInDrawingOrder() const
{
    std::vector<_kp_key_info> points = model_.keypoints(edge_);
    // False sorts before true, so the focused point comes last, on top; the others keep the
    // model's order.
    std::ranges::stable_sort(points, {}, &_kp_key_info::focused);
    return points;
}

trect EditorRenderer::getLabelRect(QPoint point) const
{
    const auto scaled = [](int length) { return qRound(length * getDpiScale()); };
    const int contentWidth = canvas().scrollBars(/*horizontal=*/true, ScrollCanvasWidget::GetExtent);
    // The label flips to the left where it and its frame would not fit. Unscaled, with a width of
    // 800, x = 777 gives 782 to 799 and x = 778 gives 756 to 773.
    const bool toTheRight = point.x() <= contentWidth - scaled(23);
    const bool below = point.y() < scaled(16);
    return {point.x() + (toTheRight ? scaled(5) : -scaled(22)), point.y() + (below ? scaled(4) : -scaled(15)),
            point.x() + (toTheRight ? scaled(22) : -scaled(5)), point.y() + (below ? scaled(15) : -scaled(4))};
}

int EditorRenderer::hitKeypoint(QPoint position) const
{
    constexpr int reach = 4;
    int topmost = -1;
    for (const _kp_key_info& point : keypointsInDrawingOrder()) {
        // No early return on a hit: a later point is drawn over an earlier one, so the last match
        // wins.
        const QPoint centre = getKeypointWinPos(point);
        const QPoint offset = position - centre;
        trect label = getLabelRect(centre);
        trectExpand(label, 1);
        if (std::max(std::abs(offset.x()), std::abs(offset.y())) <= reach ||
            label.contains({position.x(), position.y()}))
            topmost = point.key;
    }
    return topmost;
}

} // namespace vlx

/*
 * Draws an image with its mask tinted and turns mouse events into brush strokes on that image. A
 * press, the moves and the release share lastPoint_, the end of the stroke so far, and sizeDrag_,
 * which exists while the brush size is being dragged. strokeTo() paints from lastPoint_ to the
 * pointer and announces the change with painted().
 */
#include "ui/masks/mask_renderer.h"

#include "core/threads/thread_pool.h"
#include "photo/pano_image.h"

#include <QAbstractSlider>
#include <QMouseEvent>

namespace vlx {
namespace {

QRgb darkened(QRgb color)
{
    // The shift halves all channels at once, and the mask clears the bits that slid in from the
    // neighbour above: 0xFF804020 becomes 0x402010. The alpha is lost as well.
    return (color >> 1) & 0x7F7F7F;
}

QRgb brightened(QRgb color)
{
    const auto raise = [](int value) { return std::min(value + 64, 255); };
    return qRgb(raise(qRed(color)), raise(qGreen(color)), raise(qBlue(color)));
}

} // namespace

MaskRenderer::MaskRenderer(PanoramaBase& panorama, ScrollCanvasWidget& canvas, const MaskBrush& brush,
                           QAbstractSlider& sizeSlider)
    : SourceImageView(panorama, canvas, /*smoothOverlay=*/false), brush_(brush), sizeSlider_(sizeSlider)
{
}

void MaskRenderer::setColorMask(uint32_t color)
{
    colorMask_ = color;
    update();
}

void MaskRenderer::setCrosshair(std::optional<_tpointd> imagePosition)
{
    if (std::exchange(crosshair_, imagePosition) != imagePosition)
        update();
}

std::optional<QPoint> MaskRenderer::zoomAnchor() const
{
    // The pointer comes first, then the crosshair; with neither there is no anchor.
    return pointer() || !crosshair_ ? pointer() : rounded(getWinPos(*crosshair_));
}

void MaskRenderer::paint(QImage& bitmap)
{
    paintImage(bitmap, EmptyPixels::flagged);
    if (!image())
        return;
    tintMaskedPixels(bitmap);
    if (pointer() && bitmap.rect().contains(*pointer()))
        drawCursorOutline(*pointer());
    if (crosshair_)
        drawCrosshair(getWinPos(*crosshair_));
}

void MaskRenderer::tintMaskedPixels(QImage& bitmap) const
{
    constexpr int square = 8;
    // Taken once before the threads start, because bits() may detach the image from shared data.
    uchar* const bits = bitmap.bits();
    const int width = bitmap.width();
    parallelFor(0, bitmap.height(), [&](int y) {
        auto* row = reinterpret_cast<QRgb*>(bits + ptrdiff_t(y) * bitmap.bytesPerLine());
        // Pixels with zero alpha stay as they are. For the others x = 0, y = 0 falls in a
        // brightened square and x = 8, y = 0 in a darkened one; the default tint then removes the
        // blue.
        for (int x = 0; x < width; ++x)
            if (qAlpha(row[x]))
                row[x] = ((x / square + y / square) % 2 ? darkened(row[x]) : brightened(row[x])) & colorMask_;
    });
}

void MaskRenderer::drawCursorOutline(QPoint centre)
{
    // The brush is measured in image pixels, the outline in view pixels: size 40 at scale 2 gives
    // 20.
    const double size = brush_.getBrushSize() / getScale();
    if (brush_.getBrushType() == MaskBrush::Shape::round)
        return drawer_.invertCircle(toPoint(centre), size / 2);
    const int side = int(size);
    const QPoint corner = centre - QPoint(side / 2, side / 2);
    drawer_.invertRectangle({corner.x(), corner.y(), corner.x() + side, corner.y() + side});
}

void MaskRenderer::drawCrosshair(_tpointd centre)
{
    for (const _tpointd arm : {_tpointd{20, 0}, _tpointd{0, 20}})
        drawer_.invertLine(centre - arm, centre + arm);
}

tpoint MaskRenderer::pixelAt(QPoint position) const
{
    const _tpointd point = getImgPos(position);
    return {int(point.x), int(point.y)};
}

void MaskRenderer::strokeTo(QPoint position, bool mask)
{
    const tpoint end = pixelAt(position);
    // Without a last point the line starts where it ends and leaves a single dab.
    brush_.drawLine(*image(), lastPoint_.value_or(end), end, mask);
    lastPoint_ = end;
    emit painted();
}

void MaskRenderer::ButtonDown(const QMouseEvent& event)
{
    if (!image() || (event.button() != Qt::LeftButton && event.button() != Qt::RightButton))
        return;
    setCursor(Qt::BlankCursor);
    const bool resizing = event.modifiers() & Qt::AltModifier;
    // A plain press starts a new stroke, while Shift keeps the last point, so that strokeTo()
    // draws a line from it.
    if (!(event.modifiers() & Qt::ShiftModifier))
        lastPoint_.reset();
    // Alt without a last point only notes the place, so resizing the brush does not paint a dab.
    if (resizing && !lastPoint_)
        lastPoint_ = pixelAt(event.pos());
    else
        strokeTo(event.pos(), event.button() == Qt::LeftButton);
    if (resizing)
        sizeDrag_ = {event.x(), sizeSlider_.value()};
}

void MaskRenderer::MouseMove(const QMouseEvent& event)
{
    constexpr int sliderUnitsPerViewWidth = 200;
    setCursor(image() ? Qt::BlankCursor : Qt::ArrowCursor);
    if (!image())
        return;
    const bool leftHeld = event.buttons() & Qt::LeftButton;
    // The size follows from the start of the drag, not from the last move: from slider value 50,
    // 100 pixels to the right in a view 800 wide give 50 + 100 * 200 / 800 = 75. If Alt is let go
    // during the drag, the branch below paints on from the last point.
    if (leftHeld && sizeDrag_ && (event.modifiers() & Qt::AltModifier))
        sizeSlider_.setValue(sizeDrag_->startValue + (event.x() - sizeDrag_->startX) * sliderUnitsPerViewWidth /
                                                         std::max(viewportSize().width(), 1));
    else if (lastPoint_ && (leftHeld || (event.buttons() & Qt::RightButton)) &&
             !(event.modifiers() & Qt::ShiftModifier))
        strokeTo(event.pos(), leftHeld);
    emit pointerMoved(getImgPos(event.pos()));
}

void MaskRenderer::ButtonUp(const QMouseEvent& event)
{
    // Shift must still be down at the release for the point to survive until the next Shift-click.
    if (!(event.modifiers() & Qt::ShiftModifier))
        lastPoint_.reset();
    sizeDrag_.reset();
}

void MaskRenderer::MouseLeave()
{
    setCursor(Qt::ArrowCursor);
    emit pointerMoved(std::nullopt);
}

} // namespace vlx

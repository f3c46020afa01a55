/*
 * Draws the crop circle over the image and turns mouse drags into new crops. ButtonDown() records
 * the position, the grip and the crop, and MouseMove() works out each new crop from that start, so
 * rounding does not add up over a drag. The crop is only read here: cropDragged() carries the new
 * one to whoever stores it. Hit tests use window pixels, which getScale() converts to image
 * pixels.
 */
#include "ui/crop/crop_renderer.h"

#include "model/engine/panorama_base.h"

#include <QMouseEvent>
#include <QtMath>

namespace vlx {

CropRenderer::CropRenderer(PanoramaBase& panorama, ScrollCanvasWidget& canvas)
    : SourceImageView(panorama, canvas, /*smoothOverlay=*/true)
{
}

const _CircularCrop& CropRenderer::crop() const
{
    return panorama_.images[imageIndex()]->projection.crop;
}

double CropRenderer::radiusUnit() const
{
    // Half the shorter side: in an image of 4000 x 3000 pixels a radius of 1 stands for 1500
    // pixels.
    return std::min(image()->width(), image()->height()) / 2.0;
}

_tpointd CropRenderer::centreInWindow() const
{
    return getWinPos({crop().centreX * image()->width(), crop().centreY * image()->height()});
}

QPoint CropRenderer::viewOffset() const
{
    const QPoint scrolled = canvas().scrollPosition();
    if (!image())
        return scrolled;
    // Centres an image smaller than the view through a negative offset: 3000 pixels at scale 4
    // take 750 of 1000, so the offset is -125. A larger image follows the scroll bar; each axis
    // decides for itself.
    const auto offset = [this](int room, int extent, int scroll) {
        const double spare = room - extent / getScale();
        return spare > 0 ? -int(spare / 2) : scroll;
    };
    return {offset(viewportSize().width(), image()->width(), scrolled.x()),
            offset(viewportSize().height(), image()->height(), scrolled.y())};
}

void CropRenderer::paint(QImage& bitmap)
{
    constexpr uint32_t red = 0xFF0000;
    paintImage(bitmap, EmptyPixels::hidden);
    if (image())
        drawer_.drawCircle2(centreInWindow(), float(radiusInWindow()), red);
}

CropRenderer::Bearing CropRenderer::bearingOf(QPoint position) const
{
    // Measured in window pixels, so the rim is equally easy to grip at every zoom.
    constexpr double rimReach = 6;
    const _tpointd offset = toPoint(position) - centreInWindow();
    const double distance = std::hypot(offset.x, offset.y);
    return {.distance = distance,
            .degrees = qRadiansToDegrees(std::atan2(offset.y, offset.x)) + 180,
            .nearRim = std::abs(distance - radiusInWindow()) < rimReach,
            .inside = distance < radiusInWindow()};
}

void CropRenderer::setEditCursor(const Bearing& bearing) const
{
    constexpr std::array resizeCursors{Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor};
    // Degrees run from 0 at the left over 90 at the top, as y grows downwards. At 45, the upper
    // left, the index is 1; at 225, opposite, 5 % 4 gives 1 again. A rim drag keeps its resize
    // cursor even when the pointer strays from the rim.
    if (bearing.nearRim || (drag_ && drag_->grip.nearRim))
        setCursor(resizeCursors[qRound(bearing.degrees / 45) % resizeCursors.size()]);
    else
        setCursor(bearing.inside ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void CropRenderer::ButtonDown(const QMouseEvent& event)
{
    if (event.button() == Qt::LeftButton && image())
        drag_ = {event.pos(), bearingOf(event.pos()), crop()};
}

void CropRenderer::MouseMove(const QMouseEvent& event)
{
    if (!image())
        return setCursor(Qt::ArrowCursor);
    const Bearing bearing = bearingOf(event.pos());
    setEditCursor(bearing);
    // Tests the button too, so that a move after its release changes nothing even if drag_ is
    // still set.
    if (!drag_ || !(event.buttons() & Qt::LeftButton))
        return;

    _CircularCrop dragged = drag_->crop;
    if (drag_->grip.nearRim) {
        // A radius of zero would mean that there is no crop.
        const double pixels = dragged.radius * radiusUnit() + (bearing.distance - drag_->grip.distance) * getScale();
        // Adding the change in distance keeps the circle from jumping when it is gripped beside
        // the rim: 1200 pixels, dragged outwards by 10 at scale 4, become 1240.
        dragged.radius = std::max(pixels, 1.0) / radiusUnit();
    } else if (drag_->grip.inside) {
        const _tpointd shift = toPoint(event.pos() - drag_->start) * getScale();
        dragged.centreX += shift.x / image()->width();
        dragged.centreY += shift.y / image()->height();
    } else {
        // A drag that began outside the circle and away from its rim changes nothing.
        return;
    }
    emit cropDragged(dragged);
}

void CropRenderer::MouseLeave()
{
    setCursor(Qt::ArrowCursor);
    drag_.reset();
}

} // namespace vlx

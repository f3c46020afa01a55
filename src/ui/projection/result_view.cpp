/*
 * Shows a finished projection on a borrowed scroll canvas. Zooming and dragging change just the
 * zoom level and the canvas's scroll position, and renderCanvas() works out from these two which
 * part of the stream image to draw. Level 0 is the original size, positive levels shrink the image
 * and negative ones enlarge it. Level changes end in setZoom(), which also gives the canvas its
 * new content size.
 */
#include "ui/projection/result_view.h"

#include "core/stream/stream_image.h"
#include "ui/poster/bitmap_update.h"
#include "ui/preview/display_props.h"
#include "ui/widgets/language/formatted.h"

#include <QMouseEvent>

using vlx::DisplayProps;

ResultView::ResultView(ScrollCanvasWidget& canvas, const ProjectionSource& source) : canvas_(canvas), source_(source)
{
    canvas.setRenderHost(this);
    // The filter sits on the viewport, so mouse positions reach eventFilter() in viewport
    // coordinates.
    canvas.viewport()->installEventFilter(this);
    canvas.viewport()->setCursor(Qt::PointingHandCursor);
}

ResultView::~ResultView()
{
    // The canvas must still exist here. Without this call it would be left with a host that is
    // gone.
    canvas_.setRenderHost(nullptr);
}

void ResultView::setImage(std::unique_ptr<ProjectionSource::StreamImage> image)
{
    image_ = std::move(image);
    const auto fits = [this] { return shownSize().boundedTo(canvas_.size()) == shownSize(); };
    // Tries the levels from the original size downwards. If even maxZoomLevel is too large, the
    // loop ends one above it, which setZoom() accepts because zoom_ already has that value.
    for (zoom_ = 0; zoom_ <= DisplayProps::maxZoomLevel && !fits();)
        ++zoom_;
    zoomAboutCentre(zoom_);
}

QSize ResultView::shownSize() const
{
    if (!image_)
        return {1, 1};
    return {DisplayProps::scale(image_->width(), zoom_), DisplayProps::scale(image_->height(), zoom_)};
}

bool ResultView::setZoom(int level)
{
    // A huge image starts one level beyond the limit.
    if (level < DisplayProps::minZoomLevel || level > std::max(zoom_, DisplayProps::maxZoomLevel))
        return false;
    zoom_ = level;
    updateScrollBars();
    // Level -1 reads 2:1, level 0 reads 1:1 and level 2 reads 1:3.
    emit zoomChanged(level <= 0 ? formatted(QObject::tr("Ansicht: %d:1"), 1 - level)
                                : formatted(QObject::tr("Ansicht: 1:%d"), level + 1));
    return true;
}

void ResultView::zoomAboutCentre(int level)
{
    if (!setZoom(level))
        return;
    // Taken after setZoom(), so it is based on the new size. It is negative where the image is
    // smaller than the viewport.
    const QSize excess = shownSize() - canvas_.viewport()->size();
    canvas_.setScrollPosition({excess.width() / 2, excess.height() / 2});
}

void ResultView::zoomAbout(QPoint anchor, int level)
{
    const QPoint point = anchor + canvas_.scrollPosition();
    // Has to be used before setZoom(), as it undoes the old zoom_. With the anchor at 100 and the
    // scroll position at 300, going from 1:2 to 1:1 turns point 400 into 800. The view then
    // scrolls to 700, and the same spot of the image stays under the pointer.
    const auto rescaled = [&](int v) { return DisplayProps::scale(DisplayProps::scaleInv(v, zoom_), level); };
    const QPoint zoomed(rescaled(point.x()), rescaled(point.y()));
    if (setZoom(level))
        canvas_.setScrollPosition(zoomed - anchor);
}

void ResultView::updateScrollBars()
{
    canvas_.setContentSize(shownSize());
}

void ResultView::renderCanvas(QImage* bitmap, QRect)
{
    if (!image_)
        return bitmap->fill(Qt::white);
    constexpr int64_t one = _QtBitmapUpdateInfo::one;
    // Scroll positions count zoomed pixels, while the origin is in image pixels times `one`. As
    // `one` has 64 bits, the product does not overflow an int.
    const auto originAt = [this](int scroll) { return one * DisplayProps::scaleInv(scroll, zoom_); };
    UpdatePreviewPic({.step = DisplayProps::scaleInv(one, zoom_),
                      .originX = originAt(canvas_.scrollPosition().x()),
                      .originY = originAt(canvas_.scrollPosition().y()),
                      .target = bitmap,
                      .area = {0, 0, bitmap->width(), bitmap->height()},
                      .source = image_.get()},
                     source_.tonemapper(), source_.displayTransform());
}

bool ResultView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->buttons() & Qt::LeftButton))
            if (const int notch = wheel_.add(wheel->angleDelta().y()))
                zoomAbout(wheel->position().toPoint(), zoom_ - notch);
        // Consumed even during a drag or before a notch is complete, so the wheel does not also
        // scroll the canvas.
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
        event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseMove && mouse->buttons() & Qt::LeftButton)
            canvas_.setScrollPosition(canvas_.scrollPosition() + dragAnchor_ - mouse->pos());
        // Renewed on each move, so a drag scrolls by the distance since the last event. Qt sends a
        // double-click in place of the second press, so that has to set the anchor too.
        dragAnchor_ = mouse->pos();
    }
    return false;
}

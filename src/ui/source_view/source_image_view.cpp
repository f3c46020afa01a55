/*
 * Displays a source image in a scrolling canvas and passes the user's input on to handlers. The
 * scale is the number of image pixels per window pixel, and scroll position and scale together map
 * between the two. When the canvas asks for a picture, the painting code samples the nearest image
 * pixel for each window pixel, converts it to 8 bits and lastly applies the display transform.
 * Mouse input updates the pointer position, then runs a handler, then requests a repaint.
 */
#include "ui/source_view/source_image_view.h"

#include "color/icc/color_management.h"
#include "core/threads/thread_pool.h"
#include "model/engine/panorama_base.h"
#include "ui/preview/raster/editor_colors.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <bit>
#include <cmath>

namespace vlx {
namespace {

constexpr uint32_t topByte = 0xFF000000;

/// The image column or row that each of `count` window ones from `first` on shows; -1 outside the image.
std::vector<int> sampleIndices(int first, int count, double origin, double step, int imageExtent)
{
    std::vector<int> indices(count);
    for (int i = 0; i < count; ++i) {
        // The range is tested before the conversion to int, so far-off positions cannot overflow
        // it. Origin 10, step 2 and count 3 give 10, 12 and 14; with an extent of 13 the last
        // becomes -1.
        const double nearest = std::floor(origin + (first + i) * step + 0.5);
        indices[i] = nearest >= 0 && nearest < imageExtent ? int(nearest) : -1;
    }
    return indices;
}

int keepRelativePosition(int position, int oldRange, int newRange)
{
    // Position 50 of 100 becomes 150 of 300. If there was nothing to scroll before, the view
    // starts in the middle.
    return qRound(newRange * (oldRange > 0 ? double(position) / oldRange : 0.5));
}

} // namespace

SourceImageView::SourceImageView(PanoramaBase& panorama, ScrollCanvasWidget& canvas, bool smoothOverlay)
    : QObject(&canvas), panorama_(panorama), drawer_(canvas.getBitmap(), smoothOverlay), canvas_(canvas)
{
    canvas.setRenderHost(this);
    // Two filters are needed: eventFilter() takes keys from the canvas itself and mouse events
    // from its viewport.
    canvas.installEventFilter(this);
    canvas.viewport()->installEventFilter(this);
}

SourceImageView::~SourceImageView()
{
    canvas_.setRenderHost(nullptr);
}

// A null image is allowed: the content size becomes zero and painting yields only background.
void SourceImageView::setImage(PanoImage* image, int index)
{
    image_ = image;
    imageIndex_ = index;
    updateScrollBars();
    update();
}

bool SourceImageView::hasPixels() const
{
    return image_ && image_->hasMemory();
}

void SourceImageView::setDetached(bool detached)
{
    detached_ = detached;
    update();
}

void SourceImageView::setScale(double scale)
{
    if (scale == scale_)
        return;
    // Position, range and anchor must be read before the scale and the scroll bars change. The new
    // scale must not be zero, as it is a divisor.
    const QPoint position = canvas_.scrollPosition();
    const QPoint oldRange = scrollRange();
    const std::optional<QPoint> anchor = zoomAnchor();
    const double growth = std::exchange(scale_, scale) / scale;
    updateScrollBars();

    if (anchor) {
        // Keeps the content under the anchor in place. From scale 4 to 2, growth is 2: position
        // 100 with the anchor at 50 gives 150 * 2 - 50 = 250, and both (100 + 50) * 4 and (250 +
        // 50) * 2 are 600.
        canvas_.setScrollPosition((position + *anchor) * growth - *anchor);
    } else {
        const QPoint range = scrollRange();
        canvas_.setScrollPosition({keepRelativePosition(position.x(), oldRange.x(), range.x()),
                                   keepRelativePosition(position.y(), oldRange.y(), range.y())});
    }
}

QPoint SourceImageView::scrollRange() const
{
    return {canvas_.horizontalScrollBar()->maximum(), canvas_.verticalScrollBar()->maximum()};
}

void SourceImageView::updateScrollBars()
{
    canvas_.setContentSize(image_ ? QSize(int(image_->width() / scale_), int(image_->height() / scale_)) : QSize(0, 0));
}

_tpointd SourceImageView::getImgPos(QPoint window) const
{
    return toPoint(window + viewOffset()) * scale_;
}

// The inverse of getImgPos(): at scale 2 and offset 50, window 100 maps to image 300, and 300 / 2
// - 50 leads back to 100.
_tpointd SourceImageView::getWinPos(_tpointd image) const
{
    return _tpointd{image.x / scale_, image.y / scale_} - toPoint(viewOffset());
}

void SourceImageView::renderCanvas(QImage* bitmap, QRect)
{
    // Overlays invert pixels and follow the pointer, so a part of the picture cannot be renewed by itself.
    if (!detached_)
        paint(*bitmap);
}

void SourceImageView::paintImage(QImage& bitmap, EmptyPixels empty) const
{
    paintImage(bitmap, bitmap.rect(), getImgPos({0, 0}), scale_, empty);
}

// `origin` is the image position of the bitmap's corner, not of the area's, because the sampling
// adds the area's own offset. The bitmap must have 32 bits per pixel.
void SourceImageView::paintImage(QImage& bitmap, QRect area, _tpointd origin, double step, EmptyPixels empty) const
{
    area &= bitmap.rect();
    if (area.isEmpty())
        return;
    // With `flagged`, the top byte is 0 for background and filled pixels and 0xFF for empty ones,
    // so a caller can tell them apart. Otherwise the whole area is opaque.
    const uint32_t alpha = empty == EmptyPixels::flagged ? 0 : topByte;
    const uint32_t background = (EditorColors::editor_background & ~topByte) | alpha;
    const bool pixels = hasPixels();
    // Without pixels the extents are 0, so each index is -1 and the image is not touched below.
    const auto columns = sampleIndices(area.left(), area.width(), origin.x, step, pixels ? image_->width() : 0);
    const auto rows = sampleIndices(area.top(), area.height(), origin.y, step, pixels ? image_->height() : 0);
    const InternalCMS& cms = panorama_.internalCMS();
    // Fetched once before the rows run in parallel, since scanLine() may detach the bitmap. Each
    // task then writes only its own row.
    auto* const corner = reinterpret_cast<uint32_t*>(bitmap.scanLine(area.top())) + area.left();
    const ptrdiff_t stride = bitmap.bytesPerLine() / ptrdiff_t(sizeof(uint32_t));

    dispatchRgba(pixels ? image_->pixelType() : tPixelType::rgba8, [&]<class P>(P) {
        const auto displayed = [&](const P& source) {
            const uint32_t color = std::bit_cast<uint32_t>(cms.convertPixel<Pixel8>(source)) & ~topByte;
            if (!source.isEmpty())
                return color | alpha;
            return empty == EmptyPixels::hidden ? background : color | topByte;
        };
        parallelFor(0, area.height(), [&](int y) {
            const P* source = rows[y] >= 0 ? image_->row<P>(rows[y]) : nullptr;
            std::ranges::transform(columns, corner + y * stride,
                                   [&](int x) { return source && x >= 0 ? displayed(source[x]) : background; });
        });
    });
    // Runs after the fill, so the background is transformed too. QRect's right() and bottom() are
    // the last pixel, hence the + 1.
    if (panorama_.colorManagement)
        panorama_.colorManagement->applyRGBA8iDisplayTransform(
            &bitmap, {area.left(), area.top(), area.right() + 1, area.bottom() + 1}, /*parallel=*/true);
}

bool SourceImageView::eventFilter(QObject* watched, QEvent* event)
{
    if (detached_)
        return false;
    if (watched == &canvas_) {
        if (event->type() == QEvent::KeyPress)
            keyPressed(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    // Stores the position before the handler is called, so the handler already finds the current
    // pointer.
    const auto mouse = [&]() -> const QMouseEvent& {
        const auto& input = *static_cast<QMouseEvent*>(event);
        pointer_ = input.pos();
        return input;
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        ButtonDown(mouse());
        break;
    case QEvent::MouseMove:
        MouseMove(mouse());
        break;
    case QEvent::MouseButtonRelease:
        ButtonUp(mouse());
        break;
    case QEvent::Leave:
        pointer_.reset();
        MouseLeave();
        break;
    default:
        // Returns before update(): the viewport's paint events pass through here as well and must
        // not request another repaint.
        return false;
    }
    update();
    return false;
}

} // namespace vlx

/*
 * Draws a small picture of the active panorama, marks the visible part and turns mouse positions
 * into movements of the view. `Update` fits the panorama into the widget, renders it and then
 * places the rectangle; scrolling needs just the last step. The picture, the rectangle and the
 * mouse handling all rely on `area_`, which is empty while nothing can be shown. Flat panoramas
 * are moved by scrolling their canvas, those with a 3D renderer by turning the view.
 */
#include "ui/shell/pano_preview_thumb.h"

#include "model/engine/panorama_base.h"
#include "model/project/editor_helper.h"
#include "render/rows/render_destination.h"
#include "ui/preview/display_props.h"
#include "ui/preview/raster/editor_colors.h"
#include "ui/preview/renderer_3d.h"
#include "ui/services/shell_events.h"
#include "ui/shell/main_window.h"
#include "ui/shell/pano_scroll_canvas.h"
#include "ui/shell/project_window.h"
#include "ui/widgets/canvas/paint_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <numbers>

namespace {

constexpr QSize frame(4, 4);
constexpr QSize wholeSphere(800, 400);

// Null also covers a project without a renderer or images, so callers need no further tests before
// using them.
MDIChildWin* shownWindow()
{
    MDIChildWin* window = DavoRado ? DavoRado->activeProject() : nullptr;
    return window && window->renderer() && !window->panorama()->images.empty() ? window : nullptr;
}

QSize contentOf(const MDIChildWin& window)
{
    // A sphere has no layout size of its own here and gets a fixed 2:1 area. The empty size
    // returned without a view makes `areaFor` return an empty rectangle.
    if (!window.renderer3D())
        return {window.panorama()->layoutWidth, window.panorama()->layoutHeight};
    const bool hasView = window.processingStep() >= vlx::ProcessingStep::started &&
                         window.edit()->displayMode() != vlx::tDisplayMode::thumbnails;
    return hasView ? wholeSphere : QSize();
}

QSize scrolledSize(const MDIChildWin& window)
{
    const vlx::DisplayProps& props = *window.displayProps();
    // The viewport is the lower limit, so content smaller than the window counts as fully visible.
    // A range of 500 in a viewport of 800 gives 800 and thus a share of 1.
    return {std::max(props.getHorzBarRange(), props.viewportSize().width),
            std::max(props.getVertBarRange(), props.viewportSize().height)};
}

/// The part in view, in fractions of the whole.
std::optional<QRectF> visibleShare(const MDIChildWin& window)
{
    if (const vlx::Renderer3D* sphere = window.renderer3D()) {
        double yaw = 0, pitch = 0, hfov = 0, vfov = 0;
        if (!sphere->getView(&yaw, &pitch, &hfov, &vfov, window.displayProps()))
            return std::nullopt;
        // The angles are in degrees, with pitch counted upwards from the horizon. Yaw 180, pitch 0
        // and a view of 90 x 60 give left 0.375, top 0.333, width 0.25 and height 0.333.
        return QRectF((yaw - hfov / 2) / 360, (90 - pitch - vfov / 2) / 180, hfov / 360, vfov / 180);
    }
    const QSizeF whole = scrolledSize(window);
    if (whole.isEmpty())
        return std::nullopt;
    return QTransform::fromScale(1 / whole.width(), 1 / whole.height())
        .mapRect(QRectF(window.canvas()->scrollPosition(), window.canvas()->viewport()->size()));
}

} // namespace

PanoPreviewThumb::PanoPreviewThumb(QWidget* parent, bool opensPopup) : QWidget(parent), opensPopup_(opensPopup)
{
    // Without tracking, moves arrive only while a button is held, and the cursor couldn't change
    // on hovering.
    setMouseTracking(true);
}

QRect PanoPreviewThumb::areaFor(QSize content, QSize widget)
{
    const QSize available = widget - frame;
    if (content.isEmpty() || available.isEmpty())
        return {};
    const bool fits = content.width() <= available.width() && content.height() <= available.height();
    // For content of 4000 x 1000 in a widget of 204 x 104, 200 x 100 is available, so the size is
    // 200 x 50 at (2, 27). The minimum of one pixel keeps very long panoramas from vanishing.
    const QSize size = fits ? content : content.scaled(available, Qt::KeepAspectRatio).expandedTo({1, 1});
    return {QPoint((widget.width() - size.width()) / 2, (widget.height() - size.height()) / 2), size};
}

void PanoPreviewThumb::Update()
{
    MDIChildWin* window = shownWindow();
    area_ = window ? areaFor(contentOf(*window), size()) : QRect();
    // The image is replaced only when its size changes; otherwise the new picture is rendered over
    // the old one.
    if (picture_.size() != area_.size()) {
        picture_ = QImage(area_.size(), QImage::Format_RGB32);
        picture_.fill(palette().color(QPalette::Window));
    }
    if (!area_.isEmpty()) {
        vlx::RenderInQImage destination(&picture_);
        vlx::PreviewRenderer::renderThumb(window->panorama(), {0, 0, area_.width(), area_.height()}, &destination);
        makeOpaque(picture_);
    }
    DrawViewRect();
    // `DrawViewRect` requests a repaint only if the rectangle moved, but the picture may have
    // changed without that.
    update();
}

void PanoPreviewThumb::ScrollUpdate()
{
    // An empty rectangle means that nothing has been shown so far, so the whole thumbnail is
    // built.
    if (viewRect_.isEmpty())
        Update();
    else
        DrawViewRect();
}

void PanoPreviewThumb::DrawViewRect()
{
    const MDIChildWin* window = area_.isEmpty() ? nullptr : shownWindow();
    const std::optional<QRectF> share = window ? visibleShare(*window) : std::nullopt;
    const auto toWidget = [this](QPointF point) {
        const auto along = [](double fraction, int pixels) {
            // Fraction 1 of 200 pixels would be 200, one past the last, and becomes 199. The
            // limits are valid because a share exists only while the area isn't empty.
            return std::clamp(qRound(fraction * pixels), 0, pixels - 1);
        };
        return area_.topLeft() + QPoint(along(point.x(), area_.width()), along(point.y(), area_.height()));
    };
    const QRect moved = share ? QRect(toWidget(share->topLeft()), toWidget(share->bottomRight())) : QRect();
    if (moved != std::exchange(viewRect_, moved))
        update();
}

void PanoPreviewThumb::paintEvent(QPaintEvent*)
{
    if (area_.isEmpty())
        return;
    QPainter painter(this);
    qDrawShadePanel(&painter, area_.adjusted(-1, -1, 1, 1), palette(), /*sunken=*/true);
    painter.drawImage(area_.topLeft(), picture_);
    if (!viewRect_.isEmpty())
        qDrawPlainRect(&painter, viewRect_, QColor(vlx::EditorColors::img_selected));
}

void PanoPreviewThumb::resizeEvent(QResizeEvent*)
{
    Update();
}

void PanoPreviewThumb::changeEvent(QEvent* event)
{
    // The background fill comes from the palette, and a new style may change how the frame is
    // drawn.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        Update();
    QWidget::changeEvent(event);
}

void PanoPreviewThumb::mousePressEvent(QMouseEvent* event)
{
    if (!area_.contains(event->pos()))
        return;
    if (event->button() == Qt::LeftButton)
        steerTo(event->pos());
    else if (event->button() == Qt::RightButton)
        togglePopup();
}

void PanoPreviewThumb::mouseMoveEvent(QMouseEvent* event)
{
    // A drag that has begun goes on outside the picture, until the button is released.
    const bool steers = drag_ || area_.contains(event->pos());
    setCursor(steers ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (steers && event->buttons() & Qt::LeftButton)
        steerTo(event->pos());
}

void PanoPreviewThumb::mouseReleaseEvent(QMouseEvent*)
{
    drag_.reset();
}

void PanoPreviewThumb::mouseDoubleClickEvent(QMouseEvent*)
{
    togglePopup();
}

void PanoPreviewThumb::steerTo(QPoint position)
{
    MDIChildWin* window = shownWindow();
    if (!window || area_.isEmpty())
        return;

    if (window->renderer3D()) {
        SetMRView(*window, position - area_.topLeft());
    } else if (drag_) {
        // The movement is measured from the start of the drag, not from the last event, so
        // rounding to whole pixels doesn't add up.
        window->canvas()->setScrollPosition(drag_->startScroll + toContent(*window, position - drag_->start));
    } else {
        // The first press centres the view on the spot. The scroll position is read back
        // afterwards, so the drag starts from where the canvas really is.
        SetStartPos(*window, position - area_.topLeft());
        drag_ = Drag{position, window->canvas()->scrollPosition()};
    }
    ShellEvent::send(ShellEvent::viewMoved);
}

void PanoPreviewThumb::SetMRView(MDIChildWin& window, QPoint position)
{
    using std::numbers::pi;
    // These angles are in radians. In an area of 200 x 100, the point (100, 25) gives a yaw of pi
    // and a pitch of pi / 4; the top edge is pi / 2.
    window.renderer3D()->viewTo(2 * pi * position.x() / area_.width(), pi / 2 - pi * position.y() / area_.height(),
                                window.displayProps());
    window.renderer()->setInvalid();
    window.repaintPano(MDIChildWin::UpdateLevel::projections);
}

void PanoPreviewThumb::SetStartPos(MDIChildWin& window, QPoint position)
{
    const QSize view = window.canvas()->viewport()->size();
    // The scroll position is the view's top left corner, so half the viewport is subtracted to put
    // the chosen point in the middle.
    window.canvas()->setScrollPosition(toContent(window, position) - QPoint(view.width() / 2, view.height() / 2));
}

QPoint PanoPreviewThumb::toContent(const MDIChildWin& window, QPoint distance) const
{
    const QSizeF whole = scrolledSize(window);
    // With content 4000 wide and an area 200 wide, 10 pixels become 200. The area must not be
    // empty, which `steerTo` checks first.
    return {int(distance.x() * whole.width() / area_.width()), int(distance.y() * whole.height() / area_.height())};
}

void PanoPreviewThumb::togglePopup()
{
    if (opensPopup_)
        emit popupRequested();
    else
        window()->close();
}

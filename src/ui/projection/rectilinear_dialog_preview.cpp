// The live preview of the projection dialog, and moving its view with the mouse and the scroll bars.

#include "color/icc/color_management.h"
#include "ui/preview/raster/editor_colors.h"
#include "ui/projection/rectilinear_dialog.h"
#include "ui/services/cursors.h"
#include "ui_rectilinear_dialog.h"

#include <QMouseEvent>
#include <QPainter>

using namespace vlx;

namespace {

// Room for a frame of one pixel on each side of the preview.
constexpr QSize frameExtent(2, 2);
constexpr int smallestPreviewSide = 10;

/// Hides a bar that has nothing to scroll. Sends no signal.
void setScrollBarRangeAndPosition(QScrollBar* bar, int visible, int total, double fraction)
{
    const QSignalBlocker blocker(bar);
    // The bar counts the hidden pixels: 900 in total with 300 visible gives a maximum of 600, and
    // a fraction of 0.5 puts the bar at 300. If all fits, the maximum is 0.
    bar->setRange(0, std::max(total - visible, 0));
    bar->setPageStep(visible);
    bar->setValue(qRound(bar->maximum() * std::clamp(fraction, 0.0, 1.0)));
    bar->setVisible(total > visible);
}

// Zoom per wheel notch. Shift is tested first and so wins when Ctrl is held too.
double wheelFactor(Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ShiftModifier)
        return 1.0009;
    return modifiers & Qt::ControlModifier ? 1.0054 : 1.03;
}

} // namespace

void RectilinearDialog::connectNavigation()
{
    // Sends the events of the canvas through eventFilter, which hands them to the overview or to
    // the preview.
    ui_->previewCanvas->installEventFilter(this);
    // Gives about 60 steps a second while a drag turns the view. The timer is started in
    // previewMouseDown and stopped in endDrag.
    refreshTimer_.setInterval(16);
    connect(&refreshTimer_, &QTimer::timeout, this, &RectilinearDialog::previewPanAction);
    for (QScrollBar* bar : {ui_->horizontalScrollBar, ui_->verticalScrollBar}) {
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] { followScrollBar(*bar); });
        // Whether a bar is needed depends on the size of the canvas, which must therefore not depend on the bar.
        QSizePolicy policy = bar->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        bar->setSizePolicy(policy);
    }
}

void RectilinearDialog::renderPreview()
{
    // While renderOutput runs, rendering_ is set and the preview stays as it is, even if events
    // come in meanwhile.
    if (rendering_ || !source_.panorama || !isVisible())
        return;
    ui_->previewCanvas->updateBitmapSize();
    if (overviewMode())
        renderOverview();
    else
        drawProjection();
    QImage& bitmap = ui_->previewCanvas->bitmap;
    // Runs last and over the whole bitmap, so the frame and background are converted for the
    // display as well. It works in place, so each call must follow a fresh drawing.
    ColorManagement::applyRGBA8iDisplayTransform_safe(source_.displayTransform(), &bitmap,
                                                      {0, 0, bitmap.width(), bitmap.height()}, /*parallel=*/true);
    ui_->previewCanvas->update();
}

// The largest size with the shape of the output that fits into the canvas less its frame. An
// output of 3000 x 1500 in a canvas of 602 x 402 gives 600 x 300. A canvas smaller than the frame
// counts as empty, not as negative.
QSize RectilinearDialog::getPreviewDstSize() const
{
    const QSize room = (ui_->previewCanvas->size() - frameExtent).expandedTo({0, 0});
    return QSizeF(int(settings_.width), int(settings_.height)).scaled(room, Qt::KeepAspectRatio).toSize();
}

void RectilinearDialog::drawProjection()
{
    QImage& bitmap = ui_->previewCanvas->bitmap;
    bitmap.fill(Qt::white);
    // Emptied before the early returns below. An empty area contains no point, so without a drawn
    // preview neither a drag nor a wheel zoom can begin.
    previewArea_ = {};
    if (const QSize size = getPreviewDstSize(); std::min(size.width(), size.height()) < smallestPreviewSide)
        return;

    PanoramaTransform transform = previewTransform();
    const QSize room = bitmap.size() - frameExtent;
    int width = int(settings_.width), height = int(settings_.height), x = 0, y = 0;
    // Takes the output size in width and height and replaces it by the fitted size, with the
    // position in x and y.
    transform.fitSizeIntoRectangle(width, height, x, y, room.width(), room.height());
    if (width <= 0 || height <= 0)
        return;
    // Moved by one pixel, because the room was measured without the frame.
    previewArea_ = {x + 1, y + 1, width, height};
    {
        // The block ends this painter before painter_ writes to the same bitmap.
        QPainter painter(&bitmap);
        painter.fillRect(previewArea_.adjusted(-1, -1, 1, 1), palette().shadow());
        painter.fillRect(previewArea_, QColor(EditorColors::editor_background));
    }
    // During a drag tInterpolationMode::nn stands in for the chosen mode. The picture with the
    // chosen mode comes when endDrag renders once more.
    painter_.paint(source_, transform, drag_ ? tInterpolationMode::nn : settings_.interpolation, bitmap, previewArea_);
}

void RectilinearDialog::updatePreviewScrollBars()
{
    QScrollBar* horizontal = ui_->horizontalScrollBar;
    QScrollBar* vertical = ui_->verticalScrollBar;
    const bool pannini = settings_.type == tTransformType::pannini;
    horizontal->setToolTip(pannini ? tr("horizontalen Fluchtpunkt verschieben") : QString());
    vertical->setToolTip(pannini ? tr("vertikalen Fluchtpunkt verschieben") : QString());

    const QSize view = getPreviewDstSize();
    if (overviewMode()) {
        grid_.setViewSize(ui_->previewCanvas->size());
        const QSize canvas = ui_->previewCanvas->size(), content = grid_.contentSize();
        // At least 1 each way, so that content that fits the canvas does not lead to a division by
        // zero below.
        const QSizeF range = (content - canvas).expandedTo({1, 1});
        setScrollBarRangeAndPosition(horizontal, canvas.width(), content.width(),
                                     grid_.scrollPosition().x() / range.width());
        setScrollBarRangeAndPosition(vertical, canvas.height(), content.height(),
                                     grid_.scrollPosition().y() / range.height());
    } else if (std::min(view.width(), view.height()) < smallestPreviewSide) {
        // A view this small is not drawn either, and the bars keep their last state.
        return;
    } else if (isMapProjection(settings_.type)) {
        updateMapScrollBars(view);
    } else if (pannini) {
        // The bar runs against the vanishing point: 0 puts it at the far end, 1 in the middle and
        // 2 at the start. followScrollBar undoes this with 2 - 2 * fraction, so the two formulas
        // must change together.
        setScrollBarRangeAndPosition(horizontal, view.width(), 2 * view.width(), 1 - settings_.vanishingPointX / 2);
        setScrollBarRangeAndPosition(vertical, view.height(), 2 * view.height(), 1 - settings_.vanishingPointY / 2);
    } else {
        horizontal->hide();
        vertical->hide();
    }
}

// Relates the size of the whole map to the visible part and places both bars by the stored centre.
// A map smaller than the view has its centre set to 0.5 in the settings themselves. Label and edit
// are switched off in a direction with nothing to scroll.
void RectilinearDialog::updateMapScrollBars(QSize view)
{
    const auto follow = [](QScrollBar* bar, int visible, int total, double& centre, QWidget* label, QWidget* edit) {
        if (total < visible)
            centre = 0.5;
        setScrollBarRangeAndPosition(bar, visible, total, centre);
        label->setEnabled(visible < total);
        edit->setEnabled(visible < total);
    };
    tSize total;
    PanoramaTransform::getTotalSizeFromFOV(settings_.type, toRadians(settings_.mapFov), view.width(), view.height(),
                                           total);
    follow(ui_->horizontalScrollBar, view.width(), total.width, settings_.mapHorz, ui_->mapHorzLabel, ui_->mapHorzEdit);
    follow(ui_->verticalScrollBar, view.height(), total.height, settings_.mapVert, ui_->mapVertLabel, ui_->mapVertEdit);
}

void RectilinearDialog::followScrollBar(const QScrollBar& bar)
{
    // Such a bar has no position to read, and the division below would fail.
    if (bar.maximum() == 0)
        return;
    const bool horizontal = bar.orientation() == Qt::Horizontal;
    const double fraction = double(bar.value()) / bar.maximum();
    if (overviewMode())
        grid_.scrollTo({ui_->horizontalScrollBar->value(), ui_->verticalScrollBar->value()});
    else if (isMapProjection(settings_.type))
        (horizontal ? settings_.mapHorz : settings_.mapVert) = fraction;
    else if (settings_.type == tTransformType::pannini)
        (horizontal ? settings_.vanishingPointX : settings_.vanishingPointY) = 2 - 2 * fraction;
    // Sets the bars again from the new settings. That happens with their signals blocked, so it
    // does not lead back here.
    refresh();
}

// A resize is dealt with first, in both modes, since buttons, bars and picture depend on the size
// of the canvas. Other events go to one handler, and just the overview can stop an event from
// going further.
bool RectilinearDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        placeFloatingButtons();
        refresh();
    } else if (!overviewMode()) {
        handlePreviewEvent(*event);
    } else if (handleOverviewEvent(*event)) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void RectilinearDialog::handlePreviewEvent(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (const auto& mouse = static_cast<QMouseEvent&>(event); mouse.button() == Qt::LeftButton)
            previewMouseDown(mouse.pos());
        break;
    case QEvent::MouseMove:
    // A release takes the same path as a move: its buttons() no longer hold the left button, and
    // that ends the drag.
    case QEvent::MouseButtonRelease:
        return previewMouseMove(static_cast<QMouseEvent&>(event));
    case QEvent::Wheel:
        return previewMouseWheel(static_cast<QWheelEvent&>(event));
    default:
        break;
    }
}

void RectilinearDialog::previewMouseDown(QPoint position)
{
    if (!previewArea_.contains(position))
        return;
    // Keeps the centre of the map as it was at the press, because previewMouseMove measures the
    // whole way from there.
    drag_ = Drag{position, position, {settings_.mapHorz, settings_.mapVert}};
    // A map follows the pointer directly. The other projections keep turning while the button is
    // held, even with the mouse at rest, which needs the timer. drag_ must be set before it
    // starts, as previewPanAction reads it unchecked.
    if (!isMapProjection(settings_.type)) {
        sinceLastTurn_.start();
        refreshTimer_.start();
    }
}

void RectilinearDialog::previewMouseMove(const QMouseEvent& event)
{
    const bool inside = previewArea_.contains(event.pos());
    if (!(event.buttons() & Qt::LeftButton)) {
        endDrag();
        ui_->previewCanvas->setCursor(inside ? Qt::SizeAllCursor : Qt::ArrowCursor);
    }
    if (!drag_)
        return;
    drag_->pointer = event.pos();
    if (isMapProjection(settings_.type) && inside) {
        const auto dragged = [](double start, int distance, const QScrollBar* bar) {
            // Dragging to the right moves the centre to the left: with a bar maximum of 600, a
            // start of 0.5 and 60 pixels the result is 0.4. Without a range the centre stays at
            // 0.5.
            return bar->maximum() > 0 ? std::clamp(start - double(distance) / bar->maximum(), 0.0, 1.0) : 0.5;
        };
        const QPoint offset = drag_->pointer - drag_->start;
        settings_.mapHorz = dragged(drag_->startCentre.x(), offset.x(), ui_->horizontalScrollBar);
        settings_.mapVert = dragged(drag_->startCentre.y(), offset.y(), ui_->verticalScrollBar);
        refresh();
    }
}

void RectilinearDialog::previewPanAction()
{
    const QPoint offset = drag_->pointer - drag_->start;
    ui_->previewCanvas->setCursor(cursorFor(directionCursor(offset)));
    // Passes the seconds since the last step, such as 0.02 for 20 ms, so late timer ticks can be
    // made up for by a larger turn.
    turnView(settings_, offset, sinceLastTurn_.restart() / 1000.0);
    refresh();
}

// Also called on each move without the left button. The exchange tells whether a drag was running,
// so plain moves do not redraw.
void RectilinearDialog::endDrag()
{
    refreshTimer_.stop();
    if (std::exchange(drag_, std::nullopt))
        renderPreview();
}

void RectilinearDialog::previewMouseWheel(const QWheelEvent& event)
{
    if (!previewArea_.contains(event.position().toPoint()))
        return;
    if (const int notch = wheel_.add(event.angleDelta().y())) {
        // A positive notch narrows the field of view and so zooms in: one plain notch turns 100
        // degrees into about 97.1. Several notches at once apply the factor as a power. The
        // refresh then limits the outcome.
        settings_.*fovField(settings_.type) /= std::pow(wheelFactor(event.modifiers()), notch);
        refresh();
    }
}

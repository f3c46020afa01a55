/*
 * Shows the picture of a project window in a scrolling area and leaves drawing and most input to
 * that window. The canvas registers itself as its own render host, so requests for pixels and
 * scroll bar updates arrive here and go on to the owner. Painting takes one of two routes: the
 * normal one through the base class, or a quick pass that only inverts lines on the picture
 * already displayed.
 */
#include "ui/shell/pano_scroll_canvas.h"

#include "model/project/editor_helper.h"
#include "ui/services/shell_events.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>

PanoScrollCanvas::PanoScrollCanvas(QWidget* parent, MDIChildWin* owner) : ScrollCanvasWidget(parent), owner_(owner)
{
    // Keeps Qt from erasing the background before a paint: the overlay pass draws nothing but its
    // lines and counts on the old picture still being there.
    setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    setRenderHost(this);
}

void PanoScrollCanvas::drawOverlay(const QLine& first, const QLine& second)
{
    overlayLines_ = {first, second};
    // True only during the repaint() below, which runs paintEvent() before it returns; later
    // paints are full ones again.
    const QScopedValueRollback pending(overlayPending_, true);
    viewport()->repaint();
}

void PanoScrollCanvas::paintEvent(QPaintEvent* event)
{
    if (!overlayPending_)
        return ScrollCanvasWidget::paintEvent(event);

    QPainter painter(viewport());
    // XOR with white flips the colour channels, 40 to 215 and back to 40, so drawing the same line
    // twice restores the picture.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    for (const QLine& line : overlayLines_)
        painter.drawLine(line);
}

void PanoScrollCanvas::renderCanvas(QImage* bitmap, QRect rect)
{
    owner_->paintWinCanvas(bitmap, rect);
}

void PanoScrollCanvas::updateScrollBars()
{
    owner_->UpdateScrollBars();
    ShellEvent::send(ShellEvent::panoramaChanged);
}

bool PanoScrollCanvas::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && owner_->imageTooltipsEnabled &&
        owner_->edit()->mode() == vlx::tPanoEditMode::imageSelection) {
        owner_->ShowTooltip(static_cast<QHelpEvent*>(event));
        return true;
    }
    return ScrollCanvasWidget::event(event);
}

void PanoScrollCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    if (owner_->imageContextMenuEnabled)
        DavoRado->menu("menuInputImages")->popup(event->globalPos());
    else
        event->ignore();
}

// Drops reach a window even while a modal dialog blocks its other input.

void PanoScrollCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && !QApplication::activeModalWidget())
        event->acceptProposedAction();
    else
        event->ignore();
}

void PanoScrollCanvas::dropEvent(QDropEvent* event)
{
    // Tested again, since a modal dialog may have opened after the drag entered.
    if (QApplication::activeModalWidget())
        return;
    event->acceptProposedAction();
    owner_->DropFiles(event->mimeData()->urls());
}

void PanoScrollCanvas::mousePressEvent(QMouseEvent* event)
{
    owner_->canvasMousePressEvent(event);
}

void PanoScrollCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    owner_->canvasMouseReleaseEvent(event);
}

void PanoScrollCanvas::mouseMoveEvent(QMouseEvent* event)
{
    owner_->canvasMouseMoveEvent(event);
}

void PanoScrollCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    owner_->canvasMouseDoubleClickEvent(event);
}

void PanoScrollCanvas::wheelEvent(QWheelEvent* event)
{
    // The base class is not called, so the area does not scroll by itself; the window decides what
    // the wheel does.
    owner_->canvasWheelEvent(event);
}

void PanoScrollCanvas::leaveEvent(QEvent*)
{
    owner_->canvasLeaveEvent();
}

void PanoScrollCanvas::focusOutEvent(QFocusEvent*)
{
    owner_->canvasFocusOutEvent();
}

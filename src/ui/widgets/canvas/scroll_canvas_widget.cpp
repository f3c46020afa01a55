#include "ui/widgets/canvas/scroll_canvas_widget.h"

#include "core/interface/debug_message.h"
#include "ui/widgets/canvas/paint_canvas.h"

#include <QPaintEvent>
#include <QScrollBar>

#include <new>

ScrollCanvasWidget::ScrollCanvasWidget(QWidget* parent) : QAbstractScrollArea(parent), canvas_(new PaintCanvas(this))
{
    setViewport(canvas_);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_MouseTracking);
    viewport()->setAttribute(Qt::WA_MouseTracking);
}

QImage* ScrollCanvasWidget::getBitmap()
{
    return &canvas_->bitmap;
}

void ScrollCanvasWidget::updateCanvasSize()
{
    canvas_->updateBitmapSize();
}

void ScrollCanvasWidget::getCanvasSize(int& width, int& height) const
{
    width = viewport()->width();
    height = viewport()->height();
}

int ScrollCanvasWidget::scrollBars(int horizontal, int operation, int value)
{
    QScrollBar* bar = horizontal ? horizontalScrollBar() : verticalScrollBar();
    const int visible = horizontal ? viewport()->width() : viewport()->height();
    switch (operation) {
    case SetPosition:
        bar->setValue(value);
        viewport()->update();
        return 0;
    case GetPosition:
        return bar->value();
    case SetExtent:
        bar->setRange(0, value - visible);
        bar->setPageStep(visible);
        return 0;
    case GetExtent:
        return bar->maximum() + visible;
    default:
        return 0;
    }
}

QPoint ScrollCanvasWidget::scrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void ScrollCanvasWidget::setScrollPosition(QPoint position)
{
    scrollBars(/*horizontal=*/true, SetPosition, position.x());
    scrollBars(/*horizontal=*/false, SetPosition, position.y());
}

void ScrollCanvasWidget::setContentSize(QSize size)
{
    scrollBars(/*horizontal=*/true, SetExtent, size.width());
    scrollBars(/*horizontal=*/false, SetExtent, size.height());
}

void ScrollCanvasWidget::keyPressEvent(QKeyEvent* event)
{
    if (!keyPressed(event) && scrollKeys)
        QAbstractScrollArea::keyPressEvent(event);
}

void ScrollCanvasWidget::paintEvent(QPaintEvent* event)
{
    canvas_->updateBitmapSize();
    try {
        if (renderHost_)
            renderHost_->renderCanvas(&canvas_->bitmap, event->rect());
    } catch (const std::bad_alloc&) {
        // Nothing may be thrown out of a paint event: the window shows what was drawn and the next paint draws again.
        vlx::debug_message("The view could not be drawn: out of memory");
    }
    canvas_->paintCanvas();
}

void ScrollCanvasWidget::resizeEvent(QResizeEvent*)
{
    if (renderHost_)
        renderHost_->updateScrollBars();
}

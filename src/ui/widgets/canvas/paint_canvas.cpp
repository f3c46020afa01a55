#include "ui/widgets/canvas/paint_canvas.h"

#include <QPainter>

#include <span>

PaintCanvas::PaintCanvas(QWidget* parent) : QWidget(parent)
{
    updateBitmapSize();
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintCanvas::paintCanvas()
{
    makeOpaque(bitmap);
    QPainter(this).drawImage(QRectF(rect()), bitmap, QRectF(bitmap.rect()));
}

void PaintCanvas::updateBitmapSize()
{
    constexpr int sideOfEmptyWidget = 10;
    if (bitmap.size() == size() && !bitmap.isNull())
        return;
    bitmap =
        QImage(width() ? width() : sideOfEmptyWidget, height() ? height() : sideOfEmptyWidget, QImage::Format_RGB32);
    bitmap.fill(Qt::black);
}

void PaintCanvas::paintEvent(QPaintEvent*)
{
    paintCanvas();
}

void makeOpaque(QImage& image)
{
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)))
        pixel |= 0xFF000000;
}

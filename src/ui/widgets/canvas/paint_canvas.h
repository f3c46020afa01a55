#pragma once

#include <QImage>
#include <QWidget>

/// A widget that shows a back buffer.
class PaintCanvas : public QWidget {
    Q_OBJECT

public:
    explicit PaintCanvas(QWidget* parent = nullptr);

    /// Puts `bitmap` on screen, opaque and stretched to the widget. Only valid during a paint event.
    void paintCanvas();

    /// Gives `bitmap` the widget's size. Its pixels stay if it has that size already, else they are black.
    void updateBitmapSize();

    /// `QImage::Format_RGB32`; the top byte of a pixel may hold anything. The object keeps its address, its pixel
    /// memory does not.
    QImage bitmap;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Sets the top byte of every pixel of a 32-bit image, as Qt expects of `QImage::Format_RGB32`.
void makeOpaque(QImage& image);

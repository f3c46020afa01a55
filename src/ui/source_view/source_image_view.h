#pragma once

#include "ui/preview/raster/line_drawer.h"
#include "ui/widgets/canvas/scroll_canvas_widget.h"

#include <optional>

namespace vlx {

class PanoImage;
class PanoramaBase;

/// Shows one source image in a canvas, zoomed and scrolled, and takes that canvas's input. A subclass draws its
/// overlay and gives the gestures their meaning. Window coordinates are pixels of the canvas's viewport.
class SourceImageView : public QObject, public PRenderHost {
    Q_OBJECT

public:
    /// Binds itself to `canvas`. Destroy it before either argument.
    SourceImageView(PanoramaBase& panorama, ScrollCanvasWidget& canvas, bool smoothOverlay);
    ~SourceImageView() override;

    /// Borrows `image`, which may be null; `index` is its place in the panorama's list.
    void setImage(PanoImage* image, int index);
    PanoImage* image() const { return image_; }
    int imageIndex() const { return imageIndex_; }

    /// Image pixels per window pixel: the reciprocal of the zoom.
    void setScale(double scale);
    double getScale() const { return scale_; }
    _tpointd getImgPos(QPoint window) const;
    _tpointd getWinPos(_tpointd image) const;

    /// A detached view reads neither image nor model: it keeps its last picture and ignores input.
    void setDetached(bool detached);

    ScrollCanvasWidget& canvas() const { return canvas_; }
    QSize viewportSize() const { return canvas_.viewport()->size(); }
    void update() const { canvas_.viewport()->update(); }

    void renderCanvas(QImage* bitmap, QRect rect) final;
    void updateScrollBars() final;

protected:
    enum class EmptyPixels {
        shown,   ///< with whatever colour they hold
        hidden,  ///< as the background
        flagged, ///< by a top byte of 255, where all other pixels have 0
    };

    /// Draws the whole back buffer.
    virtual void paint(QImage& bitmap) = 0;
    /// Where the viewport's corner lies on the zoomed image.
    virtual QPoint viewOffset() const { return canvas_.scrollPosition(); }
    /// The window point that zooming leaves in place. Without one, the relative scroll position is kept.
    virtual std::optional<QPoint> zoomAnchor() const { return pointer(); }

    virtual void ButtonDown(const QMouseEvent& event) = 0;
    virtual void MouseMove(const QMouseEvent& event) = 0;
    virtual void ButtonUp(const QMouseEvent& event) = 0;
    virtual void MouseLeave() {}
    virtual void keyPressed(int /*key*/) {}

    void paintImage(QImage& bitmap, EmptyPixels empty) const;
    /// Fills `area` by nearest-neighbour sampling: window point p shows the image point `origin` + p * `step`.
    void paintImage(QImage& bitmap, QRect area, _tpointd origin, double step, EmptyPixels empty) const;

    bool hasPixels() const;
    /// None while the pointer is elsewhere.
    std::optional<QPoint> pointer() const { return pointer_; }
    void setCursor(Qt::CursorShape shape) const { canvas_.viewport()->setCursor(shape); }
    static _tpointd toPoint(QPoint point) { return {double(point.x()), double(point.y())}; }
    static QPoint rounded(_tpointd point) { return {qRound(point.x), qRound(point.y)}; }

    PanoramaBase& panorama_;
    LineDrawerQt drawer_;

private:
    bool eventFilter(QObject* watched, QEvent* event) final;
    QPoint scrollRange() const;

    ScrollCanvasWidget& canvas_;
    PanoImage* image_ = nullptr;
    int imageIndex_ = -1;
    double scale_ = 1;
    std::optional<QPoint> pointer_;
    bool detached_ = false;
};

} // namespace vlx

#pragma once

#include "ui/projection/projection_source.h"
#include "ui/projection/view_motion.h"
#include "ui/widgets/canvas/scroll_canvas_widget.h"

/// Shows a rendered projection, to be dragged and zoomed. Zoom levels are those of vlx::DisplayProps.
class ResultView final : public QObject, public PRenderHost {
    Q_OBJECT

public:
    /// Borrows both; `source` supplies the colours.
    ResultView(ScrollCanvasWidget& canvas, const ProjectionSource& source);
    ~ResultView() override;

    /// Null without a result.
    ProjectionSource::StreamImage* image() const { return image_.get(); }
    /// Starts at the largest zoom, up to the original size, that shows all of it.
    void setImage(std::unique_ptr<ProjectionSource::StreamImage> image);

    // These centre the image.
    void zoomIn() { zoomAboutCentre(zoom_ - 1); }
    void zoomOut() { zoomAboutCentre(zoom_ + 1); }
    void zoomToOriginalSize() { zoomAboutCentre(0); }

    void renderCanvas(QImage* bitmap, QRect rect) override;
    void updateScrollBars() override;

signals:
    void zoomChanged(const QString& label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize shownSize() const;
    /// False for a step beyond the limits.
    bool setZoom(int level);
    void zoomAboutCentre(int level);
    void zoomAbout(QPoint anchor, int level);

    ScrollCanvasWidget& canvas_;
    const ProjectionSource& source_;
    std::unique_ptr<ProjectionSource::StreamImage> image_;
    int zoom_ = 0;
    QPoint dragAnchor_;
    WheelNotches wheel_;
};

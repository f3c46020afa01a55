#pragma once

#include "ui/source_view/source_image_view.h"

namespace vlx {

/// Shows an image with its crop circle, which the left button moves from inside and resizes at the rim.
/// A picture smaller than the view is centred.
class CropRenderer : public SourceImageView {
    Q_OBJECT

public:
    CropRenderer(PanoramaBase& panorama, ScrollCanvasWidget& canvas);

    /// The length in image pixels of a crop radius of 1. Needs an image.
    double radiusUnit() const;

signals:
    /// The view itself changes no crop.
    void cropDragged(const vlx::_CircularCrop& crop);

private:
    /// Where a window point lies in relation to the circle.
    struct Bearing {
        double distance; ///< from the centre, in window pixels
        double degrees;  ///< 0..360, clockwise from the left
        bool nearRim;
        bool inside;
    };
    struct Drag {
        QPoint start;
        Bearing grip;
        _CircularCrop crop; ///< as it was at the press, so that rounding does not add up
    };

    void paint(QImage& bitmap) override;
    QPoint viewOffset() const override;
    std::optional<QPoint> zoomAnchor() const override { return QPoint(0, 0); }
    void ButtonDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void ButtonUp(const QMouseEvent&) override { drag_.reset(); }
    void MouseLeave() override;

    const _CircularCrop& crop() const;
    _tpointd centreInWindow() const;
    double radiusInWindow() const { return crop().radius * radiusUnit() / getScale(); }
    Bearing bearingOf(QPoint position) const;
    void setEditCursor(const Bearing& bearing) const;

    std::optional<Drag> drag_;
};

} // namespace vlx

#pragma once

#include "ui/masks/mask_brush.h"
#include "ui/source_view/source_image_view.h"

class QAbstractSlider;

namespace vlx {

/// Shows an image with its mask as a tinted chequerboard, and paints that mask into the image's alpha channel.
/// The left button masks and the right one clears; Shift-click draws a line from the last point, and Alt-drag moves
/// the slider of the brush size.
class MaskRenderer : public SourceImageView {
    Q_OBJECT

public:
    /// Borrows all arguments.
    MaskRenderer(PanoramaBase& panorama, ScrollCanvasWidget& canvas, const MaskBrush& brush,
                 QAbstractSlider& sizeSlider);

    /// The tint, as 0xRRGGBB.
    void setColorMask(uint32_t color);
    /// Points out a place in the image, or none.
    void setCrosshair(std::optional<_tpointd> imagePosition);

signals:
    void painted();
    /// In image pixels; none when the pointer has left.
    void pointerMoved(std::optional<vlx::_tpointd> position);

private:
    struct SizeDrag {
        int startX;
        int startValue;
    };

    void paint(QImage& bitmap) override;
    std::optional<QPoint> zoomAnchor() const override;
    void ButtonDown(const QMouseEvent& event) override;
    void MouseMove(const QMouseEvent& event) override;
    void ButtonUp(const QMouseEvent& event) override;
    void MouseLeave() override;

    void tintMaskedPixels(QImage& bitmap) const;
    void drawCursorOutline(QPoint centre);
    void drawCrosshair(_tpointd centre);
    tpoint pixelAt(QPoint position) const;
    void strokeTo(QPoint position, bool mask);

    const MaskBrush& brush_;
    QAbstractSlider& sizeSlider_;
    uint32_t colorMask_ = 0xFFFF00;
    std::optional<_tpointd> crosshair_;
    std::optional<tpoint> lastPoint_;
    std::optional<SizeDrag> sizeDrag_;
};

} // namespace vlx

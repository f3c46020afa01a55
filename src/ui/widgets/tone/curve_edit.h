#pragma once

#include "ui/widgets/tone/curve_channel.h"

#include <QWidget>

/// Edits a tone curve over a histogram: by control points, or free-hand.
///
/// A point dragged onto or past a neighbour leaves the curve, and returns when the same drag brings it back.
class TCurveEdit : public QWidget {
    Q_OBJECT

public:
    explicit TCurveEdit(QWidget* parent = nullptr);

    /// Borrows the channel and writes straight into it; call UpdateCurves() next. Null switches the editor off.
    void setChannel(CurveChannel* channel) { channel_ = channel; }
    CurveChannel* channel() const { return channel_; }

    void setMode(vlx::tCurveMode mode);
    vlx::tCurveMode mode() const { return mode_; }

    /// Renders the channel's curve for the present mode and repaints.
    void UpdateCurves();

    /// Scales the point markers.
    void setDpiScale(double scale) { markerScale_ = scale; }

    /// Averages each entry of a free-hand curve with two neighbours on either side. Emits nothing.
    void smooth();

    /// Makes the point under (u, v) the active one, if there is one.
    void setActive(float u, float v);

    static bool holdPoint(vlx::tpointf point, float u, float v);

    /// Does nothing when the curve has all the points it may have.
    void insertPoint(float u, float v);

    /// Pixel counts per value for red, green and blue.
    std::array<std::array<int32_t, CurveChannel::entries>, 3> histogram{};

    /// 0 the sum of all, 1 red, 2 green, 3 blue. Picks the curve's colour too.
    int histogramChannel = 0;

signals:
    /// After every press and every drag step, whether or not the curve differs.
    void changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int noPoint = -1;

    bool editsPoints() const { return mode_ != vlx::tCurveMode::freeHand; }
    QSizeF pixelsPerEntry() const;
    vlx::tpointf toCurve(QPoint pixel) const;
    void updateCursor(vlx::tpointf position);

    void dragPointTo(vlx::tpointf position);
    void checkDelete(int index);
    void checkInsert(float u, float v);
    void drawStroke(vlx::tpointf from, vlx::tpointf to);

    void paintHistogram(QPainter& painter) const;
    void paintRaster(QPainter& painter) const;
    void paintCurve(QPainter& painter, const QColor& colour) const;
    void paintMarker(QPainter& painter, vlx::tpointf point, double radius) const;

    CurveChannel* channel_ = nullptr;
    vlx::tCurveMode mode_ = vlx::tCurveMode::spline;
    int activePoint_ = noPoint;
    int insertPosition_ = noPoint; ///< where the point that this drag removed may return
    vlx::tpointf lastPoint_{-1, -1};
    double markerScale_ = 1;
};

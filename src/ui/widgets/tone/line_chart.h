#pragma once

#include "core/math/rect.h"

#include <QWidget>

#include <vector>

/// Plots a black graph, and light red ones to compare with it, over a dashed raster.
class LineChart : public QWidget {
    Q_OBJECT

public:
    using Graph = std::vector<vlx::_tpointd>;

    using QWidget::QWidget;

    /// Replaces all graphs. `range` gives the values shown; its y is the one at the bottom.
    void setGraph(const Graph& points, const QRectF& range);
    void addGraph(const Graph& points);

    /// Whether `point` lies within 8 pixels of (x, y) on both axes.
    static bool hold_point(vlx::tpoint point, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawRaster(QPainter& painter) const;
    void drawCharts(QPainter& painter) const;
    void drawSunkenFrame(QPainter& painter) const;

    std::vector<Graph> graphs_;
    QRectF valueRect_{0, 0, 1, 1};
};

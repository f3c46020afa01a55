/*
 * Draws graphs over a raster after mapping their values into the area inside a one pixel frame.
 * `setGraph` fixes the value range and the first graph; `addGraph` keeps that range, so curves to
 * compare must come after it. Painting goes from back to front: raster, graphs, frame.
 */
#include "ui/widgets/tone/line_chart.h"

#include <QPainter>

void LineChart::setGraph(const Graph& points, const QRectF& range)
{
    graphs_.clear();
    valueRect_ = range;
    addGraph(points);
}

void LineChart::addGraph(const Graph& points)
{
    graphs_.push_back(points);
    update();
}

bool LineChart::hold_point(vlx::tpoint point, int x, int y)
{
    constexpr int reach = 8;
    return std::abs(point.x - x) <= reach && std::abs(point.y - y) <= reach;
}

void LineChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xDDDDDD));
    drawRaster(painter);
    // An empty range would make `drawCharts` divide by zero.
    if (valueRect_.width() != 0 && valueRect_.height() != 0)
        drawCharts(painter);
    drawSunkenFrame(painter);
}

void LineChart::drawRaster(QPainter& painter) const
{
    painter.setPen(QPen(QColor(0xA0A0A0), 1, Qt::DashLine));
    for (int quarter = 1; quarter < 4; ++quarter) {
        const int x = quarter * (width() - 3) / 4, y = quarter * (height() - 3) / 4;
        painter.drawLine(1, y, width() - 2, y);
        painter.drawLine(x, 1, x, height() - 2);
    }
}

void LineChart::drawCharts(QPainter& painter) const
{
    painter.setPen(Qt::black);
    for (const Graph& graph : graphs_) {
        QPolygonF line;
        // Values grow upwards, widget rows downwards: with height 102 and a range of 0 to 1, the
        // value 0 lands at 101, 0.5 at 51 and 1 at 1.
        for (const auto& [x, y] : graph)
            line.append({1 + (x - valueRect_.x()) / valueRect_.width() * (width() - 2),
                         height() - 1 - (y - valueRect_.y()) / valueRect_.height() * (height() - 2)});
        painter.drawPolyline(line);
        // Only the first graph in `graphs_` gets the black pen.
        painter.setPen(QColor(0xFF8080));
    }
}

void LineChart::drawSunkenFrame(QPainter& painter) const
{
    const QRect edge = rect();
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawPolyline(QPolygon({edge.bottomLeft(), edge.topLeft(), edge.topRight()}));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawPolyline(QPolygon({edge.topRight(), edge.bottomRight(), edge.bottomLeft()}));
}

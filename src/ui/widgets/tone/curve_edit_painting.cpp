/*
 * Paints the editor in layers: background, histogram, grid, curve, frame and point markers. Curve
 * and markers are scaled by pixelsPerEntry(), as the mouse positions are, so both follow the size
 * of the widget. Without a channel only the background is drawn.
 */
#include "ui/widgets/tone/curve_edit.h"

#include "ui/widgets/tone/framed_drawing.h"

#include <algorithm>

namespace {

constexpr QRgb background = 0xDDDDDD;
constexpr QRgb rasterGrey = 0xA0A0A0;
constexpr QRgb activeMarker = 0xEA9715;
constexpr int lastEntry = CurveChannel::entries - 1;

// By histogram channel: all, red, green, blue.
constexpr std::array<QRgb, 4> barColours{0x6E6E6E, 0xED6E6E, 0x6ED66E, 0x6E6EED};
constexpr std::array<QRgb, 4> curveColours{0x6F6F6F, 0xEE6F6F, 0x6FEE6F, 0x6F6FEE};

} // namespace

void TCurveEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(background));
    if (!channel_)
        return;

    // histogramChannel has to be 0 to 3; at() throws otherwise.
    const QColor colour(curveColours.at(histogramChannel));
    paintHistogram(painter);
    paintRaster(painter);
    paintCurve(painter, colour);

    const std::vector<vlx::tpointf> markers = editsPoints() ? channel_->points : std::vector<vlx::tpointf>();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(background));
    // Discs in the background colour hide the curve around each point, so that the smaller rings
    // drawn later stand out.
    for (const vlx::tpointf point : markers)
        paintMarker(painter, point, 5.5);

    drawFrame(painter, *this, toneFrameColour());

    // drawFrame() has switched antialiasing off and replaced pen and brush.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2));
    for (int i = 0; i < std::ssize(markers); ++i) {
        painter.setBrush(i == activePoint_ ? QBrush(QColor(activeMarker)) : QBrush());
        paintMarker(painter, markers[i], 3.5);
    }
}

void TCurveEdit::paintHistogram(QPainter& painter) const
{
    std::array<int64_t, CurveChannel::entries> sums{}, counts{};
    for (int i = 0; i <= lastEntry; ++i) {
        // Added in 64 bits, because the sum of three 32-bit counts can overflow 32.
        sums[i] = int64_t(histogram[0][i]) + histogram[1][i] + histogram[2][i];
        counts[i] = histogramChannel == 0 ? sums[i] : histogram[histogramChannel - 1][i];
    }
    if (std::ranges::max(sums) <= 0)
        return;

    // At least 1, since the chosen channel may be empty while the others aren't. A count of 50
    // against a highest of 200 rises 64 of 256 rows.
    const int64_t highest = std::max<int64_t>(std::ranges::max(counts), 1);
    const int columns = width() - 2, rows = height() - 2;
    painter.setPen(QColor(barColours[histogramChannel]));
    for (int x = 1; x <= columns; ++x) {
        // With 256 columns, x = 1 reads bin 0 and x = 256 reads bin 255; with 512, the first
        // column comes to -1 and is raised to 0.
        const int bin = std::max(CurveChannel::entries * x / columns - 1, 0);
        painter.drawLine(x, rows + 1, x, rows - int(counts[bin] * rows / highest));
    }
}

void TCurveEdit::paintRaster(QPainter& painter) const
{
    const int quarter = (width() - 2) / 4;
    QColor grey(rasterGrey);
    painter.setPen(QPen(grey, 1, Qt::DashLine));
    for (const int offset : {quarter, 2 * quarter, 3 * quarter}) {
        painter.drawLine(1, offset, width() - 1, offset);
        painter.drawLine(offset, 1, offset, height() - 1);
    }
    grey.setAlpha(128);
    painter.setPen(QPen(grey, 1, Qt::DashLine));
    painter.drawLine(1, height() - 2, width() - 2, 1);
}

void TCurveEdit::paintCurve(QPainter& painter, const QColor& colour) const
{
    const QSizeF step = pixelsPerEntry();
    QPolygonF line;
    for (int i = 0; i <= lastEntry; ++i)
        line.append({i * step.width() + 1, lastEntry * (1 - channel_->curve[i]) * step.height() + 1});

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.5));
    painter.drawPolyline(line);
}

void TCurveEdit::paintMarker(QPainter& painter, vlx::tpointf point, double radius) const
{
    const QSizeF span = pixelsPerEntry() * lastEntry;
    // Matches paintCurve(): a value of 0 lies at height() - 1 and a value of 1 at y = 1.
    const QPointF centre(point.x * span.width() + 1, height() - 1 - point.y * span.height());
    painter.drawEllipse(centre, radius * markerScale_, radius * markerScale_);
}

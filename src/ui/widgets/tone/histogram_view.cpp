/*
 * Paints the visible count series column by column, scaled to the highest count of all three
 * colours, hidden ones included; the show switches request a repaint through `setShown`, while
 * changed counts need `Update`.
 */
#include "ui/widgets/tone/histogram_view.h"

#include "ui/widgets/tone/framed_drawing.h"

#include <algorithm>
#include <cmath>

void THistogram::setShown(bool& flag, bool show)
{
    flag = show;
    update();
}

void THistogram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x808080));

    int32_t highest = 0;
    for (const Series& series : counts)
        highest = std::max(highest, std::ranges::max(series));
    // With all counts zero no column is painted, which also keeps `paintColumn` from dividing by
    // zero.
    for (int x = 1; x < width() - 1 && highest > 0; ++x)
        paintColumn(painter, x, highest);

    drawFrame(painter, *this, Qt::black);
}

void THistogram::paintColumn(QPainter& painter, int x, int64_t highest) const
{
    // At width 514, x = 2 gives 1 * 256 / 512 = 0.5, so a colour bar takes the height halfway
    // between bins 0 and 1.
    const double position = double(x - 1) * bins / (width() - 2);
    const int bin = int(position);
    const auto paintBar = [&](double count, QRgb colour) {
        const int barHeight = int(count * (height() - 2) / double(highest));
        painter.fillRect(x, height() - 1 - barHeight, 1, barHeight + 1, QColor(colour));
    };

    if (grayShown_)
        paintBar(double((int64_t(counts[0][bin]) + counts[1][bin] + counts[2][bin]) / 3), qRgb(bin, bin, bin));
    for (int colour = 0; colour < 3; ++colour)
        if (shown_[colour]) {
            const Series& series = counts[colour];
            paintBar(std::lerp(double(series[bin]), double(series[std::min(bin + 1, bins - 1)]), position - bin),
                     bin << (16 - 8 * colour));
        }
}

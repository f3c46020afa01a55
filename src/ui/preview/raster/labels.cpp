/*
 * Draws the shared marks with LineDrawer and the lettering with QPainter, both into the same
 * 32-bit pixels. The two read a pixel's top byte in opposite ways, as transparency and as opacity,
 * so prepareForPainter() has to run before the text is painted. The lettering uses labelFont(),
 * which also sets the caption height when first called.
 */
#include "ui/preview/raster/labels.h"

#include "model/multi_row/panorama_multi_row.h"
#include "ui/preview/raster/line_drawer.h"
#include "ui/widgets/appearance/dpi_scale.h"

#include <QPainter>

namespace vlx {

const QFont& labelFont()
{
    static const QFont font = [] {
        QFont bold("Tahoma", -1, QFont::Bold);
        bold.setPixelSize(11);
        // Runs once, during the first call; code that reads captionHeight earlier sees its
        // previous value.
        OverviewMetrics::captionHeight = QFontMetrics(bold).lineSpacing();
        return bold;
    }();
    return font;
}

void prepareForPainter(QImage& image, const trect& area)
{
    const trect inside = area.intersected({0, 0, image.width(), image.height()});
    // A pixel 0x00444444 is opaque to the editor but fully transparent to Qt; it becomes
    // 0xFF444444. The clipping above keeps the row and column indices inside the image.
    for (int y = inside.top; y < inside.bottom; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = inside.left; x < inside.right; ++x)
            row[x] |= 0xFF000000;
    }
}

void drawImgNumLabel(QImage& image, _tpointd center, int index)
{
    constexpr int reach = 100, padding = 9, minWidth = 20;
    constexpr float cornerRadius = 6;
    constexpr uint32_t fill = 0x60FFFFFF, border = 0x464646;
    // A centre up to 100 pixels outside the image still counts, as part of its box may be visible.
    if (!_trectd{-reach, -reach, double(image.width() + reach), double(image.height() + reach)}.contains(center))
        return;

    const QString text = QString::number(index + 1);
    const QFontMetrics metrics(labelFont());
    // A number 7 pixels wide would give 16 and is raised to 20.
    const int width = std::max(metrics.horizontalAdvance(text) + padding, minWidth),
              height = metrics.height() + padding;
    const int left = int(center.x) - width / 2, top = int(center.y) - height / 2;
    const trect box{left, top, left + width, top + height};

    LineDrawerQt drawer(&image, /*subPixel=*/true);
    drawer.drawFilledRoundRect(box, fill, cornerRadius);
    drawer.drawRoundRect2(box, border, cornerRadius);
    // Comes after the box, so that the pixels just drawn become opaque for Qt too, and before the
    // text.
    prepareForPainter(image, box);
    QPainter painter(&image);
    painter.setFont(labelFont());
    painter.setPen(Qt::black);
    painter.drawText(QRect(left, top, width, height), Qt::AlignCenter, text);
}

void drawCap(LineDrawer& drawer, _tpointd point, uint32_t color)
{
    constexpr double radius = 3;
    const auto [x, y] = point;
    const _tpointd corners[] = {{x, y - radius}, {x + radius, y}, {x, y + radius}, {x - radius, y}};
    drawer.drawPolygon(corners, color, {.thick = true});
}

void drawLink(LineDrawer& drawer, _tpointd from, _tpointd to, uint32_t color, bool dashed)
{
    dashed ? drawer.drawDashedLine2(from, to, color) : drawer.drawLine2(from, to, color);
    drawCap(drawer, from, color);
    drawCap(drawer, to, color);
}

void drawLowQualityNotice(QImage& image)
{
    const QString text = QObject::tr("Vorschau mit geringer Qualität/niedriger Auflösung!");
    const QFontMetrics metrics(labelFont());
    const int margin = dpiRounded(4) + metrics.height() / 3;
    const QPoint baseline(margin, image.height() - margin);
    prepareForPainter(
        image, {0, baseline.y() - metrics.height(), metrics.horizontalAdvance(text) + 2 * margin, image.height()});

    QPainter painter(&image);
    painter.setFont(labelFont());
    painter.setPen(Qt::black);
    // The black copy, one pixel down and to the right, lies under the white text and sets it off
    // from light pictures.
    painter.drawText(baseline + QPoint(1, 1), text);
    painter.setPen(Qt::white);
    painter.drawText(baseline, text);
}

} // namespace vlx

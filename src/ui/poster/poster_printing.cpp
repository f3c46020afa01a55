/*
 * Prints chosen pages of a poster, each on its own sheet, while converting only one tile of the
 * picture at a time. printPoster opens the job, draws a page's marks and passes the page's image
 * part to PrintImagePart, which has readTile turn each tile into RGB and lets the painter scale it
 * to dots. A failed read or page change ends the run at once. GetCurrentPrinter remembers a
 * printer name between calls without a lock, so its calls belong on one thread.
 */
#include "ui/poster/poster_printing.h"

#include "core/stream/stream_image.h"
#include "ui/poster/display_color.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

using namespace vlx;

namespace {

constexpr int maxTileWidth = 1024;
constexpr int maxBandBytes = 4 << 20;
constexpr int maxBandLines = 4096;

/// Chosen so that a band covers close to a whole number of dots; `scale` is dots per image pixel.
int bandHeight(double scale, int tileWidth)
{
    constexpr double tolerance = 0.01;
    // A scale of 2.5 stops at 2 lines, which make 5 dots. Doubling keeps that fit: with a limit of
    // 1000 the count climbs to 512, and 256 lines, or 640 dots, come back.
    int lines = 1;
    while (std::abs(std::round(lines * scale) - lines * scale) > tolerance)
        ++lines;
    const int limit = std::min(maxBandBytes / (Pixel8::bytes * tileWidth), maxBandLines);
    while (2 * lines <= limit)
        lines *= 2;
    return lines / 2;
}

template <class P>
QRgb printColor(const P& pixel, const hdr::PostProcessTonemap& tonemapper)
{
    if constexpr (P::isFloating) {
        PixelFloat mapped;
        Pixel8 encoded;
        tonemapper.apply(pixel, mapped);
        InternalCMS::transformInternalTosRGB(mapped, encoded);
        return displayColor(encoded, tonemapper);
    } else {
        return displayColor(pixel, tonemapper);
    }
}

QImage readTile(const PrintPosterDef& poster, const trect& area)
{
    QImage tile(area.width(), area.height(), QImage::Format_RGB32);
    dispatchRgba(poster.image.pixelType(), [&]<class P>(P) {
        for (int y = area.top; y < area.bottom; ++y) {
            const LockedRow<const P> row(poster.image, y);
            // The area is half-open, so `right` ends the range. The cast holds because a line of a
            // Format_RGB32 image is an array of QRgb.
            std::transform(&row[area.left], row.data() + area.right,
                           reinterpret_cast<QRgb*>(tile.scanLine(y - area.top)),
                           [&](const P& pixel) { return printColor(pixel, poster.tonemapper); });
        }
    });
    return tile;
}

/// Tile edges fall on the dots that the uninterrupted scale gives, so tiles neither overlap nor leave gaps.
bool PrintImagePart(QPainter& painter, const PrintPosterDef& poster, const PagePart& part,
                    const ProgressCallback& progress)
{
    // The part's edges are inclusive, those of the loops are not: columns 0 to 99 become 0 to 100.
    const trect source{part.source.left, part.source.top, part.source.right + 1, part.source.bottom + 1};
    if (source.isEmpty())
        return false;
    const double scaleX = (part.destination.width() + 1.0) / source.width();
    const double scaleY = (part.destination.height() + 1.0) / source.height();
    // At 2.5 dots per pixel, offset 33 lands on round(82.5) = 83, both as the right edge of one
    // tile and as the left edge of the next.
    const auto dotOf = [&](int x, int y) {
        return QPointF(part.destination.left + std::round((x - source.left) * scaleX),
                       part.destination.top + std::round((y - source.top) * scaleY));
    };

    const int tileWidth = std::min(source.width(), maxTileWidth);
    const int lines = bandHeight(scaleX, tileWidth);
    for (int y = source.top; y < source.bottom; y += lines) {
        for (int x = source.left; x < source.right; x += tileWidth) {
            const trect area = source.intersected({x, y, x + tileWidth, y + lines});
            const QImage tile = readTile(poster, area);
            // readTile reports no failure itself, so the image is asked before its tile is drawn.
            if (poster.image.getErrorStatus())
                return false;
            painter.drawImage(QRectF(dotOf(area.left, area.top), dotOf(area.right, area.bottom)), tile);
        }
        reportProgress(progress, double(y - source.top) / source.height());
    }
    return true;
}

} // namespace

std::unique_ptr<QPrinter> GetCurrentPrinter(const QString& name)
{
    // An unknown `name` leads straight to the default printer; the remembered name is tried only
    // when `name` is empty.
    static QString current;
    QPrinterInfo info = QPrinterInfo::printerInfo(name.isEmpty() ? current : name);
    if (info.isNull())
        info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        info = QPrinterInfo::availablePrinters().value(0);
    current = info.printerName();
    if (!info.isNull())
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    auto file = std::make_unique<QPrinter>(QPrinter::HighResolution);
    file->setOutputFormat(QPrinter::PdfFormat);
    file->setOutputFileName({});
    return file;
}

bool hasSystemPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void drawPageMarks(QPainter& painter, const PosterLayout& layout, QPoint page)
{
    for (const QLine& mark : layout.cutMarks(page))
        painter.drawLine(mark);
    for (const QRect& strip : layout.glueStrips(page))
        painter.fillRect(strip, QColor(0xB0B0B0));
}

bool printPoster(QPrinter& printer, const PrintPosterDef& poster, const PosterLayout& layout,
                 const std::vector<QPoint>& pages, const ProgressCallback& progress)
{
    QPainter painter;
    if (!printer.isValid() || layout.printableArea().isEmpty() || !painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(QPen(Qt::black, 1));

    // Expects at least one page. Of 4 pages, the third reports its progress from 0.5 to 0.75.
    const double share = 1.0 / pages.size();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        // The marks go down first, so the image covers them where the two meet.
        drawPageMarks(painter, layout, pages[i]);
        if (!PrintImagePart(painter, poster, layout.GetImgRect(pages[i], /*overlapping=*/true),
                            subProgress(progress, i * share, (i + 1) * share)))
            return false;
    }
    // Ending the painter finishes the job, so the printer's state is read only afterwards.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

/*
 * Works out how an image falls on a grid of printer pages. The page and the poster size determine
 * the grid, placement puts the poster on the printable areas laid edge to edge, and GetImgRect
 * cuts out one page's share, each axis on its own. Cut marks and glue strips start from that share
 * without the overlap. The poster size changes only in resize, which refuses grids of more than
 * maxPages and then leaves the old size in place.
 */
#include "ui/poster/poster_layout.h"

#include <cmath>

using vlx::trect;

namespace {

constexpr double shortestSide = 8;

// Millimetres from the edge of the image.
constexpr double markGap = 2;
constexpr double markReach = 10;
constexpr double stripInset = 0.6;

/// One axis of a rectangle.
struct Span {
    int first;
    int last;
};

struct AxisPart {
    Span source;
    Span destination;
};

// Poster and pages share one coordinate, the printable lengths laid end to end. For an image of
// 1000 pixels, a poster from 0 to 2000 and a printable span from 100 to 1100, page 1 starts at
// 1000. An overlap of 40 then starts its source at pixel 480 instead of 500, and its destination
// at 60 instead of 100.
AxisPart partAlongAxis(int index, int imageLength, Span poster, Span printable, double overlap)
{
    const int pageLength = printable.last - printable.first;
    const int pageStart = index * pageLength;
    const auto imagePixelAt = [&](double position) {
        return int((position - poster.first) * imageLength / (poster.last - poster.first));
    };

    AxisPart part{{0, imageLength - 1}, printable};
    // The repeated strip is printed in the border before the printable area, so it cannot be wider
    // than that border.
    const double repeated = std::min<double>(printable.first, overlap);
    if (index == 0) {
        part.destination.first += poster.first;
    } else if (const int first = imagePixelAt(pageStart - repeated); first >= 0) {
        part.source.first = first;
        part.destination.first = int(printable.first - repeated);
    }

    // With 4000 image pixels on a poster of 2000, a page end of 1000 gives pixels 1998 and 1999,
    // and the larger is taken. In a coarse image one pixel may span the page end; then the first
    // value wins and both pages show that pixel.
    const int pageEnd = pageStart + pageLength;
    if (poster.last <= pageEnd)
        part.destination.last = printable.first + poster.last - pageStart;
    else // An image finer than the printer has pixels between this page's last dot and the next page's first.
        part.source.last = std::max(imagePixelAt(pageEnd - 1), imagePixelAt(pageEnd) - 1);
    return part;
}

} // namespace

void PosterLayout::setPage(const PageMetrics& page, const PageSetup& setup)
{
    page_ = page;
    setup_ = setup;
    setup_.CheckBorder(page);
    // Ends at the latest when both sides reach shortestSide, as 8 by 8 pixels need no more than 64
    // pages.
    for (QSizeF size = size_; !resize(size.width(), size.height());)
        size *= 0.9;
}

QSizeF PosterLayout::gridFor(QSizeF size) const
{
    const trect area = printableArea();
    if (area.isEmpty())
        return {1, 1};
    // Stays in floating point, because the page count of a huge poster could overflow an int
    // before resize refuses it.
    return {std::ceil(size.width() / area.width()), std::ceil(size.height() / area.height())};
}

bool PosterLayout::resize(double width, double height)
{
    constexpr double longestSide = 1e9;
    const QSizeF size(std::clamp(std::floor(width), shortestSide, longestSide),
                      std::clamp(std::floor(height), shortestSide, longestSide));
    if (const QSizeF grid = gridFor(size); grid.width() * grid.height() > maxPages)
        return false;
    size_ = size.toSize();
    return true;
}

bool PosterLayout::setWidth(double width)
{
    // Rounds before the height is derived, so the height follows from the width that is stored.
    width = std::max(std::floor(width), shortestSide);
    return resize(width, width / aspect());
}

bool PosterLayout::setHeight(double height)
{
    height = std::max(std::floor(height), shortestSide);
    return resize(height * aspect(), height);
}

bool PosterLayout::SetPageNumber(int count, Qt::Orientation axis)
{
    const trect area = printableArea();
    return axis == Qt::Horizontal ? setWidth(double(count) * area.width()) : setHeight(double(count) * area.height());
}

void PosterLayout::setInitialSize(int columns)
{
    if (!SetPageNumber(columns, Qt::Horizontal) || grid().height() > 1)
        SetPageNumber(1, Qt::Vertical);
}

QSize PosterLayout::grid() const
{
    return gridFor(size_).toSize();
}

std::vector<QPoint> PosterLayout::pages() const
{
    std::vector<QPoint> all;
    const QSize count = grid();
    for (int row = 0; row < count.height(); ++row)
        for (int column = 0; column < count.width(); ++column)
            all.emplace_back(column, row);
    return all;
}

trect PosterLayout::placement() const
{
    const trect area = printableArea();
    const int halfSpareX = std::max(grid().width() * area.width() - size_.width(), 0) / 2;
    const int halfSpareY = std::max(grid().height() * area.height() - size_.height(), 0) / 2;
    // position_ / 3 and position_ % 3 count halves of the spare room, 0 to 2: position 7 puts the
    // poster at the right edge, halfway down.
    const int left = position_ / 3 * halfSpareX, top = position_ % 3 * halfSpareY;
    return {left, top, left + size_.width(), top + size_.height()};
}

PagePart PosterLayout::GetImgRect(QPoint page, bool overlapping) const
{
    const trect poster = placement(), area = printableArea();
    const double overlap = overlapping ? page_.toPixels(setup_.overlap) : 0;
    const AxisPart x =
        partAlongAxis(page.x(), imageSize_.width(), {poster.left, poster.right}, {area.left, area.right}, overlap);
    const AxisPart y =
        partAlongAxis(page.y(), imageSize_.height(), {poster.top, poster.bottom}, {area.top, area.bottom}, overlap);
    return {{x.source.first, y.source.first, x.source.last, y.source.last},
            {x.destination.first, y.destination.first, x.destination.last, y.destination.last}};
}

std::vector<QLine> PosterLayout::cutMarks(QPoint page) const
{
    std::vector<QLine> marks;
    if (!setup_.cutMarks)
        return marks;
    const double gap = page_.toPixels(markGap), reach = page_.toPixels(markReach);
    const auto marksBeyond = [&](Span image, int paperLength) {
        std::vector<Span> spans;
        // A mark runs outwards from the gap and stops at the paper's edge. At 10 pixels per
        // millimetre, an image starting at 50 gets one from 30 to 0; one starting at 15 has no
        // room for the gap and gets none.
        if (image.first - gap >= 0)
            spans.push_back({int(image.first - gap), std::max(0, int(image.first - reach))});
        if (image.last + gap <= paperLength)
            spans.push_back({int(image.last + gap), std::min(paperLength, int(image.last + reach))});
        return spans;
    };

    // A sheet is cut along its left and upper edge and laid over its neighbours; only the outer ones lose more.
    const trect image = GetImgRect(page, /*overlapping=*/false).destination;
    const Span x{image.left, image.right - 1}, y{image.top, image.bottom - 1};
    for (const Span& mark : marksBeyond(x, page_.pixels.width())) {
        marks.emplace_back(mark.first, y.first, mark.last, y.first);
        if (page.y() == grid().height() - 1)
            marks.emplace_back(mark.first, y.last, mark.last, y.last);
    }
    for (const Span& mark : marksBeyond(y, page_.pixels.height())) {
        marks.emplace_back(x.first, mark.first, x.first, mark.last);
        if (page.x() == grid().width() - 1)
            marks.emplace_back(x.last, mark.first, x.last, mark.last);
    }
    return marks;
}

std::vector<QRect> PosterLayout::glueStrips(QPoint page) const
{
    std::vector<QRect> strips;
    if (!setup_.glueStrips)
        return strips;
    const double inset = page_.toPixels(stripInset);
    const auto addStrip = [&](int left, int top, int right, int bottom) {
        const QRect strip(QPoint(int(left + inset), int(top + inset)), QPoint(int(right - inset), int(bottom - inset)));
        // QRect includes both corners, so a border too narrow for the two insets gives an invalid
        // rectangle and no strip.
        if (strip.isValid())
            strips.push_back(strip);
    };
    const trect image = GetImgRect(page, /*overlapping=*/false).destination;
    if (page.x() < grid().width() - 1)
        addStrip(image.right, image.top, page_.pixels.width() - 2, image.bottom - 1);
    if (page.y() < grid().height() - 1)
        addStrip(image.left, image.bottom, image.right - 1, page_.pixels.height() - 2);
    return strips;
}

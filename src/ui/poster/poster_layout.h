#pragma once

#include "ui/poster/page_setup.h"

#include <QLine>
#include <QRect>

#include <vector>

/// What one page shows of the image.
struct PagePart {
    vlx::trect source;      ///< image pixels; right and bottom are inclusive
    vlx::trect destination; ///< page pixels
};

/// How an image is spread over a grid of pages. Lengths are printer pixels; a page is named by its column (x) and row
/// (y). The poster always has the image's shape, and the grid is the smallest that holds it.
class PosterLayout {
public:
    static constexpr int maxPages = 10000;

    explicit PosterLayout(QSize imageSize) : imageSize_(imageSize) {}

    const PageMetrics& page() const { return page_; }
    const PageSetup& setup() const { return setup_; }
    /// Limits the borders to the page. The poster keeps its size, unless that now takes too many pages.
    void setPage(const PageMetrics& page, const PageSetup& setup);
    vlx::trect printableArea() const { return setup_.GetBorderRect(page_); }

    QSize size() const { return size_; }
    /// These keep the present size, and answer false, when the new one would take more than `maxPages`.
    bool setWidth(double width);
    bool setHeight(double height);
    /// Fills exactly `count` columns or rows.
    bool SetPageNumber(int count, Qt::Orientation axis);
    /// `columns` pages wide, or one page tall if that would take several rows.
    void setInitialSize(int columns);

    /// Columns and rows; one page while the page has no size.
    QSize grid() const;
    /// Row by row from the top.
    std::vector<QPoint> pages() const;

    /// 0 to 8: left, middle, right, and within each top, middle, bottom.
    void setPosition(int position) { position_ = position; }
    /// Where the poster lies on the pages' printable areas laid edge to edge.
    vlx::trect placement() const;

    /// With `overlapping`, the part begins with the strip that it repeats of its left and upper neighbours.
    PagePart GetImgRect(QPoint page, bool overlapping) const;
    /// In page pixels; none when they are switched off.
    std::vector<QLine> cutMarks(QPoint page) const;
    std::vector<QRect> glueStrips(QPoint page) const;

private:
    double aspect() const { return double(imageSize_.width()) / imageSize_.height(); }
    QSizeF gridFor(QSizeF size) const;
    bool resize(double width, double height);

    QSize imageSize_;
    PageMetrics page_;
    PageSetup setup_;
    QSize size_{10, 10};
    int position_ = 0;
};

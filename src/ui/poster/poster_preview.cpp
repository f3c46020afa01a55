/*
 * Shows the poster's pages as small sheets on a scrolling canvas, each with a check box that
 * selects it for printing. Sheet positions, check boxes, scroll range and drawing all derive from
 * paperSize, which depends on the page, the viewport and the zoom. followLayout has to be called
 * after the layout changes, since the boxes are indexed by the grid stored there. For each visible
 * page renderCanvas draws the sheet and its marks first, then samples the image straight into the
 * bitmap.
 */
#include "ui/poster/poster_preview.h"

#include <QCheckBox>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int margin = 4;
constexpr int pageGap = 9;
constexpr int smallestZoom = 12;
constexpr int largestZoom = 400;

} // namespace

PosterPreview::PosterPreview(ScrollCanvasWidget& canvas, const PrintPosterDef& poster, const PosterLayout& layout)
    : canvas_(canvas), poster_(poster), layout_(layout)
{
    canvas.setRenderHost(this);
    // The check boxes are child widgets and not painted, so scrolling has to move them.
    for (const QScrollBar* bar : {canvas.horizontalScrollBar(), canvas.verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &PosterPreview::placeCheckBoxes);
}

PosterPreview::~PosterPreview()
{
    canvas_.setRenderHost(nullptr);
}

void PosterPreview::followLayout()
{
    // An unchanged grid keeps the present selection; a new one starts with each page checked.
    if (grid_ != layout_.grid()) {
        grid_ = layout_.grid();
        // Leaves dangling pointers in the vector, which the loop below replaces one by one.
        qDeleteAll(pageBoxes_);
        pageBoxes_.resize(size_t(grid_.width()) * grid_.height());
        for (QCheckBox*& box : pageBoxes_) {
            box = new QCheckBox(canvas_.viewport());
            box->setToolTip(QObject::tr("Diese Seite drucken"));
            // Set before the signal is connected, so building the boxes reports a single change,
            // after the loop.
            box->setChecked(true);
            box->show();
            connect(box, &QCheckBox::stateChanged, this, &PosterPreview::selectionChanged);
        }
        emit selectionChanged();
    }
    updateScrollBars();
}

std::vector<QPoint> PosterPreview::selectedPages() const
{
    std::vector<QPoint> pages;
    // Boxes lie row by row: in a grid 3 wide, box 5 is column 2 of row 1.
    for (int i = 0; i < std::ssize(pageBoxes_); ++i)
        if (pageBoxes_[i]->isChecked())
            pages.emplace_back(i % grid_.width(), i / grid_.width());
    return pages;
}

void PosterPreview::selectAll(bool selected)
{
    for (QCheckBox* box : pageBoxes_) {
        // Blocks the signal of each box, so that listeners hear of one change and not of hundreds.
        const QSignalBlocker blocker(box);
        box->setChecked(selected);
    }
    emit selectionChanged();
}

void PosterPreview::zoomIn()
{
    setZoom(zoom_ < largestZoom ? 2 * zoom_ : zoom_);
}

void PosterPreview::zoomOut()
{
    setZoom(zoom_ / 2);
}

void PosterPreview::zoomToFit()
{
    const QSizeF page = layout_.page().pixels, view = canvas_.maximumViewportSize();
    const QSize grid = layout_.grid();
    // Compares the shapes of grid and view by cross-multiplying. Pages of 1000 by 1400 in a 3 by 1
    // grid, in a view of 800 by 600, give 1800000 > 1120000, so the width decides. At zoom 100 one
    // page fits the view, so three columns need 33.
    const bool wide = page.width() * grid.width() * view.height() > page.height() * grid.height() * view.width();
    setZoom(100 / (wide ? grid.width() : grid.height()));
}

void PosterPreview::setZoom(int percent)
{
    zoom_ = std::max(percent, smallestZoom);
    updateScrollBars();
    canvas_.setScrollPosition({});
}

QSize PosterPreview::paperSize() const
{
    const QSize page = layout_.page().pixels;
    if (page.isEmpty())
        return {0, 0};
    // Measured without the scroll bars, whose coming and going depends on the result.
    const QSize fitted = page.scaled(canvas_.maximumViewportSize(), Qt::KeepAspectRatio);
    // A fitted page of 400 by 560 at zoom 50 becomes 192 by 272 after the margins. In a tiny view
    // the margins would make it negative, hence the lower limit of zero.
    return QSize(fitted.width() * zoom_ / 100 - 2 * margin, fitted.height() * zoom_ / 100 - 2 * margin)
        .expandedTo({0, 0});
}

QRect PosterPreview::paperRect(QPoint page) const
{
    const QSize paper = paperSize();
    const QPoint corner(margin + page.x() * (paper.width() + pageGap), margin + page.y() * (paper.height() + pageGap));
    return {corner - canvas_.scrollPosition(), paper};
}

QTransform PosterPreview::pageTransform(QPoint page) const
{
    const QRectF paper = paperRect(page);
    const QSize pixels = layout_.page().pixels;
    return QTransform::fromTranslate(paper.x(), paper.y())
        .scale(paper.width() / pixels.width(), paper.height() / pixels.height());
}

void PosterPreview::updateScrollBars()
{
    const auto extent = [](int paper, int count) { return count * (paper + pageGap) - pageGap + margin + 1; };
    const QSize paper = paperSize(), grid = layout_.grid();
    canvas_.setContentSize({extent(paper.width(), grid.width()), extent(paper.height(), grid.height())});
    placeCheckBoxes();
    canvas_.viewport()->update();
}

void PosterPreview::placeCheckBoxes()
{
    constexpr QPoint inset(2, 2);
    for (int i = 0; i < std::ssize(pageBoxes_); ++i)
        pageBoxes_[i]->move(paperRect({i % grid_.width(), i / grid_.width()}).topLeft() + inset);
}

void PosterPreview::renderCanvas(QImage* bitmap, QRect)
{
    bitmap->fill(QColor(0x808080));
    if (paperSize().isEmpty())
        return;
    for (const QPoint& page : layout_.pages()) {
        // Widened to the right and downwards, so that a sheet is still drawn when only its shadow
        // is in view.
        if (!paperRect(page).adjusted(0, 0, margin, margin).intersects(bitmap->rect()))
            continue;
        QPainter painter(bitmap);
        drawSheet(painter, page);
        // Painting must be finished here, as drawImagePart writes to the bitmap's memory directly.
        painter.end();
        drawImagePart(*bitmap, page);
    }
}

void PosterPreview::drawSheet(QPainter& painter, QPoint page) const
{
    constexpr std::array<QRgb, 3> shadows{0x464646, 0x585858, 0x6C6C6C};
    const QRect paper = paperRect(page);
    // From the outermost and lightest inwards, so that each darker layer covers the one before.
    for (int depth = shadows.size(); depth > 0; --depth)
        painter.fillRect(paper.translated(depth, depth), QColor(shadows[depth - 1]));
    painter.fillRect(paper, Qt::white);
    painter.drawRect(paper.adjusted(0, 0, -1, -1));

    // Pens of width 0 stay one pixel wide under the transform.
    painter.setTransform(pageTransform(page));
    const vlx::trect area = layout_.printableArea();
    painter.setPen(QPen(QColor(0xB0B0B0), 0, Qt::DashLine));
    painter.drawRect(area.left, area.top, area.width(), area.height());
    painter.setPen(QPen(Qt::black, 0));
    drawPageMarks(painter, layout_, page);
}

void PosterPreview::drawImagePart(QImage& bitmap, QPoint page) const
{
    const auto [source, destination] = layout_.GetImgRect(page, /*overlapping=*/true);
    const QRect shown = pageTransform(page).mapRect(
        QRect(destination.left, destination.top, destination.width(), destination.height()));
    const int width = std::max(shown.width(), 1), height = std::max(shown.height(), 1);

    constexpr int64_t one = _QtBitmapUpdateInfo::one;
    // The longer source side sets one step for both axes. The 1 is added because the source's
    // right and bottom are inclusive: pixels 0 to 1999 on 200 screen pixels make 10 pixels a step.
    // The half step in the origins samples the middle of each stretch, here pixel 5 first.
    const int64_t step =
        source.width() > source.height() ? one * (source.width() + 1) / width : one * (source.height() + 1) / height;
    UpdatePreviewPic({.step = step,
                      .originX = source.left * one + step / 2,
                      .originY = source.top * one + step / 2,
                      .target = &bitmap,
                      .area = {shown.x(), shown.y(), shown.x() + width, shown.y() + height},
                      .source = &poster_.image},
                     poster_.tonemapper, poster_.displayTransform);
}

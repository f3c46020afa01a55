/*
 * Renders one thumbnail per projection and draws them as a scrollable grid with captions.
 * renderProjectionThumbnails does the costly part once, from a reduced panorama; drawOverview then
 * repaints from those pictures and rescales one when its box changes size. OverviewGrid holds the
 * geometry for both drawing and hit testing, so the two agree as long as they use the same grid.
 * It needs setViewSize before its rectangles fit the view, and it derives columns, cell size and
 * scroll range anew from the view size on each call.
 */
#include "ui/projection/overview_strip.h"

#include "core/stream/stream_image.h"
#include "photo/resample/image_scale.h"
#include "ui/poster/bitmap_update.h"
#include "ui/poster/display_color.h"
#include "ui/preview/renderer_2d.h"
#include "ui/projection/projection_catalog.h"

#include <QPainter>

using namespace vlx;
using VxRenderer::StreamImage;

namespace {

constexpr int thumbnailSide = 512;
constexpr int smallestFrame = 240;
constexpr int largestFrame = 640;
constexpr int cellMargin = 22;
constexpr int framePadding = 4;
constexpr int maxColumns = 5;

/// A copy of about the resolution that the thumbnails show; null when the panorama has no more than that.
std::unique_ptr<StreamImage> reducedPanorama(const ProjectionSource& source)
{
    constexpr double pixelsPerTurn = 2048;
    const StreamImage& full = *source.panorama;
    // The target depends on the angle covered: 4000 pixels over 180 degrees give 2048 * 180 / 360
    // / 4000 = 0.256, a copy 1024 pixels wide.
    const double scale = pixelsPerTurn * source.section.hSpan() / 360 / full.width();
    if (scale >= 1)
        return nullptr;
    // A very flat panorama must not shrink to a side of 0.
    const auto reduced = [scale](int side) { return std::max(int(side * scale), 1); };
    auto copy = std::make_unique<StreamImage>(reduced(full.width()), reduced(full.height()), full.pixelType());
    InternalCMS cms = source.tonemapper().internalCMS();
    tImageScale::downscaleImage(&full, copy.get(), cms);
    return copy;
}

ProjectionSettings thumbnailSettings(const ProjectionSource& source, tTransformType type)
{
    const double extent = source.section.hSpan();
    ProjectionSettings settings{.type = type, .width = thumbnailSide, .height = thumbnailSide};
    if (isMapProjection(type))
        source.transformFor(settings).checkMaxMapProjectionSize(settings);
    else
        settings.pan = extent / 2;
    // A full turn is shown at 120 degrees, or 180 for pannini, and a panorama of 50 degrees at 80.
    settings.hfov = std::clamp(extent, 80.0, type == tTransformType::pannini ? 180.0 : 120.0);
    return settings;
}

QImage wireframeOf(const ProjectionSettings& settings)
{
    std::unique_ptr<StreamImage> lines;
    Renderer2D::drawProjectionWireframe(lines, settings);
    QImage picture(lines->width(), lines->height(), QImage::Format_RGB32);
    UpdatePreviewPic({.target = &picture, .area = lines->bounds(), .source = lines.get()},
                     hdr::PostProcessTonemap::nullTonemapper, nullptr);
    return picture;
}

void drawPicture(QPainter& painter, const QRect& box, ProjectionThumbnail& thumbnail)
{
    const QSize size = thumbnail.picture.size().scaled(box.size(), Qt::KeepAspectRatio);
    // `fitted` starts as a null image, so the first drawing fills it. The size alone tells whether
    // it is current: whoever replaces `picture` must clear `fitted` too.
    if (thumbnail.fitted.size() != size)
        thumbnail.fitted = thumbnail.picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2,
                      thumbnail.fitted);
}

/// White on a band that fades out downwards.
void drawCaption(QPainter& painter, const QRect& box, const QString& caption)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect band(box.topLeft(), QSize(box.width(), 3 * metrics.height()));
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setStops({{0, QColor(0, 0, 0, 204)}, {1, Qt::transparent}});
    painter.fillRect(band, shade);
    painter.setPen(Qt::white);
    QRect line = band.adjusted(0, framePadding, 0, 0);
    line.setHeight(metrics.height());
    for (const QString& text : captionLines(caption, metrics, band.width())) {
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, text);
        line.translate(0, metrics.height());
    }
}

} // namespace

QStringList captionLines(const QString& caption, const QFontMetrics& metrics, int width)
{
    // Moves the break left from the last space until the first line fits, which makes that line as
    // long as possible. The remainder goes into the second line and is elided there if need be.
    if (metrics.horizontalAdvance(caption) <= width)
        return {caption};
    int split = caption.lastIndexOf(' ');
    // The loop must end at 0: lastIndexOf takes a start of -1 as the last character and would
    // search from the end again.
    while (split > 0 && metrics.horizontalAdvance(caption.left(split)) > width)
        split = caption.lastIndexOf(' ', split - 1);
    if (split <= 0)
        return {metrics.elidedText(caption, Qt::ElideRight, width)};
    return {caption.left(split), metrics.elidedText(caption.mid(split + 1), Qt::ElideRight, width)};
}

void OverviewGrid::setViewSize(QSize size)
{
    view_ = size;
    // Another view size changes the scroll range, so the old position is clamped anew.
    scrollTo(scroll_);
}

int OverviewGrid::columns() const
{
    // At least one column remains even for a view of width 0, so the divisions by columns() are
    // defined.
    return std::clamp((view_.width() - cellMargin) / (smallestFrame + cellMargin) + 1, 1, maxColumns);
}

int OverviewGrid::cellSide() const
{
    // A view 2000 wide has 5 columns of 400, which leaves frames of 400 - 2 * 22 = 356.
    return std::clamp(view_.width() / columns(), smallestFrame + 2 * cellMargin, largestFrame + 2 * cellMargin);
}

QSize OverviewGrid::contentSize() const
{
    // Rows round up: 11 cells in 5 columns need (11 + 4) / 5 = 3.
    return QSize(columns(), (cellCount_ + columns() - 1) / columns()) * cellSide();
}

void OverviewGrid::scrollTo(QPoint position)
{
    // Content smaller than the view would give a negative range, which std::clamp does not allow
    // as its upper bound.
    const QSize range = (contentSize() - view_).expandedTo({0, 0});
    scroll_ = {std::clamp(position.x(), 0, range.width()), std::clamp(position.y(), 0, range.height())};
}

QRect OverviewGrid::frameRect(int cell) const
{
    const int side = cellSide();
    // With 5 columns of 400 and no scrolling, cell 7 lies in column 2, row 1, and its frame begins
    // at (822, 422).
    return QRect(QPoint(cell % columns(), cell / columns()) * side - scroll_, QSize(side, side)) -
           (QMargins() + cellMargin);
}

QRect OverviewGrid::pictureRect(int cell) const
{
    return frameRect(cell) - (QMargins() + framePadding);
}

int OverviewGrid::cellAt(QPoint point) const
{
    // Cells scrolled out still have rectangles, so a point outside the view has to be turned away
    // first.
    if (QRect({}, view_).contains(point))
        for (int cell = 0; cell < cellCount_; ++cell)
            if (pictureRect(cell).contains(point))
                return cell;
    return -1;
}

std::vector<ProjectionThumbnail> renderProjectionThumbnails(const ProjectionSource& source,
                                                            const ProgressCallback& progress)
{
    ProjectionSource small = source;
    // Owns the image that small.panorama points to and must therefore live until the last paint.
    const std::unique_ptr<StreamImage> reduced = reducedPanorama(source);
    if (reduced)
        small.panorama = reduced.get();

    ProjectionPainter painter;
    std::vector<ProjectionThumbnail> thumbnails;
    const std::vector<projectionEntry> entries = projectionEntries();
    // The overview's own entry is left out, so cell n stands for row perspectiveRow + n.
    for (size_t row = perspectiveRow; row < entries.size(); ++row) {
        // Reports within the upper half of the range: row 8 of 16 gives 0.75.
        reportProgress(progress, 0.5 + 0.5 * row / entries.size());
        const ProjectionSettings settings = thumbnailSettings(small, entries[row].type);
        // The graticule has to be in the picture before the panorama is painted over it.
        QImage picture = wireframeOf(settings);
        painter.paint(small, small.transformFor(settings), settings.interpolation, picture, picture.rect());
        thumbnails.push_back({entries[row].name, picture, {}});
    }
    return thumbnails;
}

void drawOverview(QImage& view, const OverviewGrid& grid, std::vector<ProjectionThumbnail>& thumbnails, int hovered,
                  const QColor& highlight, QFont font)
{
    constexpr int plainBorder = 2;
    view.fill(QColor(EditorColors::editor_background));
    QPainter painter(&view);
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    for (int cell = 0; cell < std::ssize(thumbnails); ++cell) {
        const QRect frame = grid.frameRect(cell), box = grid.pictureRect(cell);
        // Pictures out of view are not scaled until they are scrolled in.
        if (!frame.intersects(view.rect()))
            continue;
        painter.fillRect(frame, cell == hovered ? highlight : Qt::black);
        // Refilling the inside leaves a black border of 2 pixels; the hovered cell skips this and
        // shows the highlight over the full padding of 4.
        if (cell != hovered)
            painter.fillRect(frame - (QMargins() + plainBorder), QColor(EditorColors::editor_background));
        painter.fillRect(box, Qt::black);
        drawPicture(painter, box, thumbnails[cell]);
        drawCaption(painter, box, thumbnails[cell].caption);
    }
}

/*
 * Paints the overview of a project's images. A paint first brings the layout up to date, then
 * draws the thumbnails, and then adds either the captions and links of the cloud or, before
 * alignment, those of the capture grid and the selection frames. The steps share a Paint, which
 * turns overview coordinates into window coordinates by the scroll position. Captions and lines
 * follow the colour transform, so they keep their exact colours. Drawing the cloud's links also
 * records where their labels lie, and hitsEdge() later searches those rectangles.
 */
#include "ui/preview/thumbnail_renderer.h"

#include "color/icc/color_management.h"
#include "core/text/locale_text.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "registration/bundle/image_adjustment.h"
#include "ui/preview/overview/overview_metrics.h"
#include "ui/preview/raster/thumbnails.h"
#include "ui/preview/renderer_3d.h"

#include <QPainter>

namespace vlx {
namespace {

using overview::margin;

/// printf with the user's decimal separator.
template <class... Arguments>
QString formatted(const QString& format, Arguments... arguments)
{
    // The arguments go through C varargs, so their types must match the format exactly. That is
    // why callers cast sizes to int for %d and pass wide characters for %ls.
    return QString::fromStdWString(locale_swprintf(format.toStdWString().c_str(), arguments...));
}

_tpointd centerOf(const trect& rect)
{
    // Dividing by 2.0 keeps the half pixel: edges at 0 and 5 give 2.5.
    return {(rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0};
}

QString gridHeading(const GridAlign& grid, int imageCount)
{
    // Counts only the images that the grid holds; drawGridCaptions() reports the rest. With 12
    // such images in stacks of 3 there are 4 stacks. The stack size is a divisor here and must not
    // be zero.
    const int images = grid.totalGridImages(imageCount), stacks = images / grid.exposureStackSize();
    const int rows = grid.actualRows(imageCount), columns = grid.actualColumns(imageCount);
    if (images == 1)
        return QObject::tr("1 Bild in 1 Reihe und 1 Spalte");
    // Singular and plural forms are separate whole sentences, so that each can be translated by
    // itself. The numbers are passed in the order in which the text names them: stacks, images,
    // rows, columns.
    if (grid.exposureStackSize() > 1) {
        if (rows == 1)
            return formatted(QObject::tr("%d Belichtungsreihen (%d Bilder) in 1 Reihe und %d Spalten"), stacks, images,
                             columns);
        if (columns == 1)
            return formatted(QObject::tr("%d Belichtungsreihen (%d Bilder) in %d Reihen und 1 Spalte"), stacks, images,
                             rows);
        return formatted(QObject::tr("%d Belichtungsreihen (%d Bilder) in %d Reihen und %d Spalten"), stacks, images,
                         rows, columns);
    }
    if (rows == 1)
        return formatted(QObject::tr("%d Bilder in 1 Reihe und %d Spalten"), images, columns);
    if (columns == 1)
        return formatted(QObject::tr("%d Bilder in %d Reihen und 1 Spalte"), images, rows);
    return formatted(QObject::tr("%d Bilder in %d Reihen und %d Spalten"), images, rows, columns);
}

QString getRMSERLabelText(double error)
{
    return formatted("%.2f%%", error);
}

QString verdictOn(double error)
{
    // Each limit belongs to the worse verdict: 0.4 is already "Gut" and 2 is "Schlecht". NaN fails
    // all the comparisons and also ends at "Schlecht", in line with the red that getRMSERColor()
    // gives it.
    return error < 0.4   ? QObject::tr("Sehr gut")
           : error < 0.8 ? QObject::tr("Gut")
           : error < 1.5 ? QObject::tr("Relativ gut")
           : error < 2   ? QObject::tr("Nicht gut")
                         : QObject::tr("Schlecht");
}

} // namespace

/// What the steps of one paint share.
struct ThumbnailRenderer::Paint {
    // The thumbnail's rectangle in the window, that is, its place in the overview less the scroll
    // position.
    trect thumb(int index) const { return props->addScroll2Img(renderer.getThumbPosition(engine, index)); }

    /// The window rectangle of a caption whose top left corner lies at a point of the overview.
    trect captionBox(const QString& text, int x, int y) const
    {
        // Must measure with the font that write() uses. The extra two letters leave some room at
        // the sides, as write() centres the text in the box.
        const QFontMetrics metrics(labelFont());
        return props->addScroll2Img({x, y, x + metrics.horizontalAdvance(text + "xy"), y + metrics.height()});
    }

    void write(const QString& text, const trect& box, uint32_t color) const
    {
        prepareForPainter(image, box);
        QPainter painter(&image);
        painter.setFont(labelFont());
        // fromRgb() ignores the alpha bits, so a plain 0x000000 gives opaque black.
        painter.setPen(QColor::fromRgb(color));
        painter.drawText(QRect(box.left, box.top, box.width(), box.height()), Qt::AlignCenter, text);
    }

    /// Returns the caption's width.
    int caption(const QString& text, int x, int y) const
    {
        const trect box = captionBox(text, x, y);
        write(text, box, EditorColors::thumb_text_color);
        return box.width();
    }

    void separator(int right, int y) const
    {
        // The line is a filled rectangle one pixel high, in overview coordinates until it is
        // scrolled.
        drawer.drawRect(props->addScroll2Img({margin, y, right, y + 1}), EditorColors::thumb_text_color);
    }

    /// Joins the borders of two thumbnails.
    void link(int first, int second, uint32_t color, bool dashed) const
    {
        // The line runs from centre to centre but is cut where it leaves the first rectangle and
        // enters the second, so that it does not cross the two pictures it joins.
        const trect a = thumb(first), b = thumb(second);
        drawLink(drawer, intersection(centerOf(a), centerOf(b), a), intersection(centerOf(a), centerOf(b), b), color,
                 dashed);
    }

    /// In the middle of the link, or as near to it as the labels in `taken` allow.
    trect placeLabel(const VxMatching::MatchingImgPair& pair, std::span<const trect> taken) const
    {
        constexpr int padding = 8, minWidth = 30;
        const QFontMetrics metrics(labelFont());
        // Halves are computed so that the box lies evenly around its point. A text 40 pixels wide
        // gives (40 + 8) / 2 = 24, hence a box of 48; a very short text still gets 30.
        const int halfWidth =
            std::max(metrics.horizontalAdvance(getRMSERLabelText(pair.rmsError)) + padding, minWidth) / 2;
        const int halfHeight = (metrics.height() + padding) / 2;
        const _tpointd from = centerOf(thumb(pair.image1)), to = centerOf(thumb(pair.image2));
        const auto boxAt = [&](double share) {
            const _tpointd point = from + (to - from) * share;
            // Rounds down rather than towards zero, so that labels scrolled to negative
            // coordinates move in step with the others.
            const int x = int(std::floor(point.x)), y = int(std::floor(point.y));
            return trect{x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
        };
        // Tries the middle first and then moves outwards by a sixteenth of the link, to either
        // side in turn, staying within its middle half. Between centres at x = 100 and x = 260 the
        // first points are 180, 170 and 190.
        for (const double share : {0.5, 0.4375, 0.5625, 0.375, 0.625, 0.3125, 0.6875, 0.25, 0.75}) {
            const trect box = boxAt(share);
            if (std::ranges::all_of(taken, [&](const trect& other) { return box.intersected(other).isEmpty(); }))
                return box;
        }
        // No free place was found, so the label overlaps others in the middle of its link.
        return boxAt(0.5);
    }

    void drawRMSERLabel(const trect& box, double error) const
    {
        // Only the drawing is skipped for a label outside the canvas; its rectangle remains
        // recorded in edgeLabels_.
        if (box.intersected(drawer.clipRect()).isEmpty())
            return;
        drawer.drawRect(box, 0xFFFFFF);
        write(getRMSERLabelText(error), box, 0x000000);
        drawer.drawFrame(box, getRMSERColor(error), /*thick=*/false);
    }

    // All borrowed from render() and valid only during that call.
    const ThumbnailRenderer& renderer;
    PanoramaMultiRow* engine;
    const DisplayProps* props;
    QImage& image;
    LineDrawer& drawer;
};

void ThumbnailRenderer::render(PanoramaMultiRow* engine, const DisplayProps* props, QImage& image)
{
    // Has to come first: the positions read by the steps below depend on the thumbnail scale, the
    // number per row and, after alignment, the cloud that this call works out.
    updateLayout(engine, image.width());
    LineDrawerQt drawer(&image, /*subPixel=*/true);
    const Paint paint{*this, engine, props, image, drawer};
    drawThumbnails(paint);
    // An aligned project is drawn as a cloud and ends here, so it gets neither grid links nor
    // selection frames.
    if (engine->status.processingStep >= ProcessingStep::aligned) {
        drawCloudCaptions(paint);
        drawCloudLinks(paint);
        return;
    }
    if (engine->gridAlign.gridEnabled()) {
        drawGridCaptions(paint);
        drawGridLinks(paint);
    }
    // Comes after the links, so that the frames lie on top of them. A plain list has no captions
    // or links and gets only this step.
    RedrawBands(paint);
}

void ThumbnailRenderer::drawThumbnails(const Paint& paint) const
{
    const PanoramaMultiRow& engine = *paint.engine;
    const trect whole = paint.drawer.clipRect();
    paint.image.fill(EditorColors::editor_background);
    for (int index = 0; index < engine.images.size(); ++index)
        drawThumbnail(*engine.images.workImg(index), paint.image, paint.thumb(index), whole,
                      engine.gridAlign.thumbOrientation(), engine.internalCMS());
    // Converts the background and all thumbnails in one pass. The number labels follow it, as
    // their colours are not to be converted.
    engine.colorManagement->applyRGBA8iDisplayTransform(&paint.image, whole, /*parallel=*/true);
    if (Renderer3D::showImgNumber)
        for (int index = 0; index < engine.images.size(); ++index)
            drawImgNumLabel(paint.image, centerOf(paint.thumb(index)), index);
}

void ThumbnailRenderer::drawGridCaptions(const Paint& paint) const
{
    const GridAlign& grid = paint.engine->gridAlign;
    const int count = paint.engine->images.size();
    paint.caption(gridHeading(grid, count), margin, margin);

    // Images that do not fit the grid: with 14 images of which the grid holds 12, 2 are left over
    // and get a section of their own.
    const int leftOver = count - grid.totalGridImages(count);
    if (leftOver <= 0)
        return;
    const int gap = overview::gridGap(grid.exposureStackSize());
    // The top of that section: below the heading, the gap and all rows of the grid. Two rows of
    // 100 pixel thumbnails with a gap of 10 take up 220 pixels. gridCenter() places the left-over
    // thumbnails by a matching sum, so the two must be changed together.
    const int y = overview::captionHeight() + gap + grid.actualRows(count) * (thumbSize + gap) + 2 * margin;
    const QString text = leftOver == 1 ? QObject::tr("1 weiteres Einzelbild")
                                       : formatted(QObject::tr("%d weitere Einzelbilder"), leftOver);
    // The caption is drawn while the arguments are evaluated, and its width is used at once: the
    // line is as long as the grid or the caption, whichever is wider.
    paint.separator(std::max(grid.actualColumns(count) * (thumbSize + gap), paint.caption(text, margin, y + margin)),
                    y - 1);
}

void ThumbnailRenderer::drawGridLinks(const Paint& paint) const
{
    const GridAlign& grid = paint.engine->gridAlign;
    const int count = paint.engine->images.size();
    for (int index = 0; index < count; ++index) {
        if (!grid.isInGrid(index))
            continue;
        // Both images of a link name each other as neighbours, so only the one with the higher
        // index draws it: the link between 3 and 4 is drawn when 4 has its turn. Negative entries
        // are skipped.
        for (const int neighbour : grid.get4Neigbhours(index, count, /*wrap=*/false))
            if (neighbour >= 0 && neighbour < index)
                paint.link(index, neighbour, EditorColors::drag_line, /*dashed=*/false);
    }
}

void ThumbnailRenderer::RedrawBands(const Paint& paint) const
{
    const int current = paint.props->project()->edit()->currentIndex();
    for (int index = 0; index < paint.engine->images.size(); ++index) {
        const trect rect = paint.thumb(index);
        if (paint.engine->images[index]->selected)
            paint.drawer.drawFrame(rect, EditorColors::img_selected, /*thick=*/true);
        if (index != current)
            continue;
        // The right and bottom edges of a rectangle are exclusive, so the last pixel of a
        // thumbnail from 0 to 100 is 99. The first corner is repeated at the end to close the
        // outline.
        const double left = rect.left, top = rect.top, right = rect.right - 1, bottom = rect.bottom - 1;
        const _tpointd corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
        for (size_t i = 0; i + 1 < std::size(corners); ++i)
            paint.drawer.drawFocusLine(corners[i], corners[i + 1]);
    }
}

uint32_t ThumbnailRenderer::getRMSERColor(double error)
{
    constexpr double flawless = 0.4, hopeless = 2;
    // Errors up to 0.4 give pure green and those from 2 upwards pure red. In between, red grows as
    // green shrinks: 1.2 lies halfway, 127.5 of 255, and both round to 128, which gives 0x808000.
    const double red = std::clamp((error - flawless) / (hopeless - flawless), 0.0, 1.0) * 255;
    // The tiny surplus lets a half that floating-point arithmetic left slightly too small still
    // round up.
    constexpr double roundHalfUp = 0.5 + 1e-9;
    // NaN passes through the clamp unchanged. It is caught before the conversion to an integer,
    // which would be undefined for it.
    return std::isnan(red) ? 0xFF0000 : uint32_t(red + roundHalfUp) << 16 | uint32_t(255 - red + roundHalfUp) << 8;
}

QString ThumbnailRenderer::getHeadline_2(const VxMatching::ImagePairsList* set)
{
    // Without a set the headline shows 0.00 and a dash, because a verdict on that zero would read
    // as a very good match.
    const double error = set ? VxRegistration::placingError(*set) : 0.0;
    // Kept in a variable because formatted() receives only a pointer to its characters.
    const std::wstring verdict = set ? verdictOn(error).toStdWString() : L"-";
    return formatted(QObject::tr("Mittlere Abweichung %.2f %% / Qualität der Übereinstimmung: %ls"), error,
                     verdict.c_str());
}

void ThumbnailRenderer::drawCloudCaptions(const Paint& paint) const
{
    PanoramaMultiRow& engine = *paint.engine;
    // cloudTop_ is 0 when no image is unassigned, and the headline then moves up to the top of the
    // overview.
    const int y = cloudTop_ + 2 * margin;
    const int countWidth = paint.caption(
        formatted(QObject::tr("Im Panorama enthaltene Bilder: %d"), int(engine.connectedImages.size())), margin, y);

    const VxMatching::ImagePairsList* set = engine.getLargestImgSet();
    const QString headline = getHeadline_2(set);
    // Measured before it is written, because the coloured background needs the box and has to be
    // drawn beneath the text.
    const trect box = paint.captionBox(headline, countWidth + 5 * margin, y);
    paint.drawer.drawFilledRoundRect(
        {box.left - margin, box.top - margin / 2, box.right + margin, box.bottom + margin / 2},
        getRMSERColor(set ? VxRegistration::placingError(*set) : 0), /*radius=*/1);
    paint.write(headline, box, EditorColors::thumb_text_color_ind);

    if (!unconnectedImages_.empty()) {
        paint.caption(formatted(QObject::tr("Nicht zugeordnete Bilder: %d"), int(unconnectedImages_.size())), margin,
                      margin);
        // Lies between the unassigned images above and the cloud's headline below, and reaches
        // across the wider of the headline and the cloud.
        paint.separator(std::max(countWidth + box.width(), engine.cloudLayoutSize.width - margin),
                        cloudTop_ + margin - 1);
    }
}

void ThumbnailRenderer::drawCloudLinks(const Paint& paint)
{
    std::vector<std::pair<int, const VxMatching::MatchingImgPair*>> links;
    // Pair i can be looked up by the edge's position because edgesOf() adds one edge for each
    // pair, and the layout at the start of this paint compared the edges with the present set. Any
    // edge also implies that the set is not null.
    for (int i = 0; i < std::ssize(edges_); ++i)
        if (edges_[i].isValid())
            links.emplace_back(i, paint.engine->getLargestImgSet()->pairs[i]);
    // Invalid links keep an empty slot, so that label i stays with edge i for hitsEdge().
    edgeLabels_.assign(edges_.size(), {});
    // Each label avoids those placed before it. This must happen while the links are still in
    // their original order; after the reordering below, labels would change places as the mouse
    // moves.
    for (const auto& [i, pair] : links)
        edgeLabels_[i] = paint.placeLabel(*pair, std::span(edgeLabels_).first(i));

    // The link under the mouse comes last, to lie on top.
    std::ranges::stable_partition(links, [this](const auto& link) { return link.first != hoverEdge; });

    const auto highlight = [&](const trect& rect) {
        paint.drawer.drawFrame(rect, EditorColors::img_hover, /*thick=*/true);
    };
    const InputImages& images = paint.engine->images;
    for (const auto& [i, pair] : links) {
        // Two images of the same stack are joined by a dashed line. Images without a stack share a
        // negative index, which must not count as a match.
        const int stack = images[pair->image1]->stackIndex;
        paint.link(pair->image1, pair->image2, i == hoverEdge ? EditorColors::img_hover : getRMSERColor(pair->rmsError),
                   /*dashed=*/stack >= 0 && stack == images[pair->image2]->stackIndex);
        if (i == hoverEdge) {
            highlight(paint.thumb(pair->image1));
            highlight(paint.thumb(pair->image2));
        }
    }
    // The index may stem from an earlier set of images, so it is checked against the present
    // number.
    if (hoverThumb >= 0 && hoverThumb < images.size())
        highlight(paint.thumb(hoverThumb));

    // A second pass, so that no link is drawn across a label.
    for (const auto& [i, pair] : links) {
        paint.drawRMSERLabel(edgeLabels_[i], pair->rmsError);
        if (i == hoverEdge)
            highlight(edgeLabels_[i]);
    }
}

} // namespace vlx

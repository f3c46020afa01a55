/*
 * Paints the editing overlay of the current mode, such as overlap frames, the crop rectangle or
 * hotspot outlines, over a finished preview image. RedrawBands prepares the image, builds a Bands
 * object for this one paint and calls the drawing method that belongs to the mode. Those methods
 * mostly take positions in panorama pixels from the engine and convert them to window pixels
 * through the DisplayProps just before drawing. A QPainter and a line drawer write to the same
 * image, and the index of the current image decides which item gets the strong pen.
 */
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "model/single_row/overlap/overlap.h"
#include "model/single_row/panorama_single_row.h"
#include "ui/preview/editor_pens.h"
#include "ui/preview/flat_views.h"
#include "ui/preview/preview_renderer.h"
#include "ui/preview/raster/crop_guides.h"
#include "ui/preview/raster/labels.h"
#include "ui/preview/renderer_2d.h"

#include <QPainter>

namespace vlx {
namespace {

/// Draws the overlays of one paint.
class Bands {
public:
    // The painter opens on the image here and closes when the object is destroyed, so the image
    // must outlive it. The panorama is dereferenced at once and must not be null. The half-pixel
    // shift below applies to painter_ alone; drawer_ gets plain window coordinates.
    Bands(const DisplayProps& props, const EditorPens& pens, QImage& image)
        : props_(props), engine_(*props.panorama()),
          row_(static_cast<singlerow::PanoramaSingleRow*>(engine_.singleRowEditing())), pens_(pens),
          current_(props.project()->edit()->currentIndex()), drawer_(&image, /*subPixel=*/true), painter_(&image)
    {
        // Whole coordinates then name pixel centres, which keeps upright lines sharp.
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.translate(0.5, 0.5);
    }

    void drawSelectionStrip();
    void drawHorizon();
    void drawOverlapFrames(bool withCurrent);
    void drawImageFrames();
    void drawCropRectangle(bool withSeam);
    void drawHotspotBands();
    void drawLayerBands() { MapWindow(props_, canvasSize()).drawLayerImageBands(drawer_); }
    void drawTiles();
    void drawTransitions();

private:
    tSize canvasSize() const { return {drawer_.width(), drawer_.height()}; }
    const singlerow::SingleRowInfo& infoOf(int image) const { return engine_.images.workImg(image)->info; }
    // The index names an image or an overlap, depending on the caller. Overlap i lies between
    // images i and i + 1, so the same current index serves both.
    const QPen& penFor(int index) const { return index == current_ ? pens_.selected : pens_.selectedPaleDash; }
    bool hasCurrentOverlap() const;
    trect overlapColumns(int pair, int begin, int end) const;

    // These take image coordinates.
    void frame(trect rect, const QPen& pen);
    void line(_tpointd from, _tpointd to, const QPen& pen);
    QPointF inWindow(_tpointd point) const;

    // Draws a square around a point in window coordinates with whichever pen is set, so the caller
    // sets the pen first. A radius of 3 reaches three pixels to each side of the centre.
    void handle(QPointF center, int radius)
    {
        painter_.drawRect(QRectF(center, center).adjusted(-radius, -radius, radius, radius));
    }
    void drawInsertionMarker(const std::vector<trect>& places, int stripHeight);
    void drawHotspotRubberband(hotSpotv3& hotspot, const QPen& pen);

    const DisplayProps& props_;
    PanoramaBase& engine_;
    const singlerow::PanoramaSingleRow* row_; ///< null for a multi-row panorama
    const EditorPens& pens_;
    // Can be negative or too large for a list of overlaps, so methods that index with it check it
    // first.
    const int current_;
    LineDrawerQt drawer_;
    QPainter painter_;
};

QPointF Bands::inWindow(_tpointd point) const
{
    // The point is a copy, so the conversion in place does not reach the caller. Rounding down
    // instead of towards zero keeps the steps even across the window edge: -0.5 becomes -1 and 0.5
    // becomes 0, where truncation would put both on 0.
    props_.img2win(point);
    return {std::floor(point.x), std::floor(point.y)};
}

void Bands::line(_tpointd from, _tpointd to, const QPen& pen)
{
    painter_.setPen(pen);
    painter_.drawLine(inWindow(from), inWindow(to));
}

void Bands::frame(trect rect, const QPen& pen)
{
    props_.img2win(rect);
    painter_.setPen(pen);
    // The right and bottom edges lie just outside the rectangle, while drawRect puts its far lines
    // at left + width and top + height. With columns 10 to 20 the width passed is 9, so the lines
    // fall on 10 and 19.
    painter_.drawRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1);
}

void Bands::drawSelectionStrip()
{
    std::vector<trect> places;
    // The places come in window coordinates, one for each image in the same order, so i indexes
    // both lists.
    const trect strip = PreviewRenderer::getImgSelectPositions(&places, &engine_, &props_);
    for (int i = 0; i < std::ssize(places); ++i) {
        const trect& place = places[i];
        const QRect rect(place.left, place.top, place.width(), place.height());
        if (engine_.images[i]->selected) {
            painter_.setPen(pens_.selected);
            painter_.drawRect(rect);
            // A second frame one pixel further out thickens the first.
            painter_.drawRect(rect.adjusted(-1, -1, 1, 1));
        }
        if (i == current_) {
            // XOR alters the pixels already there, so this frame stays visible over the selection
            // frame just drawn. It is drawn without antialiasing, so whole coordinates name pixels
            // directly and the half-pixel shift has to go as well. The restore brings back both
            // for the next image.
            painter_.save();
            painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter_.setRenderHint(QPainter::Antialiasing, false);
            painter_.resetTransform();
            painter_.setPen(pens_.whiteDot);
            painter_.drawRect(rect);
            painter_.restore();
        }
        if (i > 0) {
            const auto middle = [](const trect& r) { return double(r.top + r.height() / 2); };
            drawLink(drawer_, {double(places[i - 1].right), middle(places[i - 1])}, {double(place.left), middle(place)},
                     EditorColors::drag_line);
        }
    }
    if (props_.project()->edit()->allowReorder)
        drawInsertionMarker(places, strip.bottom);
}

// Marks the gap where dragged images would land. With n images there are n + 1 gaps, numbered 0 to
// n; any other drop index draws nothing.
void Bands::drawInsertionMarker(const std::vector<trect>& places, int stripHeight)
{
    const int index = props_.dropIndex, count = int(places.size());
    if (index < 0 || index > count)
        return;
    // With three images, index 1 puts the marker 8 pixels left of the second place and index 3
    // puts it 2 pixels right of the last. Index 0 is tested first, which also keeps back() from
    // being called on an empty list.
    const int x = index == 0 ? 0 : index == count ? places.back().right + 2 : places[index].left - 8;
    // The strip height does not include scrolling, so the scroll position is subtracted here. A
    // height of 500 scrolled by 100 gives a marker from -96 to 396.
    const int top = 4 - props_.getVertBarPosition(), bottom = stripHeight - 4 - props_.getVertBarPosition();
    drawer_.drawRect({x - 2, top, x + 2, bottom}, EditorColors::drag_line);
    drawer_.drawRect({x - 4, top, x + 4, top + 2}, EditorColors::drag_line);
    drawer_.drawRect({x - 4, bottom - 2, x + 4, bottom}, EditorColors::drag_line);
}

void Bands::drawHorizon()
{
    constexpr int labelSpacing = 300, labelInset = 4;
    const _panoconfig& config = engine_.options.config;
    if (isFisheye(static_cast<tLens>(config.srBarrelMode)))
        return;

    // The horizon is a fraction of the height, with 1 meaning the last row: 0.25 of a layout 1001
    // rows high is row 250. If none is set, the middle row is shown with the pale pen.
    const int row = int((engine_.layoutHeight - 1) * (config.horizonSet ? config.horizon : 0.5));
    const int left = props_.img2winX(0), right = props_.img2winX(engine_.layoutWidth), y = props_.img2winY(row);
    painter_.setPen(config.horizonSet ? pens_.selected : pens_.selectedPaleDash);
    painter_.drawLine(left, y, right, y);
    // A second line directly above makes the horizon two pixels thick.
    painter_.drawLine(left, y - 1, right, y - 1);

    const QString label = QObject::tr("Horizont");
    painter_.setFont(labelFont());
    // Labels are spaced from the panorama's left edge, not the window's, so they move along when
    // scrolling. With left at -500 they start at -496, -196, 104 and so on, up to the edge of the
    // panorama or of the image, whichever comes first.
    for (int x = left + labelInset; x < std::min(right, drawer_.width()); x += labelSpacing) {
        const QRect box(x, y, right - x, 2 * painter_.fontMetrics().height());
        // The black copy one row lower keeps the white text readable on bright areas.
        painter_.setPen(Qt::black);
        painter_.drawText(box.translated(0, 1), Qt::AlignLeft, label);
        painter_.setPen(Qt::white);
        painter_.drawText(box, Qt::AlignLeft, label);
    }
}

// Gives the part of an overlap between two columns, in panorama coordinates. Columns count from
// the left edge of the right-hand image, and the rows are those both images cover. If that image
// is at (800, -20), its neighbour at (0, 0) and both are 1000 high, columns 0 to 200 give 800 to
// 1000 across and 0 to 980 down. Image pair + 1 must exist.
trect Bands::overlapColumns(int pair, int begin, int end) const
{
    const PanoImage &a = *engine_.images.workImg(pair), &b = *engine_.images.workImg(pair + 1);
    return {b.info.posX + begin, std::max(a.info.posY, b.info.posY), b.info.posX + end,
            std::min(a.info.posY + a.height(), b.info.posY + b.height())};
}

void Bands::drawOverlapFrames(bool withCurrent)
{
    // Five images have four overlaps, 0 to 3. If the last image is current, no overlap starts with
    // it and nothing is drawn.
    const int pairs = engine_.images.size() - 1;
    if (current_ >= pairs)
        return;
    for (int pair = 0; pair < pairs; ++pair)
        if (withCurrent || pair != current_)
            frame(overlapColumns(pair, 0, infoOf(pair + 1).overlapWidth), penFor(pair));
}

void Bands::drawImageFrames()
{
    if (globalConfig.hideExposureFrames || current_ < 0 || current_ >= engine_.images.size())
        return;
    for (int i = 0; i < engine_.images.size(); ++i) {
        trect place = engine_.images.workImg(i)->bounds();
        // Moves the frame from the image's own coordinates to its position in the panorama.
        trectTranslate(place, infoOf(i).posX, infoOf(i).posY);
        frame(place, penFor(i));
    }
}

void Bands::drawCropRectangle(bool withSeam)
{
    constexpr double middleTickShare = 0.04;
    // A bottom right corner at the origin means that no crop has been set.
    if (!row_ || row_->cropRect.corners[cornerBottomRight] == _tpointd{})
        return;
    const _tRotatedRect& crop = row_->cropRect;
    // The modulo joins the last corner to the first and so closes the outline.
    for (size_t i = 0; i < crop.corners.size(); ++i)
        line(crop.corners[i], crop.corners[(i + 1) % crop.corners.size()], pens_.selectedWide);

    const bool closedCircle = engine_.options.config.is360 && !engine_.importedPano();
    if (withSeam && closedCircle && row_->seamOffset != 0) {
        // Only the copy's left edge is moved, by the seam offset, to find where the seam line
        // runs. The crop itself stays as it is.
        _tRotatedRect cut = crop;
        cut.moveEdge(row_->seamOffset, PanoramaEditorHelper::leftEdge);
        line(cut.corners[cornerTopLeft], cut.corners[cornerBottomLeft], pens_.selectedDot);
    }
    for (const CropGuideLine& guide : cropGuides(crop, middleTickShare, row_->seamOffset))
        line(guide.from, guide.to,
             guide.kind == CropGuideLine::tick         ? pens_.selected
             : guide.kind == CropGuideLine::middleTick ? pens_.selectedWide
                                                       : pens_.selectedFaintDash);
    // A closed circle gets the outline and guides, but no corner handles.
    if (closedCircle)
        return;
    painter_.setPen(pens_.selected);
    for (const _tpointd& corner : crop.corners)
        handle(inWindow(corner), /*radius=*/3);
}

// Outlines one hotspot in one of two ways. An embedded symbol with a loaded image is traced
// through the map projection, so its outline can be curved; the others get a polygon of four
// points. The pen is set before either branch because the handles use it.
void Bands::drawHotspotRubberband(hotSpotv3& hotspot, const QPen& pen)
{
    constexpr int handleRadius = 2;
    constexpr size_t handleCount = 8;
    const tSize size{engine_.layoutWidth, engine_.layoutHeight};
    painter_.setPen(pen);
    if (hotspot.isEmbeddedSymbol() && hotspot.image) {
        const MapWindow window(props_, MapWindow::wholePanorama(engine_), canvasSize());
        Hotspots::getOrientation3D(&hotspot, window.whole(), size);
        // The drawer is passed the pen colour with its alpha inverted, so an opaque 0xFFRRGGBB
        // arrives as 0x00RRGGBB.
        const std::vector<_t2DR> outline = window.drawBand(drawer_, *hotspot.image, tInputSize::full,
                                                           pen.color().rgba() ^ 0xFF000000, /*thick=*/false);
        // Handles are spread evenly by point count: an outline of 80 points gets one at every
        // tenth point, eight in all.
        for (size_t i = 0; i < outline.size(); i += outline.size() / handleCount)
            handle({std::round(outline[i].x), std::round(outline[i].y)}, handleRadius);
        return;
    }

    QPolygonF points;
    for (const tpoint point : Hotspots::getScaledRubberbandPts(size, &hotspot, props_.getScale()))
        points << QPointF(props_.img2winX(point.x), props_.img2winY(point.y));
    // Only the first four points form the outline. Further points, if there are some, appear just
    // as handles.
    painter_.drawPolygon(points.constData(), /*pointCount=*/4);
    if (!isLensFlare(hotspot.type) && !hasImagePath(hotspot.type))
        for (const QPointF& point : points)
            handle(point, handleRadius);
}

// The active hotspot is outlined whatever its type. Of the others, only bitmaps that have an
// outline are shown, in the weaker pen.
void Bands::drawHotspotBands()
{
    for (const auto& hotspot : engine_.hotspots->list()) {
        if (hotspot.get() == engine_.hotspots->active())
            drawHotspotRubberband(*hotspot, pens_.selected);
        else if (hotspot->type == tHotspotType::bitmap && hotspot->hasOutline())
            drawHotspotRubberband(*hotspot, pens_.lightGray);
    }
}

// Guards the methods that read the current overlap. The row is tested first because it is null for
// a multi-row panorama, and the overlap also needs an image to its right.
bool Bands::hasCurrentOverlap() const
{
    return row_ && current_ >= 0 && current_ < std::ssize(row_->overlaps) && current_ + 1 < engine_.images.size();
}

void Bands::drawTiles()
{
    // A width of zero would make the division for the share below fail.
    if (!hasCurrentOverlap() || row_->overlaps[current_]->width == 0)
        return;
    const singlerow::Overlap& overlap = *row_->overlaps[current_];
    // An empty column range is enough here, as only its top left corner is used. The tiles are
    // stored relative to that corner.
    const trect origin = overlapColumns(current_, 0, 0);
    for (int i = 0; i < std::ssize(overlap.tiles); ++i) {
        const _tileoffset& tile = overlap.tiles[i];
        // The binary search needs activeTiles in ascending order.
        const bool active = std::ranges::binary_search(overlap.activeTiles, i);
        trect place = tile.tile;
        trectTranslate(place, origin.left, origin.top);
        frame(place, active ? pens_.selected : pens_.selectedPale);

        // The two images share the displacement, by where in the overlap the tile lies.
        const _tpointd center{(place.left + place.right) / 2.0, (place.top + place.bottom) / 2.0};
        const _tpointd offset{double(tile.offset.x), double(tile.offset.y)};
        // A tile centred 50 columns into an overlap 200 wide has a share of 0.25. For an offset of
        // (8, 4), one line runs to (6, 3) from the centre and the other to (-2, -1), so together
        // they span the whole offset.
        const double share = (center.x - origin.left) / overlap.width;
        line(center, center + offset * (1 - share), active ? pens_.selected : pens_.selectedPale);
        line(center, center - offset * share, active ? pens_.selectedInv : pens_.selectedInvPale);
    }
    // The tiles already show where the current overlap lies, so only the others get a frame.
    drawOverlapFrames(/*withCurrent=*/false);
}

void Bands::drawTransitions()
{
    if (!hasCurrentOverlap())
        return;
    // Stops at the shorter of the two lists, since overlapColumns needs the image to the right of
    // each overlap.
    for (int pair = 0; pair < std::ssize(row_->overlaps) && pair + 1 < engine_.images.size(); ++pair)
        frame(overlapColumns(pair, row_->overlaps[pair]->blendStart, row_->overlaps[pair]->blendEnd), penFor(pair));
}

} // namespace

// Needs a project with a panorama. In mode none the image is left untouched; modes without an
// overlay of their own end in the default branch, after the image has been prepared.
void RedrawBands(const DisplayProps& props, const EditorPens& pens, QImage& image)
{
    const tPanoEditMode mode = props.project()->edit()->mode();
    if (mode == tPanoEditMode::none)
        return;
    // Runs before Bands is built, because its constructor opens a painter on the image.
    prepareForPainter(image, {0, 0, image.width(), image.height()});
    Bands bands(props, pens, image);
    switch (mode) {
    case tPanoEditMode::imageSelection:
        return bands.drawSelectionStrip();
    case tPanoEditMode::focalLength:
        return bands.drawHorizon();
    case tPanoEditMode::alignment:
        return bands.drawOverlapFrames(/*withCurrent=*/true);
    case tPanoEditMode::exposure:
        return bands.drawImageFrames();
    case tPanoEditMode::finish:
        return bands.drawCropRectangle(/*withSeam=*/true);
    case tPanoEditMode::imageCrop:
        return bands.drawCropRectangle(/*withSeam=*/false);
    case tPanoEditMode::hotspots:
        return bands.drawHotspotBands();
    case tPanoEditMode::graphics:
        return bands.drawLayerBands();
    case tPanoEditMode::details:
        return bands.drawTiles();
    case tPanoEditMode::blendTransitions:
        return bands.drawTransitions();
    default:
        return;
    }
}

} // namespace vlx

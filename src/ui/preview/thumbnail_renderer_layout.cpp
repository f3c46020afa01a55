/*
 * Works out where each thumbnail stands and finds the image or link under the mouse. Before
 * alignment the centres are computed on demand from the list or grid formulas; afterwards they are
 * read from centers_, which updateCloudThumbPositions() fills. Drawing and hit testing use the
 * same centres and rectangles, so what is seen is what is hit. updateLayout() ties this together:
 * it sets the scale and the number per row, lays out the cloud if there is one, and has the engine
 * update its size last.
 */
#include "ui/preview/display_props.h"
#include "ui/preview/overview/overview_metrics.h"
#include "ui/preview/thumbnail_renderer.h"

namespace vlx {
namespace {

using overview::captionHeight;
using overview::margin;

bool isAligned(const PanoramaMultiRow& engine)
{
    return engine.status.processingStep >= ProcessingStep::aligned;
}

/// The centre of the thumbnail at `position` of a plain list.
tpoint listCenter(const PanoramaMultiRow& engine, int position)
{
    // At least one per row, as the value is a divisor. With 4 per row, position 5 falls into
    // column 1 of row 1, both counted from 0.
    const int size = ThumbnailRenderer::thumbSize, perRow = std::max(engine.getThumbsPerRow(), 1);
    return tpoint{position % perRow, position / perRow} * (size + margin) + tpoint{1, 1} * (margin + size / 2);
}

tpoint gridCenter(const PanoramaMultiRow& engine, int index)
{
    constexpr int sectionGap = 16;
    const GridAlign& grid = engine.gridAlign;
    const int count = engine.images.size(), size = ThumbnailRenderer::thumbSize;
    const int gap = overview::gridGap(grid.exposureStackSize());
    if (const GridPosition cell = grid.getGridPosition(index, count); cell.valid()) {
        // Each further image of an exposure stack is shifted by one margin to the right and down,
        // so that the edges of those beneath stay visible.
        const int inset = gap + margin * grid.getStackPosition(index) + size / 2;
        return tpoint{cell.column, cell.row} * (size + gap) + tpoint{inset, inset + captionHeight()};
    }
    // Left-over images are numbered among themselves, so that they fill their list without holes:
    // if the grid holds images 0 to 11, image 13 has one before it and takes position 1.
    int leftOverBefore = 0;
    for (int i = 0; i < index; ++i)
        leftOverBefore += !grid.isInGrid(i);
    // Moves the list below the grid; the two caption heights are those of the grid's heading and
    // of the left-over section's own.
    return listCenter(engine, leftOverBefore) +
           tpoint{0, gap + grid.actualRows(count) * (size + gap) + 2 * captionHeight() + sectionGap};
}

std::vector<_thumbs_edge> edgesOf(PanoramaMultiRow& engine)
{
    // Translates a project index into a place among the connected images, or -1 if the index is
    // out of range or the image is not connected. Such a pair still gets its edge, so that edges
    // and pairs keep the same numbering.
    const auto position = [&](int index) {
        return index >= 0 && index < engine.images.size() ? engine.getConnectedImageIndex(engine.images[index]) : -1;
    };
    std::vector<_thumbs_edge> edges;
    if (const VxMatching::ImagePairsList* set = engine.getLargestImgSet())
        for (const VxMatching::MatchingImgPair* pair : *set)
            edges.push_back({position(pair->image1), position(pair->image2)});
    return edges;
}

} // namespace

void ThumbnailRenderer::updateThumbScale(const PanoramaMultiRow& engine)
{
    // One scale for all images, set by the longest side, keeps their relative sizes. With a
    // thumbnail side of 100 and longest sides of 400 and 800 it is 0.125. Starting at 1 means that
    // small images are not enlarged.
    thumbScale_ = 1;
    for (const InputImage* image : engine.images)
        thumbScale_ =
            std::min(thumbScale_, double(thumbSize) / std::max(image->workImage->width(), image->workImage->height()));
}

void ThumbnailRenderer::updateLayout(PanoramaMultiRow* engine, int width)
{
    constexpr int minPerRow = 4;
    updateThumbScale(*engine);
    OverviewMetrics::captionHeight = captionHeight();
    // A narrow window still gets four columns, which then extend beyond its width.
    engine->thumbsPerRow = std::max((width - 1) / (margin + thumbSize), minPerRow);
    if (isAligned(*engine))
        updateCloudThumbPositions(engine);
    // Comes last, because the values set above, including the size of the cloud, have to be in
    // place.
    engine->SizeUpdate();
}

void ThumbnailRenderer::SizeUpdate(DisplayProps* props)
{
    if (PanoramaMultiRow* engine = props->multiRow(); engine && !engine->stitching)
        updateLayout(engine, props->viewportSize().width);
}

void ThumbnailRenderer::updateCloudThumbPositions(PanoramaMultiRow* engine)
{
    const std::vector<InputImage*>& connected = engine->connectedImages;
    // The force model runs again only when the links or the number of connected images differ from
    // last time. A new thumbnail size changes just the scaling below.
    if (std::vector<_thumbs_edge> edges = edgesOf(*engine);
        edges != edges_ || layoutPositions_.size() != connected.size()) {
        // Taken only once laid out, so that a layout that runs out of memory is made again at the next paint.
        layoutPositions_ = layOutCloud(connected, edges);
        edges_ = std::move(edges);
        // hitsEdge() uses a label's position to index edges_, so labels of the former links must
        // not outlive them.
        edgeLabels_.clear();
    }

    centers_.assign(size_t(engine->images.size()), {});
    unconnectedImages_.clear();
    const int headlineHeight = 3 * margin + captionHeight();
    trect used;
    cloudTop_ = 0;
    for (int index = 0; index < engine->images.size(); ++index) {
        if (engine->getConnectedImageIndex(engine->images[index]) >= 0)
            continue;
        // Unassigned images form a plain list at the top, moved down to make room for their
        // caption.
        centers_[index] =
            listCenter(*engine, int(unconnectedImages_.size())) + tpoint{margin / 2, margin * 3 / 2 + captionHeight()};
        // The list runs downwards, so the value left by the last image is the bottom of its last
        // row.
        cloudTop_ = centers_[index].y + thumbSize / 2 + 5 * margin / 2;
        trectOR(used, {0, 0, centers_[index].x + thumbSize / 2 + margin, cloudTop_});
        unconnectedImages_.push_back(index);
    }

    // Converts model units to pixels so that a node's radius becomes half a thumbnail.
    const double scale = thumbSize / 2.0 / cloudNodeRadius;
    const int border = thumbSize / 2 + margin;
    // front() may be read only if there are connected images. Starting from a real position rather
    // than from zero gives the true minimum even if all coordinates are positive.
    _tpointd topLeft = connected.empty() ? _tpointd{} : layoutPositions_.front();
    for (const _tpointd& position : layoutPositions_)
        topLeft = {std::min(topLeft.x, position.x), std::min(topLeft.y, position.y)};
    for (size_t i = 0; i < connected.size(); ++i) {
        // Shifts the cloud so that its smallest coordinates become 0: positions of -2 and 3 at a
        // scale of 10 turn into 0 and 50. The border then keeps the outermost thumbnails inside
        // the overview.
        const _tpointd offset = (layoutPositions_[i] - topLeft) * scale;
        const tpoint center{int(offset.x) + border, int(offset.y) + border + headlineHeight + cloudTop_};
        // Positions are ordered by connected image, centres by project index.
        centers_[engine->getImageIndex(connected[i])] = center;
        trectOR(used, {0, 0, center.x + border, center.y + border});
    }
    engine->cloudLayoutSize = {used.right, used.bottom};
}

trect ThumbnailRenderer::getThumbRect(PanoramaMultiRow& engine, int index) const
{
    const PanoImage& image = *engine.images.workImg(index);
    int width = int(image.width() * thumbScale_ + 0.5), height = int(image.height() * thumbScale_ + 0.5);
    // An odd orientation is a quarter turn, which exchanges the sides.
    if (engine.gridAlign.thumbOrientation() % 2 == 1)
        std::swap(width, height);
    // Lies around the origin, for the caller to move to the centre. Subtracting the half keeps odd
    // sizes whole: a width of 5 runs from -2 to 3.
    return {-width / 2, -height / 2, width - width / 2, height - height / 2};
}

tpoint ThumbnailRenderer::thumbCenter(PanoramaMultiRow& engine, int index) const
{
    if (isAligned(engine))
        return index < std::ssize(centers_) ? centers_[index] : tpoint{};
    return engine.gridAlign.gridEnabled() ? gridCenter(engine, index) : listCenter(engine, index);
}

trect ThumbnailRenderer::getThumbPosition(PanoramaMultiRow* engine, int index, int grow) const
{
    if (index < 0 || index >= engine->images.size())
        return {};
    trect rect = getThumbRect(*engine, index);
    const tpoint center = thumbCenter(*engine, index);
    trectTranslate(rect, center.x, center.y);
    trectExpand(rect, grow);
    return rect;
}

bool ThumbnailRenderer::isConnected(int index) const
{
    // Before any cloud layout the list is empty, so the answer is true for any index.
    return std::ranges::find(unconnectedImages_, index) == unconnectedImages_.end();
}

int ThumbnailRenderer::hitsThumb(int x, int y, PanoramaMultiRow* engine, const DisplayProps* props) const
{
    // The centres belong to another number of images, so the cloud has to be laid out again before
    // a hit means anything.
    if (isAligned(*engine) && std::ssize(centers_) != engine->images.size())
        return -1;
    const tpoint point = tpoint{x, y} + props->scrollPosition();
    // The thumbnails of a stack overlap; the nearest one wins, so that each can be reached.
    int nearest = -1;
    double nearestDistance = 0;
    for (int index = 0; index < engine->images.size(); ++index) {
        const tpoint offset = point - thumbCenter(*engine, index);
        const double distance = std::hypot(offset.x, offset.y);
        // The rectangle lies around the origin, so it is tested with the offset from the centre.
        // At equal distances the lower index wins.
        if (getThumbRect(*engine, index).contains(offset) && (nearest < 0 || distance < nearestDistance)) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

int ThumbnailRenderer::hitsEdge(int x, int y, PanoramaMultiRow* engine, int* first, int* second) const
{
    *first = *second = -1;
    if (!isAligned(*engine))
        return -1;
    const std::vector<InputImage*>& connected = engine->connectedImages;
    // Goes backwards because later labels are drawn over earlier ones, apart from the highlighted
    // link. The labels are in window coordinates, so no scroll position is added.
    for (int i = int(edgeLabels_.size()) - 1; i >= 0; --i) {
        const trect& label = edgeLabels_[i];
        const _thumbs_edge& edge = edges_[i];
        // The connected images may have become fewer since the last layout, so both ends are
        // checked before use. The validity test also matters for the position: the empty label of
        // an invalid link, widened by 1, would contain the point 0, 0.
        if (edge.isValid() && std::max(edge.a, edge.b) < std::ssize(connected) &&
            trect{label.left, label.top, label.right + 1, label.bottom + 1}.contains({x, y})) {
            *first = engine->getImageIndex(connected[edge.a]);
            *second = engine->getImageIndex(connected[edge.b]);
            return i;
        }
    }
    return -1;
}

} // namespace vlx

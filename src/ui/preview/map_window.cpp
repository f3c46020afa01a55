/*
 * Converts between window pixels, the scrolled part of a flat map and the pixels of images, and
 * uses this for hit tests, scroll targets and overlays. The whole map, the window's size, the
 * scroll extent and the scroll position are set at construction. getCurrentViewSection turns them
 * into the section on screen; the mappings for rendering and the pair positionOf and directionOf
 * all start from it, so that picture, mouse and overlays agree. Layers that are not spherical take
 * another path: inWindow first places a copy of them in the window.
 */
#include "model/layers/layer_rendering.h"
#include "model/multi_row/panorama_multi_row.h"
#include "render/projection/renderer.h"
#include "ui/preview/multi_row/highlights.h"
#include "ui/preview/preview_renderer.h"
#include "ui/preview/renderer_2d.h"

namespace vlx {
namespace {

using VxRenderer::Mapper;

tImageSection shownMap(const DisplayProps& props)
{
    // Until a multi-row panorama is rendered, its map is the whole sphere or cylinder. From then
    // on, and for other panoramas, the map is the panorama's own section.
    const PanoramaMultiRow* multiRow = props.multiRow();
    if (multiRow && multiRow->status.processingStep < ProcessingStep::rendered)
        return MapWindow::wholeSphere(multiRow->getSphericalDisplay());
    return MapWindow::wholePanorama(*props.panorama());
}

/// From pixels of an image to pixels of a window.
Mapper mapperInto(const MapWindow& window, const InputImage& image, tInputSize size)
{
    return {/*inverse=*/false, image.projection.getMapping(image.get(size)->dimension(), /*withLens=*/true),
            window.getMapping()};
}

} // namespace

// Sizes and extents are divisors further down, so they are kept at 1 or more, even for a collapsed
// window or an empty scroll range.
MapWindow::MapWindow(const DisplayProps& props, const tImageSection& whole, tSize size)
    : props_(props), whole_(whole), size_{std::max(size.width, 1), std::max(size.height, 1)},
      extent_{std::max(props.getHorzBarRange(), 1), std::max(props.getVertBarRange(), 1)},
      scroll_(props.scrollPosition())
{
}

MapWindow::MapWindow(const DisplayProps& props, tSize size) : MapWindow(props, shownMap(props), size) {}

tImageSection MapWindow::wholeSphere(bool spherical)
{
    return spherical ? tImageSection{tTransformType::spherical, Mapper::maxSphericalViewDeg}
                     : tImageSection{tTransformType::cylindrical, Mapper::maxCylindricalViewDeg};
}

tImageSection MapWindow::wholePanorama(const PanoramaBase& engine)
{
    const tTransformType type = engine.getTransformType();
    // A planar section counts in layout pixels, starting at 0, where the other types count in
    // degrees. Code that reads the section as angles has to leave this type out, as getImageAt
    // does.
    if (type == tTransformType::planar)
        return {type, {0, double(engine.layoutWidth), 0, double(engine.layoutHeight)}};
    return {type, engine.renderedSection};
}

tImageSection MapWindow::getCurrentViewSection() const
{
    const tFOVSection& map = whole_.fov;
    // Linear in the scrolled pixel. With 360 degrees over an extent of 3600 pixels, a scroll of
    // 900 and a window 600 wide, the view runs from hStart + 90 to hStart + 150 degrees.
    const auto horizontal = [&](int x) { return map.hStart + map.hSpan() * (scroll_.x + x) / extent_.width; };
    const auto vertical = [&](int y) {
        if (whole_.type != tTransformType::cylindrical)
            return map.vStart + map.vSpan() * (scroll_.y + y) / extent_.height;
        // Rows of a cylindrical map are evenly spaced in the tangent of the angle, at the
        // horizontal scale. With 3600 pixels for 360 degrees there are about 573 pixels per
        // radian; if vStart is -45 degrees, row 573 gives atan(1 - 1), the horizon.
        const double pixelsPerRadian = extent_.width / toRadians(map.hSpan());
        return toDegrees(std::atan((scroll_.y + y) / pixelsPerRadian + std::tan(toRadians(map.vStart))));
    };
    return {whole_.type, {horizontal(0), horizontal(size_.width), vertical(0), vertical(size_.height)}};
}

// The section against which positionOf and directionOf measure. Both apply one scale, window width
// over horizontal span, to both axes, so the section has to be fitted to the window's proportions
// first.
tFOVSection MapWindow::visibleRadians() const
{
    tFOVSection section = toRadians(getCurrentViewSection().fov);
    VirtualCamera::fixAspectRatio(size_.width, size_.height, section, whole_.type);
    return section;
}

VxRenderer::mappingTransform MapWindow::getMapping() const
{
    return Renderer::getMapping(size_.width, size_.height, getCurrentViewSection().fov, whole_.type);
}

VxRenderer::mappingTransform MapWindow::getInverseMapping() const
{
    return Renderer::getInverseMapping(size_.width, size_.height, getCurrentViewSection().fov, whole_.type);
}

// Offsets from the top left of the visible section, times pixels per radian. A window 1000 wide
// that shows 2 radians has 500 pixels per radian, so a yaw 0.5 radians right of the left edge
// lands at x = 250. The result may lie outside the window.
_tpointd MapWindow::positionOf(Direction direction) const
{
    const tFOVSection seen = visibleRadians();
    const double down = isSpherical() ? direction.v - seen.vStart : std::tan(direction.v) - std::tan(seen.vStart);
    return _tpointd{direction.yaw - seen.hStart, down} * (size_.width / seen.hSpan());
}

MapWindow::Direction MapWindow::directionOf(_tpointd position) const
{
    // The inverse of positionOf: pixel 250 of the same window leads back to 0.5 radians. A change
    // to one of the two needs its counterpart in the other, or clicks and drawn marks drift apart.
    const tFOVSection seen = visibleRadians();
    const _tpointd offset = position * (seen.hSpan() / size_.width);
    return {seen.hStart + offset.x,
            isSpherical() ? seen.vStart + offset.y : std::atan(std::tan(seen.vStart) + offset.y)};
}

tpoint MapWindow::scrollCentring(Direction direction) const
{
    const tFOVSection map = toRadians(whole_.fov);
    // Clamping to the map's vertical range keeps a direction near a pole from reaching the tangent
    // in positionOf, where it would grow without useful bound.
    const _tpointd position = positionOf({direction.yaw, std::clamp(direction.v, map.vStart, map.vEnd)});
    // The distance from the window's middle is added to the present scroll. At scroll 100, a
    // direction seen at x = 500 in a window 800 wide gives 100 + 500 - 400 = 200. The result is
    // not limited to the scroll range here.
    return scroll_ +
           tpoint{int(std::lround(position.x)) - size_.width / 2, int(std::lround(position.y)) - size_.height / 2};
}

std::optional<MapWindow::Direction> MapWindow::getAngleAt(tpoint pixel) const
{
    // Half a pixel is added because the direction is wanted for the pixel's centre, not for its
    // corner.
    const Direction direction = directionOf({pixel.x + 0.5, pixel.y + 0.5});
    const tFOVSection map = toRadians(whole_.fov);
    // Written as a negated "inside" test, so that a direction that is not a number is turned away
    // too.
    if (!(direction.yaw >= 0 && direction.yaw <= twoPi && direction.v >= map.vStart && direction.v <= map.vEnd))
        return std::nullopt;
    return direction;
}

ImageHit MapWindow::getImageAt(const std::vector<InputImage*>& images, tInputSize size, tpoint pixel, bool nearest,
                               bool preferSelected) const
{
    if (whole_.type != tTransformType::planar && !getAngleAt(pixel))
        return {};
    // In a flat view the last image lies on top.
    ImageHit hit = vlx::getImageAt(getInverseMapping(), {images.rbegin(), images.rend()}, size, pixel.x, pixel.y,
                                   nearest, preferSelected);
    // The search ran over the reversed list, so the index is turned back into the caller's order:
    // with 5 images, hit 0 is image 4. A negative index means no hit and stays as it is.
    if (hit.index >= 0)
        hit.index = int(images.size()) - 1 - hit.index;
    return hit;
}

// The layer comes by value, so the placement for this window is set on a copy and the entry in the
// project's list keeps its own.
_LayerImage MapWindow::inWindow(_LayerImage layer) const
{
    PreviewRenderer::transform2DLayerToScreen(&props_, layer, size_);
    return layer;
}

LayerHit MapWindow::getLayerImageAt2D(tpoint pixel, bool nearest, bool preferSelected) const
{
    const LayerImages::List& layers = props_.panorama()->layerImages->getImageList();
    std::vector<InputImage*> sphericalImages;
    // Translates positions among the spherical images into positions in the full list. If layers 1
    // and 3 are spherical this holds {1, 3}, and hit 1 means layer 3.
    std::vector<int> sphericalLayers;
    for (int i = 0; i < std::ssize(layers); ++i) {
        if (layers[i].isSpherical) {
            sphericalImages.push_back(layers[i].image.get());
            sphericalLayers.push_back(i);
        }
    }

    std::vector<LayerHit> hits;
    if (const ImageHit hit = getImageAt(sphericalImages, tInputSize::full, pixel, nearest, preferSelected);
        hit.index >= 0)
        hits.push_back({sphericalLayers[hit.index], hit.pixel});
    for (int i = 0; i < std::ssize(layers); ++i) {
        if (layers[i].isSpherical)
            continue;
        if (const auto point =
                Layer2DIn2DHitTest(pixel, inWindow(layers[i]), size_, /*useRenderPlacement=*/false, /*sizeFactor=*/1))
            hits.push_back({i, *point});
    }

    // Among the layers hit, the one struck nearest to its middle wins, by normalised radius. With
    // preferSelected a selected layer gets -1, which puts it ahead of the radii. On a tie the
    // earlier entry wins, and the spherical hit is entered first.
    const auto rank = [&](const LayerHit& hit) {
        const InputImage& image = *layers[hit.index].image;
        return preferSelected && image.selected ? -1 : image.fullImage->normRadius(hit.point.x, hit.point.y);
    };
    return hits.empty() ? LayerHit{} : *std::ranges::min_element(hits, {}, rank);
}

_tpointd MapWindow::getImgPixelOnScreen(const InputImage& image, tInputSize size, _tpointd pixel) const
{
    _t2DR point{pixel.x, pixel.y, 0};
    mapperInto(*this, image, size).transform(point);
    return {point.x, point.y};
}

tpoint MapWindow::getImageCenter(const InputImage& image, tInputSize size) const
{
    constexpr double farAway = 1e9;
    const _tpointd center =
        getImgPixelOnScreen(image, size, {image.get(size)->width() / 2.0, image.get(size)->height() / 2.0});
    // A point far outside the view can map to huge coordinates, and converting a double beyond the
    // range of int is undefined. The clamp therefore comes before the cast; 1e9 fits into 32 bits.
    return {int(std::clamp(center.x, -farAway, farAway)), int(std::clamp(center.y, -farAway, farAway))};
}

CursorShape MapWindow::getSizeCursorType2D(const _LayerImage& layer, _tpointd point) const
{
    const auto onScreen = [&](_tpointd p) {
        return layer.isSpherical ? getImgPixelOnScreen(*layer.image, tInputSize::full, p)
                                 : get2DLayerPixel2D(inWindow(layer), p, /*useRenderPlacement=*/false, size_);
    };
    return resizeCursorAt(layer, point, onScreen);
}

std::vector<_t2DR> MapWindow::getOutlinePath(const InputImage& image, tInputSize size, int perSide) const
{
    std::vector<_t2DR> outline;
    image.projection.getOutlineSamples(image.get(size)->dimension(), perSide, outline);
    const Mapper mapper = mapperInto(*this, image, size);
    for (_t2DR& point : outline)
        mapper.transform(point);
    return outline;
}

std::vector<_t2DR> MapWindow::drawBand(LineDrawer& drawer, const InputImage& image, tInputSize size, uint32_t color,
                                       bool thick) const
{
    constexpr int pointsPerSide = 16;
    // A segment as wide as half the map crosses the seam.
    LineDrawer::PolygonStyle style{.thick = thick, .maxDx = std::min(extent_.width, size_.width) / 2};
    // The lower edge of the map in window coordinates: an extent 900 high scrolled by 300 ends at
    // y = 600.
    if (whole_.type == tTransformType::cylindrical)
        style.maxY = extent_.height - scroll_.y;
    std::vector<_t2DR> outline = getOutlinePath(image, size, pointsPerSide);
    drawer.drawPolygon(outline, color, style);
    return outline;
}

void MapWindow::drawLayerImageBand(LineDrawer& drawer, const _LayerImage& layer, uint32_t color, bool thick) const
{
    if (layer.isSpherical)
        drawBand(drawer, *layer.image, tInputSize::full, color, thick);
    else
        drawer.drawPolygon(get2DLayerOutlinePath2D(inWindow(layer), /*useRenderPlacement=*/false, size_), color,
                           {.thick = thick});
}

void MapWindow::drawLayerImageBands(LineDrawer& drawer) const
{
    forHighlighted(*props_.panorama()->layerImages, [&](const _LayerImage& layer, uint32_t color, bool thick) {
        drawLayerImageBand(drawer, layer, color, thick);
    });
}

void MapWindow::drawGrid(LineDrawer& drawer, uint32_t color) const
{
    constexpr int spacing = 6;
    const tFOVSection& map = whole_.fov;
    const auto pixelOf = [this](double yaw, double v) {
        // Line coordinates count from pixel centres, so the half pixel that getAngleAt adds is
        // taken off again here.
        return positionOf({toRadians(yaw), toRadians(v)}) - _tpointd{0.5, 0.5};
    };
    // Lines end at the map's far edges, which may come before the window's right or bottom border.
    const _tpointd end = pixelOf(map.hEnd, map.vEnd);
    for (int v = -90; v <= 90; v += spacing) {
        const double y = pixelOf(0, v).y;
        if (v >= map.vStart && v <= map.vEnd)
            drawer.drawLine({0, y}, {end.x, y}, color, /*thick=*/v == 0);
    }
    for (int yaw = 0; yaw <= 360; yaw += spacing) {
        const double x = pixelOf(yaw, 0).x;
        if (yaw <= map.hEnd)
            drawer.drawLine({x, 0}, {x, end.y}, color, /*thick=*/yaw == 180);
    }
}

// Draws placed copies of the layers in list order, with nearest-neighbour sampling and the
// approximate projection, which trade quality for speed.
void MapWindow::DrawLayerImages(QImage& image) const
{
    LayerImages::List layers;
    for (const _LayerImage& layer : props_.panorama()->layerImages->getImageList())
        layers.push_back(inWindow(layer));
    RenderInQImage target(&image);
    renderLayers(layers, {.destination = &target,
                          .size = size_,
                          .section = getCurrentViewSection(),
                          .rect = {0, 0, target.width(), target.height()},
                          .mode = tInterpolationMode::nn,
                          .useRenderPlacement = false,
                          .approximate = true});
}

} // namespace vlx

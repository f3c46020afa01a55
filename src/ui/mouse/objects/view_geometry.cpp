/*
 * Answers picking and dragging for three kinds of view behind one interface: through a camera, on
 * a map window, and on a flat panorama's own picture. The image drags moveImage and rollImage are
 * written once, on top of the virtual directionAt and offsetFromCentre, so a view only has to
 * relate its pixels to directions and to an image's centre. Layer drags stay with each view, which
 * passes pixels on with the camera or first turns them into its own coordinates. A pixel without a
 * direction gives an empty optional, and drags that depend on it leave the object as it was.
 */
#include "ui/mouse/objects/view_geometry.h"

#include "model/multi_row/panorama_multi_row.h"
#include "ui/mouse/objects/grip.h"
#include "ui/preview/renderer_2d.h"

namespace vlx {
namespace {

using VxRenderer::Mapper;

_tpointd toDouble(tpoint pixel)
{
    return {static_cast<double>(pixel.x), static_cast<double>(pixel.y)};
}

/// Width over height of the map that flat layers are placed on.
double mapAspect(bool spherical)
{
    // A spherical map is a full turn wide and half a turn high, hence 2. On a cylinder of radius 1
    // the height runs from -tan(vEnd) to tan(vEnd), so the ratio is 2 * pi / (2 * tan(vEnd)); a
    // limit of 45 degrees would give pi.
    return spherical ? 2 : pi / std::tan(Mapper::maxCylindricalViewRad.vEnd);
}

void normalize(_ImageOrientation& orientation)
{
    VirtualCamera::normalizeYPR_deg(orientation.yaw, orientation.pitch, orientation.roll);
}

class CameraGeometry : public ViewGeometry {
public:
    // Keeps references to the camera and to the panorama's layers, so both must outlive this
    // object. The viewport size and the display mode are copied.
    CameraGeometry(const DisplayProps& props, const VirtualCamera& camera)
        : camera_(camera), layers_(*props.panorama()->layerImages), size_(props.viewportSize()),
          spherical_(props.multiRow()->getSphericalDisplay())
    {
    }

    ImageHit imageAt(const std::vector<InputImage*>& images, tpoint pixel) const override
    {
        return getImageAt(camera_, images, tInputSize::work, pixel.x, pixel.y, size_.width, size_.height,
                          /*nearest=*/true, /*preferSelected=*/true);
    }

    LayerHit layerAt(tpoint pixel) const override
    {
        return getImageAt3D(layers_.getImageList(), camera_, pixel, size_, /*nearest=*/true, /*preferSelected=*/true,
                            spherical_, mapAspect(spherical_));
    }

    std::optional<tvec4<double>> directionAt(tpoint pixel) const override
    {
        return camera_.pixelToDirection(toDouble(pixel));
    }

    _tpointd offsetFromCentre(const InputImage& image, tInputSize size, tpoint pixel) const override
    {
        const tImageDimension& dimension = image.get(size)->dimension();
        // Not inverse, so it maps from the picture, lens included, to the view. The camera's
        // rotation must stay in, or the centre would not land where the view shows it.
        const Mapper mapper(/*inverse=*/false, image.projection.getMapping(dimension, /*withLens=*/true),
                            camera_.getMapping(size_.width, size_.height, /*noRotation=*/false));
        _t2DR centre{dimension.width / 2.0, dimension.height / 2.0};
        mapper.transform(centre);
        return toDouble(pixel) - _tpointd{centre.x, centre.y};
    }

    CursorShape resizeCursor(const _LayerImage& layer, _tpointd point) const override
    {
        return getSizeCursorType3D(camera_, point, layer, spherical_);
    }

    void moveFlatLayer(_LayerImage& layer, const Stroke& stroke) const override
    {
        Layer2DIn3DMove(camera_, stroke.pixel, stroke.grabbed, layer, spherical_, mapAspect(spherical_));
    }

    void rotateFlatLayer(_LayerImage& layer, const Stroke& stroke) const override
    {
        Layer2DIn3DRotate(camera_, stroke.pixel, stroke.press, layer, stroke.startRotation, spherical_,
                          mapAspect(spherical_));
    }

    void scaleLayer(_LayerImage& layer, const Stroke& stroke) const override
    {
        if (layer.isSpherical)
            Layer3DIn3DScale(camera_, stroke.pixel, stroke.press, layer, stroke.startSize);
        else
            Layer2DIn3DScale(camera_, stroke.pixel, stroke.press, layer, stroke.startSize, spherical_);
    }

private:
    const VirtualCamera& camera_;
    const LayerImages& layers_;
    tSize size_;
    bool spherical_;
};

class MapGeometry : public ViewGeometry {
public:
    explicit MapGeometry(const DisplayProps& props) : props(props), map_(props, props.viewportSize()) {}

    ImageHit imageAt(const std::vector<InputImage*>& images, tpoint pixel) const override
    {
        return map_.getImageAt(images, tInputSize::work, pixel, /*nearest=*/true, /*preferSelected=*/true);
    }

    LayerHit layerAt(tpoint pixel) const override
    {
        return map_.getLayerImageAt2D(pixel, /*nearest=*/true, /*preferSelected=*/true);
    }

    std::optional<tvec4<double>> directionAt(tpoint pixel) const override
    {
        const std::optional<LonLat> angles = lonLatAt(pixel);
        if (!angles)
            return std::nullopt;
        // lonLatAt has already changed the sign of the vertical angle and this changes it back:
        // 0.3 from the map becomes latitude -0.3 and goes in as 0.3. The zero in the result makes
        // it a direction, which translations cannot move.
        const _t2DR direction = Mapper::anglesToVector(angles->longitude, -angles->latitude);
        return tvec4<double>{direction.x, direction.y, direction.z, 0};
    }

    _tpointd offsetFromCentre(const InputImage& image, tInputSize size, tpoint pixel) const override
    {
        const _tpointd offset = toDouble(pixel - map_.getImageCenter(image, size));
        // Takes the offset to the nearest copy of the centre, with the scroll range as one full
        // turn: in a range of 1000, an offset of 900 becomes -100. The lower limit of 1 avoids a
        // divisor of zero, for which remainder gives NaN. Vertically nothing wraps.
        return {std::remainder(offset.x, std::max(props.getHorzBarRange(), 1)), offset.y};
    }

    CursorShape resizeCursor(const _LayerImage& layer, _tpointd point) const override
    {
        return map_.getSizeCursorType2D(layer, point);
    }

    void moveFlatLayer(_LayerImage& layer, const Stroke& stroke) const override
    {
        if (const std::optional<LonLat> pointer = lonLatAt(stroke.pixel))
            Layer2DIn2DMove(*pointer, stroke.grabbed, layer, map_.isSpherical(), mapAspect(map_.isSpherical()));
    }

    void rotateFlatLayer(_LayerImage& layer, const Stroke& stroke) const override
    {
        const std::optional<LonLat> pointer = lonLatAt(stroke.pixel), press = lonLatAt(stroke.press);
        if (pointer && press)
            Layer2DIn2DRotate(*pointer, *press, layer, stroke.startRotation, map_.isSpherical(),
                              mapAspect(map_.isSpherical()));
    }

    void scaleLayer(_LayerImage& layer, const Stroke& stroke) const override
    {
        const std::optional<LonLat> pointer = lonLatAt(stroke.pixel), press = lonLatAt(stroke.press);
        if (!pointer || !press)
            return;
        if (layer.isSpherical)
            Layer3DIn2DScale(*pointer, *press, layer, stroke.startSize, map_.isSpherical());
        else
            Layer2DIn2DScale(*pointer, *press, layer, stroke.startSize, map_.isSpherical());
    }

protected:
    const DisplayProps& props;

private:
    // directionAt and the layer drags of this class get their angles here. A planar panorama has
    // none, so there directionAt is empty and those drags do nothing.
    std::optional<LonLat> lonLatAt(tpoint pixel) const
    {
        if (map_.whole().type == tTransformType::planar)
            return std::nullopt;
        const std::optional<MapWindow::Direction> direction = map_.getAngleAt(pixel);
        return direction ? std::optional(LonLat{direction->yaw, -direction->v}) : std::nullopt;
    }

    MapWindow map_;
};

/// Here flat layers lie on the panorama's own picture, which need not be a whole map, or a map at all.
class FlatPanoramaGeometry : public MapGeometry {
public:
    using MapGeometry::MapGeometry;

    void moveFlatLayer(_LayerImage& layer, const Stroke& stroke) const override
    {
        if (const _tpointd pointer = normalizedPosition(stroke.pixel); pointer.x < 1)
            Layer2DIn2DMove(pointer, stroke.grabbed, layer, width() / height(), /*wrap=*/false);
    }

    void rotateFlatLayer(_LayerImage& layer, const Stroke& stroke) const override
    {
        Layer2DIn2DRotate(normalizedPosition(stroke.pixel), normalizedPosition(stroke.press), layer,
                          stroke.startRotation, width() / height());
    }

    void scaleLayer(_LayerImage& layer, const Stroke& stroke) const override
    {
        // A spherical layer is still sized by angles, so on a planar panorama, where lonLatAt
        // finds none, it keeps its size.
        if (layer.isSpherical)
            MapGeometry::scaleLayer(layer, stroke);
        else
            Layer2DIn2DScale(normalizedPosition(stroke.pixel), normalizedPosition(stroke.press), layer,
                             stroke.startSize, /*maxScale=*/1.0);
    }

private:
    double width() const { return std::max(props.panorama()->layoutWidth, 1); }
    double height() const { return std::max(props.panorama()->layoutHeight, 1); }
    // In a picture of 4000 by 2000, image pixel (1000, 1000) becomes (0.25, 0.5). Nothing is
    // clamped, so positions beside the picture fall outside 0 to 1.
    _tpointd normalizedPosition(tpoint pixel) const
    {
        return {props.win2imgX(pixel.x) / width(), props.win2imgY(pixel.y) / height()};
    }
};

} // namespace

std::unique_ptr<ViewGeometry> ViewGeometry::ofCamera(const DisplayProps& props, const VirtualCamera& camera)
{
    return std::make_unique<CameraGeometry>(props, camera);
}

std::unique_ptr<ViewGeometry> ViewGeometry::ofMap(const DisplayProps& props)
{
    return std::make_unique<MapGeometry>(props);
}

std::unique_ptr<ViewGeometry> ViewGeometry::ofFlatPanorama(const DisplayProps& props)
{
    return std::make_unique<FlatPanoramaGeometry>(props);
}

void ViewGeometry::moveImage(InputImage& image, tInputSize size, _tpointd grabbed, tpoint pixel) const
{
    const std::optional<tvec4<double>> target = directionAt(pixel);
    if (!target)
        return;
    const tImageDimension& dimension = image.get(size)->dimension();
    // The grabbed point as a vector from the projection centre: relative to the picture's middle,
    // with the plane distance as depth. In a 4000 by 3000 picture, (3000, 1500) gives x = 1000 and
    // y = 0.
    const tvec4<double> point{grabbed.x - dimension.width / 2.0, grabbed.y - dimension.height / 2.0,
                              image.projection.planeDistance(dimension), 0};
    // Works on a copy, so the image gets its new angles only once they are normalised.
    _ImageOrientation orientation = image.projection.orientation;
    imageAngles(&image, size, point, *target, orientation.yaw, orientation.pitch);
    normalize(orientation);
    image.projection.orientation = orientation;
}

void ViewGeometry::rollImage(InputImage& image, tInputSize size, double startRoll, tpoint press, tpoint pixel) const
{
    const _tpointd from = offsetFromCentre(image, size, press), to = offsetFromCentre(image, size, pixel);
    // On the centre itself there is no angle to measure, so the roll stays as it was.
    if (to == _tpointd{})
        return;
    // Adds the whole sweep to the roll at the press, not a small step to the present roll, so
    // rounding does not build up over a long drag.
    image.projection.orientation.roll = startRoll + sweptAngle(from, to);
    normalize(image.projection.orientation);
}

} // namespace vlx

/*
 * Turns pointer input into edits of overlay layers and leads picture points back to the screen for
 * outlines and cursors. Drags of flat layers given as 3D pixels or directions are first converted
 * to positions in the flat view, then handed to the overloads that take positions, where the
 * arithmetic is done. A move needs the picture point that a hit test returned at the press.
 * Rotating and scaling take the value the layer had at the press, so repeated calls during one
 * drag replace each other's result instead of adding up. Results go straight into the layer or its
 * image's orientation.
 */
#include "model/layers/layer_editing.h"

#include "render/overlap/image_hits.h"

namespace vlx {
namespace {

constexpr double largestFlatScale = 0.5;
// In degrees, like maxFov; setLimitedFov converts both before it clamps.
constexpr double smallestFov = 0.1;
// Keeps a drag that starts almost on the layer's centre from dividing by next to nothing. It is
// compared with fractions of the flat view in Layer3DIn2DScale and with radians in
// Layer3DIn3DScale.
constexpr double shortestDrag = 1e-5;

const tImageDimension& pictureSize(const _LayerImage& layer)
{
    return layer.image->fullImage->dimension();
}

_tpointd pictureCentre(const _LayerImage& layer)
{
    return {pictureSize(layer).centerX, pictureSize(layer).centerY};
}

_tpointd positionOf(const LayerPlacement& placement)
{
    return {placement.x, placement.y};
}

_tpointd centreInView(const LayerPlacement& placement, tSize size)
{
    return {placement.x * size.width, placement.y * size.height};
}

_tpointd toDouble(tpoint pixel)
{
    return {static_cast<double>(pixel.x), static_cast<double>(pixel.y)};
}

/// The picture point at `offset` from the centre of a layer that is `width` wide in the same unit.
std::optional<_tpointd> picturePointAt(const _LayerImage& layer, _tpointd offset, double width, double rotation)
{
    const tImageDimension& size = pictureSize(layer);
    // Undoes the layer's rotation, then goes from view units to picture pixels. A picture 4000
    // pixels wide and drawn 400 wide has a factor of 10, so an unrotated offset of (100, 0) is
    // 1000 pixels right of the centre. The one factor serves both axes, so the offset must come in
    // units that are equally long across and down.
    const _tpointd point = pictureCentre(layer) + rotatePoint(offset, {}, -rotation) * (size.width / width);
    const _trectd picture{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    return picture.contains(point) ? std::optional(point) : std::nullopt;
}

/// The way back.
_tpointd offsetOf(const _LayerImage& layer, _tpointd point, double width, double rotation)
{
    // Unlike picturePointAt this has no bounds test, so points outside the picture get an offset
    // too.
    return rotatePoint((point - pictureCentre(layer)) * (width / pictureSize(layer).width), {}, rotation);
}

/// How far a picture point lies from the centre, in diagonals.
double eccentricity(const _LayerImage& layer, _tpointd point)
{
    // Dividing by the diagonal makes pictures of different sizes comparable: 500 pixels off in a
    // diagonal of 5000 is 0.1 and beats 100 pixels off in one of 500, which is 0.2.
    return layer.image->fullImage->distanceFromCenter(point.x, point.y) / pictureSize(layer).diagonal();
}

LayerHit sphericalLayerAt(const LayerImages::List& layers, const VirtualCamera& camera, tpoint pixel, tSize viewSize,
                          bool nearest, bool preferSelected)
{
    std::vector<InputImage*> images;
    // The hit counts within the filtered list, and this leads back to the full one. With layers
    // flat, spherical, flat, spherical it holds {1, 3}, so a hit on image 1 means layer 3.
    std::vector<int> indices;
    for (int i = 0; i < std::ssize(layers); ++i) {
        if (layers[i].isSpherical) {
            images.push_back(layers[i].image.get());
            indices.push_back(i);
        }
    }
    const ImageHit hit = getImageAt(camera, images, tInputSize::full, pixel.x, pixel.y, viewSize.width, viewSize.height,
                                    nearest, preferSelected);
    return hit.index < 0 ? LayerHit{} : LayerHit{indices[hit.index], hit.pixel};
}

/// `pointer` as the flat view would show it if the layer were not near the seam.
_tpointd beside(const _LayerImage& layer, _tpointd pointer)
{
    // The result may leave 0..1 on purpose. For a layer at x = 0.98 and a pointer at 0.02 it gives
    // 1.02, so a plain subtraction of the layer's position yields 0.04 and not -0.96.
    return positionOf(layer) + wrappedOffset(pointer, positionOf(layer));
}

/// Both fields of view of the picture stay within the limits.
void setLimitedFov(_LayerImage& layer, double hfov)
{
    const auto limited = [](double fov) {
        return std::clamp(fov, toRadians(smallestFov), toRadians(_LayerImage::maxFov));
    };
    const tImageDimension& size = pictureSize(layer);
    // The horizontal field is clamped before the conversion and the vertical one after it. In a
    // picture taller than wide the vertical field is the larger and reaches the upper limit first;
    // in a wide one it reaches the lower limit first. Converting the limited value back gives a
    // horizontal field that suits both.
    const double vfov = limited(VirtualCamera::hfov2vfov(limited(toRadians(hfov)), size.width, size.height));
    layer.image->projection.orientation.fov = toDegrees(VirtualCamera::vfov2hfov(vfov, size.width, size.height));
}

// The mapper runs forwards, from picture to space, and changes the point in place. The caller
// chooses `w`: with 0 a later matrix cannot shift the result, with 1 it can.
tvec4<double> mapToSpace(const VxRenderer::mappingTransform& source, _tpointd point, double w)
{
    _t2DR mapped{point.x, point.y, 0};
    VxRenderer::Mapper(/*inverse=*/false, source, {}).transform(mapped);
    return {mapped.x, mapped.y, mapped.z, w};
}

/// One pixel further along the edge that is nearest to `point`, going round clockwise.
_tpointd stepAlongEdge(const _LayerImage& layer, _tpointd point)
{
    const _tpointd centre = pictureCentre(layer);
    // Scaled so that the picture's edges lie at -1 and 1. In a 4000 by 3000 picture the point
    // (3900, 1500) becomes (0.95, 0), which is nearest to the right edge, and the step goes down.
    // A tie, as in a corner, goes to the top or bottom edge.
    const _tpointd relative{point.x / centre.x - 1, point.y / centre.y - 1};
    if (std::abs(std::abs(relative.x) - 1) < std::abs(std::abs(relative.y) - 1))
        return {0, std::copysign(1.0, relative.x)};
    return {-std::copysign(1.0, relative.y), 0};
}

} // namespace

std::optional<_tpointd> Layer2DIn3DHitTest(const VirtualCamera& camera, tpoint pixel, const _LayerImage& layer,
                                           bool sphericalDisplay, double aspect)
{
    const _tpointd offset = wrappedOffset(getNormalized3DCoords(camera, pixel, sphericalDisplay), positionOf(layer));
    // Positions are fractions of the width across and of the height down. Dividing by the aspect
    // turns the latter into widths, the unit of the scale: with an aspect of 2, a tenth of the
    // height is 0.05 widths.
    return picturePointAt(layer, {offset.x, offset.y / aspect}, layer.scale, layer.rotation);
}

std::optional<_tpointd> Layer2DIn2DHitTest(tpoint pixel, const _LayerImage& layer, tSize size, bool useRenderPlacement,
                                           double sizeFactor)
{
    const LayerPlacement& placement = layer.placement(useRenderPlacement);
    // Both sides are in view pixels here, so no aspect is needed. The difference is not wrapped
    // round the circle.
    return picturePointAt(layer, toDouble(pixel) - centreInView(placement, size),
                          sizeFactor * placement.scale * size.width, placement.rotation);
}

// The spherical layers are settled first, then each flat layer under the pixel competes with the
// best hit so far. `nearest` matters just for the spherical ones.
LayerHit getImageAt3D(const LayerImages::List& layers, const VirtualCamera& camera, tpoint pixel, tSize viewSize,
                      bool nearest, bool preferSelected, bool sphericalDisplay, double aspect)
{
    const auto isPreferred = [&](const LayerHit& hit) {
        return preferSelected && hit.index >= 0 && layers[hit.index].image->selected;
    };
    const auto offCentre = [&](const LayerHit& hit) { return eccentricity(layers[hit.index], hit.point); };

    LayerHit best = sphericalLayerAt(layers, camera, pixel, viewSize, nearest, preferSelected);
    // A preferred hit ends the search, so the first selected flat layer wins over later ones, and
    // none is tried if the spherical hit is already a selected layer.
    for (int i = 0; i < std::ssize(layers) && !isPreferred(best); ++i) {
        if (layers[i].isSpherical)
            continue;
        if (const auto point = Layer2DIn3DHitTest(camera, pixel, layers[i], sphericalDisplay, aspect)) {
            const LayerHit hit{i, *point};
            // The test for an empty `best` has to come first, because offCentre uses the index to
            // reach into the list. On equal eccentricity the earlier hit stays.
            if (best.index < 0 || isPreferred(hit) || offCentre(hit) < offCentre(best))
                best = hit;
        }
    }
    return best;
}

void Layer2DIn2DMove(_tpointd pointer, _tpointd grabbed, _LayerImage& layer, double aspect, bool wrap)
{
    // With the scale as width, the offset comes out in widths of the view, which is why its y is
    // multiplied by the aspect below. At an aspect of 2, a point grabbed 0.05 widths under the
    // centre and held at y = 0.6 puts the centre at 0.5.
    const _tpointd offset = offsetOf(layer, grabbed, layer.scale, layer.rotation);
    const double x = pointer.x - offset.x;
    // Round the full circle 1.02 becomes 0.02; without wrapping the centre stops at the edge.
    // Vertically it stops in either case, and the grabbed point then no longer follows the
    // pointer.
    layer.x = wrap ? wrapAngle(x, 1) : std::clamp(x, 0.0, 1.0);
    layer.y = std::clamp(pointer.y - offset.y * aspect, 0.0, 1.0);
}

void Layer2DIn2DMove(LonLat pointer, _tpointd grabbed, _LayerImage& layer, bool sphericalDisplay, double aspect)
{
    Layer2DIn2DMove(getNormalized2DCoords(pointer, sphericalDisplay), grabbed, layer, aspect, /*wrap=*/true);
}

void Layer2DIn3DMove(const VirtualCamera& camera, tpoint pixel, _tpointd grabbed, _LayerImage& layer,
                     bool sphericalDisplay, double aspect)
{
    Layer2DIn2DMove(getNormalized3DCoords(camera, pixel, sphericalDisplay), grabbed, layer, aspect, /*wrap=*/true);
}

void Layer2DIn2DRotate(_tpointd current, _tpointd press, _LayerImage& layer, double startRotation, double aspect)
{
    // The angle clockwise from straight up: 0 above the centre, pi / 2 to its right, pi below.
    // Dividing by the aspect gives both legs the same unit, without which the angle would be
    // distorted. On the centre itself there is no direction, and 0 stands in.
    const auto bearing = [&](_tpointd pointer) {
        return pointer == positionOf(layer) ? 0 : pi - std::atan2(pointer.x - layer.x, (pointer.y - layer.y) / aspect);
    };
    layer.rotation = wrapAngle(startRotation + bearing(current) - bearing(press), twoPi);
}

void Layer2DIn2DRotate(LonLat current, LonLat press, _LayerImage& layer, double startRotation, bool sphericalDisplay,
                       double aspect)
{
    Layer2DIn2DRotate(getNormalized2DCoords(current, sphericalDisplay), getNormalized2DCoords(press, sphericalDisplay),
                      layer, startRotation, aspect);
}

void Layer2DIn3DRotate(const VirtualCamera& camera, tpoint current, tpoint press, _LayerImage& layer,
                       double startRotation, bool sphericalDisplay, double aspect)
{
    const auto flat = [&](tpoint pixel) {
        return beside(layer, getNormalized3DCoords(camera, pixel, sphericalDisplay));
    };
    Layer2DIn2DRotate(flat(current), flat(press), layer, startRotation, aspect);
}

void Layer2DIn2DScale(_tpointd current, _tpointd press, _LayerImage& layer, double startScale, double maxScale)
{
    const auto distance = [&](_tpointd pointer) { return std::hypot(pointer.x - layer.x, pointer.y - layer.y); };
    // A press on the centre would divide by zero, and a pointer on it would shrink the layer to
    // nothing, so the scale stays as it is.
    if (distance(current) == 0 || distance(press) == 0)
        return;
    // The scale measures the width, so a tall picture needs a lower limit to keep its height in
    // bounds. At twice as high as wide, a maximum of 0.5 allows a scale of 0.25.
    const double tallness = std::max(1.0, static_cast<double>(pictureSize(layer).height) / pictureSize(layer).width);
    layer.scale = std::min(maxScale / tallness, startScale * distance(current) / distance(press));
}

void Layer2DIn2DScale(LonLat current, LonLat press, _LayerImage& layer, double startScale, bool sphericalDisplay)
{
    const auto flat = [&](LonLat pointer) { return beside(layer, getNormalized2DCoords(pointer, sphericalDisplay)); };
    Layer2DIn2DScale(flat(current), flat(press), layer, startScale, largestFlatScale);
}

void Layer2DIn3DScale(const VirtualCamera& camera, tpoint current, tpoint press, _LayerImage& layer, double startScale,
                      bool sphericalDisplay)
{
    const auto flat = [&](tpoint pixel) {
        return beside(layer, getNormalized3DCoords(camera, pixel, sphericalDisplay));
    };
    Layer2DIn2DScale(flat(current), flat(press), layer, startScale, largestFlatScale);
}

// The field of view grows with the distance from the layer's centre in the flat view: from 40
// degrees, a pointer that goes from 0.1 to 0.15 gives 60. The centre comes from yaw and pitch,
// which scaling leaves alone, so it holds still during the drag.
void Layer3DIn2DScale(LonLat current, LonLat press, _LayerImage& layer, double startFov, bool sphericalDisplay)
{
    const _ImageOrientation& orientation = layer.image->projection.orientation;
    const _tpointd centre =
        getNormalized2DCoords({toRadians(orientation.yaw), toRadians(orientation.pitch)}, sphericalDisplay);
    const auto distance = [&](LonLat pointer) {
        return wrappedDistance(getNormalized2DCoords(pointer, sphericalDisplay), centre);
    };
    if (distance(current) > shortestDrag && distance(press) > shortestDrag)
        setLimitedFov(layer, startFov * distance(current) / distance(press));
}

void Layer3DIn3DScale(const VirtualCamera& camera, tpoint current, tpoint press, _LayerImage& layer, double startFov)
{
    tvec4<double> axis;
    layer.image->projection.getImgCenter(pictureSize(layer), axis);
    const auto angle = [&](tpoint pixel) {
        return angleBetween(camera.pixelToDirection(toDouble(pixel)).xyz(), axis.xyz());
    };
    // Just the press needs checking, as it is the divisor. A pointer on the axis asks for a field
    // of 0, which setLimitedFov raises to the smallest one.
    if (angle(press) > shortestDrag)
        setLimitedFov(layer, startFov * angle(current) / angle(press));
}

_tpointd get2DLayerPixel2D(const _LayerImage& layer, _tpointd point, bool useRenderPlacement, tSize size)
{
    const LayerPlacement& placement = layer.placement(useRenderPlacement);
    // The reverse of Layer2DIn2DHitTest at a size factor of 1.
    return centreInView(placement, size) + offsetOf(layer, point, placement.scale * size.width, placement.rotation);
}

std::array<_tpointd, 4> get2DLayerOutlinePath2D(const _LayerImage& layer, bool useRenderPlacement, tSize size)
{
    const auto inView = [&](double x, double y) { return get2DLayerPixel2D(layer, {x, y}, useRenderPlacement, size); };
    const double width = pictureSize(layer).width, height = pictureSize(layer).height;
    return {inView(0, 0), inView(width, 0), inView(width, height), inView(0, height)};
}

// The result points to the crop inside the layer's image, so it must not outlive that image.
VxRenderer::mappingTransform flatLayerMapping(const _LayerImage& layer, bool sphericalDisplay,
                                              const tmatrix4x4<double>& matrix)
{
    const tImageDimension& size = pictureSize(layer);
    const LonLat centre = convert2DCoordsToRad(positionOf(layer), sphericalDisplay);
    // The width covers `scale` of the full circle. At a scale of 0.25, 1000 pixels span pi / 2,
    // which is about 0.00157 radians each or 637 pixels to the radian. The scale must not be zero,
    // since the reciprocal is passed on as well.
    const double radiansPerPixel = twoPi * layer.scale / size.width;
    return {sphericalDisplay ? tTransformType::spherical : tTransformType::cylindrical,
            static_cast<double>(size.width),
            static_cast<double>(size.height),
            1 / radiansPerPixel,
            centre.longitude,
            centre.latitude,
            matrix,
            /*distortion=*/nullptr,
            &layer.image->projection.crop,
            radiansPerPixel,
            0,
            layer.rotation};
}

tvec4<double> get2DLayer3DCoord(const VirtualCamera& camera, const _LayerImage& layer, _tpointd point,
                                bool sphericalDisplay)
{
    return mapToSpace(flatLayerMapping(layer, sphericalDisplay, camera.getCameraMatrix()), point, 0);
}

std::vector<tvec4<double>> get2DLayerOutlinePath3D(const VirtualCamera& camera, const _LayerImage& layer,
                                                   int pointsPerEdge, bool sphericalDisplay)
{
    std::vector<_t2DR> border;
    // The border is sampled along its edges because they can appear curved in the 3D view, where
    // joining four corners would not follow them. Counts below 1 are raised to 1.
    layer.image->projection.getOutlineSamples(pictureSize(layer), std::max(pointsPerEdge, 1), border);
    std::vector<tvec4<double>> outline;
    outline.reserve(border.size());
    for (const _t2DR& point : border)
        outline.push_back(get2DLayer3DCoord(camera, layer, {point.x, point.y}, sphericalDisplay));
    return outline;
}

tvec4<double> get3DLayer3DCoord(const VirtualCamera& camera, const InputImage& image, _tpointd point)
{
    const tImageDimension& size = image.fullImage->dimension();
    const tImageProjection& projection = image.projection;
    // The lens is included here, while flatLayerMapping passes no distortion.
    return mapToSpace(
        projection.getMapping(size, camera.getCameraMatrix(), projection.planeDistance(size), /*withLens=*/true), point,
        1);
}

CursorShape getSizeCursorType3D(const VirtualCamera& camera, _tpointd point, const _LayerImage& layer,
                                bool sphericalDisplay)
{
    const auto perspective = VirtualCamera::getPerspectiveTransform(
        toRadians(camera.fov), static_cast<double>(camera.dstHeight) / camera.dstWidth);
    const auto onScreen = [&](_tpointd p) {
        tvec4<double> v = perspective * (layer.isSpherical ? get3DLayer3DCoord(camera, *layer.image, p)
                                                           : get2DLayer3DCoord(camera, layer, p, sphericalDisplay));
        camera.transform2ScreenCoord(v);
        return _tpointd{v.x, v.y};
    };
    return resizeCursorAt(layer, point, onScreen);
}

CursorShape resizeCursorAt(const _LayerImage& layer, _tpointd point, const std::function<_tpointd(_tpointd)>& onScreen)
{
    // Measuring the edge on the screen and not in the picture takes in the layer's rotation and
    // the bending of the view.
    const _tpointd edge = onScreen(point + stepAlongEdge(layer, point)) - onScreen(point);

    using enum CursorShape;
    constexpr std::array byEdgeDirection{resizeVertical, resizeRisingDiagonal, resizeHorizontal, resizeFallingDiagonal};
    constexpr double sector = pi / byEdgeDirection.size();
    // Opposite directions need the same cursor, hence the wrap at pi. Half a sector is added so
    // that each 45 degree sector is centred on its direction: 0 gives 22.5 and index 0, 90 gives
    // 112.5 and index 2, 170 wraps to 12.5 and index 0 again. The final modulo catches a quotient
    // that rounding has brought up to 4.
    return byEdgeDirection[static_cast<size_t>(wrapAngle(std::atan2(edge.y, edge.x) + sector / 2, pi) / sector) %
                           byEdgeDirection.size()];
}

} // namespace vlx

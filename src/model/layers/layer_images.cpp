/*
 * Holds the overlay layers of a panorama and converts their placements between the flat view, a
 * spherical orientation and the output. A flat layer's own placement is the source, and
 * adjustCroppedLayerImages derives `render` from it, so changes to `render` are lost at the next
 * call. A spherical layer is placed by the orientation in its image, which list copies share,
 * whereas flat placements belong to each copy.
 */
#include "model/layers/layer_images.h"

#include "color/internal_cms.h"
#include "core/interface/pano_interface.h"
#include "model/layers/flat_display.h"
#include "model/layers/picture_file.h"
#include "photo/input_image.h"
#include "photo/resample/image_scale.h"

namespace vlx {
namespace {

constexpr _ImageOrientation firstSphericalPlacement{.yaw = 160, .pitch = -10, .roll = 0, .fov = 40};

double slope(tpoint from, tpoint to)
{
    // The points must differ in x. The order of the two does not matter, as both differences
    // change sign together.
    return static_cast<double>(to.y - from.y) / (to.x - from.x);
}

/// Where an output that shows `section` has the row `y` of the flat view in the same projection.
double outputRow(double y, const tFOVSection& section, tTransformType projection)
{
    if (!isPanoramic(projection))
        return y;
    // Latitude counts upwards but the section's angles run downwards, hence the sign. In a
    // spherical output from -45 to 45 degrees, y = 0.25 is 45 degrees up, a depth of -45, and so
    // row 0.
    const double depth = -convert2DCoordsToRad({0, y}, projection == tTransformType::spherical).latitude;
    const auto onAxis = [&](double angle) { return projection == tTransformType::spherical ? angle : std::tan(angle); };
    const double top = onAxis(toRadians(section.vStart)), bottom = onAxis(toRadians(section.vEnd));
    return (onAxis(depth) - top) / (bottom - top);
}

} // namespace

LayerImages::LayerImages(const LayerImages* other) : layers_(other->layers_), spherical2D_(other->spherical2D_)
{
    // Copying the list has copied just the pointers; without this loop both objects would edit the
    // same images.
    for (_LayerImage& layer : layers_)
        layer.image = std::make_shared<InputImage>(layer.image.get());
}

void LayerImages::DeselectAll()
{
    // The flag sits in the shared image, so snapshots see the change too.
    for (_LayerImage& layer : layers_)
        layer.image->selected = false;
}

std::unique_ptr<InputImage> LayerImages::loadLayerImage(const std::wstring& path)
{
    ImageReader reader(path, nullptr, /*keepHighDepth=*/true, /*keepFloat=*/true, 0);
    std::unique_ptr<PanoImage> picture =
        identifyOrComplain(reader) ? readPicture(reader, InternalCMS::default_sRGB) : nullptr;
    return picture ? std::make_unique<InputImage>(std::move(picture)) : nullptr;
}

int LayerImages::addImage(double x, double y, double scale, std::wstring& path)
{
    // A chosen file name is written to `path`, so the caller gets it back.
    if (path.empty() && !PanoInterface->getOverlayBitmapFilename(path))
        return -1;
    std::unique_ptr<InputImage> image = loadLayerImage(path);
    return image ? addImage(std::move(image), path, std::clamp(x, 0.0, 1.0), std::clamp(y, 0.0, 1.0), scale) : -1;
}

int LayerImages::addImage(std::unique_ptr<InputImage> image, std::wstring path, double x, double y, double scale)
{
    image->projection.orientation = firstSphericalPlacement;
    const LayerPlacement placement{x, y, scale};
    // The placement is also stored as the render placement, which gives it usable values before
    // the first adjustment.
    layers_.push_back({placement, std::move(image), /*isSpherical=*/false, placement, std::move(path)});
    return static_cast<int>(layers_.size()) - 1;
}

void LayerImages::delImage(int index)
{
    // Layers behind the erased one move down by one index.
    if (holdsIndex(index))
        layers_.erase(layers_.begin() + index);
}

void LayerImages::setSpherical2D(bool spherical)
{
    if (spherical == spherical2D_)
        return;
    for (_LayerImage& layer : layers_) {
        if (layer.isSpherical)
            continue;
        // Out of the old projection and into the new one, so spherical2D_ may change only after
        // the loop. A y of 0.25, 45 degrees up, becomes about 0.41 in the cylindrical view. Layers
        // beyond its 80 degrees end up on the edge.
        const _tpointd moved = getNormalized2DCoords(convert2DCoordsToRad({layer.x, layer.y}, spherical2D_), spherical);
        layer.x = moved.x;
        layer.y = std::clamp(moved.y, 0.0, 1.0);
    }
    spherical2D_ = spherical;
}

bool LayerImages::changeLayerType(int index, bool toSpherical, bool sphericalDisplay, const tFOVSection& section)
{
    if (!holdsIndex(index) || layers_[index].isSpherical == toSpherical || section.hSpan() <= 0)
        return false;

    _LayerImage& layer = layers_[index];
    _ImageOrientation& orientation = layer.image->projection.orientation;
    if (toSpherical) {
        const LonLat centre = convert2DCoordsToRad({layer.x, layer.y}, sphericalDisplay, section);
        // The scale is a fraction of the section here. Half of 360 degrees would be 180 and is cut
        // to 165, so converting back then gives 0.458 and not 0.5.
        orientation = {toDegrees(centre.longitude), toDegrees(centre.latitude), toDegrees(layer.rotation),
                       std::min(_LayerImage::maxFov, section.hSpan() * layer.scale)};
    } else {
        const _tpointd centre = getNormalized2DCoords({toRadians(orientation.yaw), toRadians(orientation.pitch)},
                                                      sphericalDisplay, section);
        // Assigns the base part alone; image, path and render placement stay.
        static_cast<LayerPlacement&>(layer) = {centre.x, centre.y, orientation.fov / section.hSpan(),
                                               toRadians(orientation.roll)};
    }
    layer.isSpherical = toSpherical;
    return true;
}

void LayerImages::adjustCroppedLayerImages(const tFOVSection& section, tTransformType projection)
{
    // Must come first, because outputRow reads `layer.y` in the output's projection.
    setSpherical2D(projection == tTransformType::spherical);
    const double span = section.hSpan();
    if (span <= 0)
        return;
    for (_LayerImage& layer : layers_)
        if (!layer.isSpherical)
            layer.render = {(layer.x * 360 - section.hStart) / span, outputRow(layer.y, section, projection),
                            layer.scale * 360 / span, layer.rotation};
}

void LayerImages::adjustCroppedLayerImages(const _tmapping& mapping, double width, double height)
{
    const auto& corners = mapping.corners;
    // The mean slope of two opposite edges gives the crop's tilt.
    const double tilt = std::atan((slope(corners[0], corners[1]) + slope(corners[2], corners[3])) / 2);
    for (_LayerImage& layer : layers_) {
        if (layer.isSpherical)
            continue;
        // Relative to the first corner and turned back by the tilt, the centre lies along the
        // crop's own axes and can be divided by its size.
        const _tpointd centre =
            rotatePoint({layer.x * width - corners[0].x, layer.y * height - corners[0].y}, {}, -tilt);
        layer.render = {centre.x / mapping.width, centre.y / mapping.height, layer.scale * width / mapping.width,
                        wrapAngle(layer.rotation - tilt, twoPi)};
    }
}

} // namespace vlx

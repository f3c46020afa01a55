/*
 * Stores layer pictures as a count followed by records of one fixed length, and builds the layer
 * list again from them. A record holds the orientation, the placement on display, the placement
 * for rendering and the path, and both directions must keep to that order. The pixels are not
 * stored: loading opens each picture anew by its path.
 */
#include "files/project/layer_block.h"

#include "core/io/binary_writer.h"
#include "core/io/stored_string.h"
#include "model/layers/flat_display.h"
#include "model/layers/layer_images.h"
#include "photo/input_image.h"

namespace vlx::pap {
namespace {

// Bytes that one layer takes in the file. It has to change together with the fields that
// saveLayerImages() writes.
constexpr size_t recordSize = 1128;
constexpr size_t pathFieldSize = ProjectPaths::maxStoredBytes + 1;

void writePlacement(BinaryWriter& out, const LayerPlacement& placement)
{
    out.write(placement.x, placement.y, placement.scale, placement.rotation);
}

LayerPlacement readPlacement(BinaryReader& in)
{
    LayerPlacement placement;
    readFinite(in, placement.x, placement.y, placement.scale, placement.rotation);
    return placement;
}

/// The file does not say which flat view was in use, and a loaded list starts with the spherical one.
LayerPlacement inSphericalView(LayerPlacement placement, bool sphericalDisplay)
{
    // Only the height is converted: the point goes from flat coordinates to radians and back as
    // spherical ones, while x stays as it is.
    if (!sphericalDisplay)
        placement.y = getNormalized2DCoords(convert2DCoordsToRad({placement.x, placement.y}, sphericalDisplay),
                                            /*sphericalDisplay=*/true)
                          .y;
    return placement;
}

} // namespace

bool saveLayerImages(BinaryWriter& out, const LayerImages& layers, const ProjectPaths& paths)
{
    out.writeAs<int32_t>(layers.getImageList().size());
    for (const _LayerImage& layer : layers.getImageList()) {
        std::optional<std::string> name = paths.getImgFileName(layer.path);
        if (!name)
            return false;
        const _ImageOrientation& orientation = layer.image->projection.orientation;
        // The zero fills a second 32-bit field, which loading skips.
        out.writeAs<int32_t>(layer.isSpherical, 0);
        out.write(orientation.yaw, orientation.pitch, orientation.roll, orientation.fov);
        writePlacement(out, inSphericalView(layer, layers.isSpherical2D()));
        writePlacement(out, layer.render);
        // Zero bytes pad the name, so that the records keep one length.
        name->resize(pathFieldSize);
        out.writeAll(*name);
    }
    return true;
}

void loadLayerImages(ProjectLoad& load, LayerImages& layers)
{
    BinaryReader& in = load.in;
    if (load.version() < since::layers || in.remaining() == 0)
        return;
    for (size_t left = in.getCount(recordSize); left > 0; --left) {
        const bool spherical = in.get<int32_t>() != 0;
        in.skip(sizeof(int32_t));
        _ImageOrientation orientation;
        readFinite(in, orientation.yaw, orientation.pitch, orientation.roll, orientation.fov);
        const LayerPlacement display = readPlacement(in);
        const LayerPlacement render = readPlacement(in);
        const std::string name = readTextField(in, pathFieldSize);
        // A record that was cut short ends the list before a half-read layer is used.
        if (!in.ok())
            return;

        const std::wstring path = load.paths.checkExistence(name);
        // The whole record has been read by now, so leaving this layer out does not shift the ones
        // behind it.
        if (std::unique_ptr<InputImage> image = path.empty() ? nullptr : LayerImages::loadLayerImage(path)) {
            image->projection.orientation = orientation;
            layers.getImageList().push_back({display, std::move(image), spherical, render, path});
        }
    }
}

} // namespace vlx::pap

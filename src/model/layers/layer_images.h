#pragma once

#include "core/math/rect.h"
#include "geometry/projection_types.h"

#include <memory>
#include <string>
#include <vector>

namespace vlx {

class InputImage;
struct _tmapping;

/// Where a flat layer lies, in fractions of the picture that it is placed on.
struct LayerPlacement {
    double x = 0; ///< The layer's centre.
    double y = 0;
    double scale = 0;    ///< Its width; the height follows from the picture's proportions.
    double rotation = 0; ///< Radians, clockwise, 0..2 pi.
};

/// A picture laid over the panorama. A flat layer is a sticker on the flat view (see flat_display.h); a spherical
/// one is projected like a photograph, placed by its image's projection record. Copies share the image.
struct _LayerImage : LayerPlacement {
    static constexpr double maxFov = 165; ///< Of a spherical layer, in degrees.

    const LayerPlacement& placement(bool useRenderPlacement) const { return useRenderPlacement ? render : *this; }

    std::shared_ptr<InputImage> image; ///< Never null in a list; the picture is its full-size image.
    bool isSpherical = false;
    LayerPlacement render; ///< The placement in the output, derived anew before every render.
    std::wstring path;
};

/// The overlay layers of one panorama in drawing order. For the user-interface thread only; renderers draw from a
/// snapshot. See layer_rendering.h and layer_editing.h for what is done with them.
class LayerImages {
public:
    using List = std::vector<_LayerImage>;

    LayerImages() = default;
    /// A copy with images of its own.
    explicit LayerImages(const LayerImages* other);
    LayerImages(LayerImages&&) = default;
    LayerImages& operator=(LayerImages&&) = default;

    List& getImageList() { return layers_; }
    const List& getImageList() const { return layers_; }
    /// A snapshot that shares the images.
    List getImageListCopy() const { return layers_; }
    void DeselectAll();

    /// Null on failure; the user is told when the file is no picture.
    static std::unique_ptr<InputImage> loadLayerImage(const std::wstring& path);
    /// Adds a flat layer from a file, which the user chooses when `path` is empty. Returns its index or -1.
    int addImage(double x, double y, double scale, std::wstring& path);
    int addImage(std::unique_ptr<InputImage> image, std::wstring path, double x, double y, double scale);
    /// Does nothing for an index outside the list.
    void delImage(int index);

    /// Whether the flat view is spherical or cylindrical. Flat layers keep their direction when that changes.
    bool isSpherical2D() const { return spherical2D_; }
    void setSpherical2D(bool spherical);

    /// Converts between flat and spherical; `section` is what the flat view shows. False when nothing changed.
    bool changeLayerType(int index, bool toSpherical, bool sphericalDisplay, const tFOVSection& section);

    /// Derives the render placements for a multi-row output that shows `section`.
    void adjustCroppedLayerImages(const tFOVSection& section, tTransformType projection);
    /// Derives them for the crop `mapping` out of a single row of the given size.
    void adjustCroppedLayerImages(const _tmapping& mapping, double width, double height);

    int hoveredLayer = -1; ///< The layer under the pointer.

private:
    bool holdsIndex(int index) const { return index >= 0 && static_cast<size_t>(index) < layers_.size(); }

    List layers_;
    bool spherical2D_ = true;
};

} // namespace vlx

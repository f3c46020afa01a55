#pragma once

#include "registration/grid/grid_align.h"

#include <optional>
#include <string>

namespace vlx {
namespace VxMatching {
struct ImagePairsList;
}

/// The grid, or in its place the gimbal angles that drones write into the metadata of their images.
class MetadataOrGridAlign : public GridAlign {
public:
    using GridAlign::metaDataAvailable;

    /// Every image carries gimbal angles. Files are read again only when the list of file names has changed.
    bool metaDataAvailable(const InputImages& images);

    /// Turns the `connected` images as one block towards their gimbal angles (when there are at least three), puts
    /// all others at theirs and appends them. Does nothing and returns false unless the metadata is available.
    bool alignOnMetadata(const InputImages& images, std::vector<InputImage*>& connected);

    /// Places the grid images that `pairs` does not name between their aligned neighbours, with field of view and
    /// lens of `reference`. The list of connected images is not changed.
    void repositionGridImages(InputImages& images, const VxMatching::ImagePairsList& pairs,
                              const InputImage& reference) const;

    /// Two images, given by their places in the bound list of connected images, share a cell of the grid.
    bool sameGridStackConnected(int a, int b) const;
    /// The same for places in the bound image list.
    bool sameGridStackInput(int a, int b) const;

private:
    std::optional<std::wstring> checkedNames_;
    bool metaDataCached_ = false;
};

} // namespace vlx

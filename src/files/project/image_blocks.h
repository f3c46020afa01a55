#pragma once

// The blocks of a project file that hold one entry per source image, alike in both bodies.

#include "files/project/project_load.h"
#include "formats/host/image_load_options.h"
#include "geometry/projection_types.h"

namespace vlx {
class InputImage;
}

namespace vlx::pap {

using ImageSpan = std::span<InputImage* const>;

/// What a project knows of its source files, in the order of the images.
struct StoredImageList {
    struct StackPlace {
        int32_t index = -1;
        int32_t order = 0;
    };

    std::vector<std::wstring> paths;
    std::vector<tSize> sizes;          ///< Empty in old files.
    std::vector<StackPlace> stacks;    ///< Only in multi-row files; empty in old ones.
    std::vector<_RawLoadOptions> raws; ///< Empty in old files.
};

/// Names, sizes and RAW options. False when an image is incomplete or its path too long.
bool writeImageList(BinaryWriter& out, const pano_header& header, ImageSpan images, const ProjectPaths& paths);
StoredImageList readImageList(ProjectLoad& load);
/// Has the project's engine read the files, which must have kept their sizes. A missing one is noted in `load`.
ProjectLoadResult loadSourceImages(ProjectLoad& load, const StoredImageList& list, bool exifAutoRotate,
                                   int singleRowMegapixels);

void writeMasks(BinaryWriter& out, ImageSpan images);
/// Also applies them to the work images.
void readMasks(ProjectLoad& load, ImageSpan images);

void writeFisheyeCrops(BinaryWriter& out, ImageSpan images);
void readFisheyeCrops(ProjectLoad& load, ImageSpan images);

/// One image's lens model, viewpoint correction and stitch parameters.
void writeLensRecord(BinaryWriter& out, const InputImage& image);
void readLensRecord(ProjectLoad& load, InputImage& image);

} // namespace vlx::pap

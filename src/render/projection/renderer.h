#pragma once

#include "core/threads/progress.h"
#include "geometry/mapping_transform.h"
#include "render/rows/render_path.h"

#include <functional>
#include <optional>
#include <vector>

namespace vlx {

/// Where one render record lies in the output; all -1 when it misses it.
struct ImageBoundingBox {
    double value = 0; ///< Free for the caller.
    int image = 0;
    trect rect;
};

/// Operations on a whole set of source images. Sections are in degrees.
class Renderer {
public:
    /// Runs after the boxes are known and before the first pixel; the flag says that the blend method is blendFeather.
    using Preload = std::function<void(std::vector<ImageBoundingBox>* boxes, std::vector<RenderImage>& records,
                                       bool feathered, ColorManagement* colour)>;

    /// The section that the images cover; tFOVSection::empty() without images.
    static void getValidSection(const std::vector<InputImage*>& images, tInputSize size, tFOVSection& section);
    static void getValidSection(const std::vector<RenderImage>& records, tFOVSection& section);
    /// The section that one image covers. True when it lies across the seam or over a pole; it then spans 0 to 360.
    static bool imgBoundingBox_(const InputImage* image, tInputSize size, tFOVSection& extent);
    static bool is360Panorama(const std::vector<InputImage*>& images);
    /// The heading, in degrees as the sections count them, in the middle of the widest stretch of headings that none
    /// of the images' work copies shows, each along the parallel through its own middle, as a row that stops short of
    /// a full turn leaves one; those that hold a pole are followed along the parallel through the middle of the
    /// others, and close a stretch that the others leave open only where it is no wider than one usual step between
    /// neighbouring frames for each of them that reaches into it. None where they show every heading, or all of them
    /// hold a pole.
    static std::optional<double> unseenHeading(const std::vector<InputImage*>& images);

    /// The destination records of a panorama of width x height pixels; they differ only for planar output.
    static VxRenderer::mappingTransform getMapping(int width, int height, const tFOVSection& section,
                                                   tTransformType type);
    static VxRenderer::mappingTransform getInverseMapping(int width, int height, const tFOVSection& section,
                                                          tTransformType type);

    /// Projects all records into `target`, which is 8-bit or receives 15-bit values if it is 16-bit.
    /// The records are switched to disk-backed sources, and those are released afterwards.
    /// `bounds` receives the covered rectangle; `boxes` gains one entry per record and is sorted by top row, and the
    /// records' extents are set with it. `bounds`, `boxes`, `info` and `colour` may be null.
    static void projectImages(std::vector<RenderImage>& records, RenderDestination* target, const tImageDimension& size,
                              trect* bounds, std::vector<ImageBoundingBox>* boxes, const tImageSection& section,
                              const ProgressCallback& progress, const _tprogress_info* info, ColorManagement* colour,
                              tBlendMethod blend, hdr::tHdrMode hdrMode, const Preload& preload = {});

    /// The form for previews and thumbnails: samples the images in memory and puts the output's origin at
    /// (offsetX, offsetY) of the target.
    static void projectImages(std::vector<RenderImage>& records, RenderDestination* target, const tImageDimension& size,
                              trect* bounds, const tImageSection& section, const ProgressCallback& progress,
                              const _tprogress_info* info, ColorManagement* colour, tBlendMethod blend,
                              hdr::tHdrMode hdrMode, int offsetX, int offsetY);
};

} // namespace vlx

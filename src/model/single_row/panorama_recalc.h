#pragma once

#include "model/single_row/alignment/plane_projection.h"
#include "model/single_row/overlap/displacement_map.h"
#include "photo/pano_image.h"

#include <optional>

namespace vlx {
struct _tmapping;
namespace VxRenderer {
class StreamImage;
}
} // namespace vlx

namespace vlx::singlerow {

class PanoramaSingleRow;

/// One image of a stitched row at full resolution. It does to the source what stitching did to the work image, in a
/// single resampling: edits, mask, focal correction, the detail warps of both overlaps, and exposure.
class PanoramaRecalc {
public:
    /// Reads the source again. An imported panorama is taken from its work image, which must be in memory.
    PanoramaRecalc(const PanoramaSingleRow& engine, int index);

    /// False when the source could not be read, or its edits not repeated.
    bool loaded() const { return source_ != nullptr; }

    /// Draws the image into `level`, which shows the crop `mapping`, and leaves the pixels around it alone. The level
    /// is half-float or signed 16-bit; without `scaleTo15Bits` the latter receives unsigned 16-bit colours.
    void map2pyramid(VxRenderer::StreamImage& level, const _tmapping& mapping, tInterpolationMode mode,
                     bool scaleTo15Bits) const;

private:
    struct DetailWarp {
        _tpointd origin; ///< of the overlap in the work image
        DisplacementMap map;
    };

    void readSource();
    void collectDetailWarps();
    _tpointd getDetailsCoord(_tpointd position) const;
    template <class P, class Sampler>
    P rewarp_pixel(const Sampler& sample, _tpointd position) const;

    const PanoramaSingleRow& engine_;
    const int index_;
    const double workScale_;
    std::unique_ptr<PanoImage> reloaded_;
    const PanoImage* source_ = nullptr;
    std::optional<SRPlaneProjection> projection_; ///< none for an image that stays flat
    std::vector<DetailWarp> details_;
    int cropLeft_ = 0;
    _trectd footprint_; ///< in the plane of the row
};

} // namespace vlx::singlerow

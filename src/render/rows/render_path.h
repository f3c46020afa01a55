#pragma once

#include "geometry/projection_types.h"
#include "render/rows/map_line_record.h"
#include "render/rows/render_destination.h"
#include "render/rows/render_image.h"

namespace vlx {

/// What the row kernels do to a sample besides converting it to the target's pixel type.
enum class tmapLineType : int32_t {
    corrected = 0,            ///< Exposure, vignetting and white balance.
    corrected15Bit = 1,       ///< 16-bit targets receive 0..32767, as pyramid levels need.
    correctedTransparent = 2, ///< With the image's own transparency.
    correctedTransparent15Bit = 3,
    plain = 4,
    plainWithBackground = 5,  ///< Pixels without a source receive the background.
    opaqueWithBackground = 6, ///< Partly transparent samples become opaque too.
};

/// On whose behalf a render runs. For the blenders a record's own stream source is released after its last tile.
enum class tstripeAction : int32_t { none = 0, diskBlender = 1, multiBandBlender = 2 };

/// The switches behind a tmapLineType, with the weighting mode.
struct RowSteps {
    bool correctExposure = false;
    bool output15Bit = false;
    bool background = false;
    bool ignoreAlpha = false;
    bool imageTransparency = false;
    hdr::tHdrMode weighting = hdr::hdrOff;
};

/// Renders rows of source images into a target: samples, corrects, weights and composites.
/// Everything given to the constructor is borrowed, and `records` keeps its size and order meanwhile.
class RenderPath {
public:
    RenderPath(std::vector<RenderImage>& records, RenderDestination* target, tmapLineType type, tstripeAction action,
               const tmapLineRecord* lineRecord);

    /// Renders the columns [x0, x1) of an output row; coordinates[x] is the source position for column x.
    /// Threads may call this at once for different pixels. An image of an unsupported pixel type is skipped.
    /// `firstHere` tells that no earlier call of this render has reached these pixels.
    void renderLine(int image, int row, int x0, int x1, const _t2DR* coordinates, bool firstHere = false) const;

    /// Called once all tiles of `image` are done; `top` is the first row of the band that held the last one.
    void imageFinished(int top, int image);

    /// With `intoEmpty`, the kernel leaves out the columns where the target holds a pixel.
    using Kernel = void (*)(RenderImage& source, RenderDestination& target, const tmapLineRecord& record,
                            const RowSteps& steps, int row, int x0, int x1, const _t2DR* coordinates, bool intoEmpty);

private:
    std::vector<RenderImage>& records_;
    RenderDestination& target_;
    const tmapLineRecord& lineRecord_;
    RowSteps steps_;
    std::vector<Kernel> kernels_;
    bool releasesSources_;
};

} // namespace vlx

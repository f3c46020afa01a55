#pragma once

#include "core/math/rect.h"
#include "core/resample/interpolation.h"
#include "photo/input_image.h"
#include "render/overlap/bracket_precedence.h"
#include "render/rows/clipped_colour.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vlx {

class ColorManagement;
class Mask;
class PanoImage;
namespace VxRenderer {
class StreamImage;
}

/// The plain settings of a RenderImage. All pointers borrow.
struct RenderImageSettings {
    InputImage* inputImage = nullptr;
    tInputSize inputSize = tInputSize::full;
    PanoImage* image = nullptr; ///< The input image's picture of that size.
    /// Sample a disk-backed copy, made on first use, instead of keeping `image` in memory.
    bool streamed = false;
    /// The user mask becomes a soft alpha channel rather than a hard cut.
    bool alphaBlendChannel = false;
    tInterpolationMode interpolationMode = tInterpolationMode::bicubicNormal;
    bool wrap = false;                          ///< The left and right borders meet.
    ColorManagement* colorManagement = nullptr; ///< For reloading the pixels.
    trect extent{-1, -1, -1, -1}; ///< Where the image lies in the output, if the driver has worked that out.
    /// For records without an input image or with a handed-in stream; null stands for emptyProjection().
    const tImageProjection* projection = nullptr;
    /// A single frame leaves to these brackets what they show as well, see leaveToBrackets().
    const std::vector<Bracket>* bracketsAbove = nullptr;
    /// An exposure of a drifted stack keeps what every exposure of its stack shows, see keepToEveryExposure().
    const std::vector<Bracket>* stacksBeside = nullptr;
};

/// One source image taking part in one render: which pixels to use, where they are and how to sample them.
/// A copy shares a handed-in stream source and the failure flag, but builds its own disk-backed copy.
class RenderImage : public RenderImageSettings {
public:
    RenderImage();
    /// Unless `streamed`, pixels that are not in memory are reloaded and masked now.
    RenderImage(InputImage* input, tInputSize size, bool alphaBlendChannel, tInterpolationMode mode,
                ColorManagement* colorManagement, bool streamed = false);
    /// A finished picture, borrowed, that has no input image.
    RenderImage(VxRenderer::StreamImage* source, tInterpolationMode mode, bool wrap);
    RenderImage(PanoImage* source, tInterpolationMode mode, bool wrap);
    RenderImage(const RenderImage& other);
    RenderImage& operator=(const RenderImage& other);
    ~RenderImage();
    void copy(const RenderImage& other) { *this = other; }

    /// Replaces `out` by one in-memory record per input image.
    static void getRenderImages(const std::vector<InputImage*>& inputs, std::vector<RenderImage>& out, tInputSize size,
                                bool alphaBlendChannel, tInterpolationMode mode, ColorManagement* colorManagement);

    /// A value that is no mode keeps the present one. Makes an in-memory record's pixels available.
    void setInterpolator(tInterpolationMode mode, bool wrap);

    /// Makes the pixels available, in memory or on disk; false when they cannot be read. Any thread may call these two:
    /// one builds the stream source while the others wait.
    bool swapInImgData();
    bool swapInStreamImage();

    /// A disk-backed copy, with the mask applied, of the full-size pixels that loading kept for this record's image,
    /// which are let go of either way; null where there are none or they are not what reading the file would give.
    std::unique_ptr<VxRenderer::StreamImage> streamFromDecodedPixels() const;
    /// A disk-backed copy of `image` with `mask` (may be null) applied. Pixels loaded only for it are freed again.
    /// Null when they cannot be read.
    static std::unique_ptr<VxRenderer::StreamImage>
    streamImageFromPanoImage(PanoImage* image, Mask* mask, bool alphaBlendChannel, ColorManagement* colorManagement);

    /// Null until it is built or handed in.
    VxRenderer::StreamImage* streamSource() const { return streamSource_.load(std::memory_order_acquire); }
    bool ownsStream() const { return ownedStream_ != nullptr; }
    /// Samples `source`, which is borrowed, from now on.
    void setStreamSource(VxRenderer::StreamImage* source);
    /// Deletes the stream source if this record built it. Nobody may be sampling it.
    void releaseOwnedStream();

    /// Whether this record or a copy could not read its pixels, which leaves a hole. Test it after a render.
    bool loadFailed() const;
    static bool anyLoadFailed(const std::vector<RenderImage>& records);
    /// Whether the hole, if any, comes from the swap files of this record's own stream rather than from the source:
    /// the photograph was read, the temporary folder lost its pixels.
    bool lostInSwap() const;
    static bool anyLostInSwap(const std::vector<RenderImage>& records);

    /// The pixel type of the source; 8-bit without one.
    tPixelType pixelType() const;
    /// The record that holds the source's transparency and photometric model.
    const tImageProjection& sourceProjection() const;
    static const tImageProjection& emptyProjection();

    /// The colour of the areas that this record's pixels clipped in one or two channels, from `build` on the first
    /// call, which the other callers wait for; shared by all copies of the record. Any thread may call it.
    const ClippedColour& clippedColour(const std::function<ClippedColour()>& build) const;

private:
    bool reloadIntoMemory();
    /// After the mask is applied.
    template <class Image>
    void leaveToBrackets(Image& pixels) const;

    std::unique_ptr<VxRenderer::StreamImage> ownedStream_;
    std::atomic<VxRenderer::StreamImage*> streamSource_ = nullptr;
    std::mutex building_;
    /// Shared by all copies of the record.
    struct Failures {
        std::atomic<bool> any = false;
        std::atomic<bool> inSwap = false;
    };
    std::shared_ptr<Failures> failed_ = std::make_shared<Failures>();
    struct ClippedColourOnce {
        std::once_flag built;
        std::unique_ptr<ClippedColour> colour;
    };
    std::shared_ptr<ClippedColourOnce> clippedColour_ = std::make_shared<ClippedColourOnce>();
};

} // namespace vlx

#pragma once

#include "render/blend/blend_layers.h"
#include "render/blend/blender_options.h"
#include "render/blend/blender_status.h"

#include <memory>

namespace vlx {
class InternalCMS;
}

namespace vlx::VxRenderer {

class StreamImage;

/// Draws the panorama's overlay layers onto a finished result that shows `section`. May be empty.
using OverlayPainter = std::function<void(StreamImage& result, const tImageSection& section, bool wrap360)>;

/// Merges the projected images of a panorama into one image. Construct it, update() it, render(), destroy it; one
/// thread drives it, and its loops run on the main pool.
class Blender {
public:
    /// Options and status are borrowed for the blender's lifetime.
    Blender(BlenderOptions& options, BlenderStatus& status) : options(options), status(status) {}
    Blender(const Blender&) = delete;
    Blender& operator=(const Blender&) = delete;
    virtual ~Blender() = default;

    /// Sets what the output shows and its size in pixels.
    virtual void update(const tImageSection& section, int width, int height,
                        const std::vector<RenderImage>& images) = 0;

    /// Blends the steps of `layers`, whose indices refer to `images`, into a new image. False, with `out` null, after a
    /// cancel or a disk failure; only the latter sets the status's `ioError`. Throws std::bad_alloc.
    virtual bool render(std::unique_ptr<StreamImage>& out, const BlendLayers& layers,
                        const std::vector<RenderImage>& images, const OverlayPainter& overlays = {}) = 0;

    /// The most bytes that render() holds in stream images at once, in memory or in the swap files, for stacks of
    /// `stackSize` exposures; DiskStreamImgManager::swapBytesFor() tells what of it the swap files may need.
    virtual uint64_t memoryNeeded(const BlendLayers& layers, const std::vector<RenderImage>& images, int stackSize,
                                  bool useFovCap) = 0;

    int getWidth() const { return width; }
    int getHeight() const { return height; }

    /// Whether the left and the right border of such an output meet.
    static bool wraps(const tImageSection& section);

    /// The number of pyramid levels for an output, capped by `imageFov` (FmbBlendHelpers::firstInputImageFov) unless
    /// that is -1.
    static int levelsFor(const BlenderOptions& options, const tImageSection& section, int width, int height,
                         double imageFov);

    /// Replaces `out` by copies of the records of `all` at `indices`, which must all hold one: the projection steps are
    /// grouped from the same images as the records.
    static void getRenderImages(std::vector<RenderImage>& out, const std::vector<int>& indices,
                                const std::vector<RenderImage>& all);

    /// Grows `rect`, in the pixels of `image` at `fromLevel`, by the size of one pixel of `toLevel`.
    static void enhanceAlphaRect(trect& rect, int fromLevel, int toLevel, const StreamImage* image, bool wrap);

    /// The seam steepness of each level of a pyramid of `levels` levels, following `feather`; further levels use the
    /// last entry.
    using StretchLevels = std::array<float, 18>;
    static StretchLevels getStretchLevels(int levels, const SeamFeather& feather);

    /// A copy of a blended result in another pixel type, rolled `shift` (0 .. width - 1) columns to the right; null
    /// for a null source. A signed 16-bit source is read as unsigned, as the collapse leaves it. A disk failure of the
    /// source shows in the copy's error status.
    static std::unique_ptr<StreamImage> convertResult(const StreamImage* source, tPixelType type,
                                                      const InternalCMS& cms, int shift, bool opaque);

protected:
    /// Stores section, size and `wrap360`.
    void setGeometry(const tImageSection& section, int width, int height);

    /// Whether the output closes around that pole.
    bool coversNorthPole() const { return wrap360 && section.fov.vStart <= -poleLatitude; }
    bool coversSouthPole() const { return wrap360 && section.fov.vEnd >= poleLatitude; }

    /// `rect` grown by `margin` and cut to `bounds`; as wide as `bounds` when it wraps and touches a side.
    static trect grownWithin(trect rect, int margin, const trect& bounds, bool wrap);

    /// The end of render(): detaches the progress callback, draws the overlays and moves `result`, which is null after
    /// a cancel, to `out` unless a disk failure has occurred. A result that is not handed out is announced to the
    /// status's `finishedRows` as abandoned and freed; `out` then stays as it was, so render() empties it first.
    bool handOut(std::unique_ptr<StreamImage> result, std::unique_ptr<StreamImage>& out,
                 const OverlayPainter& overlays);

    BlenderOptions& options;
    BlenderStatus& status;
    tImageSection section{tTransformType::spherical, tFOVSection::fullSphere()};
    int width = 0;
    int height = 0;
    bool wrap360 = false;

private:
    static constexpr double poleLatitude = 89.99;
};

/// The colour engine of the options' colour management.
const InternalCMS& colourEngine(const BlenderOptions& options);

} // namespace vlx::VxRenderer

#pragma once

#include "geometry/rotated_rect.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace vlx {

class BinaryReader;
class BinaryWriter;
class tbaseImageData;
struct RawFilterParams;

namespace VxRenderer {
class StreamImage;
}

struct _hist_rotrect {
    int32_t degrees = 0; ///< 90, 180 or 270, clockwise.
};
struct _hist_rotate {
    double radians = 0;
    bool crop = false;
};
struct _hist_singlecrop {
    _tRotatedRectFixed rect;
};
struct _hist_scaletemp {
    int32_t width = 0;
    int32_t height = 0;
};
struct _hist_filter {
    int32_t filterId = 0;
    std::vector<uint8_t> parameters;
};
struct _hist_flip {};

/// The edits made to an image since it was read or rendered. Projects store no pixels, so this is what brings an
/// edited image back. Consecutive quarter rotations merge, and two consecutive flips cancel.
class ImgHistory {
public:
    /// The index of an alternative is its stored step type.
    using Step = std::variant<_hist_rotrect, _hist_rotate, _hist_singlecrop, _hist_scaletemp, _hist_filter, _hist_flip>;

    int length() const { return static_cast<int>(steps_.size()); }
    const std::vector<Step>& steps() const { return steps_; }
    void clear() { steps_.clear(); }
    void copy(const ImgHistory& other) { steps_ = other.steps_; }

    void addQuarterRotation(int degrees);
    void addRotate(bool crop, double radians);
    void addSingleCrop(const _tRotatedRect& rect);
    void addSingleCrop(const _tRotatedRectFixed& rect);
    void addScale(int width, int height);
    void addFilter(const RawFilterParams& params);
    void addFlipHorizontal();

    /// Replays the steps up to the first that fails. `second`, which may be null, is rotated, flipped and cropped
    /// along. `scale` is the size of `image` relative to the one on which the steps were recorded.
    bool apply(tbaseImageData* image, tbaseImageData* second, double scale) const;
    /// The same for stream images, on which a crop fails.
    bool apply(VxRenderer::StreamImage* image, VxRenderer::StreamImage* second, double scale) const;

    bool write(BinaryWriter& out) const;
    /// Appends the stored steps. False for a damaged block; the steps read until then stay.
    bool read(BinaryReader& in);

private:
    bool readStep(BinaryReader& in);

    std::vector<Step> steps_;
};

} // namespace vlx

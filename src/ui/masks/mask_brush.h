#pragma once

#include "core/math/rect.h"

#include <vector>

namespace vlx {

class tbaseImageData;

/// Paints a mask into an image's alpha channel: masked pixels become empty, the others opaque. Colours stay as they
/// are, and whatever lies outside the image is left out.
class MaskBrush {
public:
    enum class Shape { round = 0, square = 1 };

    MaskBrush() { set(32, Shape::round); }

    /// `size` is the width in image pixels.
    void set(int size, Shape shape);
    int getBrushSize() const { return int(footprint_.size()); }
    Shape getBrushType() const { return shape_; }

    void applyBrush(tbaseImageData& image, tpoint centre, bool mask) const;
    /// Stamps both ends and the way between, a tenth of the size apart.
    void drawLine(tbaseImageData& image, tpoint from, tpoint to, bool mask) const;

private:
    /// The columns that one row of the brush covers, counted from its centre; `end` is exclusive.
    struct Span {
        int begin;
        int end;
    };

    Shape shape_ = Shape::round;
    std::vector<Span> footprint_;
};

/// Masks the whole image, or nothing of it.
void fillMaskChannel(tbaseImageData& image, bool mask);

} // namespace vlx

#pragma once

#include "photo/mask/binary_image.h"

#include <memory>

namespace vlx {

class tbaseImageData;

/// The parts of a source image that must not appear in the panorama. The bit image may have any size; it is
/// stretched over the image it is applied to.
class Mask {
public:
    Mask() = default;
    explicit Mask(std::unique_ptr<BinaryImage> bits) : bits_(std::move(bits)) {}

    /// Null when nothing is masked.
    BinaryImage* get() const { return bits_.get(); }
    void set(std::unique_ptr<BinaryImage> bits) { bits_ = std::move(bits); }
    void clear() { bits_.reset(); }
    void copy(const Mask& other);
    /// Hands the bit image to `other`, which may not be null.
    void transferTo(Mask* other);

    /// Makes masked pixels empty and all others opaque. Does nothing without a bit image.
    void apply(tbaseImageData* image) const;
    void apply(VxRenderer::StreamImage* image) const;

    /// Turns the alpha channel into a blend weight that fades towards the border and every masked pixel.
    void createAlphaBlendChannel(tbaseImageData* image) const;
    void createAlphaBlendChannel(VxRenderer::StreamImage* image) const;

    /// The empty pixels of `image`; null when it has none.
    static std::unique_ptr<BinaryImage> extract(const tbaseImageData* image);

private:
    std::unique_ptr<BinaryImage> bits_;
};

} // namespace vlx

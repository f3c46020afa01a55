#pragma once

#include "core/math/rect.h"
#include "core/pixel/pixel.h"

#include <cstddef>

namespace vlx {

/// A size with the figures that follow from it. Change it with set(), which keeps them in step.
struct tImageDimension {
    int32_t width = 0;
    int32_t height = 0;
    double centerX = 0;
    double centerY = 0;
    int32_t shorterSide = 0;
    double halfDiagonal = 0;
    double invHalfDiagonal = 0;

    tImageDimension() = default;
    tImageDimension(int newWidth, int newHeight) { set(newWidth, newHeight); }

    void set(int newWidth, int newHeight);
    double diagonal() const { return 2 * halfDiagonal; }
};

/// Size and pixel format: what images in memory and on disk have in common.
class tbaseImageProperties {
public:
    enum class Storage { memory, stream };

    virtual ~tbaseImageProperties() = default;

    int width() const { return dimension_.width; }
    int height() const { return dimension_.height; }
    const tImageDimension& dimension() const { return dimension_; }
    /// Right and bottom are exclusive.
    trect bounds() const { return {0, 0, width(), height()}; }
    tPixelType pixelType() const { return pixelType_; }
    int bytesPerPixel() const { return bytesPerPixel_; }
    int channels() const { return channels_; }
    Storage storage() const { return storage_; }

    /// The meaningful bytes of a row, without padding.
    size_t rowBytes() const { return size_t(width()) * size_t(bytesPerPixel_); }
    int64_t totalMemory() const { return int64_t(rowBytes()) * height(); }
    bool sameLayout(const tbaseImageProperties& other) const
    {
        return bounds() == other.bounds() && pixelType_ == other.pixelType_;
    }

    /// Relabels the pixels without touching their memory.
    void forcePixelProperties(tPixelType type);

    double diagonal() const { return dimension_.diagonal(); }
    double distanceFromCenter(double x, double y) const;
    /// 0 at the centre, 1 in a corner.
    double normRadius(double x, double y) const;
    /// As normRadius(), for an offset from the centre.
    double normRadiusCentered(double dx, double dy) const;

protected:
    tbaseImageProperties(int width, int height, tPixelType type, Storage storage);
    tbaseImageProperties(const tbaseImageProperties&) = default;

    void setSize(int width, int height) { dimension_.set(width, height); }
    void swapProperties(tbaseImageProperties& other) noexcept;

private:
    tImageDimension dimension_;
    int bytesPerPixel_ = 0;
    int channels_ = 0;
    tPixelType pixelType_ = tPixelType::none;
    Storage storage_;
};

} // namespace vlx

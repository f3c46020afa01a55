#pragma once

#include "core/pixel/pixel.h"

#include <array>
#include <cstddef>

class QImage;

namespace vlx {

class tbaseImageData;
namespace VxRenderer {
class StreamImage;
}

/// The most exposures that one render of an image fills at once: its own and those derived from it for a fusion.
inline constexpr int exposurePlanes = 9;

/// Where a render puts its rows. Any number of threads may hold rows at once; each row is given back on the thread
/// that took it. A weight map has one float per pixel; the extra planes from 1 on take the exposures derived from an
/// image for a fusion.
class RenderDestination {
public:
    virtual ~RenderDestination() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual tPixelType pixelType() const = 0;
    /// Bytes per pixel.
    virtual int bpp() const { return getBpp(pixelType()); }

    virtual uint8_t* getLine(int row, bool readOnly) = 0;
    virtual void unlockLine(int /*row*/) {}

    /// These answer null when there is no such map or plane.
    virtual float* getWeightMapLine(int /*row*/, bool /*readOnly*/) { return nullptr; }
    virtual void unlockWeightMapLine(int /*row*/) {}
    virtual uint8_t* getLineEF(int /*row*/, int /*plane*/) { return nullptr; }
    virtual void unlockLineEF(int /*row*/, int /*plane*/) {}
    virtual float* getWeightMapLineEF(int /*row*/, int /*plane*/) { return nullptr; }
    virtual void unlockWeightMapLineEF(int /*row*/, int /*plane*/) {}
};

/// Rows at a fixed distance from each other in memory that belongs to the caller.
class RenderInByteArray : public RenderDestination {
public:
    RenderInByteArray(int width, int height, ptrdiff_t bytesPerLine, uint8_t* data,
                      tPixelType type = tPixelType::rgba8);

    int width() const override { return width_; }
    int height() const override { return height_; }
    tPixelType pixelType() const override { return type_; }
    uint8_t* getLine(int row, bool /*readOnly*/) override { return data_ + row * bytesPerLine_; }

private:
    int width_;
    int height_;
    ptrdiff_t bytesPerLine_;
    uint8_t* data_;
    tPixelType type_;
};

/// The rows of a 32-bit or 64-bit QImage, which may be null. The image is detached once, here: it must not be copied,
/// resized or destroyed while the target is in use. Rendered alpha is transparency, the opposite of Qt's.
class RenderInQImage : public RenderDestination {
public:
    explicit RenderInQImage(QImage* image);

    int width() const override { return rows_.width(); }
    int height() const override { return rows_.height(); }
    tPixelType pixelType() const override { return rows_.pixelType(); }
    int bpp() const override { return bytesPerPixel_; }
    uint8_t* getLine(int row, bool readOnly) override { return rows_.getLine(row, readOnly); }

private:
    RenderInByteArray rows_;
    int bytesPerPixel_;
};

/// An image in memory, with an optional grey float weight map of the same size. Both are borrowed.
class RenderInImgData : public RenderDestination {
public:
    explicit RenderInImgData(tbaseImageData* image, tbaseImageData* weightMap = nullptr)
        : image(image), weightMap(weightMap)
    {
    }

    int width() const override;
    int height() const override;
    tPixelType pixelType() const override;
    int bpp() const override;
    uint8_t* getLine(int row, bool readOnly) override;
    float* getWeightMapLine(int row, bool readOnly) override;

    tbaseImageData* image;
    tbaseImageData* weightMap;
};

/// Disk-backed images, all borrowed. Entry 0 of the two arrays is not used.
class RenderInStreamImage : public RenderDestination {
public:
    explicit RenderInStreamImage(VxRenderer::StreamImage* image, VxRenderer::StreamImage* weightMap = nullptr)
        : image(image), weightMap(weightMap)
    {
    }

    int width() const override;
    int height() const override;
    tPixelType pixelType() const override;
    int bpp() const override;
    uint8_t* getLine(int row, bool readOnly) override;
    void unlockLine(int row) override;
    float* getWeightMapLine(int row, bool readOnly) override;
    void unlockWeightMapLine(int row) override;
    uint8_t* getLineEF(int row, int plane) override;
    void unlockLineEF(int row, int plane) override;
    float* getWeightMapLineEF(int row, int plane) override;
    void unlockWeightMapLineEF(int row, int plane) override;

    VxRenderer::StreamImage* image;
    VxRenderer::StreamImage* weightMap;
    std::array<VxRenderer::StreamImage*, exposurePlanes> planes{};
    std::array<VxRenderer::StreamImage*, exposurePlanes> planeWeightMaps{}; ///< Ignored without a main weight map.
};

} // namespace vlx

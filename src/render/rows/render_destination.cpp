/*
 * Gives byte arrays, QImages, in-memory images and disk-backed images the same row interface.
 * Optional images are null pointers: asking for a row of one gives null, and giving that row back
 * does nothing, so callers test the row and not the target. Only the disk-backed target has rows
 * to unlock; the others keep the empty defaults of the base class.
 */
#include "render/rows/render_destination.h"

#include "core/stream/stream_image.h"

#include <QImage>

namespace vlx {

namespace {

using VxRenderer::StreamImage;

RenderInByteArray rowsOf(QImage* image)
{
    if (!image)
        return {0, 0, 0, nullptr};
    // Any depth other than 64 or 32 is taken as three bytes per pixel.
    const tPixelType type = image->depth() == 64   ? tPixelType::rgba16
                            : image->depth() == 32 ? tPixelType::rgba8
                                                   : tPixelType::rgb8;
    // The stride comes from the image because Qt pads rows to 4 bytes: 5 pixels of 24 bits fill 15
    // bytes but the next row starts at 16.
    return {image->width(), image->height(), image->bytesPerLine(), image->bits(), type};
}

uint8_t* lockRow(StreamImage* image, int row, bool readOnly)
{
    return image ? image->getLine(row, readOnly) : nullptr;
}

void unlockRow(StreamImage* image, int row)
{
    if (image)
        image->unlockLine(row);
}

float* asWeights(uint8_t* row)
{
    return reinterpret_cast<float*>(row);
}

} // namespace

RenderInByteArray::RenderInByteArray(int width, int height, ptrdiff_t bytesPerLine, uint8_t* data, tPixelType type)
    : width_(width), height_(height), bytesPerLine_(bytesPerLine), data_(data), type_(type)
{
}

// A null image gives 0 bytes per pixel here, although its rows still report the default type
// rgba8.
RenderInQImage::RenderInQImage(QImage* image) : rows_(rowsOf(image)), bytesPerPixel_(image ? image->depth() / 8 : 0) {}

int RenderInImgData::width() const
{
    return image->width();
}

int RenderInImgData::height() const
{
    return image->height();
}

tPixelType RenderInImgData::pixelType() const
{
    // Answers without an image too, as bpp() does; the size and the rows need one.
    return image ? image->pixelType() : tPixelType::rgba8;
}

int RenderInImgData::bpp() const
{
    return image ? image->bytesPerPixel() : 0;
}

uint8_t* RenderInImgData::getLine(int row, bool /*readOnly*/)
{
    return image->getLine(row);
}

float* RenderInImgData::getWeightMapLine(int row, bool /*readOnly*/)
{
    return weightMap ? weightMap->row<float>(row) : nullptr;
}

int RenderInStreamImage::width() const
{
    return image->width();
}

int RenderInStreamImage::height() const
{
    return image->height();
}

tPixelType RenderInStreamImage::pixelType() const
{
    return image->pixelType();
}

int RenderInStreamImage::bpp() const
{
    return image->bytesPerPixel();
}

uint8_t* RenderInStreamImage::getLine(int row, bool readOnly)
{
    // Each row taken here is held until unlockLine() is called for it.
    return image->getLine(row, readOnly);
}

void RenderInStreamImage::unlockLine(int row)
{
    image->unlockLine(row);
}

float* RenderInStreamImage::getWeightMapLine(int row, bool readOnly)
{
    return asWeights(lockRow(weightMap, row, readOnly));
}

void RenderInStreamImage::unlockWeightMapLine(int row)
{
    unlockRow(weightMap, row);
}

uint8_t* RenderInStreamImage::getLineEF(int row, int plane)
{
    // `plane` must be below exposurePlanes; an entry left null gives a null row. These rows are
    // always taken for writing.
    return lockRow(planes[plane], row, /*readOnly=*/false);
}

void RenderInStreamImage::unlockLineEF(int row, int plane)
{
    unlockRow(planes[plane], row);
}

float* RenderInStreamImage::getWeightMapLineEF(int row, int plane)
{
    return weightMap ? asWeights(lockRow(planeWeightMaps[plane], row, /*readOnly=*/false)) : nullptr;
}

void RenderInStreamImage::unlockWeightMapLineEF(int row, int plane)
{
    // The same test as in getWeightMapLineEF(), so that only rows locked there are unlocked.
    // `weightMap` must therefore not change between null and set while such a row is held.
    if (weightMap)
        unlockRow(planeWeightMaps[plane], row);
}

} // namespace vlx

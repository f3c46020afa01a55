/*
 * Turns a bit mask into alpha values for two kinds of image, which share the same templates and
 * differ only in the type passed in. Index tables stretch the mask over the image, and the blend
 * channel then follows from distances to the emptied pixels or, without a mask, from a plain fade
 * towards the border. Going the other way, empty pixels are collected into a bit image of the
 * image's own size.
 */
#include "photo/mask/mask.h"

#include "core/expects.h"
#include "core/stream/stream_image.h"
#include "photo/mask/blend_weight.h"
#include "photo/mask/distance_transform.h"

namespace vlx {
namespace {

/// For each of `count` image columns or rows, the one of the mask that covers it.
std::vector<int> nearestIndices(int count, int maskCount)
{
    std::vector<int> indices(count);
    // The 64-bit product cannot overflow, and as i stays below count the result stays below
    // maskCount. Six columns over a mask of four give 0, 0, 1, 2, 2, 3.
    for (int i = 0; i < count; ++i)
        indices[i] = static_cast<int>(int64_t{i} * maskCount / count);
    return indices;
}

// Overwrites the alpha of every pixel, so earlier transparency is lost, unless the bit image is
// missing or has no data.
template <class Image>
void writeIntoAlpha(const BinaryImage* bits, Image& image)
{
    if (!bits || bits->getData().empty())
        return;
    const int width = image.width();
    const std::vector<int> columns = nearestIndices(width, bits->getWidth());
    const std::vector<int> rows = nearestIndices(image.height(), bits->getHeight());
    dispatchRgba(image.pixelType(), [&]<class P>(P) {
        parallelFor(0, image.height(), [&](int y) {
            const uint8_t* maskLine = bits->getBinLine(rows[y]);
            const LockedRow<P> row(image, y);
            for (int x = 0; x < width; ++x) {
                if (BinaryImage::isSet(maskLine, columns[x]))
                    row[x].setEmpty();
                else
                    row[x].setOpaque();
            }
        });
    });
}

/// 1 in the middle of `size` pixels, falling to 0 at both ends.
float parabola(int position, int size)
{
    // For a size of 4 the middle is 2: position 0 gives 0, position 1 gives 0.75 and position 2
    // gives 1.
    const float middle = static_cast<float>(size) / 2;
    const float offset = (static_cast<float>(position) - middle) / middle;
    return 1 - offset * offset;
}

template <class Image>
void fadeTowardsBorder(Image& image)
{
    const int width = image.width();
    // The weight is the product of a column part and a row part, so the column part is computed
    // once for all rows.
    std::vector<float> columnWeights(width);
    for (int x = 0; x < width; ++x)
        columnWeights[x] = parabola(x, width);
    dispatchRgba(image.pixelType(), [&]<class P>(P) {
        parallelFor(0, image.height(), [&](int y) {
            const float rowWeight = parabola(y, image.height());
            const LockedRow<P> row(image, y);
            for (int x = 0; x < width; ++x)
                setBlendWeight(row[x], columnWeights[x] * rowWeight);
        });
    });
}

template <class Image>
void writeBlendChannel(const BinaryImage* bits, Image& image)
{
    if (bits) {
        // The mask has to be in the alpha first, since EDT_alpha() measures distances from the
        // pixels that are empty by then.
        writeIntoAlpha(bits, image);
        VxRenderer::NFT_2::EDT_alpha(&image);
    } else {
        fadeTowardsBorder(image);
    }
}

} // namespace

void Mask::copy(const Mask& other)
{
    bits_ = other.bits_ ? std::make_unique<BinaryImage>(other.get()) : nullptr;
}

void Mask::transferTo(Mask* other)
{
    VLX_EXPECTS(other);
    // Leaves this mask without a bit image.
    other->set(std::move(bits_));
}

void Mask::apply(tbaseImageData* image) const
{
    writeIntoAlpha(get(), *image);
}

void Mask::apply(VxRenderer::StreamImage* image) const
{
    writeIntoAlpha(get(), *image);
}

void Mask::createAlphaBlendChannel(tbaseImageData* image) const
{
    writeBlendChannel(get(), *image);
}

void Mask::createAlphaBlendChannel(VxRenderer::StreamImage* image) const
{
    writeBlendChannel(get(), *image);
}

std::unique_ptr<BinaryImage> Mask::extract(const tbaseImageData* image)
{
    auto bits = std::make_unique<BinaryImage>(image->width(), image->height());
    bool found = false;
    dispatchRgba(image->pixelType(), [&]<class P>(P) {
        // The rows share `found` without a lock, so they run one after another.
        for (int y = 0; y < image->height(); ++y) {
            const P* row = image->row<P>(y);
            for (int x = 0; x < image->width(); ++x) {
                if (row[x].isEmpty()) {
                    bits->setPixel(x, y, true);
                    found = true;
                }
            }
        }
    });
    return found ? std::move(bits) : nullptr;
}

} // namespace vlx

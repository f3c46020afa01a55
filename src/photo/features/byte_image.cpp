/*
 * Builds grey images from other grey images: bilinear samples and resizing, a mirrored frame,
 * window maxima and edge strengths, plus one smoothing that works in place. The three edge
 * detectors share edgeImage(), which walks the inner pixels and hands each 3 x 3 neighbourhood to
 * a small formula; resize() takes its pixels from interpol(), and makeBorder101() asks
 * mirroredIndex() where to read. The results rely on a new image starting black, since pixels that
 * are skipped are simply left as they are.
 */
#include "photo/features/byte_image.h"

#include <cmath>

namespace vlx::VxDetection {
namespace {

/// The three pixels of each side of a 3 x 3 neighbourhood.
struct Neighbourhood {
    const uint8_t* above;
    const uint8_t* centre;
    const uint8_t* below;

    int top() const { return above[-1] + above[0] + above[1]; }
    int bottom() const { return below[-1] + below[0] + below[1]; }
    int left() const { return above[-1] + centre[-1] + below[-1]; }
    int right() const { return above[1] + centre[1] + below[1]; }
};

// `strength` may answer any int: it is clamped to 0..255, so a negative strength becomes black.
template <typename Strength>
byteImage edgeImage(const byteImage& image, Strength strength)
{
    const int width = image.width;
    const int height = image.height;
    byteImage edges(width, height);
    if (width < 3 || height < 3)
        return edges;
    for (int y = 1; y < height - 1; ++y) {
        uint8_t* out = edges.row(y);
        const uint8_t* in = image.row(y);
        for (int x = 1; x < width - 1; ++x)
            out[x] = uint8_t(std::clamp(strength(Neighbourhood{in + x - width, in + x, in + x + width}), 0, 255));
        // The row ends are filled before the first and last rows are copied below, so the corners
        // get a value too.
        out[0] = out[1];
        out[width - 1] = out[width - 2];
    }
    std::copy_n(edges.row(1), width, edges.row(0));
    std::copy_n(edges.row(height - 2), width, edges.row(height - 1));
    return edges;
}

/// Index that position `i` of a line with a mirrored frame reads; outside 0..size-1 when there is none.
int mirroredIndex(int i, int size)
{
    // The left and top repeat the edge pixel: -1 reads 0 and -2 reads 1. The far side skips it:
    // with size 5, position 5 reads 3. With size 1, position 1 gives -1, which the caller must
    // reject.
    if (i < 0)
        return -1 - i;
    return i < size ? i : 2 * size - 2 - i;
}

} // namespace

uint8_t byteImage::interpol(float x, float y) const
{
    // Written as a negated condition so that NaN also gives 0. Between -1 and 0 the truncation
    // below yields index 0 with a negative fraction, so the weighted sum can leave 0..255 and
    // needs the final clamp.
    if (!(x > -1 && y > -1 && x < float(width) && y < float(height)))
        return 0;
    const int x0 = int(x);
    const int y0 = int(y);
    // In the last column or row both samples fall on the same pixel, which keeps the read inside
    // the image.
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const float fx = x - float(x0);
    const float fy = y - float(y0);
    const float value = (1 - fx) * (1 - fy) * at(x0, y0) + fx * (1 - fy) * at(x1, y0) + (1 - fx) * fy * at(x0, y1) +
                        fx * fy * at(x1, y1);
    return uint8_t(std::clamp(std::lrint(value), 0L, 255L));
}

byteImage byteImage::resize(int newWidth, int newHeight) const
{
    byteImage result(newWidth, newHeight);
    if (newWidth <= 0 || newHeight <= 0)
        return result;
    const float stepX = float(width) / float(newWidth);
    const float stepY = float(height) / float(newHeight);
    // Shrinking samples the middle of the source pixels that an output pixel covers: from 4 to 2
    // the step is 2 and the offset 0.5, so output 0 is the mean of pixels 0 and 1. Enlarging would
    // give a negative offset, which is held at 0.
    const float offsetX = std::max(0.5f * stepX - 0.5f, 0.0f);
    const float offsetY = std::max(0.5f * stepY - 0.5f, 0.0f);
    for (int y = 0; y < newHeight; ++y) {
        uint8_t* out = result.row(y);
        const float sourceY = float(y) * stepY + offsetY;
        for (int x = 0; x < newWidth; ++x)
            out[x] = interpol(float(x) * stepX + offsetX, sourceY);
    }
    return result;
}

byteImage byteImage::makeBorder101(int border) const
{
    byteImage result(width + 2 * border, height + 2 * border);
    for (int y = 0; y < result.height; ++y) {
        const int sourceY = mirroredIndex(y - border, height);
        if (sourceY < 0 || sourceY >= height)
            continue;
        for (int x = 0; x < result.width; ++x) {
            const int sourceX = mirroredIndex(x - border, width);
            if (sourceX >= 0 && sourceX < width)
                result.at(x, y) = at(sourceX, sourceY);
        }
    }
    return result;
}

void byteImage::gauss5x5()
{
    // Two passes with the weights 1 4 6 4 1. Two black pixels at each row end and two black rows
    // above and below stand in for the outside, so the loops need no edge cases. The second pass
    // reads nothing but `rowSums`, which is why it may overwrite the image.
    constexpr int reach = 2;
    const int columns = width;
    GreyImage<uint16_t> rowSums(columns, height + 2 * reach);
    std::vector<uint8_t> padded(columns + 2 * reach);
    for (int y = 0; y < height; ++y) {
        std::copy_n(row(y), columns, padded.begin() + reach);
        const uint8_t* in = padded.data();
        uint16_t* out = rowSums.row(y + reach);
        // At most 16 * 255 = 4080, which fits 16 bits.
        for (int x = 0; x < columns; ++x)
            out[x] = uint16_t(in[x] + in[x + 4] + 4 * (in[x + 1] + in[x + 3]) + 6 * in[x + 2]);
    }
    for (int y = 0; y < height; ++y) {
        const uint16_t* in = rowSums.row(y);
        uint8_t* out = row(y);
        for (int x = 0; x < columns; ++x) {
            const int sum =
                in[x] + in[x + 4 * columns] + 4 * (in[x + columns] + in[x + 3 * columns]) + 6 * in[x + 2 * columns];
            // The weights of both passes add up to 256, and 128 rounds to nearest; all white gives
            // 65408 >> 8 = 255.
            out[x] = uint8_t((sum + 128) >> 8);
        }
    }
}

byteImage byteImage::windowMaximum(int radiusX, int radiusY) const
{
    byteImage result(width, height);
    // For each output row, first the maximum of each column over the window's rows, then the
    // maximum over neighbouring columns. This costs the sum of the window's sides per pixel rather
    // than their product.
    std::vector<uint8_t> columnMaxima(width);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(columnMaxima, 0);
        for (int v = std::max(y - radiusY, 0); v <= std::min(y + radiusY, height - 1); ++v)
            std::transform(columnMaxima.begin(), columnMaxima.end(), row(v), columnMaxima.begin(),
                           [](uint8_t a, uint8_t b) { return std::max(a, b); });
        uint8_t* out = result.row(y);
        for (int x = 0; x < width; ++x)
            out[x] = *std::max_element(columnMaxima.begin() + std::max(x - radiusX, 0),
                                       columnMaxima.begin() + std::min(x + radiusX + 1, width));
    }
    return result;
}

byteImage byteImage::edgeDetect() const
{
    // A step of 10 levels between left and right gives 30, one between top and bottom 10, as just
    // the middle pixels count there. The absolute value drops the direction.
    return edgeImage(*this,
                     [](const Neighbourhood& n) { return std::abs(n.left() + *n.above - n.right() - *n.below); });
}

byteImage byteImage::horizontalEdgeDetect(bool inverted) const
{
    // Dividing by three turns the sum of a side into a mean. The negative divisor flips the sign,
    // so the opposite edges survive the clamp at 0.
    const int divisor = inverted ? -3 : 3;
    return edgeImage(*this, [divisor](const Neighbourhood& n) { return (n.top() - n.bottom()) / divisor; });
}

byteImage byteImage::verticalEdgeDetect(bool inverted) const
{
    const int divisor = inverted ? -3 : 3;
    return edgeImage(*this, [divisor](const Neighbourhood& n) { return (n.left() - n.right()) / divisor; });
}

} // namespace vlx::VxDetection

#include "core/resample/interpolation.h"

#include "core/pixel/float4.h"
#include "core/resample/kernel_weights.h"
#include "core/stream/stream_image.h"

#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vlx {
namespace {

using Mode = tInterpolationMode;
using VxRenderer::StreamImage;

/// A sample needs more than this share of its weight inside the image.
constexpr double minInsideWeight = 0.5001;

/// Integer results are truncated, so rounding noise alone would turn a flat 100 into 99 here and there.
template <class P>
constexpr float truncationGuard = P::isFloating ? 1.0f : 1.000002f;

template <class P>
const P* rowOf(const tbaseImageData& image, int y)
{
    return image.row<P>(y);
}

template <class P>
LockedRow<const P> rowOf(const StreamImage& image, int y)
{
    return {image, y};
}

/// A few consecutive rows of an image in memory.
template <class P>
class MemoryRows {
public:
    static bool canSpan(const tbaseImageData&, int /*top*/, int /*count*/) { return true; }
    MemoryRows(const tbaseImageData& image, int top) : rows_(image.rows() + top) {}
    const P* operator[](int index) const { return reinterpret_cast<const P*>(rows_[index]); }

private:
    uint8_t* const* rows_;
};

/// The same within one block of a stream image. Pinning costs as much as sampling, and one pin holds the whole block.
template <class P>
class BlockRows {
public:
    static bool canSpan(const StreamImage& image, int top, int count)
    {
        return unsigned(top) % unsigned(image.linesPerBlock()) + count <= unsigned(image.linesPerBlock());
    }
    BlockRows(const StreamImage& image, int top) : top_(image, top), stride_(image.bytesPerLine()) {}
    const P* operator[](int index) const { return reinterpret_cast<const P*>(top_.data() + index * stride_); }

private:
    LockedRow<const uint8_t> top_;
    size_t stride_;
};

/// The pixel at or before a position, and how far the position lies beyond it.
struct Cell {
    int index;
    float fraction;

    explicit Cell(double position) : index(int(position + 1) - 1), fraction(float(position - index)) {}
    int nearest() const { return index + (fraction > 0.5f); }
};

/// Also brings a position from the second turn of a wrapping image back. False for NaN.
template <bool wrapX>
bool enterDomain(const tbaseImageProperties& image, double& x, double y)
{
    if (wrapX && x >= image.width())
        x -= image.width();
    return x >= -1 && x < image.width() && y >= -1 && y < image.height();
}

int wrapped(int column, int width)
{
    return column < 0 ? column + width : column >= width ? column - width : column;
}

bool inRange(int index, int count)
{
    return unsigned(index) < unsigned(count);
}

/// Negative values stay as they are.
Float4 rootsOf(Float4 value)
{
#ifdef __SSE2__
    const Float4 roots = _mm_sqrt_ps(value);
#else
    const Float4 roots{std::sqrt(value[0]), std::sqrt(value[1]), std::sqrt(value[2]), std::sqrt(value[3])};
#endif
    return value > 0 ? roots : value;
}

template <bool sqrtSpace, class P>
Float4 loadTap(const P& pixel)
{
    if constexpr (!sqrtSpace)
        return toFloat4(pixel);
    else if constexpr (std::is_same_v<P, PixelHalf>)
        return Float4{half::sqrt(pixel[0]), half::sqrt(pixel[1]), half::sqrt(pixel[2]), 0};
    else
        return rootsOf(toFloat4(pixel));
}

template <class P>
P toPixel(Float4 value)
{
    return fromFloat4<P>(P::isFloating ? (value > 0 ? value : splat(0)) : value);
}

/// Alpha is never interpolated, so that masks and borders keep hard edges.
template <class P, bool sqrtSpace>
P withAlphaOf(const P& nearest, Float4 color)
{
    P result = toPixel<P>(sqrtSpace ? color * color : color * truncationGuard<P>);
    result[channel::alpha] = nearest[channel::alpha];
    return result;
}

/// The rare case that all modes share, at the border of the image or of a block: taps outside the image are dropped and
/// the other weights renormalised.
template <class P, bool sqrtSpace, class Image>
[[gnu::noinline]] P sampleAtBorder(const Image& image, bool wrapX, Cell cx, Cell cy, const float* wx, const float* wy,
                                   int taps)
{
    const int width = image.width();
    const auto columnAt = [=](int column) { return wrapX ? wrapped(column, width) : column; };
    if (!inRange(columnAt(cx.nearest()), width) || !inRange(cy.nearest(), image.height()))
        return P::invalid();

    const int radius = taps / 2 - 1;
    Float4 sum{};
    float weightSum = 0;
    for (int j = 0; j < taps; ++j) {
        if (!inRange(cy.index - radius + j, image.height()))
            continue;
        const auto row = rowOf<P>(image, cy.index - radius + j);
        for (int k = 0; k < taps; ++k) {
            if (const int column = columnAt(cx.index - radius + k); inRange(column, width)) {
                sum += wy[j] * wx[k] * loadTap<sqrtSpace>(row[column]);
                weightSum += wy[j] * wx[k];
            }
        }
    }
    if (!(weightSum > minInsideWeight))
        return P::invalid();
    return withAlphaOf<P, sqrtSpace>(rowOf<P>(image, cy.nearest())[columnAt(cx.nearest())], sum / weightSum);
}

template <class P, class Image, bool wrapX, Mode mode>
[[gnu::flatten]] P sampleSeparable(const Image& image, double x, double y)
{
    // Negative lobes would ring far below zero beside a highlight if they worked on linear light.
    constexpr bool sqrtSpace = P::isFloating && mode != Mode::bilinear;
    if (!enterDomain<wrapX>(image, x, y))
        return P::invalid();

    const Cell cx(x);
    const Cell cy(y);
    const auto wx = kernelWeights<mode>(cx.fraction);
    const auto wy = kernelWeights<mode>(cy.fraction);
    constexpr int taps = std::tuple_size_v<decltype(wx)>;
    const int left = cx.index - (taps / 2 - 1);
    const int top = cy.index - (taps / 2 - 1);
    using Rows = std::conditional_t<std::is_same_v<Image, StreamImage>, BlockRows<P>, MemoryRows<P>>;
    const bool inside = left >= 0 && top >= 0 && left + taps <= image.width() && top + taps <= image.height();
    if (!inside || !Rows::canSpan(image, top, taps)) [[unlikely]]
        return sampleAtBorder<P, sqrtSpace>(image, wrapX, cx, cy, wx.data(), wy.data(), taps);

    const Rows rows(image, top);
    Float4 sum{};
#pragma GCC unroll 4
    for (int j = 0; j < taps; ++j) {
        const P* tap = rows[j] + left;
        Float4 rowSum = wx[0] * loadTap<sqrtSpace>(tap[0]);
#pragma GCC unroll 7
        for (int k = 1; k < taps; ++k)
            rowSum += wx[k] * loadTap<sqrtSpace>(tap[k]);
        sum += wy[j] * rowSum;
    }
    return withAlphaOf<P, sqrtSpace>(rows[cy.nearest() - top][cx.nearest()], sum);
}

template <class P, class Image, bool wrapX>
P sampleNearest(const Image& image, double x, double y)
{
    const double columns = wrapX ? 2.0 * image.width() : image.width();
    if (!(x > -1.5 && x + 0.5 < columns && y > -1.5 && y + 0.5 < image.height()) || image.bounds().isEmpty())
        return P::invalid();
    return rowOf<P>(image, int(y + 0.5))[wrapped(int(x + 0.5), image.width())];
}

/// Bicubic over the pixels that have data, alpha included.
template <class P, class Image, bool wrapX>
P sampleAlphaAware(const Image& image, double x, double y)
{
    constexpr float maxMissingWeight = 0.25f;
    if (!enterDomain<wrapX>(image, x, y))
        return P::invalid();

    const Cell cx(x);
    const Cell cy(y);
    const auto wx = kernelWeights<Mode::pixelBilinearAlphaRGBAi>(cx.fraction);
    const auto wy = kernelWeights<Mode::pixelBilinearAlphaRGBAi>(cy.fraction);
    Float4 sum{};
    float missing = 0;
    for (int j = 0; j < 4; ++j) {
        if (!inRange(cy.index - 1 + j, image.height())) {
            missing += wy[j];
            continue;
        }
        const auto row = rowOf<P>(image, cy.index - 1 + j);
        Float4 rowSum{};
        for (int k = 0; k < 4; ++k) {
            const int column = wrapX ? wrapped(cx.index - 1 + k, image.width()) : cx.index - 1 + k;
            if (inRange(column, image.width()) && !row[column].isEmpty())
                rowSum += wx[k] * toFloat4(row[column]);
            else
                missing += wx[k] * wy[j];
        }
        sum += wy[j] * rowSum;
    }
    return missing < maxMissingWeight ? toPixel<P>(sum * (truncationGuard<P> / (1 - missing))) : P::invalid();
}

/// The magnitude of each channel's gradient, scaled so that a step edge gives its height.
template <class P, class Image, bool wrapX, int size>
P sampleSobel(const Image& image, double x, double y)
{
    using Taps = std::array<float, 5>;
    constexpr Taps derivative = size == 3 ? Taps{-1, 0, 1} : Taps{-3 / 8.f, -5 / 8.f, 0, 5 / 8.f, 3 / 8.f};
    constexpr Taps smoothing = size == 3 ? Taps{0.25f, 0.5f, 0.25f} : Taps{0.1f, 0.2f, 0.4f, 0.2f, 0.1f};
    const auto shifted = [](const Taps& taps, int k, float t) {
        return (k < size ? taps[k] * (1 - t) : 0) + (k > 0 ? taps[k - 1] * t : 0);
    };
    if (!enterDomain<wrapX>(image, x, y) || image.bounds().isEmpty())
        return P::invalid();

    const Cell cx(x);
    const Cell cy(y);
    Float4 gx{};
    Float4 gy{};
    for (int j = 0; j <= size; ++j) {
        const auto row = rowOf<P>(image, std::clamp(cy.index - size / 2 + j, 0, image.height() - 1));
        for (int k = 0; k <= size; ++k) {
            const int column = cx.index - size / 2 + k;
            const Float4 tap =
                toFloat4(row[std::clamp(wrapX ? wrapped(column, image.width()) : column, 0, image.width() - 1)]);
            gx += shifted(derivative, k, cx.fraction) * shifted(smoothing, j, cy.fraction) * tap;
            gy += shifted(smoothing, k, cx.fraction) * shifted(derivative, j, cy.fraction) * tap;
        }
    }
    return withAlphaOf<P, false>(sampleNearest<P, Image, wrapX>(image, x, y), rootsOf(gx * gx + gy * gy));
}

template <class P, class Image, bool wrapX>
typename Sampler<P, Image>::Kernel selectKernel(Mode mode)
{
    switch (mode) {
    case Mode::bilinear:
        break;
    case Mode::bicubicNormal:
        return sampleSeparable<P, Image, wrapX, Mode::bicubicNormal>;
    case Mode::pixelBilinearAlphaRGBAi:
        return sampleAlphaAware<P, Image, wrapX>;
    case Mode::bicubicSharper:
        return sampleSeparable<P, Image, wrapX, Mode::bicubicSharper>;
    case Mode::bicubicSofter:
        return sampleSeparable<P, Image, wrapX, Mode::bicubicSofter>;
    case Mode::sinc16:
        return sampleSeparable<P, Image, wrapX, Mode::sinc16>;
    case Mode::sinc36:
        return sampleSeparable<P, Image, wrapX, Mode::sinc36>;
    case Mode::sinc64:
        return sampleSeparable<P, Image, wrapX, Mode::sinc64>;
    case Mode::sinc256:
        return sampleSeparable<P, Image, wrapX, Mode::sinc256>;
    case Mode::spline16:
        return sampleSeparable<P, Image, wrapX, Mode::spline16>;
    case Mode::spline36:
        return sampleSeparable<P, Image, wrapX, Mode::spline36>;
    case Mode::spline64:
        return sampleSeparable<P, Image, wrapX, Mode::spline64>;
    case Mode::nn:
        return sampleNearest<P, Image, wrapX>;
    case Mode::sobel3x3:
        return sampleSobel<P, Image, wrapX, 3>;
    case Mode::sobel5x5:
        return sampleSobel<P, Image, wrapX, 5>;
    }
    return sampleSeparable<P, Image, wrapX, Mode::bilinear>;
}

} // namespace

template <class P, class Image>
typename Sampler<P, Image>::Kernel Sampler<P, Image>::kernelFor(tInterpolationMode mode, bool wrapX)
{
    return wrapX ? selectKernel<P, Image, true>(mode) : selectKernel<P, Image, false>(mode);
}

template class Sampler<Pixel8, tbaseImageData>;
template class Sampler<Pixel16, tbaseImageData>;
template class Sampler<PixelHalf, tbaseImageData>;
template class Sampler<PixelFloat, tbaseImageData>;
template class Sampler<Pixel8, StreamImage>;
template class Sampler<Pixel16, StreamImage>;
template class Sampler<PixelHalf, StreamImage>;
template class Sampler<PixelFloat, StreamImage>;

} // namespace vlx

#include "core/resample/interpolation.h"

#include "core/pixel/float4.h"
#include "core/platform/cpuid.h"
#include "core/resample/kernel_weights.h"
#include "core/stream/stream_image.h"

#include <array>
#include <cmath>
#include <optional>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __x86_64__
#include <immintrin.h>
#define VLX_WIDE_SAMPLING 1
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

/// A few consecutive rows of an image in memory, all of which are at hand.
template <class P>
class MemoryRows {
public:
    static bool pinned(const PinnedRows&, int /*top*/, int /*count*/) { return true; }
    static bool holds(const tbaseImageData& image, const PinnedRows&, int row) { return row < image.height(); }
    static bool span(const tbaseImageData&, PinnedRows&, int /*top*/, int /*count*/) { return true; }
    MemoryRows(const tbaseImageData& image, const PinnedRows&, int top) : rows_(image.rows() + top) {}
    const P* operator[](int index) const { return reinterpret_cast<const P*>(rows_[index]); }

private:
    uint8_t* const* rows_;
};

/// The same within one block of a stream image, which `pinned` holds.
template <class P>
class BlockRows {
public:
    /// Whether `pinned` holds the rows `top` to `top + count - 1`.
    static bool pinned(const PinnedRows& pinned, int top, int count)
    {
        return top >= pinned.top && top + count <= pinned.end;
    }
    static bool holds(const StreamImage&, const PinnedRows& pinned, int row) { return row < pinned.end; }

    /// Pins the block of rows `top` to `top + count - 1` unless it is pinned already, after giving back the one held
    /// before. False, with the pins as they were, when the rows lie in two blocks.
    static bool span(const StreamImage& image, PinnedRows& pinned, int top, int count)
    {
        if (BlockRows::pinned(pinned, top, count)) [[likely]]
            return true;
        const int lines = image.linesPerBlock();
        const int offset = int(unsigned(top) % unsigned(lines));
        if (offset + count > lines)
            return false;
        Sampler<P, StreamImage>::release(image, pinned);
        pinned.data = const_cast<StreamImage&>(image).getLine(top - offset, /*readOnly=*/true);
        pinned.top = top - offset;
        pinned.end = pinned.top + lines;
        return true;
    }

    BlockRows(const StreamImage& image, const PinnedRows& pinned, int top)
        : stride_(image.bytesPerLine()), top_(pinned.data + size_t(top - pinned.top) * stride_)
    {
    }
    const P* operator[](int index) const { return reinterpret_cast<const P*>(top_ + index * stride_); }

private:
    size_t stride_;
    const uint8_t* top_;
};

template <class P, class Image>
using RowsOf = std::conditional_t<std::is_same_v<Image, StreamImage>, BlockRows<P>, MemoryRows<P>>;

/// Gives back what a single sample pinned, on every way out.
template <class P, class Image>
class SinglePin {
public:
    explicit SinglePin(const Image& image) : image_(image) {}
    SinglePin(const SinglePin&) = delete;
    SinglePin& operator=(const SinglePin&) = delete;
    ~SinglePin() { Sampler<P, Image>::release(image_, rows); }

    PinnedRows rows;

private:
    const Image& image_;
};

/// Consecutive rows of a stream image that lie in two blocks, each pinned on its own, so that a sum over them does not
/// depend on where blocks end.
template <class P, int count>
class RowByRow {
public:
    RowByRow(const StreamImage& image, int top)
    {
        for (int j = 0; j < count; ++j)
            rows_[j] = LockedRow<const P>(image, top + j);
    }
    // Inlined: once shared between the counts, it had the compiler see four rows read from an object of two.
    [[gnu::always_inline]] const P* operator[](int index) const { return rows_[index].data(); }

private:
    std::array<LockedRow<const P>, count> rows_;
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
    if constexpr (P::bytes == 4 || P::bytes == 8) {
        // In one register: component by component, the bytes of the colour would be taken apart and put together.
        using Bits = std::conditional_t<P::bytes == 4, uint32_t, uint64_t>;
        constexpr Bits alphaBits = ~Bits(0) << (P::bytes / 4 * 3 * 8);
        return std::bit_cast<P>(
            Bits((std::bit_cast<Bits>(result) & ~alphaBits) | (std::bit_cast<Bits>(nearest) & alphaBits)));
    }
    result[channel::alpha] = nearest[channel::alpha];
    return result;
}

/// The rare case that all modes share, at the border of the image: taps outside the image are dropped and the other
/// weights renormalised.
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

/// The taps of one row as floats, from left to right.
template <bool sqrtSpace, int taps, class P>
std::array<Float4, taps> loadTaps(const P* pixels)
{
    if constexpr (std::is_same_v<P, Pixel8> && taps == 4) {
        return toFloat4s(pixels);
    } else {
        std::array<Float4, taps> result;
#pragma GCC unroll 8
        for (int k = 0; k < taps; ++k)
            result[k] = loadTap<sqrtSpace>(pixels[k]);
        return result;
    }
}

/// Each weight in all four lanes. Four of them come from one register, which the cubic weights are computed in.
template <size_t taps>
std::array<Float4, taps> splatted(const std::array<float, taps>& weights)
{
    std::array<Float4, taps> result;
    if constexpr (taps == 4) {
        const auto lanes = std::bit_cast<Float4>(weights);
        result = {__builtin_shufflevector(lanes, lanes, 0, 0, 0, 0), __builtin_shufflevector(lanes, lanes, 1, 1, 1, 1),
                  __builtin_shufflevector(lanes, lanes, 2, 2, 2, 2), __builtin_shufflevector(lanes, lanes, 3, 3, 3, 3)};
    } else {
        for (size_t k = 0; k < taps; ++k)
            result[k] = splat(weights[k]);
    }
    return result;
}

template <Mode mode>
constexpr int tapsOf = int(std::tuple_size_v<decltype(kernelWeights<mode>(0.0f))>);

/// The weighted sum of the taps of a footprint that lies wholly inside the image, whose rows `rows` holds from `top`
/// on, with alpha from the nearest pixel.
template <class P, bool sqrtSpace, Mode mode, class Rows>
[[gnu::always_inline]] inline P weightedFootprint(const Rows& rows, Cell cx, Cell cy, int left, int top)
{
    constexpr int taps = tapsOf<mode>;
    const auto wx = splatted(kernelWeights<mode>(cx.fraction));
    const auto wy = splatted(kernelWeights<mode>(cy.fraction));
    const auto rowSum = [&](int j) {
        const auto tap = loadTaps<sqrtSpace, taps>(rows[j] + left);
        Float4 sum = wx[0] * tap[0];
#pragma GCC unroll 7
        for (int k = 1; k < taps; ++k)
            sum += wx[k] * tap[k];
        return sum;
    };
    // Starting from the first row's share rather than from zero changes no result: only a zero's sign could differ,
    // and the conversion to the pixel type drops it.
    Float4 sum = wy[0] * rowSum(0);
#pragma GCC unroll 3
    for (int j = 1; j < taps; ++j)
        sum += wy[j] * rowSum(j);
    return withAlphaOf<P, sqrtSpace>(rows[cy.nearest() - top][cx.nearest()], sum);
}

/// What sampleSeparableIn() leaves to a call of its own, so that its usual path needs few registers and no frame: the
/// border of the image, and footprints whose block of a stream image is not pinned yet. `x` and `y` lie in the domain.
template <class P, class Image, bool wrapX, Mode mode>
[[gnu::noinline]] P sampleSeparableRarely(const Image& image, PinnedRows& pinned, double x, double y)
{
    constexpr bool sqrtSpace = P::isFloating && mode != Mode::bilinear;
    constexpr int taps = tapsOf<mode>;
    const Cell cx(x);
    const Cell cy(y);
    const int left = cx.index - (taps / 2 - 1);
    const int top = cy.index - (taps / 2 - 1);
    if (!(left >= 0 && top >= 0 && left + taps <= image.width() && top + taps <= image.height())) {
        const auto wx = kernelWeights<mode>(cx.fraction);
        const auto wy = kernelWeights<mode>(cy.fraction);
        return sampleAtBorder<P, sqrtSpace>(image, wrapX, cx, cy, wx.data(), wy.data(), taps);
    }
    using Rows = RowsOf<P, Image>;
    if (!Rows::span(image, pinned, top, taps)) {
        if constexpr (std::is_same_v<Image, StreamImage>)
            return weightedFootprint<P, sqrtSpace, mode>(RowByRow<P, taps>(image, top), cx, cy, left, top);
    }
    return weightedFootprint<P, sqrtSpace, mode>(Rows(image, pinned, top), cx, cy, left, top);
}

#ifdef VLX_WIDE_SAMPLING
#define VLX_WIDE [[gnu::target("avx2"), gnu::always_inline]] inline

/// Two rows of four 8-bit pixels, the first in the lower half.
VLX_WIDE __m256i twoRowsAt(const Pixel8* first, const Pixel8* second)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(first))),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(second)), 1);
}

/// Pixel k of both rows, its four bytes widened to floats within each half.
VLX_WIDE __m256 tapOf(__m256i rows, int k)
{
    const char b = char(4 * k);
    const __m256i widen =
        _mm256_setr_epi8(b, -1, -1, -1, char(b + 1), -1, -1, -1, char(b + 2), -1, -1, -1, char(b + 3), -1, -1, -1, b,
                         -1, -1, -1, char(b + 1), -1, -1, -1, char(b + 2), -1, -1, -1, char(b + 3), -1, -1, -1);
    return _mm256_cvtepi32_ps(_mm256_shuffle_epi8(rows, widen));
}

/// The weighted sums of two rows, each as weightedFootprint() forms one; `wx` holds the four weights in each half.
VLX_WIDE __m256 rowSumsOf(__m256i rows, __m256 wx)
{
    __m256 sum = _mm256_mul_ps(_mm256_permute_ps(wx, 0x00), tapOf(rows, 0));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_permute_ps(wx, 0x55), tapOf(rows, 1)));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(_mm256_permute_ps(wx, 0xAA), tapOf(rows, 2)));
    return _mm256_add_ps(sum, _mm256_mul_ps(_mm256_permute_ps(wx, 0xFF), tapOf(rows, 3)));
}

/// weightedFootprint() for four taps of 8-bit pixels, with two rows of the footprint side by side in one AVX2
/// register. Every lane takes the same operations in the same order as there, so that the pixels are the same to the
/// bit; only twice as many of them run at once.
template <Mode mode, class Rows>
VLX_WIDE Pixel8 weightedFootprintWide(const Rows& rows, Cell cx, Cell cy, int left, int top)
{
    const auto wx = __m128(std::bit_cast<Float4>(kernelWeights<mode>(cx.fraction)));
    const auto wy = _mm256_castps128_ps256(__m128(std::bit_cast<Float4>(kernelWeights<mode>(cy.fraction))));
    const __m256 wxTwice = _mm256_set_m128(wx, wx);
    const __m256 firstTwo = _mm256_mul_ps(_mm256_permutevar8x32_ps(wy, _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1)),
                                          rowSumsOf(twoRowsAt(rows[0] + left, rows[1] + left), wxTwice));
    const __m256 lastTwo = _mm256_mul_ps(_mm256_permutevar8x32_ps(wy, _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3)),
                                         rowSumsOf(twoRowsAt(rows[2] + left, rows[3] + left), wxTwice));
    __m128 sum = _mm_add_ps(_mm256_castps256_ps128(firstTwo), _mm256_extractf128_ps(firstTwo, 1));
    sum = _mm_add_ps(sum, _mm256_castps256_ps128(lastTwo));
    sum = _mm_add_ps(sum, _mm256_extractf128_ps(lastTwo, 1));
    return withAlphaOf<Pixel8, false>(rows[cy.nearest() - top][cx.nearest()], Float4(sum));
}
#undef VLX_WIDE
#endif

/// Where the usual sample of sampleSeparableIn() reads: a footprint inside the image, in rows at hand.
template <class Rows>
struct Footprint {
    Rows rows;
    Cell cx;
    Cell cy;
    int left;
    int top;
};

/// All of sampleSeparableIn() but the weighted sum, which the caller forms when this gives a footprint; a sample
/// without one is in `result`.
template <class P, class Image, bool wrapX, Mode mode>
[[gnu::always_inline]] inline std::optional<Footprint<RowsOf<P, Image>>>
footprintOf(const Image& image, PinnedRows& pinned, double x, double y, P& result)
{
    constexpr int taps = tapsOf<mode>;
    if (!enterDomain<wrapX>(image, x, y)) {
        result = P::invalid();
        return std::nullopt;
    }
    const Cell cx(x);
    const Cell cy(y);
    const int left = cx.index - (taps / 2 - 1);
    const int top = cy.index - (taps / 2 - 1);
    using Rows = RowsOf<P, Image>;
    const bool inside = left >= 0 && top >= 0 && left + taps <= image.width() && top + taps <= image.height();
    if (!inside || !Rows::pinned(pinned, top, taps)) [[unlikely]] {
        result = sampleSeparableRarely<P, Image, wrapX, mode>(image, pinned, x, y);
        return std::nullopt;
    }
    const Rows rows(image, pinned, top);
    // The rows of a render usually go down the source, so that the next row's samples here read one row more: that
    // one is asked for now, as the hardware does not guess it from these few columns.
    if (Rows::holds(image, pinned, top + taps))
        __builtin_prefetch(rows[taps] + left);
    return Footprint<Rows>{rows, cx, cy, left, top};
}

template <class P, class Image, bool wrapX, Mode mode>
[[gnu::flatten]] P sampleSeparableIn(const Image& image, PinnedRows& pinned, double x, double y)
{
    // Negative lobes would ring far below zero beside a highlight if they worked on linear light.
    constexpr bool sqrtSpace = P::isFloating && mode != Mode::bilinear;
    P result;
    if (const auto at = footprintOf<P, Image, wrapX, mode>(image, pinned, x, y, result)) [[likely]]
        return weightedFootprint<P, sqrtSpace, mode>(at->rows, at->cx, at->cy, at->left, at->top);
    return result;
}

#ifdef VLX_WIDE_SAMPLING
/// The same for 8-bit pixels and four taps, with the footprint summed in AVX2 registers.
template <class P, class Image, bool wrapX, Mode mode>
[[gnu::target("avx2"), gnu::flatten]] P sampleSeparableInWide(const Image& image, PinnedRows& pinned, double x,
                                                              double y)
{
    P result;
    if (const auto at = footprintOf<P, Image, wrapX, mode>(image, pinned, x, y, result)) [[likely]]
        return weightedFootprintWide<mode>(at->rows, at->cx, at->cy, at->left, at->top);
    return result;
}
#endif

template <class P, class Image, bool wrapX, Mode mode, auto sampleIn = sampleSeparableIn<P, Image, wrapX, mode>>
P sampleSeparable(const Image& image, double x, double y)
{
    SinglePin<P, Image> pin(image);
    return sampleIn(image, pin.rows, x, y);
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

/// One sample after the other, with the kernel taken into the loop.
template <class P, class Image, auto sampleIn>
[[gnu::flatten]] void sampleEach(const Image& image, PinnedRows& pinned, const SamplePoint* points, int count,
                                 P* samples)
{
    for (int i = 0; i < count; ++i)
        samples[i] = sampleIn(image, pinned, points[i].x, points[i].y);
}

#ifdef VLX_WIDE_SAMPLING
template <class P, class Image, auto sampleIn>
[[gnu::target("avx2"), gnu::flatten]] void sampleEachWide(const Image& image, PinnedRows& pinned,
                                                          const SamplePoint* points, int count, P* samples)
{
    for (int i = 0; i < count; ++i)
        samples[i] = sampleIn(image, pinned, points[i].x, points[i].y);
}
#endif

template <class P, class Image>
struct Kernels {
    typename Sampler<P, Image>::Kernel single;
    typename Sampler<P, Image>::RunKernel run;
    typename Sampler<P, Image>::ManyKernel many;
};

template <class P, class Image, bool wrapX, Mode mode>
Kernels<P, Image> separable()
{
#ifdef VLX_WIDE_SAMPLING
    if constexpr (std::is_same_v<P, Pixel8> && tapsOf<mode> == 4) {
        if (CPUID::AVX2Support) {
            constexpr auto wide = sampleSeparableInWide<P, Image, wrapX, mode>;
            return {sampleSeparable<P, Image, wrapX, mode, wide>, wide, sampleEachWide<P, Image, wide>};
        }
    }
#endif
    constexpr auto sampleIn = sampleSeparableIn<P, Image, wrapX, mode>;
    return {sampleSeparable<P, Image, wrapX, mode>, sampleIn, sampleEach<P, Image, sampleIn>};
}

/// A mode whose samples pin rows one by one.
template <class P, class Image, P (*sample)(const Image&, double, double)>
Kernels<P, Image> unpinned()
{
    constexpr auto sampleIn = [](const Image& image, PinnedRows&, double x, double y) { return sample(image, x, y); };
    return {sample, sampleIn, sampleEach<P, Image, sampleIn>};
}

template <class P, class Image, bool wrapX>
Kernels<P, Image> kernelsOf(Mode mode)
{
    switch (mode) {
    case Mode::bilinear:
        break;
    case Mode::bicubicNormal:
        return separable<P, Image, wrapX, Mode::bicubicNormal>();
    case Mode::pixelBilinearAlphaRGBAi:
        return unpinned<P, Image, sampleAlphaAware<P, Image, wrapX>>();
    case Mode::bicubicSharper:
        return separable<P, Image, wrapX, Mode::bicubicSharper>();
    case Mode::bicubicSofter:
        return separable<P, Image, wrapX, Mode::bicubicSofter>();
    case Mode::sinc16:
        return separable<P, Image, wrapX, Mode::sinc16>();
    case Mode::sinc36:
        return separable<P, Image, wrapX, Mode::sinc36>();
    case Mode::sinc64:
        return separable<P, Image, wrapX, Mode::sinc64>();
    case Mode::sinc256:
        return separable<P, Image, wrapX, Mode::sinc256>();
    case Mode::spline16:
        return separable<P, Image, wrapX, Mode::spline16>();
    case Mode::spline36:
        return separable<P, Image, wrapX, Mode::spline36>();
    case Mode::spline64:
        return separable<P, Image, wrapX, Mode::spline64>();
    case Mode::nn:
        return unpinned<P, Image, sampleNearest<P, Image, wrapX>>();
    case Mode::sobel3x3:
        return unpinned<P, Image, sampleSobel<P, Image, wrapX, 3>>();
    case Mode::sobel5x5:
        return unpinned<P, Image, sampleSobel<P, Image, wrapX, 5>>();
    }
    return separable<P, Image, wrapX, Mode::bilinear>();
}

} // namespace

template <class P, class Image>
typename Sampler<P, Image>::Kernel Sampler<P, Image>::kernelFor(tInterpolationMode mode, bool wrapX)
{
    return (wrapX ? kernelsOf<P, Image, true>(mode) : kernelsOf<P, Image, false>(mode)).single;
}

template <class P, class Image>
typename Sampler<P, Image>::RunKernel Sampler<P, Image>::runKernelFor(tInterpolationMode mode, bool wrapX)
{
    return (wrapX ? kernelsOf<P, Image, true>(mode) : kernelsOf<P, Image, false>(mode)).run;
}

template <class P, class Image>
typename Sampler<P, Image>::ManyKernel Sampler<P, Image>::manyKernelFor(tInterpolationMode mode, bool wrapX)
{
    return (wrapX ? kernelsOf<P, Image, true>(mode) : kernelsOf<P, Image, false>(mode)).many;
}

template <class P, class Image>
void Sampler<P, Image>::release(const Image& image, PinnedRows& pinned)
{
    if constexpr (std::is_same_v<Image, StreamImage>)
        if (pinned.data)
            image.unlockLine(pinned.top);
    pinned = {};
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

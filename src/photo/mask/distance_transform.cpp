#include "photo/mask/distance_transform.h"

#include "core/stream/stream_image.h"
#include "photo/mask/blend_weight.h"

#include <cmath>

namespace vlx::VxRenderer::NFT_2 {
namespace {

/// A ramp that would be longer than this share of the half diagonal is stretched to the whole half diagonal.
constexpr float longRamp = 0.66f;
constexpr int rowsPerTask = 64;

float squared(int value)
{
    return static_cast<float>(value) * static_cast<float>(value);
}

/// The distance of each pixel from the nearest empty pixel or the outside.
class DistanceField {
public:
    template <class P, class Image>
    DistanceField(P, const Image& image)
        : width_(image.width()), height_(image.height()), values_(static_cast<size_t>(width_) * height_)
    {
        measureColumns<P>(image);
        combineRows();
    }

    const float* squaredRow(int y) const { return values_.data() + static_cast<size_t>(y) * width_; }
    float maximum() const { return std::sqrt(*std::ranges::max_element(values_)); }

private:
    float* row(int y) { return values_.data() + static_cast<size_t>(y) * width_; }

    /// Within a column the distance is a plain count, so one sweep down and one up find it in memory order.
    template <class P, class Image>
    void measureColumns(const Image& image)
    {
        const std::vector<float> outside(width_, 0.0f);
        const float* previous = outside.data();
        for (int y = 0; y < height_; previous = row(y++)) {
            const LockedRow<const P> pixels(image, y);
            float* distances = row(y);
            for (int x = 0; x < width_; ++x)
                distances[x] = pixels[x].isEmpty() ? 0 : previous[x] + 1;
        }
        previous = outside.data();
        for (int y = height_ - 1; y >= 0; previous = row(y--)) {
            float* distances = row(y);
            for (int x = 0; x < width_; ++x)
                distances[x] = std::min(distances[x], previous[x] + 1);
        }
    }

    void combineRows()
    {
        parallelRanges(0, height_, rowsPerTask, [&](int first, int last) {
            const int framedWidth = width_ + 2; // the first and the last entry stay 0: they are the outside
            edt buffers(framedWidth);
            float lowest = infDistance, highest = -infDistance;
            for (int y = first; y < last; ++y) {
                std::transform(row(y), row(y) + width_, buffers.f.begin() + 1, [](float d) { return d * d; });
                DT_1D(framedWidth, buffers, lowest, highest);
                std::copy_n(buffers.d.begin() + 1, width_, row(y));
            }
        });
    }

    int width_;
    int height_;
    std::vector<float> values_;
};

template <class P, class Image>
void fadeByDistance(Image& image)
{
    const DistanceField field(P{}, image);
    const auto halfDiagonal = static_cast<float>(image.dimension().halfDiagonal);
    const float farthest = field.maximum();
    const float ramp = farthest > longRamp * halfDiagonal ? halfDiagonal : farthest;
    if (ramp <= 0)
        return;
    parallelFor(0, image.height(), [&, width = image.width()](int y) {
        const float* squaredDistances = field.squaredRow(y);
        const LockedRow<P> row(image, y);
        for (int x = 0; x < width; ++x)
            if (!row[x].isEmpty())
                setBlendWeight(row[x], std::sqrt(squaredDistances[x]) / ramp);
    });
}

} // namespace

// The lower envelope of parabolas, after Felzenszwalb and Huttenlocher.
void DT_1D(int n, edt& buffers, float& minValue, float& maxValue)
{
    auto& [f, d, v, z] = buffers;
    const auto crossing = [&buffers](int q, int p) {
        return ((buffers.f[q] + squared(q)) - (buffers.f[p] + squared(p))) / static_cast<float>(2 * (q - p));
    };

    int k = 0;
    v[0] = 0;
    z[0] = -infDistance;
    z[1] = infDistance;
    for (int q = 1; q < n; ++q) {
        float start = crossing(q, v[k]);
        while (start <= z[k])
            start = crossing(q, v[--k]);
        v[++k] = q;
        z[k] = start;
        z[k + 1] = infDistance;
    }

    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < static_cast<float>(q))
            ++k;
        d[q] = squared(q - v[k]) + f[v[k]];
        minValue = std::min(minValue, d[q]);
        maxValue = std::max(maxValue, d[q]);
    }
}

template <class Image>
void EDT_alpha(Image* image)
{
    if (image->bounds().isEmpty())
        return;
    // Pyramid levels keep their alpha as unsigned 16-bit images do.
    const tPixelType type = image->pixelType() == tPixelType::rgbaSigned16 ? tPixelType::rgba16 : image->pixelType();
    dispatchRgba(type, [&]<class P>(P) { fadeByDistance<P>(*image); });
}

template void EDT_alpha(tbaseImageData*);
template void EDT_alpha(StreamImage*);

} // namespace vlx::VxRenderer::NFT_2

// Pairs of pixels that show the same scene point in two images, for the photometric fit.

#include "core/pixel/clipping.h"
#include "core/pixel/float4.h"
#include "core/resample/interpolation.h"
#include "render/overlap/image_hits.h"
#include "render/overlap/image_overlap.h"

#include "core/resample/interpolation.h"
#include <algorithm>
#include <functional>
#include <random>

namespace vlx {

namespace {

using VxRegistration::_ExposureSample;
using Colour = std::array<float, 4>;

/// The pixels of one image that are fit to be compared.
class SampledImage {
public:
    SampledImage(const InputImage& input, tInputSize size, tInterpolationMode mode, float brightest = 1)
        : image(*input.get(size)), brightest_(brightest)
    {
        // The rim of a fisheye's circle is too dark and too blurred.
        constexpr double usableShare = 0.96;
        const _CircularCrop& crop = input.projection.crop;
        if (crop.isActive() && crop.centreX >= 0) {
            cropCentre_ = {crop.centreX * image.width(), crop.centreY * image.height()};
            cropRadius_ = crop.radius * usableShare * image.dimension().shorterSide / 2;
        }
        dispatchRgba(image.pixelType(), [&]<class P>(P) {
            read_ = [sample = image.sampler<P>(mode)](double x, double y) {
                const P pixel = sample(x, y);
                const Float4 colour = toFloat4(pixel) / float(P::maxValue);
                return Colour{colour[0], colour[1], colour[2], pixel.isEmpty() ? 0 : pixel.opacity()};
            };
        });
    }

    bool isReadable() const { return read_ && image.hasMemory(); }

    /// False outside the crop and for pixels that are empty, nearly black or nearly clipped.
    bool read(double x, double y, Colour& colour) const
    {
        return readAny(x, y, colour) &&
               std::all_of(colour.begin(), colour.begin() + channel::alpha,
                           [this](float value) { return value > darkest && value < brightest_; });
    }

    /// False outside the crop and for empty pixels.
    bool readAny(double x, double y, Colour& colour) const
    {
        if (cropRadius_ > 0 && std::hypot(x - cropCentre_.x, y - cropCentre_.y) > cropRadius_)
            return false;
        colour = read_(x, y);
        return colour[channel::alpha] > 0;
    }

    static constexpr float darkest = 0.015f;

    const tbaseImageData& image;

private:
    float brightest_;
    std::function<Colour(double x, double y)> read_;
    _tpointd cropCentre_;
    double cropRadius_ = 0;
};

/// Whether `clipped` may have clipped some colour channel, not every one, that `other` recorded below white, and the
/// rest of it is not black.
bool clipsWhatOtherRecords(const Colour& clipped, const Colour& other)
{
    int doubtful = 0;
    for (int c = 0; c < channel::alpha; ++c) {
        if (clipped[c] > clipping::doubtful) {
            ++doubtful;
            if (!(other[c] > SampledImage::darkest && other[c] < clipping::doubtful))
                return false;
        } else if (!(clipped[c] > SampledImage::darkest)) {
            return false;
        }
    }
    return doubtful > 0 && doubtful < channel::alpha;
}

/// Which pairs of pixels a comparison takes.
enum class Pairing {
    unclipped,  ///< both well exposed
    oneClipped, ///< one clipped some channel that the other recorded
};

/// Compares a pixel of the second image with the place where the first shows it.
class Comparison {
public:
    /// `brightest` bounds the pixels that Pairing::unclipped takes.
    Comparison(const InputImage& first, const InputImage& second, tInputSize size, Pairing pairing = Pairing::unclipped,
               float brightest = 1)
        : pairing_(pairing), first_(first, size, tInterpolationMode::bilinear, brightest),
          second_(second, size, tInterpolationMode::nn, brightest),
          secondToWorld_(/*inverse=*/false, second.projection.getMapping(second_.image.dimension(), /*withLens=*/true),
                         {}),
          worldToFirst_(directionToImageMapper(first, size))
    {
    }

    std::vector<tpoint> candidates() const
    {
        std::vector<tpoint> pixels;
        if (!first_.isReadable() || !second_.isReadable())
            return pixels;
        _ExposureSample sample;
        for (int y = 0; y < second_.image.height(); ++y)
            for (int x = 0; x < second_.image.width(); ++x)
                if (_tpointd inFirst; compare({x, y}, inFirst, sample))
                    pixels.push_back({x, y});
        return pixels;
    }

    _ExposureSample sampleAt(tpoint pixel) const
    {
        _ExposureSample sample;
        _tpointd inFirst;
        compare(pixel, inFirst, sample);
        sample.radius1 = second_.image.normRadius(pixel.x, pixel.y);
        sample.radius2 = first_.image.normRadius(inFirst.x, inFirst.y);
        sample.linear1 = isFloat(second_.image.pixelType());
        sample.linear2 = isFloat(first_.image.pixelType());
        return sample;
    }

private:
    bool compare(tpoint pixel, _tpointd& inFirst, _ExposureSample& sample) const
    {
        const tvec4<double> direction = secondToWorld_.sourceToDirection({double(pixel.x), double(pixel.y), 0});
        if (!hitsImage(first_.image.dimension(), worldToFirst_, direction, inFirst.x, inFirst.y))
            return false;
        if (pairing_ == Pairing::unclipped)
            return second_.read(pixel.x, pixel.y, sample.colour1) && first_.read(inFirst.x, inFirst.y, sample.colour2);
        return second_.readAny(pixel.x, pixel.y, sample.colour1) &&
               first_.readAny(inFirst.x, inFirst.y, sample.colour2) &&
               (clipsWhatOtherRecords(sample.colour1, sample.colour2) ||
                clipsWhatOtherRecords(sample.colour2, sample.colour1));
    }

    Pairing pairing_;
    SampledImage first_;
    SampledImage second_;
    VxRenderer::Mapper secondToWorld_;
    VxRenderer::Mapper worldToFirst_;
};

} // namespace

namespace {

/// Draws up to `maxSamples` of the candidates into `out`; returns how many there were.
int drawSamples(const Comparison& comparison, _ExposureSample* out, int& count, int maxSamples, double fraction)
{
    constexpr int fewestSamples = 4;
    count = 0;
    std::vector<tpoint> candidates = comparison.candidates();
    const int found = static_cast<int>(candidates.size());
    if (found < fewestSamples)
        return 0;

    const int wanted = static_cast<int>(std::clamp<double>(found * fraction, fewestSamples, found));
    // A generator of our own keeps the draw repeatable, whatever other threads do.
    std::mt19937 random(found);
    for (; count < std::min(wanted, maxSamples); ++count) {
        std::swap(candidates[count], candidates[count + random() % (found - count)]);
        out[count] = comparison.sampleAt(candidates[count]);
    }
    return found;
}

} // namespace

int img2imgSampleCompare(const InputImage* first, const InputImage* second, tInputSize size, _ExposureSample* out,
                         int& count, int maxSamples, double fraction, float brightest)
{
    return drawSamples(Comparison(*first, *second, size, Pairing::unclipped, brightest), out, count, maxSamples,
                       fraction);
}

std::vector<_ExposureSample> img2imgClippedSamples(const InputImage* first, const InputImage* second, tInputSize size,
                                                   int maxSamples)
{
    const PanoImage *firstImage = first->get(size), *secondImage = second->get(size);
    if (!firstImage || !secondImage || isFloat(firstImage->pixelType()) || isFloat(secondImage->pixelType()))
        return {};
    // Each pixel of the second image is a candidate at most once.
    const int64_t candidates = int64_t(secondImage->width()) * secondImage->height();
    std::vector<_ExposureSample> samples(size_t(std::clamp<int64_t>(maxSamples, 0, candidates)));
    int count = 0;
    drawSamples(Comparison(*first, *second, size, Pairing::oneClipped), samples.data(), count, int(samples.size()),
                /*fraction=*/1);
    samples.resize(size_t(count));
    // Every overlap of a large set holds its list until all are drawn; room for a whole image each would add up.
    samples.shrink_to_fit();
    return samples;
}

} // namespace vlx

// The innermost loop of every render. A row goes through it in batches, one step after the other, so that each step is
// a tight loop and the switches are tested once per batch.

#include "render/rows/row_kernel.h"

#include "core/platform/cpuid.h"
#include "core/stream/stream_image.h"
#include "render/rows/compositing.h"
#include "render/rows/pixel_correction.h"
#include "render/rows/pixel_weights.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace vlx {

namespace {

constexpr int batchSize = 64;
constexpr int maxLayers = exposurePlanes;

/// The lowest 8-bit level that clipping::shareOf() takes as possibly clipped, to compare bytes with.
constexpr uint8_t firstClippedLevel = [] {
    int level = 0;
    while (!(clipping::shareOf(float(level) / float(255)) > 0))
        ++level;
    return uint8_t(level);
}();

tPixelType unsignedType(tPixelType type)
{
    return type == tPixelType::rgbaSigned16 ? tPixelType::rgba16 : type;
}

/// One row of the target, locked while the object lives: one layer, or one for each exposure that a fusion derives
/// from the image.
class TargetRow {
public:
    TargetRow(RenderDestination& target, int row) : target_(target), row_(row) {}
    TargetRow(const TargetRow&) = delete;
    TargetRow& operator=(const TargetRow&) = delete;

    /// Apart from the constructor, so that rows are given back if locking a later one throws.
    void lock(hdr::tHdrMode mode, int exposures)
    {
        pixels[0] = target_.getLine(row_, /*readOnly=*/false);
        if (exposures >= 2 || mode == hdr::hdrExposureFusion || mode == hdr::hdrMerge)
            weights[0] = target_.getWeightMapLine(row_, /*readOnly=*/false);
        for (; layers < exposures && (pixels[layers] = target_.getLineEF(row_, layers)); ++layers)
            weights[layers] = target_.getWeightMapLineEF(row_, layers);
    }

    ~TargetRow()
    {
        for (int layer = 0; layer < maxLayers; ++layer) {
            if (weights[layer])
                layer == 0 ? target_.unlockWeightMapLine(row_) : target_.unlockWeightMapLineEF(row_, layer);
            if (pixels[layer])
                layer == 0 ? target_.unlockLine(row_) : target_.unlockLineEF(row_, layer);
        }
    }

    int layers = 1;
    std::array<uint8_t*, maxLayers> pixels{};
    std::array<float*, maxLayers> weights{};

private:
    RenderDestination& target_;
    int row_;
};

#ifdef __x86_64__
/// What RowKernel::gather() takes of the columns from x on while they come in fours that all have a source position
/// and no radius to compute: their positions, radii and numbers. Returns how many columns it took.
[[gnu::target("avx2")]] int takeFoursInWideRegisters(const _t2DR* coordinates, int x, int x1, SamplePoint* points,
                                                     float* radii, int* columns)
{
    const int first = x;
    const __m256d none = _mm256_set1_pd(-1), zero = _mm256_setzero_pd();
    for (; x + 4 <= x1; x += 4) {
        const _t2DR* p = coordinates + x;
        const __m256d xs = _mm256_setr_pd(p[0].x, p[1].x, p[2].x, p[3].x);
        const __m256d zs = _mm256_setr_pd(p[0].z, p[1].z, p[2].z, p[3].z);
        // A position where x > -1; a radius where z is not below 0, NaN too.
        const __m256d taken = _mm256_and_pd(_mm256_cmp_pd(xs, none, _CMP_GT_OQ), _mm256_cmp_pd(zs, zero, _CMP_NLT_UQ));
        if (_mm256_movemask_pd(taken) != 0xF)
            break;
        const int n = x - first;
        for (int k = 0; k < 4; ++k)
            _mm_storeu_pd(&points[n + k].x, _mm_loadu_pd(&p[k].x));
        _mm_storeu_ps(radii + n, _mm256_cvtpd_ps(zs));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(columns + n),
                         _mm_add_epi32(_mm_set1_epi32(x), _mm_setr_epi32(0, 1, 2, 3)));
    }
    return x - first;
}
#endif

int takeWholeFours(const _t2DR* coordinates, int x, int x1, SamplePoint* points, float* radii, int* columns)
{
#ifdef __x86_64__
    if (CPUID::AVX2Support)
        return takeFoursInWideRegisters(coordinates, x, x1, points, radii, columns);
#endif
    return 0;
}

template <class P>
const P& backgroundOf(const tmapLineRecord& record)
{
    return std::get<const P&>(
        std::tie(record.background8, record.background16, record.backgroundHalf, record.backgroundFloat));
}

template <class P>
void addTransparency(P& pixel, float transparency)
{
    auto& alpha = pixel[channel::alpha];
    if constexpr (P::isFloating)
        alpha = alpha * (1 - transparency);
    else
        alpha += static_cast<typename P::Component>(float(P::maxValue - alpha) * transparency + 0.5);
}

/// Halves the three colour channels in one operation.
Pixel16 with15BitColour(const Pixel16& pixel)
{
    constexpr auto colourBits = std::bit_cast<uint64_t>(Pixel16{0x7FFF, 0x7FFF, 0x7FFF, 0});
    constexpr auto alphaBits = std::bit_cast<uint64_t>(Pixel16{0, 0, 0, 0xFFFF});
    const auto bits = std::bit_cast<uint64_t>(pixel);
    return std::bit_cast<Pixel16>((bits >> 1 & colourBits) | (bits & alphaBits));
}

const VxRegistration::ExposureCorrection& modelOf(const tImageProjection& projection)
{
    return projection.exposure ? *projection.exposure : *RenderImage::emptyProjection().exposure;
}

/// How many exposures one render of the image fills, each into a plane of its own, where the target has them.
int exposuresFilled(const RowSteps& steps, const VxRegistration::ExposureCorrection& model)
{
    constexpr int singleImageFusionExposures = 3; // see PixelCorrection::apply_ncv_SIEF()
    if (steps.weighting == hdr::hdrSingleImageFusion)
        return singleImageFusionExposures;
    const int derived = std::min(int(model.fusionExposures.size()), maxLayers);
    return steps.weighting == hdr::hdrExposureFusion && derived >= 2 ? derived : 1;
}

template <class Source, class Target>
class RowKernel {
public:
    RowKernel(const tImageProjection& projection, const TargetRow& row, const tmapLineRecord& record,
              const RowSteps& steps, bool intoEmpty)
        : row_(row), record_(record), steps_(steps), cms_(record.cms ? *record.cms : InternalCMS::default_sRGB),
          model_(modelOf(projection)),
          transparency_(steps.imageTransparency ? clampToUnit(projection.transparency) : 0), intoEmpty_(intoEmpty),
          derivesExposures_(steps.weighting == hdr::hdrExposureFusion && steps.correctExposure && row.layers >= 2)
    {
    }

    /// Whether the samples become copies at several exposures, in which clipped colours matter.
    bool derivesExposures() const { return derivesExposures_; }
    /// Borrowed; null leaves clipped channels as recorded.
    void setClippedColour(const ClippedColour* colour) { clippedColour_ = colour; }

    /// `sample(points, count, samples)` reads the source at `count` points, as Sampler::Run does; `geometry` gives its
    /// size.
    template <class Sample>
    void render(Sample&& sample, const tbaseImageProperties* geometry, int x0, int x1, const _t2DR* coordinates)
    {
        for (int x = x0; x < x1; x += batchSize) {
            gather(sample, geometry, x, std::min(x + batchSize, x1), coordinates);
            if (count_ > 0)
                renderBatch();
        }
    }

private:
    Target* line(int layer) const { return reinterpret_cast<Target*>(row_.pixels[layer]) + record_.xOffset; }

    template <class Step>
    void forEachSample(Step step)
    {
        const int count = count_;
        for (int i = 0; i < count; ++i)
            step(i);
    }

    /// Collects the columns that have something to show, and gives the others the background if there is one. The
    /// positions go to the sampler together, which takes them in one loop.
    template <class Sample>
    void gather(Sample& sample, const tbaseImageProperties* geometry, int x0, int x1, const _t2DR* coordinates)
    {
        const Target* occupied = intoEmpty_ ? line(0) : nullptr;
        int candidates = 0;
        for (int x = x0; x < x1;) {
            if (!occupied) {
                const int taken = takeWholeFours(coordinates, x, x1, points_.data() + candidates,
                                                 radii_.data() + candidates, columns_.data() + candidates);
                candidates += taken;
                x += taken;
            }
            for (const int end = std::min(x + 4, x1); x < end; ++x) {
                if (occupied && !occupied[x].isEmpty())
                    continue;
                if (const _t2DR& p = coordinates[x]; p.x > -1) {
                    points_[candidates] = {p.x, p.y};
                    radii_[candidates] = float(p.z < 0 && geometry ? geometry->normRadius(p.x, p.y) : p.z);
                    columns_[candidates++] = x;
                } else {
                    fillBackground(x);
                }
            }
        }
        sample(points_.data(), candidates, samples_.data());

        // Most batches lie inside the source, and nothing is to be moved.
        int count = leadingWithData(candidates);
        for (int i = count; i < candidates; ++i) {
            if (samples_[i].isEmpty()) {
                fillBackground(columns_[i]);
                continue;
            }
            samples_[count] = samples_[i];
            points_[count] = points_[i];
            columns_[count] = columns_[i];
            radii_[count++] = radii_[i];
        }
        count_ = count;
        if (derivesExposures_)
            judgeClippedWhite(sample);
    }

    /// clipping::clippedWhiteAmong() of each sample that may be clipped, with the source's pixels around the one
    /// nearest to it, into clippedWhite_. The others, most of a frame, are not clipped. The pixels are read at their
    /// centres, so that interpolation does not spread one value over its neighbours.
    template <class Sample>
    void judgeClippedWhite(Sample& sample)
    {
        constexpr std::array<SamplePoint, 8> offsets{
            {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
        constexpr int perCall = batchSize / int(offsets.size());
        std::array<float, batchSize> own;
        std::array<int, perCall> judged;
        std::array<SamplePoint, batchSize> around;
        std::array<Source, batchSize> values;
        const auto judge = [&](int pending) {
            sample(around.data(), pending * int(offsets.size()), values.data());
            for (int k = 0; k < pending; ++k) {
                std::array<float, offsets.size()> shares;
                for (size_t n = 0; n < offsets.size(); ++n) {
                    const Source& value = values[size_t(k) * offsets.size() + n];
                    shares[n] = value.isEmpty() ? 0 : clipping::darkestChannel(value);
                }
                clippedWhite_[judged[k]] = clipping::clippedWhiteAmong(own[judged[k]], shares);
            }
        };
        int pending = 0;
        forEachSample([&](int i) {
            own[i] = clipping::darkestChannel(samples_[i]);
            clippedWhite_[i] = 0;
            if (own[i] == 0)
                return;
            const SamplePoint nearest{std::round(points_[i].x), std::round(points_[i].y)};
            for (size_t n = 0; n < offsets.size(); ++n)
                around[size_t(pending) * offsets.size() + n] = {nearest.x + offsets[n].x, nearest.y + offsets[n].y};
            judged[pending++] = i;
            if (pending == perCall) {
                judge(pending);
                pending = 0;
            }
        });
        if (pending > 0)
            judge(pending);
    }

    /// ClippedColour::around() the sample's place where some colour value of it may be clipped; empty otherwise.
    ColourSpread clippedColourAt(int i) const
    {
        if (!clippedColour_ || clipping::brightestChannel(samples_[i]) == 0)
            return {};
        return clippedColour_->around(float(points_[i].x), float(points_[i].y));
    }

    /// The number of samples from the first on that have data; 8-bit ones are tested four at a time.
    int leadingWithData(int candidates) const
    {
        int count = 0;
        if constexpr (std::is_same_v<Source, Pixel8>) {
            using Words = uint32_t __attribute__((vector_size(16)));
            for (; count + 4 <= candidates; count += 4) {
                Words four;
                std::memcpy(&four, &samples_[count], sizeof four);
                const auto empty = (four >> 24) > Pixel8::maxPartialAlpha;
                if ((empty[0] | empty[1] | empty[2] | empty[3]) != 0)
                    break;
            }
        }
        while (count < candidates && !samples_[count].isEmpty())
            ++count;
        return count;
    }

    void fillBackground(int x)
    {
        if (steps_.background)
            for (int layer = 0; layer < row_.layers; ++layer)
                line(layer)[x] = backgroundOf<Target>(record_);
    }

    void renderBatch()
    {
        if (steps_.ignoreAlpha)
            forEachSample([&](int i) { samples_[i].setOpaque(); });
        if (transparency_ > 0)
            forEachSample([&](int i) { addTransparency(samples_[i], transparency_); });
        convert();
        for (int layer = 0; layer < row_.layers; ++layer)
            finishLayer(layer);
    }

    [[gnu::flatten]] void convert()
    {
        const bool fusing = steps_.weighting == hdr::hdrExposureFusion;
        const PixelCorrection correction(model_, cms_, fusing);
        auto& pixels = pixels_[0];
        if (steps_.weighting == hdr::hdrMerge) {
            forEachSample([&](int i) { pixels[i] = correction.radiance<Target>(samples_[i], radii_[i]); });
        } else if (!steps_.correctExposure) {
            forEachSample([&](int i) { pixels[i] = cms_.convertPixel<Target>(samples_[i]); });
            for (int layer = 1; layer < row_.layers; ++layer)
                std::copy_n(pixels.begin(), count_, pixels_[layer].begin());
        } else if (steps_.weighting == hdr::hdrSingleImageFusion) {
            forEachSample([&](int i) {
                correction.apply_ncv_SIEF(samples_[i], pixels[i], pixels_[1][i], pixels_[2][i], radii_[i]);
            });
        } else if (derivesExposures_) {
            forEachSample([&](int i) {
                correction.apply_ncv_exposures(samples_[i], radii_[i], clippedWhite_[i], clippedColourAt(i), i,
                                               row_.layers, pixels_);
            });
        } else if (fusing || !correctByTable(correction)) {
            correction.apply_ncv(samples_, radii_.data(), count_, pixels.data());
        }
    }

    /// False for the pixel types that have no tables.
    bool correctByTable([[maybe_unused]] const PixelCorrection& correction)
    {
        constexpr bool hasTables =
            std::is_same_v<Source, Pixel8> && (std::is_same_v<Target, Pixel8> || Target::isFloating);
        if constexpr (hasTables) {
            if constexpr (Target::isFloating) {
                if (!lightTables_)
                    lightTables_ = &model_.byteLightTables(cms_);
                correction.applyByTable(*lightTables_, samples_, radii_.data(), count_, pixels_[0].data());
            } else {
                forEachSample([&](int i) { pixels_[0][i] = correction.applyByTable(samples_[i], radii_[i]); });
            }
            correctClippedWhite(correction);
        }
        return hasTables;
    }

    /// A table sees one channel and cannot tell a clipped one from a bright colour; the computed correction keeps
    /// white from being darkened into grey and a clipped channel from falling below the others, and raises it to what
    /// the image's overlaps told of it. Only the samples whose table result shows the first two, or that are raised,
    /// are computed again, so that a bright colour keeps the table's levels.
    void correctClippedWhite(const PixelCorrection& correction)
    {
        static_assert(std::is_same_v<Source, Pixel8>);
        if (!anyClipped())
            return;
        std::array<Source, batchSize> clipped;
        std::array<Float4, batchSize> lights;
        std::array<float, batchSize> radii;
        std::array<int, batchSize> positions;
        int count = 0;
        forEachSample([&](int i) {
            if (correction.raisesClipped(samples_[i], lights[count]) || tableMayMiss(samples_[i], pixels_[0][i])) {
                clipped[count] = samples_[i];
                radii[count] = radii_[i];
                positions[count++] = i;
            }
        });
        std::array<Target, batchSize> computed;
        correction.correctLight(clipped, lights, radii.data(), count, computed.data());
        for (int k = 0; k < count; ++k)
            pixels_[0][positions[k]] = computed[k];
    }

    /// Whether some sample of the batch has a colour channel from firstClippedLevel on. Most batches have none; four
    /// samples at a time tell without a branch.
    bool anyClipped() const
    {
        using Bytes = uint8_t __attribute__((vector_size(16)));
        using Words = uint32_t __attribute__((vector_size(16)));
        constexpr Words colourBits{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
        Bytes level;
        std::memset(&level, firstClippedLevel, sizeof level);
        Words any{};
        int i = 0;
        for (; i + 4 <= count_; i += 4) {
            Bytes four;
            std::memcpy(&four, &samples_[i], sizeof four);
            any |= Words(four >= level) & colourBits;
        }
        bool found = (any[0] | any[1] | any[2] | any[3]) != 0;
        for (; i < count_; ++i)
            found |= isClipped(samples_[i]);
        return found;
    }

    static bool isClipped(const Pixel8& sample)
    {
        return (int(sample[0] >= firstClippedLevel) | int(sample[1] >= firstClippedLevel) |
                int(sample[2] >= firstClippedLevel)) != 0;
    }

    /// Whether `byTable`, the table's correction of `sample`, may be wrong: white clipped in every colour channel, or
    /// a channel from firstClippedLevel on that came out darker than one the camera recorded lower.
    static bool tableMayMiss(const Pixel8& sample, const Target& byTable)
    {
        if (sample[0] >= firstClippedLevel && sample[1] >= firstClippedLevel && sample[2] >= firstClippedLevel)
            return true;
        for (int c = 0; c < 3; ++c)
            if (sample[c] >= firstClippedLevel)
                for (int other = 0; other < 3; ++other)
                    if (sample[other] < sample[c] && byTable[c] < byTable[other])
                        return true;
        return false;
    }

    void finishLayer(int layer)
    {
        Target* pixels = pixels_[layer].data();
        if (transparency_ > 0)
            forEachSample([&](int i) { pixels[i] = samples_[i].isEmpty() ? Target::invalid() : pixels[i]; });
        if (row_.weights[layer])
            weigh(pixels, row_.weights[layer]);
        if constexpr (std::is_same_v<Target, Pixel16>)
            if (steps_.output15Bit)
                forEachSample([&](int i) { pixels[i] = with15BitColour(pixels[i]); });

        // Marks are for overlays, which have no place among the exposures of a fusion.
        if (steps_.weighting != hdr::hdrSingleImageFusion || record_.blendMethod != tBlendMethod::blendOverMarked)
            composite(record_.blendMethod, pixels, columns_.data(), count_, line(layer));
    }

    void weigh(const Target* pixels, float* weights)
    {
        const auto store = [&](auto weightOf) {
            forEachSample([&](int i) {
                if (!samples_[i].isEmpty())
                    weights[columns_[i]] = weightOf(i);
            });
        };
        const hdr::tHdrPPOptions& options = record_.hdrOptions;
        if (steps_.weighting == hdr::hdrMerge)
            store([&](int i) {
                return mergeWeight(samples_[i], options.efPerceptualWeights, model_.imageExposure() > 1);
            });
        else
            store([&](int i) { return fusionWeight(toFloat4(cms_.convertPixel<PixelFloat>(pixels[i])), options); });
    }

    const TargetRow& row_;
    const tmapLineRecord& record_;
    const RowSteps& steps_;
    const InternalCMS& cms_;
    const VxRegistration::ExposureCorrection& model_;
    const float transparency_;
    const bool intoEmpty_;
    const bool derivesExposures_; ///< the layers are exposures derived from the source for a fusion
    const VxRegistration::ByteLightTables* lightTables_ = nullptr; ///< fetched on first use

    int count_ = 0;
    std::array<SamplePoint, batchSize> points_;
    std::array<int, batchSize> columns_;
    std::array<float, batchSize> radii_;
    std::array<Source, batchSize> samples_;
    std::array<float, batchSize> clippedWhite_; ///< with derivesExposures_, see judgeClippedWhite()
    const ClippedColour* clippedColour_ = nullptr;
    std::array<std::array<Target, batchSize>, maxLayers> pixels_;
};

/// The colour of the areas that `sampler`'s image of `width` x `height` pixels clipped in one or two channels, read at
/// the pixels' centres; `model` linearises them.
template <class Source, class Image>
ClippedColour clippedColourOf(const Sampler<Source, Image>& sampler, int width, int height,
                              const VxRegistration::ExposureCorrection& model)
{
    typename Sampler<Source, Image>::Run run(sampler);
    std::vector<SamplePoint> points(size_t(std::max(width, 0)));
    std::vector<Source> values(points.size());
    return ClippedColour(width, height, [&](int y, std::span<ClippedColour::Reading> row) {
        for (int x = 0; x < width; ++x)
            points[size_t(x)] = {double(x), double(y)};
        run(points.data(), width, values.data());
        for (int x = 0; x < width; ++x) {
            const Source& value = values[size_t(x)];
            ClippedColour::Reading& reading = row[size_t(x)];
            reading = {};
            if (value.isEmpty() || clipping::brightestChannel(value) > 0)
                continue;
            reading.light = Float4{model.linearise(value[0]), model.linearise(value[1]), model.linearise(value[2]), 0};
            const float brightest = float(std::max({value[0], value[1], value[2]})) / float(Source::maxValue);
            reading.tells = ClippedColour::tellingShare(brightest);
        }
    });
}

template <class Source, class Target>
void mapLine(RenderImage& source, RenderDestination& target, const tmapLineRecord& record, const RowSteps& steps,
             int row, int x0, int x1, const _t2DR* coordinates, bool intoEmpty)
{
    const bool onDisk = source.streamed && source.swapInStreamImage();
    const bool inMemory = !source.streamed && source.image && source.image->hasMemory();

    TargetRow targetRow(target, row + record.yOffset);
    targetRow.lock(steps.weighting, exposuresFilled(steps, modelOf(source.sourceProjection())));
    RowKernel<Source, Target> kernel(source.sourceProjection(), targetRow, record, steps, intoEmpty);
    const auto renderFrom = [&]<class Image>(const Image& image) {
        const Sampler<Source, Image> sampler(image, source.interpolationMode, source.wrap);
        if (kernel.derivesExposures() && !Source::isFloating)
            kernel.setClippedColour(&source.clippedColour([&] {
                return clippedColourOf(sampler, image.width(), image.height(), modelOf(source.sourceProjection()));
            }));
        kernel.render(typename Sampler<Source, Image>::Run(sampler), &image, x0, x1, coordinates);
    };

    // A file that was replaced since the kernel was chosen may have come back with another pixel type.
    const bool usable = (onDisk || inMemory) && unsignedType(source.pixelType()) == Source::type;
    if (!usable)
        kernel.render(
            [](const SamplePoint*, int count, Source* samples) { std::fill_n(samples, count, Source::invalid()); },
            nullptr, x0, x1, coordinates);
    else if (onDisk)
        renderFrom(*source.streamSource());
    else
        renderFrom(static_cast<const tbaseImageData&>(*source.image));
}

} // namespace

RenderPath::Kernel rowKernelFor(tPixelType source, tPixelType target)
{
    RenderPath::Kernel kernel = nullptr;
    dispatchRgba(unsignedType(source), [&]<class Source>(Source) {
        dispatchRgba(unsignedType(target), [&]<class Target>(Target) { kernel = mapLine<Source, Target>; });
    });
    return kernel;
}

} // namespace vlx

#pragma once

#include "color/internal_cms.h"
#include "core/pixel/clipping.h"
#include "geometry/photometric/byte_light_tables.h"
#include "geometry/photometric/clipped_light.h"
#include "geometry/photometric/exposure_correction.h"
#include "render/rows/clipped_colour.h"
#include "render/rows/wide_light_tables.h"

namespace vlx {

/// Applies the photometric model of an image to its samples: the result is what the camera would have recorded with
/// the common exposure and white balance and without vignetting. Radii are in half diagonals.
class PixelCorrection {
public:
    /// With `fusing` the gain is the model's fusion gain. Both objects are borrowed.
    PixelCorrection(const VxRegistration::ExposureCorrection& model, const InternalCMS& cms, bool fusing = false)
        : model_(model), cms_(cms), clippedLight_(model.clippedLight.get()), vignetting_(model.hasVignetting()),
          gains_(model.channelGains(fusing ? model.fusionGain : model.invTotalExposure())),
          mergeGains_(Float4{model.mergeInvBlue > 0 ? model.mergeInvBlue : model.invBlueFactor(), 1,
                             model.mergeInvRed > 0 ? model.mergeInvRed : model.invRedFactor(), 0} *
                      model.invTotalExposure())
    {
    }

    /// The usual correction, of `count` samples. Light beyond white stays as it is, for floating-point targets to keep.
    template <class Target, class Source, size_t capacity>
    void apply_ncv(const std::array<Source, capacity>& samples, const float* radii, int count, Target* pixels) const
    {
        // Three short loops let the processor work on several pixels at once; in one long one it waits for each.
        std::array<Float4, capacity> colours;
        for (int i = 0; i < count; ++i)
            colours[i] = linearise(samples[i]);
        if constexpr (!Source::isFloating)
            if (clippedLight_)
                for (int i = 0; i < count; ++i)
                    colours[i] = withClippedLight(colours[i], samples[i]);
        correctLight(samples, colours, radii, count, pixels);
    }

    /// apply_ncv() of the samples whose light, linear and raised where they clipped, is in `colours` already, as
    /// raisesClipped() gives it.
    template <class Target, class Source, size_t capacity>
    void correctLight(const std::array<Source, capacity>& samples, std::array<Float4, capacity> colours,
                      const float* radii, int count, Target* pixels) const
    {
        if (vignetting_) {
            std::array<float, capacity> inverseFalloffs;
            falloffsAt(radii, count, inverseFalloffs.data());
            for (int i = 0; i < count; ++i)
                colours[i] *= sparingClipped(gains_ * inverseFalloffs[i], samples[i]);
        } else {
            for (int i = 0; i < count; ++i)
                colours[i] *= sparingClipped(gains_, samples[i]);
        }
        if constexpr (!Source::isFloating)
            for (int i = 0; i < count; ++i) {
                const Float4 light = withClippedChannelsUp(colours[i], samples[i]);
                colours[i] = light >= 1 ? light : model_.respond(light);
            }
        for (int i = 0; i < count; ++i)
            pixels[i] = store<Target>(colours[i], samples[i]);
    }

    /// The sample at the normal, half and double exposure, for single-image fusion. Clipped white stays white in all
    /// three, as the light behind it may have been bright enough for any of them.
    template <class Target, class Source>
    void apply_ncv_SIEF(const Source& sample, Target& normal, Target& darker, Target& brighter, float radius) const
    {
        const Float4 recorded = linearise(sample), gains = gainsAt(radius);
        const auto exposed = [&](float factor) {
            const Float4 light = recorded * sparingClipped(gains * factor, sample);
            return store<Target>(Source::isFloating ? light : model_.respond(light), sample);
        };
        normal = exposed(1);
        darker = exposed(0.5f);
        brighter = exposed(2);
    }

    /// The sample as a frame at each of the model's fusionExposures would have recorded it, into `planes[k][i]` for
    /// the first `count` of them. Light past white clips at each such exposure as it would have in the camera, and each
    /// is spared as the white it would have recorded. `clippedWhite`, 0..1, is how surely the sample is white that this
    /// frame clipped (see clipping::clippedWhiteAmong()): that much stays white in all of them. `around` is what the
    /// unclipped pixels about the sample tell of its colour (see ClippedColour), empty for nothing: the shorter
    /// exposures record the channels that it clipped as they tell, not as the white they hold here.
    template <class Source, class Planes>
    void apply_ncv_exposures(const Source& sample, float radius, float clippedWhite, const ColourSpread& around, int i,
                             int count, Planes& planes) const
    {
        using Target = std::remove_cvref_t<decltype(planes[0][0])>;
        const Float4 gains = gainsAt(radius);
        const Float4 recorded = withClippedChannelsRaised(linearise(sample), clipping::channelShares(sample), around);
        // Only white that this frame clipped is white in a shorter exposure too. Near-white that it recorded is
        // darkened as that exposure would have recorded it: spared by its own value, as the gain that brings a frame to
        // the panorama's brightness is, two or four stops hardly darken it, and the fusion takes the frame's washed-out
        // highlights as well exposed.
        for (int k = 0; k < count; ++k) {
            const VxRegistration::ExposureCorrection::DerivedExposure& exposure = model_.fusionExposures[k];
            Float4 light = recorded * sparing(splat(exposure.recorded), clippedWhite);
            float white = clippedWhite;
            if constexpr (!Source::isFloating) {
                // What the longer exposure clipped is white there, and is spared as the white of a frame shot so.
                light = light < 1 ? light : splat(1);
                const Float4 wouldRecord = model_.respond(light);
                white = std::max(white, clipping::shareOf(std::min({wouldRecord[0], wouldRecord[1], wouldRecord[2]})));
            }
            light *= sparing(gains * exposure.gain, white);
            if constexpr (!Source::isFloating)
                light = light >= 1 ? light : model_.respond(light);
            planes[k][i] = store<Target>(light, sample);
        }
    }

    /// Whether apply_ncv() raises a channel of `sample` that may be clipped by what the image's overlaps told of it;
    /// the tables know nothing of that. The light it corrects, linear and raised, goes to `light`.
    template <class Source>
    bool raisesClipped(const Source& sample, Float4& light) const
    {
        light = linearise(sample);
        if (!clippedLight_ || clipping::brightestChannel(sample) == 0)
            return false;
        const Float4 recorded = light;
        light = withClippedLight(light, sample);
        return light[0] != recorded[0] || light[1] != recorded[1] || light[2] != recorded[2];
    }

    /// The usual correction of 8-bit pixels from finished tables; it knows no fusion gain.
    Pixel8 applyByTable(const Pixel8& sample, float radius) const
    {
        const auto& tables = model_.byteLuts(radius);
        return {tables[0][sample[0]], tables[1][sample[1]], tables[2][sample[2]], sample[channel::alpha]};
    }

    /// The usual correction of an 8-bit sample into a half or float pixel from tables of this model, with the bits of
    /// the computed one where the tables have them; it knows no fusion gain and leaves clipped white to the caller.
    template <class Target>
    Target applyByTable(const VxRegistration::ByteLightTables& tables, const Pixel8& sample, float radius) const
    {
        Float4 linear = cms_.intermediateToInternal().apply(tables.lightOf(sample, radius));
        linear[channel::alpha] = sample.opacity();
        return fromFloat4<Target>(linear);
    }

    /// applyByTable() of `count` samples, with the same bits. Four at a time go through the matrix with each colour
    /// channel in a vector of its own, which saves most of the shuffling of one pixel's channels; into halves, eight
    /// at a time where the processor has AVX2 and F16C.
    template <class Target, size_t capacity>
    void applyByTable(const VxRegistration::ByteLightTables& tables, const std::array<Pixel8, capacity>& samples,
                      const float* radii, int count, Target* pixels) const
    {
        static_assert(Target::isFloating);
        const DecodingTransform& decoding = cms_.intermediateToInternal();
        const ColorMatrix& matrix = decoding.matrix;
        // Each output channel sums the products of red, green and blue in the order in which apply() adds them.
        const auto row = [&](int index) {
            return std::array{splat(matrix[index][0]), splat(matrix[index][1]), splat(matrix[index][2])};
        };
        const std::array<Float4, 3> toRed = row(0), toGreen = row(1), toBlue = row(2);
        const auto mixed = [](const std::array<Float4, 3>& factors, const std::array<Float4, 4>& channels) {
            return factors[0] * channels[channel::red] + factors[1] * channels[channel::green] +
                   factors[2] * channels[channel::blue];
        };
        int i = 0;
        if constexpr (std::is_same_v<Target, PixelHalf>)
            i = lightsByTableInWideRegisters(tables, decoding, samples.data(), radii, count, pixels);
        for (; i + 4 <= count; i += 4) {
            std::array<Float4, 4> channels =
                transposed(tables.lightOf(samples[i], radii[i]), tables.lightOf(samples[i + 1], radii[i + 1]),
                           tables.lightOf(samples[i + 2], radii[i + 2]), tables.lightOf(samples[i + 3], radii[i + 3]));
            if (!decoding.identity)
                channels = {mixed(toBlue, channels), mixed(toGreen, channels), mixed(toRed, channels), Float4{}};
            channels[channel::alpha] = Float4{opacityOf(samples[i]), opacityOf(samples[i + 1]),
                                              opacityOf(samples[i + 2]), opacityOf(samples[i + 3])};
            if constexpr (std::is_same_v<Target, PixelHalf>) {
                storeHalfPixels(halfPatternsOf(channels[0]), halfPatternsOf(channels[1]), halfPatternsOf(channels[2]),
                                halfPatternsOf(channels[3]), pixels + i);
            } else {
                const std::array<Float4, 4> four = transposed(channels[0], channels[1], channels[2], channels[3]);
                for (int k = 0; k < 4; ++k)
                    pixels[i + k] = fromFloat4<Target>(four[k]);
            }
        }
        for (; i < count; ++i)
            pixels[i] = applyByTable<Target>(tables, samples[i], radii[i]);
    }

    /// The scene's light, without the response curve, for HDR merging. The white balance is the stack's.
    template <class Target, class Source>
    Target radiance(const Source& sample, float radius) const
    {
        Float4 light = linearise(sample);
        if constexpr (!Source::isFloating)
            light = cms_.intermediateToInternal().apply(light);
        light *= vignetting_ ? mergeGains_ * (1 / interpolateLut(model_.vignettingLut(), radius)) : mergeGains_;
        light[channel::alpha] = sample.opacity();
        return cms_.convertPixel<Target>(fromFloat4<PixelFloat>(light));
    }

private:
    /// Pixel8::opacity(), by table.
    static float opacityOf(const Pixel8& sample)
    {
        static const std::array<float, 256> opacities = [] {
            std::array<float, 256> table{};
            for (int alpha = 0; alpha < 256; ++alpha)
                table[alpha] = Pixel8{0, 0, 0, static_cast<uint8_t>(alpha)}.opacity();
            return table;
        }();
        return opacities[sample[channel::alpha]];
    }

    template <class Source>
    Float4 linearise(const Source& sample) const
    {
        if constexpr (Source::isFloating)
            return toFloat4(sample);
        else
            return Float4{model_.linearise(sample[0]), model_.linearise(sample[1]), model_.linearise(sample[2]), 0};
    }

    Float4 gainsAt(float radius) const
    {
        return vignetting_ ? gains_ * (1 / interpolateLut(model_.vignettingLut(), radius)) : gains_;
    }

    /// `light`, linear, of an integer sample, with the channels that it may have clipped raised as far as the
    /// image's overlaps tell (see VxRegistration::ClippedLight).
    template <class Source>
    Float4 withClippedLight(Float4 light, const Source& sample) const
    {
        const std::array<float, 3> shares = clipping::channelShares(sample);
        if (shares[0] == 0 && shares[1] == 0 && shares[2] == 0)
            return light;
        constexpr float scale = 1.0f / float(Source::maxValue);
        return clippedLight_->raised(
            light, {float(sample[0]) * scale, float(sample[1]) * scale, float(sample[2]) * scale}, shares);
    }

    /// 1 / interpolateLut() of the falloff at each of `count` radii, four at a time, to the same bits.
    void falloffsAt(const float* radii, int count, float* inverses) const
    {
        for (int i = 0; i < count; i += 4) {
            const int lanes = std::min(count - i, 4);
            Float4 radius{};
            for (int k = 0; k < lanes; ++k)
                radius[k] = radii[i + k];
            const Float4 inverse = model_.inverseFalloffs(radius);
            for (int k = 0; k < lanes; ++k)
                inverses[i + k] = inverse[k];
        }
    }

    /// The camera records clipped light as white, but the light was at least that bright: darkening it would paint a
    /// white sky grey. So a darkening gain gives way to 1 as the sample nears white; brightening ones stay.
    template <class Source>
    static Float4 sparingClipped(Float4 gains, const Source& sample)
    {
        return sparing(gains, clipping::darkestChannel(sample));
    }

    /// A channel that the camera clipped held at least as much light as it recorded in the others. Corrected by a
    /// smaller gain than they, as white balance darkens the channel that a frame records strongest, it would come out
    /// darker than them and tint what was white or pale with the opposite colour: a cloud that a warm frame clipped in
    /// red turns cyan. So a channel comes out no darker than one that was clipped less, as far as it was clipped more;
    /// between channels clipped alike nothing tells which held more light.
    template <class Source>
    static Float4 withClippedChannelsUp(Float4 light, const Source& sample)
    {
        const std::array<float, 3> shares = clipping::channelShares(sample);
        if (shares[0] == 0 && shares[1] == 0 && shares[2] == 0)
            return light;
        const Float4 corrected = light;
        for (int c = 0; c < 3; ++c)
            for (int other = 0; other < 3; ++other)
                light[c] = std::max(light[c], corrected[c] + std::max(shares[size_t(c)] - shares[size_t(other)], 0.0f) *
                                                                 (corrected[other] - corrected[c]));
        return light;
    }

    /// `white` is how clipped the darkest colour channel is, 0..1.
    static Float4 sparing(Float4 gains, float white)
    {
        if (white == 0)
            return gains;
        const Float4 spared = gains + white * (1.0f - gains);
        return gains > spared ? gains : spared;
    }

    /// `colour` is linear for a floating-point sample, and encoded, 0..1, for an integer one.
    template <class Target, class Source>
    Target store(Float4 colour, const Source& sample) const
    {
        if constexpr (Source::isFloating) {
            colour[channel::alpha] = sample.opacity();
            return cms_.convertPixel<Target>(fromFloat4<PixelFloat>(colour));
        } else if constexpr (Target::isFloating) {
            Float4 linear = cms_.transformPerceptiveToInternal_GL(colour);
            linear[channel::alpha] = sample.opacity();
            return fromFloat4<Target>(linear);
        } else {
            Float4 codes = colour * float(Target::maxValue) + 0.5f;
            codes[channel::alpha] = convertDepth<Target>(sample)[channel::alpha];
            return fromFloat4<Target>(codes);
        }
    }

    const VxRegistration::ExposureCorrection& model_;
    const InternalCMS& cms_;
    const VxRegistration::ClippedLight* clippedLight_;
    bool vignetting_;
    Float4 gains_;      ///< Exposure and white balance, in pixel order.
    Float4 mergeGains_; ///< The same with the white balance of the image's exposure stack, for radiance().
};

} // namespace vlx

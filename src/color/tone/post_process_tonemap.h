#pragma once

#include "color/internal_cms.h"
#include "color/tone/hdr_pp_options.h"

namespace vlx::hdr {

/// Samples of a function at i / 256.
using ToneLut = std::array<float, 257>;

/// The tone curve for HDR results and the post-processing adjustments, baked into tables.
///
/// It works on linear pixels in the working space. A pixel of opacity 0 is left alone; an opacity of 1 + s marks an
/// overlay, takes back the share s of the adjustment and becomes s. The const members may run on many threads at
/// once, but not during update().
class PostProcessTonemap {
public:
    /// Borrows all three for its lifetime and builds its tables. Curves are drawn in, and integer results encoded
    /// for, the LDR space of `colorEngine`.
    PostProcessTonemap(tHdrPPOptions& options, const tHdrMode& hdrMode, const InternalCMS& colorEngine);

    /// Changes nothing and encodes for sRGB; for callers without a panorama.
    static PostProcessTonemap nullTonemapper;

    /// To be called after every change of the options or the mode. Refreshes the options' derived members too.
    void update();
    /// Resets balance and curves, and the basics unless they are to be kept. Call update() afterwards.
    void resetPostProcessing(bool keepBasics);

    const InternalCMS& internalCMS() const { return *colorEngine; }

    bool required() const { return isToneMapped(*hdrMode) || postProcessingOn; }
    /// True when apply() only converts.
    bool isEmpty() const { return !toneMappingOn && !postProcessingOn; }

    /// The white point as presets store it, independent of the inputs' exposures: n makes 2^-n white.
    float getNormedWhitePoint() const;
    void setWhitePointFromNormedWP(float normed);

    void applyAll(PixelFloat& pixel) const;
    void applyPostprocessing(PixelFloat& pixel) const;
    void applyTM(PixelFloat& pixel) const;
    /// Whichever of the above the mode and the options call for, or nothing.
    void applySelected(PixelFloat& pixel) const
    {
        if (toneMappingOn)
            applyAll(pixel);
        else if (postProcessingOn)
            applyPostprocessing(pixel);
    }

    /// The two stages, regardless of the opacity.
    void tonemap(PixelFloat& pixel) const;
    void postprocess(PixelFloat& pixel) const;

    template <LinearPixel Source>
    void apply(const Source& source, PixelFloat& target) const
    {
        target = convertDepth<PixelFloat>(source);
        applySelected(target);
    }

    /// The target's alpha comes from the source's as it was before the adjustment.
    template <LinearPixel Source, EncodedPixel Target>
    void apply(const Source& source, Target& target) const
    {
        PixelFloat adjusted;
        apply(source, adjusted);
        colorEngine->transformToIntermediate(adjusted, target, /*alpha=*/false);

        const float opacity = source.isEmpty() ? 0 : source.opacity();
        constexpr bool truncates = std::is_same_v<Source, PixelHalf> && std::is_same_v<Target, Pixel8>;
        if (truncates && opacity > 0 && opacity < 1)
            target[channel::alpha] = static_cast<uint8_t>((1 - opacity) * Pixel8::maxPartialAlpha);
        else
            target.setOpacity(opacity);
    }

    /// Converts the pixels x0 to x1 - 1 of a half or float line into an 8-bit, 16-bit or signed 16-bit one; other
    /// pairs convert nothing. `opaque` then overwrites the target's alpha in either case.
    void applyLine(const void* source, tPixelType sourceType, void* target, tPixelType targetType, int x0, int x1,
                   bool opaque) const;

private:
    /// `mapped` is `light` through the tone curve, channel by channel.
    Float4 keptHueBeyondClipping(Float4 light, Float4 mapped) const;
    void updateTonemapData();
    void updateLightLut();
    void updateColorBasics();
    void updateCurves();
    void updateBalanceLuts();
    ToneLut hdrLUTCurveFromLDRPoints(CurvePoints& points, Float4 channelWeights) const;

    Float4 toneMapped(Float4 color) const;
    Float4 postProcessed(Float4 color) const;
    Float4 withColorBasics(Float4 color) const;

    tHdrPPOptions* options;
    const tHdrMode* hdrMode;
    const InternalCMS* colorEngine;
    bool toneMappingOn = false;
    bool postProcessingOn = false;

    std::vector<half> toneLut; ///< by the bit pattern of a half; valid while tone mapping is on
    ToneLut lightLut{};
    std::array<float, 65> vibranceLut{}; ///< the factor on the chroma, by saturation
    ToneLut curveLutGray{};
    std::array<ToneLut, 3> curveLuts{};   ///< blue, green, red
    std::array<ToneLut, 3> balanceLuts{}; ///< offsets of blue, green, red, by luminance

    static inline tHdrPPOptions defaultOptions;
    static constexpr tHdrMode defaultMode = hdrOff;
};

// Defined here so that it is ready before the static objects of every file that can name it.
inline PostProcessTonemap PostProcessTonemap::nullTonemapper{defaultOptions, defaultMode, InternalCMS::default_sRGB};

/// Maps the largest and the smallest channel through the table and keeps the third in its place between them, so
/// that the hue stays.
Float4 applyGrayLUTInterpolationClamped(Float4 color, const ToneLut& table);

} // namespace vlx::hdr

#pragma once

#include "color/unit_lut.h"
#include "core/pixel/float4.h"
#include "core/pixel/pixel.h"
#include "geometry/photometric/exposure_params.h"

#include <memory>
#include <vector>

namespace vlx {
class BinaryReader;
class BinaryWriter;
class InternalCMS;
} // namespace vlx

namespace vlx::VxRegistration {

class ByteLightTables;
class ClippedLight;

/// The photometric model of one image: camera response, exposure, vignetting, white balance and output levels, and
/// the tables that correct a pixel by them.
///
/// Only the members that say so rebuild the tables; after the other setters call updateLUTs(). The const members may
/// run on many threads while nobody changes the model. Radii are in half diagonals.
class ExposureCorrection {
public:
    /// The whole correction of an 8-bit value, for blue, green and red.
    using ByteLuts = std::array<std::array<uint8_t, 256>, 3>;

    ExposureCorrection() { updateLUTs(); }
    /// Reads the record of a project file; the reader tells whether it was whole.
    ExposureCorrection(BinaryReader& reader, int version);
    void writeParams(BinaryWriter& writer) const;

    void updateLUTs();
    /// All defaults. Rebuilds.
    void reset() { *this = {}; }
    /// Neutral exposures, white balances and levels; response and vignetting stay.
    void resetExposure();

    /// Takes a fit's result. A null `vignetting` switches it off, a null `whiteBalance` keeps the present one.
    /// Rebuilds.
    void setParameters(const VignettingCoeffs* vignetting, const EmorParams& emor, float exposure,
                       const WhiteBalance* whiteBalance);
    /// Black and white point are 8-bit levels. Rebuilds.
    void setManualAndGlobalParams(float manualExposure, float correctionStrength, float globalExposure, int blackPoint,
                                  int whitePoint, const WhiteBalance& globalWhiteBalance,
                                  bool imageWhiteBalanceEnabled);
    /// Vignetting coefficients that are not finite become 0.
    void setParams(const _ExposureCorrectionParams& params);
    const _ExposureCorrectionParams& getParams() const { return params_; }
    bool imageWhiteBalanceEnabled() const { return imageWhiteBalanceEnabled_; }
    int blackPoint() const { return blackPoint_; }
    int whitePoint() const { return whitePoint_; }

    /// Does not switch vignetting on. Rebuilds.
    void setVignetting(const VignettingCoeffs& coeffs);
    const VignettingCoeffs& getVignetting() const { return params_.vignettingCoeffs; }
    bool hasVignetting() const { return params_.vignettingEnabled; }
    /// The falloff at `radius` with the polynomial scaled by `strength`; at least 0.01.
    static float getVignetting(double radius, const VignettingCoeffs& coeffs, double strength);

    const EmorParams& getEMoRParams() const { return params_.emorParams; }
    static const EmorParams& defaultEMoRParams() { return default_emor; }

    const WhiteBalance& getManualWhiteBalance() const { return params_.manualWhiteBalance; }
    void setManualWhiteBalance(const WhiteBalance& factors) { params_.manualWhiteBalance = factors; }
    /// `index` is whiteBalanceRed or whiteBalanceBlue.
    void setManualWB(float ev, int index);
    void manualWB_EV(float& red, float& blue) const;
    /// The factor that is divided out of red or blue, from the present parameters.
    float totalWB(int index) const;

    // A factor is 2^-EV.
    float imageExposure() const { return params_.imageExposureFactor; }
    float getManualExposure() const { return params_.manualExposure; }
    void setManualExposure(float factor) { params_.manualExposure = factor; }
    float manualExposure_EV() const;
    void setManualExposure_EV(float ev);
    /// The manual factor times the fitted one at its strength.
    float getExposureCorrectionValue() const;
    float totalExposure() const { return getExposureCorrectionValue() * params_.globalExposure; }
    float totalEV() const;
    static constexpr float sliderStepsPerEV = 80;
    static float manualExposureEV(float steps) { return steps / sliderStepsPerEV; }
    static float EVtoManualExposure(float ev) { return ev * sliderStepsPerEV; }

    // What the last rebuild made. Read the tables with interpolateLut().
    const ResponseLut& getInvEMoRLUT() const { return curves_.inverse; }
    const ResponseLut& getEMoRLUT() const { return curves_.response; }
    /// The response with the output levels applied, 0..1.
    const ResponseLut& outputLutFloat() const { return outputLutFloat_; }
    /// The falloff by radius; all 1 without vignetting.
    const ResponseLut& vignettingLut() const { return vignettingLut_; }
    float invTotalExposure() const { return invTotalExposure_; }
    float invRedFactor() const { return invRedFactor_; }
    float invBlueFactor() const { return invBlueFactor_; }
    /// The radius is ignored without vignetting.
    const ByteLuts& byteLuts(float radius) const
    {
        if (!vignettedLut8_)
            return exposureLut8_;
        const int row = static_cast<int>(clampToUnit(radius) * vignettingRows);
        return (*vignettedLut8_)[row < vignettingRows ? row : vignettingRows - 1];
    }

    /// Replaces invTotalExposure() while exposure stacks are fused. Set by the blender; not stored.
    float fusionGain = 1;
    /// One exposure that a fusion derives from this image: the light that it recorded times `recorded`, clipped at
    /// white as an exposure that much longer would have clipped, then corrected with `gain` times fusionGain.
    struct DerivedExposure {
        float recorded = 1;
        float gain = 1;
    };
    /// For a single frame that exposure fusion takes beside a bracket: one for each of the bracket's exposures,
    /// darkest first. Empty for every other image. Set by the blender; not stored.
    std::vector<DerivedExposure> fusionExposures;
    /// Replace invRedFactor() and invBlueFactor() while exposure stacks are merged, so that the exposures of one view
    /// share one white balance. 0 takes the image's own. Set by the blender; not stored.
    float mergeInvRed = 0, mergeInvBlue = 0;
    /// What the channels that this image clipped held, as overlapping images recorded them; null where nothing tells.
    /// Set by the exposure matching; not stored, so that a project read from a file corrects clipped channels as
    /// recorded until its exposures are matched again.
    std::shared_ptr<const ClippedLight> clippedLight;

    /// Exposure and white balance for blue, green and red, in pixel order, with `gain` for the exposure: usually
    /// invTotalExposure(), or fusionGain.
    Float4 channelGains(float gain) const { return Float4{invBlueFactor_, 1, invRedFactor_, 0} * gain; }

    /// 1 / interpolateLut() of vignettingLut() at each lane's radius, to the same bits.
    Float4 inverseFalloffs(Float4 radius) const
    {
        constexpr int last = std::tuple_size_v<ResponseLut> - 1;
        const Float4 position = (radius > 0 ? (radius < 1 ? radius : splat(1)) : splat(0)) * float(last);
        const Int4 atEnd = __builtin_convertvector(position, Int4) >= last;
        const Int4 index = atEnd ? Int4{} : __builtin_convertvector(position, Int4);
        const auto& table = vignettingLut_;
        const Float4 low{table[index[0]], table[index[1]], table[index[2]], table[index[3]]};
        const Float4 high{table[index[0] + 1], table[index[1] + 1], table[index[2] + 1], table[index[3] + 1]};
        const Float4 falloff =
            atEnd ? splat(table.back()) : low + (high - low) * (position - __builtin_convertvector(index, Float4));
        return 1 / falloff;
    }

    /// interpolateLut() of outputLutFloat() at each lane's light: the recorded value, 0..1, with the output levels.
    Float4 respond(Float4 light) const
    {
        constexpr float last = std::tuple_size_v<ResponseLut> - 1;
        Float4 position = light * last;
        position = position > 0 ? position : splat(0);
        position = position < last ? position : splat(last);
        const Int4 index = __builtin_convertvector(position < last - 1 ? position : splat(last - 1), Int4);
        const auto& table = outputLutFloat_;
        const Float4 low{table[index[0]], table[index[1]], table[index[2]], table[index[3]]};
        const Float4 high{table[index[0] + 1], table[index[1] + 1], table[index[2] + 1], table[index[3] + 1]};
        return low + (high - low) * (position - __builtin_convertvector(index, Float4));
    }

    /// The usual correction of 8-bit values into the light of `cms`'s LDR space, made on first use for that space and
    /// kept until the next rebuild; copies share them. Any thread may ask. The tables live as long as the model is
    /// neither rebuilt nor destroyed.
    const ByteLightTables& byteLightTables(const InternalCMS& cms) const;

    /// A channel's value as linear light, before any correction.
    float linearise(uint8_t value) const { return curves_.inverse[4 * size_t(value)]; }
    float linearise(uint16_t value) const { return interpolateLut(curves_.inverse, static_cast<float>(value) / 65535); }
    float linearise(float value) const { return value; }

    /// Corrects a linear pixel in place.
    void applyExposureCorrection(PixelFloat& pixel, float radius) const
    {
        const float gain =
            hasVignetting() ? invTotalExposure_ / interpolateLut(vignettingLut_, radius) : invTotalExposure_;
        pixel[channel::blue] = pixel[channel::blue] * gain * invBlueFactor_;
        pixel[channel::green] *= gain;
        pixel[channel::red] = pixel[channel::red] * gain * invRedFactor_;
    }

    /// Any photo pixel as corrected linear light in a half or float pixel; all zero when the source is empty.
    template <class Source, class Target>
    void getLinear_(const Source& source, Target& target, float radius) const
    {
        if (source.isEmpty()) {
            target = {};
            return;
        }
        PixelFloat linear{linearise(source[0]), linearise(source[1]), linearise(source[2]), source.opacity()};
        applyExposureCorrection(linear, radius);
        target = convertDepth<Target>(linear);
    }

    /// Fills 256 entries with the 8-bit values that result from dividing the light by `exposure`.
    static void fill_exposure_lut(uint8_t* lut, float exposure, const EmorParams& emor);

private:
    static constexpr int vignettingRows = 256;
    using VignettedByteLuts = std::array<ByteLuts, vignettingRows>;

    void updateLevels();
    void updateByteLuts();
    void updateVignettedByteLuts();
    float weightedFalloff(double radius) const;
    float levelScale() const;
    uint8_t outputByte(float linear) const;

    _ExposureCorrectionParams params_;
    bool imageWhiteBalanceEnabled_ = false;
    int32_t blackPoint_ = 0;
    int32_t whitePoint_ = 255;

    float invTotalExposure_ = 1;
    float invRedFactor_ = 1;
    float invBlueFactor_ = 1;
    InvEMoR<float> curves_{params_.emorParams};
    ResponseLut outputLutFloat_;
    ResponseLut vignettingLut_;
    ByteLuts exposureLut8_{};
    std::shared_ptr<const VignettedByteLuts> vignettedLut8_; ///< shared by copies; null without vignetting
    struct LightTableCache;
    std::shared_ptr<LightTableCache> lightTables_; ///< shared by copies; replaced by every rebuild
};

} // namespace vlx::VxRegistration

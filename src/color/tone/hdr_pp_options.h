#pragma once

#include "color/tone/hdr_mode.h"
#include "core/math/rect.h"

#include <array>
#include <limits>
#include <vector>

namespace vlx {
class BinaryReader;
class BinaryWriter;
} // namespace vlx

namespace vlx::hdr {

/// Control points in the unit square, by rising x.
using CurvePoints = std::vector<tpointf>;

inline CurvePoints identityCurve()
{
    return {{0.0f, 0.0f}, {1.0f, 1.0f}};
}

/// The user's part of exposure fusion. Change the width and the boosts through the setters.
struct FusionParams {
    float efSigma = 0.18f;                   ///< width of the well-exposedness Gaussian, 0.01..1
    float efBrightness = 0.5f;               ///< its centre, 0..1
    float efBoostShadows = 0;                ///< added to the width below the centre, 0..1
    float efBoostLights = 0;                 ///< added to the width above the centre, 0..1
    float efLightsCoefficient = 15.432098f;  ///< derived: 1 / (2 width²)
    float efShadowsCoefficient = 15.432098f; ///< derived: 1 / (2 width²)

    void setEFSigma(float sigma);
    void setEFBoostLights(float boost);
    void setEFBoostShadows(float boost);
    /// Recomputes the two coefficients.
    void updateConstants();
};

struct ToneMapParams {
    float tmExposure = 0;    ///< EV
    float tmCompression = 0; ///< log2 of the contrast slope, -1..1
    float tmBlackPoint = 0;  ///< -1..1
    float tmWhitePoint = 0;  ///< -100..100, 25 units per EV
};

struct BasicsParams {
    float clarity = 0;        ///< local contrast, -0.5..0.5; applied by the blender, not per pixel
    float contrast = 0;       ///< -1..1
    float midtones = 0;       ///< -100..100
    float shadows = 0;        ///< -100..100
    float lights = 0;         ///< -100..100
    float basicsReserved = 0; ///< only carried through project files
    float saturation = 1;     ///< 0..2
    float vibrance = 1;       ///< 0..2
    float temperature = 0;    ///< -100..100
    float tint = 0;           ///< -100..100
    bool colorBasicsActive = false;
    bool lightBasicsActive = false;
    /// Derived from temperature and tint by PostProcessTonemap::update(); blue, green, red, 1.
    std::array<float, 4> channelGains{1, 1, 1, 1};
};

struct BalanceParams {
    /// Lights, midtones, shadows; each red, green, blue; -100..100.
    std::array<float, 9> balance{};
    bool balanceActive = false;
};

struct CurveParams {
    CurvePoints curveGray = identityCurve();
    CurvePoints curveRed = identityCurve();
    CurvePoints curveGreen = identityCurve();
    CurvePoints curveBlue = identityCurve();
    bool grayCurveActive = false;
    bool rgbCurvesActive = false;
};

/// The parameters of exposure fusion, tone mapping and post-processing of one panorama. Nothing is clamped here.
/// The five "active" flags are stale after an edit until postProcessingActive() has run.
struct tHdrPPOptions : FusionParams, ToneMapParams, BasicsParams, BalanceParams, CurveParams {
    float efExposureWeight = 1;      ///< factor of the well-exposedness term of the fusion weight
    float efSaturationWeight = 0.5f; ///< factor of its colour-spread term
    bool efPerceptualWeights = true; ///< weigh encoded rather than linear values
    bool tonemapEnabled = true;
    float maxInputExposureIncrease = 1; ///< the largest gain that any input image receives; set by the engine
    /// The light, on the scale of the merged result, from which on the most exposed 8- or 16-bit input records white;
    /// infinite while no input can clip. Set by the engine.
    float brightestInputWhite = std::numeric_limits<float>::infinity();

    /// Everything back to its default, except maxInputExposureIncrease and brightestInputWhite.
    void reset();
    /// Like reset(), but keeps the fusion weights and the two switches as well.
    void resetUserParams();
    void resetBasics();
    void resetBalance();
    void resetCurves();
    void resetCurveGray();
    void resetCurveRed();
    void resetCurveGreen();
    void resetCurveBlue();

    void setMaximumInputExposureIncrease(float factor) { maxInputExposureIncrease = factor; }
    void setBrightestInputWhite(float light) { brightestInputWhite = light; }
    /// Copies everything but the fusion weights and the two switches.
    void transferUserParamsTo(tHdrPPOptions& target) const;

    /// Whether any post-processing adjustment is set. Refreshes the five flags.
    bool postProcessingActive();

    /// The block of a project file; files before version 48 have none. False when the stream has failed.
    bool read(BinaryReader& reader, int version);
    void write(BinaryWriter& writer) const;
};

/// The defaults, for renders that need neutral parameters.
inline const tHdrPPOptions emptyHdrOptions;

} // namespace vlx::hdr

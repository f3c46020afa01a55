#pragma once

namespace vlx {

/// The course of the seam steepness over a pyramid, from the finest level to the coarsest.
struct SeamFeather {
    float largest;
    float exponent;
    float smallest;

    friend bool operator==(const SeamFeather&, const SeamFeather&) = default;
};

/// Where two images cover a pixel unevenly, by 0..1, their difference counts 1 + factor * imbalance^power times in the
/// energy that places optimised seams.
struct CoverageImbalance {
    static constexpr float usualPower = 4;
    float factor = 1;
    float power = usualPower;

    friend bool operator==(const CoverageImbalance&, const CoverageImbalance&) = default;
};

/// The weights of single-image fusion on pyramid levels: how much a mid-tone (within `sigma` of mid-grey), a
/// saturated colour and local contrast count.
struct FusionWeights {
    float sigma = 0.2f;
    float exposure = 1.0f;
    float saturation = 0.5f;
    float contrast = 0.5f;

    friend bool operator==(const FusionWeights&, const FusionWeights&) = default;
};

/// Constants of blending that only the developer console changes. A project carries its own copy, which every render
/// of it hands to the blenders; nothing of it is stored.
struct BlendTuning {
    SeamFeather featherStatic{50.0f, 1.0f, 0.3f};   ///< for blends by alpha
    SeamFeather featherAdaptive{50.0f, 1.0f, 0.2f}; ///< for blends along optimised seams
    CoverageImbalance imbalance;
    FusionWeights fusion;

    const SeamFeather& feather(bool adaptive) const { return adaptive ? featherAdaptive : featherStatic; }

    friend bool operator==(const BlendTuning&, const BlendTuning&) = default;
};

} // namespace vlx

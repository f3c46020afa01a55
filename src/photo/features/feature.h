#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace vlx::VxDetection {

struct Feature;

/// Sixteen polar regions of four gradient means each; unit length unless the patch is flat.
using FloatDescriptor = std::array<float, 64>;
/// 256 brightness comparisons; comparison b is bit b % 8 of byte b / 8.
using BinaryDescriptor = std::array<uint8_t, 32>;

enum class DescriptorKind { floatVector = 0, binary = 1 };

/// The most similar feature found in one other image.
struct _NNInfo {
    static constexpr double noDistance = 1000000.0;

    Feature* feature = nullptr; ///< Borrowed; valid until the features of its image change.
    int imageIndex = -1;
    double distance = noDistance;
    double ratio = 0.0; ///< Best over second-best distance in that image; 0 without a rival.
};

inline constexpr int neighbourSlotCount = 4;
using NeighbourSlots = std::array<_NNInfo, neighbourSlotCount>;

/// One interest point of a source image.
struct Feature {
    static constexpr float defaultWeight = 0.5f;

    int scaleIndex = 0; ///< Scale (Hessian detector) or pyramid octave (FAST detector).
    float x = 0;        ///< Detection-image pixels while detection runs, full-size pixels afterwards.
    float y = 0;
    float scale = 0;       ///< Always in detection-image pixels.
    float response = 0;    ///< Detector strength.
    float orientation = 0; ///< Radians.
    bool disabled = false; ///< Lies under the user's mask; the searches pass it over.
    DescriptorKind descriptorKind = DescriptorKind::floatVector;
    std::optional<FloatDescriptor> descriptor;
    std::optional<BinaryDescriptor> binaryDescriptor;
    float weight = defaultWeight; ///< Share in the weight of a control point; lowered for sky.
    int imageIndex = 0;           ///< Position of its image in the list last searched.
    NeighbourSlots nn;            ///< At most one neighbour per other image, in no particular order.
};

/// Offers `candidate` to the neighbour slots of a feature and tells whether it was stored. A slot keeps the best
/// candidate of one image and tracks its ratio to the second best; when all slots are taken, the worst one gives way.
bool insertFeature(Feature& candidate, double distance, std::span<_NNInfo> neighbours);

} // namespace vlx::VxDetection

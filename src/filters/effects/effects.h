#pragma once

#include "files/effects/effect_interface.h"

#include <array>

/// An effect is the record of its values, with the defaults as initial values. apply() processes the area of a host
/// record. The records have no hidden padding: their bytes are the blocks that project files store.
namespace velfx {

struct BrightnessContrast {
    int32_t brightness = 0; ///< -255 to 255
    int32_t contrast = 0;   ///< -128 to 127
    float gamma = 1;

    void apply(const _EffectRecord& record) const;
};

struct Levels {
    // Red, green, blue, master.
    std::array<int32_t, 4> inLow{0, 0, 0, 0};
    std::array<int32_t, 4> inHi{255, 255, 255, 255};
    std::array<int32_t, 4> outLow{0, 0, 0, 0};
    std::array<int32_t, 4> outHi{255, 255, 255, 255};
    std::array<double, 4> gamma{1, 1, 1, 1};
    int32_t channel = 0; ///< shown in the dialog: 0 all, 1 red, 2 green, 3 blue
    int32_t padding = 0;

    void apply(const _EffectRecord& record) const;
};

struct ColourBalance {
    /// Red, green, blue: -100 to 100, positive towards the primary colour.
    using Shifts = std::array<int32_t, 3>;

    Shifts shadow{};
    Shifts midtone{};
    Shifts highlight{};
    uint8_t keepBrightness = false;
    uint8_t padding[3] = {};
    int32_t toneRange = 0; ///< shown in the dialog: 0 shadows, 1 midtones, 2 highlights

    void apply(const _EffectRecord& record) const;
};

struct Sharpen {
    int32_t strength = 0; ///< 0 light, 1 medium, 2 strong; anything else changes nothing

    void apply(const _EffectRecord& record) const;
};

struct UnsharpMask {
    static constexpr int maxRadius = 127;

    float radius = 2;      ///< pixels; below 1 changes nothing
    int32_t threshold = 0; ///< 0 to 255

    void apply(const _EffectRecord& record) const;
};

static_assert(sizeof(BrightnessContrast) == 12 && sizeof(Levels) == 104 && sizeof(ColourBalance) == 44 &&
              sizeof(Sharpen) == 4 && sizeof(UnsharpMask) == 8);

} // namespace velfx

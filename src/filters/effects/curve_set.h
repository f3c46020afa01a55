#pragma once

#include "files/effects/effect_interface.h"
#include "ui/widgets/tone/curve_channel.h"

#include <span>

namespace velfx {

/// The tone-curve effect: each channel passes through its own curve and then through the master curve.
struct _CurveStruct {
    static constexpr int32_t master = 3;

    _CurveStruct();

    void apply(const _EffectRecord& record) const;

    /// Makes one curve the exact diagonal; its stored free-hand drawing stays.
    void straighten(int index);

    /// Switches all curves. Free-hand drawings are kept while another mode is active.
    void setMode(vlx::tCurveMode newMode);

    /// The block that edit histories store, with 8 bits of precision.
    std::vector<uint8_t> block() const;

    /// The contents of a ".pcv" file.
    std::vector<uint8_t> file() const;

    /// Both readers change nothing and return false unless all of `bytes` that they need is present and sound.
    bool readBlock(std::span<const uint8_t> bytes);
    bool readFile(std::span<const uint8_t> bytes);

    std::array<CurveChannel, 4> curves; ///< red, green, blue, master
    int32_t channel = master;           ///< the curve that the dialog shows
    vlx::tCurveMode mode = vlx::tCurveMode::spline;
};

} // namespace velfx

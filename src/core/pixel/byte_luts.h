#pragma once

#include <cstdint>

namespace vlx {

/// Blending arithmetic on bytes: `div255(mul(a, b))` is a * b / 255, rounded. Computing it beats a table look-up.
struct ByteLUTs {
    static constexpr uint16_t mul(uint8_t a, uint8_t b) { return uint16_t(a * b); }
    static constexpr uint8_t div255(unsigned product) { return uint8_t((product + 127) / 255); }
};

} // namespace vlx

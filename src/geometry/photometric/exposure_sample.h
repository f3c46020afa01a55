#pragma once

#include <array>
#include <cstdint>

namespace vlx::VxRegistration {

/// One scene point as two overlapping images recorded it.
struct _ExposureSample {
    double radius1 = 0; ///< Distance from the image centre in half diagonals.
    double radius2 = 0;
    std::array<float, 4> colour1{}; ///< Blue, green, red and opacity; 0..1 for integer images.
    std::array<float, 4> colour2{};
    int32_t image1 = 0; ///< Positions in the caller's image list.
    int32_t image2 = 0;
    bool linear1 = false; ///< From a floating-point image, so no response curve applies.
    bool linear2 = false;
};

} // namespace vlx::VxRegistration

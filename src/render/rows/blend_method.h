#pragma once

#include "core/pixel/pixel.h"

namespace vlx {

/// How a rendered pixel enters the target.
enum class tBlendMethod : int32_t {
    blendIntoEmpty = 0, ///< Replaces empty target pixels and leaves the others.
    blendReplace = 1,
    blendAverage = 2,
    blendOver = 3,       ///< By the source's alpha.
    blendFeather = 4,    ///< The more opaque pixel wins, with a soft transition where the two alphas are close.
    blendOverMarked = 5, ///< As blendOver; a floating-point target's opacity then exceeds 1 by the source's.
};

} // namespace vlx

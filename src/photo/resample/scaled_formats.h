#pragma once

#include "core/pixel/pixel.h"

namespace vlx {

/// The format as which the geometric operations handle pixels of `type`.
constexpr tPixelType scaledFormat(tPixelType type)
{
    return type == tPixelType::rgbaSigned16 ? tPixelType::rgba16 : type;
}

inline bool canBeScaled(tPixelType type)
{
    return dispatchRgba(scaledFormat(type), [](auto) {});
}

} // namespace vlx

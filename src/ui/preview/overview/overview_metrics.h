#pragma once

#include "ui/preview/raster/labels.h"

#include <QFontMetrics>

namespace vlx::overview {

/// Between thumbnails, and around them.
inline constexpr int margin = 4;

inline int captionHeight()
{
    return QFontMetrics(labelFont()).lineSpacing();
}

/// The distance of the capture grid's cells beyond their thumbnails, which leaves room for a stack to fan out.
constexpr int gridGap(int stackSize)
{
    return margin * (stackSize + 1);
}

} // namespace vlx::overview

#pragma once

#include "color/tone/post_process_tonemap.h"

#include <QRgb>

/// The opaque colour that a pixel of a finished image is shown in, before the display transform.
template <class P>
QRgb displayColor(const P& pixel, const vlx::hdr::PostProcessTonemap& tonemapper)
{
    vlx::Pixel8 shown;
    if constexpr (P::isFloating)
        tonemapper.apply(pixel, shown);
    else
        shown = vlx::convertDepth<vlx::Pixel8>(pixel);
    return qRgb(shown[vlx::channel::red], shown[vlx::channel::green], shown[vlx::channel::blue]);
}

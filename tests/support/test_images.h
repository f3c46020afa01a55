/*
 * Fills, reads and compares engine images row by row through locked rows, so the same helpers
 * serve images in memory and on disk.
 */
#pragma once

#include "core/stream/stream_image.h"

#include <cstring>
#include <random>

namespace vlx::test {

/// Sets every pixel of an image in memory or on disk to `pixelAt(x, y)`.
template <class PixelAt>
void paint(tbaseImageProperties& image, PixelAt pixelAt)
{
    // The row's element type is whatever `pixelAt` returns, so that must match the image's pixel
    // type.
    for (int y = 0; y < image.height(); ++y) {
        const LockedRow<decltype(pixelAt(0, 0))> row(image, y);
        for (int x = 0; x < image.width(); ++x)
            row[x] = pixelAt(x, y);
    }
}

// `P` must match the image's pixel type. The pixel is returned by value, as the lock ends with the
// statement.
template <class P>
P pixelOf(const tbaseImageProperties& image, int x, int y)
{
    return LockedRow<const P>(image, y)[x];
}

/// Opaque pixels of random colours; equal seeds give equal pictures.
inline void paintNoise(tbaseImageProperties& image, unsigned seed = 1)
{
    std::minstd_rand random(seed);
    dispatchRgba(image.pixelType(), [&]<class P>(P) {
        // Draws one of 1000 levels, from 0 to 0.999 of the maximum. The braces below evaluate left
        // to right, which keeps the channels' draws in a fixed order.
        const auto value = [&] { return typename P::Component(float(random() % 1000) / 1000 * P::maxValue); };
        paint(image, [&](int, int) { return P{value(), value(), value(), typename P::Component(P::opaqueAlpha)}; });
    });
}

// Compares bytes, not values, so in floating-point formats 0 and -0 differ. Rows are read only
// once the layouts agree.
inline bool samePixels(const tbaseImageProperties& a, const tbaseImageProperties& b)
{
    bool same = a.sameLayout(b);
    for (int y = 0; same && y < a.height(); ++y)
        same = std::memcmp(LockedRow<const uint8_t>(a, y).data(), LockedRow<const uint8_t>(b, y).data(),
                           a.rowBytes()) == 0;
    return same;
}

inline constexpr tPixelType photoFormats[] = {tPixelType::rgba8, tPixelType::rgba16, tPixelType::rgbaHalf,
                                              tPixelType::rgbaFloat};

} // namespace vlx::test

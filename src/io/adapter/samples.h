#pragma once

// Between the engine's pixels and the samples of most files: red first, and alpha as opacity.

#include "formats/plugin/format_record.h"

#include <cstddef>
#include <span>

namespace vlx::io {

/// Interleaved samples in the processor's byte order.
struct SampleLayout {
    tPixelType depth = tPixelType::rgba8; ///< the RGBA type whose component the samples are
    int colors = 3;                       ///< 1 for grey
    bool hasAlpha = false;                ///< follows the colours
    bool premultiplied = false;
    int unused = 0; ///< further samples of a pixel

    int samplesPerPixel() const { return colors + hasAlpha + unused; }
    size_t rowBytes(int width) const { return size_t(width) * samplesPerPixel() * bytesPerSample(); }
    int bytesPerSample() const { return getBpp(depth) / 4; }
};

/// Makes `count` pixels of the type `layout.depth`.
void unpackSamples(const void* samples, const SampleLayout& layout, void* pixels, int count);
/// Makes three or four samples of each of `count` pixels.
void packSamples(const void* pixels, tPixelType type, bool withAlpha, void* samples, int count);

bool hasTransparency(const void* pixels, tPixelType type, int count);
/// Exchanges opacity and transparency in integer pixels.
void invertAlpha(void* pixels, tPixelType type, int count);

/// Replaces infinite, undefined and huge values, which would poison every filter that they pass through.
void limitToHalfRange(std::span<PixelFloat> pixels);

/// Converts between any two RGBA types. Between integer and floating-point pixels this takes the record's colour
/// engine, or its tone mapper.
void convertPixels(const _FormatRecord& record, const void* source, tPixelType sourceType, void* target,
                   tPixelType targetType, int count);

/// Holds one row of an image that is reached through line procedures.
class PinnedLine {
public:
    PinnedLine(GetLineProc getLine, UnlockLineProc unlockLine, void* image, int y, bool readOnly);
    PinnedLine(const PinnedLine&) = delete;
    PinnedLine& operator=(const PinnedLine&) = delete;
    ~PinnedLine();

    uint8_t* data() const { return data_; }

private:
    UnlockLineProc unlockLine_;
    void* image_;
    int y_;
    uint8_t* data_;
};

/// Tells the host about every hundredth part of `total` rows that `done` completes.
void reportRows(const _FormatRecord& record, int done, int total);

} // namespace vlx::io

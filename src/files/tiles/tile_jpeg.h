#pragma once

#include "core/math/rect.h"

#include <string>

namespace vlx {

namespace VxRenderer {
class StreamImage;
}

/// A quality and an encoder, as the settings and the viewer export pack them into one word.
struct JpegWord {
    static constexpr uint16_t highQualityEncoder = 1;

    uint16_t quality = 80;
    uint16_t encoder = highQualityEncoder;
};

/// Writes `area` of an 8-bit image as a progressive JPEG file. On failure the file is removed, and `systemError`,
/// where given, receives the system's error number of the opening or writing that failed (0 where the image's own
/// rows failed). Any thread may call.
[[nodiscard]] bool writeJpeg(const std::wstring& path, const VxRenderer::StreamImage& image, const trect& area,
                             JpegWord word, int* systemError = nullptr);

} // namespace vlx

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

/// Writes `area` of an 8-bit image as a progressive JPEG file. On failure the file is removed. Any thread may call.
[[nodiscard]] bool writeJpeg(const std::wstring& path, const VxRenderer::StreamImage& image, const trect& area,
                             JpegWord word);

} // namespace vlx

#pragma once

#include "formats/host/simple_image.h"

#include <vector>

namespace vlx {

class RowGate;

namespace VxRenderer {
class StreamImage;
}

/// Hands the rows of a stream image to a saver in another pixel type, tone-mapped where that is an integer type.
/// All rows share one buffer, so they must be fetched one at a time. After a swap-file failure they are null.
class LineConverter {
public:
    enum class Alpha { kept, inverted, opaque };

    /// Everything is borrowed. With a `gate`, each row waits there until it is final, and comes null once the gate is
    /// abandoned.
    LineConverter(VxRenderer::StreamImage& source, tPixelType type, Alpha alpha, InternalCMS& cms,
                  hdr::PostProcessTonemap& tonemapper, RowGate* gate = nullptr);
    LineConverter(const LineConverter&) = delete;
    LineConverter& operator=(const LineConverter&) = delete;

    /// Valid as long as this object.
    _SimpleImage describe();

private:
    uint8_t* convert(int row);
    uint8_t* convertNow(int row);

    VxRenderer::StreamImage& source_;
    tPixelType type_;
    Alpha alpha_;
    InternalCMS& cms_;
    hdr::PostProcessTonemap& tonemapper_;
    RowGate* gate_;
    std::vector<uint8_t> line_;
};

} // namespace vlx

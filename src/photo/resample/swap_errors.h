#pragma once

#include "core/stream/stream_image.h"

namespace vlx {

/// False once a stream image has lost pixels to a swap file that failed.
inline bool isIntact(const tbaseImageProperties& image)
{
    const auto* stream = dynamic_cast<const VxRenderer::StreamImage*>(&image);
    return !stream || !stream->getErrorStatus();
}

/// Marks a stream image that was computed from lost pixels, so that whoever saves it later finds out. True when both
/// images are intact.
inline bool passOnSwapErrors(const tbaseImageProperties& source, tbaseImageProperties& result)
{
    if (auto* stream = dynamic_cast<VxRenderer::StreamImage*>(&result); stream && !isIntact(source))
        stream->setErrorStatus();
    return isIntact(source) && isIntact(result);
}

} // namespace vlx

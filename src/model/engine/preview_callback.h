#pragma once

#include <cstdint>
#include <functional>

namespace vlx {

namespace VxRenderer {
enum class previewFinishStatus : int32_t;
}

/// Called on a worker thread whenever the live preview has finished, or given up, a frame.
using PreviewFinishedCallback = std::function<void(VxRenderer::previewFinishStatus)>;

} // namespace vlx

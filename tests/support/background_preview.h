#pragma once

#include "color/icc/color_management.h"
#include "core/threads/thread_pool.h"
#include "model/multi_row/panorama_multi_row.h"
#include "render/live_preview/preview_buffer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace vlx::test {

/// Starts a large frame of the live preview in the background, from the collection of the images on, and returns once
/// its blender is at work, so that whatever the caller does next meets a render in progress. A change that does not
/// stop the preview first is then reported by the thread sanitizer, and a freed table or image by the address
/// sanitizer. Events are not processed meanwhile, as a repaint would replace the frame.
inline void renderInBackground(PanoramaMultiRow& engine)
{
    using VxRenderer::previewUpdateLevel;
    engine.cancelPreview();
    ASSERT_TRUE(engine.previewBuffer->backgroundProduce(previewUpdateLevel::images, 2400, 1200, {},
                                                        tPreviewType::multiBand, engine.colorManagement.get(),
                                                        /*renderLevel=*/0));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!ThreadPool::pool.inLoop() && ThreadPool::controlThread.remainingTasks() > 0 &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

} // namespace vlx::test

#pragma once

#include "core/stream/stream_manager.h"
#include "model/engine/panorama_base.h"

namespace vlx {

/// Tells, after a render whose stream images lost pixels in their swap files, what the user is to be told: a block
/// that could not be written means a full temporary disk; blocks that were all written but came back damaged mean a
/// temporary folder that cannot be relied on, and more free space would not help.
class SwapFailureWatch {
    using Manager = VxRenderer::DiskStreamImgManager;

public:
    RenderResult result() const
    {
        const bool allWritten = Manager::totalFailedWrites == writesBefore_;
        return allWritten && Manager::totalFailedReads != readsBefore_ ? RenderResult::swapDamaged
                                                                       : RenderResult::noTempSpace;
    }

private:
    int writesBefore_ = Manager::totalFailedWrites;
    int readsBefore_ = Manager::totalFailedReads;
};

} // namespace vlx

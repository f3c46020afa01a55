#pragma once

#include "core/threads/progress.h"

namespace vlx {

/// A callback for the stage that `share` describes; `whole` itself when there is no such record.
inline ProgressCallback stageProgress(const ProgressCallback& whole, const _tprogress_info* share)
{
    if (!share || share->total <= 0)
        return whole;
    return subProgress(whole, share->current / share->total, share->target / share->total);
}

} // namespace vlx

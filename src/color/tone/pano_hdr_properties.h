#pragma once

#include <mutex>
#include <vector>

namespace vlx::hdr {

/// The exposure stacks of a panorama.
struct PanoHdrProperties {
    int stackCount = 0;
    int maxStackSize = 1; ///< images in the largest stack
    /// Per stack the positions of its images in the engine's list, then one list of one for every unstacked image.
    std::vector<std::vector<int>> stacks;
    /// Held by whoever changes the members while a preview may be reading them.
    mutable std::mutex mutex;

    void reset()
    {
        const std::lock_guard lock(mutex);
        stackCount = 0;
        maxStackSize = 1;
        stacks.clear();
    }
};

} // namespace vlx::hdr

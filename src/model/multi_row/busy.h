#pragma once

#include "model/multi_row/panorama_multi_row.h"

namespace vlx {

/// Stops the live preview and keeps it from starting again for as long as it lives. Guards may nest.
class PanoramaMultiRow::Busy {
public:
    explicit Busy(PanoramaMultiRow& engine) : flag_(engine.stitching), wasBusy_(flag_.exchange(true))
    {
        engine.cancelPreview();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy() { flag_ = wasBusy_; }

private:
    std::atomic<bool>& flag_;
    bool wasBusy_;
};

} // namespace vlx

#pragma once

#include "model/engine/panorama_status.h"

#include <functional>

namespace vlx {

/// What the edit modes that work on single images and overlaps need of an engine. Only the single-row engine has
/// overlaps; see PanoramaBase::singleRowEditing(). Overlap i joins images i and i + 1.
class SingleRowEditing {
public:
    /// Puts the overlaps back as they were when the snapshot was taken; told which overlap is being edited.
    using OverlapSnapshot = std::function<void(int currentOverlap)>;

    /// Back to the state after detail alignment, for the whole row or with one overlap opened for fine-tuning.
    virtual bool restoreLAligned() = 0;
    virtual bool restoreLAligned(int overlap) = 0;

    /// Back to the blended row, as a whole or with one overlap opened for manual blending. The whole row is blended
    /// anew only when its pixels are no longer in memory. Without `keepStep` the processing step also goes back to
    /// the detail alignment and the fitted exposure is dropped.
    virtual bool restoreBlended(bool keepStep) = 0;
    virtual bool restoreBlended(int overlap) = 0;

    /// Sets all images but one aside and proposes a crop rectangle for it; endImageCrop() brings them back.
    virtual void beginImageCrop(int image) = 0;
    virtual void endImageCrop() = 0;

    /// Closes every overlap that is open for fine-tuning, or for manual blending.
    virtual void endManualFinetune() = 0;
    virtual void endManualBlend() = 0;

    /// Records what the mode `details` or `blendTransitions` can change.
    virtual OverlapSnapshot snapshotOverlaps(tPanoEditMode mode) = 0;

protected:
    ~SingleRowEditing() = default;
};

} // namespace vlx

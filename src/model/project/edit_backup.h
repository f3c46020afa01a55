#pragma once

#include "model/engine/panorama_status.h"

#include <functional>

namespace vlx {

class PanoramaBase;

/// A snapshot of just those values that an edit mode can change, for the Reset button of its toolbox.
/// Repainting after a reset is the caller's task.
class EditBackup {
public:
    /// `currentIndex` is the editor's current image or overlap. Both must outlive the backup.
    EditBackup(PanoramaBase& engine, const int& currentIndex) : engine_(engine), currentIndex_(currentIndex) {}

    /// Replaces the snapshot. Modes that have nothing to take back get an empty one.
    void InitEditBackup(tPanoEditMode mode);
    /// Puts the values back; the snapshot stays for further resets.
    void reset();
    void clear() { restore_ = nullptr; }
    void ExitEditBackup();

    tPanoEditMode mode() const { return mode_; }

private:
    PanoramaBase& engine_;
    const int& currentIndex_;
    tPanoEditMode mode_ = tPanoEditMode::none;
    std::function<void()> restore_;
};

} // namespace vlx

#pragma once

#include "core/math/rect.h"
#include "geometry/rotated_rect.h"
#include "model/engine/panorama_status.h"
#include "model/project/edit_backup.h"

#include <vector>

namespace vlx {

class InputImage;
class PanoramaBase;

/// The edit state of one project: its edit mode, the image or overlap being edited, the snapshot that lets a toolbox
/// take its changes back, and the selection and order of the source images. User-interface thread only.
class PanoramaEditorHelper {
public:
    /// The edges of a crop rectangle, and the corners exchanged when one is moved past the opposite one.
    using CropEdge = _tRotatedRect::Edge;
    using CropSwap = _tRotatedRect::Swap;
    using enum _tRotatedRect::Edge;
    using enum _tRotatedRect::Swap;

    PanoramaEditorHelper(PanoramaBase* engine, PanoramaStatus& status);

    /// Leaves any mode without its leave actions; freshly loaded images go to the image selection.
    void reset();

    /// Enters `mode` if the project has come far enough, taking the engine back to the state the mode works on, which
    /// may drop the rendered panorama, its history and the hotspots. `tPanoEditMode::none` leaves the current mode.
    bool enterEditMode(tPanoEditMode mode, int index);
    tPanoEditMode mode() const { return mode_; }

    /// The image, overlap or overlay layer being edited, -1 for none. A multi-row project counts connected images.
    int currentIndex() const { return currentIndex_; }
    int currentOverlap() const { return currentIndex_; }
    void setCurrentIndex(int index) { currentIndex_ = index; }

    /// Turns to another image or overlap within the current mode.
    bool EditOV(int index);

    void setDisplayMode(tDisplayMode displayMode);
    tDisplayMode displayMode() const { return status_.displayMode; }

    tpoint getPreviewSize() const { return {previewSide, previewSide}; }
    tpoint updatePreviewSize() const { return getPreviewSize(); }

    int selected() const;
    void selectAll();
    /// Also deselects the overlay layers and leaves no current index.
    void deselectAll();
    void exclusiveSelect(int index);
    void getSelected(std::vector<int>& indices) const;
    /// Selects exactly `indices`; true when that changed anything.
    bool selectImages(const std::vector<int>& indices);
    /// The index of the k-th selected image, -1 when there are fewer.
    int getIndexOfSelected(int k) const;

    // The current index follows its image through all of these.
    bool moveLeft();
    bool moveRight();
    /// Gathers the selected images, in their order, in front of the image now at `position`.
    bool insertSelectedAt(int position);
    /// Moves an image in front of the one now at `to`; `to` may be the image count.
    bool moveTo(int from, int to);
    bool swapImages(int a, int b);
    /// These two are refused once stitching has started.
    bool reverseOrder(bool selectedOnly);
    bool deleteSelected();

    bool allowReorder = true; ///< thumbnails may be dragged into another order
    EditBackup backup;

private:
    static constexpr int previewSide = 10;

    bool isMultiRow() const;
    bool mayEnter(tPanoEditMode mode, int index) const;
    void restoreEngineFor(tPanoEditMode mode);
    void openCurrentOverlap();
    void leaveEditMode();
    void keepSphericalDisplay(tPanoEditMode entering);

    std::vector<int> selectedIndices() const;
    const InputImage* firstImage() const;

    PanoramaBase& engine_;
    PanoramaStatus& status_;
    tPanoEditMode mode_ = tPanoEditMode::none;
    int currentIndex_ = 0;
};

} // namespace vlx

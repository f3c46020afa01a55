#pragma once

#include "ui/mouse/base_mouse_handler.h"
#include "ui/mouse/objects/object_drag.h"

#include <QElapsedTimer>
#include <QTimer>

namespace vlx {

class PanoramaMultiRow;
class Renderer3D;

/// The handler of a multi-row panorama that is being edited, in all its edit modes and in its three views: the
/// thumbnail overview, the 3D view and the 2D view. It also straightens the horizon of an imported panorama, which
/// counts as a 2D view.
class Mouse3DHandler : public BaseMouseHandler {
public:
    explicit Mouse3DHandler(ProjectView* window);

    /// Also clears the selection.
    void EditMode(tPanoEditMode mode) override;

private:
    void pressed(const Mouse& mouse) override;
    void moved(const Mouse& mouse) override;
    void released(const Mouse& mouse) override;
    void doubleClicked(tpoint position) override;
    void wheelTurned(const Mouse& mouse, int delta) override;
    void deactivated() override;
    void mouseLeft() override;

    tDisplayMode displayMode() const;
    std::unique_ptr<ViewGeometry> geometry() const;
    void pressObject(tpoint position);
    void hoverOrDragObject(const Mouse& mouse);
    void clearHoverMarks();
    void endDrag();

    // The thumbnail overview
    bool isAligned() const;
    int thumbnailAt(tpoint position) const;
    void ButtonDownThumb(const Mouse& mouse);
    void moveOverList(const Mouse& mouse);
    void moveOverCloud(const Mouse& mouse);
    void ButtonUpThumb(tpoint position);
    void dropInList(int target);
    void dropInCloud(int target);
    void ButtonDblClickThumb(tpoint position);
    void WheelThumb(const Mouse& mouse, int delta);

    // The 3D view
    void ButtonDown3D(const Mouse& mouse);
    void MouseMove3D(const Mouse& mouse);
    void Wheel3D(int delta);
    void turnCamera();

    // The 2D view
    bool noEdit() const;
    void ButtonDown2D(const Mouse& mouse);
    void MouseMove2D(const Mouse& mouse);
    void pressHorizon(tpoint position);
    void dragHorizon(tpoint position);
    bool horizonShiftsOnly() const;
    std::optional<int> cropLimitAt(tpoint position) const;
    void cropMove2D(const Mouse& mouse);

    PanoramaMultiRow* const multiRow_; ///< these two are null for an imported panorama
    Renderer3D* const renderer3D_;
    tPanoEditMode mode_ = tPanoEditMode::none;
    std::unique_ptr<ObjectDrag> objects_; ///< what the mode lets the user pick, if anything
    bool modelChanged_ = false;           ///< since the press
    int dragSource_ = -1;                 ///< the pressed image of the overview before alignment
    QTimer renderTimer_;                  ///< turns the camera while a button is held
    QElapsedTimer sinceLastTurn_;
    tpoint steering_;                          ///< from the press to the mouse
    std::optional<tvec3<double>> horizonGrip_; ///< the direction by which the panorama is held
    std::optional<int> cropLimit_;             ///< the Renderer2D::CropLimit that is being dragged
};

/// The arrow that shows where the camera turns for this offset of the mouse from the press.
CursorShape steeringCursor(tpoint offset);
/// Turns the camera as that offset does in the given time.
void steer(VirtualCamera& camera, tpoint offset, double seconds);

} // namespace vlx

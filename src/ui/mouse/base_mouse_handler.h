#pragma once

#include "core/interface/pano_interface.h"
#include "core/math/rect.h"
#include "model/engine/panorama_status.h"

#include <memory>
#include <optional>

class ProjectView;
class QString;

namespace vlx {

class DisplayProps;
class PanoramaBase;
class PanoramaEditorHelper;
class PanoramaProject;
class PreviewRenderer;

/// Turns the mouse events of a project window's canvas into changes of its project. There is one subclass for each
/// way of editing; this class gives the information panel the first say and zooms with the wheel.
///
/// Positions are pixels of the viewport. `update` comes in empty and is set when the canvas must be repainted.
class BaseMouseHandler {
public:
    enum Flag : int { shiftHeld = 1, controlHeld = 2, leftHeld = 4, rightHeld = 8 };
    enum Button : int { otherButton = 0, leftButton = 1, rightButton = 2 };

    /// Borrows the window's present project, view state and renderer, and must be replaced when they are.
    explicit BaseMouseHandler(ProjectView* window);
    virtual ~BaseMouseHandler();
    BaseMouseHandler(const BaseMouseHandler&) = delete;
    BaseMouseHandler& operator=(const BaseMouseHandler&) = delete;

    void ButtonDown(int x, int y, trect& update, int flags, int button);
    void MouseMove(int x, int y, trect& update, int flags);
    void ButtonUp(int x, int y, trect& update, int flags, int button);
    void ButtonDblClick(int x, int y, trect& update);
    /// `delta` is in eighths of a degree, 120 to a notch.
    void Wheel(int x, int y, trect& update, int modifiers, int delta);
    /// The canvas has lost the focus.
    void Deactivate(trect& update);
    void MouseLeave(trect& update);
    /// For a handler that serves several modes.
    virtual void EditMode(tPanoEditMode /*mode*/) {}

protected:
    static constexpr int wheelNotch = 120;
    /// How far from a line, in window pixels, it can be grabbed.
    static constexpr int grabDistance = 3;

    struct Mouse {
        tpoint position;
        int flags = 0;
        int button = otherButton; ///< the one that was pressed or released

        bool has(Flag flag) const { return flags & flag; }
    };

    // The events that the information panel has left over.
    virtual void pressed(const Mouse& mouse) = 0;
    virtual void moved(const Mouse& mouse) = 0;
    virtual void released(const Mouse& mouse) = 0;
    virtual void doubleClicked(tpoint /*position*/) {}
    virtual void wheelTurned(const Mouse& mouse, int delta);
    virtual void deactivated() {}
    virtual void mouseLeft() {}

    /// Has the canvas repainted when the present event is done.
    void requestRepaint() { repaintRequested_ = true; }
    void setCursor(CursorShape shape) const;
    static void showStatus(const QString& text);
    static void updateToolboxIfVisible();

    /// A window position in pixels of the view at its original size.
    tpoint toImage(tpoint position) const;
    /// The size of that view.
    tSize viewSize() const;
    /// Where the drag in progress was last seen, in whatever coordinates the handler keeps it.
    std::optional<tpoint> dragAnchor() const;
    void setDragAnchor(tpoint anchor);
    void clearDragAnchor();
    /// Moves the anchor to `position` and returns the step; that is zero when there was no anchor.
    tpoint advanceDrag(tpoint position);
    /// Scrolls the view along with the mouse. The anchor is a window position.
    void panTo(tpoint position);
    tpoint pressPosition() const;
    void setPressPosition(tpoint position);

    ProjectView& window;
    PanoramaProject& project;
    PanoramaBase& panorama;
    PanoramaEditorHelper& edit;
    DisplayProps& props;
    PreviewRenderer& renderer;

private:
    void reportRepaint(trect& update);

    int wheelAccumulator_ = 0;
    bool repaintRequested_ = false;
};

} // namespace vlx

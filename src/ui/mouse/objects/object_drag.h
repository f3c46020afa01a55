#pragma once

#include "ui/mouse/objects/grip.h"
#include "ui/mouse/objects/view_geometry.h"

class ProjectView;

namespace vlx {

/// Picks one kind of object in a view and drags it. The object that is pressed becomes the selected and current one.
class ObjectDrag {
public:
    explicit ObjectDrag(ProjectView& window) : window(window) {}
    virtual ~ObjectDrag() = default;

    /// Marks the object under `pixel` and shows what a drag would do. True when the mark has moved.
    virtual bool hover(const ViewGeometry& view, tpoint pixel) = 0;
    virtual void press(const ViewGeometry& view, tpoint pixel) = 0;
    /// True when an object is held and has followed the mouse.
    virtual bool drag(const ViewGeometry& view, tpoint pixel) = 0;
    void release() { held = -1; }

protected:
    void setCursor(CursorShape shape) const;
    /// Tells window and toolbox which object is `held`.
    void announceHeld() const;

    ProjectView& window;
    int held = -1;
    Grip grip = Grip::move;
    ViewGeometry::Stroke stroke;
};

/// The connected images of a multi-row panorama.
class ImageDrag : public ObjectDrag {
public:
    /// Images that are not `movable` can only be picked.
    ImageDrag(ProjectView& window, bool movable) : ObjectDrag(window), movable_(movable) {}

    bool hover(const ViewGeometry& view, tpoint pixel) override;
    void press(const ViewGeometry& view, tpoint pixel) override;
    bool drag(const ViewGeometry& view, tpoint pixel) override;

private:
    const std::vector<InputImage*>& images() const;
    ImageHit pointAt(const ViewGeometry& view, tpoint pixel);

    bool movable_;
};

/// The overlay layers of any panorama.
class LayerDrag : public ObjectDrag {
public:
    using ObjectDrag::ObjectDrag;

    bool hover(const ViewGeometry& view, tpoint pixel) override;
    void press(const ViewGeometry& view, tpoint pixel) override;
    bool drag(const ViewGeometry& view, tpoint pixel) override;

private:
    LayerImages& layers() const;
    LayerHit pointAt(const ViewGeometry& view, tpoint pixel);
};

} // namespace vlx

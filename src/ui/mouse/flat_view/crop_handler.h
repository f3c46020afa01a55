#pragma once

#include "model/project/editor_helper.h"
#include "ui/mouse/base_mouse_handler.h"

namespace vlx {

namespace singlerow {
class PanoramaSingleRow;
}

/// Resizes the crop rectangle of a single row or document by its edges and turns it by its corners. A full circle
/// keeps its width and angle; there the line at which the circle is cut open is dragged instead.
class CropMouseHandler : public BaseMouseHandler {
public:
    explicit CropMouseHandler(ProjectView* window);

private:
    using Edge = PanoramaEditorHelper::CropEdge;

    /// What can be dragged. With both edges it is a corner.
    struct Handle {
        std::optional<Edge> side{};
        std::optional<Edge> topOrBottom{};
        bool seam = false;
    };

    void pressed(const Mouse& mouse) override;
    void moved(const Mouse& mouse) override;
    void released(const Mouse& mouse) override;

    bool hasSeam() const;
    /// Points are pixels of the row.
    Handle handleAt(tpoint point) const;
    static CursorShape cursorOf(const Handle& handle);
    void drag(tpoint point, tpoint step);
    void dragSeam(tpoint point);
    void refitImportedSection();

    singlerow::PanoramaSingleRow* const row_; ///< null with another engine, whose events are ignored
    Handle held_;
};

} // namespace vlx

#pragma once

#include "ui/mouse/base_mouse_handler.h"
#include "ui/mouse/objects/object_drag.h"

namespace vlx {

/// Moves, turns and scales the overlay layers of a single row or document. The right button drags the view.
class GraphicsMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;

private:
    void pressed(const Mouse& mouse) override;
    void moved(const Mouse& mouse) override;
    void released(const Mouse& mouse) override;

    LayerDrag layerDrag_{window};
};

} // namespace vlx

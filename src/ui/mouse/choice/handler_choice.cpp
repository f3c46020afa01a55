/*
 * Picks the mouse handler that suits the window's renderer and the edit mode. A 3D renderer
 * decides alone; otherwise the mode selects a class for the flat view. The new handler is then
 * told the mode, which matters to classes that serve several.
 */
#include "ui/mouse/choice/handler_choice.h"

#include "model/engine/panorama_base.h"
#include "ui/mouse/flat_view/crop_handler.h"
#include "ui/mouse/flat_view/graphics_handler.h"
#include "ui/mouse/flat_view/hotspots_handler.h"
#include "ui/mouse/flat_view/overlap_handlers.h"
#include "ui/mouse/flat_view/scroll_handler.h"
#include "ui/mouse/flat_view/strip_handlers.h"
#include "ui/mouse/multi_row/mouse_3d_handler.h"
#include "ui/services/project_view.h"

namespace vlx {
namespace {

std::unique_ptr<BaseMouseHandler> flatViewHandler(ProjectView* window, tPanoEditMode mode)
{
    using enum tPanoEditMode;
    switch (mode) {
    case imageSelection:
        return std::make_unique<ImgSelectMouseHandler>(window);
    case focalLength:
        return std::make_unique<HorizonMouseHandler>(window);
    case alignment:
        return std::make_unique<AlignMouseHandler>(window);
    case exposure:
        return std::make_unique<BrightMouseHandler>(window);
    case finish:
    // Both modes share one class, which tells them apart by the mode of the editor.
    case imageCrop:
        return std::make_unique<CropMouseHandler>(window);
    case hotspots:
        return std::make_unique<HotspotsMouseHandler>(window);
    case horizon:
        // Callers must be ready for null here.
        return window->panorama()->importedPano() ? std::make_unique<Mouse3DHandler>(window) : nullptr;
    case graphics:
        return std::make_unique<GraphicsMouseHandler>(window);
    case details:
        return std::make_unique<DetailsMouseHandler>(window);
    case blendTransitions:
        return std::make_unique<BlendMouseHandler>(window);
    // Modes without tools of their own in the flat view can still be scrolled.
    default:
        return std::make_unique<ScrollMouseHandler>(window);
    }
}

} // namespace

std::unique_ptr<BaseMouseHandler> createMouseHandler(ProjectView* window, tPanoEditMode mode)
{
    // The renderer is asked first, so with a 3D view flatViewHandler() is not consulted.
    std::unique_ptr<BaseMouseHandler> handler =
        window->renderer3D() ? std::make_unique<Mouse3DHandler>(window) : flatViewHandler(window, mode);
    // EditMode() is virtual and does nothing in the base class, so handlers for one mode need not
    // override it.
    if (handler)
        handler->EditMode(mode);
    return handler;
}

} // namespace vlx

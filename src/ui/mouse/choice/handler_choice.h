#pragma once

#include "ui/mouse/base_mouse_handler.h"

#include <memory>

class ProjectView;

namespace vlx {

/// The handler for the window's present renderer in `mode`, already told of that mode. Null where the window keeps
/// the handler that it has: the horizon mode of a flat view that does not show an imported panorama.
std::unique_ptr<BaseMouseHandler> createMouseHandler(ProjectView* window, tPanoEditMode mode);

} // namespace vlx

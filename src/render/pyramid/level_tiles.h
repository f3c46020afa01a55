#pragma once

#include "core/math/rect.h"
#include "core/threads/progress.h"

#include <functional>

namespace vlx::VxRenderer {

/// The largest tile that the level kernels accept. They keep a few rows of this width on the stack.
constexpr int maxTileWidth = 384;
constexpr int maxTileHeight = 64;

namespace FmbBlendHelpers {

/// Cuts the columns of `rect` into two tiles per pool thread, or fewer when they would be narrower than 32 pixels.
void getHorizontalTilesAndTileWidth(const trect& rect, int& tiles, int& tileWidth);

} // namespace FmbBlendHelpers

/// Runs `work` on the main pool for tiles that cover `area` exactly once, roughly from top to bottom, and waits.
/// `heartbeat` receives -1 now and then.
void forEachTile(const trect& area, const std::function<void(const trect&)>& work,
                 const ProgressCallback& heartbeat = {});

} // namespace vlx::VxRenderer

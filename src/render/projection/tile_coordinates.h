#pragma once

#include "core/math/rect.h"
#include "geometry/mapping/mapper.h"

#include <functional>

namespace vlx::VxRenderer {

/// Receives the source positions of one row of a tile; line[x] belongs to output column x. The line is scratch space
/// of the calling thread and is overwritten by its next tile.
using CoordinateSink = std::function<void(int row, const _t2DR* line)>;

/// Maps every pixel of `tile`, row by row from the top.
void mapTileExact(const Mapper& mapper, const trect& tile, const CoordinateSink& sink);

/// Maps every pixel of `tile` to within about 1/1000 of a source pixel, row by row from the top: exactly at every 16th
/// column of every 16th row and by cubic interpolation in between, first down the columns and then along the rows,
/// where the mapping is smooth enough for that. Columns near one without a source position are mapped exactly. A row's
/// positions do not depend on the tile's height or top.
void mapTileFine(const Mapper& mapper, const trect& tile, const CoordinateSink& sink);

/// Maps every `gridStep`-th pixel of every `gridStep`-th row, and the last ones, and interpolates between them. Where
/// the mapping ends between two of them, the edge is found by bisection. With `sourceWraps`, the stretches that cross
/// the source's seam are mapped exactly.
void mapTileApprox(const Mapper& mapper, const trect& tile, int gridStep, bool sourceWraps, const CoordinateSink& sink);

} // namespace vlx::VxRenderer

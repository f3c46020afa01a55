#pragma once

// What follows the header in the file of a single row, a document or an imported panorama. Both functions need a
// single-row engine.

#include "files/project/project_load.h"

namespace vlx {

/// Completes and writes the header, then the blocks of its level. False when something cannot be stored.
bool saveSingleRow(BinaryWriter& out, pano_header header, PanoramaProject& project, const ProjectPaths& paths);

/// Reads the blocks and stitches the row again with the stored alignment.
ProjectLoadResult loadSingleRow(ProjectLoad& load);

} // namespace vlx

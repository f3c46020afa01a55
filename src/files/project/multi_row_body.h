#pragma once

// What follows the header in the file of a multi-row project. Both functions need a multi-row engine.

#include "files/project/project_load.h"

namespace vlx {

/// Completes and writes the header, then the blocks of its level. False when something cannot be stored.
bool saveMultiRow(BinaryWriter& out, pano_header header, PanoramaProject& project, const ProjectPaths& paths);

/// Reads the blocks and brings the engine back to the step at which it was saved.
ProjectLoadResult loadMultiRow(ProjectLoad& load);

} // namespace vlx

#pragma once

#include "files/project/project_load.h"

namespace vlx {
class LayerImages;
}

namespace vlx::pap {

/// False when a picture's path is too long.
bool saveLayerImages(BinaryWriter& out, const LayerImages& layers, const ProjectPaths& paths);

/// A layer whose picture cannot be found or read is left out.
void loadLayerImages(ProjectLoad& load, LayerImages& layers);

} // namespace vlx::pap

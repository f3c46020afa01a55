#pragma once

#include "files/project/project_load.h"

namespace vlx {
class Hotspots;
class InternalCMS;
} // namespace vlx

namespace vlx::pap {

/// False when a symbol's path is too long.
bool saveHotspots(BinaryWriter& out, const Hotspots& hotspots, const ProjectPaths& paths);

/// A hotspot whose symbol cannot be found or used is left out.
void loadHotspots(ProjectLoad& load, Hotspots& hotspots, InternalCMS& cms);

} // namespace vlx::pap

#pragma once

#include "ui/toolboxes/hotspots/default_symbols.h"

/// The picture files last used for hotspots, with their anchors. The program's settings hold each as the JSON array
/// [file, x, y].
namespace LastUsedGraphics {

/// Newest first; a free or unreadable entry has no file.
HotspotSymbol at(size_t index);

/// Ignores built-in symbols. A file that is listed already keeps its place.
void add(const vlx::hotSpotv3& hotspot);
void remove(const QString& file);

} // namespace LastUsedGraphics

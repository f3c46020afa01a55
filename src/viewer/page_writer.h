#pragma once

#include "files/viewer/applet_interface.h"

class QString;

namespace quorfx {

/// Writes the tiles and hotspot pictures, then NAME.json, and last the page at the absolute path `page`. The page
/// holds the viewer and a copy of the JSON, so it needs no network and works from a file address.
AppletResult writePage(const _AppletRecord& record, const QString& page);

} // namespace quorfx

#pragma once

#include "files/viewer/applet_interface.h"

class QString;

namespace quorfx {

/// Writes the tiles, the hotspot pictures and the viewer with its scene into a new NAME_tiles folder, which replaces
/// the old one in one step; then the page at the absolute path `page`, which only loads the viewer from that folder,
/// and last NAME.json. The page needs no network and works from a file address. Where a file could not be written,
/// the record's systemError says why, if the system did.
AppletResult writePage(_AppletRecord& record, const QString& page);

} // namespace quorfx

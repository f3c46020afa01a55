// Project files store the position of a format, so this order must never change.

#include "io/raw/raw_formats.h"

VLX_EXPORT_FORMAT(IOEntry, kCameraRaw)
VLX_EXPORT_FORMAT(IOEntry2, kDng)

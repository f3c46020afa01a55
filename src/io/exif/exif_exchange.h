#pragma once

// Carries EXIF data across the plug-in interface, in both directions.

#include "formats/plugin/format_record.h"
#include "io/exif/exif_directories.h"

namespace vlx::io {

/// Gives the host every tag and the raw block: `tiffData`, or the encoded tags when that is empty.
void deliverExif(const _FormatRecord& record, const ExifDirectories& tags, ByteView tiffData);

/// The tags of the host's raw block, or else of its tag list, changed to describe the upright image being saved.
ExifDirectories exifForSaving(const _FormatRecord& record);

} // namespace vlx::io

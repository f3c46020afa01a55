#pragma once

// The services that the host offers to the plug-ins, and the steps that enter them into a record.

#include "formats/host/image_load_options.h"
#include "formats/plugin/format_record.h"

namespace vlx {

class tbaseImageProperties;

/// A record with what every call gets: allocators, stream-image and colour procedures, and the RAW settings.
_FormatRecord recordWithServices();
/// Adds what only writers get: progress, the empty layer source, the output transform and 72 dpi.
void addWriterServices(_FormatRecord& record);

/// Null leaves the record as it is.
void attachExif(_FormatRecord& record, ExifInfo* exif);
void attachProfile(_FormatRecord& record, ColorProfile* profile);
/// The image to save, in memory or on disk.
void attachSource(_FormatRecord& record, tbaseImageProperties* image);
void attachRawOptions(_FormatRecord& record, const _RawLoadOptions& raw);

/// The line procedures of a tbaseImageData.
unsigned char* getMemoryLine(void* image, int line, bool readOnly);
/// For rows that need no release.
void unlockNoLine(void* image, int line);

} // namespace vlx

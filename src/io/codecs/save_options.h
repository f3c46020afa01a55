#pragma once

// The choices behind the save dialog's compression buttons, kept in a file in the per-user data folder.

#include "formats/plugin/format_record.h"

namespace vlx::io {

enum class TiffCompression { none, lzw, zip };

constexpr int kBestQuality = 100;

int jpegQuality(const _FormatRecord& record);
/// kBestQuality is lossless. Floating-point files have a setting of their own.
int jpegXlQuality(const _FormatRecord& record, bool hdr);
TiffCompression tiffCompression(const _FormatRecord& record);

// Modal dialogs; true when the user confirmed.
bool editJpegOptions(const _FormatRecord& record);
bool editJpegXlOptions(const _FormatRecord& record);
bool editTiffOptions(const _FormatRecord& record);

} // namespace vlx::io

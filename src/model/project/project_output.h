#pragma once

#include "formats/host/image_formats.h"

namespace vlx {

class PanoramaBase;
class PanoramaProject;
struct SavePanoramaSettings;

enum class OutputKind { ldr, hdr };

/// What the format host needs to write one of the outputs that a project's save settings plan. Everything but the
/// XMP packet, which depends on the size of the image. EXIF data as attachExif() gives them.
ImageSaveOptions imageSaveOptions(PanoramaProject& project, OutputKind kind);
/// The same for an output that is not among the project's own.
ImageSaveOptions imageSaveOptions(PanoramaProject& project, const SavePanoramaSettings& settings, OutputKind kind);

/// The first image's EXIF data when they are kept, with the changes to the panorama's location. Sources without EXIF
/// data give a block of the location alone, which `options` keep.
void attachExif(PanoramaBase& panorama, bool keepExif, ImageSaveOptions& options);

/// Writes the rendered panorama, which must exist, to a planned output and notes its format as the project's last.
/// An `interactive` save opens the progress dialog and reports its failure.
bool saveRenderedImage(PanoramaProject& project, OutputKind kind, bool interactive);

} // namespace vlx

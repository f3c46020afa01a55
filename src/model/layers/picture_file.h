#pragma once

#include "photo/image_reader.h"

#include <memory>

class QString;

namespace vlx {

class PanoImage;

// Reading the small pictures that are laid over a panorama: overlay layers and hotspot symbols.

/// Identifies the reader's file, and tells the user when it is no picture.
bool identifyOrComplain(ImageReader& reader);

/// Decodes an identified file, keeping its profile. Null when that fails or memory runs out.
std::unique_ptr<PanoImage> readPicture(const ImageReader& reader, InternalCMS& cms);

/// Shows `text` in an error box.
void complain(const QString& text);

} // namespace vlx

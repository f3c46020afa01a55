#pragma once

#include "photo/mask/binary_image.h"

#include <memory>
#include <string>

// A mask file is a picture in which the masked areas are bright.
namespace vlx {

/// Takes any image format; a pixel is masked when one of its colour channels is above half. Null when the file
/// cannot be read.
std::unique_ptr<BinaryImage> loadMaskImage(const std::wstring& path);

/// Writes a one-bit PNG file, whatever the extension.
bool saveMaskImage(BinaryImage& mask, const std::wstring& path);

} // namespace vlx

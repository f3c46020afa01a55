#pragma once

#include <cstdint>

class QImage;
namespace vlx {
class ColorManagement;
class PanoImage;
} // namespace vlx

/// Draws `image`, fitted and centred, into the 32-bit `thumb` for an image list. The rest of it, and masked pixels,
/// become `background` (0xAARRGGBB); so does all of it for an image that is null or not in memory. Without a colour
/// management the picture is not converted for the display.
void createThumbImage(const vlx::ColorManagement* colorManagement, const vlx::PanoImage* image, QImage& thumb,
                      uint32_t background);

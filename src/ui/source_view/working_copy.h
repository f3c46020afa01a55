#pragma once

#include <memory>

namespace vlx {

class PanoImage;
class PanoramaBase;

/// The version of source image `index` that the editors work on: the full-size one, unless the project is an imported
/// panorama. It may be without pixels.
const PanoImage& editedImage(const PanoramaBase& panorama, int index);

/// A private copy of editedImage() with its pixels in memory. It owns none of the original's files.
/// Null for an index outside the list, and when the pixels cannot be had.
std::unique_ptr<PanoImage> makeWorkingCopy(const PanoramaBase& panorama, int index);

} // namespace vlx

#pragma once

// Cutting columns off a warped work image, and getting it back, wholly or by halves, from its backup file.

namespace vlx {
class PanoImage;
}

namespace vlx::singlerow {

/// With the columns that were cut.
int uncroppedWidth(const PanoImage& image);

/// These two remove `columns`, fewer than the image has, and note that in its `cropLeft` or `cropRight`.
void crop_left(PanoImage& image, int columns);
void crop_right(PanoImage& image, int columns);

/// The image as it was warped, with the columns that were cut. After a failure it has the same size but is empty.
bool reloadWarped(PanoImage& image);

/// These two undo the warping and blending of one overlap, which never reaches beyond the middle of an image. Without
/// `keepCrop` the cut columns of that side come back too. After a failure the pixels that were there stay.
bool reloadWarpedLeftHalf(PanoImage& image, bool keepCrop);
bool reloadWarpedRightHalf(PanoImage& image, bool keepCrop);

} // namespace vlx::singlerow

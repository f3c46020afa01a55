#pragma once

#include "photo/input_images.h"

#include <vector>

namespace vlx::VxRegistration {

/// The images of `placed` around which the present alignment swings the camera to and fro, in the order of capture:
/// each shot that lies apart from the shots taken just before and after it while those two lie nearly on one another,
/// with those two, where the shot after returns along the swing and not sideways from a swing up or down, as from one
/// column of two rows shot up and down in turn to the next. A row along a fence or a facade whose parts repeat every
/// two steps of the camera matches each shot to the one two along as strongly as to its neighbour, and aligned by those
/// links it folds onto the copies this way, every link fitting well. The frames of one view shot in turn, as a stack of
/// exposures, count as one shot, and all of them are named. Empty where the folds are too few to tell from a shot taken
/// again: fewer than two, or fewer than half of the shots that have one before and after them. The order of capture is
/// InputImage::dateIndex, which follows the file names where the files give no times; empty where an image has none.
/// Angles are read from the images' orientations; `placed` holds image numbers.
std::vector<int> foldedRowImages(const InputImages& images, const std::vector<int>& placed);

} // namespace vlx::VxRegistration

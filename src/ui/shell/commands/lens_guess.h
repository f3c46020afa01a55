#pragma once

// The lens type the first alignment of a project takes when the user has not set one.

namespace vlx {
class PanoramaMultiRow;
} // namespace vlx

/// Sets a fisheye lens type when the focal length is that of a fisheye, or when the lens type is still the regular
/// one that nobody chose and the loaded work images show an image circle in a dark surround; where that circle is
/// taken for the fall-off of the lens that the files name, the user is asked (askWhetherRimIsAnImageCircle()).
/// Leaves every other project as it is. True where the lens was taken for a circular fisheye's by those circles alone
/// and their rim may as well be where an ordinary lens's light falls to black at the corners
/// (CropDetection::showSteeplyFadingDisc()), which only the loaded work images show: the images that the alignment
/// then leaves out may fit an ordinary lens (leftOutOfACircleLens()). Throws std::bad_alloc where the memory runs out,
/// with the settings and the camera of the project as they were.
bool guessFisheyeLens(vlx::PanoramaMultiRow& panorama);

#pragma once

#include <optional>
#include <vector>

namespace vlx {

class InputImage;
class InputImages;

/// Sets the circular crop of fisheye images.
class CropDetection {
public:
    /// Gives every image without a crop the image circle found in the work images of its size, or the full-frame
    /// crop when there is no circle. Where those images each show a circle of their own, as the lenses of a rig do,
    /// apart from the others' in size or place, each is given its own; frames of one lens all get the same one. The
    /// same images always give the same circles. Images given as circular fisheyes are cut also to a disc that only
    /// their corners darkened to black outline. A sharp rim is cut to within a few pixels of the work images; one that
    /// the lens darkens over a wider band keeps a margin of a share of the radius.
    static void detectFisheyeCrop(const InputImages& images);
    /// Whether the work images show an image circle in a dark surround, as circular fisheyes do; every size of
    /// work image must show one, or each of its images one of its own where their circles lie apart. Corners that a
    /// lens's vignetting darkens to black outline a disc too, but one without a rim, and show none. A fall-off that
    /// grows ever steeper up to its end leaves as much of a rim as a darkened or soft one of an image circle: where
    /// `namedEquivalent`, the 35 mm equivalent in millimetres that the files name for the lens of the camera (0 where
    /// they name none), makes such a disc span less than any fisheye's circle, it is where that lens's light ends and
    /// shows none. False when no work image is in memory.
    static bool showImageCircles(const InputImages& images, double namedEquivalent = 0);
    /// What the work images show of a bright disc in a dark surround, as showImageCircles() judges it.
    enum class CircleFinding {
        none,         ///< no disc in some size of work image, or one that only vignetting leaves
        imageCircles, ///< image circles in every size
        /// A disc in every size that would be taken for an image circle but for `namedEquivalent`, which makes it
        /// span less than any fisheye's circle in some size: there it is taken for where that lens's light ends. A
        /// fisheye converter in front of the lens that the files name leaves such a disc too.
        fallOffOfTheNamedLens,
    };
    static CircleFinding findImageCircles(const InputImages& images, double namedEquivalent = 0);
    /// Whether the work images of some size darken from the middle out to corners as black as the surround of an
    /// image circle, though they show no such circle: as a lens does that lies in front of, or is other than, the one
    /// a camera was built with. False when no work image is in memory.
    static bool showDarkenedCorners(const InputImages& images);
    /// Whether the work images of some size show a disc whose rim may as well be where the light of an ordinary lens
    /// ends ever more steeply towards the corners: one that the frame cuts and whose picture fades into its rim. False
    /// for circles that lie whole within the frame and when no work image is in memory.
    static bool showSteeplyFadingDisc(const InputImages& images);
    /// Gives every image the circle through its corners, which cuts nothing off.
    static void setFullframeCrop(const InputImages& images);
    /// The positions in `images` of those whose work image holds two image circles side by side, one in each half of
    /// a frame about twice as wide as high, as 360-degree cameras with two back-to-back lenses store both of their
    /// views in one file. The panorama is made from both views, which no alignment of the file as one photograph
    /// can give. Images without a work image in memory are not among them.
    static std::vector<int> twoLensFrames(const InputImages& images);

    /// The angle, in degrees, that the image circle of a circular fisheye usually spans: from 180 for the classic
    /// lenses up to about 220 for those of 360-degree cameras.
    static constexpr double usualCircleAngle = 190;
    /// The widest angle, in degrees, that any fisheye's image circle spans; the widest lenses made reach about 280.
    /// A frame that a fisheye fills lies within its circle and sees less along its diagonal.
    static constexpr double widestCircleAngle = 280;
    /// The narrowest angle, in degrees, that a fisheye's image circle spans through the equidistant model at the
    /// lens's own length: 180 degrees of an equisolid lens come to about 160 there, and only the rare orthographic
    /// lenses come lower, to about 115.
    static constexpr double narrowestCircleAngle = 120;
    /// The focal distance, in pixels of the full-size image, of an equidistant fisheye whose circle, as the crop of
    /// `image` outlines it, spans `usualCircleAngle`. None when the crop outlines no circle: when there is no crop,
    /// or when it is the one through the corners, which says nothing of the lens.
    static std::optional<double> focalDistanceFromCircle(const InputImage& image);
    /// The angle, in degrees, that the image circle of `image`, as its crop outlines it, spans through a circular
    /// fisheye of focal distance `distance` (pixels of the full-size image). None when the crop outlines no circle.
    static std::optional<double> circleAngle(const InputImage& image, double distance);
    /// The angle, in degrees, that a circle of `radius` pixels spans through a circular fisheye of focal distance
    /// `distance` pixels.
    static double angleOfCircle(double radius, double distance);
    /// The radius, in pixels of the full-size image, of the image circle that the work images of the size of `image`
    /// show, whatever crop they were given: for frames of a circular fisheye that were given as a fisheye that fills
    /// them. None when those work images show no circle or none is in memory.
    static std::optional<double> shownCircleRadius(const InputImages& images, const InputImage& image);
};

} // namespace vlx

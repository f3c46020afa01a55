#pragma once

#include "core/image/image_properties.h"
#include "core/math/angle_units.h"
#include "geometry/camera/image_projection.h"
#include "geometry/projection_types.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace vlx {

/// Images taken with one lens at one focal length. An image names its group in `stitchParams.alignGroup`.
///
/// The lengths in pixels are those of an image with `diagonal`. The images of a group are taken on one sensor, so an
/// image with fewer pixels shows the same view in coarser ones, as a smaller copy of a photograph does: its focal
/// length in pixels is smaller in proportion to its diagonal.
struct lensImageGroup {
    tLens lensType = tLens::regular;
    double focalLength = 0; ///< pixels; where an alignment from scratch starts
    double focalMin = -1;   ///< pixels; 0 or less means no bound
    double focalMax = -1;
    double pixelsPerMm = 1; ///< of the sensor
    bool detectLens = true; ///< fit the focal length and, where asked, the distortion
    double diagonal = 0;    ///< pixels; 0 or less: every image has the group's pixels, whatever its size
    /// Images of another size that have the group's pixels all the same, by their numbers in the list of all images:
    /// a cut-out of a photograph shows less of the view, not the whole view in coarser pixels.
    std::vector<int> samePixels = {};
    /// Pixels; the focal length that the files name for the group, 0 where they name none. It is the lens's length at
    /// the centre of its frames, where the distortion polynomial scales a radius by its value at 0.
    double namedFocalLength = 0;
    /// Keep the length at the centre of the frame at `namedFocalLength` while `detectLens` still fits the distortion.
    bool focalHeld = false;
    /// A pull of the fitted length toward `namedFocalLength`, at the centre of the frame, where both are above 0:
    /// how far off a named length may be, as a share of it, and the pull's weight, in pixels. The pull weighs as one
    /// more control point that misses by `pullUnit` where the length is `namedSpread` off, and by little more however
    /// far off it is, so that a length which the points clearly tell overcomes it wholly.
    double namedSpread = 0;
    double pullUnit = 0;
    /// Fit one bend shared with the other lenses that have this set and the same `body`, in place of a bend of its own.
    bool bendShared = false;
    /// The camera whose lenses share a bend (see `bendShared`), and with it a centre where they free theirs: two
    /// cameras' lenses bend their frames and lie off the middle of them each their own way. 0 for all where one
    /// camera took them or the files do not tell.
    int body = 0;
    /// Keep the distortion that the images hold while the focal length is fitted.
    bool bendKept = false;
    /// Fit the focal length with one plain bend, of the square of the radius, and no other distortion term or centre
    /// shift, as a held length is fitted: the other terms start from 0 and stay there.
    bool oneBend = false;
    /// Where set, the centre shifts that a fit of an ordinary lens's polynomial keeps, in the lens model's units
    /// (portrait x, y, then landscape x, y), whatever its images hold: along one row, a shift across the row and a
    /// turn of every image the other way fit the overlaps nearly alike. A fisheye's centre, which the border of its
    /// view holds, is fitted all the same.
    std::optional<std::array<double, 4>> keptCentre = std::nullopt;
    /// Let the fit move the centre of an ordinary lens anywhere within half the shorter side of its frames from their
    /// middle, also where its length is held or fitted with one plain bend. Frames cut alike off their middle, as a
    /// batch tool cuts a day's shots, keep their lens's centre where the whole frame had it: cut to their lower 70 %,
    /// portrait frames show it 0.43 of their half shorter side above their middle, where a lens's own centre lies
    /// within 0.02 of it.
    bool centreFree = false;
    /// Where `centreFree` is set too, fit one centre shared with the other lenses that have both set and the same
    /// `body`, each keeping a length and a bend of its own: a zoom's axis lies off the middle of its frames alike at
    /// every length, while its bend changes with the length.
    bool centreShared = false;
    /// Tell a circular fisheye's lens by the image circle of its first image, as where the links tell no bend: its
    /// axis meets the circle's centre, and its length keeps the ratio of that circle's radius to the others' of the
    /// lenses so told, which share one fitted length. The lenses of a camera that sees all round are made alike and
    /// draw their circles about their axes. Back to back they overlap only in a ring about 90 degrees from both axes,
    /// which tells neither their centres nor more than the sum of their fields: through the middle of the frame,
    /// circles 5-40 pixels off it tore such a panorama by 0.6-2.9 degrees, and two lengths fitted on their own came
    /// out a few tenths of a percent off the ratio of their circles, which tore it by a tenth of a degree. Set for
    /// circular fisheyes only.
    bool byImageCircle = false;

    /// Frees the centre (see `centreFree`) of frames cut off their middle, and their length: the length that their
    /// files name is the whole frame's, taken against the cut frame's shorter diagonal, and is no longer named.
    void freeCutCentre()
    {
        centreFree = true;
        namedFocalLength = 0;
        focalMin = focalMax = -1;
    }

    /// Whether image `number`, of `size`, shows part of a larger frame of the group in that frame's pixels.
    bool isCutOut(int number, const tImageDimension& size) const
    {
        // Sizes within this share of the frame's are the frame itself, as a copy a few pixels smaller is.
        constexpr double wholeFrame = 0.98;
        return lensType == tLens::regular && diagonal > 0 && size.diagonal() < wholeFrame * diagonal &&
               std::ranges::find(samePixels, number) != samePixels.end();
    }

    /// Pixels of image `number`, of `size`, per pixel of the group.
    double pixelScaleOf(int number, const tImageDimension& size) const
    {
        return diagonal > 0 && std::ranges::find(samePixels, number) == samePixels.end() ? size.diagonal() / diagonal
                                                                                         : 1;
    }

    /// In degrees across the width of image `number`, of `size`: its field at the group's focal length.
    double startFov(int number, const tImageDimension& size) const
    {
        return toDegrees(
            tImageProjection::hfovFromWidthAndDistance(size, focalLength * pixelScaleOf(number, size), lensType));
    }
};

} // namespace vlx

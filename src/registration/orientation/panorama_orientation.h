#pragma once

#include "core/math/matrix.h"
#include "geometry/projection_types.h"
#include "photo/input_image.h"

#include <vector>

namespace vlx {

class ColorManagement;
class GridAlign;
class InputImages;

struct HorizonOptions {
    bool exifAvailable = false; ///< The orientation tag of the first image can be trusted.
    bool limitTilt = false;     ///< The projection shows only 70 degrees above and below the horizon.
    /// The images are taken for upright, as a portrait frame or an orientation tag has them taken: they are laid on
    /// their side only where no upright reading levels them, or where the views of a ring show the camera turned.
    bool forceRollTest = false;
    /// The images show one view, as the brackets of one view or frames cut a few pixels apart from one photograph
    /// do, so there is no horizon to find: they stay as upright as the first one.
    bool oneView = false;
    /// The images are scans of one flat original, which has no horizon: they stay as upright as the first one.
    bool flatOriginal = false;

    /// The order the images were shot in, as far as a column needs it to be centred on the horizon as shot: each
    /// levelled image's place in the list of all images, in the order of the levelled images, and how many images of
    /// the same size that share no control points with any other image lie in that list without a break just before
    /// the first of those places and just after the last, as frames of a plain sky do at the top of a column. Empty
    /// places leave the column to the images levelled.
    struct ShootingOrder {
        std::vector<int> places;
        int unlinkedBefore = 0;
        int unlinkedAfter = 0;
    };
    ShootingOrder shootingOrder{};
};

/// What levelling took on a guess, where the alignment leaves the way up open.
enum class HorizonGuess {
    none,
    laidOnItsSideUpRight,   ///< The images were taken for a row shot with the camera on its side, not a column, and
                            ///< with up at each image's right side, which the other way round would be upside down.
    laidOnItsSideUpLeft,    ///< As laidOnItsSideUpRight, with up at each image's left side.
    columnCentred,          ///< The images form one column, whose lean they do not show; it is centred on the horizon.
    levelledOnSmallArea,    ///< Levelled about another axis than the one that levels the images best, to cover less.
    turnedFromLonePole,     ///< Turned so as to show the horizon, not a pole alone.
    ringKeptUpright,        ///< A ring with views of the poles, which the camera on its side explains as well, was
                            ///< taken as shot upright.
    facingApartTiltedAlike, ///< The images face apart along one line, which leaves how far each is tilted open; they
                            ///< were taken as tilted alike.
    laidOnItsSideSkyUp,     ///< As laidOnItsSideUpRight, with up on the side that the images show clearly brighter,
                            ///< as the sky is over the ground; it is upside down where that is not the sky.
    columnOnItsSideSkyUp,   ///< Images that lie as a row shot upright (a pair of circular fisheyes, or landscape
                            ///< frames in a level row) were taken for a column tilted up and down with the camera on
                            ///< its side, which levels them as well, as that way up the images show
                            ///< a side clearly brighter, as the sky is over the ground; it is upside down where that
                            ///< is not the sky.
    pairKeptAsItLies,       ///< A pair read as a row shot upright, which a column tilted up and down with the camera
                            ///< on its side levels as well, and which the pictures do not show to be either; it lies
                            ///< on its side where the camera was. Landscape frames in a level row as well, where one
                            ///< end of the row shows a side clearly brighter and bluer, as a column's top its sky.
    backToBackKeptUpright,  ///< The two lenses of a camera that sees all round were taken as held upright, which the
                            ///< camera on its side explains as well, and the pictures show neither; it lies on its
                            ///< side where the camera was.
    fisheyesTiltedToSky,    ///< Circular fisheyes that see all round, which level alike however their rig leant,
                            ///< were levelled by the side that their pictures show clearly brighter and plainer, as
                            ///< the sky is over the ground; the horizon is tilted where that is not the sky.
    turnedOverToSky,        ///< Levelled as shot upright, the images showed below the horizon a side clearly brighter
                            ///< and bluer than above it, as a sky, and were turned over, as a camera held upside down
                            ///< shoots them; it is upside down where that is not the sky.
    keptUprightSkyBelow,    ///< Levelled as shot upright, the images showed below the horizon a side plainer than
                            ///< above it and clearly brighter, or bluer away from the horizon, as a grey sky or one at
                            ///< sunset is; it was kept as it lies, which is upside down where that is the sky.
    columnLevelledByUprights, ///< A column, whose lean the alignment does not show, was tilted so that the upright
                              ///< lines in its pictures meet at the zenith; the horizon is tilted where those lines do
                              ///< not stand upright in the world.
    keptUprightBrighterBelow, ///< Levelled as shot upright, the images showed below the horizon a side clearly
                              ///< brighter than above it, which they did not show to be a sky or a ground; it was
                              ///< kept as it lies, which is upside down where the camera was.
    crookedRowTakenLevel,     ///< A short row whose views rise along it, which a camera held crooked explains as
                              ///< well as one held level whose aim followed a slope, and whose pictures show no
                              ///< upright lines that tell which, was levelled as held level; the horizon is tilted
                              ///< where the camera was crooked.
    laidOnItsSideUprightsUp,  ///< As laidOnItsSideUpRight, with up on the side where the images' upright lines
                              ///< stand, as buildings rise above a camera held by hand, though the other side is
                              ///< clearly brighter, as paving is beside a shaded wall; it is upside down where those
                              ///< lines do not stand above the camera.
    laidOnItsSideByUprights,  ///< The images were taken for a row shot with the camera on its side, as their upright
                              ///< lines tell, and laid with up on the side where those lines stand, as buildings rise
                              ///< above a camera held by hand; it is upside down where those lines do not stand above
                              ///< the camera.
    keptUprightBrighterBelowMayBeAColumn, ///< As keptUprightBrighterBelow, for landscape frames in a level row
                                          ///< that may as well be a column tilted up and down with the camera on
                                          ///< its side, as pairKeptAsItLies tells; it lies on its side where the
                                          ///< camera was.
    columnCentredByUprights,   ///< As columnCentred, where the upright lines in its pictures clearly meet at its
                               ///< zenith, or a few degrees off, as for a column shot as far up as down; the horizon is
                               ///< tilted by those few degrees where they tell the column's own lean.
    columnOnItsSideLinesUp,    ///< As columnOnItsSideSkyUp, with up at the end that the images show clearly bluer, on
                               ///< the side where their upright lines stand, though the other end is clearly brighter,
                               ///< as pale sand is under a blue sky; it is upside down where those lines do not stand
                               ///< above the camera.
    laidOnItsSideBlueSkyUp,    ///< As laidOnItsSideUpRight, with up on the side that the images show far bluer and
                               ///< plainer, as a blue sky is over sunlit sand or snow, though the other side is the
                               ///< brighter; it is upside down where that side is blue water or glass.
    columnOnItsSideBlueSkyUp,  ///< As columnOnItsSideSkyUp, with up at the end that the images show far bluer and
                               ///< plainer, where the ends are alike in brightness, as a clear sky is over a sunlit
                               ///< facade, and the upright lines run the column's length; it is upside down where that
                               ///< end is blue water or glass.
    columnOnItsSidePlainEndUp, ///< As columnOnItsSideSkyUp, with up at the end that the images show clearly plainer,
                               ///< as a grey sky is over paving or snow, whichever end is the brighter; it is upside
                               ///< down where that end is plain water or a plain floor.
    rigTakenLevel, ///< Circular fisheyes round one rig, which level alike however far it leant, were levelled by the
                   ///< plane of their views, as a rig held level lays it, though their sky parts them somewhat better
                   ///< tilted, and their upright lines tell no tilt; the horizon is tilted where the rig leant.
    columnLevelledBySky,       ///< A column, whose lean neither the alignment nor its upright lines show, was tilted so
                               ///< that its horizon lies where its pictures part a band brighter and plainer above from
                               ///< the ground below, as a sky meets the ground, with its top or lowest frame about
                               ///< level; the horizon is tilted where that band is no sky or the sky meets hills.
    columnOnItsSideSkylineUp,  ///< As columnOnItsSideSkyUp, with up at the end where the images show dark shapes
                               ///< against a lighter ground, as rock, trees or buildings stand against the sky, though
                               ///< the other end is the brighter and as grey, as fresh snow is; it is upside down where
                               ///< that end is no sky.
    columnOnItsSideUprightsUp, ///< As columnOnItsSideSkyUp, with up at the end above which the images' upright lines
                               ///< stand, as walls, trunks and towers rise above the camera, though the other end
                               ///< is the plainer, as plain paving or pale sand is up a courtyard; it is upside down
                               ///< where those lines do not stand above the camera.
    polesLaidBySky, ///< Two images laid looking at the zenith and the nadir, which level alike either way up, were laid
                    ///< with up where they show the clearly brighter and hardly the busier side, as the sky is over the
                    ///< ground; it is upside down where that is not the sky.
    polesLaidByBlueSky, ///< As polesLaidBySky, with up where they show the darker side far the bluer and the plainer,
                        ///< as a clear sky is over sunlit sand; it is upside down where that side is blue water.
};

/// Levels, turns and centres the images of an aligned panorama as a whole. Angles are degrees. The world's vertical
/// axis is y, and "up vector" means the direction that levelling turns into +y.
class PanoramaOrientation {
public:
    using Images = std::vector<InputImage*>;

    /// Works on the images that `selected` holds at the time of each call. Both lists must outlive this object.
    PanoramaOrientation(const Images& selected, const InputImages& all) : selected_(&selected), all_(&all) {}

    /// Finds the horizon, levels the panorama, turns it upright and centres it (by `grid` when that is enabled).
    /// Returns the last guess that the images left it to take.
    HorizonGuess horizonHeuristic3D(GridAlign& grid, const HorizonOptions& options);
    /// The section that the images cover or, with `detect`, the largest rectangle in it without empty borders.
    tFOVSection calcCrop(bool limitTilt, ColorManagement* cms, bool detect) const;

    /// Turns the mean yaw to `targetYaw`. With `centre360`, a full circle has its first image at yaw 180 instead.
    void centerHorizontal(double targetYaw, bool centre360);
    /// Turns everything so that `reference` has yaw, pitch and roll 0.
    void centerImg3D(const InputImage& reference);
    void centerFirstImg3D();

    void transformArbitrary3D(double yaw, double pitch, double roll);
    void rotate45_3d() { transformArbitrary3D(45, 45, 45); }
    void rotate90_3d() { transformArbitrary3D(0, 0, 90); }
    void rotate180_3d() { transformArbitrary3D(0, 0, 180); }
    void rotate270_3d() { transformArbitrary3D(0, 0, 270); }
    /// Every orientation I becomes inverse(pivot) x rotation x I x pivot.
    static void transformArbitrary3D(const Images& images, double yaw, double pitch, double roll, double pivotYaw,
                                     double pivotPitch, double pivotRoll);
    /// Applies a rotation of the world to every image and normalises the angles.
    static void transform(const Images& images, const tmatrix4x4<double>& rotation);

    static constexpr int automaticAxis = -1;
    struct UpVector {
        tvec3<double> direction;
        double meanSquareY; ///< Of the images' horizontal axes as they stand: 0 when they are level.
        double meanRoll;    ///< Less the roll offset, in -180..180.
    };
    /// A principal axis (0 to 2, or by default the one they avoid most) of the images' horizontal axes, with
    /// `rollOffset` taken off their roll. Of landscape and portrait images only the majority counts, and of frames
    /// far from level together, not one that lies a quarter turned from all the others, which agree.
    static UpVector computeUpVector(const Images& images, int axis = automaticAxis, double rollOffset = 0);
    /// The images whose horizontal axis rises by more than 60 degrees where that of every other rises by less than 30,
    /// as frames stored a quarter turned without an orientation tag, or with a wrong one, lie once the others are
    /// level. Empty where they would be more than a third of the images.
    static Images turnedFromOthers(const Images& images);
    /// Turns the images by the shortest way that makes the line of `up` vertical.
    static void applyUpVector(const Images& images, tvec3<double> up);
    /// Circular mean of the rolls less `rollOffset`, in -180..180.
    static double averageRollAngle(const Images& images, double rollOffset);

    /// Replaces the pixels of a finished panorama, which covers `section` (degrees) in projection `type`, by a
    /// rendering in which the image's own orientation is levelled out. False when the pixels are not in memory.
    static bool applyPanoramaStraightenHorizon(InputImage& image, tInputSize size, const tFOVSection& section,
                                               tTransformType type);

private:
    const InputImage& findFirstInTotalImages() const;

    const Images* selected_;
    const InputImages* all_;
};

} // namespace vlx

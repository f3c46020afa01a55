#pragma once

#include "core/math/matrix.h"
#include "core/math/rect.h"
#include "geometry/solver/minimize_task.h"
#include "registration/bundle/lens_image_group.h"

#include <optional>

namespace vlx {
class GridAlign;
class InputImage;
class InputImages;
namespace VxMatching {
struct ImagePairsList;
}
} // namespace vlx

namespace vlx::VxRegistration {

/// The least-squares problem of bundle adjustment. Every control point gives one residual: the angle between its two
/// viewing rays, in pixels of its first image. After them, each lens pulled toward its named length gives one more.
///
/// Parameters come lens group by lens group: focal length, distortion, then each image's rotation and viewpoint as its
/// alignment flags allow. They are scaled so that one unit of each moves a ray by a similar angle.
class MinimizePanoFeaturesTask : public MinimizeTask {
public:
    /// `imageSet` lists the images to fit, which must include all that `usedPairs` names. With too few control
    /// points first the distortion, then the viewpoints are held. Where there is more than one group, the centre
    /// shifts of lenses other than fisheyes keep the images' values. The images and the grid (may be null) are
    /// borrowed.
    MinimizePanoFeaturesTask(const InputImages& images, const VxMatching::ImagePairsList& usedPairs,
                             const std::vector<int>& imageSet, bool optimiseLens, bool optimiseViewpoint,
                             const std::vector<lensImageGroup>& lensGroups, const GridAlign* gridAlign);

    void evaluate(std::span<const double> point, std::span<double> residuals) override;
    void evaluateColumn(std::span<const double> point, std::span<double> residuals, int changedParameter,
                        std::span<const samplesRange> rows) const override;
    /// One small step for all: steps that grew with the angles would be coarse enough to turn the whole panorama.
    double differenceStep(double) const override { return 0x1p-23; }
    void getBounds(ParameterBounds& bounds) const override;
    bool isConstrained() const override { return true; }

    /// The control points' residuals at `parameters` without any weight, in the order of the pairs and their points.
    std::vector<double> pixelErrors();
    /// Writes `parameters` into the images.
    void setDetectedParameters() const;
    /// Pixels of lens group `group` at `parameters`: its length at the centre of the frame; 0 for a group that has no
    /// image in the set.
    double centreLengthOf(size_t group) const;
    /// Pixels of lens group `group` at `parameters`: the length that the fit holds within the group's range, before
    /// the bend; 0 for a group that has no image in the set.
    double fittedLengthOf(size_t group) const;
    /// Whether `centre`, centre shifts of a lens of type `lens` in the lens model's units (portrait x, y, then
    /// landscape x, y), lies further from the middle of the frames than the registration settings let a fit move a
    /// centred lens's.
    static bool liesOffCentre(tLens lens, const std::array<double, 4>& centre);
    /// `centre` with every shift that does not lie off-centre so (see liesOffCentre()) put back at the middle.
    static std::array<double, 4> offCentreOnly(tLens lens, std::array<double, 4> centre);

    /// False where the solver that fitted `parameters` gave up before its steps stopped paying, as when it ran out of
    /// iterations: the point left may lie anywhere on the way to the least. Set by whoever runs the solver.
    bool settled = true;

private:
    /// A value in parameter units that the solver may or may not be changing.
    struct Variable {
        double stored = 0;
        int index = -1;

        bool isFree() const { return index >= 0; }
        double at(std::span<const double> point) const { return isFree() ? point[index] : stored; }
    };

    static constexpr double coeffScale = 1000;
    /// Parameter units per half shorter side of a cut-out's offset: one moves its rays by about as much as a degree
    /// of its pose does in a frame of a usual field.
    static constexpr double offsetScale = 30;
    /// a, b, c, d lead the distortion values; the centre shifts follow.
    static constexpr size_t radialCoefficientCount = 4;
    /// d, of the square of the radius.
    static constexpr size_t barrelCoefficient = 3;
    /// In half shorter sides of the frames: how far from their middle the centre of a lens whose centre is free
    /// (lensImageGroup::centreFree), or was found off-centre, may lie.
    static constexpr double offCentreShiftBound = 1;

    struct alignGroupParameters {
        lensImageGroup lens;
        const InputImage* firstImage = nullptr; ///< null when the set has no image of the group
        double focalScale = 1;                  ///< the group's pixels per unit of `focal`
        Variable focal;
        std::array<Variable, 8> distortion; ///< a, b, c, d, portrait shift x, y, landscape shift x, y

        /// Set where the centre shifts stay as they are while the polynomial is fitted.
        bool centreHeld = false;
        /// Where the lens is told by its image circle (lensImageGroup::byImageCircle): the circle's radius, in the
        /// group's pixels; 0 otherwise.
        double circleRadius = 0;
        /// Of a circular fisheye whose first frame shows its circle off the middle: the centre shift that puts the
        /// axis on the circle's centre, in half shorter sides. The fit moves the shifts within their room about it.
        std::optional<_tpointd> circleCentre;
        /// Whether `focal` is the one of another group told by its circle, at the ratio of their circles.
        bool lengthOfAnother = false;

        bool canFitDistortion() const { return lens.detectLens && lens.lensType != tLens::noDistortion; }
        bool fitsFocalLength() const { return lens.detectLens && !lens.focalHeld; }
        /// Whether the fitted length is pulled toward the named one.
        bool pulled() const
        {
            return fitsFocalLength() && lens.namedSpread > 0 && lens.pullUnit > 0 && lens.namedFocalLength > 0;
        }
        /// Whether the lens's centre is one shared by the lenses of its body (lensImageGroup::centreShared).
        bool sharesCentre() const { return lens.centreShared && lens.centreFree && !lens.bendShared; }
        bool distortionActive() const { return distortion[0].isFree() || distortion[barrelCoefficient].isFree(); }
        /// Whether the rays bend as the distortion values say, fitted or kept.
        bool bends() const
        {
            return distortionActive() || ((lens.bendKept || lens.byImageCircle) && canFitDistortion());
        }
        /// Whether a fit of the lens frees `distortion[i]`. Overlaps of lenses held to the files' lengths see only the
        /// edges of the frames, which tell a single bend but not where the polynomial turns within the frame; a lens
        /// fitted with one plain bend frees only that too.
        bool fitsDistortion(size_t i) const
        {
            return lens.focalHeld || pulled() || lens.oneBend
                       ? i == barrelCoefficient || (lens.centreFree && !centreHeld && i >= radialCoefficientCount)
                       : i < (centreHeld ? radialCoefficientCount : distortion.size());
        }

        /// The residual of the pull toward the named length; -1 where the lens is not pulled.
        int pullRow = -1;
    };

    /// The bounds within which a fit moves the distortion values of `group`, in the lens model's units: the
    /// registration settings' limits for its type, but where an ordinary lens is held at its length or pulled toward
    /// the one named, its bend of the square of the radius may reach as far as a strongly distorting lens's. A barrel
    /// that bends the corners of a frame in by a tenth or more is common on zooms and cheap lenses, and such a lens
    /// fits that bend alone: stopped short of it, the length given to a row of 105 mm frames was overruled for 118 mm
    /// and the row came out 4.7 degrees off, where with the whole bend it lay within two hundredths. A length fitted
    /// freely keeps the narrow bound, as along an open row the length and the bend trade for each other.
    static std::array<double, 8> fittingLimits(const alignGroupParameters& group);

    struct alignImageParameters {
        InputImage* image;
        int number; ///< in the list of all images
        int group;
        tpoint size;
        double pixelScale;            ///< its pixels per pixel of its group
        std::array<Variable, 8> pose; ///< yaw, pitch, roll; the viewpoint's yaw, pitch, x, y, z
        /// Of a cut-out of one of its group's frames, which keeps that frame's pixels: the frame's size. The lens bends
        /// the cut-out's points as it bends the frame's, about the frame's centre and in the frame's units, and the
        /// pose is the frame's. 0 by 0 for an image that shows its whole frame.
        tpoint frame{};
        /// Of a cut-out: where its centre lies from the frame's, x and y, in the frame's half shorter sides times
        /// offsetScale. Nothing but the pictures tells it.
        std::array<Variable, 2> offset;

        bool isCutOut() const { return frame.x > 0; }
    };

    /// What a parameter belongs to; `position` is -1 for one of the whole group.
    struct Owner {
        int group;
        int position;
        bool shared = false;       ///< a distortion value of every lens of the body that shares its bend or centre
        bool bendsRays = false;    ///< an image's value that moves its rays in its own frame, as a cut-out's offset
        bool lengthShared = false; ///< the focal length of every lens told by its image circle
    };

    /// The control points of one image pair.
    struct Link {
        int positionA, positionB;
        samplesRange rows;
    };

    struct featureSample {
        _tpointd pointA, pointB; ///< from the image centres
        double weight;
        tvec3<double> rayA{}, rayB{}; ///< in the cameras' own frames, at the point of the last evaluate()
    };

    /// An image that a binding grid holds near its cell. Radians.
    struct GridPose {
        double hfov, vfov;
        double nominalYaw, nominalPitch, nominalRoll;
        double yaw, pitch, roll;
    };

    /// One image at one point of the parameter space.
    struct PrecomputedImgData {
        tmatrix3x3<double> toWorld;
        double focalDistance;
        double pixelsPerRadian;
        std::array<double, 8> distortion;
        _tpointd offset; ///< of a cut-out, pixels from the centre of its frame
        std::optional<GridPose> gridPose;
    };

    void initGroup(alignGroupParameters& group, const alignImageParameters& first);
    /// Finds which images of the set are cut-outs of a larger frame of their group and starts their offsets from the
    /// centre shifts that they hold. `images` are all images, among which the frames are looked for.
    void initCutOuts(const InputImages& images);
    /// The values of the lens of cut-out `image` in its own units, from `frame`'s (a, b, c, d, shifts) at `offset`
    /// (pixels), and the factor by which its focal distance is shorter than the frame's: the polynomial is 1 at half
    /// the shorter side, which lies further in on a cut-out.
    static std::pair<std::array<double, 8>, double> cutOutLens(const alignImageParameters& image,
                                                               const std::array<double, 8>& frame, _tpointd offset);
    void initImages(const InputImages& images, const std::vector<int>& imageSet);
    int countParameters(bool optimiseLens, bool optimiseViewpoint) const;
    void initParameters(bool optimiseLens, bool optimiseViewpoint);
    void makeFree(Variable& variable, Owner owner);
    void initSamples(const VxMatching::ImagePairsList& usedPairs);
    /// Whether lens group `group` shares the bend or the centre of group `owner`: both share bends, or centres, and
    /// are of one body.
    bool sharesBendOf(int group, int owner) const;
    bool influences(Owner owner, int position) const;
    RowRuns encodeJacobiColumn(int column) const override;
    void resetBoundContraints(const ParameterBounds& bounds) override;
    /// The pose in degrees and plain viewpoint units.
    static std::array<double, 8> poseAt(const alignImageParameters& image, std::span<const double> point);

    PrecomputedImgData precompute(int position, std::span<const double> point) const;
    /// In pixels of the group at `point`. A held length is that at the centre of the frame, where the polynomial
    /// shrinks or stretches a radius by its value at 0.
    static double focalDistanceAt(const alignGroupParameters& group, std::span<const double> point);
    /// Pixels of the group at `point`, of the length at the centre of the frame.
    static double centreFocalDistanceAt(const alignGroupParameters& group, std::span<const double> point);
    /// The residual of the group's pull toward its named length at `point`.
    static double pullResidual(const alignGroupParameters& group, std::span<const double> point);
    /// Fills the rows of the pulls that `rows` hold, all at or after `pointResiduals`.
    void evaluatePulls(std::span<const double> point, samplesRange rows, std::span<double> residuals) const;
    std::optional<GridPose> gridPoseOf(const alignImageParameters& image, double focalDistance,
                                       const std::array<double, 8>& pose) const;
    static double gridPenalty(const PrecomputedImgData& a, const PrecomputedImgData& b);
    tvec3<double> cameraRay(_tpointd point, int position, const PrecomputedImgData& data) const;
    /// Takes the images and the samples' rays to `point` and fills the residuals, weighted or as plain pixels.
    void moveTo(std::span<const double> point, bool weighted, std::span<double> residuals);
    /// The residuals of `rows`, some or all of the link's. `lensChanged`: the samples' rays do not hold for `a` and
    /// `b`.
    void evaluateLink(const Link& link, samplesRange rows, const PrecomputedImgData& a, const PrecomputedImgData& b,
                      bool lensChanged, bool weighted, std::span<double> residuals) const;

    const GridAlign* gridAlign;
    int sourceImageCount;
    bool use4x4 = false; ///< viewpoint correction is modelled
    std::vector<alignGroupParameters> groupParams;
    std::vector<alignImageParameters> imageParams; ///< by position in the set
    std::vector<Owner> owners;                     ///< by parameter
    std::vector<Link> links;
    std::vector<featureSample> samples;
    int pointResiduals = 0;                      ///< the control points' rows, which come before the pulls'
    std::vector<PrecomputedImgData> precomputed; ///< by position, at the point of the last evaluate()
};

} // namespace vlx::VxRegistration

/*
 * Gives an orientation to grid images that no pair contains, by stepping over from neighbours
 * already placed. Construction sorts the grid images into matched and unaligned ones, then
 * measures the usual steps and the up direction from the matched ones; these stay fixed
 * afterwards. The loop then places one image at a time and records it in trust_, so each placement
 * supports the next and the order shapes the result. Orientations are written straight into the
 * caller's images.
 */
#include "registration/placement/metadata_or_grid_align.h"

#include "geometry/camera/virtual_camera.h"
#include "photo/input_images.h"
#include "registration/image_angles.h"
#include "registration/matching/matching_img_pair.h"
#include "registration/orientation/panorama_orientation.h"

namespace vlx {
namespace {

/// Places unaligned grid images one by one, always the one that is best surrounded.
class GridFiller {
public:
    GridFiller(const GridAlign& grid, InputImages& images, const VxMatching::ImagePairsList& pairs,
               const InputImage& reference)
        : grid_(grid), images_(images), reference_(reference), trust_(images.size(), unplaced)
    {
        std::vector<InputImage*> aligned;
        for (int i = 0; i < images.size(); ++i) {
            // Images outside the grid stay unplaced, so they neither get an orientation here nor
            // support one.
            if (!grid.isInGrid(i))
                continue;
            if (pairs.containsImage(i)) {
                trust_[i] = matched;
                aligned.push_back(images[i]);
            } else {
                unaligned_.push_back(i);
            }
        }
        // Both steps rely on the matched images alone, so they follow the loop that marks them.
        averageAngles();
        findUpVector(aligned);
    }

    void insertUnalignedImages()
    {
        while (!unaligned_.empty()) {
            // Scanning from alternate ends lets a gap close from both sides.
            const auto support = [this](int i) { return checkNeigbhoursConnected(i); };
            // Among equals max_element returns the first it meets: the lowest index from the
            // front, the highest from the back. In a single row with 0 and 5 matched, 1 to 4 are
            // filled in the order 4, 1, 3, 2.
            const int best = unaligned_.size() % 2 == 1
                                 ? *std::ranges::max_element(unaligned_, {}, support)
                                 : *std::ranges::max_element(unaligned_.rbegin(), unaligned_.rend(), {}, support);
            // No image left has a placed neighbour, and none can gain one any more. The rest keep
            // the orientation they had.
            if (support(best) == 0)
                return;
            std::erase(unaligned_, best);
            images_[best]->projection.orientation = estimateOrientation(best);
            // Set after the estimate, which replaces the whole orientation, field of view
            // included.
            images_[best]->projection.orientation.fov = reference_.projection.orientation.fov;
            // The reference may itself be one of the unaligned images.
            if (images_[best] != &reference_)
                images_[best]->copyLens(&reference_);
            trust_[best] = inserted;
        }
    }

private:
    /// How much the orientation of an image counts as support for its neighbours.
    enum Trust { unplaced = 0, inserted = 1, matched = 2 };

    // A negative index stands for a missing neighbour.
    Trust trust(int i) const { return i < 0 ? unplaced : trust_[i]; }
    std::array<int, 4> neighbours(int i) const { return grid_.get4Neigbhours(i, images_.size(), /*wrap=*/false); }
    const _ImageOrientation& orientation(int i) const { return images_.get(i)->projection.orientation; }
    tvec3<double> direction(int i) const { return viewingDirection(orientation(i)); }

    // Ranges from 0 to 8. Two matched neighbours give 4 and outrank one matched and one inserted
    // with 3, but four inserted ones draw level with them.
    int checkNeigbhoursConnected(int i) const
    {
        int sum = 0;
        for (const int neighbour : neighbours(i))
            sum += trust(neighbour);
        return sum;
    }

    /// The mean angle from matched images to their matched neighbours on one side, in radians.
    double averageStep(GridAlign::Neighbour side, double nominalDegrees) const
    {
        double sum = 0;
        int count = 0;
        for (int i = 0; i < images_.size(); ++i) {
            // The trust test comes before direction(), which must not be given a negative index.
            // Looking to one side only counts each pair once.
            if (const int neighbour = neighbours(i)[side]; trust(i) == matched && trust(neighbour) == matched) {
                sum += angleBetween(direction(i), direction(neighbour));
                ++count;
            }
        }
        return count > 0 ? sum / count : toRadians(nominalDegrees);
    }

    void averageAngles()
    {
        const tImageProjection& projection = reference_.projection;
        const tImageDimension& size = reference_.fullImage->dimension();
        const double hfov = projection.orientation.fov;
        // The nominal steps are wanted in degrees, while the vertical field of view is computed in
        // radians.
        const double vfov = toDegrees(
            tImageProjection::vfovFromHeightAndDistance(size, projection.planeDistance(size), projection.lensType()));
        yawStep_ = averageStep(GridAlign::right, grid_.deltaYaw(hfov, vfov, images_.size()));
        pitchStep_ = averageStep(GridAlign::down, grid_.deltaPitch(hfov, vfov));
    }

    /// An eigenvector has no sign of its own, but left and right depend on it: the images' own y axes decide.
    void findUpVector(const std::vector<InputImage*>& aligned)
    {
        up_ =
            PanoramaOrientation::computeUpVector(aligned, PanoramaOrientation::automaticAxis, grid_.rotate()).direction;
        double agreement = 0;
        for (_ImageOrientation upright : orientationsOf(aligned)) {
            // Works on a copy. Without the grid's own rotation, a camera mounted at a roll of 90
            // in a grid rotated by 90 counts as upright.
            upright.roll -= grid_.rotate();
            agreement += dot(up_, (rotationOf(upright) * tvec4<double>{0, 1, 0, 0}).xyz());
        }
        // The sum decides, so a few images hanging upside down do not flip the vector.
        if (agreement < 0)
            up_ = -up_;
    }

    /// The orientation one step away from a neighbour that lies on `side`.
    _ImageOrientation stepFrom(int neighbour, int side) const
    {
        const bool sideways = side == GridAlign::left || side == GridAlign::right;
        // Sideways steps turn about the up vector, the others about the axis square to it and to
        // the neighbour's view.
        const tvec3<double> axis = sideways ? up_ : cross(up_, direction(neighbour));
        // Indexed by side, in radians: the order has to match GridAlign::Neighbour.
        const double angles[] = {-yawStep_, yawStep_, pitchStep_, -pitchStep_};
        return turned(orientation(neighbour), VirtualCamera::getRotationAroundU(homogeneous(axis, 0.0), angles[side]));
    }

    bool lieLeftToRight(int left, int right) const
    {
        // Swapping the two directions reverses the normal, so a pair in the wrong order fails the
        // angle test. Nearly parallel or opposite directions give a normal too short to trust.
        const tvec3<double> normal = cross(direction(left), direction(right));
        return normal.length() > 1e-4 && angleBetween(normal, up_) <= toRadians(45);
    }

    _ImageOrientation estimateOrientation(int i) const
    {
        const std::array<int, 4> around = neighbours(i);
        const int left = around[GridAlign::left];
        const int right = around[GridAlign::right];
        // Between two neighbours that do not lie in order a mean would have no meaning, so the
        // right one's orientation is taken over whole.
        if (trust(left) != unplaced && trust(right) != unplaced && !lieLeftToRight(left, right))
            return orientation(right);

        // Angles wrap: 350 and 10 degrees average to 0, where a plain mean gives 180. Matched and
        // inserted neighbours weigh the same here.
        CircularMean yaw, pitch, roll;
        for (int side = 0; side < int(around.size()); ++side) {
            if (trust(around[side]) == unplaced)
                continue;
            const _ImageOrientation estimate = stepFrom(around[side], side);
            yaw.add(estimate.yaw);
            pitch.add(estimate.pitch);
            roll.add(estimate.roll);
        }
        // The caller has made sure of support above 0, so at least one estimate went into the
        // means.
        _ImageOrientation mean{yaw.value(), pitch.value(), roll.value()};
        VirtualCamera::normalizeYPR_deg(mean.yaw, mean.pitch, mean.roll);
        return mean;
    }

    const GridAlign& grid_;
    InputImages& images_;
    const InputImage& reference_;
    // One entry for each image, at its place in images_.
    std::vector<Trust> trust_;
    std::vector<int> unaligned_;
    tvec3<double> up_;
    double yawStep_ = 0;
    double pitchStep_ = 0;
};

} // namespace

void MetadataOrGridAlign::repositionGridImages(InputImages& images, const VxMatching::ImagePairsList& pairs,
                                               const InputImage& reference) const
{
    GridFiller(*this, images, pairs, reference).insertUnalignedImages();
}

} // namespace vlx

/*
 * Gives orientations and a lens to the grid images that no matching pair contains, working outward
 * from those that have one. The constructor sorts the grid images into matched and unaligned ones,
 * then derives from the matched ones the average steps between cells and the up direction. The
 * insertion loop then repeatedly takes the unaligned image with the strongest support, turns the
 * orientations of its placed neighbours by one step and averages the results. An image placed this
 * way supports its own neighbours in later rounds. Images outside the grid neither count as
 * support nor get moved.
 */
#include "registration/grid/grid_align.h"

#include "geometry/virtual_camera.h"
#include "photo/input_images.h"
#include "registration/matching/matching_img_pair.h"
#include "registration/orientation/image_angles.h"
#include "registration/orientation/panorama_orientation.h"

namespace vlx {
namespace {

/// Places unaligned grid images one by one, always the one that is best surrounded.
class GridFiller {
public:
    GridFiller(const GridAlign& grid, InputImages& images, const VxMatching::ImagePairsList& pairs,
               const InputImage& reference)
        : m_grid(grid), m_images(images), m_reference(reference), m_trust(images.size(), unplaced)
    {
        std::vector<InputImage*> aligned;
        for (int i = 0; i < images.size(); ++i) {
            if (!grid.isInGrid(i))
                continue;
            if (pairs.containsImage(i)) {
                m_trust[i] = matched;
                aligned.push_back(images[i]);
            } else {
                m_unaligned.push_back(i);
            }
        }
        // Both calls need the finished sorting: the steps are measured between images already
        // marked as matched, and the up vector comes from the same images.
        averageAngles();
        findUpVector(aligned);
    }

    void insertUnalignedImages()
    {
        while (!m_unaligned.empty()) {
            // Scanning from alternate ends lets a gap close from both sides.
            const auto support = [this](int i) { return checkNeigbhoursConnected(i); };
            // The list stays in ascending order and the first of equal maxima wins, so an odd
            // count settles a tie for the lowest index and an even count for the highest. In a
            // single row with 3, 4 and 5 open between matched 2 and 6, the order is 3, 5, 4.
            const int best = m_unaligned.size() % 2 == 1
                                 ? *std::ranges::max_element(m_unaligned, {}, support)
                                 : *std::ranges::max_element(m_unaligned.rbegin(), m_unaligned.rend(), {}, support);
            // No remaining image touches a placed one, so they keep the orientation they have.
            // This is also the immediate exit when the grid has no matched image.
            if (support(best) == 0)
                return;
            std::erase(m_unaligned, best);
            m_images[best]->projection.orientation = estimateOrientation(best);
            m_images[best]->projection.orientation.fov = m_reference.projection.orientation.fov;
            if (m_images[best] != &m_reference)
                m_images[best]->copyLens(&m_reference);
            m_trust[best] = inserted;
        }
    }

private:
    /// How much the orientation of an image counts as support for its neighbours.
    enum Trust { unplaced = 0, inserted = 1, matched = 2 };

    // An index of -1 stands for a neighbour that does not exist and must not reach the vector.
    Trust trust(int i) const { return i < 0 ? unplaced : m_trust[i]; }
    // The result is ordered left, right, up, down. A neighbouring cell is represented by the first
    // image of its exposure stack.
    std::array<int, 4> neighbours(int i) const { return m_grid.get4Neigbhours(i, m_images.size(), /*wrap=*/false); }
    const _ImageOrientation& orientation(int i) const { return m_images.get(i)->projection.orientation; }
    tvec3<double> direction(int i) const { return viewingDirection(orientation(i)); }

    int checkNeigbhoursConnected(int i) const
    {
        // A matched left neighbour and an inserted upper one give 2 + 1 = 3; four matched
        // neighbours give the maximum of 8.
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
        for (int i = 0; i < m_images.size(); ++i) {
            // Looking to one side only counts a pair once, and without wrapping the seam of a full
            // circle adds no step.
            if (const int neighbour = neighbours(i)[side]; trust(i) == matched && trust(neighbour) == matched) {
                sum += angleBetween(direction(i), direction(neighbour));
                ++count;
            }
        }
        // The layout's nominal step comes in degrees and is used only when no matched pair exists
        // on that side.
        return count > 0 ? sum / count : toRadians(nominalDegrees);
    }

    void averageAngles()
    {
        const tImageProjection& projection = m_reference.projection;
        const tImageDimension& size = m_reference.fullImage->dimension();
        const double hfov = projection.orientation.fov;
        const double vfov = toDegrees(
            tImageProjection::vfovFromHeightAndDistance(size, projection.planeDistance(size), projection.lensType()));
        m_yawStep = averageStep(GridAlign::right, m_grid.deltaYaw(hfov, vfov, m_images.size()));
        m_pitchStep = averageStep(GridAlign::down, m_grid.deltaPitch(hfov, vfov));
    }

    /// An eigenvector has no sign of its own, but left and right depend on it: the images' own y axes decide.
    void findUpVector(const std::vector<InputImage*>& aligned)
    {
        m_up = PanoramaOrientation::computeUpVector(aligned, PanoramaOrientation::automaticAxis, m_grid.rotate())
                   .direction;
        // Summing over the images lets the majority decide: contributions of -0.9, -0.8 and 0.1
        // give -1.6 and flip the vector. The roll of the grid is taken off first, as the y axis of
        // a camera rolled by 90 degrees would say nothing about up.
        double agreement = 0;
        for (_ImageOrientation upright : orientationsOf(aligned)) {
            upright.roll -= m_grid.rotate();
            agreement += dot(m_up, (rotationOf(upright) * tvec4<double>{0, 1, 0, 0}).xyz());
        }
        if (agreement < 0)
            m_up = -m_up;
    }

    /// The orientation one step away from a neighbour that lies on `side`.
    _ImageOrientation stepFrom(int neighbour, int side) const
    {
        const bool sideways = side == GridAlign::left || side == GridAlign::right;
        // A sideways step turns around the up vector; a vertical one turns around the axis
        // perpendicular to both up and the neighbour's view.
        const tvec3<double> axis = sideways ? m_up : cross(m_up, direction(neighbour));
        // Indexed by side, so the entries must keep the left, right, up, down order of the
        // neighbour array.
        const double angles[] = {-m_yawStep, m_yawStep, m_pitchStep, -m_pitchStep};
        return turned(orientation(neighbour), VirtualCamera::getRotationAroundU(homogeneous(axis, 0.0), angles[side]));
    }

    bool lieLeftToRight(int left, int right) const
    {
        // For unit directions the length of the normal is the sine of the angle between them, so
        // views that are almost equal or opposite are rejected before their normal is compared
        // with up.
        const tvec3<double> normal = cross(direction(left), direction(right));
        return normal.length() > 1e-4 && angleBetween(normal, m_up) <= toRadians(45);
    }

    _ImageOrientation estimateOrientation(int i) const
    {
        const std::array<int, 4> around = neighbours(i);
        const int left = around[GridAlign::left];
        const int right = around[GridAlign::right];
        // Stepping inward from two neighbours that are not side by side in the expected order
        // would average contradictory estimates, so the right one's orientation is taken over
        // unchanged.
        if (trust(left) != unplaced && trust(right) != unplaced && !lieLeftToRight(left, right))
            return orientation(right);

        // Angles are averaged on the circle: yaws of 179 and -179 give 180, where a plain mean
        // would give 0. Matched and inserted neighbours weigh the same here; trust only decides
        // the order of insertion.
        CircularMean yaw, pitch, roll;
        for (int side = 0; side < int(around.size()); ++side) {
            if (trust(around[side]) == unplaced)
                continue;
            const _ImageOrientation estimate = stepFrom(around[side], side);
            yaw.add(estimate.yaw);
            pitch.add(estimate.pitch);
            roll.add(estimate.roll);
        }
        _ImageOrientation mean{yaw.value(), pitch.value(), roll.value()};
        VirtualCamera::normalizeYPR_deg(mean.yaw, mean.pitch, mean.roll);
        return mean;
    }

    const GridAlign& m_grid;
    InputImages& m_images;
    const InputImage& m_reference;
    std::vector<Trust> m_trust;
    std::vector<int> m_unaligned;
    tvec3<double> m_up;
    double m_yawStep = 0;
    double m_pitchStep = 0;
};

} // namespace

void GridAlign::repositionGridImages(InputImages& images, const VxMatching::ImagePairsList& pairs,
                                     const InputImage& reference) const
{
    GridFiller(*this, images, pairs, reference).insertUnalignedImages();
}

} // namespace vlx

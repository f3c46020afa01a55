/*
 * Turns the mask into contours, has one PathFinder propose routes for each of them, and rebuilds
 * the mask from the contours alone. An energy image given in the guides takes precedence over
 * making one.
 */
#include "render/seams/mask_optimize.h"

#include "core/stream/stream_image.h"
#include "render/seams/contour_drawer.h"
#include "render/seams/energy_image.h"
#include "render/seams/path_finder.h"

namespace vlx::VxRenderer {

bool MaskOptimize::run(const trect& rect, const SeamGuides& guides)
{
    // The accumulated side has been widened, so its outline may run just outside the rectangle.
    trect traced = rect;
    trectExpand(traced, 1);
    std::vector<Contour> contours = findContours(mask_, traced.intersected(mask_.bounds()));

    std::unique_ptr<StreamImage> ownEnergy;
    if (!guides.energy && guides.accumulated && guides.layer && guides.referenceA && guides.referenceB)
        ownEnergy = createEnergyImage(covered_, guides, wrap_);

    if (const StreamImage* energy = guides.energy ? guides.energy : ownEnergy.get()) {
        PathFinder finder(*energy, rect, guides.singleRowOverlap, progress_);
        for (Contour& contour : contours) {
            detectMoveableSegments(contour, covered_);
            insertOptimizedPaths(contour, finder.run(contour));
        }
    }
    // Drawn even without an energy image, because this also clears whatever the mask held outside
    // the traced rectangle.
    ContourDrawer::run(contours, mask_);
    return !ownEnergy || !ownEnergy->getErrorStatus();
}

} // namespace vlx::VxRenderer

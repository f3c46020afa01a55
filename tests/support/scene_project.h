#pragma once

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/panorama_project.h"
#include "support/format_host.h"
#include "support/scene.h"
#include "support/scratch_folder.h"

/// Projects made from photographs of the generated scene, by the same road that real ones take.
namespace vlx::test {

/// Three small overlapping photographs; they stitch and render in a fraction of a second.
std::vector<Camera> smallRow();

/// Writes "`stem`0.png", "`stem`1.png", ... and returns their paths.
PanoramaBase::Paths writePhotographs(const ScratchFolder& folder, const std::vector<Camera>& cameras,
                                     const Scene& scene = Scene(), const QString& stem = "photo");

/// Leaves only the disc of `radius` pixels round the centre of each photograph, as a circular fisheye shows it.
void blackenOutside(const PanoramaBase::Paths& paths, double radius);

/// Takes a new multi-row project to `imagesLoaded`, `exposureCorrected` (aligned and cropped), `renderSetUp` or
/// `rendered`. Needs a format host.
void advance(PanoramaProject& project, const PanoramaBase::Paths& paths, ProcessingStep step);

/// A multi-row project together with its files, photographs of `scene`.
struct SceneProject {
    explicit SceneProject(ProcessingStep step, const std::vector<Camera>& cameras = smallRow(),
                          const Scene& scene = Scene());

    FormatHost formats;
    ScratchFolder folder;
    PanoramaBase::Paths paths;
    PanoramaProject project{L"scene", 1, tPanoramaType::multiRow};
    PanoramaMultiRow& engine = static_cast<PanoramaMultiRow&>(*project.panorama());
};

/// A rendered panorama, or any other RGBA image in memory or on disk, as sRGB in `QImage::Format_ARGB32`.
QImage toQImage(const tbaseImageProperties& image);

} // namespace vlx::test

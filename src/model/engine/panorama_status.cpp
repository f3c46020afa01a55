/*
 * Moves the project state between its stages by setting groups of flags that have to change
 * together.
 */
#include "model/engine/panorama_status.h"

namespace vlx {

// Fields not named here fall back to their defaults, so a new field that must survive has to be
// added. The old values are read before the assignment replaces them.
void PanoramaStatus::reset()
{
    *this = PanoramaStatus{.projectNumber = projectNumber,
                           .ldrSaveFormat = ldrSaveFormat,
                           .hdrSaveFormat = hdrSaveFormat,
                           .hasProjectFile = hasProjectFile,
                           .modified = modified,
                           .lensTypeChosen = lensTypeChosen,
                           .oldSingleRowAlign = oldSingleRowAlign,
                           .processingStep = ProcessingStep::imagesLoaded};
}

void PanoramaStatus::markAlignmentChanged()
{
    alignmentChanged = true;
    realignedSinceChosen = true;
    sectionRenewalSaid = false;
    lastRenderValid = false;
    lensSettingsChanged = false;
}

void PanoramaStatus::markRenderStarted()
{
    rendered = true;
    alignmentChanged = false;
    lensSettingsChanged = false;
}

} // namespace vlx

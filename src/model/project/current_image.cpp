/*
 * Converts between the edit state's current index and a position in the engine's `images`. In the
 * alignment and exposure modes of a multi-row engine both directions go through `connectedImages`;
 * in other modes the number passes unchanged, except in graphics mode, which reads as -1 and
 * ignores writes.
 */
#include "model/project/current_image.h"

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"

namespace vlx {

namespace {

/// The engine whose connected images the current index counts, if it does.
const PanoramaMultiRow* countingEngine(PanoramaProject& project)
{
    const tPanoEditMode mode = project.edit()->mode();
    return mode == tPanoEditMode::alignment || mode == tPanoEditMode::exposure
               ? dynamic_cast<const PanoramaMultiRow*>(project.panorama())
               : nullptr;
}

} // namespace

int currentImage(PanoramaProject& project)
{
    const int index = project.edit()->currentIndex();
    // If `connectedImages` holds images 2 and 5, index 1 gives 5. An index beyond that list gives
    // -1.
    if (const PanoramaMultiRow* engine = countingEngine(project))
        return index >= 0 && index < std::ssize(engine->connectedImages)
                   ? engine->getImageIndex(engine->connectedImages[index])
                   : -1;
    return project.edit()->mode() == tPanoEditMode::graphics ? -1 : index;
}

void setCurrentImage(PanoramaProject& project, int image)
{
    PanoramaEditorHelper& edit = *project.edit();
    // The range is tested before `images[image]` is read, so a number outside the list clears the
    // current index.
    if (const PanoramaMultiRow* engine = countingEngine(project))
        edit.setCurrentIndex(
            image >= 0 && image < engine->images.size() ? engine->getConnectedImageIndex(engine->images[image]) : -1);
    else if (edit.mode() != tPanoEditMode::graphics)
        edit.setCurrentIndex(image);
}

} // namespace vlx

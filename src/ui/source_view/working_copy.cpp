/*
 * Chooses the image that editing works on and makes a private copy with pixels.
 */
#include "ui/source_view/working_copy.h"

#include "model/engine/panorama_base.h"

namespace vlx {

const PanoImage& editedImage(const PanoramaBase& panorama, int index)
{
    return *(panorama.importedPano() ? panorama.images.workImg(index) : panorama.images.fullsize(index));
}

std::unique_ptr<PanoImage> makeWorkingCopy(const PanoramaBase& panorama, int index)
try {
    if (index < 0 || index >= panorama.images.size())
        return nullptr;
    const PanoImage& source = editedImage(panorama, index);
    // The copy may lack pixels; they are then read from the source's temporary file.
    auto copy = std::make_unique<PanoImage>(&source);
    if (source.hasMemory())
        return copy;
    if (!copy->reload(source.fileInfo.tmpFile, panorama.colorManagement.get()))
        return nullptr;
    // A single row's edits were recorded on its reduced work images.
    const double scale = 1 / panorama.options.singleRowWorkScale;
    // With a work scale of 0.5 the history is replayed at 2. If that fails, no half-edited copy is
    // returned.
    if (!panorama.isMultiRow() && !panorama.images[index]->history.apply(copy.get(), nullptr, scale))
        return nullptr;
    return copy;
} catch (const std::bad_alloc&) {
    return nullptr;
}

} // namespace vlx

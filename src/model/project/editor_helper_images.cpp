/*
 * Keeps the selection and the order of the source images. The selection lives in the images'
 * `selected` flags, and selectedIndices() gathers it in ascending order on demand. Reordering
 * comes down to swapImages() on pairs, which carries the current index along, so the functions
 * built on it need not adjust it. swapImages() and moveTo() leave the size update and the camera
 * identification to their callers.
 */
#include "model/project/editor_helper.h"

#include "core/interface/pano_interface.h"
#include "model/engine/panorama_base.h"
#include "model/layers/layer_images.h"
#include "model/multi_row/panorama_multi_row.h"

#include <algorithm>
#include <numeric>

namespace vlx {

std::vector<int> PanoramaEditorHelper::selectedIndices() const
{
    std::vector<int> indices;
    for (int i = 0; i < engine_.images.size(); ++i)
        if (engine_.images[i]->selected)
            indices.push_back(i);
    return indices;
}

int PanoramaEditorHelper::selected() const
{
    return static_cast<int>(selectedIndices().size());
}

void PanoramaEditorHelper::getSelected(std::vector<int>& indices) const
{
    indices = selectedIndices();
}

int PanoramaEditorHelper::getIndexOfSelected(int k) const
{
    const std::vector<int> indices = selectedIndices();
    return k >= 0 && k < std::ssize(indices) ? indices[k] : -1;
}

bool PanoramaEditorHelper::selectImages(const std::vector<int>& indices)
{
    bool changed = false;
    for (int i = 0; i < engine_.images.size(); ++i) {
        const bool wanted = std::ranges::find(indices, i) != indices.end();
        // The exchange stores the new flag and yields the old one, so `changed` turns true only
        // when a flag really flips. Indices outside the list match no image and have no effect.
        changed |= std::exchange(engine_.images[i]->selected, wanted) != wanted;
    }
    return changed;
}

void PanoramaEditorHelper::selectAll()
{
    for (InputImage* image : engine_.images)
        image->selected = true;
}

void PanoramaEditorHelper::deselectAll()
{
    selectImages({});
    currentIndex_ = -1;
    engine_.layerImages->DeselectAll();
}

void PanoramaEditorHelper::exclusiveSelect(int index)
{
    selectImages({index});
}

const InputImage* PanoramaEditorHelper::firstImage() const
{
    return engine_.images.size() > 0 ? engine_.images[0] : nullptr;
}

bool PanoramaEditorHelper::swapImages(int a, int b)
{
    // The live preview looks its images up in this list while it renders.
    if (auto* multiRow = dynamic_cast<PanoramaMultiRow*>(&engine_))
        multiRow->cancelPreview();
    if (!engine_.images.swapImages(a, b))
        return false;
    // The sum less one index is the other: with a = 2 and b = 5, a current index of 2 becomes 5.
    if (currentIndex_ == a || currentIndex_ == b)
        currentIndex_ = a + b - currentIndex_;
    return true;
}

bool PanoramaEditorHelper::moveTo(int from, int to)
{
    const int count = engine_.images.size();
    if (from < 0 || from >= count || to < 0 || to > count)
        return false;
    // Swapping neighbours step by step keeps the order of the images passed on the way.
    for (int i = from; i > to; --i)
        swapImages(i, i - 1);
    // `to` names the gap in front of an image, and the gap moves down once the image leaves its
    // place. From 1 to 4 the image therefore ends at 3.
    for (int i = from; i < to - 1; ++i)
        swapImages(i, i + 1);
    return true;
}

bool PanoramaEditorHelper::insertSelectedAt(int position)
{
    const int count = selected();
    if (count == 0)
        return false;

    const InputImage* first = firstImage();
    for (int placed = 0; placed < count; ++placed) {
        // The images placed so far lie between `position` and `target`.
        const int target = position + placed;
        const std::vector<int> indices = selectedIndices();
        // Finds the first selected image outside the block already placed. With images A B C D, A
        // and D selected and position 2, A moves first and gives B A C D; position drops to 1,
        // then D moves to 2 and gives B A D C.
        const auto next = std::ranges::find_if(indices, [&](int i) { return i < position || i >= target; });
        const int from = next != indices.end() ? *next : 0;
        moveTo(from, target);
        // An image taken from in front of the block shifts the block one place to the left.
        if (from < position)
            --position;
    }
    engine_.SizeUpdate();
    PanoInterface->messageProcs.updateThumbnail();
    if (firstImage() != first)
        engine_.identifyCamera();
    return true;
}

bool PanoramaEditorHelper::moveLeft()
{
    const std::vector<int> indices = selectedIndices();
    // The first selected image passes one neighbour, and a scattered selection closes up behind
    // it. At the left end the position stays 0.
    return !indices.empty() && insertSelectedAt(std::max(indices.front() - 1, 0));
}

bool PanoramaEditorHelper::moveRight()
{
    const std::vector<int> indices = selectedIndices();
    // The target is the gap behind the right neighbour: with images 1 and 2 of five selected,
    // position 4 brings them to places 2 and 3.
    return !indices.empty() && insertSelectedAt(std::min(indices.back() + 2, engine_.images.size()));
}

bool PanoramaEditorHelper::reverseOrder(bool selectedOnly)
{
    if (status_.processingStep > ProcessingStep::imagesLoaded)
        return false;

    std::vector<int> indices(engine_.images.size());
    std::iota(indices.begin(), indices.end(), 0);
    if (selectedOnly) {
        indices = selectedIndices();
        if (indices.size() < 2)
            return false;
    }

    const InputImage* first = firstImage();
    // Swaps from the outside inwards. For selected indices 1, 4 and 6, images 1 and 6 change
    // places and 4 stays, as do the unselected ones between them.
    for (size_t k = 0; k < indices.size() / 2; ++k)
        swapImages(indices[k], indices[indices.size() - 1 - k]);
    if (firstImage() != first)
        engine_.identifyCamera();
    engine_.SizeUpdate();
    status_.modified = true;
    return true;
}

bool PanoramaEditorHelper::deleteSelected()
{
    if (status_.processingStep > ProcessingStep::imagesLoaded)
        return false;

    const std::vector<int> indices = selectedIndices();
    // Going from back to front keeps the indices still to be removed valid.
    for (auto index = indices.rbegin(); index != indices.rend(); ++index)
        engine_.removeImage(*index);
    if (!indices.empty() && indices.front() == 0)
        engine_.identifyCamera();
    currentIndex_ = -1;
    if (engine_.images.size() == 0)
        engine_.gridAlign.reset();
    status_.modified = true;
    return true;
}

} // namespace vlx

#pragma once

// Which outlines a view draws: a thin one for what is under the mouse, and thick ones for the selection.

#include "model/layers/layer_images.h"
#include "photo/input_image.h"
#include "ui/preview/raster/editor_colors.h"

namespace vlx {

/// Calls outline(image, colour, thick) for the images to be marked.
template <class Outline>
void forHighlighted(const std::vector<InputImage*>& images, int hovered, Outline outline)
{
    if (hovered >= 0 && hovered < std::ssize(images))
        outline(*images[hovered], EditorColors::img_hover, false);
    for (const InputImage* image : images)
        if (image->selected)
            outline(*image, EditorColors::img_selected, true);
}

/// Calls outline(layer, colour, thick) for the layers to be marked.
template <class Outline>
void forHighlighted(const LayerImages& layers, Outline outline)
{
    const LayerImages::List& list = layers.getImageList();
    if (layers.hoveredLayer >= 0 && layers.hoveredLayer < std::ssize(list))
        outline(list[layers.hoveredLayer], EditorColors::img_hover, false);
    for (const _LayerImage& layer : list)
        if (layer.image->selected)
            outline(layer, EditorColors::img_selected, true);
}

} // namespace vlx

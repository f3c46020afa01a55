#pragma once

#include "model/layers/layer_images.h"

class ProjectView;

namespace vlx {
class PanoramaBase;
}

/// Where a new layer goes: into the middle of what the window shows, and a fifth as wide as that.
vlx::LayerPlacement placementInView(const ProjectView& window);

/// The greatest size that can be entered for a flat layer, as a fraction of the panorama's width.
double greatestScale(const vlx::_LayerImage& layer, const vlx::PanoramaBase& engine);

/// `size` is in percent for a flat layer and in degrees for a spherical one. It is held to what the picture's
/// proportions allow.
void setLayerSize(vlx::_LayerImage& layer, double size, const vlx::PanoramaBase& engine);

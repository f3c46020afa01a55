#pragma once

// The steps in which PreviewRenderer draws a view. Areas have exclusive right and bottom edges.

#include "core/math/rect.h"

class QImage;

namespace vlx {

class DisplayProps;
class EditorPens;

/// An imported panorama, projected anew for the horizon that is set in the options, under a grid.
void renderStraightenHorizonView(const DisplayProps& props, QImage& image, const trect& area);

/// The symbols of all hotspots.
void DrawBitmapHotspots(const DisplayProps& props, QImage& image);

/// The frames, handles and guides of the present edit mode.
void RedrawBands(const DisplayProps& props, const EditorPens& pens, QImage& image);

} // namespace vlx

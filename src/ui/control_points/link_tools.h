#pragma once

#include "core/math/rect.h"

// What the control-point editor has the engine do. All of it takes time and reports to the progress dialog.
namespace vlx {

class KeypointEditorMgr;
class PanoramaMultiRow;
struct StitchOptions;

/// A part of one source image, in full-size pixels.
struct ImageArea {
    int image;
    trect area;
};

/// Detects the features of the panorama if one of two images lacks them; a negative index stands for no image.
void ensureFeatures(PanoramaMultiRow& panorama, int imageA, int imageB);
bool lacksFeatures(const PanoramaMultiRow& panorama, int image);

/// Adds to `model` the control points found inside two areas, except those on a pixel that has one already, and
/// counts the model as modified even when none is found. Both images must exist.
void addKeypointsInArea(PanoramaMultiRow& panorama, KeypointEditorMgr& model, const ImageArea& a, const ImageArea& b);

/// Hands the model's links to the panorama, aligns that again if they were edited, and reloads the model.
void realignPano(PanoramaMultiRow& panorama, KeypointEditorMgr& model, const StitchOptions& stitch);

// These three re-align the panorama and reload the model: removeBadControlPoints() always, the other two only where
// they find links to work on.
void removeBadControlPoints(PanoramaMultiRow& panorama, KeypointEditorMgr& model);
void redistributeControlPoints(PanoramaMultiRow& panorama, KeypointEditorMgr& model);
/// Returns by how many links the largest connected set has grown.
int addMissingImageLinks(PanoramaMultiRow& panorama, KeypointEditorMgr& model);

} // namespace vlx

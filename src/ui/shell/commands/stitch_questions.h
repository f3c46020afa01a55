#pragma once

// What the user is asked before and after the images of a project are aligned.

#include <QString>

namespace vlx {
class PanoramaBase;
class PanoramaMultiRow;
} // namespace vlx

/// False when the images differ in focal length and the user does not want to go on. Agreeing once is enough. A
/// single row aligns all images through one lens and asks; a panorama gives each focal length its own and does not.
bool EqualFocalLengthCheck(vlx::PanoramaBase& panorama);

/// False when a single image is to be stitched for the first time and the user thinks better of it.
bool imageCountCheck(const vlx::PanoramaBase& panorama);

/// Names what is lost when the panorama is computed again.
QString discardWarningText(const vlx::PanoramaBase& panorama);

enum class AlignmentReview { complete, accepted, changeGrid, repeat, editControlPoints, useMetadata };

/// Asks what is to happen when images were left unconnected; `complete` when there are none.
AlignmentReview reviewAlignment(vlx::PanoramaMultiRow& panorama);

/// The control points lie too far apart for a good panorama.
bool isPoorlyAligned(vlx::PanoramaMultiRow& panorama);
void warnOfPoorAlignment();

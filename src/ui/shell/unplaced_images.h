#pragma once

#include <QStringList>

#include <utility>
#include <vector>

namespace vlx {
class PanoramaMultiRow;
}

/// The numbers of the images below `imageCount` that an alignment left out, in groups that share control points with
/// one another but not with the placed images; a group of one shares none. `placed` holds the numbers of the placed
/// images, `pairs` those of every pair of images with control points. A pair without them may still overlap, as on a
/// blank sky. Groups and the images in them come in the order of the images.
std::vector<std::vector<int>> unplacedImageGroups(int imageCount, const std::vector<int>& placed,
                                                  const std::vector<std::pair<int, int>>& pairs);

/// Why the last alignment left out the images that it did not place, in the user's language: a line for each reason,
/// naming the images of it as imageFileNamesShortened() does, so that a whole row left out stays one readable line.
/// The lone images that share control points with no other image are one line, the groups that share them only with
/// one another another, and the frames too coarse to be matched one for each factor by which they are coarser. Empty
/// where every image was placed.
QStringList unplacedImagesLines(const vlx::PanoramaMultiRow& panorama);

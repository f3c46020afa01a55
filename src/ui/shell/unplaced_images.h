#pragma once

#include <utility>
#include <vector>

/// The numbers of the images below `imageCount` that an alignment left out, in groups that share control points with
/// one another but not with the placed images; a group of one shares none. `placed` holds the numbers of the placed
/// images, `pairs` those of every pair of images with control points. A pair without them may still overlap, as on a
/// blank sky. Groups and the images in them come in the order of the images.
std::vector<std::vector<int>> unplacedImageGroups(int imageCount, const std::vector<int>& placed,
                                                  const std::vector<std::pair<int, int>>& pairs);

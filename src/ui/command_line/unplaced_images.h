#pragma once

#include <utility>
#include <vector>

/// The numbers of the images below `imageCount` that an alignment left out, in groups that overlap one another but
/// not the placed images; a group of one overlaps no other image. `placed` holds the numbers of the placed images,
/// `pairs` those of every pair of images that overlap. Groups and the images in them come in the order of the images.
std::vector<std::vector<int>> unplacedImageGroups(int imageCount, const std::vector<int>& placed,
                                                  const std::vector<std::pair<int, int>>& pairs);

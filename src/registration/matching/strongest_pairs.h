#pragma once

#include <span>
#include <utility>
#include <vector>

namespace vlx::VxMatching {

/// Groups of images that pairs join, by image number below the count given.
class ImageGroups {
public:
    explicit ImageGroups(int imageCount);
    /// One image of the group, the same for all of them until the next join().
    int groupOf(int image);
    /// Merges the groups of two images; false when they were one group already.
    bool join(int a, int b);

private:
    std::vector<int> parent_;
};

/// Which pairs of images to keep, by pair: those among the `perImage` strongest of either of their images; the
/// `bridges` strongest between each two groups of images that the stronger half of those leave apart; and those that
/// join groups which the kept pairs would still leave apart, strongest first, so that the kept pairs connect every set
/// of images that all pairs connect. Of equally strong pairs the earlier wins. `strengths` has one entry per pair;
/// images are numbered below `imageCount`.
///
/// In a dense set every image overlaps dozens of others and shares stray feature links with hundreds; a few of its
/// strongest pairs say as much about it as all of them. With no `bridges`, two groups are joined by one pair alone.
std::vector<bool> strongestPairs(std::span<const std::pair<int, int>> pairs, std::span<const double> strengths,
                                 int imageCount, int perImage, int bridges = 0);

} // namespace vlx::VxMatching

/*
 * Checks that images left unplaced are grouped by chains of overlaps: 4 and 7 share a group
 * through 6, although no pair joins them directly.
 */
#include "ui/shell/unplaced_images.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(UnplacedImages, ComeInGroupsThatOverlapOneAnother)
{
    // 0-1-2 placed; 3-5 and 4-6-7 overlap only one another, 8 overlaps nothing.
    const std::vector<std::pair<int, int>> pairs{{0, 1}, {1, 2}, {4, 6}, {3, 5}, {6, 7}};
    EXPECT_THAT(unplacedImageGroups(9, {2, 0, 1}, pairs),
                ElementsAre(ElementsAre(3, 5), ElementsAre(4, 6, 7), ElementsAre(8)));
    EXPECT_THAT(unplacedImageGroups(3, {0, 1, 2}, {{0, 1}, {1, 2}}), ElementsAre());
}

} // namespace

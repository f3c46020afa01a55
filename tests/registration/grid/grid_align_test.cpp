/*
 * Checks how a grid maps image numbers to cells and back, proposes its size, survives a damaged
 * parameter block and places photos around the panorama. The layout tests need only the
 * parameters. The placement test works through a fixture in which the grid keeps the addresses of
 * the photo set and the connected list, so its calls show up in both.
 */
#include "registration/grid/grid_align.h"

#include "core/io/binary_writer.h"
#include "registration/photo_set.h"

#include <gmock/gmock.h>

using namespace vlx;
using testing::ElementsAre;

namespace {

GridAlign gridOf(GridParams params)
{
    params.gridEnabled = true;
    GridAlign grid;
    grid.setParams(params);
    return grid;
}

TEST(GridLayout, AlternatingRowsRunBack)
{
    GridAlign grid = gridOf({.rows = 2, .columns = 6, .direction = tLayoutDirection::alternating});
    EXPECT_EQ(grid.getGridPosition(6, 12), (GridPosition{1, 5}));
    // The neighbours come as left, right, above, below, then the diagonals. Row 1 runs back, so
    // image 11 lies below image 0, and wrapping left from column 0 reaches 5 beside it and 6
    // diagonally below.
    EXPECT_THAT(grid.get8Neigbhours(0, 12, /*wrap=*/true), ElementsAre(5, 1, -1, 11, -1, -1, 6, 10));
    // With 11 images the cell below image 0 is empty, hence -1.
    EXPECT_THAT(grid.get4Neigbhours(0, 11, /*wrap=*/false), ElementsAre(-1, 1, -1, -1));
    grid.setStart(tLayoutStart::bottomRight);
    EXPECT_EQ(grid.getGridPosition(0, 12), (GridPosition{1, 5}));
    grid.setOrder(tLayoutOrder::byColumns);
    // Column 5 is filled upwards by images 0 and 1, so the alternating run enters column 4 at the
    // top with image 2.
    EXPECT_EQ(grid.getGridPosition(2, 12), (GridPosition{0, 4}));
}

TEST(GridLayout, PositionAndIndexAreInverseInEveryLayout)
{
    // Bit 0 picks the order, bit 1 the direction, bits 2 and 3 the start corner and bit 4 the
    // exposure stacks.
    for (int layout = 0; layout < 32; ++layout) {
        const GridAlign grid = gridOf({.rows = 3,
                                       .columns = 4,
                                       .startIndex = 1,
                                       .order = tLayoutOrder(layout & 1),
                                       .direction = tLayoutDirection(layout >> 1 & 1),
                                       .start = tLayoutStart(layout >> 2 & 3),
                                       .hdrStacksEnabled = layout >= 16,
                                       .exposureStackSize = 3});
        for (int n = 0; n < 40; ++n) {
            for (int i = 0; i < n; ++i) {
                // Images of one stack share a cell, so the way back yields the stack's first
                // image. Image 0 precedes startIndex and has no cell, which gives -1.
                const int first = grid.isInGrid(i) ? i - grid.getStackPosition(i) : -1;
                ASSERT_EQ(grid.getFirstImageIdx(n, grid.getGridPosition(i, n)), first)
                    << layout << ": " << i << " of " << n;
            }
        }
    }
}

TEST(GridLayout, ProposalFillsTheGridAndStaysBelowThePoles)
{
    GridAlign grid = gridOf({.horzType = tGridDistance::fullCircle});
    grid.proposeGrid(24, 60, 80);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.columns(), 8);
    EXPECT_EQ(grid.deltaYaw(60, 80, 24), 45);
    grid.setRotate(450);
    EXPECT_NEAR(grid.deltaPitch(60, 80), 30, 1e-9);
    EXPECT_EQ(grid.thumbOrientation(), 1);
}

TEST(GridBlock, KeepsItsLayoutAndMendsWildValues)
{
    GridParams params{.gridEnabled = true,
                      .rows = 3,
                      .rotate = -90,
                      .metaDataAvailable = true,
                      .exposureStackSize = 5,
                      .reserved = {7}};
    BinaryWriter out;
    params.write(out);
    ASSERT_EQ(out.position(), 124u);
    EXPECT_EQ(out.bytes()[100], 5);

    out.overwrite(4, -3);
    out.overwrite(20, 120.0);
    out.overwrite(52, std::nan(""));
    // Whole turns drop out: 190 degrees remain and wrap to -170.
    out.overwrite(68, 360e9 + 190);
    out.overwrite(76, -1);
    out.overwrite(100, 0);
    BinaryReader in(out.bytes());
    ASSERT_TRUE(params.read(in));
    EXPECT_EQ(params, (GridParams{.gridEnabled = true,
                                  .horzOverlap = 99.9,
                                  .rotate = -170,
                                  .metaDataAvailable = true,
                                  .exposureStackSize = 1,
                                  .reserved = {7}}));
}

class PlacedGrid : public testing::Test {
protected:
    PlacedGrid()
    {
        for (int i = 0; i < 12; ++i)
            photos.add({.width = 40, .height = 30});
        grid.init(&photos, &connected);
        // The backup must precede the placement, since restoreBackup has to bring back the empty
        // list and the old field of view.
        grid.initBackup();
        grid.updateGridImages(photos, &connected, 40, 30, /*restore=*/false);
    }

    test::PhotoSet photos;
    std::vector<InputImage*> connected;
    // Declared last so that it is destroyed before the photos and the list it points to.
    GridAlign grid = gridOf({.rows = 3, .columns = 4});
};

TEST_F(PlacedGrid, IsCentredAndCanBeUndone)
{
    EXPECT_EQ(connected, photos.all());
    // Four columns 20 degrees apart around yaw 180 start at 180 - 1.5 * 20 = 150; three rows 15
    // apart start at pitch 15.
    EXPECT_EQ(photos.orientation(0), (_ImageOrientation{150, 15, 0, 40}));
    EXPECT_EQ(photos.orientation(11), (_ImageOrientation{210, -15, 0, 40}));

    grid.setHorzCenter(10);
    ASSERT_TRUE(grid.centerHorizontal());
    // Centred on 10, the first column falls at 10 - 30 = -20, stored as 340.
    EXPECT_NEAR(photos.orientation(0).yaw, 340, 1e-9);
    grid.setColumns(1);
    EXPECT_FALSE(grid.centerHorizontal());

    grid.restoreBackup();
    EXPECT_EQ(grid.columns(), 4);
    EXPECT_EQ(photos.orientation(0).fov, 60);
    EXPECT_TRUE(connected.empty());
}

} // namespace

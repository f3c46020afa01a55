#include "registration/bundle/folded_row.h"

#include "registration/photo_set.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vlx::VxRegistration {
namespace {

/// Frames 41 degrees wide laid at `yaws` and `pitches` (level where none is given), taken in the order of the list
/// unless `ordered` is false.
std::vector<int> foldedAt(const std::vector<double>& yaws, bool ordered = true, const std::vector<double>& pitches = {})
{
    test::PhotoSet images;
    for (size_t k = 0; k < yaws.size(); ++k)
        images.add({.yaw = yaws[k], .pitch = pitches.empty() ? 0 : pitches[k], .hfov = 41}).dateIndex =
            ordered ? int32_t(k) : -1;
    std::vector<int> placed(yaws.size());
    std::iota(placed.begin(), placed.end(), 0);
    return foldedRowImages(images, placed);
}

TEST(FoldedRow, NamesTheShotsOfARowLaidToAndFroOnly)
{
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6};
    // Shot along a fence every 25 degrees, laid on the copies two steps along.
    EXPECT_EQ(foldedAt({0, 25, 0, 25, 0, 25, 0}), all);
    EXPECT_EQ(foldedAt({0, 25, 0, 25, 0, 50, 75}), (std::vector<int>{0, 1, 2, 3, 4}))
        << "the shots that lie to and fro, where they are most of the row";
    // Stacks of three exposures along the fence, each laid on the stack two places along.
    std::vector<double> stacks;
    for (const double place : {0, 25, 0, 25, 0, 25})
        stacks.insert(stacks.end(), {place, place + 0.5, place});
    std::vector<int> everyFrame(stacks.size());
    std::iota(everyFrame.begin(), everyFrame.end(), 0);
    EXPECT_EQ(foldedAt(stacks), everyFrame) << "each stack is one place of the row";
    EXPECT_EQ(foldedAt({0, 25, 0, 25, 0, 25, 0}, true, {0, 0, 1.5, 0, 0, 0, -1.5}), all)
        << "the hand drifting a little between the shots laid on one another";
    EXPECT_EQ(foldedAt({0, 25, 3, 28, 6, 31, 9}), all) << "copies a little shorter than two steps of the camera";
    // The camera rising or sinking along the row lays the shots on one another a little above or below each other.
    for (const std::vector<double>& pitches :
         {std::vector<double>{0, 1.5, 3, 4.5, 6, 7.5, 9}, std::vector<double>{10, 8, 6, 4, 2, 0, -2}})
        EXPECT_EQ(foldedAt({0, 25, 0, 25, 0, 25, 0}, true, pitches), all) << "climbing " << pitches[1] - pitches[0];

    struct Case {
        const char* what;
        std::vector<double> yaws;
        std::vector<double> pitches; ///< level where empty
        bool ordered;
    };
    const std::vector<double> level;
    for (const Case& laid : {
             Case{"a row laid out", {0, 25, 50, 75, 100, 125, 150}, level, true},
             Case{"one shot taken again", {0, 25, 0, 50, 75, 100}, level, true},
             Case{"brackets of three", {0, 0.5, 0, 25, 25.5, 25, 50, 50.5, 50}, level, true},
             Case{"order of capture unknown", {0, 25, 0, 25, 0, 25, 0}, level, false},
             Case{"two rows shot up and down in turn, a column every 15 degrees",
                  {0, 0, 15, 15, 30, 30, 45},
                  {-20, 20, -20, 20, -20, 20, -20},
                  true},
             Case{"two rows shot densely up and down in turn, a column every 6 degrees",
                  {0, 0, 6, 6, 12, 12, 18, 18},
                  {-20, 20, -20, 20, -20, 20, -20, 20},
                  true},
             Case{"the same rows shot as brackets of three",
                  {0, 0.3, 0, 0, 0.3, 0, 6, 6.3, 6, 6, 6.3, 6, 12, 12.3, 12, 12, 12.3, 12},
                  {-20, -20, -20, 20, 20, 20, -20, -20, -20, 20, 20, 20, -20, -20, -20, 20, 20, 20},
                  true},
         })
        EXPECT_TRUE(foldedAt(laid.yaws, laid.ordered, laid.pitches).empty()) << laid.what;
}

} // namespace
} // namespace vlx::VxRegistration

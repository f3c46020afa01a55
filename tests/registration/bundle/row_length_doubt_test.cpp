#include "registration/bundle/row_length_doubt.h"

#include <gtest/gtest.h>

namespace vlx::VxRegistration {
namespace {

TEST(RowLengthDoubt, TellsHowFarTheAlignedLengthMayBeFromWhereThePointsFitBest)
{
    // A hundred points, each missing by 1 at the scale where they fit best, and their sum of squares rising as a
    // parabola about it: the scale's standard error is 1 / sqrt(rise), and where it lies off the aligned length by
    // three of these or more, the points put the length clearly elsewhere.
    struct Case {
        const char* misses;
        double best, rise;
        double spread; ///< 0 for not told at all
        bool clearlyElsewhere = true;
    };
    constexpr double points = 100;
    for (const auto& [misses, best, rise, spread, clearlyElsewhere] :
         {Case{"least at the aligned length", 1, 1e6, 0.001, false},
          // No less at either step about the aligned length: told about it, as the misses there are.
          Case{"least a little short of it", 0.99, 1e6, 0.00141, false},
          // Through the three lengths about the aligned one alone, this was told as 1.5 %.
          Case{"least well short of it", 0.85, 1e6, 0.15},
          Case{"least well beyond it, rising slowly", 1.3, 1e3, 0.3017},
          Case{"least short of it within its own error", 0.98, 1e3, 0.0374, false},
          // Found up to half and twice the length, the ends of the search, and not beyond.
          Case{"least at two thirds of it", 0.65, 1e6, 0.35}, Case{"least at 1.8 times it", 1.8, 1e6, 0.8},
          Case{"least short of half of it", 0.4, 1e6, 0}, Case{"ever less towards twice the length", 3, 1e3, 0},
          Case{"no rise either way", 1, 0, 0}, Case{"so slow a rise that the error comes to the length", 1, 0.5, 0}}) {
        SCOPED_TRACE(misses);
        const auto squares = [&](double scale) {
            return RowLengthDoubt::Misses{{points + rise * (scale - best) * (scale - best)}, size_t(points)};
        };
        const RowLengthDoubt doubt = RowLengthDoubt::fromMisses(squares, 60);
        if (spread == 0) {
            EXPECT_FALSE(doubt.toldAtAll());
            continue;
        }
        EXPECT_NEAR(doubt.spread, spread, 0.0002);
        EXPECT_NEAR(doubt.degrees, 60 * spread, 0.02);
        EXPECT_EQ(doubt.leastClearlyElsewhere(), clearlyElsewhere);
    }
}

TEST(RowLengthDoubt, IsAsLooseAsTheOverlapsEachAloneDisagreeOnTheLength)
{
    // Four overlaps of 25 points, each missing by 1 where its overlap alone puts the length, 1 + or - `apart`, and
    // rising as fast about it: all put it at 1, where the sum of squares rises by 10000 for each square of the scale.
    // Taken one by one, the points tell the length to sqrt(least / 100 / 10000); each overlap pulls it by 5000 times
    // `apart`, and the four pulls, sqrt(4) * 5000 * `apart` together, move it by that over twice the rise.
    struct Case {
        double apart;
        double spread;
    };
    for (const auto& [apart, spread] : {Case{0, 0.01}, Case{0.05, 0.025}, Case{0.1, 0.05}, Case{0.01, 0.01005}}) {
        SCOPED_TRACE(apart);
        const auto squares = [&](double scale) {
            RowLengthDoubt::Misses misses{{}, 100};
            for (const double way : {1, -1, 1, -1}) {
                const double off = scale - 1 - way * apart;
                misses.byPair.push_back(25 + 2500 * off * off);
            }
            return misses;
        };
        const RowLengthDoubt doubt = RowLengthDoubt::fromMisses(squares, 60);
        EXPECT_NEAR(doubt.spread, spread, 1e-5);
        EXPECT_NEAR(doubt.degrees, 60 * spread, 1e-3);
    }
}

TEST(RowLengthDoubt, LeavesOutFitsThatDidNotSettle)
{
    // The misses of the previous test's hundred points, but the fit at one scale gave up on the way and left them a
    // thousand times as large. It bounds nothing: the least is found past it, as without it, and where it lies beside
    // the aligned length or at an end of the search, nothing tells the length.
    struct Case {
        const char* misses;
        double best, rise;
        double broken;
        double spread; ///< 0 for not told at all
    };
    constexpr double points = 100;
    for (const auto& [misses, best, rise, broken, spread] :
         {// Taken as the wall of the valley, the broken fit told a length 10 % off to 1 %.
          Case{"least short of the length, broken on the way", 0.9, 1e3, 0.94, 0.1049},
          Case{"least well beyond it, broken on the way", 1.3, 1e3, 1.06, 0.3017},
          Case{"least well short of it, broken next to it", 0.85, 1e6, 0.86, 0.15},
          Case{"broken beside the aligned length", 1, 1e6, 1.02, 0},
          Case{"broken at the end of the search", 0.4, 1e6, 0.5, 0}}) {
        SCOPED_TRACE(misses);
        const auto squares = [&](double scale) {
            const double sum = points + rise * (scale - best) * (scale - best);
            if (std::abs(scale - broken) < 1e-9)
                return RowLengthDoubt::Misses{{1000 * sum}, size_t(points), /*settled=*/false};
            return RowLengthDoubt::Misses{{sum}, size_t(points)};
        };
        const RowLengthDoubt doubt = RowLengthDoubt::fromMisses(squares, 60);
        if (spread == 0)
            EXPECT_FALSE(doubt.toldAtAll());
        else
            EXPECT_NEAR(doubt.spread, spread, 0.0002);
    }
}

} // namespace
} // namespace vlx::VxRegistration

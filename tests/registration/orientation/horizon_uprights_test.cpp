#include "registration/orientation/horizon_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace vlx;
using namespace vlx::horizon;

namespace {

int binOf(double tilt)
{
    return int((tilt + 90) / 180 * uprightBins);
}

double tiltOf(int bin)
{
    return (bin + 0.5) * 180.0 / uprightBins - 90;
}

TEST(HorizonUprights, AFisheyePairIsReadWhereBothLensesShowItsLinesMeet)
{
    // A pair at one heading, centred on the horizon, its lenses 45 degrees above and below it: a tilt of 45 degrees
    // toward the heading lays the upper lens onto the zenith, one of -45 the lower lens onto the nadir. Each lens
    // sees the texture of the scene spread evenly over the tilts, and its lines meet at a few: `lines` gives the
    // tilt (degrees) and how many of each lens's edges tell it.
    const tvec3<double> up{0, -1, 0}, heading{0, 0, 1};
    const double half = std::sqrt(0.5);
    const std::vector<tvec3<double>> views{heading * half + up * half, heading * half - up * half};
    const int first = binOf(-48), last = binOf(48);
    struct Case {
        const char* name;
        std::vector<std::pair<double, std::pair<double, double>>> lines; ///< tilt, {upper lens, lower lens}
        double told;
    };
    std::vector<std::pair<double, std::pair<double, double>>> risingToTheEnd;
    for (double tilt = 45; tilt <= 48; tilt += 0.5)
        risingToTheEnd.push_back({tilt, {0, 10}});
    std::vector<std::pair<double, std::pair<double, double>>> plaza = risingToTheEnd;
    plaza.push_back({-15, {40, 10}});
    const Case cases[] = {
        // Shot 30 up and 60 down over a plaza: the lower lens's lines across the view gather toward the end of the
        // tilts read, where the upper lens would look straight up and shows nothing meet; both show the walls'
        // edges meet 15 degrees the other way.
        {"30 up, 60 down over a plaza", plaza, -15},
        // Shot straight up and level in a court: the lens looking up sees the walls meet at its middle, the level
        // one at its rim, far more sharply; the first gathers more still where the court's walls meet its rim,
        // which the level lens does not show.
        {"straight up and level", {{45, {15, 300}}, {-37, {100, 0}}}, 45},
        // Shot level and straight down: the paving that the lower lens sees may gather nearly as much elsewhere,
        // but a tilt that lays a lens onto the nadir is read as it gathers.
        {"level and straight down", {{-45, {25, 60}}, {-10, {16, 58}}}, -45},
        // Shot 35 up and 55 down: the sharpest tilt lays no lens onto a pole.
        {"35 up, 55 down", {{-10, {30, 20}}, {30, {5, 25}}}, -10},
        // Nothing but the rise toward the end: there is no other gathering to take.
        {"only a rise toward the end", risingToTheEnd, 47},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<std::vector<double>> ofImages(2, std::vector<double>(uprightBins, 1));
        for (const auto& [tilt, counts] : test.lines) {
            ofImages[0][size_t(binOf(tilt))] += counts.first;
            ofImages[1][size_t(binOf(tilt))] += counts.second;
        }
        std::vector<double> all(uprightBins);
        for (size_t bin = 0; bin < all.size(); ++bin)
            all[bin] = ofImages[0][bin] + ofImages[1][bin];
        const int told = tiltShownByBothLenses(views, up, heading, ofImages, all, first, last);
        EXPECT_NEAR(tiltOf(told), test.told, 2.5); // a peak is read over a window of 2 degrees either side
    }
}

} // namespace

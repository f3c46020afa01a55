#pragma once

// What the images' pixels tell of which side of a horizon the sky is on: samples of where they look and what they
// show there, and the readings of them, each a function of the samples alone. The samples are taken, and the images
// turned and tilted by what these tell, in the search for the horizon.

#include "core/math/matrix.h"
#include "core/pixel/pixel.h"
#include "registration/orientation/panorama_orientation.h"

#include <optional>
#include <vector>

namespace vlx::horizon {

/// Luma of an 8-bit sRGB pixel, in 8-bit steps.
inline double brightness(const Pixel8& pixel)
{
    return 0.2126 * pixel.c[channel::red] + 0.7152 * pixel.c[channel::green] + 0.0722 * pixel.c[channel::blue];
}

/// A direction that the images show, in the world as they lie now, and how bright it is there in 8-bit steps.
struct Seen {
    tvec3<double> direction;
    double brightness = 0;
    double texture = 0;     ///< How far the brightness changes to the next pixels across and down, on average.
    double blueness = 0;    ///< How much of the blue there the red lacks: 0 for grey, below for warm colours.
    double blueOverRed = 0; ///< The same in 8-bit steps, which a dark colour cannot make large.
    int image = 0;          ///< Its index in the images.
};

/// Of the samples, how many have to show the side of the horizon that the images see less, weighted as
/// skyOverGround() weighs them: enough for any reading, or, where the images are known to lie one way up or the
/// other, as thinly as a sky over a strip of ground is seen through a camera tilted up.
constexpr double seenEnough = 0.1;
constexpr double seenThinly = 0.02;

/// How much brighter, in 8-bit steps, the images show what lies clearly above the horizon of `top` than what lies
/// clearly below it, or by how much more of another `measure` of the samples. Nothing where either side is seen by
/// fewer than `fewest` of the samples.
std::optional<double> skyOverGround(const std::vector<Seen>& seen, const tvec3<double>& top,
                                    double Seen::*measure = &Seen::brightness, double fewest = seenEnough);

/// What skyOverGround() compares: the difference, and the mean of `measure` on the side of `top`, weighted alike.
struct SidesSeen {
    double difference = 0;
    double above = 0;
};

std::optional<SidesSeen> sidesSeen(const std::vector<Seen>& seen, const tvec3<double>& top, double Seen::*measure,
                                   double fewest = seenEnough);

/// `seen`, or where no image shows both sides of the horizon of `top` clearly, as in rows shot above and below it,
/// `seen` as one image, so that one image's sky is compared with another's ground.
std::vector<Seen> acrossImagesWhereNeeded(std::vector<Seen> seen, const tvec3<double>& top);

/// How much bluer (by Seen::blueness) the samples on the side of `top`, clear of the horizon, are farther from it
/// than nearer it, each image against itself; nothing where no image shows that side both near and far.
std::optional<double> deepening(const std::vector<Seen>& seen, const tvec3<double>& top);

/// How much bluer (by Seen::blueness) the samples on the side of `top`, clear of the horizon, grow for each unit
/// of the sine of their height above it, each image against itself and by its samples at least half as blue (by
/// Seen::blueOverRed) as its side is on the whole, read between the medians of their lower and upper half; nothing
/// where no image shows that side at heights that differ.
std::optional<double> deepeningWithHeight(const std::vector<Seen>& seen, const tvec3<double>& top);

/// How clearly the samples clear of the horizon on the side of `top` are the darker where they are the more
/// textured, as a skyline is against a sky: the correlation of their brightness with their texture, negated, each
/// image against itself. Nothing where no image shows that side.
std::optional<double> darkerWhereTextured(const std::vector<Seen>& seen, const tvec3<double>& top);

/// Whether the side of the horizon away from `brighter`, though the darker, is the sky: far bluer than the side of
/// `brighter` and clearly plainer, as a clear sky is over sunlit sand, snow or pale paving, which outshine it, and
/// blue as a sky is (skyBlueOver()). A grey sky over blue water or glass is the plainer of the two and not the
/// bluer, and answers no; so does a pale ceiling over a blue floor.
bool blueSkyAgainst(const std::vector<Seen>& seen, const tvec3<double>& brighter, double fewest);

/// Whether the bluer side of the horizon away from `brighter` is blue as a clear sky is over the side of
/// `brighter`, whose samples are `blueOfBrighter` steps of blue over red: that side is warm, as sunlit sand or a
/// lit street is, or the blue deepens away from the horizon (deepeningWithHeight()), as a clear sky's does over
/// snow or pale paving; a blue floor, a pool or water under a grey sky keeps its blue, and answers no.
bool skyBlueOver(const std::vector<Seen>& seen, const tvec3<double>& brighter, double blueOfBrighter);

/// For images laid on their side that show the side now up `asLevelled` steps clearly brighter than the other:
/// laidOnItsSideSkyUp where that side shows a sky, by a skyline where it is not far the warmer, by being the
/// plainer or the bluer, and `guess`, which names the side of the images taken for up, where the darker side
/// stands behind a skyline while the brighter is not clearly the bluer, or where neither side shows a sky. The
/// images lie as they are. `fewest` is as for skyOverGround().
HorizonGuess skyOnItsSide(const std::vector<Seen>& seen, double asLevelled, HorizonGuess guess, double fewest);

/// For circular fisheyes that see all round, which show a sky `asLevelled` steps brighter than the ground as they
/// lie: the up within 45 degrees of the zenith that parts `seen` into a sky over the ground by 10 steps more than
/// the zenith does, and above which the pictures are plainer than below, as where their rig was held tilted.
/// Nothing where no up parts them so much better, where some image that counts (countedInParting()) does not
/// show both sides, or where the ground is the brighter side. Two lenses back to back level alike however far the
/// body was tilted about their line, and rolled, it rolls their frames opposite ways, which the frames' axes take
/// for a lean; a ring of lenses on one rig lies in the plane the rig leant to. Only the pictures tell. Where an up
/// is found and `parted` is given, it is set to how many steps brighter above that up they are; where the search
/// ran and `hinted` is given, it is set to the up that parts them best, clearly or not.
std::optional<tvec3<double>> tiltedToSky(const std::vector<Seen>& seen, double asLevelled, double* parted = nullptr,
                                         std::optional<tvec3<double>>* hinted = nullptr);
/// Which images of `seen` brighterAbove() counts: those that see both sides of the horizon as they lie, where at
/// least two do, as a rig's lens at a pole does not; all of them otherwise.
std::vector<char> countedInParting(const std::vector<Seen>& seen);
/// How much brighter, in 8-bit steps, the `counted` images of `seen` are on average above the plane across `top`
/// than below it; 0 where one of them sees only one side.
double brighterAbove(const std::vector<Seen>& seen, const tvec3<double>& top, const std::vector<char>& counted);

} // namespace vlx::horizon

#include "registration/orientation/panorama_orientation.h"

#include "registration/grid/grid_align.h"
#include "registration/image_angles.h"
#include "registration/photo_set.h"
#include "render/overlap/image_hits.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

using namespace vlx;

namespace {

/// What the world shows in a direction; pitch grows downwards.
using Scenery = Pixel8 (*)(double yaw, double pitch);

Pixel8 skyOverGround(double /*yaw*/, double pitch)
{
    return pitch < 0 ? Pixel8{230, 210, 190, 0} : Pixel8{60, 100, 80, 0};
}

/// Snow under a grey sky, with the sun to one side: the ground is far brighter than the sky, and each is brighter on
/// the sunny side, though by less.
Pixel8 snowInSideLight(double yaw, double pitch)
{
    const uint8_t grey = (pitch < 0 ? 120 : 210) + (std::sin(yaw) > 0 ? 30 : 0);
    return {grey, grey, grey, 0};
}

/// A plain sky over a ground with fine detail, as outdoors by day.
Pixel8 skyOverDetailedGround(double yaw, double pitch)
{
    if (pitch < 0)
        return {230, 210, 190, 0};
    const auto grey = uint8_t(90 + 50 * std::sin(40 * yaw) * std::sin(40 * pitch));
    return {grey, grey, grey, 0};
}

/// A sky over a detailed ground whose skyline climbs a hillside to one side, 40 degrees at its highest.
Pixel8 hillsideToOneSide(double yaw, double pitch)
{
    return pitch < -0.7 * std::max(0.0, std::sin(yaw)) ? Pixel8{230, 210, 190, 0} : skyOverDetailedGround(yaw, 0.5);
}

/// A lit ground with fine detail under a plain dark sky: the ground is the brighter side, but not the plainer one.
Pixel8 nightOverLitGround(double yaw, double pitch)
{
    return pitch < 0 ? Pixel8{20, 20, 25, 0} : skyOverDetailedGround(yaw, pitch);
}

/// Trodden snow with fine detail under a plain grey sky: the snow is the brighter side and the busier one, and no
/// bluer.
Pixel8 snowUnderGreySky(double yaw, double pitch)
{
    const auto grey = uint8_t(pitch < 0 ? 150 : 205 + 25 * std::sin(40 * yaw) * std::sin(40 * pitch));
    return {grey, grey, grey, 0};
}

/// Fresh snow with faint grain under a plain grey sky: the snow is the brighter side and the busier one, by less than
/// a step, as the sky shows hardly any texture at all.
Pixel8 freshSnowUnderGreySky(double yaw, double pitch)
{
    if (pitch < 0) {
        const auto grey = uint8_t(180 + std::sin(25 * yaw) * std::sin(25 * pitch));
        return {grey, grey, grey, 0};
    }
    const auto snow = uint8_t(222 + 4 * std::sin(40 * yaw) * std::sin(40 * pitch));
    return {snow, snow, uint8_t(snow + 2), 0};
}

/// A street under a clear sky, a row of dark, detailed buildings rising 60 degrees on one side over a plain pavement,
/// the open sky on the other: looking along it, every view up parts side to side more than the column of views from
/// the pavement to the sky differs from top to bottom.
Pixel8 buildingsToOneSide(double yaw, double pitch)
{
    if (pitch >= 0)
        return {110, 110, 110, 0};
    if (std::sin(yaw) > 0 && pitch > -1.05)
        return {uint8_t(60 + 30 * std::sin(40 * yaw) * std::sin(40 * pitch)), 60, 60, 0};
    return {200, 215, 240, 0};
}

/// A street as buildingsToOneSide(), the buildings' edges upright every 7.5 degrees, seen from a walkway whose paving
/// joints run across the view at heading 0, a metre apart: read a quarter turned, those joints meet overhead as a
/// row's upright lines do, while the buildings' edges meet at the zenith as the views lie.
Pixel8 buildingsToOneSideOverPavingJoints(double yaw, double pitch)
{
    if (pitch < 0 && std::sin(yaw) > 0 && pitch > -1.05) {
        const auto grey = uint8_t(std::sin(24 * yaw) > 0 ? 90 : 40);
        return {grey, grey, grey, 0};
    }
    if (pitch <= 0.05)
        return buildingsToOneSide(yaw, pitch);
    const double ahead = std::cos(pitch) * std::cos(yaw) / std::sin(pitch); // metres, the eye one above the paving
    return std::abs(ahead - std::round(ahead)) < 0.1 ? Pixel8{40, 40, 40, 0} : Pixel8{110, 110, 110, 0};
}

/// Dark trees with fine detail, their tops 10 to 17 degrees above the horizon, against a sky or in its mirror.
bool tree(double yaw, double height)
{
    return height > 0 && height < 0.3 * (0.6 + 0.4 * std::sin(7 * yaw));
}

uint8_t treeGrey(double yaw, double pitch)
{
    return uint8_t(70 + 40 * std::sin(40 * yaw) * std::sin(40 * pitch));
}

/// A plain white sky with a row of dark trees against it, over the still grey water of a lake: the sky is the brighter
/// side and, for the trees, the busier one, and no bluer.
Pixel8 treesOverALake(double yaw, double pitch)
{
    const auto grey = uint8_t(pitch >= 0 ? 140 : tree(yaw, -pitch) ? treeGrey(yaw, pitch) : 215);
    return {grey, grey, grey, 0};
}

/// Plain snow under a grey sky with dark trees against it: the snow is the brighter side and the plainer one.
Pixel8 treesOverSnow(double yaw, double pitch)
{
    const auto grey = uint8_t(pitch >= 0 ? 225 : tree(yaw, -pitch) ? treeGrey(yaw, pitch) : 160);
    return {grey, grey, grey, 0};
}

/// A plain white sky over warm sand with a crowd standing on it: the sky is the brighter side and the bluer, and the
/// figures make the sand dark where it is busy, as trees make a sky.
Pixel8 crowdOnABeach(double yaw, double pitch)
{
    if (pitch < 0)
        return {238, 236, 232, 0};
    if (tree(yaw, pitch)) {
        const uint8_t grey = treeGrey(yaw, pitch);
        return {grey, grey, grey, 0};
    }
    return {170, 192, 205, 0};
}

/// A dim ceiling over a floor under warm lamps with dark chairs on it: the floor is the brighter side, the busier and
/// the warmer, and dark where it is busy, as a sky behind a skyline is.
Pixel8 chairsOnALitFloor(double yaw, double pitch)
{
    if (pitch < 0)
        return {50, 48, 46, 0};
    if (std::sin(30 * yaw) * std::sin(30 * pitch) > 0.5)
        return {35, 40, 45, 0};
    return {130, 175, 215, 0};
}

/// Sunlit sand with a dark crowd on it under a pale blue haze: the sand is the brighter side and the warmer.
Pixel8 crowdOnSunlitSand(double yaw, double pitch)
{
    if (pitch < 0)
        return {200, 185, 170, 0};
    if (tree(yaw, pitch)) {
        const uint8_t grey = treeGrey(yaw, pitch);
        return {grey, grey, grey, 0};
    }
    return {195, 225, 245, 0};
}

/// A warm haze with dark trees against it over the darker, somewhat bluer water of a lake that mirrors it.
Pixel8 treesInAWarmHazeOverALake(double yaw, double pitch)
{
    if (pitch >= 0)
        return {130, 125, 126, 0};
    if (tree(yaw, -pitch)) {
        const uint8_t grey = treeGrey(yaw, pitch);
        return {grey, grey, grey, 0};
    }
    return {200, 208, 216, 0};
}

/// A clear blue sky, paler by the horizon and deeper towards the zenith, over a ground with fine detail.
Pixel8 blueSkyOverDetailedGround(double yaw, double pitch)
{
    const double height = std::sin(-pitch);
    return pitch < 0 ? Pixel8{235, uint8_t(200 - 30 * height), uint8_t(170 - 60 * height), 0}
                     : skyOverDetailedGround(yaw, pitch);
}

/// A dark, detailed wood filling the view from the ground up for the first 70 degrees of yaw, then a lake, plain and
/// darker than the clear sky over it: a row that sweeps from the wood out over the water shows its brighter, bluer
/// side at one end, as a column shows its sky, but over the water the sky stands clearly above its ground.
Pixel8 woodBesideALake(double yaw, double pitch)
{
    if (yaw < 70 * std::numbers::pi / 180) {
        const auto leaf = uint8_t(50 + 30 * std::sin(40 * yaw) * std::sin(40 * pitch));
        return {uint8_t(leaf / 2), leaf, uint8_t(leaf / 2), 0};
    }
    return pitch < 0 ? blueSkyOverDetailedGround(yaw, pitch) : Pixel8{150, 110, 70, 0};
}

/// The same wood, then a plain lake about as bright and as blue as the sky by the horizon: its open end is no brighter
/// above the horizon than below, as a column's sky is not, but the sky's blue deepens up the frames as the row lies.
Pixel8 woodBesideABrightLake(double yaw, double pitch)
{
    if (yaw < 70 * std::numbers::pi / 180 || pitch < 0)
        return woodBesideALake(yaw, pitch);
    return {228, 192, 158, 0};
}

/// Sunlit sand with fine detail under a plain clear sky that it outshines: the sand is far the warmer side and the
/// busier.
Pixel8 blueSkyOverSunlitSand(double yaw, double pitch)
{
    if (pitch < 0)
        return blueSkyOverDetailedGround(yaw, pitch);
    const auto grain = uint8_t(20 + 20 * std::sin(40 * yaw) * std::sin(40 * pitch));
    return {uint8_t(150 + grain), uint8_t(195 + grain), uint8_t(215 + grain), 0};
}

/// A warm, sunlit facade with fine detail under a plain clear sky about as bright as it: only the colour parts them.
Pixel8 blueSkyOverSunlitFacade(double yaw, double pitch)
{
    if (pitch < 0)
        return blueSkyOverDetailedGround(yaw, pitch);
    const auto grain = uint8_t(15 + 15 * std::sin(40 * yaw) * std::sin(40 * pitch));
    return {uint8_t(115 + grain), uint8_t(150 + grain), uint8_t(185 + grain), 0};
}

/// A plain grey overcast over blue water, with waves or still: the sky is the brighter side and never the busier, the
/// water far the bluer.
template <int waves>
Pixel8 overcastOverBlueWater(double yaw, double pitch)
{
    if (pitch < 0)
        return {205, 200, 198, 0};
    const auto wave = uint8_t(waves + waves * std::sin(40 * yaw) * std::sin(40 * pitch));
    return {uint8_t(130 + wave), uint8_t(85 + wave), uint8_t(40 + wave), 0};
}

/// An office: a pale grey ceiling with a grid of darker tiles over a plain blue carpet, far darker and far bluer than
/// the ceiling and as busy as it only by the tiles' edges, and as blue far off as at one's feet.
Pixel8 tiledCeilingOverBlueCarpet(double yaw, double pitch)
{
    if (pitch >= 0)
        return {160, 75, 45, 0};
    const bool tile = std::sin(24 * yaw) > 0.5 || std::sin(24 * pitch) > 0.5;
    return tile ? Pixel8{130, 132, 134, 0} : Pixel8{232, 234, 236, 0};
}

/// The office with chairs and cupboards of a paler, greyer blue along the foot of its walls, 10 to 16 degrees below the
/// horizon, every other few degrees round: the carpet shows between them and farther down, so that the floor's blue
/// looks paler by the horizon to a line fitted through every blue sample, though it is as blue far off as near.
Pixel8 blueChairsOnABlueCarpet(double yaw, double pitch)
{
    if (pitch >= 0.17 && pitch < 0.28 && std::sin(12 * yaw) > 0.3)
        return {210, 170, 140, 0};
    return tiledCeilingOverBlueCarpet(yaw, pitch);
}

/// Pale grey paving with fine detail under a clear sky that deepens from the horizon and that it outshines: the paving
/// is no warmer than a ceiling, only the sky's deepening tells it for one.
Pixel8 blueSkyOverPalePaving(double yaw, double pitch)
{
    if (pitch < 0)
        return blueSkyOverDetailedGround(yaw, pitch);
    const auto grey = uint8_t(220 + 25 * std::sin(40 * yaw) * std::sin(40 * pitch));
    return {grey, grey, grey, 0};
}

/// A city in the sun under a clear blue sky that is hardly brighter than its lit facades: the buildings rise 25 degrees
/// over a grey street, their upright edges every 7.5 degrees, lit on the sunny side of the heading and in shade on the
/// other, so that views along a row differ from one end to the other about as much as each parts its sky from its
/// street.
Pixel8 litCityUnderBlueSky(double yaw, double pitch)
{
    if (pitch < -0.44)
        return {225, 185, 150, 0};
    const bool sunny = std::sin(yaw - 0.5) > 0;
    if (pitch < 0) {
        const auto facade = uint8_t((std::sin(24 * yaw) > 0 ? 200 : 150) - (sunny ? 0 : 70));
        return {facade, facade, facade, 0};
    }
    const auto street = uint8_t(100 + 20 * std::sin(30 * yaw) * std::sin(30 * pitch) + (sunny ? 15 : 0));
    return {street, street, street, 0};
}

/// A walkway under a clear blue sky, a dark, detailed building rising 60 degrees on one side of it over the grey
/// paving, from 14 degrees of heading on: a column of views at heading 0, from the paving to the sky, shows the
/// building on one side of its upper views and the sky on the other.
Pixel8 buildingBesideAWalkway(double yaw, double pitch)
{
    if (pitch < 0 && yaw > 0.25 && yaw < 3 && pitch > -1.05) {
        const auto grey = uint8_t(60 + 30 * std::sin(40 * yaw) * std::sin(40 * pitch));
        return {grey, grey, grey, 0};
    }
    return blueSkyOverDetailedGround(yaw, pitch);
}

/// A room whose walls shade from a plain pale blue one at heading 0 to a violet one with fine detail at 140 degrees,
/// dark door frames and shelf ends standing upright every 15 degrees from the floor to the ceiling: one end of a row
/// shot along the walls is as much brighter, plainer and bluer than the other as the top of a column is with its sky.
Pixel8 roomWithAVioletEnd(double yaw, double pitch)
{
    if (pitch > 0.6)
        return {90, 95, 100, 0};
    if (std::sin(24 * yaw) > 0.6 && pitch > -0.7)
        return {40, 40, 45, 0};
    const double violet = std::clamp((yaw + 0.45) / 3.35, 0.0, 1.0);
    const double detail = 60 * violet * std::sin(40 * yaw) * std::sin(40 * pitch);
    const auto mix = [&](double paleBlue, double violetEnd) {
        return uint8_t(std::clamp(paleBlue + (violetEnd - paleBlue) * violet + detail, 0.0, 255.0));
    };
    return {mix(240, 150), mix(220, 50), mix(185, 160), 0};
}

/// A clear blue sky over paving with faint detail, a dark, detailed tower against it from 3 to 5 degrees of heading and
/// up to 45 degrees: a column of views at heading 0 shows the paving at its foot and the sky at its top, a little
/// busier there than the paving for the tower's edges.
Pixel8 towerTopOverPlainPaving(double yaw, double pitch)
{
    if (pitch >= 0) {
        const auto grey = uint8_t(130 + 6 * std::sin(40 * yaw) * std::sin(40 * pitch));
        return {grey, grey, grey, 0};
    }
    if (yaw > 0.05 && yaw < 0.08 && pitch > -0.8) {
        const auto grey = uint8_t(70 + 14 * std::sin(40 * yaw) * std::sin(40 * pitch));
        return {grey, grey, grey, 0};
    }
    return blueSkyOverDetailedGround(yaw, pitch);
}

/// Up a courtyard: warm walls with fine detail rise to 55 degrees all round, and a clear sky shows only above them,
/// paler by their tops and deeper towards the zenith. The sky's end is clearly the brighter, but seen as so small a
/// patch it is hardly bluer on the whole than the walls' end.
Pixel8 smallSkyOverACourtyard(double yaw, double pitch)
{
    const double height = std::sin(-pitch);
    if (height > std::sin(55 * std::numbers::pi / 180))
        return {uint8_t(200 + 40 * height), uint8_t(170 + 10 * height), uint8_t(200 - 120 * height), 0};
    const auto grey = uint8_t(110 + 8 * std::sin(40 * yaw) * std::sin(40 * pitch));
    return {uint8_t(grey - 5), grey, uint8_t(grey + 10), 0};
}

/// The same courtyard with warm sandstone walls over grey paving: the paving is bluer than the walls by more than the
/// small patch of sky makes the top bluer, so the column's foot is its bluer end, and the top's blue alone deepens.
Pixel8 smallSkyOverSandstoneWalls(double yaw, double pitch)
{
    const double height = std::sin(-pitch);
    if (height > std::sin(55 * std::numbers::pi / 180))
        return smallSkyOverACourtyard(yaw, pitch);
    const double detail = 8 * std::sin(40 * yaw) * std::sin(40 * pitch);
    if (height < -0.1)
        return {uint8_t(130 + detail), uint8_t(125 + detail), uint8_t(120 + detail), 0};
    return {uint8_t(100 + detail), uint8_t(135 + detail), uint8_t(180 + detail), 0};
}

/// A pale blue sky over a plain pool that is darker and bluer than it, as a painted basin or deep water is: what a
/// column looks at changes from the foot to the top only in brightness.
Pixel8 skyOverABluePool(double yaw, double pitch)
{
    return pitch >= 0 ? Pixel8{190, 120, 30, 0} : blueSkyOverDetailedGround(yaw, pitch);
}

/// A tower rising over a blue pool into a pale blue sky, its grey facade from 25 degrees left of heading 0 to 25 right
/// and up to 65 degrees, its upright edges every 7.5 degrees and no level lines: a column of views at heading 0 runs
/// up its edges from the water to the sky.
Pixel8 towerOverABluePool(double yaw, double pitch)
{
    if (pitch < 0 && pitch > -1.13 && std::abs(yaw) < 0.44) {
        const auto grey = uint8_t(std::sin(24 * yaw) > 0 ? 170 : 90);
        return {grey, grey, grey, 0};
    }
    return skyOverABluePool(yaw, pitch);
}

/// The tower of towerOverABluePool() rising over a beach of pale sand, plain and brighter than the blue sky over it.
Pixel8 towerOverPaleSand(double yaw, double pitch)
{
    if (pitch >= 0)
        return {150, 215, 240, 0};
    return towerOverABluePool(yaw, pitch);
}

/// Seen from a pier: a plain grey sky over plain blue water far below, and the pier's piles from 25 degrees left of
/// heading 0 to 25 right, lit and in shade by turns every 7.5 degrees, going down from just under the camera to 65
/// degrees: their upright edges meet below it, as a wood's trunks meet above, and the water keeps its blue however
/// far down one looks.
Pixel8 pilesUnderAPier(double yaw, double pitch)
{
    if (pitch < 0)
        return {200, 200, 198, 0};
    if (pitch < 1.13 && std::abs(yaw) < 0.44) {
        const auto grey = uint8_t(std::sin(24 * yaw) > 0 ? 170 : 90);
        return {grey, grey, grey, 0};
    }
    return {190, 120, 30, 0};
}

/// A grey overcast sky, plain and brighter than the ground with fine detail under it, and brighter towards the zenith.
Pixel8 overcastOverDetailedGround(double yaw, double pitch)
{
    const auto grey = uint8_t(200 + 30 * std::sin(-pitch));
    return pitch < 0 ? Pixel8{grey, grey, grey, 0} : skyOverDetailedGround(yaw, pitch);
}

/// The same overcast, shot from facing the sun round to facing away from it: the whole view darkens along the way,
/// as it does where a camera keeps one exposure.
Pixel8 overcastFromTheSunAway(double yaw, double pitch)
{
    const double light = 1.25 - 0.3 * yaw;
    Pixel8 seen = overcastOverDetailedGround(yaw, pitch);
    for (int channel = 0; channel < 3; ++channel)
        seen[channel] = uint8_t(std::clamp(seen[channel] * light, 0.0, 255.0));
    return seen;
}

/// A sky at sunset, orange by the horizon and deepening to a dusky blue towards the zenith, over a ground with fine
/// detail.
Pixel8 sunsetOverDetailedGround(double yaw, double pitch)
{
    const double height = std::sin(-pitch);
    return pitch < 0 ? Pixel8{uint8_t(60 + 150 * height), uint8_t(150 - 60 * height), uint8_t(240 - 150 * height), 0}
                     : skyOverDetailedGround(yaw, pitch);
}

/// A dim blue sky at dusk over a ground with fine detail: the sky is the brighter side by fewer steps than by day,
/// though by more than a tenth of the ground's light.
Pixel8 duskOverDetailedGround(double yaw, double pitch)
{
    if (pitch < 0)
        return {84, 74, 66, 0};
    const auto grey = uint8_t(64 + 20 * std::sin(40 * yaw) * std::sin(40 * pitch));
    return {grey, grey, grey, 0};
}

/// A clear sky mirrored darker in still water: below the horizon, too, the blue deepens away from it, and the water
/// is as plain as the sky, or plainer by the little that its darker gradient lacks.
Pixel8 blueSkyOverStillWater(double yaw, double pitch)
{
    if (pitch < 0)
        return blueSkyOverDetailedGround(yaw, pitch);
    const Pixel8 mirrored = blueSkyOverDetailedGround(yaw, -pitch);
    return {uint8_t(mirrored.c[0] * 0.55), uint8_t(mirrored.c[1] * 0.55), uint8_t(mirrored.c[2] * 0.55), 0};
}

/// Fresh snow, plain and brighter than the clear sky above it, but not as blue.
Pixel8 snowUnderBlueSky(double yaw, double pitch)
{
    return pitch < 0 ? blueSkyOverDetailedGround(yaw, pitch) : Pixel8{242, 245, 245, 0};
}

/// Snow in the shade under an overcast sky: brighter than the grey sky and bluer, but only faintly blue.
Pixel8 snowUnderOvercast(double yaw, double pitch)
{
    const double detail = 4 * std::sin(40 * yaw) * std::sin(40 * pitch);
    return pitch < 0 ? Pixel8{uint8_t(178 + detail), uint8_t(176 + detail), uint8_t(175 + detail), 0}
                     : Pixel8{uint8_t(242 + detail), uint8_t(230 + detail), uint8_t(216 + detail), 0};
}

/// A plain floor in warm light under a darker ceiling with fine detail.
Pixel8 litFloor(double yaw, double pitch)
{
    if (pitch >= 0)
        return {150, 190, 220, 0};
    const auto grey = uint8_t(70 + 40 * std::sin(40 * yaw) * std::sin(40 * pitch));
    return {grey, grey, grey, 0};
}

/// A blue floor lit under a dark ceiling with fine detail: brighter than the ceiling and bluer, as a sky, but of one
/// colour whichever way one looks down.
Pixel8 blueFloorUnderDarkCeiling(double yaw, double pitch)
{
    if (pitch >= 0)
        return {200, 125, 70, 0};
    const auto grey = uint8_t(55 + 30 * std::sin(40 * yaw) * std::sin(40 * pitch));
    return {grey, grey, grey, 0};
}

/// The edges of buildings all round, upright, every 7.5 degrees, over a plain ground and under a plain sky.
Pixel8 uprightEdges(double yaw, double pitch)
{
    const auto grey = uint8_t(std::sin(24 * yaw) > 0 ? 190 : 70);
    return pitch > 1.3 ? Pixel8{110, 110, 110, 0} : Pixel8{grey, grey, grey, 0};
}

/// Thin dark trunks every 20 degrees of heading, standing on a lighter ground of diagonal tiles whose edges run at
/// every slant but upright.
Pixel8 trunksOnDiagonalTiles(double yaw, double pitch)
{
    constexpr double trunkEvery = 20, trunkWidth = 1.2, tile = 6; // degrees
    const double heading = toDegrees(yaw), height = toDegrees(pitch);
    if (std::abs(std::remainder(heading, trunkEvery)) < trunkWidth / 2 && height > -20 && height < 70)
        return {40, 40, 40, 0};
    const bool light = (int(std::floor((heading + height) / tile)) + int(std::floor((heading - height) / tile))) % 2;
    const auto grey = uint8_t(light ? 170 : 110);
    return {grey, grey, grey, 0};
}

/// A tower's wall to the left of heading 0, its upright edges every 7.5 degrees up to the zenith, beside a clear blue
/// sky to the right, over a plain grey ground: a column of views at heading 0 shows the wall in one half of every frame
/// and the sky in the other, which a quarter turn parts far more clearly than its foot from its top.
Pixel8 towerBesideASky(double yaw, double pitch)
{
    if (pitch > 0.1)
        return {110, 110, 110, 0};
    if (std::sin(yaw) > 0)
        return {235, 200, 170, 0};
    const auto grey = uint8_t(std::sin(48 * yaw) > 0 ? 150 : 60);
    return {grey, grey, grey, 0};
}

/// The sharp lines of a pavement that meet at a point `degrees` from the zenith, ahead where that is positive.
Pixel8 pavingJoints(double yaw, double pitch, double degrees)
{
    const double lean = toRadians(degrees);
    const tvec3<double> direction{std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
    const tvec3<double> meet{0, std::cos(lean), std::sin(lean)}, across{1, 0, 0};
    const double around = std::atan2(dot(direction, across), dot(direction, cross(meet, across)));
    const auto grey = uint8_t(std::sin(24 * around) > 0 ? 250 : 10);
    return {grey, grey, grey, 0};
}

/// Faint upright edges above the horizon, and from a little below it the sharp lines of a pavement that meet at a
/// point `degrees` from the zenith, ahead where that is positive: lines on the ground that meet elsewhere than
/// overhead.
template <int degrees>
Pixel8 uprightsOverPavement(double yaw, double pitch)
{
    if (pitch < 0.2) {
        const auto faint = uint8_t(std::sin(24 * yaw) > 0 ? 150 : 110);
        return {faint, faint, faint, 0};
    }
    return pavingJoints(yaw, pitch, degrees);
}

/// A court under a bright sky: the upright edges of its walls every 7.5 degrees up to 60 degrees, and on its floor
/// the sharp joints of the paving along the view, which meet at the horizon ahead and behind as the walls' edges meet
/// at the zenith and the nadir.
Pixel8 courtUnderABrightSky(double yaw, double pitch)
{
    if (pitch < -0.35)
        return {235, 235, 235, 0};
    if (pitch < 0) {
        const auto grey = uint8_t(std::sin(24 * yaw) > 0 ? 150 : 60);
        return {grey, grey, grey, 0};
    }
    return pavingJoints(yaw, pitch, 90);
}

/// A walkway seen from a bridge over it: walls on either side, their upright edges every 7.5 degrees down to the
/// walkway 30 degrees below the horizon, and on it the sharp joints of its paving along the view, which meet at the
/// horizon ahead in the middle of a frame held level.
Pixel8 walkwayBetweenWalls(double yaw, double pitch)
{
    if (pitch < 0.5)
        return uprightEdges(yaw, pitch);
    return uprightsOverPavement<90>(yaw, pitch);
}

/// A tower's face 30 metres ahead across the end of a street, under a plain sky and over paving whose joints, a metre
/// apart, run along and across the view; the camera 1.6 metres above the paving. The tower rises 60 metres, its edges
/// and piers upright every 8 metres and its floors level every 3.5; the street's walls rise 20 metres, their edges
/// upright every 8 metres and, where `wallFloors`, their floors level every 3.5 metres along the view. Portrait frames
/// looking up the tower see its floors across every frame, as a row's upright lines would lie a quarter turned. The
/// lines fade over a few pixels, as a lens draws them: the steps of hard ones along the pixels would be read as lines
/// of their own.
Pixel8 towerAtTheEndOfAStreet(double yaw, double pitch, double halfStreet, bool wallFloors)
{
    constexpr double ahead = 30, tower = 60, walls = 20, eye = 1.6;
    const tvec3<double> direction{std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
    // How much of a line every `step` metres lies at `metres`, fading over `width` metres either side.
    const auto lineAt = [](double metres, double step, double width) {
        return std::max(0.0, 1 - std::abs(metres - step * std::round(metres / step)) / width);
    };
    const auto shade = [](double face, double line) {
        const auto grey = uint8_t(std::clamp((175 - 130 * std::min(1.0, line)) * face, 0.0, 255.0));
        return Pixel8{grey, grey, grey, 0};
    };
    const double toGround = direction.y < 0 ? eye / -direction.y : INFINITY;
    const double toWall = std::abs(direction.x) > 0 ? halfStreet / std::abs(direction.x) : INFINITY;
    const double toTower = direction.z > 0 ? ahead / direction.z : INFINITY;
    const double nearest = std::min({toGround, toWall, toTower});
    const tvec3<double> at = direction * nearest;
    // Joints further off than a few metres would be finer than the pixels.
    constexpr double jointsSeen = 8;
    if (nearest == toGround && std::isfinite(nearest))
        return shade(0.8, nearest < jointsSeen ? lineAt(at.x, 1, 0.06) + lineAt(at.z, 1, 0.06) : 0);
    if (nearest == toWall && at.y + eye < walls)
        return shade(1, lineAt(at.z, 8, 0.3) + (wallFloors ? lineAt(at.y + eye, 3.5, 0.3) : 0));
    if (nearest == toTower && at.y + eye < tower)
        return shade(1, lineAt(at.x, 8, 0.3) + lineAt(at.y + eye, 3.5, 0.3));
    return {225, 200, 170, 0};
}

/// A tower 30 metres wide and 100 high, 30 metres ahead across a plain square, its piers every 1.5 metres and its
/// floors every 3.5, under a warm sky: a long lens sees several piers in every frame.
Pixel8 towerOfNarrowPiers(double yaw, double pitch)
{
    constexpr double ahead = 30, halfWidth = 15, tower = 100, eye = 1.6;
    const tvec3<double> direction{std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
    const auto lineAt = [](double metres, double step, double width) {
        return std::max(0.0, 1 - std::abs(metres - step * std::round(metres / step)) / width);
    };
    if (direction.z > 0) {
        const tvec3<double> at = direction * (ahead / direction.z);
        if (std::abs(at.x) < halfWidth && at.y + eye > 0 && at.y + eye < tower) {
            const double line = std::min(1.0, lineAt(at.x, 1.5, 0.12) + lineAt(at.y + eye, 3.5, 0.12));
            const auto grey = uint8_t(175 - 130 * line);
            return {grey, grey, grey, 0};
        }
    }
    if (direction.y < 0)
        return {120, 120, 120, 0};
    return {225, 200, 170, 0};
}

/// The tower across the end of a street 24 metres wide, whose walls show no floors.
Pixel8 towerFaceOverPaving(double yaw, double pitch)
{
    return towerAtTheEndOfAStreet(yaw, pitch, 12, /*wallFloors=*/false);
}

/// A tower 16 metres wide and 60 high faced squarely across a paved square, 30 metres ahead, under `sky` (of the sine
/// of the height): its floors run across its face every 3.5 metres, `floors` times as dark as the piers that run up
/// it every 4, `piers` times as dark as they may be. The paving is `paving` bright on average, its pattern repeating
/// `stones` times in 2 pi metres, and `warmth` steps redder than grey and as much less blue.
Pixel8 towerUnder(double yaw, double pitch, double floors, Pixel8 (*sky)(double height), double paving = 120,
                  double stones = 3, double warmth = 0, double piers = 1)
{
    constexpr double ahead = 30, halfWidth = 8, tower = 60, eye = 1.6;
    const tvec3<double> direction{std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
    const auto lineAt = [](double metres, double step, double width) {
        return std::max(0.0, 1 - std::abs(metres - step * std::round(metres / step)) / width);
    };
    const auto grey = [](double value) {
        const auto level = uint8_t(std::clamp(value, 0.0, 255.0));
        return Pixel8{level, level, level, 0};
    };
    const double toGround = direction.y < 0 ? eye / -direction.y : INFINITY;
    const double toTower = direction.z > 0 ? ahead / direction.z : INFINITY;
    if (toTower < toGround) {
        const tvec3<double> at = direction * toTower;
        if (std::abs(at.x) < halfWidth && at.y + eye < tower)
            return grey(150 -
                        110 * std::min(1.0, piers * lineAt(at.x, 4, 0.3) + floors * lineAt(at.y + eye, 3.5, 0.3)));
    }
    if (std::isfinite(toGround)) {
        const tvec3<double> at = direction * toGround;
        const Pixel8 stone = grey(paving + 40 * std::sin(stones * at.x) * std::sin(stones * at.z));
        return {uint8_t(std::max(0.0, stone[0] - warmth)), stone[1], uint8_t(std::min(255.0, stone[2] + warmth)), 0};
    }
    return sky(direction.y);
}

/// A plain grey sky, far brighter than the paving and no bluer, over a tower whose floors show fainter than its piers.
Pixel8 towerUnderAGreySky(double yaw, double pitch)
{
    return towerUnder(yaw, pitch, 0.22, [](double) { return Pixel8{212, 212, 212, 0}; });
}

/// The same grey sky over a tower whose floors show more clearly: read as the row, they meet somewhat more sharply
/// than its piers do read as the column.
Pixel8 towerWithClearFloorsUnderAGreySky(double yaw, double pitch)
{
    return towerUnder(yaw, pitch, 0.3, [](double) { return Pixel8{212, 212, 212, 0}; });
}

/// The grey sky over warm brick paving, which leaves the sky the bluer end though grey itself and no plainer than the
/// foot, over a tower whose floors show far more clearly than its faint piers.
Pixel8 towerWithStrongFloorsUnderAGreySkyOverBrick(double yaw, double pitch)
{
    return towerUnder(
        yaw, pitch, 0.8,
        [](double) {
            return Pixel8{212, 212, 212, 0};
        },
        100, 3, 25, 0.3);
}

/// A dull grey sky over pale paving of small setts that outshines it, no bluer, over the tower whose floors show
/// far fainter than its piers: only the sky's plainness tells which end is up.
Pixel8 towerUnderADullSkyOverPalePaving(double yaw, double pitch)
{
    return towerUnder(
        yaw, pitch, 0.1,
        [](double) {
            return Pixel8{165, 165, 165, 0};
        },
        205, 15);
}

/// The grey sky over trodden snow at the tower's foot, which outshines the sky and is no less grey.
Pixel8 towerUnderAGreySkyOverSnow(double yaw, double pitch)
{
    return towerUnder(
        yaw, pitch, 0.1,
        [](double) {
            return Pixel8{200, 200, 200, 0};
        },
        214, 15);
}

/// A sunset sky, pink at the horizon and deepening to violet overhead, over a tower whose floors show clearly.
Pixel8 towerAtSunset(double yaw, double pitch)
{
    return towerUnder(yaw, pitch, 0.4, [](double height) {
        const double deeper = std::sqrt(std::max(0.0, height));
        return Pixel8{uint8_t(150 + 50 * deeper), uint8_t(150 - 30 * deeper), uint8_t(220 - 100 * deeper), 0};
    });
}

/// A white fall down a cliff of warm rock over warm earth, under a dull sky far brighter than the rock and bluer than
/// it, though grey itself, and a little cooler to one side of the fall than to the other, as where the sun is behind
/// the clouds: as a row, its share of blue changes up the frames at that end as a clear sky's deepens.
Pixel8 fallUnderADullSky(double heading, double pitch)
{
    const double yaw = std::atan2(std::sin(heading), std::cos(heading));
    const double grain = std::cos(40 * yaw) * std::sin(40 * pitch);
    if (pitch < 0 && pitch > -1.1 + 0.1 * std::cos(6 * yaw) && std::abs(yaw) < 1.2) {
        if (std::abs(yaw) < 0.12)
            return {uint8_t(226 + 6 * grain), 230, 230, 0};
        return {uint8_t(85 + 35 * grain), uint8_t(100 + 35 * grain), uint8_t(125 + 35 * grain), 0};
    }
    const double across = std::cos(pitch) * std::sin(yaw);
    if (pitch < 0)
        return {uint8_t(166 + 30 * across), 170, uint8_t(176 - 15 * across), 0};
    return {uint8_t(75 + 40 * grain), uint8_t(95 + 40 * grain), uint8_t(120 + 40 * grain), 0};
}

enum class FallFoot { grass, troddenSnow, freshSnow };

/// The cliff a fall comes down: its height in metres, and whether its rock is grey granite rather than warm rock.
struct Cliff {
    double height = 45;
    bool granite = false;
};

/// A white fall down a cliff of rock 25 metres ahead, 80 metres wide and about `cliff.height` high, under a plain
/// grey sky and over grass with a pale pool at the cliff's foot, or over trodden snow, which outshines the sky and is
/// as grey but busier, though bluer than warm rock, or over fresh snow, which is as bright and plainer than the rock;
/// the camera 1.6 metres above the ground. The fall's edges waver as they come down, and no line on the cliff runs
/// straight up it.
Pixel8 fallUnderAGreySky(double heading, double pitch, FallFoot foot, Cliff cliff = {})
{
    constexpr double ahead = 25, eye = 1.6;
    const double yaw = std::atan2(std::sin(heading), std::cos(heading));
    const double grain = std::sin(40 * yaw + 3 * std::sin(17 * pitch)) * std::sin(40 * pitch + 2 * std::sin(23 * yaw));
    if (std::abs(yaw) < std::numbers::pi / 2) {
        const double across = ahead * std::tan(yaw);
        const double height = -ahead * std::tan(pitch) / std::cos(yaw);
        if (std::abs(across) < 40 && height > -eye && height < cliff.height + 4 * std::sin(across / 5)) {
            if (std::abs(across + 1.5 * std::sin(height / 7)) < 3.5)
                return {uint8_t(230 + 4 * grain), uint8_t(232 + 4 * grain), uint8_t(232 + 4 * grain), 0};
            if (cliff.granite) {
                // Granite's grain wanders further, and sets no lines along or across the cliff.
                const double speckle =
                    std::sin(40 * yaw + 3 * std::sin(13 * pitch)) * std::sin(40 * pitch + 3 * std::sin(11 * yaw));
                return {uint8_t(95 + 45 * speckle), uint8_t(92 + 45 * speckle), uint8_t(95 + 45 * speckle), 0};
            }
            return {uint8_t(80 + 45 * grain), uint8_t(90 + 45 * grain), uint8_t(100 + 45 * grain), 0};
        }
    }
    if (pitch <= 0)
        return {uint8_t(205 + 2 * grain), uint8_t(205 + 2 * grain), uint8_t(205 + 2 * grain), 0};
    const double far = eye / std::tan(pitch);
    const double along = far * std::cos(yaw), side = far * std::sin(yaw);
    if (along > 8 && along < ahead && std::abs(side) < 18)
        return {uint8_t(215 + 8 * grain), uint8_t(220 + 8 * grain), uint8_t(215 + 8 * grain), 0};
    if (foot == FallFoot::troddenSnow)
        return {uint8_t(214 + 32 * grain), uint8_t(211 + 32 * grain), uint8_t(209 + 32 * grain), 0};
    if (foot == FallFoot::freshSnow)
        return {uint8_t(228 + 4 * grain), uint8_t(226 + 4 * grain), uint8_t(224 + 4 * grain), 0};
    return {uint8_t(70 + 50 * grain), uint8_t(100 + 50 * grain), uint8_t(95 + 50 * grain), 0};
}

Pixel8 fallUnderAGreySkyOverGrass(double heading, double pitch)
{
    return fallUnderAGreySky(heading, pitch, FallFoot::grass);
}

Pixel8 fallUnderAGreySkyOverSnow(double heading, double pitch)
{
    return fallUnderAGreySky(heading, pitch, FallFoot::troddenSnow);
}

Pixel8 fallUnderAGreySkyOverFreshSnow(double heading, double pitch)
{
    return fallUnderAGreySky(heading, pitch, FallFoot::freshSnow);
}

/// The same fall down a cliff of granite 60 metres high, which fills the upper frames of a column: that end is far
/// busier than the fresh snow at its foot and hardly less blue.
Pixel8 fallDownAHighCliffOverFreshSnow(double heading, double pitch)
{
    return fallUnderAGreySky(heading, pitch, FallFoot::freshSnow, {.height = 60, .granite = true});
}

/// The tower at the end of a street 18 metres wide between walls whose floors run along the view: with the
/// paving's joints along it they all meet ahead, in the middle of a frame held level.
Pixel8 towerOverANarrowStreet(double yaw, double pitch)
{
    return towerAtTheEndOfAStreet(yaw, pitch, 9, /*wallFloors=*/true);
}

/// Buildings across a plaza, their upright edges every 7.5 degrees, ending 6 degrees below the horizon, and below them
/// only the sharp joints of the paving along the view, which meet at the horizon ahead: seen from a tower over the
/// plaza, only the frames near level show the buildings; from the plaza, a tower's lowest frame shows the joints meet
/// near its middle.
Pixel8 buildingsAcrossAPlaza(double yaw, double pitch)
{
    if (pitch < 0.1)
        return uprightEdges(yaw, pitch);
    return pavingJoints(yaw, pitch, 90);
}

/// Buildings across a plaza, their upright edges every 7.5 degrees, down to 14 degrees below the horizon, over plain
/// paving.
Pixel8 buildingsOverPlainPaving(double yaw, double pitch)
{
    return pitch < 0.25 ? uprightEdges(yaw, pitch) : Pixel8{120, 120, 120, 0};
}

/// Buildings round a square, their upright edges every 7.5 degrees, up to 14 degrees above the horizon, under a plain
/// sky.
Pixel8 buildingsUnderAPlainSky(double yaw, double pitch)
{
    return pitch > -0.25 ? uprightEdges(yaw, pitch) : Pixel8{230, 200, 170, 0};
}

/// A tower's faint upright edges ahead, every 7.5 degrees, over a busy ground of patches, each striped hard dark and
/// light its own way: the frames at the tower's foot hold many times the straight edges of those that look up its
/// face, running every way.
Pixel8 towerOverABusyGround(double yaw, double pitch)
{
    if (pitch < 0) {
        const auto faint = uint8_t(std::abs(yaw) < 0.35 && std::sin(24 * yaw) > 0 ? 140 : 115);
        return {faint, faint, faint, 0};
    }
    const double way = 2.4 * std::floor(8 * yaw) + 3.7 * std::floor(8 * pitch);
    const auto grey = uint8_t(std::sin(60 * (yaw * std::cos(way) + pitch * std::sin(way))) > 0 ? 250 : 10);
    return {grey, grey, grey, 0};
}

/// A narrow spire's upright edges ahead, up to the zenith, against a plain sky, and behind the camera the broad wall it
/// stands before, its edges twice as close: a column shot up the spire and over the zenith holds a fraction of
/// the wall's lines in the frames on the spire's side, though each of them shows its lines meet at the zenith.
Pixel8 spireBeforeABroadWall(double yaw, double pitch)
{
    if (pitch > 0)
        return {120, 120, 120, 0};
    if (std::cos(yaw) < 0) {
        const auto grey = uint8_t(std::sin(48 * yaw) > 0 ? 190 : 70);
        return {grey, grey, grey, 0};
    }
    if (std::abs(yaw) > 0.6)
        return {235, 200, 170, 0};
    const auto grey = uint8_t(std::sin(24 * yaw) > 0 ? 190 : 70);
    return {grey, grey, grey, 0};
}

/// The spire before the broad wall, its tip some 60 degrees up: the frame that looks past it holds a few of its
/// edges against a plain sky.
Pixel8 spireTipBeforeABroadWall(double yaw, double pitch)
{
    if (std::cos(yaw) >= 0 && pitch < -1.05)
        return {235, 200, 170, 0};
    return spireBeforeABroadWall(yaw, pitch);
}

/// The spire before the broad wall over a busy ground of patches, each striped its own way: a column started level
/// holds that ground in its lowest frame, whose edges run every way, beside the spire's few.
Pixel8 spireBeforeABroadWallOverABusyGround(double yaw, double pitch)
{
    if (pitch <= 0)
        return spireBeforeABroadWall(yaw, pitch);
    const double way = 2.4 * std::floor(8 * yaw) + 3.7 * std::floor(8 * pitch);
    const auto grey = uint8_t(std::sin(60 * (yaw * std::cos(way) + pitch * std::sin(way))) > 0 ? 250 : 10);
    return {grey, grey, grey, 0};
}

/// A mast a few degrees wide ahead, over a busy ground of patches, each striped its own way, against a plain sky, and
/// behind the camera the broad wall it stands before: the level frame's edges run every way, and the mast's two edges
/// show little of where they meet.
Pixel8 mastBeforeABroadWall(double yaw, double pitch)
{
    if (pitch > 0)
        return spireBeforeABroadWallOverABusyGround(yaw, pitch);
    if (std::cos(yaw) < 0)
        return spireBeforeABroadWall(yaw, pitch);
    const auto grey = uint8_t(std::abs(yaw) < 0.05 ? 70 : 235);
    return {grey, grey, grey, 0};
}

/// A spire's faint upright edges ahead, every 7.5 degrees, high over a busy town of patches, each striped hard dark and
/// light its own way, up to 45 degrees above the horizon: only the frames that look up past the town show the
/// spire's lines, and the town's frames hold many times their edges, running every way.
Pixel8 spireOverABusyTown(double yaw, double pitch)
{
    if (pitch < -0.8)
        return towerOverABusyGround(yaw, pitch);
    const double way = 2.4 * std::floor(8 * yaw) + 3.7 * std::floor(8 * pitch);
    const auto grey = uint8_t(std::sin(60 * (yaw * std::cos(way) + pitch * std::sin(way))) > 0 ? 250 : 10);
    return {grey, grey, grey, 0};
}

/// A railway running across the view, under blotches without straight edges, as of foliage: its rails and
/// sleepers are the only lines, and none of them stands upright.
Pixel8 railwayUnderFoliage(double yaw, double pitch)
{
    if (pitch < 0.05) {
        const double blotch =
            std::sin(5.3 * yaw + 3 * std::sin(7.1 * pitch)) * std::sin(6.7 * pitch + 2 * std::cos(4.3 * yaw));
        const auto grey = uint8_t(blotch > 0.2 ? 190 : blotch < -0.2 ? 90 : 140);
        return {grey, grey, grey, 0};
    }
    // Metres on the ground, the camera one above it.
    const double along = std::cos(pitch) * std::sin(yaw) / std::sin(pitch);
    const double across = std::cos(pitch) * std::cos(yaw) / std::sin(pitch);
    const bool rail = std::abs(std::abs(across) - 0.72) < 0.1;
    const bool sleeper = std::abs(across) < 1.5 && std::abs(along - std::round(along)) < 0.2;
    const auto grey = uint8_t(rail ? 235 : sleeper ? 40 : 120);
    return {grey, grey, grey, 0};
}

/// The rays of a sunburst painted on a wall ahead, dark and light by turns every 4.5 degrees, that meet 8 degrees below
/// the horizon: through a long lens held level, they lean every way in the frame and meet just below it, where upright
/// lines would meet were the frame looking nearly straight down.
Pixel8 sunburstBelowTheHorizon(double yaw, double pitch)
{
    const double ray = std::atan2(toDegrees(yaw), toDegrees(pitch) + 8);
    const auto grey = uint8_t(std::sin(40 * ray) > 0 ? 180 : 80);
    return {grey, grey, grey, 0};
}

/// A stairwell under a skylight: a blue sky only within 12 degrees of the zenith, red walls with fine detail round
/// it, a grey floor. The rim of the skylight parts the frame looking up into a sky above and walls below, as a skyline
/// would, though only along a short stretch of any line across it.
Pixel8 skylightOverAStairwell(double yaw, double pitch)
{
    if (pitch < toRadians(12.0) - std::numbers::pi / 2)
        return {230, 210, 190, 0};
    const double detail = std::sin(40 * (yaw + pitch)) * std::sin(40 * (yaw - pitch));
    if (pitch < 0)
        return {uint8_t(60 + 30 * detail), uint8_t(80 + 30 * detail), uint8_t(150 + 40 * detail), 0};
    return {uint8_t(110 + 40 * detail), uint8_t(110 + 40 * detail), uint8_t(110 + 40 * detail), 0};
}

/// A plain grey world with one dark, straight pole in it, seen from a column of views at heading 0 that looks 30
/// degrees down at its foot: the pole crosses the middle of that lowest view and leans away from the column's plane,
/// out of sight of the views above the next one.
Pixel8 poleAcrossTheFoot(double yaw, double pitch)
{
    const double down = toRadians(30.0), away = toRadians(33.0);
    const tvec3<double> foot{0, std::sin(down), std::cos(down)};
    const tvec3<double> along =
        tvec3<double>{0, -std::cos(down), std::sin(down)} * std::cos(away) + tvec3<double>{1, 0, 0} * std::sin(away);
    const tvec3<double> direction{std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
    const bool onPole = std::abs(dot(direction, cross(foot, along).normalized())) < std::sin(toRadians(0.75)) &&
                        dot(direction, foot) > 0;
    return onPole ? Pixel8{40, 40, 40, 0} : Pixel8{150, 150, 150, 0};
}

/// A warm, lit ceiling with fine detail over darker grey-blue tiles, as indoors under lamps: the ceiling is the
/// brighter side, but neither the plainer nor the bluer.
Pixel8 warmCeilingOverTiles(double yaw, double pitch)
{
    const double detail = 30 * std::sin(40 * yaw) * std::sin(40 * pitch);
    return pitch < 0 ? Pixel8{uint8_t(120 + detail), uint8_t(170 + detail), uint8_t(215 + detail), 0}
                     : Pixel8{uint8_t(150 + detail), uint8_t(140 + detail), uint8_t(130 + detail), 0};
}

/// A plain, pinkish white tent roof over green grass with fine detail: far brighter and plainer than the grass, and
/// bluer than it, but warm itself, as no clear sky is.
Pixel8 tentOverGrass(double yaw, double pitch)
{
    if (pitch < 0)
        return {200, 205, 235, 0};
    const double detail = 25 * std::sin(40 * yaw) * std::sin(40 * pitch);
    return {uint8_t(40 + detail), uint8_t(110 + detail), uint8_t(80 + detail), 0};
}

/// A street at heading 0 under a clear blue sky, a warm sunlit wall rising 60 degrees on its left and a shaded one
/// on its right, over paving in their shade: the walls part the views side to side more than the sky and the walls
/// part them from the paving.
Pixel8 sunlitStreet(double yaw, double pitch)
{
    if (pitch >= 0)
        return {100, 110, 120, 0};
    if (pitch < -1.05)
        return {235, 200, 170, 0};
    return std::sin(yaw) < 0 ? Pixel8{200, 215, 230, 0} : Pixel8{90, 80, 75, 0};
}

/// The street of sunlitStreet(), the edges of its walls' windows upright every 7.5 degrees: a short column of views
/// along it, from the paving up past the walls, parts side to side far more clearly than its sky differs from its
/// paving, while the walls' edges meet overhead as the views lie.
Pixel8 sunlitStreetWithUprightEdges(double yaw, double pitch)
{
    const Pixel8 street = sunlitStreet(yaw, pitch);
    if (pitch >= 0 || pitch < -1.05 || std::sin(24 * yaw) > 0)
        return street;
    return {uint8_t(street[0] * 3 / 4), uint8_t(street[1] * 3 / 4), uint8_t(street[2] * 3 / 4), 0};
}

/// A street at heading 0 under a plain grey overcast, bluish glass rising 60 degrees on its left and warm stone as
/// bright on its right, over dark paving with fine detail: the glass is bluer than the sky, and no brighter than the
/// stone.
Pixel8 overcastStreetWithGlass(double yaw, double pitch)
{
    if (pitch >= 0) {
        const auto grey = uint8_t(100 + 30 * std::sin(40 * yaw) * std::sin(40 * pitch));
        return {grey, grey, grey, 0};
    }
    if (pitch < -1.05)
        return {205, 205, 205, 0};
    return std::sin(yaw) < 0 ? Pixel8{150, 120, 100, 0} : Pixel8{105, 120, 135, 0};
}

/// A street seen from its pavement, facing at heading 70 a shaded wall 12 m away that rises 20 m above the eye, the
/// upright edges of its windows every metre, over pale paving 1.6 m below the eye, its slabs 60 cm across; the near
/// wall is 3 m behind. A row of landscape frames along the wall sees no sky, and the paving is the brighter half of
/// every frame.
Pixel8 shadedWallOverPaleStreet(double yaw, double pitch)
{
    constexpr double across = 12, behind = 3, above = 20, below = 1.6, slab = 0.6; // metres
    const double facing = yaw - toRadians(70.0);
    const double distance = (std::cos(facing) > 0 ? across : behind) / std::max(std::abs(std::cos(facing)), 1e-6);
    const double rise = -std::tan(pitch) * distance;
    if (rise < -below) {
        const double out = below / std::tan(pitch);
        const bool joint = std::fmod(std::abs(out * std::sin(facing)), slab) < slab / 6 ||
                           std::fmod(std::abs(out * std::cos(facing)), slab) < slab / 6;
        return joint ? Pixel8{140, 140, 140, 0} : Pixel8{190, 190, 190, 0};
    }
    if (rise > above)
        return {200, 200, 200, 0};
    const auto grey = uint8_t(std::sin(3 * distance * std::sin(facing)) > 0 ? 90 : 40);
    return {grey, grey, grey, 0};
}

/// A street seen from its pavement, facing at heading 0 a wall 8 m away that rises 20 m above the eye, its windows
/// framed by dark lines every 1.5 m across and every 3 m up, over paving 1.6 m below the eye as bright as the wall, its
/// slabs 60 cm across; the near wall behind is 3 m away. A row of landscape frames along it sees no sky and no side
/// brighter, and the rows of windows and the joints along the street meet ahead along it, a quarter turn from where
/// the row faces.
Pixel8 windowedWallOverPaving(double yaw, double pitch)
{
    constexpr double across = 8, behind = 3, above = 20, below = 1.6, slab = 0.6, bay = 1.5, storey = 3; // metres
    const double distance = (std::cos(yaw) > 0 ? across : behind) / std::max(std::abs(std::cos(yaw)), 1e-6);
    const double rise = -std::tan(pitch) * distance;
    const auto near = [](double at, double step) { return std::abs(at / step - std::round(at / step)) < 0.08; };
    if (rise < -below) {
        const double out = below / std::tan(pitch);
        const bool joint = near(out * std::sin(yaw), slab) || near(out * std::cos(yaw), slab);
        return joint ? Pixel8{90, 90, 90, 0} : Pixel8{130, 130, 130, 0};
    }
    if (rise > above)
        return {200, 200, 200, 0};
    return near(distance * std::sin(yaw), bay) || near(rise, storey) ? Pixel8{40, 40, 40, 0} : Pixel8{150, 150, 150, 0};
}

/// Tall facades all round a street, their upright edges every 7.5 degrees up to 70 degrees, sunlit on the left and
/// shaded on the right, under a pale sky no brighter than the paving: a pair tilted up and down parts the sunlit
/// side from the shaded one far more clearly than its sky from its paving, while the facades' edges meet overhead.
Pixel8 tallFacades(double yaw, double pitch)
{
    if (pitch >= 0)
        return {135, 135, 135, 0};
    if (pitch < -1.22)
        return {150, 140, 135, 0};
    const double lit = std::sin(yaw) < 0 ? 200 : 70;
    const auto grey = uint8_t(std::sin(24 * yaw) > 0 ? lit : lit * 3 / 4);
    return {grey, grey, grey, 0};
}

/// A yard between walls under a grey sky as bright as its paving: the walls' faint upright edges every 7.5 degrees
/// from a little below the horizon up to 60 degrees above it, and on the paving the sharp joints along the view,
/// which meet at the horizon ahead and behind. Every surface has a fine grain, as stone and render have, so that lines
/// of every tilt are read somewhere; the walls stand above the camera, and only their foot reaches below it.
Pixel8 yardUnderAGreySky(double yaw, double pitch)
{
    const auto grain = [&] {
        const auto cell = [](double angle) { return int64_t(std::floor(angle * 120)); };
        uint64_t hash = uint64_t(cell(yaw) * 73856093) ^ uint64_t(cell(pitch) * 19349663);
        hash = (hash ^ (hash >> 13)) * 0x5bd1e995;
        return int(hash >> 40 & 31) - 16;
    };
    if (pitch < -1.05)
        return {140, 140, 140, 0};
    if (pitch < 0.05) {
        const auto grey = uint8_t(std::clamp((std::sin(24 * yaw) > 0 ? 160 : 110) + grain(), 0, 255));
        return {grey, grey, grey, 0};
    }
    const Pixel8 joint = pavingJoints(yaw, pitch, 90);
    const auto grey = uint8_t(std::clamp((joint[0] > 128 ? 230 : 40) + grain(), 0, 255));
    return {grey, grey, grey, 0};
}

/// Trunks all round, their upright edges every 7.5 degrees from a little below the horizon up to 50 degrees above it,
/// under a pale sky, over a lawn crossed by the sharp edges of paths that run across heading 0 and meet at the horizon
/// to either side. The sky parts from the ground no more than a few steps; a pair tilted up and down at heading 0 and
/// stored a quarter turned lies as a row whose zenith is where those edges meet.
Pixel8 trunksOverPathsAcross(double yaw, double pitch)
{
    if (pitch < -0.87)
        return {140, 140, 140, 0};
    if (pitch < 0.05) {
        const auto grey = uint8_t(std::sin(24 * yaw) > 0 ? 170 : 60);
        return {grey, grey, grey, 0};
    }
    return pavingJoints(yaw - std::numbers::pi / 2, pitch, 90);
}

/// A clear sky over snow brighter than it, trunks all round as in trunksOverPathsAcross(), and no paths.
Pixel8 trunksOverSnow(double yaw, double pitch)
{
    if (pitch < -0.87)
        return {235, 190, 150, 0};
    if (pitch < 0.05) {
        const auto grey = uint8_t(std::sin(24 * yaw) > 0 ? 120 : 50);
        return {grey, grey, grey, 0};
    }
    return {248, 248, 248, 0};
}

/// Paints what `image` sees, where it now lies; black beyond its image circle, where it has one.
void paint(InputImage& image, Scenery scenery)
{
    const _CircularCrop& circle = image.projection.crop;
    for (const tInputSize size : {tInputSize::work, tInputSize::full}) {
        PanoImage& pixels = *image.get(size);
        const double radius = circle.radius * std::min(pixels.width(), pixels.height()) / 2;
        for (int y = 0; y < pixels.height(); ++y) {
            Pixel8* row = pixels.row<Pixel8>(y);
            for (int x = 0; x < pixels.width(); ++x) {
                const double off =
                    std::hypot(x + 0.5 - circle.centreX * pixels.width(), y + 0.5 - circle.centreY * pixels.height());
                if (circle.isActive() && off > radius) {
                    row[x] = {0, 0, 0, 0};
                    continue;
                }
                double yaw, pitch;
                getInWorldDirection(&image, size, x, y, yaw, pitch);
                row[x] = scenery(yaw, pitch);
            }
        }
    }
}

struct Levelled {
    double tilt = 0; ///< Of the first frame against how it was shot, in degrees.
    HorizonGuess guess = HorizonGuess::none;
};

/// Levels images shot as `cameras`, their pictures of `scenery` or, without one, all white; through circular fisheyes
/// unless `lens` says otherwise. A `body` turn (yaw, pitch, roll) turns them all together, as a rig shooting at once
/// is held, before they take their pictures.
Levelled levelled(const std::vector<test::Camera>& cameras, Scenery scenery, std::array<double, 3> body = {},
                  tLens lens = tLens::circularFisheye, _CircularCrop circle = {})
{
    test::PhotoSet photos;
    for (const test::Camera& camera : cameras) {
        InputImage& image = photos.add(camera);
        if (lens != tLens::regular)
            image.setLens(0, 0, 0, 0, {}, {}, lens, /*oldModel=*/false);
        image.projection.crop = circle;
    }
    const std::vector<InputImage*> selected = photos.all();
    PanoramaOrientation orientation(selected, photos);
    orientation.transformArbitrary3D(body[0], body[1], body[2]);
    if (scenery)
        for (InputImage* image : selected)
            paint(*image, scenery);
    const _ImageOrientation shot = photos.orientation(0);
    orientation.transformArbitrary3D(30, 10, -20);
    GridAlign grid;
    const HorizonGuess guess = orientation.horizonHeuristic3D(grid, {});
    const tmatrix4x4<double> turn = rotationOf(photos.orientation(0)) * rotationOf(shot).transposed();
    return {toDegrees(std::acos(std::clamp(turn(1, 1), -1.0, 1.0))), guess};
}

std::vector<test::Camera> withPoles(std::vector<test::Camera> cameras)
{
    for (const double pitch : {89, -89}) {
        test::Camera pole = cameras.front();
        pole.pitch = pitch;
        cameras.push_back(pole);
    }
    return cameras;
}

/// A sky with soft clouds over calm water: the sky is far the brighter and a little the busier, the water the bluer.
Pixel8 cloudsOverWater(double yaw, double pitch)
{
    const bool sky = pitch < 0;
    const double cloud = (sky ? 6 : 2) * std::sin(5 * yaw) * std::sin(5 * pitch);
    Pixel8 pixel{};
    pixel.c[channel::blue] = uint8_t((sky ? 200 : 110) + cloud);
    pixel.c[channel::green] = uint8_t((sky ? 180 : 95) + cloud);
    pixel.c[channel::red] = uint8_t((sky ? 140 : 60) + cloud);
    return pixel;
}

/// A pale sky with soft clouds, its blue deepening up from the horizon, over a plain grey ground: the sky is the
/// brighter and a little the busier side, and hardly blue on the whole.
Pixel8 paleSkyOverPlainGround(double yaw, double pitch)
{
    if (pitch >= 0)
        return {120, 120, 120, 0};
    const double cloud = 6 * std::sin(5 * yaw) * std::sin(5 * pitch), height = -std::sin(pitch);
    Pixel8 pixel{};
    pixel.c[channel::blue] = uint8_t(175 + 25 * height + cloud);
    pixel.c[channel::green] = uint8_t(172 + cloud);
    pixel.c[channel::red] = uint8_t(170 - 5 * height + cloud);
    return pixel;
}

TEST(HorizonSky, APairAtThePolesLiesWithTheSkyUpWhereItShowsOne)
{
    // Two fisheyes looking straight up and down level alike either way up, and the order of the files says nothing
    // of which looked up: their sky does, where it is clearly the brighter side and no busier than a sky is.
    const test::Camera lens{.width = 80, .height = 80, .hfov = 190};
    const auto pair = [&](double firstPitch) {
        test::Camera up = lens, down = lens;
        up.pitch = firstPitch;
        down.pitch = -firstPitch;
        return std::vector{up, down};
    };
    const struct {
        const char* name;
        double firstPitch;
        Scenery scenery;
        HorizonGuess guess;
    } cases[] = {
        {"clouds over water, the first looking up", 89, cloudsOverWater, HorizonGuess::polesLaidBySky},
        {"clouds over water, the first looking down", -89, cloudsOverWater, HorizonGuess::polesLaidBySky},
        {"sky over a detailed ground, the first looking down", -89, skyOverDetailedGround,
         HorizonGuess::polesLaidBySky},
        {"a pale sky over a plain ground, the first looking down", -89, paleSkyOverPlainGround,
         HorizonGuess::polesLaidBySky},
        // A lit ground is the brighter side but the busier, fresh snow hardly busier but neither blue nor deepening:
        // neither is a sky, and the pair stays as it lies.
        {"night over a lit ground, the first looking up", 89, nightOverLitGround, HorizonGuess::columnCentred},
        {"fresh snow under a grey sky, the first looking up", 89, freshSnowUnderGreySky, HorizonGuess::columnCentred},
        // Sunlit sand outshines a clear sky, far the bluer and the plainer side, whichever lens came first. A grey sky
        // over blue water is the brighter and the plainer, and a blue carpet is no bluer far off than near.
        {"a clear sky over sunlit sand, the first looking down", -89, blueSkyOverSunlitSand,
         HorizonGuess::polesLaidByBlueSky},
        {"a clear sky over sunlit sand, the first looking up", 89, blueSkyOverSunlitSand,
         HorizonGuess::polesLaidByBlueSky},
        {"a grey sky over blue water with waves, the first looking down", -89, overcastOverBlueWater<15>,
         HorizonGuess::polesLaidBySky},
        {"a tiled ceiling over a blue carpet, the first looking up", 89, tiledCeilingOverBlueCarpet,
         HorizonGuess::columnCentred},
    };
    for (const auto& [name, firstPitch, scenery, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(pair(firstPitch), scenery);
        EXPECT_LT(result.tilt, 1.5);
        EXPECT_EQ(result.guess, guess);
    }
}

TEST(HorizonSky, FisheyesOnTheirSideComeOutWithTheSkyUpWhereTheyShowOne)
{
    // Turned on its side either way, or a quarter turned to a column, each of these rigs is levelled alike by its
    // frames' axes; only the pictures tell which way up it was.
    const test::Camera sideways{.width = 80, .height = 60, .roll = 90, .hfov = 200};
    const test::Camera otherWay{.width = 80, .height = 60, .roll = -90, .hfov = 200};
    const test::Camera square{.width = 60, .height = 60, .roll = 90, .hfov = 190};
    const std::pair<const char*, std::vector<test::Camera>> rigs[] = {
        {"four round", test::row(sideways, 4, 90)},
        {"four round, turned the other way", test::row(otherWay, 4, 90)},
        {"three round", test::row(square, 3, 120)},
        {"back to back", test::row(sideways, 2, 180)},
        {"a pair a third apart", test::row(otherWay, 2, 120)},
        {"four round and the poles", withPoles(test::row(square, 4, 90))},
    };
    for (const auto& [name, cameras] : rigs) {
        SCOPED_TRACE(name);
        const Levelled withSky = levelled(cameras, skyOverGround);
        EXPECT_LT(withSky.tilt, 0.5);
        EXPECT_EQ(withSky.guess, HorizonGuess::laidOnItsSideSkyUp);
        // Without a sky the frames tell nothing, and the levelling says that it guessed.
        const Levelled blank = levelled(cameras, nullptr);
        EXPECT_NE(blank.guess, HorizonGuess::laidOnItsSideSkyUp);
        EXPECT_NE(blank.guess, HorizonGuess::none);
    }
}

TEST(HorizonSky, ARigWithPoleLensesTurnedBetweenItsAxesLiesAsItsSkyTellsWhicheverWayItWasMounted)
{
    // Four lenses halfway between the rig's axes and one at each pole, square to those axes: read a quarter turned,
    // the pole lenses look along the horizon and the four halfway up and down, which is the same rig mounted on its
    // side. Only the pictures tell which way it was mounted; without them it stays as it lies and says it guessed.
    const test::Camera lens{.width = 60, .height = 60, .hfov = 190};
    std::vector<test::Camera> rig = withPoles(test::row(lens, 4, 90));
    for (size_t i = 0; i < 4; ++i)
        rig[i].yaw += 45;
    const struct {
        const char* name;
        std::array<double, 3> body;
        HorizonGuess withSky;
    } cases[] = {
        {"upright", {}, HorizonGuess::none},
        {"on its side", {0, 0, 90}, HorizonGuess::laidOnItsSideSkyUp},
        {"on its other side", {0, 0, -90}, HorizonGuess::laidOnItsSideSkyUp},
        {"on its side, facing elsewhere", {70, 0, 90}, HorizonGuess::laidOnItsSideSkyUp},
    };
    for (const auto& [name, body, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled withSky = levelled(rig, skyOverGround, body);
        EXPECT_LT(withSky.tilt, 0.5);
        EXPECT_EQ(withSky.guess, guess);
        EXPECT_EQ(levelled(rig, nullptr, body).guess, HorizonGuess::ringKeptUpright);
    }
}

TEST(HorizonSky, ARingShotOnItsSideComesOutWithTheSkyUpOrSaysWhichSideItTookForUp)
{
    // Levelled, a ring shot with the camera on its side may lie either way up. Trees and buildings stand dark against
    // a sky, whichever side is the brighter; by day a sky is also plainer or bluer than the ground. A lit ground under
    // a night sky, or snow under a grey one, is brighter and busier and shows none of that, and a grey sky behind
    // trees over brighter snow looks as grey figures on paving do: the images lie as the light has them, and the line
    // names the side that it took for up, not a sky.
    const test::Camera sideways{.width = 60, .height = 45, .roll = 90, .hfov = 45};
    const test::Camera otherWay{.width = 60, .height = 45, .roll = -90, .hfov = 45};
    constexpr HorizonGuess skyUp = HorizonGuess::laidOnItsSideSkyUp;
    constexpr HorizonGuess sideNamed = HorizonGuess::laidOnItsSideUpLeft;
    constexpr HorizonGuess blueSkyUp = HorizonGuess::laidOnItsSideBlueSkyUp;
    const std::tuple<const char*, test::Camera, Scenery, HorizonGuess> cases[] = {
        {"under a clear sky", sideways, blueSkyOverDetailedGround, skyUp},
        {"under a clear sky, turned the other way", otherWay, blueSkyOverDetailedGround, skyUp},
        {"under clouds", otherWay, overcastOverDetailedGround, skyUp},
        {"under a white sky with trees against it, over a lake", sideways, treesOverALake, skyUp},
        {"under a white sky with trees against it, over a lake, turned the other way", otherWay, treesOverALake, skyUp},
        {"on a beach with a crowd under a white sky", sideways, crowdOnABeach, skyUp},
        {"on a beach with a crowd under a white sky, turned the other way", otherWay, crowdOnABeach, skyUp},
        {"on snow under a grey sky with trees against it", sideways, treesOverSnow, sideNamed},
        {"on snow under a grey sky with trees against it, turned the other way", otherWay, treesOverSnow, sideNamed},
        {"at night", sideways, nightOverLitGround, sideNamed},
        {"at night, turned the other way", otherWay, nightOverLitGround, sideNamed},
        {"in the snow under a grey sky", sideways, snowUnderGreySky, sideNamed},
        {"in the snow under a grey sky, turned the other way", otherWay, snowUnderGreySky, sideNamed},
        {"under a warm haze with trees against it, over a lake", otherWay, treesInAWarmHazeOverALake, skyUp},
        {"in a hall with chairs on a floor under lamps", sideways, chairsOnALitFloor, sideNamed},
        {"in a hall with chairs on a floor under lamps, turned the other way", otherWay, chairsOnALitFloor, sideNamed},
        {"on sunlit sand with a crowd under a pale haze", sideways, crowdOnSunlitSand, blueSkyUp},
        {"on sunlit sand with a crowd under a pale haze, turned the other way", otherWay, crowdOnSunlitSand, blueSkyUp},
    };
    const auto named = [](HorizonGuess guess) {
        return guess == HorizonGuess::laidOnItsSideUpLeft || guess == HorizonGuess::laidOnItsSideUpRight ? sideNamed
                                                                                                         : guess;
    };
    for (const auto& [name, camera, scenery, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(test::row(camera, 12, 30), scenery, {}, tLens::regular);
        EXPECT_EQ(named(result.guess), guess);
        // Where the sky is told, it is up; elsewhere the images lie level, one way up or the other.
        if (guess == skyUp || guess == blueSkyUp)
            EXPECT_LT(result.tilt, 1);
        else
            EXPECT_LT(std::min(result.tilt, 180 - result.tilt), 1);
    }
}

TEST(HorizonSky, ARingShotOnItsSideOverFreshSnowComesOutWithThePlainerSkyUp)
{
    // Fresh snow is brighter than a grey sky and hardly busier, but the sky shows hardly any texture at all: a third
    // of its own more is no sky's. The plainer side is up, and the line names the side taken for up.
    const std::pair<const char*, double> cases[] = {{"turned one way", 90}, {"turned the other way", -90}};
    for (const auto& [name, roll] : cases) {
        SCOPED_TRACE(name);
        const test::Camera camera{.width = 60, .height = 45, .roll = roll, .hfov = 45};
        const Levelled result = levelled(test::row(camera, 12, 30), freshSnowUnderGreySky, {}, tLens::regular);
        EXPECT_TRUE(result.guess == HorizonGuess::laidOnItsSideUpLeft ||
                    result.guess == HorizonGuess::laidOnItsSideUpRight);
        EXPECT_LT(result.tilt, 1);
    }
}

TEST(HorizonSky, ARingShotOnItsSideAndTiltedComesOutWithTheSkyUpOverAThinStripOfGround)
{
    // Tilted up, a wide frame on its side sees the ground only along one edge; tilted down, the sky. Laid on its side,
    // the ring lies one way up or the other, and which way round the camera was turned is no better a guess.
    constexpr double tilt = 22;
    const std::tuple<const char*, double, double> cases[] = {
        {"tilted up", 90, -tilt},
        {"tilted up, turned the other way", -90, -tilt},
        {"tilted down", 90, tilt},
        {"tilted down, turned the other way", -90, tilt},
    };
    for (const auto& [name, roll, pitch] : cases) {
        SCOPED_TRACE(name);
        const test::Camera camera{.width = 60, .height = 45, .pitch = pitch, .roll = roll, .hfov = 70};
        const Levelled result = levelled(test::row(camera, 10, 36), blueSkyOverDetailedGround, {}, tLens::regular);
        EXPECT_EQ(result.guess, HorizonGuess::laidOnItsSideSkyUp);
        EXPECT_LT(result.tilt, 1);
    }
}

TEST(HorizonSky, FisheyesHeldUprightStayUprightUnderTheirSky)
{
    // A pair tilted up and down: the frame looking up sees the sky and the one looking down the ground, and a quarter
    // turn would lay each across the horizon, both halves alike. A ring with lenses at the poles: turned a quarter, the
    // pole lenses would look along the horizon and the ring's lenses at the poles.
    const test::Camera square{.width = 60, .height = 60, .hfov = 190};
    const auto tiltedApart = [&](double apart) {
        test::Camera up = square, down = square;
        up.pitch = -apart / 2;
        down.pitch = apart / 2;
        return std::vector{up, down};
    };
    const std::tuple<const char*, std::vector<test::Camera>, HorizonGuess> rigs[] = {
        {"pair 60 apart", tiltedApart(60), HorizonGuess::columnCentred},
        {"pair 90 apart", tiltedApart(90), HorizonGuess::columnCentred},
        {"four round and the poles", withPoles(test::row(square, 4, 90)), HorizonGuess::ringKeptUpright},
    };
    // Snow lit from one side parts their halves the quarter-turned way too, but less than the way they lie. A sky
    // clearly over the ground of a rig as it lies, and clearly less so turned, tells that it was upright: no guess.
    const std::pair<const char*, Scenery> sceneries[] = {{"sky", skyOverGround}, {"snow", snowInSideLight}};
    for (const auto& [name, cameras, guess] : rigs)
        for (const auto& [sceneryName, scenery] : sceneries) {
            SCOPED_TRACE(std::string(name) + " under " + sceneryName);
            const Levelled upright = levelled(cameras, scenery);
            EXPECT_LT(upright.tilt, 0.5);
            const bool toldBySky = guess == HorizonGuess::ringKeptUpright && scenery == skyOverGround;
            EXPECT_EQ(upright.guess, toldBySky ? HorizonGuess::none : guess);
        }
}

TEST(HorizonSky, FisheyePairTiltedUpAndDownInAStreetKeepsItsSkyUpAndOnItsSideIsTurnedToIt)
{
    // Read a quarter turned, a pair tilted up and down parts the sunlit wall from the shaded one; as it lies, the sky
    // and the walls from the paving. The wall is brighter but warmer than the sky, so the pair stays upright. Shot
    // with the camera on its side under an overcast, the pair lies with one side of the street up, bluer than the
    // grey sky but no brighter than the other side: it is turned to the sky.
    const test::Camera square{.width = 60, .height = 60, .hfov = 200};
    const auto tiltedApart = [&](double heading, double apart, double roll) {
        test::Camera up = square, down = square;
        up.yaw = down.yaw = heading;
        up.roll = down.roll = roll;
        up.pitch = apart / 2;
        down.pitch = -apart / 2;
        return std::vector{up, down};
    };
    const std::tuple<const char*, std::vector<test::Camera>, Scenery, HorizonGuess> cases[] = {
        {"40 up and down along the street", tiltedApart(0, 80, 0), sunlitStreet, HorizonGuess::columnCentred},
        {"35 up and down, facing a little across", tiltedApart(10, 70, 0), sunlitStreet, HorizonGuess::columnCentred},
        {"45 up and down, facing the other way", tiltedApart(180, 90, 0), sunlitStreet, HorizonGuess::columnCentred},
        {"on its side, the glass up", tiltedApart(0, 80, 90), overcastStreetWithGlass,
         HorizonGuess::columnOnItsSideSkyUp},
        {"on its side, the stone up", tiltedApart(0, 80, -90), overcastStreetWithGlass,
         HorizonGuess::columnOnItsSideSkyUp},
    };
    for (const auto& [name, cameras, scenery, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery);
        EXPECT_LT(result.tilt, 0.5);
        EXPECT_EQ(result.guess, guess);
    }
}

TEST(HorizonSky, FisheyePairLyingAsARowIsTurnedToAColumnOnlyUnderADaytimeSky)
{
    // Two frames always level as well read a quarter turned. A column tilted up and down, shot with the camera on its
    // side, lies as a row of two level views a quarter apart; only a sky tells that it was a column, and where the
    // pictures show none, or only a bright ground under a dark sky, it stays as it lies and says that it guessed.
    const test::Camera square{.width = 60, .height = 60, .hfov = 190};
    const auto pair = [&](double roll, double pitch, double yawApart) {
        test::Camera first = square, second = square;
        first.roll = second.roll = roll;
        first.pitch = -pitch;
        second.pitch = pitch;
        second.yaw = yawApart;
        return std::vector{first, second};
    };
    const std::vector<test::Camera> columnOnItsSide = pair(90, 40, 0);
    const std::vector<test::Camera> rowUpright = pair(0, 0, 90);
    constexpr double asItLies = 90;
    const std::tuple<const char*, std::vector<test::Camera>, Scenery, double, HorizonGuess> cases[] = {
        {"column on its side by day", columnOnItsSide, skyOverDetailedGround, 0, HorizonGuess::columnOnItsSideSkyUp},
        {"column on its side at night", columnOnItsSide, nightOverLitGround, asItLies, HorizonGuess::pairKeptAsItLies},
        {"column on its side, blank", columnOnItsSide, nullptr, asItLies, HorizonGuess::pairKeptAsItLies},
        {"row upright by day", rowUpright, skyOverDetailedGround, 0, HorizonGuess::none},
        {"row upright, blank", rowUpright, nullptr, 0, HorizonGuess::pairKeptAsItLies},
        // The two lenses of a camera that sees all round, held upright: read a quarter turned they would look at the
        // zenith and the nadir, which is no column tilted up and down, so they are not said to be one. Held on its
        // side, though, the camera lays them out alike, so blank pictures leave that a guess.
        {"back to back, blank", pair(0, 0, 180), nullptr, 0, HorizonGuess::backToBackKeptUpright},
        {"back to back at night", pair(0, 0, 180), nightOverLitGround, 0, HorizonGuess::none},
    };
    for (const auto& [name, cameras, scenery, tilt, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery);
        EXPECT_NEAR(result.tilt, tilt, 0.5);
        EXPECT_EQ(result.guess, guess);
    }
}

TEST(HorizonSky, FisheyeRigsHeldTiltedAreLevelledByTheirSky)
{
    // A rig's frames, shot at once, level alike however the whole rig leant: its lenses' line, or the plane of a
    // ring of them, is taken for level. Only a sky tells how far the rig leant, and a small lean, which a sky
    // hardly tells from an uneven skyline, stays as it is, said to be taken for level; so do views over part of a
    // turn.
    const test::Camera square{.width = 60, .height = 60, .hfov = 200};
    const std::vector<test::Camera> three = test::row(square, 3, 120);
    const std::vector<test::Camera> backToBack = test::row(square, 2, 180);
    const auto withLensAt = [&](double pitch) {
        test::Camera pole = square;
        pole.pitch = pitch;
        std::vector<test::Camera> cameras{pole};
        cameras.insert(cameras.end(), three.begin(), three.end());
        return cameras;
    };
    constexpr HorizonGuess tilted = HorizonGuess::fisheyesTiltedToSky;
    const std::tuple<const char*, std::vector<test::Camera>, std::array<double, 3>, Scenery, double, HorizonGuess>
        cases[] = {
            {"three round, rolled by day", three, {0, 0, 20}, skyOverDetailedGround, 0, tilted},
            {"three round, pitched and rolled by day", three, {40, 15, -25}, skyOverDetailedGround, 0, tilted},
            {"three round, level by day", three, {}, skyOverDetailedGround, 0, HorizonGuess::none},
            {"three round, leaning a little by day",
             three,
             {0, 0, 4},
             skyOverDetailedGround,
             4,
             HorizonGuess::rigTakenLevel},
            // A lens at a pole sees only the sky or the ground, and any tilt shows it the other side at its rim.
            {"three round and one at the zenith, level by day",
             withLensAt(90),
             {},
             skyOverDetailedGround,
             0,
             HorizonGuess::none},
            {"three round and one at the nadir, level by day",
             withLensAt(-90),
             {},
             skyOverDetailedGround,
             0,
             HorizonGuess::none},
            {"three round, rolled, blank", three, {0, 0, 20}, nullptr, 20, HorizonGuess::none},
            // Snow brighter than the sky looks as a sky seen through a rig held upside down: the rig stays, and says
            // so.
            {"three round, rolled over snow",
             three,
             {0, 0, 20},
             snowInSideLight,
             20,
             HorizonGuess::keptUprightBrighterBelow},
            {"back to back, rolled by day", backToBack, {0, 0, 20}, skyOverDetailedGround, 0, tilted},
            // Views over part of a turn see a skyline slope where they look, which reads as a tilt.
            {"three round, level before a hillside", three, {}, hillsideToOneSide, 0, HorizonGuess::none},
            {"three over a third of a turn, level before a hillside",
             test::row(square, 3, 60),
             {},
             hillsideToOneSide,
             0,
             HorizonGuess::none},
        };
    for (const auto& [name, cameras, body, scenery, tilt, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery, body);
        EXPECT_NEAR(result.tilt, tilt, 0.5);
        EXPECT_EQ(result.guess, guess);
    }
}

TEST(HorizonSky, TheTwoLensesOfAnAllRoundCameraOnItsSideComeOutWithTheSkyUpOrSayThatTheyMayLieOnTheirSide)
{
    // One body rolled a quarter turns its back lens the other way round from its front one. Their frames then lie as
    // those of the camera held upright, turned a quarter about the lenses' line: only the pictures tell which.
    const test::Camera square{.width = 60, .height = 60, .hfov = 200};
    const auto rig = [&](double bodyRoll, double yaw, double bodyPitch = 0) {
        test::Camera front = square, back = square;
        front.yaw = yaw;
        back.yaw = yaw + 180;
        front.roll = bodyRoll;
        back.roll = -bodyRoll;
        front.pitch = bodyPitch;
        back.pitch = -bodyPitch;
        return std::vector{front, back};
    };
    constexpr double asItLies = 90;
    const std::tuple<const char*, std::vector<test::Camera>, Scenery, double, HorizonGuess> cases[] = {
        {"on its side by day", rig(90, 0), skyOverDetailedGround, 0, HorizonGuess::laidOnItsSideSkyUp},
        {"on its side the other way by day", rig(-90, 40), skyOverDetailedGround, 0, HorizonGuess::laidOnItsSideSkyUp},
        {"on its side, blank", rig(90, 0), nullptr, asItLies, HorizonGuess::backToBackKeptUpright},
        {"on its side at night", rig(-90, 0), nightOverLitGround, asItLies, HorizonGuess::backToBackKeptUpright},
        {"upright by day", rig(0, 0), skyOverDetailedGround, 0, HorizonGuess::none},
        {"upright over snow", rig(0, 70), snowInSideLight, 0, HorizonGuess::none},
        // Tilted about the lenses' line, or rolled a little, the body still lays its lenses' frames level: only the
        // sky tells how far it leant.
        {"tilted forward by day", rig(0, 0, 30), skyOverDetailedGround, 0, HorizonGuess::fisheyesTiltedToSky},
        {"tilted back and rolled by day", rig(15, 50, -20), skyOverDetailedGround, 0,
         HorizonGuess::fisheyesTiltedToSky},
        {"tilted, blank", rig(0, 0, 30), nullptr, 30, HorizonGuess::backToBackKeptUpright},
        {"tilted at night", rig(0, 0, 30), nightOverLitGround, 30, HorizonGuess::none},
        {"tilted over snow", rig(0, 70, 30), snowInSideLight, 30, HorizonGuess::none},
        // Tilted a little over a plain ground, the sky hints at the tilt without parting the pictures clearly, and no
        // lines tell it: the pair stays as it lies and says so.
        {"tilted a little under a plain sky", rig(0, 0, 8), skyOverGround, 8, HorizonGuess::rigTakenLevel},
    };
    for (const auto& [name, cameras, scenery, tilt, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery);
        EXPECT_NEAR(result.tilt, tilt, 0.5);
        EXPECT_EQ(result.guess, guess);
    }
}

TEST(HorizonSky, TheTwoLensesOfAnAllRoundCameraHeldTiltedAreLevelledByTheirUprightLines)
{
    // Tilted about its lenses' line, the body lays its lenses' frames level as it lies, and a pale sky no brighter
    // than the ground tells nothing: the walls' edges, which both lenses see meet near their rims, tell the tilt and
    // the roll. Held level, the pair stays as it lies.
    const test::Camera square{.width = 160, .height = 160, .hfov = 190};
    constexpr _CircularCrop circle{0.5, 0.5, 0.95};
    const std::vector<test::Camera> backToBack = test::row(square, 2, 180);
    const std::tuple<const char*, std::array<double, 3>, Scenery> cases[] = {
        {"tilted forward 10 degrees", {0, 10, 0}, uprightEdges},
        {"tilted back 15 degrees", {0, -15, 0}, uprightEdges},
        {"tilted forward 25 degrees, turned", {60, 25, 0}, uprightEdges},
        {"tilted back 20 degrees under tall facades", {0, -20, 0}, tallFacades},
        {"tilted forward 45 degrees", {0, 45, 0}, uprightEdges},
        {"tilted forward 12 degrees in a grey yard", {0, 12, 0}, yardUnderAGreySky},
        // A hand rolls the body about the lenses' line too, further than the tilt is read leaning.
        {"tilted forward 12 degrees, rolled 5", {0, 12, 5}, uprightEdges},
        {"rolled 7 degrees, not tilted", {0, 0, 7}, uprightEdges},
        {"rolled 14 degrees, not tilted", {0, 0, 14}, uprightEdges},
        {"tilted back 10 degrees, rolled 20", {30, -10, 20}, uprightEdges},
        {"tilted back 15 degrees, rolled 6 the other way", {30, -15, -6}, uprightEdges},
        // Rolled past the leans the tilt is read at and tilted too, its lines meet far from either reading alone.
        {"tilted forward 10 degrees, rolled 28", {20, 10, 28}, uprightEdges},
        {"tilted back 8 degrees, rolled 30 the other way", {0, -8, -30}, uprightEdges},
        {"level", {}, uprightEdges},
        {"level under tall facades", {}, tallFacades},
    };
    for (const auto& [name, body, scenery] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(backToBack, scenery, body, tLens::circularFisheye, circle);
        EXPECT_LT(result.tilt, 1);
    }
}

/// A hall: pale pillars every 15 degrees of heading, a little uneven, from the zenith down to below the horizon,
/// under a pale ceiling and over a darker floor of diagonal tiles, whose edges run at every slant but upright.
Pixel8 hallOverDiagonalTiles(double yaw, double pitch)
{
    const double heading = toDegrees(yaw), height = toDegrees(pitch);
    const double pillar = std::abs(std::remainder(heading + 3 * std::sin(7 * heading), 15.0));
    if (pillar < 1.0 + 0.5 * std::sin(heading) && height < 32)
        return {170, 175, 180, 0};
    const double tiles = std::sin(0.3 * (heading + height)) * std::sin(0.3 * (heading - height));
    if (height < -25)
        return {uint8_t(200 + 10 * tiles), uint8_t(200 + 10 * tiles), uint8_t(205 + 10 * tiles), 0};
    const auto grey = uint8_t((height > 35 ? 70 : 120) + 40 * tiles);
    return {grey, grey, grey, 0};
}

TEST(HorizonSky, TheTwoLensesOfAnAllRoundCameraAreNotLeantFarOnLinesThatHardlyMeetSo)
{
    // Leant far to the side, the tiles' edges gather a little more sharply at one tilt than the pillars do as the
    // pair lies, but the pillars no longer meet at the zenith: the pair is no further from level than it was held.
    const test::Camera square{.width = 160, .height = 160, .hfov = 190};
    constexpr _CircularCrop circle{0.5, 0.5, 0.95};
    const std::vector<test::Camera> backToBack = test::row(square, 2, 180);
    const std::tuple<const char*, std::array<double, 3>, double> cases[] = {
        {"level", {}, 0},
        {"tilted forward 4 degrees", {0, 4, 0}, 4},
        {"turned and rolled 3 degrees", {40, 0, 3}, 3},
    };
    for (const auto& [name, body, held] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(backToBack, hallOverDiagonalTiles, body, tLens::circularFisheye, circle);
        EXPECT_LT(result.tilt, held + 0.5);
    }
}

TEST(HorizonSky, TheLensesOfARigHeldTiltedAreLevelledByTheirUprightLinesTowardAnySide)
{
    // A rig's frames lay the plane of its lenses' views level however the rig leant, toward where a lens looks or
    // across it, and a pale sky tells nothing: the walls' edges, which every lens sees, tell the tilt. Held level, the
    // rig stays as it lies.
    const test::Camera square{.width = 160, .height = 160, .hfov = 200};
    constexpr _CircularCrop circle{0.5, 0.5, 0.95};
    const std::vector<test::Camera> three = test::row(square, 3, 120);
    const std::vector<test::Camera> four = test::row(square, 4, 90);
    // A rig may add a lens for the nadir or the zenith, first or last.
    const auto withLensAt = [&](double pitch, bool first) {
        test::Camera pole = square;
        pole.pitch = pitch;
        std::vector<test::Camera> cameras = three;
        cameras.insert(first ? cameras.begin() : cameras.end(), pole);
        return cameras;
    };
    const std::tuple<const char*, std::vector<test::Camera>, std::array<double, 3>, Scenery> cases[] = {
        {"three, tilted toward the first lens", three, {0, 10, 0}, uprightEdges},
        {"three, rolled across the first lens", three, {0, 0, 8}, uprightEdges},
        {"three, tilted and rolled, turned", three, {50, -7, 7}, uprightEdges},
        {"three, tilted 15 degrees in a grey yard", three, {0, 15, 0}, yardUnderAGreySky},
        {"four, tilted back", four, {0, -12, 0}, uprightEdges},
        {"three and one at the nadir first, tilted", withLensAt(-90, true), {0, 8, 0}, uprightEdges},
        {"three and one at the zenith last, tilted and rolled", withLensAt(90, false), {20, -6, 5}, uprightEdges},
        {"three and one at the nadir first, level", withLensAt(-90, true), {}, uprightEdges},
        // With lenses at both poles it reads as a ring either way up, which its sky keeps upright.
        {"four and both poles, rolled", withPoles(four), {0, 0, 6}, uprightEdges},
        {"four and both poles, tilted and rolled, turned", withPoles(four), {30, 5, -4}, uprightEdges},
        {"three, level", three, {}, uprightEdges},
        {"four and both poles, level", withPoles(four), {}, uprightEdges},
        {"four, level under tall facades", four, {}, tallFacades},
    };
    for (const auto& [name, cameras, body, scenery] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery, body, tLens::circularFisheye, circle);
        EXPECT_LT(result.tilt, 1);
    }
}

TEST(HorizonSky, ARigOfLensesWiderThanAHalfSphereIsLevelledByTheLinesItsLensesShowAhead)
{
    // Past a quarter turn from where it looks, a lens's picture gives no direction of its own: read there, every edge
    // of a rig's lenses would seem a line through the rig's own zenith, and the rig would stay as tilted as it was
    // held. Frames large enough to show that band well inside their rims.
    const test::Camera square{.width = 600, .height = 600, .hfov = 220};
    constexpr _CircularCrop circle{0.5, 0.5, 0.95};
    const std::vector<test::Camera> three = test::row(square, 3, 120);
    const std::tuple<const char*, std::array<double, 3>> cases[] = {
        {"rolled across the first lens", {0, 0, 12}},
        {"tilted toward the first lens", {0, 10, 0}},
        {"level", {}},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        EXPECT_LT(levelled(three, trunksOnDiagonalTiles, body, tLens::circularFisheye, circle).tilt, 1);
    }
}

TEST(HorizonSky, ACameraHeldUpsideDownComesOutUprightOnlyUnderAClearSky)
{
    // Levelled, a ring or a row shot with the camera upside down lies as one shot upright, with the sky at the bottom:
    // only the pictures tell. A bright ground that is not bluer than its sky, a lit ground under a night sky and a
    // blank picture tell nothing, and the images stay as they were levelled. A grey sky or one at sunset below, plainer
    // than what lies above, looks as a white ground or a lit floor under walls does: the images stay, and say so. So
    // they do wherever the side below is clearly the brighter: a lit ceiling or a tent roof seen upside down looks
    // as snow or a lit floor seen upright does, and a dim sky at dusk is clearly brighter by fewer steps.
    const test::Camera portrait{.width = 45, .height = 60, .roll = 180, .hfov = 45};
    const test::Camera landscape{.width = 60, .height = 45, .roll = 178, .hfov = 60};
    const std::vector<test::Camera> ring = test::row(portrait, 12, 30);
    const std::vector<test::Camera> row = test::row(landscape, 5, 40);
    const auto held = [](std::vector<test::Camera> cameras, double roll) {
        for (test::Camera& camera : cameras)
            camera.roll = roll;
        return cameras;
    };
    // Two rows, neither of whose frames reaches clearly across the horizon: one row shows the sky, the other the
    // ground.
    std::vector<test::Camera> twoRows;
    for (const double pitch : {-35, 35})
        for (test::Camera camera : ring) {
            camera.pitch = pitch;
            twoRows.push_back(camera);
        }
    constexpr double asLevelled = 180;
    constexpr HorizonGuess skyLikeBelow = HorizonGuess::keptUprightSkyBelow;
    constexpr HorizonGuess brighterBelow = HorizonGuess::keptUprightBrighterBelow;
    const std::tuple<const char*, std::vector<test::Camera>, Scenery, double, HorizonGuess> cases[] = {
        {"ring under a clear sky", ring, blueSkyOverDetailedGround, 0, HorizonGuess::turnedOverToSky},
        {"row under a clear sky", row, blueSkyOverDetailedGround, 0, HorizonGuess::turnedOverToSky},
        {"two rows under a clear sky", twoRows, blueSkyOverDetailedGround, 0, HorizonGuess::turnedOverToSky},
        {"ring in the snow", ring, snowUnderBlueSky, asLevelled, HorizonGuess::none},
        {"ring over a lit floor", ring, litFloor, asLevelled, HorizonGuess::none},
        {"ring at night", ring, nightOverLitGround, asLevelled, HorizonGuess::none},
        {"ring, blank", ring, nullptr, asLevelled, HorizonGuess::none},
        {"ring under clouds", ring, overcastOverDetailedGround, asLevelled, skyLikeBelow},
        {"ring at sunset", ring, sunsetOverDetailedGround, asLevelled, skyLikeBelow},
        {"row at sunset", row, sunsetOverDetailedGround, asLevelled, skyLikeBelow},
        {"ring under a warm lit ceiling", ring, warmCeilingOverTiles, asLevelled, brighterBelow},
        {"two rows under a warm lit ceiling", twoRows, warmCeilingOverTiles, asLevelled, brighterBelow},
        {"ring under a tent roof", ring, tentOverGrass, asLevelled, brighterBelow},
        {"ring at dusk", ring, duskOverDetailedGround, asLevelled, brighterBelow},
        {"ring held upright under clouds", held(ring, 0), overcastOverDetailedGround, 0, HorizonGuess::none},
        {"ring held upright at sunset", held(ring, 0), sunsetOverDetailedGround, 0, HorizonGuess::none},
        {"ring held upright at dusk", held(ring, 0), duskOverDetailedGround, 0, HorizonGuess::none},
        {"ring held upright under a clear sky", held(ring, 0), blueSkyOverDetailedGround, 0, HorizonGuess::none},
        {"row held upright in the snow", held(row, 2), snowUnderBlueSky, 0, brighterBelow},
        {"ring held upright over a lit floor", held(ring, 0), litFloor, 0, brighterBelow},
        {"ring held upright in the snow under clouds", held(ring, 0), snowUnderOvercast, 0, brighterBelow},
        {"ring held upright over still water", held(ring, 0), blueSkyOverStillWater, 0, HorizonGuess::none},
        {"ring held upright under a warm lit ceiling", held(ring, 0), warmCeilingOverTiles, 0, HorizonGuess::none},
        {"ring held upright under a tent roof", held(ring, 0), tentOverGrass, 0, HorizonGuess::none},
        {"ring held upright at night", held(ring, 0), nightOverLitGround, 0, HorizonGuess::none},
        {"ring held upright over a blue floor", held(ring, 0), blueFloorUnderDarkCeiling, 0, skyLikeBelow},
        {"two rows held upright over a blue floor", held(twoRows, 0), blueFloorUnderDarkCeiling, 0, skyLikeBelow},
    };
    for (const auto& [name, cameras, scenery, tilt, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery, {}, tLens::regular);
        EXPECT_NEAR(result.tilt, tilt, 1);
        EXPECT_EQ(result.guess, guess);
    }
}

TEST(HorizonSky, ARowStoredAQuarterTurnedComesOutWithTheSkyUpWhereItShowsOne)
{
    // Landscape frames of a row, stored a quarter turned without a tag, lie as portrait frames that step along their
    // long sides: levelled, that is a column tilted up and down as well, and only the pictures tell which. A column
    // of portrait frames shot so, upright, stays one, even where the light falls from one side.
    const auto row = [](double roll) {
        return test::row({.width = 45, .height = 60, .roll = roll, .hfov = 40}, 5, 35);
    };
    // Large enough to show the upright lines.
    const auto litRow = [](double roll) {
        return test::row({.width = 120, .height = 160, .roll = roll, .hfov = 40}, 5, 35);
    };
    // A wide row, as of 24 mm, that reaches well above and below the horizon.
    const auto wideRow = [](double roll) {
        return test::row({.width = 120, .height = 160, .roll = roll, .hfov = 70}, 4, 40);
    };
    // Over more than half a turn, as of 50 mm.
    const auto longRow = [](double roll) {
        return test::row({.width = 45, .height = 60, .roll = roll, .hfov = 40}, 9, 25);
    };
    // Held a few degrees crooked on its side, as a hand holds a camera without seeing it, which leans the plane of
    // the frames' axes with it.
    const auto crooked = [](std::vector<test::Camera> cameras, double by) {
        for (test::Camera& camera : cameras)
            camera.roll += by;
        return cameras;
    };
    std::vector<test::Camera> column;
    for (int i = 0; i < 5; ++i)
        column.push_back({.width = 45, .height = 60, .pitch = -50 + 25.0 * i, .hfov = 40});
    std::vector<test::Camera> cityColumn;
    for (int i = 0; i < 4; ++i)
        cityColumn.push_back({.width = 120, .height = 160, .pitch = -45 + 30.0 * i, .hfov = 40});
    // Three portrait frames of 28 mm, as held by hand from the paving up, around `middle` (degrees, downwards):
    // centred on the horizon, the column leans by that much.
    const auto shortColumn = [](double yaw, double middle = 0) {
        std::vector<test::Camera> cameras;
        for (int i = 0; i < 3; ++i)
            cameras.push_back({.width = 120, .height = 160, .yaw = yaw, .pitch = middle - 40 + 40.0 * i, .hfov = 46});
        return cameras;
    };
    std::vector<test::Camera> towerFromItsFoot;
    for (int i = 0; i < 5; ++i)
        towerFromItsFoot.push_back({.width = 120, .height = 160, .pitch = 20.0 * i, .hfov = 45});
    constexpr double asItLies = 90;
    constexpr HorizonGuess skyUp = HorizonGuess::laidOnItsSideSkyUp;
    constexpr HorizonGuess blueSkyUp = HorizonGuess::laidOnItsSideBlueSkyUp;
    const std::tuple<const char*, std::vector<test::Camera>, Scenery, double, HorizonGuess> cases[] = {
        {"row turned under a clear sky", row(90), blueSkyOverDetailedGround, 0, skyUp},
        {"row turned the other way under clouds", row(-90), overcastOverDetailedGround, 0, skyUp},
        {"row turned under a white sky with trees, over a lake", row(-90), treesOverALake, 0, skyUp},
        {"row turned, from facing the sun to facing away", row(90), overcastFromTheSunAway, 0, skyUp},
        {"row turned under a blue sky over a lit city", litRow(90), litCityUnderBlueSky, 0, skyUp},
        {"row turned the other way under a blue sky over a lit city", litRow(-90), litCityUnderBlueSky, 0, skyUp},
        // Its windows' upright lines stand above the horizon, the paving below it.
        {"row turned facing a shaded wall over pale paving", litRow(90), shadedWallOverPaleStreet, 0,
         HorizonGuess::laidOnItsSideUprightsUp},
        {"row turned the other way facing a shaded wall over pale paving", litRow(-90), shadedWallOverPaleStreet, 0,
         HorizonGuess::laidOnItsSideUprightsUp},
        // The rows of windows meet where a column's zenith would lie, but the wall's upright lines stand above the
        // horizon, as no column's stand on one side of it.
        {"row turned facing a windowed wall, no side brighter", wideRow(90), windowedWallOverPaving, 0,
         HorizonGuess::laidOnItsSideByUprights},
        {"row turned the other way facing a windowed wall, no side brighter", wideRow(-90), windowedWallOverPaving, 0,
         HorizonGuess::laidOnItsSideByUprights},
        // Laid on its side, the row is levelled as one held upright is: the roll its frames share is taken out.
        {"row turned, held crooked, under a clear sky", crooked(row(90), 3), blueSkyOverDetailedGround, 0, skyUp},
        {"row turned the other way, held crooked, under a clear sky", crooked(row(-90), -3), blueSkyOverDetailedGround,
         0, skyUp},
        // A long row, which its frames already show to lie on its side, is levelled so too.
        {"long row turned, held crooked, under a clear sky", crooked(longRow(90), 5), blueSkyOverDetailedGround, 0,
         skyUp},
        {"long row turned the other way, held crooked, under a clear sky", crooked(longRow(-90), -5),
         blueSkyOverDetailedGround, 0, skyUp},
        {"row turned over sunlit sand under a clear sky", row(90), blueSkyOverSunlitSand, 0, blueSkyUp},
        {"row turned the other way over sunlit sand under a clear sky", row(-90), blueSkyOverSunlitSand, 0, blueSkyUp},
        {"row turned under a grey sky over blue water with waves", row(90), overcastOverBlueWater<15>, 0, skyUp},
        {"row turned under a grey sky over still blue water", row(-90), overcastOverBlueWater<0>, 0, skyUp},
        // The carpet is far bluer and plainer than the ceiling, as a clear sky is over sunlit sand, but the ceiling is
        // grey and the carpet as blue far off as at one's feet.
        {"row turned in an office, a tiled ceiling over a blue carpet", row(90), tiledCeilingOverBlueCarpet, 0, skyUp},
        {"row turned the other way in an office, a tiled ceiling over a blue carpet", row(-90),
         tiledCeilingOverBlueCarpet, 0, skyUp},
        // Paler blue furniture by the foot of the walls does not make the carpet deepen as a sky does; pale paving,
        // grey as the ceiling is, still lies under a clear sky that does.
        {"row turned in an office, blue chairs along the walls", row(90), blueChairsOnABlueCarpet, 0, skyUp},
        {"row turned the other way in an office, blue chairs along the walls", row(-90), blueChairsOnABlueCarpet, 0,
         skyUp},
        {"row turned over pale paving under a clear sky", row(90), blueSkyOverPalePaving, 0, blueSkyUp},
        {"row turned, blank", row(90), nullptr, asItLies, HorizonGuess::columnCentred},
        {"column under a clear sky", column, blueSkyOverDetailedGround, 0, HorizonGuess::columnCentredByUprights},
        {"column over snow lit from one side", column, snowInSideLight, 0, HorizonGuess::columnCentred},
        {"column along a street, buildings to one side", column, buildingsToOneSide, 0, HorizonGuess::columnCentred},
        {"column in a lit city under a blue sky", cityColumn, litCityUnderBlueSky, 0, HorizonGuess::columnCentred},
        {"column along a street, from a walkway", cityColumn, buildingsToOneSideOverPavingJoints, 0,
         HorizonGuess::columnCentredByUprights},
        {"column facing a windowed wall", cityColumn, windowedWallOverPaving, 0, HorizonGuess::columnCentredByUprights},
        {"short column along a sunlit street", shortColumn(0), sunlitStreetWithUprightEdges, 0,
         HorizonGuess::columnCentredByUprights},
        {"short column along a sunlit street, facing the other way", shortColumn(180), sunlitStreetWithUprightEdges, 0,
         HorizonGuess::columnCentredByUprights},
        // Its wall's upright lines meet overhead, as a column's do, and read on its side they tell no row.
        {"tower from its foot beside the open sky", towerFromItsFoot, towerBesideASky, 0,
         HorizonGuess::columnLevelledByUprights},
        // Its lines meet far from every natural way of starting a column, and still tell how it was shot.
        {"short column beside a building, looking further up than down", shortColumn(30, -14), buildingBesideAWalkway,
         0, HorizonGuess::columnLevelledByUprights},
    };
    for (const auto& [name, cameras, scenery, tilt, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery, {}, tLens::regular);
        EXPECT_NEAR(result.tilt, tilt, 1);
        EXPECT_EQ(result.guess, guess);
    }
}

TEST(HorizonSky, ARowOfPortraitFramesStoredAQuarterTurnedComesOutUprightAndAColumnOfLandscapeFramesStaysOne)
{
    // Portrait frames of a row, shot with the camera on its side and stored a quarter turned without a tag, lie as
    // landscape frames that step along their short sides: levelled, that is a column of landscape frames tilted up
    // and down as well, the way a tall building is most often shot, and only the pictures tell which.
    const auto row = [](double roll) {
        return test::row({.width = 60, .height = 45, .roll = roll, .hfov = 40}, 5, 25);
    };
    const auto column = [](int width, int count, double from, double step) {
        std::vector<test::Camera> cameras;
        for (int i = 0; i < count; ++i)
            cameras.push_back({.width = width, .height = width * 3 / 4, .pitch = from + step * i, .hfov = 40});
        return cameras;
    };
    constexpr double asItLies = 90;
    constexpr HorizonGuess skyUp = HorizonGuess::laidOnItsSideSkyUp;
    const std::tuple<const char*, std::vector<test::Camera>, Scenery, double, HorizonGuess> cases[] = {
        {"row turned under a clear sky", row(90), blueSkyOverDetailedGround, 0, skyUp},
        {"row turned the other way under clouds", row(-90), overcastOverDetailedGround, 0, skyUp},
        {"row turned under a white sky with trees, over a lake", row(-90), treesOverALake, 0, skyUp},
        {"row turned under a blue sky over a lit city", row(90), litCityUnderBlueSky, 0, skyUp},
        {"row turned over sunlit sand under a clear sky", row(90), blueSkyOverSunlitSand, 0,
         HorizonGuess::laidOnItsSideBlueSkyUp},
        {"row turned under a grey sky over blue water with waves", row(-90), overcastOverBlueWater<15>, 0, skyUp},
        {"row turned, blank", row(90), nullptr, asItLies, HorizonGuess::columnCentred},
        {"column under a clear sky", column(60, 6, -50, 20), blueSkyOverDetailedGround, 0,
         HorizonGuess::columnCentredByUprights},
        {"column over snow lit from one side", column(60, 6, -50, 20), snowInSideLight, 0, HorizonGuess::columnCentred},
        {"column along a street, buildings to one side", column(60, 6, -50, 20), buildingsToOneSide, 0,
         HorizonGuess::columnCentred},
        {"column in a lit city under a blue sky", column(160, 5, -45, 22.5), litCityUnderBlueSky, 0,
         HorizonGuess::columnCentredByUprights},
        {"column facing a windowed wall", column(160, 5, -45, 22.5), windowedWallOverPaving, 0,
         HorizonGuess::columnCentredByUprights},
    };
    for (const auto& [name, cameras, scenery, tilt, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery, {}, tLens::regular);
        EXPECT_NEAR(result.tilt, tilt, 1);
        EXPECT_EQ(result.guess, guess);
    }
}

TEST(HorizonSky, ARowStoredTurnedAndHeldCrookedIsReadByItsUprightLinesAsOneHeldLevel)
{
    // Frames large enough to be read over cells of several pixels, of 24 mm, stored a quarter turned without a tag,
    // facing a windowed wall across a street: the rows of windows meet where the zenith of a column would lie, and
    // only the wall's upright lines tell the row. A camera held crooked rolls those lines off the pixels' columns,
    // which then cross them as staircases, and leans the plane of the frames' axes; held level or crooked, the row
    // comes out level.
    const auto row = [](double roll) {
        return test::row({.width = 600, .height = 800, .roll = roll, .hfov = 53}, 4, 40);
    };
    const std::tuple<const char*, double> cases[] = {
        {"held level", 90},
        {"held level, turned the other way", -90},
        {"held crooked by 5", 95},
        {"held crooked by -5", 85},
        {"held crooked by 4, turned the other way", -94},
        {"held crooked by 6, turned the other way", -96},
    };
    for (const auto& [name, roll] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(row(roll), windowedWallOverPaving, {}, tLens::regular);
        EXPECT_NEAR(result.tilt, 0, 1);
        EXPECT_EQ(result.guess, HorizonGuess::laidOnItsSideByUprights);
    }
}

TEST(HorizonSky, AColumnWhoseLeanTheAlignmentLeavesOpenIsLevelledByItsUprightLines)
{
    // Every tilt about a column's axis levels its frames alike, and centred on the horizon a tower shot from its foot
    // leans by half its height. The upright lines in the pictures meet at the zenith, wherever the column looks.
    const auto column = [](double from, double to) {
        std::vector<test::Camera> cameras;
        for (int i = 0; i < 6; ++i)
            cameras.push_back({.width = 160, .height = 120, .pitch = from + (to - from) * i / 5, .hfov = 60});
        return cameras;
    };
    const auto short3 = [](double from, double to) {
        std::vector<test::Camera> cameras;
        for (int i = 0; i < 3; ++i)
            cameras.push_back({.width = 160, .height = 120, .pitch = from + (to - from) * i / 2, .hfov = 60});
        return cameras;
    };
    // Portrait frames, which step along their long sides as a row stored a quarter turned does.
    const auto portrait = [](const std::vector<double>& pitches) {
        std::vector<test::Camera> cameras;
        for (const double pitch : pitches)
            cameras.push_back({.width = 120, .height = 160, .pitch = pitch, .hfov = 40});
        return cameras;
    };
    // Exposures of one view through a long lens, each a few pixels from the last, which lie as a column.
    const auto oneView = [](int exposures) {
        std::vector<test::Camera> cameras;
        for (int i = 0; i < exposures; ++i)
            cameras.push_back({.width = 120, .height = 160, .pitch = 0.3 * i, .hfov = 7.5});
        return cameras;
    };
    const auto landscape = [](const std::vector<double>& pitches) {
        std::vector<test::Camera> cameras;
        for (const double pitch : pitches)
            cameras.push_back({.width = 160, .height = 120, .pitch = pitch, .hfov = 60});
        return cameras;
    };
    constexpr HorizonGuess byUprights = HorizonGuess::columnLevelledByUprights;
    constexpr HorizonGuess centred = HorizonGuess::columnCentred;
    constexpr HorizonGuess centredByLines = HorizonGuess::columnCentredByUprights;
    constexpr HorizonGuess bySky = HorizonGuess::columnLevelledBySky;
    const std::tuple<const char*, std::vector<test::Camera>, Scenery, double, HorizonGuess> cases[] = {
        {"a tower from its foot", column(0, 75), uprightEdges, 0, byUprights},
        {"a well from its rim", column(0, -75), uprightEdges, 0, byUprights},
        {"a tower by hand, started below level", column(-3, 72), uprightEdges, 0, byUprights},
        {"a tower by hand, started above level", column(4, 79), uprightEdges, 0, byUprights},
        {"a well by hand, started above level", column(3, -72), uprightEdges, 0, byUprights},
        {"a tower by hand, started well below level", column(-5, 70), uprightEdges, 0, byUprights},
        {"a tower by hand, started well above level", column(5, 80), uprightEdges, 0, byUprights},
        // Started below level to hold the street at its foot, the tower's lines tell how far below.
        {"a tower started to hold the street", column(-10, 65), uprightEdges, 0, byUprights},
        {"a tower started well down the street", column(-14, 58), uprightEdges, 0, byUprights},
        {"a tower started to hold more of the street", column(-20, 55), uprightEdges, 0, byUprights},
        // Started above the traffic at a tower's foot, or shot down from above or below a balcony's rail, the
        // lines tell how far off level.
        {"a tower started above the traffic", column(10, 80), uprightEdges, 0, byUprights},
        {"a tower started well above the traffic", column(14, 76), uprightEdges, 0, byUprights},
        {"a well started above level", column(10, -62), uprightEdges, 0, byUprights},
        {"a well started below level", column(-12, -82), uprightEdges, 0, byUprights},
        // Started as far off level as the subject asks, from a stair well far below a tower, from a rail high above a
        // fall, or with the crowd at a tower's foot left out, the lines still tell the tilt.
        {"a tower started far down a stair well", column(-45, 75), uprightEdges, 0, byUprights},
        {"a tower started over the crowd", column(22, 82), uprightEdges, 0, byUprights},
        {"a well started well below level", column(-25, -80), uprightEdges, 0, byUprights},
        // The paving's joints along a walkway meet ahead, in the middle of the top frame: laid onto the zenith, that
        // frame would gather them all there.
        {"a walkway from a bridge", column(0, -75), walkwayBetweenWalls, 0, byUprights},
        {"a walkway from a bridge, three frames", short3(0, -60), walkwayBetweenWalls, 0, byUprights},
        // Looking down from a tower, the lower frames show only paving, and none of its lines stands upright; a tower
        // through the zenith from such paving shows the joints meet in its lowest frame, which the pose that lays its
        // top frame level lays near the nadir.
        {"a plaza from a tower", column(0, -75), buildingsAcrossAPlaza, 0, byUprights},
        {"a plaza from a tower, three frames", short3(0, -60), buildingsAcrossAPlaza, 0, byUprights},
        {"a tower through the zenith from the plaza", column(-8, 88), buildingsAcrossAPlaza, 0, byUprights},
        // Frames of plain paving or of plain sky show no lines at all and tell nothing against the column: the frames
        // that show lines show them meet where it stands.
        {"a plaza of plain paving from a tower", column(0, -75), buildingsOverPlainPaving, 0, byUprights},
        {"a square from its paving, up into a plain sky", column(0, 75), buildingsUnderAPlainSky, 0, byUprights},
        // The busy ground at a tower's foot drowns what the lines gather over the whole column, not what they gather
        // in the frames that show them.
        {"a tower from its foot over a busy ground", column(0, 75), towerOverABusyGround, 0, byUprights},
        {"a tower centred on the horizon over a busy ground", column(-60, 60), towerOverABusyGround, 0, centred},
        // Only the frames that look up past a busy town show a spire's faint lines, each a degree or two past the
        // others: they tell the tilt, as the whole column does not.
        {"a spire over a busy town from its foot", column(0, 75), spireOverABusyTown, 0, byUprights},
        {"a spire over a busy town, up to the zenith", column(0, 90), spireOverABusyTown, 0, byUprights},
        {"a spire over a busy town, centred on the horizon", column(-60, 60), spireOverABusyTown, 0, centred},
        // Only the level frame shows lines, and the frames part into no sky read as a row on their side either: the
        // one frame's lines stand the column.
        {"plain paving from a balcony, portrait frames", portrait({0, -25, -50, -75}), buildingsOverPlainPaving, 0,
         byUprights},
        {"plain paving from a balcony, three portrait frames", portrait({0, -35, -70}), buildingsOverPlainPaving, 0,
         byUprights},
        // Lines that meet at the zenith of the column as it lies tell a column shot as far up as down, and it stays
        // centred; started by hand a few degrees off, the lines tell by how many, as they do for a tower from its foot.
        {"a tower centred on the horizon", column(-60, 60), uprightEdges, 0, centredByLines},
        {"a tower by hand, centred a little above the horizon", column(-55, 65), uprightEdges, 0, byUprights},
        {"a tower by hand, centred a little below the horizon", column(-64, 58), uprightEdges, 0, byUprights},
        {"a well by hand, centred a little above the horizon", column(64, -56), uprightEdges, 0, byUprights},
        // Started only a degree or two off, the lines' spread reaches the zenith's own window, but every frame that
        // shows them reads them off on the same side.
        {"a tower by hand, centred a degree and a half above the horizon", column(-58.5, 61.5), uprightEdges, 0,
         byUprights},
        {"a well by hand, centred a little below the horizon", column(62.5, -57.5), uprightEdges, 0, byUprights},
        // Shot up one side, over the zenith and down the other, the column lies centred with its zenith in its
        // middle frames, where its lines meet, at a tilt that carries its ends past a pole.
        {"a court through the zenith, from one side to the other", column(20, 160), uprightEdges, 0, byUprights},
        {"a court through the zenith, ending low on the far side", column(30, 170), uprightEdges, 0, byUprights},
        {"a court through the zenith, ending high on the far side", column(10, 140), uprightEdges, 0, byUprights},
        // A narrow spire before a broad wall: the frames on the spire's side each show its few lines meet there.
        {"a spire through the zenith before a broad wall", column(20, 160), spireBeforeABroadWall, 0, byUprights},
        // The frame past its tip holds too few edges to tell, and leaves the frames below it to show the lines meet.
        {"a spire through the zenith before a broad wall, its tip short of it", column(20, 160),
         spireTipBeforeABroadWall, 0, byUprights},
        // Started level, the frames on the spire's side hold the ground at its foot, and the level one sees its lines
        // stand parallel, which tells their meeting less sharply than a frame tilted up.
        {"a spire through the zenith before a broad wall, from level", column(0, 150), spireBeforeABroadWall, 0,
         byUprights},
        {"a spire through the zenith before a broad wall, from level over a busy ground", column(0, 150),
         spireBeforeABroadWallOverABusyGround, 0, byUprights},
        {"a spire through the zenith before a broad wall, from level to low on the far side", column(0, 170),
         spireBeforeABroadWallOverABusyGround, 0, byUprights},
        // The level frame's busy ground shows lines meet short of a pole by chance; the frames of the wall behind,
        // more than twice as many, tell the tilt.
        {"a mast through the zenith before a broad wall, from level", landscape({0, 20, 45, 70, 95, 120, 145}),
         mastBeforeABroadWall, 0, byUprights},
        {"a mast through the zenith before a broad wall, from level by wider steps",
         landscape({0, 25, 50, 75, 100, 125, 150}), mastBeforeABroadWall, 0, byUprights},
        // A long lens held near level sees upright lines stand parallel, and only lines that lean far in its frames
        // count, which meet just beyond their edges wherever they are: the frames cannot tell whether their lines meet
        // at the zenith as they lie, and what lines meet below them tells nothing of the column they form.
        {"one view through a long lens, three exposures", oneView(3), sunburstBelowTheHorizon, 0, centred},
        {"one view through a long lens, five exposures", oneView(5), sunburstBelowTheHorizon, 0, centred},
        // Without upright lines, a blue sky meeting the ground lays the frame that holds that line level; a column shot
        // as far up as down has its sky meet the ground in its middle, as it lies.
        {"from the horizon up, no upright lines", column(0, 75), skyOverGround, 0, bySky},
        {"from the horizon down, no upright lines", column(0, -75), skyOverGround, 0, bySky},
        {"from the horizon up by hand, no upright lines", column(-4, 71), skyOverGround, 0, bySky},
        {"as far up as down, no upright lines", column(-60, 60), skyOverGround, 0, centred},
        {"from the horizon over the zenith, no upright lines", column(0, 150), skyOverGround, 0, bySky},
        {"one pole across the foot, no upright lines", short3(-30, 50), poleAcrossTheFoot, 10, centred},
        // The rim of a skylight parts the frame looking up as sharply, but its sky does not reach across the frame.
        {"from level up a stairwell to its skylight, no upright lines", column(0, 80), skylightOverAStairwell, 40,
         centred},
    };
    for (const auto& [name, cameras, scenery, tilt, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery, {}, tLens::regular);
        EXPECT_NEAR(result.tilt, tilt, 1);
        EXPECT_EQ(result.guess, guess);
    }
}

TEST(HorizonSky, ATowerInPortraitFramesStandsByItsOwnUprightLinesThoughItsFloorsReadAsARowOnItsSide)
{
    // Portrait frames stepping up a tower lie as a row of landscape frames stored a quarter turned would. Read so, the
    // tower's floors gather at the frames' axis more sharply than its own edges gather overhead, which rise through
    // the middle of the frames; the edges still tell whether the column was started at level or below it, and how
    // far below.
    const auto column = [](double from, double to, int frames) {
        std::vector<test::Camera> cameras;
        for (int i = 0; i < frames; ++i)
            cameras.push_back(
                {.width = 300, .height = 400, .pitch = from + (to - from) * i / (frames - 1), .hfov = 48});
        return cameras;
    };
    const std::tuple<const char*, std::vector<test::Camera>, Scenery> cases[] = {
        {"from level", column(0, 72, 5), towerFaceOverPaving},
        {"started 12 degrees below level", column(-12, 60, 5), towerFaceOverPaving},
        {"started 16 degrees below level", column(-16, 56, 5), towerFaceOverPaving},
        {"started 20 degrees below level, four frames", column(-20, 52, 4), towerFaceOverPaving},
        {"started 12 degrees below level, six frames", column(-12, 62, 6), towerFaceOverPaving},
        {"started 10 degrees above level", column(10, 78, 5), towerFaceOverPaving},
        {"started 22 degrees above level", column(22, 82, 5), towerFaceOverPaving},
        // The lines along a narrow street meet in the middle of the lowest frame shot from level, where a pose that
        // lays that frame onto the nadir gathers them all.
        {"from level over a narrow street", column(0, 72, 5), towerOverANarrowStreet},
        {"from level over a narrow street, four frames", column(0, 66, 4), towerOverANarrowStreet},
        {"started 12 degrees below level over a narrow street", column(-12, 60, 5), towerOverANarrowStreet},
    };
    for (const auto& [name, cameras, scenery] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery, {}, tLens::regular);
        EXPECT_NEAR(result.tilt, 0, 1);
        EXPECT_EQ(result.guess, HorizonGuess::columnLevelledByUprights);
    }
}

TEST(HorizonSky, ATowerShotFromLevelUpThroughALongLensStandsByItsOwnUprightLines)
{
    // Through a long lens no line of the frames could tell the zenith of the column as it lies, centred, but the
    // tower's piers lean in its upper frames and meet overhead with its lowest frame level. Centred, it would lean by
    // 30 degrees.
    std::vector<test::Camera> cameras;
    for (int i = 0; i < 7; ++i)
        cameras.push_back({.width = 300, .height = 400, .pitch = 10.0 * i, .hfov = 11});
    const Levelled result = levelled(cameras, towerOfNarrowPiers, {}, tLens::regular);
    EXPECT_NEAR(result.tilt, 0, 2);
    EXPECT_EQ(result.guess, HorizonGuess::columnLevelledByUprights);
}

TEST(HorizonSky, AShortRowHeldCrookedIsLevelledByItsUprightLinesOrSaysThatItCouldNotTell)
{
    // Three portrait frames turned about the vertical with the camera held crooked lean the plane of their horizontal
    // axes by about the roll, and once came out leant by all of it, silently. Three views always lie in a plane, and
    // the frames' axes fit that leaning plane nearly as well as a shared roll: a level camera whose aim follows a
    // slope lies the same way. Upright lines in the pictures tell which; blank pictures leave it open, and say so,
    // unless the frames rise clearly alike, as a roll that is steep against the row's width raises them.
    const auto row = [](double roll, double slope, double step) {
        std::vector<test::Camera> cameras;
        for (int i = -1; i <= 1; ++i)
            cameras.push_back(
                {.width = 120, .height = 160, .yaw = step * i, .pitch = slope * i, .roll = roll, .hfov = 40});
        return cameras;
    };
    constexpr double leant = -1; // no figure asked for
    constexpr HorizonGuess untold = HorizonGuess::crookedRowTakenLevel;
    const std::tuple<const char*, std::vector<test::Camera>, Scenery, double, HorizonGuess> cases[] = {
        {"crooked by 20 among buildings", row(20, 0, 32), uprightEdges, 0, HorizonGuess::none},
        {"crooked by -22 among buildings", row(-22, 0, 34), uprightEdges, 0, HorizonGuess::none},
        {"held level along a slope among buildings", row(0, 10, 32), uprightEdges, 0, HorizonGuess::none},
        {"crooked by 20, blank", row(20, 0, 32), nullptr, leant, untold},
        {"held level along a slope, blank", row(0, 10, 32), nullptr, 0, untold},
        {"crooked by 25 over a wider row, blank", row(25, 0, 40), nullptr, 0, HorizonGuess::none},
        {"held level, blank", row(0, 0, 32), nullptr, 0, HorizonGuess::none},
    };
    for (const auto& [name, cameras, scenery, tilt, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery, {}, tLens::regular);
        if (tilt != leant) {
            EXPECT_NEAR(result.tilt, tilt, 1);
        }
        EXPECT_EQ(result.guess, guess);
    }
}

TEST(HorizonSky, AFisheyePairTiltedUpAndDownUnequallyIsLevelledByItsUprightLines)
{
    // Two circular fisheyes at one heading, one tilted up and one down, level alike at every lean about their axis;
    // centred, a pair shot 30 degrees up and 60 down leans by 15. Upright lines tell the lean; without them, or where
    // the pair was tilted alike, it stays centred.
    const auto pair = [](double up, double down) {
        const test::Camera square{.width = 160, .height = 160, .hfov = 190};
        test::Camera upper = square, lower = square;
        upper.pitch = -up;
        lower.pitch = down;
        return std::vector{upper, lower};
    };
    constexpr HorizonGuess byUprights = HorizonGuess::columnLevelledByUprights;
    constexpr HorizonGuess centred = HorizonGuess::columnCentred;
    const std::tuple<const char*, std::vector<test::Camera>, Scenery, double, HorizonGuess> cases[] = {
        {"30 up, 60 down", pair(30, 60), uprightEdges, 0, byUprights},
        {"60 up, 30 down", pair(60, 30), uprightEdges, 0, byUprights},
        {"20 up, 65 down", pair(20, 65), uprightEdges, 0, byUprights},
        {"42 up, 48 down", pair(42, 48), uprightEdges, 0, byUprights},
        {"straight up and level", pair(89, 1), uprightEdges, 0, byUprights},
        {"level and straight down", pair(1, 89), uprightEdges, 0, byUprights},
        {"10 down and 10 past the zenith", pair(100, 10), uprightEdges, 0, byUprights},
        {"15 down and 20 past the zenith", pair(110, 15), uprightEdges, 0, byUprights},
        {"10 up and 10 past the nadir", pair(10, 100), uprightEdges, 0, byUprights},
        {"20 down and 24 past the zenith", pair(114, 20), uprightEdges, 0, byUprights},
        {"15 up and 23 past the nadir", pair(15, 113), uprightEdges, 0, byUprights},
        {"45 up, 45 down", pair(45, 45), uprightEdges, 0, centred},
        {"30 up, 60 down, no upright lines", pair(30, 60), skyOverGround, 15, centred},
        {"straight up and level, no upright lines", pair(89, 1), skyOverGround, 44, centred},
        {"level and 80 down over a railway, no upright lines", pair(0, 80), railwayUnderFoliage, 40, centred},
    };
    for (const auto& [name, cameras, scenery, tilt, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery);
        EXPECT_NEAR(result.tilt, tilt, 1);
        EXPECT_EQ(result.guess, guess);
    }
    // The frame looking down sees far more of the pavement than of the walls: where its lines meet is no zenith.
    const std::pair<const char*, Scenery> pavements[] = {
        {"pavement lines meeting ahead", uprightsOverPavement<20>},
        {"pavement lines meeting behind", uprightsOverPavement<-20>},
    };
    for (const auto& [name, scenery] : pavements) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(pair(30, 60), scenery);
        EXPECT_NEAR(result.tilt, result.guess == byUprights ? 0 : 15, 1);
    }
}

/// Two circular fisheyes of 190 degrees at one `heading`, one pitched `up` and one `down`, both rolled by `roll`
/// (degrees).
std::vector<test::Camera> fisheyesUpAndDown(double heading, double up, double down, double roll = 0)
{
    const test::Camera square{.width = 160, .height = 160, .hfov = 190};
    test::Camera upper = square, lower = square;
    upper.yaw = lower.yaw = heading;
    upper.roll = lower.roll = roll;
    upper.pitch = -up;
    lower.pitch = down;
    return std::vector{upper, lower};
}

TEST(HorizonSky, AFisheyePairShotAsFarUpAsDownWithTheCameraRolledIsLevelledByItsUprightLines)
{
    // Both frames rolled alike read as the pair leant to the side as much as a heading turned between them: centred,
    // the pair leans by part of the roll, and the upright lines meeting at its zenith tell the rest.
    const std::pair<const char*, std::vector<test::Camera>> cases[] = {
        {"not rolled", fisheyesUpAndDown(0, 45, 45)},
        {"rolled 6 degrees", fisheyesUpAndDown(0, 45, 45, 6)},
        {"rolled 8 degrees the other way", fisheyesUpAndDown(0, 45, 45, -8)},
        {"30 up, 30 down, rolled 6 degrees", fisheyesUpAndDown(0, 30, 30, 6)},
    };
    for (const auto& [name, cameras] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, uprightEdges);
        EXPECT_NEAR(result.tilt, 0, 1);
        EXPECT_EQ(result.guess, HorizonGuess::columnCentred);
    }
}

TEST(HorizonSky, AFisheyePairWithOneLensAtAPoleIsLaidByItsSkyWhereItsLinesMeetAtBothPoles)
{
    // The lens at the pole sees the paving's joints meet at its rim as the level lens sees the walls' edges meet at
    // its own: laid either way, a lens lies on a pole and the lines meet clearly. The sky tells which way it stands.
    const std::pair<const char*, std::vector<test::Camera>> cases[] = {
        {"level and straight down along the joints", fisheyesUpAndDown(0, 0, 90)},
        {"level and straight down, facing the other way", fisheyesUpAndDown(180, 0, 90)},
    };
    for (const auto& [name, cameras] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, courtUnderABrightSky);
        EXPECT_NEAR(result.tilt, 0, 1);
    }
}

TEST(HorizonSky, AFisheyePairWithOneLensNearlyLevelStandsAsItsWallsRiseAboveTheHorizon)
{
    // One lens near level and one near the nadir: the walls' edges meet where the tilt lays the lower lens onto its
    // pole, and the joints along the view meet where it lays the level lens onto the other pole, as clearly. Laid
    // right, the walls stand above the horizon; laid the other way, the joints run as far below it as above. The sky
    // tells nothing, and the level lens, its walls nearly parallel through its middle, tells the tilt only vaguely.
    constexpr _CircularCrop circle{0.5, 0.5, 0.95};
    const std::pair<const char*, std::vector<test::Camera>> cases[] = {
        {"level and straight down", fisheyesUpAndDown(0, 0, 90)},
        {"level and straight down, facing the other way", fisheyesUpAndDown(180, 0, 90)},
        {"5 up and 85 down", fisheyesUpAndDown(0, 5, 85)},
        {"10 up and 80 down", fisheyesUpAndDown(0, 10, 80)},
        {"45 up and 45 down", fisheyesUpAndDown(0, 45, 45)},
    };
    for (const auto& [name, cameras] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, yardUnderAGreySky, {}, tLens::circularFisheye, circle);
        EXPECT_LT(result.tilt, 2);
    }
}

TEST(HorizonSky, AFisheyePairTiltedUpAndDownUnderTallFacadesStaysUpright)
{
    // A quarter turn parts the sunlit facades from the shaded ones far more clearly than the pale sky differs from
    // the paving, but the facades' edges meet overhead as the pair lies. The rim of each image circle runs round the
    // lens's own side of the view, through the zenith of the pair read on its side, and is no line of the scene.
    constexpr _CircularCrop circle{0.5, 0.5, 0.95};
    const std::pair<const char*, std::vector<test::Camera>> cases[] = {
        {"45 up, 45 down across the street", fisheyesUpAndDown(0, 45, 45)},
        {"45 up, 45 down along the street", fisheyesUpAndDown(90, 45, 45)},
        {"40 up, 50 down across the street", fisheyesUpAndDown(0, 40, 50)},
    };
    for (const auto& [name, cameras] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, tallFacades, {}, tLens::circularFisheye, circle);
        EXPECT_LT(result.tilt, 2);
    }
}

TEST(HorizonSky, AFisheyePairStoredAQuarterTurnedUnderTallFacadesIsTurnedUpright)
{
    // Stored a quarter turned without a tag, a pair tilted up and down at one heading lies as a row of two level views
    // a quarter apart, with the sunlit facades above the shaded ones; the pale sky parts from the paving far less.
    // Turned, the facades' edges meet overhead, and they rise far above the camera: that side is up. A row of two
    // shot upright shows those edges meet overhead as it lies, and stays so.
    const test::Camera square{.width = 160, .height = 160, .hfov = 190};
    const auto pair = [&](double heading, double up, double down, double roll) {
        test::Camera upper = square, lower = square;
        upper.yaw = lower.yaw = heading;
        upper.roll = lower.roll = roll;
        upper.pitch = -up;
        lower.pitch = down;
        return std::vector{upper, lower};
    };
    const auto row = [&](double heading, double apart) {
        test::Camera first = square, second = square;
        first.yaw = heading;
        second.yaw = heading + apart;
        return std::vector{first, second};
    };
    constexpr _CircularCrop circle{0.5, 0.5, 0.95};
    const std::pair<const char*, std::vector<test::Camera>> cases[] = {
        {"45 up, 45 down across the street, turned left", pair(0, 45, 45, 90)},
        {"45 up, 45 down along the street, turned right", pair(90, 45, 45, -90)},
        {"40 up, 50 down across the street, turned left", pair(0, 40, 50, 90)},
        {"row of two a quarter apart", row(0, 90)},
        {"row of two 70 apart", row(40, 70)},
    };
    for (const auto& [name, cameras] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, tallFacades, {}, tLens::circularFisheye, circle);
        EXPECT_LT(result.tilt, 2);
    }
}

TEST(HorizonSky, AFisheyePairStoredAQuarterTurnedIsTiltedAsItsUprightLinesStand)
{
    // Stored a quarter turned, a pair tilted up and down at one heading lies as a row of two level views a quarter
    // apart, and turned it lies centred, as a pair tilted as far up as down would. Shot level and down, or 30 up and
    // 60 down, its trunks meet overhead only once it is tilted as they tell; as it lies, the paths' edges across the
    // view meet at the row's zenith, on either side of its horizon alike, where the trunks stand above the camera.
    // Over snow under a clear sky, the sky turns the pair, and the trunks, not the brighter snow, tell which side is
    // up. A row of two shot upright keeps its trunks standing as it lies.
    const test::Camera square{.width = 160, .height = 160, .hfov = 190};
    const auto pair = [](double up, double down, double roll) { return fisheyesUpAndDown(0, up, down, roll); };
    const auto row = [&](double apart) {
        test::Camera first = square, second = square;
        second.yaw = apart;
        return std::vector{first, second};
    };
    constexpr _CircularCrop circle{0.5, 0.5, 0.95};
    const std::tuple<const char*, std::vector<test::Camera>, Scenery> cases[] = {
        {"level and straight down, turned left", pair(0, 90, 90), trunksOverPathsAcross},
        {"level and straight down, turned right", pair(0, 90, -90), trunksOverPathsAcross},
        {"80 up and 10 down, turned left", pair(80, 10, 90), trunksOverPathsAcross},
        {"10 up and 80 down, turned right", pair(10, 80, -90), trunksOverPathsAcross},
        {"5 up and 85 down, turned left", pair(5, 85, 90), trunksOverPathsAcross},
        {"30 up and 60 down, turned left", pair(30, 60, 90), trunksOverPathsAcross},
        {"45 up and 45 down, turned left", pair(45, 45, 90), trunksOverPathsAcross},
        {"30 up and 60 down over snow, turned left", pair(30, 60, 90), trunksOverSnow},
        {"level and straight down over snow, turned right", pair(0, 90, -90), trunksOverSnow},
        {"row of two a quarter apart", row(90), trunksOverPathsAcross},
        {"row of two 120 apart", row(120), trunksOverPathsAcross},
        {"row of two a quarter apart over snow", row(90), trunksOverSnow},
    };
    for (const auto& [name, cameras, scenery] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery, {}, tLens::circularFisheye, circle);
        EXPECT_LT(result.tilt, 2);
    }
}

TEST(HorizonSky, AColumnStoredAQuarterTurnedComesOutUprightWhereItsSkyShowsAtOneEnd)
{
    // Portrait frames of a column, stored a quarter turned without a tag, lie as a level row of landscape frames:
    // only the pictures tell which. A row shows its sky above the ground within its frames, also where the sky is
    // red, or hidden over part of the row; a column on its side shows it at one end of the sweep instead, and beside a
    // building on one side of its upper frames too: on the side that a row has its ground, or on the side of its sky.
    // Where the pictures leave it open, the images lie as a row, and the guess says that they may be a column. Along
    // the walls of a room, a pale blue wall at one end and a violet one at the other part a row as a sky parts a
    // column, but the door frames stand upright as the row lies: the colour alone does not turn it. Pale sand at the
    // foot of a tower outshines the blue sky over it; the tower's edges rising above the camera stand it on the other
    // end. A pier's piles going down into blue water under a grey sky are the mirror of that, but the water keeps its
    // blue however far down one looks, as no clear sky does: the grey sky stays up.
    std::vector<test::Camera> column;
    for (int i = 0; i < 5; ++i)
        column.push_back({.width = 60, .height = 45, .pitch = -50 + 25.0 * i, .roll = 90, .hfov = 52});
    const auto turnedOver = [](std::vector<test::Camera> cameras) {
        for (test::Camera& camera : cameras)
            camera.roll = -camera.roll;
        return cameras;
    };
    // Landscape frames of a column stored turned lie as a level row of portrait frames, as most rows are shot.
    std::vector<test::Camera> landscapeColumn;
    for (int i = 0; i < 5; ++i)
        landscapeColumn.push_back({.width = 45, .height = 60, .pitch = -50 + 25.0 * i, .roll = 90, .hfov = 40});
    // Seven landscape frames of 24 mm from the paving to the sky, large enough to show the upright lines.
    std::vector<test::Camera> towerColumn;
    for (int i = 0; i < 7; ++i)
        towerColumn.push_back({.width = 120, .height = 160, .pitch = -75 + 25.0 * i, .roll = 90, .hfov = 53});
    // Seven portrait frames of 24 mm from the grass to the sky, the top one held a little short, stored turned as
    // the landscape frames of a row. They span far more than a quarter turn: no tilt that lays the lowest frame
    // level is among those their lines are read at.
    std::vector<test::Camera> fallColumn;
    for (int i = 0; i < 7; ++i)
        fallColumn.push_back(
            {.width = 160, .height = 120, .pitch = std::min(-75 + 25.0 * i, 70.0), .roll = 90, .hfov = 74});
    const std::vector<test::Camera> row = test::row({.width = 60, .height = 45, .hfov = 52}, 5, 35);
    const std::vector<test::Camera> portraitRow = test::row({.width = 45, .height = 60, .hfov = 40}, 7, 25);
    const std::vector<test::Camera> raisedRow =
        test::row({.width = 60, .height = 45, .yaw = -40, .pitch = -22, .hfov = 90}, 3, 40);
    constexpr double asItLies = 90;
    constexpr HorizonGuess skyUp = HorizonGuess::columnOnItsSideSkyUp;
    constexpr HorizonGuess inDoubt = HorizonGuess::pairKeptAsItLies;
    constexpr HorizonGuess uprightsUp = HorizonGuess::columnOnItsSideLinesUp;
    const std::tuple<const char*, std::vector<test::Camera>, Scenery, double, HorizonGuess> cases[] = {
        {"column turned under a clear sky", column, blueSkyOverDetailedGround, 0, skyUp},
        {"column turned the other way under a clear sky", turnedOver(column), blueSkyOverDetailedGround, 0, skyUp},
        {"column turned over snow under a grey sky with trees", column, treesOverSnow, asItLies, inDoubt},
        // The snow at one end outshines the sky at the other. Turned the other way, the sunny side lies below the
        // row's horizon as well: kept upright, the images may be upside down, or a column on its side, and the guess
        // tells both.
        {"column turned over snow lit from one side", column, snowInSideLight, asItLies, inDoubt},
        {"column turned the other way over snow lit from one side", turnedOver(column), snowInSideLight, asItLies,
         HorizonGuess::keptUprightBrighterBelowMayBeAColumn},
        {"column turned, blank", column, nullptr, asItLies, HorizonGuess::none},
        {"column turned beside a building", column, buildingBesideAWalkway, 0, skyUp},
        {"column turned under a clear sky, a tower top against it", column, towerTopOverPlainPaving, 0, skyUp},
        {"column turned the other way under a clear sky, a tower top against it", turnedOver(column),
         towerTopOverPlainPaving, 0, skyUp},
        {"column turned the other way beside a building, its sky above it as a row's", turnedOver(column),
         buildingBesideAWalkway, asItLies, inDoubt},
        {"column turned up a tower over a blue pool", column, towerOverABluePool, 0, skyUp},
        {"column turned the other way up a tower over a blue pool", turnedOver(column), towerOverABluePool, 0, skyUp},
        {"column turned over a blue pool, nothing standing", column, skyOverABluePool, asItLies, inDoubt},
        {"column turned under a clear sky over a sunlit facade as bright", column, blueSkyOverSunlitFacade, 0,
         HorizonGuess::columnOnItsSideBlueSkyUp},
        {"column turned the other way under a clear sky over a sunlit facade as bright", turnedOver(column),
         blueSkyOverSunlitFacade, 0, HorizonGuess::columnOnItsSideBlueSkyUp},
        {"column turned up a tower over pale sand", column, towerOverPaleSand, 0, uprightsUp},
        {"column turned the other way up a tower over pale sand", turnedOver(column), towerOverPaleSand, 0, uprightsUp},
        // Its piles go down from the camera as trunks rise from it, but its bluer end is water under a grey sky.
        {"column turned down a pier's piles into blue water", column, pilesUnderAPier, 0, skyUp},
        {"column turned the other way down a pier's piles into blue water", turnedOver(column), pilesUnderAPier, 0,
         skyUp},
        {"column of landscape frames turned under a clear sky", landscapeColumn, blueSkyOverDetailedGround, 0, skyUp},
        {"column of landscape frames turned the other way under a clear sky", turnedOver(landscapeColumn),
         blueSkyOverDetailedGround, 0, skyUp},
        {"column of landscape frames turned up a courtyard, a small patch of sky over it", landscapeColumn,
         smallSkyOverACourtyard, 0, HorizonGuess::columnOnItsSideBlueSkyUp},
        {"column of landscape frames turned the other way up a courtyard, a small patch of sky over it",
         turnedOver(landscapeColumn), smallSkyOverACourtyard, 0, HorizonGuess::columnOnItsSideBlueSkyUp},
        {"column of landscape frames turned up a sandstone courtyard over grey paving, a small patch of sky over it",
         landscapeColumn, smallSkyOverSandstoneWalls, 0, HorizonGuess::columnOnItsSideBlueSkyUp},
        {"column of landscape frames turned the other way up a sandstone courtyard over grey paving",
         turnedOver(landscapeColumn), smallSkyOverSandstoneWalls, 0, HorizonGuess::columnOnItsSideBlueSkyUp},
        // No colour tells the grey sky, and the tower's floors meet where a row's zenith would lie, though less sharply
        // than its piers meet overhead read as the column.
        {"column of landscape frames turned up a tower under a grey sky", towerColumn, towerUnderAGreySky, 0, skyUp},
        {"column of landscape frames turned the other way up a tower under a grey sky", turnedOver(towerColumn),
         towerUnderAGreySky, 0, skyUp},
        {"column of landscape frames turned up a tower with clear floors under a grey sky", towerColumn,
         towerWithClearFloorsUnderAGreySky, 0, skyUp},
        {"column of landscape frames turned the other way up a tower with clear floors under a grey sky",
         turnedOver(towerColumn), towerWithClearFloorsUnderAGreySky, 0, skyUp},
        // The grey sky is the bluer end only for the brick, and no plainer than the foot: the floors keep the row,
        // which stays in doubt.
        {"column of landscape frames turned up a tower under a grey sky over brick", towerColumn,
         towerWithStrongFloorsUnderAGreySkyOverBrick, asItLies, inDoubt},
        {"column of landscape frames turned the other way up a tower under a grey sky over brick",
         turnedOver(towerColumn), towerWithStrongFloorsUnderAGreySkyOverBrick, asItLies, inDoubt},
        // The paving outshines the dull sky: the brighter end is the foot, and the plainer is the top.
        {"column of landscape frames turned up a tower under a dull sky over pale paving", towerColumn,
         towerUnderADullSkyOverPalePaving, 0, HorizonGuess::columnOnItsSidePlainEndUp},
        {"column of landscape frames turned the other way up a tower under a dull sky over pale paving",
         turnedOver(towerColumn), towerUnderADullSkyOverPalePaving, 0, HorizonGuess::columnOnItsSidePlainEndUp},
        {"column of landscape frames turned up a tower under a grey sky over snow", towerColumn,
         towerUnderAGreySkyOverSnow, 0, HorizonGuess::columnOnItsSidePlainEndUp},
        {"column of landscape frames turned the other way up a tower under a grey sky over snow",
         turnedOver(towerColumn), towerUnderAGreySkyOverSnow, 0, HorizonGuess::columnOnItsSidePlainEndUp},
        // At sunset the sky's blue deepens along the column, as no wall's does, and the floors do not keep the row.
        {"column of landscape frames turned up a tower at sunset", towerColumn, towerAtSunset, 0, skyUp},
        {"column of landscape frames turned the other way up a tower at sunset", turnedOver(towerColumn), towerAtSunset,
         0, skyUp},
        // A dull sky has no blue of its own to deepen: how its share of blue changes across the frames tells no row.
        {"column turned up a fall under a dull sky", column, fallUnderADullSky, 0, skyUp},
        {"column turned the other way up a fall under a dull sky", turnedOver(column), fallUnderADullSky, 0, skyUp},
        {"column turned from the grass up a fall under a grey sky", fallColumn, fallUnderAGreySkyOverGrass, 0, skyUp},
        {"column turned the other way from the grass up a fall under a grey sky", turnedOver(fallColumn),
         fallUnderAGreySkyOverGrass, 0, skyUp},
        // The snow at the fall's foot outshines the sky and is bluer than the rock, but grey itself and busier.
        {"column turned from the snow up a fall under a grey sky", fallColumn, fallUnderAGreySkyOverSnow, 0,
         HorizonGuess::columnOnItsSidePlainEndUp},
        {"column turned the other way from the snow up a fall under a grey sky", turnedOver(fallColumn),
         fallUnderAGreySkyOverSnow, 0, HorizonGuess::columnOnItsSidePlainEndUp},
        // Fresh snow outshines the sky too and is plainer than the rock against it, but the rock stands dark against
        // the sky at the other end, as nothing stands on the snow.
        {"column turned from fresh snow up a fall under a grey sky", fallColumn, fallUnderAGreySkyOverFreshSnow, 0,
         HorizonGuess::columnOnItsSideSkylineUp},
        {"column turned the other way from fresh snow up a fall under a grey sky", turnedOver(fallColumn),
         fallUnderAGreySkyOverFreshSnow, 0, HorizonGuess::columnOnItsSideSkylineUp},
        // The grey cliff fills the upper frames: its end is the busier, and the fresh snow the plainer.
        {"column of landscape frames turned from fresh snow up a fall down a high cliff", towerColumn,
         fallDownAHighCliffOverFreshSnow, 0, HorizonGuess::columnOnItsSideSkylineUp},
        {"column of landscape frames turned the other way from fresh snow up a fall down a high cliff",
         turnedOver(towerColumn), fallDownAHighCliffOverFreshSnow, 0, HorizonGuess::columnOnItsSideSkylineUp},
        {"row under a clear sky", row, blueSkyOverDetailedGround, 0, HorizonGuess::none},
        {"row of portrait frames under a clear sky", portraitRow, blueSkyOverDetailedGround, 0, HorizonGuess::none},
        {"row of portrait frames at sunset", portraitRow, sunsetOverDetailedGround, 0, HorizonGuess::none},
        {"row of portrait frames from a wood out over a lake", portraitRow, woodBesideALake, 0, HorizonGuess::none},
        {"row of portrait frames from a wood out over a lake as bright as the sky", portraitRow, woodBesideABrightLake,
         0, HorizonGuess::none},
        {"row from a wood out over a lake as bright as the sky", row, woodBesideABrightLake, 0, inDoubt},
        {"row at sunset", row, sunsetOverDetailedGround, 0, HorizonGuess::none},
        {"row with a hillside hiding the sky over part of it", row, hillsideToOneSide, 0, HorizonGuess::none},
        {"row at night", row, nightOverLitGround, 0, HorizonGuess::none},
        {"row along a walkway, a building on one side", row, buildingBesideAWalkway, 0, inDoubt},
        {"row raised to the sky over a building", raisedRow, buildingBesideAWalkway, 0, HorizonGuess::none},
        {"row along the walls of a room, a violet wall at one end", row, roomWithAVioletEnd, 0, inDoubt},
    };
    for (const auto& [name, cameras, scenery, tilt, guess] : cases) {
        SCOPED_TRACE(name);
        const Levelled result = levelled(cameras, scenery, {}, tLens::regular);
        EXPECT_NEAR(result.tilt, tilt, 1);
        EXPECT_EQ(result.guess, guess);
    }
}

} // namespace

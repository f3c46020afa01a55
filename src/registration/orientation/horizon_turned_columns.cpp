// Standing up a column of portrait frames stored a quarter turned, which lies as a level row of landscape frames.

#include "registration/orientation/horizon_search.h"

#include "core/interface/debug_message.h"
#include "registration/image_angles.h"
#include "registration/orientation/sky_steps.h"
#include "registration/orientation/upright_bins.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vlx::horizon {

std::optional<HorizonGuess> HorizonSearch::columnAsRowToSky()
{
    // A column of portrait frames stored a quarter turned without a tag lies as a level row of landscape frames, and
    // levels as well read as a column. Rows are far more common, and a row shows its sky above the ground within its
    // frames: only where the frames at one end of the sweep show a side clearly brighter, plainer and bluer than those
    // at the other, as the top of a column shows a clear sky over the ground at its foot, is it taken for a column.
    // Brighter and plainer alone, that end may as well be pale paving or snow at the column's foot, which would stand
    // it on its head. A column beside a building, or along a walkway, shows the sky to one side of its upper frames
    // as well, which as a row parts them too; but less clearly than its ends differ, though the column reading
    // compares frames with each other, which a camera setting its exposure by each view evens out, while a row's
    // frames, the sky above the ground in each, mostly part far more clearly than its ends differ. Where they do not,
    // as along a building that hides the sky over most of a row, the row still shows what blue it sees above its
    // ground: images that as a row are clearly bluer above the horizon stay a row, and so does the column whose sky
    // beside a building lies on that side.
    if (!stepAlongSides(zenith, FrameSides::longer) && !stepAlongSides(zenith, FrameSides::shorter))
        return std::nullopt;
    const std::optional<tvec3<double>> sideUp = upOnItsSide();
    if (!sideUp)
        return std::nullopt;
    const std::vector<Seen> seen = seenDirections();
    if (seen.empty())
        return std::nullopt;
    // Read as a row, a column lies level, each of its frames across the horizon: frames that as they lie do not show
    // both sides of it looked up or down as a row, over a sky at one end of the sweep, and are no column.
    const std::optional<double> asRow = skyOverGround(seen, zenith);
    if (!asRow) {
        debug_message("As a row, the pictures show too little of one side of the horizon to be a column on its side");
        return std::nullopt;
    }
    double asColumn = 0;
    tvec3<double> top = *sideUp;
    for (const double sign : {1.0, -1.0}) {
        const tvec3<double> up = sign * *sideUp;
        if (const double brighter = skyOverGround(acrossImagesWhereNeeded(seen, up), up).value_or(0);
            brighter > asColumn) {
            asColumn = brighter;
            top = up;
        }
    }
    const std::vector<Seen> asColumnSeen = acrossImagesWhereNeeded(seen, top);
    const double busier = skyOverGround(asColumnSeen, top, &Seen::texture).value_or(0);
    const double bluer = skyOverGround(asColumnSeen, top, &Seen::blueOverRed).value_or(0);
    const double bluerAsRow = skyOverGround(seen, zenith, &Seen::blueOverRed).value_or(0);
    debug_message("As a row, the pictures are %.1f steps brighter and %.1f steps bluer above the horizon than below; "
                  "as a column, %.1f steps brighter, %.2f steps more textured and %.1f steps bluer",
                  *asRow, bluerAsRow, asColumn, busier, bluer);
    // An end clearly brighter and bluer that does not make the images a column leaves them a row in doubt, which the
    // line says: beside a building on the side of a row's sky, or under a sky through a textured glass roof.
    // The top of a column often shows a tower or a tree top against its sky as well: an end as plain as the other
    // within a step of texture is still a sky, as a glass roof's panes are not.
    // Up a courtyard or a street, the walls rise against the sky in every upper frame, their windows busier than the
    // paving at the foot: an end far brighter than the frames part as a row, and clearly bluer, is a sky within two
    // steps of texture.
    constexpr double plainer = 1;   // 8-bit steps of texture; a sky shows hardly any, a ground several
    constexpr double walledSky = 2; // the same, for an end far brighter where the walls rise against the sky
    constexpr double farBrighter = 2 * clearly;
    const bool skyAtOneEnd = asColumn >= clearly && bluer >= clearly;
    const bool brighterEnd = asColumn >= clearly && asColumn > std::abs(*asRow);
    const bool farBrighterEnd = asColumn >= farBrighter && std::abs(*asRow) < clearly;
    const bool plainEnough = busier < (farBrighterEnd ? walledSky : plainer);
    // Portrait frames in a row are most often a row shot so: where they show a side above the horizon clearly
    // brighter, as a sky over the ground, a brighter end is their open view to one side, out of a wood over a lake or
    // past a wall, not a column's sky, and they are not said to be one.
    const bool portraitFrames = !stepAlongSides(zenith, FrameSides::longer);
    // A clear sky's blue deepens away from its own horizon. A row from a wood out over a lake as bright and as blue as
    // the sky shows its open end as a column shows its sky, the brighter and the bluer, and no brighter above its
    // horizon than below; but there the blue deepens up each frame as the row lies, while up a column it deepens
    // along the column and pales to either side of it. Where it deepens clearly more as the row lies, that end's sky
    // stands over its ground as a row's does: the images are not stood as a column, and portrait frames are not said
    // to be one.
    // How the blue deepens at one end for each unit of the sine of the height: up the frames as the row lies, and
    // along the column.
    const auto deepeningsAt = [&](const tvec3<double>& end) {
        std::vector<Seen> atThatEnd;
        std::copy_if(seen.begin(), seen.end(), std::back_inserter(atThatEnd),
                     [&](const Seen& sample) { return dot(sample.direction, end) > 0; });
        return std::pair{deepeningWithHeight(atThatEnd, zenith).value_or(0),
                         deepeningWithHeight(asColumnSeen, end).value_or(0)};
    };
    // A grey or a dull sky is bluer than warm earth or rock at a column's foot, but has no blue of its own: its share
    // of blue changes up the frames only as far as the cliff or the tower against it does, which tells no row. There
    // only the look of the end and the lines decide.
    constexpr double deepensMoreAsARow = 0.1;   // of the blue's share for each unit of the sine of the height
    constexpr double deepensAlongAColumn = 0.3; // the same
    bool skyDeepensAsARow = false;
    bool skyDeepensAlongTheColumn = false;
    bool blueSkyDeepensAsARow = false;
    const double blueOfTheTop = sidesSeen(asColumnSeen, top, &Seen::blueOverRed).value_or(SidesSeen{}).above;
    if (bluer >= clearly) {
        const auto [asARow, asAColumn] = deepeningsAt(top);
        debug_message(
            "At its bluer end, %.1f steps blue, the blue deepens by %.2f for each unit of height as a row, by "
            "%.2f as a column",
            blueOfTheTop, asARow, asAColumn);
        skyDeepensAsARow = asARow >= std::max(asAColumn, 0.0) + deepensMoreAsARow;
        skyDeepensAlongTheColumn = asARow <= 0 && asAColumn >= deepensAlongAColumn;
        blueSkyDeepensAsARow = skyDeepensAsARow && blueOfTheTop >= clearly;
    }
    // A grey end's share of blue changes up the frames only as far as the walls or the cliff against it do: only a
    // blue end that deepens up the frames shows a row's sky over its ground.
    const bool rowOverItsGround = portraitFrames && (*asRow >= clearly || blueSkyDeepensAsARow);
    // An end that is grey itself is bluer only than warm rock or earth at the other end, which snow at the foot of a
    // cliff under a grey sky is as well, and brighter than that sky: a grey end is a sky by its look only where it is
    // also clearly the plainer, as a grey sky is over any ground, even with trees or a tower against it. Trodden
    // snow is as busy as the cliff over it, or busier.
    constexpr double plainerAsAGreySky = 0.2; // 8-bit steps of texture
    const bool plainForItsColour = blueOfTheTop >= clearly || busier <= -plainerAsAGreySky;
    const bool looksASkyButForItsTexture =
        skyAtOneEnd && brighterEnd && plainEnough && bluerAsRow < clearly && !rowOverItsGround && !blueSkyDeepensAsARow;
    const bool skyByItsLook = looksASkyButForItsTexture && plainForItsColour;
    // Fresh snow or a pale pool at the foot of a cliff is as grey as the sky, and may be brighter and plainer than
    // the rock and sky over it. Rock, trees and buildings stand dark against a sky, though, so that a sky's textured
    // samples are its darker ones, as nothing on fresh snow makes them: where the other end shows that skyline and
    // the grey end none, the other end is the column's top.
    bool columnBySkyline = [&] {
        if (!skyByItsLook || blueOfTheTop >= clearly)
            return false;
        const double here = darkerWhereTextured(seen, top).value_or(0);
        const double there = darkerWhereTextured(seen, -top).value_or(0);
        debug_message("As a column, where the pictures are textured they are darker by %.2f of the brightness at its "
                      "brighter end and %.2f at the other",
                      here, there);
        return showsASkyline(there, here);
    }();
    // A column over a blue pool or a waterfall, or with a tower against its sky over plain paving, shows an end only
    // clearly brighter, and one beside a building a bluer side above its horizon as a row, too; where its upright
    // lines run the length of the column, as they do along a tower or a wood, that brighter end is its top.
    // An end only clearly brighter is as like a row's lit wall, though: where neither the lines nor the colour tell
    // and as a row the images show no bluer side above the horizon either, they stay a row in doubt, which the line
    // says, not a row laid without a word.
    const std::optional<ColumnOrRow> linesRead =
        !skyByItsLook && brighterEnd && !blueSkyDeepensAsARow ? uprightsOfAColumnOnItsSide(top) : std::nullopt;
    const bool linesTellTheColumn =
        linesRead && linesRead->asStood >= clearlyAbove && linesRead->asStood >= clearlyMoreUpright * linesRead->asARow;
    // Under a grey or a dull sky the top of a column shows no colour: only that it is far brighter than the foot and
    // as plain, and no horizon of its own across the frames there, as the open end of a row over a lake or a
    // snowfield shows, the sky above the water or the snow. The level lines of a facade faced squarely gather at the
    // zenith of the row it lies as about as sharply as the tower's own edges do read as the column: there it is
    // enough that these gather clearly and the row's not clearly more sharply.
    const auto horizonAcrossTheFrames = [&](const tvec3<double>& end) {
        std::vector<Seen> atThatEnd;
        std::copy_if(seen.begin(), seen.end(), std::back_inserter(atThatEnd),
                     [&](const Seen& sample) { return dot(sample.direction, end) > 0; });
        const double brighterAbove = skyOverGround(atThatEnd, zenith).value_or(0);
        debug_message("At its %s end, as a row, the pictures are %.1f steps brighter above the horizon than below",
                      end == top ? "brighter" : "darker", brighterAbove);
        return std::abs(brighterAbove) >= clearly;
    };
    const bool greySkyAtOneEnd = linesRead && !linesTellTheColumn && farBrighterEnd && plainEnough &&
                                 bluer > -clearly && !rowOverItsGround && linesRead->asAColumn >= clearlyAbove &&
                                 linesRead->asARow < clearlyMoreUpright * linesRead->asAColumn &&
                                 !horizonAcrossTheFrames(top);
    const bool columnByItsLines = linesTellTheColumn || greySkyAtOneEnd;
    // A clear sky at a column's top may be no brighter than the sunlit facade or paving at its foot, as a camera that
    // sets its exposure by each view evens them out, but it stays far the bluer end and the plainer; as a row, the
    // frames then show no bluer side above the horizon. Where the ends are so alike in brightness, a blue wall at one
    // end of a room's row looks as plain and as blue; but a sky's blue deepens away from the horizon, which an evenly
    // lit wall does not, and that stands the column on its bluer end. A facade faced squarely shows its level lines
    // meet to one side, as a row's upright lines meet overhead, so those lines do not keep such a row. Without the
    // deepening, the row stays in doubt, which the line says.
    constexpr double farBluer = 3 * clearly;
    const tvec3<double> bluerEnd = bluer >= 0 ? top : -top;
    const double blueOfThatEnd = sidesSeen(asColumnSeen, bluerEnd, &Seen::blueOverRed).value_or(SidesSeen{}).above;
    const bool blueEnd = !skyByItsLook && !columnByItsLines && asColumn < clearly && std::abs(bluer) >= farBluer &&
                         blueOfThatEnd >= clearly && (bluer >= 0 ? busier < 0 : busier > 0) && bluerAsRow < clearly;
    constexpr double deepensClearly = 0.05; // of the blue's share, from the nearer half of that end to the farther
    const double deeper = blueEnd ? deepening(asColumnSeen, bluerEnd).value_or(0) : 0;
    if (blueEnd)
        debug_message("As a column, its bluer end is %.3f bluer away from the horizon", deeper);
    const bool columnByItsBlue = blueEnd && deeper >= deepensClearly;
    // A sky seen only as a small patch past a courtyard's walls, or hardly brighter than the spray of a fall at the
    // column's foot, parts its ends by less than its look needs. Its blue still deepens along the column, towards the
    // zenith, and pales to either side of it, while a row's sky deepens up its frames: where an end's blue deepens
    // clearly along the column and not at all up the frames as they lie, that end is the column's top. The walls' tops
    // and the level lines of a facade then run across the frames as a row's upright lines do, and do not keep the row:
    // an evenly lit wall's blue does not deepen so. A patch of sky over sandstone or brick walls is too small to make
    // its end the bluer on the whole, and grey paving at the foot is bluer than such walls: the other end is read too.
    bool columnByItsDeepening = false;
    tvec3<double> deepeningEnd = bluerEnd;
    if (!skyByItsLook && !columnByItsLines && !columnByItsBlue && !rowOverItsGround && std::abs(bluer) >= clearly / 2) {
        for (const tvec3<double>& end : {bluerEnd, -bluerEnd}) {
            const auto [asARow, asAColumn] = deepeningsAt(end);
            debug_message(
                "At the %s end, its blue deepens by %.2f for each unit of height as a row, by %.2f as a column",
                end == bluerEnd ? "bluer" : "less blue", asARow, asAColumn);
            if (asARow <= 0 && asAColumn >= deepensAlongAColumn) {
                columnByItsDeepening = true;
                deepeningEnd = end;
                break;
            }
        }
    }
    // Under a grey or a dull sky over paving, pale ground or snow, the lines may gather as weakly as the column as
    // they do as the row, and the brighter end may as well be the snow or the paving at the column's foot. The sky
    // there is still far plainer than any ground, even where a tower, a chimney or a fall stands against it, while the
    // ground's stones, grass or trodden snow fill the frames at the foot: where the ends part far in brightness and
    // neither end shows a horizon across its frames, as a row's open end over a lake or a snowfield does, the column
    // stands on its clearly plainer end.
    constexpr double clearlyPlainer = 0.85; // of the other end's texture
    const auto texturesOfTheEnds = [&] {
        return std::pair{sidesSeen(asColumnSeen, top, &Seen::texture).value_or(SidesSeen{}).above,
                         sidesSeen(asColumnSeen, -top, &Seen::texture).value_or(SidesSeen{}).above};
    };
    // A plain end of a clear blue, as the sky or a lake, has had its colour read; two ends that differ by less than
    // half a step are both plain, as a sky over a still pool is.
    constexpr double busierAtAll = 0.5; // 8-bit steps of texture
    const auto greyOf = [&](const tvec3<double>& end) {
        return sidesSeen(asColumnSeen, end, &Seen::blueOverRed).value_or(SidesSeen{}).above < clearly;
    };
    bool columnByItsPlainEnd = false;
    if (!skyByItsLook && !columnByItsLines && !columnByItsBlue && !columnByItsDeepening && farBrighterEnd &&
        !rowOverItsGround && !horizonAcrossTheFrames(top) && !horizonAcrossTheFrames(-top)) {
        const auto [ofTheBrighter, ofTheDarker] = texturesOfTheEnds();
        const tvec3<double> plainerEnd = ofTheDarker < ofTheBrighter ? -top : top;
        debug_message("As a column, its brighter end shows %.2f steps of texture, its darker end %.2f", ofTheBrighter,
                      ofTheDarker);
        if (std::min(ofTheBrighter, ofTheDarker) <= clearlyPlainer * std::max(ofTheBrighter, ofTheDarker) &&
            std::abs(ofTheBrighter - ofTheDarker) >= busierAtAll && greyOf(plainerEnd)) {
            // A cliff or a wood that fills the upper frames makes the sky's end the busier, and fresh snow at its
            // foot the plainer, though only the cliff's end shows the dark shapes of a skyline: that end is the top.
            const double atThePlainer = darkerWhereTextured(seen, plainerEnd).value_or(0);
            const double atTheOther = darkerWhereTextured(seen, -plainerEnd).value_or(0);
            debug_message("As a column, where the pictures are textured they are darker by %.2f of the brightness at "
                          "its plainer end and %.2f at the other",
                          atThePlainer, atTheOther);
            columnBySkyline = showsASkyline(atTheOther, atThePlainer);
            columnByItsPlainEnd = !columnBySkyline;
            top = columnBySkyline ? -plainerEnd : plainerEnd;
        }
    }
    if (!skyByItsLook && !columnByItsLines && !columnByItsBlue && !columnByItsDeepening && !columnByItsPlainEnd &&
        !columnBySkyline) {
        // Nor are they said to be a column where their upright lines stand as the row lies. A grey end that looks a
        // sky in all but being the plainer may still be one, though: a tower's floors stand as the row lies as well,
        // and the row stays in doubt, which the line says.
        const bool portraitRowUnderASky =
            rowOverItsGround || (portraitFrames && !looksASkyButForItsTexture && uprightsTellARowAsItLies(top));
        const bool brighterEndAlone = brighterEnd && bluerAsRow < clearly;
        // Ends far apart in colour, as a grey sky and sunlit sand or earth at a column's foot are, where the frames
        // as a row show no bluer side above their horizon, as a row's frames under that sky would, are as like a
        // column as a row: a tower beside the sky parts the frames as a row more clearly than its ends part in light.
        const bool endsApartInColour = std::abs(bluer) >= farBluer && bluerAsRow < clearly;
        return (skyAtOneEnd || brighterEndAlone || blueEnd || endsApartInColour) && !portraitRowUnderASky
                   ? std::optional(HorizonGuess::pairKeptAsItLies)
                   : std::nullopt;
    }
    if (columnByItsBlue || columnByItsDeepening)
        top = columnByItsDeepening ? deepeningEnd : bluerEnd;
    if (columnBySkyline && skyByItsLook)
        top = -top;
    // Indoors, walls of different colours part a row from end to end as a sky parts a column, a pale or blue wall at
    // one end, a violet or warm one at the other. The door frames, corners and shelves of a room or a hall still
    // stand upright as the row lies, far more sharply than anything stands read as the column, and the colour alone
    // does not turn it. A column facing a facade squarely shows the same, though: the facade's level lines meet to
    // one side as a row's upright lines meet overhead. The row stays, and the line says that it may be a column.
    // A sky whose blue deepens along the column and not up the frames, as a sunset's does over a tower, is no wall's
    // colour: there too the facade's lines do not keep the row.
    const bool skyDeepensAtTheTop = skyByItsLook && !columnBySkyline && skyDeepensAlongTheColumn;
    if (!columnByItsBlue && !columnByItsDeepening && !skyDeepensAtTheTop && uprightsTellARowAsItLies(top))
        return HorizonGuess::pairKeptAsItLies;
    // Up a courtyard the sky shows only as a patch above the walls, whose windows make the top end the busier, and
    // plain paving or pale sand at the foot is then the plainer end, grey as a sky. Walls, trunks and towers rise far
    // above the camera and reach only a little below it: where the column's upright lines gather clearly and, stood
    // on its plainer end, stand more than twice as much below its horizon as above, the other end is the top.
    const double gatheredAsTheColumn =
        columnByItsPlainEnd ? uprightsOfAColumnOnItsSide(top).value_or(ColumnOrRow{}).asAColumn : 0;
    const std::vector<_ImageOrientation> asItLay = orientationsOf(images_);
    PanoramaOrientation::applyUpVector(images_, top);
    // Stood on its deepening end, the column may still be bluer below, as grey paving is under warm walls: it is
    // the way its blue deepens that keeps that end up, not its blue.
    double Seen::*const byWhat = columnByItsBlue       ? &Seen::blueOverRed
                                 : columnByItsPlainEnd ? &Seen::texture
                                                       : &Seen::brightness;
    const std::vector<Seen> stoodEach = seenDirections();
    const std::vector<Seen> stood = acrossImagesWhereNeeded(stoodEach, zenith);
    const bool headDown =
        columnBySkyline
            ? darkerWhereTextured(stoodEach, -zenith).value_or(0) > darkerWhereTextured(stoodEach, zenith).value_or(0)
        : columnByItsDeepening
            ? deepeningWithHeight(stood, -zenith).value_or(0) > deepeningWithHeight(stood, zenith).value_or(0)
        : columnByItsPlainEnd ? skyOverGround(stood, zenith, byWhat).value_or(0) > 0
                              : skyOverGround(stood, zenith, byWhat).value_or(0) < 0;
    if (headDown)
        orientation_.rotate180_3d();
    centre(/*centre360=*/true);
    // Stood up, the column lies centred on the horizon, as one shot as far up as down; its upright lines tell how
    // far it was tilted, as they do for a column stored as shot.
    levelByUprights(HorizonGuess::columnCentred);
    constexpr double farMore = 2; // times what gathers on the other side of the horizon
    if (gatheredAsTheColumn >= clearlyAbove) {
        const std::optional<UprightsAboutTheHorizon> lines =
            uprights_.uprightsAboutTheHorizon(EdgeDirections::ofSamples, /*whereTheyMeetMost=*/true);
        if (lines && lines->below > farMore * lines->above) {
            debug_message(
                "Stood on its plainer end, the column's upright lines gather %.1f times as much as most tilts "
                "below its horizon and %.1f above it: the other end is its top",
                lines->below, lines->above);
            orientation_.rotate180_3d();
            centre(/*centre360=*/true);
            levelByUprights(HorizonGuess::columnCentred);
            return HorizonGuess::columnOnItsSideUprightsUp;
        }
    }
    // Without a sky's colour, the brighter end may as well be snow or pale paving at the column's foot. Trunks and
    // towers rise far above the camera and reach only a little below it: where its lines do not stand above the
    // horizon more than below it, the column is not stood on that end, and the row stays in doubt.
    if (columnByItsLines) {
        const std::optional<UprightsAboutTheHorizon> lines =
            uprights_.uprightsAboutTheHorizon(EdgeDirections::ofSamples, /*whereTheyMeetMost=*/true);
        // Pale sand or snow at the foot of a cliff, a tower or a wood outshines a blue sky. Stood on it, the column's
        // lines gather clearly below its horizon and hardly above it, while its other end is clearly the bluer: stood
        // on that end instead, the lines rise above the camera, with the sky over them.
        // A column shot down from a pier, a bridge or a cliff top over blue water under a grey sky is the mirror of
        // that: stood on its sky, the piles and the rock face go down from the camera as trunks rise from it. There the
        // bluer end is water, which keeps its blue however far down one looks and lies under a grey sky: such a column
        // stays on its brighter end, the lines below the camera.
        const bool linesBelow =
            lines && bluer <= -clearly && lines->below >= clearlyAbove && lines->below >= farMore * lines->above;
        const auto bluerEndASky = [&] {
            const double blueOfTheTop = sidesSeen(asColumnSeen, top, &Seen::blueOverRed).value_or(SidesSeen{}).above;
            return skyBlueOver(asColumnSeen, top, blueOfTheTop);
        };
        if (linesBelow && !bluerEndASky())
            return HorizonGuess::columnOnItsSideSkyUp;
        if (linesBelow) {
            setOrientations(images_, asItLay);
            PanoramaOrientation::applyUpVector(images_, -top);
            if (skyOverGround(acrossImagesWhereNeeded(seenDirections(), zenith), zenith).value_or(0) > 0)
                orientation_.rotate180_3d();
            centre(/*centre360=*/true);
            levelByUprights(HorizonGuess::columnCentred);
            return HorizonGuess::columnOnItsSideLinesUp;
        }
        // Snow at the foot of a tower under a grey sky is no bluer than the sky, but it is busier: where stood on
        // its brighter end the lines gather far more below its horizon than above, and the other end is clearly
        // the plainer, the column stands on that end, its lines then rising above the camera.
        const auto [ofTheBrighter, ofTheDarker] = texturesOfTheEnds();
        if (lines && lines->below > farMore * lines->above && ofTheDarker <= clearlyPlainer * ofTheBrighter &&
            ofTheBrighter - ofTheDarker >= busierAtAll && greyOf(-top)) {
            setOrientations(images_, asItLay);
            PanoramaOrientation::applyUpVector(images_, -top);
            if (skyOverGround(acrossImagesWhereNeeded(seenDirections(), zenith), zenith, &Seen::texture).value_or(0) >
                0)
                orientation_.rotate180_3d();
            centre(/*centre360=*/true);
            levelByUprights(HorizonGuess::columnCentred);
            return HorizonGuess::columnOnItsSidePlainEndUp;
        }
        if (!lines || lines->above <= lines->below) {
            setOrientations(images_, asItLay);
            return HorizonGuess::pairKeptAsItLies;
        }
    }
    if (columnByItsPlainEnd)
        return HorizonGuess::columnOnItsSidePlainEndUp;
    if (columnBySkyline)
        return HorizonGuess::columnOnItsSideSkylineUp;
    return columnByItsBlue || columnByItsDeepening ? HorizonGuess::columnOnItsSideBlueSkyUp
                                                   : HorizonGuess::columnOnItsSideSkyUp;
}

} // namespace vlx::horizon

// Turning images to the sky where the way they level leaves it open: a row or a ring stored a quarter turned, a
// pair of circular fisheyes that may be a column on its side or that look back to back, and images upside down.

#include "registration/orientation/horizon_search.h"

#include "core/interface/debug_message.h"
#include "photo/pano_image.h"
#include "registration/image_angles.h"
#include "registration/orientation/sky_steps.h"
#include "registration/orientation/upright_bins.h"

#include <algorithm>
#include <cmath>

namespace vlx::horizon {

std::optional<tvec3<double>> HorizonSearch::upOnItsSide() const
{
    constexpr double asGood = 0.01;
    UpCandidate quarter;
    for (const double extraRoll : {90, -90})
        quarter = std::ranges::min(quarter, upVectorWithSmallestY(extraRoll), {}, &UpCandidate::meanSquareY);
    if (quarter.meanSquareY > meanSquareY() + asGood)
        return std::nullopt;
    return quarter.direction;
}

bool HorizonSearch::mayBeARowStoredTurned(FrameSides sides) const
{
    const std::optional<tvec3<double>> up = upOnItsSide();
    return up && stepAlongSides(*up, sides);
}

bool HorizonSearch::stepAlongSides(const tvec3<double>& axis, FrameSides sides) const
{
    return std::ranges::all_of(images_, [&](const InputImage* image) {
        const PanoImage* pixels = image->get(size_);
        if (!pixels)
            return false;
        const tmatrix4x4<double> rotation = rotationOf(image->projection.orientation);
        const double alongWidth = std::abs(dot((rotation * tvec4<double>{1, 0, 0, 0}).xyz(), axis));
        const double alongHeight = std::abs(dot((rotation * tvec4<double>{0, 1, 0, 0}).xyz(), axis));
        // Turned about an axis along its width, a frame steps along its height.
        const bool alongLonger =
            pixels->width() < pixels->height() ? alongWidth > alongHeight : alongHeight > alongWidth;
        // A square frame, as a circular fisheye's, has no shorter side.
        if (sides == FrameSides::shorter)
            return pixels->width() != pixels->height() && !alongLonger;
        return alongLonger;
    });
}

namespace {

/// The angle between where two images look, in degrees.
double viewsApart(const InputImage& first, const InputImage& second)
{
    const double cosine =
        dot(viewingDirection(first.projection.orientation), viewingDirection(second.projection.orientation));
    return toDegrees(std::acos(std::clamp(cosine, -1.0, 1.0)));
}

} // namespace

bool HorizonSearch::pairFacesApart() const
{
    constexpr double nearlyOpposite = 150; // degrees between the views
    return images_.size() == 2 && viewsApart(*images_[0], *images_[1]) >= nearlyOpposite;
}

HorizonGuess HorizonSearch::turnToSky(HorizonGuess guess)
{
    const bool onItsSide = guess == HorizonGuess::laidOnItsSideUpLeft || guess == HorizonGuess::laidOnItsSideUpRight;
    // A row of landscape frames stored a quarter turned without a tag lies as a column of portrait frames that step
    // along their long sides, and levels as well read so. A column is seldom shot so, but it may be: the pictures
    // decide, as for circular fisheyes. A row of portrait frames, shot with the camera on its side, stored so lies
    // as a column of landscape frames stepping along their short sides, as a tall building is most often shot: the
    // pictures decide there as well.
    const bool rowAsColumn = guess == HorizonGuess::columnCentred && !allCircularFisheyes() &&
                             (mayBeARowStoredTurned(FrameSides::longer) || mayBeARowStoredTurned(FrameSides::shorter));
    const bool maybeOnItsSide =
        ((guess == HorizonGuess::columnCentred || guess == HorizonGuess::ringKeptUpright) && allCircularFisheyes()) ||
        rowAsColumn;
    // Any two frames level as well read a quarter turned, by the plane of their vertical axes as by that of their
    // horizontal ones. Two circular fisheyes that lie as a row shot upright may as well be a column tilted up and down
    // with the camera on its side, and the frames alone never tell which.
    // Two that look nearly opposite ways, as the two lenses of a camera that sees all round do, would in that column
    // look at the zenith and the nadir, which is no column tilted up and down: they stay a row, and are not said to
    // be a column in doubt.
    const bool pair = guess == HorizonGuess::none && images_.size() == 2 && allCircularFisheyes();
    const bool pairAsItLies = pair && !pairFacesApart();
    if (pair && !pairAsItLies)
        return turnBackToBackToSky();
    // Three fisheyes or more round a rig level alike however the rig leant, as a pair back to back does: the plane
    // of their views is taken for level, which a camera turned by hand about the vertical makes it, but a rig
    // shooting at once need not be. Only views all round tell a tilt from a skyline that slopes where they look.
    if (!onItsSide && !maybeOnItsSide && !pairAsItLies) {
        if (guess == HorizonGuess::none && !allCircularFisheyes()) {
            const std::optional<HorizonGuess> column = columnAsRowToSky();
            if (column == HorizonGuess::columnOnItsSideSkyUp || column == HorizonGuess::columnOnItsSideLinesUp ||
                column == HorizonGuess::columnOnItsSideBlueSkyUp || column == HorizonGuess::columnOnItsSidePlainEndUp ||
                column == HorizonGuess::columnOnItsSideSkylineUp || column == HorizonGuess::columnOnItsSideUprightsUp)
                return *column;
            // A row that may be a column may still have been shot upside down, which is then the guess to tell. Kept
            // upright over a brighter side below, it may lie on its side as well, and the guess tells both.
            const HorizonGuess turned = turnOverToSky(guess);
            if (turned == HorizonGuess::keptUprightBrighterBelow && column == HorizonGuess::pairKeptAsItLies)
                return HorizonGuess::keptUprightBrighterBelowMayBeAColumn;
            return turned == guess && column ? *column : turned;
        }
        // A rig that the sky does not tilt may still have been held upside down.
        if (guess == HorizonGuess::none && images_.size() > 2 && allCircularFisheyes() && viewsAllRound())
            if (const HorizonGuess tilted = tiltToSky(guess); tilted != guess)
                return tilted;
        return turnOverToSky(guess);
    }
    const std::vector<Seen> seen = seenDirections();
    if (seen.empty())
        return pairAsItLies && upOnItsSide() ? HorizonGuess::pairKeptAsItLies : guess;
    // Laid on its side, a ring lies one way up or the other, and the way round that the camera is taken to have been
    // turned is wrong as often as right: a sky over a thin strip of ground still tells more.
    const double fewest = onItsSide ? seenThinly : seenEnough;
    const double asLevelled = skyOverGround(seen, zenith, &Seen::brightness, fewest).value_or(0);
    // The other way the images level alike: upside down, or a quarter turned, either way up.
    std::optional<tvec3<double>> sideUp;
    double otherWay = -asLevelled;
    double sideUpSign = 1;
    if (maybeOnItsSide || pairAsItLies) {
        sideUp = upOnItsSide();
        otherWay = 0;
        if (sideUp)
            for (const double sign : {1.0, -1.0})
                if (const double brighter = skyOverGround(seen, sign * *sideUp).value_or(0); brighter > otherWay) {
                    otherWay = brighter;
                    sideUpSign = sign;
                }
    }
    debug_message("What lies above the horizon is %.1f steps brighter than what lies below, %.1f the other way",
                  asLevelled, otherWay);
    // A quarter turn has to part the pictures into a bright and a dark half more clearly than the way they lie does,
    // whichever half of that is the brighter: a ground brighter than its sky (snow, a lit floor) parts them as well as
    // a sky, and the halves that a quarter turn compares then differ only as far as the light falls from one side.
    // A column's frames above the horizon show the sky and those below it the ground, and the few across it may not
    // show enough of both to count: where the column may be a row, its frames are compared with each other then.
    const double asColumn = rowAsColumn ? skyOverGround(acrossImagesWhereNeeded(seen, zenith), zenith).value_or(0) : 0;
    if (rowAsColumn)
        debug_message("Read as a column, the pictures are %.1f steps brighter above the horizon than below", asColumn);
    const double toBeat = rowAsColumn ? std::abs(asColumn) : sideUp ? std::abs(asLevelled) : asLevelled;
    // The column reading compares frames with each other, which a camera that sets its exposure by each view evens
    // out, while the row reading compares each frame with itself: a column along a street, with buildings on one side
    // and the open sky on the other, parts its frames side to side about twice as much as its sky frames differ from
    // its ground frames, and a row's frames differ from one end to the other far less than it parts them: mostly a
    // tenth as much, but a third where the exposure changed along the row, as it does facing the sun and away.
    constexpr double columnEvened = 2.5;
    const bool farClearerAsRow = !rowAsColumn || otherWay >= columnEvened * std::abs(asColumn);
    // A pair that lies as it was shot is turned only to a sky: one that is less textured than the ground, too, as a
    // lit ground under a night sky is not.
    const bool skyLike =
        !pairAsItLies || (sideUp && skyOverGround(seen, sideUpSign * *sideUp, &Seen::texture).value_or(0) < 0);
    const bool clearerTurned = otherWay - toBeat >= clearly && farClearerAsRow;
    // Circular fisheyes tilted up and down in a street show a sunlit wall on one side of each circle and a shaded one
    // on the other, which a quarter turn parts more clearly than the sky over the pavement. Such a wall is warmer than
    // the sky: where the images as they lie are clearly bluer above the horizon and the side that a quarter turn
    // would put up is not, the colour tells that the sky is already up. A row shot on its side shows its sky in the
    // half of each circle that the turn puts up, bluer there than anywhere the images as they lie part. Under an
    // overcast, though, the side of the street that lies up may be bluer than the grey sky (glass, water), and the
    // colour then proves nothing: only a half that is also clearly the brighter, as a sky by day is, keeps the pair.
    const auto colourKeepsFisheyes = [&] {
        if (!sideUp || rowAsColumn)
            return false;
        const double bluerAsTheyLie = skyOverGround(seen, zenith, &Seen::blueOverRed, fewest).value_or(0);
        const double bluerTurned = skyOverGround(seen, sideUpSign * *sideUp, &Seen::blueOverRed, fewest).value_or(0);
        debug_message("As they lie, the pictures are %.1f steps bluer above the horizon than below; turned a quarter, "
                      "%.1f steps",
                      bluerAsTheyLie, bluerTurned);
        return asLevelled >= clearly && bluerAsTheyLie >= clearly && bluerTurned < clearly;
    };
    // A clear blue sky is about as bright as a lit city under it, and the row's frames differ from one end to the
    // other as the buildings along it do: the brightness then tells only which side is the sky, and the upright
    // lines tell the row.
    // A short column of portrait frames under a sunlit wall, or a tower shot from its foot with the open sky on one
    // side of its wall in every frame, parts its frames side to side far more clearly than its sky frames differ
    // from its ground frames: where its upright lines meet overhead as a column's do, at the zenith as it lies or
    // where a tilt lays them, and read on its side they tell no row, the lines tell the column and the brightness
    // does not turn it.
    // Where a single frame alone shows the lines meet, among frames that show none meet anywhere, they may as well be
    // a chance gathering in the grain of its ground, and do not outweigh a quarter turn that parts every frame into
    // a sky and a ground more clearly.
    const auto uprightsKeepColumn = [&] {
        const auto levelledByUprights = [this] {
            bool byOneFrame = false;
            const bool levelled = upByColumnUprights(&byOneFrame).has_value();
            if (levelled && byOneFrame)
                debug_message("Only one image shows the column's upright lines meet where they would stand it, which "
                              "does not keep it against the sky");
            return levelled && !byOneFrame;
        };
        return rowAsColumn && !uprightsTellARowOnItsSide() && (uprightsTellAColumnAsItLies() || levelledByUprights());
    };
    // A row facing a wall across a street shows the sky only at its ends, where it looks along the street, and the
    // paving beside a shaded wall may be the brighter half. The camera is held at the height of a head, so that the
    // wall rises far above the horizon and stands on the paving just below it: the upright lines of its corners and
    // windows stand above the horizon. Where the other half holds far more of them than the brighter half laid up,
    // and that is neither clearly the plainer nor clearly the bluer, as a sky is over roofs seen from above, it is
    // the paving, and the row is turned over.
    const auto uprightsStandBelowTheHorizon = [&] {
        constexpr double gatherClearly = 5; // times what most tilts gather, as the lines of a row's buildings do
        constexpr double farMore = 3;       // times as much as the lines on the other side gather
        constexpr double plainSky = 1;      // 8-bit steps of texture; a sky shows hardly any, a ground several
        const std::optional<UprightsAboutTheHorizon> lines = uprights_.uprightsAboutTheHorizon();
        if (!lines || lines->below < gatherClearly || lines->below < farMore * lines->above)
            return false;
        const std::vector<Seen> laid = seenDirections();
        return skyOverGround(laid, zenith, &Seen::texture, fewest).value_or(0) > -plainSky &&
               skyOverGround(laid, zenith, &Seen::blueOverRed, fewest).value_or(0) < clearly;
    };
    // Circular fisheyes tilted up and down among tall buildings show the sunlit facades on one side of each circle
    // and the shaded ones on the other, which a quarter turn parts more clearly than a pale sky from the paving. The
    // facades' edges rise to meet overhead as the pair lies, and where nothing gathers far more sharply read on its
    // side, they keep it upright.
    const auto uprightsKeepFisheyes = [&] {
        return allCircularFisheyes() && maybeOnItsSide && uprightsTellAColumnAsItLies();
    };
    // Laid on its side with its brighter side up, a row over fresh snow under a grey sky is busier there than the
    // sky by less than a step, as that sky shows hardly any texture at all, but by a third of the sky's own or more,
    // which a sky brighter than its ground never is, nor does the snow show a skyline or a sky's blue: there the
    // plainer side is turned up, and the line names the side taken for up, as it does for any side taken without a
    // sky. Elsewhere skyOnItsSide() reads the side up.
    const auto skyOnItsSideOrPlainerUp = [&](const std::vector<Seen>& laid, double asLevelled) {
        constexpr double busierByAThird = 4.0 / 3; // of the other side's texture
        const auto textureOf = [&](const tvec3<double>& side) {
            return sidesSeen(laid, side, &Seen::texture, fewest).value_or(SidesSeen{}).above;
        };
        const double brighterTexture = textureOf(zenith), darkerTexture = textureOf(-zenith);
        const bool skyline = showsASkyline(darkerWhereTextured(laid, zenith).value_or(0),
                                           darkerWhereTextured(laid, -zenith).value_or(0));
        const double bluer = skyOverGround(laid, zenith, &Seen::blueOverRed, fewest).value_or(0);
        if (asLevelled >= clearly && brighterTexture > darkerTexture &&
            brighterTexture >= busierByAThird * darkerTexture && !skyline && bluer < clearly) {
            debug_message("The brighter side shows %.2f steps of texture, the other %.2f: the plainer is taken for up",
                          brighterTexture, darkerTexture);
            orientation_.rotate180_3d();
            centre(/*centre360=*/true);
            return levellingGuess(RingReading::onItsSide, {});
        }
        return skyOnItsSide(laid, asLevelled, levellingGuess(RingReading::onItsSide, {}), fewest);
    };
    // Which way up a pair turned to a column lies: the camera stands at the foot of the walls, whose edges rise far
    // above it and reach only a little below it to the paving, so the side of the horizon on which they gather far
    // more is up. A lens tilted toward a pole sees far more of that side than of the other, and more of the lines
    // there with it: each lens is read only where it shows both sides alike. Nothing where the lines gather clearly
    // on neither side, or alike on both.
    // Where they stand on neither side so read, or most tilts gather nothing so read, the lines are read as they
    // fall, but only where that reading does not take the side that fewer of them lean to where both sides show.
    const auto pairUpsideDownByUprights = [&](bool whereBothSidesShow) -> std::optional<bool> {
        std::optional<UprightsAboutTheHorizon> evenly;
        if (whereBothSidesShow) {
            if (const std::optional<std::optional<LinesWhere>> side =
                    uprights_.sidePairUprightsStandOn(/*whereBothSidesShow=*/true);
                side && *side)
                return **side == LinesWhere::belowTheHorizon;
            evenly = uprights_.uprightsAboutTheHorizon(EdgeDirections::ofSamples, /*whereTheyMeetMost=*/false,
                                                       /*whereBothSidesShow=*/true);
        }
        const std::optional<LinesWhere> side =
            uprights_.sidePairUprightsStandOn(/*whereBothSidesShow=*/false).value_or(std::nullopt);
        if (!side)
            return std::nullopt;
        const bool below = side == LinesWhere::belowTheHorizon;
        if (evenly && (evenly->below > evenly->above) != below)
            return std::nullopt;
        return below;
    };
    if (otherWay >= clearly && skyLike &&
        ((clearerTurned && !uprightsKeepColumn() && !uprightsKeepFisheyes()) ||
         (rowAsColumn && uprightsTellARowOnItsSide())) &&
        !colourKeepsFisheyes()) {
        if (sideUp && rowAsColumn)
            layAsARowOnItsSide(*sideUp);
        else if (sideUp)
            PanoramaOrientation::applyUpVector(images_, *sideUp);
        // Turned, a pair lies centred on the horizon, as one tilted as far up as down would; its lines tell how far
        // it is tilted, as they do for a pair that lay so to begin with, before they tell which side is up. Where they
        // already meet clearly at the zenith of the pair centred, it was shot as far up as down, and a gathering a
        // few degrees off, only a little sharper, is the spread of the same lines: the pair stays centred.
        if (sideUp && pairAsItLies) {
            centre(/*centre360=*/true);
            const double atCentredZenith = uprights_.uprightsAtZenith(zenith, nullptr, /*shortOfRims=*/true);
            debug_message("Turned and centred, the pair's upright lines gather at the zenith %.1f times as much as "
                          "most tilts",
                          atCentredZenith);
            if (atCentredZenith < clearlyAbove)
                levelByUprights(HorizonGuess::columnCentred);
        }
        // A pale paving may outshine a grey sky; a pair's walls tell more, where they tell it. Sunlit sand or snow
        // outshines a clear sky, too, which is then far the bluer side and the plainer.
        const std::optional<bool> upsideDown =
            pairAsItLies ? pairUpsideDownByUprights(/*whereBothSidesShow=*/true) : std::nullopt;
        const std::vector<Seen> laid = seenDirections();
        const bool brighterBelow = skyOverGround(laid, zenith, &Seen::brightness, fewest).value_or(0) < 0;
        const bool blueSky =
            !upsideDown && !allCircularFisheyes() && blueSkyAgainst(laid, brighterBelow ? -zenith : zenith, fewest);
        if (upsideDown.value_or(brighterBelow != blueSky))
            orientation_.rotate180_3d();
        const bool uprightsUp = rowAsColumn && uprightsStandBelowTheHorizon();
        if (uprightsUp)
            orientation_.rotate180_3d();
        // A row whose frames alone showed it on its side was laid by the plane of their axes, which a crooked hand
        // leans as it does for a row read as a column: the sky having told which side is up, the roll comes out. A
        // rig of circular fisheyes keeps the plane of its views, as it does upright.
        const bool rowOnItsSide = onItsSide && !allCircularFisheyes();
        if (rowOnItsSide)
            layAsARowOnItsSide(zenith);
        centre(/*centre360=*/true);
        if (uprightsUp)
            return HorizonGuess::laidOnItsSideUprightsUp;
        if (blueSky)
            return HorizonGuess::laidOnItsSideBlueSkyUp;
        if (onItsSide) {
            const std::vector<Seen> turned = seenDirections();
            return skyOnItsSideOrPlainerUp(turned,
                                           skyOverGround(turned, zenith, &Seen::brightness, fewest).value_or(0));
        }
        return pairAsItLies ? HorizonGuess::columnOnItsSideSkyUp : HorizonGuess::laidOnItsSideSkyUp;
    }
    // Two circular fisheyes stored a quarter turned without a tag, tilted up and down at one heading, lie as a row
    // shot upright. Between tall walls the brightness parts their circles side to side as often as up and down, and
    // a pale paving may outshine the sky; but the walls' edges meet overhead once the pair is turned, where they
    // clearly do so more than as it lies, and clearly tell which side is up. The pair is then a column, tilted as
    // its lines tell; where they do not tell which side is up, it lies as it was, and the guess says so.
    // Turned and centred, the pair lies as one tilted as far up as down; one shot level and down, or 30 up and 60
    // down, shows its walls meet overhead only once tilted as its lines tell. As the pair lies, what meets at the
    // row's zenith is then the level lines on the ground that run across the view (joints, kerbs, planks), on either
    // side of the row's horizon alike, as that horizon stands upright through where the pair looks; walls, posts and
    // trunks rise far above a camera held at the height of a head and reach only a little below it. So the pair is
    // turned, too, where tilted as its lines tell they clearly meet at its zenith and stand on one side of its
    // horizon, while as it lies they stand on neither.
    if (pairAsItLies && sideUp) {
        const std::vector<_ImageOrientation> asItLay = orientationsOf(images_);
        const bool turnedClearly = uprights_.uprightsTellAPairOnItsSide(*sideUp);
        const bool rowStandsOnOneSide = pairUpsideDownByUprights(/*whereBothSidesShow=*/false).has_value();
        PanoramaOrientation::applyUpVector(images_, *sideUp);
        centre(/*centre360=*/true);
        HorizonGuess levelled = levelByUprights(HorizonGuess::columnCentred);
        // Which way round the quarter turn lays the pair is a guess, and its walls stand above the horizon only laid
        // the right way up: where they tell no tilt so, they are asked laid the other way, and taken only where they
        // then stand above it in both lenses' pictures.
        if (levelled == HorizonGuess::columnCentred) {
            const std::vector<_ImageOrientation> centred = orientationsOf(images_);
            orientation_.rotate180_3d();
            centre(/*centre360=*/true);
            bool byOneFrame = false, byStanding = false;
            const std::optional<tvec3<double>> up = upByColumnUprights(&byOneFrame, &byStanding);
            if (up && byStanding && !byOneFrame) {
                PanoramaOrientation::applyUpVector(images_, *up);
                centre(/*centre360=*/true);
                levelled = HorizonGuess::columnLevelledByUprights;
            } else {
                setOrientations(images_, centred);
            }
        }
        const bool columnMeets = uprights_.uprightsAtZenith(zenith, nullptr, /*shortOfRims=*/true) >= clearlyAbove;
        const std::optional<bool> upsideDown = pairUpsideDownByUprights(/*whereBothSidesShow=*/true);
        if (upsideDown && (turnedClearly || (columnMeets && !rowStandsOnOneSide))) {
            if (*upsideDown)
                orientation_.rotate180_3d();
            centre(/*centre360=*/true);
            return levelled;
        }
        setOrientations(images_, asItLay);
    }
    // A row facing a wall across a street may show no sky at all, so that its halves part by a few steps either way,
    // and its level lines along the street meet where the zenith of a column would be. Its upright lines still
    // tell it from a column where they stand on one side of its horizon, as a wall's do above a camera held by
    // hand, and that side is up. Frames that as the column lies show a sky clearly above its ground, where laid on
    // their side they part by a few steps only, are that column: the level marks across a wood's trunks or a
    // tower's courses then meet where a row's zenith would be, and stand on one side of it.
    const bool skyOverTheColumn = rowAsColumn && asColumn >= clearly && otherWay < clearly;
    if (rowAsColumn && sideUp && !skyOverTheColumn &&
        uprightsTellARowOnItsSide(/*evenWhereTheyMeetAtTheZenith=*/true) && !uprightsTellAColumnAsItLies() &&
        !upByColumnUprights())
        if (const std::optional<LinesWhere> standing = uprightsStandOnOneSide(*sideUp)) {
            layAsARowOnItsSide(*sideUp);
            if (standing == LinesWhere::belowTheHorizon)
                orientation_.rotate180_3d();
            // Seen from a balcony or a hill, a lower building across the street stands below the camera, and the
            // sky over its roof is then the half laid down: clearly the brighter and the bluer of the two.
            const std::vector<Seen> laid = seenDirections();
            const bool skyLaidDown =
                skyOverGround(laid, zenith, &Seen::brightness, seenThinly).value_or(0) <= -clearly &&
                skyOverGround(laid, zenith, &Seen::blueOverRed, seenThinly).value_or(0) <= -clearly;
            if (skyLaidDown)
                orientation_.rotate180_3d();
            centre(/*centre360=*/true);
            if (skyLaidDown)
                return HorizonGuess::laidOnItsSideSkyUp;
            return HorizonGuess::laidOnItsSideByUprights;
        }
    if (pairAsItLies) {
        const bool skyAsItLies = asLevelled >= clearly && asLevelled - otherWay >= clearly;
        return sideUp && !skyAsItLies ? HorizonGuess::pairKeptAsItLies : guess;
    }
    if (onItsSide && asLevelled >= clearly) {
        if (allCircularFisheyes())
            return skyOnItsSide(seen, asLevelled, levellingGuess(RingReading::onItsSide, {}), fewest);
        layAsARowOnItsSide(zenith);
        const std::vector<Seen> laid = seenDirections();
        if (blueSkyAgainst(laid, zenith, fewest)) {
            orientation_.rotate180_3d();
            centre(/*centre360=*/true);
            return HorizonGuess::laidOnItsSideBlueSkyUp;
        }
        return skyOnItsSideOrPlainerUp(laid, asLevelled);
    }
    // A rig of fisheyes with pole lenses that reads as a ring with poles either way up is kept as it lies; where its
    // sky is clearly over its ground so, and clearly more than turned a quarter, that is no guess, and the rig is
    // tilted to its sky as any other that sees all round.
    const bool rigKeptBySky = guess == HorizonGuess::ringKeptUpright && allCircularFisheyes() &&
                              asLevelled >= clearly && asLevelled - otherWay >= clearly;
    if (rigKeptBySky)
        return turnToSky(HorizonGuess::none);
    // A column it stays: it may still have been shot upside down.
    return rowAsColumn ? turnOverToSky(guess) : guess;
}

HorizonGuess skyOnItsSide(const std::vector<Seen>& seen, double asLevelled, HorizonGuess guess, double fewest)
{
    constexpr double plainer = 1; // 8-bit steps of texture, as for a sky below an upright camera
    const tvec3<double> brighter = asLevelled > 0 ? zenith : -zenith;
    const double brighterSide = darkerWhereTextured(seen, brighter).value_or(0);
    const double darkerSide = darkerWhereTextured(seen, -brighter).value_or(0);
    const double busier = skyOverGround(seen, brighter, &Seen::texture, fewest).value_or(0);
    const double blue = skyOverGround(seen, brighter, &Seen::blueOverRed, fewest).value_or(0);
    debug_message(
        "Where the pictures are textured they are darker by %.2f of the brightness on the brighter side of "
        "the horizon and %.2f on the other; the brighter side is %.2f steps more textured and %.1f steps bluer",
        brighterSide, darkerSide, busier, blue);
    // Trees and buildings stand dark against a sky, so where a sky shows a skyline its textured samples are its
    // darker ones, whichever side is the brighter, as a grey sky with trees against it over snow is the darker one.
    // A bare ground shows no such sign: its detail is as often bright as dark, and sunlight or lamps make it brighter.
    // Figures on a ground, a crowd on a beach or on grey paving, skiers on snow, stand as dark against it as trees
    // against a sky, though: a brighter side that is clearly the bluer is a sky by its colour; without that colour,
    // a skyline on the darker side tells only that the brighter may not be the sky. The images then lie as the light
    // has them, and the line names the side taken for up instead of a sky.
    if (showsASkyline(darkerSide, brighterSide) && blue < clearly)
        return guess;
    // By day the sky is the brighter side, and plainer or bluer than the ground, or standing behind a skyline. A
    // brighter side that is the busier one and shows none of these may as well be a lit ground under a night sky or
    // a dim ceiling, or snow under a grey sky: the images lie as the light has them, and the line names the side
    // taken for up instead of a sky that the pictures do not show. The blue is counted in steps, not as a share of
    // the colour, so that the tint of a dark sky does not make the lit ground look the bluer. Chairs on a floor under
    // lamps, or a crowd on sunlit sand, stand as dark on a brighter side as trees against a sky, but on a side that is
    // far the warmer, as lamplight and sunlit sand are: that skyline tells a sky only where the brighter side is not
    // far the warmer. A hazy sky over a lake may be somewhat warmer than the water that mirrors it.
    constexpr double farWarmer = 3 * clearly;
    const bool skyline = showsASkyline(brighterSide, darkerSide) && blue > -farWarmer;
    if (skyline || busier < plainer || blue >= clearly)
        return HorizonGuess::laidOnItsSideSkyUp;
    return guess;
}

HorizonGuess HorizonSearch::turnOverToSky(HorizonGuess guess)
{
    std::vector<Seen> seen = seenDirections();
    if (seen.empty())
        return guess;
    // A camera that sets its exposure by each view evens the images out, which keeps them as they lie.
    seen = acrossImagesWhereNeeded(std::move(seen), zenith);
    // Read with the nadir for the top, so that `above` is what lies below the horizon.
    const auto below = [&](double Seen::*measure) { return sidesSeen(seen, -zenith, measure).value_or(SidesSeen{}); };
    const SidesSeen light = below(&Seen::brightness);
    const SidesSeen blue = below(&Seen::blueness);
    const SidesSeen texture = below(&Seen::texture);
    const double deeper = deepening(seen, -zenith).value_or(0);
    debug_message("What lies below the horizon is %.1f steps brighter than what lies above, %.2f bluer, %.2f blue, "
                  "%.3f bluer away from the horizon and %.2f steps more textured",
                  light.difference, blue.difference, blue.above, deeper, texture.difference);
    // A camera is held upright far more often than upside down: only a clear sky by day, clearly brighter than the
    // ground, bluer than it and plainly blue itself, turns it. A white ground (snow, sand, a floor) casts back the
    // light of the sky above it, or of lamps: it is darker than a clear sky, or less blue. A grey sky is no clear
    // sign, as that ground can be as grey, and nor is texture: the ground is often plainer than the trees and
    // buildings that stand against the sky.
    // A clear sky is also paler by the horizon, where its light crosses more air, and deepens towards the zenith; a
    // blue floor, a lit pool or a tarp under a dark ceiling or a night sky is as bright and as blue, but keeps its
    // colour whichever way one looks down.
    constexpr double clearSky = 0.15; // of the blue that the red lacks; a pale sky by the horizon lacks a fifth
    constexpr double deepens = 0.01;  // of the same, between the nearer and the farther half of the side
    if (light.difference < clearly || blue.difference <= 0 || blue.above < clearSky || deeper < deepens) {
        // A grey sky, or one at sunset, over the ground of a camera held upside down looks as a white ground or a
        // lit floor does under walls and trees: the images stay as they lie, but where what lies below is clearly
        // plainer, and clearly brighter or deepening away from the horizon as a sunset does, that is a guess. Still
        // water mirrors a sky's deepening too, but darker than the sky and rippled. A grey sky is grey: a floor in
        // lamplight, of wood or of warm stone, that is brighter than the walls is warm, and is no sign.
        constexpr double plainer = 1;           // 8-bit steps of texture; a sky shows hardly any, a ground several
        constexpr double deepensClearly = 0.15; // of the blue that the red lacks, as from orange by the horizon
        constexpr double warm = -0.1;           // of the same; a beige floor lacks a tenth of its red in blue
        const bool sunsetLike = deeper >= deepensClearly && light.difference > -clearly;
        const bool greyLike = light.difference >= clearly && blue.above > warm;
        const bool skyLikeBelow = texture.difference <= -plainer && (greyLike || sunsetLike);
        if (guess != HorizonGuess::none)
            return guess;
        if (skyLikeBelow)
            return HorizonGuess::keptUprightSkyBelow;
        // Whatever else the brighter side below shows, a lit floor or snow as well as a sky seen through a camera
        // held upside down, the pictures contradict the way they lie there and confirm it nowhere: that is a guess.
        // A side above as dark as a night sky is one, though, over a lit ground; upside down, that sky would lie
        // below as the darker side. Dusk or a dim room shows the same contrast in fewer steps: over a side above
        // darker than a day's, a tenth of its light is as clear.
        constexpr double nightSky = 40;    // 8-bit steps; a dim ceiling or a shaded ground by day shows more
        constexpr double clearShare = 0.1; // of the light above: the steps that are clear over a side of a hundred
        const double aboveLight = light.above - light.difference;
        const double clearlyBrighter = std::min(clearly, clearShare * aboveLight);
        return light.difference >= clearlyBrighter && aboveLight >= nightSky ? HorizonGuess::keptUprightBrighterBelow
                                                                             : guess;
    }
    orientation_.rotate180_3d();
    centre(/*centre360=*/true);
    return HorizonGuess::turnedOverToSky;
}

HorizonGuess HorizonSearch::turnPairAtThePolesToSky(HorizonGuess guess)
{
    // 8-bit steps of texture; a sky shows hardly any, a ground several.
    constexpr double busier = 1;
    // Of the blue that the red lacks, as for a clear sky elsewhere; fresh snow and a grey sky show next to none.
    constexpr double blueSky = 0.15;
    // Of the same, between the nearer and the farther half of the side: a pale sky deepens by a tenth or more away
    // from the horizon, snow or a grey sky not at all.
    constexpr double deepens = 0.05;
    std::vector<Seen> seen = seenDirections();
    if (seen.empty())
        return turnOverToSky(guess);
    // Each image shows one side of the horizon only, and a camera that sets its exposure by each view evens them.
    seen = acrossImagesWhereNeeded(std::move(seen), zenith);
    // The pair lies with its first image looking up, which says nothing of the camera: held up or down, the pair
    // levels alike, so no prior for a camera held upright applies, as it does to images levelled as shot. Their sky
    // is then the side that they show clearly the brighter, and the plainer, or hardly the busier and blue or
    // deepening in blue away from the horizon, as soft clouds are over calm water or blurred ground; a lens looking up
    // at such a sky over water, the bluer of the two, was laid upside down. Fresh snow under a grey sky is as plain,
    // but neither blue nor deepening.
    const auto skyOn = [&](const tvec3<double>& top) {
        const SidesSeen light = sidesSeen(seen, top, &Seen::brightness).value_or(SidesSeen{});
        const SidesSeen texture = sidesSeen(seen, top, &Seen::texture).value_or(SidesSeen{});
        const SidesSeen blue = sidesSeen(seen, top, &Seen::blueness).value_or(SidesSeen{});
        const bool skyBlue = blue.above >= blueSky || deepening(seen, top).value_or(0) >= deepens;
        return light.difference >= clearly && (texture.difference <= 0 || (texture.difference < busier && skyBlue));
    };
    if (skyOn(-zenith)) {
        orientation_.rotate180_3d();
        centre(/*centre360=*/true);
        return HorizonGuess::polesLaidBySky;
    }
    if (skyOn(zenith))
        return HorizonGuess::polesLaidBySky;
    // Sunlit sand outshines a clear sky, which is then far the bluer side and the plainer: a lens looking down at the
    // beach first was laid with the sand up.
    const bool brighterAbove = skyOverGround(seen, zenith).value_or(0) > 0;
    if (blueSkyAgainst(seen, brighterAbove ? zenith : -zenith, seenEnough)) {
        if (brighterAbove) {
            orientation_.rotate180_3d();
            centre(/*centre360=*/true);
        }
        return HorizonGuess::polesLaidByBlueSky;
    }
    return turnOverToSky(guess);
}

HorizonGuess HorizonSearch::turnBackToBackToSky()
{
    // The lenses' horizontal axes lie along one line, pointing opposite ways as on one body. Read so that they are
    // level, the lenses look along the horizon; read with that line for the up, they look along it too, with the
    // camera on its side. Nothing in the alignment tells the two apart.
    const auto horizontal = [&](const InputImage& image) {
        return (rotationRead(image, /*extraRoll=*/0) * tvec4<double>{1, 0, 0, 0}).xyz();
    };
    const tvec3<double> first = horizontal(*images_[0]);
    const tvec3<double> second = horizontal(*images_[1]);
    const tvec3<double> line = first + (dot(first, second) < 0 ? -second : second);
    if (line.length() < 1e-6)
        return HorizonGuess::none;
    const tvec3<double> sideUp = line.normalized();
    const std::vector<Seen> seen = seenDirections();
    if (seen.empty())
        return HorizonGuess::backToBackKeptUpright;
    const double asLevelled = skyOverGround(seen, zenith).value_or(0);
    double onItsSide = 0, sign = 1;
    for (const double side : {1.0, -1.0})
        if (const double brighter = skyOverGround(seen, side * sideUp).value_or(0); brighter > onItsSide) {
            onItsSide = brighter;
            sign = side;
        }
    debug_message("What lies above the horizon is %.1f steps brighter than what lies below, %.1f on its side",
                  asLevelled, onItsSide);
    // As a pair that lies as it was shot, turned only to a sky that is plainer than the ground below it; a bright
    // ground under a dark sky parts the halves as well, whichever way is up, and then the way they lie stays.
    const bool skyOnItsSide = onItsSide >= clearly && onItsSide - std::abs(asLevelled) >= clearly &&
                              skyOverGround(seen, sign * sideUp, &Seen::texture).value_or(0) < 0;
    if (skyOnItsSide) {
        PanoramaOrientation::applyUpVector(images_, sideUp);
        if (skyOverGround(seenDirections(), zenith).value_or(0) < 0)
            orientation_.rotate180_3d();
        centre(/*centre360=*/true);
        return HorizonGuess::laidOnItsSideSkyUp;
    }
    const bool horizonAsItLies = std::abs(asLevelled) >= clearly && std::abs(asLevelled) - onItsSide >= clearly;
    if (!horizonAsItLies)
        return HorizonGuess::backToBackKeptUpright;
    return tiltToSky(HorizonGuess::none, seen, asLevelled);
}

} // namespace vlx::horizon

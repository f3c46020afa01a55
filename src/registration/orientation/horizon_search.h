#pragma once

#include "core/math/angle_units.h"
#include "registration/orientation/panorama_orientation.h"
#include "registration/orientation/row_fits.h"
#include "registration/orientation/sky_readings.h"
#include "registration/orientation/upright_lines.h"
#include "registration/orientation/upright_reader.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The search for the horizon: the levelling itself, which side the sky is on, what the upright lines level (a column,
// a column through a pole, the lenses of a rig), rings, rows and their common roll, and columns, each in a source file
// of its own. It reads the sky's samples, the rows' fits and the upright lines apart (sky_readings.h, row_fits.h,
// upright_reader.h).

namespace vlx::horizon {

using Images = PanoramaOrientation::Images;

constexpr double handShake = toRadians(1.0);   // of a hand, in heading, roll and tilt
constexpr double crookedHand = toRadians(2.0); // how far a hand commonly holds the camera rolled

/// Which way a ring of views whose horizontal axes all point one way is read.
enum class RingReading {
    upright,   ///< The camera was held upright and tilted.
    onItsSide, ///< The camera was held on its side and turned about the vertical.
    eitherWay, ///< Nothing tells; it is taken upright.
};

struct UpCandidate {
    static constexpr double rejected = 1;

    tvec3<double> direction{0, 1, 0};
    double meanSquareY = rejected; ///< How far from level the images' horizontal axes end up.
    int acceptedCount = 0;         ///< How many of the principal axes were usable.
    bool column = false;           ///< The images form one column, whose lean is a guess.
    bool centred = false;          ///< That column is centred on the horizon.
    bool tiltedAlike = false;      ///< The images face apart along one line and are taken as tilted alike.
    double extraRoll = 0;          ///< Degrees taken off every frame's roll in the reading that found it.
};

/// The widest gap between `angles` round the circle, in degrees; `angles` holds at least one.
inline double widestGap(std::vector<double> angles)
{
    std::ranges::sort(angles);
    double widest = angles.front() + 360 - angles.back();
    for (size_t i = 1; i < angles.size(); ++i)
        widest = std::max(widest, angles[i] - angles[i - 1]);
    return widest;
}

/// Levels, turns and centres the images that `orientation` works on, for one call of run(). Everything it is
/// given is borrowed for that call.
class HorizonSearch {
public:
    HorizonSearch(PanoramaOrientation& orientation, const Images& images, GridAlign& grid,
                  const HorizonOptions& options);

    HorizonGuess run();

private:
    using UprightTilts = UprightReader::UprightTilts;
    using Uprights = UprightReader::Uprights;
    using AsTheyLie = UprightReader::AsTheyLie;
    using UprightsAboutTheHorizon = UprightReader::UprightsAboutTheHorizon;

    // The levelling, and the choice among the principal axes (horizon_heuristic.cpp).

    /// Something other than the alignment tells which way up the images are.
    bool imagesAreUpright() const;

    tvec3<double> upVector(int axis, double extraRoll = 0) const;

    /// The turn of `image` once the grid's roll and `extraRoll` degrees are taken off its roll: its first column is
    /// the horizontal axis that a reading with that extra roll levels.
    tmatrix4x4<double> rotationRead(const InputImage& image, double extraRoll) const;

    /// Tries the three principal axes; the images are left as they were.
    UpCandidate upVectorWithSmallestY(double extraRoll) const;

    /// Replaces `best` when the camera seems to have been rolled by `roll` degrees to either side.
    bool improveByRoll(UpCandidate& best, double roll) const;

    /// The reading that levels the images best once `up` is applied and the roll the images then show on average is
    /// taken off as the camera's own; the images are left as they were.
    UpCandidate readingAtOwnRoll(const tvec3<double>& up) const;

    struct Levelling {
        bool diagonal = false; ///< Only a camera held diagonally explains the images.
        bool column = false;   ///< Of UpCandidate.
        HorizonGuess guess = HorizonGuess::none;
        bool leanUntold = false; ///< Of RowAxis, for the row as levelled.
    };

    Levelling level();
    HorizonGuess levellingGuess(RingReading ring, const UpCandidate& best) const;
    void centre(bool centre360);
    void applyCentred(const tvec3<double>& up);
    bool isUpsideDown(double extraRoll) const;
    double coveredArea() const;
    double meanSquareY() const;

    /// A panorama that is levelled about the wrong axis sprawls over the sphere. Of a narrow set, though, the
    /// images laid on their side can cover less than the upright ones; that is no reason to turn them. Nor is it
    /// that circular fisheyes pointed at a pole cover less: each of them sprawls over half the sphere whichever way
    /// it looks. And a tall panorama that reaches a pole sprawls even when it is level: an up that leaves the images
    /// clearly less level than they are does not compete, nor does one that only leans a `column` otherwise.
    /// True when it turned the images.
    bool preferSmallerArea(bool column);

    /// The images show the zenith or the nadir, but not the middle of the horizon.
    bool showsLonePole() const;

    /// Whether every image's horizontal axis, as the images lie, is level and the axes point all round the vertical,
    /// no two neighbouring headings more than 150 degrees apart, as those of a ring held upright do. No other up
    /// levels them. Up to one frame in five may lie turned a quarter, as a frame wrongly tagged turned does.
    bool axesLevelAllRound() const;

    /// True when it turned the images. A column centred on the horizon, or frames facing apart and tilted alike,
    /// show the horizon between their views, even where it falls in a seam, and are not turned: `horizonBetweenViews`.
    /// Nor is a ring whose axes tell the vertical (axesLevelAllRound()), though it looks so far up or down round a
    /// frame at the pole that none of it shows the horizon.
    bool avoidLonePole(const std::vector<_ImageOrientation>& levelled, bool horizonBetweenViews);

    // Which side the sky is on: what the images see on either side (horizon_sky.cpp), turning them a quarter or
    // over to it (horizon_sky_turns.cpp), standing a column stored turned (horizon_turned_columns.cpp), and tilting
    // them to it (horizon_sky_tilts.cpp).

    /// The images' pixels on a coarse grid, inside their circles; nothing where some image's pixels are not in memory.
    std::vector<Seen> seenDirections() const;

    /// The up of the images read with the camera on its side, where that levels them as well as they lie now.
    std::optional<tvec3<double>> upOnItsSide() const;

    enum class FrameSides { longer, shorter };
    /// Whether the images, levelled as a column, level as well read a quarter turned, and all step along their
    /// `sides`: their longer ones as a row of landscape frames stored a quarter turned without a tag does, their
    /// shorter ones as such a row of portrait frames.
    bool mayBeARowStoredTurned(FrameSides sides) const;

    /// Whether every image, turned about `axis`, steps along its `sides`: along its longer ones as the frames of a row
    /// of landscape frames do, along its shorter ones as those of a row of portrait frames. A square frame steps
    /// along its longer sides only where it steps along its height.
    bool stepAlongSides(const tvec3<double>& axis, FrameSides sides) const;

    /// Where `guess` leaves open whether the images are upside down, or for circular fisheyes whether the camera was
    /// on its side, the images are turned the way that shows a sky over the ground, where one way clearly does; where
    /// it takes them for upright, turnOverToSky() has the last word. Frames that may be a row stored a quarter turned
    /// are laid so where they show a side clearly brighter that way and far more clearly than as a column, or where
    /// their upright lines tell the row (uprightsTellARowOnItsSide()). Where the brightness does not lay them, they are
    /// laid so too where those lines tell the row though the frames' own lines meet at the zenith as they lie, tell
    /// no column, the frames do not show a sky clearly above the ground as they lie while laid on their side they
    /// show none, and read as the row stand clearly more on one side of its horizon (uprightsStandOnOneSide()), which
    /// is then up (laidOnItsSideByUprights), unless the other side is clearly the brighter and the bluer, as the sky
    /// over a lower roof seen from above is (laidOnItsSideSkyUp). They are not laid so by the brightness alone where
    /// their upright lines tell a column (uprightsTellAColumnAsItLies(), or upByColumnUprights() by more than one
    /// frame), nor circular fisheyes levelled as a column whose upright lines tell it so; such a row is laid with its
    /// brighter side up, unless its upright lines stand far more on the other side and the brighter is not clearly the
    /// bluer (laidOnItsSideUprightsUp), or unless the other side is far bluer and plainer, as a clear sky is over
    /// sunlit sand or snow, which then is up (laidOnItsSideBlueSkyUp; blueSkyAgainst()). A row laid on its side with
    /// a brighter side up that is a third busier than the other or more, shows no skyline (showsASkyline()) and no
    /// sky's blue, as fresh snow under a grey sky, is turned over to its plainer side, and the guess names the side
    /// taken for up. Returns the guess that is left.
    HorizonGuess turnToSky(HorizonGuess guess);

    /// For images levelled as a row of landscape frames, which read as a column with the camera on its side level as
    /// well: lays them as that column, with the side up that the frames at one end of it show clearly brighter, plainer
    /// and bluer than those at the other, as a clear sky, more clearly than the frames, each against itself, show a
    /// side brighter as a row, and where they show no bluer side above the horizon as a row, and returns
    /// columnOnItsSideSkyUp; where that end is grey and shows no skyline while the other end does (showsASkyline()), as
    /// rock against the sky over fresh snow, with the other end up, and it returns columnOnItsSideSkylineUp. An end
    /// only clearly brighter than the other, and more than the frames show a side brighter as a row, lays them so too
    /// where the frames' upright lines tell the column (uprightsOfAColumnOnItsSide()), or where that end is far
    /// brighter and as plain as a grey sky, shows no side of the frames' horizon clearly brighter as a row does at the
    /// open end of a lake or a snowfield, and the lines gather clearly as the column and not clearly more sharply as
    /// the row, and where, stood up, they stand more above its horizon than below it; where they stand clearly below it
    /// instead, and the other end is clearly the bluer, as a sky over pale sand or snow, with that other end up, and it
    /// returns columnOnItsSideLinesUp; where that end's blue is no sky's (skyBlueOver()), as water's under a grey sky
    /// seen down a pier's piles, they stay on the brighter end, and it returns columnOnItsSideSkyUp. Ends alike in
    /// brightness, one of them far bluer and plainer, blue itself and deepening away from the horizon, as a clear sky
    /// over a sunlit facade, lay them with that end up, and it returns columnOnItsSideBlueSkyUp; without the deepening
    /// they lie as they are (pairKeptAsItLies). Where none of that stands them, ends parted in their blue by half as
    /// much as the other readings ask, an end whose blue deepens clearly along the column and not at all up the frames
    /// as they lie (deepeningWithHeight()), as a small patch of sky past a courtyard's walls does, bluer on the whole
    /// or not, lays them with that end up too, whatever their upright lines, and it returns columnOnItsSideBlueSkyUp.
    /// Ends far parted in brightness, neither showing a side of the frames' horizon clearly brighter, one of them grey
    /// and clearly plainer than the other, as a grey sky is over paving or snow, lay them with that end up, and it
    /// returns columnOnItsSidePlainEndUp, unless that end shows no skyline and the busier one does, as fresh snow under
    /// a cliff that fills the upper frames, which lays them with the busier end up (columnOnItsSideSkylineUp); so too
    /// where the lines told the column but, stood on its brighter end, stand far more below its horizon than above and
    /// the other end is grey and clearly the plainer, as a grey sky over snow. Stood up, the column is tilted as its
    /// lines tell (levelByUprights()), as one stored as shot is. Neither the look of the brighter end nor the lines
    /// stand them where that end is clearly the bluer too, blue itself, and its blue deepens up the frames as they lie
    /// clearly more than along the column (deepeningWithHeight()), as a clear sky over a lake does at the open end of a
    /// row from a wood: portrait frames then return nothing. Where one end is clearly brighter and bluer but that does
    /// not hold, or clearly brighter alone while as a row the frames show no bluer side above the horizon, or where it
    /// holds but the frames' upright lines stand as the row lies (uprightsTellARowAsItLies()) and that end's blue does
    /// not deepen along the column and not up the frames, as a sunset's does, the images lie as they are, and it
    /// returns pairKeptAsItLies, as it does where the ends are far apart in colour and the frames as a row show no
    /// bluer side above the horizon; nothing otherwise, and where the frames as they lie look up or down past the
    /// horizon, as no column on its side does. A column that its plainer end would stand, whose upright lines gather
    /// clearly as the column but stand more than twice as much below its horizon as above, as a courtyard's walls do
    /// stood on its paving, is stood on its other end instead, and it returns columnOnItsSideUprightsUp.
    std::optional<HorizonGuess> columnAsRowToSky();

    /// Where the images lie levelled as shot upright, turns them over where what lies below the horizon is clearly
    /// brighter and bluer than what lies above it, and plainly blue, as a clear sky over the ground is; a bright ground
    /// (snow, sand, a lit floor) is darker than a clear sky or less blue, a blue floor or a lit pool does not deepen in
    /// colour away from the horizon as a sky does, and a grey sky is no sign either way. Returns `guess`,
    /// turnedOverToSky where it turned them, or, where it kept `none` though the side below is clearly the brighter,
    /// the guess that says so.
    HorizonGuess turnOverToSky(HorizonGuess guess);

    /// For two images laid looking at the zenith and the nadir: turns them over where what lies below the horizon is
    /// clearly brighter than what lies above it and plainer, or hardly busier and blue or deepening in blue away from
    /// the horizon, as a sky is over the ground.
    /// Returns polesLaidBySky where either side so shows the sky; else, with up where the darker side is far the
    /// bluer and the plainer, as a clear sky is over sunlit sand (blueSkyAgainst()), polesLaidByBlueSky; else
    /// turnOverToSky(guess).
    HorizonGuess turnPairAtThePolesToSky(HorizonGuess guess);

    /// For the two circular fisheyes of a camera that sees all round, back to back and levelled as held upright: lays
    /// them on their side instead where that way up shows a sky over the ground, as turnToSky() does for a pair that
    /// lies as it was shot. Returns the guess that is left: none where the pictures show the horizon as they lie.
    HorizonGuess turnBackToBackToSky();

    /// Whether the images look out all round the vertical, no two neighbouring headings more than 150 degrees apart.
    bool viewsAllRound() const;

    /// Levels the images to the up that tiltedToSky() finds, where it finds one; returns the guess that is left,
    /// `kept` where it finds none. Where the lenses' upright lines tell their tilt (levelLensesAllRound()) and, so
    /// levelled, the pictures part within 10 steps as clearly as at that up, the lines level them instead, and it
    /// returns `kept`. Circular fisheyes, a pair or more, whose sky parts them best, but not clearly, more than 3
    /// degrees from the zenith, and whose lines tell no tilt, stay as they lie with rigTakenLevel. A pair whose lines
    /// tell it is left as it lies for levelByUprights().
    HorizonGuess tiltToSky(HorizonGuess kept);
    HorizonGuess tiltToSky(HorizonGuess kept, const std::vector<Seen>& seen, double asLevelled);

    // Upright lines read with the images laid on their side (horizon_uprights_on_side.cpp); the others are read by
    // `uprights_`.

    /// readUprights() of the images laid as a row on their side, `sideUp` made vertical and the roll their frames
    /// share taken out (laidOnItsSide()), the edges' directions read from the cells' means: a crooked camera on its
    /// side rolls the row's upright lines off the pixels' columns, and leans the plane of the frames' axes with them.
    /// Circular fisheyes, which are laid keeping the plane of their views, are read with `sideUp` made vertical and
    /// their edges' directions from the samples. The images are left as they were.
    std::optional<Uprights> uprightsLaidOnItsSide(const tvec3<double>& sideUp, bool shortOfRims = false) const;
    /// Lays the images as uprightsLaidOnItsSide() reads them, and tells how the edges' directions are read so.
    EdgeDirections layToReadOnItsSide(const tvec3<double>& sideUp) const;

    /// How many times as much as most tilts the images' upright lines gather at the zenith, read a quarter turned as
    /// a row on its side (uprightsLaidOnItsSide()); 0 where they cannot be read so. Where `framesShowingThem` is given,
    /// it is set to how many images hold a fair part of the lines gathered there. The images are left as they were.
    double uprightsAsARowOnItsSide(int* framesShowingThem = nullptr, bool shortOfRims = false) const;
    /// Whether the images' upright lines, read a quarter turned as a row on its side, gather at its zenith clearly more
    /// sharply than at any tilt of the images as they lie, and most of the images show them there, while as they lie
    /// they do not clearly meet at the zenith, unless `evenWhereTheyMeetAtTheZenith`. The images are left as they
    /// were.
    bool uprightsTellARowOnItsSide(bool evenWhereTheyMeetAtTheZenith = false) const;

    /// Laid as a row on its side, `up` made vertical as for uprightsLaidOnItsSide(), the side of the horizon on which
    /// the images' upright lines clearly gather at the zenith, and twice as much as on the other; nothing where
    /// neither does. The images are left as they were.
    std::optional<LinesWhere> uprightsStandOnOneSide(const tvec3<double>& up) const;

    /// Whether the images' upright lines tell a row standing as it lies, where it may as well be a column on its side
    /// with `columnUp` for up: as they lie they clearly meet at the zenith, and three times as sharply as they gather
    /// at any tilt read as that column, its frames laid as they stand or with their shared roll taken out. The images
    /// are left as they were.
    bool uprightsTellARowAsItLies(const tvec3<double>& columnUp) const;

    /// How sharply the images' upright lines gather read as a column on its side with `columnUp` for up, where they
    /// may as well be a row standing as it lies, in times what most tilts gather: at the sharpest tilt of that column,
    /// stood up as it is or levelled with the roll of its frames taken out (uprightsAsAColumnOnItsSide()), and at the
    /// zenith as they lie. They tell the column where they clearly gather so, and three times as sharply as at the
    /// zenith as they lie. Nothing where they cannot be read. The images are left as they were.
    struct ColumnOrRow {
        double asAColumn = 0;
        double asStood = 0; ///< Of the column stood up as it is only, which tells it on its own.
        double asARow = 0;
    };
    std::optional<ColumnOrRow> uprightsOfAColumnOnItsSide(const tvec3<double>& columnUp) const;
    /// The sharpest tilt of uprightsOfAColumnOnItsSide(). The images are left as they were.
    double uprightsAsAColumnOnItsSide(const tvec3<double>& columnUp) const;

    /// Whether the images' upright lines tell a column standing as it lies: as they lie they clearly meet at or near
    /// the zenith, and read a quarter turned as a row on its side they gather at its zenith not clearly more sharply
    /// than at the sharpest tilt as they lie; where they meet only near the zenith, they must be read so at all. The
    /// images are left as they were.
    bool uprightsTellAColumnAsItLies() const;

    // Levelling a column by its upright lines (horizon_column_uprights.cpp).

    /// For a column centred on the horizon, whose lean the alignment does not show: where the upright lines of the
    /// pictures (the edges of buildings, trunks, falling water), in most of its frames that show lines meet either
    /// there or with the column turned end for end, clearly meet overhead elsewhere than at the zenith, and near where
    /// they would meet had the column been shot from level up or down,
    /// or on to a pole, tilts the column about its axis so that it lies so; circular fisheyes, which are shot up and
    /// down at any pitches, are tilted where the lines meet clearly off the zenith, and leaned sideways as far as the
    /// lines gather most sharply (readUprights()). No view is carried past a pole, but a lens of a fisheye pair up
    /// to fisheyesPastAPole where the pair's lines gather most sharply only at such a tilt.
    /// Frames that may as well be a row of landscape frames stored a quarter turned (mayBeARowStoredTurned()) stay,
    /// where read so their upright lines gather clearly more. The two lenses of a camera that sees all round, kept
    /// as they lie or laid on their side by their sky (`guess` none, backToBackKeptUpright or laidOnItsSideSkyUp),
    /// are tilted about their lenses' line where their lines
    /// tell it, as are three or more round a rig (levelLensesAllRound()), and keep their guess. Returns `guess`, or
    /// columnLevelledByUprights where it tilted a column. Where `centredByItsLines` is given, it is set to whether the
    /// column was left centred as its lines clearly tell it shot as far up as down (upByColumnUprights()).
    HorizonGuess levelByUprights(HorizonGuess guess, bool* centredByItsLines = nullptr);
    /// The up that levelByUprights() would make vertical; nothing where the lines do not tell it. Where `byOneFrame` is
    /// given and an up is found, it is set to whether a single frame alone shows the lines meet there. A fisheye pair
    /// with lines that meet both where a tilt lays one lens onto a pole and where it lays the other onto the other is
    /// tilted where, so laid, they clearly stand above the horizon, and laid at the other tilt on neither side; where
    /// `byStanding` is given, it is set to whether that told the tilt. Where `nearTheMiddle` is given, it is set to
    /// whether the lines clearly meet within a few degrees of the zenith of a column shot as far up as down, which
    /// leaves it centred, as it lies. The images are left as they were.
    /// Where `leant` is given and a pair of circular fisheyes is left centred as its lines meet at its zenith, it is
    /// set to the up that leans the pair sideways as far as those lines tell (leanOfCentredPair()). Where
    /// `framesShowing` is given and an up is found, it is set to how many frames show the lines meet there.
    std::optional<tvec3<double>> upByColumnUprights(bool* byOneFrame = nullptr, bool* byStanding = nullptr,
                                                    bool* nearTheMiddle = nullptr,
                                                    std::optional<tvec3<double>>* leant = nullptr,
                                                    int* framesShowing = nullptr) const;
    /// The steps upByColumnUprights() reads the column's lines in (horizon_column_uprights.cpp).
    struct ColumnLines;

    // Levelling a column by where its sky meets the ground (horizon_column_skyline.cpp).

    /// For a column centred on the horizon whose upright lines do not tell its lean: the up, tilted about the
    /// column's axis only, that lays the horizon where its pictures part most sharply into a band clearly bluer above
    /// than below and no busier, in the outer parts of the frames to both sides as well, as a blue sky over the ground
    /// and not the rim of an opening overhead, where that lays its top or its lowest frame level to a
    /// hand's start off, as a column shot from level down or up has it, and parts them clearly more sharply than any
    /// tilt within that start of the column centred. Only tilts that carry no view past a pole are read, or with
    /// `throughAPole` only those that do, as for a column shot from level over the zenith. Nothing elsewhere, and for
    /// circular fisheyes. The images are left as they were.
    std::optional<tvec3<double>> upBySkyLine(bool throughAPole = false) const;

    // Lines that meet at or past a pole (horizon_poles.cpp).

    /// For a column that its upright lines do not level short of a pole: the up under which they meet past one,
    /// where the column was shot through the zenith, clearly more sharply than anywhere short of a pole and in most
    /// frames that the tilt does not lay onto the pole; or, in two frames or more, clear of the tilts short of a
    /// pole, where those gather no lines clearly and more than twice as many frames show them meet there as show them
    /// meet more clearly short of a pole. Nothing elsewhere.
    /// The images are left as they were. Where
    /// `shownBy` is given and an up is found, it is set to how many frames show the lines meet there.
    std::optional<tvec3<double>> upThroughAPole(int* shownBy = nullptr) const;
    /// How the frames of a column show its upright lines meet at bin `peak` of the tilts read round the circle past
    /// a pole, of `uprights` tilted by `turn` radians toward their heading: of the frames that that tilt leaves off
    /// the pole and that hold lines there, how many show them meet there clearly, and how many more clearly short of
    /// a pole; and on each side of the tilted up, along the heading, how many frames hold lines there, how many of
    /// those hold a fair part of the edges of the column's frames and of those how many show them, and how much of
    /// the lines they hold.
    struct FramesPastAPole {
        int showing = 0;
        int withLines = 0;
        int showingElsewhere = 0;
        int frames[2] = {0, 0};
        int framesWithEdges[2] = {0, 0};
        int framesShowing[2] = {0, 0};
        double lines[2] = {0, 0};
    };
    FramesPastAPole framesPastAPole(const Uprights& uprights, int peak, double turn) const;
    /// Makes `up` (of upThroughAPole()) vertical, the column looking up more than down, and centres it.
    void standThroughAPole(const tvec3<double>& up);
    /// For a pair of circular fisheyes a quarter apart whose upright lines (`uprights`, as readUprights() reads them)
    /// meet `told` degrees from the zenith, nearer a tilt that lays a lens onto a pole than level, but leave the tilt
    /// untold: the up of the tilt that lays a lens onto the zenith or the nadir, where the lines gather clearly near
    /// it, the lens there shows its halves alike, and the pictures are clearly brighter above the horizon than below,
    /// more than as they lie and clearly more than tilted to lay the other lens onto the other pole; nothing
    /// elsewhere. The images are left as they were.
    std::optional<tvec3<double>> lensOnAPoleBySky(const Uprights& uprights, double told) const;
    /// Of the two images, the one that `tiltedUp` lays nearer a pole: how much brighter, in 8-bit steps, the half of
    /// its circle toward where the other looks is than the other half, by `samples` (seenDirections()), either way;
    /// infinite where a half holds no sample.
    double lopsidedAtAPole(const std::vector<Seen>& samples, const tvec3<double>& tiltedUp) const;

    // The lenses of rigs and pairs of fisheyes that see all round (horizon_rigs.cpp).

    /// Tilts the lenses of a camera that sees all round, kept as their frames lie, as far as their upright lines
    /// tell: two back to back toward where the first looks (upOfPairFacingApart()), three or more whose views go round
    /// the horizon toward any side (tiltOfRigAllRound(), read again until it settles) where the first reading is
    /// more than a couple of degrees; a lens at a pole may be among them. A pair that stands level toward where its
    /// lenses look is still leant about their line where the lines tell a lean past a couple of degrees, and a pair so
    /// leant is read again, as leaning misreads its tilt, until no such lean is left. Returns
    /// whether the lines told the tilt: tilted the lenses, or showed them within a couple of degrees of level. Other
    /// images are left as they were, and it returns false.
    bool levelLensesAllRound();
    /// For the two lenses of a camera that sees all round, kept as their frames lie: the up, tilted toward where the
    /// first lens looks and leaned as readUprights() leans a fisheye's, under which the upright lines that both lenses
    /// show clearly meet, within a tilt that a hand holds such a camera at and more than a couple of degrees from the
    /// zenith. Nothing elsewhere. The images are left as they were. Where `readNearLevel` is given, it is set to
    /// whether the lines clearly meet within those couple of degrees instead.
    std::optional<tvec3<double>> upOfPairFacingApart(bool* readNearLevel = nullptr) const;
    /// The up, tilted from the zenith toward the axis across `uprights.heading` only, at which most of the upright
    /// lines of a fisheye pair that lies centred meet at one tilt, read up to 25 degrees either way, as a hand rolls it
    /// held out. Nothing where there they meet not clearly more sharply, against what most tilts gather, than as the
    /// pair lies, or where they meet most at the end of the leans read. The images are left as they were.
    std::optional<tvec3<double>> leanOfCentredPair(const Uprights& uprights) const;
    /// Whether the upright lines of a fisheye pair, read toward where the first lens looks with `leant` made vertical,
    /// meet at the zenith clearly, or at least as sharply against most tilts as they do as the pair lies. The images
    /// are left as they were.
    bool leanKeepsUprightsMeeting(const tvec3<double>& leant);
    /// How many times as much as most tilts the upright lines of a fisheye pair, read toward `toward`, gather at the
    /// zenith: as the pair lies, and with `up` made vertical. The images are left as they were.
    std::pair<double, double> pairUprightsAtZenith(const tvec3<double>& up, const tvec3<double>& toward);
    /// For the two lenses of a camera that sees all round: where their upright lines, read at every lean and tilt
    /// toward where the first looks (upOfRigReadToward()), lean the pair more than 15 degrees to the side, and, tilted
    /// to the up they meet at, they gather there clearly more sharply than at the zenith as the pair lies and
    /// upOfPairFacingApart() reads them near level: tilts the pair so, centres it and returns true. Otherwise the
    /// images are left as they were.
    bool standPairLeantFar();
    /// For three lenses or more round a rig: the up under which the upright lines clearly meet, and its tilt from the
    /// zenith in degrees, where read toward where the first lens along the horizon looks and across that
    /// (upOfRigReadToward()) they
    /// tell ups within a few degrees of each other; each reading gives the tilt toward its own heading. Nothing
    /// elsewhere. The images are left as they were.
    struct RigTilt {
        tvec3<double> up;
        double degrees = 0;
    };
    std::optional<RigTilt> tiltOfRigAllRound() const;
    /// The up, tilted toward `heading` (level) and leaned across it within what a hand holds a rig at, under which
    /// the images' upright lines gather most, where they do so at least `clearly` times as much as most tilts and in
    /// each lens that looks along the heading more than sideways, at least two. Nothing elsewhere. The images are left
    /// as they were.
    std::optional<tvec3<double>> upOfRigReadToward(const tvec3<double>& heading, double clearly) const;
    /// Whether the images are two that look nearly opposite ways, as the lenses of a camera that sees all round.
    bool pairFacesApart() const;

    // Rings (horizon_rings.cpp).

    /// How the views lie with some up made vertical: whether those within `reach` degrees of the horizon go round it
    /// more than the turn asked for, how far the farthest of them is from it, and how many of the others look at the
    /// zenith or the nadir.
    struct Ring {
        bool circles = false;
        double farthest = 0;
        int atPoles = 0;
    };

    /// Nothing where a view lies between that reach and a pole.
    std::optional<Ring> ringAbout(const tvec3<double>& up, double turn, double reach = 45) const;

    /// Whether, with `up` made vertical, the images look out along the horizon and round more than `turn` degrees.
    bool viewsCircleHorizon(const tvec3<double>& up, double turn) const;

    /// Whether, with `up` made vertical, some images look at a pole and all the others along the horizon and round
    /// it more than `turn` degrees, as on a rig that adds a lens for the zenith or the nadir to a ring. A sphere shot
    /// in rows is none: it has views halfway to the poles whichever way it is read.
    bool ringWithPoles(const tvec3<double>& up, double turn) const;

    bool allCircularFisheyes() const;

    /// Whether every image's picture reaches clearly further along its width than along its height, as that of a
    /// fisheye whose circle the frame cuts at the top and the bottom does. Where there is no circle the frame's
    /// sides are taken.
    bool cutAtTopAndBottom() const;

    /// Whether, with `up` made vertical, the images are tilted apart by more than a little and less than a quarter.
    bool tiltApartHalfway(const tvec3<double>& up) const;

    /// Images whose horizontal axes all point one way form a ring about that axis, and two readings level them
    /// equally well: a camera held upright and tilted up and down, or one held on its side and turned about the
    /// vertical. The principal axes give the first, and it stays unless the images show why the camera was on its
    /// side. Tilting never goes past the nadir and the zenith. And a fisheye whose circle the frame cuts at the top
    /// and the bottom is held on its side to reach from one to the other: such fisheyes are not tilted apart by more
    /// than a quarter turn, nor part of the way, as one that looks along the horizon then sees both poles already; a
    /// second one is tilted from it a little, or by a quarter to a pole, as is a pair turned up and down from the
    /// horizon. Two alone tell nothing, though: tilted up and down they reach the poles as a pair turned on its side
    /// reaches round, and the turned reading leaves a second guess, which side of the frames is up, that goes wrong
    /// half the time. So only three of them or more are read so, and a pair stays upright, as does a pair of whole
    /// circles, which see as far every way, so that nothing in them tells that the camera was turned. A rig that adds
    /// lenses for the poles to a ring is the same rig whichever way round the ring's cameras were held, as the lenses
    /// at the poles show no horizon to hold them by: it stays upright, and that is a guess. The quarter turn is
    /// taken from the reading of `best`, so that a camera held diagonally is read as one held upright is.
    RingReading readRing(UpCandidate& best) const;

    // Rows and the roll they share (horizon_rows.cpp).

    /// The viewing directions of the rows that the images form about `up`: views whose heights above the horizon
    /// follow one another closely, two at least, and keep within what a hand's shake leaves of one tilt. `up` is
    /// the one being mended, which a crooked camera leans, and a lean slants a row's heights along the row: with
    /// `slanted`, the rows of four views or more that keep to one tilt only once such a slant is taken out, and
    /// those alone. An aim that rises or falls along the row slants its heights alike, so such a row is no more than
    /// a candidate until the frames' axes are seen to agree.
    std::vector<std::vector<tvec3<double>>> viewRows(const tvec3<double>& up, bool slanted) const;

    /// The up nearest `up` that levels the frames' horizontal axes once the roll that they all share is taken out.
    /// A camera held crooked raises every frame's horizontal axis by that roll times the cosine of the frame's tilt, so
    /// where the frames are tilted apart, as in columns side by side or rows above each other, the roll is told from a
    /// lean of the whole set. Rows tilted apart by 45 degrees or so tell that little, and their views tell more: a roll
    /// leaves the views where they are, and a row is shot at one tilt, so under the true up each row's views keep one
    /// height above the horizon, which a lean to the side slants. So where the views form rows, one or more, the views
    /// of each count too, at the hand's shake in tilt as the axes count at its shake in roll. A hand holds the camera
    /// level about as often as crooked by a degree or two, and rows over part of a turn tell such a roll only to about
    /// as much, so that neither taking it whole nor leaving it out on a threshold suits both. So the lean is fitted
    /// both ways: with the camera held level, and with a roll weighed against how crooked a hand holds it, so that
    /// the frames take in as much of the roll as they tell. Each reading counts by how well it explains the roll that
    /// the frames show. A row whose tilt drifts along it slants its views as a lean does, so a row's views count only
    /// where the axes keep to the lean and roll they tell with them; over a short row, where the views tell the roll
    /// more than the axes do, so crooked a camera that it slants the row's views counts where the axes favour it over
    /// a level one (pathTellsCrookedRoll), four frames as well as more. A single row of every frame whose views and
    /// axes a level camera with a steadily rising aim explains clearly better is levelled so (risingAimLean).
    /// Where no views keep one height, or none
    /// that the axes keep to, the axes alone tell the roll, and it is taken from three times its error, of five
    /// frames or more. `up` stays there where
    /// the frames do not clearly share a roll, and where they are too few or tilted too much alike to tell it from a
    /// lean, and where the views keep one height about it and tell the roll more than the axes do, as over a short
    /// row, however far the axes alone would lean it: there the weaker reading does not outvote the stronger.
    /// It stays, too, where the horizontal axes go all the way round `up` so evenly that a shared roll, which raises
    /// them alike on every side, leans the plane they lie in by less than a tenth of itself. Over part of a turn, even
    /// three quarters with no gap wider than a quarter, the roll still lifts them evenly while a lean lifts one side
    /// and lowers the other, and the plane takes a part of the one for the other, so there the fit tells them apart.
    /// The frames' axes are read turned by `extraRoll` degrees, as for a row stored a quarter turned.
    tvec3<double> withoutCommonRoll(const tvec3<double>& up, double extraRoll = 0) const;

    /// The axis that the views of a single open row were turned about, where `up`, the plane of the frames'
    /// horizontal axes, holds no row of every view and the axis tells more. A camera held crooked by more than a
    /// hand's unseen few degrees raises every frame's horizontal axis alike, and over part of a turn the plane of
    /// the axes then leans by about as much as the roll, so far that the views, which lie on a circle about the
    /// vertical whatever the roll, no longer read as a row about it. The axis is the normal of the plane the views
    /// lie in, and is taken where it is told within a few degrees (four views or more, curving enough that a
    /// hand's shake in tilt hardly tips it), where the views keep to that plane as a hand's shake leaves them,
    /// where it lies within 45 degrees of `up`, and where the frames' axes rise alike about it, as a shared roll
    /// raises them, each within a crooked hand's few degrees, and clearly better than they keep to `up` with no roll: a
    /// camera held level whose aim rose along a slope keeps its axes to `up` and is left to it. Toward where the row
    /// faces, which the views tell only by their curve, the axis is tipped as far as the frames' axes tell it there,
    /// each weighed by what it tells. A frame whose axis lies on its side against `up`, as one stored turned, keeps
    /// its view in the plane but not its axis in the rises. The result levels the row as it stands, in place of
    /// withoutCommonRoll(). Nothing otherwise, and nothing said: a crooked row too short or too straight to tell its
    /// axis is left to withoutCommonRoll().
    /// A row of three views always lies in a plane: its axis is taken across the chord of the views only, with `up`'s
    /// tip toward where the row faces, which a shared roll leaves as it was. Its frames' axes fit `up` nearly as well
    /// as they fit a shared roll, so that they seldom tell a crooked camera from a level one whose aim followed a
    /// slope: there the upright lines in the pictures decide (upByUprights()), and where they tell neither, the
    /// lean is said to be untold.
    struct RowAxis {
        std::optional<tvec3<double>> axis;
        bool leanUntold = false; ///< A camera held crooked and one held level explain the row alike.
    };
    /// The frames' axes are read turned by `extraRoll` degrees, as for a row stored a quarter turned.
    RowAxis turningAxis(const tvec3<double>& up, double extraRoll = 0) const;

    /// Lays frames that may be a row stored a quarter turned on its side, `sideUp` (upOnItsSide()) made vertical
    /// whichever its sign, as applyUpVector() lays it, and levels the row there as an upright row is levelled: about
    /// the axis its views were turned about (turningAxis()), or with the roll its frames share taken out
    /// (withoutCommonRoll()), the frames' axes read a quarter turned. A camera held crooked on its side leans the
    /// plane of those axes, and `sideUp` with it, as it does held upright. The side laid up stays up.
    void layAsARowOnItsSide(const tvec3<double>& sideUp);
    struct LaidOnItsSide {
        tvec3<double> up;              ///< The up that levelled the row once laid on its side.
        bool aboutTurningAxis = false; ///< Levelled about the axis its views turned about.
    };
    /// Lays the images as layAsARowOnItsSide() does, without a word.
    LaidOnItsSide laidOnItsSide(const tvec3<double>& sideUp) const;

    // Columns (horizon_columns.cpp).

    /// The angles of the views about the line across `a` and `b`, in degrees from `a` toward `b`, in the images' order.
    std::vector<double> viewAngles(const tvec3<double>& a, const tvec3<double>& b) const;

    /// How the views lie about the line across `a` and `b`: the widest gap between them, where it ends, and the
    /// next widest gap, in degrees about that line.
    struct ViewGaps {
        double widest = 0;
        double widestEnd = 0;
        double next = 0;
    };

    ViewGaps viewGaps(const tvec3<double>& a, const tvec3<double>& b) const;

    /// Whether the images form one column: their horizontal axes, which keep to the line across the principal axes
    /// `a` and `b` within `spread` degrees, point one way, while the views turn about that line clearly further,
    /// and where the axes agree to the alignment's error, clearly further than along it.
    /// A narrow row is not one: its views turn with their horizontal axes, out of the plane of `a` and `b`, and
    /// where they turn so further than about the line, as beside a bracket, they are not a column however well
    /// their axes agree.
    bool isColumn(const tvec3<double>& a, const tvec3<double>& b, double spread) const;

    /// How far the views turn out of the plane of `a` and `b`, along the line across it, in degrees.
    double viewsAside(const tvec3<double>& a, const tvec3<double>& b) const;

    /// Whether views whose horizontal axes keep to the line across `a` and `b` within `spread` degrees turn along
    /// that line clearly further than about it, as a narrow row beside a bracket does. Where they turn clearly
    /// neither way, they are frames of one view or a tight cluster, whose drift of the hand tells no plane.
    bool turnsAlongTheirRow(const tvec3<double>& a, const tvec3<double>& b, double spread) const;

    /// The mean of the frames' own ups across the line of `a` and `b`, taking `extraRoll` degrees off each frame's
    /// roll; nothing where they cancel out.
    std::optional<tvec3<double>> upOfFramesAsShot(const tvec3<double>& a, const tvec3<double>& b,
                                                  double extraRoll) const;

    /// Where the images form one column across the line of `a` and `b`, every up across that line levels them
    /// alike, and how far the column leans is not in the alignment. A column is shot facing one way and tilted as
    /// far up as down, to the nadir and the zenith at most or a little past both, so where the images leave one gap
    /// in the circle about its axis clearly wider than any other, the middle of the rest is taken for the horizon and
    /// the column is centred on it. Views back to back leave two gaps alike, and there the up nearest the present one
    /// is taken: it leaves the first image's tilt as it was, unless the frames face apart. Nor where the views span no
    /// more than a half turn, as a pair at the zenith and the nadir does: tilted any other way, one of them would look
    /// past a pole, so that column too is centred on the middle of its views.
    ///
    /// Frames whose horizontal axes point both ways along that line face apart, as fisheyes back to back do, and are
    /// no column: the middle of their views lies above them, not on the horizon. How far each of them was tilted is
    /// not in the alignment either, only how far they are tilted together, so they are taken as tilted alike, each as
    /// upright as the others: the up is the mean of the frames' own ups. So it is, too, where they look out level back
    /// to back and leave two gaps alike: the mean averages out the hand's shake that the first frame's own tilt would
    /// keep whole.
    ///
    /// The frames' axes, here and in the helpers below, are those of the reading that found the column, with
    /// `extraRoll` degrees taken off every frame's roll: read a quarter turned, a row shot upright is a column on its
    /// side, whose horizontal axes are the frames' vertical ones.
    UpCandidate columnUp(const tvec3<double>& a, const tvec3<double>& b, double meanSquareY, int acceptedCount,
                         double extraRoll) const;

    /// The mean of the frames' own ups across the line of `a` and `b`, where their horizontal axes point both ways
    /// along that line; nothing where they all point one way.
    std::optional<tvec3<double>> upOfFramesFacingApart(const tvec3<double>& a, const tvec3<double>& b,
                                                       double extraRoll) const;

    /// An angle and the variance of its error, in radians.
    struct Estimate {
        double angle = 0;
        double variance = 0;
    };

    /// The plane that the views of a column turn in, as two axes across it. The column's axis is first taken as the
    /// line that the views keep clear of and the horizontal axes, whose plane is across `a` and `b`, follow, each of
    /// them as well as it can. How far that axis is tilted out of level, which leans the whole column, is then taken
    /// again from both apart. The views' own plane is leant by the hand's turns to the side, and as a whole where the
    /// heading turns along the column, which neither the rolls nor the tilts of the frames follow. The horizontal
    /// axes are leant by each frame's roll, and as a whole where the camera was held crooked and rolled every frame
    /// alike; that common roll is taken out of them (see axesLean). Where both agree within their errors, each counts
    /// by its error; where they do not, the heading turned, and the axes are taken. A roll that only the frames'
    /// small scatter shows leans the axes away from the views' plane as well: where the axes read without it agree
    /// with the views, they are read so.
    std::pair<tvec3<double>, tvec3<double>> turningPlane(const tvec3<double>& a, const tvec3<double>& b,
                                                         double extraRoll) const;

    /// How far a hand's turn to the side between the frames commonly leans the plane of their views, in radians: the
    /// shorter the turn about the line across `a` and `b`, the further.
    double headingLean(const tvec3<double>& a, const tvec3<double>& b) const;

    /// How far the axis of a column of two frames rises above `axis` toward `up`, with `viewsNormal` across the plane
    /// of their views. Two views lie in one plane whatever they are, so nothing in them tells how far the hand
    /// turned to the side between them; but a pair is tilted up and down about a level axis, so that plane stands
    /// upright but for that turn, which leans it less the further apart the views are. The frames' horizontal axes
    /// are leant by each frame's roll, and as a whole where the camera was held crooked, which nothing in two frames
    /// tells from a lean. A hand turns to the side about as far as it holds the camera crooked, so each counts by the
    /// error that the hand's shake and the one or the other leave it. Where the two leans lie clearly further apart
    /// than those errors, the heading was turned between the frames, and the axes are taken, as by turningPlane().
    /// Nothing where there are not two frames, or their views lie too nearly along one line to lay a plane.
    std::optional<double> leanOfPair(const tvec3<double>& axis, const tvec3<double>& up,
                                     const tvec3<double>& viewsNormal, double extraRoll) const;

    /// Two axes across the plane at right angles to `axis`, the first nearest `a`.
    static std::pair<tvec3<double>, tvec3<double>> planeAcross(const tvec3<double>& axis, const tvec3<double>& a);

    /// What the frames' horizontal axes tell of a column's lean: the reading taken, and where that takes out a common
    /// roll that the frames' scatter shows clearly but the hand's shake does not, the reading with no roll as well.
    struct AxesLean {
        Estimate taken;
        std::optional<Estimate> level;
    };

    /// How far the column's axis rises above `axis` toward `up`, as the frames' horizontal axes tell. Each of them
    /// rises by that much and by the frame's roll times the cosine of its tilt: a frame that looks at a pole keeps its
    /// horizontal axis level however it is rolled, and a heading that turns keeps every one level. The hand rolls
    /// every frame of a column alike where it holds the camera crooked, so the rise is fitted to the rolls' common
    /// part and the tilts, each frame weighted by how little its roll moves its axis. Nothing where the frames are too
    /// few to tell the two apart.
    std::optional<AxesLean> axesLean(const tvec3<double>& axis, const tvec3<double>& up, double extraRoll) const;

    /// The angle about the line across `a` and `b` of the middle of the views, in degrees. A column is shot as far
    /// up as down, so that is the middle of their range, which the hand's shake at its two ends moves. Where the
    /// column is shot in even steps, each view lies as far from that middle as its counterpart at the other end, and
    /// the mean of all the views, which averages their shake out, is the middle. The steps count as even where the
    /// views in order keep to a line of equal steps within what a hand's shake explains; a column shot in uneven
    /// steps, whose mean lies elsewhere, is centred on its range.
    double middleView(const tvec3<double>& a, const tvec3<double>& b) const;

    /// As middleView(), for the column as it was shot: where images that share no control points with any other,
    /// as frames of a plain sky do, were shot just before or after the placed ones (HorizonOptions::shootingOrder),
    /// and the placed views step evenly along that order, the frames left out continue those steps, and the middle
    /// is that of the whole column, as far as it leaves every placed view short of a pole, unless that leaves the
    /// column showing its sky below the horizon, as one shot from the foot of a tree up to the sky would. Else
    /// middleView().
    double middleAsShot(const tvec3<double>& a, const tvec3<double>& b) const;

    /// Whether, with `up` vertical, more than a tenth of what the images show clearly below the horizon is as bright
    /// and as plain as the middle of what they show clearly above it, where that middle is plain, as a sky is.
    bool showsSkyBelowHorizon(const tvec3<double>& up) const;

    /// Of all the ups across the line of `a` and `b`, the one nearest the present one.
    static tvec3<double> turningLeast(const tvec3<double>& a, const tvec3<double>& b);

    PanoramaOrientation& orientation_;
    const Images& images_;
    GridAlign& grid_;
    HorizonOptions options_;
    double rollOffset_;
    tInputSize size_;
    bool testRoll_;
    double meanRoll_ = 0; ///< After the first levelling.
    UprightReader uprights_;
};

} // namespace vlx::horizon

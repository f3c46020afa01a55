#include "registration/orientation/horizon_search.h"

#include "core/interface/debug_message.h"
#include "registration/image_angles.h"
#include "registration/orientation/upright_bins.h"

#include <algorithm>
#include <functional>

namespace vlx::horizon {

double HorizonSearch::uprightsAsARowOnItsSide(int* framesShowingThem, bool shortOfRims) const
{
    if (framesShowingThem)
        *framesShowingThem = 0;
    const std::optional<tvec3<double>> up = upOnItsSide();
    if (!up)
        return 0;
    const double atZenith = UprightReader::gatheredAtZenith(uprightsLaidOnItsSide(*up, shortOfRims), framesShowingThem);
    debug_message("Read as a row on its side, the images' upright lines gather at the zenith %.1f times as much as "
                  "most tilts",
                  atZenith);
    return atZenith;
}

EdgeDirections HorizonSearch::layToReadOnItsSide(const tvec3<double>& sideUp) const
{
    if (allCircularFisheyes()) {
        PanoramaOrientation::applyUpVector(images_, sideUp);
        return EdgeDirections::ofSamples;
    }
    laidOnItsSide(sideUp);
    return EdgeDirections::ofCellMeans;
}

std::optional<HorizonSearch::Uprights> HorizonSearch::uprightsLaidOnItsSide(const tvec3<double>& sideUp,
                                                                            bool shortOfRims) const
{
    const std::vector<_ImageOrientation> saved = orientationsOf(images_);
    const EdgeDirections directions = layToReadOnItsSide(sideUp);
    std::optional<Uprights> laid = uprights_.readUprights(LinesWhere::anywhere, shortOfRims, directions);
    setOrientations(images_, saved);
    return laid;
}

std::optional<LinesWhere> HorizonSearch::uprightsStandOnOneSide(const tvec3<double>& up) const
{
    // A wall's upright lines rise far above a camera held at the height of a head and reach only a little below it;
    // the facade of a column read on its side lies as far on either side of the horizon as the column's two halves.
    constexpr double clearlyMoreOnOneSide = 2; // times what gathers on the other side
    // Read as the row is read on its side (uprightsLaidOnItsSide()).
    const std::vector<_ImageOrientation> saved = orientationsOf(images_);
    const std::optional<UprightsAboutTheHorizon> lines = uprights_.uprightsAboutTheHorizon(layToReadOnItsSide(up));
    setOrientations(images_, saved);
    if (!lines)
        return std::nullopt;
    const auto [more, less] = std::minmax(lines->above, lines->below, std::greater{});
    if (more < clearlyAbove || more < clearlyMoreOnOneSide * less)
        return std::nullopt;
    return lines->above >= lines->below ? LinesWhere::aboveTheHorizon : LinesWhere::belowTheHorizon;
}

bool HorizonSearch::uprightsTellARowAsItLies(const tvec3<double>& columnUp) const
{
    const std::optional<AsTheyLie> asTheyLie = uprights_.uprightsAsTheyLie();
    if (!asTheyLie || asTheyLie->atZenith < clearlyAbove)
        return false;
    // A frontal wall's level lines meet at a row's zenith too, but the column's upright lines then gather as sharply.
    return asTheyLie->atZenith >= clearlyMoreUpright * uprightsAsAColumnOnItsSide(columnUp);
}

double HorizonSearch::uprightsAsAColumnOnItsSide(const tvec3<double>& columnUp) const
{
    // A column is centred on the horizon however it was shot, so its own lines may meet anywhere along its plane:
    // read so, the sharpest tilt counts. Stood on `columnUp` alone, though, it leans to the side as far as its frames
    // were rolled together, which no tilt along its plane takes back; levelled as a row is levelled with that roll
    // taken out, its lines meet overhead.
    const std::vector<_ImageOrientation> saved = orientationsOf(images_);
    PanoramaOrientation::applyUpVector(images_, columnUp);
    const double asItStands = UprightReader::sharpestOf(uprights_.readUprights());
    setOrientations(images_, saved);
    const double rollTakenOut = UprightReader::sharpestOf(uprightsLaidOnItsSide(columnUp));
    debug_message("Read as a column on its side, the images' upright lines gather at most %.1f times as much as most "
                  "tilts, %.1f times with the roll of its frames taken out",
                  asItStands, rollTakenOut);
    return std::max(asItStands, rollTakenOut);
}

std::optional<HorizonSearch::ColumnOrRow> HorizonSearch::uprightsOfAColumnOnItsSide(const tvec3<double>& columnUp) const
{
    // The mirror of uprightsTellARowAsItLies(): a tower's edges or a wood's trunks run the length of a column and meet
    // beyond its top, wherever it was tilted, while the lines across its view at its foot and top that meet at the
    // zenith of the row it lies as are few. A room's door frames and shelves stand the other way round.
    const std::optional<AsTheyLie> asTheyLie = uprights_.uprightsAsTheyLie();
    if (!asTheyLie)
        return std::nullopt;
    const std::vector<_ImageOrientation> saved = orientationsOf(images_);
    PanoramaOrientation::applyUpVector(images_, columnUp);
    const double asStood = UprightReader::sharpestOf(uprights_.readUprights());
    setOrientations(images_, saved);
    const ColumnOrRow lines{uprightsAsAColumnOnItsSide(columnUp), asStood, asTheyLie->atZenith};
    debug_message("Read as a column on its side, the images' upright lines gather at most %.1f times as much as most "
                  "tilts; as they lie, %.1f times at the zenith",
                  lines.asAColumn, lines.asARow);
    return lines;
}

bool HorizonSearch::uprightsTellAColumnAsItLies() const
{
    const std::optional<AsTheyLie> asTheyLie = uprights_.uprightsAsTheyLie();
    if (!asTheyLie || asTheyLie->nearZenith < clearlyAbove)
        return false;
    // A row stored turned shows its own upright lines meet at its zenith read on its side, far more sharply than
    // anything gathers as it lies. A column's own lines meet at or near its zenith as it lies, and a sunlit wall
    // beside it may part its frames side to side more clearly than its sky and its ground do; read on its side, the
    // lines across the view at its foot or top gather as sharply only by chance. The rims of circular fisheyes, which
    // meet there too, are left out.
    const double asARow = uprightsAsARowOnItsSide(nullptr, /*shortOfRims=*/true);
    // Lines a row's trees or masts leave across its frames may gather near the zenith as the frames lie, too: off
    // the zenith they tell a column only where the frames can be read as a row and fail that reading.
    if (asTheyLie->atZenith < clearlyAbove && asARow <= 0)
        return false;
    return asARow < clearlyMoreAsARow * asTheyLie->sharpest;
}

bool HorizonSearch::uprightsTellARowOnItsSide(bool evenWhereTheyMeetAtTheZenith) const
{
    const std::optional<AsTheyLie> asTheyLie = uprights_.uprightsAsTheyLie();
    if (!asTheyLie)
        return false;
    // A column's level lines along its axis, as of a railing across the view from a walkway, may gather as sharply
    // read on its side as a row's upright lines do; but its own upright lines then meet at its zenith as it lies.
    // So do the level lines of a row facing a wall across a street, though: its kerbs, joints and rows of windows
    // meet ahead along the street, a quarter turn from where the row faces, where a column's zenith would lie.
    if (asTheyLie->atZenith >= clearlyAbove && !evenWhereTheyMeetAtTheZenith)
        return false;
    // A row's upright lines are the buildings all along it, in most of its frames; lines that gather so from only a
    // few neighbouring frames are those of a column's foot or top, as a railing, paving or a bridge across the view.
    int framesShowingThem = 0;
    const double asARow = uprightsAsARowOnItsSide(&framesShowingThem);
    debug_message("Read as a row on its side, %d of %zu images show those lines", framesShowingThem, images_.size());
    return asARow >= clearlyAbove && asARow >= clearlyMoreAsARow * asTheyLie->sharpest &&
           2 * size_t(framesShowingThem) > images_.size();
}
} // namespace vlx::horizon

#pragma once

// The images' upright lines (the edges of buildings, trunks, falling water), read as the images lie or with some up
// made vertical: the tilts they tell and how sharply they gather at one.

#include "core/math/matrix.h"
#include "photo/input_image.h"
#include "registration/orientation/panorama_orientation.h"
#include "registration/orientation/upright_lines.h"

#include <array>
#include <optional>
#include <vector>

namespace vlx::horizon {

/// Reads the upright lines of the images it is given, at the size of `size`. Everything it is given is borrowed. A
/// reading may turn the images to read them and leaves them as they were; nothing else may use them meanwhile.
class UprightReader {
public:
    /// `circularFisheyes` tells that every image is a circular fisheye, whose lines are read at a few leans.
    UprightReader(const PanoramaOrientation::Images& images, tInputSize size, bool circularFisheyes);

    /// The tilts about the horizontal line `axis` that the images' upright lines tell, for each image a histogram of
    /// `uprightBins` bins from -90 to 90 degrees: a line that stands upright in the world lies on a great circle
    /// through the zenith, and every straight edge that runs across `axis` in a frame is counted at the tilt that
    /// turns the zenith onto its circle, by its contrast. Tilting the zenith by an angle toward `heading` raises a
    /// view toward `heading` by as much. The tilts are read for each of the `sideways` leans (degrees) of the zenith
    /// toward `axis` first: the result holds, for each lean, each image's histogram, and the same of all images
    /// split by where the lines stand (`ofQuadrants`): those ahead to the right of `heading` or behind to its left,
    /// and the others. A lean the world does not have moves the tilts those two tell apart, one up, one down. `where`
    /// leaves out the edges on one side of the horizon. Empty where some image's pixels are not in memory.
    /// `tellable` marks, for each lean, the tilts at which some line of some image would count at all: a frame of a
    /// long lens tells only tilts that lay a pole near its edges.
    struct UprightTilts {
        std::vector<std::vector<double>> ofImages;
        std::array<std::vector<double>, 2> ofQuadrants;
        std::vector<char> tellable;
    };
    /// With `shortOfRims`, circular fisheyes are read only inside their image circles, short of them by
    /// `rimMargin` samples where given (a few where not), and, for lenses wider than a half sphere, only within a
    /// quarter turn of where they look.
    std::vector<UprightTilts> uprightTilts(const tvec3<double>& axis, const tvec3<double>& heading,
                                           const std::vector<double>& sideways, LinesWhere where = LinesWhere::anywhere,
                                           bool shortOfRims = false,
                                           EdgeDirections directions = EdgeDirections::ofSamples,
                                           std::optional<double> rimMargin = std::nullopt) const;

    /// The images' upright lines as they lie: how far the views rise, toward which heading, and the tilts that the
    /// lines tell of each image (`ofImages`) and of all (`all`), of which those from bin `first` to `last` carry
    /// no view further than `pastPoles` degrees past a pole, less a window at either end. The tilts are those from
    /// `up`: the zenith, or for circular fisheyes the zenith leaned sideways, toward the axis across `heading`, as far
    /// as the lines gather most sharply or, where that clearly differs, as far as the quadrants' lines agree on their
    /// tilt. Nothing where the views look at a pole or their pixels are not in memory. `where` is as for
    /// uprightTilts(). With `toward`, the tilts are those toward that heading (its part along the horizon), not
    /// toward where the images look on the whole, as for the lenses of a camera that sees all round, whose views all
    /// but cancel.
    struct Uprights {
        tvec3<double> heading;
        double lowest = 90, highest = -90; ///< Degrees above the horizon.
        std::vector<std::vector<double>> ofImages;
        std::vector<double> all;
        int first = 0, last = 0;
        tvec3<double> up;
    };

    /// Where `tellable` is given, it is set as uprightTilts() sets it, for the lean taken.
    std::optional<Uprights> readUprights(LinesWhere where = LinesWhere::anywhere, bool shortOfRims = false,
                                         EdgeDirections directions = EdgeDirections::ofSamples,
                                         double pastPoles = pastAPole,
                                         std::optional<tvec3<double>> toward = std::nullopt,
                                         std::vector<char>* tellable = nullptr) const;

    /// How sharply the images' upright lines gather as they lie, in times what most tilts gather: at the sharpest
    /// tilt, at the zenith, and at the sharpest tilt within the lean that centring may leave a column with.
    struct AsTheyLie {
        double sharpest = 0;
        double atZenith = 0;
        double nearZenith = 0;
    };

    /// Nothing where readUprights() gives nothing.
    std::optional<AsTheyLie> uprightsAsTheyLie() const;

    /// How many times as much as most tilts the images' upright lines gather at the zenith with `up` made vertical;
    /// `framesShowingThem` as for gatheredAtZenith(). The images are left as they were.
    double uprightsAtZenith(const tvec3<double>& up, int* framesShowingThem = nullptr, bool shortOfRims = false) const;
    /// How many times as much as most tilts the lines of `uprights` gather at its zenith; 0 where there are none.
    /// Where `framesShowingThem` is given, it is set to how many images hold a fair part of the lines gathered there.
    static double gatheredAtZenith(const std::optional<Uprights>& uprights, int* framesShowingThem);
    /// How many times as much as most tilts the lines of `uprights` gather at their sharpest tilt; 0 where there are
    /// none.
    static double sharpestOf(const std::optional<Uprights>& uprights);
    /// For two circular fisheyes that lie as a row shot upright: whether their upright lines, read inside the image
    /// circles with `sideUp` (the up of the quarter turned reading) made vertical, clearly meet at its zenith, and
    /// clearly more than at the zenith as they lie. The images are left as they were.
    bool uprightsTellAPairOnItsSide(const tvec3<double>& sideUp) const;
    /// Which of two ups the images' upright lines stand under: `turned` where they clearly meet at its zenith, and
    /// clearly more than at that of `kept`; `kept` where they clearly meet at its zenith, and at least as much as at
    /// the other's; nothing where neither. The images are left as they were.
    std::optional<tvec3<double>> upByUprights(const tvec3<double>& turned, const tvec3<double>& kept) const;

    /// As the images lie, the side of the horizon on which a fisheye pair's upright lines clearly gather at the
    /// zenith, three times as much as on the other: aboveTheHorizon or belowTheHorizon, or an empty side where neither
    /// does. With `whereBothSidesShow`, read as uprightsAboutTheHorizon() reads them so. Nothing where they cannot be
    /// read.
    std::optional<std::optional<LinesWhere>> sidePairUprightsStandOn(bool whereBothSidesShow) const;

    /// How many times as much as most tilts the images' upright lines gather at the zenith as they lie, counting the
    /// edges above the horizon and those below it apart. Nothing where readUprights() gives nothing.
    struct UprightsAboutTheHorizon {
        double above = 0;
        double below = 0;
    };

    /// `directions` as for uprightTilts(). Where `whereTheyMeetMost`, at the tilt where all of them gather most
    /// sharply instead of at the zenith, as for a column whose lean is not yet known. With `whereBothSidesShow`,
    /// circular fisheyes are read inside their image circles and only where each shows both sides of the horizon
    /// alike; nothing, too, where most tilts gather nothing at all.
    std::optional<UprightsAboutTheHorizon>
    uprightsAboutTheHorizon(EdgeDirections directions = EdgeDirections::ofSamples, bool whereTheyMeetMost = false,
                            bool whereBothSidesShow = false) const;

private:
    const PanoramaOrientation::Images& images_;
    tInputSize size_;
    bool circularFisheyes_;
};

} // namespace vlx::horizon

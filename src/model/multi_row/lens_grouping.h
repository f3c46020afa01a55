#pragma once

// What the steps that file the images of a panorama under their lenses hand on to one another.

#include "model/multi_row/focal_search_range.h"
#include "model/multi_row/panorama_multi_row.h"

#include <vector>

namespace vlx {

/// The focal lengths that the fit searches for one lens, in millimetres.
struct FocalRange {
    static constexpr double shortest = FocalSearchRange::shortestLength;
    static constexpr double longest = FocalSearchRange::longestLength;
    static constexpr double open = -1;

    double start;
    double min = shortest;
    double max = open;
    bool bounded = false; ///< `min` and `max` come from the preset

    /// The same range for a lens `ratio` times as long.
    FocalRange scaledBy(double ratio) const
    {
        const auto scaled = [ratio](double length) { return std::clamp(length * ratio, shortest, longest); };
        return bounded ? FocalRange{scaled(start), scaled(min), scaled(max), true} : FocalRange{start * ratio};
    }
};

/// The scale that every lens of a panorama shares.
struct PixelScale {
    /// In the pixels of the photograph with the most, the first of them: the focal length that the camera or the user
    /// gives belongs to the whole frame, and a cut-out in first place would take it as its own.
    double diagonal;
    double pixelsPerMM;

    /// A length in millimetres in those pixels; a length that stands for none (0 or below) stays as it is.
    double inPixels(double length) const { return length > 0 ? length * pixelsPerMM : length; }
};

/// What initImageGroups() has worked out of the lenses, as each of its steps hands it on to the next.
struct PanoramaMultiRow::LensGrouping {
    bool refine;
    FocalRange focal;
    PixelScale scale;
    /// The photographs that show the same pixels as a larger one, cut out of it.
    std::vector<int> samePixels{};
    /// The images by lens: by the lengths that their files name at first, then as the steps file them.
    std::vector<FocalLengthGroup> lengths{};
    /// The user gave the focal length, for the first image and not for its file.
    bool lengthGiven = false;
    /// The images may be scans of one flat original, as `earlier` judged them.
    bool mayBeFlat = false;
    VxRegistration::ScanPointError earlier{};
    bool drifting = false;
    bool oneSettingOfRows = false;
    bool zoomTurned = false;
    /// The lengths are the ones that the pictures show, where the files name none.
    bool found = false;
    /// Images that name no length, filed under the one that the pictures show for their setting, which no file names.
    std::vector<bool> seenOnly{};
    bool rowsKept = false;
    /// The lengths held, as lensesHeldByNamedLengths() decides.
    bool named = false;
    double firstScale = 1;
    double describedLength = 0;
    bool darkenedCorners = false;
};

/// The lengths that the files name, one by image, with those of `refiled` images replaced by the lengths that their
/// pictures show.
std::vector<double> refiledLengths(const InputImages& images, const std::vector<VxRegistration::Refiling>& refiled);

} // namespace vlx

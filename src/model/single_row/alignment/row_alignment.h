#pragma once

#include "model/single_row/alignment/pair_alignment.h"
#include "photo/options/pair_search.h"

#include <optional>
#include <vector>

namespace vlx {
class InputImages;
struct _panoconfig;
} // namespace vlx

namespace vlx::singlerow {

struct AlignOptions {
    bool estimateFocal = true;
    bool oldModel = false;    ///< the project was aligned by the older method: trial search and old warp
    bool keepOffsets = false; ///< focal length, lenses and shifts are those of a project file
    PairSearchLimits limits;  ///< for the shifts between neighbours, also while the focal length is tried
};

/// What alignRow() found between the neighbours of a document that imagesOutOfRow() would otherwise search again.
struct RowLinks {
    bool searched = false;     ///< the rest holds: the shifts were searched in document mode
    bool printRepeats = false; ///< most images fit a copy of themselves a period of their print off
    /// For each image the place found right of its left neighbour (none for the first).
    std::vector<PairPlace> places;
    /// What scansTurnedApart() gives for the scans, where the search needed it: the scans do not change after it.
    std::optional<std::vector<int>> turnedApart;
};

/// The global alignment of a row: settles the focal length, warps the work images with it, unless they are a document
/// or alone, and finds the shift between all neighbours. False when cancelled, and before anything is touched when the
/// limits fail their check(), whose reason goes to the developer console. `links`, where given, receives what
/// imagesOutOfRow() may take from the search rather than search again.
bool alignRow(const InputImages& images, _panoconfig& config, const AlignOptions& options, RowLinks* links = nullptr);

/// The work images that fit above, below or beside an earlier one better than right of their left neighbour, as the
/// scans of a sheet in several rows do and those of a row taken from right to left or in no order, together with those
/// earlier ones and every image after the first such one, which the row lays down by way of it: their positions in
/// the row, in order, and empty for a row in its order. Where no image fits elsewhere but another order links every
/// image to the next clearly better, as with the last scan fed first, the two of the weakest link and every image
/// after them. Where most images fit a copy of themselves a period of their print off, as a table's do, the fits of
/// reduced copies tell little, and the row's own links are judged at full size as well: where each place stands out
/// among its lookalikes, and agrees about as well as the others, none is named, else also the images from the first
/// link that does not on. Where print does not repeat so, but two scans meet where a grid or bare ruling looks alike a
/// box or a line further on, those two and every image after them; `links` are what alignRow() found, where it
/// searched the shifts of this document, and only those tell it. A
/// place beside a neighbour is one within `limits`, or overlapping up to `mostScanOverlap` percent. Call after
/// alignRow(): where scans overlap far, the shifts it found between neighbours tell which earlier scans an image lies
/// over. Compares every image with all before it, so it suits documents of a few images.
std::vector<int> imagesOutOfRow(const InputImages& images, const PairSearchLimits& limits, const RowLinks& links = {});

} // namespace vlx::singlerow

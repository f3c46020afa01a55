#pragma once

#include "files/project/project_load.h"
#include "model/single_row/exposure/exposure_correction.h"

namespace vlx::pap {

/// What a file says of a row's alignment beyond that which its images hold.
struct StoredRowAlignment {
    std::vector<singlerow::StoredOverlap> overlaps;
    std::vector<_matchinfo> oldExposures; ///< One per image in old files, else empty.
};

/// Gives the engine's images their offsets, lenses and exposures. Fails the reader for anything that lies outside them.
StoredRowAlignment readRowAlignment(ProjectLoad& load);

/// Folds a partial match amount into the record's brightness, so that the amount becomes 100.
void convertOldMatchAmount(_matchinfo& record);

} // namespace vlx::pap
